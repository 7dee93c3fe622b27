// A press and release on the expand mark of a menu that shows its recent items
// first, in the schematic program under a real window manager (openbox on
// Xvfb), as the hand gives it: the press shows every item of "Transfert" and
// the release, a pixel away, runs none of them (no dialog comes, the document
// stays as it was). The same click on the same spot afterwards is an ordinary
// one and opens the dialog of the item standing there; Ctrl+Down shows the
// same whole menu; a triple click on the mark runs nothing either. The recent
// items come from the bar layout file, prepared as after a few uses of the
// first command only. Screenshots go to the
// captures folder. Skipped when the desktop cannot be started here.
#include <QProcess>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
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

// The links of the "Transfert" menu in the layout file: the first one used a few
// times, the others never, so that the menu opens with it alone and the mark.
bool SeulePremiereCommandeUtilisee(const fs::path& fichier)
{
    platform::TMemIniFile ini(fichier.string());
    platform::TStringList sections;
    ini.ReadSections(sections);
    std::string transfert;
    auto finit = [](const std::string& s, const std::string& fin) {
        return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
    };
    for (int i = 0; i < sections.Count(); ++i) {
        const std::string& s = sections[i];
        if (finit(s, ".SubItem_SubTransfert"))
            transfert = s;
        else if (finit(s, ".Main")) {
            ini.WriteBool(s, "MenusShowRecentItemsFirst", true);
            // The menu must not show itself whole after a delay while the test looks at it.
            ini.WriteBool(s, "ShowFullMenusAfterDelay", false);
        }
    }
    const int n = transfert.empty() ? 0 : ini.ReadInteger(transfert, "ItemLinkCount", 0);
    if (n < 3)
        return false;
    for (int i = 0; i < n; ++i) {
        const std::string lien = transfert + ".ItemLink" + std::to_string(i);
        ini.WriteInteger(lien, "UseCount", i == 0 ? 100 : 0);
        ini.WriteInteger(lien, "RecentIndex", i);
    }
    ini.UpdateFile();
    return true;
}

} // namespace

TEST(MarqueMenuXvfbE2E, LeRelachementDUnAppuiSurLaMarqueNeLanceRien)
{
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "dravenel";
    if (!fs::exists(exe))
        GTEST_SKIP() << "no schematic program in this build";
    const QString programme = QString::fromStdString(exe.string());
    const fs::path captures = essai::DossierCaptures();
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    // The programs' locks are named after their display.
    env.Definir("DISPLAY", x.ecran.toStdString());
    AssocierExtension("dr5", fs::canonical(exe).string());
    const fs::path document = env.home / "alim.dr5";
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "schematic" / "un_folio.dr5", document);
    auto photo = [&](const char* nom) {
        x.Ecran().save(QString::fromStdString((captures / (std::string("marque_menu_") + nom + ".png")).string()));
    };

    // A first run writes the bar layout, then the usage counts are set in it.
    const fs::path disposition = essai::DispositionDUnPremierLancement(x, env, programme, "dravenel", "DRAVENEL");
    ASSERT_FALSE(disposition.empty()) << "no layout file written";
    ASSERT_TRUE(SeulePremiereCommandeUtilisee(disposition)) << "no Transfert menu in the layout file";

    x.Lancer(programme, {QString::fromStdString(document.string())});
    unsigned long cadre = 0;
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
    const std::string titre = x.Titre(cadre);

    // Alt+T opens "Transfert" below its entry of the main menu bar: where the entry is.
    x.Touches({"alt+t"});
    QRect clavier;
    ASSERT_TRUE(essai::AttendreQue(
        [&] {
            const auto v = FenetresSurgissantes(x);
            clavier = v.size() == 1 ? v.front() : QRect();
            return !clavier.isEmpty();
        },
        10000))
        << "no menu by Alt+T";
    const QPoint coin = clavier.topLeft();
    x.Touches({"Escape", "Escape"});
    ASSERT_TRUE(essai::AttendreQue([&] { return MenuEn(x, coin).isEmpty(); }, 10000));
    const QPoint entree(coin.x() + 12, coin.y() - 8);

    // Opened by a click on its entry: short, the mark in its last row.
    const auto avant = x.Pile();
    x.Cliquer(entree.x(), entree.y());
    QRect court;
    ASSERT_TRUE(essai::AttendreQue([&] { return !(court = MenuEn(x, coin)).isEmpty(); }, 10000))
        << "no menu by a click";
    QThread::msleep(500);
    court = MenuEn(x, coin);
    ASSERT_EQ(court, clavier);
    const QPoint marque(court.center().x(), court.bottom() - 7);
    x.Sortie("xdotool", {"mousemove", QString::number(marque.x()), QString::number(marque.y())});
    QThread::msleep(300);
    photo("1_court");

    // Press on the mark, the hand shakes by a pixel, release.
    x.Sortie("xdotool", {"mousedown", "1"});
    QRect entier;
    ASSERT_TRUE(essai::AttendreQue([&] { return (entier = MenuEn(x, coin)).height() > court.height(); }, 10000))
        << "the press on the mark did not show the whole menu";
    x.Sortie("xdotool", {"mousemove", QString::number(marque.x() + 1), QString::number(marque.y() + 1)});
    QThread::msleep(200);
    x.Sortie("xdotool", {"mouseup", "1"});
    // Time for a dialog to come, had the release run the item.
    QThread::msleep(1500);
    entier = MenuEn(x, coin);
    EXPECT_GT(entier.height(), court.height()) << "the menu did not stay open, whole";
    EXPECT_EQ(entier.topLeft(), court.topLeft());
    EXPECT_EQ(x.Pile(), avant) << "a window opened: the release ran an item";
    EXPECT_EQ(x.Titre(cadre), titre);
    photo("2_entier");

    // A click there now is an ordinary one: the item under the mouse opens its dialog.
    x.Cliquer(marque.x() + 1, marque.y() + 1);
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Possedees(cadre).size() > 0 && x.Pile() != avant; }, 10000))
        << "the click on the item opened nothing";
    photo("3_dialogue");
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
    x.Cliquer(entree.x(), entree.y());
    QRect court2;
    ASSERT_TRUE(essai::AttendreQue(
        [&] {
            court2 = MenuEn(x, coin);
            return !court2.isEmpty() && court2.height() < entier.height();
        },
        10000));
    QThread::msleep(500);
    court2 = MenuEn(x, coin);
    const QPoint marque2(court2.center().x(), court2.bottom() - 7);
    x.Sortie("xdotool", {"mousemove", QString::number(marque2.x()), QString::number(marque2.y())});
    QThread::msleep(300);
    x.Sortie("xdotool", {"click", "--repeat", "3", "--delay", "80", "1"});
    QThread::msleep(1500);
    EXPECT_GT(MenuEn(x, coin).height(), court2.height()) << "the triple click did not leave the menu whole";
    EXPECT_EQ(x.Pile(), avant) << "a window opened: the triple click ran an item";
    EXPECT_EQ(x.Titre(cadre), titre);
    photo("4_triple");
    x.Touches({"Escape", "Escape"});
}
