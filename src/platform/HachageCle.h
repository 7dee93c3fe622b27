#pragma once
// The one hash of every table that a file's content fills: texts (names,
// references, labels, settings keys) and numbers (identifiers, coordinates).
// A key drawn from the system once per process is folded in, so that no file
// made beforehand can put its names or numbers on one place of a table; the
// standard library's hash of a string is fixed and can be solved for, and
// its hash of a number is the number itself.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace platform {

// Every byte of the text counts, and its length.
uint64_t HacherOctets(std::string_view texte);

// The bytes of a number, keyed: neighbours land far apart, and no number
// chosen by a file lands where it wants.
uint64_t HacherEntier(uint64_t valeur);

// Two numbers, in order: a point's coordinates, a pair of identifiers.
uint64_t HacherEntiers(uint64_t a, uint64_t b);

// The hasher of unordered tables keyed by texts or numbers. Transparent, so
// that a table of std::string is looked up with a view without a copy (give
// the table std::equal_to<> as its equality as well).
struct HachageCle {
    using is_transparent = void;

    size_t operator()(std::string_view texte) const noexcept { return size_t(HacherOctets(texte)); }
    size_t operator()(const std::string& texte) const noexcept { return size_t(HacherOctets(texte)); }
    size_t operator()(const char* texte) const noexcept { return size_t(HacherOctets(texte)); }

    template <typename T>
        requires(std::integral<T> || std::is_enum_v<T>)
    size_t operator()(T valeur) const noexcept
    {
        return size_t(HacherEntier(uint64_t(valeur)));
    }

    template <typename T>
    size_t operator()(const T* pointeur) const noexcept
    {
        return size_t(HacherEntier(uint64_t(reinterpret_cast<uintptr_t>(pointeur))));
    }

    template <typename A, typename B>
        requires((std::integral<A> || std::is_enum_v<A>) && (std::integral<B> || std::is_enum_v<B>))
    size_t operator()(const std::pair<A, B>& paire) const noexcept
    {
        return size_t(HacherEntiers(uint64_t(paire.first), uint64_t(paire.second)));
    }
};

// The tables a file's content fills, under that hash; looked up with a view
// when their keys are texts.
template <typename Cle, typename Valeur>
using TTableCle = std::unordered_map<Cle, Valeur, HachageCle, std::equal_to<>>;
template <typename Cle>
using TEnsembleCle = std::unordered_set<Cle, HachageCle, std::equal_to<>>;

} // namespace platform
