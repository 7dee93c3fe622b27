#pragma once
// What a fresh install holds: the quick palette's symbols, the footprints
// they name and the common ones a first board needs, and the default
// schematic template. Made through the models' own writers, so the shipped
// files always read back as the programs write them.
#include <string>
#include <vector>

namespace bibliotheque {

// The folders under the shipped tree, named as the suite's default folders.
inline constexpr const char* DossierSymboles = "sym_electronic";
inline constexpr const char* DossierEmpreintes = "riroreraz";
inline constexpr const char* DossierModeles = "dr-modele";

// Writes every file under racine (folders created); the paths written,
// relative to racine, with "/" separators, in writing order.
std::vector<std::string> Fabriquer(const std::string& racine);

} // namespace bibliotheque
