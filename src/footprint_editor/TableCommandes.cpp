/*
 * Describes the footprint editor's commands, menus and toolbars as constant tables and builds the
 * bars from them. A row of Commandes carries a command's name, caption, number, category, route
 * and kind, while the menus and bars refer to commands by name alone, so the name ties the tables
 * together. ConceptionRZ hands them to the shared builder: commands first, then the drop-down
 * lists, then the menus and bars that place both, and last the popup for the previous pad.
 * CommandesRZ and CommandeRZ give callers the same rows, whole or by name.
 */
#include "footprint_editor/TableCommandes.h"

#include "editing/CommandesCommunes.h"
#include "footprint_editor/Glyphes.h"
#include "layout/model/UnitesPV.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;

namespace {

using raccourci::Ctrl;

using R = TRoute;
using G = TGenreCommande;
namespace cmd_communes = commandes_communes;
namespace cmd_bib = commandes_communes::bibliotheque;

// Document: the File menu's handler; Palette: the document and view commands.
// clang-format off
const std::vector<TCommande> Commandes = {
    // ---- "&Fichier"
    {"ComFichierNouveau",    "&Nouveau",                    5000, catFichier, R::Document, G::Bouton, Ctrl('N')},
    {"ComFichierOuvrir",     "&Ouvrir",                     5100, catFichier, R::Document, G::Bouton, Ctrl('O')},
    {"ComFichierFermer",     "&Fermer",                     5200, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierSauver",     "&Sauver",                     5300, catFichier, R::Document, G::Bouton, Ctrl('S')},
    {"ComFichierSauverSous", "S&auver sous...",             5400, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierImprimer",   "&Imprimer",                   5500, catFichier, R::Document, G::Bouton, Ctrl('P')},
    {"ComFichierConfigurer", "&Configurer l'imprimante...", 5600, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"ComFichierDossier",    "No&uveau dossier...",         5700, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    cmd_communes::Recent1.Dans(catFichier),
    cmd_communes::Recent2.Dans(catFichier),
    cmd_communes::Recent3.Dans(catFichier),
    {"ComFichierQuitter",    "&Quitter",                    5800, catFichier, R::Document, G::Bouton, Ctrl('Q')},
    // ---- "Edition"
    cmd_bib::CouperPartie.Dans(catEdition),
    cmd_bib::CopierPartie.Dans(catEdition),
    cmd_bib::CollerPartie.Dans(catEdition),
    // ---- "&Optimisation"
    {"Com51", "De 90 degrés",                 51, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com52", "Autre valeur...",              52, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com53", "Retourner &horizontalement",   53, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com54", "Retourner &verticalement",     54, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com55", "Supprimer les &contours",      55, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com56", "Supprimer les &pastilles",     56, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com57", "&Vérifier le pas de routage",  57, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    {"Com58", "Liste des objets",             58, catOptimisation, R::Palette, G::Bouton, 0, nullptr, false},
    // ---- "&Affichage"
    {"Com36", "&Afficher/Cacher les règles",      36, catAffichage, R::Palette,   G::Bouton, 0, nullptr, false},
    {"Com38", "A&fficher toutes les palettes",    38, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"Com39", "&Initialiser toutes les palettes", 39, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"Com40", "Personnaliser...",                 40, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    // ---- "Fe&nêtre"
    {"Com11", "&Cascade",                11, catFenetre, R::Fenetre},
    {"Com12", "Mosaïque &verticale",     12, catFenetre, R::Fenetre},
    {"Com13", "Mosaïque &horizontale",   13, catFenetre, R::Fenetre},
    {"Com14", "&Réorganiser les icônes", 14, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    {"Com15", "&Tout réduire",           15, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    // ---- "&Outils"
    cmd_communes::Options.Dans(catOutils),
    cmd_communes::Aide.Dans(catOutils),
    cmd_bib::APropos.Dans(catOutils),
    cmd_communes::SiteWeb.Dans(catOutils),
    {"MO5400", "Page Web de &Riroreraz", 5400, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    cmd_communes::EcrireVarnosti.Dans(catOutils),
    cmd_communes::EcrireAuteur.Dans(catOutils),
    {"MO5700", "Plavirex.exe",          5700, catOutils, R::Outils, G::Bouton, 0, "Plavirex"},
    // ---- "Palette Accrochage"
    {"zbBB203", "Grille ligne ou point", 203, catPAccrochage, R::Palette, G::Coche},
    // ---- "Palette Ecran"
    cmd_bib::Rafraichir.Dans(catPEcran),
    cmd_bib::ZoomZone.Dans(catPEcran),
    cmd_bib::VuePrecedente.Dans(catPEcran),
    {"zbBB305", "Se déplacer dans l'riroreraz",  305, catPEcran, R::Palette, G::Outil},
    {"zbBB304", "Vue du composant entier",       304, catPEcran, R::Palette},
    // ---- "Palette Nouveau"
    {"zbBB406", "Définir et placer une pastille", 406, catPNouveau, R::Palette, G::Outil},
    {"zbBB401", "Placer un contour",              401, catPNouveau, R::Palette, G::Outil},
    {"zbBB403", "Placer un contour fermé",        403, catPNouveau, R::Palette, G::Outil},
    {"zbBB402", "Placer un arc de cercle",        402, catPNouveau, R::Palette, G::Outil},
    {"zbBB404", "Insérer un angle à un contour",  404, catPNouveau, R::Palette, G::Outil},
    // ---- "Palette Action"
    {"zbBB600", "Déplacer un objet",          600, catPAction, R::Palette, G::Outil},
    {"zbBB603", "Modifier un objet",          603, catPAction, R::Palette, G::Outil},
    {"zbBB601", "Effacer un objet",           601, catPAction, R::Palette, G::Outil},
    {"zbBB602", "Annuler la suppression",     602, catPAction, R::Palette},
    {"zbBB604", "Renuméroter les pastilles",  604, catPAction, R::Palette, G::Outil},
    // ---- "Palette Divers"
    {"zbBB505",    "Définir les champs",                  505, catPDivers, R::Palette},
    {"zbBB503",    "Définir les caractéristiques",        503, catPDivers, R::Palette},
    {"zbBB506",    "Définir le placement CMS",            506, catPDivers, R::Palette},
    {"zbBB501",    "Changer l'origine du repère",         501, catPDivers, R::Palette, G::Outil},
    {"zbBB504",    "Changer l'origine de l'riroreraz",    504, catPDivers, R::Palette, G::Outil},
    {"zbBB_NumP",  "Afficher les numéros des pastilles",  502, catPDivers, R::Palette, G::Coche},
    {"zbBB_TrouP", "Afficher les trous des pastilles",    507, catPDivers, R::Palette, G::Coche},
    // ---- "Palette Bloc"
    {"zbBB700", "Copier un bloc",    700, catPBloc, R::Palette, G::Outil},
    {"zbBB701", "Déplacer un bloc",  701, catPBloc, R::Palette, G::Outil},
    {"zbBB702", "Supprimer un bloc", 702, catPBloc, R::Palette, G::Outil},
};

// Each row is a container's name followed by the names it holds, in order. A leading | belongs to
// the placement and not to the name: "|ComFichierSauver" places the command declared as
// ComFichierSauver. An entry can itself be a submenu: SubOptimisation starts with SubTourner,
// which holds Com51 and Com52. A command may stand in several places, as zbBB505 does here and in
// the Divers bar. The compiler does not check these strings, so a command renamed in Commandes
// must be renamed here and in Barres too.
const std::vector<TPlacement> Menus = {
    {"SubFichier", {"ComFichierNouveau", "ComFichierOuvrir", "|ComFichierFermer", "|ComFichierSauver",
                    "ComFichierSauverSous", "|ComFichierImprimer", "ComFichierConfigurer", "|ComFichierDossier",
                    "|F1", "F2", "F3", "|ComFichierQuitter"}},
    {"SubEdition", {"ComEdition63", "ComEdition61", "ComEdition62"}},
    {"SubTourner", {"Com51", "Com52"}},
    {"SubOptimisation", {"SubTourner", "Com53", "Com54", "|Com55", "Com56", "|zbBB505", "zbBB503", "zbBB506",
                         "|Com57", "Com58"}},
    {"SubPalettes", {"Com38", "Com39", "|Com40"}},
    {"SubAffichage", {"zbBB300", "zbBB304", "zbBB302", "|Com36", "|SubPalettes"}},
    {"SubFenetre", {"Com11", "Com12", "Com13", "Com14", "Com15", "|zbBarListItemFenetre"}},
    {"SubInternet", {"MO5300", "MO5400", "|MO5500", "MO5600"}},
    {"SubOutils", {"MO5000", "MO5100", "MO5200", "|SubInternet", "|MO5700"}},
    {"zbBarPopupMenuAction", {"zbBB600", "zbBB603", "zbBB601", "zbBB602", "|zbBB305"}},
};

// The zbBarListItem names are drop-down lists and have no row in Commandes; ConceptionRZ adds the
// lists before it places anything. Menu_Principal is a bar like the others but holds submenus
// only, so a new top-level menu takes three edits: its caption in SousMenus, its contents in Menus
// and its name in this last row.
const std::vector<TBarreConception> Barres = {
    {"Fichier", "Fichier", dsTop, 1, {"ComFichierNouveau", "ComFichierOuvrir", "ComFichierSauver",
                                      "|ComFichierImprimer", "|MO5100", "|ComFichierQuitter"}},
    {"Accrochage", "Accrochage", dsTop, 1, {"zbBarListItemGrille", "zbBarListItemAccro", "|zbBB203"}},
    {"Ecran", "Ecran", dsTop, 1, {"zbBB300", "|zbBB301", "zbBB302", "zbBB305", "zbBB304", "|zbBarListItemZoom"}},
    {"Nouveau", "Nouveau", dsTop, 1, {"zbBB406", "zbBB401", "zbBB403", "zbBB402", "zbBB404"}},
    {"Action", "Action", dsLeft, 0, {"zbBB600", "zbBB603", "zbBB601", "zbBB602", "|zbBB604"}},
    {"Divers", "Divers", dsLeft, 0, {"zbBB505", "zbBB503", "zbBB506", "|zbBB501", "zbBB504", "|zbBB_NumP",
                                     "zbBB_TrouP"}},
    {"Bloc", "Bloc", dsLeft, 0, {"zbBB700", "zbBB701", "zbBB702"}},
    {"Menu_Principal", "Menu principal", dsTop, 0, {"SubFichier", "SubEdition", "SubOptimisation", "SubAffichage",
                                                    "SubFenetre", "SubOutils"}},
};

// The six submenus of Menu_Principal carry catMenus. A nested one takes the category of the menu
// that holds it: SubTourner sits in SubOptimisation and has catOptimisation, and SubInternet sits
// in SubOutils and has catOutils.
const std::vector<TSousMenuConception> SousMenus = {
    {"SubFichier", "&Fichier", catMenus},
    {"SubEdition", "Edition", catMenus},
    {"SubOptimisation", "&Optimisation", catMenus},
    {"SubAffichage", "&Affichage", catMenus},
    {"SubFenetre", "Fe&nêtre", catMenus},
    {"SubOutils", "&Outils", catMenus},
    {"SubTourner", "Tourner l'riroreraz", catOptimisation},
    {"SubPalettes", "&Palettes", catAffichage},
    {"SubInternet", "Internet", catOutils},
};
// clang-format on

} // namespace

// Thirteen names, one for each category the tables use: Menus, then the six menus and the six
// palettes in the order of the sections of Commandes. A new category needs its name here as well
// as its constant. The list is built on the first call, and the reference stays good until the
// program ends.
const std::vector<std::string>& CategoriesRZ()
{
    static const std::vector<std::string> c = {
        "Menus",          "Menu Fichier",       "Menu Edition",    "Menu Optimisation", "Menu Affichage",
        "Menu Fenêtre",   "Menu Outils",        "Palette Accrochage", "Palette Ecran",  "Palette Nouveau",
        "Palette Action", "Palette Divers",     "Palette Bloc"};
    return c;
}

// Hands out the table itself and not a copy. It is const and never grows, so a pointer to one of
// its rows stays valid while the program runs.
const std::vector<TCommande>& CommandesRZ()
{
    return Commandes;
}

// The search goes by name because a number does not identify a command by itself: 5400 is
// ComFichierSauverSous on the Document route and MO5400 on the Outils route.
const TCommande* CommandeRZ(const std::string& nom)
{
    // Built once, on the first call, and never out of date since Commandes does not change. That
    // first call must not come from another file's static initialiser, where Commandes may not be
    // filled yet.
    static const TIndexCommandes index(Commandes);
    return index.Chercher(nom);
}

void ConceptionRZ(TzbBarConstructeur& b)
{
    // The table holds the addresses of the lists, which all have static storage, so it stays
    // usable for both calls that take it below.
    const TTableCommandes table{&CategoriesRZ(), &Commandes, &SousMenus, &Menus, &Barres,
                                [](const TCommande& c) { return GlypheCommande(c); }};
    // Commands come before everything else: the placements name them, and the search for zbBB406
    // at the end needs that button to exist.
    ConcevoirCommandes(b, table);
    // 127 and 63.5 are the defaults of Grille1 and Grille2 in TAGPerso, and of Accro1 and Accro2
    // for the next list. A change to those defaults should be made here as well.
    ConcevoirListe(b, NomListeGrille, "Gr:1 pas", catPAccrochage, LignesGrille(127, 63.5, true), "Taille de la grille", 0);
    ConcevoirListe(b, NomListeAccro, "Ac:1 pas", catPAccrochage, LignesAccro(127, 63.5, true),
                   "Accrochage des objets sur la grille", 0);
    // 3 is also the default of Demare.Zoom, inside the 0 to 7 that BornerOption allows.
    ConcevoirListeZoom(b, catPEcran, 3);
    ConcevoirListeFenetres(b, "Liste des fenètres", catFenetre);
    // No bar or menu row places this list; it is linked by hand into the popup below.
    ConcevoirListe(b, NomListePrecedente, "Précédente", catPNouveau, {"Précedente"}, nullptr, -1);
    // Runs after the lists because the rows name them too: the Accrochage bar holds
    // zbBarListItemGrille, and SubFenetre ends with zbBarListItemFenetre.
    ConcevoirPlacements(b, table);
    // The pad button's drop-down takes the previous pad again.
    TzbBarPopupMenu& precedente = b.PopupMenu(NomPopupPrecedente);
    // The component found is dereferenced at once, so the previous-pad list must already have been
    // created under NomListePrecedente. A component that is not a TzbBarItem makes the reference
    // cast throw std::bad_cast.
    b.Lien(*precedente.ItemLinks(), *dynamic_cast<TzbBarItem*>(b.Form().FindComponent(NomListePrecedente)));
    // Here the cast is on a pointer and tested: if zbBB406 is renamed in Commandes or is no longer
    // a button, the drop-down is left out without an error.
    if (auto* pastille = dynamic_cast<TzbBarButton*>(b.Form().FindComponent("zbBB406"))) {
        pastille->SetButtonStyle(bsDropDown);
        pastille->SetDropDownMenu(&precedente);
    }
}
