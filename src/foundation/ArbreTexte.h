#pragma once
// A tree of text lines, as the object-list dialogs show it and as their
// detailed text export writes it: each node a line, its children below it.
#include <string>
#include <vector>

struct TNoeudArbre {
    std::string Texte;
    int Image = -1; // the node's picture in the view's image list; -1 none
    std::vector<TNoeudArbre> Enfants;

    TNoeudArbre& Ajouter(std::string texte, int image = -1)
    {
        Enfants.push_back({std::move(texte), image, {}});
        return Enfants.back();
    }
};

// One node per line, indented by one tab per level below the top; the root's
// own text is not written (its children are the top-level lines).
std::vector<std::string> LignesArbre(const TNoeudArbre& racine);
