#pragma once
// The two-column grid of the rename and title-block dialogs: a fixed label
// on the left, the value to edit on the right.
#include <string>
#include <utility>
#include <vector>

class QTableWidget;
class QWidget;

QTableWidget* CreerGrilleValeurs(QWidget* parent, const char* nom, const char* titreFixe, const char* titreValeur,
                                 const std::vector<std::pair<std::string, std::string>>& lignes);
// The values as typed, one per row; a cell still being edited counts.
std::vector<std::string> LireGrilleValeurs(QTableWidget* grille);
