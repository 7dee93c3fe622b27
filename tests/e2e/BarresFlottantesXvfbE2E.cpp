// A toolbar left floating stays above its own frame, under a real window manager
// (openbox on Xvfb): restored at start-up, after a document opens, and after
// another program was in front and the frame came back; while that program is
// in front the bar is not above it. The order is the window manager's own
// (_NET_CLIENT_LIST_STACKING). The "Bloc" bar of the layout and schematic
// programs is floated through their layout file, never floated before (no
// floating width): it also keeps its docked length. Screenshots of each step
// go to the captures folder. Skipped when the desktop cannot be started here.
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

#include <xcb/xcb.h>

#include "BureauXvfb.h"
#include "DemarrageProgramme.h"
#include "foundation/Associations.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

std::string Lire(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Another program: this test's own connection, a client of its own, with a
// window as large as the screen's middle. The window goes with the connection.
struct AutreProgramme {
    explicit AutreProgramme(const QString& ecran) : c(xcb_connect(ecran.toLatin1().constData(), nullptr)) {}
    ~AutreProgramme() { xcb_disconnect(c); }

    xcb_window_t Montrer()
    {
        if (xcb_connection_has_error(c))
            return 0;
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t fond = s->white_pixel;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 300, 200, 1000, 600, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, XCB_CW_BACK_PIXEL, &fond);
        const char titre[] = "autre programme";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof titre - 1,
                            titre);
        xcb_map_window(c, w);
        xcb_flush(c);
        return w;
    }

    xcb_connection_t* c;
};

// Floats the bar of this caption in a layout file, at (gauche, haut).
bool FaireFlotter(const fs::path& fichier, const std::string& legende, int gauche, int haut)
{
    std::istringstream entree(Lire(fichier));
    std::ostringstream sortie;
    std::string ligne, section;
    std::vector<std::string> lignes;
    while (std::getline(entree, ligne))
        lignes.push_back(ligne);
    // The section of the bar: the one holding its caption.
    std::string cible;
    for (const std::string& l : lignes) {
        std::string s = l;
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        if (!s.empty() && s[0] == '[')
            section = s;
        else if (s == "Caption=" + legende)
            cible = section;
    }
    if (cible.empty())
        return false;
    for (std::string l : lignes) {
        std::string s = l;
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        if (!s.empty() && s[0] == '[')
            section = s;
        if (section == cible) {
            if (s.rfind("DockingStyle=", 0) == 0)
                l = "DockingStyle=0";
            else if (s.rfind("FloatLeft=", 0) == 0)
                l = "FloatLeft=" + std::to_string(gauche);
            else if (s.rfind("FloatTop=", 0) == 0)
                l = "FloatTop=" + std::to_string(haut);
        }
        sortie << l << "\n";
    }
    std::ofstream(fichier, std::ios::binary) << sortie.str();
    return true;
}

} // namespace

TEST(BarresFlottantesXvfbE2E, LaBarreFlottanteResteAuDessusDeSonCadre)
{
    using essai::TBureauXvfb;
    struct Programme {
        const char* nom;
        const char* titre;
        const char* extension;
        const char* document;
        // The running copy opens the document of a second start; otherwise a right
        // click on the empty area opens a new one.
        bool transmet;
    };
    const Programme programmes[] = {
        {"plavirex", "PLAVIREX", "pv5", "layout/carte_essai.pv5", true},
        {"dravenel", "DRAVENEL", "dr5", "schematic/alim_sur_fil.dr5", false},
    };
    // Chosen before the throw-away home moves the temporary folder into it.
    const fs::path captures = essai::DossierCaptures();
    for (const Programme& prg : programmes) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        if (!fs::exists(exe))
            continue;
        const QString programme = QString::fromStdString(exe.string());
        essai::EnvironnementTemporaire env;
        TBureauXvfb x;
        if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
            GTEST_SKIP() << raison;
        // The programs' locks are named after their display.
        env.Definir("DISPLAY", x.ecran.toStdString());
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        const fs::path document = env.racine / (std::string("essai.") + prg.extension);
        fs::copy_file(fs::path(SUITE_TEST_DATA) / prg.document, document);
        const std::string photos = (captures / (std::string("barre_flottante_") + prg.nom + "_")).string();
        auto photo = [&](const char* etape) { x.Ecran().save(QString::fromStdString(photos + etape + ".png")); };

        // A first run writes the layout file, the bars where the program puts them.
        const fs::path disposition = essai::DispositionDUnPremierLancement(x, env, programme, prg.nom, prg.titre);
        ASSERT_FALSE(disposition.empty()) << "no layout file written";
        ASSERT_TRUE(FaireFlotter(disposition, "Bloc", 700, 420));

        // Started again with no document: the bar restored floating, above its frame.
        x.Lancer(programme, {});
        unsigned long cadre = 0, barre = 0;
        ASSERT_TRUE(essai::AttendreQue(
            [&] {
                cadre = x.Cadre(prg.titre);
                const auto v = cadre ? x.Possedees(cadre) : std::vector<unsigned long>();
                barre = v.empty() ? 0 : v.front();
                return barre != 0 && platform::ProgrammeEnCours(prg.titre);
            },
            20000))
            << "no floating bar owned by the frame";
        QThread::msleep(500);
        auto pile = x.Pile();
        EXPECT_GT(TBureauXvfb::Rang(pile, barre), TBureauXvfb::Rang(pile, cadre)) << "at start-up";
        // Never floated before: its three buttons on one row, wider than high.
        const QRect g = x.Geometrie(barre);
        EXPECT_GT(g.width(), g.height());
        EXPECT_NEAR(g.x(), 700, 1);
        photo("1_demarrage");

        // A document opens.
        const std::string titre = x.Titre(cadre);
        if (prg.transmet) {
            QProcess* second = x.Lancer(programme, {QString::fromStdString(document.string())});
            ASSERT_TRUE(second->waitForFinished(20000));
        } else {
            x.Cliquer(1100, 750, 3);
        }
        ASSERT_TRUE(essai::AttendreQue([&] { return x.Titre(cadre) != titre; }, 20000)) << "no document opened";
        // The reading's wait window takes the activation for a while, and the bar
        // hides with its inactive frame: it comes back once the frame is active again.
        ASSERT_TRUE(essai::AttendreQue([&] { return !x.Possedees(cadre).empty(); }, 20000))
            << "the bar did not come back after the document opened";
        QThread::msleep(500);
        ASSERT_FALSE(x.Possedees(cadre).empty());
        barre = x.Possedees(cadre).front();
        pile = x.Pile();
        EXPECT_GT(TBureauXvfb::Rang(pile, barre), TBureauXvfb::Rang(pile, cadre)) << "after a document opened";
        photo("2_document");

        // Another program in front: the bar is not above it.
        AutreProgramme autreProgramme(x.ecran);
        const unsigned long autre = autreProgramme.Montrer();
        ASSERT_NE(autre, 0u) << "the other program could not connect";
        ASSERT_TRUE(essai::AttendreQue(
            [&] {
                const auto p = x.Pile();
                return !p.empty() && p.back() == autre;
            },
            20000))
            << "the other program did not come to the front";
        QThread::msleep(500);
        pile = x.Pile();
        for (unsigned long w : x.Possedees(cadre))
            EXPECT_LT(TBureauXvfb::Rang(pile, w), TBureauXvfb::Rang(pile, autre)) << "above the other program";
        photo("3_autre_devant");

        // The frame comes back: its bar with it, above it.
        x.Activer(cadre);
        ASSERT_TRUE(essai::AttendreQue(
            [&] {
                const auto p = x.Pile();
                const auto v = x.Possedees(cadre);
                return TBureauXvfb::Rang(p, cadre) > TBureauXvfb::Rang(p, autre) && !v.empty();
            },
            20000))
            << "the frame did not come back";
        QThread::msleep(500);
        pile = x.Pile();
        barre = x.Possedees(cadre).front();
        EXPECT_GT(TBureauXvfb::Rang(pile, barre), TBureauXvfb::Rang(pile, cadre)) << "after the frame came back";
        photo("4_cadre_revenu");
    }
}
