#pragma once
// Every command of the layout program's frame in one table (rows of the shared
// command table): its item, the handler its Tag goes to, and where it sits on
// the bars, the menus and the action popup.
#include <cstdint>
#include <string>
#include <vector>

#include "editing/TableCommandes.h"
#include "layout/model/UnitesPV.h"

namespace toolbar {
class TzbBarConstructeur;
}

// Categories of the bar manager, in its order.
enum CategoriePV : int {
    catMenus,
    catFichier,
    catEdition,
    catOptimisation,
    catAutoRouteur,
    catFAO,
    catAffichage,
    catFenetre,
    catOutils,
    catPAccrochage,
    catPEcran,
    catPAction,
    catPPiste,
    catPBloc,
    catPDivers,
    catPNouveau,
    catPConnexion,
};
const std::vector<std::string>& CategoriesPV();

using TCommandePV = TCommande;
const std::vector<TCommandePV>& CommandesPV();
// The row of an item name, nullptr for the lists, sub-menus and unknown names.
const TCommandePV* CommandePV(const std::string& nom);

// Names of the frame's list items.
inline constexpr const char* NomComboLargeur = "zbBarComboLargeur";
inline constexpr const char* NomListeSelectionL = "zbBarListItemSelectionL";

// The ten bars in the manager's order.
inline constexpr int NbBarresPV = 10;
inline constexpr int NbPalettesPV = 9; // every bar but the main menu

// The frame's designed bars, menus and popup menu.
void ConceptionPV(toolbar::TzbBarConstructeur& b);

// The 24 track widths (1/100 mm), the snap steps and the grid steps of the
// layout windows (the last two of each are the user's steps).
extern const int32_t TabLargeur[24];
extern const double TabAccroFixe[14];
extern const double TabGrilleFixe[13];
// "0.8 mm": the width in millimetres with one decimal.
std::string TexteLargeur(int32_t largeur);
// The lines of the snap and grid lists are the model's (UnitesPV).
