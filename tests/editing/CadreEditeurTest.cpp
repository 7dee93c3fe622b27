// What the four editors' frames answer alike: the Window menu and the
// palettes under each program's tags, the items the windows drive under each
// program's names, the zoom list, the position panels and the block commands
// routed to the active window; and the drawing record of a clipboard copy.
#include <QApplication>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/CadreBase.h"
#include "editing/CadreChildCommun.h"
#include "editing/FenetreDocument.h"
#include "editing/PasZoom.h"
#include "editing/PressePapExport.h"
#include "editing/ZoneMDI.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"

namespace cadre_editeur_essai {

// A document window that writes down what the frame asks of it.
class FenetreEditeur : public TFenetreDocument {
    Q_OBJECT
public:
    // The caption is taken from m_nom and not from nom, which has already been moved from when the
    // body runs.
    explicit FenetreEditeur(std::string nom) : m_nom(std::move(nom)) { SetCaption(m_nom); }
    std::string Chemin() const override { return m_nom; }

    void AfficherCacherRegle() { appels.push_back("regles"); }
    // The point is written as "x,y" so that the test can check the shift between the panel pressed
    // and the window: a press at 100,200 is expected here as 50,90.
    void AfficherMenuRegle(const QPoint& p)
    {
        appels.push_back("menu regles " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    }
    void ChoisirZoom(double zoom) { appels.push_back("zoom " + TexteZoom(zoom)); }
    void MenuCopierBlock() { appels.push_back("copier"); }
    void MenuCollerBlock() { appels.push_back("coller"); }
    void MenuCouperBlock() { appels.push_back("couper"); }
    void InitMDIState() { appels.push_back("etat"); }

    std::vector<std::string> appels;

private:
    std::string m_nom;
};

class ICadreEssai : public ICadreChildCommun {};

// The smallest frame the shared template accepts. NomsItems gives the zoom list, the save item and
// the undo item by position, and these must be the names Conception gives its components. The
// using lines make the members named there callable from the tests.
class CadreEditeur : public TCadreEditeur<TCadreMDI, ICadreEssai, FenetreEditeur> {
public:
    CadreEditeur() : TCadreEditeur("ESSAI") { NomsItems = {"Zoom", "Sauv", "Annul"}; }
    void ShowItems(bool) override {}
    void SetBtnAccroCaption(int) override {}

    using TCadreEditeur::CommandeBloc;
    using TCadreEditeur::CommandeFenetre;
    using TCadreEditeur::CommandePalettes;
    using TCadreEditeur::SuivreActivation;
    using TCadreEditeur::ZoomDeLaListe;
};

// Builds the bar the tests look at. The items are created first, because the links at the end find
// each one by name among the form's components.
void Conception(toolbar::TzbBarConstructeur& b)
{
    b.Categories({"Menus", "Commandes"});
    b.Bouton("Sauv", "&Sauver", 3, 1);
    b.Bouton("Annul", "Annuler la suppression", 602, 1);
    auto& outil = b.Bouton("Outil", "Outil", 400, 1);
    // A checked button in a group with "all up" allowed: SetBoutonsOutil can press it by its tag
    // 400, and ReleverTousLesBouton can leave the group with no button down.
    outil.SetButtonStyle(toolbar::bsChecked);
    outil.SetGroupIndex(1);
    outil.SetAllowAllUp(true);
    b.Item<toolbar::TzbBarListItem>("Zoom", "x 1", 0, 1).SetItems(LignesZoom());
    toolbar::TzbBar& barre = b.Barre("Outils", "Outils", toolbar::dsTop, 1);
    for (const char* n : {"Sauv", "Annul", "Outil", "Zoom"})
        b.Lien(barre, *dynamic_cast<toolbar::TzbBarItem*>(b.Form().FindComponent(n)));
}

// Runs what Qt has queued. Deferred deletions are sent explicitly because processEvents alone does
// not carry them out, and the round is repeated because handling one event may post others.
void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class CadreEditeurTest : public ::testing::Test {
protected:
    // The bars are built before the frame is shown, and their layout file lies in the temporary
    // folder, so a test neither reads nor changes a real layout.
    void SetUp() override
    {
        cadre = std::make_unique<CadreEditeur>();
        cadre->resize(900, 600);
        cadre->ConstruireBarres(Conception, (env.racine / "essai_zbBar.ini").string());
        // Each question is noted and answered "no". The palette reset depends on it: with "yes" it
        // would quit instead of leaving the frame open.
        cadre->Question = [this](const std::string& q) {
            questions.push_back(q);
            return false;
        };
        cadre->show();
        Traiter();
    }
    // The frame is destroyed while env still exists, then the deletions it left pending are run
    // before the next test starts.
    void TearDown() override
    {
        cadre.reset();
        Traiter();
    }
    // Events are run before returning, so the new window is already the active one when the caller
    // goes on. The pointer is for looking only; the tests never delete the window through it.
    FenetreEditeur* Fenetre(const std::string& nom)
    {
        auto* f = new FenetreEditeur(nom);
        cadre->AjouterDocument(f);
        Traiter();
        return f;
    }

    essai::EnvironnementTemporaire env;
    std::unique_ptr<CadreEditeur> cadre;
    std::vector<std::string> questions;
};

TEST_F(CadreEditeurTest, LeMenuFenetreEtLesPalettesSuiventLesTagsDuProgramme)
{
    Fenetre("a");
    Fenetre("b");
    // The position in the array gives the command and the value gives this program's tag. The
    // second is tried below for tiling side by side and the last for minimising.
    const std::array<int, 5> tags = {4000, 4100, 4200, 4300, 4400};

    // Another program's tag, or a tag of another menu, is not this menu's.
    EXPECT_FALSE(cadre->CommandeFenetre(12, tags));
    // 4050 lies between two tags of the list, so this also shows that tags are compared exactly
    // and not as ranges.
    EXPECT_FALSE(cadre->CommandeFenetre(4050, tags));

    ASSERT_TRUE(cadre->CommandeFenetre(4100, tags));
    Traiter();
    // Creation order keeps "a" at index 0 and "b" at index 1, whichever of them is active.
    const auto fenetres = cadre->ZoneMDI()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(fenetres.size(), 2);
    // Side by side: each the full height, the second to the right of the first.
    EXPECT_EQ(fenetres[0]->height(), fenetres[1]->height());
    EXPECT_LT(fenetres[0]->x(), fenetres[1]->x());

    ASSERT_TRUE(cadre->CommandeFenetre(4400, tags));
    Traiter();
    for (QMdiSubWindow* s : fenetres)
        EXPECT_TRUE(s->isMinimized());

    const std::array<int, 3> palettes = {1200, 1300, 1400};
    toolbar::TzbBar* barre = cadre->Manager()->Bars()->GetItem(0);
    // The bar is hidden first so that the first palette tag has something to show again. Tag 1000
    // is not in the list: it is refused and the bar stays hidden.
    barre->SetVisible(false);
    EXPECT_FALSE(cadre->CommandePalettes(1000, palettes, 1));
    EXPECT_FALSE(barre->Visible());
    ASSERT_TRUE(cadre->CommandePalettes(1200, palettes, 1));
    EXPECT_TRUE(barre->Visible());
    // The reset asks whether to quit; the answer "no" keeps the frame, but the
    // layout is no more written at exit.
    ASSERT_TRUE(cadre->CommandePalettes(1300, palettes, 1));
    // The count covers both commands: showing the palettes asked nothing, the reset asked once.
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(cadre->BarreASauver());
    EXPECT_TRUE(cadre->isVisible());
}

TEST_F(CadreEditeurTest, LesItemsQueLesFenetresPilotentPortentLesNomsDuProgramme)
{
    // The calls go through the interface, as a document window makes them, so they reach the frame
    // by virtual dispatch.
    ICadreChildCommun& interface = *cadre;
    // Save and undo are given opposite states, then swapped, so two names in the wrong order in
    // NomsItems would be noticed.
    interface.SetSauverActif(false);
    interface.SetAnnulerActif(true);
    EXPECT_FALSE(cadre->Item("Sauv")->Enabled());
    EXPECT_TRUE(cadre->Item("Annul")->Enabled());
    interface.SetSauverActif(true);
    interface.SetAnnulerActif(false);
    EXPECT_TRUE(cadre->Item("Sauv")->Enabled());
    EXPECT_FALSE(cadre->Item("Annul")->Enabled());

    interface.SetBtnZoomCaption(PasZoom[5]);
    EXPECT_EQ(cadre->Liste("Zoom")->Caption(), TexteZoom(PasZoom[5]));
    EXPECT_EQ(cadre->Liste("Zoom")->ItemIndex(), 5);

    interface.SetBoutonsOutil(400);
    EXPECT_TRUE(cadre->Bouton("Outil")->Down());
    interface.ReleverTousLesBouton();
    EXPECT_FALSE(cadre->Bouton("Outil")->Down());

    // A frame under test answers the windows' dialogs itself.
    int executes = 0;
    // Returning the incremented counter checks two things at once: a result of 1 means the
    // replacement ran once and its value came back unchanged.
    cadre->ExecuterDialogue = [&](QDialog&) { return ++executes; };
    QDialog d;
    EXPECT_EQ(interface.ExecuterModal(d), 1);
}

TEST_F(CadreEditeurTest, ZoomPanneauxEtBlocsVontALaFenetreActive)
{
    // Without a window nothing is routed, and the block commands say so.
    EXPECT_FALSE(cadre->CommandeBloc(61));
    // With no window open this press has no receiver; the call must simply return.
    cadre->Pan0MouseDown(Qt::LeftButton, {0, 0});

    // Activation is followed before the first window opens, so each opening is recorded too. That
    // is where the single "etat" left in b's record at the end comes from.
    cadre->SuivreActivation();
    FenetreEditeur* a = Fenetre("a");
    FenetreEditeur* b = Fenetre("b");
    ASSERT_EQ(cadre->ChildActif(), b);
    EXPECT_EQ(cadre->Childs(), (std::vector<FenetreEditeur*>{a, b}));
    // The window coming to the front shows its state.
    cadre->Activer(a);
    Traiter();
    ASSERT_EQ(cadre->ChildActif(), a);
    // The record must hold something before back() is read, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(a->appels.empty());
    EXPECT_EQ(a->appels.back(), "etat");
    // From here on the record of "a" holds just the commands routed below.
    a->appels.clear();

    cadre->Liste("Zoom")->SetItemIndex(3);
    cadre->ZoomDeLaListe();
    // The list takes the chosen step as its caption.
    EXPECT_EQ(cadre->Liste("Zoom")->Caption(), TexteZoom(PasZoom[3]));

    // Left shows or hides the rulers, right opens their menu at the shifted point, and the middle
    // button must add nothing to the record.
    cadre->Pan0MouseDown(Qt::LeftButton, {0, 0});
    cadre->Pan0MouseDown(Qt::RightButton, {100, 200});
    cadre->Pan0MouseDown(Qt::MiddleButton, {100, 200});

    // 60 and 64 are the neighbours just outside the block commands. 61, 62 and 63 must arrive as
    // copy, paste and cut, in that order.
    const struct {
        int tag;
        bool routee;
    } blocs[] = {{60, false}, {61, true}, {62, true}, {63, true}, {64, false}};
    for (const auto& c : blocs)
        EXPECT_EQ(cadre->CommandeBloc(c.tag), c.routee) << c.tag;

    const std::vector<std::string> attendus = {"zoom " + TexteZoom(PasZoom[3]), "regles", "menu regles 50,90",
                                               "copier", "coller", "couper"};
    EXPECT_EQ(a->appels, attendus);
    EXPECT_EQ(b->appels, std::vector<std::string>{"etat"});
}

TEST(PressePapExport, LeDessinDeLaCopieEstRenduTelQuIlEtait)
{
    // ParamExtCAO is a global, so the test starts from its defaults and puts them back at the end
    // for the tests that follow.
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 3.5;
    ParamExtCAO.Decal = {12, -4};
    ParamExtCAO.Contour.Couleur = 0x123456;
    const TParamExtCAO avant = ParamExtCAO;
    {
        // The constructor replaces the global drawing settings and the end of this scope restores
        // them. The arguments land in Pas, NB, Trait and the contour colour; the offset 12,-4
        // becomes 0,0 while the copy is drawn.
        TParamExportCAO copie(4.0, true, 1.5, 0x00FF00);
        EXPECT_EQ(ParamExtCAO.Pas, 4.0);
        EXPECT_TRUE(ParamExtCAO.NB);
        EXPECT_EQ(ParamExtCAO.Trait, 1.5);
        EXPECT_EQ(ParamExtCAO.Decal.X, 0);
        EXPECT_EQ(ParamExtCAO.Decal.Y, 0);
        EXPECT_EQ(ParamExtCAO.Fond_Color, 0xFFFFFF);
        EXPECT_TRUE(ParamExtCAO.UseColorDuContour);
        EXPECT_EQ(ParamExtCAO.Contour.Couleur, 0x00FF00);
        EXPECT_EQ(ParamExtCAO.Contour.Largeur, 20);
    }
    EXPECT_EQ(ParamExtCAO.Pas, avant.Pas);
    EXPECT_EQ(ParamExtCAO.Decal.X, avant.Decal.X);
    EXPECT_EQ(ParamExtCAO.Decal.Y, avant.Decal.Y);
    EXPECT_EQ(ParamExtCAO.Contour.Couleur, avant.Contour.Couleur);
    EXPECT_FALSE(ParamExtCAO.UseColorDuContour);
    ParamExtCAO = TParamExtCAO{};

    // An empty drawing still makes a picture of one hundredth each way.
    const platform::TDessinExporte d = DessinExporteEcran({0, 2500});
    // A width of 0 is raised to 1, while the height of 2500 passes unchanged.
    EXPECT_EQ(d.Largeur100mm, 1);
    EXPECT_EQ(d.Hauteur100mm, 2500);
    EXPECT_GT(d.UnitesParMm, 0.0);
}

} // namespace cadre_editeur_essai

#include "CadreEditeurTest.moc"
