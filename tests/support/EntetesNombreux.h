#pragma once
// A document into whose first block (or, for a kind without blocks, into
// the document itself) a generated copy put a multitude of sections, each
// of a name of its own: "#S000000", "#S000001"... Made at run time, never
// kept among the fixtures (160,000 of them make two megabytes). A reader
// that compared each header of a block with every one above it held such a
// file for minutes before showing or refusing it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace essai {

// The names put in, from a printf pattern of one number: short ones, and
// long ones that differ only in their middle, where a table of names that
// hashed only the ends of a name would put them all in one place.
inline constexpr const char* NomsCourts = "#S%06d";
inline constexpr const char* NomsAuMilieu = "#Section%06d_du_bloc";

// The hash the tables of section names once had, fixed for every process:
// what a file could be made against.
inline size_t HachageFixe(std::string_view nom)
{
    uint64_t a = 0, b = 0;
    if (nom.size() >= 8) {
        std::memcpy(&a, nom.data(), 8);
        std::memcpy(&b, nom.data() + nom.size() - 8, 8);
        for (size_t i = 8; i + 8 < nom.size(); i += 8) {
            uint64_t m;
            std::memcpy(&m, nom.data() + i, 8);
            a = (a ^ m) * 0xFF51AFD7ED558CCDu;
            a ^= a >> 32;
        }
    } else if (!nom.empty()) {
        std::memcpy(&a, nom.data(), nom.size());
    }
    uint64_t h = (a * 0x9E3779B97F4A7C15u) ^ (b * 0xC2B2AE3D27D4EB4Fu) ^ nom.size();
    h ^= h >> 32;
    h *= 0x9E3779B97F4A7C15u;
    return static_cast<size_t>(h ^ (h >> 29));
}

// n names of 16 printable characters, "#" first, that HachageFixe gives
// one value for: tables probed on its low bits put them all in one place,
// whatever their size. A name is its first eight bytes a and its last eight
// b, and HachageFixe a function of a * C1 ^ b * C2, which is kept at one
// target: C2 being odd, b follows from a. Byte j of a product depends on
// bytes 0 to j of its factors only, so a is chosen a byte at a time, each
// keeping that byte of b printable: made in a moment, not searched for.
inline std::vector<std::string> NomsDeHachageFixeEgal(size_t n)
{
    constexpr uint64_t c1 = 0x9E3779B97F4A7C15u, c2 = 0xC2B2AE3D27D4EB4Fu;
    uint64_t inverse = c2;
    for (int i = 0; i < 5; ++i) inverse *= 2 - c2 * inverse;
    uint64_t cible = 0x5A5A5A5A5A5A5A00u;
    uint64_t a = '#';
    auto b = [&] { return (cible ^ (a * c1)) * inverse; };
    auto lisible = [](uint64_t m, int j) {
        const auto c = unsigned((m >> (8 * j)) & 0xFF);
        return c >= 0x20 && c < 0x7F;
    };
    // The first byte of every b follows from the "#": the target is chosen
    // so that it is printable.
    while (!lisible(b(), 0)) ++cible;
    std::vector<std::string> noms;
    noms.reserve(n);
    auto suite = [&](auto&& suite, int j) -> void {
        if (j == 8) {
            const uint64_t fin = b();
            std::string nom(16, '\0');
            std::memcpy(nom.data(), &a, 8);
            std::memcpy(nom.data() + 8, &fin, 8);
            noms.push_back(std::move(nom));
            return;
        }
        for (uint64_t c = 0x21; c < 0x7F && noms.size() < n; ++c) {
            a = (a & ~(uint64_t(0xFF) << (8 * j))) | (c << (8 * j));
            if (lisible(b(), j)) suite(suite, j + 1);
        }
    };
    suite(suite, 1);
    return noms;
}

// The file's bytes (Windows-1252) and, for the copy whose first section put
// in is written again after the last, the message its reader refuses it
// with after "Fichier X, ligne ".
struct TEntetesNombreux {
    std::string texte;
    std::string refus;
};

// document (the bytes of a file) with a header of each of noms put on lines
// of their own before its first "#FIN", which ends its first block or,
// without blocks, the document; with doubler, the first of them again after
// the last.
inline TEntetesNombreux EntetesNommes(const std::string& document, const std::vector<std::string>& noms, bool doubler)
{
    const size_t n = noms.size();
    const size_t fin = document.find("\n\xA4#FIN\xA4") + 1;
    const long premiere = std::count(document.begin(), document.begin() + long(fin), '\n') + 1;
    std::string entetes;
    entetes.reserve((n + 1) * (noms[0].size() + 4));
    for (const std::string& nom : noms) entetes += "\xA4" + nom + "\xA4\r\n";
    if (doubler) entetes += "\xA4" + noms[0] + "\xA4\r\n";
    TEntetesNombreux e;
    e.texte = document.substr(0, fin) + entetes + document.substr(fin);
    if (doubler)
        e.refus = std::to_string(premiere + long(n)) + " : Section " + noms[0] + " en double (d\u00E9j\u00E0 ligne "
                  + std::to_string(premiere) + ")";
    return e;
}

// The n names of modele, for 0 to n - 1.
inline std::vector<std::string> NomsSelon(const char* modele, int n)
{
    std::vector<std::string> noms;
    noms.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        char texte[64];
        noms.emplace_back(texte, size_t(std::snprintf(texte, sizeof texte, modele, k)));
    }
    return noms;
}

// The same with n names of modele.
inline TEntetesNombreux EntetesNombreux(const std::string& document, int n, bool doubler,
                                        const char* modele = NomsCourts)
{
    return EntetesNommes(document, NomsSelon(modele, n), doubler);
}

} // namespace essai
