/*
 * Edits one font record as a round trip: Preparer copies Police into the controls when the dialog
 * is shown, and Valider writes the controls back on OK. In between, a change of face, style, size
 * or colour calls RafraichirExemple, which redraws the sample from the controls and leaves Police
 * alone. The opener therefore sets Police, Texte and the two Show flags before the showing, and
 * reads Police once the dialog is accepted. The sample and SetPanelPolice share the same helpers
 * for font and colour.
 */
#include "primitives/widgets/Dial_police.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Conversions.h"
#include "platform/Polices.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// Starts from the font the label already has, so whatever the record's face and style bits do not
// set, the size above all, stays as it was.
QFont PoliceQt(const std::string& nom, uint8_t style, const QFont& base)
{
    QFont f = base;
    f.setFamily(QString::fromStdString(platform::FamillePolice(nom)));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    return f;
}

// Works on a copy of the label's palette and replaces the text role alone; the other colours are
// kept.
void Colorer(QLabel* label, int32_t couleur)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, VersQColor(couleur));
    label->setPalette(p);
}

} // namespace

QStringList FacesPolices()
{
    QStringList faces = QFontDatabase::families();
    faces << QStringLiteral("Arial") << QStringLiteral("Times New Roman") << QStringLiteral("Courier New")
          << QStringLiteral("Varnosti CAO");
    // The faces added by name may also be installed on the machine: each must appear once in the
    // list.
    faces.removeDuplicates();
    faces.sort(Qt::CaseInsensitive);
    return faces;
}

TDlgPolice::TDlgPolice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgPolice"));
    setWindowTitle(QStringLiteral("Police"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(FacesPolices());
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setMinimumWidth(210);

    SN1 = new TSaisieNombre(this);
    SN1->setObjectName(QStringLiteral("SN1"));
    SN1->SetMode(mReal);
    SN1->SetNbDecimale(2);
    // The bounds are in millimetres while the record counts in hundredths, so an accepted size
    // gives a Haut from 100 to 25500.
    SN1->SetMin(1);
    SN1->SetMax(255);
    SN1->SetInc(1);
    SN1->SetSizeText(40);
    SN1->SetTexte1("Taille");
    SN1->SetTexte2("mm");

    CB1 = new QCheckBox(QStringLiteral("Gras"), this);
    CB2 = new QCheckBox(QStringLiteral("Italique"), this);
    CB3 = new QCheckBox(QStringLiteral("Souligné"), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB2->setObjectName(QStringLiteral("CB2"));
    CB3->setObjectName(QStringLiteral("CB3"));

    Label6 = new QLabel(QStringLiteral("Orientation"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    RB1 = new QRadioButton(QStringLiteral("Horizontale"), this);
    RB2 = new QRadioButton(QStringLiteral("Verticale"), this);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2->setObjectName(QStringLiteral("RB2"));
    // The two radio buttons exclude each other because they share this dialog as parent; one is
    // checked from the start so that there is an orientation to read.
    RB1->setChecked(true);

    Label2 = new QLabel(QStringLiteral("Couleur"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ColorPanel1 = new TColorPanel(this);
    ColorPanel1->setObjectName(QStringLiteral("ColorPanel1"));
    ColorPanel1->SetColor(0);
    ColorPanel1->setFixedSize(89, 25);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelP = new QLabel(Panel2);
    LabelP->setObjectName(QStringLiteral("LabelP"));
    LabelP->setAlignment(Qt::AlignCenter);
    auto* exemple = new QHBoxLayout(Panel2);
    exemple->setContentsMargins(2, 1, 2, 1);
    exemple->addWidget(LabelP);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn3 = new QPushButton(QStringLiteral("Aide"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setDefault(true);

    // Laid out rather than placed, so that a larger desktop font cuts none
    // of its texts: the face and the size over the styles, the colour and
    // the orientation at the right, the example, then the buttons.
    auto* g = new QGridLayout(this);
    // The dialog follows its layout's preferred size and cannot be resized by hand, so it also
    // adapts when the sample needs more room.
    g->setSizeConstraint(QLayout::SetFixedSize);
    g->addWidget(ComboBox1, 0, 0, 1, 2);
    g->addWidget(Label2, 0, 2);
    g->addWidget(SN1, 1, 0, 1, 2);
    g->addWidget(ColorPanel1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(CB1, 2, 0);
    g->addWidget(Label6, 2, 1);
    g->addWidget(CB2, 3, 0);
    g->addWidget(RB1, 3, 1);
    g->addWidget(CB3, 4, 0);
    g->addWidget(RB2, 4, 1);
    g->addWidget(Panel2, 5, 0, 1, 3);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        boutons->addWidget(b);
    g->addLayout(boutons, 6, 0, 1, 3);

    // Connected last, so that filling the controls above does not refresh a sample still being
    // built. The number entry and the colour panel report through an OnChange callback rather than
    // a Qt signal.
    connect(BitBtn1, &QPushButton::clicked, this, &TDlgPolice::Valider);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("Dlg_Police"); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TDlgPolice::RafraichirExemple);
    for (QCheckBox* cb : {CB1, CB2, CB3})
        connect(cb, &QCheckBox::toggled, this, &TDlgPolice::RafraichirExemple);
    SN1->OnChange = [this](QObject*) { RafraichirExemple(); };
    ColorPanel1->OnChange = [this](QObject*) { RafraichirExemple(); };
}

void TDlgPolice::showEvent(QShowEvent* e)
{
    // The controls are filled before the base class handles the event, and again at a later
    // showing: values not confirmed by OK are then replaced by those of Police.
    Preparer();
    QDialog::showEvent(e);
}

void TDlgPolice::Preparer()
{
    // What the caller does not offer is greyed rather than hidden, so the record's values can
    // still be read and the layout does not move.
    Label6->setEnabled(ShowOrientation);
    RB1->setEnabled(ShowOrientation);
    RB2->setEnabled(ShowOrientation);
    ColorPanel1->setEnabled(ShowCouleur);
    Label2->setEnabled(ShowCouleur);

    // Font names compare without case, as the documents write them ("arial").
    const int i = ComboBox1->findText(QString::fromStdString(Police.Nom), Qt::MatchFixedString);
    if (i >= 0)
        ComboBox1->setCurrentIndex(i);
    CB1->setChecked(Police.Style & fsBold);
    CB2->setChecked(Police.Style & fsItalic);
    CB3->setChecked(Police.Style & fsUnderline);
    // Haut is in hundredths of a millimetre: 350 shows as 3.50. Valider does the reverse.
    SN1->SetValeurR(Police.Haut / 100.0);
    if (Police.Angle == 0)
        RB1->setChecked(true);
    else if (Police.Angle == 90)
        RB2->setChecked(true);
    ColorPanel1->SetColor(Police.Color);
    // Called even though the setters above may already have refreshed the sample: they signal only
    // a change, and Texte may be new while the controls keep their values.
    RafraichirExemple();
}

void TDlgPolice::RafraichirExemple()
{
    // The style is rebuilt from the check boxes, not read from Police, which still holds the
    // values from before the editing.
    uint8_t style = 0;
    if (CB1->isChecked()) style |= fsBold;
    if (CB2->isChecked()) style |= fsItalic;
    if (CB3->isChecked()) style |= fsUnderline;
    const std::string face = ComboBox1->currentText().toStdString();
    // The sample takes the face and the styles but keeps the label's own size, whatever size is
    // entered.
    LabelP->setFont(PoliceQt(face, style, LabelP->font()));
    Colorer(LabelP, ColorPanel1->Color());
    const std::string texte = Texte.empty() ? std::string("Exemple Test Varnosti") : Texte;
    // The face goes along with the text, since the characters to show can depend on it.
    LabelP->setText(QString::fromStdString(platform::TexteAffiche(face, texte)));
}

void TDlgPolice::Valider()
{
    // Tested before anything is written: a refused size leaves the whole record untouched, as
    // Cancel does.
    if (!SN1->ValeurValide(true))
        return;
    // Rounded because the product can fall just under the whole number: 1.15 * 100.0 is
    // 114.99999999999999 in floating point, which a plain cast would turn into 114 instead of 115.
    Police.Haut = platform::Round(SN1->GetValeurR() * 100.0);
    Police.Nom = ComboBox1->currentText().toStdString();
    uint8_t style = 0;
    if (CB1->isChecked()) style |= fsBold;
    if (CB2->isChecked()) style |= fsItalic;
    if (CB3->isChecked()) style |= fsUnderline;
    Police.Style = style;
    Police.Angle = RB1->isChecked() ? 0 : 90;
    Police.Color = ColorPanel1->Color();
    // Last, so that the record is complete when the caller learns of the acceptance.
    accept();
}

void SetPanelPolice(QLabel* panel, const TPolice& police)
{
    panel->setText(QString::fromStdString(TextePoliceInfo(police)));
    // The panel's own font is the base, which is why the record's size appears in the caption only
    // and a large font does not stretch the panel.
    panel->setFont(PoliceQt(police.Nom, police.Style, panel->font()));
    Colorer(panel, police.Color);
}
