#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Erreurs.h"
#include "platform/ImageBmp.h"
#include "platform/ImageJpeg.h"
#include "support/ImagesTest.h"

using namespace platform;
using namespace images_test;

namespace {

uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }

// Whether two colours differ by at most `ecart` on every channel.
bool Proche(uint32_t a, uint32_t b, int ecart)
{
    for (int d = 0; d < 24; d += 8) {
        const int ca = static_cast<int>((a >> d) & 0xFF), cb = static_cast<int>((b >> d) & 0xFF);
        if (std::abs(ca - cb) > ecart) return false;
    }
    return true;
}

} // namespace

struct CasBmp {
    int bits;
    bool deHautEnBas;
};

class LectureBmp : public testing::TestWithParam<CasBmp> {};

TEST_P(LectureBmp, DecodesEveryPixelAtItsPlace)
{
    const auto [bits, deHautEnBas] = GetParam();
    // An odd width so that every row ends in padding.
    const int largeur = 7, hauteur = 3;
    const TImage im = DecoderBmp(FaireBmp(largeur, hauteur, bits, deHautEnBas));
    ASSERT_EQ(im.Largeur, largeur);
    ASSERT_EQ(im.Hauteur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const uint32_t attendu = bits <= 8 ? CouleurPalette(IndiceMotif(x, y, 1u << bits)) : CouleurMotif(x, y);
            EXPECT_EQ(Rgb(im.Pixel(x, y)), attendu) << bits << " bits, (" << x << ", " << y << ")";
            EXPECT_EQ(im.Pixel(x, y) >> 24, 0xFFu);
        }
}

INSTANTIATE_TEST_SUITE_P(Profondeurs, LectureBmp,
                         testing::Values(CasBmp{1, false}, CasBmp{1, true}, CasBmp{4, false}, CasBmp{4, true},
                                         CasBmp{8, false}, CasBmp{8, true}, CasBmp{24, false}, CasBmp{24, true},
                                         CasBmp{32, false}, CasBmp{32, true}));

TEST(ImageBmp, ReadsA24BitFileFromDisk)
{
    const auto chemin = std::filesystem::temp_directory_path() / ("suite_bmp_" + std::to_string(::getpid()) + ".bmp");
    {
        std::ofstream f(chemin, std::ios::binary);
        f << FaireBmp(40, 20, 24, false);
    }
    const TImage im = LireBmp(chemin.string());
    EXPECT_EQ(im.Largeur, 40);
    EXPECT_EQ(im.Hauteur, 20);
    EXPECT_EQ(Rgb(im.Pixel(0, 0)), CouleurMotif(0, 0));
    EXPECT_EQ(Rgb(im.Pixel(39, 19)), CouleurMotif(39, 19));
    std::filesystem::remove(chemin);
    EXPECT_THROW(LireBmp(chemin.string()), EFileError);
}

TEST(ImageBmp, ShortPaletteAndStrayIndexesGiveBlack)
{
    // Two declared colours for an 8-bit picture: indexes past them are black.
    const TImage im = DecoderBmp(FaireBmp(4, 2, 8, false, 2));
    EXPECT_EQ(Rgb(im.Pixel(0, 0)), CouleurPalette(0));
    EXPECT_EQ(Rgb(im.Pixel(1, 0)), CouleurPalette(1));
    // IndiceMotif wraps at the palette size, so every index is in range here;
    // corrupt one pixel's index to 200 by hand.
    std::string o = FaireBmp(4, 1, 8, false, 2);
    o[o.size() - 4] = static_cast<char>(200);
    EXPECT_EQ(Rgb(DecoderBmp(o).Pixel(0, 0)), 0u);
}

TEST(ImageBmp, ReadsBitFieldMasksAndCoreHeaders)
{
    // 16 bits 5-6-5 with bit-field masks after a plain info header.
    std::string o = "BM";
    Ajouter32(o, 14 + 40 + 12 + 4);
    Ajouter32(o, 0);
    Ajouter32(o, 14 + 40 + 12);
    Ajouter32(o, 40);
    Ajouter32(o, 2);
    Ajouter32(o, 1);
    Ajouter16(o, 1);
    Ajouter16(o, 16);
    Ajouter32(o, 3); // BI_BITFIELDS
    for (int i = 0; i < 5; ++i) Ajouter32(o, 0);
    Ajouter32(o, 0xF800);
    Ajouter32(o, 0x07E0);
    Ajouter32(o, 0x001F);
    Ajouter16(o, 0xF800); // pure red
    Ajouter16(o, 0x07E0); // pure green
    TImage im = DecoderBmp(o);
    EXPECT_EQ(Rgb(im.Pixel(0, 0)), 0xFF0000u);
    EXPECT_EQ(Rgb(im.Pixel(1, 0)), 0x00FF00u);

    // OS/2 core header: 16-bit sizes and a palette of three-byte entries.
    std::string c = "BM";
    Ajouter32(c, 14 + 12 + 6 + 4);
    Ajouter32(c, 0);
    Ajouter32(c, 14 + 12 + 6);
    Ajouter32(c, 12);
    Ajouter16(c, 2);
    Ajouter16(c, 1);
    Ajouter16(c, 1);
    Ajouter16(c, 1);
    c += std::string("\x00\x00\x00", 3); // black
    c += std::string("\x10\x20\x30", 3); // B G R
    c += std::string("\x40\x00\x00\x00", 4); // pixels 0, 1
    im = DecoderBmp(c);
    EXPECT_EQ(Rgb(im.Pixel(0, 0)), 0u);
    EXPECT_EQ(Rgb(im.Pixel(1, 0)), 0x302010u);
}

TEST(ImageBmp, RejectsDamagedFilesWithoutReadingPastTheEnd)
{
    const std::string bon = FaireBmp(7, 3, 24, false);
    std::string huge = bon;
    huge[18] = huge[19] = huge[20] = static_cast<char>(0xFF);
    huge[21] = 0x7F; // width 2^31 - 1
    std::string rle = bon;
    rle[30] = 1; // RLE8
    std::string zero = bon;
    zero[18] = zero[19] = zero[20] = zero[21] = 0;
    std::string profondeur = bon;
    profondeur[28] = 7;
    const std::string cas[] = {
        "",
        "BM",
        "XX" + bon.substr(2),
        bon.substr(0, 30),
        bon.substr(0, bon.size() - 1),
        huge,
        rle,
        zero,
        profondeur,
        FaireBmp(7, 3, 8, true).substr(0, 60), // palette cut short
    };
    for (const std::string& o : cas) EXPECT_THROW(DecoderBmp(o), EFileError) << o.size() << " octets";
}

TEST(ImageJpeg, DecodesA200By100PictureInColourAndInGrey)
{
    const std::string jpeg = FaireJpeg(200, 100, CouleurJpegTest);
    const TImage im = DecoderJpeg(jpeg);
    ASSERT_EQ(im.Largeur, 200);
    ASSERT_EQ(im.Hauteur, 100);
    ASSERT_EQ(im.Pixels.size(), 20000u);
    // Away from the edges between colours, the lossy pixels stay near the originals.
    for (auto [x, y] : {std::pair{10, 10}, {90, 40}, {110, 10}, {190, 40}, {50, 70}, {150, 95}})
        EXPECT_TRUE(Proche(Rgb(im.Pixel(x, y)), CouleurJpegTest(x, y), 12))
            << "(" << x << ", " << y << ") " << std::hex << im.Pixel(x, y);

    const TImage gris = DecoderJpeg(jpeg, true);
    ASSERT_EQ(gris.Largeur, 200);
    EXPECT_TRUE(gris.NiveauxDeGris);
    const uint32_t p = gris.Pixel(10, 10);
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
    // Red is darker than green in grey levels.
    EXPECT_LT(p & 0xFF, gris.Pixel(50, 70) & 0xFF);
}

// A picture is decoded at the size of its use, and shrunk in proportion
// within the pixels allowed, never refused for its size; the decoded
// picture keeps the size of its file.
TEST(ImageJpeg, APictureIsDecodedAtTheSizeOfItsUseKeepingItsFileSize)
{
    const std::string jpeg = FaireJpeg(200, 100, CouleurJpegTest); // 20,000 pixels
    struct Cas {
        int64_t pixelsMax;
        TTailleUtile utile;
        int32_t largeur, hauteur;
    };
    for (const Cas& c : {Cas{PixelsImageMax, {}, 200, 100}, Cas{20000, {}, 200, 100}, Cas{5000, {}, 100, 50},
                         Cas{PixelsImageMax, {100, 50}, 100, 50}, Cas{PixelsImageMax, {25, 13}, 25, 13},
                         Cas{PixelsImageMax, {10, 5}, 10, 5}, Cas{PixelsImageMax, {400, 50}, 200, 50},
                         Cas{PixelsImageMax, {200, 100}, 200, 100}, Cas{1, {}, 1, 1}, Cas{100, {50, 50}, 10, 10}}) {
        const TImage im = DecoderJpeg(jpeg, false, c.pixelsMax, c.utile);
        EXPECT_EQ(im.Largeur, c.largeur) << c.pixelsMax << " " << c.utile.Largeur;
        EXPECT_EQ(im.Hauteur, c.hauteur) << c.pixelsMax << " " << c.utile.Largeur;
        EXPECT_EQ(im.LargeurNominale(), 200) << c.pixelsMax;
        EXPECT_EQ(im.HauteurNominale(), 100) << c.pixelsMax;
        EXPECT_EQ(im.Pixels.size(), size_t(c.largeur) * size_t(c.hauteur));
    }
    EXPECT_EQ(DecoderJpeg(jpeg).LargeurFichier, 0); // decoded whole
    for (const TTailleUtile utile : {TTailleUtile{100, 50}, TTailleUtile{40, 20}}) {
        const TImage petite = DecoderJpeg(jpeg, false, PixelsImageMax, utile);
        const int f = 200 / utile.Largeur;
        for (auto [x, y] : {std::pair{10, 10}, {90, 40}, {110, 10}, {190, 40}, {50, 70}, {150, 95}})
            EXPECT_TRUE(Proche(Rgb(petite.Pixel(x / f, y / f)), CouleurJpegTest(x, y), 16))
                << "(" << x << ", " << y << ") " << std::hex << petite.Pixel(x / f, y / f);
    }
    const TImage gris = DecoderJpeg(jpeg, true, 5000);
    EXPECT_EQ(gris.Largeur, 100);
    EXPECT_TRUE(gris.NiveauxDeGris);
}

// libjpeg's scaled decoding is taken at the smallest scale still as fine
// as the use (a logo of 400 pixels wide drawn from a photograph of 4000
// decodes an eighth); the rest is left out while reading.
TEST(ImageJpeg, TheScaleIsTheSmallestAsFineAsTheUse)
{
    struct Cas {
        int64_t largeur, hauteur;
        TTailleUtile utile;
        int64_t pixelsMax;
        TReductionJpeg attendue;
    };
    const Cas cas[] = {
        {4000, 3000, {}, PixelsImageMax, {1, 4000, 3000}},
        {4000, 3000, {4000, 3000}, PixelsImageMax, {1, 4000, 3000}},
        {4000, 3000, {2001, 10}, PixelsImageMax, {1, 2001, 10}},
        {4000, 3000, {2000, 1500}, PixelsImageMax, {2, 2000, 1500}},
        {4000, 3000, {600, 450}, PixelsImageMax, {4, 600, 450}},
        {4000, 3000, {500, 375}, PixelsImageMax, {8, 500, 375}},
        {4000, 3000, {400, 300}, PixelsImageMax, {8, 400, 300}},
        {4000, 3000, {100, 2000}, PixelsImageMax, {1, 100, 2000}}, // stretched: as fine as its taller side
        {4000, 3000, {}, 3000000, {2, 2000, 1500}},
        {4000, 3000, {}, 1 << 20, {2, 1182, 886}},
        {4001, 3001, {502, 376}, PixelsImageMax, {4, 502, 376}},
        {4001, 3001, {501, 376}, PixelsImageMax, {8, 501, 376}},
        {4001, 3001, {500, 375}, PixelsImageMax, {8, 500, 375}},
        // A scan over the most a decoder gives one picture: scaled, then sampled.
        {65000, 65000, {}, PixelsImageMax, {4, 8192, 8192}},
        {9000, 8000, {}, PixelsImageMax, {1, 8688, 7723}},
        {9000, 8000, {1000, 800}, PixelsImageMax, {8, 1000, 800}},
    };
    for (const Cas& c : cas) {
        const TReductionJpeg r = ReductionJpeg(c.largeur, c.hauteur, c.utile, c.pixelsMax);
        EXPECT_EQ(r.Denominateur, c.attendue.Denominateur) << c.largeur << "x" << c.hauteur << " " << c.utile.Largeur;
        EXPECT_EQ(r.Largeur, c.attendue.Largeur) << c.largeur << "x" << c.hauteur << " " << c.utile.Largeur;
        EXPECT_EQ(r.Hauteur, c.attendue.Hauteur) << c.largeur << "x" << c.hauteur << " " << c.utile.Largeur;
        EXPECT_LE(int64_t{r.Largeur} * r.Hauteur, std::min(c.pixelsMax, PixelsImageMax));
    }
}

// A bitmap of more pixels than a decoder gives one picture (here a one-bit
// scan of 8,200 x 8,300 pixels, a checkerboard of 1,000-pixel squares) is
// sampled as its rows are read, to the size of its use.
TEST(ImageBmp, ABitmapLargerThanTheDecodersBoundIsSampledAsItIsRead)
{
    const int32_t largeur = 8200, hauteur = 8300;
    ASSERT_GT(int64_t{largeur} * hauteur, PixelsImageMax);
    const std::string o = FaireBmpDamier(largeur, hauteur, 1000);
    const auto chemin = std::filesystem::temp_directory_path() / ("suite_grand_bmp_" + std::to_string(::getpid()) + ".bmp");
    std::ofstream(chemin, std::ios::binary) << o;
    struct Cas {
        int64_t pixelsMax;
        TTailleUtile utile;
        int32_t largeur, hauteur;
    };
    for (const Cas& c : {Cas{1 << 20, {}, 1017, 1030}, Cas{PixelsImageMax, {820, 830}, 820, 830},
                         Cas{PixelsImageMax, {41, 4150}, 41, 4150}}) {
        const TImage im = LireBmp(chemin.string(), c.pixelsMax, c.utile);
        ASSERT_EQ(im.Largeur, c.largeur);
        ASSERT_EQ(im.Hauteur, c.hauteur);
        EXPECT_EQ(im.LargeurNominale(), largeur);
        EXPECT_EQ(im.HauteurNominale(), hauteur);
        int64_t faux = 0;
        for (int32_t y = 0; y < im.Hauteur; ++y)
            for (int32_t x = 0; x < im.Largeur; ++x) {
                const bool n = DamierNoir(PositionEchantillon(x, im.Largeur, largeur),
                                          PositionEchantillon(y, im.Hauteur, hauteur), 1000);
                faux += Rgb(im.Pixel(x, y)) != (n ? 0u : 0xFFFFFFu);
            }
        EXPECT_EQ(faux, 0) << c.largeur;
    }
    // Cut short, it is a damaged file still.
    std::filesystem::resize_file(chemin, o.size() - 1);
    EXPECT_THROW(LireBmp(chemin.string(), 1 << 20), EFileError);
    std::filesystem::remove(chemin);
}

TEST(ImageJpeg, DamagedFilesRaiseInsteadOfEndingTheProcess)
{
    const std::string jpeg = FaireJpeg(200, 100, CouleurJpegTest);
    std::string corrompu = jpeg;
    for (size_t i = 2; i < 200 && i < corrompu.size(); ++i) corrompu[i] = static_cast<char>(0xFF - i);
    const std::string cas[] = {
        "",
        jpeg.substr(0, 2),
        jpeg.substr(0, 100),             // inside the header
        jpeg.substr(0, jpeg.size() / 2), // inside the picture data
        jpeg.substr(0, jpeg.size() - 2), // only the end marker missing
        corrompu,
        "not a jpeg at all",
    };
    for (const std::string& o : cas) EXPECT_THROW(DecoderJpeg(o), EFileError) << o.size() << " octets";
    // The decoder still works after all those failures.
    EXPECT_EQ(DecoderJpeg(jpeg).Largeur, 200);
}
