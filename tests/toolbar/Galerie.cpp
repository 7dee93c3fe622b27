/*
 * Builds extra toolbars and menus on top of the footprint editor's frame, and finds their windows
 * again for the tests. Two design functions fill a builder in layers: the calendar design runs the
 * gallery design, which runs the base one, so each layer finds the bars made by the one before. In
 * both, items are created and configured first, then linked to a bar or submenu, and the submenus
 * are linked to the main menu. The lookup methods go the other way, from a bar's name to its
 * window and from there to an item's control, with null for what is not found.
 */
#include "Galerie.h"

#include <cstdio>

#include "toolbar/zbBarControlContainer.h"
#include "toolbar/zbBarDateCombo.h"
#include "toolbar/zbBarInPlaceSubItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarMRUListItem.h"
#include "toolbar/zbBarSpinEdit.h"
#include "toolbar/zbBarToolbarsListItem.h"
#include "toolbar/zbBarTreeView.h"
#include "toolbar/zbBarTreeViewCombo.h"

namespace essai_fenetres {

void ConceptionGalerie(TzbBarConstructeur& b)
{
    // Must come first: the loops below link the new submenus to bars that already answer
    // IsMainMenu(), and nothing in this function marks a bar as one.
    ConceptionEmpreintes(b);
    auto& sans = b.Item<TzbBarEdit>("EditSans", "Nom", 9001, 0);
    sans.SetText("texte");
    auto& avec = b.Item<TzbBarEdit>("EditAvec", "&Valeur", 9002, 0);
    avec.SetShowCaption(true);
    avec.SetText("12,5");
    auto& inactif = b.Item<TzbBarEdit>("EditInactif", "Inactif", 9003, 0);
    inactif.SetText("gris");
    inactif.SetEnabled(false);
    std::vector<std::string> lignes;
    for (int i = 1; i <= 12; ++i) {
        // Two digits keep the text at one length, "Ligne 01" to "Ligne 12": 8 characters and the
        // terminator fit in 16. The buffer is reused at each pass, since push_back makes a
        // std::string from it.
        char t[16];
        std::snprintf(t, sizeof t, "Ligne %02d", i);
        lignes.push_back(t);
    }
    auto& combo = b.Item<TzbBarCombo>("ComboLignes", "Lignes", 9004, 0);
    combo.SetItems(lignes);
    combo.SetItemIndex(0);
    auto& sansEditeur = b.Item<TzbBarCombo>("ComboSansEditeur", "Choix", 9005, 0);
    sansEditeur.SetItems({"Un", "Deux", "Trois"});
    sansEditeur.SetShowEditor(false);
    // Indexes start at 0, so 1 selects "Deux".
    sansEditeur.SetItemIndex(1);
    auto& couleur = b.Item<TzbBarColorCombo>("Couleur", "Couleur", 9008, 0);
    couleur.SetShowCustomColorButton(true);
    couleur.SetColor(clRed);
    auto& polices = b.Item<TzbBarFontNameCombo>("Polices", "Police", 9009, 0);
    polices.SetWidth(120);
    // Rows count from 0 too: 2 is the third row at the top.
    TzbBar& barre = b.Barre("Galerie", "Galerie", dsTop, 2);
    b.Lien(barre, sans);
    b.Lien(barre, avec, true);
    b.Lien(barre, inactif);
    b.Lien(barre, combo, true);
    b.Lien(barre, sansEditeur);
    b.Lien(barre, couleur, true);
    b.Lien(barre, polices);

    auto& editMenu = b.Item<TzbBarEdit>("EditMenu", "&Texte", 9006, 0);
    editMenu.SetText("menu");
    auto& comboMenu = b.Item<TzbBarCombo>("ComboMenu", "&Liste", 9007, 0);
    comboMenu.SetItems({"Rouge", "Vert", "Bleu"});
    comboMenu.SetItemIndex(2);
    auto& galerie = b.SousMenu("SubGalerie", "&Galerie", 0);
    b.Lien(*galerie.ItemLinks(), editMenu);
    b.Lien(*galerie.ItemLinks(), comboMenu);
    // The main menu is searched by its property, not by a fixed index, so bars added by the base
    // design do not disturb this. Without a main menu the submenu would stay unlinked.
    for (int i = 0; i < b.Manager().Bars()->Count(); ++i)
        if (TzbBar* m = b.Manager().Bars()->GetItem(i); m->IsMainMenu())
            b.Lien(*m, galerie);

    // The later kinds on their own bar and menu, so that the pictures above keep their content.
    auto& spin = b.Item<TzbBarSpinEdit>("Spin", "Quantité", 9101, 0);
    spin.SetWidth(80);
    spin.SetMinValue(-10);
    spin.SetMaxValue(100);
    auto& spinMenu = b.Item<TzbBarSpinEdit>("SpinMenu", "&Masse", 9102, 0);
    // The step of 0.5 and the value 2.5 are fractional, hence the float type; one step up gives 3.
    spinMenu.SetValueType(svtFloat);
    spinMenu.SetIncrement(0.5);
    // Shown after the number, despite the setter's name; the leading space separates the two.
    spinMenu.SetPrefix(" kg");
    spinMenu.SetValue(2.5);
    TzbBar& extras = b.Barre("Extras", "Extras", dsBottom, 0);
    b.Lien(extras, spin);
    auto& menuExtras = b.SousMenu("SubExtras", "&Extras", 0);
    b.Lien(*menuExtras.ItemLinks(), spinMenu);
    auto& recents = b.Item<TzbBarMRUListItem>("Recents", "Fichiers récents", 9103, 0);
    // Adjacent literals join into one string, so these seven literals make five paths. A comma
    // added inside a long path would split it into two entries.
    recents.SetItems({"/home/marie/cartes/alim.pv5",
                      "/home/marie/projets/clients/2005/laboratoire-optique/prototypes/seconde-version/"
                      "carte-principale-revue.pv5",
                      "C:\\Dossiers\\Electronique\\Archives\\Anciennes etudes\\Amplificateurs\\"
                      "Etage de sortie\\ampli.pv5",
                      "/tmp/essai.pv5", "/home/marie/cartes/relais.pv5"});
    b.Lien(*menuExtras.ItemLinks(), recents, true);
    auto& barres = b.Item<TzbBarToolbarsListItem>("ListeBarres", "&Barres d'outils", 9104, 0);
    b.Lien(*menuExtras.ItemLinks(), barres, true);

    auto& enPlace = b.Item<TzbBarInPlaceSubItem>("EnPlace", "&Options", 9105, 0);
    enPlace.SetKeepBeginGroupWhileExpanded(true);
    b.Lien(*enPlace.ItemLinks(), b.Item<TzbBarButton>("OptionA", "Option &A", 9106, 0));
    b.Lien(*enPlace.ItemLinks(), b.Item<TzbBarButton>("OptionB", "Option &B", 9107, 0));
    auto& plus = b.SousMenu("SubPlus", "&Plus", 0);
    b.Lien(*plus.ItemLinks(), b.Item<TzbBarButton>("Avant", "A&vant", 9108, 0));
    // Linked between "Avant" and "Apres", so that the in-place block has a neighbour on both
    // sides.
    b.Lien(*plus.ItemLinks(), enPlace);
    b.Lien(*plus.ItemLinks(), b.Item<TzbBarButton>("Apres", "A&près", 9109, 0));
    for (int i = 0; i < b.Manager().Bars()->Count(); ++i)
        if (TzbBar* m = b.Manager().Bars()->GetItem(i); m->IsMainMenu())
            b.Lien(*m, plus);
    // This submenu was filled before SubPlus but is linked after it: the main menu receives
    // SubGalerie, SubPlus, then SubExtras.
    for (int i = 0; i < b.Manager().Bars()->Count(); ++i)
        if (TzbBar* m = b.Manager().Bars()->GetItem(i); m->IsMainMenu())
            b.Lien(*m, menuExtras);
}

void ConceptionGalerieCalendriers(TzbBarConstructeur& b)
{
    ConceptionGalerie(b);
    auto& date = b.Item<TzbBarDateCombo>("Date", "Date", 9201, 0);
    date.SetWidth(120);
    date.SetText("24/12/2005");
    auto& arbre = b.Item<TzbBarTreeViewCombo>("Arbre", "Composant", 9202, 0);
    arbre.SetWidth(110);
    TzbBarTreeView* t = arbre.Tree();
    // Builds a parent node with one level of children. The parent owns its children, and the tree
    // takes ownership of the parent when addTopLevelItem receives it. The literals hold accented
    // letters, hence fromUtf8.
    auto noeud = [](const char* texte, std::initializer_list<const char*> enfants) {
        auto* n = new QTreeWidgetItem(QStringList(QString::fromUtf8(texte)));
        for (const char* e : enfants)
            n->addChild(new QTreeWidgetItem(QStringList(QString::fromUtf8(e))));
        return n;
    };
    t->addTopLevelItem(noeud("Résistances", {"R 1/4 W", "R 1/2 W"}));
    t->addTopLevelItem(noeud("Condensateurs", {"Céramique", "Chimique"}));
    // An empty list skips the loop and gives a top-level node without children.
    t->addTopLevelItem(noeud("Connecteurs", {}));
    auto& conteneur = b.Item<TzbBarControlContainerItem>("Conteneur", "Curseur", 9203, 0);
    auto& vide = b.Item<TzbBarControlContainerItem>("ConteneurVide", "Vide", 9204, 0);
    TzbBar& barre = b.Barre("Calendriers", "Calendriers", dsNone, 0);
    barre.SetFloatLeft(40);
    barre.SetFloatTop(300);
    // Narrow: one item a row, the tree's drop-down below the bar's caption.
    barre.SetFloatClientWidth(1);
    b.Lien(barre, date);
    b.Lien(barre, arbre, true);
    b.Lien(barre, conteneur, true);
    b.Lien(barre, vide, true);
    // The same kinds in a menu, whose windows the drop-downs must not close.
    auto& dateMenu = b.Item<TzbBarDateCombo>("DateMenu", "&Echéance", 9205, 0);
    dateMenu.SetText("01/03/2004");
    auto& arbreMenu = b.Item<TzbBarTreeViewCombo>("ArbreMenu", "&Famille", 9206, 0);
    arbreMenu.Tree()->addTopLevelItem(noeud("Actifs", {"Diodes", "Transistors"}));
    arbreMenu.SetChooseByDblClick(false);
    auto& menu = b.SousMenu("SubCalendriers", "&Calendriers", 0);
    b.Lien(*menu.ItemLinks(), dateMenu);
    b.Lien(*menu.ItemLinks(), arbreMenu);
    for (int i = 0; i < b.Manager().Bars()->Count(); ++i)
        if (TzbBar* m = b.Manager().Bars()->GetItem(i); m->IsMainMenu())
            b.Lien(*m, menu);
}

// Returns the window of the first bar with this name, or null if no bar matches. The same index
// serves for the bar and for its window.
TzbBarControl* Galerie::BarreNommee(const std::string& nom) const
{
    for (int i = 0; i < manager->Bars()->Count(); ++i)
        if (Barre(i)->Name() == nom)
            return FenetreBarre(i);
    return nullptr;
}

TzbBarControl* Galerie::BarreGalerie() const
{
    return BarreNommee("Galerie");
}

// Null when the bar has no window, or when the control found is not a TzbBarWinControl. The base
// class must be named in the call, because this one-argument method hides its two-argument
// Controle.
TzbBarWinControl* Galerie::Controle(const std::string& nomItem) const
{
    TzbBarControl* w = BarreGalerie();
    return w ? dynamic_cast<TzbBarWinControl*>(CadreEmpreintes::Controle(w->ItemLinks(), nomItem)) : nullptr;
}

} // namespace essai_fenetres
