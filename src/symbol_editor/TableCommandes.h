#pragma once
// Every command of the symbol editor's frame in one table (rows of the shared
// command table): its item, the handler its Tag goes to, and where it sits on
// the bars, the menus and the action popup.
#include <string>
#include <vector>

#include "editing/TableCommandes.h"

namespace toolbar {
class TzbBarConstructeur;
}

// Categories of the bar manager, in its order.
enum CategorieKG : int {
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
    catPOrigine,
    catPAction,
    catPChamp,
    catPBloc,
};
const std::vector<std::string>& CategoriesKG();
const std::vector<TCommande>& CommandesKG();
// The row of an item name, nullptr for the lists, sub-menus and unknown names.
const TCommande* CommandeKG(const std::string& nom);
// The item name of a command Tag (not a recent file's).
std::string NomCommandeKG(int tag);


// The nine bars in the manager's order: the first seven are the palettes
// ("Fichier" to "Champ"), then the main menu and the block bar.
inline constexpr int NbPalettesKG = 7;
inline constexpr int IndexMenuPrincipalKG = 7;

// The snap list's lines.
const std::vector<std::string>& LignesAccroKG();

void ConceptionKG(toolbar::TzbBarConstructeur& b);
