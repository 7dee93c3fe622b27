#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/HachageCle.h"
#include "platform/IniFile.h"
#include "support/NomsHachageStandard.h"

namespace fs = std::filesystem;

namespace {

// As many names as noms, of the same length and prefix, of random signs.
std::vector<std::string> NomsAuHasard(const std::vector<std::string>& noms, size_t prefixe)
{
    std::mt19937_64 alea(7);
    std::vector<std::string> autres;
    autres.reserve(noms.size());
    for (const std::string& nom : noms) {
        std::string autre = nom;
        for (size_t i = prefixe; i < autre.size(); ++i)
            autre[i] = essai::SignesNomsStandard[alea() % essai::SignesNomsStandard.size()];
        autres.push_back(std::move(autre));
    }
    return autres;
}

} // namespace

// The names made against the standard hash really share its value, so that
// the tests that read them would catch a table going back to it; the keyed
// hash tells them apart.
TEST(HachageCle, LesNomsFaitsContreLeHachageStandardEnOntUneSeuleValeur)
{
    for (const std::string_view prefixe : {std::string_view{}, std::string_view{"HKEY_CURRENT_USER\\SUITE\\"}}) {
        SCOPED_TRACE(std::string(prefixe));
        const std::vector<std::string> noms = essai::NomsDeHachageStandardEgal(3'000, prefixe);
        ASSERT_EQ(noms.size(), 3'000u);
        EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size());
        const size_t valeur = std::hash<std::string>{}(noms[0]);
        std::set<size_t> cles;
        for (const std::string& nom : noms) {
            ASSERT_EQ(nom.size(), prefixe.size() + 16 * essai::BlocsNomsStandard);
            EXPECT_TRUE(nom.starts_with(prefixe));
            EXPECT_EQ(nom.find_first_not_of(essai::SignesNomsStandard, prefixe.size()), std::string::npos) << nom;
            ASSERT_EQ(std::hash<std::string>{}(nom), valeur) << nom;
            EXPECT_EQ(essai::HachageStandard(nom), valeur);
            cles.insert(platform::HachageCle{}(nom));
        }
        EXPECT_EQ(cles.size(), noms.size());
    }
    for (const char* texte : {"", "a", "abcdefg", "abcdefgh", "R12", "une r\u00E9f\u00E9rence plus longue"})
        EXPECT_EQ(essai::HachageStandard(texte), std::hash<std::string>{}(texte)) << texte;

    // The numbers all fall in one bucket of a standard table of as many.
    const std::vector<int32_t> nombres = essai::NombresDUnCasier(5'000);
    std::unordered_map<int32_t, int> table;
    for (const int32_t k : nombres) table.emplace(k, 0);
    EXPECT_EQ(table.size(), nombres.size());
    EXPECT_EQ(table.bucket_size(table.bucket(nombres[0])), nombres.size());
}

// The shared settings file with tens of thousands of sections of one
// standard hash value is read about as fast as one of random names: its
// index of sections compared every name with every one before it.
TEST(HachageCle, UnRegistreDeSectionsDeMemeHachageStandardSeLitEnTempsLineaire)
{
    const fs::path dossier = fs::temp_directory_path() / ("suite_hachage_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    struct Effacer {
        fs::path d;
        ~Effacer() { fs::remove_all(d); }
    } effacer{dossier};
    const std::string prefixe = "HKEY_CURRENT_USER\\SUITE\\";
    const std::vector<std::string> pareils = essai::NomsDeHachageStandardEgal(10'000, prefixe);
    const std::vector<std::string> hasard = NomsAuHasard(pareils, prefixe.size());
    auto duree = [&](const std::vector<std::string>& noms) {
        const fs::path chemin = dossier / "registre.ini";
        {
            std::ofstream f(chemin, std::ios::binary);
            for (const std::string& nom : noms) f << "[" << nom << "]\r\n@=C:\\Programmes\\Suite\r\n\r\n";
        }
        // The quicker of two reads, so that a pause of the machine does not count.
        auto meilleure = std::chrono::steady_clock::duration::max();
        for (int fois = 0; fois < 2; ++fois) {
            const auto debut = std::chrono::steady_clock::now();
            const platform::TMemIniFile ini(chemin.string());
            meilleure = std::min(meilleure, std::chrono::steady_clock::now() - debut);
            platform::TStringList sections;
            ini.ReadSections(sections);
            EXPECT_EQ(sections.Count(), int(noms.size()));
            for (size_t k = 0; k < noms.size(); k += 997)
                EXPECT_EQ(ini.ReadString(noms[k], "@", ""), "C:\\Programmes\\Suite") << noms[k];
        }
        return meilleure;
    };
    const auto ordinaire = duree(hasard);
    const auto meme = duree(pareils);
    // Each name against every one before it took seconds here, a thousand
    // times a read of random names.
    EXPECT_LT(meme, 5 * ordinaire + std::chrono::milliseconds(50))
        << std::chrono::duration<double>(meme).count() << " s contre "
        << std::chrono::duration<double>(ordinaire).count() << " s";
}
