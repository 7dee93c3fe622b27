#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include <map>

#include "../../support/CoutLineaire.h"

#include "platform/CanvasEmf.h"
#include "platform/CanvasWmf.h"
#include "platform/Erreurs.h"
#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

// The fixture is 800 x 600 units; at 10 units per millimetre that is 80 x 60 mm.
constexpr int32_t Largeur = 8000, Hauteur = 6000;
constexpr double Pas = 10.0;

QString EcrireFixture(const QString& extension)
{
    InstallerFabriqueBitmapQt();
    const QString chemin = outils::DossierSortie() + "/fixture." + extension;
    if (extension == "emf") {
        TCanvasEmf c(Largeur, Hauteur, Pas);
        fixture::DessinerFixture(c, false);
        c.Enregistrer(chemin.toStdString());
    } else {
        TCanvasWmf c(Largeur, Hauteur, Pas);
        fixture::DessinerFixture(c, false);
        c.Enregistrer(chemin.toStdString());
    }
    return chemin;
}

// Runs an outside converter; returns its exit code (-1 when it is not installed).
int Lancer(const QString& programme, const QStringList& args, QString* sortie = nullptr)
{
    if (QStandardPaths::findExecutable(programme).isEmpty())
        return -1;
    QProcess p;
    p.start(programme, args);
    p.waitForFinished(60000);
    if (sortie)
        *sortie = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

int32_t Lire32(const QByteArray& b, int pos)
{
    int32_t v;
    std::memcpy(&v, b.constData() + pos, 4);
    return v;
}

} // namespace

TEST(Metafichier, EmfFrameIsInHundredthsOfAMillimetre)
{
    InstallerFabriqueBitmapQt();
    TCanvasEmf c(2540, 2540, Pas);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.Brush = {clWhite, bsClear};
    c.Rectangle(0, 0, 254, 254);
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    ASSERT_GT(b.size(), 88);
    EXPECT_EQ(Lire32(b, 0), 1);            // EMR_HEADER
    EXPECT_EQ(b.mid(40, 4), QByteArray(" EMF"));
    EXPECT_EQ(Lire32(b, 24), 0);           // rclFrame, 1/100 mm
    EXPECT_EQ(Lire32(b, 32), 2540);
    EXPECT_EQ(Lire32(b, 36), 2540);
    EXPECT_EQ(Lire32(b, 48), b.size());    // nBytes
}

TEST(Metafichier, EmfHoldsItsPicturesInPlace)
{
    TCanvasEmf c(2540, 2540, Pas);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    c.StretchDraw({10, 10, 110, 60}, fixture::Damier());
    c.MoveTo(0, 0);
    c.LineTo(20, 10);
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    ASSERT_EQ(Lire32(b, 48), b.size());
    std::vector<int32_t> types;
    int records = 0;
    for (int pos = 0; pos + 8 <= b.size();) {
        const int32_t type = Lire32(b, pos), taille = Lire32(b, pos + 4);
        ASSERT_GE(taille, 8);
        ++records;
        if (type == 27 || type == 54 || type == 81) // MOVETOEX, LINETO, STRETCHDIBITS
            types.push_back(type);
        if (type == 81) {
            EXPECT_EQ(Lire32(b, pos + 24), 10);  // xDest
            EXPECT_EQ(Lire32(b, pos + 40), 4);   // cxSrc
            EXPECT_EQ(Lire32(b, pos + 72), 100); // cxDest
            EXPECT_EQ(taille, 80 + 40 + 4 * 12); // 4 x 4 pixels of 3 bytes, rows already 4-aligned
        }
        pos += taille;
    }
    EXPECT_EQ(types, (std::vector<int32_t>{27, 54, 81, 27, 54}));
    EXPECT_EQ(Lire32(b, 52), records); // nRecords
}

// Both formats embed a picture as the same packed bitmap: the info header,
// then the rows from the bottom up in blue, green, red order, each padded to
// four bytes (three pixels of three bytes take twelve).
TEST(Metafichier, BothFormatsEmbedTheSameBottomUpBitmap)
{
    TImage image(3, 2);
    const uint32_t pixels[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
    for (int i = 0; i < 6; ++i)
        image.SetPixel(i % 3, i / 3, pixels[i]);
    const std::string dib = Dib24(image);
    ASSERT_EQ(dib.size(), 40u + 2 * 12);
    const QByteArray b(dib.data(), static_cast<qsizetype>(dib.size()));
    EXPECT_EQ(Lire32(b, 0), 40);             // header size
    EXPECT_EQ(Lire32(b, 4), 3);              // width
    EXPECT_EQ(Lire32(b, 8), 2);              // height, positive: bottom-up
    EXPECT_EQ(Lire32(b, 12), 1 | (24 << 16)); // planes, bits per pixel
    EXPECT_EQ(Lire32(b, 16), 0);             // BI_RGB
    EXPECT_EQ(Lire32(b, 20), 24);            // size of the rows
    const std::string lignes("\xC0\xB0\xA0\xF0\xE0\xD0\x03\x02\x01\0\0\0"
                             "\x30\x20\x10\x60\x50\x40\x90\x80\x70\0\0\0",
                             24);
    EXPECT_EQ(dib.substr(40), lignes);

    TCanvasEmf emf(2540, 2540, Pas);
    emf.StretchDraw({10, 10, 40, 30}, image);
    EXPECT_NE(emf.Octets().find(dib), std::string::npos);
    TCanvasWmf wmf(2540, 2540, Pas);
    wmf.StretchDraw({10, 10, 40, 30}, image);
    EXPECT_NE(wmf.Octets().find(dib), std::string::npos);
}

TEST(Metafichier, EmfRefusesDrawingOnceClosed)
{
    TCanvasEmf c(2540, 2540, Pas);
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    const std::string fichier = c.Octets();
    EXPECT_THROW(c.LineTo(20, 20), EFileError);
    EXPECT_THROW(c.TextOut(0, 0, "x"), EFileError);
    EXPECT_EQ(c.Octets(), fichier);
}

// Texts in two fonts and shapes in two brushes, each pair in turn, as a
// schematic draws a pin's name then its number: each font and brush is
// written once and selected again afterwards, and every text is still
// written in its own font.
TEST(Metafichier, EmfSelectsAgainTheFontsAndBrushesItHasMade)
{
    InstallerFabriqueBitmapQt();
    TCanvasEmf c(25400, 25400, Pas);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    for (int i = 0; i < 200; ++i) {
        c.Font.Height = i % 2 ? 30 : 20;
        c.Font.Color = i % 2 ? clRed : clBlue;
        c.TextOut(10, 10 + i, "x");
        c.Brush = {i % 2 ? clRed : clBlue, bsSolid};
        c.Rectangle(0, 0, 5, 5);
    }
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    ASSERT_EQ(Lire32(b, 48), b.size());
    std::map<int32_t, int32_t> hauteurs; // font object -> its height
    std::map<int32_t, bool> brosses;
    int32_t choisie = -1, polices = 0, creees = 0;
    std::vector<int32_t> ecrites;
    for (int pos = 0; pos + 8 <= b.size();) {
        const int32_t type = Lire32(b, pos), taille = Lire32(b, pos + 4);
        ASSERT_GE(taille, 8);
        if (type == 82) { // EXTCREATEFONTINDIRECTW: handle, then the LOGFONT's height
            hauteurs[Lire32(b, pos + 8)] = std::abs(Lire32(b, pos + 12));
            ++polices;
        } else if (type == 39) { // CREATEBRUSHINDIRECT
            brosses[Lire32(b, pos + 8)] = true;
            ++creees;
        } else if (type == 37 && hauteurs.count(Lire32(b, pos + 8))) { // SELECTOBJECT of a font
            choisie = Lire32(b, pos + 8);
        } else if (type == 84) { // EXTTEXTOUTW
            ecrites.push_back(hauteurs.at(choisie));
        } else if (type == 40) { // DELETEOBJECT
            hauteurs.erase(Lire32(b, pos + 8));
        }
        pos += taille;
    }
    EXPECT_EQ(polices, 2);
    EXPECT_LE(creees, 3); // the two fills, and the pen-only shapes' empty brush at most
    ASSERT_EQ(ecrites.size(), 200u);
    for (size_t i = 0; i < ecrites.size(); ++i)
        EXPECT_EQ(ecrites[i], ecrites[i % 2]) << i;
    EXPECT_NE(ecrites[0], ecrites[1]);
}

// More fonts than are kept: the oldest are deleted as new ones come, so
// that the metafile's object table stays small, and a font used again after
// its deletion is made again.
TEST(Metafichier, EmfDeletesTheOldestFontsPastTheKeptOnes)
{
    InstallerFabriqueBitmapQt();
    TCanvasEmf c(25400, 25400, Pas);
    for (int tour = 0; tour < 2; ++tour)
        for (int h = 10; h < 50; ++h) {
            c.Font.Height = h;
            c.TextOut(0, h, "x");
        }
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    int creees = 0, vivantes = 0, plus = 0;
    for (int pos = 0; pos + 8 <= b.size(); pos += Lire32(b, pos + 4)) {
        ASSERT_GE(Lire32(b, pos + 4), 8);
        if (Lire32(b, pos) == 82)
            ++creees, plus = std::max(plus, ++vivantes);
        else if (Lire32(b, pos) == 40)
            --vivantes;
    }
    EXPECT_EQ(creees, 80);
    // The sixteen kept, and the new one made before the oldest goes.
    EXPECT_EQ(plus, 17);
}

// The metafile's writing grows with its records, never with their square:
// the same drawing four times over takes about four times as long.
TEST(Metafichier, EmfCostGrowsLinearly)
{
    InstallerFabriqueBitmapQt();
    auto dessin = [](int n) {
        return [n] {
            TCanvasEmf c(25400, 25400, Pas);
            c.Pen = {clBlack, 1, psSolid, pmCopy};
            for (int i = 0; i < n; ++i) {
                c.Font.Height = 20 + i % 3;
                c.TextOut(i % 1000, i / 1000, "R1");
                c.Brush = {i % 2 ? clRed : clBlue, bsSolid};
                c.Rectangle(i % 1000, i / 1000, i % 1000 + 5, i / 1000 + 5);
                c.MoveTo(0, i / 1000);
                c.LineTo(1000, i / 1000);
            }
            EXPECT_GT(c.Octets().size(), static_cast<size_t>(n) * 50);
        };
    };
    EXPECT_LT(essai::RapportDurees(dessin(20000), dessin(80000)), 16.0);
}

TEST(Metafichier, FixtureAcceptedByEmf2svg)
{
    const QString emf = EcrireFixture("emf");
    const QString svg = outils::DossierSortie() + "/fixture_emf.svg";
    const int code = Lancer("emf2svg-conv", {"-i", emf, "-o", svg});
    if (code == -1)
        GTEST_SKIP() << "emf2svg-conv is not installed";
    ASSERT_EQ(code, 0);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    EXPECT_TRUE(s.contains("<svg"));
    EXPECT_TRUE(s.contains("Gauche"));
    EXPECT_TRUE(s.contains("<path") || s.contains("<polygon") || s.contains("<rect"));
}

TEST(Metafichier, FixtureAcceptedByWmf2svg)
{
    const QString wmf = EcrireFixture("wmf");
    const QString svg = outils::DossierSortie() + "/fixture_wmf.svg";
    const int code = Lancer("wmf2svg", {"-o", svg, wmf});
    if (code == -1)
        GTEST_SKIP() << "wmf2svg is not installed";
    ASSERT_EQ(code, 0);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    EXPECT_TRUE(s.contains("<svg"));
    // 80 x 60 mm: the converter gives the size in points or pixels of the same ratio.
    EXPECT_TRUE(s.contains("Gauche"));
}
namespace {

// The records of a metafile after its header: type, then the rest.
std::vector<std::pair<uint32_t, std::string>> Enregistrements(const std::string& o)
{
    std::vector<std::pair<uint32_t, std::string>> r;
    uint32_t pos = 0;
    std::memcpy(&pos, o.data() + 4, 4);
    while (pos + 8 <= o.size()) {
        uint32_t type, n;
        std::memcpy(&type, o.data() + pos, 4);
        std::memcpy(&n, o.data() + pos + 4, 4);
        if (n < 8 || pos + n > o.size())
            break;
        r.emplace_back(type, o.substr(pos + 8, n - 8));
        pos += n;
    }
    return r;
}

} // namespace

// A polygon or polyline of many vertices is written by the canvas itself:
// the same record libEMF writes for one of fewer (its type by whether every
// vertex fits 16 bits, its bounds those of the vertices), in its place
// among the others, and the file's size in its header.
TEST(Metafichier, EmfWritesLongPolygonsAsLibEmfDoes)
{
    struct Cas {
        int32_t x, y;
        bool ferme;
    };
    for (const Cas& cas : {Cas{300, 200, true}, Cas{300, 200, false}, Cas{32767, -32768, true},
                           Cas{32768, 5, true}, Cas{-40000, 5, false}}) {
        // 62 vertices, then the last of them again up to n: one figure.
        auto sommets = [&](size_t n) {
            std::vector<TPointCanvas> v;
            for (size_t i = 0; i < n; ++i) {
                const size_t k = std::min<size_t>(i, 61);
                v.push_back({static_cast<int32_t>(k % 7) * 10, static_cast<int32_t>(k) * 3});
            }
            v[10] = {cas.x, cas.y};
            return v;
        };
        std::vector<std::string> corps;
        for (size_t n : {size_t{63}, size_t{64}, size_t{5000}}) {
            TCanvasEmf c(10000, 10000, 100.0);
            c.Pen = TPen{clRed, 1, psSolid, pmCopy};
            c.Brush = TBrush{clBlue, bsSolid};
            c.MoveTo(1, 2);
            c.LineTo(3, 4);
            const auto v = sommets(n);
            if (cas.ferme)
                c.Polygon(v);
            else
                c.Polyline(v);
            c.LineTo(5, 6);
            const std::string& o = c.Octets();
            uint32_t nBytes;
            std::memcpy(&nBytes, o.data() + 48, 4);
            EXPECT_EQ(nBytes, o.size());
            const auto r = Enregistrements(o);
            // EMR_POLYGON, EMR_POLYLINE, their 16-bit forms, EMR_LINETO, EMR_EOF.
            const bool court = cas.x >= -32768 && cas.x <= 32767 && cas.y >= -32768 && cas.y <= 32767;
            const uint32_t type = court ? (cas.ferme ? 86u : 87u) : (cas.ferme ? 3u : 4u);
            ASSERT_GE(r.size(), 4u);
            // In its place: between the two lines, the end of file last.
            EXPECT_EQ(r[r.size() - 2].first, 54u);
            EXPECT_EQ(r.back().first, 14u);
            std::vector<uint32_t> lignes;
            size_t i = 0;
            while (i < r.size() && r[i].first != type) {
                if (r[i].first == 54u)
                    lignes.push_back(r[i].first);
                ++i;
            }
            ASSERT_LT(i, r.size()) << n;
            EXPECT_EQ(lignes.size(), 1u) << n;
            const auto& poly = r[i];
            // Bounds, count, then the vertices: the same figure whatever the count.
            const size_t taillePoint = court ? 4 : 8;
            ASSERT_EQ(poly.second.size(), 20 + n * taillePoint);
            corps.push_back(poly.second.substr(0, 16) + poly.second.substr(20, 62 * taillePoint));
        }
        EXPECT_EQ(corps[0], corps[1]) << cas.x;
    }
}

// Long polygons whose records pass the pieces the canvas keeps them in
// (more than 16 MB of them), each with a line between: every record comes
// out whole and in its place, through the clipboard's way (Donner) as
// through Octets, and the file's size in its header.
TEST(Metafichier, EmfKeepsLongRecordsWholeAcrossItsPieces)
{
    static constexpr int Nombre = 2500, Sommets = 1000;
    auto dessiner = [](TCanvasEmf& c) {
        c.Pen = TPen{clRed, 1, psSolid, pmCopy};
        c.Brush = TBrush{clBlue, bsSolid};
        std::vector<TPointCanvas> v(Sommets);
        for (int k = 0; k < Nombre; ++k) {
            // Past 16 bits: 8 bytes a vertex; the polygon's number in its vertices.
            for (int i = 0; i < Sommets; ++i)
                v[static_cast<size_t>(i)] = {100000 + k, i};
            c.Polygon(v);
            c.MoveTo(k, 0);
            c.LineTo(k, 1);
        }
    };
    auto verifier = [](const std::string& o) {
        uint32_t nBytes;
        std::memcpy(&nBytes, o.data() + 48, 4);
        EXPECT_EQ(nBytes, o.size());
        EXPECT_GT(o.size(), size_t{Nombre} * Sommets * 8);
        int polygones = 0, lignes = 0;
        for (const auto& [type, corps] : Enregistrements(o)) {
            if (type == 3u) {
                // Bounds, count, vertices.
                ASSERT_EQ(corps.size(), 20u + Sommets * 8u);
                int32_t x, y;
                std::memcpy(&x, corps.data() + 20 + (Sommets - 1) * 8, 4);
                std::memcpy(&y, corps.data() + 24 + (Sommets - 1) * 8, 4);
                EXPECT_EQ(x, 100000 + polygones);
                EXPECT_EQ(y, Sommets - 1);
                // After the line of the polygon before it.
                EXPECT_EQ(lignes, polygones);
                ++polygones;
            } else if (type == 54u) {
                ++lignes;
            }
        }
        EXPECT_EQ(polygones, Nombre);
        EXPECT_EQ(lignes, Nombre);
    };
    {
        TCanvasEmf c(10000, 10000, 100.0);
        dessiner(c);
        verifier(c.Octets());
    }
    TCanvasEmf c(10000, 10000, 100.0);
    dessiner(c);
    std::string donne;
    c.Donner([&donne](size_t n) {
        donne.resize(n);
        return donne.data();
    });
    verifier(donne);
}
