// A press and release on the expand mark of a menu that shows its recent items
// first, in the schematic program under a real window manager (openbox on
// Xvfb), as the hand gives it: the press shows every item of "Transfert" and
// the release, a pixel away, runs none of them (no dialog comes, the document
// stays as it was). The same click on the same spot afterwards is an ordinary
// one and opens the dialog of the item standing there; Ctrl+Down shows the
// same whole menu; a triple click on the mark runs nothing either. Then
// "Outils", shortened to "A propos de..." by its uses: shown whole by Ctrl+Down
// under the pointer resting on its mark, the triple click that follows at once
// runs none of the commands now there, neither when it comes at once nor when
// the program was busy and took it from the queue after the menu was laid out.
// The recent items come from the bar layout file, prepared as after a few uses.
// Screenshots go to the captures folder. Skipped when the desktop cannot be
// started here.
#include <QProcess>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <signal.h>
#include <filesystem>
#include <string>
#include <vector>

#include "BureauXvfb.h"
#include "DemarrageProgramme.h"
#include "foundation/Associations.h"
#include "platform/IniFile.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// The windows shown above the others without the window manager (menus, but also
// the hint and the shadows, which are thin strips), larger than 20 x 20 pixels.
std::vector<QRect> FenetresSurgissantes(const essai::TBureauXvfb& x)
{
    std::vector<QRect> v;
    const std::string arbre = x.Sortie("xwininfo", {"-root", "-children"});
    for (size_t p = arbre.find("\n     0x"); p != std::string::npos; p = arbre.find("\n     0x", p + 1)) {
        const size_t fin = arbre.find('\n', p + 1);
        const std::string ligne = arbre.substr(p + 1, fin == std::string::npos ? std::string::npos : fin - p - 1);
        // "     0x400103 "DRAVENEL": ("dravenel" "DRAVENEL")  222x46+271+40  +271+40"
        int l = 0, h = 0;
        const size_t fois = ligne.rfind("  ", ligne.rfind("  +") - 1);
        if (fois == std::string::npos || std::sscanf(ligne.c_str() + fois, " %dx%d", &l, &h) != 2 || l <= 20 || h <= 20)
            continue;
        const unsigned long id = std::stoul(ligne.substr(ligne.find("0x")), nullptr, 16);
        const std::string info = x.Sortie("xwininfo", {"-id", QString::number(id)});
        if (info.find("IsViewable") == std::string::npos
            || info.find("Override Redirect State: yes") == std::string::npos)
            continue;
        v.push_back(x.Geometrie(id));
    }
    return v;
}

// The menu window opened at this corner, empty when none shows there.
QRect MenuEn(const essai::TBureauXvfb& x, const QPoint& coin)
{
    for (const QRect& r : FenetresSurgissantes(x))
        if (r.topLeft() == coin)
            return r;
    return {};
}

// The links of a menu in the layout file: those named used so many times and
// most recently, the others never, so that the menu opens with these alone and
// the mark. `delai`: the menu shows itself whole after a delay.
bool Usages(const fs::path& fichier, const std::string& sousMenu, const std::vector<std::pair<int, int>>& usages,
            bool delai)
{
    platform::TMemIniFile ini(fichier.string());
    platform::TStringList sections;
    ini.ReadSections(sections);
    std::string menu;
    auto finit = [](const std::string& s, const std::string& fin) {
        return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
    };
    for (int i = 0; i < sections.Count(); ++i) {
        const std::string& s = sections[i];
        if (finit(s, ".SubItem_" + sousMenu))
            menu = s;
        else if (finit(s, ".Main")) {
            ini.WriteBool(s, "MenusShowRecentItemsFirst", true);
            ini.WriteBool(s, "ShowFullMenusAfterDelay", delai);
        }
    }
    const int n = menu.empty() ? 0 : ini.ReadInteger(menu, "ItemLinkCount", 0);
    if (n < 3)
        return false;
    int recent = 0;
    for (const auto& [lien, fois] : usages) {
        if (lien >= n)
            return false;
        ini.WriteInteger(menu + ".ItemLink" + std::to_string(lien), "UseCount", fois);
        ini.WriteInteger(menu + ".ItemLink" + std::to_string(lien), "RecentIndex", recent++);
    }
    for (int i = 0; i < n; ++i) {
        bool utilise = false;
        for (const auto& u : usages)
            utilise = utilise || u.first == i;
        if (utilise)
            continue;
        ini.WriteInteger(menu + ".ItemLink" + std::to_string(i), "UseCount", 0);
        ini.WriteInteger(menu + ".ItemLink" + std::to_string(i), "RecentIndex", recent++);
    }
    ini.UpdateFile();
    return true;
}

// The schematic program on its desktop, open on a document, its bar layout
// prepared first.
class MarqueMenuXvfbE2E : public ::testing::Test {
protected:
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    QProcess* programme = nullptr;
    unsigned long cadre = 0;
    std::string titre;
    fs::path captures;

    // Skips or fails the test when the program cannot be brought there.
    void Demarrer(const std::function<bool(const fs::path&)>& preparer)
    {
        const fs::path exe = fs::path(SUITE_BIN_DIR) / "dravenel";
        if (!fs::exists(exe))
            GTEST_SKIP() << "no schematic program in this build";
        const QString chemin = QString::fromStdString(exe.string());
        captures = essai::DossierCaptures();
        if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
            GTEST_SKIP() << raison;
        // The programs' locks are named after their display.
        env.Definir("DISPLAY", x.ecran.toStdString());
        AssocierExtension("dr5", fs::canonical(exe).string());
        const fs::path document = env.home / "alim.dr5";
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "schematic" / "un_folio.dr5", document);

        // A first run writes the bar layout, then the usage counts are set in it.
        const fs::path disposition = essai::DispositionDUnPremierLancement(x, env, chemin, "dravenel", "DRAVENEL");
        ASSERT_FALSE(disposition.empty()) << "no layout file written";
        ASSERT_TRUE(preparer(disposition)) << "no such menu in the layout file";

        programme = x.Lancer(chemin, {QString::fromStdString(document.string())});
        ASSERT_TRUE(essai::AttendreQue(
            [&] {
                cadre = x.Cadre("DRAVENEL");
                return cadre != 0 && x.Titre(cadre).find("alim") != std::string::npos
                    && platform::ProgrammeEnCours("DRAVENEL");
            },
            20000))
            << "the document did not open";
        // The reading's wait window goes; the frame takes the keyboard again.
        ASSERT_TRUE(essai::AttendreQue([&] { return x.Possedees(cadre).empty() || x.Pile().back() == cadre; }, 20000));
        QThread::msleep(1000);
        titre = x.Titre(cadre);
    }

    void Photo(const std::string& nom)
    {
        x.Ecran().save(QString::fromStdString((captures / ("marque_menu_" + nom + ".png")).string()));
    }

    // Where a main menu drops down, as its Alt key opens it (then closed).
    void ParClavier(const QString& alt, QRect& clavier)
    {
        x.Touches({alt});
        ASSERT_TRUE(essai::AttendreQue(
            [&] {
                const auto v = FenetresSurgissantes(x);
                clavier = v.size() == 1 ? v.front() : QRect();
                return !clavier.isEmpty();
            },
            10000))
            << "no menu by " << alt.toStdString();
        x.Touches({"Escape", "Escape"});
        ASSERT_TRUE(essai::AttendreQue([&] { return MenuEn(x, clavier.topLeft()).isEmpty(); }, 10000));
    }

    // The menu opened by a click on its entry, short (lower than `plafond`), settled.
    QRect OuvrirCourt(const QPoint& entree, const QPoint& coin, int plafond)
    {
        x.Cliquer(entree.x(), entree.y());
        QRect court;
        const bool ouvert = essai::AttendreQue(
            [&] {
                court = MenuEn(x, coin);
                return !court.isEmpty() && court.height() < plafond;
            },
            10000);
        EXPECT_TRUE(ouvert) << "no short menu by a click";
        QThread::msleep(500);
        return MenuEn(x, coin);
    }

    void Survoler(const QPoint& p)
    {
        x.Sortie("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y())});
    }
};

} // namespace

TEST_F(MarqueMenuXvfbE2E, LeRelachementDUnAppuiSurLaMarqueNeLanceRien)
{
    // "Transfert" after a few uses of its first command only.
    Demarrer([](const fs::path& f) { return Usages(f, "SubTransfert", {{0, 100}}, false); });
    if (IsSkipped() || HasFatalFailure())
        return;
    QRect clavier;
    ParClavier("alt+t", clavier);
    if (HasFatalFailure())
        return;
    const QPoint coin = clavier.topLeft();
    const QPoint entree(coin.x() + 12, coin.y() - 8);

    // Opened by a click on its entry: short, the mark in its last row.
    const auto avant = x.Pile();
    const QRect court = OuvrirCourt(entree, coin, 100000);
    ASSERT_EQ(court, clavier);
    const QPoint marque(court.center().x(), court.bottom() - 7);
    Survoler(marque);
    QThread::msleep(300);
    Photo("1_court");

    // Press on the mark, the hand shakes by a pixel, release.
    x.Sortie("xdotool", {"mousedown", "1"});
    QRect entier;
    ASSERT_TRUE(essai::AttendreQue([&] { return (entier = MenuEn(x, coin)).height() > court.height(); }, 10000))
        << "the press on the mark did not show the whole menu";
    Survoler(marque + QPoint(1, 1));
    QThread::msleep(200);
    x.Sortie("xdotool", {"mouseup", "1"});
    // Time for a dialog to come, had the release run the item.
    QThread::msleep(1500);
    entier = MenuEn(x, coin);
    EXPECT_GT(entier.height(), court.height()) << "the menu did not stay open, whole";
    EXPECT_EQ(entier.topLeft(), court.topLeft());
    EXPECT_EQ(x.Pile(), avant) << "a window opened: the release ran an item";
    EXPECT_EQ(x.Titre(cadre), titre);
    Photo("2_entier");

    // A click there now is an ordinary one: the item under the mouse opens its dialog.
    x.Cliquer(marque.x() + 1, marque.y() + 1);
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Possedees(cadre).size() > 0 && x.Pile() != avant; }, 10000))
        << "the click on the item opened nothing";
    Photo("3_dialogue");
    x.Touches({"Escape"});
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Pile() == avant; }, 10000)) << "the dialog did not close";

    // Ctrl+Down shows the same whole menu (with one more recent item, the one just run,
    // it opens a little less short).
    QThread::msleep(500);
    x.Cliquer(entree.x(), entree.y());
    ASSERT_TRUE(essai::AttendreQue(
        [&] {
            const QRect r = MenuEn(x, coin);
            return !r.isEmpty() && r.height() < entier.height();
        },
        10000));
    x.Touches({"ctrl+Down"});
    EXPECT_TRUE(essai::AttendreQue([&] { return MenuEn(x, coin) == entier; }, 10000))
        << "Ctrl+Down showed another menu than the mark";
    x.Touches({"Escape", "Escape"});
    ASSERT_TRUE(essai::AttendreQue([&] { return MenuEn(x, coin).isEmpty(); }, 10000));

    // A triple click on the mark: the first press shows the whole menu, the two
    // that follow fall on the item now standing there and run nothing.
    QThread::msleep(500);
    const QRect court2 = OuvrirCourt(entree, coin, entier.height());
    ASSERT_FALSE(court2.isEmpty());
    const QPoint marque2(court2.center().x(), court2.bottom() - 7);
    Survoler(marque2);
    QThread::msleep(300);
    x.Sortie("xdotool", {"click", "--repeat", "3", "--delay", "60", "1"});
    QThread::msleep(1500);
    EXPECT_GT(MenuEn(x, coin).height(), court2.height()) << "the triple click did not leave the menu whole";
    EXPECT_EQ(x.Pile(), avant) << "a window opened: the triple click ran an item";
    EXPECT_EQ(x.Titre(cadre), titre);
    Photo("4_triple");
    x.Touches({"Escape", "Escape"});
}

TEST_F(MarqueMenuXvfbE2E, UnTripleClicOuLeMenuSeMontreEntierNeLanceRien)
{
    // "Outils" after twenty uses of "A propos de..." and none of its other commands;
    // the menus show themselves whole after a delay, as they do by default.
    Demarrer([](const fs::path& f) { return Usages(f, "SubOutils", {{2, 20}}, true); });
    if (IsSkipped() || HasFatalFailure())
        return;
    QRect clavier;
    ParClavier("alt+o", clavier);
    if (HasFatalFailure())
        return;
    const QPoint coin = clavier.topLeft();
    const QPoint entree(coin.x() + 12, coin.y() - 8);
    const auto avant = x.Pile();
    const auto pid = static_cast<pid_t>(programme->processId());
    for (bool occupe : {false, true}) {
        SCOPED_TRACE(occupe);
        QThread::msleep(500);
        const QRect court = OuvrirCourt(entree, coin, 100000);
        ASSERT_EQ(court, clavier);
        const QPoint marque(court.center().x(), court.bottom() - 7);
        Survoler(marque);
        QThread::msleep(300);
        // Ctrl+Down shows every command, and "Aide..." comes under the pointer; the
        // triple click follows at once. The program, busy, may take them all from
        // its queue at once after it has laid the menu out.
        if (occupe)
            ::kill(pid, SIGSTOP);
        x.Sortie("xdotool", {"key", "ctrl+Down", "click", "--repeat", "3", "--delay", "60", "1"});
        if (occupe) {
            QThread::msleep(600);
            ::kill(pid, SIGCONT);
        }
        // Time for a window to come, had a click run a command.
        QThread::msleep(1500);
        EXPECT_GT(MenuEn(x, coin).height(), court.height()) << "the menu did not stay open, whole";
        EXPECT_EQ(x.Pile(), avant) << "a window opened: the triple click ran a command";
        EXPECT_EQ(x.Titre(cadre), titre);
        Photo(occupe ? "6_outils_occupe" : "5_outils");
        x.Touches({"Escape", "Escape"});
        ASSERT_TRUE(essai::AttendreQue([&] { return MenuEn(x, coin).isEmpty(); }, 10000));
        ASSERT_EQ(x.Pile(), avant);
    }
}
