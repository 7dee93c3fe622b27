#pragma once
// What the rules check and the netlist writers share: the objects of the
// chosen sheets gathered into run lists (which own nothing), and the sheets a
// run works on.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/HachageCle.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/ListSym.h"

class IJournal;
class TBroche;
class TListRech;
class TSchema;
class TSymbole;

struct TListesReseau {
    TListSym Symboles;
    TListFBu Fils;
    TListJon Jonctions;
    TListLab Labels;
    TListEntB EntreBus;
    TListObjetAF Commandes;

    // The objects of the sheets of the set.
    void Garder(const TSchema& Schema, const TSetFolio& Set);
    // Takes out of the symbol list every symbol for which the test holds.
    void RetirerSymboles(const std::function<bool(const TSymbole&)>& Retirer);
    void RetirerBus();
};

// The nets handed to the layout program (the transfer file, the Calay
// netlist): the run lists of the transfer's sheets, less the voltage probes
// and initial conditions when the rules were set for a transfer (without a
// footprint they would stop the layout's import). rech is set up on them
// while the current probes are still in, since a probe joins the wires it
// cuts; then the probes leave the lists and the wires are checked.
void PreparerReseauxTransfert(const TSchema& Schema, TListesReseau& run, TListRech& rech);

// A pin of a net and the symbol it belongs to.
struct TBrocheReseau {
    const TSymbole* Symbole;
    const TBroche* Broche;
};

// Under "1 - Recherche des liaisons", the nets of lists prepared for a
// transfer (bus wires taken out first), in the order the search finds them,
// each with the pins it reaches, every net and pin told in the journal as it
// is found. False, with "Aucune liaison dans ce schéma", when no wire and no
// bus entry is left to search.
bool ChercherReseauxTransfert(IJournal& J, TListesReseau& run, TListRech& rech,
                              std::vector<std::vector<TBrocheReseau>>& Reseaux);

// The active sheet of the transfer parameters when they say one sheet, else their set.
TSetFolio SetFolioReseau(const TSchema& Schema);

// Every name that may name a net in the lists: label, power-symbol and
// bus-entry texts.
platform::TEnsembleCle<std::string> NomsDeReseau(const TListesReseau& Listes);
