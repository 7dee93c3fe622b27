/*
 * Runs the netlist import dialog: it gathers the source format, the files and the placement
 * choices, then hands them to the TImportNetlist it owns. The opener sets Format, Actualiser and
 * Zoduv before showing it; FormShow then restores the remembered entries and makes the controls
 * agree with those fields. While the dialog is open, the click handlers copy the placement
 * controls into ModePlacement, PlacerBordure and RespecterPosition. BimpClick passes everything to
 * the engine and accepts the dialog if the import succeeds, and done saves the entries.
 */
#include "layout/model/widgets/Dlg113.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

using dialogue::ChoixFichierOuvrir;
using dialogue::Nomme;
using dialogue::Q;
using dialogue::S;

} // namespace

// Builds the three tabs, sets the defaults and connects the handlers. The tab order matters, since
// AdapterFormat hides the placement page by its index, 2. The object names matter too, because the
// remembered entries depend on them.
TDlg113::TDlg113(QWidget* parent) : TDialoguePremierAffichage(parent)
{
    auto* principal = ColonneDialogue(this, "Dlg113", "Importer une netlist");
    Onglets = Nomme(OngletsDialogue(this, principal), "Onglets");

    // Tab "Provenance".
    auto* provenance = new QWidget;
    auto* p = new QGridLayout(provenance);
    p->addWidget(new QLabel("Format"), 0, 0);
    Combo1 = Nomme(new QComboBox, "Combo1");
    p->addWidget(Combo1, 0, 1);
    LNouveau = new QLabel("Placer les composants sur un nouveau typon");
    p->addWidget(LNouveau, 1, 0, 1, 2);
    LActualiser = new QLabel("Actualiser le typon déjà existant");
    p->addWidget(LActualiser, 2, 0, 1, 2);
    LSurCeTypon = new QLabel("Sur ce typon :");
    p->addWidget(LSurCeTypon, 3, 0, 1, 2);
    CB10 = Nomme(new QCheckBox("Supprimer toutes les pistes"), "CB10");
    CB11 = Nomme(new QCheckBox("Conserver les straps"), "CB11");
    CB12 = Nomme(new QCheckBox("Conserver les traversées"), "CB12");
    CB13 = Nomme(new QCheckBox("Conserver les trous de perçage"), "CB13");
    // Carries the row number on: the four boxes take rows 4 to 7, CB2 takes row 8, and the stretch
    // goes to row 9.
    int ligne = 4;
    for (QCheckBox* cb : {CB10, CB11, CB12, CB13}) p->addWidget(cb, ligne++, 1);
    CB2 = Nomme(new QCheckBox("Fichier CMP créé par Quelvar"), "CB2");
    p->addWidget(CB2, ligne++, 0, 1, 2);
    p->setRowStretch(ligne, 1);
    Onglets->addTab(provenance, "Provenance");

    // Tab "Fichier".
    auto* fichier = new QWidget;
    auto* f = new QGridLayout(fichier);
    L1 = new QLabel;
    L2 = new QLabel;
    Edit1 = Nomme(new QLineEdit, "Edit1");
    Edit2 = Nomme(new QLineEdit, "Edit2");
    Edit3 = Nomme(new QLineEdit, "Edit3");
    B1 = Nomme(new QPushButton("Parcourir..."), "B1");
    B3 = Nomme(new QPushButton("Parcourir..."), "B3");
    B5 = Nomme(new QPushButton("Parcourir..."), "B5");
    SB1 = Nomme(new QPushButton("Editer"), "SB1");
    SB2 = Nomme(new QPushButton("Editer"), "SB2");
    SB3 = Nomme(new QPushButton("Editer"), "SB3");
    CB1 = Nomme(new QCheckBox("Utiliser un fichier correspondance COR"), "CB1");
    f->addWidget(L1, 0, 0, 1, 3);
    f->addWidget(Edit1, 1, 0);
    f->addWidget(B1, 1, 1);
    f->addWidget(SB1, 1, 2);
    f->addWidget(L2, 2, 0, 1, 3);
    f->addWidget(Edit2, 3, 0);
    f->addWidget(B3, 3, 1);
    f->addWidget(SB2, 3, 2);
    f->addWidget(CB1, 4, 0, 1, 3);
    f->addWidget(Edit3, 5, 0);
    f->addWidget(B5, 5, 1);
    f->addWidget(SB3, 5, 2);
    f->setRowStretch(6, 1);
    f->setColumnMinimumWidth(0, 320);
    Onglets->addTab(fichier, "Fichier");

    // Tab "Placement".
    auto* placement = new QWidget;
    auto* pl = new QVBoxLayout(placement);
    RB1 = Nomme(new QRadioButton("Sur la feuille entière"), "RB1");
    RB2 = Nomme(new QRadioButton("Sur un circuit de dimensions fixées:"), "RB2");
    RB3 = Nomme(new QRadioButton("Sur un circuit de dimensions calculées automatiquement"), "RB3");
    SN1 = SaisieNommee("SN1", "Largeur", "mm", mReal, 1, 2000, 1);
    SN2 = SaisieNommee("SN2", "Hauteur", "mm", mReal, 1, 2000, 1);
    // Starting sizes; remembered values may replace them in FormShow.
    SN1->SetValeurR(100);
    SN2->SetValeurR(80);
    CB3 = Nomme(new QCheckBox("Respecter la position du symbole d'origine"), "CB3");
    CB4 = Nomme(new QCheckBox("Placer automatiquement les bordures"), "CB4");
    pl->addWidget(RB1);
    pl->addWidget(RB2);
    auto* dims = new QHBoxLayout;
    dims->addSpacing(20);
    dims->addWidget(SN1);
    dims->addWidget(SN2);
    pl->addLayout(dims);
    pl->addWidget(RB3);
    pl->addWidget(CB3);
    pl->addWidget(CB4);
    pl->addStretch(1);
    Onglets->addTab(placement, "Placement");

    // The remembered entries skip Qt's own inner widgets, the tab pages'
    // holder among them: named here, the pages' controls are remembered too.
    if (auto* pages = Onglets->findChild<QStackedWidget*>()) pages->setObjectName("Pages");

    auto* boutons = new QHBoxLayout;
    Bimp = Nomme(new QPushButton("Importer"), "Bimp");
    BAnnuler = Nomme(new QPushButton("Annuler"), "BAnnuler");
    BAide = Nomme(new QPushButton("Aide"), "BAide");
    BtnExit = Nomme(new QPushButton("Quitter Plavirex"), "BtnExit");
    boutons->addWidget(BtnExit);
    boutons->addStretch(1);
    boutons->addWidget(Bimp);
    boutons->addWidget(BAnnuler);
    boutons->addWidget(BAide);
    principal->addLayout(boutons);
    Bimp->setDefault(true);

    // FormCreate.
    Combo1->addItem("Transfert depuis DRAVENEL");
    // The list runs opposite to Format: index 0 is the transfer file, Format 1, and this entry,
    // index 1, is Calay, Format 0. FormShow and Combo1Change both convert between the two, so a
    // change of order must be made in all three places.
    Combo1->addItem("Netlist au format Calay");
    Edit3->setText(Q(OptionDossier.PV_RepNet + "standart.cor"));
    RB3->setChecked(true);
    CB4->setChecked(true);

    // The handlers read these three members at click time, so a function assigned after
    // construction takes effect without reconnecting anything.
    ChoisirFichier = ChoixFichierOuvrir(this);
    Editer = [](const std::string& chemin) { EditerFichier("xdg-open", chemin); };
    QuitterProgramme = [] { QApplication::quit(); };

    // The signals chosen here, activated and clicked, come from the user's actions and not from
    // setCurrentIndex or setChecked. FormShow and AdapterFormat can therefore set controls without
    // starting handlers, but code that does so must update the matching fields itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1Change(); });
    connect(B1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(B3, &QPushButton::clicked, this, [this] { B3Click(); });
    connect(B5, &QPushButton::clicked, this, [this] { B5Click(); });
    connect(SB1, &QPushButton::clicked, this, [this] { Editer(S(Edit1->text())); });
    connect(SB2, &QPushButton::clicked, this, [this] { Editer(S(Edit2->text())); });
    connect(SB3, &QPushButton::clicked, this, [this] { Editer(S(Edit3->text())); });
    connect(CB1, &QCheckBox::clicked, this, [this] { CB1Click(); });
    connect(CB2, &QCheckBox::clicked, this, [this] { CB1Click(); });
    for (QRadioButton* rb : {RB1, RB2, RB3}) connect(rb, &QRadioButton::clicked, this, [this] { RB1Click(); });
    connect(CB3, &QCheckBox::clicked, this, [this] { CB3Click(); });
    connect(CB4, &QCheckBox::clicked, this, [this] { CB4Click(); });
    connect(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    connect(Bimp, &QPushButton::clicked, this, [this] { BimpClick(); });
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BAide, &QPushButton::clicked, this, [] { OuvrirAide("dlg_netlist"); });
}

TDlg113::~TDlg113() = default;

// Both accept and reject end up here, so the entries are saved on a cancel as well as after an
// import. Saving comes before the base call, which closes the dialog.
void TDlg113::done(int r)
{
    // The entries are remembered for the next import.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    QDialog::done(r);
}

// Builds a file name in the netlist folder from the layout's name: with the folder "net/", a
// layout "carte.xyz" and ".cmp", the result is "net/carte.cmp". The folder is joined as it stands,
// so it must already end with a separator. Without a layout the name part is empty.
std::string TDlg113::NomTypon(const std::string& ext) const
{
    const std::string nom = Zoduv ? ExtractFileName(EffacerExtension(Zoduv->NomFichier)) : std::string();
    return OptionDossier.PV_RepNet + nom + ext;
}

void TDlg113::FormShow()
{
    // An opener that ran it to put its own file names over the remembered
    // entries keeps them when the dialog appears.
    m_montre = true;
    // Restoring comes first because it may change any remembered control. The combo box is then
    // set from Format, so the opener's choice wins over the remembered one.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    Combo1->setCurrentIndex(Format == 1 ? 0 : 1);
    const bool nouveau = Actualiser == 0;
    LNouveau->setEnabled(nouveau);
    // These options concern an existing layout, so they are greyed out when a new one is built.
    for (QWidget* w : std::initializer_list<QWidget*>{LActualiser, LSurCeTypon, CB10, CB11, CB12, CB13})
        w->setEnabled(!nouveau);
    // The remembered placement choices.
    ModePlacement = RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : 2;
    // The restored boxes did not run their click handlers, so the fields are read back from them
    // here.
    PlacerBordure = CB4->isChecked();
    RespecterPosition = CB3->isChecked();
    SN1->SetEnabled(RB2->isChecked());
    SN2->SetEnabled(RB2->isChecked());
    // Same lock as in CB3Click: keeping the symbols' positions rules out the first two placement
    // modes.
    RB1->setEnabled(!CB3->isChecked());
    RB2->setEnabled(!CB3->isChecked());
    // Must come last: for Calay it clears CB3 and unlocks the two radio buttons, which the lines
    // above would otherwise set again from the restored state.
    AdapterFormat();
}

// Fits the controls to Format and Actualiser. When updating, it also puts the names derived from
// the layout into the file fields, so switching the format replaces whatever was typed there.
void TDlg113::AdapterFormat()
{
    const bool calay = Format == 0;
    if (calay) {
        L1->setText("Fichier CMP ( composant )");
        L2->setText("Fichier NET ( connexion )");
        L2->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit2, B3, SB2, CB2, CB1}) w->setEnabled(true);
        // Calay starts without a correspondence file, even if the box was remembered as checked.
        // Edit3 and its buttons are disabled to match, until CB1 is clicked.
        CB1->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit3, B5, SB3, CB3}) w->setEnabled(false);
        // The original positions can be kept with the transfer format alone, so the choice is
        // dropped here. The field is cleared by hand because setChecked does not run CB3Click, and
        // the modes that choice had locked are opened again.
        CB3->setChecked(false);
        RespecterPosition = false;
        RB1->setEnabled(true);
        RB2->setEnabled(true);
        if (Actualiser == 1) {
            Edit1->setText(Q(NomTypon(".cmp")));
            Edit2->setText(Q(NomTypon(".net")));
        }
    } else {
        L1->setText("Fichier TRA ( transfert )");
        L2->setText("Non utilisé");
        L2->setEnabled(false);
        // CB1 and CB2 are disabled but may stay checked, which is why BimpClick also tests whether
        // they are enabled.
        for (QWidget* w : std::initializer_list<QWidget*>{Edit2, B3, SB2, CB2, CB1, Edit3, B5, SB3}) w->setEnabled(false);
        CB3->setEnabled(true);
        if (Actualiser == 1) Edit1->setText(Q(NomTypon(".tra")));
    }
    // Updating keeps the existing board, so the placement page is offered for a new layout alone.
    Onglets->setTabVisible(2, Actualiser == 0);
}

void TDlg113::Combo1Change()
{
    Format = Combo1->currentIndex() == 0 ? 1 : 0;
    AdapterFormat();
}

void TDlg113::BitBtn1Click()
{
    const std::string choisi =
        ChoisirFichier(OptionDossier.PV_RepNet, Format == 0 ? "Fichier composant|*.CMP" : "Fichier transfert|*.TRA");
    // A cancelled choice leaves both fields as they were.
    if (choisi.empty()) return;
    Edit1->setText(Q(choisi));
    // Calay needs two files, so the second name is proposed from the first: "carte.cmp" gives
    // "carte.net". It can still be changed afterwards.
    if (Format == 0) Edit2->setText(Q(EffacerExtension(choisi) + ".net"));
}

void TDlg113::B3Click()
{
    dialogue::MontrerFichierChoisi(Edit2, ChoisirFichier(OptionDossier.PV_RepNet, "Fichier NET|*.NET"));
}

void TDlg113::B5Click()
{
    dialogue::MontrerFichierChoisi(Edit3, ChoisirFichier(OptionDossier.PV_RepNet, "Fichier STF|*.STF"));
}

void TDlg113::CB1Click()
{
    const bool cor = CB1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit3, B5, SB3}) w->setEnabled(cor);
}

// Shared by the three radio buttons: the mode is 0 for the whole sheet, 1 for fixed sizes and 2
// for computed ones. Width and height can be edited in mode 1 alone.
void TDlg113::RB1Click()
{
    ModePlacement = RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : 2;
    SN1->SetEnabled(RB2->isChecked());
    SN2->SetEnabled(RB2->isChecked());
}

void TDlg113::CB3Click()
{
    RespecterPosition = CB3->isChecked();
    if (RespecterPosition) {
        // Checking the button from code does not emit clicked, so RB1Click is called to bring
        // ModePlacement to 2 and disable the sizes. Clearing CB3 later unlocks the other modes but
        // leaves this one selected.
        RB3->setChecked(true);
        RB1Click();
    }
    RB1->setEnabled(!RespecterPosition);
    RB2->setEnabled(!RespecterPosition);
}

void TDlg113::CB4Click() { PlacerBordure = CB4->isChecked(); }

void TDlg113::BtnExitClick()
{
    // Result 0 is the rejected one, so the opener does not take leaving the program for a finished
    // import.
    setResult(0);
    QuitterProgramme();
}

void TDlg113::BimpClick()
{
    if (!Zoduv) return;
    // The sizes are checked just when they will be used, for a new layout with fixed dimensions. A
    // refused value keeps the dialog open, and the height is not tested if the width fails.
    if (Actualiser == 0 && ModePlacement == 1 && (!SN1->ValeurValide(true) || !SN2->ValeurValide(true))) return;
    // A reference to the member, not a local copy, so the engine and its lists can still be
    // reached through Import() after the run.
    TImportNetlist& i = m_import;
    i.Zoduv = Zoduv;
    i.Format = Format;
    i.Actualiser = Actualiser;
    i.Fichier1 = S(Edit1->text());
    i.Fichier2 = S(Edit2->text());
    i.Fichier3 = S(Edit3->text());
    // A box can be checked yet disabled after a change of format; it counts when it is both
    // checked and enabled.
    i.UtiliserCorrespondance = CB1->isChecked() && CB1->isEnabled();
    i.FichierQuelvar = CB2->isChecked() && CB2->isEnabled();
    i.SupprimerPistes = CB10->isChecked();
    i.ConserverStraps = CB11->isChecked();
    i.ConserverTraversees = CB12->isChecked();
    i.ConserverTrous = CB13->isChecked();
    i.ModePlacement = ModePlacement;
    i.PlacerBordure = PlacerBordure;
    i.RespecterPosition = RespecterPosition;
    i.Largeur = SN1->GetValeurR();
    i.Hauteur = SN2->GetValeurR();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = i.Importer();
    QApplication::restoreOverrideCursor();
    // The engine may change this choice during the run, so its value is taken back whether or not
    // the import succeeded.
    RespecterPosition = i.RespecterPosition;
    // On failure the dialog stays open with its entries, ready for another try.
    if (ok) accept();
}
