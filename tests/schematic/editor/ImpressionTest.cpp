// The print dialog: its preview (page size, paper and margin warnings, the
// option boxes), printing sheets to a PDF printer installed by the test (the
// pages rasterised by pdftoppm and compared with the same walk drawn on a
// picture), and the page setup reached from it.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <array>
#include <fstream>
#include <random>

#include "../model/ConstructionReseau.h"
#include "Support.h"
#include "foundation/Progression.h"
#include "platform/Conversions.h"
#include "platform/qt/DessinEnNombre.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/ApercuImpression.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/Dial104.h"
#include "schematic/editor/Dial114.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/ImpressionDR.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;
using platform::ReponseMessage;

namespace {

// A4 paper, 5 mm unprintable margins, 600 dpi.
class Impression : public TestFenetre {
protected:
    Impression()
    {
        pdf = QString::fromStdString((env.home / "schema.pdf").string());
        platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
            pdf, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5), QPageLayout::Portrait, 600));
    }
    ~Impression() override { platform::DefinirImprimante(nullptr); }

    // n A4 portrait sheets with 5 mm margins, frame rulers on the top and
    // left edges; on sheet i a resistor, a wire, a junction, a label, a text,
    // a rectangle and one drawing with text of each kind, and the title-block
    // text "T<i+1>".
    static void Remplir(TSchema& s, int n)
    {
        reseau::Feuilles(s, n);
        for (int i = 0; i < n; ++i) {
            TFolio& f = *s.Folio(i);
            f.Modele = 3;
            f.MargeH = f.MargeB = f.MargeD = f.MargeG = 500;
            reseau::Dipole(s, "R" + std::to_string(i + 1), {6000, 6000}, i);
            reseau::Fil(s, {3000, 6000 + 100 * i}, {6000, 6000}, i);
            reseau::Jonction(s, {3000, 6000 + 100 * i}, i);
            reseau::Label(s, {3000, 8000}, "NET" + std::to_string(i), i);
            s.ListT.Add(new TTexte(i, {4000, 12000}, "Texte " + std::to_string(i + 1), "", 0, TPolice{}));
            s.ListDst.Add(new TDessinDsT(i, rect, {3000, 14000}, {12000, 20000}, TTraitStyle{0, 30, 0, 0, 1, 0}));
            for (uint8_t k : {fct, flV, flI}) {
                auto* d = new TDessinDaT(i);
                d->Tipe = k;
                d->A1 = {14000 + 2000 * k, 14000};
                d->A2 = {15500 + 2000 * k, 16000};
                d->PosT = {14000 + 2000 * k, 17000};
                d->Text = "D" + std::to_string(k);
                s.ListDat.Add(d);
            }
            f.LCartoucheTex.Add(new TTexte(i, {15000, 27000}, "T" + std::to_string(i + 1), "Titre", 0, TPolice{}));
        }
        s.CalculerDimFolio();
        s.CalculerCadreRepere();
    }

    bool OutilsPdf() const
    {
        return !QStandardPaths::findExecutable("pdftoppm").isEmpty()
            && !QStandardPaths::findExecutable("pdfinfo").isEmpty();
    }
    QString PdfInfo() const
    {
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Page n (from 1) at r dots per inch, without smoothing.
    QImage Page(int n, int r) const
    {
        const QString base = QString::fromStdString((env.home / "page").string());
        QProcess p;
        p.start("pdftoppm", {"-r", QString::number(r), "-f", QString::number(n), "-l", QString::number(n), "-aa",
                             "no", "-aaVector", "no", "-png", "-singlefile", pdf, base});
        p.waitForFinished(120000);
        return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
    }

    // The sheet as the dialog draws it, true scale on a page picture of
    // the given size at r dots per inch: the page's corner on the picture's.
    static QImage Dessin(const TDlg114& d, int32_t folio, QSize taille, int r)
    {
        QImage im(taille, QImage::Format_RGB32);
        im.fill(Qt::white);
        platform::TCanvasQt c(&im);
        const double pas = r / 25.4;
        ReglerDessinFolio(pas, {-platform::Round(4 * pas), -platform::Round(4 * pas)}, d.RB6->isChecked(), cvPP, 1, d.CB8->isChecked());
        d.DessinerSurCanvas(c, folio);
        return im;
    }

    QString pdf;
};

bool Sombre(QRgb p)
{
    return qGray(p) < 128;
}

// Share of the dark pixels of a that have a dark pixel of b within `rayon`.
double Couverture(const QImage& a, const QImage& b, int rayon)
{
    long n = 0, trouves = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Sombre(a.pixel(x, y)))
                continue;
            ++n;
            bool ok = false;
            for (int j = std::max(0, y - rayon); j <= std::min(b.height() - 1, y + rayon) && !ok; ++j)
                for (int i = std::max(0, x - rayon); i <= std::min(b.width() - 1, x + rayon) && !ok; ++i)
                    ok = Sombre(b.pixel(i, j));
            trouves += ok;
        }
    return n == 0 ? 0 : double(trouves) / n;
}

QRect Encre(const QImage& im)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (Sombre(im.pixel(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

TEST_F(Impression, ApercuA4SurA4PuisA3TropGrand)
{
    TSchema s;
    Remplir(s, 1);
    const QString dossier = essai::DossierSortie("schematic_editor");
    {
        TDlg114 d(nullptr, s);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimer le schéma ( PDF )"));
        // One sheet: the count shows on the disabled choices.
        EXPECT_EQ(d.RB110->text(), QStringLiteral("Toutes les feuilles ( 1 )"));
        EXPECT_FALSE(d.RB110->isEnabled());
        EXPECT_FALSE(d.RB120->isEnabled());
        EXPECT_FALSE(d.Btn120->isEnabled());
        EXPECT_FALSE(d.SB1->isEnabled());
        EXPECT_EQ(d.Label6->text(), QStringLiteral("Feuille 1"));
        // 193 x 273: white page, grey beyond (the canvas strokes the
        // outline one pixel right of and below the page).
        const TApercuPage a = MesurerApercu(d.PageV, TDlg114::CoteApercu);
        EXPECT_EQ(a.W, 193);
        EXPECT_EQ(a.H, 273);
        EXPECT_EQ(d.Im.pixel(191, 140), QColor(Qt::white).rgb());
        EXPECT_EQ(d.Im.pixel(195, 140), QColor(0xC0, 0xC0, 0xC0).rgb());
        EXPECT_FALSE(d.FeuilleTropPetite || d.MargesTropPetites);
        EXPECT_TRUE(d.Label7->isHidden());
        d.grab().save(dossier + "/dlg114_a4.png");
        essai::ComparerImage(d.Im, Donnees("impression/apercu_a4.png"), "schematic_editor");
    }
    s.Folio(0)->DimType = ftA3;
    s.Folio(0)->DimPage = {29700, 42000};
    s.CalculerDimFolio();
    TDlg114 d(nullptr, s);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.FeuilleTropPetite);
    EXPECT_FALSE(d.MargesTropPetites);
    EXPECT_EQ(d.Label7->text(), QStringLiteral("Feuille trop petite"));
    EXPECT_FALSE(d.Label7->isHidden());
    // The A4 paper outlined in red inside the A3 page: 210/297 of 193 pixels.
    const int x = platform::Round(21000 * 193.0 / 29700);
    EXPECT_EQ(QColor(d.Im.pixel(x, 100)), QColor(Qt::red)) << x;
    EXPECT_TRUE(d.BtnPrint->isEnabled()) << "printing is still allowed";
    d.grab().save(dossier + "/dlg114_a3.png");
}

TEST_F(Impression, ToutEtRienEtLesCasesRedessinent)
{
    TSchema s;
    Remplir(s, 1);
    TDlg114 d(nullptr, s);
    d.show();
    QApplication::processEvents();
    d.CB20->setChecked(false);
    d.CB9->setChecked(false);
    const QImage avec = d.Im;
    QTest::mouseClick(d.Button7, Qt::LeftButton);
    for (QCheckBox* cb : {d.CB1, d.CB2, d.CB3, d.CB4, d.CB5, d.CB6, d.CB7, d.CB8})
        EXPECT_FALSE(cb->isChecked());
    EXPECT_FALSE(d.CB20->isChecked());
    EXPECT_TRUE(d.CB21->isChecked());
    EXPECT_FALSE(d.CB9->isChecked());
    EXPECT_NE(d.Im, avec) << "the preview is redrawn without the objects";
    QTest::mouseClick(d.Button6, Qt::LeftButton);
    for (QCheckBox* cb : {d.CB1, d.CB2, d.CB3, d.CB4, d.CB5, d.CB6, d.CB7, d.CB8})
        EXPECT_TRUE(cb->isChecked());
    EXPECT_FALSE(d.CB20->isChecked());
    EXPECT_FALSE(d.CB9->isChecked());
    EXPECT_EQ(d.Im, avec);
}

// Only the drawings with text of the kinds checked are drawn.
TEST_F(Impression, DessinsAvecTexteSelonLeurSorte)
{
    TSchema s;
    Remplir(s, 1);
    TDlg114 d(nullptr, s);
    const QSize a4(827, 1169);
    auto encre = [&](QCheckBox* seule) {
        for (QCheckBox* cb : {d.CB1, d.CB2, d.CB3, d.CB4, d.CB5, d.CB6, d.CB7, d.CB20, d.CB21})
            cb->setChecked(cb == seule);
        return Encre(Dessin(d, 0, a4, 100));
    };
    const QRect bloc = encre(d.CB5), tension = encre(d.CB6), courant = encre(d.CB7);
    ASSERT_FALSE(bloc.isNull() || tension.isNull() || courant.isNull());
    // 20 mm apart at 100 dpi.
    EXPECT_NEAR(tension.left() - bloc.left(), 79, 12);
    EXPECT_NEAR(courant.left() - tension.left(), 79, 12);
    EXPECT_TRUE(encre(nullptr).isNull());
}

// Printed to a PDF file, each schematic proposes its own name, not its
// sheet's nor the file chosen for the one before, in the folder last chosen.
TEST_F(Impression, EnPdfChaqueSchemaProposeSonNom)
{
    auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    std::vector<std::string> propositions;
    std::string reponse;
    pdf->ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return reponse.empty() ? p : reponse;
    };
    platform::DefinirImprimante(std::move(pdf));
    const auto schemas = env.home / "schemas", pdfs = env.home / "pdf";
    std::filesystem::create_directories(schemas);
    std::filesystem::create_directories(pdfs);
    struct Cas {
        std::string schema, reponse, proposition;
    };
    for (const Cas& c : std::vector<Cas>{
             {(schemas / "etage.dr5").string(), (pdfs / "etage v1.pdf").string(), (schemas / "etage.pdf").string()},
             {(schemas / "alim.dr5").string(), "", (pdfs / "alim.pdf").string()},
             {"Schéma 3", "", (pdfs / "Schéma 3.pdf").string()}}) {
        TSchema s;
        Remplir(s, 1);
        s.FileName = c.schema;
        reponse = c.reponse;
        TDlg114 d(nullptr, s);
        d.show();
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        EXPECT_TRUE(boite.messages.empty());
        ASSERT_FALSE(propositions.empty());
        EXPECT_EQ(propositions.back(), c.proposition);
        EXPECT_TRUE(std::filesystem::exists(c.reponse.empty() ? c.proposition : c.reponse));
    }
    EXPECT_EQ(propositions.size(), 3u);
}

TEST_F(Impression, DeuxFeuillesSurTroisEnPdfCommeLApercu)
{
    if (!OutilsPdf())
        GTEST_SKIP() << "pdftoppm et pdfinfo absents (scripts/packages.txt)";
    TSchema s;
    Remplir(s, 3);
    TDlg114 d(nullptr, s);
    d.show();
    QApplication::processEvents();
    d.ExecuterDialogue = [](QDialog& dlg) {
        auto& choix = dynamic_cast<TDlg115&>(dlg);
        choix.SetFolio = TSetFolio{0, 2};
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(d.Btn120, Qt::LeftButton);
    EXPECT_TRUE(d.RB120->isChecked());
    EXPECT_EQ(d.Label120->text().toStdString(), "( " + TexteSetFolio(TSetFolio{0, 2}) + " )");
    // Indices past the last sheet, up to 255, are never printed.
    d.SetFolio.Inclure(251);
    d.SetFolio.Inclure(255);
    QTest::mouseClick(d.SB2, Qt::LeftButton);
    EXPECT_EQ(d.Label6->text(), QStringLiteral("Feuille 3"));
    QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    EXPECT_TRUE(boite.messages.empty());
    const QString info = PdfInfo();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    for (int n : {1, 2}) {
        const QImage page = Page(n, 100);
        ASSERT_FALSE(page.isNull());
        const QImage dessin = Dessin(d, n == 1 ? 0 : 2, page.size(), 100);
        EXPECT_GT(Couverture(page, dessin, 2), 0.97) << n;
        EXPECT_GT(Couverture(dessin, page, 2), 0.97) << n;
        if (n == 2) {
            page.save(essai::DossierSortie("schematic_editor") + "/impression_feuille3.png");
            // In black and white the page holds only black and white.
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QRgb p = page.pixel(x, y);
                    ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
                }
        }
    }
}

// Fitting: the working area fills the printable area from its corner, its
// proportions kept.
TEST_F(Impression, AdapterALImprimante)
{
    if (!OutilsPdf())
        GTEST_SKIP() << "pdftoppm absent";
    TSchema s;
    Remplir(s, 1);
    TFolio& f = *s.Folio(0);
    f.MargeH = f.MargeB = f.MargeD = f.MargeG = 2000;
    s.CalculerDimFolio();
    // A rectangle around the working area, drawn alone.
    s.ListDst.FreeObjetPointe();
    s.ListDst.Add(new TDessinDsT(0, rect, {2400, 2400}, {2400 + 17000, 2400 + 25700}, TTraitStyle{0, 30, 0, 0, 1, 0}));
    TDlg114 d(nullptr, s);
    d.show();
    d.RB5->setChecked(true);
    for (QCheckBox* cb : {d.CB1, d.CB2, d.CB3, d.CB5, d.CB6, d.CB7, d.CB20, d.CB21})
        cb->setChecked(false);
    QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    const QImage page = Page(1, 100);
    const QRect encre = Encre(page);
    ASSERT_FALSE(encre.isNull());
    // Printable area 200 x 287 mm from (5, 5) mm; the working area 170 x 257
    // mm grows by 287 / 257.
    const double mm = 100 / 25.4;
    EXPECT_NEAR(encre.top(), 5 * mm, 3);
    EXPECT_NEAR(encre.left(), 5 * mm, 3);
    EXPECT_NEAR(encre.height(), 287 * mm, 4);
    EXPECT_NEAR(encre.width(), 170 * 287.0 / 257 * mm, 4);
}

// Qt's set-up dialog gives a PDF file's page back in portrait; this printer
// does the same.
class PdfRemisEnPortrait : public platform::TImprimanteQt {
public:
    using platform::TImprimanteQt::TImprimanteQt;
    void DialogueConfiguration(void*) override { DefinirOrientation(platform::poPortrait); }
};

// The printer set-up keeps the scale mode and the orientation of a PDF
// file: an A4 landscape sheet still prints on a landscape page, true to scale.
TEST_F(Impression, ConfigurerGardeLEchelleEtLOrientation)
{
    if (!OutilsPdf())
        GTEST_SKIP() << "pdftoppm absent";
    platform::DefinirImprimante(std::make_unique<PdfRemisEnPortrait>(pdf, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5),
                                                                     QPageLayout::Landscape, 600));
    TSchema s;
    Remplir(s, 1);
    TFolio& f = *s.Folio(0);
    f.Orient = poLandscape;
    f.AffecterDimPage();
    s.CalculerDimFolio();
    s.CalculerCadreRepere();
    TDlg114 d(nullptr, s);
    d.show();
    for (QRadioButton* mode : {d.RB5, d.RB4}) {
        mode->setChecked(true);
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        EXPECT_TRUE(mode->isChecked()) << mode->objectName().toStdString();
        EXPECT_EQ(platform::Printer().Orientation(), platform::poLandscape);
    }
    QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    const QImage page = Page(1, 100);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // The frame 5 mm inside the page edges: some 287 mm of ink across.
    const QRect encre = Encre(page);
    EXPECT_GT(encre.width(), 280 * 100 / 25.4);
}

// The shipped template on the PDF printer as Qt makes it (its own margins):
// the preview warns of nothing.
TEST_F(Impression, LeModeleLivreTientSurLImprimantePdf)
{
    QPrinter qt(QPrinter::HighResolution);
    qt.setOutputFormat(QPrinter::PdfFormat);
    const QMarginsF marges = qt.pageLayout().margins(QPageLayout::Millimeter);
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        pdf, QPageSize(QPageSize::A4), marges, QPageLayout::Portrait, 600));
    const std::filesystem::path livree =
        std::filesystem::path(SUITE_TEST_DATA).parent_path().parent_path() / "data" / "bibliotheque";
    TSchema s;
    s.FileName = (livree / "dr-modele" / "normal.dm5").string();
    s.LireFichier();
    TDlg114 d(nullptr, s);
    d.show();
    ASSERT_TRUE(d.RB4->isChecked());
    EXPECT_FALSE(d.Label7->isVisible()) << d.Label7->text().toStdString() << " (Qt's PDF margins " << marges.left()
                                        << ", " << marges.top() << " mm)";
}

TEST_F(Impression, SansImprimante)
{
    platform::DefinirImprimante(nullptr);
    TSchema s;
    Remplir(s, 2);
    TDlg114 d(nullptr, s);
    d.show();
    EXPECT_TRUE(d.ImprimanteAbsente);
    EXPECT_EQ(d.Label5->text(), QStringLiteral("( Aucune imprimante connectée )"));
    EXPECT_EQ(d.Label7->text(), QStringLiteral("( Aucune imprimante connectée )"));
    EXPECT_FALSE(d.BtnPrint->isEnabled());
    EXPECT_FALSE(d.RB5->isEnabled());
    EXPECT_TRUE(d.RB110->isEnabled());
    EXPECT_EQ(d.RB110->text(), QStringLiteral("Toutes les feuilles ( 2 )"));
}

// The page setup accepted from the print dialog marks the document, which
// the print command never does.
TEST_F(Impression, MiseEnPageDepuisLImpressionMarqueLeDocument)
{
    TSchema s;
    Remplir(s, 1);
    s.FileName = (env.home / "impression.dr5").string();
    s.EcrireFichier();
    TChild& c = Ouvrir(s.FileName);
    ASSERT_FALSE(c.Modifie());
    AvecDialogue<TDlg114>(c, &TChild::Btn_Print, [](TDlg114& d) {
        d.ExecuterDialogue = [](QDialog& dlg) {
            auto& page = dynamic_cast<TDlg104&>(dlg);
            page.show();
            page.RB5->click();
            page.OKClick();
            return page.result();
        };
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_EQ(d.PageV.Orient, platform::poLandscape);
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(c.Sch().Folio(0)->Orient, poLandscape);
    EXPECT_TRUE(c.Modifie());
}

} // namespace

namespace {

bool AttenteMontree(const TProgressionEnregistreur& p)
{
    return std::find(p.Textes.begin(), p.Textes.end(), "Impression en cours...") != p.Textes.end();
}

} // namespace

// Printing to a PDF file: the wait window shows once the name is given, as
// the pages are drawn, never under the file question nor after a cancel, and
// is gone before the box that tells a file cannot be written. Two sheets
// share one job and one question.
TEST_F(Impression, LAttenteSuitLeChoixDuFichierPdf)
{
    struct Cas {
        const char* nom;
        int feuilles;
        std::string reponse;
        bool ecrit, avertit;
    };
    for (const Cas& c : std::vector<Cas>{{"une feuille", 1, "a.pdf", true, false},
                                         {"deux feuilles, un job", 2, "b.pdf", true, false},
                                         {"annulé", 1, "", false, false},
                                         {"dossier absent", 1, "absent/c.pdf", false, true}}) {
        SCOPED_TRACE(c.nom);
        auto imprimante =
            std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
        std::vector<bool> attenteALaQuestion;
        const std::string fichier = c.reponse.empty() ? "" : (env.home / c.reponse).string();
        imprimante->ChoisirFichierPdf = [&](const std::string&) {
            attenteALaQuestion.push_back(progression.Visible);
            return fichier;
        };
        platform::DefinirImprimante(std::move(imprimante));
        progression = TProgressionEnregistreur{};
        essai::BoiteSurAttente surAttente(progression);
        TSchema s;
        Remplir(s, c.feuilles);
        TDlg114 d(nullptr, s);
        d.SetFolio = c.feuilles == 2 ? TSetFolio{0, 1} : TSetFolio{0};
        d.show();
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        EXPECT_EQ(attenteALaQuestion, std::vector<bool>{false});
        EXPECT_EQ(AttenteMontree(progression), c.ecrit);
        EXPECT_FALSE(progression.Visible);
        EXPECT_EQ(!fichier.empty() && std::filesystem::exists(fichier), c.ecrit);
        if (c.avertit) {
            ASSERT_EQ(surAttente.messages.size(), 1u);
            EXPECT_NE(surAttente.messages[0].texte.find("c.pdf"), std::string::npos) << surAttente.messages[0].texte;
            EXPECT_EQ(surAttente.attenteVisible, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(surAttente.messages.empty());
        }
    }
}

// Esc while the pages are drawn or written out: the job is dropped where it
// stands, the PDF file left as it was (absent, or the former print), no temporary file left
// behind, nothing said, the wait window gone and the document untouched; the
// same print let run writes the whole file. The wait window is let through
// as the objects are drawn: the sink's clock ticks a second per reading, so
// that each reading is a pass, and no pass follows the stop.
TEST_F(Impression, EchapArreteLImpressionSansToucherAuFichier)
{
    if (!OutilsPdf())
        GTEST_SKIP() << "pdftoppm et pdfinfo absents (scripts/packages.txt)";
    TSchema s;
    Remplir(s, 2);
    for (int folio : {0, 1})
        for (int i = 0; i < 400; ++i)
            reseau::Fil(s, {2000 + 20 * i, 22000}, {2000 + 20 * i, 24000}, folio);
    const size_t fils = static_cast<size_t>(s.ListF.Count());
    double t = 40000;
    progression.Horloge = [&t] { return t += 1.0 / 86400; };
    auto imprimer = [&](int feuilles, int arreterApres) {
        progression = TProgressionEnregistreur{};
        progression.Horloge = [&t] { return t += 1.0 / 86400; };
        progression.ArreterApres = arreterApres;
        TDlg114 d(nullptr, s);
        d.show();
        QApplication::processEvents();
        d.SetFolio = feuilles == 2 ? TSetFolio{0, 1} : TSetFolio{0};
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        return progression.Pompages;
    };
    auto temporaires = [] {
        return QDir(QDir::tempPath()).entryList({"impression-*"}, QDir::Files).size();
    };
    // A whole print first: its passes tell where the second sheet is drawn.
    const int passesUne = imprimer(1, 0);
    const int passesDeux = imprimer(2, 0);
    ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_TRUE(PdfInfo().contains(QRegularExpression("Pages:\\s+2\\n")));
    // Painted as it goes: more than one pass per hundred wires.
    EXPECT_GT(passesUne, 8);
    EXPECT_GT(passesDeux, passesUne + 8);
    EXPECT_TRUE(boite.messages.empty());

    struct Cas {
        const char* nom;
        int feuilles;
        int arreterApres;
        bool ancien;
    };
    for (const Cas& c : std::vector<Cas>{{"à l'ouverture de l'attente", 1, 1, false},
                                         {"au milieu de la feuille", 1, passesUne / 2, false},
                                         {"sur la seconde feuille du job", 2, passesDeux - 2, false},
                                         {"au milieu, sur un ancien fichier", 1, passesUne / 2, true},
                                         {"seconde feuille, sur un ancien fichier", 2, passesDeux - 2, true},
                                         // The last pass is the file's last write.
                                         {"en écrivant le fichier", 1, passesUne, false},
                                         {"en écrivant le job, sur un ancien fichier", 2, passesDeux, true}}) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(pdf.toStdString());
        const std::string ancien = "%PDF-1.4 ancien\n";
        if (c.ancien)
            std::ofstream(pdf.toStdString(), std::ios::binary) << ancien;
        ArretCalcul = false;
        const int passes = imprimer(c.feuilles, c.arreterApres);
        EXPECT_TRUE(ArretCalcul);
        // Nothing drawn after the stop.
        EXPECT_EQ(passes, c.arreterApres);
        EXPECT_EQ(std::filesystem::exists(pdf.toStdString()), c.ancien);
        if (c.ancien) {
            std::ifstream f(pdf.toStdString(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), ancien);
        }
        EXPECT_EQ(temporaires(), 0);
        EXPECT_TRUE(boite.messages.empty());
        EXPECT_FALSE(progression.Visible);
        EXPECT_EQ(static_cast<size_t>(s.ListF.Count()), fils);
    }
    // An Esc left from before (typed in the window) does not stop the next print.
    ArretCalcul = true;
    std::filesystem::remove(pdf.toStdString());
    imprimer(1, 0);
    EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_TRUE(PdfInfo().contains(QRegularExpression("Pages:\\s+1\\n")));
    EXPECT_EQ(temporaires(), 0);
}

// A sheet of shapes by the hundred thousand is previewed through the canvas's
// number mode: its ink falls within a pixel of the painter's, both ways (a
// hundred wires in all directions, each drawn 500 times over).
TEST_F(Impression, ApercuDUneFeuilleDeMilliersDeFormesCommeAuPeintre)
{
    TSchema s;
    Remplir(s, 1);
    for (int copie = 0; copie < 500; ++copie)
        for (int i = 0; i < 100; ++i) {
            const TPoint a{3000 + 150 * i, 9000 + 80 * (i % 7)};
            reseau::Fil(s, a, {a.X + 200 * (i % 5) - 400, a.Y + 3000 + 40 * i}, 0);
        }
    ASSERT_GE(FormesDuFolio(s, 0), platform::FormesDessinEnNombre);
    TDlg114 d(nullptr, s);
    d.show();
    QApplication::processEvents();
    ASSERT_TRUE(d.RB4->isChecked());
    // The same walk by the painter, on the page as the preview places it.
    const TApercuPage a = MesurerApercu(d.PageV, TDlg114::CoteApercu);
    QImage peintre(d.Im.size(), QImage::Format_RGB32);
    peintre.fill(Qt::white);
    {
        platform::TCanvasQt c(&peintre);
        const double pas = double(a.W) * 100 / d.PageV.X;
        ReglerDessinFolio(pas, {-platform::Round(4 * pas), -platform::Round(4 * pas)}, d.RB6->isChecked(), cvPP, 1,
                          d.CB8->isChecked());
        d.DessinerSurCanvas(c, 0);
    }
    // Inside the page's outline only.
    const QRect page(2, 2, a.W - 4, a.H - 4);
    const QImage apercu = d.Im.copy(page), dessin = peintre.copy(page);
    apercu.save(essai::DossierSortie("schematic_editor") + "/apercu_en_nombre.png");
    EXPECT_GT(Couverture(apercu, dessin, 1), 0.99);
    EXPECT_GT(Couverture(dessin, apercu, 1), 0.99);
}

namespace {

// n symbols piled in a square of `cote` whose corner lies 5 cm in from the
// page's, with three circles each of a pen `trait` wide, of radii from
// rayons[0] to rayons[1], around points of the square (hundredths of a
// millimetre); their reference and value in a band under it.
void SymbolesEntasses(TSchema& s, int n, int32_t cote, std::array<int32_t, 2> rayons, int32_t trait)
{
    std::mt19937 alea(11);
    auto au = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    for (int i = 0; i < n; ++i) {
        const TPoint p{au(5000, 5000 + cote), 5000 + cote + rayons[1] + 500};
        TSymbole* sym = reseau::Symbole(s, "R" + std::to_string(i + 1), {}, 0, "10k");
        sym->Champ[1].Pos = {p.X, p.Y - 200};
        sym->Champ[2].Pos = {p.X, p.Y + 300};
        for (int k = 0; k < 3; ++k) {
            auto* a = new TArc;
            a->Pos = {au(5000, 5000 + cote), au(5000, 5000 + cote)};
            a->Rayon = au(rayons[0], rayons[1]);
            a->Debut = 0;
            a->Fin = 360;
            a->Width = trait;
            sym->LAr.Add(a);
        }
    }
}

} // namespace

// A sheet of symbols piled on one another prints past SeuilRecouvrement
// without the shapes that shapes of their colour painted over, in black and
// white and in colours (blue circles, black texts, red pins): the file is
// smaller, and its page the same to the pixel at 300 dpi and, on the pile's
// corner, at 1200 dpi.
TEST_F(Impression, SymbolesEntassesLaPageResteLaMeme)
{
    if (!OutilsPdf())
        GTEST_SKIP() << "pdftoppm absent";
    TSchema s;
    reseau::Feuilles(s, 1);
    SymbolesEntasses(s, 100, 1500, {200, 600}, 300);
    auto rendre = [&](int dpi) {
        const QString base = QString::fromStdString((env.home / "pile").string());
        // The pile and its band at 300 dpi; at 1200, the core of the pile.
        const int debut = dpi * (dpi > 300 ? 50 : 35) / 25.4, cote = dpi * (dpi > 300 ? 10 : 50) / 25.4;
        QProcess p;
        p.start("pdftoppm", {"-r", QString::number(dpi), "-x", QString::number(debut), "-y", QString::number(debut),
                             "-W", QString::number(cote), "-H", QString::number(cote), "-singlefile", pdf, base});
        p.waitForFinished(120000);
        return QImage(base + ".ppm").convertToFormat(QImage::Format_RGB32);
    };
    for (bool nb : {true, false}) {
        SCOPED_TRACE(nb ? "noir et blanc" : "couleurs");
        std::vector<QImage> pages[2];
        qint64 octets[2] = {};
        for (int k = 0; k < 2; ++k) {
            QFile::remove(pdf);
            TDlg114 d(nullptr, s);
            d.show();
            QApplication::processEvents();
            (nb ? d.RB6 : d.RB7)->setChecked(true);
            d.SeuilRecouvrement = k == 0 ? SIZE_MAX : 0;
            QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
            ASSERT_TRUE(boite.messages.empty());
            ASSERT_TRUE(QFile::exists(pdf));
            octets[k] = QFileInfo(pdf).size();
            // Finely in black and white only: a picture at 1200 dpi takes
            // seconds.
            for (int dpi : {300, 1200})
                if (dpi == 300 || nb)
                    pages[k].push_back(rendre(dpi));
        }
        EXPECT_LT(octets[1], octets[0]);
        for (size_t i = 0; i < pages[0].size(); ++i) {
            SCOPED_TRACE(i == 0 ? "300 dpi" : "1200 dpi");
            const QImage &tout = pages[0][i], &sans = pages[1][i];
            ASSERT_FALSE(tout.isNull());
            ASSERT_EQ(tout.size(), sans.size());
            int encre = 0, ecarts = 0;
            for (int y = 0; y < tout.height(); ++y)
                for (int x = 0; x < tout.width(); ++x) {
                    encre += tout.pixel(x, y) != qRgb(255, 255, 255);
                    ecarts += tout.pixel(x, y) != sans.pixel(x, y);
                }
            EXPECT_GT(encre, tout.width() * tout.height() / 4);
            EXPECT_EQ(ecarts, 0);
        }
    }
}

// Past SeuilRecouvrement, what a sheet of symbols piled over the whole page
// sends to the printer stays the same however many are piled: the file of
// four thousand is hardly larger than the file of a thousand.
TEST_F(Impression, SymbolesEntassesEnvoientUnNombreBorne)
{
    auto octets = [&](int n) {
        TSchema s;
        Remplir(s, 1);
        // Circles of a 1 cm pen across the page and past its edges.
        SymbolesEntasses(s, n, 10000, {10000, 25000}, 1000);
        QFile::remove(pdf);
        TDlg114 d(nullptr, s);
        d.show();
        QApplication::processEvents();
        d.SeuilRecouvrement = 0;
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        EXPECT_TRUE(boite.messages.empty());
        return QFileInfo(pdf).size();
    };
    const qint64 mille = octets(1000), quatreMille = octets(4000);
    EXPECT_GT(mille, 0);
    EXPECT_LT(quatreMille, mille + mille / 10);
}
