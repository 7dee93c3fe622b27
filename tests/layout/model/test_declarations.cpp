/*
 * Checks the layout document's header, sheet and background picture, plus a small integer list.
 * Header and sheet are tested for their starting values, and sheet and picture are written to a
 * text line, read back and written again, which must give the same line. The picture tests work on
 * real files in a temporary folder, because finding a picture depends on the folder of the
 * document whose path is passed in. That document is never created; only its path matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AidesTest.h"
#include "foundation/Texte.h"
#include "layout/model/Declarations.h"
#include "platform/Erreurs.h"
#include "support/ImagesTest.h"

namespace fs = std::filesystem;

TEST(Declarations, EnTeteNeuf)
{
    // Runs before the header is built, which is then expected to carry version 5.2.
    InitVersion(TSoft::PV);
    TTypDiv d({120, 130, 140, 150});
    EXPECT_EQ(d.Origine, TPoint(2032, 2032));
    EXPECT_EQ(d.Origine2, d.Origine);
    EXPECT_EQ(d.Version.Haute, 5);
    EXPECT_EQ(d.Version.Basse, 2);
    // The header's line holds a single point; the version, the sheet and the picture are not part
    // of it.
    EXPECT_EQ(d.EcrireFichier(), "2032·2032·");
    const T1Feuille& f = *d.Feuille;
    EXPECT_EQ(f.DimPage, TPoint(21000, 29700));
    EXPECT_EQ(f.DimTravail, TPoint(0, 0));
    EXPECT_EQ(f.Titre.Text, "PLAVIREX");
    EXPECT_EQ(f.Titre.Police.Nom, "arial");
    EXPECT_EQ(f.Titre.Police.Haut, 500);
    EXPECT_EQ(f.Titre.Police.Style, fsUnderline);
    // The four margins passed to the constructor arrive in the order H, B, D, G.
    EXPECT_EQ(f.MargeH, 120);
    EXPECT_EQ(f.MargeB, 130);
    EXPECT_EQ(f.MargeD, 140);
    EXPECT_EQ(f.MargeG, 150);
    EXPECT_FALSE(d.BmpFond->Visible);
}

TEST(Declarations, FeuilleAllerRetour)
{
    T1Feuille f("Carte mère", {1, 2, 3, 4});
    f.DimPage = {42000, 29700};
    f.DimTravail = {10000, 8000};
    f.Titre.Police.Angle = 90;
    f.Titre.Police.Color = 255;
    f.Tipe = ftPerso;
    f.Orient = 1;
    const std::string l = f.EcrireFichier();
    // The two partial writers must join without anything between them; the first ends after the
    // margins with its own separator.
    EXPECT_EQ(l, f.EcrireFichierPartie1() + f.EcrireFichierPartie2());
    EXPECT_EQ(f.EcrireFichierPartie1(), "42000·29700·10000·8000·1·2·3·4·");
    // Starts with another title, so the title found after Lire can only come from the line.
    T1Feuille r("x");
    r.Lire(l);
    EXPECT_EQ(r.EcrireFichier(), l);
    EXPECT_EQ(r.Titre.Text, "Carte mère");
    EXPECT_EQ(r.Orient, 1);
    EXPECT_EQ(r.TexteInfo(), "perso. paysage , Taille=" + TextePoint({42000, 29700})
                                 + ", Marge=1, 2, 3, 4, Carte mère, " + TextePolice(r.Titre.Police));

    // Three ways to fail: 256 in the fifteenth field is one more than a byte holds, the second
    // line has 15 fields instead of 16, and the third has a letter inside a number. The first two
    // are range errors, the last a conversion error.
    EXPECT_THROW(r.Lire("1·2·3·4·5·6·7·8·t·arial·500·0·0·4·256·0·"), platform::ERangeError);
    EXPECT_THROW(r.Lire("1·2·3·4·5·6·7·8·t·arial·500·0·0·4·0·"), platform::ERangeError);
    EXPECT_THROW(r.Lire("1·2·3·4·5·6·7·8·t·arial·5o0·0·0·4·0·0·"), platform::EConvertError);
}

TEST(Declarations, ImageDeFond)
{
    const fs::path dossier = fs::temp_directory_path() / ("layout_fond_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string chemin = (dossier / "fond.bmp").string();
    const std::string carte = (dossier / "carte.pv5").string();
    {
        // The inner block closes the stream, so the picture is fully on disk before it is loaded.
        std::ofstream o(chemin, std::ios::binary);
        o << images_test::FaireBmp(100, 50, 24, false);
    }
    TBmpFond b;
    b.NomFichier = chemin;
    b.PosX = 10;
    b.PosY = -20;
    b.Visible = true;
    EXPECT_TRUE(b.NameOK(carte));
    // The true flag asks for the size to be computed from the pixels, here at 96 per inch.
    b.ChargerFichier(carte, true, 96);
    EXPECT_EQ(b.Bitmap.Largeur, 100);
    // Sizes are in hundredths of a millimetre: 50 pixels * 2540 / 96 = 1322.9, rounded to 1323,
    // and 100 pixels give 2645.8, rounded to 2646.
    EXPECT_EQ(b.H, 1323);
    EXPECT_EQ(b.L, 2646);
    EXPECT_FALSE(b.Refusee);

    const std::string l = b.EcrireFichier();
    EXPECT_EQ(l, chemin + "·10·-20·2646·1323·1·");
    TBmpFond r;
    r.Lire(l);
    EXPECT_EQ(r.EcrireFichier(), l);
    EXPECT_EQ(r.TexteInfo(carte), "NameOK: vrai, Vis.: vrai, " + chemin + ", Pos." + TextePoint({10, -20})
                                      + ", Taille" + TextePoint({2646, 1323}));
    // Loaded without recomputing, the document's size stays.
    r.ChargerFichier(carte, false);
    EXPECT_EQ(r.L, 2646);
    EXPECT_EQ(r.Bitmap.Hauteur, 50);

    TBmpFond copie;
    copie.Assign(r);
    EXPECT_EQ(copie.Bitmap.Pixels, r.Bitmap.Pixels);

    // A damaged or missing picture leaves the bitmap as it was; the damaged
    // one is marked refused for the check after reading.
    {
        std::ofstream o(chemin, std::ios::binary | std::ios::trunc);
        o << "BM pas une image";
    }
    // Recomputing is requested, yet the size must stay too, since a failed decode provides no new
    // dimensions.
    r.ChargerFichier(carte, true);
    EXPECT_EQ(r.Bitmap.Largeur, 100);
    EXPECT_EQ(r.L, 2646);
    EXPECT_TRUE(r.Refusee);
    fs::remove_all(dossier);
    // The flag was true from the damaged file; loading a missing one clears it, so it always
    // describes the latest attempt in this sequence.
    r.ChargerFichier(carte, true);
    EXPECT_FALSE(r.NameOK(carte));
    EXPECT_FALSE(r.Refusee);
    EXPECT_EQ(r.Bitmap.Largeur, 100);
}

// A relative picture name is the document's own: it is taken from the
// document's folder, never from the folder the program runs in, where a
// namesake may stand; without a document it stands for no file.
TEST(Declarations, UneImageDeFondRelativeEstCelleDuDossierDuDocument)
{
    // The namesakes differ in width, 30 beside the document and 8 in the current folder, so the
    // loaded width tells which file was taken.
    const fs::path dossier = fs::temp_directory_path() / ("layout_fond_rel_" + std::to_string(::getpid()));
    fs::create_directories(dossier / "carte");
    fs::create_directories(dossier / "ici");
    std::ofstream(dossier / "carte/fond.bmp", std::ios::binary) << images_test::FaireBmp(30, 10, 24, false);
    std::ofstream(dossier / "ici/fond.bmp", std::ios::binary) << images_test::FaireBmp(8, 8, 24, false);
    std::ofstream(dossier / "ici/seul.bmp", std::ios::binary) << images_test::FaireBmp(8, 8, 24, false);
    // The current folder belongs to the whole process, so it is saved here and must be restored
    // for the tests that follow.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier / "ici");
    const std::string carte = (dossier / "carte/carte.pv5").string();
    const struct {
        std::string document, nom;
        int32_t largeur; // 0: no picture
    } cas[] = {
        {carte, "fond.bmp", 30},
        {carte, "./fond.bmp", 30},
        {carte, "FOND.BMP", 30}, // a name written on Windows
        {carte, "seul.bmp", 0},
        {carte, "C:\\Fonds\\fond.bmp", 0},
        {"", "fond.bmp", 0},
        // A document named relative to the folder the program runs in has
        // that folder for its own.
        {"carte.pv5", "fond.bmp", 8},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.document + " " + c.nom);
        TBmpFond f;
        f.NomFichier = c.nom;
        EXPECT_EQ(f.NameOK(c.document), c.largeur != 0);
        f.ChargerFichier(c.document, false);
        // A fresh bitmap has width 0, so 0 also proves that nothing was loaded when the name was
        // not found.
        EXPECT_EQ(f.Bitmap.Largeur, c.largeur);
        EXPECT_FALSE(f.Refusee);
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        EXPECT_EQ(f.TexteInfo(c.document).rfind(c.largeur ? "NameOK: vrai" : "NameOK: faux", 0), 0u);
    }
    // Leaves the temporary tree before deleting it, since some platforms refuse to remove the
    // current folder.
    fs::current_path(avant);
    fs::remove_all(dossier);
}

TEST(Declarations, ListeEntiers)
{
    TListInteger l;
    l.Ajouter(3);
    // The value is already there, so the count stays 1; the absent -4 is then appended at index 1.
    l.AjouterSiAbsent(3);
    EXPECT_EQ(l.Count(), 1);
    l.AjouterSiAbsent(-4);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_TRUE(l.Existe(-4));
    EXPECT_FALSE(l.Existe(4));
    EXPECT_EQ(l.Valeur(1), -4);
}
