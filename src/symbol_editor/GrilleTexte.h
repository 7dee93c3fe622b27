#pragma once
// The text cells of the symbol editor's grid dialogs (pin table, simulator
// parameters, gates): a cell read as text (empty when never set) and a cell
// written, the fixed ones (titles) grey and neither edited nor selected.
#include <string>

class QTableWidget;

std::string TexteCellule(const QTableWidget& grille, int col, int row);
void DefinirCellule(QTableWidget& grille, int col, int row, const std::string& texte, bool fixe);
// The column made `largeur` pixels wide, or wider when its title would not
// fit in the grid's font (the cell would end it with "…"): the widths were
// chosen for a narrower face than the one drawn here.
void LargeurColonne(QTableWidget& grille, int col, int largeur, const std::string& titre);
