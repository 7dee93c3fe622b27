/*
 * Describes the editor's commands, menus and toolbars as constant tables and hands them to the bar
 * builder. The tables refer to each other by name: a menu or bar lists command names, and the main
 * menu bar lists submenu names, so renaming an entry means changing it wherever it is placed.
 * ConceptionKG passes the tables on at start, while the small lookup functions let other code go
 * from a name to its command or from a tag to its name. Tags also choose the pictures in
 * GlypheCommande.
 */
#include "symbol_editor/TableCommandes.h"

#include "editing/CommandesCommunes.h"
#include "symbol_editor/Glyphes.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarTypes.h"
#include "toolbar/zbBarListItem.h"

using namespace toolbar;

namespace {

using raccourci::Ctrl;
using raccourci::F;

using R = TRoute;
using G = TGenreCommande;
namespace cmd_bib = commandes_communes::bibliotheque;

// Document: the File menu's handler; Palette: the tool, property, edit and
// whole-symbol commands of the active window (SBClick).
// clang-format off
const std::vector<TCommande> Commandes = {
    // ---- "&Fichier"
    {"ComFichierNouveau",    "&Nouveau",           1000, catFichier, R::Document, G::Bouton, Ctrl('N')},
    {"ComFichierOuvrir",     "&Ouvrir",            1100, catFichier, R::Document, G::Bouton, Ctrl('O')},
    {"ComFichierFermer",     "&Fermer",            1200, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierSauver",     "&Sauver",            1300, catFichier, R::Document, G::Bouton, Ctrl('S')},
    {"ComFichierSauverSous", "S&auver sous...",    1400, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierDossier",    "Nouveau dossier...", 1500, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierQuitter",    "&Quitter",           1600, catFichier, R::Document, G::Bouton, Ctrl('Q')},
    {"MenuF1",               "F1",                 1,    catFichier, R::Recent,   G::Bouton, 0, nullptr, false},
    {"MenuF2",               "F2",                 2,    catFichier, R::Recent,   G::Bouton, 0, nullptr, false},
    {"MenuF3",               "F3",                 3,    catFichier, R::Recent,   G::Bouton, 0, nullptr, false},
    // ---- "Edition"
    cmd_bib::CouperPartie.Dans(catEdition),
    cmd_bib::CopierPartie.Dans(catEdition),
    cmd_bib::CollerPartie.Dans(catEdition),
    // ---- "&Optimisation"
    {"Com51", "&Tourner le symbole",              51, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com52", "Supprimer les &contours",          52, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com53", "Supprimer les &broches",           53, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com54", "Supprimer les &mini desins",       54, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com55", "Replacer les noms des broches",    55, catOptimisation, R::Palette, G::Bouton, F(1), nullptr, false},
    {"Com56", "Replacer les numéros des broches", 56, catOptimisation, R::Palette, G::Bouton, F(2), nullptr, false},
    {"Com57", "Liste des objets",                 57, catOptimisation, R::Palette, G::Bouton, F(3), nullptr, false},
    // ---- "&Affichage"
    {"Com3200", "Afficher / Cacher les règles",     3200, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"Com3300", "A&fficher toutes les palettes",    3300, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"Com3400", "&Initialiser toutes les palettes", 3400, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"Com3500", "Personnaliser...",                 3500, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    // ---- "Fe&nêtre"
    {"Com4000", "&Cascade",                4000, catFenetre, R::Fenetre},
    {"Com4100", "Mosaïque &verticale",     4100, catFenetre, R::Fenetre},
    {"Com4200", "Mosaïque &horizontale",   4200, catFenetre, R::Fenetre},
    {"Com4300", "&Réorganiser les icônes", 4300, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    {"Com4400", "&Tout réduire",           4400, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    // ---- "&Outils"
    {"MO5000", "&Options...",     5000, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    {"MO5100", "Aide",            5100, catOutils, R::Outils},
    cmd_bib::APropos.Dans(catOutils),
    {"MO5700", "Quobart.exe",     5700, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    {"MO5800", "Dravenel.exe",    5800, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    // ---- "Palette Ecran"
    cmd_bib::Rafraichir.Dans(catPEcran),
    cmd_bib::ZoomZone.Dans(catPEcran),
    cmd_bib::VuePrecedente.Dans(catPEcran),
    {"zbBB305", "Se déplacer dans le symbole", 305, catPEcran, R::Palette, G::Outil},
    {"zbBB304", "Vue du symbole entier",       304, catPEcran, R::Palette},
    // ---- "Palette Nouveau"
    {"zbBB400", "Placer un nouveau contour",        400, catPNouveau, R::Palette, G::Outil},
    {"zbBB402", "Placer un nouveau contour fermé",  402, catPNouveau, R::Palette, G::Outil},
    {"zbBB401", "Placer un nouvel arc de cercle",   401, catPNouveau, R::Palette, G::Outil},
    {"zbBB403", "Insérer un angle à un contour",    403, catPNouveau, R::Palette, G::Outil},
    {"zbBB405", "Définir et placer une broche",     405, catPNouveau, R::Palette, G::Outil},
    {"zbBB410", "Définir et placer un mini dessin", 410, catPNouveau, R::Palette, G::Outil},
    // ---- "Palette Origine"
    {"zbBB603", "Changer l'origine: Repère",                603, catPOrigine, R::Palette, G::Outil},
    {"zbBB602", "Changer l'origine : Symbole",              602, catPOrigine, R::Palette, G::Outil},
    {"zbBB604", "Changer l'origine : Tableau ref. croisée", 604, catPOrigine, R::Palette, G::Outil},
    // ---- "Palette Action"
    {"zbBB800", "Déplacer un objet",       800, catPAction, R::Palette, G::Outil},
    {"zbBB805", "Modifier un objet",       805, catPAction, R::Palette, G::Outil},
    {"zbBB801", "Effacer un objet",        801, catPAction, R::Palette, G::Outil},
    {"zbBB803", "Annuler la suppression",  803, catPAction, R::Palette},
    {"zbBB810", "Renuméroter une broche",  810, catPAction, R::Palette, G::Outil},
    // ---- "Palette Champ"
    {"zbBB700", "Définir les champs",           700, catPChamp, R::Palette},
    {"zbBB701", "Définir les caractéristiques", 701, catPChamp, R::Palette},
    {"zbBB702", "Editer les broches",           702, catPChamp, R::Palette},
    {"zbBB703", "Définir les portes",           703, catPChamp, R::Palette},
    {"zbBB704", "Paramètres Hestrun",           704, catPChamp, R::Palette},
    {"zbBB705", "Références croisées",          705, catPChamp, R::Palette},
    // ---- "Palette Bloc"
    {"zbBB900", "Copier un bloc",    900, catPBloc, R::Palette, G::Outil},
    {"zbBB901", "Déplacer un bloc",  901, catPBloc, R::Palette, G::Outil},
    {"zbBB902", "supprimer un bloc", 902, catPBloc, R::Palette, G::Outil},
};

// Each row gives a menu's name and its contents in display order. A leading | is not part of the
// command name: "|MenuF1" places MenuF1 and opens a new group before it. Rows may reuse commands
// of any category, as SubAffichage does with zbBB304 from the screen palette. The last row is a
// popup menu, so it has no caption in SousMenus and no place in the main menu bar.
const std::vector<TPlacement> Menus = {
    {"SubFichier", {"ComFichierNouveau", "ComFichierOuvrir", "|ComFichierFermer", "|ComFichierSauver",
                    "ComFichierSauverSous", "|ComFichierDossier", "|MenuF1", "MenuF2", "MenuF3",
                    "|ComFichierQuitter"}},
    {"SubEdition", {"ComEdition63", "ComEdition61", "ComEdition62"}},
    {"SubOptimisation", {"Com51", "|Com52", "Com53", "Com54", "|Com55", "Com56", "|Com57"}},
    {"SubAffichage", {"zbBB300", "zbBB304", "|Com3200", "|Com3300", "Com3400", "|Com3500"}},
    {"SubFenetre", {"Com4000", "Com4100", "Com4200", "Com4300", "Com4400", "|zbBarListItemFenetre"}},
    {"SubOutils", {"MO5000", "|MO5100", "MO5200", "|MO5700", "MO5800"}},
    {"zbBarPopupMenuAction", {"zbBB800", "zbBB805", "zbBB801", "zbBB803", "|zbBB305"}},
};

// The bars place the same command records as the menus, so MO5100 in the Fichier bar and in
// SubOutils is one command with one caption and one tag. Menu_Principal differs from the other
// bars: it holds submenus, not commands. zbBarListItemAccro and zbBarListItemZoom have no row in
// Commandes; they are lists that ConceptionKG adds separately.
const std::vector<TBarreConception> Barres = {
    {"Fichier", "Fichier", dsTop, 1, {"ComFichierNouveau", "ComFichierOuvrir", "ComFichierSauver",
                                      "|ComFichierQuitter", "|MO5100"}},
    {"Accrochage", "Accrochage", dsTop, 1, {"zbBarListItemAccro"}},
    {"Ecran", "Ecran", dsTop, 1, {"zbBB300", "|zbBB301", "zbBB302", "zbBB305", "zbBB304", "|zbBarListItemZoom"}},
    {"Nouveau", "Nouveau", dsTop, 2, {"zbBB400", "zbBB402", "zbBB401", "zbBB403", "|zbBB405", "|zbBB410"}},
    {"Origine", "Origine", dsTop, 2, {"zbBB603", "zbBB602", "zbBB604"}},
    {"Action", "Action", dsLeft, 0, {"zbBB800", "zbBB805", "zbBB801", "zbBB803", "|zbBB810"}},
    {"Champ", "Champ", dsLeft, 0, {"zbBB700", "zbBB701", "|zbBB702", "zbBB703", "zbBB704", "zbBB705"}},
    {"Menu_Principal", "Menu principal", dsTop, 0, {"SubFichier", "SubEdition", "SubOptimisation", "SubAffichage",
                                                    "SubFenetre", "SubOutils"}},
    {"Block", "Block", dsLeft, 0, {"zbBB900", "zbBB901", "zbBB902"}},
};

// A submenu's name must be the same in three places: here for its caption, in Menus for its
// contents and in Menu_Principal for its position. The & comes before the access key, so
// "Fe&nêtre" opens with n; "Edition" has none.
const std::vector<TSousMenuConception> SousMenus = {
    {"SubFichier", "&Fichier", catMenus},
    {"SubEdition", "Edition", catMenus},
    {"SubOptimisation", "&Optimisation", catMenus},
    {"SubAffichage", "&Affichage", catMenus},
    {"SubFenetre", "Fe&nêtre", catMenus},
    {"SubOutils", "&Outils", catMenus},
};
// clang-format on

} // namespace

const std::vector<std::string>& CategoriesKG()
{
    // Fourteen names, matching the fourteen cat constants this file uses, so a new category needs
    // an addition on both sides. The list is static because ConceptionKG passes its address on; a
    // local list would be gone after the return.
    static const std::vector<std::string> c = {
        "Menus",          "Menu Fichier",    "Menu Edition",    "Menu Optimisation", "Menu Affichage",
        "Menu Fenêtre",   "Menu Outils",     "Palette Accrochage", "Palette Ecran",  "Palette Nouveau",
        "Palette Origine", "Palette Action", "Palette Champ",   "Palette Bloc"};
    return c;
}

const std::vector<TCommande>& CommandesKG()
{
    // Returns the table itself, not a copy, so references to its entries stay good for the whole
    // run. The table is filled during static initialisation, so code that runs in another file's
    // static initialisers may find it still empty.
    return Commandes;
}

const TCommande* CommandeKG(const std::string& nom)
{
    // The index is built at the first call and kept for the later ones. Building it here rather
    // than at file scope leaves it until a caller needs it, when Commandes is already filled. The
    // result points into Commandes, so the caller must not delete it.
    static const TIndexCommandes index(Commandes);
    return index.Chercher(nom);
}

std::string NomCommandeKG(int tag)
{
    // Walks the table in order and returns the first match, so two commands sharing a tag would
    // give the earlier name: 1000 gives "ComFichierNouveau". The recent-file entries are passed
    // over, since their tags 1 to 3 number slots in a list; MenuF1 is never returned for tag 1.
    for (const TCommande& c : Commandes)
        if (c.tag == tag && c.route != TRoute::Recent)
            return c.nom;
    // An unknown tag gives an empty name, which callers have to expect.
    return {};
}

const std::vector<std::string>& LignesAccroKG()
{
    // The position in this list is what the options store: TDemare::Acro is 2 by default, which is
    // "1 mm", and BornerOption stops at 5, which is "0.10 mm". Reordering the lines would change
    // the meaning of values already saved, and adding one needs that limit raised.
    static const std::vector<std::string> l = {"4 mm", "2 mm", "1 mm", "0.5 mm", "0.25 mm", "0.10 mm"};
    return l;
}

void ConceptionKG(TzbBarConstructeur& b)
{
    // Only addresses are gathered here, so the five tables must outlive the calls below; all of
    // them are static. The lambda supplies the picture for a command when the builder asks for it.
    const TTableCommandes table{&CategoriesKG(), &Commandes, &SousMenus, &Menus, &Barres,
                                [](const TCommande& c) { return GlypheCommande(c); }};
    ConcevoirCommandes(b, table);
    ConcevoirListe(b, NomListeAccro, "1 mm", catPAccrochage, LignesAccroKG(), "Accrochage des objets sur la grille",
                   2);
    // The 4 is the same starting index as the default of TDemare::Zoom, which stands for x 2.
    ConcevoirListeZoom(b, catPEcran, 4);
    ConcevoirListeFenetres(b, "Liste des fenêtres", catFenetre);
    // Placements come last because they refer by name to the commands and lists that the calls
    // above create.
    ConcevoirPlacements(b, table);
}
