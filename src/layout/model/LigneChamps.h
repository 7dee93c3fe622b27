#pragma once
// Writing the fields of the layout's record lines: each field followed by "·".
// The readers take fields back with the helpers of primitives/Champs.h and
// walk the sections with LireLignesSection.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// RelancerAvecLieu, which the readers call on a bad line, comes with the
// section-text helpers.
#include "foundation/SectionTexte.h"
#include "foundation/u_objet.h"
#include "platform/Erreurs.h"

// Decimal value + "·".
std::string ChampI(int64_t v);
// The text made safe for a record line + "·".
std::string ChampT(const std::string& texte);

// Lieu's text for the line at indice; without Lieu, "Ligne " + its position
// in the list from 1.
std::string TexteLieu(const TLieuLigne& Lieu, int indice);

// Calls lire(k, ligne) for the k-th line (from 0) of the section whose
// header stands at line entete, up to the next header or the end. An error
// raised by lire is raised again, of the same class, prefixed by the line's
// place. Gives the number of lines of the section, -1 when entete is
// negative (no such section).
template <class F>
int LireLignesApres(const TVueLignes& source, int entete, const TLieuLigne& Lieu, F&& lire)
{
    if (entete < 0) return -1;
    int k = 0;
    for (int i = entete + 1; i < source.Count() && !EstEnteteSection(source[i]); ++i, ++k) {
        try {
            lire(k, source[i]);
        } catch (const std::exception&) {
            RelancerAvecLieu(TexteLieu(Lieu, i));
        }
    }
    return k;
}

// The same for the first section named nom.
template <class F>
int LireLignesSection(const TVueLignes& source, std::string_view nom, const TLieuLigne& Lieu, F&& lire)
{
    return LireLignesApres(source, source.ChercherEntete(nom), Lieu, lire);
}

// Raises the range error of a section that holds only `lues` of the
// `attendues` lines its block always has, at its last line.
[[noreturn]] void SectionIncomplete(const TVueLignes& source, std::string_view nom, int lues, int attendues,
                                    const TLieuLigne& Lieu);
