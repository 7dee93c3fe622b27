#pragma once
// What the layout's object-list dialog shows and writes, without a window:
// the tree of every object with its description line, and the component
// list text.
#include <functional>
#include <string>
#include <vector>

#include "foundation/ArbreTexte.h"

class TTypon;

// The pictures of the tree's nodes, indexes into the view's image list.
enum TImageArbrePV {
    iaComposant = 0,
    iaPastille = 1,
    iaPlan = 2,
    iaConnexion = 3,
    iaSegment = 4,
    iaTexte = 5,
    iaContour = 6,
    iaBordure = 7,
    iaComposants = 8,
    iaCircuit = 9,
    iaImage = 10,
};

// The root's children are the top-level nodes. pointeurs: every object also
// shows its address; date: the creation-date line. avancer runs once per
// object listed (the wait window's step).
TNoeudArbre ArbreTypon(const TTypon& t, bool pointeurs, const std::string& date,
                       const std::function<void()>& avancer = {});
// The number of steps ArbreTypon takes with avancer.
int32_t NombreEtapesArbre(const TTypon& t);

// The component list text: the heading, then one line per component, without
// the one-pad components when sansPastilles, with field 4 when avecFichier.
std::vector<std::string> ListeComposantsTexte(const TTypon& t, const std::string& chemin, bool sansPastilles,
                                              bool avecFichier, const std::string& date);
