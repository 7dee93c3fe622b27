/*
 * Edits one schematic pin through a two-page form. The constructor builds the controls once; B and
 * ActionMode must be set before FormShow, which loads the pin into them, and OKClick writes them
 * back. Most radio arrays are indexed directly by the pin's stored value, while lengths are
 * translated through Longueurs. With B null, FormShow and OKClick both return without doing
 * anything.
 */
#include "symbol_editor/Dial01.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/Broche.h"

TDlg01* Dlg01 = nullptr;

namespace {

// Pin lengths in hundredths of a millimetre, in the order of the RBLong buttons: index 4 holds
// 400, the "4 mm ( normale )" button. The table and the button texts must change together.
inline constexpr int32_t Longueurs[7] = {0, 100, 200, 300, 400, 600, 800};
// Bits of a font's Style, combined with |, so bold and italic together give 3.
inline constexpr uint8_t fsGras = 1, fsItalique = 2;

QRadioButton* Radio(const char* nom, const char* texte, QLayout* l)
{
    auto* r = new QRadioButton(QString::fromUtf8(texte));
    r->setObjectName(nom);
    l->addWidget(r);
    return r;
}

QCheckBox* Case(const char* nom, const char* texte)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte));
    c->setObjectName(nom);
    return c;
}

// The list row of a font name, whatever its letter case; -1 when absent.
int IndexPolice(const QComboBox& liste, const std::string& nom)
{
    const QString n = QString::fromStdString(nom);
    for (int i = 0; i < liste.count(); ++i)
        if (liste.itemText(i).compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

TDlg01::TDlg01(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg01");
    setWindowTitle("Placer une broche");
    auto* l = new QVBoxLayout(this);
    Pages = new QTabWidget;
    Pages->setMinimumWidth(460);
    l->addWidget(Pages);

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(CadreRadiosEnLigne(
        nullptr, "Orientation",
        {{&RB1, "RB1", "Haut"}, {&RB2, "RB2", "Bas"}, {&RB3, "RB3", "Gauche"}, {&RB4, "RB4", "Droite"}}, -1));
    const QStringList polices = FacesPolices();
    // Builds the controls of one font group and adds its box to the first page. The suffix keeps
    // the object names of the two groups apart: "1" gives Edit1, CBox1, SN1 and CB1_1, "2" gives
    // Edit2 and so on.
    auto groupe = [&](TGroupe& g, const char* titre, const char* suffixe) {
        const std::string s = suffixe;
        auto* box = new QGroupBox;
        auto* f = new QFormLayout(box);
        g.Edit = new QLineEdit;
        g.Edit->setObjectName(QString::fromStdString("Edit" + s));
        f->addRow(QString::fromUtf8(titre), g.Edit);
        g.CBox = new QComboBox;
        g.CBox->setObjectName(QString::fromStdString("CBox" + s));
        g.CBox->addItems(polices);
        f->addRow("Police:", g.CBox);
        g.SN = EntreeNombre(("SN" + s).c_str(), "Taille", "mm", 1, 1000, 1, true);
        f->addRow(g.SN);
        auto* styles = new QHBoxLayout;
        g.Gras = Case(("CB" + s + "_1").c_str(), "Gras");
        g.Italique = Case(("CB" + s + "_2").c_str(), "Italique");
        g.Vertical = Case(("CB" + s + "_4").c_str(), "Vertical");
        styles->addWidget(g.Gras);
        styles->addWidget(g.Italique);
        styles->addWidget(g.Vertical);
        f->addRow(styles);
        g.ColorPanel = PastilleCouleur(QString::fromStdString("ColorPanel" + s));
        f->addRow("Couleur", g.ColorPanel);
        g.CB = Case(s == "1" ? "CB_Nom" : "CB_Num", "Appliquer à toutes les broches");
        f->addRow(g.CB);
        p1->addWidget(box);
    };
    groupe(Nom, "Nom:", "1");
    groupe(Num, "Numéro:", "2");
    Pages->addTab(page1, "    Orientation, nom, numéro    ");

    auto* page2 = new QWidget;
    auto* p2 = new QGridLayout(page2);
    // Stores the buttons in the order of their texts, so a button's index is the value FormShow
    // and OKClick use. The array must have room for every text. Object names count up from
    // premier: 30 with three texts gives RB30, RB31 and RB32.
    auto colonne = [&](const char* titre, QRadioButton** boutons, std::initializer_list<const char*> textes,
                       int premier, int ligne, int col) {
        auto* box = new QGroupBox(QString::fromUtf8(titre));
        auto* bl = new QVBoxLayout(box);
        int i = 0;
        for (const char* t : textes) {
            const std::string nom = "RB" + std::to_string(premier + i);
            boutons[i] = Radio(nom.c_str(), t, bl);
            ++i;
        }
        p2->addWidget(box, ligne, col);
        return box;
    };
    colonne("Dessin", RBGenre, {"Simple", "Négation", "Horloge", "Horloge + Négation", "Alimentation"}, 10, 0, 0);
    colonne("Longueur", RBLong, {"Nulle", "1 mm", "2 mm", "3 mm", "4 mm ( normale )", "6 mm", "8 mm ( longue )"}, 20,
            0, 1);
    colonne("Type", RBTypeF, {"Entrée", "Sortie", "Neutre"}, 30, 1, 0);
    QGroupBox* elec = colonne("Type électrique",
                              RBTypeE, {"Aucun ( non utilisé )", "Analogique", "Digital", "Digital - CO", "Sonde digitale"},
                              40, 1, 1);
    // Position 4 comes after the first four buttons, which puts the note directly under "Digital -
    // CO". The cast holds because colonne gives its box a QVBoxLayout.
    static_cast<QVBoxLayout*>(elec->layout())->insertWidget(4, new QLabel("( Collecteur Ouvert )"));
    // The length buttons may show none checked (a length of none of the seven).
    m_longueurs = new QButtonGroup(this);
    for (QRadioButton* r : RBLong)
        m_longueurs->addButton(r);
    Pages->addTab(page2, "   Longueur, dessin, type   ");
    Pages->setMinimumWidth(std::max(460, LargeurOngletsEntiers(Pages)));
    BoutonsDialogue(this, l, "Dlg_broche", [this] { OKClick(); });
}

void TDlg01::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Pages->setCurrentIndex(0);
    // The name edit is on the first page, so that page is brought up before the focus is given.
    Nom.Edit->setFocus();
}

void TDlg01::FormShow()
{
    if (!B)
        return;
    setWindowTitle(ActionMode == aPlacer ? "Placer une broche" : "Modifier une broche");
    // The index is the value of Sens, while the buttons run Haut, Bas, Gauche, Droite; hence RB4
    // before RB3. A Sens of 2 checks RB4, "Droite".
    QRadioButton* const sens[4] = {RB1, RB2, RB4, RB3}; // haut, bas, droite, gauche
    if (B->Sens < 4)
        sens[B->Sens]->setChecked(true);
    if (B->Genre < 5)
        RBGenre[B->Genre]->setChecked(true);
    // Qt refuses to uncheck the checked button of an exclusive group. Exclusivity is lifted while
    // the loop runs, so that a length such as 500, which is not in the table, can leave all seven
    // unchecked.
    m_longueurs->setExclusive(false);
    for (int i = 0; i < 7; ++i)
        RBLong[i]->setChecked(Longueurs[i] == B->Long);
    m_longueurs->setExclusive(true);
    if (B->TypeF < 3)
        RBTypeF[B->TypeF]->setChecked(true);
    if (B->TypeE < 5)
        RBTypeE[B->TypeE]->setChecked(true);
    auto remplir = [](TGroupe& g, const std::string& texte, const TPolice& p) {
        g.Edit->setText(QString::fromStdString(texte));
        // Remembers the row shown, or -1 when the pin's font is not in the list, so that OKClick
        // can tell a font the user picked from one that was merely displayed.
        g.IndexMontre = IndexPolice(*g.CBox, p.Nom);
        g.CBox->setCurrentIndex(g.IndexMontre);
        g.Gras->setChecked(p.Style & fsGras);
        g.Italique->setChecked(p.Style & fsItalique);
        g.Vertical->setChecked(p.Angle == 90);
        // Heights are stored in hundredths of a millimetre: 250 shows as 2.5, and OKClick turns
        // 2.5 back into 250.
        g.SN->SetValeurR(p.Haut / 100.0);
        g.ColorPanel->SetColor(p.Color);
        // The form is reused, so a box checked for an earlier pin must not carry over to this one.
        g.CB->setChecked(false);
    };
    remplir(Nom, B->Nom, B->PoliceNom);
    remplir(Num, B->Num, B->PoliceNum);
}

void TDlg01::OKClick()
{
    if (!B)
        return;
    // A refused size leaves the pin as it was and the dialog open.
    if (!Nom.SN->ValeurValide(true) || !Num.SN->ValeurValide(true))
        return;
    // Both sizes have been accepted by now, so the writes below run through to accept() with no
    // further refusal.
    if (RB1->isChecked())
        B->Sens = haut;
    else if (RB2->isChecked())
        B->Sens = bas;
    else if (RB3->isChecked())
        B->Sens = gauche;
    else if (RB4->isChecked())
        B->Sens = droite;
    // The reverse of remplir in FormShow. The two must stay in step: a control that is filled but
    // not read loses the user's edit.
    auto lire = [](const TGroupe& g, std::string& texte, TPolice& p) {
        texte = g.Edit->text().toStdString();
        p.Haut = platform::Round(g.SN->GetValeurR() * 100);
        // The pin keeps its font name unless another row was picked.
        if (g.CBox->currentIndex() >= 0 && g.CBox->currentIndex() != g.IndexMontre)
            p.Nom = g.CBox->currentText().toStdString();
        p.Style = (g.Gras->isChecked() ? fsGras : 0) | (g.Italique->isChecked() ? fsItalique : 0);
        p.Angle = g.Vertical->isChecked() ? 90 : 0;
        p.Color = g.ColorPanel->Color();
    };
    lire(Nom, B->Nom, B->PoliceNom);
    lire(Num, B->Num, B->PoliceNum);
    // Here and in the type loops below, the index of the checked button is the stored value; with
    // no button checked the field is left alone.
    for (int i = 0; i < 5; ++i)
        if (RBGenre[i]->isChecked())
            B->Genre = static_cast<uint8_t>(i);
    // With no length button checked, ChangerLongueur is not called and a length outside the table
    // survives OK.
    for (int i = 0; i < 7; ++i)
        if (RBLong[i]->isChecked())
            B->ChangerLongueur(Longueurs[i]);
    for (int i = 0; i < 3; ++i)
        if (RBTypeF[i]->isChecked())
            B->TypeF = static_cast<uint8_t>(i);
    for (int i = 0; i < 5; ++i)
        if (RBTypeE[i]->isChecked())
            B->TypeE = static_cast<uint8_t>(i);
    accept();
}
