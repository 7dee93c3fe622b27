// The frame parts the four programs share: recent files, closing, autosave,
// window menu and list, status line, palettes and starting a sibling program.
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <unistd.h>

#include "editing/CadreBase.h"
#include "editing/Demarrage.h"
#include "editing/FenetreDocument.h"
#include "editing/FichiersRecents.h"
#include "editing/LigneStatut.h"
#include "editing/OutilsCadre.h"
#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/CanalLocal.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarListItem.h"

using namespace toolbar;

namespace {

// Gives the folder that receives the pictures the drawing tests save. SUITE_CAPTURES picks it,
// otherwise it is "suite_captures" under the system's temporary folder. It is created on each
// call, parents included, and a folder that already exists is no error, so a caller can append a
// file name straight away.
std::string DossierCaptures()
{
    const char* d = std::getenv("SUITE_CAPTURES");
    std::filesystem::path p = d ? std::filesystem::path(d) : std::filesystem::temp_directory_path() / "suite_captures";
    std::filesystem::create_directories(p);
    return p.string();
}

// Lets the queued work of closed windows and activation changes happen before a test looks at the
// result. Three rounds are run because handling one event can post another, which the next round
// then picks up.
void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        // processEvents() called outside a running event loop leaves deleteLater() requests
        // pending, so they are sent explicitly. Without this a closed window would still exist
        // when the test counts the documents.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A document window that counts what the frame asks of it.
class DocEssai : public TFenetreDocument {
public:
    // The journal is shared with the test and not owned; null is accepted and turns the recording
    // off. The path also serves as the caption, which is why the window list and the titles can be
    // checked against it.
    DocEssai(std::string chemin, std::vector<std::string>* journal) : m_chemin(std::move(chemin)), m_journal(journal)
    {
        SetCaption(m_chemin);
    }
    std::string Chemin() const override { return m_chemin; }
    bool Modifie() const override { return modifie; }
    bool OperationOuverte() const override { return operation; }
    // The question is written down before it is answered, so a refusal appears in the journal just
    // like an agreement. The closing tests read the order of the questions from there.
    bool FermetureAcceptee() override
    {
        if (m_journal)
            m_journal->push_back("fermer " + m_chemin);
        return !refuser;
    }
    // The count goes up before the hook runs, so a save started from inside the hook would show as
    // a second one. The modified flag is left as it is: a document a test marks modified stays so
    // after saving.
    void Sauver() override
    {
        ++sauvegardes;
        if (pendantSauver)
            pendantSauver();
    }
    bool modifie = false;
    bool operation = false;
    bool refuser = false;
    int sauvegardes = 0;
    std::function<void()> pendantSauver;

private:
    std::string m_chemin;
    std::vector<std::string>* m_journal;
};

// Describes the small set of bars the fixture's frame is built with. Each item is created first
// and then looked up by name to be linked into the menu or a bar. The lookup result is
// dereferenced without a check, so a name must be created here before a link uses it.
void Conception(TzbBarConstructeur& b)
{
    b.Categories({"Menus", "Commandes"});
    b.Bouton("Nouv", "&Nouveau", 1, 1);
    b.Bouton("Sauv", "&Sauver", 3, 1);
    // A checkable button in a group of its own. Allowing the whole group to be up is what lets the
    // button be released again without another one being pressed.
    auto& outil = b.Bouton("Outil", "Outil", 400, 1);
    outil.SetButtonStyle(bsChecked);
    outil.SetGroupIndex(1);
    outil.SetAllowAllUp(true);
    // The entries for the recent files start hidden and appear once a path is there to show. The
    // number passed comes from the digit in the name: for "F2", '2' - '0' gives 2.
    for (const char* f : {"F1", "F2", "F3"}) {
        auto& r = b.Bouton(f, f, f[1] - '0', 1);
        r.SetVisible(ivNever);
    }
    b.Item<TzbBarListItem>("Fenetres", "Liste des fenêtres", 0, 1);
    b.Item<TzbBarListItem>("Zoom", "x 1", 0, 1).SetItems(LignesZoom());
    auto& menu = b.SousMenu("SubFichier", "&Fichier", 0);
    for (const char* n : {"Nouv", "Sauv", "F1", "F2", "F3", "Fenetres"})
        b.Lien(*menu.ItemLinks(), *dynamic_cast<TzbBarItem*>(b.Form().FindComponent(n)));
    TzbBar& barre = b.Barre("Outils", "Outils", dsTop, 1);
    b.Lien(barre, *dynamic_cast<TzbBarItem*>(b.Form().FindComponent("Outil")));
    TzbBar& principal = b.Barre("Menu", "Menu", dsTop, 0);
    principal.SetIsMainMenu(true);
    b.Lien(principal, menu);
}

// Gives each test a shown frame with its own temporary folder, an empty recent list and recorded
// questions. The frame works on the fixture's list through a pointer and calls back into the
// fixture, so those members must outlive it; TearDown destroys the frame first.
class CadreBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre = std::make_unique<TCadreMDI>("ESSAI");
        cadre->resize(900, 600);
        cadre->ConstruireBarres(Conception, (env.racine / "essai_zbBar.ini").string());
        cadre->DefinirFichiersRecents(&recents, {"F1", "F2", "F3"});
        // Replaces the frame's yes/no question, so that no test waits for a user. The text is
        // recorded, then the hook runs as if the question were still on screen, and only then is
        // the answer read; a hook may therefore still change the answer.
        cadre->Question = [this](const std::string& q) {
            questions.push_back(q);
            if (pendantQuestion)
                pendantQuestion();
            return reponse;
        };
        cadre->show();
        // Makes the frame the active window for Qt without depending on a window manager to give
        // it the focus.
        QApplication::setActiveWindow(cadre.get());
        Traiter();
    }
    void TearDown() override
    {
        // The deletions the frame leaves in the queue are handled here, while the journal its
        // documents write to still exists.
        cadre.reset();
        Traiter();
    }
    // The document is handed to the frame and is not deleted by the tests, which stop using the
    // pointer once its window has closed. Events are processed so that the new window is already
    // active when this returns.
    DocEssai* Doc(const std::string& chemin)
    {
        auto* d = new DocEssai(chemin, &journal);
        cadre->AjouterDocument(d);
        Traiter();
        return d;
    }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TListeRecents recents;
    std::unique_ptr<TCadreMDI> cadre;
    std::vector<std::string> journal;
    std::vector<std::string> questions;
    std::function<void()> pendantQuestion;
    bool reponse = false;
};

} // namespace

TEST(FichiersRecents, RotationDesTroisEntrees)
{
    struct Cas {
        TListeRecents avant;
        std::string chemin;
        TListeRecents apres;
    };
    // An empty string is a free place. In the last row the two paths differ only in case and count
    // as two files: the new one goes first, the others move down and the free third place is used
    // up.
    const Cas cas[] = {
        {{"", "", ""}, "/a.pv5", {"/a.pv5", "", ""}},
        {{"/a", "/b", "/c"}, "/d", {"/d", "/a", "/b"}},   // a new path pushes the third out
        {{"/a", "/b", "/c"}, "/b", {"/b", "/a", "/c"}},   // the second swaps with the first
        {{"/a", "/b", "/c"}, "/c", {"/c", "/b", "/a"}},   // the third swaps with the first
        {{"/a", "/b", "/c"}, "/a", {"/a", "/b", "/c"}},   // the first stays
        {{"/Cartes/A.pv5", "/b", ""}, "/cartes/a.pv5", {"/cartes/a.pv5", "/Cartes/A.pv5", "/b"}},
    };
    for (const Cas& c : cas) {
        // The list is changed in place, so each row works on a copy of its constant starting list.
        TListeRecents l = c.avant;
        AjouterFichierRecent(l, c.chemin);
        EXPECT_EQ(l, c.apres) << c.chemin;
    }
}

// One entry a file, however it is spelled: another name of a document
// already listed takes its place, and the documents after it stay.
TEST(FichiersRecents, UneEntreeParFichierQuelQueSoitSonNom)
{
    namespace fs = std::filesystem;
    essai::EnvironnementTemporaire env;
    const fs::path dossier = env.racine / "cartes";
    fs::create_directories(dossier / "sous");
    const std::string a = (dossier / "a.pv5").string();
    const std::string b = (dossier / "b.pv5").string();
    const std::string c = (dossier / "c.pv5").string();
    // All three files hold the same bytes, so they can only be told apart by which file a path
    // leads to, never by their contents.
    for (const std::string& f : {a, b, c})
        essai::EcrireTout(f, "¤ZODUV¤");
    fs::create_directory_symlink(dossier, env.racine / "lien");
    fs::create_symlink(a, env.racine / "vers_a.pv5");
    fs::create_hard_link(a, env.racine / "dur.pv5");
    // This file is never created. With nothing on disk to compare, the two spellings of its path
    // have to be recognised as one.
    const std::string neuf = (dossier / "neuf.pv5").string();
    const fs::path avant = fs::current_path();
    // Needed for the "./a.pv5" row, which only leads to the listed file from this folder.
    fs::current_path(dossier);

    struct Cas {
        const char* comment;
        TListeRecents avant;
        std::string chemin;
        TListeRecents apres;
    };
    const std::string lienDossier = (env.racine / "lien" / "a.pv5").string();
    // The new spelling is the one that is kept. In the row with the third entry, {b, c, link to a}
    // given a finds its file in the third place, so a goes first and b takes the third: {a, c, b}.
    // In the last row, a is listed under two names; the second mention is dropped, so adding c
    // gives {c, a, b} and b is not pushed out.
    const Cas cas[] = {
        {"the plain path", {a, b, c}, a, {a, b, c}},
        {"through a link to the file", {a, b, c}, (env.racine / "vers_a.pv5").string(),
         {(env.racine / "vers_a.pv5").string(), b, c}},
        {"through a link to its folder", {a, b, c}, lienDossier, {lienDossier, b, c}},
        {"a hard link", {a, b, c}, (env.racine / "dur.pv5").string(), {(env.racine / "dur.pv5").string(), b, c}},
        {"./, relative to the working folder", {a, b, c}, "./a.pv5", {"./a.pv5", b, c}},
        {"through ..", {a, b, c}, (dossier / "sous" / ".." / "a.pv5").string(),
         {(dossier / "sous" / ".." / "a.pv5").string(), b, c}},
        {"another name of the third swaps with the first", {b, c, lienDossier}, a, {a, c, b}},
        {"a file not on disk, by its path", {neuf, b, c}, (env.racine / "lien" / "sous" / ".." / "neuf.pv5").string(),
         {(env.racine / "lien" / "sous" / ".." / "neuf.pv5").string(), b, c}},
        {"another file not on disk is another file", {neuf, b, c}, (dossier / "autre.pv5").string(),
         {(dossier / "autre.pv5").string(), neuf, b}},
        {"the same bytes in another file are another file", {a, b, ""}, c, {c, a, b}},
        {"a list naming one file twice keeps its first mention", {a, lienDossier, b}, c, {c, a, b}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.comment);
        TListeRecents l = k.avant;
        AjouterFichierRecent(l, k.chemin);
        EXPECT_EQ(l, k.apres);
    }
    // The working folder belongs to the whole process and the current one lies in the temporary
    // tree, so it is put back for the tests that follow. The checks in the loop are EXPECT, which
    // do not return early and skip this line.
    fs::current_path(avant);
}

TEST_F(CadreBaseTest, LesFichiersRecentsSontMontresSurLeursItems)
{
    const std::string long_ = "/home/utilisateur/caopvdr/typon/projets/2024/alimentation/carte & boitier.pv5";
    cadre->AjouterFichier("/a.pv5");
    cadre->AjouterFichier(long_);
    EXPECT_EQ(recents[0], long_);
    EXPECT_EQ(recents[1], "/a.pv5");
    TzbBarItem* f1 = cadre->Item("F1");
    TzbBarItem* f3 = cadre->Item("F3");
    EXPECT_EQ(f1->Visible(), ivAlways);
    EXPECT_TRUE(f1->Enabled());
    // Shortened like every long caption, and the "&" of the name shown as such.
    EXPECT_EQ(f1->Caption(), "/.../carte && boitier.pv5");
    EXPECT_EQ(cadre->Item("F2")->Caption(), "/a.pv5");
    // Only two of the three places are filled, so the third entry stays hidden.
    EXPECT_EQ(f3->Visible(), ivNever);
}

TEST_F(CadreBaseTest, LaFermetureInterrogeDuDernierAuPremierEtSArreteAuPremierRefus)
{
    Doc("un");
    DocEssai* deux = Doc("deux");
    Doc("trois");
    deux->refuser = true;
    // The questions go from the last window to the first: "trois" agrees, "deux" refuses, and "un"
    // is never asked.
    EXPECT_FALSE(cadre->close());
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer trois", "fermer deux"}));
    EXPECT_TRUE(cadre->isVisible());
    // "trois" had agreed, yet it is still open: no window is closed until all have agreed, so a
    // refused exit loses nothing.
    EXPECT_EQ(cadre->Documents().size(), 3u);

    journal.clear();
    deux->refuser = false;
    EXPECT_TRUE(cadre->close());
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer trois", "fermer deux", "fermer un"}));
}

TEST_F(CadreBaseTest, UneFenetreQuiRefuseResteOuverte)
{
    DocEssai* d = Doc("un");
    d->refuser = true;
    cadre->SousFenetre(d)->close();
    Traiter();
    EXPECT_EQ(cadre->Documents().size(), 1u);
    d->refuser = false;
    int changements = 0;
    // Connected only after the refused attempt, so the count covers the successful close alone:
    // one window gone, one signal.
    QObject::connect(cadre.get(), &TCadreMDI::documentsChanges, [&] { ++changements; });
    cadre->SousFenetre(d)->close();
    Traiter();
    EXPECT_TRUE(cadre->Documents().empty());
    EXPECT_EQ(changements, 1);
}

TEST_F(CadreBaseTest, AutosauvegardeSansConfirmationSauveATousLesTops)
{
    // A tick with no document open has to pass without effect, since the timer does not depend on
    // one being there.
    cadre->Timer2Timer(false);
    DocEssai* d = Doc("Zoduv 0");
    cadre->Timer2Timer(false);
    cadre->Timer2Timer(false);
    EXPECT_EQ(d->sauvegardes, 2) << "saved whether changed or not";
    // A tool has an operation open: the save waits.
    d->operation = true;
    cadre->Timer2Timer(false);
    EXPECT_EQ(d->sauvegardes, 2);
}

TEST_F(CadreBaseTest, AutosauvegardeNEmpilePasLesDialogues)
{
    DocEssai* d = Doc("Zoduv 0");
    // The save of an untitled document shows its save-as dialog; the ticks
    // that come while it is open do nothing.
    int imbriquees = 0;
    // Each tick inside the hook would save again and come back into this same hook, so without the
    // frame's guard the dialogs would pile up without end. A failed ASSERT here only leaves the
    // lambda; the count of one checked afterwards is what shows that it ran to its end.
    d->pendantSauver = [&] {
        QDialog sauverSous(cadre.get());
        sauverSous.setModal(true);
        sauverSous.show();
        Traiter();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        cadre->Timer2Timer(false);
        cadre->Timer2Timer(true);
        ++imbriquees;
    };
    cadre->Timer2Timer(false);
    EXPECT_EQ(imbriquees, 1);
    EXPECT_EQ(d->sauvegardes, 1);
    EXPECT_TRUE(questions.empty());

    // Any other dialog open: nothing either.
    d->pendantSauver = nullptr;
    QDialog autre(cadre.get());
    autre.setModal(true);
    autre.show();
    Traiter();
    cadre->Timer2Timer(false);
    EXPECT_EQ(d->sauvegardes, 1);
}

TEST_F(CadreBaseTest, AutosauvegardeAvecConfirmationDemandeUneSeuleFois)
{
    DocEssai* d = Doc("/cartes/alim.pv5");
    cadre->Timer2Timer(true);
    EXPECT_TRUE(questions.empty()) << "an unchanged document is not asked about";
    d->modifie = true;
    // A tick while the question is on screen asks nothing more.
    pendantQuestion = [&] { cadre->Timer2Timer(true); };
    reponse = true;
    cadre->Timer2Timer(true);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Enregistrer automatiquement le fichier:\n/cartes/alim.pv5 ?");
    EXPECT_EQ(d->sauvegardes, 1);
    // The mark that a question is on screen has to be taken down after the answer, or every later
    // tick would be ignored.
    EXPECT_FALSE(cadre->FenetreTimer2Active());
    // The document is still marked modified, because the test window's save does not clear that
    // flag. The next tick therefore has something to ask about, and a "no" must leave the count at
    // 1.
    reponse = false;
    pendantQuestion = nullptr;
    cadre->Timer2Timer(true);
    EXPECT_EQ(d->sauvegardes, 1);
}

TEST_F(CadreBaseTest, ReglageDuMinuteurDAutosauvegarde)
{
    cadre->ReglerAutosauvegarde(true, 7);
    EXPECT_TRUE(cadre->Timer2->isActive());
    // The setting is in minutes and the timer in milliseconds: 7 gives 420000.
    EXPECT_EQ(cadre->Timer2->interval(), 7 * 60000);
    // A zero period would save at every event loop turn.
    cadre->ReglerAutosauvegarde(true, 0);
    // Zero is raised to the smallest period, one minute.
    EXPECT_EQ(cadre->Timer2->interval(), 60000);
    cadre->ReglerAutosauvegarde(false, 5);
    EXPECT_FALSE(cadre->Timer2->isActive());
}

TEST_F(CadreBaseTest, ListeDesFenetresEtMosaiques)
{
    DocEssai* un = Doc("un");
    Doc("deux");
    DocEssai* trois = Doc("trois");
    TzbBarListItem* liste = cadre->Liste("Fenetres");
    cadre->RemplirListeFenetres(liste);
    EXPECT_EQ(liste->Items(), (std::vector<std::string>{"un", "deux", "trois"}));
    // The selected line is the active window, here the last one added.
    EXPECT_EQ(liste->ItemIndex(), 2);
    liste->SetItemIndex(0);
    cadre->ChoisirFenetre(liste);
    Traiter();
    EXPECT_EQ(cadre->DocumentActif(), un);

    const QRect zone = cadre->ZoneMDI()->viewport()->rect();
    cadre->MosaiqueVerticale();
    Traiter();
    // Follows the tiles from left to right: each must start where the one before ended.
    // QRect::right() is the last column inside the rectangle, hence the + 1. In an area 900 wide
    // starting at 0, tiles at 0, 300 and 600 would end with x at 900, one past the last column
    // 899, leaving neither gap nor overlap.
    int x = zone.left();
    for (TFenetreDocument* d : cadre->Documents()) {
        const QRect g = cadre->SousFenetre(d)->geometry();
        EXPECT_EQ(g.left(), x);
        EXPECT_EQ(g.height(), zone.height());
        x = g.right() + 1;
    }
    EXPECT_EQ(x, zone.right() + 1);
    cadre->MosaiqueHorizontale();
    Traiter();
    // Horizontal tiles take the full width and are stacked, so the last document is the one that
    // reaches the bottom edge.
    EXPECT_EQ(cadre->SousFenetre(trois)->geometry().width(), zone.width());
    EXPECT_EQ(cadre->SousFenetre(trois)->geometry().bottom(), zone.bottom());

    cadre->ToutReduire();
    Traiter();
    for (TFenetreDocument* d : cadre->Documents())
        EXPECT_TRUE(cadre->SousFenetre(d)->isMinimized());
    cadre->ReorganiserIcones();
    // The minimised windows are lined up along the bottom edge, from left to right in the order of
    // the documents.
    EXPECT_EQ(cadre->SousFenetre(un)->geometry().bottom(), zone.bottom());
    EXPECT_LT(cadre->SousFenetre(un)->x(), cadre->SousFenetre(trois)->x());
}

TEST_F(CadreBaseTest, LesCommandesDuMenuFichierSelonLesTagsDuProgramme)
{
    // The position in the array gives the command and the value gives the program's tag for it. As
    // the calls below show, 13 quits, 5 saves every document, 6 closes the active one and 7 closes
    // them all.
    const std::array<int, 5> tags = {13, 5, 6, 7, 11};
    // Without a document window they are taken and do nothing (no printer
    // dialog either); another tag, or one the program has not, is not taken.
    for (int tag : {5, 6, 7, 11})
        EXPECT_TRUE(cadre->CommandeFichier(tag, tags)) << tag;
    EXPECT_FALSE(cadre->CommandeFichier(3, tags));
    // A -1 in the array stands for a command the program does not have. A tag of -1 must not match
    // it, or items without a tag would be taken as that command.
    EXPECT_FALSE(cadre->CommandeFichier(-1, {13, -1, 6, -1, 11}));

    DocEssai* un = Doc("un");
    DocEssai* deux = Doc("deux");
    EXPECT_TRUE(cadre->CommandeFichier(5, tags));
    EXPECT_EQ(un->sauvegardes, 1);
    EXPECT_EQ(deux->sauvegardes, 1);
    EXPECT_TRUE(cadre->CommandeFichier(6, tags));
    Traiter();
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer deux"})) << "the active one only";
    Doc("trois");
    un->refuser = true;
    journal.clear();
    // Closing all goes from the first window to the last and stops at the first refusal, so
    // "trois" is not even asked. Quitting, further down, asks in the opposite order.
    EXPECT_TRUE(cadre->CommandeFichier(7, tags));
    Traiter();
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer un"})) << "a refusal keeps the later ones open";
    EXPECT_EQ(cadre->Documents().size(), 2u);

    un->refuser = false;
    journal.clear();
    EXPECT_TRUE(cadre->CommandeFichier(13, tags));
    Traiter();
    EXPECT_EQ(journal, (std::vector<std::string>{"fermer trois", "fermer un"}));
    EXPECT_FALSE(cadre->isVisible());
}

TEST_F(CadreBaseTest, ActiverEtRelacherLesBoutons)
{
    TzbBarItem* nouv = cadre->Item("Nouv");
    // With false, everything is disabled except the items named in the list and the window list
    // given as the third argument.
    cadre->ShowItemsBase(false, {"Nouv"}, "Fenetres");
    EXPECT_TRUE(nouv->Enabled());
    EXPECT_FALSE(cadre->Item("Sauv")->Enabled());
    EXPECT_FALSE(cadre->Item("Zoom")->Enabled());
    EXPECT_TRUE(cadre->Item("Fenetres")->Enabled());
    // The function decides item by item: 0 disables "Sauv" although the call enables the rest, and
    // -1 leaves an item to the general rule.
    cadre->ShowItemsBase(true, {}, "Fenetres", [](TzbBarItem* i) { return i->Name() == "Sauv" ? 0 : -1; });
    EXPECT_FALSE(cadre->Item("Sauv")->Enabled());
    EXPECT_TRUE(cadre->Item("Zoom")->Enabled());

    cadre->Bouton("Outil")->SetDown(true);
    cadre->ReleverTousLesBouton();
    EXPECT_FALSE(cadre->Bouton("Outil")->Down());
}

TEST_F(CadreBaseTest, ReinitialiserLesPalettesEtRester)
{
    // The file has to exist first, otherwise its absence after the reset would prove nothing.
    cadre->SauverBarres();
    const std::string fichier = cadre->FichierBarres();
    ASSERT_TRUE(std::filesystem::exists(fichier));
    reponse = false;
    cadre->ResetPalette();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Les palettes seront initialisées lors du prochain\nlancement du logiciel.\n\n"
                            "Voulez vous quitter maintenant ?");
    EXPECT_FALSE(std::filesystem::exists(fichier));
    // The reset also clears the flag for saving the bars. Otherwise the save at the end of the
    // program would write the present layout back and undo the reset.
    EXPECT_FALSE(cadre->BarreASauver());
    EXPECT_TRUE(cadre->isVisible());
    // The layout is not written back when the program ends.
    cadre->SauverBarres();
    EXPECT_FALSE(std::filesystem::exists(fichier));
}

TEST_F(CadreBaseTest, TitreEtOffreDuDernierFichier)
{
    const auto fichier = env.racine / "carte.pv5";
    essai::EcrireTout(fichier, "x");
    // The first recent path leads to no file, so the title must stay as it was and nothing is
    // offered.
    recents[0] = (env.racine / "absent.pv5").string();
    cadre->ProposerDernierFichier();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI") << "only an existing file is offered";
    recents[0] = fichier.string();
    cadre->ProposerDernierFichier();
    EXPECT_EQ(cadre->windowTitle().toStdString(),
              "Cliquer dans la fenêtre pour ouvrir le dernier fichier: " + fichier.string());
    EXPECT_TRUE(cadre->PremierClic());
    // Putting the title back also withdraws the offer, so a later click no longer opens the file.
    cadre->RetablirTitre();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI");
    EXPECT_FALSE(cadre->PremierClic());
}

TEST_F(CadreBaseTest, LeTitreNommeLeDocumentActifMaximise)
{
    // A new document opens maximised, so the title names it at once, by its file name without the
    // folder.
    DocEssai* carte = Doc("/cartes/carte.pv5");
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [carte.pv5]");
    DocEssai* alim = Doc("/cartes/alim 12V é.pv5");
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [alim 12V é.pv5]");
    // Activation, then a new name (save as) of the active window.
    cadre->Activer(carte);
    Traiter();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [carte.pv5]");
    // The new caption must reach the title directly; no events are processed before the check.
    carte->SetCaption("/autre/copie.pv5");
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [copie.pv5]");
    // Another program in front: the task bar still names the document.
    QEvent inactive(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &inactive);
    Traiter();
    ASSERT_EQ(cadre->ZoneMDI()->activeSubWindow(), nullptr);
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [copie.pv5]");
    QEvent active(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &active);
    Traiter();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [copie.pv5]");
    // A window that is not maximised leaves the title to the program.
    cadre->Cascade();
    Traiter();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI");
    cadre->SousFenetre(alim)->showMaximized();
    Traiter();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI - [alim 12V é.pv5]");
    // Closing never leaves a closed document's name behind.
    cadre->SousFenetre(alim)->close();
    Traiter();
    ASSERT_EQ(cadre->Documents().size(), 1u);
    // Only the remaining document's name is looked for, not the exact form of the title.
    EXPECT_NE(cadre->windowTitle().toStdString().find("copie.pv5"), std::string::npos);
    cadre->SousFenetre(carte)->close();
    Traiter();
    EXPECT_EQ(cadre->windowTitle(), "ESSAI");
}

TEST_F(CadreBaseTest, LaCascadeGardeDesFenetresUtiles)
{
    std::vector<DocEssai*> docs;
    // Twelve windows are more than the area has room to step down one by one, so the cascade has
    // to reuse positions instead of shrinking the windows or pushing them out.
    for (int i = 0; i < 12; ++i)
        docs.push_back(Doc("doc" + std::to_string(i)));
    cadre->Cascade();
    Traiter();
    const QRect zone = cadre->ZoneMDI()->viewport()->rect();
    std::set<int> decalages;
    for (DocEssai* d : docs) {
        const QRect g = cadre->SousFenetre(d)->geometry();
        EXPECT_FALSE(cadre->SousFenetre(d)->isMaximized());
        EXPECT_GE(g.width(), zone.width() * 3 / 4);
        EXPECT_GE(g.height(), zone.height() * 3 / 4);
        // Together with the minimum size this limits the steps: in an area 900 wide, a window at
        // least 675 wide can start no further than 225 from the left.
        EXPECT_TRUE(zone.contains(g)) << "every title bar stays reachable";
        // The horizontal and vertical offsets are equal, so the windows step along a diagonal.
        EXPECT_EQ(g.x() - zone.x(), g.y() - zone.y());
        decalages.insert(g.x());
    }
    EXPECT_GT(decalages.size(), 2u) << "the windows step down from the corner";
    EXPECT_EQ(cadre->DocumentActif(), docs.back());
}

// The "Type" column of the file dialogs names a folder in French, as the rest
// of the dialog, while Qt's own French texts still come through.
TEST(TraductionsQt, LeDialogueDeFichiersNommeLesDossiersEnFrancais)
{
    // The caller receives the installed translators and has to remove and delete them, as is done
    // at the end. When only one was installed, the check of one of Qt's own texts is skipped.
    const std::vector<QTranslator*> installes = InstallerTraductionsQt(*qApp);
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("famille"));
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(d.filePath("famille"))).toStdString(), "Dossier");
    if (installes.size() > 1) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annuler");
    }

    QFileDialog dialogue(nullptr, "Enregistrer sous", d.path());
    // A native dialog would not go through Qt's file model, and the search for it just below would
    // find nothing.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    auto* modele = dialogue.findChild<QFileSystemModel*>();
    ASSERT_NE(modele, nullptr);
    QSignalSpy charge(modele, &QFileSystemModel::directoryLoaded);
    dialogue.show();
    const QModelIndex dossier = modele->index(d.filePath("famille"));
    // The model reads the folder in the background, so its "Type" column, number 2, may be empty
    // at first. The loop ends as soon as a text is there and gives up after 50 waits of 100 ms,
    // about five seconds.
    for (int i = 0; i < 50 && modele->data(dossier.siblingAtColumn(2)).toString().isEmpty(); ++i)
        charge.wait(100);
    EXPECT_EQ(modele->data(dossier.siblingAtColumn(2)).toString().toStdString(), "Dossier");
    dialogue.hide();

    for (QTranslator* t : installes) {
        // The application outlives this test, and a translator left installed would change the
        // texts seen by later ones.
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(IconesProgrammes, ChaqueProgrammeASonIcone)
{
    // Each of the four programs has a picture of its own, drawn at every size
    // a window system asks for; the frame and its document windows carry it.
    const char* noms[] = {"PLAVIREX", "DRAVENEL", "KOLMERIG", "RIRORERAZ"};
    // A sheet of four cells 72 wide: each 64-pixel picture has a margin of 4 on every side, so the
    // last one runs from 220 to 284 of 288.
    QImage planche(4 * 72, 72, QImage::Format_ARGB32);
    planche.fill(Qt::white);
    QPainter p(&planche);
    std::set<QRgb> centres;
    for (int i = 0; i < 4; ++i) {
        const QIcon icone = IconeProgramme(noms[i]);
        ASSERT_FALSE(icone.isNull()) << noms[i];
        EXPECT_TRUE(icone.availableSizes().contains(QSize(16, 16))) << noms[i];
        const QImage image = icone.pixmap(64, 64).toImage();
        EXPECT_EQ(image.size(), QSize(64, 64));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corners stay transparent";
        // Sampled near the left edge, halfway down. Four distinct values in the set mean that no
        // two programs share the colour there.
        centres.insert(image.pixel(8, 32));
        p.drawImage(4 + 72 * i, 4, image);
    }
    // The painter has to let go of the sheet before the picture is saved.
    p.end();
    EXPECT_EQ(centres.size(), 4u) << "four different pictures";
    EXPECT_TRUE(IconeProgramme("AUTRE").isNull());
    planche.save(QString::fromStdString(DossierCaptures() + "/icones_programmes.png"));

    // No bars are built for this frame; its name alone is enough to give it the icon, which its
    // document windows then carry too.
    TCadreMDI cadre("RIRORERAZ");
    auto* doc = new DocEssai("/a.cps", nullptr);
    cadre.AjouterDocument(doc);
    EXPECT_EQ(cadre.windowIcon().pixmap(32).toImage(), IconeProgramme("RIRORERAZ").pixmap(32).toImage());
    EXPECT_EQ(cadre.SousFenetre(doc)->windowIcon().pixmap(32).toImage(), cadre.windowIcon().pixmap(32).toImage());
}

TEST(LigneStatut, LeMessageEstEffaceParLeMinuteur)
{
    TLigneStatut ligne;
    ligne.AjouterPanneau(0, 88);
    ligne.AjouterPanneau(3, 0);
    // Names the panel that the timer clears; the coordinates in panel 0 have to survive it.
    ligne.SetPanneauMessage(3);
    TMessageSinkCadre sink(&ligne);
    sink.TexteStatut(0, "X: 12.5");
    sink.TexteStatut(3, "Bouton non actif actuellement");
    sink.EffacerMessageApres(3000);
    EXPECT_TRUE(ligne.Timer1->isActive());
    EXPECT_EQ(ligne.Timer1->interval(), 3000);
    // Called directly instead of waiting three seconds. It also stops the timer, so the message is
    // cleared once and not at every period.
    ligne.Timer1Timer();
    EXPECT_EQ(ligne.Texte(3), "");
    EXPECT_EQ(ligne.Texte(0), "X: 12.5");
    EXPECT_FALSE(ligne.Timer1->isActive());
    sink.EffacerMessageApres(1000);
    EXPECT_EQ(ligne.Timer1->interval(), 1000);
}

TEST(OutilsCadre, UnProgrammeFrereAbsentOuPresent)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const auto dossier = env.racine / "programmes";
    std::filesystem::create_directories(dossier);
    const std::string ancien = platform::CheminExecutable();
    // A sibling program is looked for beside the running one, under its name in lower case.
    // Pretending to run from this folder makes the search end in a place the test controls.
    platform::DefinirCheminExecutable((dossier / "plavirex").string());

    EXPECT_FALSE(LancerProgrammeFrere("RIRORERAZ"));
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], (dossier / "riroreraz").string() + ": Exécution impossible");

    // Present: started from the program folder, without arguments.
    const auto marque = env.racine / "lance.txt";
    essai::EcrireTout(dossier / "riroreraz", "#!/bin/sh\necho \"$#\" > '" + marque.string() + "'\n");
    std::filesystem::permissions(dossier / "riroreraz", std::filesystem::perms::owner_all);
    EXPECT_TRUE(LancerProgrammeFrere("RIRORERAZ"));
    // The shell makes the file before it writes into it.
    for (int i = 0; i < 200 && !(std::filesystem::exists(marque) && !essai::LireTout(marque).empty()); ++i)
        QThread::msleep(10);
    EXPECT_EQ(essai::LireTout(marque), "0\n");
    EXPECT_EQ(boite.Textes().size(), 1u);
    // The path is set for the whole process, so the former one is put back for the other tests.
    platform::DefinirCheminExecutable(ancien);
}

// A document handed over by a second start while a dialog is up waits for
// the dialog to close: opened inside its loop, it would run in the middle of
// what the dialog belongs to (an import into the board being imported).
TEST(Demarrage, UnDocumentRecuAttendQueLeDialogueSeFerme)
{
    QObject cadre;
    std::vector<std::string> recus;
    platform::TCanalLocal canal;
    // The process number keeps two runs of the tests on one machine from listening under the same
    // title.
    const std::string titre = "ESSAI_RECU_" + std::to_string(::getpid());
    ASSERT_TRUE(canal.Ecouter(titre));
    RecevoirDocuments(canal, cadre, {}, [&recus](const std::string& chemin) { recus.push_back(chemin); });

    QDialog dialogue;
    dialogue.setModal(true);
    dialogue.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialogue);
    // Sent from another thread, because the receiving side needs this thread to keep handling
    // events while the sender waits. The title is captured by copy, so the two threads share
    // nothing.
    auto envoi = std::async(std::launch::async, [titre] {
        platform::TCanalLocal emetteur;
        emetteur.DefinirDelai(5000);
        return emetteur.Envoyer(titre, {{platform::TMessageProgramme::Genre::Fichier, "/tmp/carte.pv5"}});
    });
    while (envoi.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(envoi.get());
    // The document has been sent by now. At least 200 ms of event handling gives a wrong early
    // opening time to happen; checking at once could pass merely because nothing had been handled
    // yet.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    EXPECT_TRUE(recus.empty()) << "opened inside the dialog's loop";

    dialogue.close();
    // Nothing is sent again: the path held back while the dialog was up has to arrive by itself
    // once it is closed.
    for (int i = 0; i < 50 && recus.empty(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    EXPECT_EQ(recus, std::vector<std::string>{"/tmp/carte.pv5"});
}

TEST(OutilsCadre, UneAideAbsenteLeDitClairement)
{
    essai::BoiteEnregistree boite;
    // The message names the missing file but not the topic asked for.
    OuvrirFichierAide("/nulle/part/plavirex.html", "LesOptions");
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Le fichier d'aide:\n/nulle/part/plavirex.html\nest introuvable.");
}

TEST(PasZoom, LegendesDuZoom)
{
    EXPECT_EQ(TexteZoom(1), "x 1");
    EXPECT_EQ(TexteZoom(0.5), "x 0.5");
    EXPECT_EQ(TexteZoom(12.3), "x 12");
    // One decimal is kept below 1, so a quarter reads "x 0.2", while 12.3 above reads "x 12".
    EXPECT_EQ(TexteZoom(0.25), "x 0.2");
    EXPECT_EQ(IndexPasZoom(4), 5);
    // A factor that is not one of the steps has no line in the list, which -1 tells the caller.
    EXPECT_EQ(IndexPasZoom(3), -1);
    EXPECT_EQ(LignesZoom().front(), "x 0.2");
    EXPECT_EQ(LignesZoom().back(), "x 8");
}

TEST(ZoneMDI, LaBanniereDuFondVide)
{
    TZoneMDI zone;
    zone.DefinirBanniere("ESSAI", "V5.2", {"un", "deux", "trois", "quatre", "cinq", "six", "Mail: m", "Web: w"});
    QImage image(700, 420, QImage::Format_RGB32);
    QPainter p(&image);
    // Painted into an image, without showing the area, so single pixels can be read afterwards.
    zone.PeindreFond(p, image.rect());
    p.end();
    image.save(QString::fromStdString(DossierCaptures() + "/banniere.png"));
    EXPECT_EQ(image.pixel(5, 5), qRgb(128, 128, 128));
    // The engraved name leaves white and black strokes near (50, 80); the small
    // lines are light grey from y = 220.
    int blancs = 0, noirs = 0, clairs = 0;
    for (int y = 78; y < 130; ++y)
        for (int x = 40; x < 300; ++x) {
            // Each comparison adds 1 or 0. The limits checked at the end are low on purpose of the
            // count: they ask for strokes to be present, not for an exact shape, which depends on
            // the fonts installed.
            blancs += image.pixel(x, y) == qRgb(255, 255, 255);
            noirs += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    for (int y = 220; y < 380; ++y)
        for (int x = 20; x < 200; ++x)
            clairs += qGray(image.pixel(x, y)) > 160;
    EXPECT_GT(blancs, 20);
    EXPECT_GT(noirs, 20);
    EXPECT_GT(clairs, 50);
}
