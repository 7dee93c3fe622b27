// Windows put back where the user left them come back on today's screen: the
// schematic program is used on a 1600x1000 screen, its palette and a floating
// bar left near the bottom-right corner and its wait window placed there, and
// quit (its options and bar layout saved); started again on a 1024x700
// screen, every window it restores (palette, floating bar, wait window) and
// its browser and frame are inside the work area, frames included, as the
// window manager (openbox on Xvfb) holds them. Places that were on the screen
// come back exactly. Screenshots go to the captures folder. Skipped when the
// desktop cannot be started here.
#include <QProcess>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The section of the bar with this caption in a layout file, empty for none.
std::string SectionDeLaBarre(const platform::TMemIniFile& ini, const std::string& legende)
{
    platform::TStringList sections;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i)
        if (ini.ReadString(sections[i], "Caption", "") == legende)
            return sections[i];
    return {};
}

std::string TexteRect(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

// The program's frame, and its floating bar once it shows.
struct FenetresRestaurees {
    unsigned long cadre = 0;
    unsigned long barre = 0;
};

FenetresRestaurees AttendreCadreEtBarreFlottante(const essai::TBureauXvfb& x)
{
    FenetresRestaurees f;
    essai::AttendreQue(
        [&] {
            f.cadre = x.Cadre("DRAVENEL");
            if (!f.cadre || !platform::ProgrammeEnCours("DRAVENEL"))
                return false;
            // Before the palette opens, the frame owns the bar and, while
            // the document is read, the wait window.
            for (unsigned long id : x.Possedees(f.cadre))
                if (const std::string t = x.Titre(id); t.rfind("Lecture", 0) != 0 && t != "Wait")
                    f.barre = id;
            return f.barre != 0;
        },
        20000);
    return f;
}

} // namespace

TEST(PlacesRestaureesXvfbE2E, LesFenetresRestaureesReviennentSurUnEcranPlusPetit)
{
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "dravenel";
    if (!fs::exists(exe))
        GTEST_SKIP() << "no schematic program in this build";
    const QString programme = QString::fromStdString(exe.string());
    const fs::path captures = essai::DossierCaptures();
    essai::EnvironnementTemporaire env;
    AssocierExtension("dr5", fs::canonical(exe).string());
    const fs::path document = env.home / "vre.dr5";
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "schematic" / "vre_exemple.dr5", document);
    const QString doc = QString::fromStdString(document.string());
    const fs::path options = essai::FichierOptionsProgramme(env, "dravenel");
    auto photo = [&](const essai::TBureauXvfb& x, const char* nom) {
        x.Ecran().save(QString::fromStdString((captures / (std::string("places_") + nom + ".png")).string()));
    };

    // On the large screen.
    {
        essai::TBureauXvfb x;
        if (const std::string raison = x.Demarrer(env.racine / "pixels1"); !raison.empty())
            GTEST_SKIP() << raison;
        // The programs' locks are named after their display.
        env.Definir("DISPLAY", x.ecran.toStdString());
        // A first run writes the bar layout; the "Bloc" bar is then left
        // floating near the screen's bottom-right corner.
        const fs::path disposition = essai::DispositionDUnPremierLancement(x, env, programme, "dravenel", "DRAVENEL");
        ASSERT_FALSE(disposition.empty()) << "no layout file written";
        {
            platform::TMemIniFile ini(disposition.string());
            const std::string s = SectionDeLaBarre(ini, "Bloc");
            ASSERT_FALSE(s.empty()) << "no Bloc bar";
            ini.WriteInteger(s, "DockingStyle", 0);
            ini.WriteInteger(s, "FloatLeft", 1300);
            ini.WriteInteger(s, "FloatTop", 900);
            ini.UpdateFile();
        }

        QProcess* p = x.Lancer(programme, {doc});
        const FenetresRestaurees f = AttendreCadreEtBarreFlottante(x);
        ASSERT_NE(f.barre, 0u) << "no floating bar";
        QThread::msleep(1000);
        // On the screen: exactly where it was left.
        EXPECT_EQ(x.Geometrie(f.barre).topLeft(), QPoint(1300, 900));
        // The palette (F12), moved by the user near the corner.
        x.Cliquer(800, 8);
        x.Touches({"F12"});
        const unsigned long palette = x.AttendreFenetre("Symboles");
        ASSERT_NE(palette, 0u) << "no palette";
        x.Sortie("xdotool", {"windowmove", QString::number(palette), "1400", "870"});
        ASSERT_TRUE(essai::AttendreQue([&] { return x.Geometrie(palette).x() >= 1380; }, 5000))
            << TexteRect(x.Geometrie(palette));
        photo(x, "1_grand_ecran");
        p->terminate();
        ASSERT_TRUE(p->waitForFinished(20000));
    }
    platform::TMemIniFile apresGrand(options.string());
    EXPECT_GE(apresGrand.ReadInteger("ToolC", "Left", 0), 1380) << "the palette's place was not saved";
    EXPECT_GE(apresGrand.ReadInteger("ToolC", "Top", 0), 850);
    // The wait window had been left there too.
    apresGrand.WriteInteger("Dlg_Wait", "left", 1250);
    apresGrand.WriteInteger("Dlg_Wait", "top", 880);
    apresGrand.UpdateFile();

    // On the small screen.
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels2", QStringLiteral("1024x700")); !raison.empty())
        GTEST_SKIP() << raison;
    // The programs' locks are named after their display.
    env.Definir("DISPLAY", x.ecran.toStdString());
    const QRect zone = x.ZoneTravail();
    ASSERT_EQ(zone.size(), QSize(1024, 700));
    // The document is read under the wait window.
    QProcess* p = x.Lancer(programme, {doc});
    const FenetresRestaurees f = AttendreCadreEtBarreFlottante(x);
    ASSERT_NE(f.barre, 0u) << "no floating bar";
    QThread::msleep(1000);
    EXPECT_TRUE(zone.contains(x.GeometrieAvecCadre(f.cadre))) << "frame " << TexteRect(x.GeometrieAvecCadre(f.cadre));
    EXPECT_TRUE(zone.contains(x.GeometrieAvecCadre(f.barre))) << "bar " << TexteRect(x.GeometrieAvecCadre(f.barre));
    x.Cliquer(500, 8);
    x.Touches({"F12"});
    const unsigned long palette = x.AttendreFenetre("Symboles");
    ASSERT_NE(palette, 0u) << "no palette";
    QThread::msleep(500);
    EXPECT_TRUE(zone.contains(x.GeometrieAvecCadre(palette))) << "palette " << TexteRect(x.GeometrieAvecCadre(palette));
    // The symbol browser (first button of the left bar).
    x.Cliquer(13, 138);
    const unsigned long navigateur = x.AttendreFenetre("Placer un symbole");
    EXPECT_NE(navigateur, 0u) << "no symbol browser";
    if (navigateur) {
        QThread::msleep(500);
        EXPECT_TRUE(zone.contains(x.GeometrieAvecCadre(navigateur)))
            << "browser " << TexteRect(x.GeometrieAvecCadre(navigateur));
    }
    photo(x, "2_petit_ecran");
    p->terminate();
    ASSERT_TRUE(p->waitForFinished(20000));

    // What they were shown at is what is kept.
    const platform::TMemIniFile apresPetit(options.string());
    const QRect attente(apresPetit.ReadInteger("Dlg_Wait", "left", -1), apresPetit.ReadInteger("Dlg_Wait", "top", -1),
                        336, 110);
    EXPECT_TRUE(zone.contains(attente)) << "wait window " << TexteRect(attente);
    const QRect outil(apresPetit.ReadInteger("ToolC", "Left", -1), apresPetit.ReadInteger("ToolC", "Top", -1),
                      apresPetit.ReadInteger("ToolC", "Width", -1), apresPetit.ReadInteger("ToolC", "Height", -1));
    EXPECT_TRUE(zone.contains(outil)) << "palette " << TexteRect(outil);
}

// Palettes left on a monitor since removed on the left or above: the place
// stored is negative. They come back with their whole frame (the window
// manager's title bar included) inside the work area, so that they can be
// dragged, and off the frame's menu bar, where a palette never placed goes.
// A palette stored on the screen comes back with its frame exactly there
// (not a title bar higher at each start); the symbol browser, which keeps no
// place, opens whole too.
TEST(PlacesRestaureesXvfbE2E, UnePaletteLaisseeAGaucheOuAuDessusRevientEntiere)
{
    struct Cas {
        const char* programme;
        const char* titreCadre;
        const char* document;
        // The palette's section, its title and the key that shows it.
        const char* section;
        const char* titre;
        const char* touche;
        QPoint stockee;
        bool surLEcran;
    };
    const Cas cas[] = {
        {"dravenel", "DRAVENEL", "schematic/vre_exemple.dr5", "ToolC", "Symboles", "F12", {-500, -300}, false},
        {"dravenel", "DRAVENEL", "schematic/vre_exemple.dr5", "ToolC", "Symboles", "F12", {300, 200}, true},
        {"plavirex", "PLAVIREX", "layout/carte_essai.pv5", "ToolC", "Composants", "F12", {-400, 40}, false},
        {"plavirex", "PLAVIREX", "layout/carte_essai.pv5", "ToolW", "Coordonn", "F11", {300, -6}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " " + c.section + " " + std::to_string(c.stockee.x()) + ","
                     + std::to_string(c.stockee.y()));
        const fs::path exe = fs::path(SUITE_BIN_DIR) / c.programme;
        if (!fs::exists(exe))
            GTEST_SKIP() << "no " << c.programme << " in this build";
        essai::EnvironnementTemporaire env;
        AssocierExtension(fs::path(c.document).extension().string().substr(1), fs::canonical(exe).string());
        const fs::path document = env.home / fs::path(c.document).filename();
        fs::copy_file(fs::path(SUITE_TEST_DATA) / c.document, document);
        const fs::path options = essai::FichierOptionsProgramme(env, c.programme);
        fs::create_directories(options.parent_path());
        {
            platform::TMemIniFile ini(options.string());
            ini.WriteInteger(c.section, "Left", c.stockee.x());
            ini.WriteInteger(c.section, "Top", c.stockee.y());
            ini.WriteInteger(c.section, "Width", 190);
            ini.WriteInteger(c.section, "Height", 260);
            ini.UpdateFile();
        }
        essai::TBureauXvfb x;
        if (const std::string raison = x.Demarrer(env.racine / "pixels", QStringLiteral("1024x700")); !raison.empty())
            GTEST_SKIP() << raison;
        // The programs' locks are named after their display.
        env.Definir("DISPLAY", x.ecran.toStdString());
        const QRect zone = x.ZoneTravail();
        QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(document.string())});
        unsigned long cadre = 0;
        ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = x.Cadre(c.titreCadre)) != 0; }, 20000));
        QThread::msleep(1500);
        x.Cliquer(500, 300);
        x.Touches({c.touche});
        const unsigned long palette = x.AttendreFenetre(c.titre);
        ASSERT_NE(palette, 0u) << "no palette";
        QThread::msleep(800);
        const QRect g = x.GeometrieAvecCadre(palette);
        EXPECT_TRUE(zone.contains(g)) << "palette " << TexteRect(g);
        if (c.surLEcran) {
            EXPECT_EQ(g.topLeft(), c.stockee) << "palette " << TexteRect(g);
        } else {
            // The frame's menu bar, at the top of its client area.
            const QRect client = x.Geometrie(cadre);
            const QRect menu(client.topLeft(), QSize(client.width(), 20));
            EXPECT_FALSE(g.intersects(menu)) << "palette " << TexteRect(g) << " over the menu " << TexteRect(menu);
        }
        if (std::string(c.programme) == "dravenel" && !c.surLEcran) {
            // The symbol browser (first button of the left bar).
            x.Cliquer(13, 138);
            const unsigned long navigateur = x.AttendreFenetre("Placer un symbole");
            EXPECT_NE(navigateur, 0u) << "no symbol browser";
            if (navigateur) {
                QThread::msleep(500);
                EXPECT_TRUE(zone.contains(x.GeometrieAvecCadre(navigateur)))
                    << "browser " << TexteRect(x.GeometrieAvecCadre(navigateur));
            }
        }
        x.Ecran().save(QString::fromStdString((essai::DossierCaptures()
                                               / (std::string("places_negatives_") + c.programme + "_" + c.section
                                                  + "_" + std::to_string(c.stockee.x()) + ".png"))
                                                  .string()));
        p->terminate();
        ASSERT_TRUE(p->waitForFinished(20000));
    }
}
