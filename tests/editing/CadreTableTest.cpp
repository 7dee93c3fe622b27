// How a frame is tied to its command table and lists: each row's click goes
// to the handler of its route, the lists' captions come from their lines, a
// list's choice reaches only an active window, the last window closing resets
// the frame, and a library editor's paste item follows its clipboard. The
// library frames also share the File menu's common commands under each
// program's tags, and their windows close while the program's blocks are
// still the frame's.
#include <QApplication>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editing/BlocListes.h"
#include "editing/CadreBase.h"
#include "editing/CadreBibliotheque.h"
#include "editing/CadreChildCommun.h"
#include "editing/FenetreDocument.h"
#include "editing/TableCommandes.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"

namespace cadre_table_essai {

// A window that notes its saves and its closing questions. Setting refuse makes it answer as if
// the user had cancelled the closing.
class FenetreTable : public TFenetreDocument {
    Q_OBJECT
public:
    explicit FenetreTable(std::string nom) : m_nom(std::move(nom)) { SetCaption(m_nom); }
    std::string Chemin() const override { return m_nom; }
    void InitMDIState() {}
    void AfficherCacherRegle() {}
    void AfficherMenuRegle(const QPoint&) {}
    // The question is noted before the answer is given, so a window that refuses still appears in
    // the journal.
    bool FermetureAcceptee() override
    {
        journal.push_back("fermer " + m_nom);
        return !refuse;
    }
    void Sauver() override { journal.push_back("sauver " + m_nom); }

    // Shared by the windows of a test, in the order the frame asks them.
    static inline std::vector<std::string> journal;
    bool refuse = false;

private:
    std::string m_nom;
};

// The empty bodies let a frame of these tests leave out the paste item and the mouse position.
class ICadreTable : public ICadreChildCommun {
public:
    virtual void SetCollerActif(bool) {}
    virtual void AfficherPositionSouris(const std::string&, const std::string&) {}
};

// The rows of a small program: one per route, and a tool button.
const std::vector<TCommande>& Rangees()
{
    // Each row holds a name, a caption, a tag, a category and a route. Being a static local, the
    // table is built on the first call and lives until the program ends, so a row found in it can
    // be kept by address.
    static const std::vector<TCommande> r = {
        {"Outil", "Outil", 400, 1, TRoute::Palette, TGenreCommande::Outil},
        {"Sauv", "&Sauver", 3, 1, TRoute::Document},
        {"Aide", "&Aide...", 5100, 1, TRoute::Outils},
        {"Cascade", "&Cascade", 4000, 1, TRoute::Fenetre},
        {"Palettes", "&Personnaliser...", 1200, 1, TRoute::Affichage},
        {"F1", "F1", 1, 1, TRoute::Recent},
    };
    return r;
}

// The lookup by name that RelierTable is given; it ties the frame to this table without the frame
// knowing the rows.
const TCommande* ChercherRangee(const std::string& nom)
{
    return ChercherCommande(Rangees(), nom);
}

// Makes one button per row, so the names on the bars and in the table cannot drift apart. "Autre"
// shares tag 3 with "Sauv" but has no row, which would expose a routing that went by tag instead
// of by name.
void ConcevoirTable(toolbar::TzbBarConstructeur& b)
{
    b.Categories({"Menus", "Commandes"});
    for (const TCommande& c : Rangees())
        b.Bouton(c.nom, c.caption, c.tag, c.categorie);
    // Not a row: no handler takes it.
    b.Bouton("Autre", "Autre", 3, 1);
    // The button must accept being up with no other of its group down, because closing the last
    // window raises every tool.
    auto* outil = dynamic_cast<toolbar::TzbBarButton*>(b.Form().FindComponent("Outil"));
    outil->SetButtonStyle(toolbar::bsChecked);
    outil->SetGroupIndex(1);
    outil->SetAllowAllUp(true);
    // The "-" counts as a line, so "5 mm" has index 3 and not 2.
    b.Item<toolbar::TzbBarListItem>("Pas", "", 0, 1).SetItems({"1 pas", "1/2 pas", "-", "5 mm"});
    // The window list starts empty; its lines are filled when its OnGetData is called.
    b.Item<toolbar::TzbBarListItem>(NomListeFenetre, "", 0, 1);
    // These have tag 0 because the library frame's ShowItems tells them apart by name:
    // "ComEdition62" is the paste item, and the two others stay enabled without a document.
    for (const char* n : {"ComFichierNouveau", "ComEdition62", "MO5000"})
        b.Bouton(n, n, 0, 1);
    toolbar::TzbBar& barre = b.Barre("Outils", "Outils", toolbar::dsTop, 1);
    for (const char* n : {"Outil", "Sauv", "Pas", "ComEdition62"})
        b.Lien(barre, *dynamic_cast<toolbar::TzbBarItem*>(b.Form().FindComponent(n)));
}

// A frame whose ShowItems just notes its argument, so a test can see how often the frame asked for
// its items to be shown or disabled.
class CadreTable : public TCadreEditeur<TCadreMDI, ICadreTable, FenetreTable> {
public:
    CadreTable() : TCadreEditeur("ESSAI") {}
    void ShowItems(bool enabled) override { montres.push_back(enabled); }
    void SetBtnAccroCaption(int) override {}

    using TCadreEditeur::LigneChoisie;
    using TCadreEditeur::MontrerLigne;
    using TCadreEditeur::MontrerListe;
    using TCadreEditeur::PresenterCadre;
    using TCadreEditeur::RelierListe;
    using TCadreEditeur::RelierTable;
    using TCadreEditeur::RemplirListe;

    std::vector<bool> montres;
};

// Gives TBlocListes an empty argument, so a block can be declared as a plain local or member.
struct BlocEssai : TBlocListes {
    BlocEssai() : TBlocListes({}) {}
};

// ShowItems is not overridden here, unlike in CadreTable: the library frame's own version is what
// the paste test exercises.
class CadreBibliothequeTable : public TCadreBibliothequeEditeur<ICadreTable, FenetreTable> {
public:
    CadreBibliothequeTable() : TCadreBibliothequeEditeur("ESSAI", "") {}
    void SetBtnAccroCaption(int) override {}
    void BtnUniteClick() override {}

    using TCadreBibliothequeEditeur::DefinirPressePapier;

protected:
    void OuvrirDocumentRecent(const std::string&) override {}
    void NouveauDocument() override {}
};

// Deferred deletions are sent by hand before the other events; without this a window that has been
// closed could still be listed when a test counts them.
void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class CadreTableTest : public ::testing::Test {
protected:
    // The table is not tied here. Each test ties the part it needs, so no handler is set unless
    // the test sets it.
    void SetUp() override
    {
        cadre = std::make_unique<CadreTable>();
        cadre->ConstruireBarres(ConcevoirTable, (env.racine / "table_zbBar.ini").string());
        cadre->show();
    }
    void TearDown() override
    {
        cadre.reset();
        Traiter();
    }
    // Leaves the new window active, as the tests that act on the active window expect.
    FenetreTable* Fenetre(const std::string& nom)
    {
        auto* f = new FenetreTable(nom);
        cadre->AjouterDocument(f);
        Traiter();
        return f;
    }

    essai::EnvironnementTemporaire env;
    std::unique_ptr<CadreTable> cadre;
};

TEST_F(CadreTableTest, ChaqueRangeeVaAuGestionnaireDeSaRoute)
{
    std::vector<std::string> recus;
    // Makes a handler that notes its route and the tag received. The route is captured by value
    // because the parameter is gone once gestion returns; recus is captured by reference so that
    // all handlers write to one list.
    auto gestion = [&](const char* route) {
        return [&recus, route](int tag) { recus.push_back(route + std::to_string(tag)); };
    };
    // The handlers are given in a fixed order: tools, document, outils, window, display, recent
    // files. A handler in the wrong place would show a wrong prefix in the list below.
    cadre->RelierTable(ChercherRangee,
                       {gestion("palette "), gestion("document "), gestion("outils "), gestion("fenetre "),
                        gestion("affichage "), gestion("recent ")},
                       NomListeFenetre);
    for (const char* n : {"Outil", "Sauv", "Aide", "Cascade", "Palettes", "F1", "Autre"})
        cadre->Item(n)->Click();
    // Seven clicks give six entries: "Autre" adds none.
    const std::vector<std::string> attendus = {"palette 400",  "document 3",    "outils 5100",
                                               "fenetre 4000", "affichage 1200", "recent 1"};
    EXPECT_EQ(recus, attendus);

    // A route the program leaves without a handler does nothing.
    recus.clear();
    // Tying again replaces the earlier handlers. "Sauv" now has an empty one, so its click must
    // neither reach the old handler nor fail.
    cadre->RelierTable(ChercherRangee, {gestion("palette "), {}, {}, {}, {}, {}}, NomListeFenetre);
    cadre->Item("Sauv")->Click();
    cadre->Item("Outil")->Click();
    EXPECT_EQ(recus, std::vector<std::string>{"palette 400"});

    // The window list lists the windows and shows the chosen one.
    Fenetre("a");
    Fenetre("b");
    toolbar::TzbBarListItem* fenetres = cadre->Liste(NomListeFenetre);
    ASSERT_TRUE(fenetres->OnGetData);
    // The test asks for the lines itself, without opening the list.
    fenetres->OnGetData(fenetres);
    EXPECT_EQ(fenetres->Items(), (std::vector<std::string>{"a", "b"}));
    fenetres->SetItemIndex(0);
    fenetres->OnClick(fenetres);
    Traiter();
    EXPECT_EQ(cadre->ChildActif()->Caption(), "a");
}

TEST_F(CadreTableTest, LesListesMontrentLeursLignesEtNeChoisissentQuePourUneFenetre)
{
    int choix = 0;
    cadre->RelierListe("Pas", [&] { ++choix; });
    // No component bears this name; the call must pass over it without tying anything.
    cadre->RelierListe("Inconnue", [&] { ++choix; });
    toolbar::TzbBarListItem* pas = cadre->Liste("Pas");
    pas->OnClick(pas);
    EXPECT_EQ(choix, 1);

    // Without a window, or without a chosen line, there is nothing to take it.
    pas->SetItemIndex(1);
    EXPECT_FALSE(cadre->LigneChoisie("Pas").has_value());
    Fenetre("a");
    EXPECT_EQ(cadre->LigneChoisie("Pas"), std::optional<int>(1));
    // An index of -1 means no line is chosen, and the window alone is not enough.
    pas->SetItemIndex(-1);
    EXPECT_FALSE(cadre->LigneChoisie("Pas").has_value());
    EXPECT_FALSE(cadre->LigneChoisie("Inconnue").has_value());

    cadre->RemplirListe("Pas", {"1 pas", "1/2 pas", "-", "5 mm", "[0.64 mm]"}, "Gr:");
    const struct {
        int ligne;
        const char* caption;
    } cas[] = {{0, "Gr:1 pas"}, {3, "Gr:5 mm"}, {4, "Gr:[0.64 mm]"}, {5, "Gr:"}, {-1, "Gr:"}};
    for (const auto& c : cas) {
        cadre->MontrerLigne("Pas", "Gr:", "Ecartement de la grille", c.ligne);
        EXPECT_EQ(pas->Caption(), c.caption) << c.ligne;
        // The selected index is checked just for lines that exist.
        if (c.ligne >= 0 && c.ligne < 5) {
            EXPECT_EQ(pas->ItemIndex(), c.ligne);
        }
        EXPECT_EQ(pas->Hint(), "Ecartement de la grille");
    }

    // A caller that holds the bars' update keeps holding it.
    cadre->Manager()->SetLockUpdate(true);
    cadre->MontrerListe("Pas", "4 mm", "Accrochage", 0);
    EXPECT_TRUE(cadre->Manager()->LockUpdate());
    cadre->Manager()->SetLockUpdate(false);
    EXPECT_EQ(pas->Caption(), "4 mm");
    EXPECT_FALSE(cadre->Manager()->LockUpdate());
}

TEST_F(CadreTableTest, LaDerniereFenetreFermeeRemetLeCadreAuRepos)
{
    int vidages = 0;
    // The fourth argument empties the frame's display. It runs once at once, which gives the count
    // of 1, and again when the last window has gone.
    cadre->PresenterCadre({}, 0, {}, [&] { ++vidages; });
    EXPECT_EQ(vidages, 1);

    Fenetre("a");
    FenetreTable* b = Fenetre("b");
    cadre->SetBoutonsOutil(400);
    ASSERT_TRUE(cadre->Bouton("Outil")->Down());
    // Forgets the calls made while the windows opened, so that what remains comes from the
    // closings.
    cadre->montres.clear();

    // Deleting the sub-window takes the document away without asking its closing question. "a"
    // remains, so the tool stays down and nothing is emptied.
    delete cadre->SousFenetre(b);
    Traiter();
    EXPECT_TRUE(cadre->Bouton("Outil")->Down()) << "a window is still open";
    EXPECT_EQ(vidages, 1);

    delete cadre->SousFenetre(cadre->ChildActif());
    Traiter();
    EXPECT_FALSE(cadre->Bouton("Outil")->Down());
    // A single false: the items were disabled once, for the last window and not for the first.
    EXPECT_EQ(cadre->montres, std::vector<bool>{false});
    EXPECT_EQ(vidages, 2);
}

TEST_F(CadreTableTest, SauverEtFermerTousVontDeLaPremiereALaDerniere)
{
    FenetreTable::journal.clear();
    Fenetre("a");
    FenetreTable* b = Fenetre("b");
    Fenetre("c");
    cadre->SauverTous();
    EXPECT_EQ(FenetreTable::journal, (std::vector<std::string>{"sauver a", "sauver b", "sauver c"}));

    // The second one's question cancelled: it and the third stay open.
    FenetreTable::journal.clear();
    // FermerTous stops at the first refusal: "a" is closed, "b" is asked and refuses, "c" is not
    // asked at all.
    b->refuse = true;
    cadre->FermerTous();
    Traiter();
    EXPECT_EQ(FenetreTable::journal, (std::vector<std::string>{"fermer a", "fermer b"}));
    ASSERT_EQ(cadre->Childs().size(), 2u);
    EXPECT_EQ(cadre->Childs()[0], b);

    b->refuse = false;
    // FermerActif takes the active window, so "b" is brought to the front first; "c" must be the
    // one left.
    cadre->Activer(b);
    Traiter();
    cadre->FermerActif();
    Traiter();
    ASSERT_EQ(cadre->Childs().size(), 1u);
    EXPECT_EQ(cadre->Childs()[0]->Caption(), "c");
    cadre->FermerTous();
    Traiter();
    EXPECT_TRUE(cadre->Childs().empty());
    // With no window left the call must do nothing.
    cadre->FermerActif();
}

TEST_F(CadreTableTest, LeDialogueOuvrirSeRouvreDansLeDossierDuDernierChoix)
{
    std::vector<std::string> dossiers;
    std::vector<std::string> choix = {"/lib/a/x.cps", "/lib/b/y.cps"};
    // The chooser returns choix as it stands at the time of the call, so clearing the vector later
    // turns the same chooser into a cancelled dialog.
    cadre->ChoisirFichiers = [&](const std::string& dossier) {
        dossiers.push_back(dossier);
        return choix;
    };
    // Two files from different folders are chosen. The folder kept is that of the first,
    // "/lib/a/", with its final slash, and both cancelled calls that follow start from it.
    cadre->DernierDossier = "/depart/";
    EXPECT_EQ(cadre->FichiersChoisis(), choix);
    choix.clear();
    EXPECT_TRUE(cadre->FichiersChoisis().empty());
    EXPECT_TRUE(cadre->FichiersChoisis().empty());
    // Cancelling keeps the folder of the last choice.
    EXPECT_EQ(dossiers, (std::vector<std::string>{"/depart/", "/lib/a/", "/lib/a/"}));
}

TEST(CadreBibliothequeTable, CollerSuitLePressePapierDuProgramme)
{
    essai::EnvironnementTemporaire env;
    CadreBibliothequeTable cadre;
    cadre.ConstruireBarres(ConcevoirTable, (env.racine / "bibliotheque_zbBar.ini").string());
    toolbar::TzbBarItem* coller = cadre.Item("ComEdition62");

    // No clipboard named yet: nothing to paste.
    cadre.ShowItems(true);
    EXPECT_FALSE(coller->Enabled());
    EXPECT_TRUE(cadre.Item("Sauv")->Enabled());

    // A new block is not valid, so naming it as the clipboard does not yet enable paste.
    BlocEssai pressePapier;
    cadre.DefinirPressePapier(&pressePapier);
    cadre.ShowItems(true);
    EXPECT_FALSE(coller->Enabled());
    pressePapier.Valide = true;
    // ShowItems is called again so that the item takes the clipboard's new state.
    cadre.ShowItems(true);
    EXPECT_TRUE(coller->Enabled());

    // Without a document only the library editors' own names stay enabled.
    cadre.ShowItems(false);
    // The clipboard is still valid here; the missing document is what disables paste.
    EXPECT_FALSE(coller->Enabled());
    EXPECT_FALSE(cadre.Item("Sauv")->Enabled());
    EXPECT_TRUE(cadre.Item("ComFichierNouveau")->Enabled());
    EXPECT_TRUE(cadre.Item("MO5000")->Enabled());
    // pressePapier is declared after the frame and so is destroyed before it; the frame must let
    // go of its address first.
    cadre.DefinirPressePapier(nullptr);
}


// What the windows and the frame were asked, in order.
std::vector<std::string> g_journal;

class FenetreBibliotheque : public TFenetreDocument {
    Q_OBJECT
public:
    explicit FenetreBibliotheque(ICadreChildCommun*, std::string nom) : m_nom(std::move(nom)) { SetCaption(m_nom); }
    // Runs while the frame is closing its windows. It compares the address of the program's
    // working block with the frame's and writes the outcome to the journal, so the closing order
    // can be read afterwards.
    ~FenetreBibliotheque() override
    {
        // The frame's working block is still the program's while its windows go.
        const bool bloc = &TBlocsProgramme<BlocEssai>::Travail() == travailCadre;
        g_journal.push_back("détruire " + m_nom + (bloc ? " avec le bloc du cadre" : " sans le bloc du cadre"));
    }
    std::string Chemin() const override { return m_nom; }
    void InitMDIState() {}
    void AfficherCacherRegle() {}
    void AfficherMenuRegle(const QPoint&) {}
    void MenuFichierSauver() { g_journal.push_back("sauver " + m_nom); }
    void MenuFichierSauverSous() { g_journal.push_back("sauver sous " + m_nom); }

    // Used just as an address to compare with and never read through, so it may outlive the frame
    // it came from.
    static inline const BlocEssai* travailCadre = nullptr;

private:
    std::string m_nom;
};

// A library frame that owns its working block and clipboard and lends them to the program while it
// lives. The constructor hands over their addresses and the destructor takes them back.
class CadreBibliotheque : public TCadreBibliothequeEditeur<ICadreTable, FenetreBibliotheque> {
public:
    CadreBibliotheque() : TCadreBibliothequeEditeur("ESSAI", "")
    {
        // The two blocks are already constructed here, since members are built before the
        // constructor's body runs.
        PreparerCadre(&travail, &pressePapier);
        FenetreBibliotheque::travailCadre = &travail;
    }
    ~CadreBibliotheque() override
    {
        // This must be called from this destructor: the blocks are members of this class and would
        // already be gone in a base destructor. The windows close first, then the function given
        // here runs.
        TerminerCadreBibliotheque<BlocEssai>([] { g_journal.push_back("écrire les options"); });
    }

    void SetBtnAccroCaption(int) override {}
    void BtnUniteClick() override {}
    // The number comes from the frame's counter Ctr, which starts at 0: the first window is "Essai
    // 0", the second "Essai 1".
    FenetreBibliotheque* Nouveau() override { return NouvelleFenetreNumerotee("Essai "); }
    void MenuFichierOuvrir() override { g_journal.push_back("ouvrir"); }

    using TCadreBibliothequeEditeur::CommandeFichierBibliotheque;

    BlocEssai travail, pressePapier;

protected:
    void OuvrirDocumentRecent(const std::string&) override {}
    void NouveauDocument() override {}
};

// The position gives the command, in the order new, open, quit, close, save, save as. Hence 16 in
// third place: the values need not be in rising order.
const std::array<int, 6> TagsFichier = {10, 11, 16, 12, 13, 14};

TEST(CadreBibliotheque, LesCommandesDuMenuFichierSuiventLesTagsDuProgramme)
{
    g_journal.clear();
    CadreBibliotheque cadre;
    cadre.show();

    // Without a window, save, save as and close do nothing but are taken;
    // another tag is left to the program.
    for (int tag : {12, 13, 14})
        EXPECT_TRUE(cadre.CommandeFichierBibliotheque(tag, TagsFichier));
    // 15 lies between save as and quit and is in no position of the list, so it must be left to
    // the caller.
    EXPECT_FALSE(cadre.CommandeFichierBibliotheque(15, TagsFichier));
    EXPECT_FALSE(cadre.CommandeFichierBibliotheque(5300, TagsFichier));
    EXPECT_TRUE(g_journal.empty());

    // New windows are numbered from the frame's counter.
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(10, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(10, TagsFichier));
    Traiter();
    ASSERT_EQ(cadre.Childs().size(), 2u);
    EXPECT_EQ(cadre.Childs()[0]->Caption(), "Essai 0");
    EXPECT_EQ(cadre.ChildActif()->Caption(), "Essai 1");
    // Ctr holds the next number to give, not the last one given.
    EXPECT_EQ(cadre.Ctr, 2);

    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(11, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(13, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(14, TagsFichier));
    // Save and save as reach "Essai 1", the active window; "Essai 0" receives nothing.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"ouvrir", "sauver Essai 1", "sauver sous Essai 1"}));

    // Close takes the active window only.
    g_journal.clear();
    // "Essai 1" is active, so closing leaves "Essai 0" alone.
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(12, TagsFichier));
    Traiter();
    ASSERT_EQ(cadre.Childs().size(), 1u);
    EXPECT_EQ(cadre.Childs()[0]->Caption(), "Essai 0");

    // Quit closes the frame.
    EXPECT_TRUE(cadre.CommandeFichierBibliotheque(16, TagsFichier));
    Traiter();
    EXPECT_FALSE(cadre.isVisible());
}

TEST(CadreBibliotheque, LesFenetresSeFermentAvantQueLesBlocsNeSoientOublies)
{
    g_journal.clear();
    {
        CadreBibliotheque cadre;
        // While the frame lives, the program's blocks are the frame's members themselves and not
        // copies, which the addresses show.
        EXPECT_EQ(&TBlocsProgramme<BlocEssai>::Travail(), &cadre.travail);
        EXPECT_EQ(&TBlocsProgramme<BlocEssai>::PressePapier(), &cadre.pressePapier);
        EXPECT_EQ(cadre.Ctr, 0);
        cadre.Nouveau();
        Traiter();
        // Cleared at the end of the scope, so the journal holds just what the frame's destruction
        // writes.
        g_journal.clear();
    }
    // The order matters: the window goes while the frame's block is still in place, and the
    // options are written after it.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"détruire Essai 0 avec le bloc du cadre", "écrire les options"}));
    // The blocks are no longer the frame's: a program without a frame gets
    // blocks of its own.
    EXPECT_NE(&TBlocsProgramme<BlocEssai>::Travail(), FenetreBibliotheque::travailCadre);
}

} // namespace cadre_table_essai

#include "CadreTableTest.moc"
