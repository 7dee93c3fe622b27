// The layout frame on a real X server (Xvfb) with a window manager (openbox):
// the frame's title as the window system holds it, and screenshots of what a
// newcomer sees, kept as reference images. The screen is started as
// scripts/run starts it, and what its framebuffer file shows (the picture that
// script tells a user to take) must be what the X server hands out. Skipped
// when Xvfb or the window manager cannot be started here.
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "BureauXvfb.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

const QString Programme = QStringLiteral(SUITE_BIN_DIR "/ecrans_plavirex");
const fs::path References = fs::path(SUITE_TEST_DATA) / "e2e" / "ecrans";

double PartDifferente(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differents = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QColor p = x.pixelColor(i, j), q = y.pixelColor(i, j);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 48)
                ++differents;
        }
    return double(differents) / (double(x.width()) * x.height());
}

} // namespace

TEST(EcransXvfbE2E, LeCadreSousUnVraiGestionnaireDeFenetres)
{
    if (!fs::exists(Programme.toStdString()))
        GTEST_SKIP() << "no layout program in this build";
    essai::EnvironnementTemporaire env;
    const fs::path cartes = env.racine / "cartes";
    fs::create_directories(cartes);
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "layout" / "carte_essai.pv5", cartes / "carte.pv5");
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "layout" / "carte_essai.pv5", cartes / "alim é.pv5");
    const fs::path sortie = env.racine / "ecrans";
    fs::create_directories(sortie);
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;

    QProcess* p = x.Lancer(Programme,
                           {QString::fromStdString(sortie.string()),
                            QString::fromStdString((cartes / "carte.pv5").string()),
                            QString::fromStdString((cartes / "alim é.pv5").string()), x.FichierEcran()},
                           QProcess::ForwardedErrorChannel);
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0);
    std::map<std::string, std::string> titres;
    std::vector<std::string> images;
    for (const QByteArray& ligne : p->readAllStandardOutput().split('\n')) {
        const std::string l = QString::fromUtf8(ligne).toStdString();
        if (l.rfind("titre ", 0) == 0) {
            const size_t espace = l.find(' ', 6);
            titres[l.substr(6, espace - 6)] = espace == std::string::npos ? "" : l.substr(espace + 1);
        } else if (l.rfind("image ", 0) == 0) {
            images.push_back(l.substr(6));
        }
    }
    // The title names the active maximised layout, follows the activation,
    // and is the program's alone otherwise; a dialog's title is its caption.
    EXPECT_EQ(titres["maximise"], "PLAVIREX - [carte.pv5]");
    EXPECT_EQ(titres["second"], "PLAVIREX - [alim é.pv5]");
    EXPECT_EQ(titres["active"], "PLAVIREX - [carte.pv5]");
    EXPECT_EQ(titres["cascade"], "PLAVIREX");
    EXPECT_EQ(titres["dialogue"], "Couches visibles à l'écran");
    EXPECT_EQ(titres["agrandi"], "PLAVIREX - [carte.pv5]");
    EXPECT_EQ(titres["ferme"], "PLAVIREX");

    // The reference images are there to be looked at; a new one is approved
    // with SUITE_APPROUVER_REFERENCES=1. The comparison only catches a screen
    // gone wrong as a whole (blank, another window over it): the toolbars'
    // pictures may change without making these images wrong.
    EXPECT_EQ(images.size(), 18u);
    const bool approuver = std::getenv("SUITE_APPROUVER_REFERENCES") != nullptr;
    for (const std::string& nom : images) {
        const fs::path produite = sortie / (nom + ".png");
        const fs::path reference = References / (nom + ".png");
        ASSERT_TRUE(fs::exists(produite)) << nom;
        if (approuver) {
            fs::create_directories(References);
            fs::copy_file(produite, reference, fs::copy_options::overwrite_existing);
            continue;
        }
        ASSERT_TRUE(fs::exists(reference)) << nom << ": approve it with SUITE_APPROUVER_REFERENCES=1";
        const QImage a(QString::fromStdString(produite.string())), b(QString::fromStdString(reference.string()));
        EXPECT_EQ(a.size(), b.size()) << nom;
        EXPECT_LT(PartDifferente(a, b), 0.5) << nom;
    }
    // The framebuffer file shows the same screen, dialogs over the frame
    // included; only the pointer, which the server leaves out of its own
    // pictures, may differ.
    for (const std::string& nom : images) {
        const QImage serveur(QString::fromStdString((sortie / (nom + ".png")).string()));
        const QImage fichier(QString::fromStdString((sortie / (nom + "_fichier.png")).string()));
        ASSERT_FALSE(fichier.isNull()) << nom;
        EXPECT_EQ(fichier.size(), serveur.size()) << nom;
        EXPECT_LT(PartDifferente(fichier, serveur), 0.02) << nom;
    }
}
