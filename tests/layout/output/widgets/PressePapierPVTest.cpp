// A set of layout objects on the clipboard and in metafiles beside the
// document: the metafile's frame, what the options leave out or whiten, and
// files that cannot be written.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>
#include <filesystem>

#include "foundation/MessageSink.h"
#include "layout/output/CarteImpression.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/widgets/PressePapierPV.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/qt/CanvasQt.h"
#include "support/ComparaisonImages.h"
#include "support/EnvironnementTemporaire.h"

using namespace platform;
using namespace impression_essai;

namespace {

// Copies four bytes with memcpy because pos need not be aligned for an int32_t. The value is read
// in the host's byte order and nothing checks the length, so b must hold at least pos + 4 bytes.
int32_t Lire32(const QByteArray& b, int pos)
{
    int32_t v;
    std::memcpy(&v, b.constData() + pos, 4);
    return v;
}

// Gives each test its own board, with listes pointing at the lists inside it, and a sink that
// records warnings. Tests change the options and couches freely, then draw either on a recording
// canvas through DessinerPressePapier or on the real clipboard through PlacerDansPressePapier.
class PressePapierPV : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallerFabriqueBitmapQt();
        // The options are global and the tests alter them without restoring them, so they go back
        // to their defaults here or one test would leak into the next.
        OptionDessinPV = TOptionDessinPV{};
        carte = CarteImpression();
        listes = {&carte->LSeg, &carte->LLogo, &carte->LPlanM, &carte->LTexte, &carte->LBor, &carte->LGui, &carte->LCom};
        couches.Face = sfCuCo;
        couches.ContourCu = true;
        couches.Past_Trou = true;
        DefinirMessageSink(&sink);
        // Replaces whatever the clipboard held with plain text, so an EMF found later in the test
        // was put there by the call under test.
        QGuiApplication::clipboard()->setText("avant");
    }
    // The sink is a member and dies with the fixture, so the global pointer is cleared before it
    // dangles.
    void TearDown() override { DefinirMessageSink(nullptr); }

    // Lines of the guides: two units wide (10 / 6 rounded) in ncolor8.
    int Guides()
    {
        // Draws on a recording canvas and counts the LineTo calls whose pen has both the guide
        // width and the guide colour; each comparison adds 0 or 1.
        TCanvasEnregistreur c(3000, 3000);
        DessinerPressePapier(c, couches, carte->PlanMasse, listes);
        int n = 0;
        for (const auto& a : c.AppelsNommes("LineTo")) n += a.Pen.Width == 2 && a.Pen.Color == OptionDessinPV.ncolor[8];
        return n;
    }

    // Gives an empty array when the clipboard holds no EMF, which is what the isEmpty checks rely
    // on.
    QByteArray Emf() const { return QGuiApplication::clipboard()->mimeData()->data("image/emf"); }

    essai::EnvironnementTemporaire env;
    TMessageSinkEnregistreur sink;
    std::unique_ptr<TTypon> carte;
    TListesExport listes;
    TCV couches;
};

} // namespace

TEST_F(PressePapierPV, MetafichierEnCentiemesLuParEmf2svg)
{
    // With an empty document name this test looks only at the clipboard.
    PlacerDansPressePapier(couches, carte->PlanMasse, listes, "", {19000, 15000});
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m->hasFormat("image/emf"));
    EXPECT_TRUE(m->hasFormat("image/svg+xml"));
    EXPECT_TRUE(m->hasFormat("image/png"));
    // For a look: the picture form as another program would paste it.
    QFile png(essai::DossierSortie("impression") + "/presse_papier.png");
    if (png.open(QIODevice::WriteOnly)) png.write(m->data("image/png"));
    const QByteArray b = Emf();
    // In an EMF header the frame rectangle is four 32-bit values at bytes 24 to 39: left, top,
    // right, bottom. They count hundredths of a millimetre, so the size 19000 by 15000 passed
    // above means 190 by 150 mm.
    EXPECT_EQ(Lire32(b, 24), 0);
    EXPECT_EQ(Lire32(b, 28), 0);
    EXPECT_EQ(Lire32(b, 32), 19000);
    EXPECT_EQ(Lire32(b, 36), 15000);
    // The converter is optional. The skip comes after the frame checks, so those still run on a
    // machine without it.
    if (QStandardPaths::findExecutable("emf2svg-conv").isEmpty()) GTEST_SKIP() << "emf2svg-conv absent";
    const QString emf = QString::fromStdString((env.racine / "bloc.emf").string());
    const QString svg = QString::fromStdString((env.racine / "bloc.svg").string());
    QFile f(emf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    // Closing flushes the buffered bytes to disk before the converter, a separate process, opens
    // the file.
    f.close();
    QProcess p;
    p.start("emf2svg-conv", {"-i", emf, "-o", svg});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray texte = s.readAll();
    EXPECT_TRUE(texte.contains("<svg"));
    // Looks for the letters themselves, so a label turned into outlines on the way would fail.
    EXPECT_TRUE(texte.contains("TOURNE"));
}

TEST_F(PressePapierPV, GuidesVisiblesSeulsEtAucunAvecExpCon)
{
    // Default options leave exactly one guide line in the drawing; exp_con then removes it.
    EXPECT_EQ(Guides(), 1);
    OptionDessinPV.exp_con = true;
    EXPECT_EQ(Guides(), 0);
}

TEST_F(PressePapierPV, DegagementsBlancsAvecExpBla)
{
    // Redraws with the current options on each call, and returns the pen colour of the first line
    // from (1250, 500) to (1650, 500). At 50 mm for 500, a unit is a tenth of a millimetre. The
    // result is -1 if no such line was drawn.
    auto coupe = [&] {
        TCanvasEnregistreur c(3000, 3000);
        DessinerPressePapier(c, couches, carte->PlanMasse, listes);
        // The plane's cut along y = 50 mm.
        for (const auto& a : c.AppelsNommes("LineTo"))
            if (a.Args == std::vector<int32_t>{1250, 500, 1650, 500}) return a.Pen.Color;
        return -1;
    };
    // exp_bla is not set here, so white shows that it is on by default.
    EXPECT_EQ(coupe(), clWhite);
    OptionDessinPV.exp_bla = false;
    EXPECT_EQ(coupe(), OptionDessinPV.ncolor[0]);
    // Black and white: the copper too.
    OptionDessinPV.exp_nb = true;
    TCanvasEnregistreur c(3000, 3000);
    DessinerPressePapier(c, couches, carte->PlanMasse, listes);
    for (const auto& a : c.AppelsNommes("Polygon"))
        EXPECT_TRUE(a.Brush.Color == 0 || a.Brush.Color == OptionDessinPV.ncolor[0]) << a.Decrire();
}

TEST_F(PressePapierPV, FichiersWmfEtEmfBesideLeDocument)
{
    OptionDessinPV.exp_wmf = OptionDessinPV.exp_emf = true;
    // Only the path matters: the test never creates carte.pv5, and the metafiles take its folder
    // and base name with their own extensions.
    const std::string doc = (env.racine / "carte.pv5").string();
    PlacerDansPressePapier(couches, carte->PlanMasse, listes, doc, {19000, 15000});
    EXPECT_TRUE(std::filesystem::exists(env.racine / "carte.wmf"));
    EXPECT_TRUE(std::filesystem::exists(env.racine / "carte.emf"));
    EXPECT_TRUE(sink.appels.empty());
    // Writing the files comes in addition to filling the clipboard, not instead of it.
    EXPECT_FALSE(Emf().isEmpty());
    if (QStandardPaths::findExecutable("wmf2svg").isEmpty()) GTEST_SKIP() << "wmf2svg absent";
    QProcess p;
    p.start("wmf2svg", {"-o", QString::fromStdString((env.racine / "carte_wmf.svg").string()),
                        QString::fromStdString((env.racine / "carte.wmf").string())});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(PressePapierPV, DossierInaccessibleAvertitPressePapierRempli)
{
    OptionDessinPV.exp_wmf = OptionDessinPV.exp_emf = true;
    // This folder is never created, so neither metafile can be opened for writing.
    const std::string dossier = (env.racine / "absent").string();
    PlacerDansPressePapier(couches, carte->PlanMasse, listes, dossier + "/carte.pv5", {19000, 15000});
    // Fatal on purpose, since the next lines index both entries. One warning is expected per file,
    // the WMF first.
    ASSERT_EQ(sink.appels.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that leaves the system's reason after the colon free.
    EXPECT_EQ(sink.appels[0].texte.rfind("Impossible de créer le fichier \"" + dossier + "/carte.wmf\" : ", 0), 0u)
        << sink.appels[0].texte;
    EXPECT_EQ(sink.appels[1].texte.rfind("Impossible de créer le fichier \"" + dossier + "/carte.emf\" : ", 0), 0u);
    EXPECT_GT(sink.appels[0].texte.size(), dossier.size() + 45);
    EXPECT_FALSE(Emf().isEmpty());
}

TEST_F(PressePapierPV, LibreOfficeOuvreLesDeuxFichiers)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice absent";
    OptionDessinPV.exp_wmf = OptionDessinPV.exp_emf = true;
    OptionDessinPV.exp_bla = false;
    const QString dossier = QString::fromStdString(env.racine.string());
    PlacerDansPressePapier(couches, carte->PlanMasse, listes, (env.racine / "carte.pv5").string(), {19000, 15000});
    // Both would convert to "carte.png".
    QFile::rename(dossier + "/carte.emf", dossier + "/carte_emf.emf");
    QFile::rename(dossier + "/carte.wmf", dossier + "/carte_wmf.wmf");
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", dossier); // a profile of its own, thrown away afterwards
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(dossier);
    p.start(soffice, {"--headless", "--convert-to", "png", "--outdir", dossier + "/png", dossier + "/carte_emf.emf",
                      dossier + "/carte_wmf.wmf"});
    ASSERT_TRUE(p.waitForFinished(180000));
    // A null image covers both a file that was not converted and one that cannot be read, so the
    // loop needs no separate check of the exit code.
    for (const char* nom : {"carte_emf.png", "carte_wmf.png"}) {
        const QImage im(dossier + "/png/" + nom);
        ASSERT_FALSE(im.isNull()) << p.readAllStandardError().toStdString();
        im.save(essai::DossierSortie("impression") + "/lo_" + nom);
        // The plane's green is there.
        int verts = 0;
        for (int y = 0; y < im.height(); y += 2)
            for (int x = 0; x < im.width(); x += 2) {
                const QRgb c = im.pixel(x, y);
                verts += qGreen(c) > 100 && qRed(c) < 60 && qBlue(c) < 60;
            }
        // Every second pixel is sampled both ways, a quarter of the image, and more than one
        // sample in fifty must be green. A 1000 by 800 image gives 200000 samples and needs over
        // 4000.
        EXPECT_GT(verts, im.width() * im.height() / 4 / 50) << nom;
    }
}

TEST_F(PressePapierPV, TexteDuCoteComposantAvecLaFaceComposant)
{
    auto* t = new TTexteT;
    t->Pos = {5000, 13000};
    t->Text = "COMPOSANT";
    t->Face = sfCo;
    t->Transp = true;
    // listes already holds the address of this list, so the text is seen without rebuilding it.
    carte->LTexte.Add(t);
    auto ecrit = [&] {
        TCanvasEnregistreur c(3000, 3000);
        DessinerPressePapier(c, couches, carte->PlanMasse, listes);
        for (const auto& a : c.AppelsNommes("TextOut"))
            if (a.Texte == "COMPOSANT") return true;
        return false;
    };
    // ContourCu stays off for both drawings, so Face alone decides whether the text appears.
    couches.Face = sfCu;
    couches.ContourCu = false;
    EXPECT_FALSE(ecrit());
    couches.Face = sfCo;
    EXPECT_TRUE(ecrit());
}
