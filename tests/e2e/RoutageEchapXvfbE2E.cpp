// The autorouter's one trial on a large board, in the real layout program
// under a window manager (Xvfb with openbox): its wait window comes up and is
// painted while the run goes on, Esc stops the run, and the board is as it
// was (its track back, nothing to save: the stop request ends the program
// without a question). Skipped when the desktop cannot be started here.
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "layout/model/AidesTypon.h"
#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "layout/model/Typon.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// A board of 20,000 two-pad components on the routing pitch, each joined to
// one far across the board: the run takes minutes, long past the Esc. One
// track was laid by hand.
void EcrireCarteARouter(const fs::path& chemin)
{
    TTypon t;
    constexpr int Colonnes = 200, Lignes = 100, N = Colonnes * Lignes;
    for (int i = 0; i < N; ++i) {
        const int32_t x = (i % Colonnes) * 2540, y = (i / Colonnes) * 2540;
        t.LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i + 1), {{x, y}, {x + 1016, y}}));
    }
    for (int i = 0; i < N; i += 2) {
        const int j = (i + 7919) % N;
        const TComposant& a = *t.LCom.GetComposant(i);
        const TComposant& b = *t.LCom.GetComposant(j);
        t.LGui.Add(NouveauGuide(i + 1, 2, j + 1, 1, a.GetPastille(1)->Pos, b.GetPastille(0)->Pos));
    }
    t.LSeg.Add(NouveauSegment({0, -5080}, {25400, -5080}, 1, fCu, 100));
    t.NomFichier = chemin.string();
    t.EcrireFichier();
}

// A managed window of the program other than the frame, 0 when none.
unsigned long FenetreHorsJournal(const essai::TBureauXvfb& x, unsigned long cadre)
{
    for (unsigned long id : x.Pile())
        if (id != cadre && x.Titre(id).rfind("Journal", 0) != 0)
            return id;
    return 0;
}

// The colours of the screen within the rectangle.
size_t CouleursZone(const QImage& ecran, const QRect& r)
{
    std::set<QRgb> vues;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (ecran.valid(x, y)) vues.insert(ecran.pixel(x, y));
    return vues.size();
}

} // namespace

TEST(E2ERoutage, EchapArreteLEssaiEtRendLaCarte)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "plavirex";
    ASSERT_TRUE(fs::exists(exe));
    AssocierExtension("pv5", fs::canonical(exe).string());
    const fs::path doc = env.home / "grande.pv5";
    EcrireCarteARouter(doc);
    const std::string avant = essai::LireTout(doc);

    QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
    unsigned long cadre = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = x.Cadre("PLAVIREX")) != 0; }, 30000)) << "no frame";
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Titre(cadre).find("[grande.pv5]") != std::string::npos; }, 30000))
        << x.Titre(cadre);
    QThread::msleep(1000);

    // "Auto routeur" > "Exécuter ( un essai )"; the board has a track: the
    // question about removing it is answered OK.
    x.Activer(cadre);
    QThread::msleep(300);
    // Alt+A selects the first of the two menus of that letter; Down opens it.
    x.Touches({"alt+a", "Down", "e"});
    unsigned long question = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (question = FenetreHorsJournal(x, cadre)) != 0; }, 20000))
        << "no question about the tracks";
    QThread::msleep(300);
    x.Activer(question);
    x.Touches({"Return"});

    // The wait window of the run, painted: its bar and its clock on the
    // window's background, not a blank.
    const unsigned long attente = x.AttendreFenetre("Recherche sur la face: cuivre...", 30000);
    ASSERT_NE(attente, 0u) << "no wait window";
    QThread::msleep(2500);
    ASSERT_EQ(x.Fenetre("Recherche sur la face: cuivre..."), attente) << "the run ended before the Esc";
    const QRect zone = x.Geometrie(attente);
    EXPECT_GT(CouleursZone(x.Ecran(), zone), 2u) << "the wait window is not painted";

    x.Activer(attente);
    x.Touches({"Escape"});
    EXPECT_TRUE(essai::AttendreQue([&] { return x.Fenetre("Recherche sur la face") == 0; }, 15000))
        << "Esc did not stop the run";
    // No warning box: the journal says the run stopped.
    QThread::msleep(1000);
    EXPECT_EQ(FenetreHorsJournal(x, cadre), 0u) << x.Titre(FenetreHorsJournal(x, cadre));

    // The board as it was: nothing to save, so the stop request ends the
    // program without a question, and the file is untouched.
    p->terminate();
    EXPECT_TRUE(p->waitForFinished(15000)) << "a question kept the program: the board was changed";
    EXPECT_EQ(essai::LireTout(doc), avant);
}
