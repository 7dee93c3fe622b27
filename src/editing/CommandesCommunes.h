#pragma once
// The command rows that two or more programs give alike to the letter (item
// name, caption, Tag, handler, kind, shortcut, hint and picture), written once
// so that a caption or a shortcut cannot drift between the programs. Each
// program takes such a row at its own place in its table, in its own category:
// the categories' order is each program's. Rows that differ in any field stay
// in their program.
#include "editing/TableCommandes.h"

struct TCommandeCommune {
    const char* nom;
    const char* caption;
    int tag;
    TRoute route;
    TGenreCommande genre = TGenreCommande::Bouton;
    toolbar::TShortCut raccourci = 0;
    const char* hint = nullptr;
    bool glyphe = true; // shown with its picture on the bars

    // The row in the program's category.
    constexpr TCommande Dans(int categorie) const
    {
        return {nom, caption, tag, categorie, route, genre, raccourci, hint, glyphe};
    }
};

namespace commandes_communes {

using R = TRoute;
using G = TGenreCommande;
using raccourci::Ctrl;

// clang-format off

// The layout, schematic and footprint editors: the recent files of the
// "&Fichier" menu and the "&Outils" menu.
inline constexpr TCommandeCommune Recent1        {"F1",     "F1",                    1,    R::Recent, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Recent2        {"F2",     "F2",                    2,    R::Recent, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Recent3        {"F3",     "F3",                    3,    R::Recent, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Options        {"MO5000", "&Options...",           5000, R::Outils};
inline constexpr TCommandeCommune Aide           {"MO5100", "&Aide...",              5100, R::Outils};
inline constexpr TCommandeCommune SiteWeb        {"MO5300", "Site &Web de Varnosti", 5300, R::Outils, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune EcrireVarnosti {"MO5500", "Ecrire à &Varnosti",    5500, R::Outils, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune EcrireAuteur   {"MO5600", "Ecrire à l'&auteur",    5600, R::Outils, G::Bouton, 0, nullptr, false};

// The layout and schematic editors, whose document menus and palettes share
// their Tags.
namespace feuille {
inline constexpr TCommandeCommune Nouveau              {"CM1",  "&Nouveau",                    1,  R::Document, G::Bouton, Ctrl('N')};
inline constexpr TCommandeCommune Ouvrir               {"CM2",  "&Ouvrir...",                  2,  R::Document, G::Bouton, Ctrl('O')};
inline constexpr TCommandeCommune Sauver               {"CM3",  "&Sauver",                     3,  R::Document, G::Bouton, Ctrl('S')};
inline constexpr TCommandeCommune SauverSous           {"CM4",  "S&auver sous...",             4,  R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune SauverTous           {"CM5",  "Sa&uver tous",                5,  R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Fermer               {"CM6",  "&Fermer",                     6,  R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune FermerTous           {"CM7",  "F&ermer tous",                7,  R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune MiseEnPage           {"CM10", "&Mise en page...",            10, R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune ConfigurerImprimante {"CM11", "&Configurer l'imprimante...", 11, R::Document, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Imprimer             {"CM12", "&Imprimer...",                12, R::Document, G::Bouton, Ctrl('P')};
inline constexpr TCommandeCommune Quitter              {"CM13", "&Quitter",                    13, R::Document, G::Bouton, Ctrl('Q')};
inline constexpr TCommandeCommune CouperPartie         {"CM63", "&Couper une partie",          63, R::Document, G::Bouton, Ctrl('X')};
inline constexpr TCommandeCommune CopierPartie         {"CM61", "Co&pier une partie",          61, R::Document, G::Bouton, Ctrl('C')};
inline constexpr TCommandeCommune CollerPartie         {"CM62", "C&oller la partie",           62, R::Document, G::Bouton, Ctrl('V')};
inline constexpr TCommandeCommune APropos              {"MO5200", "A &propos de...",           5200, R::Outils, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune ZoomZone             {"SB201",  "Zoomer sur une zone",         201,  R::Palette, G::Outil};
inline constexpr TCommandeCommune VuePrecedente        {"SB202",  "Revenir à la vue précédente", 202,  R::Palette};
inline constexpr TCommandeCommune DeplacerObjet        {"SB600",  "Déplacer un objet",           600,  R::Palette, G::Outil};
inline constexpr TCommandeCommune ModifierObjet        {"SB603",  "Modifier un objet",           603,  R::Palette, G::Outil};
inline constexpr TCommandeCommune EffacerObjet         {"SB601",  "Effacer un objet",            601,  R::Palette, G::Outil};
inline constexpr TCommandeCommune CopierBloc           {"SB700",  "Copier un bloc",              700,  R::Palette, G::Outil};
inline constexpr TCommandeCommune DeplacerBloc         {"SB701",  "Déplacer un bloc",            701,  R::Palette, G::Outil};
inline constexpr TCommandeCommune SupprimerBloc        {"SB702",  "Supprimer un bloc",           702,  R::Palette, G::Outil};
inline constexpr TCommandeCommune Renseigner           {"SB1100", "Se renseigner sur un objet",  1100, R::Palette, G::Outil};
inline constexpr TCommandeCommune ChangerOrigine       {"SB1102", "Changer l'origine du repère", 1102, R::Palette, G::Outil};
} // namespace feuille

// The footprint and symbol editors, whose edit menu goes to the window's
// handler and whose view palette shares its Tags.
namespace bibliotheque {
inline constexpr TCommandeCommune CouperPartie  {"ComEdition63", "Couper une partie",           63,   R::Palette, G::Bouton, Ctrl('X')};
inline constexpr TCommandeCommune CopierPartie  {"ComEdition61", "Copier une partie",           61,   R::Palette, G::Bouton, Ctrl('C')};
inline constexpr TCommandeCommune CollerPartie  {"ComEdition62", "Coller la partie",            62,   R::Palette, G::Bouton, Ctrl('V')};
inline constexpr TCommandeCommune APropos       {"MO5200",       "&A propos de...",             5200, R::Outils, G::Bouton, 0, nullptr, false};
inline constexpr TCommandeCommune Rafraichir    {"zbBB300",      "Rafraichir l'écran",          300,  R::Palette};
inline constexpr TCommandeCommune ZoomZone      {"zbBB301",      "Zoomer sur une zone",         301,  R::Palette, G::Outil};
inline constexpr TCommandeCommune VuePrecedente {"zbBB302",      "Revenir à la vue précédente", 302,  R::Palette};
} // namespace bibliotheque

// clang-format on

} // namespace commandes_communes
