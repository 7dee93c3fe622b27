/*
 * Puts a full-size frame with eight bars, menus and popups on the screen, drives it with made-up
 * mouse and key events, and turns the result into pictures. The constructor builds the layout on a
 * form tied to a real window, and clicked buttons leave their tags in a list. Tests find a bar,
 * menu or item control, send it input through the free functions, let Traiter run the pending
 * events, then take a picture. Capture composes that picture from the widgets themselves, while
 * SauverEcran photographs the real screen and works on xcb only. The held mouse buttons are shared
 * state between the input functions.
 */
#include "CadreEmpreintes.h"

#include "toolbar/zbBarShadow.h"

#include "support/ComparaisonImages.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <filesystem>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarMDI.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {

// Draws a picture that depends on the tag alone, so that runs give the same images and
// neighbouring commands can be told apart. Tag 601 gives colour 1 (601 % 6) and shape 0 (601 / 7 =
// 85, 85 % 5), a green rectangle; tag 603 gives colour 3 and shape 1, a brown ellipse.
QImage Glyphe(int tag)
{
    QImage g(16, 16, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    g.fill(QColor(255, 0, 255));
    QPainter p(&g);
    static const QColor couleurs[] = {QColor(0, 0, 160), QColor(0, 128, 0), QColor(160, 0, 0), QColor(128, 96, 0),
                                      QColor(0, 112, 128), QColor(96, 0, 128)};
    // The cast to unsigned keeps the index between 0 and 5 even for a negative tag.
    const QColor c = couleurs[static_cast<unsigned>(tag) % 6];
    p.setPen(c);
    p.setBrush(c.lighter(170));
    switch ((tag / 7) % 5) {
    case 0: p.drawRect(2, 3, 11, 9); break;
    case 1: p.drawEllipse(2, 2, 11, 11); break;
    case 2: p.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 13), QPoint(2, 13)})); break;
    case 3:
        p.drawLine(2, 2, 13, 13);
        p.drawLine(2, 13, 13, 2);
        break;
    default: p.drawRoundedRect(1, 4, 14, 8, 2, 2); break;
    }
    p.setPen(Qt::black);
    p.drawPoint(8, 8);
    return g;
}

namespace {
// Common base of the buttons below. A shortcut of 0 means none, and without glyphe the button
// keeps only its caption.
TzbBarButton& Commande(TzbBarConstructeur& b, const std::string& nom, const std::string& caption, int tag, int cat,
                       TShortCut sc = 0, bool glyphe = true)
{
    TzbBarButton& bouton = b.Bouton(nom, caption, tag, cat);
    if (sc)
        bouton.SetShortCut(sc);
    if (glyphe)
        bouton.SetGlyph(Glyphe(tag));
    return bouton;
}
// A button that stays down while its mode is active. All of these share group 1 across the bars,
// and AllowAllUp permits none of them to be down.
TzbBarButton& Outil(TzbBarConstructeur& b, const std::string& nom, const std::string& caption, int tag, int cat)
{
    TzbBarButton& bouton = Commande(b, nom, caption, tag, cat);
    bouton.SetButtonStyle(bsChecked);
    bouton.SetGroupIndex(1);
    bouton.SetAllowAllUp(true);
    return bouton;
}
// Lists get tag 0: tests find them by name, not by tag.
TzbBarListItem& Liste(TzbBarConstructeur& b, const std::string& nom, const std::string& caption, int cat,
                      const std::vector<std::string>& lignes, const std::string& hint)
{
    auto& l = b.Item<TzbBarListItem>(nom, caption, 0, cat);
    l.SetItems(lignes);
    l.SetHint(hint);
    return l;
}
} // namespace

void ConceptionEmpreintes(TzbBarConstructeur& b)
{
    // The number passed to each item below is an index into this list, so inserting a category
    // shifts all those after it. For example 1 is "Menu Fichier" and 10 is "Palette Action".
    b.Categories({"Menus", "Menu Fichier", "Menu Edition", "Menu Optimisation", "Menu Affichage", "Menu Fenêtre",
                  "Menu Outils", "Palette Accrochage", "Palette Ecran", "Palette Nouveau", "Palette Action",
                  "Palette Divers", "Palette Bloc"});
    const TShiftState ctrl{ssCtrl};
    // File.
    auto& nouveau = Commande(b, "BtnNouveau", "&Nouveau", 5000, 1, ShortCut('N', ctrl));
    auto& ouvrir = Commande(b, "BtnOuvrir", "&Ouvrir", 5100, 1, ShortCut('O', ctrl));
    auto& fermer = Commande(b, "BtnFermer", "&Fermer", 5200, 1, 0, false);
    auto& sauver = Commande(b, "BtnSauver", "&Sauver", 5300, 1, ShortCut('S', ctrl));
    auto& sauverSous = Commande(b, "BtnSauverSous", "S&auver sous...", 5400, 1, 0, false);
    auto& imprimer = Commande(b, "BtnImprimer", "&Imprimer", 5500, 1, ShortCut('P', ctrl));
    auto& configurer = Commande(b, "BtnConfigurer", "&Configurer l'imprimante...", 5600, 1, 0, false);
    auto& dossier = Commande(b, "BtnNouveauDossier", "No&uveau dossier...", 5700, 1, 0, false);
    std::vector<TzbBarButton*> recents;
    // Three entries are kept ready in the File menu but hidden. They are linked there like the
    // others, so a test only has to change their caption and visibility.
    for (int i = 1; i <= 3; ++i) {
        auto& f = Commande(b, "F" + std::to_string(i), "F" + std::to_string(i), i, 1, 0, false);
        f.SetVisible(ivNever);
        recents.push_back(&f);
    }
    auto& quitter = Commande(b, "BtnQuitter", "&Quitter", 5800, 1, ShortCut('Q', ctrl));
    // Edit.
    auto& couper = Commande(b, "BtnCouper", "Couper une partie", 63, 2, ShortCut('X', ctrl));
    auto& copier = Commande(b, "BtnCopier", "Copier une partie", 61, 2, ShortCut('C', ctrl));
    auto& coller = Commande(b, "BtnColler", "Coller la partie", 62, 2, ShortCut('V', ctrl));
    auto& tourner = b.SousMenu("SubTourner", "Tourner l'riroreraz", 2);
    auto& de90 = Commande(b, "Btn90", "De 90 degrés", 51, 2, 0, false);
    auto& autre = Commande(b, "BtnAutreAngle", "Autre valeur...", 52, 2, 0, false);
    auto& retH = Commande(b, "BtnRetH", "Retourner &horizontalement", 53, 2);
    auto& retV = Commande(b, "BtnRetV", "Retourner &verticalement", 54, 2);
    auto& supContours = Commande(b, "BtnSupContours", "Supprimer les &contours", 55, 2, 0, false);
    auto& supPastilles = Commande(b, "BtnSupPastilles", "Supprimer les &pastilles", 56, 2, 0, false);
    // Optimisation.
    auto& pas = Commande(b, "BtnPas", "&Vérifier le pas de routage", 57, 3);
    auto& objets = Commande(b, "BtnObjets", "Liste des objets", 58, 3);
    // View.
    auto& rafraichir = Commande(b, "BtnRafraichir", "Rafraichir l'écran", 300, 4);
    auto& vueEntier = Commande(b, "BtnVueEntier", "Vue du composant entier", 304, 4);
    auto& regles = Commande(b, "BtnRegles", "&Afficher/Cacher les règles", 36, 4, 0, false);
    auto& palettes = Commande(b, "BtnPalettes", "A&fficher toutes les palettes", 38, 4, 0, false);
    auto& initPalettes = Commande(b, "BtnInitPalettes", "&Initialiser toutes les palettes", 39, 4, 0, false);
    auto& personnaliser = Commande(b, "BtnPersonnaliser", "Personnaliser...", 40, 4, 0, false);
    // Windows.
    auto& cascade = Commande(b, "BtnCascade", "&Cascade", 11, 5, 0, false);
    auto& mosV = Commande(b, "BtnMosV", "Mosaïque &verticale", 12, 5, 0, false);
    auto& mosH = Commande(b, "BtnMosH", "Mosaïque &horizontale", 13, 5, 0, false);
    auto& icones = Commande(b, "BtnIcones", "&Réorganiser les icônes", 14, 5, 0, false);
    auto& reduire = Commande(b, "BtnReduire", "&Tout réduire", 15, 5, 0, false);
    // Starts without lines; a test fills it when it needs windows to list.
    auto& fenetres = Liste(b, "zbBarListItemFenetre", "Liste des fenètres", 5, {}, "");
    // Tools.
    auto& options = Commande(b, "BtnOptions", "&Options...", 5000, 6, 0, false);
    auto& aide = Commande(b, "BtnAide", "&Aide...", 5100, 6);
    auto& apropos = Commande(b, "BtnAPropos", "&A propos de...", 5200, 6, 0, false);
    auto& internet = b.SousMenu("SubInternet", "Internet", 6);
    auto& web = Commande(b, "BtnWeb", "Site &Web", 5300, 6, 0, false);
    auto& nouveautes = Commande(b, "BtnNouveautes", "&Nouveautés", 5400, 6, 0, false);
    auto& telecharger = Commande(b, "BtnTelecharger", "&Téléchargements", 5500, 6, 0, false);
    auto& courriel = Commande(b, "BtnCourriel", "&Ecrire un message", 5600, 6, 0, false);
    auto& plavirex = Commande(b, "BtnPlavirex", "Plavirex.exe", 5700, 6);
    plavirex.SetHint("Plavirex");
    // Palettes.
    auto& grilleL = Commande(b, "BtnGrilleL", "Grille ligne ou point", 203, 7);
    // Checked but in no group, so it switches on and off without touching the tools of group 1.
    grilleL.SetButtonStyle(bsChecked);
    auto& grille = Liste(b, "zbBarListItemGrille", "Gr:1 pas", 7,
                         {"1 pas", "1/2 pas", "1/4 pas", "1/5 pas", "1/10 pas", "2 pas", "5 pas", "-", "0.1 mm",
                          "0.2 mm", "0.5 mm", "1 mm", "2 mm", "5 mm", "-", "[0.25 mm]", "[0.50 mm]"},
                         "Taille de la grille");
    grille.SetShowCheck(true);
    grille.SetShowNumbers(false);
    grille.SetItemIndex(0);
    auto& accro = Liste(b, "zbBarListItemAccro", "Ac:1 pas", 7,
                        {"1 pas", "1/2 pas", "1/4 pas", "1/5 pas", "1/10 pas", "2 pas", "5 pas", "-", "0.01 mm",
                         "0.05 mm", "0.1 mm", "0.2 mm", "0.5 mm", "1 mm", "2 mm", "-", "[0.25 mm]", "[0.50 mm]"},
                        "Accrochage des objets sur la grille");
    accro.SetShowCheck(true);
    accro.SetShowNumbers(false);
    accro.SetItemIndex(0);
    auto& zoomer = Outil(b, "BtnZoomer", "Zoomer sur une zone", 301, 8);
    auto& precedente = Commande(b, "BtnPrecedente", "Revenir à la vue précédente", 302, 8);
    auto& deplacerVue = Outil(b, "BtnDeplacerVue", "Se déplacer dans l'riroreraz", 305, 8);
    auto& zoom = Liste(b, "zbBarListItemZoom", "x 1", 8, {"x 0.2", "x 0.5", "x 0.8", "x 1", "x 2", "x 4", "x 6", "x 8"},
                       "Zoom écran");
    zoom.SetShowCheck(true);
    zoom.SetShowNumbers(false);
    zoom.SetItemIndex(3);
    auto& pastille = Outil(b, "BtnPastille", "Définir et placer une pastille", 406, 9);
    auto& contour = Outil(b, "BtnContour", "Placer un contour", 401, 9);
    auto& contourFerme = Outil(b, "BtnContourFerme", "Placer un contour fermé", 403, 9);
    auto& arc = Commande(b, "BtnArc", "Placer un arc de cercle", 402, 9);
    auto& angle = Outil(b, "BtnAngle", "Insérer un angle à un contour", 404, 9);
    auto& deplacer = Outil(b, "BtnDeplacer", "Déplacer un objet", 600, 10);
    auto& modifier = Outil(b, "BtnModifier", "Modifier un objet", 603, 10);
    auto& effacer = Outil(b, "BtnEffacer", "Effacer un objet", 601, 10);
    auto& annuler = Commande(b, "BtnAnnuler", "Annuler la suppression", 602, 10);
    auto& renumeroter = Outil(b, "BtnRenumeroter", "Renuméroter les pastilles", 604, 10);
    auto& champs = Commande(b, "BtnChamps", "Définir les champs", 505, 11);
    auto& caract = Commande(b, "BtnCaract", "Définir les caractéristiques", 503, 11);
    auto& cms = Commande(b, "BtnCMS", "Définir le placement CMS", 506, 11);
    auto& origineRep = Outil(b, "BtnOrigineRep", "Changer l'origine du repère", 501, 11);
    auto& origine = Outil(b, "BtnOrigine", "Changer l'origine de l'riroreraz", 504, 11);
    auto& numeros = Commande(b, "BtnNumeros", "Afficher les numéros des pastilles", 502, 11);
    numeros.SetButtonStyle(bsChecked);
    auto& trous = Commande(b, "BtnTrous", "Afficher les trous des pastilles", 507, 11);
    trous.SetButtonStyle(bsChecked);
    auto& copierBloc = Outil(b, "BtnCopierBloc", "Copier un bloc", 700, 12);
    auto& deplacerBloc = Outil(b, "BtnDeplacerBloc", "Déplacer un bloc", 701, 12);
    auto& supBloc = Outil(b, "BtnSupBloc", "Supprimer un bloc", 702, 12);
    // The pad button's drop-down: the previous pad again.
    auto& popupPrecedente = b.PopupMenu("zbBarPopupPrecedente");
    auto& listePrecedente = Liste(b, "zbBarListItemPrecedente", "Précédente", 9, {"Précedente"}, "");
    listePrecedente.SetShowNumbers(false);
    b.Lien(*popupPrecedente.ItemLinks(), listePrecedente);
    // Replaces the checked style that Outil gave the button. Its group and AllowAllUp setting
    // remain.
    pastille.SetButtonStyle(bsDropDown);
    pastille.SetDropDownMenu(&popupPrecedente);
    // The document window's right-click menu.
    auto& popupAction = b.PopupMenu("zbBarPopupMenuAction");
    // The popup links the same items as the bars, so a change to an item shows in both places.
    b.Lien(*popupAction.ItemLinks(), deplacer);
    b.Lien(*popupAction.ItemLinks(), modifier);
    b.Lien(*popupAction.ItemLinks(), effacer);
    b.Lien(*popupAction.ItemLinks(), copierBloc, true);
    b.Lien(*popupAction.ItemLinks(), deplacerBloc);
    b.Lien(*popupAction.ItemLinks(), vueEntier, true);

    // Menus.
    auto& mFichier = b.SousMenu("SubFichier", "&Fichier", 0);
    auto& mEdition = b.SousMenu("SubEdition", "Edition", 0);
    auto& mOptim = b.SousMenu("SubOptimisation", "&Optimisation", 0);
    auto& mAffichage = b.SousMenu("SubAffichage", "&Affichage", 0);
    auto& mFenetre = b.SousMenu("SubFenetre", "Fe&nêtre", 0);
    auto& mOutils = b.SousMenu("SubOutils", "&Outils", 0);
    // Links items to a menu in the order given. The flag that goes with an item says whether it
    // begins a new group.
    auto lier = [&](TzbBarSubItem& s, std::initializer_list<std::pair<TzbBarItem*, bool>> liens) {
        for (const auto& [item, groupe] : liens)
            b.Lien(*s.ItemLinks(), *item, groupe);
    };
    // The hidden entries sit between the folder command and Quit, and the first of them carries
    // the group flag.
    lier(mFichier, {{&nouveau, false}, {&ouvrir, false}, {&fermer, false}, {&sauver, false}, {&sauverSous, false},
                    {&imprimer, true}, {&configurer, false}, {&dossier, true}, {recents[0], true}, {recents[1], false},
                    {recents[2], false}, {&quitter, true}});
    lier(tourner, {{&de90, false}, {&autre, false}});
    lier(mEdition, {{&couper, false}, {&copier, false}, {&coller, false}, {&tourner, true}, {&retH, false},
                    {&retV, false}, {&supContours, true}, {&supPastilles, false}});
    lier(mOptim, {{&pas, false}, {&objets, false}});
    lier(mAffichage, {{&rafraichir, false}, {&vueEntier, false}, {&regles, true}, {&palettes, true},
                      {&initPalettes, false}, {&personnaliser, false}});
    lier(mFenetre, {{&cascade, false}, {&mosV, false}, {&mosH, false}, {&icones, false}, {&reduire, false},
                    {&fenetres, true}});
    lier(internet, {{&web, false}, {&nouveautes, false}, {&telecharger, false}, {&courriel, false}});
    lier(mOutils, {{&options, false}, {&aide, false}, {&apropos, false}, {&internet, true}, {&plavirex, true}});

    // The eight bars, in the manager's order.
    TzbBar& bFichier = b.Barre("Fichier", "Fichier", dsTop, 1);
    // The type of the list is written out because nested braces leave auto nothing to deduce, and
    // because a bar may mix buttons with lists, which need the common base pointer.
    for (auto [item, groupe] : std::initializer_list<std::pair<TzbBarItem*, bool>>{
             {&nouveau, false}, {&ouvrir, false}, {&sauver, false}, {&imprimer, true}, {&aide, true}, {&quitter, true}})
        b.Lien(bFichier, *item, groupe);
    TzbBar& bAccro = b.Barre("Accrochage", "Accrochage", dsTop, 1);
    b.Lien(bAccro, grille);
    b.Lien(bAccro, accro);
    b.Lien(bAccro, grilleL, true);
    TzbBar& bEcran = b.Barre("Ecran", "Ecran", dsTop, 1);
    for (auto [item, groupe] : std::initializer_list<std::pair<TzbBarItem*, bool>>{
             {&rafraichir, false}, {&zoomer, true}, {&precedente, false}, {&deplacerVue, false}, {&vueEntier, false},
             {&zoom, true}})
        b.Lien(bEcran, *item, groupe);
    TzbBar& bNouveau = b.Barre("Nouveau", "Nouveau", dsTop, 1);
    for (TzbBarItem* item : std::initializer_list<TzbBarItem*>{&pastille, &contour, &contourFerme, &arc, &angle})
        b.Lien(bNouveau, *item);
    TzbBar& bAction = b.Barre("Action", "Action", dsLeft, 0);
    for (TzbBarItem* item : std::initializer_list<TzbBarItem*>{&deplacer, &modifier, &effacer, &annuler, &renumeroter})
        b.Lien(bAction, *item);
    TzbBar& bDivers = b.Barre("Divers", "Divers", dsLeft, 0);
    for (auto [item, groupe] : std::initializer_list<std::pair<TzbBarItem*, bool>>{
             {&champs, false}, {&caract, false}, {&cms, false}, {&origineRep, true}, {&origine, false},
             {&numeros, true}, {&trous, false}})
        b.Lien(bDivers, *item, groupe);
    TzbBar& bBloc = b.Barre("Bloc", "Bloc", dsLeft, 0);
    for (TzbBarItem* item : std::initializer_list<TzbBarItem*>{&copierBloc, &deplacerBloc, &supBloc})
        b.Lien(bBloc, *item);
    // The main menu is not in this list: it is created afterwards and keeps the default setting.
    for (TzbBar* barre : {&bFichier, &bAccro, &bEcran, &bNouveau, &bAction, &bDivers, &bBloc})
        barre->SetAllowQuickCustomizing(false);
    // Created last, so its index is 7 although it is docked in row 0. Tests that reach bars by
    // number depend on this order.
    TzbBar& menu = b.Barre("Menu_principal", "Menu principal", dsTop, 0);
    menu.SetIsMainMenu(true);
    for (TzbBarSubItem* s : {&mFichier, &mEdition, &mOptim, &mAffichage, &mFenetre, &mOutils})
        b.Lien(menu, *s);
}

// ---- Frame ----

std::unique_ptr<TzbBarWindows> (*g_fabriqueFenetres)() = nullptr;

CadreEmpreintes::CadreEmpreintes(int largeur, int hauteur, TzbBarConception conception, const std::string& fichier)
{
    // Comes before any window or manager exists, and the destructor takes it back after they are
    // gone, so that no bar lives through a change of clock.
    zbBarSetVirtualTime(true);
    // A test program can set the hook to supply its own windows; while it is null the standard
    // ones are used. They must exist before the manager is built.
    fenetres = g_fabriqueFenetres ? g_fabriqueFenetres() : std::make_unique<TzbBarWindows>();
    fenetre = std::make_unique<QWidget>();
    fenetre->setWindowTitle(QStringLiteral("RIRORERAZ"));
    fenetre->resize(largeur, hauteur);
    fenetre->move(0, 0);
    // The frame widget is its parent and deletes it, which is why the member is a plain pointer.
    mdi = new QMdiArea(fenetre.get());
    mdi->setBackground(QColor(128, 128, 128));
    // The docks need to know which widget fills the space they leave, so this precedes the
    // building of the bars.
    TzbDockControl::SetClientWidget(fenetre.get(), mdi);
    forme = std::make_unique<TCustomForm>();
    forme->SetName("MDI");
    // The form's colour is the system's button face, as the frames' forms have it.
    forme->SetColor(zbBarTColor(SysColor(sc::BtnFace)));
    forme->SetWindow(fenetre.get());
    forme->SetVisible(true);
    forme->SetActive(true);
    // The form already has its name, colour and window here, so the bars are built against a
    // complete frame.
    manager = TzbBarConstructeur::Construire(*forme, conception);
    // As the frame does at start-up: a missing layout file gives the designed layout in the flat style.
    manager->LoadFromIniFile(
        fichier.empty() ? (std::filesystem::temp_directory_path() / "suite_toolbar_absent_zbBar.ini").string() : fichier);
    // Tags are added in the order of the clicks. Sub-menus and lists are left out, so opening a
    // menu does not show up as a command.
    manager->OnClickItem = [this](TzbBarManager*, TzbBarItem* item) {
        if (dynamic_cast<TzbBarButton*>(item))
            commandes.push_back(item->Tag());
    };
    zbBarSetMDIClient(manager, mdi);
    fenetre->show();
    // As a window manager does: the frame is activated once it is on the screen,
    // with the floating bars that followed it there.
    Traiter();
    // The activation needs a window that is already shown, hence the round of events before it;
    // the one after delivers what the activation posted.
    QApplication::setActiveWindow(fenetre.get());
    Traiter();
}

CadreEmpreintes::~CadreEmpreintes()
{
    // The order matters: the form goes first, while the widget its bars are docked in still
    // exists, then the widget, and last the object that supplied the windows. The rounds of events
    // between them carry out deletions that were only posted.
    forme.reset();
    Traiter();
    fenetre.reset();
    Traiter();
    fenetres.reset();
    zbBarSetVirtualTime(false);
}

TzbBarItem* CadreEmpreintes::Item(const std::string& nom) const
{
    // The result is null for an unknown name as well as for a component that is not an item.
    // Bouton and Liste pass that null on.
    return dynamic_cast<TzbBarItem*>(forme->FindComponent(nom));
}

TzbBarButton* CadreEmpreintes::Bouton(const std::string& nom) const
{
    return dynamic_cast<TzbBarButton*>(Item(nom));
}

TzbBarListItem* CadreEmpreintes::Liste(const std::string& nom) const
{
    return dynamic_cast<TzbBarListItem*>(Item(nom));
}

TzbBarPopupMenu* CadreEmpreintes::PopupMenu(const std::string& nom) const
{
    for (int i = 0; i < manager->PopupMenuCount(); ++i)
        if (manager->PopupMenus(i)->Name() == nom)
            return manager->PopupMenus(i);
    // No popup menu has this name.
    return nullptr;
}

TzbBarControl* CadreEmpreintes::FenetreBarre(int i) const
{
    // Null when the bar has no window at the moment or has one of another class, so callers must
    // test it.
    return dynamic_cast<TzbBarControl*>(Barre(i)->Control());
}

TzbBarItemControl* CadreEmpreintes::Controle(TzbBarItemLinks* liens, const std::string& nomItem) const
{
    // Searches one set of links, because an item linked to a bar and to a menu has a separate
    // control in each. The first match wins, and links without an item are passed over.
    for (int i = 0; i < liens->Count(); ++i)
        if (liens->Items(i)->Item() && liens->Items(i)->Item()->Name() == nomItem)
            return liens->Items(i)->Control();
    return nullptr;
}

std::vector<TzbBarSubMenuControl*> CadreEmpreintes::Menus()
{
    std::vector<TzbBarSubMenuControl*> r;
    // The live list can still hold menus whose window is gone; these are filtered out so that
    // tests count only the open ones.
    for (TzbBarSubMenuControl* m : TzbBarSubMenuControl::LiveMenus())
        if (BarWindowExists(m))
            r.push_back(m);
    return r;
}

TzbBarSubMenuControl* CadreEmpreintes::DernierMenu()
{
    // The last entry of the filtered list, or null when no menu is open.
    auto m = Menus();
    return m.empty() ? nullptr : m.back();
}

TzbBarItemControl* CadreEmpreintes::EntreeMenu(TzbBarSubMenuControl* menu, const std::string& texte)
{
    // Accepts null so that the result of DernierMenu can be passed straight in.
    if (!menu)
        return nullptr;
    TzbBarItemLinks* l = menu->ItemLinks();
    // The caption goes through GetTextOf before the comparison, so texte must be in that form too
    // and not as written in the layout.
    for (int i = 0; i < l->Count(); ++i)
        if (GetTextOf(l->Items(i)->Caption()) == texte)
            return l->Items(i)->Control();
    return nullptr;
}

QImage CadreEmpreintes::Capture() const
{
    // Grabbing the frame renders it with its child widgets, docked bars included. Floating bars,
    // menus and hints are windows of their own and have to be painted on afterwards.
    QImage image = fenetre->grab().toImage();
    QPainter p(&image);
    // The other windows give their place in screen points, so this origin is subtracted: with the
    // frame at (10, 30), a menu at (60, 80) is painted at (50, 50). Whatever lies outside the
    // frame is cut off.
    const QPoint origine = fenetre->mapToGlobal(QPoint(0, 0));
    // Each window over its own shadow.
    auto dessiner = [&](TCustomzbBarWindow* w) {
        // A window need not have a shadow, and a shadow may have only some of its parts showing.
        if (TzbBarShadow* ombre = w->Shadow(); ombre && ombre->Visible())
            for (TzbBarShadowPart* part : ombre->Parts())
                if (part->isVisible())
                    p.drawImage(part->geometry().topLeft() - origine, part->grab().toImage());
        p.drawImage(w->geometry().topLeft() - origine, w->grab().toImage());
    };
    // A docked bar is not a window and is already in the picture, so only floating ones are drawn
    // here.
    for (int i = 0; i < manager->Bars()->Count(); ++i)
        if (TzbBarControl* b = FenetreBarre(i); b && b->isWindow() && b->isVisible())
            dessiner(b);
    // Menus come after the bars and in list order, so a later one covers those before it.
    for (TzbBarSubMenuControl* m : Menus())
        if (m->isVisible())
            dessiner(m);
    // Painted last, so that it lies on top of everything else.
    if (TzbBarHintWindow* h = zbBarHintWindow(); h && h->isVisible())
        p.drawImage(h->geometry().topLeft() - origine, h->grab().toImage());
    return image;
}

void AttendrePlace(const CadreEmpreintes& cadre)
{
    // Other platforms, such as offscreen, have no window manager to wait for.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QWidget* f = cadre.fenetre.get();
    (void)QTest::qWaitForWindowExposed(f, 2000);
    // The window manager frames the window after showing it: until then its screen points are wrong.
    (void)QTest::qWaitFor([f] { return f->frameGeometry() != f->geometry(); }, 2000);
}

void SauverEcran(const CadreEmpreintes& cadre, const std::string& nom)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    AttendrePlace(cadre);
    // Every floating bar and open menu must have reached the screen, or the photograph would miss
    // it.
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        if (TzbBarControl* b = cadre.FenetreBarre(i); b && b->isWindow() && b->isVisible())
            (void)QTest::qWaitForWindowExposed(b, 2000);
    for (TzbBarSubMenuControl* m : CadreEmpreintes::Menus())
        (void)QTest::qWaitForWindowExposed(m, 2000);
    Traiter();
    // The margin of 200 pixels to the right and below takes in menus and bars that stick out of
    // the frame: a frame of 800 x 600 gives a picture of 1000 x 800.
    const QRect zone = cadre.fenetre->frameGeometry().adjusted(0, 0, 200, 200);
    // Window 0 stands for the whole screen, so the zone is in screen points and includes windows
    // that do not belong to the frame.
    const QImage ecran =
        QGuiApplication::primaryScreen()->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height()).toImage();
    // Saved before any comparison, so the picture can be looked at even when the test fails or no
    // reference exists.
    ecran.save(QString::fromStdString(DossierCaptures() + "/ecran_" + nom));
    // A picture copied into tests/data/toolbar/xvfb/ is kept there (and approved again with
    // SUITE_APPROUVER_REFERENCES=1); it only catches a screen gone wrong as a whole, since
    // the window manager's frames may change.
    const std::filesystem::path reference = std::filesystem::path(SUITE_TEST_DATA) / "toolbar" / "xvfb" / ("ecran_" + nom);
    if (essai::Approuver()) {
        // Approval only renews a reference that is already there. To follow a new picture, its
        // file has to be put in the folder first.
        if (std::filesystem::exists(reference))
            ecran.save(QString::fromStdString(reference.string()));
    } else if (std::filesystem::exists(reference)) {
        const QImage attendu(QString::fromStdString(reference.string()));
        // Both pictures are brought to the same pixel format, so that a difference in how they
        // were stored does not count as a difference on the screen.
        EXPECT_LT(essai::PartDifferente(ecran.convertToFormat(QImage::Format_RGB32),
                                        attendu.convertToFormat(QImage::Format_RGB32)),
                  0.5)
            << reference;
    }
}

// ---- Input ----

namespace {
// The buttons held down between calls. A move sent after Appuyer carries them and so counts as a
// drag until Relacher.
Qt::MouseButtons g_boutons;
}

static void Souris(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton b)
{
    const QPoint global = w->mapToGlobal(local);
    // The real cursor is moved as well, for code that asks for its position instead of reading the
    // event.
    QCursor::setPos(global);
    // The state is updated before the event is built, as Qt expects: a press already includes its
    // button and a release no longer does.
    if (type == QEvent::MouseButtonPress)
        g_boutons |= b;
    else if (type == QEvent::MouseButtonRelease)
        g_boutons &= ~Qt::MouseButtons(b);
    // A left drag thus gives press (Left, held Left), move (NoButton, held Left) and release
    // (Left, nothing held).
    QMouseEvent e(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : b, g_boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Appuyer(QWidget* w, const QPoint& local, Qt::MouseButton b)
{
    Souris(w, QEvent::MouseButtonPress, local, b);
}

void Relacher(QWidget* w, const QPoint& local, Qt::MouseButton b)
{
    Souris(w, QEvent::MouseButtonRelease, local, b);
}

void DoubleCliquer(QWidget* w, const QPoint& local)
{
    // Only the second half of a double click: a test that needs the first press and release sends
    // them itself.
    Souris(w, QEvent::MouseButtonDblClick, local, Qt::LeftButton);
    Souris(w, QEvent::MouseButtonRelease, local, Qt::LeftButton);
}

void Deplacer(QWidget* w, const QPoint& local)
{
    Souris(w, QEvent::MouseMove, local, Qt::NoButton);
}

QPoint Centre(TCustomzbBarWindow* w, TzbBarItemControl* c)
{
    // The item's rectangle is relative to the client area while events use window points. A centre
    // of (20, 10) in a client area starting at (3, 3) gives (23, 13).
    return w->GetItemRect(c).center() + w->ClientArea().topLeft();
}

void DeplacerSur(TCustomzbBarWindow* w, TzbBarItemControl* c)
{
    Deplacer(w, Centre(w, c));
}

void Clic(TCustomzbBarWindow* w, TzbBarItemControl* c)
{
    // The press may close and destroy the window, as a menu entry can. The guarded pointer then
    // becomes null and the release is not sent.
    QPointer<TCustomzbBarWindow> garde(w);
    // Worked out once, before the events, since the control may no longer exist after the press.
    const QPoint p = Centre(w, c);
    // The pointer arrives before the button goes down, as with a real mouse, so the item is
    // already under it when pressed.
    Deplacer(w, p);
    Appuyer(w, p);
    if (garde)
        Relacher(w, p);
}

static void Cle(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods)
{
    QString texte;
    // Letters carry lower-case text, whatever the Shift state, as long as neither Ctrl nor Alt is
    // held: N gives "n", Ctrl+N gives no text. Other keys carry none and act by their code alone.
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        texte = QChar(key).toLower();
    QKeyEvent e(type, key, mods, texte);
    QApplication::sendEvent(w, &e);
}

QWidget* Tenant()
{
    // While something is dragged, the widget that grabbed the mouse receives its events wherever
    // the pointer is. The result is null when nothing holds it.
    return QWidget::mouseGrabber();
}

void BougerG(const QPoint& global, Qt::KeyboardModifiers mods)
{
    QWidget* t = Tenant();
    // Without a grab there is no drag to continue, so the call does nothing.
    if (!t)
        return;
    QCursor::setPos(global);
    // The left button is given as held in the event itself; these drags do not use the state kept
    // by Souris.
    QMouseEvent e(QEvent::MouseMove, t->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, mods);
    QApplication::sendEvent(t, &e);
}

void LacherG(const QPoint& global, Qt::KeyboardModifiers mods)
{
    QWidget* t = Tenant();
    if (!t)
        return;
    // The point comes from the event only: the cursor stays where the last BougerG put it. Ending
    // the grab is left to the widget that receives the release.
    QMouseEvent e(QEvent::MouseButtonRelease, t->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(t, &e);
}

void ToucheEnfoncee(QWidget* w, int key, Qt::KeyboardModifiers mods)
{
    Cle(w, QEvent::KeyPress, key, mods);
}

void ToucheRelachee(QWidget* w, int key, Qt::KeyboardModifiers mods)
{
    Cle(w, QEvent::KeyRelease, key, mods);
}

void Touche(QWidget* w, int key, Qt::KeyboardModifiers mods)
{
    // The same widget receives both events, so it must outlive the press. For a key that closes
    // it, ToucheEnfoncee is to be used alone.
    ToucheEnfoncee(w, key, mods);
    ToucheRelachee(w, key, mods);
}

std::string DossierCaptures()
{
    // The variable chooses the folder; without it the pictures go to a fixed one under the
    // temporary folder, where later runs overwrite those of the same name.
    const char* d = std::getenv("SUITE_CAPTURES");
    std::filesystem::path p = d ? std::filesystem::path(d) : std::filesystem::temp_directory_path() / "suite_captures";
    std::filesystem::create_directories(p);
    return p.string();
}

void Traiter()
{
    // Handling an event can post others, such as a repaint after a deletion, so one round is not
    // enough.
    for (int i = 0; i < 3; ++i) {
        // processEvents alone does not reliably carry out deleteLater, so those deletions are sent
        // explicitly, for all objects, before the other events.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

} // namespace essai_fenetres
