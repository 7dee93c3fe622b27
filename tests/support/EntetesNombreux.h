#pragma once
// A document into whose first block (or, for a kind without blocks, into
// the document itself) a generated copy put a multitude of sections, each
// of a name of its own: "#S000000", "#S000001"... Made at run time, never
// kept among the fixtures (160,000 of them make two megabytes). A reader
// that compared each header of a block with every one above it held such a
// file for minutes before showing or refusing it.
#include <algorithm>
#include <cstdio>
#include <string>

namespace essai {

// The names put in, from a printf pattern of one number: short ones, and
// long ones that differ only in their middle, where a table of names that
// hashed only the ends of a name would put them all in one place.
inline constexpr const char* NomsCourts = "#S%06d";
inline constexpr const char* NomsAuMilieu = "#Section%06d_du_bloc";

// The file's bytes (Windows-1252) and, for the copy whose first section put
// in is written again after the last, the message its reader refuses it
// with after "Fichier X, ligne ".
struct TEntetesNombreux {
    std::string texte;
    std::string refus;
};

// document (the bytes of a file) with n headers of the names of modele put
// on lines of their own before its first "#FIN", which ends its first block
// or, without blocks, the document; with doubler, the first of them again
// after the last.
inline TEntetesNombreux EntetesNombreux(const std::string& document, int n, bool doubler,
                                        const char* modele = NomsCourts)
{
    const size_t fin = document.find("\n\xA4#FIN\xA4") + 1;
    const long premiere = std::count(document.begin(), document.begin() + long(fin), '\n') + 1;
    auto nom = [modele](int k) {
        char texte[64];
        return std::string(texte, size_t(std::snprintf(texte, sizeof texte, modele, k)));
    };
    std::string entetes;
    entetes.reserve(size_t(n + 1) * (nom(0).size() + 4));
    for (int k = 0; k < n; ++k) entetes += "\xA4" + nom(k) + "\xA4\r\n";
    if (doubler) entetes += "\xA4" + nom(0) + "\xA4\r\n";
    TEntetesNombreux e;
    e.texte = document.substr(0, fin) + entetes + document.substr(fin);
    if (doubler)
        e.refus = std::to_string(premiere + n) + " : Section " + nom(0) + " en double (d\u00E9j\u00E0 ligne "
                  + std::to_string(premiere) + ")";
    return e;
}

} // namespace essai
