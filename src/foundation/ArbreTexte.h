#pragma once
// A tree of text lines, as the object-list dialogs show it and as their
// detailed text export writes it: each node a line, its children below it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_objet.h"

struct TNoeudArbre {
    std::string Texte;
    int Image = -1; // the node's picture in the view's image list; -1 none
    std::vector<TNoeudArbre> Enfants;
    // What makes the children when they are first needed, for nodes whose
    // children are many and seldom looked at (the lines of each of a
    // hundred thousand symbols): a view makes them when the node opens, the
    // text export writes them and lets them go.
    using TFaireEnfants = std::function<void(TNoeudArbre&)>;
    std::shared_ptr<const TFaireEnfants> Differes;

    TNoeudArbre& Ajouter(std::string texte, int image = -1)
    {
        Enfants.push_back({std::move(texte), image, {}, {}});
        return Enfants.back();
    }
    // Whether the node has children, made or not.
    bool AEnfants() const { return !Enfants.empty() || Differes; }
    // Makes the deferred children, once.
    void Developper()
    {
        if (!Differes)
            return;
        const std::shared_ptr<const TFaireEnfants> faire = std::move(Differes);
        Differes.reset();
        (*faire)(*this);
    }
};

// One node per line, indented by one tab per level below the top; the root's
// own text is not written (its children are the top-level lines).
std::vector<std::string> LignesArbre(const TNoeudArbre& racine);

// A list of the document under parent: its node "count + titre" (with the
// picture image) and below it a line per object of class T, its text
// ligne(object, index in the list); empty entries of the list are passed over.
template <class T, class F>
TNoeudArbre& SousListeArbre(TNoeudArbre& parent, const std::string& titre, int image, const TListObjet& liste, F ligne)
{
    TNoeudArbre& n = parent.Ajouter(std::to_string(liste.Count()) + titre, image);
    for (int i = 0; i < liste.Count(); ++i)
        if (const T* o = liste.Objet<T>(i))
            n.Ajouter(ligne(*o, i));
    return n;
}
