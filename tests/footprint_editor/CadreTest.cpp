// The footprint editor's frame: its items with and without a window, new and
// opened windows, the recent files, closing, the palettes, the lists and the
// Tools menu, driven through the frame's own commands.
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <fstream>
#include <set>

#include "Support.h"
#include "editing/LigneStatut.h"
#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "footprint_editor/CadreMDI.h"
#include "footprint_editor/Dial05.h"
#include "footprint_editor/DlgOption.h"
#include "footprint_editor/TableCommandes.h"
#include "foundation/Version.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"
#include "support/AutresSortes.h"
#include "support/ChampEnorme.h"
#include "support/EssaiCadreBibliotheque.h"
#include "support/StatutImpression.h"
#include "support/UnDocumentUneFenetre.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;
using platform::ReponseMessage;

namespace {

// Drives the real TMDI frame through the names of its items: Creer builds it, Cliquer runs an
// item's command, boite records the messages and gives the prepared answers, and ChoisirFichiers,
// ExecuterDialogue and Question replace the dialogs that would block a test. The frame is held in
// mdi, so mdi.reset() acts as the program's end.
class Cadre : public essai::TestCadreBibliotheque<TMDI> {
protected:
    Cadre() : TestCadreBibliotheque("riroreraz", "RIRORERAZ")
    {
        // The options are globals that several tests write to, so each test starts by putting them
        // back to their defaults; without this an Option.Liste or a PV_RepEmp1 left by one test
        // would reach the next.
        InitVersion(TSoft::PV);
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
        RAZOptionPerso(Option);
    }
    std::string Cps(const std::string& nom) { return CopieDans("empreintes", essai::Donnees("essai.cps"), nom); }
};

TEST(TableCommandesRZ, ChaqueNomEstUniqueEtLesTagsPartagesOntDeuxRoutes)
{
    std::set<std::string> noms;
    // A tag need only be unique within its route: 5000 to 5700 stand under both Document and
    // Outils, so a tag alone does not tell which command is meant. On a repeat, insert gives false
    // as its second value and the check names the command.
    std::map<TRoute, std::set<int>> tags;
    for (const TCommande& c : CommandesRZ()) {
        EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
        EXPECT_TRUE(tags[c.route].insert(c.tag).second) << c.nom << " " << c.tag;
    }
    EXPECT_EQ(tags[TRoute::Document], (std::set<int>{5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800}));
    EXPECT_EQ(tags[TRoute::Outils], (std::set<int>{5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700}));
    EXPECT_EQ(tags[TRoute::Fenetre], (std::set<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(tags[TRoute::Affichage], (std::set<int>{38, 39, 40}));
}

TEST_F(Cadre, SansFenetreSeulesLesCommandesSansDocument)
{
    TMDI& m = Creer();
    EXPECT_EQ(m.ZoneMDI()->Nom(), "RIRORERAZ");
    // Beside new, open and quit, three MO items and the window list stay usable with no document.
    // The whole set is compared, so an item enabled by mistake fails the test as surely as a
    // missing one.
    EXPECT_EQ(ItemsActifs(), (std::set<std::string>{"ComFichierNouveau", "ComFichierOuvrir", "ComFichierQuitter",
                                                    "MO5000", "MO5100", "MO5200", "zbBarListItemFenetre"}));
    essai::ComparerImage(m.grab().toImage(), essai::Donnees("cadre_vide.png"), "footprint_editor");
    Cliquer("ComFichierNouveau");
    EXPECT_TRUE(ItemsActifs().count("zbBB304"));
    EXPECT_TRUE(ItemsActifs().count("Com51"));
    EXPECT_FALSE(ItemsActifs().count("ComEdition62")) << "paste waits for a block";
}

TEST_F(Cadre, NouvellesEmpreintesNumerotees)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    Cliquer("ComFichierNouveau");
    ASSERT_EQ(m.Childs().size(), 2u);
    EXPECT_EQ(m.Childs()[0]->Chemin(), "Riroreraz 0");
    EXPECT_EQ(m.Childs()[1]->Chemin(), "Riroreraz 1");
    // The next two windows take the numbers 255 and 256, so the counter must not wrap at the size
    // of a byte. Childs()[3] is the fourth window of the test.
    m.Ctr = 255;
    Cliquer("ComFichierNouveau");
    Cliquer("ComFichierNouveau");
    EXPECT_EQ(m.Childs()[3]->Chemin(), "Riroreraz 256");
}

TEST_F(Cadre, UnEmpDansLaSelectionArreteLOuverture)
{
    TMDI& m = Creer();
    const std::string a = Cps("a.cps"), b = Cps("b.cps");
    // The test names this path without creating the file, so the refusal goes by the extension.
    // Placed between two good files, it shows that a is kept and b is not opened.
    const std::string emp = (env.racine / "empreintes" / "vieux.emp").string();
    m.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{a, emp, b}; };
    Cliquer("ComFichierOuvrir");
    ASSERT_EQ(m.Childs().size(), 1u);
    EXPECT_EQ(m.Childs()[0]->Chemin(), a);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{
                                  "Cette version de Riroreraz ne peut ouvrir les fichiers EMP des anciennes versions.\n"
                                  "Il faut convertir les fichiers EMP au format CPS avec le programme PV4_vers_PV5.\n"
                                  "Consultez l'aide pour plus de détail."});
    EXPECT_EQ(m.DernierDossier, (env.racine / "empreintes").string() + "/");
}

// "Ouvrir" of a document of another kind of the suite: refused with its
// name, no window that "Sauver sous..." would write over it.
TEST_F(Cadre, OuvrirUnFichierDUneAutreSorteLeRefuseEnLeNommant)
{
    TMDI& m = Creer();
    essai::AutresSortesOuvertesRefusees(".cps", env.racine, boite, [&](const std::string& chemin) {
        // The path is captured by copy because the frame keeps this function after the callback
        // has returned.
        m.ChoisirFichiers = [chemin](const std::string&) { return std::vector<std::string>{chemin}; };
        Cliquer("ComFichierOuvrir");
        EXPECT_TRUE(m.Childs().empty());
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Format de fichier inconnu\n" + chemin});
    });
}

TEST_F(Cadre, FichiersRecentsGardentLeurCasse)
{
    TMDI& m = Creer();
    const std::string x = Cps("X.cps"), y = Cps("Y.cps"), z = Cps("Z.cps");
    // x starts second: opening it must move it to the front and push y down, without entering it
    // twice, which gives x, y, z.
    Option.Liste = {y, x, z};
    m.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{x}; };
    Cliquer("ComFichierOuvrir");
    EXPECT_EQ(Option.Liste, (TListeRecents{x, y, z}));
    EXPECT_EQ(mdi->Item("F1")->Caption(), x);
    // A recent file opens from its item.
    m.Childs()[0]->Com0();
    Cliquer("F3");
    EXPECT_EQ(m.Childs().size(), 2u);
    EXPECT_EQ(m.Childs()[1]->Chemin(), z);
}

TEST_F(Cadre, FermerDemandeLaDerniereDAbordEtAnnulerGardeTout)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Cps("premier.cps"));
    m.OuvrirDocument(Cps("second.cps"));
    // Each footprint is marked as changed so that closing has a question to put for both; the
    // single message counted below then shows that Annuler ended the series at the first.
    for (TChild* c : m.Childs())
        c->FichierSale();
    boite.reponses = {ReponseMessage::Annuler};
    m.close();
    QApplication::processEvents();
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("second.cps"), std::string::npos);
    EXPECT_EQ(m.Childs().size(), 2u);
    EXPECT_TRUE(m.isVisible());
}

// A footprint whose reference's position begins with megabytes of letters:
// "Fichier" > "Ouvrir" refuses it at once, naming the file and the line, and
// the footprint already open stays as it was.
TEST_F(Cadre, UnChampEnormeEstRefuseSansFigerLeProgramme)
{
    TMDI& m = Creer();
    const std::string bon = Cps("bon.cps");
    TChild* ouverte = m.OuvrirDocument(bon);
    ASSERT_NE(ouverte, nullptr);
    const int pastilles = ouverte->Com0().LPa.Count();
    // The helper makes a copy of the good file with the huge field placed after R? and its
    // separator, then calls back to open it. The pad count and Modifie tell whether the refused
    // reading touched the open footprint.
    essai::ChampEnormeRefuse(essai::Donnees("essai.cps"), "\nR?\xB7", (env.racine / "empreintes" / "abîmé.cps").string(),
                             boite, [&](const std::string& chemin) {
                                 m.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{chemin}; };
                                 Cliquer("ComFichierOuvrir");
                                 ASSERT_EQ(m.Childs().size(), 1u);
                                 EXPECT_EQ(m.Childs()[0], ouverte);
                                 EXPECT_EQ(ouverte->Chemin(), bon);
                                 EXPECT_EQ(ouverte->Com0().LPa.Count(), pastilles);
                                 EXPECT_FALSE(ouverte->Modifie());
                             });
    EXPECT_TRUE(boite.messages.empty());
}

// Ctrl+P again and again: a print that fails or is cancelled leaves no word
// of the file the one before wrote.
TEST_F(Cadre, UneImpressionRateeNeDitPlusOuEstAlleeLaPrecedente)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Cps("essai.cps"));
    ASSERT_EQ(m.Childs().size(), 1u);
    essai::VerifierStatutApresImpressions(env.racine, *m.LigneStatut(), boite, [&] { Cliquer("ComFichierImprimer"); });
}

TEST_F(Cadre, InitialiserLesPalettesMemeAuPremierLancement)
{
    {
        TMDI& m = Creer();
        const std::string fichier = m.FichierBarres();
        EXPECT_FALSE(std::filesystem::exists(fichier)) << "first run";
        m.Question = [](const std::string&) { return false; };
        Cliquer("Com39");
        mdi.reset();
        EXPECT_FALSE(std::filesystem::exists(fichier)) << "not written at exit";
    }
    {
        // This case needs a file to reset, and a plain run and exit writes one. After Com39 the
        // file has to be gone at once and stay gone after the exit, which would otherwise write
        // the palettes back and undo the reset.
        TMDI& m = Creer();
        const std::string fichier = m.FichierBarres();
        mdi.reset();
        ASSERT_TRUE(std::filesystem::exists(fichier));
        TMDI& m2 = Creer();
        m2.Question = [](const std::string&) { return false; };
        Cliquer("Com39");
        EXPECT_FALSE(std::filesystem::exists(fichier));
        mdi.reset();
        EXPECT_FALSE(std::filesystem::exists(fichier));
    }
}

TEST_F(Cadre, UnPasPersonnaliseChangeRameneLaFenetreAUnPas)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    // Both indexes are moved away from 0, so that the return to 0 checked below can only come from
    // the change of options.
    c->ChangerGrille(3);
    c->ChangerAccro(5);
    m.ExecuterDialogue = [](QDialog& d) {
        // The reference form of dynamic_cast throws if another dialog comes up, so the test cannot
        // pass on the wrong one. OKClick is called without exec, which would wait for a user.
        auto& dlg = dynamic_cast<TDlgOption&>(d);
        dlg.SNAccro1->SetValeurR(0.5);
        dlg.OKClick();
        return d.result();
    };
    Cliquer("MO5000");
    // 0.5 mm is stored as 50, so the steps are kept in hundredths of a millimetre; 63.5 is then
    // 0.635 mm, and reading it back from a text of two decimals would lose the half.
    EXPECT_EQ(Option.AGPerso.Accro1, 50);
    EXPECT_EQ(Option.AGPerso.Accro2, 63.5) << "an untouched step keeps its exact value";
    EXPECT_EQ(c->MDIState.Index.Grille, 0);
    EXPECT_EQ(c->MDIState.Index.Accro, 0);
    const auto lignes = m.Liste(NomListeAccro)->Items();
    EXPECT_EQ(lignes[16], "[0.50 mm]");
    EXPECT_EQ(m.Liste(NomListeAccro)->Caption(), "Ac:1 pas");
}

TEST_F(Cadre, LesDeuxBoutonsDAffichageSontPropresAChaqueFenetre)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* premier = m.ChildActif();
    m.Bouton("zbBB_TrouP")->SetDown(true);
    Cliquer("zbBB_TrouP");
    EXPECT_TRUE(premier->MDIState.TrouP);
    Cliquer("ComFichierNouveau");
    EXPECT_FALSE(m.Bouton("zbBB_TrouP")->Down()) << "the new window shows its own state";
    // The frame has one button for all its windows while TrouP lives in each window's MDIState, so
    // the button must be set again when the active window changes; processEvents lets that change
    // be handled before the check.
    m.Activer(premier);
    QApplication::processEvents();
    EXPECT_TRUE(m.Bouton("zbBB_TrouP")->Down());
}

// The layout program is offered only when it stands in the program folder;
// one that is there but cannot start is said so when clicked.
TEST_F(Cadre, PlavirexAbsentEstGriseEtPresentMaisMuetEstSignale)
{
    {
        TMDI& m = Creer();
        EXPECT_EQ(m.Item("MO5700")->Caption(), "Plavirex.exe");
        // A window is opened first because the item is disabled without a document in any case;
        // only now does its grey state speak for the missing program.
        Cliquer("ComFichierNouveau");
        EXPECT_FALSE(m.Item("MO5700")->Enabled());
        EXPECT_EQ(m.Item("MO5700")->Hint(), "Plavirex n'est pas installé");
        EXPECT_TRUE(m.Item("MO5000")->Enabled());
    }
    mdi.reset();
    // A file that is no program: there, but it does not start.
    std::ofstream(dossierProgramme / "plavirex") << "rien";
    // Read and write but no execute right: the file exists, which is enough to enable the item,
    // yet the system will not start it.
    std::filesystem::permissions(dossierProgramme / "plavirex", std::filesystem::perms::owner_read
                                                                   | std::filesystem::perms::owner_write);
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    EXPECT_TRUE(m.Item("MO5700")->Enabled());
    EXPECT_EQ(m.Item("MO5700")->Hint(), "Plavirex");
    boite.messages.clear();
    Cliquer("MO5700");
    EXPECT_EQ(boite.Textes(),
              std::vector<std::string>{(dossierProgramme / "plavirex").string() + ": Exécution impossible"});
}

// A zoom chosen in the list keeps the view where it is: the point at the
// window's corner stays there, and a new footprint's origin stays in view.
TEST_F(Cadre, LaListeDesZoomsGardeLaVueEnPlace)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    toolbar::TzbBarListItem* zooms = m.Liste(NomListeZoom);
    ASSERT_NE(zooms, nullptr);
    auto choisir = [&](double z) {
        zooms->SetItemIndex(IndexPasZoom(z));
        zooms->OnClick(zooms);
        QApplication::processEvents();
        EXPECT_EQ(c->Zoom(), z);
    };
    const TPoint coin = c->Grille(0, 0, 3);
    choisir(4);
    const TPoint origine = c->GrilleToScreen(c->Com0().Origine);
    EXPECT_TRUE(origine.X >= 0 && origine.X < c->SB->ClientLargeur() && origine.Y >= 0
                && origine.Y < c->SB->ClientHauteur())
        << origine.X << " " << origine.Y;
    EXPECT_NEAR(c->Grille(0, 0, 3).X, coin.X, 7);
    EXPECT_NEAR(c->Grille(0, 0, 3).Y, coin.Y, 7);
    // Scrolled into the sheet, then a step in and back out: the corner stays.
    c->SB->SetPositionH(1000);
    c->SB->SetPositionV(800);
    const TPoint milieu = c->Grille(0, 0, 3);
    choisir(8);
    // The tolerance is 4 at zoom 8 and 7 at zoom 4: a pixel covers twice as much of the drawing at
    // half the zoom, so the corner can be placed less finely there.
    EXPECT_NEAR(c->Grille(0, 0, 3).X, milieu.X, 4);
    EXPECT_NEAR(c->Grille(0, 0, 3).Y, milieu.Y, 4);
    // The way back is compared with milieu, the point from before both changes, so that a drift
    // built up over the two steps would show.
    choisir(4);
    EXPECT_NEAR(c->Grille(0, 0, 3).X, milieu.X, 7);
    EXPECT_NEAR(c->Grille(0, 0, 3).Y, milieu.Y, 7);
}

// The right-click menu: move, modify, delete, undo the deletion, then the hand.
TEST_F(Cadre, LeMenuDuClicDroitTientLesActionsPuisLaMain)
{
    TMDI& m = Creer();
    const toolbar::TzbBarPopupMenu* popup = nullptr;
    for (int i = 0; i < m.Manager()->PopupMenuCount(); ++i)
        if (m.Manager()->PopupMenus(i)->Name() == "zbBarPopupMenuAction") popup = m.Manager()->PopupMenus(i);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> liens;
    for (int i = 0; i < popup->ItemLinks()->Count(); ++i) {
        const toolbar::TzbBarItemLink* l = popup->ItemLinks()->Items(i);
        // A bar before a name marks an item that begins a new group, so the expected list checks
        // the separators along with the order.
        liens.push_back((l->BeginGroup() ? "|" : "") + l->Item()->Name());
    }
    EXPECT_EQ(liens, (std::vector<std::string>{"zbBB600", "zbBB603", "zbBB601", "zbBB602", "|zbBB305"}));
}

TEST_F(Cadre, NouveauDossierRefuseLesNomsQuiSortent)
{
    TMDI& m = Creer();
    OptionDossier.PV_RepEmp1 = (env.racine / "empreintes").string() + "/";
    std::filesystem::create_directories(OptionDossier.PV_RepEmp1);
    Cliquer("ComFichierNouveau");
    std::string saisie;
    // saisie is captured by reference, so this one function types whatever was last assigned to
    // it: first ../x, then Résistances.
    m.ExecuterDialogue = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg05&>(d);
        EXPECT_EQ(dlg.Label1->text().toStdString(), "Nom du nouveau dossier Riroreraz:");
        dlg.Edit1->setText(QString::fromStdString(saisie));
        return int(QDialog::Accepted);
    };
    saisie = "../x";
    Cliquer("ComFichierDossier");
    EXPECT_EQ(boite.Textes().back(), "Echec à la création de:\n" + OptionDossier.PV_RepEmp1 + "../x");
    // ../x would make x beside the empreintes folder, at env.racine/x; the message alone would not
    // prove that nothing was made there, hence the look at the disk.
    EXPECT_FALSE(std::filesystem::exists(env.racine / "x"));
    saisie = "Résistances";
    Cliquer("ComFichierDossier");
    EXPECT_EQ(boite.Textes().back(), "Dossier:\n" + OptionDossier.PV_RepEmp1 + "Résistances\ncréé avec succès.");
    EXPECT_TRUE(std::filesystem::is_directory(OptionDossier.PV_RepEmp1 + "Résistances"));
}

} // namespace

namespace {

TEST_F(Cadre, UnMessageSEffaceApresUneSecondeEtLesPalettesReviennent)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    m.ChildActif()->Btn_VueEntier();
    EXPECT_EQ(m.Pan2->text().toStdString(), "Impossible de centrer le circuit");
    ASSERT_TRUE(m.LigneStatut()->Timer1->isActive());
    EXPECT_EQ(m.LigneStatut()->Timer1->interval(), 1000);
    // The timer's handler is called directly instead of waiting out the 1000 ms; the two checks
    // above show that it is armed and would fire.
    m.LigneStatut()->Timer1Timer();
    EXPECT_TRUE(m.Pan2->text().isEmpty());

    TzbBar* action = m.Manager()->Bars()->GetItem(4);
    ASSERT_NE(action, nullptr);
    // A bar is hidden by hand so that Com38 has something to bring back; GetItem(4) ties the test
    // to the order of the frame's bars.
    action->SetVisible(false);
    Cliquer("Com38");
    EXPECT_TRUE(action->Visible());
}

} // namespace

namespace {

TEST_F(Cadre, OutilsDeLaPaletteEtBoutonAnnulerLaSuppression)
{
    TMDI& m = Creer();
    m.ExecuterDialogue = [](QDialog&) { return int(QDialog::Rejected); };
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    // The pad and arc commands open their dialog first: cancelled, no tool.
    Cliquer("zbBB406");
    Cliquer("zbBB402");
    EXPECT_EQ(c->Mode(), 0);
    for (const auto& [nom, mode] : {std::pair{"zbBB401", 1}, std::pair{"zbBB403", 4}, std::pair{"zbBB404", 6},
                                    std::pair{"zbBB600", 8}, std::pair{"zbBB603", 7}, std::pair{"zbBB601", 5},
                                    std::pair{"zbBB604", 13}, std::pair{"zbBB501", 11}, std::pair{"zbBB504", 10},
                                    std::pair{"zbBB305", 14}}) {
        Cliquer(nom);
        EXPECT_EQ(c->Mode(), mode) << nom;
    }
    EXPECT_FALSE(m.Item("zbBB602")->Enabled());
    auto* p = new TPastille;
    p->Pos = {2540, 2540};
    // The list takes the raw pointer; the deletion keeps the pad for undoing, and zbBB602 puts it
    // back. That uses up the deletion, so the item turns off again.
    c->Com0().LPa.Add(p);
    c->BtnSB(601, 5);
    c->SupprimerPastille(p);
    EXPECT_TRUE(m.Item("zbBB602")->Enabled());
    Cliquer("zbBB602");
    EXPECT_EQ(c->Com0().LPa.Count(), 1);
    EXPECT_FALSE(m.Item("zbBB602")->Enabled());
}

// Copy, paste, cut and block copy through the frame's commands, then the
// program's end: the frame frees what its two blocks hold (LeakSanitizer
// watches this sequence in the sanitizer build).
TEST_F(Cadre, LesCommandesDeBlocEtLeCollerSuiventLePressePapiersInterne)
{
    TMDI& m = Creer();
    Option.Edition.Confirmer = false;
    m.OuvrirDocument(Cps("essai.cps"));
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(m.Item("ComEdition62")->Enabled());
    // Points are given in drawing units and turned into screen pixels through GrilleToScreen, so
    // the gestures do not depend on the zoom or scroll of the opened window.
    auto glisser = [c](TPoint de, TPoint a) {
        const TPoint p = c->GrilleToScreen(de), q = c->GrilleToScreen(a);
        c->SBMouseDown(ssGauche, p.X, p.Y);
        c->SBMouseMove(ssGauche, q.X, q.Y);
        c->SBMouseUp(ssGauche, q.X, q.Y);
    };
    auto cliquer = [c](TPoint de) {
        const TPoint p = c->GrilleToScreen(de);
        // The pointer first moves with no button held, so a carried block is already at the target
        // when the press drops it.
        c->SBMouseMove(0, p.X, p.Y);
        c->SBMouseDown(ssGauche, p.X, p.Y);
        c->SBMouseUp(ssGauche, p.X, p.Y);
    };
    const int pads = c->Com0().LPa.Count();
    Cliquer("ComEdition61");
    EXPECT_EQ(c->Mode(), 18);
    glisser({762, 762}, {1270, 1270});
    EXPECT_TRUE(m.Item("ComEdition62")->Enabled());
    Cliquer("ComEdition62");
    cliquer({5080, 5080});
    Cliquer("ComEdition63");
    glisser({1524, 762}, {2032, 1270});
    Cliquer("ComEdition62");
    cliquer({7620, 5080});
    Cliquer("zbBB700");
    EXPECT_EQ(c->Mode(), 15);
    glisser({762, 762}, {1270, 1270});
    cliquer({2540, 7620});
    // Copy and paste adds the pads of the first rectangle, cut and paste takes some away and puts
    // them back, and the block copy adds the first rectangle again. The gain is thus twice the
    // pads of that rectangle, which holds one: 1 + 0 + 1 = 2.
    EXPECT_EQ(c->Com0().LPa.Count(), pads + 2);
    // Closing the last window disables paste with the other document commands.
    mdi.reset();
}

} // namespace

namespace {

// Bundles what the shared document checks need to drive this program. boite and m are held by
// address and the opener captures m by reference, so the result must not outlive the test that
// built them.
essai::TProgrammeDocuments DocumentsRZ(essai::BoiteEnregistree& boite, TMDI& m)
{
    // As the program's main opens what a second start hands over.
    return {"RIRORERAZ", ".cps", "ComFichierOuvrir", &m, &boite, [&m](const std::string& c) {
                m.OuvrirDocument(c);
                m.RetablirTitre();
            }};
}

} // namespace

// Two windows on one footprint undo each other's saves: the footprint opened
// again brings its window to the front.
TEST_F(Cadre, UneEmpreinteUneFenetre)
{
    TMDI& m = Creer();
    essai::VerifierUnDocumentUneFenetre(DocumentsRZ(boite, m), env.racine, Cps("a.cps"), Cps("b.cps"));
}

TEST_F(Cadre, UneEmpreinteChangeeSurLeDisqueDemandeAvantSauvegarde)
{
    TMDI& m = Creer();
    // A shipped footprint: its save asks nothing of its own.
    const std::string a = CopieDans(
        "empreintes", std::string(SUITE_TEST_DATA) + "/../../data/bibliotheque/riroreraz/discret/axial_10.16.cps", "a.cps");
    essai::VerifierSauvegardeFichierChange(DocumentsRZ(boite, m), a,
                                           [&m](const std::string& c) { m.OuvrirDocument(c); });
}

// A private footprint deleted on disk while open is written again private.
TEST_F(Cadre, UneEmpreinteSupprimeeSurLeDisqueGardeSesDroits)
{
    TMDI& m = Creer();
    // The check deletes this file, so it works on a copy in the test's own folder and leaves the
    // shipped footprint alone.
    const std::string a = CopieDans(
        "empreintes", std::string(SUITE_TEST_DATA) + "/../../data/bibliotheque/riroreraz/discret/axial_10.16.cps", "a.cps");
    essai::VerifierSauvegardeFichierSupprime(DocumentsRZ(boite, m), a,
                                             [&m](const std::string& c) { m.OuvrirDocument(c); });
}
