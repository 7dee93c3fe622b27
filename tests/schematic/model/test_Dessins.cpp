/*
 * Exercises sheet drawings and pictures through their model classes, without any window. Objects
 * are built from coordinates or from a record line, then ordered, moved, doubled, copied or
 * written back. Sheet numbers are stored from 0 but shown from 1 in the info text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Journal.h"
#include "platform/StringList.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/OutilsSchema.h"
#include "support/ImagesTest.h"

TEST(Dessins, OrderingKeepsLinesAndArrowsAsDrawn)
{
    TDessinDsT r(0, rect, {500, 600}, {100, 200}, {});
    r.Ordonner();
    EXPECT_EQ(r.A1, (TPoint{100, 200}));
    EXPECT_EQ(r.A2, (TPoint{500, 600}));
    TDessinDsT l(0, lign, {500, 600}, {100, 200}, {});
    l.Ordonner();
    EXPECT_EQ(l.A1, (TPoint{500, 600}));
    // Ordering looks at the kind at the time of the call: the same object keeps its ends as flV,
    // then has them sorted once it is fct.
    TDessinDaT fleche(0);
    fleche.Tipe = flV;
    fleche.A1 = {500, 600};
    fleche.A2 = {100, 200};
    fleche.Ordonner();
    EXPECT_EQ(fleche.A1, (TPoint{500, 600}));
    fleche.Tipe = fct;
    fleche.Ordonner();
    EXPECT_EQ(fleche.A1, (TPoint{100, 200}));
}

TEST(Dessins, MirrorDoesNothingAndDoublingScalesTheLabel)
{
    TDessinDaT d(0);
    d.A1 = {100, 200};
    d.A2 = {300, 400};
    d.PosT = {150, 250};
    d.Police.Haut = 300;
    d.Miroir({0, 0}, true);
    EXPECT_EQ(d.A1, (TPoint{100, 200}));
    d.Agrandir(true);
    EXPECT_EQ(d.A2, (TPoint{600, 800}));
    EXPECT_EQ(d.PosT, (TPoint{300, 500}));
    EXPECT_EQ(d.Police.Haut, 600);
    // After doubling and this move, A2 is at {610, 810} and the label at {310, 510}; a rectangle
    // stopping at y 500 therefore misses both.
    d.Deplacer({10, 10});
    EXPECT_EQ(d.PosT, (TPoint{310, 510}));
    EXPECT_TRUE(d.DansRectangle({0, 0}, {700, 900}));
    EXPECT_FALSE(d.DansRectangle({0, 0}, {700, 500}));
}

TEST(Dessins, LinesAndInfo)
{
    const std::string ligne = Ligne("1500|5500|6000|5500|2|1|16711680|10|3|0|1|16777215|0");
    // Braces are needed: with parentheses this would declare a function taking a parameter named
    // ligne.
    const TDessinDsT d{std::string_view(ligne)};
    EXPECT_EQ(d.EcrireFichier(), ligne);
    EXPECT_EQ(d.TexteInfo(), "F=2, ligne, [1500,5500][6000,5500], " + TexteTraitStyle(d.Style));
    // The fifth field, 256, is one past what a byte holds, and must throw rather than wrap to 0.
    EXPECT_THROW(TDessinDsT(Ligne("1|2|3|4|256|0|0|20|0|0|1|0|0")), platform::ERangeError);
}

TEST(LogoDR, SheetInTheLineAndInfo)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const std::string ligne = Ligne("20000|20000|4000|3000|absent.jpg|1|1333|2|0");
    const TLogoDR l{std::string_view(ligne)};
    EXPECT_EQ(l.Folio, 2);
    EXPECT_EQ(l.EcrireFichier(), ligne);
    EXPECT_EQ(l.TexteInfo().substr(l.TexteInfo().size() - 5), ", F=3");
}

TEST(LogoDR, DuplicatingAJpegPictureKeepsItsKindAndPixels)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier / "photo.jpg";
    platform::EcrireFichierAtomique(chemin, images_test::FaireJpeg(200, 100, images_test::CouleurJpegTest));
    TLogoDR l(1);
    l.Fichier = chemin;
    l.ChargerFichier();
    ASSERT_TRUE(l.FichierValide);
    std::unique_ptr<TLogoDR> copie(static_cast<TLogoDR*>(l.Dupliquer()));
    ASSERT_TRUE(copie->Gra);
    EXPECT_EQ(copie->Gra->Genre, TGraphique::TGenre::Jpeg);
    EXPECT_EQ(copie->Gra->Width(), 200);
    // Equal pixels show that the copy lost nothing, as a second lossy JPEG encoding could.
    EXPECT_EQ(copie->Gra->Image().Pixels, l.Gra->Image().Pixels);
    EXPECT_EQ(copie->Folio, 1);
}

TEST(ListLogoDR, PerSheetOperations)
{
    ListeProprietaire<TListLogoDR> l;
    for (int32_t f : {2, 1, 2}) l.Add(new TLogoDR(f));
    EXPECT_EQ(l.NombreObjet(2), 2);
    TObject* garde = l[1];
    // Removes the first and last of three, so the survivor moves from index 1 to 0 and must be the
    // same object, not a copy.
    l.EffacerFolio(2);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0], garde);
    l.ChangerDeFolio(1, 5);
    TListObjet liste;
    l.GarderSelonFolio(liste, TSetFolio{5});
    EXPECT_EQ(liste.Count(), 1);
}
