/*
 * Supplies the toolbar's user-visible texts, most of them French, from a read-only map keyed by
 * numeric id. Callers pass an id and receive their own copy of the text, optionally with one
 * argument inserted. The formatting function goes through the plain lookup, so both treat an
 * unknown id alike. Nothing needs to be loaded beforehand: the map builds itself on first use.
 */
#include "toolbar/zbBarStrings.h"

#include <map>

namespace toolbar {

namespace {

// The function-local static is built on the first call, which C++ makes thread-safe, and is then
// shared by later calls. This also lets static initializers in other source files ask for a text
// without depending on initialization order.
const std::map<int, std::string>& Table()
{
    // Ids must stay unique, because a map holds one entry per key and a repeated id would silently
    // drop a text. The ids are what callers pass, so renumbering an entry changes what they get. A
    // %s marks the place zbBarFormatStr fills, so a translation has to keep it.
    static const std::map<int, std::string> table = {
        {39001, "Etes vous sur de vouloir annuler les changements réalisés sur la barre '%s' ?"},
        {39002, "Vous aller rétablir la configuration par défaut et annuler toutes vos personnalisations. "
                "Etes vous sur de vouloir continuer ?"},
        {39003, "Une fiche ne peut contenir plus d'un TzbBarManager"},
        {39004, "TzbBarManager should have as its Owner - TForm (TCustomForm)"},
        {39005, "Aucun TzbBarManagers disponible"},
        {39006, "Etes vous sur de vouloir effacer la barre '%s' ?"},
        {39009, "Vous ne pouvez créer des sous menus récursifs"},
        {39010, "Un nom de commande ne peut être vide. Entrer un nom."},
        // The Windows string table left these two empty; an empty error box tells the user nothing.
        {39011, "Une barre nommée '%s' existe déjà. Entrer un autre nom."},
        {39012, "Un groupe ne peut pas se contenir lui-même."},
        {39101, "Defaut"},
        {39150, "&Réinitialiser"},
        {39151, "&Effacer"},
        {39152, "&Nom:"},
        {39153, "Style par défa&ut"},
        {39154, "&Texte seulement (Toujours)"},
        {39155, "Texte seulement (dans les menus)"},
        {39156, "Image et Texte"},
        {39157, "Commencer un groupe"},
        {39210, "Oui"},
        {39211, "Annuler"},
        {39219, " Barre "},
        {39220, " Commandes "},
        {39221, " Options "},
        {39222, "B&arres:"},
        {39223, "&Nouveau..."},
        {39224, "R&enommer..."},
        {39225, "&Effacer"},
        {39226, "&Réinitialiser..."},
        {39227, "Fermer"},
        {39228, "Personnaliser"},
        {39229, "Caté&gories:"},
        {39230, "Comman&des:"},
        {39231, "Description  "},
        {39300, "&Personnaliser..."},
        {39301, "&Ajouter ou enlever des boutons..."},
        {39302, "Plus de boutons"},
        {39303, "&Réinitialiser la barre"},
        {39304, "Developper (Ctrl-Down)"},
        {39305, ""},
        {39317, "Nouvelle barre"},
        {39318, "Renommer la barre"},
        {39325, "Nom de la barre:"},
        {39340, "Barres et menus personnalisés  "},
        {39341, "Afficher en premier les menus les plus utilisés"},
        {39342, "Afficher tous les menus après un court délai"},
        {39343, "&Réinitialiser"},
        {39344, "Autres  "},
        {39345, "Grandes icones"},
        {39346, "Afficher les bulles d'aide"},
        {39347, "Afficher les raccourcis clavier dans les bulles d'aide"},
        {39348, "Animations des &menus:"},
        {39349, "(Aucune)"},
        {39350, "Aléatoire"},
        {39351, "Dépliage"},
        {39352, "Glissade"},
        {39400, "Noir"},
        {39401, "Marron"},
        {39402, "Vert"},
        {39403, "Olive"},
        {39404, "Bleu"},
        {39405, "Pourpre"},
        {39406, "Bleu clair"},
        {39407, "Gris"},
        {39408, "Argent"},
        {39409, "Rouge"},
        {39410, "Vert clair"},
        {39411, "Jaune"},
        {39412, "Bleu"},
        {39413, "Fuchsia"},
        {39414, "Aqua"},
        {39415, "Blanc"},
        {39416, "(automatique)"},
        {39417, "(personalisé)"},
        {39450, "Aujourd'hui"},
        {39451, "RAZ"},
        {39452, "Sélectionner la date"},
        {39453, "OK"},
        {39454, "Annuler"},
        {39455, "Selectionner"},
        {39458, "Selectionner"},
        {39459, ""},
        {65260, "You cannot assign the same control to more than one TzbBarControlContainerItem."},
    };
    return table;
}

} // namespace

std::string zbBarLoadStr(int id)
{
    const auto& t = Table();
    auto it = t.find(id);
    // An unknown id gives an empty string, not an error, so a mistyped id shows up only as missing
    // text.
    return it == t.end() ? std::string() : it->second;
}

std::string zbBarFormatStr(int id, const std::string& argument)
{
    std::string texte = zbBarLoadStr(id);
    // Only the first %s is replaced, and the argument goes in as it is, so a %s inside a bar name
    // is not expanded again. Id 39006 with "Outils" gives "Etes vous sur de vouloir effacer la
    // barre 'Outils' ?". A text without the mark comes back unchanged and the argument is ignored.
    auto pos = texte.find("%s");
    if (pos != std::string::npos)
        texte.replace(pos, 2, argument);
    return texte;
}

} // namespace toolbar
