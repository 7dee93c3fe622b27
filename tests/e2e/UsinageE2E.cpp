// The drilling and milling files checked by the outside programs a workshop
// uses: LinuxCNC's stand-alone interpreter runs the G-code, gerbv reads the
// Excellon drill file, hp2xx plots the HPGL whose picture is laid over our
// own drawing of the copper.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <deque>
#include <regex>
#include <sstream>

#include "layout/model/AidesTypon.h"
#include "layout/model/Bordure.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/Detourage.h"
#include "layout/output/DetourageFichiers.h"
#include "layout/output/Gerber.h"
#include "layout/output/Percage.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/canvasExt_CAO.h"
#include "layout/output/CartesUsinage.h"

namespace {

struct Resultat {
    int code = -1;
    std::string sortie, erreurs;
};

Resultat Lancer(const QString& programme, const QStringList& arguments, const QString& dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programme, arguments);
    Resultat r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = p.readAllStandardOutput().toStdString();
    r.erreurs = p.readAllStandardError().toStdString();
    return r;
}

bool Present(const char* programme) { return !QStandardPaths::findExecutable(programme).isEmpty(); }

class Usinage : public ::testing::Test {
protected:
    std::string Chemin(const std::string& nom) const { return (dossier.path() + "/" + QString::fromStdString(nom)).toStdString(); }
    void Sauver(const platform::TStringList& l, const std::string& nom) const { l.SaveToFile(Chemin(nom)); }

    // The interpreter with a tool table of tools 1 to 30.
    Resultat RS274(const std::string& fichier) const
    {
        platform::TStringList t;
        for (int n = 1; n <= 30; ++n) t.Add("T" + std::to_string(n) + " P" + std::to_string(n) + " D0.5 ;outil");
        Sauver(t, "outils.tbl");
        return Lancer("rs274", {"-t", "outils.tbl", "-g", QString::fromStdString(fichier)}, dossier.path());
    }

    QTemporaryDir dossier;
};

// One canonical move: kind, and the target x, y, z.
struct Mouvement {
    bool avance;
    double x, y, z;
};

std::vector<Mouvement> Mouvements(const std::string& canonique)
{
    std::vector<Mouvement> r;
    static const std::regex m(R"((STRAIGHT_FEED|STRAIGHT_TRAVERSE)\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+))");
    std::istringstream in(canonique);
    for (std::string l; std::getline(in, l);) {
        std::smatch s;
        if (std::regex_search(l, s, m))
            r.push_back({s[1] == "STRAIGHT_FEED", std::stod(s[2]), std::stod(s[3]), std::stod(s[4])});
    }
    return r;
}

std::vector<TTrou> Trous(const TTypon& t, TPoint origine)
{
    TListTrou l(MagasinDefaut());
    l.Construire(t, 1, false, origine);
    std::vector<TTrou> r;
    for (int i = 0; i < l.Count(); ++i)
        if (l.Trou(i)->Diametre > 0) r.push_back(*l.Trou(i));
    return r;
}

TEST_F(Usinage, LInterpreteurPerceChaqueTrou)
{
    if (!Present("rs274")) GTEST_SKIP() << "rs274 (linuxcnc-uspace) is not installed";
    const auto t = CartePercage();
    const auto trous = Trous(*t, OrigineCarte);
    ASSERT_EQ(trous.size(), 3u);
    for (bool commenter : {false, true}) {
        TListTrou l(MagasinDefaut());
        l.Construire(*t, 1, commenter, OrigineCarte);
        l.HauteurSecurite = 1;
        l.Profondeur = 3;
        platform::TStringList lignes;
        // The layout "carte (v2).pv5": its name in the header comment.
        const std::string nom = Chemin("carte (v2).iso");
        l.EcrireFichier(lignes, nom);
        Sauver(lignes, "carte (v2).iso");
        const Resultat r = RS274(nom);
        ASSERT_EQ(r.code, 0) << r.sortie << r.erreurs;
        EXPECT_NE(r.sortie.find("PROGRAM_END"), std::string::npos);
        const auto m = Mouvements(r.sortie);
        for (const TTrou& h : trous) {
            const bool perce = std::any_of(m.begin(), m.end(), [&](const Mouvement& v) {
                return v.avance && std::fabs(v.x - h.Pos.X / 100.0) < 1e-6 && std::fabs(v.y - h.Pos.Y / 100.0) < 1e-6
                       && std::fabs(v.z + 3) < 1e-6;
            });
            EXPECT_TRUE(perce) << h.TexteISO() << (commenter ? " commented" : "");
        }
    }
}

TEST_F(Usinage, GerbvLitLeFichierExl)
{
    if (!Present("gerbv")) GTEST_SKIP() << "gerbv is not installed";
    const auto t = CartePercage();
    const auto trous = Trous(*t, OrigineCarte);
    for (bool commenter : {false, true}) {
        TListTrou l(MagasinDefaut());
        l.Construire(*t, 0, commenter, OrigineCarte);
        platform::TStringList lignes;
        l.EcrireFichier(lignes, "carte.exl");
        Sauver(lignes, "carte.exl");
        // The bare file names no tool sizes: gerbv refuses it.
        const Resultat brut = Lancer("gerbv", {"--export=rs274x", "--output=brut.gbx", "carte.exl"}, dossier.path());
        EXPECT_NE(brut.erreurs.find("Unknown file type"), std::string::npos) << brut.erreurs;

        // With an Excellon header naming the tools and without the comment lines.
        platform::TStringList drl;
        drl.Add("M48");
        drl.Add(";FILE_FORMAT=3:3");
        drl.Add("INCH,TZ");
        for (int n : {4, 5})
            drl.Add("T" + std::to_string(n) + "C" + RealToStr(4, MagasinDefaut().p_O_diam[size_t(n - 1)] / 2540));
        drl.Add("%");
        for (const std::string& x : lignes.Lignes())
            if (x.empty() || x[0] != '(') drl.Add(x);
        Sauver(drl, "carte.drl");
        const Resultat r = Lancer("gerbv", {"--export=rs274x", "--output=carte.gbx", "carte.drl"}, dossier.path());
        ASSERT_EQ(r.code, 0);
        // "M90", which every EXL file writes before its holes, is a Y mirror
        // to gerbv's Excellon reader, which says it leaves it out: nothing
        // else may be reported.
        const std::string autres = std::regex_replace(
            r.erreurs, std::regex(R"(\n?\*\* \(process:\d+\): CRITICAL \*\*: [0-9:.]+: Unsupported M90 [^\n]*\n)"), "");
        EXPECT_EQ(autres, "") << (commenter ? "commented" : "");
        platform::TStringList gbx;
        gbx.LoadFromFile(Chemin("carte.gbx"));
        const std::string texte = gbx.Text();
        std::smatch f;
        ASSERT_TRUE(std::regex_search(texte, f, std::regex(R"(%FSLAX(\d)(\d)Y\d\d\*%)")));
        ASSERT_NE(texte.find("%MOIN*%"), std::string::npos);
        const double echelle = std::pow(10.0, std::stoi(f[2]));
        std::vector<std::pair<double, double>> flashes;
        static const std::regex d03(R"(X(-?\d+)Y(-?\d+)D03)");
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), d03); it != std::sregex_iterator(); ++it)
            flashes.push_back({std::stod((*it)[1]) / echelle, std::stod((*it)[2]) / echelle});
        ASSERT_EQ(flashes.size(), trous.size());
        for (const TTrou& h : trous) {
            const bool vu = std::any_of(flashes.begin(), flashes.end(), [&](const auto& p) {
                return std::fabs(p.first - h.Pos.X / 2540.0) < 0.0006 && std::fabs(p.second - h.Pos.Y / 2540.0) < 0.0006;
            });
            EXPECT_TRUE(vu) << h.TexteEXL() << (commenter ? " commented" : "");
        }
    }
}

// Square and rectangular pads, straight tracks that end on them (so that
// the milling rectangles are the copper itself, round track ends hidden in
// the pads), a border.
std::unique_ptr<TTypon> CarteDetourage()
{
    auto t = std::make_unique<TTypon>();
    t->NomFichier = "/tmp/carte (v2).pv5";
    auto* c = NouveauComposant(1, "U1",
                               {{2000, 2000}, {2000, 4000}, {6000, 2000}, {6000, 4000}, {4000, 4000}, {3000, 3000},
                                {3000, 3600}});
    c->GetPastille(0)->DimCu = {200, 200, fCarre};
    c->GetPastille(1)->DimCu = {300, 160, fRect};
    c->GetPastille(2)->DimCu = {160, 300, fRect};
    c->GetPastille(3)->DimCu = {240, 240, fCarre};
    c->GetPastille(4)->DimCu = {160, 160, fCarre};
    c->GetPastille(5)->DimCu = {200, 120, fRect};
    c->GetPastille(6)->DimCu = {120, 200, fRect};
    t->LCom.Add(c);
    t->LSeg.Add(NouveauSegment({2000, 2000}, {6000, 2000}, 1, fCu, 60));
    t->LSeg.Add(NouveauSegment({2000, 4000}, {2000, 2000}, 2, fCu, 40));
    t->LSeg.Add(NouveauSegment({6000, 4000}, {4000, 4000}, 3, fCu, 80));
    t->LSeg.Add(NouveauSegment({3000, 3000}, {3000, 3600}, 4, fCu, 40));
    CreerRectangleBordure({1000, 1000}, {7000, 5000}, t->LBor);
    return t;
}

// The bottom left corner of CarteDetourage's border, where the drill dialog
// puts the origin.
constexpr TPoint OrigineDetourage{1000, 5000};

TDemandeDetourage Demande(bool hpgl, const std::string& base, bool bordures)
{
    TDemandeDetourage d;
    d.HPGL = hpgl;
    d.VitesseOutil1 = 100;
    d.Bordures = bordures;
    d.Origine = OrigineDetourage;
    for (int i = 0; i < 3; ++i) d.Noms[size_t(i)] = base + std::to_string(i + 1) + (hpgl ? ".hgl" : ".iso");
    return d;
}

TEST_F(Usinage, LInterpreteurSuitLesChemins)
{
    if (!Present("rs274")) GTEST_SKIP() << "rs274 (linuxcnc-uspace) is not installed";
    const auto t = CarteDetourage();
    std::array<platform::TStringList, 3> f;
    ASSERT_EQ(GenererDetourage(*t, Demande(false, "", true), f), "");
    for (int i = 0; i < 3; ++i) {
        const std::string nom = "carte" + std::to_string(i + 1) + ".iso";
        Sauver(f[size_t(i)], nom);
        const Resultat r = RS274(nom);
        ASSERT_EQ(r.code, 0) << nom << r.sortie << r.erreurs;
        EXPECT_NE(r.sortie.find("PROGRAM_END"), std::string::npos);
        const auto m = Mouvements(r.sortie);
        ASSERT_GT(m.size(), 4u);
        Mouvement ici{false, 0, 0, 0};
        int coupes = 0;
        for (const Mouvement& v : m) {
            const bool plan = v.x != ici.x || v.y != ici.y;
            if (plan && v.z < 0) {
                EXPECT_TRUE(v.avance) << nom << " cut at " << v.x << " " << v.y;
                ++coupes;
            }
            if (plan && v.z > 0) {
                EXPECT_FALSE(v.avance) << nom << " travel at " << v.x << " " << v.y;
            }
            if (!plan && v.z < ici.z && v.z < 0) {
                EXPECT_TRUE(v.avance) << nom << " descent";
            }
            // The border's corner is the origin: only travels are checked there.
            if (v.x == 0 && v.y == 0 && plan && !v.avance) {
                EXPECT_GE(ici.z, 0) << nom << " toward X0 Y0 from below the surface";
            }
            ici = v;
        }
        EXPECT_GT(coupes, 3) << nom;
    }
}

std::string Ligne(const std::string& texte, const std::string& debut)
{
    const size_t p = texte.find(debut);
    return p == std::string::npos ? std::string() : texte.substr(p, texte.find('\n', p) - p);
}

// Chessboard distance of every pixel to the nearest marked one.
std::vector<int> Distances(const std::vector<bool>& marque, int w, int h)
{
    std::vector<int> d(marque.size(), INT32_MAX);
    std::deque<int> file;
    for (int i = 0; i < int(marque.size()); ++i)
        if (marque[size_t(i)]) {
            d[size_t(i)] = 0;
            file.push_back(i);
        }
    while (!file.empty()) {
        const int i = file.front();
        file.pop_front();
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int j = ny * w + nx;
                if (d[size_t(j)] > d[size_t(i)] + 1) {
                    d[size_t(j)] = d[size_t(i)] + 1;
                    file.push_back(j);
                }
            }
    }
    return d;
}

TEST_F(Usinage, Hp2xxTraceLeContourDuCuivre)
{
    if (!Present("hp2xx")) GTEST_SKIP() << "hp2xx is not installed";
    const auto t = CarteDetourage();
    std::array<platform::TStringList, 3> f;
    const TDemandeDetourage d = Demande(true, "", false);
    ASSERT_EQ(GenererDetourage(*t, d, f), "");
    Sauver(f[0], "carte1.hgl");
    const Resultat r = Lancer("hp2xx", {"-m", "png", "-d", "100", "-p", "1", "-f", "carte1.png", "carte1.hgl"},
                              dossier.path());
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("HPGL command(s) ignored: 0"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("Unexpected event(s):  0"), std::string::npos) << r.erreurs;

    // The paths' box in plotter steps is the range hp2xx reports, measured
    // from the origin with y upward.
    TListSegDroite chemins;
    CalculerDetourage(*t, 0, chemins, 0.8, 0.8);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (int i = 0; i < chemins.Count(); ++i)
        for (TPoint p : {chemins.Segment(i)->A1, chemins.Segment(i)->A2}) {
            x1 = std::min(x1, p.X * 0.4), y1 = std::min(y1, p.Y * 0.4);
            x2 = std::max(x2, p.X * 0.4), y2 = std::max(y2, p.Y * 0.4);
        }
    chemins.FreeObjetPointe();
    std::ostringstream attendu;
    attendu << "Coordinate range: (" << x1 - OrigineDetourage.X * 0.4 << ", " << OrigineDetourage.Y * 0.4 - y2
            << ") ... (" << x2 - OrigineDetourage.X * 0.4 << ", " << OrigineDetourage.Y * 0.4 - y1 << ")";
    EXPECT_EQ(Ligne(r.erreurs, "Coordinate range"), attendu.str());

    // hp2xx's picture: the file's y upward is the page's y downward turned
    // over, so the picture shows the board as the screen does; its drawn
    // pixels span the paths' box.
    QImage plot(dossier.path() + "/carte1.png");
    ASSERT_FALSE(plot.isNull());
    {
        // A white margin: the copper grown by the tool's radius reaches the
        // plot's own edges, where its outline would be cut off.
        QImage cadre(plot.width() + 20, plot.height() + 20, QImage::Format_RGB32);
        cadre.fill(Qt::white);
        QPainter p(&cadre);
        p.drawImage(10, 10, plot);
        p.end();
        plot = cadre.convertToFormat(QImage::Format_Grayscale8);
    }
    const int w = plot.width(), h = plot.height();
    std::vector<bool> trace(size_t(w * h), false);
    int px1 = w, py1 = h, px2 = -1, py2 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(plot.pixel(x, y)) < 128) {
                trace[size_t(y * w + x)] = true;
                px1 = std::min(px1, x), py1 = std::min(py1, y), px2 = std::max(px2, x), py2 = std::max(py2, y);
            }
    ASSERT_GT(px2, px1);
    const double ax = (px2 - px1) / (x2 - x1), ay = (py2 - py1) / (y2 - y1);
    EXPECT_NEAR(ax, ay, 0.02 * ax) << "one scale on both axes";

    // The program's own drawing of the copper face at the same scale, grown
    // by the tool's radius (0.4 mm) on every side: its pads as every canvas
    // draws them, its tracks as round-ended lines.
    for (int i = 0; i < t->LCom.Count(); ++i)
        for (int k = 0; k < t->LCom.GetComposant(i)->LPa.Count(); ++k) {
            TDimPastille& d = t->LCom.GetComposant(i)->GetPastille(k)->DimCu;
            d.L += 80;
            d.H += 80;
        }
    for (int i = 0; i < t->LSeg.Count(); ++i) t->LSeg.GetSegment(i)->Largeur += 80;
    QImage cuivre(w, h, QImage::Format_RGB32);
    cuivre.fill(Qt::white);
    {
        platform::TCanvasQt c(&cuivre);
        ParamExtCAO = TParamExtCAO{};
        // The scale of the longer side, the one measured over more pixels.
        const double k = ax;
        ParamExtCAO.Pas = 40 * k; // 0.4 step a hundredth of a millimetre
        ParamExtCAO.NB = true;
        ParamExtCAO.Trait = 1;
        ParamExtCAO.Decal = {static_cast<int32_t>(std::lround(px1 - x1 * k)),
                             static_cast<int32_t>(std::lround(py1 - y1 * k))};
        ParamExtPV = TParamExtPV{};
        ParamExtPV.Face = sfCu;
        for (int i = 0; i < t->LCom.Count(); ++i) DessinerComposantExt(c, *t->LCom.GetComposant(i), false, 0);
        for (int i = 0; i < t->LSeg.Count(); ++i) {
            const TSegment* s = t->LSeg.GetSegment(i);
            if (s->Face != fCu) continue;
            c.Pen = platform::TPen{0, Conversion_100mm_Ext(s->Largeur), platform::psSolid, platform::pmCopy};
            const TPoint a = GrilleExt(s->A1), b = GrilleExt(s->A2);
            c.MoveTo(a.X, a.Y);
            c.LineTo(b.X, b.Y);
        }
    }
    auto noir = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && qGray(cuivre.pixel(x, y)) < 128; };
    std::vector<bool> bord(size_t(w * h), false);
    int nbBord = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            // The edge runs between a copper pixel and a bare one: both are on it.
            if (noir(x - 1, y) != noir(x, y) || noir(x + 1, y) != noir(x, y) || noir(x, y - 1) != noir(x, y)
                || noir(x, y + 1) != noir(x, y)) {
                bord[size_t(y * w + x)] = true;
                ++nbBord;
            }
    ASSERT_GT(nbBord, 100);
    const auto versBord = Distances(bord, w, h);
    const auto versTrace = Distances(trace, w, h);
    int loinDuBord = 0, bordNonTrace = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i] && versBord[i] > 2) ++loinDuBord;
        if (bord[i] && versTrace[i] > 2) ++bordNonTrace;
    }
    EXPECT_EQ(loinDuBord, 0) << "plotted pixels away from the copper's edge";
    EXPECT_EQ(bordNonTrace, 0) << "copper edge pixels the plot misses";
    if (const char* sortie = std::getenv("SUITE_ECRANS")) {
        QImage ecart = cuivre.convertToFormat(QImage::Format_RGB32);
        for (size_t i = 0; i < trace.size(); ++i) {
            if (trace[i]) ecart.setPixel(int(i) % w, int(i) / w, versBord[i] > 2 ? qRgb(255, 0, 0) : qRgb(0, 160, 0));
            else if (bord[i] && versTrace[i] > 2) ecart.setPixel(int(i) % w, int(i) / w, qRgb(0, 0, 255));
        }
        ecart.save(QString(sortie) + "/ecart_cuivre.png");
        plot.save(QString(sortie) + "/hp2xx_cuivre.png");
        cuivre.save(QString(sortie) + "/notre_cuivre.png");
    }
}

// One board, its drill file run by the interpreter, its copper milling run
// by the interpreter and plotted by hp2xx, its Gerber copper drawn by gerbv:
// all in one frame. Every hole falls on copper; every cut runs on bare
// board a tool radius from the nearest copper.
TEST_F(Usinage, PercageDetourageEtGerberEnRegistre)
{
    for (const char* p : {"rs274", "hp2xx", "gerbv"})
        if (!Present(p)) GTEST_SKIP() << p << " is not installed";
    const auto t = CarteDetourage();

    // The drill file: its holes as the interpreter drills them.
    TListTrou trous(MagasinDefaut());
    trous.Construire(*t, 1, false, OrigineDetourage);
    platform::TStringList percage;
    trous.EcrireFichier(percage, Chemin("carte.iso"));
    Sauver(percage, "carte.iso");
    const Resultat rp = RS274("carte.iso");
    ASSERT_EQ(rp.code, 0) << rp.erreurs;
    std::vector<std::pair<double, double>> perces;
    for (const Mouvement& v : Mouvements(rp.sortie))
        if (v.avance && v.z < 0) perces.push_back({v.x, v.y});
    ASSERT_EQ(perces.size(), 7u);

    // The copper milling in both formats.
    std::array<platform::TStringList, 3> iso, hpgl;
    ASSERT_EQ(GenererDetourage(*t, Demande(false, "", false), iso), "");
    ASSERT_EQ(GenererDetourage(*t, Demande(true, "", false), hpgl), "");
    Sauver(iso[0], "carte1.iso");
    Sauver(hpgl[0], "carte1.hgl");
    const Resultat rm = RS274("carte1.iso");
    ASSERT_EQ(rm.code, 0) << rm.erreurs;
    std::vector<std::pair<double, double>> coupes; // points along every cut, mm
    double bx1 = 1e9, by1 = 1e9, bx2 = -1e9, by2 = -1e9;
    Mouvement ici{false, 0, 0, 0};
    for (const Mouvement& v : Mouvements(rm.sortie)) {
        if (v.avance && v.z < 0 && ici.z < 0 && (v.x != ici.x || v.y != ici.y)) {
            for (int k = 0; k <= 20; ++k)
                coupes.push_back({ici.x + (v.x - ici.x) * k / 20, ici.y + (v.y - ici.y) * k / 20});
            for (double x : {ici.x, v.x}) bx1 = std::min(bx1, x), bx2 = std::max(bx2, x);
            for (double y : {ici.y, v.y}) by1 = std::min(by1, y), by2 = std::max(by2, y);
        }
        ici = v;
    }
    ASSERT_GT(coupes.size(), 100u);
    // hp2xx plots the same paths: its range is their box in steps.
    const Resultat rh = Lancer("hp2xx", {"-m", "png", "-f", "x.png", "carte1.hgl"}, dossier.path());
    ASSERT_EQ(rh.code, 0) << rh.erreurs;
    std::smatch plage;
    const std::string ligne = Ligne(rh.erreurs, "Coordinate range");
    ASSERT_TRUE(std::regex_search(ligne, plage, std::regex(R"(\(([-0-9.]+), ([-0-9.]+)\) \.\.\. \(([-0-9.]+), ([-0-9.]+)\))")))
        << rh.erreurs;
    EXPECT_NEAR(std::stod(plage[1]), bx1 * 40, 1);
    EXPECT_NEAR(std::stod(plage[2]), by1 * 40, 1);
    EXPECT_NEAR(std::stod(plage[3]), bx2 * 40, 1);
    EXPECT_NEAR(std::stod(plage[4]), by2 * 40, 1);

    // The Gerber copper with the board's border, drawn by gerbv at 20 pixels
    // a millimetre; the border's ink places the origin in the picture.
    TParamGerber param;
    param.Option.vector = Chemin("absente.txt");
    param.largeur2 = 200; // a border line of 0.2 mm: 4 pixels of ink
    TGenerateurGerber g(*t, OrigineDetourage, param);
    const TFichiersGerber gerber = g.GenererRS274X();
    Sauver(gerber.Fichiers[0].Liste(), "carte.ge1");
    const Resultat rg = Lancer("gerbv", {"--export=png", "--dpi=508", "--background=#FFFFFF",
                                         "--foreground=#000000FF", "-o", "carte1.png", "carte.ge1"},
                               dossier.path());
    QImage image(dossier.path() + "/carte1.png");
    ASSERT_FALSE(image.isNull()) << rg.erreurs;
    image = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = image.width(), h = image.height();
    std::vector<bool> cuivre(size_t(w * h), false);
    int gauche = w, bas = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                cuivre[size_t(y * w + x)] = true;
                gauche = std::min(gauche, x);
                bas = std::max(bas, y);
            }
    ASSERT_LT(gauche, w);
    const auto versCuivre = Distances(cuivre, w, h);
    auto pixel = [&](double x, double y) {
        return QPoint(int(std::lround(gauche + 2 + x * 20)), int(std::lround(bas - 2 - y * 20)));
    };
    auto distance = [&](double x, double y) {
        const QPoint q = pixel(x, y);
        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) return -1;
        return versCuivre[size_t(q.y() * w + q.x())];
    };
    for (const auto& [x, y] : perces) EXPECT_EQ(distance(x, y), 0) << "hole at " << x << " " << y << " off the copper";
    // 0.4 mm is 8 pixels; two either way for the edges' antialiasing and the
    // rounding of the paths and of the border's ink.
    int horsRayon = 0;
    for (const auto& [x, y] : coupes) {
        const int d = distance(x, y);
        if (d < 6 || d > 10) {
            if (horsRayon++ < 5) ADD_FAILURE() << "cut at " << x << " " << y << ": " << d << " pixels from the copper";
        }
    }
    EXPECT_EQ(horsRayon, 0);
    if (const char* sortie = std::getenv("SUITE_ECRANS")) {
        QImage vue = image.convertToFormat(QImage::Format_RGB32);
        for (const auto& [x, y] : coupes) vue.setPixel(pixel(x, y), qRgb(0, 160, 0));
        for (const auto& [x, y] : perces) vue.setPixel(pixel(x, y), qRgb(255, 0, 0));
        vue.save(QString(sortie) + "/usinage_en_registre.png");
    }
}

TEST_F(Usinage, Hp2xxAccepteChaqueFichier)
{
    if (!Present("hp2xx")) GTEST_SKIP() << "hp2xx is not installed";
    const auto t = CarteDetourage();
    std::array<platform::TStringList, 3> f;
    ASSERT_EQ(GenererDetourage(*t, Demande(true, "", true), f), "");
    for (int i = 0; i < 3; ++i) {
        const QString nom = QString("carte%1.hgl").arg(i + 1);
        Sauver(f[size_t(i)], nom.toStdString());
        const Resultat r = Lancer("hp2xx", {"-m", "png", "-f", "x.png", nom}, dossier.path());
        ASSERT_EQ(r.code, 0) << r.erreurs;
        EXPECT_NE(r.erreurs.find("HPGL command(s) ignored: 0"), std::string::npos) << r.erreurs;
        EXPECT_NE(r.erreurs.find("Unexpected event(s):  0"), std::string::npos) << r.erreurs;
        // The border is the outermost path, from the origin at its corner.
        EXPECT_EQ(Ligne(r.erreurs, "Coordinate range"), "Coordinate range: (0, 0) ... (2400, 1600)");
    }
}

} // namespace
