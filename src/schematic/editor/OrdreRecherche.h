#pragma once
// The order in which the object tools of a schematic window chain their
// searches: the first search that finds something decides what the click
// acts on. One table so that the move, modify, delete and info tools cannot
// drift apart on which object wins where several overlap.
#include <array>
#include <cstdint>
#include <span>

enum class TRecherche : uint8_t {
    ZoneTexte,
    Texte,
    NumBroche,
    NomBroche,
    DessinDat,
    DessinDst,
    Label,
    Jonction,
    EntreBus,
    Bus,
    Fil,
    Champ,
    SymboleSansChamp,
    SymboleAvecChamp,
    BrocheAvecCorps,
    Logo,
    TexteCartouche,
    DessinDstCartouche,
    LogoCartouche,
};

class TObject;
class TSymbole;

// What a chained search found: the search that hit, the object, the part
// code of 7 kinds (segment ends, sides, corners, text), the kind of a
// drawing, the field number and the symbol owning a pin or a field.
struct TTrouve {
    TRecherche Quoi = TRecherche::Fil;
    TObject* Objet = nullptr;
    uint8_t Code = 0;
    uint8_t Genre = 0;
    int32_t Champ = -1;
    TSymbole* Symbole = nullptr;
    explicit operator bool() const { return Objet != nullptr; }
};

// The cursor of the move and delete tools over what a search found.
int CurseurSurvol(const TTrouve& t);

namespace ordre_recherche {
using R = TRecherche;
inline constexpr std::array DeplacerGauche = {R::ZoneTexte, R::Texte,     R::NumBroche,        R::NomBroche,
                                              R::DessinDat, R::DessinDst, R::Label,            R::Jonction,
                                              R::EntreBus,  R::Bus,       R::Fil,              R::Champ,
                                              R::SymboleSansChamp, R::Logo, R::TexteCartouche, R::DessinDstCartouche,
                                              R::LogoCartouche};
inline constexpr std::array DeplacerDroit = {R::DessinDat, R::DessinDst, R::SymboleSansChamp, R::DessinDstCartouche,
                                             R::LogoCartouche};
inline constexpr std::array Modifier = {R::ZoneTexte,        R::Texte,    R::DessinDat, R::DessinDst,
                                        R::Label,            R::EntreBus, R::SymboleAvecChamp, R::Logo,
                                        R::TexteCartouche,   R::DessinDstCartouche, R::LogoCartouche};
inline constexpr std::array Supprimer = {R::ZoneTexte, R::Texte,    R::DessinDat,        R::DessinDst,
                                         R::Label,     R::Jonction, R::EntreBus,         R::Bus,
                                         R::Fil,       R::SymboleSansChamp, R::Logo,     R::TexteCartouche,
                                         R::DessinDstCartouche, R::LogoCartouche};
inline constexpr std::array Renseigner = {R::BrocheAvecCorps, R::SymboleAvecChamp, R::Jonction, R::Label,
                                          R::DessinDat,       R::Fil,              R::Bus,      R::EntreBus,
                                          R::Texte,           R::DessinDst};
} // namespace ordre_recherche
