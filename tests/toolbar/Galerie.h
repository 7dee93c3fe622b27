#pragma once
// The gallery frame: the footprint editor's frame with one more bar and one more
// menu carrying the edit and combo items, for the checks and pictures of those kinds.
#include <QLocale>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarColorCombo.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarFontNameCombo.h"

namespace essai_fenetres {

// Bar "Galerie" (docked at the top, third row): "EditSans" (no caption shown),
// "EditAvec" (caption "&Valeur" shown), "EditInactif" (disabled), "ComboLignes"
// (12 lines "Ligne 01".."Ligne 12", index 0), "ComboSansEditeur" (no editor), "Couleur"
// (colour combo with its dots button, red), "Polices" (font-name combo).
// Menu "&Galerie" at the end of the main menu: "EditMenu" and "ComboMenu".
// Bar "Extras" (docked at the bottom): "Spin" (integer spin edit, -10 .. 100, width 80).
// Menu "&Extras" after it: "SpinMenu" (real spin edit, step 0.5, suffix " kg", 2.5),
// "Recents" (recent-files list of five paths, the second and third too long for 300 pixels),
// "ListeBarres" (toolbars list, "&Barres d'outils").
// Menu "&Plus" after it: "Avant", "EnPlace" (in-place sub-item "&Options" holding "OptionA" and
// "OptionB", keeping a group start after its block), "Apres".
void ConceptionGalerie(TzbBarConstructeur& b);
// The gallery with one more bar, "Calendriers" (floating, so that the pictures of the
// others keep their content): "Date" (date combo, 24/12/2005), "Arbre" (tree-view combo of
// parts: "Résistances" with "R 1/4 W" and "R 1/2 W", "Condensateurs" with "Céramique" and
// "Chimique", "Connecteurs"), "Conteneur" (control container, "Curseur") and "ConteneurVide"
// (control container without a control, caption "Vide"); menu "&Calendriers" at the end of
// the main menu: "DateMenu" (01/03/2004) and "ArbreMenu" ("Actifs" with "Diodes" and
// "Transistors", chosen by one click).
void ConceptionGalerieCalendriers(TzbBarConstructeur& b);

// The French locale while it lives (month and day names, short dates), as the programs run.
struct LocaleFrancaise {
    QLocale avant;
    LocaleFrancaise() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    ~LocaleFrancaise() { QLocale::setDefault(avant); }
};

struct Galerie : CadreEmpreintes {
    explicit Galerie(int largeur = 900, int hauteur = 600, TzbBarConception conception = ConceptionGalerie)
        : CadreEmpreintes(largeur, hauteur, conception)
    {
    }
    TzbBarEdit* Edit(const std::string& nom) const { return dynamic_cast<TzbBarEdit*>(Item(nom)); }
    TzbBarCombo* Combo(const std::string& nom) const { return dynamic_cast<TzbBarCombo*>(Item(nom)); }
    TzbBarControl* BarreGalerie() const;
    TzbBarControl* BarreNommee(const std::string& nom) const;
    // The control of an item on the gallery bar.
    TzbBarWinControl* Controle(const std::string& nomItem) const;
};

} // namespace essai_fenetres
