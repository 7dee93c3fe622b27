#pragma once
// Every command of the schematic program's frame in one table (rows of the
// shared command table): its item, the handler its Tag goes to, and where it
// sits on the ten bars, the menus and the "Action" popup.
#include <string>
#include <vector>

#include "editing/TableCommandes.h"

// Categories of the bar manager, in its order.
enum CategorieDR : int {
    catMenus,
    catFichier,
    catEdition,
    catFeuille,
    catOptimisation,
    catFenetre,
    catTransfert,
    catAffichage,
    catOutils,
    catPEcran,
    catPAccrochage,
    catPBloc,
    catPAction,
    catPNouveau,
    catPDessin,
    catPDivers,
    catPSymbole,
};
const std::vector<std::string>& CategoriesDR();
const std::vector<TCommande>& CommandesDR();
const TCommande* CommandeDR(const std::string& nom);

inline constexpr const char* NomListeFolio = "zbBarListItemFolio";
inline constexpr const char* NomNouveauVierge = "ComFichierNouveauV";

inline constexpr int NbBarresDR = 10;

namespace toolbar {
class TzbBarConstructeur;
}
// The frame's designed bars, menus and popup menu.
void ConceptionDR(toolbar::TzbBarConstructeur& b);

// "Ac:" captions: "4 mm", "0.5 mm" (2 decimals, trailing zeros dropped).
std::string TexteAccro(int index);
