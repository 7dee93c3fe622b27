// The programs' secondary windows under a real window manager (Xvfb with
// openbox), driven as a user drives them (keys and clicks through xdotool)
// and read back from the window manager's stacking order: each is owned by
// its program's frame and stays above it, above it only; closing the frame
// ends the program whatever window is still open, and a new start then shows
// its own frame. Screenshots of the steps are left in the test's folder
// (SUITE_ECRANS_FENETRES names one to keep them). Skipped when the desktop
// cannot be started here.
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

fs::path DossierEcrans(const essai::EnvironnementTemporaire& env)
{
    const char* garde = std::getenv("SUITE_ECRANS_FENETRES");
    const fs::path d = garde ? fs::path(garde) : env.racine / "ecrans";
    fs::create_directories(d);
    return d;
}

// Ends within a few seconds on its own.
bool FinitSeul(QProcess* p, int ms = 5000)
{
    return p->state() == QProcess::NotRunning || p->waitForFinished(ms);
}

struct ProgrammeAOuvrir {
    const char* nom;
    const char* titre;
    const char* extension;
    const char* document; // a fixture opened at the start, or none
    QStringList aide;     // the keys that open the help
};

} // namespace

TEST(FenetresXvfbE2E, FermerLeCadreTermineLeProgrammeAideOuverte)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path ecrans = DossierEcrans(env);

    for (const ProgrammeAOuvrir& prg : {ProgrammeAOuvrir{"dravenel", "DRAVENEL", "dr5", "schematic/vre_exemple.dr5", {"alt+o", "a"}},
                                 ProgrammeAOuvrir{"plavirex", "PLAVIREX", "pv5", nullptr, {"alt+o", "a"}},
                                 ProgrammeAOuvrir{"kolmerig", "KOLMERIG", "kmg", nullptr, {"F1"}},
                                 ProgrammeAOuvrir{"riroreraz", "RIRORERAZ", "cps", nullptr, {"F1"}}}) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        // No association question at the start.
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        QStringList args;
        if (prg.document) {
            const fs::path doc = env.home / fs::path(prg.document).filename();
            fs::copy_file(fs::path(SUITE_TEST_DATA) / prg.document, doc, fs::copy_options::overwrite_existing);
            args << QString::fromStdString(doc.string());
        }
        QProcess* premier = x.Lancer(QString::fromStdString(exe.string()), args);
        const unsigned long cadre = x.AttendreFenetre(prg.titre);
        ASSERT_NE(cadre, 0u) << "no frame";
        QThread::msleep(1000);
        // The frame takes the keys: "Outils" > "Aide...", or F1 where two
        // menus share the letter O.
        x.Cliquer(800, 8);
        x.Touches(prg.aide);
        const unsigned long aide = x.AttendreFenetre("Aide");
        ASSERT_NE(aide, 0u) << "no help window";
        EXPECT_EQ(x.Proprietaire(aide), cadre);
        EXPECT_GT(x.Rang(aide), x.Rang(cadre));
        // A click on the frame brings it forward, its help with it.
        x.Cliquer(800, 8);
        QThread::msleep(500);
        EXPECT_GT(x.Rang(aide), x.Rang(cadre)) << "the help went behind its frame";
        x.Ecran().save(QString::fromStdString((ecrans / (std::string(prg.nom) + "_aide.png")).string()));

        x.Touches({"ctrl+q"});
        EXPECT_TRUE(FinitSeul(premier)) << "still running after its frame closed";
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Rang(aide) < 0; }, 5000)) << "the help window stayed";

        // A new start is not handed to a program without a frame: it shows its own.
        QProcess* second = x.Lancer(QString::fromStdString(exe.string()), args);
        const unsigned long nouveau = x.AttendreFenetre(prg.titre);
        EXPECT_NE(nouveau, 0u) << "the second start shows no frame";
        EXPECT_FALSE(second->waitForFinished(500)) << "the second start ended";
        x.Cliquer(800, 8);
        x.Touches({"ctrl+q"});
        EXPECT_TRUE(FinitSeul(second));
    }
}

TEST(FenetresXvfbE2E, LesFenetresDeDravenelRestentAuDessusDeLeurCadreSeulement)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path ecrans = DossierEcrans(env);
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "dravenel";
    ASSERT_TRUE(fs::exists(exe));
    AssocierExtension("dr5", fs::canonical(exe).string());
    // Its rules check fails: no netlist for the simulator.
    const fs::path doc = env.home / "vre.dr5";
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "schematic" / "vre_exemple.dr5", doc);
    QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
    const unsigned long cadre = x.AttendreFenetre("DRAVENEL");
    ASSERT_NE(cadre, 0u);
    QThread::msleep(1000);
    x.Cliquer(800, 8);

    // "Transfert" > "Créer un fichier CIR ( Simulation )": the journal comes
    // up above the frame, with the refusal, and the message box over both.
    x.Touches({"alt+t", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    const unsigned long journal = x.AttendreFenetre("Journal");
    ASSERT_NE(journal, 0u) << "no journal";
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Pile().size() >= 3; }, 5000)) << "no message box";
    EXPECT_EQ(x.Proprietaire(journal), cadre);
    EXPECT_GT(x.Rang(journal), x.Rang(cadre)) << "the journal is behind its frame";
    x.Ecran().save(QString::fromStdString((ecrans / "dravenel_journal_cir.png").string()));
    x.Touches({"Return"});

    // F12: the symbols palette, first shown inside the frame's work area,
    // beside the documents, not in the screen's corner over the menus.
    x.Touches({"F12"});
    const unsigned long palette = x.AttendreFenetre("Symboles");
    ASSERT_NE(palette, 0u) << "no palette";
    EXPECT_EQ(x.Proprietaire(palette), cadre);
    EXPECT_GT(x.Rang(palette), x.Rang(cadre));
    const QRect zone = x.Geometrie(cadre);
    const QRect place = x.Geometrie(palette);
    EXPECT_TRUE(zone.contains(place)) << place.x() << "," << place.y() << " outside the frame";
    EXPECT_GT(place.top(), zone.top() + 100) << "over the frame's menus and bars";
    EXPECT_GT(place.left(), zone.center().x()) << "not beside the documents";

    // The symbol browser ("Placer un symbole", first button of the left bar).
    x.Cliquer(13, 138);
    const unsigned long navigateur = x.AttendreFenetre("Placer un symbole");
    ASSERT_NE(navigateur, 0u) << "no symbol browser";
    EXPECT_EQ(x.Proprietaire(navigateur), cadre);
    EXPECT_EQ(x.Propriete(navigateur, "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE"), std::string::npos)
        << "above every program";

    // The frame brought forward again: its windows come with it.
    x.Cliquer(800, 8);
    QThread::msleep(500);
    for (unsigned long f : {journal, palette, navigateur})
        EXPECT_GT(x.Rang(f), x.Rang(cadre)) << x.Titre(f) << " went behind the frame";
    x.Ecran().save(QString::fromStdString((ecrans / "dravenel_fenetres.png").string()));

    // Another program's window opens over the browser, not under it.
    QProcess* autre = x.Lancer(QStringLiteral("xmessage"), {QStringLiteral("-center"), QStringLiteral("autre")});
    const unsigned long message = x.AttendreFenetre("xmessage");
    EXPECT_NE(message, 0u);
    QThread::msleep(500);
    EXPECT_GT(x.Rang(message), x.Rang(navigateur)) << "the browser covers another program";
    x.Ecran().save(QString::fromStdString((ecrans / "dravenel_autre_programme.png").string()));
    autre->kill();
    autre->waitForFinished(3000);

    // Quitting with the journal, the palette and the browser open.
    x.Cliquer(800, 8);
    x.Touches({"ctrl+q"});
    EXPECT_TRUE(FinitSeul(p)) << "still running after its frame closed";
}
