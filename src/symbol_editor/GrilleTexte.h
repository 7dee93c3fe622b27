#pragma once
// The text cells of the symbol editor's grid dialogs (pin table, simulator
// parameters, gates): a cell read as text (empty when never set) and a cell
// written, the fixed ones (titles) grey and neither edited nor selected.
#include <string>

class QTableWidget;

std::string TexteCellule(const QTableWidget& grille, int col, int row);
void DefinirCellule(QTableWidget& grille, int col, int row, const std::string& texte, bool fixe);
