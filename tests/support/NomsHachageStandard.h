#pragma once
// Names that the standard library's hash of a string (GCC's, on 64 bits)
// gives one value for, and numbers that its hash of a number (the number
// itself) puts in one bucket: what a file could be made of against a table
// that hashed with them. Made at run time, never kept among the fixtures.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Solving takes some ten million tries of a few products each: optimized
// even in the build of the sanitizers, where it would take a minute else.
#pragma GCC push_options
#pragma GCC optimize("O2")

namespace essai {

// std::hash<std::string> of GCC's library: MurmurHash2-64A-like, of seed
// 0xc70f6907, the bytes taken eight at a time.
inline constexpr uint64_t MultStandard = 0xc6a4a7935bd1e995u;
inline uint64_t MelangeStandard(uint64_t v) { return v ^ (v >> 47); }
inline uint64_t MotStandard(uint64_t mot) { return MelangeStandard(mot * MultStandard) * MultStandard; }

inline uint64_t HachageStandard(std::string_view texte)
{
    uint64_t h = 0xc70f6907u ^ (texte.size() * MultStandard);
    const size_t entiers = texte.size() & ~size_t(7);
    for (size_t i = 0; i < entiers; i += 8) {
        uint64_t mot;
        std::memcpy(&mot, texte.data() + i, 8);
        h = (h ^ MotStandard(mot)) * MultStandard;
    }
    if (const size_t reste = texte.size() & 7) {
        uint64_t fin = 0;
        for (size_t k = reste; k-- > 0;) fin = (fin << 8) | static_cast<unsigned char>(texte[entiers + k]);
        h = (h ^ fin) * MultStandard;
    }
    return MelangeStandard(MelangeStandard(h) * MultStandard);
}

// The characters of the names: digits, capitals and the signs that no
// reader of the suite takes apart (no brackets, "=", ";", quotes, commas,
// slashes nor blanks), so that a name reads back as itself; upper case
// leaves it as it is.
inline constexpr std::string_view SignesNomsStandard = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&'()*+-.:<>?@^_`{|}~";

// The blocks of 16 signs after the prefix of a name.
inline constexpr size_t BlocsNomsStandard = 3;

// n distinct names, prefixe (a multiple of eight bytes) then 48 signs, of one
// std::hash<std::string> value. The state of the hash after the prefix is
// the same for all; a 16-byte block takes it to a chosen state when its
// second word undoes the first (each step of a word can be inverted), and
// about one first word in a hundred thousand leaves a second word of
// signs only. Every name is three blocks in a row, each among m blocks that
// take one chosen state to the next, m * m * m >= n: a hundred blocks
// solved make tens of thousands of names.
inline std::vector<std::string> NomsDeHachageStandardEgal(size_t n, std::string_view prefixe = {})
{
    uint64_t inverse = MultStandard;
    for (int i = 0; i < 6; ++i) inverse *= 2 - MultStandard * inverse;
    // Plain arrays: the library's own inline functions stay unoptimized.
    bool signe[256] = {};
    uint64_t signes[64] = {};
    const size_t nombreSignes = SignesNomsStandard.size();
    for (size_t k = 0; k < nombreSignes; ++k) {
        signes[k] = static_cast<unsigned char>(SignesNomsStandard.data()[k]);
        signe[signes[k]] = true;
    }

    const size_t longueur = prefixe.size() + 16 * BlocsNomsStandard;
    uint64_t etat = 0xc70f6907u ^ (longueur * MultStandard);
    for (size_t i = 0; i + 8 <= prefixe.size(); i += 8) {
        uint64_t mot;
        std::memcpy(&mot, prefixe.data() + i, 8);
        etat = (etat ^ MotStandard(mot)) * MultStandard;
    }
    size_t m = 1;
    while (m * m * m < n) ++m;
    // The first words tried, in turn: an odometer over the signs.
    size_t rang[8] = {};
    uint64_t premier = 0;
    auto poser = [&](int j) {
        premier = (premier & ~(uint64_t(0xFF) << (8 * j))) | signes[rang[j]] << (8 * j);
    };
    for (int j = 0; j < 8; ++j) poser(j);
    auto suivant = [&] {
        for (int j = 0; j < 8; ++j) {
            if (++rang[j] < nombreSignes) return poser(j);
            rang[j] = 0;
            poser(j);
        }
    };
    // m blocks that take depart to arrivee.
    auto blocs = [&](uint64_t depart, uint64_t arrivee) {
        std::vector<std::string> trouves;
        const uint64_t voulu = arrivee * inverse;
        for (size_t nombre = 0; nombre < m;) {
            suivant();
            // MotStandard(second) == voulu ^ (depart ^ MotStandard(premier)) * mult.
            const uint64_t y = (voulu ^ ((depart ^ MotStandard(premier)) * MultStandard)) * inverse;
            const uint64_t second = MelangeStandard(y) * inverse;
            bool lisible = true;
            for (int j = 0; j < 8 && lisible; ++j) lisible = signe[(second >> (8 * j)) & 0xFF];
            if (!lisible) continue;
            std::string bloc(16, '\0');
            std::memcpy(bloc.data(), &premier, 8);
            std::memcpy(bloc.data() + 8, &second, 8);
            trouves.push_back(std::move(bloc));
            ++nombre;
        }
        return trouves;
    };
    std::vector<std::vector<std::string>> parBloc;
    for (size_t b = 0; b < BlocsNomsStandard; ++b) {
        const uint64_t arrivee = 0x5EC75EC75EC75EC7u * (b + 1);
        parBloc.push_back(blocs(etat, arrivee));
        etat = arrivee;
    }
    std::vector<std::string> noms;
    noms.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        std::string nom(prefixe);
        for (size_t b = 0, k = i; b < BlocsNomsStandard; ++b, k /= m) nom += parBloc[b][k % m];
        noms.push_back(std::move(nom));
    }
    return noms;
}

// n distinct positive numbers, multiples of the bucket count that an
// std::unordered_map of as many numbers ends with: one bucket of it holds
// every one of them.
inline std::vector<int32_t> NombresDUnCasier(size_t n)
{
    std::unordered_map<int32_t, int> table;
    for (size_t i = 0; i < n; ++i) table.emplace(int32_t(i), 0);
    const auto casiers = int32_t(table.bucket_count());
    std::vector<int32_t> nombres;
    nombres.reserve(n);
    for (size_t i = 1; i <= n; ++i) nombres.push_back(int32_t(i) * casiers);
    return nombres;
}

} // namespace essai

#pragma GCC pop_options
