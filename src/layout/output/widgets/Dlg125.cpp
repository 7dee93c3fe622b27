/*
 * Turns the copper, component and silkscreen faces of a layout into milling files, ISO or HPGL.
 * The constructor builds both format tabs and the settings tab, then FormShow derives the six file
 * paths and loads the options. Both generate buttons meet in Generer, which first stores the
 * entries through LireDialogue, then fills a request and passes it to CreerFichiersDetourage. The
 * options belong to the opener and are changed in place, by a generation as well as by OK.
 */
#include "layout/output/widgets/Dlg125.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <initializer_list>

#include "foundation/EchecCommande.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/DetourageFichiers.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

using dialogue::Nomme;
using dialogue::Q;
using dialogue::S;

// reel chooses between a real entry and a whole-number one, which decides whether the value is
// later exchanged with SetValeurR and GetValeurR or with SetValeurI and GetValeurI.
TSaisieNombre* Nombre(const std::string& nom, const char* texte, const char* unite, double min, double max,
                      bool reel, double pas = 1)
{
    auto* n = SaisieNommee(nom.c_str(), texte, unite, reel ? mReal : mLongint, min, max, pas);
    n->SetSizeText(150);
    return n;
}

const char* const Boites[3] = {"1 - Cuivre:", "2 - Composant:", "3 - Implantation:"};

} // namespace

TDlg125::TDlg125(TTypon& typon, TOptionDetourage& option, const TMagasin& magasin, QWidget* parent)
    : QDialog(parent), Typon(typon), Option(option), Magasin(magasin)
{
    auto* principal = ColonneDialogue(this, "Dlg125", "Détourage des pistes du circuit");
    FichierIni = GetFichierIni(FichierIniOptions);
    PageControl1 = Nomme(OngletsDialogue(this, principal), "PageControl1");

    // Builds the three file rows of a tab and fills the arrays it is given. Object names join the
    // kind, the prefix and the number: "CB" + "Iso" + "1" gives "CBIso1". The path edits are
    // read-only because generation uses NomsISO and NomsHPGL, not the edit text.
    auto fichiers = [&](QGridLayout* g, const char* prefixe, std::array<QCheckBox*, 3>& cb,
                        std::array<QLineEdit*, 3>& ed, std::array<QPushButton*, 3>& sb) {
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            cb[size_t(i)] = Nomme(new QCheckBox(Boites[i]), (std::string("CB") + prefixe + n).c_str());
            cb[size_t(i)]->setChecked(true);
            ed[size_t(i)] = Nomme(new QLineEdit, (std::string("E") + prefixe + n).c_str());
            ed[size_t(i)]->setReadOnly(true);
            ed[size_t(i)]->setMinimumWidth(300);
            sb[size_t(i)] = Nomme(new QPushButton("Editer"), (std::string("SB") + prefixe + n).c_str());
            g->addWidget(cb[size_t(i)], i, 0);
            g->addWidget(ed[size_t(i)], i, 1);
            g->addWidget(sb[size_t(i)], i, 2);
        }
    };

    // Under the three file rows, the settings, the boxes and the button that
    // generates the files, then the tab.
    auto finOnglet = [this](QWidget* page, QGridLayout* g, std::initializer_list<QWidget*> nombres,
                            std::initializer_list<QWidget*> boites, QPushButton* generer, const char* titre) {
        // The file rows fill grid rows 0 to 2, so the numbers start at row 3. The inner call
        // returns the row where the check boxes begin, and the outer one the row for the button.
        const int ligne = LignesGrille(g, LignesGrille(g, 3, 2, nombres), 3, boites);
        g->addWidget(generer, ligne, 0);
        g->setRowStretch(ligne + 1, 1);
        PageControl1->addTab(page, titre);
    };

    auto* iso = new QWidget;
    auto* gi = new QGridLayout(iso);
    fichiers(gi, "Iso", CBIso, EditIso, SBIso);
    SNHs = Nombre("SNHs", "Hauteur de sécurité", "mm", 0, 20, true);
    SNZusi = Nombre("SNZusi", "Profondeur d'usinage", "mm", 0, 20, true, 0.1);
    SNZdet = Nombre("SNZdet", "Profondeur de détourage", "mm", 0, 20, true, 0.1);
    CBBordIso = Nomme(new QCheckBox("Inclure les bordures dans les fichiers 1 à 3"), "CBBordIso");
    CBPercage = Nomme(new QCheckBox("Inclure les perçages dans les fichiers 1 et 2"), "CBPercage");
    BtnISO = Nomme(new QPushButton("Générer les fichiers"), "BtnISO");
    finOnglet(iso, gi, {SNHs, SNZusi, SNZdet}, {CBBordIso, CBPercage}, BtnISO, "ISO");

    auto* hpgl = new QWidget;
    auto* gh = new QGridLayout(hpgl);
    fichiers(gh, "Hpgl", CBHpgl, EditHpgl, SBHpgl);
    SNPas = Nombre("SNPas", "Unité", "pas / mm", 1, 1000, false);
    CBArr = Nomme(new QCheckBox("Arrondir au pas entier"), "CBArr");
    CBBordHpgl = Nomme(new QCheckBox("Inclure les bordures dans les fichiers 1 à 3"), "CBBordHpgl");
    BtnHPGL = Nomme(new QPushButton("Générer les fichiers"), "BtnHPGL");
    finOnglet(hpgl, gh, {SNPas}, {CBArr, CBBordHpgl}, BtnHPGL, "HPGL");

    auto* opt = new QWidget;
    auto* go = new QVBoxLayout(opt);
    SNNoutil = Nombre("SNNoutil", "Numéro outils", "", 0, 20, false);
    SNDoutil = Nombre("SNDoutil", "Diamètre outil", "mm", 0, 10, true, 0.1);
    SNEpaisseur = Nombre("SNEpaisseur", "Epaisseur des contours", "mm", 0.5, 10, true, 0.1);
    go->addWidget(SNNoutil);
    go->addWidget(SNDoutil);
    go->addWidget(SNEpaisseur);
    go->addStretch(1);
    PageControl1->addTab(opt, "Option");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal, {}, false);
    BitBtn1 = boutons.OK;
    BitBtn2 = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    Editer = [this](const std::string& chemin) { EditerFichier(Editeur, chemin); };
    // i is captured by value, since the loop variable is gone when a button is clicked. The path
    // is looked up at the click, so it is the one FormShow last computed.
    for (int i = 0; i < 3; ++i) {
        connect(SBIso[size_t(i)], &QPushButton::clicked, this, [this, i] { Editer(NomsISO[size_t(i)]); });
        connect(SBHpgl[size_t(i)], &QPushButton::clicked, this, [this, i] { Editer(NomsHPGL[size_t(i)]); });
    }
    connect(BtnISO, &QPushButton::clicked, this, [this] { BtnISOClick(); });
    connect(BtnHPGL, &QPushButton::clicked, this, [this] { BtnHPGLClick(); });
    RelierOKAnnulerAide(this, boutons, "Dlg_Detourage", [this] { BitBtn1Click(); });
    // Must stay after the creation of every control, because it fills all three tabs.
    FormShow();
}

// Qt deletes the child controls only after this body, so they can still be read. It runs after OK
// and after Cancel alike.
TDlg125::~TDlg125() { EcrireDlgControle(this, FichierIni); }

void TDlg125::FormShow()
{
    // The remembered control values are loaded first; the paths and options set below then replace
    // them where both give a value.
    LireDlgControle(this, FichierIni);
    // A layout "carte" gives carte1.iso to carte3.iso and carte1.hgl to carte3.hgl. The number
    // follows the order of Boites: copper, component, silkscreen.
    const std::string base = OptionDossier.PV_RepFAO + EffacerPathExtension(Typon.NomFichier);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        NomsISO[size_t(i)] = base + n + ".iso";
        NomsHPGL[size_t(i)] = base + n + ".hgl";
        EditIso[size_t(i)]->setText(Q(NomsISO[size_t(i)]));
        EditHpgl[size_t(i)]->setText(Q(NomsHPGL[size_t(i)]));
    }
    SNHs->SetValeurR(Option.fao_d_Hs);
    SNZusi->SetValeurR(Option.fao_d_Zusi);
    SNZdet->SetValeurR(Option.fao_d_Zdet);
    SNPas->SetValeurI(Option.fao_d_Pas);
    CBArr->setChecked(Option.fao_d_Arr);
    SNNoutil->SetValeurI(Option.fao_d_Noutil);
    SNDoutil->SetValeurR(Option.fao_d_Doutil);
    SNEpaisseur->SetValeurR(Option.fao_d_EppaisC);
}

bool TDlg125::LireDialogue()
{
    // Every entry is checked before any option is written, so a refusal leaves the options exactly
    // as they were. The loop stops at the first bad entry, which gives a single message.
    for (TSaisieNombre* n : {SNHs, SNZusi, SNZdet, SNPas, SNNoutil, SNDoutil, SNEpaisseur})
        if (!n->ValeurValide(true)) return false;
    Option.fao_d_Hs = SNHs->GetValeurR();
    Option.fao_d_Zusi = SNZusi->GetValeurR();
    Option.fao_d_Zdet = SNZdet->GetValeurR();
    Option.fao_d_Pas = SNPas->GetValeurI();
    Option.fao_d_Arr = CBArr->isChecked();
    Option.fao_d_Noutil = SNNoutil->GetValeurI();
    Option.fao_d_Doutil = SNDoutil->GetValeurR();
    Option.fao_d_EppaisC = SNEpaisseur->GetValeurR();
    return true;
}

// Validates all the entries, including those of the other format's tab, so a bad HPGL unit also
// stops an ISO generation. The flag then picks the matching boxes and names.
void TDlg125::Generer(bool HPGL)
{
    if (!LireDialogue()) return;
    TDemandeDetourage d;
    d.HPGL = HPGL;
    // An unticked box leaves its entry false, while the index stays tied to the face: Creer[1]
    // goes with Noms[1].
    for (int i = 0; i < 3; ++i) d.Creer[size_t(i)] = (HPGL ? CBHpgl : CBIso)[size_t(i)]->isChecked();
    d.Noms = HPGL ? NomsHPGL : NomsISO;
    d.Bordures = (HPGL ? CBBordHpgl : CBBordIso)->isChecked();
    d.Option = Option;
    // Index 0 is the first tool of the magazine, whatever number is entered in SNNoutil.
    d.VitesseOutil1 = Magasin.p_O_vite[0];
    // The drill files' origin: a machine running both finds the holes and
    // the milled outlines in register.
    d.Origine = Typon.Div->Origine;
    std::string erreur;
    // The exception is kept and reported later, so that the wait cursor is removed on both paths
    // before a message box opens. Each setOverrideCursor needs its restoreOverrideCursor, or the
    // application would keep the wait cursor.
    std::exception_ptr echec;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        erreur = CreerFichiersDetourage(Typon, d);
    } catch (...) {
        echec = std::current_exception();
    }
    QApplication::restoreOverrideCursor();
    // If the call threw, erreur was never assigned and is still empty, so the warning below is not
    // shown as well.
    if (echec)
        SignalerEchec(echec, "Les fichiers de détourage n'ont pas été écrits : les fichiers précédents sont inchangés.");
    if (!erreur.empty()) platform::MessageAvertissement(erreur);
}

void TDlg125::BitBtn1Click()
{
    // A refused entry keeps the dialog open for correction. Nothing is saved to disk here: the
    // opener finds the new values in its own option object.
    if (!LireDialogue()) return;
    accept();
}
