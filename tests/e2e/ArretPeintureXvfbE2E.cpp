// The programs on a document whose first paint takes many seconds, under Xvfb
// with openbox: a stop request (SIGTERM, the session ending) or the window
// manager's close of the frame (a click on its close button) during that
// paint ends the program within a few seconds, not once the paint is done,
// the document left as it was; wheel notches that come during a paint cost
// one paint of their last view. Skipped when Xvfb or openbox cannot start.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <unistd.h>
#include <vector>
#include <string>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

// Named apart: the end-to-end tests are built in batches.
namespace arret_peinture {

// The files' record marks (Windows-1252): a section name between two ¤, the
// fields of a record each ended by ·.
std::string Section(const std::string& nom)
{
    return "\xa4" + nom + "\xa4";
}

std::string Champs(std::initializer_list<std::string> champs)
{
    std::string l;
    for (const std::string& c : champs)
        l += c + "\xb7";
    return l;
}

std::string N(long v)
{
    return std::to_string(v);
}

void Ecrire(const fs::path& chemin, const std::vector<std::string>& lignes)
{
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : lignes)
        f << l << "\r\n";
}

// Filled drawing zones across the drawing, each of 127 random vertices
// whose edges cross all over it, as many as a document's vertices allow:
// filled odd-even they leave holes, so no zone hides another and every row
// of every zone is worked out, the heaviest paint of a footprint or a symbol.
void AjouterZones(std::vector<std::string>& lignes, int n)
{
    std::mt19937 r(102);
    lignes.push_back(Section("#ZoneDessin"));
    constexpr int sommets = 127;
    for (int k = 0; k < n; ++k) {
        std::string l = Champs({N(r() % (1 << 24)), "1", "0", N(sommets), "0", "0"});
        for (int i = 0; i < sommets; ++i)
            l += Champs({N(long(r() % 162000) - 1000), N(long(r() % 112000) - 1000)});
        l += Champs({"0"});
        lignes.push_back(l);
    }
}

void Empreinte(const fs::path& chemin, int zones = 7800)
{
    std::vector<std::string> l = {
        "<< Composant Plavirex >>", Section("#Version"), Champs({"5", "2"}), Champs({"Varnosti Labs", "Varnosti"}),
        Champs({"V5.2"}), Section("#Autre"), Champs({"1270", "1524"}),
        Champs({"0", "4", "0", "100", "e.cps", "e", "T", "0", "", "", "E", "0"}),
        Champs({"T1", "600", "1580", "1", "0", "arial", "200", "0", "0", "0", "0"}),
        Champs({"V", "330", "1150", "1", "0", "arial", "150", "0", "0", "0", "0"}),
        Champs({"", "500", "3900", "0", "0", "arial", "150", "0", "0", "0", "0"}),
        Champs({"", "2700", "1620", "0", "0", "arial", "200", "0", "0", "0", "0"})};
    AjouterZones(l, zones);
    l.push_back(Section("#FIN"));
    Ecrire(chemin, l);
}

void Symbole(const fs::path& chemin)
{
    std::vector<std::string> l = {"<< Symbole Dravenel & Quobart>>", Section("#Version"), Champs({"1", "4"}),
                                  Champs({"Varnosti Labs", "Varnosti"}), Champs({"V1.4 Win. 95,98,Me,XP,NT4,2000"}),
                                  Section("#Autre"), Champs({"4000", "4000"}),
                                  Champs({"100", "Essai", "e", "E", "U", "1", "1", "0", "0", "0", "4", "0"})};
    for (int k = 0; k < 8; ++k)
        l.push_back(Champs({k ? "" : "U1", "200", N(300 + 300 * k), "1", "0", "arial", "300", "0", "0", "0", "0"}));
    AjouterZones(l, 7800);
    l.push_back(Section("#RefCroise"));
    l.push_back(Champs({"-1", "1", "-1", "0", "0", "8600", "2400", "NC", "NO", "13", "5", "arial", "200", "0", "0",
                        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    for (const char* s : {"#Contacts", "#RefConstructeur"})
        l.push_back(Section(s));
    l.push_back(Champs({"", "", "", "", "0"}));
    l.push_back(Section("#FIN"));
    Ecrire(chemin, l);
}

// A schematic fixture (no pictures, whose absence a box would tell) with
// long texts added over the sheet in many fonts, sizes and angles, as many
// characters as a schematic holds, and lines drawn across it by the
// hundred thousand.
void Schema(const fs::path& chemin)
{
    const std::string fixture = essai::LireTout(fs::path(SUITE_TEST_DATA) / "schematic/vre_exemple.dr5");
    // Before its last line, the end mark.
    const size_t fin = fixture.rfind("\r\n", fixture.size() - 3) + 2;
    std::vector<std::string> l = {fixture.substr(0, fin - 2), Section("#Texte")};
    static const char* const polices[] = {"arial", "times new roman", "courier new", "verdana"};
    std::mt19937 r(102);
    for (int k = 0; k < 19000; ++k) {
        std::string mot(200, 'a');
        for (char& c : mot)
            c = char('a' + r() % 26);
        const std::string police = k % 2 ? polices[k % 4] : "inconnue" + N(k % 5000);
        l.push_back(Champs({N(r() % 21000), N(r() % 29700), mot, "", "0", "0", police, N(100 + (k * 37) % 4000),
                            N((k * 90) % 360), "8388608", "0", "-1", "0"}));
    }
    l.push_back(Section("#DSansTexte"));
    for (int k = 0; k < 400000; ++k)
        l.push_back(Champs({N(r() % 21000), N(r() % 29700), N(r() % 21000), N(r() % 29700), N(r() % 3), "0", "255",
                            "200", N(r() % 6), "0", "1", "8454143", "0"}));
    Ecrire(chemin, l);
    std::ofstream(chemin, std::ios::binary | std::ios::app) << fixture.substr(fin);
}

struct Programme {
    const char* nom;
    const char* extension;
    std::function<void(const fs::path&)> document;
};

double Processeur(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    const size_t p = s.rfind(')');
    if (p == std::string::npos)
        return 0;
    std::istringstream champs(s.substr(p + 2));
    std::string c;
    double t = 0;
    for (int i = 0; i < 13 && champs >> c; ++i)
        if (i >= 11)
            t += std::stod(c);
    return t / double(::sysconf(_SC_CLK_TCK));
}

// The process's state letter and processor time, 'R' while it runs or waits
// for a processor.
std::pair<char, double> Etat(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    const size_t p = s.rfind(')');
    return {p == std::string::npos || p + 2 >= s.size() ? '?' : s[p + 2], Processeur(pid)};
}

// Waits until the processor time of the process stops growing for a period
// (a second by default) while it sleeps: a process starved on a loaded
// machine is runnable, not at rest.
bool AttendreRepos(qint64 pid, int ms, int periode = 950)
{
    double avant = -1;
    return essai::AttendreQue(
        [&] {
            QThread::msleep(periode);
            const auto [etat, t] = Etat(pid);
            const bool repos = t == avant && etat != 'R';
            avant = t;
            return repos;
        },
        ms);
}

// The click of the window manager's close button of that frame.
void CliquerFermer(const essai::TBureauXvfb& x, unsigned long cadre)
{
    const QRect dehors = x.GeometrieAvecCadre(cadre), dedans = x.Geometrie(cadre);
    x.Cliquer(dehors.right() - 9, (dehors.top() + dedans.top()) / 2);
}

// The frame: a managed window owned by none.
unsigned long CadreSeul(const essai::TBureauXvfb& x)
{
    for (unsigned long id : x.Pile())
        if (x.Proprietaire(id) == 0)
            return id;
    return 0;
}

} // namespace arret_peinture

TEST(E2EArretPeinture, UnArretOuUneFermeturePendantLaPeintureFinitLeProgrammeEnQuelquesSecondes)
{
#if defined(__SANITIZE_ADDRESS__)
    // Built unoptimised under the sanitizer, a program takes longer than the
    // seconds this test allows to free a document of this weight; the
    // ordinary build tries the same stops.
    GTEST_SKIP() << "the programs under the sanitizer free a heavy document too slowly for its timing";
#endif
    using namespace arret_peinture;
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;

    for (const Programme& prg : {Programme{"riroreraz", "cps", [](const fs::path& c) { Empreinte(c); }}, Programme{"kolmerig", "kmg", Symbole},
                                 Programme{"dravenel", "dr5", Schema}}) {
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        const fs::path doc = env.home / (std::string("lourd.") + prg.extension);
        prg.document(doc);
        const std::string avant = essai::LireTout(doc);
        for (const bool parGestionnaire : {false, true}) {
            SCOPED_TRACE(std::string(prg.nom) + (parGestionnaire ? ", closed by the window manager" : ", SIGTERM"));
            QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
            ASSERT_TRUE(p->waitForStarted(5000));
            unsigned long cadre = 0;
            ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = CadreSeul(x)) != 0; }, 30000)) << "no frame";
            // Painting: the process is runnable and its processor time grows.
            // On a loaded machine it may get a fraction of a processor, so the
            // time it gains is not asked to match the time that passes.
            double t = Processeur(p->processId());
            bool occupe = false;
            for (int essai = 0; essai < 40 && !occupe; ++essai) {
                QThread::msleep(250);
                const auto [etat, u] = Etat(p->processId());
                occupe = etat == 'R' && u - t > 0.05;
                t = u;
            }
            ASSERT_TRUE(occupe) << "the program is not busy once its frame shows";
            ASSERT_TRUE(essai::AttendreQue([&] { return Processeur(p->processId()) - t > 0.5; }, 10000));
            ASSERT_EQ(p->state(), QProcess::Running);
            const double encore = Processeur(p->processId());
            QThread::msleep(300);
            ASSERT_GT(Processeur(p->processId()) - encore, 0.02) << "the paint ended too soon to be stopped";
            if (parGestionnaire) {
                // A click on the close button, right in the title bar that
                // the window manager draws above the frame.
                ASSERT_GT(x.Geometrie(cadre).top(), x.GeometrieAvecCadre(cadre).top()) << "no title bar";
                CliquerFermer(x, cadre);
            } else {
                ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
            }
            EXPECT_TRUE(p->waitForFinished(5000)) << "still running after the request";
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0);
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000)) << "a window stayed";
            EXPECT_EQ(essai::LireTout(doc), avant);
        }
    }
}

// A modified footprint closed during a heavy paint: its question comes at
// once; "Annuler" leaves the program running, the footprint painted whole.
TEST(E2EArretPeinture, UneFermeturePendantLaPeintureDUnDocumentModifiePoseSaQuestionAussitot)
{
#if defined(__SANITIZE_ADDRESS__)
    // Unoptimised under the sanitizer, the fill of these zones lasts longer
    // than the seconds the question is given; the ordinary build tries it.
    GTEST_SKIP() << "the programs under the sanitizer fill these zones too slowly for its timing";
#endif
    using namespace arret_peinture;
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "riroreraz";
    AssocierExtension("cps", fs::canonical(exe).string());
    const fs::path doc = env.home / "lourd.cps";
    // As many zones as the vertices allow: fewer, filled in number, are
    // painted again before the close comes.
    Empreinte(doc);
    const std::string avant = essai::LireTout(doc);
    QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
    ASSERT_TRUE(p->waitForStarted(5000));
    unsigned long cadre = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = CadreSeul(x)) != 0; }, 30000)) << "no frame";
    ASSERT_TRUE(AttendreRepos(p->processId(), 120000)) << "the first paint does not end";
    // The arrow keys move the whole footprint: modified, painted again.
    const QRect g = x.Geometrie(cadre);
    x.Cliquer(g.center().x(), g.center().y());
    QThread::msleep(300);
    const double t = Processeur(p->processId());
    x.Touches({"Right"});
    ASSERT_TRUE(essai::AttendreQue([&] { return Processeur(p->processId()) - t > 0.5; }, 5000)) << "no paint";
    const double fermeture = Processeur(p->processId());
    CliquerFermer(x, cadre);
    std::vector<unsigned long> boites;
    EXPECT_TRUE(essai::AttendreQue([&] { return !(boites = x.Possedees(cadre)).empty(); }, 4000))
        << "no question within seconds";
    x.Touches({"Escape"});
    EXPECT_TRUE(essai::AttendreQue([&] { return x.Possedees(cadre).empty(); }, 5000)) << "the question stayed";
    // Still running, and painting the footprint again, whole, until it rests:
    // behind the question or after it, the paint given up is made again.
    EXPECT_TRUE(AttendreRepos(p->processId(), 120000));
    EXPECT_GT(Processeur(p->processId()) - fermeture, 0.5) << "not painted again";
    EXPECT_EQ(p->state(), QProcess::Running);
    EXPECT_EQ(x.Pile().size(), 1u);
    p->kill();
    p->waitForFinished(5000);
    EXPECT_EQ(essai::LireTout(doc), avant);
}

// Wheel notches that come while the footprint paints are taken together: the
// paint under way gives up, and one paint draws the view of the last notch,
// the very picture the same notches give one at a time.
TEST(E2EArretPeinture, DesCransPendantLaPeintureCoutentUnePeintureEtMontrentLaDerniereVue)
{
#if defined(__SANITIZE_ADDRESS__)
    // Unoptimised under the sanitizer, the program's work around a paint
    // weighs as much as the paint given up; the ordinary build compares them.
    GTEST_SKIP() << "the programs under the sanitizer paint too slowly for the costs compared";
#endif
    using namespace arret_peinture;
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "riroreraz";
    AssocierExtension("cps", fs::canonical(exe).string());
    const fs::path doc = env.home / "lourd.cps";
    Empreinte(doc);
    QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
    ASSERT_TRUE(p->waitForStarted(5000));
    const qint64 pid = p->processId();
    unsigned long cadre = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = CadreSeul(x)) != 0; }, 30000)) << "no frame";
    ASSERT_TRUE(AttendreRepos(pid, 120000)) << "the first paint does not end";
    // The pointer in the middle of the drawing, about which the wheel zooms;
    // the picture compared is the frame's, whose rulers and zoom box tell
    // each view where the zones cover the whole drawing.
    const QRect dessin = x.Geometrie(cadre);
    const QPoint centre = dessin.center();
    x.Sortie("xdotool", {"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    QThread::msleep(300);
    const QImage debut = x.Ecran().copy(dessin);
    // Paints of about a second: each look at the processor time waits for
    // the paint to begin, then for a rest that a starved paint cannot fake.
    auto peinte = [&](double t) {
        return essai::AttendreQue([&] { return Processeur(pid) - t > 0.05; }, 5000) && AttendreRepos(pid, 60000, 300);
    };

    // Five notches backwards (the zoom out), one at a time, each painted
    // whole: their costs and the views between.
    std::vector<double> lents;
    std::vector<QImage> vues;
    for (int i = 0; i < 5; ++i) {
        const double t = Processeur(pid);
        x.Sortie("xdotool", {"click", "5"});
        ASSERT_TRUE(peinte(t)) << "no paint";
        lents.push_back(Processeur(pid) - t);
        vues.push_back(x.Ecran().copy(dessin));
    }
    const QImage vueLente = vues.back();
    vues.pop_back();
    for (const QImage& v : vues)
        ASSERT_FALSE(v == debut || v == vueLente) << "a notch changed no view";

    // The same five, the first one's paint under way when the four others
    // come, tried twice from the first view (five notches forwards at once).
    // The screen keeps the view before them until the last one's is painted:
    // no view between is painted whole (it would stay a paint long).
    double rapide = 1e9;
    for (int essai = 0; essai < 2; ++essai) {
        x.Sortie("xdotool", {"click", "--delay", "30", "--repeat", "5", "4"});
        ASSERT_TRUE(peinte(Processeur(pid)));
        EXPECT_EQ(x.Ecran().copy(dessin), debut) << "not the view of the last notch";
        const double t = Processeur(pid);
        x.Sortie("xdotool", {"click", "5", "sleep", "0.03", "click", "--delay", "20", "--repeat", "4", "5"});
        int entre = -1;
        essai::AttendreQue(
            [&] {
                const QImage e = x.Ecran().copy(dessin);
                for (size_t i = 0; i < vues.size() && entre < 0; ++i)
                    if (e == vues[i])
                        entre = int(i) + 1;
                return e == vueLente;
            },
            20000);
        ASSERT_TRUE(peinte(t)) << "no paint";
        rapide = std::min(rapide, Processeur(pid) - t);
        EXPECT_EQ(x.Ecran().copy(dessin), vueLente) << "not the view of the last notch";
        EXPECT_EQ(entre, -1) << "the view of notch " << entre << " was painted whole";
    }
    // About one paint, whatever the load: the last view's and a little of
    // the first notch's, never five.
    const double moyenne = (lents[0] + lents[1] + lents[2] + lents[3] + lents[4]) / 5;
    EXPECT_LT(rapide, 2 * moyenne) << "five notches cost " << rapide << " s, a paint " << moyenne << " s";
    EXPECT_EQ(p->state(), QProcess::Running);
    p->kill();
    p->waitForFinished(5000);
}
