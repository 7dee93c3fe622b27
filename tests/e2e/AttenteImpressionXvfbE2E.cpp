// A print to PDF of a large board (its four layers superposed) in the real
// layout program under a window manager (Xvfb with openbox): its wait window
// stands above the print dialog, painted as the job goes (its clock moving,
// as the X server shows it), and Esc typed with the keyboard focus on the
// wait window itself stops the job at once, the PDF file never written. Skipped when the desktop cannot be
// started here.
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "layout/model/AidesTypon.h"
#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "layout/model/Typon.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

// Named apart: the end-to-end tests are built in batches.
namespace attente_impression {

// Components of five pads each on a grid, and a track beside each: the
// copper side of the board takes seconds to print, long past the Esc. The
// grid is a millimetre apart, the components over each other, so that all
// of them lie on the sheet: what lies wholly off it is not printed.
void EcrireCarteAImprimer(const fs::path& chemin, int colonnes, int lignes)
{
    TTypon t;
    for (int i = 0; i < colonnes * lignes; ++i) {
        const int32_t x = (i % colonnes) * 100, y = (i / colonnes) * 100;
        t.LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i + 1),
                                    {{x, y}, {x + 254, y}, {x + 508, y}, {x + 762, y}, {x + 1016, y}}));
        t.LSeg.Add(NouveauSegment({x, y + 508}, {x + 1016, y + 762}, i + 1, fCu, 100));
    }
    t.NomFichier = chemin.string();
    t.EcrireFichier();
}

// The colours of the picture, read every other pixel.
size_t Couleurs(const QImage& image)
{
    std::set<QRgb> vues;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            vues.insert(image.pixel(x, y));
    return vues.size();
}

// The window that has the keyboard focus, as the X server says.
unsigned long Focus(const essai::TBureauXvfb& x)
{
    const std::string s = x.Sortie("xdotool", {"getwindowfocus"});
    return s.empty() ? 0 : std::stoul(s);
}

} // namespace attente_impression

TEST(E2EAttente, LaFenetreDAttenteDUneImpressionSePeintEtEntendEchapQuandElleALeFocus)
{
    using namespace attente_impression;
    using Horloge = std::chrono::steady_clock;
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "plavirex";
    ASSERT_TRUE(fs::exists(exe));
    AssocierExtension("pv5", fs::canonical(exe).string());
    const fs::path doc = env.home / "grande.pv5";
    EcrireCarteAImprimer(doc, 200, 150);
    const std::string avant = essai::LireTout(doc);
    // The print dialog as it was left: the four layers superposed, the pads'
    // numbers printed, the heaviest print of a board.
    fs::create_directories(env.home / ".config" / "caopvdr");
    std::ofstream(env.home / ".config" / "caopvdr" / "plavirex_option.ini")
        << "[Dlg116]\nRB4=1\nCBsup1=1\nCBsup2=1\nCBSup3=1\nCBSup4=1\nCB24=1\n";
    // The name the print's file dialog proposes.
    const fs::path pdf = env.home / "grande-superposition.pdf";

    // No system printer: the print goes to Qt's PDF printer, which asks for its file.
    x.env.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString((env.racine / "sans-cups").string()));
    QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())});
    unsigned long cadre = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = x.Cadre("PLAVIREX")) != 0; }, 30000)) << "no frame";
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Titre(cadre).find("[grande.pv5]") != std::string::npos; }, 60000))
        << x.Titre(cadre);
    QThread::msleep(1000);

    // "Imprimer..." (Ctrl+P); in its dialog the focus starts on the tabs,
    // and the buttons "Imprimer", "Fermer", "Aide" end the focus chain.
    x.Activer(cadre);
    QThread::msleep(300);
    x.Touches({"ctrl+p"});
    const unsigned long dialogue = x.AttendreFenetre("Imprimer le typon", 30000);
    ASSERT_NE(dialogue, 0u) << "no print dialog";
    QThread::msleep(500);
    // What the screen shows before the job, where the wait window will stand.
    const QImage ecranAvant = x.Ecran();
    x.Activer(dialogue);
    x.Touches({"shift+Tab", "shift+Tab", "shift+Tab", "space"});
    // The PDF printer asks for its file: the name it proposes is taken.
    const unsigned long fichier = x.AttendreFenetre("Imprimer dans un fichier PDF", 20000);
    ASSERT_NE(fichier, 0u) << "no file question";
    QThread::msleep(500);
    x.Touches({"Return"});

    const unsigned long attente = x.AttendreFenetre("Impression en cours...", 20000);
    ASSERT_NE(attente, 0u) << "no wait window";
    QThread::msleep(700);
    const QRect zone = x.Geometrie(attente);
    ASSERT_FALSE(zone.isEmpty());
    const QImage premiere = x.Ecran().copy(zone);
    // Its clock ticks every second; a loaded machine is given some more.
    QImage seconde;
    const bool repeinte = essai::AttendreQue([&] { return (seconde = x.Ecran().copy(zone)) != premiere; }, 3000);
    x.Ecran().save(QString::fromStdString((essai::DossierCaptures() / "attente_impression.png").string()));
    ASSERT_EQ(x.Fenetre("Impression en cours..."), attente) << "the print ended before the Esc";
    ASSERT_FALSE(fs::exists(pdf)) << "the print ended before the Esc";
    // Above the dialog it was started from, painted (not the dialog's
    // pixels that stood there before, not a blank), and painted again as
    // the job goes: its clock moved.
    EXPECT_GT(x.Rang(attente), x.Rang(dialogue)) << "the wait window is under the print dialog";
    EXPECT_NE(premiere, ecranAvant.copy(zone)) << "the wait window shows what was under it";
    EXPECT_GT(Couleurs(seconde), 2u) << "the wait window is not painted";
    EXPECT_TRUE(repeinte) << "the wait window is not painted again as the job goes";

    // The keyboard focus on the wait window, then Esc.
    x.Activer(attente);
    ASSERT_TRUE(essai::AttendreQue([&] { return Focus(x) == attente; }, 5000))
        << "the wait window did not get the focus: " << Focus(x);
    const auto echap = Horloge::now();
    x.Touches({"Escape"});
    EXPECT_TRUE(essai::AttendreQue([&] { return x.Fenetre("Impression en cours") == 0; }, 5000))
        << "Esc did not stop the print";
    const double secondes = std::chrono::duration<double>(Horloge::now() - echap).count();
    EXPECT_LT(secondes, 4.0);
    // Stopped, not ended: no file, now or later, and the dialog still there.
    QThread::msleep(1000);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_NE(x.Fenetre("Imprimer le typon"), 0u);

    p->terminate();
    EXPECT_TRUE(p->waitForFinished(15000));
    EXPECT_EQ(essai::LireTout(doc), avant);
    EXPECT_FALSE(fs::exists(pdf));
}
