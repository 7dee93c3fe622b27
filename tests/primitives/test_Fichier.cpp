#include <gtest/gtest.h>

#include <functional>

#include "foundation/Journal.h"
#include "foundation/SectionTexte.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/CustomLogo.h"
#include "primitives/ZoneDessin.h"

namespace {

// Each record line rebuilt from the object it describes.
template <class T>
void Reecrire(const platform::TStringList& lignes, platform::TStringList& sortie)
{
    for (const std::string& l : lignes.Lignes()) sortie.Add(T(l).EcrireFichier());
}

} // namespace

// A Windows-1252 file holding every record kind reads and writes back byte for byte.
TEST(FichierPrimitives, EveryRecordKindRoundTripsThroughAFile)
{
    const std::string chemin = std::string(SUITE_TEST_DATA) + "/primitives/enregistrements.txt";
    TStringListFile fichier;
    fichier.LoadFromFile(chemin);
    fichier.SupprimerLigneVide();
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);

    TStringListFile sortie;
    sortie.Add(fichier[0]);
    const std::pair<const char*, std::function<void(const platform::TStringList&, platform::TStringList&)>> sections[] = {
        {"#Contour", Reecrire<TContour>},
        {"#Arc", Reecrire<TArc>},
        {"#Zone", Reecrire<TZoneDessin>},
        {"#Logo", Reecrire<TCustomLogo>},
    };
    for (const auto& [nom, reecrire] : sections) {
        platform::TStringList lignes;
        ASSERT_TRUE(GetSection(nom, fichier, lignes)) << nom;
        ASSERT_GT(lignes.Count(), 0) << nom;
        sortie.Add(EcrireSection(nom));
        reecrire(lignes, sortie);
    }
    sortie.Add(EcrireSection(SectionFin));
    EXPECT_EQ(sortie.Octets(), platform::LireFichierEntier(chemin));

    // The logo's picture is missing: silently, and its path kept as written.
    platform::TStringList logos;
    GetSection("#Logo", fichier, logos);
    const TCustomLogo logo(logos[0]);
    EXPECT_EQ(logo.Fichier, "C:\\Données\\Logos\\Société.bmp");
    EXPECT_FALSE(logo.FichierValide);
    EXPECT_TRUE(journal.Lignes.empty());
}
