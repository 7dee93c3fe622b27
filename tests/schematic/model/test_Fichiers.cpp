#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/Journal.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "schematic/model/OutilsSchema.h"

namespace {

std::string Octets(const std::string& chemin) { return platform::LireFichierEntier(chemin); }

void EcrireOctets(const std::string& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

// The fixture's lines (UTF-8), to be edited and written back.
platform::TStringList Lignes(const std::string& nom)
{
    platform::TStringList l;
    l.LoadFromFile(Fixture(nom));
    return l;
}

} // namespace

// ---------------------------------------------------------------- round trips

class AllerRetourSchema : public ::testing::TestWithParam<const char*> {};

// Every hand-written document reads and writes back byte for byte.
TEST_P(AllerRetourSchema, ReadsAndWritesBackByteForByte)
{
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TSchema s;
    s.FileName = Fixture(GetParam());
    s.LireFichier();
    s.FileName = dossier / "copie.dr5";
    s.EcrireFichier();
    EXPECT_EQ(Octets(s.FileName), Octets(Fixture(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AllerRetourSchema,
                         ::testing::Values("un_folio.dr5", "plusieurs_folios.dr5", "normal.dm5"));

TEST(FichierSymbole, PlainAndFullSymbolFilesReadAndWriteBackByteForByte)
{
    DossierTemporaire dossier;
    for (const char* nom : {"passif/condensateur.kmg", "logique/ci4011.kmg"}) {
        TSymbole s;
        s.LireFichier(Fixture(nom));
        s.EcrireFichier(dossier / "copie.kmg", TVersion{1, 4, ""});
        EXPECT_EQ(Octets(dossier / "copie.kmg"), Octets(Fixture(nom))) << nom;
    }
}

// What the full fixture holds, as the model sees it.
TEST(FichierSchema, MultiSheetFixtureHoldsEveryObjectOnItsSheet)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TSchema s;
    s.FileName = Fixture("plusieurs_folios.dr5");
    s.LireFichier();

    ASSERT_EQ(s.ListFo.Count(), 3);
    EXPECT_EQ(s.Dive.FActif, 1);
    EXPECT_EQ(s.Dive.Origine, (TPoint{1000, 1200}));
    EXPECT_EQ(s.FolioActif()->Nom, "Logique");
    EXPECT_EQ(s.TexteFolioVisible(), "2/3 - Logique");
    EXPECT_EQ(s.Folio(0)->Indice(), 0);
    EXPECT_EQ(s.Folio(2)->Indice(), 2);
    EXPECT_TRUE(s.Folio(0)->Perso);
    EXPECT_EQ(s.Folio(0)->CH.Sens, sDecroissant);
    EXPECT_EQ(s.Folio(1)->AutourBas, 4000);
    EXPECT_EQ(s.Folio(2)->CH.LDst.Count() + s.Folio(2)->CG.LDst.Count(), 0);

    ASSERT_EQ(s.ListS.Count(), 3);
    const TSymbole& ci = *s.ListS.Symbole(1);
    EXPECT_EQ(ci.Folio, 1);
    EXPECT_EQ(ci.NombrePorte(), 4);
    EXPECT_EQ(ci.TextePorteActive(), "[B]");
    EXPECT_EQ(ci.Divers.Path, "logique");
    EXPECT_EQ(ci.LHe.Count(), 3);
    EXPECT_EQ(ci.ParamHestrun(), "XCI3 1 2 3 7400");
    const TSymbole& bobine = *s.ListS.Symbole(2);
    EXPECT_TRUE(bobine.IsMaitre());
    ASSERT_EQ(bobine.LRe.Count(), 2);
    EXPECT_EQ(bobine.Ref(0)->Contacts.LCt.Count(), 2);
    EXPECT_EQ(bobine.Ref(0)->Contact(1)->Borne, "14");
    EXPECT_EQ(bobine.NbRefCroisePlace(), 1);
    EXPECT_TRUE(s.ListS.Symbole(0)->IsAlimGND());

    EXPECT_EQ(s.ListF.Count(), 6);
    EXPECT_EQ(s.ListF.Fil(3)->Tipe, bus);
    EXPECT_EQ(s.ListJ.Count(), 3);
    EXPECT_EQ(s.ListLa.Label(2)->Tipe, la_ESD);
    EXPECT_EQ(s.ListE.Entree(1)->Text, "D1");
    EXPECT_EQ(s.ListT.Texte(0)->Text[0], "Schéma d'essai « n° 1 »");
    EXPECT_EQ(s.ListZt.Zone(0)->Line, (std::vector<std::string>{"Première ligne", "Deuxième ligne", ""}));
    EXPECT_TRUE(s.ListZt.Zone(1)->Line.empty());
    EXPECT_EQ(s.ListDst.Count(), 3);
    EXPECT_EQ(s.ListDat.Objet<TDessinDaT>(2)->TexteNature(), "intensité");
    EXPECT_EQ(s.ListLo.LogoDR(0)->Fichier, "C:\\Images\\Photo carte.jpg");
    EXPECT_FALSE(s.ListLo.LogoDR(0)->FichierValide);
    EXPECT_EQ(s.ListWc.Objet<THestrunCommand>(1)->Text, ".PRINT V(CI3)");
    EXPECT_FALSE(s.ParamT.FUnique);
    EXPECT_EQ(s.ParamT.SetF, (TSetFolio{0, 2}));
}
