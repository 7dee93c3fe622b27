/*
 * Builds a small designed layout of buttons, menus and three bars for the toolbar tests, and gives
 * them file helpers. The constructor names a form and hands it to the builder together with a
 * layout function, ConceptionCadre by default. The lookups then find the built items on that form
 * by the names the layout gave them.
 */
#include "Cadre.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace essai {

void ConceptionCadre(TzbBarConstructeur& b)
{
    b.Categories({"Menus", "Menu Fichier", "Palette Action"});
    // Items are created once and linked later, so one button can appear both on a bar and in a
    // menu.
    auto& nouveau = b.Bouton("BtnNouveau", "&Nouveau", 5000, 1);
    nouveau.SetShortCut(ShortCut('N', {ssCtrl}));
    auto& ouvrir = b.Bouton("BtnOuvrir", "&Ouvrir...", 5100, 1);
    ouvrir.SetShortCut(ShortCut('O', {ssCtrl}));
    auto& quitter = b.Bouton("BtnQuitter", "&Quitter", 5800, 1);
    quitter.SetShortCut(ShortCut('Q', {ssCtrl}));
    auto& deplacer = b.Bouton("BtnDeplacer", "Déplacer un objet", 600, 2);
    auto& effacer = b.Bouton("BtnEffacer", "Effacer un objet", 601, 2);
    auto& modifier = b.Bouton("BtnModifier", "Modifier un objet", 603, 2);
    // The three tools share group 1, and AllowAllUp also permits none of them to be down.
    for (TzbBarButton* t : {&deplacer, &effacer, &modifier}) {
        t->SetButtonStyle(bsChecked);
        t->SetGroupIndex(1);
        t->SetAllowAllUp(true);
    }
    auto& fichier = b.SousMenu("SubFichier", "&Fichier", 0);
    auto& outils = b.SousMenu("SubOutils", "&Outils", 0);
    auto& options = b.Bouton("BtnOptions", "&Options...", 5000, 0);

    // Bars are numbered in order of creation, and Cadre::Barre(i) relies on that order.
    TzbBar& barreFichier = b.Barre("Fichier", "Fichier", dsTop, 1);
    barreFichier.SetAllowQuickCustomizing(false);
    b.Lien(barreFichier, nouveau);
    b.Lien(barreFichier, ouvrir);
    b.Lien(barreFichier, quitter, true);
    TzbBar& barreAction = b.Barre("Action", "Action", dsLeft, 0);
    b.Lien(barreAction, deplacer);
    b.Lien(barreAction, modifier);
    b.Lien(barreAction, effacer, true);
    TzbBar& menu = b.Barre("Menu_principal", "Menu principal", dsTop, 0);
    menu.SetIsMainMenu(true);
    b.Lien(menu, fichier);
    b.Lien(menu, outils);
    b.Lien(*fichier.ItemLinks(), nouveau);
    b.Lien(*fichier.ItemLinks(), ouvrir);
    b.Lien(*fichier.ItemLinks(), quitter, true);
    b.Lien(*outils.ItemLinks(), options);
}

Cadre::Cadre(TzbBarConception conception, const std::string& nom) : forme(std::make_unique<TCustomForm>())
{
    forme->SetName(nom);
    manager = TzbBarConstructeur::Construire(*forme, std::move(conception));
}

TzbBarButton* Cadre::Bouton(const std::string& nom) const
{
    // Gives null both for an unknown name and for a component of another class.
    return dynamic_cast<TzbBarButton*>(forme->FindComponent(nom));
}

TzbBarSubItem* Cadre::SousMenu(const std::string& nom) const
{
    return dynamic_cast<TzbBarSubItem*>(forme->FindComponent(nom));
}

std::string DossierTemporaire(const std::string& nom)
{
    namespace fs = std::filesystem;
    // The process number keeps test programs running side by side out of each other's folders.
    fs::path p = fs::temp_directory_path() / ("suite_toolbar_" + std::to_string(::getpid())) / nom;
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string LireFichier(const std::string& chemin)
{
    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string.
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void EcrireFichier(const std::string& chemin, const std::string& texte)
{
    // Replaces whatever the file held before.
    std::ofstream f(chemin, std::ios::binary);
    f << texte;
}

} // namespace essai
