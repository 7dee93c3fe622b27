// A schematic made against the standard library's string hash: symbol names
// and labels of one std::hash<std::string> value. Its read and its rules
// check take about the time of a schematic of ordinary names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ConstructionReseau.h"
#include "support/CoutLineaire.h"
#include "support/NomsHachageStandard.h"

using namespace reseau;
namespace fs = std::filesystem;

namespace {

// Each two-pin part named after a name, its pin 1 wired to a label of that
// name (its pin 2 left free: a warning, no error).
void EcrireSchema(const std::string& chemin, const std::vector<std::string>& noms)
{
    TSchema s;
    Feuilles(s, 1);
    for (size_t i = 0; i < noms.size(); ++i) {
        const TPoint p{2000 + int32_t(i % 100) * 4000, 2000 + int32_t(i / 100) * 1000};
        Dipole(s, noms[i], p);
        Fil(s, {p.X - 1000, p.Y}, p);
        Label(s, {p.X - 1000, p.Y}, noms[i]);
    }
    s.FileName = chemin;
    s.EcrireFichier();
}

} // namespace

TEST(HachageSchema, UnSchemaDeNomsDeMemeHachageStandardSeLitEtSeVerifieEnTempsLineaire)
{
    constexpr size_t n = 3'500;
    const fs::path dossier = fs::temp_directory_path() / ("suite_hachage_schema_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    struct Effacer {
        fs::path d;
        ~Effacer() { fs::remove_all(d); }
    } effacer{dossier};

    const std::vector<std::string> pareils = essai::NomsDeHachageStandardEgal(n, "NET_____");
    std::vector<std::string> hasard = pareils;
    std::mt19937_64 alea(13);
    for (std::string& nom : hasard)
        for (size_t i = 8; i < nom.size(); ++i)
            nom[i] = essai::SignesNomsStandard[alea() % essai::SignesNomsStandard.size()];

    const ParamVRETemporaire parametres(VRE_TRA);
    auto duree = [&](const std::vector<std::string>& noms) {
        const std::string chemin = (dossier / "schema.dr5").string();
        EcrireSchema(chemin, noms);
        // The quicker of two rounds, so that a pause of the machine does not count.
        double meilleure = 1e9;
        for (int fois = 0; fois < 2; ++fois) {
            TSchema s;
            s.FileName = chemin;
            ListeProprietaire<TListObjet> alertes;
            int32_t avertissements = 0, erreurs = 0;
            const double debut = essai::Processeur();
            s.LireFichier();
            s.LancerVRE(alertes, avertissements, erreurs);
            meilleure = std::min(meilleure, essai::Processeur() - debut);
            EXPECT_EQ(s.ListS.Count(), int(n));
            EXPECT_EQ(s.ListLa.Count(), int(n));
            EXPECT_EQ(erreurs, 0);
            EXPECT_EQ(s.ListLa.Label(int(n) - 1)->Text, noms.back());
        }
        return meilleure;
    };
    const auto ordinaire = duree(hasard);
    const auto meme = duree(pareils);
    // Each name compared with every one before it took many times longer.
    EXPECT_LT(meme, 3 * ordinaire + 0.02) << meme << " s contre " << ordinaire << " s";
}
