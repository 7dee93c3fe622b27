/*
 * Edits one TTexte of a schematic in place: its content, font, colour, alignment and place in the
 * title block. Preparer stores pointers to the text and the schematic, and FormShow loads the
 * controls from them. BitBtn1Click runs its checks before it writes anything back. Choosing an
 * automatic field, or unticking that box, changes the text at once rather than on OK.
 * ExecuterDialogueTexte is the entry point and reuses the instance in Dlg105 when there is one.
 */
#include "schematic/editor/Dial105.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/BorneDocument.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/BornesDessin.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/Dial125.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"

namespace {

// The face list is read once for the whole run.
QStringList& Faces()
{
    // Sorted once without regard to case; a font installed during the run does not appear in the
    // list.
    static QStringList f = [] {
        QStringList l = FacesPolices();
        l.sort(Qt::CaseInsensitive);
        return l;
    }();
    return f;
}

// Turns a stored alignment into a row of CBo2: 6 is centred (row 0), 2 is right (row 2), and other
// values show as left (row 1). BitBtn1Click holds the reverse mapping, so the two and the order of
// the items must change together.
int IndexAlign(int32_t a)
{
    return a == 6 ? 0 : a == 2 ? 2 : 1;
}

} // namespace

// Does not own the dialog; it is set by the constructor without a text and cleared by the
// destructor.
TDlg105* Dlg105 = nullptr;

TDlg105::TDlg105(QWidget* parent) : QDialog(parent)
{
    Construire();
    Dlg105 = this;
}

// Ready to run at once and not registered in Dlg105, so it can serve as a local dialog.
TDlg105::TDlg105(TTexte& texte, TSchema& sch, int actionMode, QWidget* parent) : QDialog(parent)
{
    Construire();
    Preparer(texte, sch, actionMode);
}

TDlg105::~TDlg105()
{
    // The test keeps the end of a local dialog from clearing the pointer to the shared one.
    if (Dlg105 == this)
        Dlg105 = nullptr;
}

// Only addresses are kept, so the text and the schematic must outlive the run of the dialog. A
// reused dialog needs this call before each run.
void TDlg105::Preparer(TTexte& texte, TSchema& sch, int actionMode)
{
    T = &texte;
    Sch = &sch;
    ActionMode = actionMode;
    FormShow();
}

int ExecuterDialogueTexte(TTexte& texte, TSchema& sch, int actionMode, QWidget* parent,
                          const std::function<int(QDialog&)>& executer)
{
    // The shared dialog keeps the parent it was built with; the parent argument serves only the
    // local one below.
    if (Dlg105) {
        Dlg105->Preparer(texte, sch, actionMode);
        return executer(*Dlg105);
    }
    TDlg105 dlg(texte, sch, actionMode, parent);
    return executer(dlg);
}

// Builds the controls without needing a text, since the shared instance is constructed before it
// has one.
void TDlg105::Construire()
{
    auto* l = ColonneDialogue(this, "Dlg105");
    Pages = OngletsDialogue<TJppPageControl>(this, l);

    auto* pTexte = new QWidget;
    auto* g = new QGridLayout(pTexte);
    g->addWidget(new QLabel(QStringLiteral("Texte"), pTexte), 0, 0);
    Edit1 = new QLineEdit(QStringLiteral("Nouveau texte"), pTexte);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(Edit1, 0, 1, 1, 3);
    CBChamp = new QCheckBox(QStringLiteral("Champ automatique"), pTexte);
    BtnChamp = new QPushButton(QStringLiteral("Champ..."), pTexte);
    BtnChamp->setAutoDefault(false);
    g->addWidget(CBChamp, 1, 1);
    g->addWidget(BtnChamp, 1, 2);
    ComboBox1 = new QComboBox(pTexte);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(Faces());
    g->addWidget(new QLabel(QStringLiteral("Police"), pTexte), 2, 0);
    g->addWidget(ComboBox1, 2, 1, 1, 3);
    SN1 = SaisieNumerique(pTexte, "SN1", "Taille", "mm", mReal, 2, 0.1, 100, 0.1);
    g->addWidget(SN1, 3, 0, 1, 2);
    CB1 = new QCheckBox(QStringLiteral("Gras"), pTexte);
    CB2 = new QCheckBox(QStringLiteral("Italique"), pTexte);
    CB3 = new QCheckBox(QString::fromUtf8("Souligné"), pTexte);
    g->addWidget(CB1, 4, 0);
    g->addWidget(CB2, 4, 1);
    g->addWidget(CB3, 4, 2);
    RB1 = new QRadioButton(QStringLiteral("Horizontale"), pTexte);
    RB2 = new QRadioButton(QStringLiteral("Verticale"), pTexte);
    RB2->setToolTip(QStringLiteral("\" Inverser \" le texte"));
    g->addWidget(RB1, 5, 0);
    g->addWidget(RB2, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Couleur"), pTexte), 6, 0);
    ColorPanel1 = new TColorPanel(pTexte);
    g->addWidget(ColorPanel1, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Alignement"), pTexte), 7, 0);
    CBo2 = new QComboBox(pTexte);
    // The row order is relied on by IndexAlign and BitBtn1Click.
    CBo2->addItems({QString::fromUtf8("Centré"), QStringLiteral("Gauche"), QStringLiteral("Droite")});
    g->addWidget(CBo2, 7, 1);
    Pages->addTab(pTexte, QStringLiteral(" Texte "));

    auto* pAvance = new QWidget;
    auto* la = new QVBoxLayout(pAvance);
    auto* boite = new QGroupBox(QStringLiteral("Texte && Cartouche"), pAvance);
    auto* lb = new QVBoxLayout(boite);
    CreerChoixCartouche(boite, lb, CBCartouche, Label10, Label11);
    la->addWidget(boite);
    la->addStretch();
    Pages->addTab(pAvance, QString::fromUtf8(" Avancé "));

    connect(CBChamp, &QCheckBox::clicked, this, [this](bool on) {
        BtnChamp->setEnabled(on);
        Edit1->setEnabled(!on);
        if (!on) {
            // -1 marks typed text. BitBtn1Click stores the content of Edit1 only with that mark,
            // so it has to be set when the box is unticked.
            if (T)
                T->IsChamp = -1;
            Edit1->clear();
            Edit1->setFocus();
        }
    });
    connect(BtnChamp, &QPushButton::clicked, this, [this] { BtnChampClick(); });
    AjouterBoutonsDialogue(this, l, "Dlg_Texte", [this] { BitBtn1Click(); });
}

void TDlg105::FormShow()
{
    if (!T || !Sch)
        return;
    const TTexte& t = *T;
    Pages->setCurrentIndex(0);
    switch (ActionMode) {
    case 1: setWindowTitle(QStringLiteral("Modifier un texte")); break;
    case 2:
        setWindowTitle(QString::fromStdString("Modifier un texte [ Cartouche ] ( " + t.Text[1] + " )"));
        break;
    default: setWindowTitle(QStringLiteral("Placer un texte")); break;
    }
    const bool champ = t.IsChamp != -1;
    // A field shows its computed text, read-only because Edit1 is disabled below.
    Edit1->setText(QString::fromStdString(champ ? t.TexteChamp() : t.Text[0]));
    CBChamp->setChecked(champ);
    BtnChamp->setEnabled(champ);
    Edit1->setEnabled(!champ);
    // MatchFixedString compares the whole name but ignores case.
    const int i = ComboBox1->findText(QString::fromStdString(t.Police.Nom), Qt::MatchFixedString);
    // A face the screen lacks leaves the list where the last use left it.
    if (i >= 0)
        ComboBox1->setCurrentIndex(i);
    // Style is a bit mask: 1 bold, 2 italic, 4 underlined, so 5 is bold and underlined.
    CB1->setChecked(t.Police.Style & 1);
    CB2->setChecked(t.Police.Style & 2);
    CB3->setChecked(t.Police.Style & 4);
    // Height is kept in hundredths of a millimetre: 250 shows as 2.5.
    SN1->SetValeurR(t.Police.Haut / 100.0);
    RB1->setChecked(t.Police.Angle == 0);
    RB2->setChecked(t.Police.Angle == 90);
    CBo2->setCurrentIndex(IndexAlign(t.Align));
    ColorPanel1->SetColor(t.Police.Color);
    static const TTextesCartouche textes{
        "Enlever ce texte du cartouche",
        "( Le texte ne sera pas effacé, mais",
        "ne sera plus intégré au cartouche de cette feuille )",
        "Intégrer ce texte au cartouche",
        "( Le texte sera intégré au cartouche de cette feuille,"};
    // Mode 2 edits a text already in the title block, so the box offers to take it out; in the
    // other modes it offers to put it in.
    TexterChoixCartouche(CBCartouche, Label10, Label11, ActionMode == 2, textes);
}

void TDlg105::BtnChampClick()
{
    if (!T || !Sch)
        return;
    TTexte& t = *T;
    // The field dialog changes a local index, so cancelling leaves the text's field as it was.
    int32_t index = t.IsChamp;
    TDlg125 dlg(index, *Sch, this);
    if (Executer(dlg) != QDialog::Accepted)
        return;
    t.IsChamp = index;
    // With no field chosen (-1) the content of Edit1 is kept; otherwise the text is computed from
    // the field.
    t.Text[0] = index == -1 ? Edit1->text().toStdString() : TexteDuChamp(*Sch, index);
    Edit1->setText(QString::fromStdString(t.Text[0]));
}

void TDlg105::BitBtn1Click()
{
    if (!T || !Sch)
        return;
    TTexte& t = *T;
    TSchema& sch = *Sch;
    if (!SN1->ValeurValide(true))
        return;
    // A field needs no typed text, so the empty test applies only with the box unticked.
    if (!CBChamp->isChecked() && Edit1->text().isEmpty()) {
        platform::MessageAvertissement("Un texte ne peut être vide.");
        return;
    }
    // A text of the document made longer past the bound of its file: the
    // dialog stays open, the text as it was.
    if (t.IsChamp == -1) {
        const TFolio* f = sch.FolioActif();
        // Only a text already in the document, loose or in the active sheet's title block, is
        // measured here. Going from "abc" to "abcdef" asks for 3 more characters; a shorter or
        // equal text skips the test.
        const bool place = sch.ListT.IndexOf(&t) >= 0 || (f && f->LCartoucheTex.IndexOf(&t) >= 0);
        const int64_t ajout = NombreCaracteres(Edit1->text().toStdString()) - NombreCaracteres(t.Text[0]);
        if (place && ajout > 0 && !AjoutAdmis(sch.DepassementBorne({.Caracteres = ajout})))
            return;
    }
    t.Police.Haut = platform::Round(SN1->GetValeurR() * 100);
    t.Police.Nom = ComboBox1->currentText().toStdString();
    t.Police.Style = (CB1->isChecked() ? 1 : 0) | (CB2->isChecked() ? 2 : 0) | (CB3->isChecked() ? 4 : 0);
    t.Police.Angle = RB1->isChecked() ? 0 : 90;
    t.Police.Color = ColorPanel1->Color();
    t.Align = CBo2->currentIndex() == 0 ? 6 : CBo2->currentIndex() == 1 ? 0 : 2;
    // The text of a field was already stored by BtnChampClick, so Edit1 is not read for it.
    if (t.IsChamp == -1)
        t.Text[0] = Edit1->text().toStdString();
    if (CBCartouche->isChecked()) {
        TFolio* f = sch.FolioActif();
        // Both lists are handed over with the mode; the text is converted only when the call
        // returns true, and nothing moves without an active sheet.
        if (f && RangerSelonCartouche(ActionMode, sch.ListT, f->LCartoucheTex, t))
            t.ConvertirEnCartouche();
    }
    AvecCartouche = CBCartouche->isChecked();
    accept();
}
