// A toolbar left floating stays above its own frame, under a real window manager
// (openbox on Xvfb): restored at start-up, after a document opens, and after
// another program was in front and the frame came back; while that program is
// in front the bar is not above it. The order is the window manager's own
// (_NET_CLIENT_LIST_STACKING). The "Bloc" bar of the layout and schematic
// programs is floated through their layout file, never floated before (no
// floating width): it also keeps its docked length. Screenshots of each step
// go to the captures folder. Skipped when Xvfb or openbox cannot be started.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "foundation/Associations.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

bool Existe(const char* programme)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(programme)).isEmpty();
}

template <typename F>
bool Attendre(F condition, int ms = 20000)
{
    for (int t = 0; t < ms; t += 20) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return condition();
}

std::string Lire(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The display: Xvfb, openbox, and this test's own connection, a client of its own
// (the "other program").
struct Affichage {
    ~Affichage()
    {
        if (c)
            xcb_disconnect(c);
        for (QProcess* p : {&openbox, &xvfb}) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    bool Demarrer()
    {
        int n = 131;
        while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            ++n;
        ecran = QStringLiteral(":%1").arg(n);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), ecran);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        xvfb.setProcessEnvironment(env);
        xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb.start(QStringLiteral("Xvfb"), {ecran, QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
        if (!Attendre([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); }, 10000))
            return false;
        for (int t = 0; t < 100 && !c; ++t) {
            c = xcb_connect(ecran.toLatin1().constData(), nullptr);
            if (xcb_connection_has_error(c)) {
                xcb_disconnect(c);
                c = nullptr;
                QThread::msleep(50);
            }
        }
        if (!c)
            return false;
        racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        pile = Atome("_NET_CLIENT_LIST_STACKING");
        actif = Atome("_NET_ACTIVE_WINDOW");
        nom = Atome("_NET_WM_NAME");
        openbox.setProcessEnvironment(env);
        openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openbox.start(QStringLiteral("openbox"), {});
        return Attendre([&] { return !Fenetres(Atome("_NET_SUPPORTING_WM_CHECK"), racine).empty(); }, 10000);
    }

    xcb_atom_t Atome(const char* texte)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(texte)), texte), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    std::vector<xcb_window_t> Fenetres(xcb_atom_t propriete, xcb_window_t w)
    {
        std::vector<xcb_window_t> v;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, propriete, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (r && r->format == 32) {
            const auto* d = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            v.assign(d, d + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return v;
    }

    std::string Texte(xcb_window_t w, xcb_atom_t propriete)
    {
        std::string s;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, propriete, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
        if (r && r->format == 8)
            s.assign(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return s;
    }

    // The window manager's stacking order, bottom first.
    std::vector<xcb_window_t> Pile() { return Fenetres(pile, racine); }

    xcb_window_t Proprietaire(xcb_window_t w)
    {
        const auto v = Fenetres(XCB_ATOM_WM_TRANSIENT_FOR, w);
        return v.empty() ? 0 : v[0];
    }

    // The frame: the program's window owned by none whose title starts with its title.
    xcb_window_t Cadre(const std::string& titre)
    {
        for (xcb_window_t w : Pile())
            if (Proprietaire(w) == 0 && Texte(w, nom).rfind(titre, 0) == 0)
                return w;
        return 0;
    }

    // The windows the window manager keeps that this frame owns.
    std::vector<xcb_window_t> Possedees(xcb_window_t cadre)
    {
        std::vector<xcb_window_t> v;
        for (xcb_window_t w : Pile())
            if (Proprietaire(w) == cadre)
                v.push_back(w);
        return v;
    }

    xcb_rectangle_t Geometrie(xcb_window_t w)
    {
        xcb_rectangle_t g{0, 0, 0, 0};
        xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        if (r) {
            g.width = r->width;
            g.height = r->height;
        }
        std::free(r);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, racine, 0, 0), nullptr);
        if (t) {
            g.x = t->dst_x;
            g.y = t->dst_y;
        }
        std::free(t);
        return g;
    }

    // A pager's request: the window manager brings the window to the front.
    void Activer(xcb_window_t w)
    {
        xcb_client_message_event_t m;
        std::memset(&m, 0, sizeof m);
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = actif;
        m.data.data32[0] = 2;
        m.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
        xcb_flush(c);
    }

    // Another program's window, as large as the screen's middle.
    xcb_window_t AutreProgramme()
    {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t fond = s->white_pixel;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, racine, 300, 200, 1000, 600, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, XCB_CW_BACK_PIXEL, &fond);
        const char titre[] = "autre programme";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof titre - 1,
                            titre);
        xcb_map_window(c, w);
        xcb_flush(c);
        return w;
    }

    // The screen as the X server holds it.
    void Photo(const std::string& chemin)
    {
        QProcess xwd;
        xwd.setProcessEnvironment(env);
        xwd.setStandardOutputFile(QString::fromStdString(chemin + ".xwd"));
        xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
        xwd.waitForFinished(20000);
        QProcess pnm;
        pnm.setStandardOutputFile(QString::fromStdString(chemin + ".ppm"));
        pnm.start(QStringLiteral("xwdtopnm"), {QString::fromStdString(chemin + ".xwd")});
        pnm.waitForFinished(20000);
        QImage(QString::fromStdString(chemin + ".ppm"), "PPM").save(QString::fromStdString(chemin + ".png"));
        fs::remove(chemin + ".xwd");
        fs::remove(chemin + ".ppm");
    }

    QProcess xvfb, openbox;
    QString ecran;
    QProcessEnvironment env;
    xcb_connection_t* c = nullptr;
    xcb_window_t racine = 0;
    xcb_atom_t pile = XCB_ATOM_NONE, actif = XCB_ATOM_NONE, nom = XCB_ATOM_NONE;
};

struct Lance {
    Lance(const fs::path& exe, const QStringList& args, const QProcessEnvironment& env)
    {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QString::fromStdString(exe.string()), args);
    }
    ~Lance()
    {
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            if (!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    }
    QProcess p;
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

fs::path Captures()
{
    const char* d = std::getenv("SUITE_CAPTURES");
    fs::path p = d ? fs::path(d) : fs::temp_directory_path() / "suite_captures";
    fs::create_directories(p);
    return p;
}

template <typename T>
long Rang(const std::vector<T>& v, T x)
{
    const auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : long(it - v.begin());
}

} // namespace

TEST(BarresFlottantesXvfbE2E, LaBarreFlottanteResteAuDessusDeSonCadre)
{
    for (const char* outil : {"Xvfb", "openbox", "xwd", "xwdtopnm"})
        if (!Existe(outil))
            GTEST_SKIP() << outil << " is not installed";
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
    const fs::path captures = Captures();
    for (const Programme& prg : programmes) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        if (!fs::exists(exe))
            continue;
        essai::EnvironnementTemporaire env;
        Affichage x;
        if (!x.Demarrer())
            GTEST_SKIP() << "Xvfb or openbox could not start";
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        const fs::path document = env.racine / (std::string("essai.") + prg.extension);
        fs::copy_file(fs::path(SUITE_TEST_DATA) / prg.document, document);
        const std::string photos = (captures / (std::string("barre_flottante_") + prg.nom + "_")).string();

        // A first run writes the layout file, the bars where the program puts them.
        {
            Lance premier(exe, {}, x.env);
            ASSERT_TRUE(Attendre([&] { return x.Cadre(prg.titre) != 0; }));
            premier.p.terminate();
            ASSERT_TRUE(premier.p.waitForFinished(20000));
        }
        fs::path disposition;
        for (const auto& e : fs::recursive_directory_iterator(env.home / ".config"))
            if (e.path().filename() == std::string(prg.nom) + "_zbBar.ini")
                disposition = e.path();
        ASSERT_FALSE(disposition.empty()) << "no layout file written";
        ASSERT_TRUE(FaireFlotter(disposition, "Bloc", 700, 420));

        // Started again with no document: the bar restored floating, above its frame.
        Lance programme(exe, {}, x.env);
        xcb_window_t cadre = 0, barre = 0;
        ASSERT_TRUE(Attendre([&] {
            cadre = x.Cadre(prg.titre);
            const auto v = cadre ? x.Possedees(cadre) : std::vector<xcb_window_t>();
            barre = v.empty() ? 0 : v.front();
            return barre != 0 && platform::ProgrammeEnCours(prg.titre);
        })) << "no floating bar owned by the frame";
        QThread::msleep(500);
        auto pile = x.Pile();
        EXPECT_GT(Rang(pile, barre), Rang(pile, cadre)) << "at start-up";
        // Never floated before: its three buttons on one row, wider than high.
        const xcb_rectangle_t g = x.Geometrie(barre);
        EXPECT_GT(g.width, g.height);
        EXPECT_NEAR(g.x, 700, 1);
        x.Photo(photos + "1_demarrage");

        // A document opens.
        const std::string titre = x.Texte(cadre, x.nom);
        if (prg.transmet) {
            Lance second(exe, {QString::fromStdString(document.string())}, x.env);
            ASSERT_TRUE(second.p.waitForFinished(20000));
        } else {
            if (!Existe("xdotool"))
                GTEST_SKIP() << "xdotool is not installed";
            QProcess clic;
            clic.setProcessEnvironment(x.env);
            clic.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("1100"),
                                                   QStringLiteral("750"), QStringLiteral("click"), QStringLiteral("3")});
            ASSERT_TRUE(clic.waitForFinished(10000));
        }
        ASSERT_TRUE(Attendre([&] { return x.Texte(cadre, x.nom) != titre; })) << "no document opened";
        QThread::msleep(500);
        ASSERT_FALSE(x.Possedees(cadre).empty());
        barre = x.Possedees(cadre).front();
        pile = x.Pile();
        EXPECT_GT(Rang(pile, barre), Rang(pile, cadre)) << "after a document opened";
        x.Photo(photos + "2_document");

        // Another program in front: the bar is not above it.
        const xcb_window_t autre = x.AutreProgramme();
        ASSERT_TRUE(Attendre([&] {
            const auto p = x.Pile();
            return !p.empty() && p.back() == autre;
        })) << "the other program did not come to the front";
        QThread::msleep(500);
        pile = x.Pile();
        for (xcb_window_t w : x.Possedees(cadre))
            EXPECT_LT(Rang(pile, w), Rang(pile, autre)) << "above the other program";
        x.Photo(photos + "3_autre_devant");

        // The frame comes back: its bar with it, above it.
        x.Activer(cadre);
        ASSERT_TRUE(Attendre([&] {
            const auto p = x.Pile();
            const auto v = x.Possedees(cadre);
            return Rang(p, cadre) > Rang(p, autre) && !v.empty();
        })) << "the frame did not come back";
        QThread::msleep(500);
        pile = x.Pile();
        barre = x.Possedees(cadre).front();
        EXPECT_GT(Rang(pile, barre), Rang(pile, cadre)) << "after the frame came back";
        x.Photo(photos + "4_cadre_revenu");
    }
}
