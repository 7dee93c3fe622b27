/*
 * Builds a frame's bars and menus from constant tables, and finds command rows by item name.
 * ConcevoirCommandes creates the buttons, the program adds its lists, then ConcevoirPlacements
 * links them by name. That order matters because placing an item looks it up among the form's
 * existing components.
 */
#include "editing/TableCommandes.h"

#include "editing/PasZoom.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"

using namespace toolbar;

const TCommande* ChercherCommande(const std::vector<TCommande>& commandes, const std::string& nom)
{
    // Compares the text, not the pointers; the first of two rows with the same name wins.
    for (const TCommande& c : commandes)
        if (nom == c.nom)
            return &c;
    return nullptr;
}

TIndexCommandes::TIndexCommandes(const std::vector<TCommande>& commandes)
{
    // The index points into the caller's vector, which must outlive it and not be reallocated.
    // With duplicate names the last row wins here.
    for (const TCommande& c : commandes)
        m_index[c.nom] = &c;
}

const TCommande* TIndexCommandes::Chercher(const std::string& nom) const
{
    const auto it = m_index.find(nom);
    return it == m_index.end() ? nullptr : it->second;
}

void ConcevoirCommandes(TzbBarConstructeur& b, const TTableCommandes& t)
{
    b.Categories(*t.categories);
    for (const TCommande& c : *t.commandes) {
        TzbBarButton& bouton = b.Bouton(c.nom, c.caption, c.tag, c.categorie);
        if (c.raccourci)
            bouton.SetShortCut(c.raccourci);
        if (c.hint)
            bouton.SetHint(c.hint);
        // A picture needs both the row's flag and a glyphe function in the table.
        if (c.glyphe && t.glyphe)
            bouton.SetGlyph(t.glyphe(c));
        // Tools share group 1 so that one is down at a time, and AllowAllUp lets none be down. A
        // Coche button gets no group and toggles alone.
        if (c.genre == TGenreCommande::Outil) {
            bouton.SetButtonStyle(bsChecked);
            bouton.SetGroupIndex(1);
            bouton.SetAllowAllUp(true);
        } else if (c.genre == TGenreCommande::Coche) {
            bouton.SetButtonStyle(bsChecked);
        }
        // Recent-file buttons are created hidden.
        if (c.route == TRoute::Recent)
            bouton.SetVisible(ivNever);
    }
}

void ConcevoirPlacements(TzbBarConstructeur& b, const TTableCommandes& t)
{
    // Sub-menus come first because the menus and bars below may name them as items.
    for (const TSousMenuConception& s : *t.sousMenus)
        b.SousMenu(s.nom, s.caption, s.categorie);
    auto item = [&](const char* nom) -> TzbBarItem& {
        auto* i = dynamic_cast<TzbBarItem*>(b.Form().FindComponent(nom));
        // Every name placed must belong to an existing item of the form, since the result is
        // dereferenced directly.
        return *i;
    };
    auto lier = [&](TzbBarItemLinks& liens, const std::vector<const char*>& noms) {
        for (const char* n : noms) {
            // "|zbBarListItemZoom" links zbBarListItemZoom and starts a group before it.
            const bool groupe = n[0] == '|';
            b.Lien(liens, item(groupe ? n + 1 : n), groupe);
        }
    };
    for (const TPlacement& m : *t.menus) {
        if (t.popup && std::string(m.conteneur) == t.popup) {
            auto& popup = b.PopupMenu(t.popup);
            lier(*popup.ItemLinks(), m.items);
        } else {
            // A container other than the popup must be a sub-menu; the reference cast throws
            // std::bad_cast for another type.
            lier(*dynamic_cast<TzbBarSubItem&>(item(m.conteneur)).ItemLinks(), m.items);
        }
    }
    for (const TBarreConception& r : *t.barres) {
        TzbBar& barre = b.Barre(r.nom, r.caption, r.docking, r.row);
        lier(*barre.ItemLinks(), r.items);
        if (t.menuPrincipal && std::string(r.nom) == t.menuPrincipal) {
            barre.SetIsMainMenu(true);
            barre.SetWholeRow(true);
            barre.SetMultiLine(true);
        }
    }
}

TzbBarListItem& ConcevoirListe(TzbBarConstructeur& b, const char* nom, const std::string& caption, int categorie,
                               const std::vector<std::string>& lignes, const char* hint, int index)
{
    auto& l = b.Item<TzbBarListItem>(nom, caption, 0, categorie);
    l.SetItems(lignes);
    if (hint)
        l.SetHint(hint);
    l.SetShowNumbers(false);
    l.SetShowCheck(index >= 0);
    l.SetItemIndex(index);
    return l;
}

TzbBarListItem& ConcevoirListeZoom(TzbBarConstructeur& b, int categorie, int index)
{
    const std::vector<std::string> lignes = LignesZoom();
    // The index must be a real step, because at throws std::out_of_range otherwise; -1 is not
    // accepted here as it is in ConcevoirListe.
    return ConcevoirListe(b, NomListeZoom, lignes.at(static_cast<size_t>(index)), categorie, lignes, "Zoom écran", index);
}

TzbBarListItem& ConcevoirListeFenetres(TzbBarConstructeur& b, const std::string& caption, int categorie)
{
    TzbBarListItem& l = ConcevoirListe(b, NomListeFenetre, caption, categorie, {}, nullptr, -1);
    // The index -1 turned the check marks off; they are put back for the windows added later.
    l.SetShowCheck(true);
    return l;
}
