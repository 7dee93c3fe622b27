/*
 * Builds the drill-file dialog and carries out its buttons. The constructor creates the widgets,
 * connects them and ends with FormShow, which fills them from the layout's name and the opener's
 * magazine. Creating a file goes through CreerFichier, which first reads the grid into that shared
 * magazine, then EcrireFichierPercage, which builds the hole list and saves it. The launch buttons
 * work from the command lines and paths typed in the edits, not from the last file created. OK
 * copies the remaining settings into the magazine and calls SauverOptions; the grid may already
 * have been stored by an earlier button.
 */
#include "layout/output/widgets/Dlg118.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/EchecCommande.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/Percage.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/Processus.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

using dialogue::ChoixFichierOuvrir;
using dialogue::FiltreQt;
using dialogue::Nomme;
using dialogue::Q;
using dialogue::S;

// Both heights share these limits: a real number of millimetres from 0 to 200, in steps of 1.
TSaisieNombre* Hauteur(const char* nom, const char* texte)
{
    auto* n = SaisieNommee(nom, texte, "mm", mReal, 0, 200, 1);
    n->SetSizeText(150);
    return n;
}

std::string NonTrouve(const std::string& nom) { return "Fichier non trouvé: " + nom + "\n" + "Il faut le créer."; }

} // namespace

TDlg118::TDlg118(TTypon& typon, TPoint origine, TMagasin& magasin, QWidget* parent)
    : QDialog(parent), Typon(typon), Origine(origine), Magasin(magasin)
{
    auto* principal = ColonneDialogue(this, "Dlg118", "Fichier de percage");
    FichierIni = GetFichierIni(FichierIniOptions);
    PageControl1 = Nomme(OngletsDialogue(this, principal), "PageControl1");

    // Lays out one machine tab. The edits and buttons come in as references to pointers, so the
    // members are set here and must not be used before their tab is built. nomsBoutons gives the
    // object names in the order create, edit, launch.
    auto onglet = [&](const char* titre, const char* legende, QLineEdit*& fichier, QLineEdit*& programme,
                      const char* nomFichier, const char* nomProgramme, const char* invite, QPushButton*& creer,
                      QPushButton*& editer, QPushButton*& lancer, const char* nomsBoutons[3], const char* lancerTexte) {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        g->addWidget(new QLabel(legende), 0, 0, 1, 3);
        g->addWidget(new QLabel("Nom du fichier de percage"), 1, 0, 1, 3);
        fichier = Nomme(new QLineEdit, nomFichier);
        g->addWidget(fichier, 2, 0, 1, 3);
        creer = Nomme(new QPushButton("Créer le fichier de percage"), nomsBoutons[0]);
        editer = Nomme(new QPushButton("Editer le fichier "), nomsBoutons[1]);
        g->addWidget(creer, 3, 0);
        g->addWidget(editer, 3, 1);
        g->addWidget(new QLabel(invite), 4, 0, 1, 3);
        programme = Nomme(new QLineEdit, nomProgramme);
        g->addWidget(programme, 5, 0, 1, 3);
        lancer = Nomme(new QPushButton(lancerTexte), nomsBoutons[2]);
        g->addWidget(lancer, 6, 0);
        // The empty row under the launch button takes the spare height, so the rows above stay
        // packed at the top.
        g->setRowStretch(7, 1);
        g->setColumnMinimumWidth(2, 200);
        PageControl1->addTab(w, titre);
    };
    const char* boutonsExl[3] = {"SB1", "SB2", "SB3"};
    onglet("Zulmar", "Création d'un fichier au format EXL ( Excellon )", Edit1, Edit2, "Edit1", "Edit2",
           "Ligne de commande: Zulmar.exe", SB1, SB2, SB3, boutonsExl, "Lancer Zulmar.exe");
    const char* boutonsIso[3] = {"SB10", "SB12", "B23"};
    onglet("Charlyrobot", "Création d'un fichier au format ISO ( Usinage )", Edit10, Edit11, "Edit10", "Edit11",
           "Ligne de commande:", SB10, SB12, B23, boutonsIso, "Lancer le pilote");

    auto* communes = new QWidget;
    auto* c = new QHBoxLayout(communes);
    auto* gauche = new QVBoxLayout;
    CB1 = Nomme(new QCheckBox("Commenter les fichiers créés"), "CB1");
    SN1 = Hauteur("SN1", "Hauteur de sécurité");
    SN2 = Hauteur("SN2", "Profondeur de perçage");
    gauche->addWidget(CB1);
    gauche->addWidget(SN1);
    gauche->addWidget(SN2);
    gauche->addStretch(1);
    c->addLayout(gauche);
    auto* panneau = Nomme(new QGroupBox("Magasin"), "Panel1");
    auto* p = new QVBoxLayout(panneau);
    Grille = Nomme(new QTableWidget(NbOutilsMagasin, 3), "Grille");
    Grille->setHorizontalHeaderLabels({"Outil", "Diamètre", "Vitesse"});
    Grille->verticalHeader()->hide();
    Grille->verticalHeader()->setDefaultSectionSize(Grille->fontMetrics().height() + 6);
    Grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grille->setMinimumSize(260, 300);
    // Column 0 shows the tool number, index + 1, and is enabled without being editable. Columns 1
    // and 2 need their items now: RemplirGrille and LireCellules use item(i, 1) and item(i, 2)
    // without testing for null.
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        auto* n = new QTableWidgetItem(QString::number(i + 1));
        n->setFlags(Qt::ItemIsEnabled);
        n->setBackground(palette().button());
        Grille->setItem(i, 0, n);
        Grille->setItem(i, 1, new QTableWidgetItem);
        Grille->setItem(i, 2, new QTableWidgetItem);
    }
    p->addWidget(Grille);
    auto* b = new QGridLayout;
    BitBtn4 = Nomme(new QPushButton("Ouvrir..."), "BitBtn4");
    BitBtn5 = Nomme(new QPushButton("Sauver..."), "BitBtn5");
    Button4 = Nomme(new QPushButton("Actualiser"), "Button4");
    Button5 = Nomme(new QPushButton("Créer fichier info"), "Button5");
    b->addWidget(BitBtn4, 0, 0);
    b->addWidget(BitBtn5, 0, 1);
    b->addWidget(Button4, 1, 0);
    b->addWidget(Button5, 1, 1);
    p->addLayout(b);
    c->addWidget(panneau, 1);
    PageControl1->addTab(communes, "Options communes");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal, {}, false);
    BitBtn1 = boutons.OK;
    BitBtn2 = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    ChoisirOuvrir = ChoixFichierOuvrir(this);
    // An empty string stands for a cancelled choice, and BitBtn5Click then leaves without writing.
    ChoisirSauver = [this](const std::string& proposition, const std::string& filtre) {
        QFileDialog d(this, QString(), Q(proposition), FiltreQt(filtre));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: "outils" becomes "outils.mag".
        d.setDefaultSuffix("mag");
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? S(d.selectedFiles().first())
                                                                               : std::string();
    };
    // Editeur is read at each click, through this, so an opener may set it after construction.
    Editer = [this](const std::string& chemin) { EditerFichier(Editeur, chemin); };

    connect(SB1, &QPushButton::clicked, this, [this] { SB1Click(); });
    connect(SB10, &QPushButton::clicked, this, [this] { SB10Click(); });
    connect(SB2, &QPushButton::clicked, this, [this] { Editer(S(Edit1->text())); });
    connect(SB12, &QPushButton::clicked, this, [this] { Editer(S(Edit10->text())); });
    connect(SB3, &QPushButton::clicked, this, [this] { SB3Click(); });
    connect(B23, &QPushButton::clicked, this, [this] { B23Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_percage", [this] { BitBtn1Click(); });
    // Last, because it needs the widgets, the grid items and FichierIni to exist already.
    FormShow();
}

// The child widgets are still alive here, since Qt deletes them in the base destructor; their
// values can therefore still be read. This happens whichever way the dialog was closed.
TDlg118::~TDlg118() { EcrireDlgControle(this, FichierIni); }

void TDlg118::FormShow()
{
    // The remembered values come first so that the layout's file names and the magazine's
    // settings, set below, win over them. Reversing the order would let an old file name or height
    // replace the current one.
    LireDlgControle(this, FichierIni);
    const std::string nom = EffacerExtension(ExtractFileName(Typon.NomFichier));
    Edit1->setText(Q(OptionDossier.PV_RepFAO + nom + ".exl"));
    // The driver takes the ISO file on its command line: no blank in its name.
    std::string iso = nom + ".iso";
    // Only the file name is changed, not the folder put before it: a layout "ma carte" gives "ma
    // carte.exl" but "ma_carte.iso". B23Click tests the whole path, so a blank in the folder is
    // still refused there.
    for (char& ch : iso)
        if (ch == ' ') ch = '_';
    Edit10->setText(Q(OptionDossier.PV_RepFAO + iso));
    Edit2->setText(Q(Magasin.p_zulmar));
    Edit11->setText(Q(Magasin.p_charly));
    RemplirGrille();
    SN1->SetValeurR(Magasin.p_zp);
    SN2->SetValeurR(Magasin.p_zs);
    CB1->setChecked(Magasin.p_comment);
}

// Shows the magazine in the grid, overwriting whatever was typed in the cells. It needs the items
// made by the constructor.
void TDlg118::RemplirGrille()
{
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        // Diameters are stored in hundredths of the millimetres shown, so this division undoes the
        // multiplication by 100 in LireCellules. Speeds are shown unscaled.
        Grille->item(i, 1)->setText(Q(RealToStr(2, Magasin.p_O_diam[size_t(i)] / 100)));
        Grille->item(i, 2)->setText(Q(RealToStr(2, Magasin.p_O_vite[size_t(i)])));
    }
}

// Stores each cell on its own: a refused cell keeps its former value in the magazine, while the
// grid goes on showing the typed text. It gives no message, which lets BitBtn1Click use it without
// holding the dialog open.
void TDlg118::LireCellules()
{
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        // The bound keeps the product in the 32-bit range: below 2e7, d * 100 stays under
        // 2,000,000,000, against a maximum of 2,147,483,647. The isfinite test keeps infinities
        // and NaN away from the rounding.
        double d;
        // Whole hundredths: a typed 2.3 must be 230, not 229.99999999999997.
        if (platform::TryStrToFloat(S(Grille->item(i, 1)->text()), d) && std::isfinite(d) && std::fabs(d) < 2e7)
            Magasin.p_O_diam[size_t(i)] = platform::Round(d * 100);
        // Speeds are whole numbers, so they are parsed as integers and need no scaling.
        int32_t v;
        if (platform::TryStrToInt(S(Grille->item(i, 2)->text()), v)) Magasin.p_O_vite[size_t(i)] = v;
    }
}

bool TDlg118::LireGrille()
{
    // The cells are stored before the heights are checked, so a false result still leaves the
    // magazine updated. The && stops at the first refused height, so SN2 is not checked until SN1
    // is valid.
    LireCellules();
    return SN1->ValeurValide(true) && SN2->ValeurValide(true);
}

// Common path of both create buttons. A refused height ends it before any file work; after that
// the writing runs inside ExecuterCommande, which is given the message for a failure.
void TDlg118::CreerFichier(uint8_t Format)
{
    if (!LireGrille()) return;
    ExecuterCommande([&] { EcrireFichierPercage(Format); },
                     "Le fichier de perçage n'a pas été écrit : le fichier précédent est inchangé.");
}

// Format 0 is the EXL file named in Edit1; format 1 is the ISO file named in Edit10. The speed
// check and the building of the lines both come before the save, so a refusal leaves the file on
// disk untouched.
void TDlg118::EcrireFichierPercage(uint8_t Format)
{
    const std::string nom = S((Format == 0 ? Edit1 : Edit10)->text());
    TListTrou l(Magasin);
    // The list is built from the magazine that LireGrille has just updated, which is why
    // CreerFichier reads the grid first.
    l.Construire(Typon, Format, CB1->isChecked(), Origine);
    l.HauteurSecurite = SN1->GetValeurR();
    l.Profondeur = SN2->GetValeurR();
    // A non-empty text means the speeds were refused, and nothing is written.
    const std::string vitesse = l.ErreurVitesse();
    if (!vitesse.empty()) {
        platform::MessageAvertissement(vitesse);
        return;
    }
    // Taken once the holes are built but reported only after a successful save, so the warning
    // about left-out holes is about a file that exists.
    const int32_t sansOutil = l.NbTrouSansOutil;
    platform::TStringList lignes;
    l.EcrireFichier(lignes, nom);
    const std::string erreur = SauverFichierUsinage(lignes, nom);
    if (!erreur.empty()) {
        platform::MessageAvertissement(erreur);
        return;
    }
    if (sansOutil > 0)
        platform::MessageAvertissement(std::to_string(sansOutil)
                                       + " trou(s) plus grand(s) que tous les outils du magasin ne sont pas dans "
                                         "le fichier.");
}

// Starts the drilling program from the command line in Edit2. Unlike B23Click it adds no argument
// of its own: the drill file is not passed unless the user typed it.
void TDlg118::SB3Click()
{
    // The edit holds a command line: the program, then any arguments it wants.
    const std::string commande = S(Edit2->text());
    std::vector<std::string> mots;
    // A false result is the case of a quote left open. An empty line is split without error into
    // no words and is caught by the next test, which must precede mots.front() because front() on
    // an empty vector is undefined.
    if (!platform::DecouperLigneCommande(commande, mots)) {
        platform::MessageAvertissement(commande + ": Exécution impossible\nUn guillemet de la ligne de commande "
                                                  "n'est pas fermé.");
        return;
    }
    if (mots.empty()) {
        platform::MessageAvertissement("Aucun programme de perçage n'est indiqué : renseignez « Ligne de "
                                       "commande: Zulmar.exe » dans l'onglet « Zulmar ».");
        return;
    }
    const std::string programme = platform::TrouverProgramme(mots.front());
    if (programme.empty()) {
        platform::MessageAvertissement(NonTrouve(mots.front()));
        return;
    }
    // The first word is the program; what remains is its arguments. For "Zulmar.exe a b", mots
    // becomes "a" and "b".
    mots.erase(mots.begin());
    // Started in its own folder, as it expects; this program's folder is left alone.
    if (!platform::DemarrerProgramme(programme, mots, S(QFileInfo(Q(programme)).absolutePath())))
        platform::MessageAvertissement(commande + ": Exécution impossible");
}

// Starts the machine driver on the ISO file. The file is checked before the command is launched,
// so the driver does not start on a name with a blank or on a file that is absent.
void TDlg118::B23Click()
{
    const std::string fichier = S(Edit10->text());
    if (fichier.find(' ') != std::string::npos) {
        platform::MessageAvertissement(fichier + ": " + "\n" + "Le nom du fichier ne doit pas contenir d'espace.");
        return;
    }
    // isFile also refuses a folder, which a plain existence test would accept.
    if (fichier.empty() || !QFileInfo(Q(fichier)).isFile()) {
        platform::MessageAvertissement(NonTrouve(fichier));
        return;
    }
    // The driver's command line (program and arguments) gets the ISO file as
    // its last argument; no shell reads it.
    const std::string commande = S(Edit11->text());
    // The path is handed over as a separate argument instead of being joined to the command text.
    // Each way of failing has its own message; a successful start is silent.
    switch (platform::LancerLigneCommande(commande, {fichier})) {
    case platform::ResultatLancement::Demarre:
        break;
    case platform::ResultatLancement::Vide:
        platform::MessageAvertissement("Aucune commande de pilote n'est indiquée : renseignez « Ligne de "
                                       "commande: » dans l'onglet « Charlyrobot ».");
        break;
    case platform::ResultatLancement::Malformee:
        platform::MessageAvertissement(commande + ": Exécution impossible\nUn guillemet de la ligne de commande "
                                                  "n'est pas fermé.");
        break;
    case platform::ResultatLancement::Echec:
        platform::MessageAvertissement(commande + ": Exécution impossible");
        break;
    }
}

// One fixed name in the manufacturing folder, not tied to the layout: each new list replaces the
// last one, whichever layout is open.
std::string TDlg118::FichierInfo() { return OptionDossier.PV_RepFAO + "magasin" + ".txt"; }

void TDlg118::Button5Click()
{
    // The list shows the magazine as stored, not the cells: a value just typed appears only after
    // something has read the grid, such as Button4Click.
    const std::string chemin = FichierInfo();
    platform::TStringList l;
    l.Add("PLAVIREX");
    l.Add("FAO \\ Fichier de perçage \\ magasin des outils");
    l.Add(chemin);
    l.Add(DateDeCreation());
    // Tools are numbered from 1, as in the grid: index 0 is "T1". The three columns are given
    // widths of 5, 15 and 15.
    for (int i = 0; i < NbOutilsMagasin; ++i)
        l.Add(StringL("T" + std::to_string(i + 1), 5)
              + StringL(RealToStr(2, Magasin.p_O_diam[size_t(i)] / 100) + " " + "mm", 15)
              + StringL(RealToStr(2, Magasin.p_O_vite[size_t(i)]) + " " + "mm/mn", 15));
    // A list for people, read in the text editor: UTF-8, not the machines' code page.
    const std::string erreur = SauverFichierUsinage(l.Octets(platform::EncodageFichier::Utf8), chemin);
    if (!erreur.empty()) platform::MessageAvertissement(erreur);
    else platform::MessageInformation("Création du fichier: " + chemin);
}

// Loads a magazine file straight into the opener's magazine, then refreshes the grid from it. On
// an exception the message is shown and the grid keeps its present text.
void TDlg118::BitBtn4Click()
{
    const std::string chemin = ChoisirOuvrir(OptionDossier.PV_RepFAO, "Magasin d'outil|*.mag");
    if (chemin.empty()) return;
    try {
        platform::TMemIniFile ini(chemin);
        LireMagasin(ini, Magasin);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement(e.Message());
        return;
    }
    RemplirGrille();
}

void TDlg118::BitBtn5Click()
{
    // Reads the grid first so that the file holds the typed values; a refused height cancels the
    // save before any name is asked for.
    if (!LireGrille()) return;
    const std::string proposition =
        OptionDossier.PV_RepFAO + EffacerExtension(ExtractFileName(Typon.NomFichier)) + ".mag";
    const std::string chemin = ChoisirSauver(proposition, "Fichier magasin d'outil|*.mag");
    if (chemin.empty()) return;
    try {
        platform::TMemIniFile ini(chemin);
        EcrireMagasin(ini, Magasin);
        // TMemIniFile keeps its changes in memory; without this call nothing would reach the disk.
        // It stays inside the try so that a write failure is reported too.
        ini.UpdateFile();
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement(e.Message());
    }
}

// OK always closes the dialog: nothing here shows a message or returns early. It therefore uses
// LireCellules and ValeurValide(false) where the file buttons use LireGrille.
void TDlg118::BitBtn1Click()
{
    LireCellules();
    Magasin.p_zulmar = S(Edit2->text());
    Magasin.p_charly = S(Edit11->text());
    // The heights are taken as a pair: if either is invalid, both go back to the defaults, even
    // when the other was valid.
    if (SN1->ValeurValide(false) && SN2->ValeurValide(false)) {
        Magasin.p_zp = SN1->GetValeurR();
        Magasin.p_zs = SN2->GetValeurR();
    } else {
        Magasin.p_zp = MagasinDefaut().p_zp;
        Magasin.p_zs = MagasinDefaut().p_zs;
    }
    Magasin.p_comment = CB1->isChecked();
    // The opener may leave SauverOptions unset, and calling an empty std::function would throw. It
    // comes after all the assignments so that the saved options include them.
    if (SauverOptions) SauverOptions();
    accept();
}
