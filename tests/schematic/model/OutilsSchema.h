#pragma once
// What the schematic model tests share: fixture paths, lists that free their
// items, record lines written with "|" and a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/SectionTexte.h"

inline std::string Fixture(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/schematic/" + nom;
}

// A list of the given kind that frees its items when the test ends.
template <class L>
struct ListeProprietaire : L {
    ~ListeProprietaire() { this->FreeObjetPointe(); }
};

// A record line from fields separated by "|", each then followed by "·".
inline std::string Ligne(const std::string& champs)
{
    std::string r;
    size_t debut = 0;
    for (;;) {
        const size_t i = champs.find('|', debut);
        r += champs.substr(debut, i == std::string::npos ? std::string::npos : i - debut);
        r += SeparateurChamp;
        if (i == std::string::npos) break;
        debut = i + 1;
    }
    return r;
}

// A folder of its own for each test, removed afterwards.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_chemin = std::filesystem::temp_directory_path()
                   / ("schema_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(m_chemin);
        std::filesystem::create_directories(m_chemin);
    }
    ~DossierTemporaire() { std::filesystem::remove_all(m_chemin); }
    std::string operator/(const std::string& nom) const { return (m_chemin / nom).string(); }

private:
    std::filesystem::path m_chemin;
};
