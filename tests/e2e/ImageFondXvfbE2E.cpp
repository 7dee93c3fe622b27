// The real layout program started from another folder than its board's, one
// that holds a picture of the same name as the board's background picture:
// the board shows its own folder's picture, never the namesake; when the
// board's folder has no such picture, or one that is damaged, the board
// opens without a background and the check after reading says so (its
// journal comes up, with a box when the picture is missing). Under Xvfb
// with openbox; skipped when they cannot be started. Screenshots go to the
// tests' output folder.
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/ComparaisonImages.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// The picture of the board's folder, and its namesake where the program runs.
const QColor CouleurCarte(10, 200, 90);
const QColor CouleurAilleurs(200, 90, 10);

void EcrireImage(const fs::path& chemin, const QColor& couleur)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(couleur);
    ASSERT_TRUE(image.save(QString::fromStdString(chemin.string()), "BMP"));
}

// The pixels of that colour in the image.
int Pixels(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == couleur.rgb())
                ++n;
    return n;
}

// The managed windows other than the frame and the journal.
std::vector<unsigned long> Autres(const essai::TBureauXvfb& x, unsigned long cadre, unsigned long journal)
{
    std::vector<unsigned long> r;
    for (unsigned long id : x.Pile())
        if (id != cadre && id != journal)
            r.push_back(id);
    return r;
}

} // namespace

TEST(E2EImageFond, LImageDeFondEstCelleDuDossierDeLaCarteQuelQueSoitLeDossierDeTravail)
{
    const fs::path captures = essai::DossierSortie("e2e").toStdString();
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "plavirex";
    ASSERT_TRUE(fs::exists(exe));
    AssocierExtension("pv5", fs::canonical(exe).string());
    const fs::path cartes = env.home / "cartes", ailleurs = env.home / "ailleurs";
    fs::create_directories(cartes);
    fs::create_directories(ailleurs);

    // The test board with a background picture named relative to it, as
    // large as the page, shown.
    std::string modele = essai::LireTout(fs::path(SUITE_TEST_DATA) / "layout/carte_essai.pv5");
    const std::string sansFond = "\xA4#BMPFond\xA4\r\n\xB7" "0\xB7" "0\xB7" "0\xB7" "0\xB7" "0\xB7\r\n";
    const size_t place = modele.find(sansFond);
    ASSERT_NE(place, std::string::npos);

    struct Cas {
        const char* nom;
        bool dansLaCarte; // a good fond.bmp beside the board
        bool abimee;      // a damaged fond.bmp beside the board
        bool boite;       // the check's box: a picture missing
    };
    const Cas cas[] = {
        {"presente", true, false, false},
        {"absente", false, false, true},
        {"refusee", false, true, false},
    };
    EcrireImage(ailleurs / "fond.bmp", CouleurAilleurs);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path dossier = cartes / c.nom;
        fs::create_directories(dossier);
        const fs::path doc = dossier / "carte.pv5";
        std::string octets = modele;
        octets.replace(place, sansFond.size(),
                       "\xA4#BMPFond\xA4\r\nfond.bmp\xB7" "0\xB7" "0\xB7" "30000\xB7" "30000\xB7"
                           "1\xB7\r\n");
        essai::EcrireTout(doc, octets);
        if (c.dansLaCarte)
            EcrireImage(dossier / "fond.bmp", CouleurCarte);
        if (c.abimee)
            essai::EcrireTout(dossier / "fond.bmp", "BM pas une image");

        // Started from the other folder, the board named from the root.
        QProcess* p = x.Lancer(QStringLiteral("env"), {QStringLiteral("-C"), QString::fromStdString(ailleurs.string()),
                                                       QString::fromStdString(exe.string()),
                                                       QString::fromStdString(doc.string())});
        unsigned long cadre = 0;
        ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = x.Cadre("PLAVIREX")) != 0; }, 20000)) << "no frame";
        // The check runs once the board is read, before the window shows
        // it: its journal, and its box over the frame when one is missing.
        unsigned long journal = 0;
        if (!c.dansLaCarte) {
            journal = x.AttendreFenetre("Journal", 15000);
            EXPECT_NE(journal, 0u) << "the check said nothing";
        }
        if (c.boite) {
            EXPECT_TRUE(essai::AttendreQue([&] { return !Autres(x, cadre, journal).empty(); }, 10000))
                << "no box counting the missing picture";
            QThread::msleep(500);
            const std::vector<unsigned long> autres = Autres(x, cadre, journal);
            EXPECT_EQ(autres.size(), 1u);
            x.Ecran().save(
                QString::fromStdString((captures / (std::string("image_fond_") + c.nom + "_boite.png")).string()));
            if (!autres.empty())
                x.Activer(autres.front());
            QThread::msleep(300);
            x.Touches({"Return"});
        }
        ASSERT_TRUE(
            essai::AttendreQue([&] { return x.Titre(cadre).find("[carte.pv5]") != std::string::npos; }, 15000))
            << x.Titre(cadre);
        QThread::msleep(1500);
        const std::vector<unsigned long> autres = Autres(x, cadre, journal);
        EXPECT_TRUE(autres.empty()) << x.Titre(autres.front());
        if (journal) {
            EXPECT_GE(x.Rang(journal), 0) << "the journal went";
        }
        const QImage ecran = x.Ecran();
        ASSERT_FALSE(ecran.isNull());
        ecran.save(QString::fromStdString((captures / (std::string("image_fond_") + c.nom + ".png")).string()));
        // The drawing area: the frame less its menus, bars and status line.
        const QRect g = x.Geometrie(cadre);
        const QImage zone = ecran.copy(g.adjusted(g.width() / 8, g.height() / 5, -g.width() / 8, -g.height() / 8));
        EXPECT_EQ(Pixels(zone, CouleurAilleurs), 0) << "the working folder's namesake is drawn";
        if (c.dansLaCarte) {
            EXPECT_GT(Pixels(zone, CouleurCarte), zone.width() * zone.height() / 4) << "the board's picture is not drawn";
        }
        p->kill();
        p->waitForFinished(5000);
        ASSERT_TRUE(essai::AttendreQue([&] { return x.Cadre("PLAVIREX") == 0; }, 10000)) << "the frame stayed";
    }
}
