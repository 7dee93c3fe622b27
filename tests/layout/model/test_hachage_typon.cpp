// A board made against the standard library's hashes: component references
// and prefixes of one std::hash<std::string> value, identifiers that all fall
// in one bucket of the identity hash of numbers. Its read, the reduction of
// its connections and a renumbering take about the time of a board of
// ordinary names and numbers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "AidesTypon.h"
#include "layout/model/Typon.h"
#include "support/NomsHachageStandard.h"

namespace fs = std::filesystem;

namespace {

// n one-pad components in rows, joined in pairs by guides; ids and
// noms give their identifiers, references and prefixes.
void EcrireCarte(const std::string& chemin, const std::vector<int32_t>& ids, const std::vector<std::string>& noms)
{
    TTypon t;
    for (size_t i = 0; i < ids.size(); ++i) {
        const TPoint p{int32_t(i % 200) * 500, int32_t(i / 200) * 500};
        t.LCom.Add(NouveauComposant(ids[i], noms[i], {p}, noms[i]));
        if (i % 2) t.LGui.Add(NouveauGuide(ids[i - 1], 1, ids[i], 1, {p.X - 500, p.Y}, p));
    }
    t.NomFichier = chemin;
    t.EcrireFichier();
}

} // namespace

TEST(HachageTypon, UneCarteFaiteContreLesHachagesStandardSeLitEtSeReduitEnTempsLineaire)
{
    constexpr size_t n = 5'000;
    const fs::path dossier = fs::temp_directory_path() / ("suite_hachage_typon_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    struct Effacer {
        fs::path d;
        ~Effacer() { fs::remove_all(d); }
    } effacer{dossier};

    const std::vector<std::string> pareils = essai::NomsDeHachageStandardEgal(n, "REF_____");
    std::vector<std::string> hasard = pareils;
    std::mt19937_64 alea(11);
    for (std::string& nom : hasard)
        for (size_t i = 8; i < nom.size(); ++i)
            nom[i] = essai::SignesNomsStandard[alea() % essai::SignesNomsStandard.size()];
    const std::vector<int32_t> casier = essai::NombresDUnCasier(n);
    std::vector<int32_t> suite(n);
    for (size_t i = 0; i < n; ++i) suite[i] = int32_t(i + 1);

    auto duree = [&](const std::vector<int32_t>& ids, const std::vector<std::string>& noms) {
        const std::string chemin = (dossier / "carte.pv5").string();
        EcrireCarte(chemin, ids, noms);
        // The quicker of two rounds, so that a pause of the machine does not count.
        auto meilleure = std::chrono::steady_clock::duration::max();
        for (int fois = 0; fois < 2; ++fois) {
            TTypon t;
            t.NomFichier = chemin;
            const auto debut = std::chrono::steady_clock::now();
            t.LireFichier();
            t.ReduireConnexion();
            t.LCom.Renumeroter(false);
            meilleure = std::min(meilleure, std::chrono::steady_clock::now() - debut);
            EXPECT_EQ(t.LCom.Count(), int(n));
            EXPECT_EQ(t.LGui.Count(), int(n / 2));
            EXPECT_EQ(t.LCom.GetComposant(int(n) - 1)->Champ(1).Text, noms.back());
            EXPECT_EQ(t.LCom.GetComposant(int(n) - 1)->Divers.ID, ids.back());
        }
        return meilleure;
    };
    const auto ordinaire = duree(suite, hasard);
    struct TCas {
        const char* quoi;
        const std::vector<int32_t>& ids;
        const std::vector<std::string>& noms;
    };
    for (const TCas& cas : {TCas{"noms", suite, pareils}, TCas{"nombres", casier, hasard}}) {
        const auto meme = duree(cas.ids, cas.noms);
        // Names or numbers compared with every one before them took a
        // hundred times longer.
        EXPECT_LT(meme, 3 * ordinaire + std::chrono::milliseconds(20))
            << cas.quoi << " : " << std::chrono::duration<double>(meme).count() << " s contre "
            << std::chrono::duration<double>(ordinaire).count() << " s";
    }
}
