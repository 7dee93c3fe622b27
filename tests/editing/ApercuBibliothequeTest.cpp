// The library browsers' folder lists and preview grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editing/ApercuBibliotheque.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/canvasExt_CAO.h"
#include "support/EnvironnementTemporaire.h"

namespace {

TEST(ApercuBibliotheque, LaGrilleSuitSonPasEtDisparaitADeuxPixelsOuMoins)
{
    // The drawing call takes neither scale nor offset; the pixels expected below hold for these
    // shared settings, which must be in place before it runs.
    ParamExtCAO.Pas = 10; // 10 pixels per millimetre
    ParamExtCAO.Decal = {0, 0};
    platform::TCanvasEnregistreur c(200, 100);
    // Pitch 4 mm = 40 pixels, through the origin modulo the pitch: 150 -> 1.5 mm.
    DessinerGrilleApercu(c, mPoint, {550, 1250}, 400, 40, 200, 100);
    const auto points = c.AppelsNommes("SetPixel");
    // One point per crossing: 200 / 40 + 1 = 6 columns and 100 / 40 + 1 = 3 rows.
    ASSERT_EQ(points.size(), 6u * 3u);
    EXPECT_EQ(points.front().Args[0], 15);
    // 1250 modulo 400 leaves 50, which is 0.5 mm or 5 pixels.
    EXPECT_EQ(points.front().Args[1], 5);
    // The canvas accumulates its calls, so each case starts from an empty record.
    c.Effacer();
    DessinerGrilleApercu(c, mLigneP, {0, 0}, 400, 40, 200, 100);
    // Lines add up where points multiply: 6 vertical and 3 horizontal.
    EXPECT_EQ(c.AppelsNommes("LineTo").size(), 6u + 3u);
    // 2 is the limit itself and already draws nothing; 0 must be accepted too.
    for (int32_t pas : {2, 1, 0}) {
        c.Effacer();
        DessinerGrilleApercu(c, mLigneC, {0, 0}, 400, pas, 200, 100);
        EXPECT_TRUE(c.Appels().empty()) << pas;
    }
}

TEST(ApercuBibliotheque, DossiersEtFichiersTriesSansCasse)
{
    essai::EnvironnementTemporaire env;
    const auto b = env.home / "bib";
    for (const char* d : {"passif", "Logique", ".cache"})
        std::filesystem::create_directories(b / d);
    for (const char* f : {"zener.KMG", "Diode.kmg", "note.txt"})
        std::ofstream(b / "passif" / f) << "x";
    // The folder starting with a dot is left out.
    EXPECT_EQ(SousDossiersTries(b.string()), (std::vector<std::string>{"Logique", "passif"}));
    EXPECT_TRUE(SousDossiersTries((b / "absent").string()).empty());
    std::vector<std::string> noms;
    // The extension matches whatever its case, so zener.KMG is kept while note.txt is not.
    ASSERT_TRUE(FichiersSansExtension((b / "passif").string(), ".kmg", noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Diode", "zener"}));
    // The list still holds two names here; a failed read must empty it.
    EXPECT_FALSE(FichiersSansExtension((b / "absent").string(), ".kmg", noms));
    EXPECT_TRUE(noms.empty());
}

} // namespace
