#pragma once
// The older files of an output written as a set, each with bytes of its
// own, and the check that a failed saving left them, and nothing else, in
// their folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace essai {

struct TAnciensFichiers {
    std::filesystem::path dossier;
    // File name -> bytes.
    std::map<std::string, std::string> contenus;

    // Writes an older copy of each name but Sauf.
    TAnciensFichiers(const std::filesystem::path& Dossier, const std::vector<std::string>& Noms,
                     const std::string& Sauf = {})
        : dossier(Dossier)
    {
        for (size_t i = 0; i < Noms.size(); ++i)
            if (Noms[i] != Sauf) {
                std::string octets = "ancien " + Noms[i] + "\r\n" + std::string(100 * (i + 1), char('a' + i));
                std::ofstream(dossier / Noms[i], std::ios::binary) << octets;
                contenus[Noms[i]] = std::move(octets);
            }
    }

    // Every older file byte for byte, and no other entry in the folder than
    // them and Autres (no temporary file, no new file).
    ::testing::AssertionResult Intacts(const std::vector<std::string>& Autres = {}) const
    {
        std::vector<std::string> attendus = Autres, trouves;
        for (const auto& [nom, octets] : contenus) {
            attendus.push_back(nom);
            std::ifstream in(dossier / nom, std::ios::binary);
            const std::string lu{std::istreambuf_iterator<char>(in), {}};
            if (lu != octets) return ::testing::AssertionFailure() << nom << " a changé";
        }
        for (const auto& e : std::filesystem::directory_iterator(dossier)) trouves.push_back(e.path().filename().string());
        std::sort(attendus.begin(), attendus.end());
        std::sort(trouves.begin(), trouves.end());
        if (attendus != trouves) {
            auto r = ::testing::AssertionFailure() << "dans le dossier:";
            for (const auto& t : trouves) r << " " << t;
            return r;
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace essai
