#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>

#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/OutilsImage.h"
#include "support/EnvironnementTemporaire.h"

using namespace platform;

TEST(ImpressionPdf, FixturePrintsOnAnA4PageLikeTheScreen)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = outils::DossierSortie() + "/fixture.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        // At the screen's resolution one printer dot is one screen pixel.
        printer.setResolution(96);
        printer.setColorMode(QPrinter::Color);
        TCanvasQt c(&printer);
        fixture::DessinerFixture(c, false);
    }
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(sortie.contains(QRegularExpression("Pages:\\s+1\\n"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("(A4)")) << sortie.toStdString();

    const QString base = outils::DossierSortie() + "/fixture_pdf";
    QProcess ppm;
    ppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", "-aa", "no", "-aaVector", "no", pdf, base});
    ppm.waitForFinished(60000);
    const QImage page(base + ".png");
    ASSERT_FALSE(page.isNull());

    QImage ecran(800, 600, QImage::Format_RGB32);
    ecran.fill(Qt::white);
    {
        TCanvasQt c(&ecran);
        fixture::DessinerFixture(c, false);
    }
    // The PDF is drawn by another engine: edges may move by a pixel and text
    // is laid out anew, hatch patterns are smoothed by the PDF renderer: hence
    // the neighbourhood and the tolerance.
    EXPECT_LT(outils::PartDifferenteVoisinage(page.copy(0, 0, 800, 600), ecran), 0.05);
    // A page shifted or scaled by a few dots is far off.
    EXPECT_GT(outils::PartDifferenteVoisinage(page.copy(4, 4, 800, 600), ecran), 0.10);
}

// The printer the programs install: the system's default one, or, on a
// system without any, Qt's PDF printer, listed so that the margins and page
// size of new documents are still read from it.
TEST(ImpressionPdf, SansImprimanteLaPdfEstLImprimanteCourante)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this system has a printer";
    TImprimanteQt i;
    EXPECT_EQ(i.Imprimantes(), std::vector<std::string>{"PDF"});
    EXPECT_EQ(i.IndiceImprimante(), 0);
    EXPECT_GT(i.PixelsParPouceX(), 0);
    const TPointCanvas d = i.DecalagePhysique();
    EXPECT_GT(d.X, 0);
    EXPECT_GT(d.Y, 0);
    const TPointCanvas t = i.TaillePhysique();
    EXPECT_LT(t.X, t.Y); // A4 portrait
}

namespace {

// The size of a file, 0 when it is missing.
std::uintmax_t Taille(const std::string& chemin)
{
    std::error_code ec;
    const auto n = std::filesystem::file_size(chemin, ec);
    return ec ? 0 : n;
}

// One job with a line on it.
void ImprimerUneLigne(TImprimante& i)
{
    i.BeginDoc();
    i.Canvas().MoveTo(100, 100);
    i.Canvas().LineTo(1000, 1000);
    i.EndDoc();
}

} // namespace

// The PDF printer of a system without printer has no file: each job asks for
// one (the document's name, in its own folder at first, then in the folder
// last chosen), a cancelled
// choice prints nothing and says nothing, and a job that could not begin
// leaves the printer usable for the next one.
TEST(ImpressionPdf, SansFichierChaqueImpressionDemandeLeFichier)
{
    const std::string dossier = outils::DossierSortie().toStdString() + "/pdf_demande";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    TImprimanteQt i(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    EXPECT_TRUE(i.VersFichier());
    std::vector<std::string> propositions;
    std::string reponse;
    i.ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return reponse;
    };
    i.DefinirTitre("/un/dossier/carte.pv5");

    reponse = dossier + "/premier.pdf";
    ImprimerUneLigne(i);
    EXPECT_GT(Taille(reponse), 0u);
    ASSERT_EQ(propositions.size(), 1u);
    EXPECT_EQ(propositions[0], "/un/dossier/carte.pdf");

    // A file that cannot be written: the job fails to begin...
    reponse = dossier + "/absent/second.pdf";
    EXPECT_THROW(i.BeginDoc(), EPrinterError);
    EXPECT_FALSE(i.Imprime());
    ASSERT_EQ(propositions.size(), 2u);
    EXPECT_EQ(propositions[1], dossier + "/carte.pdf");
    // ...and the printer still takes settings and prints the next one.
    i.DefinirOrientation(poLandscape);
    EXPECT_EQ(i.Orientation(), poLandscape);
    reponse = dossier + "/troisieme";
    ImprimerUneLigne(i);
    EXPECT_GT(Taille(dossier + "/troisieme.pdf"), 0u);
    ASSERT_EQ(propositions.size(), 3u);

    // Cancelled: nothing printed, the cancel told apart from a failure.
    reponse.clear();
    EXPECT_THROW(i.BeginDoc(), EImpressionAnnulee);
    EXPECT_FALSE(i.Imprime());
    reponse = dossier + "/quatrieme.pdf";
    ImprimerUneLigne(i);
    EXPECT_GT(Taille(reponse), 0u);
}

// "Configurer l'imprimante" then "Imprimer" with the PDF file the dialog
// proposes (~/print.pdf): no later job writes that file silently, each asks
// for its own, proposing its document's name (and the part printed) in the
// folder last chosen; where each file went is told.
TEST(ImpressionPdf, ApresLaConfigurationChaqueDocumentProposeSonNom)
{
    essai::EnvironnementTemporaire env;
    const std::filesystem::path cartes = env.racine / "cartes", sorties = env.racine / "sorties";
    std::filesystem::create_directories(cartes);
    std::filesystem::create_directories(sorties);
    TImprimanteQt i(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    QString fichierDuDialogue;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->accept();
        fichierDuDialogue = i.PrinterQt().outputFileName();
    });
    // The dialog names its file, in the home folder.
    i.DialogueConfiguration(nullptr);
    ASSERT_EQ(std::filesystem::path(fichierDuDialogue.toStdString()).parent_path(), env.home)
        << fichierDuDialogue.toStdString();
    EXPECT_TRUE(i.PrinterQt().outputFileName().isEmpty());

    std::vector<std::string> propositions, ecrits;
    std::string reponse;
    i.ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return reponse.empty() ? p : reponse;
    };
    i.FichierEcrit = [&](const std::string& f) { ecrits.push_back(f); };
    struct Travail {
        std::string document, partie, reponse; // reponse empty: the proposition taken
        std::string proposition;
    };
    const std::string carte = (cartes / "carte.pv5").string();
    const std::vector<Travail> travaux{
        {carte, "-cuivre", "", (env.home / "carte-cuivre.pdf").string()},
        {carte, "-composant", (sorties / "composant.pdf").string(), (env.home / "carte-composant.pdf").string()},
        {(cartes / "schema.dr5").string(), "", "", (sorties / "schema.pdf").string()},
        {"Schéma 2", "", "", (sorties / "Schéma 2.pdf").string()},
    };
    for (const Travail& t : travaux) {
        i.DefinirTitre("Folio 1");
        i.DefinirDocument(t.document, t.partie);
        reponse = t.reponse;
        ImprimerUneLigne(i);
        ASSERT_FALSE(propositions.empty());
        EXPECT_EQ(propositions.back(), t.proposition);
        const std::string ecrit = t.reponse.empty() ? t.proposition : t.reponse;
        EXPECT_GT(Taille(ecrit), 0u) << ecrit;
        ASSERT_FALSE(ecrits.empty());
        EXPECT_EQ(ecrits.back(), ecrit);
    }
    EXPECT_EQ(propositions.size(), travaux.size());
    EXPECT_EQ(Taille((env.home / "print.pdf").string()), 0u);
    // Without a document named, the title stands for it.
    i.DefinirTitre((cartes / "bornier.cps").string());
    ImprimerUneLigne(i);
    EXPECT_EQ(propositions.back(), (sorties / "bornier.pdf").string());
}

// A PDF printer made with its file (the tests' printers) never asks.
TEST(ImpressionPdf, AvecSonFichierRienNEstDemande)
{
    const std::string fichier = outils::DossierSortie().toStdString() + "/pdf_fixe.pdf";
    TImprimanteQt i(QString::fromStdString(fichier), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    int demandes = 0;
    i.ChoisirFichierPdf = [&](const std::string&) {
        ++demandes;
        return std::string();
    };
    ImprimerUneLigne(i);
    ImprimerUneLigne(i);
    EXPECT_EQ(demandes, 0);
    EXPECT_GT(Taille(fichier), 0u);
}

// A job the disk cannot hold whole (here a file-size limit) is not told as
// written: it fails with the file's name, the older PDF stays as it was and
// no temporary file is left; the next job, with room again, is written.
TEST(ImpressionPdf, UnPdfEcritEnPartieNEstNiDitEcritNiLaisse)
{
    essai::EnvironnementTemporaire env;
    const std::string fichier = (env.home / "schéma imprimé.pdf").string();
    TImprimanteQt i(QString::fromStdString(fichier), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    std::vector<std::string> ecrits;
    i.FichierEcrit = [&](const std::string& f) { ecrits.push_back(f); };
    auto imprimer = [&i] {
        i.BeginDoc();
        for (int k = 0; k < 40; ++k)
            i.Canvas().TextOut(100, 100 + 80 * k, "Ligne de texte " + std::to_string(k) + " : R1 10k, C2 100nF");
        i.EndDoc();
    };
    imprimer();
    ASSERT_EQ(ecrits, std::vector<std::string>{fichier});
    const std::uintmax_t entier = Taille(fichier);
    ASSERT_GT(entier, 2048u);
    const std::string ancien = "ancienne impression";
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << ancien;

    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant;
    limite.rlim_cur = entier / 2;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::string message;
    try {
        imprimer();
    } catch (const EFileError& e) {
        message = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    // The system's reason, as a save past the limit gives it.
    EXPECT_EQ(message, "Impossible d'écrire le fichier " + fichier + " : fichier trop grand");
    EXPECT_EQ(ecrits.size(), 1u) << "a cut job is not told as written";
    std::ifstream f(fichier, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), ancien);
    EXPECT_TRUE(std::filesystem::is_empty(env.racine / "tmp"));

    imprimer();
    EXPECT_EQ(ecrits.size(), 2u);
    EXPECT_EQ(Taille(fichier), entier);
}

namespace {

// Lines by the ten thousand, in every direction: a page whose compressed
// content takes many of the file's writes.
void DessinerBeaucoup(TCanvas& c, uint32_t graine)
{
    for (int k = 0; k < 30000; ++k) {
        graine = graine * 1664525u + 1013904223u;
        const int x = static_cast<int>(graine >> 20), y = static_cast<int>((graine >> 8) & 0xfff);
        c.MoveTo(x, y);
        c.LineTo(x + static_cast<int>(graine & 0x3ff), y + static_cast<int>((graine >> 3) & 0x3ff));
    }
}

QString PdfInfo(const std::string& fichier)
{
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(fichier)});
    info.waitForFinished(30000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

} // namespace

// A page is written out, compressed, as the next one begins and as the job
// ends: seconds for a page of millions of shapes. Its writes ask the stop
// test again and again; once it says stop, the job is dropped: NewPage or
// EndDoc throws EImpressionArretee, the file stays as it was, no temporary
// file is left, and the test is not asked again. A job dropped while drawn
// (Abort) writes nothing of its drawing at all. The printer then prints the
// next job whole.
TEST(ImpressionPdf, LEcritureDesPagesSArreteQuandOnLeDemande)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    essai::EnvironnementTemporaire env;
    const std::string fichier = (env.home / "carte.pdf").string();
    TImprimanteQt i(QString::fromStdString(fichier), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    int questions = 0, arreterA = 0;
    auto surveiller = [&](int a) {
        questions = 0;
        arreterA = a;
        i.ArretEcriture = [&] { return ++questions == arreterA; };
    };
    // Let run: many writes for each page, as it is put out.
    i.BeginDoc();
    surveiller(0);
    DessinerBeaucoup(i.Canvas(), 1);
    EXPECT_EQ(questions, 0) << "nothing is written while a page is drawn";
    i.NewPage();
    const int questionsPage = questions;
    EXPECT_GT(questionsPage, 4);
    DessinerBeaucoup(i.Canvas(), 2);
    i.EndDoc();
    EXPECT_GT(questions, questionsPage + 4);
    EXPECT_FALSE(i.ArretEcriture);
    EXPECT_TRUE(PdfInfo(fichier).contains(QRegularExpression("Pages:\\s+2\\n")));

    const std::string ancien = "%PDF-1.4 ancien\n";
    auto ancienIntact = [&] {
        std::ifstream f(fichier, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), ancien);
        EXPECT_TRUE(std::filesystem::is_empty(env.racine / "tmp"));
    };
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << ancien;
    {
        SCOPED_TRACE("arrêtée en écrivant la dernière page");
        i.BeginDoc();
        surveiller(3);
        DessinerBeaucoup(i.Canvas(), 1);
        EXPECT_THROW(i.EndDoc(), EImpressionArretee);
        EXPECT_EQ(questions, 3);
        EXPECT_FALSE(i.Imprime());
        ancienIntact();
    }
    {
        SCOPED_TRACE("arrêtée en écrivant la première page, à la suivante");
        i.BeginDoc();
        surveiller(2);
        DessinerBeaucoup(i.Canvas(), 1);
        EXPECT_THROW(i.NewPage(), EImpressionArretee);
        i.Abort();
        EXPECT_EQ(questions, 2);
        ancienIntact();
    }
    {
        SCOPED_TRACE("abandonnée en dessinant");
        i.BeginDoc();
        surveiller(0);
        DessinerBeaucoup(i.Canvas(), 1);
        i.NewPage();
        DessinerBeaucoup(i.Canvas(), 2);
        questions = 0;
        i.Abort();
        EXPECT_EQ(questions, 0) << "the drawing dropped is not written out";
        EXPECT_FALSE(i.ArretEcriture);
        ancienIntact();
    }
    ImprimerUneLigne(i);
    EXPECT_TRUE(PdfInfo(fichier).contains(QRegularExpression("Pages:\\s+1\\n")));
    EXPECT_TRUE(std::filesystem::is_empty(env.racine / "tmp"));
}

// Several documents printed to one PDF are pages of one job, each in its
// own orientation: the page turned takes it from the next page on.
TEST(ImpressionPdf, UnJobPDFChangeDOrientationDUnePageALAutre)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    essai::EnvironnementTemporaire env;
    const std::string fichier = (env.home / "feuilles.pdf").string();
    TImprimanteQt i(QString::fromStdString(fichier), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    i.BeginDoc();
    i.Canvas().TextOut(100, 100, "Feuille 1");
    i.DefinirOrientation(poLandscape);
    i.NewPage();
    EXPECT_EQ(i.Orientation(), poLandscape);
    i.Canvas().TextOut(100, 100, "Feuille 2");
    i.DefinirOrientation(poPortrait);
    i.NewPage();
    i.Canvas().TextOut(100, 100, "Feuille 3");
    i.EndDoc();
    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "3", QString::fromStdString(fichier)});
    info.waitForFinished(30000);
    const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(sortie.contains(QRegularExpression("Page\\s+1 size:\\s+595(\\.\\d+)? x 842"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QRegularExpression("Page\\s+2 size:\\s+842(\\.\\d+)? x 595"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QRegularExpression("Page\\s+3 size:\\s+595(\\.\\d+)? x 842"))) << sortie.toStdString();
}

// The printer's port is the device CUPS gives for it.
TEST(ImpressionPdf, PortDeLImprimanteSelonCups)
{
    essai::EnvironnementTemporaire env;
    env.Programme("lpstat", "[ \"$1\" = -v ] || exit 1\n"
                            "echo \"device for Bureau: ipp://imprimante.local/ipp/print\"\n"
                            "echo \"device for Atelier laser: usb://HP/LaserJet%201020\"\n");
    EXPECT_EQ(platform::PortCups("Bureau"), "ipp://imprimante.local/ipp/print");
    EXPECT_EQ(platform::PortCups("Atelier laser"), "usb://HP/LaserJet%201020");
    EXPECT_EQ(platform::PortCups("Bur"), "");
    EXPECT_EQ(platform::PortCups(""), "");
    EXPECT_EQ(platform::PortDepuisLpstat("device for A: socket://10.0.0.2\r\n", "A"), "socket://10.0.0.2");
    // Without CUPS's client the printer is named alone.
    env.Programme("lpstat", "exit 1");
    EXPECT_EQ(platform::PortCups("Bureau"), "");
}
