/*
 * Describes the commands, menus and bars of the schematic frame as constant tables and turns them
 * into toolbar items. Commandes gives each command its name, caption, number, category and route;
 * SousMenus declares the submenus, while Menus and Barres list by name what each container shows.
 * ConceptionDR gathers the tables into one TTableCommandes, has the shared builder create the
 * commands, adds four list items, then places everything. Names are the link between the tables,
 * so renaming an item means changing its row and each list that mentions it.
 */
#include "schematic/editor/TableCommandes.h"

#include "editing/CommandesCommunes.h"
#include "foundation/Texte.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/Glyphes.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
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
    {"ComFichierNouveauV", "Nouveau Fichier vierge", 0, catFichier, R::Document, G::Bouton, 0, "Nouveau schéma vierge"},
    cmd_feuille::Nouveau.Dans(catFichier),
    cmd_feuille::Ouvrir.Dans(catFichier),
    cmd_feuille::Sauver.Dans(catFichier),
    cmd_feuille::SauverSous.Dans(catFichier),
    cmd_feuille::SauverTous.Dans(catFichier),
    {"CM14", "Envoyer par mail",             14, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    cmd_feuille::Fermer.Dans(catFichier),
    cmd_feuille::FermerTous.Dans(catFichier),
    {"CM803", "Editer...",                   803, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"CM802", "Intégrer les textes et les dessins", 802, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"CM801", "Supprimer",                   801, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    {"CM901", "Cadre repère...",             901, catFichier, R::Document, G::Bouton, 0, nullptr, false},
    cmd_feuille::MiseEnPage.Dans(catFichier),
    cmd_feuille::ConfigurerImprimante.Dans(catFichier),
    cmd_feuille::Imprimer.Dans(catFichier),
    cmd_feuille::Quitter.Dans(catFichier),
    cmd_communes::Recent1.Dans(catFichier),
    cmd_communes::Recent2.Dans(catFichier),
    cmd_communes::Recent3.Dans(catFichier),
    // ---- "&Edition"
    cmd_feuille::CouperPartie.Dans(catEdition),
    cmd_feuille::CopierPartie.Dans(catEdition),
    cmd_feuille::CollerPartie.Dans(catEdition),
    {"CM64", "Copier &Tout",                 64, catEdition, R::Document, G::Bouton, Ctrl('W')},
    // ---- "Feuille"
    {"CM510", "Nouvelle...",                 510, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM511", "Changer les noms...",         511, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM516", "Classer...",                  516, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM512", "Effacer",                     512, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM513", "Supprimer...",                513, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM514", "Dupliquer...",                514, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    {"CM515", "Insérer...",                  515, catFeuille, R::Document, G::Bouton, 0, nullptr, false},
    // ---- "O&ptimisation"
    {"CM311", "&Afficher tous",              311, catOptimisation, R::Document, G::Bouton, F(1), nullptr, false},
    {"CM312", "&Cacher tous",                312, catOptimisation, R::Document, G::Bouton, F(2), nullptr, false},
    {"CM314", "&Modifier toutes les polices...", 314, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM313", "Re&numéroter",                313, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM321", "Afficher toutes",             321, catOptimisation, R::Document, G::Bouton, F(3), nullptr, false},
    {"CM322", "Cacher toutes",               322, catOptimisation, R::Document, G::Bouton, F(4), nullptr, false},
    {"CM323", "Modifier toutes les polices...", 323, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM331", "Afficher toutes",             331, catOptimisation, R::Document, G::Bouton, F(5), nullptr, false},
    {"CM332", "Cacher toutes",               332, catOptimisation, R::Document, G::Bouton, F(6), nullptr, false},
    {"CM333", "Modifier toutes les polices...", 333, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM350", "E&diter tous les symboles...", 350, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM344", "Modifier le schéma...",       344, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM345", "Numéroter le schéma...",      345, catOptimisation, R::Document, G::Bouton, 0, nullptr, false},
    {"CM341", "&Liste des objets...",        341, catOptimisation, R::Document, G::Bouton, F(8), nullptr, false},
    // ---- "&Transfert"
    {"CM410", "&Paramètres VRE && Transfert...", 410, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM411", "Commandes Hestrun...",        411, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM420", "&Vérification VRE",           420, catTransfert, R::Document},
    {"CM430", "&Effacer les erreurs",        430, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM450", "&Créer une netlist - Format TRA", 450, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM455", "Créer une netlist - Format Calay", 455, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM460", "Créer un fichier CIR ( Simulation )", 460, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    {"CM440", "&Transfert vers Plavirex",    440, catTransfert, R::Document},
    {"CM470", "Transfert vers Hestrun",      470, catTransfert, R::Document, G::Bouton, 0, nullptr, false},
    // ---- "&Affichage"
    {"SB89", "Afficher / cacher les règles", 89, catAffichage, R::Palette},
    {"SB93", "Effacer les surbrillances",    93, catAffichage, R::Palette},
    {"MA1200", "A&fficher toutes les palettes", 1200, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"MA1300", "&Initialiser toutes les palettes", 1300, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    {"MA1400", "&Personnaliser...",          1400, catAffichage, R::Affichage, G::Bouton, 0, nullptr, false},
    // ---- "Fe&nêtre"
    {"MF4050", "Afficher le &journal",       4050, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    {"MF4060", "Palette des &symboles",      4060, catFenetre, R::Fenetre, G::Bouton, F(12), nullptr, false},
    {"MF4000", "&Cascade",                   4000, catFenetre, R::Fenetre},
    {"MF4100", "Mosaïque &verticale",        4100, catFenetre, R::Fenetre},
    {"MF4200", "Mosaïque &horizontale",      4200, catFenetre, R::Fenetre},
    {"MF4300", "&Réorganiser les icônes",    4300, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    {"MF4400", "&Tout réduire",              4400, catFenetre, R::Fenetre, G::Bouton, 0, nullptr, false},
    // ---- "&Outils"
    cmd_communes::Options.Dans(catOutils),
    cmd_communes::Aide.Dans(catOutils),
    cmd_feuille::APropos.Dans(catOutils),
    cmd_communes::SiteWeb.Dans(catOutils),
    {"MO5400", "Page Web de &Dravenel",      5400, catOutils, R::Outils, G::Bouton, 0, nullptr, false},
    cmd_communes::EcrireVarnosti.Dans(catOutils),
    cmd_communes::EcrireAuteur.Dans(catOutils),
    {"MO5700", "&Kolmerig",                  5700, catOutils, R::Outils, G::Bouton, 0, "Kolmerig"},
    {"MO5800", "Voir",                       5800, catOutils, R::Outils, G::Bouton, 0, "Ziru"},
    // ---- "Palette Ecran"
    {"SB200", "Rafraîchir l'écran",          200, catPEcran, R::Palette},
    cmd_feuille::ZoomZone.Dans(catPEcran),
    cmd_feuille::VuePrecedente.Dans(catPEcran),
    {"SB205", "Se déplacer dans le schéma",  205, catPEcran, R::Palette, G::Outil},
    {"SB203", "Vue du schéma entier",        203, catPEcran, R::Palette},
    {"SB206", "Vue de la feuille entière",   206, catPEcran, R::Palette},
    // ---- "Palette Bloc"
    cmd_feuille::CopierBloc.Dans(catPBloc),
    cmd_feuille::DeplacerBloc.Dans(catPBloc),
    cmd_feuille::SupprimerBloc.Dans(catPBloc),
    // ---- "Palette Action"
    cmd_feuille::DeplacerObjet.Dans(catPAction),
    cmd_feuille::ModifierObjet.Dans(catPAction),
    cmd_feuille::EffacerObjet.Dans(catPAction),
    {"SB602", "Annuler la dernière suppression", 602, catPAction, R::Palette},
    // ---- "Palette Nouveau"
    {"SB410", "Placer un symbole",           410, catPNouveau, R::Palette, G::Outil},
    {"SB400", "Placer un fil",               400, catPNouveau, R::Palette, G::Outil},
    {"SB402", "Placer une jonction",         402, catPNouveau, R::Palette, G::Outil},
    {"SB403", "Placer un label",             403, catPNouveau, R::Palette, G::Outil},
    {"SB405", "Placer un bus",               405, catPNouveau, R::Palette, G::Outil},
    {"SB406", "Placer une entrée de bus",    406, catPNouveau, R::Palette, G::Outil},
    // ---- "Palette Dessin"
    {"SB901", "Définir et placer un texte",  901, catPDessin, R::Palette, G::Outil},
    {"SB910", "Placer une zone de texte",    910, catPDessin, R::Palette, G::Outil},
    {"SB902", "Placer une ligne",            902, catPDessin, R::Palette, G::Outil},
    {"SB903", "Placer un rectangle",         903, catPDessin, R::Palette, G::Outil},
    {"SB904", "Placer un rectangle arrondi", 904, catPDessin, R::Palette, G::Outil},
    {"SB905", "Placer un bloc fonctionnel",  905, catPDessin, R::Palette, G::Outil},
    {"SB906", "Placer une tension",          906, catPDessin, R::Palette, G::Outil},
    {"SB907", "Placer un courant",           907, catPDessin, R::Palette, G::Outil},
    {"SB909", "Placer une image",            909, catPDessin, R::Palette, G::Outil},
    {"SB908", "Style de trait par défaut",   908, catPDessin, R::Palette},
    // ---- "Palette Divers"
    cmd_feuille::Renseigner.Dans(catPDivers),
    {"SB1103", "Chercher un objet",          1103, catPDivers, R::Palette},
    {"SB1101", "Informations sur le schéma", 1101, catPDivers, R::Palette},
    cmd_feuille::ChangerOrigine.Dans(catPDivers),
    // ---- "Palette Symbole"
    {"SB300", "Placer un symbole",           300, catPSymbole, R::Palette, G::Outil},
    {"SB301", "R",   301, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB302", "P",   302, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB303", "C",   303, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB304", "D",   304, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB305", "NPN", 305, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB306", "PNP", 306, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB307", "GND", 307, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB308", "Vcc", 308, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB309", "Vdd", 309, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB310", "Pas", 310, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB311", "Led", 311, catPSymbole, R::Palette, G::Outil, 0, nullptr, false},
    {"SB312", "Tai.", 312, catPSymbole, R::Palette, G::Bouton, 0, nullptr, false},
};

// What each menu holds, by item name. A leading | belongs to the placement and not to the name:
// "|CM14" refers to the row CM14. An entry may be a command, a submenu (SubCartouche inside
// SubFichier) or a list (zbBarListItemFolio, the value of NomListeFolio). F1, F2 and F3 in
// SubFichier are item names too, not keys; function keys are given in Commandes, as F(1) on CM311.
// The last row is the popup menu: it repeats the four items of the Action bar, adds SB205, and has
// no row in SousMenus.
const std::vector<TPlacement> Menus = {
    {"SubCartouche", {"CM803", "CM802", "CM801"}},
    {"SubFichier", {"CM1", "CM2", "CM3", "CM4", "CM5", "|CM14", "|CM6", "CM7", "|SubCartouche", "CM901",
                    "|CM10", "CM11", "CM12", "|CM13", "|F1", "F2", "F3"}},
    {"SubEdition", {"CM63", "CM61", "CM62", "|CM64"}},
    {"SubFeuille", {"CM510", "CM511", "CM516", "|CM512", "CM513", "|CM514", "CM515", "|zbBarListItemFolio"}},
    {"SubNoms", {"CM311", "CM312", "|CM314", "|CM313"}},
    {"SubValeurs", {"CM321", "CM322", "|CM323"}},
    {"SubRirorerazs", {"CM331", "CM332", "|CM333"}},
    {"SubOptimisation", {"SubNoms", "SubValeurs", "SubRirorerazs", "|CM350", "CM344", "CM345", "|CM341"}},
    {"SubTransfert", {"CM410", "CM411", "|CM420", "CM430", "|CM450", "CM455", "CM460", "|CM440", "CM470"}},
    {"SubAffichage", {"SB200", "SB203", "SB206", "|SB89", "SB93", "|MA1200", "MA1300", "MA1400"}},
    {"SubFenetre", {"MF4050", "MF4060", "|MF4000", "MF4100", "MF4200", "MF4300", "MF4400", "|zbBarListItemFenetre"}},
    {"SubInternet", {"MO5300", "MO5400", "|MO5500", "MO5600"}},
    {"SubOutils", {"MO5000", "MO5100", "MO5200", "|SubInternet", "|MO5700", "MO5800"}},
    {"zbBarPopupMenuAction", {"SB600", "SB603", "SB601", "SB602", "|SB205"}},
};

// Ten rows, to agree with NbBarresDR in the header. An item can sit in several places: SB200 is on
// the Ecran bar and in SubAffichage, and both refer to its single row in Commandes. Menu_Principal
// is a bar like the others, except that its items are the eight submenus filed under catMenus.
// Accrochage holds nothing but a list item, which comes from ConceptionDR and not from a row of
// Commandes.
const std::vector<TBarreConception> Barres = {
    {"Fichier", "Fichier", dsTop, 1, {"ComFichierNouveauV", "CM2", "CM3", "|CM12", "|MO5100", "|CM13"}},
    {"Accrochage", "Accrochage", dsTop, 1, {"zbBarListItemAccro"}},
    {"Ecran", "Ecran", dsTop, 1, {"SB200", "|SB201", "SB202", "SB205", "SB203", "SB206", "|zbBarListItemZoom",
                                  "|zbBarListItemFolio"}},
    {"Bloc", "Bloc", dsTop, 2, {"SB700", "SB701", "SB702"}},
    {"Action", "Action", dsTop, 2, {"SB600", "SB603", "SB601", "SB602"}},
    {"Nouveau", "Nouveau", dsTop, 2, {"SB410", "|SB400", "SB402", "SB403", "|SB405", "SB406"}},
    {"Dessin", "Dessin", dsTop, 3, {"SB901", "SB910", "|SB902", "SB903", "SB904", "SB905", "SB906", "SB907",
                                    "|SB909", "|SB908"}},
    {"Divers", "Divers", dsTop, 3, {"SB1100", "SB1103", "SB1101", "SB1102"}},
    {"Symbole", "Symbole", dsLeft, 0, {"SB300", "|SB301", "SB302", "SB303", "SB304", "SB305", "SB306", "SB307",
                                       "SB308", "SB309", "SB310", "SB311", "|SB312"}},
    {"Menu_Principal", "Menu principal", dsTop, 0, {"SubFichier", "SubEdition", "SubFeuille", "SubOptimisation",
                                                    "SubTransfert", "SubAffichage", "SubFenetre", "SubOutils"}},
};

// The contents of a submenu are in the row of Menus with the same name, so a new submenu needs a
// row in both tables and a mention in its parent. The first eight rows are filed under catMenus
// and appear on Menu_Principal. The other five take the category of the menu they open from:
// SubCartouche is under catFichier and listed in SubFichier, SubNoms is under catOptimisation and
// listed in SubOptimisation.
const std::vector<TSousMenuConception> SousMenus = {
    {"SubFichier", "&Fichier", catMenus},
    {"SubEdition", "&Edition", catMenus},
    {"SubFeuille", "Feuille", catMenus},
    {"SubOptimisation", "O&ptimisation", catMenus},
    {"SubTransfert", "&Transfert", catMenus},
    {"SubAffichage", "&Affichage", catMenus},
    {"SubFenetre", "Fe&nêtre", catMenus},
    {"SubOutils", "&Outils", catMenus},
    {"SubCartouche", "Cartouche", catFichier},
    {"SubNoms", "&Noms des symboles", catOptimisation},
    {"SubValeurs", "&Valeur des symboles", catOptimisation},
    {"SubRirorerazs", "&Rirorerazs des symboles", catOptimisation},
    {"SubInternet", "Internet", catOutils},
};
// clang-format on

} // namespace

// The position of a string is its category number, so this list and the enum CategorieDR must
// change together: catPEcran is 9 and the string at index 9 is "Palette Ecran". Both have 17
// entries, and nothing checks at build time that they agree. The order is not that of the main
// menu, since Fenêtre comes before Transfert here. The list is built at the first call and later
// calls return the same one.
const std::vector<std::string>& CategoriesDR()
{
    static const std::vector<std::string> c = {
        "Menus",          "Menu Fichier",       "Menu Edition", "Menu Feuille",   "Menu Optimisation",
        "Menu Fenêtre",   "Menu Transfert",     "Menu Affichage", "Menu Outils",  "Palette Ecran",
        "Palette Accrochage", "Palette Bloc",   "Palette Action", "Palette Nouveau", "Palette Dessin",
        "Palette Divers", "Palette Symbole"};
    return c;
}

// Gives the table itself, not a copy. The number of a command is not unique: CM901 and SB901 both
// carry 901, and the route, Document for one and Palette for the other, tells them apart. Captions
// repeat as well: CM321 and CM331 are both "Afficher toutes". The table is a global built at
// start-up, so static initialisers in other files must not count on it being ready.
const std::vector<TCommande>& CommandesDR()
{
    return Commandes;
}

// Searches by name, the first column of Commandes, through the shared lookup. A number cannot be
// derived from the name in every case: CM64 carries 64, but ComFichierNouveauV carries 0.
const TCommande* CommandeDR(const std::string& nom)
{
    return ChercherCommande(Commandes, nom);
}

// The index is first brought into 0 to 3, so -1 reads as 0 and 7 as 3. The entry is divided by
// 100.0 to get millimetres: an entry of 50 gives 0.5 and the text "0.5 mm". The divisor has to
// stay a floating value, since 50 / 100 in integers would be 0. The "Ac:" prefix is not added here
// but by ConceptionDR.
std::string TexteAccro(int index)
{
    const int i = index < 0 ? 0 : index > 3 ? 3 : index;
    return RealToStr(2, TabAccro[static_cast<size_t>(i)] / 100.0) + " " + "mm";
}

// Works in three stages on the caller's builder: the commands, the four list items, then the
// placements. A new list item belongs in the middle stage, and its name must also be added to a
// row of Menus or Barres to give it a place.
void ConceptionDR(TzbBarConstructeur& b)
{
    // The table holds addresses, not copies: the five vectors it points to last as long as the
    // program, and the table itself spans both calls that use it. The lambda supplies the glyph of
    // a command, which keeps this program's pictures out of the shared table code.
    const TTableCommandes table{&CategoriesDR(), &Commandes, &SousMenus, &Menus, &Barres,
                                [](const TCommande& c) { return GlypheCommandeDR(c); }};
    ConcevoirCommandes(b, table);
    std::vector<std::string> accros;
    // Indices 0 to 3 are the range TexteAccro clamps to; a longer loop would only repeat the last
    // text.
    for (int i = 0; i < 4; ++i)
        accros.push_back(TexteAccro(i));
    // The caption and the last argument both refer to entry 1, so the caption is the text of
    // accros[1] behind "Ac:"; if one changes, the other has to follow.
    ConcevoirListe(b, NomListeAccro, "Ac:" + TexteAccro(1), catPAccrochage, accros,
                   "Accrochage des objets sur la grille", 1);
    ConcevoirListeZoom(b, catPEcran, 3);
    // Starts without entries, hence -1 where the grid list passes 1. The call returns the new
    // item, so the check marks can be switched on in the same statement. The item is placed twice,
    // in SubFeuille and on the Ecran bar.
    ConcevoirListe(b, NomListeFolio, "Feuilles visibles", catFeuille, {}, "Feuille visible", -1).SetShowCheck(true);
    ConcevoirListeFenetres(b, "Liste des fenêtres", catFenetre);
    // Comes last because the rows mention items made above: the Ecran bar asks for
    // zbBarListItemZoom and zbBarListItemFolio, SubFenetre for zbBarListItemFenetre.
    ConcevoirPlacements(b, table);
}
