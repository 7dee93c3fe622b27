// gerbv, the viewer board houses use, reads the Gerber files of the fixture
// board without complaint and draws the same copper as our own drawing of
// each face: at most 1 % of the pixels differ, all of them near an edge.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <regex>
#include <vector>

#include "foundation/Journal.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/Gerber.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/canvasExt_CAO.h"
#include "support/ComparaisonImages.h"
#include "layout/output/TexteGerberEssai.h"

namespace {

constexpr int Dpi = 1000;
// The frame of the pictures, in document units: the board and a margin.
constexpr int X0 = 900, Y0 = 900, X1 = 9100, Y1 = 6100;
constexpr double PxParUnite = Dpi / 2540.0;
constexpr int32_t Blanc = 0xFFFFFF;

const QString Gerbv = "/usr/bin/gerbv";

QString SortieTests()
{
    const QString s = QString(SUITE_BIN_DIR) + "/../sorties_tests/gerber";
    QDir().mkpath(s);
    return s;
}

struct Rendu {
    QImage image;
    QString erreurs;
};

// gerbv draws the file in black on white, the frame given in inches from
// the file's own origin (the layout's origin, y upward).
Rendu RenduGerbv(const QString& fichier, const QString& png, TPoint origine, const QStringList& autres = {})
{
    const double ox = (X0 - origine.X) / 2540.0, oy = -(Y1 - origine.Y) / 2540.0;
    QStringList args = {"--export=png", "--dpi=" + QString::number(Dpi),
                        "--origin=" + QString::number(ox, 'f', 6) + "x" + QString::number(oy, 'f', 6),
                        "--window_inch=" + QString::number((X1 - X0) / 2540.0, 'f', 6) + "x" +
                            QString::number((Y1 - Y0) / 2540.0, 'f', 6),
                        "--background=#FFFFFF", "--foreground=#000000FF", "-o", png, fichier};
    args += autres;
    QProcess p;
    p.start(Gerbv, args);
    p.waitForFinished(120000);
    return {QImage(png), QString::fromUtf8(p.readAllStandardError())};
}

// What gerbv says on its error output when it merely reads a file.
QString ErreursLecture(const QString& fichier, const QString& png)
{
    QProcess p;
    p.start(Gerbv, {"--export=png", "--dpi=50", "-o", png, fichier});
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardError());
}

void ReglerEchelle()
{
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = Dpi / 25.4;
    ParamExtCAO.NB = true;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.Decal = {-static_cast<int32_t>(std::lround(X0 * PxParUnite)),
                         -static_cast<int32_t>(std::lround(Y0 * PxParUnite))};
}

// Our drawing of one copper face, in black on white with white clearances,
// by the drawers of the printing and the clipboard. Texts are left out: gerbv
// draws none without the stroke font.
QImage DessinFace(TTypon& t, int face)
{
    QImage im(static_cast<int>(std::lround((X1 - X0) * PxParUnite)), static_cast<int>(std::lround((Y1 - Y0) * PxParUnite)),
              QImage::Format_RGB32);
    im.fill(Qt::white);
    TListObjet textes;
    textes.Ajouter(t.LTexte);
    t.LTexte.Clear();
    {
        platform::TCanvasQt c(&im);
        ReglerEchelle();
        // The borders a tenth of largeur2 (0.05 mm), as the Gerber border line.
        OptionDessinPV = TOptionDessinPV{};
        ParamExtPV = TParamExtPV{};
        ParamExtPV.Face = face == 0 ? sfCu : sfCo;
        ParamExtPV.Bordure = true;
        ParamExtPV.PmVide = true;
        ParamExtPV.Pastille.ColorTr = Blanc;
        DessinerTyponExt(c, t);
    }
    t.LTexte.Ajouter(textes);
    return im;
}

bool Noir(const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 128; }

QRect CadreEncre(const QImage& im)
{
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (Noir(im, x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// gerbv adds a margin of its own around the window it is given: its picture
// is moved so that the ink of the board border lies where ours does.
QImage Recaler(const QImage& gerbv, const QImage& nous)
{
    const QPoint d = CadreEncre(nous).topLeft() - CadreEncre(gerbv).topLeft();
    QImage r(nous.size(), QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter p(&r);
    p.drawImage(d, gerbv);
    return r;
}

struct Ecart {
    double part = 0;       // share of the pixels that differ
    int64_t loinDesBords = 0; // differing pixels farther than the tolerance from any edge of ours
    QPoint premier;            // the first of them
};

Ecart Comparer(const QImage& nous, const QImage& gerbv, int tolerance, QImage& carte)
{
    const int w = std::min(nous.width(), gerbv.width()), h = std::min(nous.height(), gerbv.height());
    // Distance (in pixels, square neighbourhood) to the nearest edge of our drawing.
    std::vector<uint8_t> pres(static_cast<size_t>(w) * h, 0);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const bool n = Noir(nous, x, y);
            if (n != Noir(nous, x + 1, y) || n != Noir(nous, x, y + 1) || n != Noir(nous, x - 1, y) ||
                n != Noir(nous, x, y - 1))
                pres[static_cast<size_t>(y) * w + x] = 1;
        }
    std::vector<uint8_t> tmp(pres.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int d = -tolerance; d <= tolerance && !tmp[static_cast<size_t>(y) * w + x]; ++d)
                if (x + d >= 0 && x + d < w && pres[static_cast<size_t>(y) * w + x + d]) tmp[static_cast<size_t>(y) * w + x] = 1;
    std::vector<uint8_t> proche(pres.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int d = -tolerance; d <= tolerance && !proche[static_cast<size_t>(y) * w + x]; ++d)
                if (y + d >= 0 && y + d < h && tmp[static_cast<size_t>(y + d) * w + x]) proche[static_cast<size_t>(y) * w + x] = 1;
    carte = QImage(w, h, QImage::Format_RGB32);
    Ecart e;
    int64_t differents = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool a = Noir(nous, x, y), b = Noir(gerbv, x, y);
            QRgb c = a ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            if (a != b) {
                ++differents;
                const bool pres = proche[static_cast<size_t>(y) * w + x];
                if (!pres && e.loinDesBords++ == 0) e.premier = QPoint(x, y);
                c = pres ? qRgb(255, 160, 0) : qRgb(255, 0, 0);
            }
            carte.setPixel(x, y, c);
        }
    e.part = double(differents) / (double(w) * h);
    return e;
}

// The pixel of a document point in the pictures.
QPoint Pixel(TPoint p)
{
    return {static_cast<int>(std::lround((p.X - X0) * PxParUnite)), static_cast<int>(std::lround((p.Y - Y0) * PxParUnite))};
}

class GerberGerbv : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(Gerbv)) GTEST_SKIP() << "gerbv absent (scripts/packages.txt l'installe)";
        ASSERT_TRUE(dossier.isValid());
        typon = TTypon::Ouvrir(std::string(SUITE_TEST_DATA) + "/layout/gerber.pv5");
        ASSERT_TRUE(typon);
        // Texts are left out on both sides: no stroke font.
        param.Option.vector = (dossier.path() + "/absente.txt").toStdString();
        base = (dossier.path() + "/gerber").toStdString();
    }

    TGenerateurGerber Generateur() { return TGenerateurGerber(*typon, typon->Div->Origine, param); }

    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
    QTemporaryDir dossier;
    std::unique_ptr<TTypon> typon;
    TParamGerber param;
    std::string base;
};

TEST_F(GerberGerbv, LesSixFichiersRS274XSontLusSansErreur)
{
    auto r = Generateur().GenererRS274X();
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    for (int f = 1; f <= 6; ++f) {
        const QString fichier = QString::fromStdString(base) + ".ge" + QString::number(f);
        EXPECT_EQ(ErreursLecture(fichier, fichier + ".png"), "") << fichier.toStdString();
    }
}

TEST_F(GerberGerbv, CuivreDesDeuxFacesCommeNotreDessin)
{
    auto r = Generateur().GenererRS274X();
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    const int tolerance = static_cast<int>(std::ceil(10 * PxParUnite)); // 0.1 mm
    for (int face = 0; face < 2; ++face) {
        const QString fichier = QString::fromStdString(base) + ".ge" + QString::number(face + 1);
        const Rendu g = RenduGerbv(fichier, fichier + ".png", typon->Div->Origine);
        ASSERT_FALSE(g.image.isNull()) << g.erreurs.toStdString();
        EXPECT_EQ(g.erreurs, "");
        const QImage nous = DessinFace(*typon, face);
        const QImage gerbv = Recaler(g.image, nous);
        QImage carte;
        const Ecart e = Comparer(nous, gerbv, tolerance, carte);
        const QString nom = SortieTests() + "/face" + QString::number(face);
        gerbv.save(nom + "_gerbv.png");
        nous.save(nom + "_nous.png");
        carte.save(nom + "_ecarts.png");
        EXPECT_LE(e.part, 0.01) << "face " << face;
        // The screen rounds the ends of the eccentric rounded pads (11 to 14)
        // as half-ellipses, the macro as corners of a third of the short
        // side: a pixel or two at their extreme corners lies just past 0.1 mm.
        EXPECT_LE(e.loinDesBords, 2) << "face " << face << " en " << e.premier.x() << "," << e.premier.y() << " (carte: " << nom.toStdString() << "_ecarts.png)";

        if (face == 0) {
            // Thermal reliefs: four copper spokes inside the clear ring, the
            // plane around it; kind 1 along the axes, kind 2 along the diagonals.
            auto noir = [&](TPoint p) { const QPoint q = Pixel(p); return Noir(gerbv, q.x(), q.y()); };
            for (auto [centre, diagonale] : {std::pair{TPoint(5000, 4500), false}, {TPoint(5800, 4500), true}}) {
                for (int k = 0; k < 4; ++k) {
                    const double a = k * M_PI / 2 + (diagonale ? M_PI / 4 : 0);
                    const double b = a + M_PI / 4;
                    auto point = [&](double ang, double r) {
                        return TPoint(centre.X + static_cast<int32_t>(std::lround(r * std::cos(ang))),
                                      centre.Y + static_cast<int32_t>(std::lround(r * std::sin(ang))));
                    };
                    EXPECT_TRUE(noir(point(a, 130))) << "rayon " << k << " du frein en " << centre.X;
                    EXPECT_FALSE(noir(point(b, 130))) << "isolation entre les rayons en " << centre.X;
                    EXPECT_TRUE(noir(point(b, 260))) << "plan autour du frein en " << centre.X;
                }
            }
        }
        // Eccentric pads 7 to 14 of the first component: copper where the
        // screen draws it, off the hole, nothing on the other side.
        const TComposant* c = typon->LCom.GetComposant(0);
        for (int i = 7; i <= 14; ++i) {
            const TPastille* p = c->LPa.GetPastille(i);
            const TPoint d = GetDecalageForme(p->DimCu);
            const QPoint dedans = Pixel({p->Pos.X + d.X * 9 / 5, p->Pos.Y + d.Y * 9 / 5});
            const QPoint dehors = Pixel({p->Pos.X - d.X / 2 - d.X / 4, p->Pos.Y - d.Y / 2 - d.Y / 4});
            EXPECT_TRUE(Noir(gerbv, dedans.x(), dedans.y())) << "forme " << int(p->DimCu.Forme);
            EXPECT_FALSE(Noir(gerbv, dehors.x(), dehors.y())) << "forme " << int(p->DimCu.Forme);
        }
    }
}

TEST_F(GerberGerbv, TrousFlashesEtRectangleArrondiSelonLePrefixe)
{
    auto r = Generateur().GenererRS274X();
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    const QString ge3 = QString::fromStdString(base) + ".ge3";
    const Rendu trous = RenduGerbv(ge3, ge3 + ".png", typon->Div->Origine);
    ASSERT_FALSE(trous.image.isNull());
    EXPECT_EQ(trous.erreurs, "");
    // ".ge3" has no border to align on: it is moved as ".ge1" is.
    const QString ge1 = QString::fromStdString(base) + ".ge1";
    const Rendu cuivre = RenduGerbv(ge1, ge1 + ".png", typon->Div->Origine);
    const QImage nous = DessinFace(*typon, 0);
    const QPoint decalage = CadreEncre(nous).topLeft() - CadreEncre(cuivre.image).topLeft();
    auto recale = [&](const QImage& im) {
        QImage r(nous.size(), QImage::Format_RGB32);
        r.fill(Qt::white);
        QPainter p(&r);
        p.drawImage(decalage, im);
        return r;
    };
    const QImage imTrous = recale(trous.image);
    for (int i = 0; i < typon->LCom.Count(); ++i) {
        const TComposant* c = typon->LCom.GetComposant(i);
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TPastille* p = c->LPa.GetPastille(j);
            const QPoint q = Pixel(p->Pos);
            EXPECT_EQ(Noir(imTrous, q.x(), q.y()), !p->IsCMS()) << c->Champ(1).Text << " " << p->Numero;
        }
    }

    // The 1.6 x 0.8 mm rounded rectangle: with the default prefix its corners
    // are cut and its middle is copper; with "X0Y0" the parameters shift.
    const TPastille* ra = typon->LCom.GetComposant(4)->LPa.GetPastille(2);
    ASSERT_EQ(ra->DimCu.Forme, fRA);
    const QImage defaut = recale(cuivre.image);
    auto noir = [&](const QImage& im, int dx, int dy) {
        const QPoint q = Pixel({ra->Pos.X + dx, ra->Pos.Y + dy});
        return Noir(im, q.x(), q.y());
    };
    EXPECT_TRUE(noir(defaut, 0, 0));
    EXPECT_TRUE(noir(defaut, 70, 0));
    EXPECT_TRUE(noir(defaut, 0, 35));
    EXPECT_FALSE(noir(defaut, 77, 37)) << "coin arrondi";

    param.Option.gX_inclurex = true;
    auto x = Generateur().GenererRS274X();
    bool prefixe = false;
    for (const auto& l : x.Fichiers[0].Lignes()) prefixe |= l.starts_with("%ADD") && l.find("PASTRAS,X0Y0X") != std::string::npos;
    EXPECT_TRUE(prefixe);
}

// The plane's clear cut-outs around rounded-rectangle pads, and thermal
// reliefs, in a file without the holes: gerbv draws the plane
// around them as the screen does, not a plane cleared away.
TEST_F(GerberGerbv, PlanAvecDecoupesArrondiesEtFreins)
{
    int arrondies = 0;
    auto retoucher = [&](TPlanMasse& plan) {
        for (int i = 0; i < plan.ListePastille->Count(); ++i) {
            auto* p = plan.ListePastille->Objet<TPM_Pastille>(i);
            if (!p || p->Gerber == gFreinT1 || p->Gerber == gFreinT2) continue;
            p->Pm.Forme = fRA;
            p->Pm.H = p->Pm.L * 2 / 3;
            ++arrondies;
        }
    };
    if (typon->PlanMasse && !typon->PlanMasse->EstVide()) retoucher(*typon->PlanMasse);
    for (int i = 0; i < typon->LPlanM.Count(); ++i) retoucher(*typon->LPlanM.GetPlan(i));
    ASSERT_GT(arrondies, 1) << "the fixture's plane cuts out pads";
    ASSERT_TRUE(param.Option.gX_sans_trou);
    auto r = Generateur().GenererRS274X();
    for (const auto& l : r.Fichiers[0].Lignes()) {
        // No primitive of a macro may be left without its size.
        EXPECT_EQ(l.find(",$14,"), std::string::npos) << l;
        EXPECT_EQ(l.find(",$7,$1,$2"), std::string::npos) << l;
    }
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    const QString fichier = QString::fromStdString(base) + ".ge1";
    const Rendu g = RenduGerbv(fichier, fichier + ".png", typon->Div->Origine);
    ASSERT_FALSE(g.image.isNull()) << g.erreurs.toStdString();
    EXPECT_EQ(g.erreurs, "");
    const QImage nous = DessinFace(*typon, 0);
    const QImage gerbv = Recaler(g.image, nous);
    QImage carte;
    const Ecart e = Comparer(nous, gerbv, static_cast<int>(std::ceil(10 * PxParUnite)), carte);
    gerbv.save(SortieTests() + "/plan_arrondi_gerbv.png");
    nous.save(SortieTests() + "/plan_arrondi_nous.png");
    carte.save(SortieTests() + "/plan_arrondi_ecarts.png");
    EXPECT_LE(e.part, 0.01);
    EXPECT_LE(e.loinDesBords, 2) << "en " << e.premier.x() << "," << e.premier.y();
}

// A 160 x 100 mm board with the default two integer digits: its files
// declare the three its coordinates need, say so in the journal, and gerbv
// reads the board back at its size.
TEST(GerberFormat, CarteDe160SurCentMillimetres)
{
    if (!QFile::exists(Gerbv)) GTEST_SKIP() << "gerbv absent";
    QTemporaryDir dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TTypon typon;
    typon.NomFichier = "grande.pv5";
    CreerRectangleBordure({1000, 1000}, {17000, 11000}, typon.LBor);
    TParamGerber param;
    param.Option.vector = (dossier.path() + "/absente.txt").toStdString();
    ASSERT_EQ(param.Option.g_formatG, 2);
    TGenerateurGerber g(typon, {1000, 11000}, param);
    const auto r = g.GenererRS274X();
    EXPECT_EQ(r.Fichiers[0][0], "%FSLAX33Y33*%");
    bool dit = false;
    for (const auto& l : journal.Lignes) dit |= l.Texte.find("3.3 au lieu de 2.3") != std::string::npos;
    EXPECT_TRUE(dit);
    const std::string base = (dossier.path() + "/grande").toStdString();
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    // gerbv's own RS274-X of the border file: its coordinates span the board.
    QProcess p;
    const QString sortie = dossier.path() + "/relu.gbx";
    p.start(Gerbv, {"--export=rs274x", "-o", sortie, QString::fromStdString(base) + ".ge4"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), "");
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string texte = f.readAll().toStdString();
    std::smatch fs;
    ASSERT_TRUE(std::regex_search(texte, fs, std::regex(R"(%FSLAX(\d)(\d)Y\d\d\*%)"))) << texte.substr(0, 300);
    const double pas = std::pow(10.0, std::stoi(fs[2]));
    const double unite = texte.find("%MOIN*%") != std::string::npos ? 25.4 : 1.0;
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    static const std::regex xy(R"(X(-?\d+)Y(-?\d+)D0[12])");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), xy); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]) / pas * unite, y = std::stod((*it)[2]) / pas * unite;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    EXPECT_NEAR(xmin, 0, 0.01);
    EXPECT_NEAR(xmax, 160, 0.01);
    EXPECT_NEAR(ymin, 0, 0.01);
    EXPECT_NEAR(ymax, 100, 0.01);
}

// RS274-D: the files have no apertures of their own; a header built from the
// ".app" list lets gerbv draw them, and the copper equals the RS274-X copper
// without the planes.
TEST_F(GerberGerbv, RS274DAvecUnEnTeteTireDeLaListeDApertures)
{
    auto d = Generateur().GenererRS274D();
    ASSERT_TRUE(EnregistrerRS274D(d, base + "_d", param));
    QString entete = "%FSLAX23Y23*%\n%MOMM*%\n";
    for (const auto& l : d.ListeAperture.Lignes()) {
        const QStringList c = QString::fromStdString(l).split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(c.size(), 3) << l;
        const QString code = c[0];
        const bool nom = c.size() == 4;
        const QString forme = nom ? c[1] : QString();
        auto mm = [](const QString& s) { return QString::number(s.toDouble() / 1000, 'f', 3); };
        const QString l1 = mm(c[nom ? 2 : 1]), h1 = mm(c[nom ? 3 : 2]);
        if (forme == "Round") entete += "%AD" + code + "C," + l1 + "*%\n";
        else if (forme == "Rectangle" || forme == "Square") entete += "%AD" + code + "R," + l1 + "X" + h1 + "*%\n";
        else if (forme == "Oval") entete += "%AD" + code + "O," + l1 + "X" + h1 + "*%\n";
        // The hexagons and octagons the list cannot name, as polygons.
        else entete += "%AD" + code + "P," + l1 + "X8X22.5*%\n";
    }
    // Our RS274-X files without the planes, for comparison.
    auto sansPlans = [&] {
        typon->PlanMasse->Effacer();
        typon->LPlanM.FreeObjetPointe();
    };
    sansPlans();
    auto x = Generateur().GenererRS274X();
    ASSERT_TRUE(EnregistrerRS274X(x, base + "_x", param));
    const int tolerance = static_cast<int>(std::ceil(10 * PxParUnite));
    for (int face = 1; face <= 2; ++face) {
        const QString dfich = QString::fromStdString(base) + "_d.ge" + QString::number(face);
        QFile f(dfich);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray corps = f.readAll();
        f.close();
        const QString complet = dfich + ".gbr";
        QFile g(complet);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(entete.toLatin1() + corps);
        g.close();
        const Rendu rd = RenduGerbv(complet, complet + ".png", typon->Div->Origine);
        const QString xfich = QString::fromStdString(base) + "_x.ge" + QString::number(face);
        const Rendu rx = RenduGerbv(xfich, xfich + ".png", typon->Div->Origine);
        ASSERT_FALSE(rd.image.isNull()) << rd.erreurs.toStdString();
        ASSERT_FALSE(rx.image.isNull());
        EXPECT_EQ(rd.erreurs, "");
        QImage carte;
        const Ecart e = Comparer(rx.image, rd.image, tolerance, carte);
        carte.save(SortieTests() + "/rs274d_face" + QString::number(face) + "_ecarts.png");
        rd.image.save(SortieTests() + "/rs274d_face" + QString::number(face) + ".png");
        EXPECT_LE(e.part, 0.01);
        EXPECT_EQ(e.loinDesBords, 0) << "face " << face;
    }
}

// The shipped stroke font writes "PLAVIREX 5.2" (and French accents) with
// every letter present; the picture gerbv makes of it is kept to be looked at.
TEST(GerberTexte, PolicelivreeEcritPlavirexEtLesAccents)
{
    if (!QFile::exists(Gerbv)) GTEST_SKIP() << "gerbv absent";
    platform::InstallerFabriqueBitmapQt();
    QTemporaryDir dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TTypon typon;
    typon.NomFichier = "texte.pv5";
    for (auto [texte, y] : {std::pair{"PLAVIREX 5.2", 2000}, {"Résistance Ça été", 2600}}) {
        auto* t = new TTexteT;
        t->Text = texte;
        t->Pos = {1000, y};
        t->Police.Haut = 400;
        t->Face = sfIm;
        typon.LTexte.Add(t);
    }
    TParamGerber param;
    param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
    param.Option.g_largeur = 0.15;
    TGenerateurGerber g(typon, {0, 0}, param);
    const std::string base = (dossier.path() + "/texte").toStdString();
    ASSERT_TRUE(EnregistrerRS274X(g.GenererRS274X(), base, param));
    for (const auto& l : journal.Lignes) EXPECT_NE(l.Couleur, CouleurJournalRouge) << l.Texte;
    const QString ge4 = QString::fromStdString(base) + ".ge4";
    const Rendu r = RenduGerbv(ge4, SortieTests() + "/plavirex_5_2.png", {0, 0});
    ASSERT_FALSE(r.image.isNull()) << r.erreurs.toStdString();
    EXPECT_EQ(r.erreurs, "");
    // Ink in the band of each line of text, none above the first.
    auto encre = [&](int y0, int y1) {
        int n = 0;
        for (int y = std::max(0, Pixel({0, y0}).y()); y < std::min(r.image.height(), Pixel({0, y1}).y()); ++y)
            for (int x = 0; x < r.image.width(); ++x) n += Noir(r.image, x, y);
        return n;
    };
    EXPECT_GT(encre(2000, 2400), 2000);
    EXPECT_GT(encre(2500, 3000), 2000);
    EXPECT_EQ(encre(1000, 1800), 0);
}

// The signs and letters of a French board's texts reach the silkscreen file
// drawn: the degree, micro, plus-minus and ohm signs (the ohm as the "£" the
// suite's texts hold for it, or as a Greek capital omega typed in), and the
// accented letters. A sign the font lacks is named in the journal, once per
// text with the text it leaves.
TEST(GerberTexte, SignesEtAccentsDessinesEtLettreAbsenteNommee)
{
    if (!QFile::exists(Gerbv)) GTEST_SKIP() << "gerbv absent";
    platform::InstallerFabriqueBitmapQt();
    const essai::TMesureurTexteFixe mesureur;
    QTemporaryDir dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TTypon typon;
    typon.NomFichier = "signes.pv5";
    const char* absent = "Prix 5 \u20AC \u2192 fin";
    // Lines 5 mm apart, 3 mm high: the widest stays within the digits of the
    // default number format.
    const char* textes[] = {"Carte d'essai n\u00B01", "R1 4,7k\u00A3 C1 10\u00B5F \u00B15%", "4,7k\u03A9 10\u03BCF",
                            "\u00E0 \u00E2 \u00E7 \u00E9 \u00E8 \u00EA \u00EB \u00EE \u00EF \u00F4 \u00F9 \u00FB \u00FC \u00FF",
                            "\u00C0 \u00C7 \u00C9 \u00C8 \u00CA \u00D4 \u00D9 \u0178 \u00D8 \u00F8", absent};
    int32_t y = 1200;
    for (const char* texte : textes) {
        auto* t = new TTexteT;
        t->Text = texte;
        t->Pos = {1000, y};
        t->Police.Haut = 300;
        y += 500;
        t->Face = sfIm;
        typon.LTexte.Add(t);
    }
    TParamGerber param;
    param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
    param.Option.g_largeur = 0.15;
    TGenerateurGerber g(typon, {0, 0}, param);
    const std::string base = (dossier.path() + "/signes").toStdString();
    ASSERT_TRUE(EnregistrerRS274X(g.GenererRS274X(), base, param));
    std::vector<std::string> rouges;
    for (const auto& l : journal.Lignes)
        if (l.Couleur == CouleurJournalRouge) rouges.push_back(l.Texte);
    EXPECT_EQ(rouges, std::vector<std::string>{"Texte \"" + std::string(absent)
                                               + "\": lettres non présentes: \"\u20AC\", \"\u2192\""});
    const QString ge4 = QString::fromStdString(base) + ".ge4";
    const Rendu r = RenduGerbv(ge4, SortieTests() + "/signes.png", {0, 0});
    ASSERT_FALSE(r.image.isNull()) << r.erreurs.toStdString();
    EXPECT_EQ(r.erreurs, "");
    // The band of the texts, where a glyph drawn or lost shows.
    const QRect bande(QPoint(0, Pixel({0, 1100}).y()), QPoint(r.image.width() - 1, Pixel({0, 4100}).y()));
    essai::ComparerImage(r.image.copy(bande), std::string(SUITE_TEST_DATA) + "/layout/gerber/signes.png", "gerber");
}

} // namespace
