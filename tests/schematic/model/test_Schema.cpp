/*
 * Exercises a whole schematic document in memory: inserting, deleting and copying sheets,
 * gathering objects by sheet, field texts, bounding box, scaling, picture checks and transfer
 * parameters. Most tests fill a TSchema through Remplir, call one operation, then look at list
 * counts and at the Folio number the objects carry, since that number ties an object to its sheet.
 * The warning handler, the clock, the journal and the current folder are shared by the process, so
 * a test that replaces one puts it back. Objects are created with new and handed to the document's
 * lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/Journal.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/Contour.h"
#include "schematic/model/OutilsSchema.h"
#include "schematic/model/Schema.h"
#include "support/ImagesTest.h"

namespace {

// A document of n sheets holding, on each sheet k, a wire, a symbol, a picture,
// a text zone, a simulator command and, in its title block, a text.
void Remplir(TSchema& s, int n)
{
    // Sheet k is named "F" plus k and its wire lies at y = 100 * k, so a test can tell which sheet
    // an object came from even after its Folio has been renumbered. The objects are added in sheet
    // order, so index k in a list is also the sheet number at the start.
    for (int k = 0; k < n; ++k) {
        s.ListFo.Add(new TFolio("F" + std::to_string(k), k, 0));
        s.Folio(k)->LCartoucheTex.Add(new TTexte(k));
        s.ListF.Add(new TFilBus({0, 100 * k}, {1000, 100 * k}, fil, k));
        auto* sym = new TSymbole;
        sym->Folio = k;
        sym->Champ[1].Text = "R" + std::to_string(k);
        s.ListS.Add(sym);
        s.ListLo.Add(new TLogoDR(k));
        s.ListZt.Add(new TZoneTexte(k));
        s.ListWc.Add(new THestrunCommand(k));
    }
}

int32_t FolioDuFil(const TSchema& s, int i) { return s.ListF.Fil(i)->Folio; }

} // namespace

TEST(Schema, InsertingASheetMovesTheObjectsOfTheFollowingOnes)
{
    TSchema s;
    Remplir(s, 3);
    // The new sheet takes position 1, so the wires of sheets 0, 1, 2 end up on 0, 2, 3.
    // Title-block texts hang from their sheet but carry a Folio of their own, which has to move as
    // well.
    s.InsererUnFolio(1, "Nouvelle");
    ASSERT_EQ(s.ListFo.Count(), 4);
    EXPECT_EQ(s.Folio(1)->Nom, "Nouvelle");
    EXPECT_EQ(FolioDuFil(s, 0), 0);
    EXPECT_EQ(FolioDuFil(s, 1), 2);
    EXPECT_EQ(FolioDuFil(s, 2), 3);
    EXPECT_TRUE(s.FolioVide(1));
    EXPECT_EQ(s.Folio(3)->Indice(), 3);
    EXPECT_EQ(s.Folio(3)->LCartoucheTex.ObjetAF(0)->Folio, 3);
    EXPECT_EQ(s.ListLo.LogoDR(2)->Folio, 3);
}

TEST(Schema, DeletingASheetFreesItsObjectsAndRenumbersTheOthers)
{
    TSchema s;
    Remplir(s, 3);
    // Sheet 0 takes its wire, symbol and command with it. What was on sheets 1 and 2 slides down
    // to 0 and 1, so the name "F1" and the symbol "R1" are now found at index 0.
    s.SupprimerUnFolio(0);
    ASSERT_EQ(s.ListFo.Count(), 2);
    EXPECT_EQ(s.Folio(0)->Nom, "F1");
    EXPECT_EQ(s.ListF.Count(), 2);
    EXPECT_EQ(FolioDuFil(s, 0), 0);
    EXPECT_EQ(FolioDuFil(s, 1), 1);
    EXPECT_EQ(s.ListS.Symbole(0)->Champ[1].Text, "R1");
    EXPECT_EQ(s.Folio(1)->LCartoucheTex.ObjetAF(0)->Folio, 1);
    EXPECT_EQ(s.ListWc.Count(), 2);
}

TEST(Schema, DuplicatingASheetCopiesPicturesButNotZonesNorCommands)
{
    TSchema s;
    Remplir(s, 3);
    // The source sheet 0 is also in the target set and gets no second copy of itself: three wires
    // become four, not five. The copy is appended at index 3 with Folio 2, and it is a new object,
    // not a shared pointer.
    s.DupliquerTout(0, TSetFolio{0, 2});
    EXPECT_EQ(s.ListF.Count(), 4);
    EXPECT_EQ(FolioDuFil(s, 3), 2);
    EXPECT_EQ(s.ListS.Count(), 4);
    EXPECT_EQ(s.ListS.Symbole(3)->Champ[1].Text, "R0");
    EXPECT_NE(s.ListS.Symbole(3), s.ListS.Symbole(0));
    EXPECT_EQ(s.ListLo.Count(), 4);
    EXPECT_EQ(s.ListLo.LogoDR(3)->Folio, 2);
    EXPECT_EQ(s.ListZt.Count(), 3);
    EXPECT_EQ(s.ListWc.Count(), 3);
}

TEST(Schema, EmptySheetsAndGatheringBySheet)
{
    TSchema s;
    Remplir(s, 2);
    // The title-block text of sheet 1 is left in place too, so FolioVide does not count it either.
    s.ListF.EffacerFolio(1);
    s.ListS.EffacerFolio(1);
    s.ListLo.EffacerFolio(1);
    s.ListZt.EffacerFolio(1);
    EXPECT_TRUE(s.FolioVide(1)); // its simulator command does not count
    EXPECT_FALSE(s.FolioVide(0));

    TListObjet sy, fi, jo, la, eb, te, ds, da, lo, zt, co;
    // The total of 5 is one symbol, wire, picture, zone and command from sheet 0. These lists
    // borrow the pointers; the document still owns the objects.
    s.GarderSelonFolio(sy, fi, jo, la, eb, te, ds, da, lo, zt, co, 0);
    EXPECT_EQ(sy.Count() + fi.Count() + lo.Count() + zt.Count() + co.Count(), 5);
    EXPECT_THROW(s.GarderSelonFolio(sy, fi, jo, la, eb, te, ds, da, lo, zt, co, 256), platform::ERangeError);
    s.GarderNetSelonFeuille(sy, fi, jo, la, eb, co, TSetFolio{0, 1});
    EXPECT_EQ(co.Count(), 2);
}

TEST(Schema, SheetLimit)
{
    std::string avertissement;
    // The handler captures a local variable by reference, so it must be removed before the test
    // returns; otherwise a later warning would write to a dead string.
    DefinirAvertisseurSchema([&](const std::string& m) { avertissement = m; });
    TSchema s;
    for (int k = 0; k < NombreFolioMax; ++k) s.ListFo.Add(new TFolio("F", k, 0));
    EXPECT_FALSE(s.AjouterFolioValide());
    DefinirAvertisseurSchema(nullptr);
    EXPECT_EQ(avertissement, "Le nombre de feuille ne peut dépasser 250.");
    // One sheet below the limit is enough for adding to be allowed again.
    s.ListFo.FreeDelete(0);
    EXPECT_TRUE(s.AjouterFolioValide());
}

TEST(Schema, FieldValues)
{
    // Fixes the clock at 7 March 2024, 09:05 local time, so the date fields have known texts.
    // tm_year counts from 1900 and tm_mon from 0, hence 2 for March; tm_isdst = -1 lets mktime
    // work out daylight saving.
    DefinirHorlogeSchema([] {
        std::tm t{};
        t.tm_year = 2024 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 7;
        t.tm_hour = 9;
        t.tm_min = 5;
        t.tm_isdst = -1;
        return std::mktime(&t);
    });
    TSchema s;
    Remplir(s, 3);
    s.FileName = "/dossier/Carte mère.dr5";
    TTexte t(2);
    t.Text[0] = "01/2020";
    // The text sits on sheet index 2 of three, so codes 0 to 2 and 3 to 5 both show 3, padded to
    // one, two and three digits. Codes 11 to 13 cut the file name down step by step, and 14 and 16
    // give back the text's own string.
    const std::pair<int32_t, const char*> cas[] = {
        {0, "3"},          {1, "03"},          {2, "003"},          {3, "3"},        {4, "03"},
        {5, "003"},        {6, "F2"},          {7, "07/03/2024"},   {8, "03/2024"},  {9, "2024"},
        {10, "09h05"},     {11, "/dossier/Carte mère.dr5"},          {12, "Carte mère.dr5"},
        {13, "Carte mère"}, {14, "01/2020"},   {16, "01/2020"},     {20, "Varnosti"}};
    for (const auto& [code, valeur] : cas) EXPECT_EQ(s.TexteChampDyn(t, code, 2), valeur) << code;
    // The static variant numbers its codes differently: 7 is the full date in the table above but
    // not here. It takes no sheet or text, yet still reads the replaced clock.
    EXPECT_EQ(TSchema::TexteChampStat(15), "03/2024");
    EXPECT_EQ(TSchema::TexteChampStat(7), "Varnosti");

    // A sheet-number text on the third sheet reads 3, whichever sheet is active;
    // title-block texts take their sheet's position.
    auto* n = new TTexte(2);
    n->IsChamp = 0;
    s.ListT.Add(n);
    // Code 6 is the sheet name, so this text must become "F1", from the sheet that holds it, while
    // sheet 0 is the active one.
    s.Folio(1)->LCartoucheTex.Texte(0)->IsChamp = 6;
    s.Dive.FActif = 0;
    s.ActualiserTexteChamp();
    DefinirHorlogeSchema(nullptr);
    EXPECT_EQ(n->Text[0], "3");
    EXPECT_EQ(s.Folio(1)->LCartoucheTex.Texte(0)->Text[0], "F1");
    EXPECT_EQ(s.Folio(0)->LCartoucheTex.Texte(0)->Text[0], "Varnosti");
}

TEST(Schema, BoundingBoxOfTheActiveSheet)
{
    TSchema s;
    s.ListFo.Add(new TFolio("F", 0, 0));
    s.ListFo.Add(new TFolio("G", 1, 0));
    TTaille r;
    // An active sheet with nothing on it has no box, and the result says so. The wire added below
    // on sheet 1 reaches x = -5000 and must not widen the box of sheet 0.
    EXPECT_FALSE(s.CalculerTaille(r, false));
    s.ListF.Add(new TFilBus({100, 200}, {900, 200}, fil, 0));
    s.ListF.Add(new TFilBus({-5000, 0}, {0, 0}, fil, 1));
    auto* t = new TTexte(0);
    t->Text[0] = "ab"; // 400 long, 400 high
    t->Pos = {800, 300};
    s.ListT.Add(t);
    EXPECT_TRUE(s.CalculerTaille(r, true));
    EXPECT_EQ(r, (TTaille{100, 200, 900, 200}));
    EXPECT_TRUE(s.CalculerTaille(r, false));
    // With false the text counts as well: starting at (800, 300) and 400 by 400 in size, it pushes
    // the right edge to 1200 and the bottom to 700.
    EXPECT_EQ(r, (TTaille{100, 200, 1200, 700}));
}

TEST(Schema, ScalingAndTurning)
{
    TSchema s;
    Remplir(s, 2);
    s.Dive.FActif = 1;
    // Scaling doubles the active sheet alone: the wire end (1000, 100) on sheet 1 becomes (2000,
    // 200) and the symbol's size step goes from 4 to 8, while sheet 0 stays as it was.
    s.Agrandir(true);
    EXPECT_EQ(s.ListF.Fil(0)->A2, (TPoint{1000, 0}));
    EXPECT_EQ(s.ListF.Fil(1)->A2, (TPoint{2000, 200}));
    EXPECT_EQ(s.ListS.Symbole(1)->Divers.Taille, 8);

    // Turning, unlike scaling, reaches both sheets although sheet 1 is active. A point (x, y) goes
    // to (-y, x): (1000, 0) becomes (0, 1000) and (0, 200) becomes (-200, 0).
    s.Tourner({0, 0}, 90);
    EXPECT_EQ(s.ListF.Fil(0)->A2, (TPoint{0, 1000}));
    EXPECT_EQ(s.ListF.Fil(1)->A1, (TPoint{-200, 0}));
    // Fields stacked again below field 1 after turning.
    const TSymbole& sym = *s.ListS.Symbole(0);
    EXPECT_EQ(sym.Champ[2].Pos, (TPoint{sym.Champ[1].Pos.X, sym.Champ[1].Pos.Y + sym.Champ[1].Police.Haut}));
}

TEST(Schema, PictureCheck)
{
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    std::string avertissement;
    DefinirAvertisseurSchema([&](const std::string& m) { avertissement = m; });
    TSchema s;
    s.FileName = dossier / "carte.dr5";
    // This older line must be gone after the check; if the journal were not cleared, the title
    // would not be at index 1.
    journal.Texte("ligne d'une opération précédente");
    EXPECT_EQ(s.VerifierFichierImage(), 0);
    // A fresh journal: the title first, then the verdict.
    ASSERT_EQ(journal.Lignes.size(), 6u);
    EXPECT_TRUE(journal.Lignes[1].Texte.ends_with("Vérification de la présence des fichiers images"));
    EXPECT_EQ(journal.Lignes.back().Texte, "Tous les fichiers images sont présents");
    EXPECT_EQ(journal.Lignes.back().Couleur, CouleurJournalVert);

    s.ListFo.Add(new TFolio("F", 0, 0));
    auto* l = new TLogoDR(0);
    l->Fichier = "C:\\Images\\absent.bmp";
    // A picture in a title block is checked like one on the sheet itself.
    s.Folio(0)->LCartoucheLog.Add(l);
    EXPECT_EQ(s.VerifierFichierImage(), 1);
    DefinirAvertisseurSchema(nullptr);
    EXPECT_EQ(avertissement, "Nombre de fichiers image introuvables: 1\nConsulter le Journal pour plus de détails.");
    EXPECT_GE(journal.Affichages, 1);
}

// A picture named relative to the schematic is the one beside it (a
// namesake in the folder the program runs in is never taken), and a picture
// that is there but does not decode is named by the check after reading,
// which clears what the reading wrote; the green verdict is not given then.
TEST(Schema, RelativePicturesAreTheSchematicsOwnAndDamagedOnesAreNamed)
{
    namespace fs = std::filesystem;
    DossierTemporaire dossier;
    const std::string photo = images_test::FaireJpeg(200, 100, images_test::CouleurJpegTest);
    fs::create_directories(dossier / "ici");
    platform::EcrireFichierAtomique(dossier / "photo.jpg", photo);
    // Both files in "ici" are decoys with the opposite outcome: a 20-pixel-wide photo and an
    // intact abime.jpg. Loading from the current folder would show up as a wrong width or as a
    // valid damaged picture.
    platform::EcrireFichierAtomique(dossier / "ici/photo.jpg",
                                    images_test::FaireJpeg(20, 10, images_test::CouleurJpegTest));
    platform::EcrireFichierAtomique(dossier / "abime.jpg", photo.substr(0, photo.size() / 2));
    platform::EcrireFichierAtomique(dossier / "ici/abime.jpg", photo);
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    std::string avertissement;
    DefinirAvertisseurSchema([&](const std::string& m) { avertissement = m; });
    {
        TSchema s;
        s.FileName = Fixture("alim_sur_fil.dr5");
        s.LireFichier();
        ASSERT_GT(s.ListFo.Count(), 0);
        for (const char* nom : {"photo.jpg", "abime.jpg"}) {
            auto* l = new TLogoDR(0);
            l->Fichier = nom;
            l->L = 2000;
            l->H = 1000;
            (nom[0] == 'p' ? s.ListLo : s.Folio(0)->LCartoucheLog).Add(l);
        }
        s.FileName = dossier / "plan.dr5";
        s.EcrireFichier();
    }
    const fs::path avant = fs::current_path();
    fs::current_path(dossier / "ici");
    TSchema lu;
    lu.FileName = dossier / "plan.dr5";
    lu.LireFichier();
    // The result counts missing files, so a file that exists but does not decode leaves it at 0.
    EXPECT_EQ(lu.VerifierFichierImage(), 0);
    // Restored before the first ASSERT, which would leave the test early, and before the temporary
    // folder is removed.
    fs::current_path(avant);
    DefinirAvertisseurSchema(nullptr);
    ASSERT_EQ(lu.ListLo.Count(), 1);
    const TLogoDR& l = *lu.ListLo.LogoDR(0);
    ASSERT_TRUE(l.FichierValide);
    EXPECT_EQ(l.Gra->Width(), 200);
    EXPECT_EQ(l.Fichier, "photo.jpg");
    EXPECT_FALSE(lu.Folio(0)->LCartoucheLog.LogoDR(0)->FichierValide);
    std::vector<std::string> lignes;
    for (const auto& x : journal.Lignes) lignes.push_back(x.Texte);
    EXPECT_TRUE(lignes[1].ends_with("Vérification de la présence des fichiers images"));
    EXPECT_EQ(lignes.back(), "abime.jpg: Fichier image non valide");
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), "Tous les fichiers images sont présents"), 0);
    EXPECT_GE(journal.Affichages, 1);
    EXPECT_TRUE(avertissement.empty()) << avertissement;
}

TEST(Schema, TransferParameters)
{
    TSchema s;
    s.ParamT.FUnique = false;
    s.ParamT.SetF = TSetFolio{1, 2};
    s.ListFo.Add(new TFolio("F", 0, 0));
    // The document has a single sheet, so the set {1, 2} names none that exists; the parameters
    // fall back to one sheet, number 0.
    s.VerifierParamTransfert();
    EXPECT_TRUE(s.ParamT.FUnique);
    EXPECT_EQ(s.ParamT.SetF, TSetFolio{0});

    TPTransfert p;
    p.FActif = 2;
    EXPECT_EQ(p.TexteInfo(), "Feuille concernée: 03");
    p.FUnique = false;
    // Sheets are stored from 0 and shown from 1: {0, 2} reads "1, 3" in the info text but is
    // written to file as 0 and 2.
    p.SetF = TSetFolio{0, 2};
    EXPECT_EQ(p.TexteInfo(), "Feuille(s) concernée(s): 1, 3. ");
    EXPECT_EQ(p.TexteInfoSup(), "Utilisation Emp. classique, VRE non OK");
    EXPECT_EQ(p.EcrirefichierSet(), Ligne("0|2"));
    // A number out of range must raise before SetF is touched, so the previous set survives a bad
    // line.
    EXPECT_THROW(p.LireFichierSet(Ligne("0|256")), platform::ERangeError);
    EXPECT_EQ(p.SetF, (TSetFolio{0, 2}));
}
