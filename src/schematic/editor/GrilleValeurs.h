#pragma once
// The two-column grid of the rename and title-block dialogs: a fixed label
// on the left, the value to edit on the right.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/DeclarationsQt.h"

QTableWidget* CreerGrilleValeurs(QWidget* parent, const char* nom, const char* titreFixe, const char* titreValeur,
                                 const std::vector<std::pair<std::string, std::string>>& lignes);
// Hands the value typed on each of the first n rows (the items the grid was
// filled from) to ecrire with the row's index; a cell still being edited
// counts.
void EcrireGrilleValeurs(QTableWidget* grille, int n, const std::function<void(int, const std::string&)>& ecrire);
