#pragma once
// Every command of the footprint editor's frame in one table (rows of the
// shared command table): its item, the handler its Tag goes to, and where it
// sits on the bars, the menus and the action popup. The same Tag may serve
// two commands of two menus (5000 is "&Nouveau" in File and "&Options..." in
// Tools): the route tells them apart.
#include <string>
#include <vector>

#include "editing/TableCommandes.h"

namespace toolbar {
class TzbBarConstructeur;
}

// Categories of the bar manager, in its order.
enum CategorieRZ : int {
    catMenus,
    catFichier,
    catEdition,
    catOptimisation,
    catAffichage,
    catFenetre,
    catOutils,
    catPAccrochage,
    catPEcran,
    catPNouveau,
    catPAction,
    catPDivers,
    catPBloc,
};
const std::vector<std::string>& CategoriesRZ();
const std::vector<TCommande>& CommandesRZ();
// The row of an item name, nullptr for the lists, sub-menus and unknown names.
const TCommande* CommandeRZ(const std::string& nom);

inline constexpr const char* NomListePrecedente = "zbBarListItemPrecedente";
inline constexpr const char* NomPopupPrecedente = "zbBarPopupPrecedente";

// The eight bars in the manager's order; the last is the main menu.
inline constexpr int NbBarresRZ = 8;
inline constexpr int NbPalettesRZ = 7;

void ConceptionRZ(toolbar::TzbBarConstructeur& b);
