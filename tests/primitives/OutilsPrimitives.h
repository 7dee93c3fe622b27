#pragma once
// What the primitive tests share: lists that free their items, and the record
// separator.
#include <string>

#include "foundation/SectionTexte.h"

// A list of the given kind that frees its items when the test ends, since
// lists themselves never do.
template <class L>
struct ListeProprietaire : L {
    ~ListeProprietaire() { this->FreeObjetPointe(); }
};

// A record line from fields separated by "|", each then followed by "·".
inline std::string Ligne(const std::string& champs)
{
    std::string r;
    for (char c : champs) {
        if (c == '|')
            r += SeparateurChamp;
        else
            r += c;
    }
    return r;
}
