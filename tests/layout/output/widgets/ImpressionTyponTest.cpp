// The layout drawn on pictures, printed to PDF through the print dialog
// (pages turned into pictures by pdftoppm and probed), and the page setup.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "foundation/Progression.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/CarteImpression.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/impression.h"
#include "layout/output/widgets/Dial104.h"
#include "layout/output/widgets/Dial116.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/ComparaisonImages.h"
#include "support/EnvironnementTemporaire.h"

using namespace platform;
namespace fs = std::filesystem;
using namespace impression_essai;

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/";

std::string S(const QString& q) { return q.toStdString(); }

// The layout at 10 pixels per millimetre, the page's 7.62 mm shift left out,
// colours as the program's defaults, clearances white.
QImage Dessin(const TTypon& t, int largeur, int hauteur, bool nb = false)
{
    InstallerFabriqueBitmapQt();
    QImage im(largeur, hauteur, QImage::Format_RGB32);
    im.fill(Qt::white);
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.NB = nb;
    ParamExtCAO.Decal = {-76, -76};
    OptionDessinPV = TOptionDessinPV{};
    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCu | sfCo | sfIm;
    ParamExtPV.FaceCMS = sfCuCo;
    ParamExtPV.Bordure = ParamExtPV.PmVide = ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.ColorNo = OptionDessinPV.ncolor[6];
    ParamExtPV.Pastille.ColorCu = OptionDessinPV.ncolor[11];
    ParamExtPV.Pastille.ColorCo = OptionDessinPV.ncolor[12];
    ParamExtPV.Pastille.ColorTr = clWhite;
    ParamExtPV.Contour.FaceCu = OptionDessinPV.ncolor[7];
    ParamExtPV.Contour.FaceCo = OptionDessinPV.ncolor[5];
    TCanvasQt c(&im);
    DessinerTyponExt(c, t);
    return im;
}

QRect Encre(const QImage& im, QRect zone = {})
{
    if (zone.isNull()) zone = im.rect();
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace

TEST(DessinTyponImage, CarteEssaiEtPetiteCarteCommeLesReferences)
{
    auto essai = TTypon::Ouvrir(Donnees + "carte_essai.pv5");
    ASSERT_TRUE(essai);
    essai::ComparerImage(Dessin(*essai, 900, 600), Donnees + "impression/carte_essai_ext.png", "impression");
    auto petite = CarteImpression();
    essai::ComparerImage(Dessin(*petite, 1900, 1500), Donnees + "impression/carte_impression_ext.png", "impression");
}

TEST(DessinTyponImage, TexteMiroirDansLaBoiteDuTexteDroit)
{
    auto t = std::make_unique<TTypon>();
    auto* x = new TTexteT;
    x->Pos = {5000, 2000};
    x->Text = "Miroir 12";
    x->Police.Haut = 500;
    x->Align = 2;
    x->Transp = true;
    x->Face = sfCu;
    t->LTexte.Add(x);
    const QImage droit = Dessin(*t, 700, 400, true);
    x->EnMiroir = true;
    const QImage miroir = Dessin(*t, 700, 400, true);
    InstallerFabriqueBitmapQt();
    QImage vide(700, 400, QImage::Format_RGB32);
    TCanvasQt c(&vide);
    TPoint hg, bd;
    CalculerCadreTexteExt(c, *x, hg, bd);
    const QRect boite(QPoint(hg.X, hg.Y), QPoint(bd.X - 1, bd.Y - 1));
    const QRect a = Encre(droit), b = Encre(miroir);
    ASSERT_FALSE(b.isNull());
    EXPECT_TRUE(boite.contains(a)) << a.x() << "," << a.y() << " " << a.width() << "x" << a.height();
    EXPECT_TRUE(boite.contains(b)) << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    // Mirrored about the box's vertical axis: the ink keeps its extent.
    EXPECT_NEAR(b.left() - boite.left(), boite.right() - a.right(), 1);
    EXPECT_NEAR(b.right() - boite.left(), boite.right() - a.left(), 1);
}

namespace {

// A PDF printer: A4, 5 mm margins, 600 dpi.
class ImpressionPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallerFabriqueBitmapQt();
        pdf = QString::fromStdString((env.racine / "page.pdf").string());
        Installer();
        OptionDessinPV = TOptionDessinPV{};
    }
    void TearDown() override { DefinirImprimante(nullptr); }

    void Installer()
    {
        DefinirImprimante(std::make_unique<TImprimanteQt>(pdf, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5),
                                                          QPageLayout::Portrait, 600));
    }

    // pdfinfo's lines, empty when the tool is missing.
    QString PdfInfo()
    {
        QProcess p;
        p.start("pdfinfo", {pdf});
        if (!p.waitForFinished(60000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QImage Page300()
    {
        const QString base = QString::fromStdString((env.racine / "page").string());
        QProcess p;
        p.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, base});
        p.waitForFinished(120000);
        return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
    }

    bool OutilsPdf() const
    {
        return !QStandardPaths::findExecutable("pdftoppm").isEmpty()
            && !QStandardPaths::findExecutable("pdfinfo").isEmpty();
    }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TProgressionEnregistreur progression;
    TProgressionTemporaire progressionT{progression};
    QString pdf;
};

// The centre of the ink near a point of the page at 300 dpi.
QPointF Centre(const QImage& page, QPointF p, int rayon = 40)
{
    const QRect r = Encre(page, QRect(int(p.x()) - rayon, int(p.y()) - rayon, 2 * rayon, 2 * rayon));
    return QRectF(r).center();
}

// Pixels per hundredth of a millimetre at 300 dpi, the 7.62 mm shift made.
QPointF Pixel(TPoint p)
{
    const double k = 300 / 2540.0;
    return {(p.X - 762) * k, (p.Y - 762) * k};
}

} // namespace

TEST_F(ImpressionPdf, CuivreEnNoirEtBlancUnePageA4OuLesPastillesTombentJuste)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdftoppm et pdfinfo absents (scripts/packages.txt)";
    auto t = CarteImpression();
    {
        TDlg116 d(*t);
        d.show();
        EXPECT_EQ(S(d.windowTitle()), "Imprimer le typon ( PDF )");
        EXPECT_TRUE(d.RB1->isChecked());
        EXPECT_TRUE(d.RB6->isChecked());
        EXPECT_TRUE(d.CB21->isChecked());
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    }
    EXPECT_EQ(progression.Caption, "Impression en cours...");
    EXPECT_FALSE(progression.Visible);
    const QString info = PdfInfo();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << S(info);
    EXPECT_TRUE(info.contains("(A4)")) << S(info);
    const QImage page = Page300();
    ASSERT_NEAR(page.width(), 2480, 1);
    ASSERT_NEAR(page.height(), 3508, 1);
    // The round pad 100 mm right of and below the corner, the square one 25.4 mm further.
    const QPointF rond = Centre(page, Pixel(PadRond)), carre = Centre(page, Pixel(PadCarre));
    EXPECT_NEAR(rond.x(), 100 / 25.4 * 300, 1.5);
    EXPECT_NEAR(rond.y(), 100 / 25.4 * 300, 1.5);
    EXPECT_NEAR(carre.x() - rond.x(), 300, 1);
    // 1 mm is 11.8 pixels. The disc is black 0.95 mm above its centre (outside a
    // hexagon of the same size) and white at 0.9 mm along both axes; the square
    // is black there; both holes are white.
    auto noir = [&](QPointF c, double dx, double dy) {
        return qGray(page.pixel(int(std::lround(c.x() + dx * 11.81)), int(std::lround(c.y() + dy * 11.81)))) < 128;
    };
    EXPECT_TRUE(noir(rond, 0, -0.93));
    EXPECT_FALSE(noir(rond, 0.85, 0.85));
    EXPECT_TRUE(noir(carre, 0.85, 0.85));
    EXPECT_TRUE(noir(carre, 0.85, -0.85));
    EXPECT_FALSE(noir(rond, 0, 0));
    EXPECT_FALSE(noir(carre, 0, 0));
    // The off-centre pad's hole, across its 1.5 mm high copper: 0.4 mm instead of 0.8.
    const QPoint exc = Pixel(PadExcentre).toPoint();
    int blancs = 0;
    for (int y = exc.y() - 8; y <= exc.y() + 8; ++y) blancs += qGray(page.pixel(exc.x(), y)) >= 128;
    EXPECT_NEAR(blancs, 0.4 * 11.81, 2);
}

TEST_F(ImpressionPdf, CarteEssaiCommeLaReference)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdftoppm absent";
    auto t = TTypon::Ouvrir(Donnees + "carte_essai.pv5");
    ASSERT_TRUE(t);
    {
        TDlg116 d(*t);
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    }
    // The board lies in the top left quarter of the page.
    const QImage quart = Page300().copy(0, 0, 1240, 1000);
    essai::ComparerImage(quart, Donnees + "impression/carte_essai_cuivre_300dpi.png", "impression");
}

TEST_F(ImpressionPdf, SuperpositionEnUnJobRienDeCocheEchelleDeux)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdfinfo absent";
    auto t = CarteImpression();
    {
        TDlg116 d(*t);
        d.show();
        d.RB4->setChecked(true);
        EXPECT_TRUE(d.CBsup1->isEnabled());
        EXPECT_FALSE(d.RBCMSCu->isEnabled());
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Précisez ce qu'il faut imprimer."});
        EXPECT_FALSE(QFile::exists(pdf));
        d.CBsup1->setChecked(true);
        d.CBSup3->setChecked(true);
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    }
    EXPECT_TRUE(PdfInfo().contains(QRegularExpression("Pages:\\s+1\\n")));
    // Copper and silkscreen on the one page: the copper track and the border.
    const QImage page = Page300();
    page.save(essai::DossierSortie("impression") + "/superposition_300dpi.png");
    EXPECT_LT(qGray(page.pixel(QPoint(Pixel({6000, 4000}).toPoint()))), 128);
    EXPECT_LT(qGray(page.pixel(QPoint(Pixel({10000, 2762}).toPoint()))), 128);

    // An A3 sheet at scale 2 on the A4 printer: flagged in the preview, printed all the same.
    QFile::remove(pdf);
    Installer();
    t->Div->Feuille->Tipe = ftA3;
    t->Div->Feuille->DimPage = {29700, 42000};
    for (int32_t* m : {&t->Div->Feuille->MargeH, &t->Div->Feuille->MargeB, &t->Div->Feuille->MargeD,
                       &t->Div->Feuille->MargeG})
        *m = 1000;
    TDlg116 d(*t);
    d.show();
    d.CB21->click();
    d.SN1->SetValeurR(2);
    EXPECT_TRUE(d.FeuilleTropPetite);
    EXPECT_EQ(S(d.L7->text()), "Feuille trop petite");
    EXPECT_FALSE(d.L7->isHidden());
    QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_DOUBLE_EQ(ParamImpCAO.Zoom, 2);
}

TEST_F(ImpressionPdf, CentrerDeuxFoisImprimerFermerLaisseLeDocument)
{
    auto t = CarteImpression();
    TStringList avant, apres;
    t->Ecrire(avant);
    {
        TDlg116 d(*t);
        d.show();
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_NE(d.Decalage, TPoint(0, 0));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        QTest::mouseClick(d.BtnFermer, Qt::LeftButton);
    }
    t->Ecrire(apres);
    EXPECT_EQ(avant.Text(), apres.Text());
}

// The PDF printer of a system without printer: "Imprimer" straight after
// the dialog opens asks for the file and prints, every time; a file that
// cannot be written is reported and the next print works; Cancel in the
// file choice prints nothing and says nothing.
TEST_F(ImpressionPdf, SansFichierLImpressionDemandeLeFichierAChaqueFois)
{
    auto standIn = std::make_unique<TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    TImprimanteQt* imprimante = standIn.get();
    DefinirImprimante(std::move(standIn));
    std::string reponse;
    int demandes = 0;
    imprimante->ChoisirFichierPdf = [&](const std::string&) {
        ++demandes;
        return reponse;
    };
    auto t = CarteImpression();
    auto imprimer = [&](const std::string& fichier) {
        reponse = fichier;
        TDlg116 d(*t);
        d.show();
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    };
    const std::string un = (env.racine / "un.pdf").string(), deux = (env.racine / "deux.pdf").string();
    imprimer(un);
    EXPECT_TRUE(std::filesystem::exists(un));
    EXPECT_TRUE(boite.messages.empty());
    const std::string absent = (env.racine / "absent" / "x.pdf").string();
    imprimer(absent);
    ASSERT_EQ(boite.Textes(),
              std::vector<std::string>{"Impossible d'écrire le fichier " + absent + " : fichier ou dossier introuvable"});
    imprimer(deux);
    EXPECT_TRUE(std::filesystem::exists(deux));
    boite.messages.clear();
    imprimer("");
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_EQ(demandes, 4);
    EXPECT_FALSE(progression.Visible);
}

// Each face of a board printed to a PDF file proposes a file of its own,
// named after the board and the face, in the folder last chosen (the board's
// own at first), so that the copper print does not overwrite the component
// one; each file written is told.
TEST_F(ImpressionPdf, ChaqueFaceProposeSonPropreFichier)
{
    auto standIn = std::make_unique<TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    TImprimanteQt* imprimante = standIn.get();
    DefinirImprimante(std::move(standIn));
    const fs::path cartes = env.racine / "cartes", fab = env.racine / "fab";
    fs::create_directories(cartes);
    fs::create_directories(fab);
    std::string reponse;
    std::vector<std::string> propositions, ecrits;
    imprimante->ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return reponse.empty() ? p : reponse;
    };
    imprimante->FichierEcrit = [&](const std::string& f) { ecrits.push_back(f); };
    auto t = CarteImpression();
    t->NomFichier = (cartes / "ma carte.pv5").string();
    struct Cas {
        QRadioButton* TDlg116::*face;
        std::string reponse; // empty: the proposition taken
        fs::path proposition;
    };
    const std::vector<Cas> cas{
        {&TDlg116::RB1, "", cartes / "ma carte-cuivre.pdf"},
        {&TDlg116::RB2, (fab / "composant.pdf").string(), cartes / "ma carte-composant.pdf"},
        {&TDlg116::RB3, "", fab / "ma carte-implantation.pdf"},
        {&TDlg116::RB4, "", fab / "ma carte-superposition.pdf"},
        {&TDlg116::RB1, "", fab / "ma carte-cuivre.pdf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.proposition.string());
        reponse = c.reponse;
        TDlg116 d(*t);
        d.show();
        (d.*c.face)->click();
        d.CBsup1->setChecked(true);
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        ASSERT_FALSE(propositions.empty());
        EXPECT_EQ(propositions.back(), c.proposition.string());
        const std::string ecrit = c.reponse.empty() ? c.proposition.string() : c.reponse;
        EXPECT_TRUE(fs::exists(ecrit));
        ASSERT_FALSE(ecrits.empty());
        EXPECT_EQ(ecrits.back(), ecrit);
    }
    EXPECT_EQ(propositions.size(), cas.size());
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(ImpressionPdf, SansImprimanteEtOnglets)
{
    auto t = CarteImpression();
    const char* sortie = std::getenv("SUITE_ECRANS");
    {
        TDlg116 d(*t);
        d.show();
        for (int i = 0; i < 4; ++i) {
            d.PageControl1->setCurrentIndex(i);
            const QImage ecran = d.grab().toImage();
            EXPECT_FALSE(ecran.isNull());
            if (sortie) ecran.save(QString("%1/dlg116_%2.png").arg(sortie).arg(i));
        }
        TDlg104 p(*t->Div->Feuille);
        p.show();
        if (sortie) p.grab().toImage().save(QString("%1/dlg104.png").arg(sortie));
    }
    DefinirImprimante(nullptr);
    TDlg116 d(*t);
    d.show();
    EXPECT_EQ(S(d.windowTitle()), "Imprimer le typon  ( Aucune imprimante connectée )");
    EXPECT_EQ(S(d.Label5->text()), "( Aucune imprimante connectée )");
    EXPECT_EQ(S(d.L7->text()), "( Aucune imprimante connectée )");
    EXPECT_FALSE(d.BtnPrint->isEnabled());
    if (sortie) d.grab().toImage().save(QString("%1/dlg116_sans.png").arg(sortie));
}

TEST_F(ImpressionPdf, MiseEnPage)
{
    T1Feuille f("titre");
    f.MargeH = f.MargeB = f.MargeD = f.MargeG = 500;
    const std::string avant = f.EcrireFichier();
    {
        TDlg104 d(f);
        d.show();
        EXPECT_EQ(d.SN1->GetValeurI(), 210);
        d.RB5->click();
        EXPECT_EQ(d.SN1->GetValeurI(), 297);
        EXPECT_EQ(d.SN2->GetValeurI(), 210);
        EXPECT_EQ(f.EcrireFichier(), avant);
        d.RB2->click();
        EXPECT_EQ(d.SN1->GetValeurI(), 420);
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    }
    EXPECT_EQ(f.EcrireFichier(), avant);

    // Custom 400 mm wide on the A4 printer: the question; No keeps the dialog open.
    TDlg104 d(f);
    d.show();
    d.RB3->click();
    d.SN1->SetValeurI(5);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(d.SN1->GetValeurI(), 2);
    d.SN1->SetValeurI(400);
    boite.reponses = {ReponseMessage::Non};
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Feuille trop petite\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?");
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(f.EcrireFichier(), avant);
    // A 2 mm top margin against the printer's 5 mm.
    d.SN1->SetValeurI(200);
    d.SN3->SetValeurR(2);
    boite.reponses = {ReponseMessage::Oui};
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[1].texte,
              "Marge(s) (  Haute ) trop petite(s)\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(f.Tipe, ftPerso);
    EXPECT_EQ(f.DimPage, TPoint(20000, 29700));
    EXPECT_EQ(f.MargeH, 200);
}

TEST_F(ImpressionPdf, TitreEnHautDansLApercuEtSurLaPage)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdftotext absent";
    auto t = CarteImpression();
    t->Div->Feuille->Titre.Text = "Carte d'essai";
    {
        TDlg116 d(*t);
        d.show();
        EXPECT_FALSE(d.CB11->isEnabled());
        d.RB9->click();
        EXPECT_TRUE(d.CB11->isEnabled());
        d.CB11->click();
        EXPECT_EQ(S(d.Panel2->text()), "Carte d'essai");
        // Without the title dialog the title cannot be changed here.
        EXPECT_FALSE(d.Button5->isEnabled());
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
    }
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    // The title first, above the board's texts.
    EXPECT_TRUE(texte.trimmed().startsWith("Carte d'essai")) << S(texte);
}

// Printing to a PDF file, one face or superposed layers: the wait window
// shows once the file is named, as the pages are drawn, never under the file
// question nor after a cancel, and is gone before the box that tells a file
// cannot be written.
TEST_F(ImpressionPdf, LAttenteSuitLeChoixDuFichierPdf)
{
    auto standIn = std::make_unique<TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    TImprimanteQt* imprimante = standIn.get();
    DefinirImprimante(std::move(standIn));
    std::string reponse;
    std::vector<bool> attenteALaQuestion;
    imprimante->ChoisirFichierPdf = [&](const std::string&) {
        attenteALaQuestion.push_back(progression.Visible);
        return reponse;
    };
    auto t = CarteImpression();
    struct Cas {
        const char* nom;
        bool superpose;
        std::string fichier;
        bool ecrit, avertit;
    };
    for (const Cas& c : std::vector<Cas>{{"une face", false, "a.pdf", true, false},
                                         {"superposition", true, "b.pdf", true, false},
                                         {"une face, annulé", false, "", false, false},
                                         {"superposition, annulé", true, "", false, false},
                                         {"une face, dossier absent", false, "absent/c.pdf", false, true},
                                         {"superposition, dossier absent", true, "absent/d.pdf", false, true}}) {
        SCOPED_TRACE(c.nom);
        reponse = c.fichier.empty() ? "" : (env.racine / c.fichier).string();
        attenteALaQuestion.clear();
        progression = TProgressionEnregistreur{};
        essai::BoiteSurAttente surAttente(progression);
        {
            TDlg116 d(*t);
            d.show();
            if (c.superpose) {
                d.RB4->setChecked(true);
                d.CBsup1->setChecked(true);
                d.CBSup3->setChecked(true);
            }
            QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        }
        EXPECT_EQ(attenteALaQuestion, std::vector<bool>{false});
        const auto& textes = progression.Textes;
        EXPECT_EQ(std::count(textes.begin(), textes.end(), "Impression en cours..."), c.ecrit ? 1 : 0);
        EXPECT_FALSE(progression.Visible);
        EXPECT_EQ(!reponse.empty() && std::filesystem::exists(reponse), c.ecrit);
        if (c.avertit) {
            ASSERT_EQ(surAttente.messages.size(), 1u);
            EXPECT_EQ(surAttente.attenteVisible, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(surAttente.messages.empty());
        }
    }
}

// Esc while a face or the superposed layers are drawn or written out: the
// job is dropped where it stands (no pass of the wait window after the stop), the PDF file
// left as it was, absent or the former print, no temporary file left, nothing
// said; the board untouched. Let run, the same print writes its page. The
// sink's clock ticks a second per reading, so that each reading is a pass.
TEST_F(ImpressionPdf, EchapArreteLImpressionSansToucherAuFichier)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdfinfo absent";
    auto t = CarteImpression();
    for (int i = 0; i < 800; ++i)
        t->LSeg.Add(new TSegment({3000 + 20 * i, 14000}, {3000 + 20 * i, 16000}, 0, 3, i % 2 ? fCu : fCo, 10));
    const int segments = t->LSeg.Count();
    double horloge = 40000;
    auto imprimer = [&](bool superpose, int arreterApres) {
        progression = TProgressionEnregistreur{};
        progression.Horloge = [&horloge] { return horloge += 1.0 / 86400; };
        progression.ArreterApres = arreterApres;
        TDlg116 d(*t);
        d.show();
        if (superpose) {
            d.RB4->setChecked(true);
            d.CBsup1->setChecked(true);
            d.CBsup2->setChecked(true);
        }
        QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
        return progression.Pompages;
    };
    auto temporaires = [] { return QDir(QDir::tempPath()).entryList({"impression-*"}, QDir::Files).size(); };
    const int passesFace = imprimer(false, 0);
    const int passesDeux = imprimer(true, 0);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfInfo().contains(QRegularExpression("Pages:\\s+1\\n")));
    // Painted as it goes.
    EXPECT_GT(passesFace, 8);
    EXPECT_GT(passesDeux, passesFace + 8);
    struct Cas {
        const char* nom;
        bool superpose;
        int arreterApres;
        bool ancien;
    };
    for (const Cas& c : std::vector<Cas>{{"à l'ouverture de l'attente", false, 1, false},
                                         {"au milieu de la face", false, passesFace / 2, false},
                                         {"sur la seconde couche", true, passesDeux - 2, false},
                                         {"au milieu, sur un ancien fichier", false, passesFace / 2, true},
                                         {"seconde couche, sur un ancien fichier", true, passesDeux - 2, true},
                                         // The last pass is the file's last write.
                                         {"en écrivant le fichier", false, passesFace, false},
                                         {"en écrivant les couches, sur un ancien fichier", true, passesDeux, true}}) {
        SCOPED_TRACE(c.nom);
        QFile::remove(pdf);
        const QByteArray ancien = "%PDF-1.4 ancien\n";
        if (c.ancien) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        const int passes = imprimer(c.superpose, c.arreterApres);
        EXPECT_TRUE(ArretCalcul);
        EXPECT_EQ(passes, c.arreterApres);
        EXPECT_EQ(QFile::exists(pdf), c.ancien);
        if (c.ancien) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), ancien);
        }
        EXPECT_EQ(temporaires(), 0);
        EXPECT_TRUE(boite.messages.empty());
        EXPECT_FALSE(progression.Visible);
        EXPECT_EQ(t->LSeg.Count(), segments);
    }
    ArretCalcul = false;
}

// The tracks left out under the others (see TParamImpPV::SeuilRecouvrement)
// leave the printed page as it was, smoothed tracks and square-ended ones: at
// 300 and 1200 dpi its pixels are those of the page where every track is
// sent, but for the smoothing of a few edge pixels where fewer tracks
// overlap; the file is smaller.
TEST_F(ImpressionPdf, PistesRecouvertesLaPageResteLaMeme)
{
    if (!OutilsPdf()) GTEST_SKIP() << "pdftoppm absent";
    // 400 tracks in a square of 25 cm: its tracks' ends on paper, at a tenth
    // of the scale, lie 10 to 45 mm from its corner.
    auto t = std::make_unique<TTypon>();
    t->NomFichier = "entassees.pv5";
    PistesAuHasard(*t, 400, {20000, 20000}, 25000);
    auto rendre = [&](int dpi) {
        const QString base = QString::fromStdString((env.racine / "page").string());
        // The whole square at 300 dpi, its top left corner at 1200.
        const int debut = dpi * 8 / 25.4, cote = dpi * (dpi > 300 ? 20 : 40) / 25.4;
        QProcess p;
        p.start("pdftoppm", {"-r", QString::number(dpi), "-x", QString::number(debut), "-y", QString::number(debut), "-W",
                             QString::number(cote), "-H", QString::number(cote), "-gray", "-singlefile", pdf, base});
        p.waitForFinished(120000);
        return QImage(base + ".pgm").convertToFormat(QImage::Format_Grayscale8);
    };
    for (bool lisser : {true, false}) {
        SCOPED_TRACE(lisser ? "arrondies" : "carrees");
        std::vector<QImage> pages[2];
        qint64 octets[2] = {};
        for (int k = 0; k < 2; ++k) {
            QFile::remove(pdf);
            Installer();
            ParamImpPV.SeuilRecouvrement = k == 0 ? SIZE_MAX : 0;
            {
                TDlg116 d(*t);
                d.show();
                if (d.CB21->isChecked()) d.CB21->click();
                d.SN1->SetValeurR(0.1);
                if (d.CB20->isChecked() != lisser) d.CB20->click();
                QTest::mouseClick(d.BtnPrint, Qt::LeftButton);
            }
            ASSERT_TRUE(QFile::exists(pdf));
            octets[k] = QFileInfo(pdf).size();
            for (int dpi : {300, 1200}) pages[k].push_back(rendre(dpi));
        }
        EXPECT_LT(octets[1], octets[0]);
        for (size_t i = 0; i < 2; ++i) {
            const QImage &tout = pages[0][i], &sans = pages[1][i];
            ASSERT_EQ(tout.size(), sans.size());
            ASSERT_FALSE(tout.isNull());
            int encre = 0, lisses = 0, autres = 0;
            for (int y = 0; y < tout.height(); ++y) {
                const uchar* a = tout.constScanLine(y);
                const uchar* b = sans.constScanLine(y);
                for (int x = 0; x < tout.width(); ++x) {
                    encre += a[x] < 128;
                    const int ecart = std::abs(a[x] - b[x]);
                    // Where a pixel is partly covered, each track over it
                    // darkens it a little more.
                    lisses += ecart > 0 && ecart <= 64 && a[x] > 0 && a[x] < 255;
                    autres += ecart > 64 || (ecart > 0 && (a[x] == 0 || a[x] == 255));
                }
            }
            SCOPED_TRACE(i == 0 ? "300 dpi" : "1200 dpi");
            EXPECT_GT(encre, tout.width() * tout.height() / 4);
            EXPECT_EQ(autres, 0);
            EXPECT_LT(lisses, tout.width() * tout.height() / 1000);
        }
    }
}
