#pragma once
// Names grouped under values, for reports that print one line per value with
// its names and their count ("R1, R4, R7: 3 x 10k").
#include <string>
#include <vector>

#include "foundation/u_objet.h"
#include "platform/StringList.h"

// One value and the names that carry it.
class TEnr : public TObject {
public:
    TEnr() = default;

    // The names, in order of addition; compared without regard to case.
    platform::TStringList Nom;
    std::string Valeur;

    // The names joined by ", ", then two tabs (tabular) or ": ", then the
    // number of names, " x " and the value.
    std::string Text(bool tabulaire) const;
};

// Records in order of first appearance of their value. Owns nothing: the
// list's owner frees the records with FreeObjetPointe.
class TListEnr : public TListObjet {
public:
    TEnr* Enr(int i) const { return Objet<TEnr>(i); }
    // The first record of exactly this value (case-sensitive), or null.
    TEnr* ValeurExiste(const std::string& valeur) const;
    // Appends the name to the record of the value, creating the record at the end.
    void AddNewSimple(const std::string& nom, const std::string& valeur);
    // The same, but a name already in the record (without regard to case) is
    // not added again: the gates of one integrated circuit share its designator.
    void AddNewCIPorte(const std::string& nom, const std::string& valeur);
    std::string Text(int i, bool tabulaire) const;
    // Every record's line in order; with separer, an empty line before each
    // line whose first character differs from the previous line's (the first
    // line is compared with a space, so an empty line comes first too).
    std::vector<std::string> Lignes(bool tabulaire, bool separer) const;

private:
    TEnr* EnrDe(const std::string& valeur);
};
