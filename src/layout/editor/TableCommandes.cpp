/*
 * Describes the layout editor's commands, menus and toolbars as constant tables and builds the
 * user interface from them. The tables refer to one another by item name, so a renamed command has
 * to be renamed in each menu and bar that places it. ConceptionPV creates the commands first, then
 * the lists and the width combo, which have no row in Commandes, and places everything by name
 * last. The other functions give access to the commands, their categories and the text of a track
 * width.
 */
#include "layout/editor/TableCommandes.h"

#include "editing/CommandesCommunes.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "layout/editor/Glyphes.h"
#include "layout/model/UnitesPV.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarListItem.h"

using namespace toolbar;

namespace {

using raccourci::Ctrl;
using raccourci::F;

using R = TRoute;
using G = TGenreCommande;
namespace cmd_communes = commandes_communes;
namespace cmd_feuille = commandes_communes::feuille;

// clang-format off
const std::vector<TCommande> Commandes = {
    // ---- "&Fichier"
    cmd_feuille::Nouveau.Dans(catFichier),
    cmd_feuille::Ouvrir.Dans(catFichier),
    cmd_feuille::Sauver.Dans(catFichier),
    cmd_feuille::SauverSous.Dans(catFichier),
    cmd_feuille::SauverTous.Dans(catFichier),
    cmd_feuille::Fermer.Dans(catFichier),
    cmd_feuille::FermerTous.Dans(catFichier),
    {"CM14", "Importer une netlist...",      14, catFichier, R::Document},
    {"CM8",  "C&opier sur A:",               8,  catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"CM9",  "Supprimer",                    9,  catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"CM15", "Envoyer par mail",             15, catFichier, R::Document},
    cmd_feuille::MiseEnPage.Dans(catFichier),
    cmd_feuille::ConfigurerImprimante.Dans(catFichier),
    cmd_feuille::Imprimer.Dans(catFichier),
    cmd_communes::Recent1.Dans(catFichier),
    cmd_communes::Recent2.Dans(catFichier),
    cmd_communes::Recent3.Dans(catFichier),
    cmd_feuille::Quitter.Dans(catFichier),
    // ---- "&Edition"
    cmd_feuille::CouperPartie.Dans(catEdition),
    cmd_feuille::CopierPartie.Dans(catEdition),
    cmd_feuille::CollerPartie.Dans(catEdition),
    {"CM540", "&Plan de masse principal...", 540, catEdition, R::Document, G::Bouton, 0, nullptr, false},
    {"CM560", "Générer une self...",         560, catEdition, R::Document, G::Bouton, 0, nullptr, false},
    {"CM65", "&Image d'arrière plan...",     65, catEdition, R::Document, G::Bouton, 0, nullptr, false},
    // ---- "O&ptimisation"
    {"CM311", "Afficher tous",               311, catOptimisation, R::Document, G::Bouton, F(1), nullptr, false},
    {"CM312", "Cacher tous",                 312, catOptimisation, R::Document, G::Bouton, F(2), nullptr, false},
    {"CM314", "Changer tous les styles...",  314, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM313", "Renuméroter",                 313, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM321", "Afficher toutes",             321, catOptimisation, R::Document, G::Bouton, F(3), nullptr, false},
    {"CM322", "Cacher toutes",               322, catOptimisation, R::Document, G::Bouton, F(4), nullptr, false},
    {"CM323", "Changer tous les styles...",  323, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM331", "Afficher tous",               331, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM332", "Cacher tous",                 332, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM333", "Changer tous les styles...",  333, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM340", "&Classer les pistes",         340, catOptimisation, R::Document, G::Bouton, F(5), nullptr, false},
    {"CM341", "&Supprimer les angles inutiles", 341, catOptimisation, R::Document, G::Bouton, F(6), nullptr, false},
    {"CM342", "C&hanger la largeur de toutes les pistes", 342, catOptimisation, R::Document, G::Bouton, F(7), nullptr, false},
    {"CM343", "&Montrer les segments non à 0°, 45° ou 90 °", 343, catOptimisation, R::Document, G::Bouton, F(8), nullptr, false},
    {"CM344", "&Réduire les connexions",     344, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM550", "&Trou de perçage...",         550, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM350", "Modifier le typon...",        350, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM360", "&Titre du typon...",          360, catOptimisation, R::Document, G::Bouton, F(9), nullptr, false},
    {"CM361", "&Liste des objets...",        361, catOptimisation, R::Document, G::Bouton, F(10), nullptr, false},
    {"CM362", "E&diter tous les composants...", 362, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM364", "Analyser le typon...",        364, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    // ---- "&Auto routeur"
    {"CM71", "&Paramètres...",               71, catAutoRouteur, R::Document, G::Bouton, 0, nullptr, false},
    {"CM72", "&Exécuter ( un essai )",       72, catAutoRouteur, R::Document},
    {"CM74", "E&ssais multiples...",         74, catAutoRouteur, R::Document, G::Bouton, 0, nullptr, false},
    {"CM73", "&Annuler le routage",          73, catAutoRouteur, R::Document, G::Bouton, 0, nullptr, false},
    {"CM75", "E&ffacer les fichiers inutiles", 75, catAutoRouteur, R::Document, G::Bouton, 0, nullptr, false},
    // ---- "FAO"
    {"CM510", "&Fichier de percage...",      510, catFAO, R::Document},
    {"CM520", "&Exporter au format Gerber...", 520, catFAO, R::Document},
    {"CM530", "&Détourage des pistes du circuit...", 530, catFAO, R::Document},
    // ---- "&Affichage"
    {"CM48", "&Effacer les surbrillances",   48, catAffichage, R::Document, G::Bouton, 0, nullptr, false},
    {"CM46", "Afficher le &journal",         46, catAffichage, R::Document, G::Bouton, 0, nullptr, false},
    {"CM47", "Afficher les &coordonnées",    47, catAffichage, R::Document, G::Bouton, F(11), nullptr, false},
    {"CM49", "Afficher les composants",      49, catAffichage, R::Document, G::Bouton, F(12), nullptr, false},
    {"MA1000", "A&fficher toutes les palettes", 1000, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"MA1100", "&Initialiser toutes les palettes", 1100, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"MA1200", "&Personnaliser...",          1200, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    // ---- "Fe&nêtre"
    {"MF4100", "&Cascade",                   4100, catFenetre, R::Fenetre},
    {"MF4200", "Mosaïque &verticale",        4200, catFenetre, R::Fenetre},
    {"MF4300", "Mosaïque &horizontale",      4300, catFenetre, R::Fenetre},
    {"MF4400", "&Réorganiser les icônes",    4400, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    {"MF4500", "&Tout réduire",              4500, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    // ---- "&Outils"
    cmd_communes::Options.Dans(catOutils),
    cmd_communes::Aide.Dans(catOutils),
    cmd_feuille::APropos.Dans(catOutils),
    cmd_communes::SiteWeb.Dans(catOutils),
    {"MO5400", "Page Web de &Plavirex",      5400, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    cmd_communes::EcrireVarnosti.Dans(catOutils),
    cmd_communes::EcrireAuteur.Dans(catOutils),
    {"MO5700", "&Riroreraz",                 5700, catOutils, R::Outils, G::Bouton, 0, "Riroreraz"},
    // ---- "Palette Accrochage"
    {"SB503", "Dessiner la grille avec des lignes", 503, catPAccrochage, R::Palette, G::Coche},
    // ---- "Palette Ecran"
    {"SB200", "Rafraichir l'écran",          200, catPEcran, R::Palette},
    cmd_feuille::ZoomZone.Dans(catPEcran),
    cmd_feuille::VuePrecedente.Dans(catPEcran),
    {"SB204", "Se déplacer dans le typon",   204, catPEcran, R::Palette, G::Outil},
    {"SB203", "Vue du circuit entier",       203, catPEcran, R::Palette},
    {"SB205", "Couches visibles à l'écran",  205, catPEcran, R::Palette},
    {"SB206", "Changer de face (Cuivre / Composant)", 206, catPEcran, R::Palette},
    {"SB92",  "&Afficher/Cacher les règles", 92,  catPEcran, R::Palette},
    // ---- "Palette Action"
    cmd_feuille::DeplacerObjet.Dans(catPAction),
    cmd_feuille::ModifierObjet.Dans(catPAction),
    cmd_feuille::EffacerObjet.Dans(catPAction),
    {"SB602", "Annuler la suppression",      602, catPAction, R::Palette},
    {"SB604", "Objets détectés",             604, catPAction, R::Palette},
    // ---- "Palette Piste"
    {"SB400", "Placer une nouvelle piste",   400, catPPiste, R::Palette, G::Outil},
    {"SB402", "Insérer un angle à une piste", 402, catPPiste, R::Palette, G::Outil},
    {"SB403", "Changer la largeur d'une piste", 403, catPPiste, R::Palette, G::Outil, 0, "Changer la largeur du réseau"},
    // ---- "Palette Bloc"
    cmd_feuille::CopierBloc.Dans(catPBloc),
    cmd_feuille::DeplacerBloc.Dans(catPBloc),
    cmd_feuille::SupprimerBloc.Dans(catPBloc),
    // ---- "Palette Divers"
    cmd_feuille::Renseigner.Dans(catPDivers),
    {"SB1101", "Informations sur le typon",  1101, catPDivers, R::Palette},
    cmd_feuille::ChangerOrigine.Dans(catPDivers),
    // ---- "Palette Nouveau"
    {"SB300", "Placer un composant",         300, catPNouveau, R::Palette, G::Outil},
    {"SB303", "Définir et placer R ou C",    303, catPNouveau, R::Palette, G::Outil},
    {"SB305", "Définir et placer une pastille", 305, catPNouveau, R::Palette, G::Outil},
    {"SB325", "Placer un texte",             325, catPNouveau, R::Palette, G::Outil},
    {"SB341", "Placer une image",            341, catPNouveau, R::Palette, G::Outil},
    {"SB330", "Placer une bordure",          330, catPNouveau, R::Palette, G::Outil},
    {"SB335", "Créer un contour de carte",   335, catPNouveau, R::Palette},
    {"SB340", "Placer un plan de masse ",    340, catPNouveau, R::Palette, G::Outil},
    // ---- "Palette Connexion"
    {"SB405", "Placer une nouvelle connexion", 405, catPConnexion, R::Palette, G::Outil},
    {"SB406", "Router une connexion",        406, catPConnexion, R::Palette, G::Outil},
    {"SB810", "Afficher toutes les connexions", 810, catPConnexion, R::Palette},
    {"SB820", "Afficher aucune connexion",   820, catPConnexion, R::Palette},
    {"SB825", "Afficher les connexions non routées", 825, catPConnexion, R::Palette},
    {"SB830", "Marquer les connexions d'un composant", 830, catPConnexion, R::Palette, G::Outil},
    {"SB840", "Marquer les connexions d'un réseau", 840, catPConnexion, R::Palette, G::Outil},
    {"SB850", "Marquer une connexion comme routée", 850, catPConnexion, R::Palette, G::Outil},
    {"SB860", "Marquer une connexion comme non routée", 860, catPConnexion, R::Palette, G::Outil},
};

// Each entry gives a menu's name and then its items from top to bottom. A leading "|" is a mark
// and not part of the name: "|CM14" places the command declared as "CM14". An item may itself be a
// menu, as SubNoms is inside SubOptimisation. "F1" is an item name like the others and has nothing
// to do with the shortcut F(1), which belongs to CM311. Apart from zbBarPopupMenuAction, which no
// menu or bar places, each name here needs its caption in SousMenus.
const std::vector<TPlacement> Menus = {
    {"SubFichier", {"CM1", "CM2", "CM3", "CM4", "CM5", "|CM6", "CM7", "|CM14", "|CM8", "CM9", "CM15",
                    "|CM10", "CM11", "CM12", "|F1", "F2", "F3", "|CM13"}},
    {"SubEdition", {"CM63", "CM61", "CM62", "|CM540", "CM560", "|CM65"}},
    {"SubNoms", {"CM311", "CM312", "|CM314", "|CM313"}},
    {"SubValeurs", {"CM321", "CM322", "|CM323"}},
    {"SubChamp3", {"CM331", "CM332", "|CM333"}},
    {"SubOptimisation", {"SubNoms", "SubValeurs", "SubChamp3", "|CM340", "CM341", "CM342", "CM343", "CM344",
                         "CM550", "|CM350", "CM360", "CM361", "CM362", "|CM364"}},
    {"SubAutoRouteur", {"CM71", "|CM72", "CM74", "|CM73", "CM75"}},
    {"SubFAO", {"CM510", "CM520", "CM530"}},
    {"SubPalettes", {"MA1000", "MA1100", "|MA1200"}},
    {"SubAffichage", {"SB200", "SB203", "SB202", "|SB92", "CM48", "|CM46", "CM47", "CM49", "|SubPalettes"}},
    {"SubFenetre", {"MF4100", "MF4200", "MF4300", "MF4400", "MF4500", "|zbBarListItemFenetre"}},
    {"SubInternet", {"MO5300", "MO5400", "|MO5500", "MO5600"}},
    {"SubOutils", {"MO5000", "MO5100", "MO5200", "|SubInternet", "|MO5700"}},
    {"zbBarPopupMenuAction", {"SB600", "SB603", "SB601", "SB602", "|SB204"}},
};

// Each bar has a name, a caption, a docking side, a number and its items, written with the same
// "|" mark as in Menus. A command may sit in several places: SB200 is on the Ecran bar and in
// SubAffichage, and both refer to the single row in Commandes. Names such as zbBarListItemGrille
// or zbBarComboLargeur are not commands, so adding one here also takes code in ConceptionPV to
// create the item. Menu_Principal holds nothing but submenus.
const std::vector<TBarreConception> Barres = {
    {"Fichier", "Fichier", dsTop, 1, {"CM1", "CM2", "CM3", "|CM12", "|MO5100", "|CM13"}},
    {"Accrochage", "Accrochage", dsTop, 1, {"zbBarListItemGrille", "zbBarListItemAccro", "|SB503"}},
    {"Ecran", "Ecran", dsTop, 1, {"SB200", "|SB201", "SB202", "SB204", "SB203", "|zbBarListItemZoom", "|SB205",
                                  "SB206", "SB92"}},
    {"Action", "Action", dsTop, 2, {"SB600", "SB603", "SB601", "SB602", "|SB604"}},
    {"Piste", "Piste", dsTop, 2, {"SB400", "SB402", "SB403", "zbBarListItemSelectionL", "|zbBarComboLargeur"}},
    {"Bloc", "Bloc", dsTop, 2, {"SB700", "SB701", "SB702"}},
    {"Divers", "Divers", dsTop, 2, {"SB1100", "SB1101", "SB1102"}},
    {"Nouveau", "Nouveau", dsLeft, 0, {"SB300", "SB303", "SB305", "|SB325", "SB341", "|SB330", "SB335", "SB340"}},
    {"Connexion", "Connexion", dsLeft, 0, {"SB405", "SB406", "|SB810", "SB820", "SB825", "|SB830", "SB840",
                                           "SB850", "SB860"}},
    {"Menu_Principal", "Menu Principal", dsTop, 0, {"SubFichier", "SubEdition", "SubOptimisation",
                                                    "SubAutoRouteur", "SubFAO", "SubAffichage", "SubFenetre",
                                                    "SubOutils"}},
};

// Captions and categories of the submenus whose contents are in Menus; the two tables are joined
// by name. The first eight are those of Menu_Principal, in the same order, and belong to catMenus.
// The last five open inside another menu and take the category of that menu's commands:
// SubPalettes, placed in SubAffichage, has catAffichage. The "&" precedes the access key, so
// "O&ptimisation" answers to P.
const std::vector<TSousMenuConception> SousMenus = {
    {"SubFichier", "&Fichier", catMenus},
    {"SubEdition", "&Edition", catMenus},
    {"SubOptimisation", "O&ptimisation", catMenus},
    {"SubAutoRouteur", "&Auto routeur", catMenus},
    {"SubFAO", "FAO", catMenus},
    {"SubAffichage", "&Affichage", catMenus},
    {"SubFenetre", "Fe&nêtre", catMenus},
    {"SubOutils", "&Outils", catMenus},
    {"SubNoms", "&Noms des composants", catOptimisation},
    {"SubValeurs", "&Valeurs des composants", catOptimisation},
    {"SubChamp3", "C&hamp 3 des composants", catOptimisation},
    {"SubPalettes", "&Palettes", catAffichage},
    {"SubInternet", "&Internet", catOutils},
};
// clang-format on


} // namespace

// Track widths in hundredths of a millimetre, as TexteLargeur shows: 20 is 0.2 mm and 500 is 5 mm.
// The values are all multiples of 10, which lets one decimal show them exactly; 125 would not fit.
// ConceptionPV fills the combo in this order and selects by position, so a value inserted before
// 100 moves the default. With fewer than 24 values the language fills the rest with zeros, and the
// combo would offer a zero width.
const int32_t TabLargeur[24] = {20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130,
                                140, 150, 160, 180, 200, 220, 250, 300, 350, 400, 450, 500};
// The first seven steps halve from 254 down to 3.96875, each one exact in a double; the next seven
// are round values, from 500 down to 1.
const double TabAccroFixe[14] = {254, 127, 63.5, 31.75, 15.875, 7.9375, 3.96875, 500, 200, 100, 50, 25, 10, 1};
// The same steps in the same order as TabAccroFixe without its final 1, so an index valid here
// means the same step in both tables. A step added to one alone, other than at its end, would
// break that match.
const double TabGrilleFixe[13] = {254, 127, 63.5, 31.75, 15.875, 7.9375, 3.96875, 500, 200, 100, 50, 25, 10};

// Names of the categories, without a key beside them, so their order matters. It is "Menus" for
// the submenus, then the sections in the order Commandes runs through them, from the Fichier menu
// to the Connexion palette. A new category has to take the same place here as among the cat
// constants.
const std::vector<std::string>& CategoriesPV()
{
    static const std::vector<std::string> c = {
        "Menus",           "Menu Fichier",   "Menu Edition",       "Menu Optimisation", "Menu Auto routeur",
        "Menu FAO",        "Menu Affichage", "Menu Fenêtre",       "Menu Outils",       "Palette Accrochage",
        "Palette Ecran",   "Palette Action", "Palette Piste",      "Palette Bloc",      "Palette Divers",
        "Palette Nouveau", "Palette Connexion"};
    return c;
}

// Gives out the table itself, not a copy. In the rows written out in Commandes the name is a
// prefix for the route followed by the tag: CM for Document, SB for Palette, MA for Affichage, MF
// for Fenetre and MO for Outils, so MF4100 is tag 4100 of the Fenetre route. A new row should keep
// to this. The shortcuts F(1) to F(12) are each used once in those rows, so another command needs
// a different key.
const std::vector<TCommandePV>& CommandesPV()
{
    return Commandes;
}

// Finds a command by its name, for example "CM14", and not by its caption, which can repeat:
// "Afficher tous" belongs to both CM311 and CM331.
const TCommandePV* CommandePV(const std::string& nom)
{
    // Built at the first call and kept for the later ones; Commandes is constant, so the index
    // never has to be rebuilt.
    static const TIndexCommandes index(Commandes);
    return index.Chercher(nom);
}

std::string TexteLargeur(int32_t largeur)
{
    // Dividing by 100.0 and not by 100 keeps the fraction: 250 gives 2.5, where an integer
    // division would give 2.
    return platform::FormatFloatFixe(largeur / 100.0, 1) + " " + "mm";
}

// Fills the constructor b with the whole interface. The order of the steps counts: commands, then
// lists and combo, then placements, then the settings of the finished bars.
void ConceptionPV(TzbBarConstructeur& b)
{
    // The table holds pointers to the constant tables and copies nothing. The glyph is chosen by
    // the tag together with whether the route is Palette, because a tag alone is ambiguous: 340 is
    // both CM340, which sorts the tracks, and SB340, which places a ground plane.
    const TTableCommandes table{&CategoriesPV(), &Commandes, &SousMenus, &Menus, &Barres,
                                [](const TCommande& c) { return GlypheCommande(c.route == TRoute::Palette, c.tag); }};
    ConcevoirCommandes(b, table);
    // Shortens the calls below by supplying b; the items it makes are not in Commandes and would
    // otherwise be unknown to the placements.
    auto liste = [&](const char* nom, const std::string& caption, int categorie, const std::vector<std::string>& lignes,
                     const char* hint, int index) -> TzbBarListItem& {
        return ConcevoirListe(b, nom, caption, categorie, lignes, hint, index);
    };
    // The grid and snap lists start from the same pair of steps, 127 and its half 63.5, which are
    // also the second and third entries of both step tables. Changing one call alone would make
    // the two lists start out differently.
    liste(NomListeGrille, "Gr:1 pas", catPAccrochage, LignesGrille(127, 63.5), "Taille de la grille", 0);
    liste(NomListeAccro, "Ac:1 pas", catPAccrochage, LignesAccro(127, 63.5), "Accrochage des objets sur la grille", 0);
    ConcevoirListeZoom(b, catPEcran, 3);
    // The labels follow TabLargeur one for one, so position i in the combo stands for the width
    // TabLargeur[i].
    std::vector<std::string> largeurs;
    for (int32_t l : TabLargeur)
        largeurs.push_back(TexteLargeur(l));
    auto& largeur = b.Item<TzbBarCombo>(NomComboLargeur, "Largeur de piste", 0, catPPiste);
    largeur.SetItems(largeurs);
    // Position 8 is the ninth width, 100, shown as 1 mm. It is set after SetItems because it
    // refers to the rows just given.
    largeur.SetItemIndex(8);
    largeur.SetHint("Largeur de piste");
    // The "-" takes a position of its own in the rows: "&Réseau" is 0, "&Piste" 1, "&Segment" 2
    // and "&Choix" 4. Code that tells the rows apart by index has to count it. The hint is the
    // same text as the one in the row of SB403, the tool beside this list on the Piste bar, so the
    // two should be changed together.
    liste(NomListeSelectionL, "r", catPPiste, {"&Réseau", "&Piste", "&Segment", "-", "&Choix"},
          "Changer la largeur du réseau", 0);
    ConcevoirListeFenetres(b, "Liste des fenêtres", catFenetre);

    // Comes after all the lists and the combo, since Menus and Barres name them: the Ecran bar
    // asks for zbBarListItemZoom and SubFenetre for zbBarListItemFenetre.
    ConcevoirPlacements(b, table);
    // The palettes offer no quick customization: their mark shows only when buttons are cut off.
    TzbBars* barres = b.Manager().Bars();
    // Runs once the bars have been built, and goes through those the manager holds and not through
    // Barres, so a bar added to the table is covered without a change here. The main menu keeps
    // its own setting.
    for (int i = 0; i < barres->Count(); ++i)
        if (!barres->GetItem(i)->IsMainMenu())
            barres->GetItem(i)->SetAllowQuickCustomizing(false);
}
