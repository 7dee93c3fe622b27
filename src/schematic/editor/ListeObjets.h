#pragma once
// The object list of a schematic as a tree of text lines: the file, the
// document, the transfer parameters, the sheets, then every kind of object
// of the chosen sheets with its info line. The list dialog shows it and the
// detailed text export writes it; the parts list of the symbols is here too.
#include <array>
#include <string>
#include <vector>

#include "foundation/ArbreTexte.h"
#include "schematic/model/AvecFolio.h"

class TSchema;

using TNoeud = TNoeudArbre;

// The top-level nodes, children of the returned root (its own text is empty).
// pointeurs: each object also shows its address; date: the creation-date line.
TNoeud ArbreObjets(const TSchema& sch, const std::string& fichier, const TSetFolio& set, bool pointeurs,
                   const std::string& date);


// The parts list of the symbols on the chosen sheets; grouper: a designator
// already written is skipped (the gates of one integrated circuit).
std::vector<std::string> ListeSymboles(const TSchema& sch, const std::string& fichier, const TSetFolio& set,
                                       bool grouper);

class TSymbole;

// The grouped parts list: one line per key (0 the value, 1 the footprint,
// 2 the symbol's file name) in order of appearance, the names joined by
// ", " then the count and the key; the gates of one circuit count once.
// separer: an empty line where the first letter changes.
std::vector<std::string> LignesPieces(const std::vector<const TSymbole*>& symboles, int regrouper, bool tabulations,
                                      bool separer);

// ---- The all-symbols table (the grid's unit cannot see the symbols: the
// grid's column kinds and the symbols' cross-reference roles share names).
class TSchema;

// One row: 13 cell texts, the visible flags in columns 2, 4 ... 10.
struct TLigneTable {
    std::array<std::string, 13> Textes;
    std::array<bool, 13> Coches{};
};
// The symbols of the chosen sheets but the power symbols, sorted by name.
std::vector<TSymbole*> SymbolesTable(const TSchema& sch, const TSetFolio& set);
TLigneTable LireLigneTable(const TSymbole& s);
// Fields 1 to 5 and their flags, the price (a real with "."; anything else
// gives 0) and the comment.
void EcrireLigneTable(TSymbole& s, const TLigneTable& l);
int NombreBroches(const TSymbole& s);
std::string NomDocument(const TSchema& sch);
TSetFolio ToutesLesFeuilles(const TSchema& sch);
