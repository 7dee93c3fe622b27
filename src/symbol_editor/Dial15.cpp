/*
 * Edits a symbol's cross references on three tabs: the linked symbol files with their counts, the
 * way the references are presented, and the symbol's own contacts. FormShow loads everything;
 * OKClick checks the rows, then writes the references and presentation to the symbol. Contacts
 * work differently: their three buttons change the symbol's list at once, so Cancel does not undo
 * them, and ContactsModifies records that it happened. The browser, font and contact windows are
 * all opened through Executer.
 */
#include "symbol_editor/Dial15.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "editing/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/Ctr_string.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Dial100.h"
#include "symbol_editor/Dial16.h"
#include "symbol_editor/GrilleTexte.h"
#include "symbol_editor/ListesContact.h"

namespace {

// The limit applies to the count of one row, not to the total over all rows.
constexpr int32_t NombreMaxLies = 1000;

QLabel* Rouge(const char* texte)
{
    auto* l = new QLabel(QString::fromUtf8(texte));
    l->setStyleSheet("color: red");
    return l;
}

// The first line of a tab: what it shows, if anything, then in red at the
// right whether this symbol leads or follows.
void EnteteOngletReferences(QBoxLayout* page, const char* texte, const char* role)
{
    // The stretch keeps the role at the right edge even when there is no text on the left.
    auto* h = new QHBoxLayout;
    if (texte)
        h->addWidget(new QLabel(texte));
    h->addStretch(1);
    h->addWidget(Rouge(role));
    page->addLayout(h);
}

} // namespace

TDlg15::TDlg15(TSymbole& symbole, QWidget* parent) : QDialog(parent), S(symbole)
{
    setObjectName("Dlg15");
    setWindowTitle("Références croisées");
    auto* l = new QVBoxLayout(this);
    Pages = Nomme(new TJppPageControl, "Pages");
    l->addWidget(Pages);

    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        EnteteOngletReferences(v, "Liste des symboles liés à ce symbole", "[ Maître ]");
        v->addWidget(new QLabel("[ Cliquer sur les cases pour modifier les valeurs ]"));
        ST = Nomme(new QTableWidget, "ST");
        ST->setColumnCount(2);
        ST->horizontalHeader()->hide();
        ST->verticalHeader()->hide();
        ST->setColumnWidth(0, 300);
        ST->setColumnWidth(1, 50);
        ST->setMinimumWidth(360);
        v->addWidget(ST, 1);
        Button1 = Nomme(new QPushButton("Ajouter..."), "Button1");
        Button2 = Nomme(new QPushButton("Supprimer"), "Button2");
        RangeeAGauche(v, {Button1, Button2});
        Pages->addTab(page, " Symbole lié ");
    }
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        EnteteOngletReferences(v, "Présentation des informations", "[ Maître ]");
        RB1 = Nomme(new QRadioButton("Croix"), "RB1");
        RB2 = Nomme(new QRadioButton("Tableau"), "RB2");
        RB3 = Nomme(new QRadioButton("Liste simple"), "RB3");
        RangeeAGauche(v, {RB1, RB2, RB3});
        auto* police = new QGroupBox("Police");
        auto* hp = new QHBoxLayout(police);
        PPolice = Nomme(new QLabel, "PPolice");
        PPolice->setFrameShape(QFrame::Panel);
        PPolice->setFrameShadow(QFrame::Sunken);
        PPolice->setMinimumHeight(28);
        Button3 = Nomme(new QPushButton("Modifier..."), "Button3");
        hp->addWidget(PPolice, 1);
        hp->addWidget(Button3);
        v->addWidget(police);
        auto* trait = new QGroupBox("Style du trait");
        auto* g = new QGridLayout(trait);
        SN1 = EntreeNombre("SN1", "Epaisseur", "mm", 0.01, 20, 0.1, true);
        g->addWidget(SN1, 0, 0, 1, 2);
        g->addWidget(new QLabel("Couleur"), 1, 0);
        ColorPanel1 = PastilleCouleur("ColorPanel1");
        g->addWidget(ColorPanel1, 1, 1);
        g->addWidget(new QLabel("Style de ligne"), 2, 0);
        CoB1 = Nomme(new QComboBox, "CoB1");
        for (uint8_t s = 0; s <= 5; ++s)
            CoB1->addItem(QString::fromStdString(TexteStyloStyle(s)));
        g->addWidget(CoB1, 2, 1);
        v->addWidget(trait);
        v->addStretch(1);
        Pages->addTab(page, " Paramètre ");
    }
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        EnteteOngletReferences(v, nullptr, "[ Esclave ]");
        RB10 = Nomme(new QRadioButton("Ce symbole comporte un contact unique"), "RB10");
        v->addWidget(RB10);
        auto* g = new QGridLayout;
        LabelNoNc = new QLabel("NO / NC");
        LabelType = new QLabel("Type");
        const TListesContact listes = CreerListesContact();
        CBox2 = listes.NoNc;
        CBox3 = listes.Type;
        g->addWidget(LabelNoNc, 0, 0);
        g->addWidget(CBox2, 0, 1);
        g->addWidget(LabelType, 1, 0);
        g->addWidget(CBox3, 1, 1);
        g->setColumnMinimumWidth(0, 60);
        v->addLayout(g);
        RB20 = Nomme(new QRadioButton("Ce symbole comporte plusieurs contacts"), "RB20");
        v->addWidget(RB20);
        LabelLBc = new QLabel("[ NO/NC - Type - Bornes ]");
        v->addWidget(LabelLBc);
        LBc = Nomme(new QListWidget, "LBc");
        v->addWidget(LBc, 1);
        Btn1 = Nomme(new QPushButton("Ajouter..."), "Btn1");
        Btn2 = Nomme(new QPushButton("Modifier..."), "Btn2");
        Btn3 = Nomme(new QPushButton("Supprimer"), "Btn3");
        RangeeAGauche(v, {Btn1, Btn2, Btn3});
        Pages->addTab(page, "Contact");
    }
    // Push buttons in a Qt dialog are automatic defaults, so Enter could press one of these while
    // a value is being typed. The buttons added by the next call are not affected.
    for (QPushButton* b : {Button1, Button2, Button3, Btn1, Btn2, Btn3})
        b->setAutoDefault(false);
    BoutonsDialogue(this, l, "Dlg_RefC", [this] { OKClick(); });

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ST, &QTableWidget::cellClicked, this, [this](int r, int c) { STMouseDown(r, c); });
    connect(RB10, &QRadioButton::clicked, this, [this] { SetControle(); });
    connect(RB20, &QRadioButton::clicked, this, [this] { SetControle(); });
    // Any change of the current row, including the loss of it when the list is cleared, updates
    // the edit and delete buttons.
    connect(LBc, &QListWidget::currentRowChanged, this, [this] { SetBtn(); });
    connect(Btn1, &QPushButton::clicked, this, [this] { Btn1Click(); });
    connect(Btn2, &QPushButton::clicked, this, [this] { Btn2Click(); });
    connect(Btn3, &QPushButton::clicked, this, [this] { Btn3Click(); });
    FormShow();
}

int TDlg15::Executer(QDialog& d)
{
    // When ExecuterDialogue is set, it runs the window in place of exec and its result is used as
    // the answer.
    return ExecuterDialogue ? ExecuterDialogue(d) : d.exec();
}

void TDlg15::AjouterLigne(const std::string& fichier, const std::string& nombre)
{
    // The row count before the addition is the index of the new row.
    const int r = ST->rowCount();
    ST->setRowCount(r + 1);
    DefinirCellule(*ST, 0, r, fichier, false);
    // The file is chosen in the browser, not typed.
    ST->item(r, 0)->setFlags(ST->item(r, 0)->flags() & ~Qt::ItemIsEditable);
    DefinirCellule(*ST, 1, r, nombre, false);
}

void TDlg15::FormShow()
{
    // These are working copies: the font window changes Police, and the symbol receives both only
    // on OK.
    Police = S.RefCroise.Tableau.Police;
    Trait = S.RefCroise.Tableau.Trait;

    ST->setRowCount(1);
    DefinirCellule(*ST, 0, 0, "Nom du fichier symbole", true);
    DefinirCellule(*ST, 1, 0, "Nombre", true);
    LargeurColonne(*ST, 1, 50, "Nombre");
    // Equal files are gathered into one row with their count: references A, A and B give the rows
    // "A 2" and "B 1". OKClick does the reverse.
    TCtrString ctr;
    for (int i = 0; i < S.LRe.Count(); ++i)
        ctr.AddNewString(S.Ref(i)->PathName());
    for (int i = 0; i < ctr.NbDeString(); ++i)
        AjouterLigne(ctr.GetChaine(i), std::to_string(ctr.GetNombre(i)));
    GererST();

    (S.RefCroise.Affichage == aTableau ? RB2 : S.RefCroise.Affichage == aListe ? RB3 : RB1)->setChecked(true);
    SetPanelPolice(PPolice, Police);
    // The width is stored in hundredths of a millimetre: 25 shows as 0.25. Dividing by 100.0 keeps
    // the decimals.
    SN1->SetValeurR(Trait.Width / 100.0);
    ColorPanel1->SetColor(Trait.ColorT);
    if (Trait.StyleL <= 5)
        CoB1->setCurrentIndex(Trait.StyleL);
    // A value outside the list shows no choice here and on the next line; OKClick then leaves the
    // stored value alone.
    CBox2->setCurrentIndex(S.RefCroise.TypNoNc < 3 ? S.RefCroise.TypNoNc : -1);
    CBox3->setCurrentIndex(S.RefCroise.TypCta >= 0 && S.RefCroise.TypCta < NombreTypeContact ? S.RefCroise.TypCta : -1);
    (S.RefCroise.Contact.Plusieur ? RB20 : RB10)->setChecked(true);
    // The contacts are listed before SetControle, which enables the controls according to the
    // radio button checked above.
    RemplirContacts();
    SetControle();
}

void TDlg15::RemplirContacts()
{
    // Btn2Click and Btn3Click use the row of this list as the index into S.LCt, so both must keep
    // the same order.
    LBc->clear();
    for (int i = 0; i < S.LCt.Count(); ++i)
        if (const auto* c = S.LCt.Objet<TContact>(i))
            LBc->addItem(QString::fromStdString(c->TexteInfo()));
}

void TDlg15::SetControle()
{
    // One contact uses the two combo boxes, several use the list and its buttons: the group not in
    // use is disabled but keeps its content.
    const bool unique = RB10->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelNoNc, LabelType, CBox2, CBox3})
        w->setEnabled(unique);
    for (QWidget* w : std::initializer_list<QWidget*>{LBc, LabelLBc, Btn1, Btn2, Btn3})
        w->setEnabled(!unique);
    SetBtn();
}

void TDlg15::SetBtn()
{
    // The radio button is tested too, since a disabled list can still have a current row.
    const bool choisi = RB20->isChecked() && LBc->currentRow() >= 0;
    Btn2->setEnabled(choisi);
    Btn3->setEnabled(choisi);
}

void TDlg15::GererST()
{
    // With the title row alone, editing is switched off; it has to be called after each added or
    // removed row.
    ST->setEditTriggers(ST->rowCount() > 1 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

std::string TDlg15::ChoisirUnSymbole(const std::string& path, const std::string& name, bool& choisi)
{
    TDlg100 dlg(this);
    // The browser reads these two when it is shown, to select the folder and preview the file, so
    // they are set before Executer.
    dlg.Path = path;
    dlg.Name = name;
    choisi = Executer(dlg) == QDialog::Accepted;
    // On Cancel the pair comes back unchanged, and choisi tells the caller to ignore it.
    if (!choisi)
        return path + "\\" + name;
    // The next addition opens in the folder chosen last, whether that choice added a row or
    // changed one.
    OldPath = dlg.Path;
    return dlg.Path + "\\" + dlg.Name;
}

void TDlg15::Button1Click()
{
    bool choisi = false;
    // The empty name means no file is preselected, only the folder.
    const std::string fichier = ChoisirUnSymbole(OldPath, "", choisi);
    if (!choisi)
        return;
    AjouterLigne(fichier, "1");
    GererST();
}

void TDlg15::Button2Click()
{
    // The last row goes, not the selected one, and the title row stays.
    if (ST->rowCount() > 1)
        ST->setRowCount(ST->rowCount() - 1);
    GererST();
}

void TDlg15::STMouseDown(int row, int col)
{
    // Only a file name below the titles opens the browser; the count in column 1 is typed in
    // place.
    if (col != 0 || row < 1 || row >= ST->rowCount())
        return;
    std::string path, name;
    // The cell is split back into folder and name: "relais\bobine" gives "relais" and "bobine",
    // the reverse of what ChoisirUnSymbole joins.
    DecomposeStringASlash(TexteCellule(*ST, 0, row), path, name);
    bool choisi = false;
    const std::string fichier = ChoisirUnSymbole(path, name, choisi);
    if (choisi)
        ST->item(row, 0)->setText(QString::fromStdString(fichier));
}

void TDlg15::Button3Click()
{
    TDlgPolice dlg(this);
    dlg.Police = Police;
    if (Executer(dlg) != QDialog::Accepted)
        return;
    Police = dlg.Police;
    SetPanelPolice(PPolice, Police);
}

void TDlg15::Btn1Click()
{
    // The contact window needs an object to edit before the answer is known. Until it is added to
    // the list below, this method has to free it.
    auto* c = new TContact;
    TDlg16 dlg(*c, this);
    dlg.setWindowTitle("Ajouter un contact");
    if (Executer(dlg) != QDialog::Accepted) {
        delete c;
        return;
    }
    // From here the symbol's list holds the contact, and adding the line at the end of LBc keeps
    // both in the same order.
    S.LCt.Add(c);
    ContactsModifies = true;
    LBc->addItem(QString::fromStdString(c->TexteInfo()));
    SetBtn();
}

void TDlg15::Btn2Click()
{
    const int i = LBc->currentRow();
    // No current row gives -1, and an entry that is not a contact gives null: both end the method
    // without a change.
    auto* c = i >= 0 && i < S.LCt.Count() ? S.LCt.Objet<TContact>(i) : nullptr;
    if (!c)
        return;
    TDlg16 dlg(*c, this);
    dlg.setWindowTitle("Modifier un contact");
    if (Executer(dlg) != QDialog::Accepted)
        return;
    ContactsModifies = true;
    // The whole list is filled again because the contact's text may have changed. That clears the
    // current row, so it is set again afterwards.
    RemplirContacts();
    LBc->setCurrentRow(i);
}

void TDlg15::Btn3Click()
{
    const int i = LBc->currentRow();
    auto* c = i >= 0 && i < S.LCt.Count() ? S.LCt.Objet<TContact>(i) : nullptr;
    if (!c)
        return;
    // The entry leaves the list first and the object is freed after, so the list never points to a
    // deleted contact.
    S.LCt.Delete(i);
    delete c;
    ContactsModifies = true;
    // takeItem hands the line over to the caller, which must delete it.
    delete LBc->takeItem(i);
    SetBtn();
}

bool TDlg15::OKClick()
{
    if (!SN1->ValeurValide(true))
        return false;
    // Every row is checked before the references change: a refused row
    // leaves the symbol as it was.
    struct TLigne {
        std::string path, name;
        int32_t nombre;
    };
    std::vector<TLigne> lignes;
    for (int r = 1; r < ST->rowCount(); ++r) {
        const std::string fichier = TexteCellule(*ST, 0, r);
        // A row without a file is skipped before its count is read, so a wrong count there does
        // not block OK.
        if (fichier.empty())
            continue;
        int32_t n = 0;
        // The count must be a whole number from 0 to 1000. A 0 is accepted and creates no
        // reference, so that file is gone from the list at the next opening.
        if (!platform::TryStrToInt(TexteCellule(*ST, 1, r), n) || n < 0 || n > NombreMaxLies) {
            platform::MessageAvertissement("Le nombre de symbole " + fichier + " est invalide");
            // The refused cell becomes the current one, so the user sees which row to correct.
            ST->setCurrentCell(r, 1);
            return false;
        }
        TLigne l{{}, {}, n};
        if (!DecomposeStringASlash(fichier, l.path, l.name)) {
            platform::MessageAvertissement("Erreur: Chemin du fichier KMG non valide\n( " + fichier + " )");
            ST->setCurrentCell(r, 0);
            return false;
        }
        lignes.push_back(l);
    }

    // No row can be refused after this point. The old references are freed and rebuilt from the
    // checked rows.
    S.LRe.FreeObjetPointe();
    for (const TLigne& l : lignes)
        for (int32_t k = 0; k < l.nombre; ++k) {
            // One object is made for each unit of the count: a row "A 3" adds three separate
            // references to A.
            auto* ref = new TRefCroise;
            ref->Libre = true;
            ref->Fichier.Path = l.path;
            ref->Fichier.Name = l.name;
            S.LRe.Add(ref);
        }
    // Has to follow the rebuilding, since it works on the references the symbol holds now.
    S.ActualiserRefCPourInfo(OptionDossier.RepSym1);

    S.RefCroise.Affichage = RB2->isChecked() ? aTableau : RB3->isChecked() ? aListe : aCroix;
    // Back to hundredths of a millimetre: 0.25 gives 25. Rounding absorbs the small errors of
    // decimal numbers.
    Trait.Width = platform::Round(SN1->GetValeurR() * 100);
    Trait.ColorT = ColorPanel1->Color();
    if (CoB1->currentIndex() >= 0)
        Trait.StyleL = static_cast<uint8_t>(CoB1->currentIndex());
    S.RefCroise.Tableau.Police = Police;
    S.RefCroise.Tableau.Trait = Trait;
    // Counted after the rebuilding: rows whose counts are all 0 leave no reference, and the symbol
    // is then nNone, not nMaitre.
    S.RefCroise.Nature = S.LRe.Count() > 0 ? nMaitre : nNone;
    S.RefCroise.Contact.Plusieur = RB20->isChecked();
    // An index of -1 means no choice was shown, and the stored value is kept.
    if (CBox2->currentIndex() >= 0)
        S.RefCroise.TypNoNc = static_cast<uint8_t>(CBox2->currentIndex());
    if (CBox3->currentIndex() >= 0)
        S.RefCroise.TypCta = CBox3->currentIndex();
    accept();
    return true;
}
