/*
 * Builds one grid row of controls for a text field and carries the field's values into them and
 * back. The constructor creates and names the widgets, Montrer loads a TChamp, Valide checks the
 * height entry and Lire writes the controls out. m_police and m_align keep what the lists may be
 * unable to show, so Montrer has to run before Lire for an unlisted font or alignment to survive.
 * The two free functions at the end find the text edit that has the focus and put the ohm sign in
 * it.
 */
#include "editing/LigneChampEdition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>

#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

QString Nom(const char* base, int numero, const char* suite = "")
{
    // Nom("CB", 1, "_3") gives "CB1_3".
    return QString("%1%2%3").arg(base).arg(numero).arg(suite);
}

QCheckBox* Case(QWidget* parent, const QString& nom, const char* texte)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}

} // namespace

TLigneChampEdition::TLigneChampEdition(QWidget* parent, QGridLayout* g, int ligne, int numero,
                                       const std::string& caption)
{
    g->addWidget(new QLabel(QString::fromStdString(caption), parent), ligne, 0);
    Edit = new QLineEdit(parent);
    Edit->setObjectName(Nom("Edit", numero));
    // AjouterOhm reads this number back to find the row from its edit alone.
    Edit->setProperty("Tag", numero);
    Edit->setMinimumWidth(150);
    SuivrePoliceVarnosti(Edit);
    CBVisible = Case(parent, Nom("CB", numero, "_3"), "Visible");
    SN = new TSaisieNombre(parent);
    SN->setObjectName(Nom("SN", numero));
    SN->SetMode(mReal);
    SN->SetNbDecimale(2);
    SN->SetMin(1);
    SN->SetMax(1000);
    SN->SetInc(1);
    SN->SetAfficherT1(false);
    SN->SetAfficherT2(false);
    CBoxPolice = new QComboBox(parent);
    CBoxPolice->setObjectName(Nom("CBox", numero, "_1"));
    CBoxPolice->addItems(FacesPolices());
    CBGras = Case(parent, Nom("CB", numero, "_1"), "Gras");
    CBItalique = Case(parent, Nom("CB", numero, "_2"), "Italique");
    CBVertical = Case(parent, Nom("CB", numero, "_4"), "Vertical");
    Couleur = new TColorPanel(parent);
    Couleur->setObjectName(Nom("ColorPanel", numero));
    Couleur->setFixedSize(30, 18);
    CBoxAlign = new QComboBox(parent);
    CBoxAlign->setObjectName(Nom("CBox", numero));
    RemplirCBoxAlign(CBoxAlign);
    int colonne = 1;
    // The order fills columns 1 to 9 and has to match the captions in Entetes.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, CBVisible, SN, CBoxPolice, CBGras, CBItalique,
                                                      CBVertical, Couleur, CBoxAlign})
        g->addWidget(w, ligne, colonne++);
    // Connected after addItems, so filling the list does not run AppliquerPolice. The lambda holds
    // this row: it must outlive the list's signals.
    QObject::connect(CBoxPolice, &QComboBox::currentIndexChanged, Edit, [this] { AppliquerPolice(); });
}

void TLigneChampEdition::Entetes(QWidget* parent, QGridLayout* g, int ligne)
{
    const char* titres[] = {"Texte", "Visibilité", "Taille (mm)", "", "Style", "", "", "Couleur", "Alignement"};
    int colonne = 1;
    for (const char* t : titres)
        g->addWidget(new QLabel(QString::fromUtf8(t), parent), ligne, colonne++);
}

bool TLigneChampEdition::SelectionnerPolice(const std::string& nom)
{
    // A font not found gives -1, which clears the selection. When the index changes, the signal
    // connected in the constructor runs AppliquerPolice.
    const int i = CBoxPolice->findText(QString::fromStdString(nom), Qt::MatchFixedString);
    CBoxPolice->setCurrentIndex(i);
    return i >= 0;
}

void TLigneChampEdition::ChangerPolice(const std::string& nom)
{
    // Set before the selection: the signal may run AppliquerPolice at once, and it falls back on
    // m_police. The explicit call below covers an index that did not change, where no signal
    // comes.
    m_police = nom;
    SelectionnerPolice(nom);
    AppliquerPolice();
}

void TLigneChampEdition::AppliquerPolice()
{
    const QString police =
        CBoxPolice->currentIndex() >= 0 ? CBoxPolice->currentText() : QString::fromStdString(m_police);
    if (Apercu) {
        Apercu(Edit, police.toStdString());
        return;
    }
    QFont f = Edit->font();
    f.setFamily(police);
    Edit->setFont(f);
}

void TLigneChampEdition::Montrer(const TChamp& c)
{
    m_police = c.Police.Nom;
    m_align = c.Align;
    SelectionnerPolice(c.Police.Nom);
    AppliquerPolice();
    SetTexteVarnosti(Edit, c.Text);
    // Haut counts hundredths of a millimetre: 250 shows as 2.50.
    SN->SetValeurR(c.Police.Haut / 100.0);
    CBGras->setChecked(c.Police.Style & fsBold);
    CBItalique->setChecked(c.Police.Style & fsItalic);
    CBVisible->setChecked(c.Visible);
    CBVertical->setChecked(c.Police.Angle == 90);
    Couleur->SetColor(c.Police.Color);
    // Align 0, 6 and 2 are entries 0, 1 and 2; another value selects nothing and Lire takes it
    // back from m_align.
    CBoxAlign->setCurrentIndex(c.Align == 0 ? 0 : c.Align == 6 ? 1 : c.Align == 2 ? 2 : -1);
}

bool TLigneChampEdition::Valide() const
{
    return SN->ValeurValide(true);
}

void TLigneChampEdition::Lire(TChamp& c) const
{
    c.Text = TexteVarnosti(Edit);
    // Rounded, not truncated: 1.15 * 100 may come out just under 115 in floating point. The entry
    // is not checked here, that is Valide's part.
    c.Police.Haut = platform::Round(SN->GetValeurR() * 100);
    // The stored spelling of a listed font is kept ("arial" stays "arial").
    if (CBoxPolice->currentIndex() >= 0 && !platform::EgalSansCasse(CBoxPolice->currentText().toStdString(), m_police))
        c.Police.Nom = CBoxPolice->currentText().toStdString();
    else
        c.Police.Nom = m_police;
    c.Police.Style = static_cast<uint8_t>((CBGras->isChecked() ? fsBold : 0) | (CBItalique->isChecked() ? fsItalic : 0));
    c.Visible = CBVisible->isChecked();
    c.Police.Angle = CBVertical->isChecked() ? 90 : 0;
    c.Police.Color = Couleur->Color();
    switch (CBoxAlign->currentIndex()) {
    case 0: c.Align = 0; break;
    case 1: c.Align = 6; break;
    case 2: c.Align = 2; break;
    default: c.Align = m_align; break;
    }
}

QLineEdit* EditChampActif(const TLignesChamps& lignes, std::initializer_list<QLineEdit*> autres)
{
    QWidget* f = QApplication::focusWidget();
    // Every row is dereferenced, so all four must have been created.
    for (const auto& l : lignes)
        if (f == l->Edit)
            return l->Edit;
    for (QLineEdit* e : autres)
        if (f == e)
            return e;
    return nullptr;
}

int AjouterOhm(QLineEdit* edit, TLignesChamps& lignes)
{
    if (!edit) {
        platform::MessageAvertissement("Aucun champ actif.");
        return 0;
    }
    if (!IsPoliceCAOVarnosti(edit))
        return 0;
    // The edit must be a row's own, with a Tag from 1 to 4, since the number indexes the array
    // directly. ChangerPolice also updates m_police, so Lire gives the field the font that shows
    // the sign.
    const int numero = edit->property("Tag").toInt();
    lignes[static_cast<size_t>(numero - 1)]->ChangerPolice(PoliceOhm);
    AjouterSigneOhm(edit);
    return numero;
}
