#pragma once
// Shows a tree of text lines in a tree view, with the node pictures taken
// from a list of icons by index.
#include <QIcon>
#include <vector>

#include "foundation/ArbreTexte.h"

class QTreeWidget;

// Replaces the view's items by the root's children and theirs.
void RemplirVueArbre(QTreeWidget* vue, const TNoeudArbre& racine, const std::vector<QIcon>& images = {});
