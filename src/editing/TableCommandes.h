#pragma once
// The command table every program's frame is built from: one row per command
// (item name, caption, Tag, category, the frame handler its Tag goes to, kind,
// shortcut, hint, picture), the places of the items on the menus, the bars and
// the action popup, and the builder that turns the table into the bar
// manager's designed layout. Each program keeps only its rows and handlers.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QImage>

#include "toolbar/zbBarTypes.h"

namespace toolbar {
class TzbBarConstructeur;
class TzbBarListItem;
}

// The frame's handler that reads the Tag of the clicked item.
enum class TRoute : uint8_t {
    Palette,   // SBClick: the tool palettes
    Document,  // ChildMenu: the document's menu commands
    Outils,    // MenuOutilsClick
    Fenetre,   // MenuFenetreClick
    Affichage, // MenuAffichageClick: the palettes menu
    Recent,    // MenuOldFichierClick
};

enum class TGenreCommande : uint8_t {
    Bouton, // a push button
    Outil,  // a tool button of group 1, down while its tool runs
    Coche,  // a check button on its own
};

struct TCommande {
    const char* nom;
    const char* caption;
    int tag;
    int categorie;
    TRoute route;
    TGenreCommande genre = TGenreCommande::Bouton;
    toolbar::TShortCut raccourci = 0;
    const char* hint = nullptr; // nullptr: the caption gives it
    bool glyphe = true;         // shown with its picture on the bars
};

// The shortcuts the rows give: Ctrl with a letter, and the function keys.
namespace raccourci {
constexpr toolbar::TShortCut Ctrl(char c)
{
    return static_cast<toolbar::TShortCut>(toolbar::scCtrl | static_cast<uint8_t>(c));
}
constexpr toolbar::TShortCut F(int n)
{
    return static_cast<toolbar::TShortCut>(toolbar::vk::F1 + n - 1);
}
} // namespace raccourci

// The names of the items the programs' frames have under the same name.
inline constexpr const char* NomListeGrille = "zbBarListItemGrille";
inline constexpr const char* NomListeAccro = "zbBarListItemAccro";
inline constexpr const char* NomListeZoom = "zbBarListItemZoom";
inline constexpr const char* NomListeFenetre = "zbBarListItemFenetre";
inline constexpr const char* NomPopupAction = "zbBarPopupMenuAction";
inline constexpr const char* NomMenuPrincipal = "Menu_Principal";

// Where the items sit: "|" before a name starts a group.
struct TPlacement {
    const char* conteneur;
    std::vector<const char*> items;
};

struct TBarreConception {
    const char* nom;
    const char* caption;
    toolbar::TzbBarDockingStyle docking;
    int row;
    std::vector<const char*> items;
};

struct TSousMenuConception {
    const char* nom;
    const char* caption;
    int categorie;
};

struct TTableCommandes {
    const std::vector<std::string>* categories;
    const std::vector<TCommande>* commandes;
    const std::vector<TSousMenuConception>* sousMenus;
    // Sub-menu contents and the action popup (the container named popup).
    const std::vector<TPlacement>* menus;
    const std::vector<TBarreConception>* barres;
    // The picture of a command's button.
    std::function<QImage(const TCommande&)> glyphe;
    const char* popup = NomPopupAction;           // name of the action popup
    const char* menuPrincipal = NomMenuPrincipal; // name of the main-menu bar
};

// The row of an item name among the rows, nullptr for other names.
const TCommande* ChercherCommande(const std::vector<TCommande>& commandes, const std::string& nom);
// The same through an index, for the frames that look rows up on every
// click and every update of their items.
class TIndexCommandes {
public:
    explicit TIndexCommandes(const std::vector<TCommande>& commandes);
    // nullptr for the lists, the sub-menus and unknown names.
    const TCommande* Chercher(const std::string& nom) const;

private:
    std::map<std::string, const TCommande*> m_index;
};

// The categories and one button per row. The program adds its list items
// next, then calls ConcevoirPlacements.
void ConcevoirCommandes(toolbar::TzbBarConstructeur& b, const TTableCommandes& t);
// The sub-menus, their contents, the action popup and the bars.
void ConcevoirPlacements(toolbar::TzbBarConstructeur& b, const TTableCommandes& t);
// A list item of the frame (zoom, snap, window list...): its lines, the
// selected one (-1: none, and no check marks), no line numbers.
toolbar::TzbBarListItem& ConcevoirListe(toolbar::TzbBarConstructeur& b, const char* nom, const std::string& caption,
                                        int categorie, const std::vector<std::string>& lignes, const char* hint,
                                        int index);
// The zoom list of every frame: the zoom steps, step index chosen and shown
// as its caption.
toolbar::TzbBarListItem& ConcevoirListeZoom(toolbar::TzbBarConstructeur& b, int categorie, int index);
// The window list of every frame: no line until a document window opens, the
// active one checked.
toolbar::TzbBarListItem& ConcevoirListeFenetres(toolbar::TzbBarConstructeur& b, const std::string& caption,
                                                int categorie);
