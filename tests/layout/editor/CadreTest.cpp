// The layout program's frame: its items with and without a document, the
// command routing, the recent files, the lists, the open dialog, the hand-off
// receiver and the Tools menu.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "CarteEssai.h"
#include "EssaiPV.h"
#include "editing/Demarrage.h"
#include "editing/LigneStatut.h"
#include "editing/ZoneMDI.h"
#include "foundation/Backup.h"
#include "foundation/NomsFichiers.h"
#include "primitives/widgets/PanelControl.h"
#include "layout/editor/Child.h"
#include "layout/editor/DlgOption.h"
#include "layout/editor/TableCommandes.h"
#include "layout/model/UnitesPV.h"
#include "layout/model/widgets/Dlg113.h"
#include "layout/output/widgets/Dial116.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/widgets/SaisieNombre.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "support/AutresSortes.h"
#include "support/ChampEnorme.h"
#include "support/ComparaisonImages.h"
#include "support/EntetesNombreux.h"
#include "support/StatutImpression.h"
#include "support/UnDocumentUneFenetre.h"

using namespace essai_pv;
using namespace toolbar;

namespace {

std::set<std::string> ItemsActifs(TMDI& mdi)
{
    std::set<std::string> r;
    for (int i = 0; i < mdi.Manager()->ItemCount(); ++i) {
        TzbBarItem* item = mdi.Manager()->Items(i);
        const bool commande = dynamic_cast<TzbBarButton*>(item) || dynamic_cast<TzbBarListItem*>(item)
            || dynamic_cast<TzbBarWindowItem*>(item);
        if (commande && item->Enabled() && item->Visible() == ivAlways)
            r.insert(item->Name());
    }
    return r;
}

std::string Fichier(Monde& monde, const std::string& nom)
{
    const auto p = monde.env.racine / "cartes" / nom;
    essai::EcrireTout(p, essai::CarteMinimale);
    return p.string();
}

} // namespace

TEST(TableCommandes, ChaqueTagEstRouteVersSonGestionnaire)
{
    std::set<std::string> noms;
    std::map<TRoute, std::set<int>> tags;
    for (const TCommandePV& c : CommandesPV()) {
        EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
        EXPECT_TRUE(tags[c.route].insert(c.tag).second) << c.nom << " " << c.tag;
        EXPECT_GE(c.categorie, 0);
        EXPECT_LT(c.categorie, 17);
    }
    const std::set<int> palette = {92,  200, 201, 202, 203, 204, 205, 206, 300, 303, 305, 325, 330, 335, 340, 341, 400,
                                   402, 403, 405, 406, 503, 600, 601, 602, 603, 604, 700, 701, 702, 810, 820, 825, 830,
                                   840, 850, 860, 1100, 1101, 1102};
    const std::set<int> document = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  46,
                                    47,  48,  49,  61,  62,  63,  65,  71,  72,  73,  74,  75,  311, 312, 313, 314,
                                    321, 322, 323, 331, 332, 333, 340, 341, 342, 343, 344, 350, 360, 361, 362, 364,
                                    510, 520, 530, 540, 550, 560};
    EXPECT_EQ(tags[TRoute::Palette], palette);
    EXPECT_EQ(tags[TRoute::Document], document);
    EXPECT_EQ(tags[TRoute::Outils], (std::set<int>{5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700}));
    EXPECT_EQ(tags[TRoute::Fenetre], (std::set<int>{4100, 4200, 4300, 4400, 4500}));
    EXPECT_EQ(tags[TRoute::Affichage], (std::set<int>{1000, 1100, 1200}));
    EXPECT_EQ(tags[TRoute::Recent], (std::set<int>{1, 2, 3}));
}

TEST(TableCommandes, LignesDesListesEtSeparateurs)
{
    const auto grille = LignesGrille(127, 63.5);
    const auto accro = LignesAccro(127, 63.5);
    ASSERT_EQ(grille.size(), 17u);
    ASSERT_EQ(accro.size(), 18u);
    EXPECT_EQ(grille[7], "-");
    EXPECT_EQ(grille[14], "-");
    EXPECT_EQ(grille[15], "[1.27 mm]");
    EXPECT_EQ(accro[15], "-");
    EXPECT_EQ(accro[14], "0.01 mm");
    EXPECT_EQ(accro[17], "[0.64 mm]");
    // A separator selects a neighbouring step.
    EXPECT_EQ(IndexGrilleDeLigne(7), 7);
    EXPECT_EQ(IndexGrilleDeLigne(14), 12);
    EXPECT_EQ(IndexGrilleDeLigne(16), 14);
    EXPECT_EQ(IndexAccroDeLigne(7), 7);
    EXPECT_EQ(IndexAccroDeLigne(14), 13);
    EXPECT_EQ(IndexAccroDeLigne(15), 13);
    EXPECT_EQ(IndexAccroDeLigne(17), 15);
    EXPECT_EQ(TexteLargeur(100), "1.0 mm");
    EXPECT_EQ(TexteLargeur(250), "2.5 mm");
}

TEST(Cadre, SansDocumentSeulesLesCommandesPermisesSontActives)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    EXPECT_EQ(mdi.windowTitle(), "PLAVIREX");
    EXPECT_EQ(ItemsActifs(mdi),
              (std::set<std::string>{"CM1", "CM2", "CM13", "MO5000", "MO5100", "MO5200", "zbBarListItemFenetre"}));
    EXPECT_EQ(mdi.Manager()->Bars()->Count(), NbBarresPV);
    for (int i = 0; i < NbBarresPV; ++i)
        EXPECT_NE(cadre.Barre(i), nullptr) << i;
    EXPECT_TRUE(mdi.Manager()->Bars()->GetItem(9)->IsMainMenu());
    // Commands that need a document do nothing without one.
    mdi.SBClick(400);
    mdi.ChildMenu(3);
    mdi.ChildMenu(61);
    EXPECT_TRUE(mdi.Childs().empty());
    EXPECT_TRUE(monde.boite.messages.empty());
    EXPECT_EQ(mdi.Pan3->text().toStdString(), TexteVersionInfo(VersionProgramme));
}

TEST(Cadre, NouveauDeuxFoisEtTousLesItemsActifs)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // With the mouse on the "Fichier" bar, then with its shortcut.
    ASSERT_TRUE(cadre.Cliquer(0, "CM1"));
    ASSERT_EQ(mdi.Childs().size(), 1u);
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    QApplication::sendEvent(mdi.ZoneMDI()->currentSubWindow()->widget(), &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier);
    QApplication::sendEvent(mdi.ZoneMDI()->currentSubWindow()->widget(), &relache);
    Traiter();
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Zoduv 0");
    EXPECT_EQ(mdi.Childs()[1]->Caption(), "Zoduv 1");
    EXPECT_EQ(mdi.ChildActif(), mdi.Childs()[1]);
    EXPECT_TRUE(mdi.ZoneMDI()->currentSubWindow()->isMaximized());
    // Every command is enabled, but the paste while the clipboard block is
    // empty, the save and undo items that follow the window (a new document
    // is not modified and has nothing to undo), and the footprint editor,
    // which is not in the program folder.
    const auto actifs = ItemsActifs(mdi);
    for (const TCommandePV& c : CommandesPV()) {
        if (c.route != TRoute::Recent) {
            const std::string nom = c.nom;
            EXPECT_EQ(actifs.count(c.nom),
                      nom == "CM62" || nom == "CM3" || nom == "SB602" || nom == "MO5700" ? 0u : 1u)
                << c.nom;
        }
    }
    for (const char* l : {NomListeGrille, NomListeAccro, NomListeZoom, NomComboLargeur, NomListeSelectionL})
        EXPECT_TRUE(actifs.count(l)) << l;
    // New documents are not recent files.
    EXPECT_EQ(Option.ancien[0], "");

    // The last window closed: back to the first state.
    mdi.ChildMenu(7);
    Traiter();
    EXPECT_TRUE(mdi.Childs().empty());
    EXPECT_EQ(ItemsActifs(mdi).size(), 7u);
    // The counter goes on.
    mdi.ChildMenu(1);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Zoduv 2");
}

TEST(Cadre, LesPalettesMettentLaFenetreDansSonMode)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    const std::pair<int, int> modes[] = {{400, 1}, {402, 2}, {201, 3}, {403, 4}, {1102, 5}, {340, 7}, {330, 8},
                                         {405, 9}, {406, 10}, {700, 14}, {701, 15}, {702, 16}, {1100, 20},
                                         {600, 21}, {204, 22}, {830, 23}, {840, 24}, {850, 25}, {860, 26},
                                         {603, 27}, {601, 28}};
    for (const auto& [tag, mode] : modes) {
        mdi.SBClick(tag);
        EXPECT_EQ(c->Mode(), mode) << tag;
        EXPECT_EQ(c->MDIStateTag(), tag);
    }
    // A tag in no row of the table ends the tool.
    mdi.SBClick(9999);
    EXPECT_EQ(c->Mode(), 0);
    // Clipboard block commands.
    mdi.ChildMenu(61);
    EXPECT_EQ(c->Mode(), 17);
    mdi.ChildMenu(63);
    EXPECT_EQ(c->Mode(), 19);
    // The grid-as-lines check button gives its state to the window.
    ASSERT_TRUE(cadre.Cliquer(1, "SB503"));
    EXPECT_TRUE(c->GrilleL);
    ASSERT_TRUE(cadre.Cliquer(1, "SB503"));
    EXPECT_FALSE(c->GrilleL);
    // A tool button clicked on its bar.
    ASSERT_TRUE(cadre.Cliquer(4, "SB400"));
    EXPECT_EQ(c->Mode(), 1);
    EXPECT_TRUE(mdi.Bouton("SB400")->Down());
    mdi.ReleverTousLesBouton();
    EXPECT_FALSE(mdi.Bouton("SB400")->Down());
}

// Every palette command becomes the window's current command, also one that
// opens a dialog or acts at once, so that the pressed button and the window's
// command agree, also when the window comes back to the front.
TEST(Cadre, ChaqueCommandeDePaletteDevientLaCommandeDeLaFenetre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    Traiter();
    TChild* a = mdi.ChildActif();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(cadre.Cliquer(4, "SB400"));
    EXPECT_EQ(a->MDIStateTag(), 400);
    ASSERT_TRUE(cadre.Cliquer(7, "SB300"));
    EXPECT_EQ(a->MDIStateTag(), 300);
    EXPECT_TRUE(mdi.Bouton("SB300")->Down());
    // The track tool no longer works under the pressed placement button.
    EXPECT_EQ(a->Mode(), 0);
    for (int tag : {200, 203, 206, 92, 503}) {
        mdi.SBClick(tag);
        EXPECT_EQ(a->MDIStateTag(), tag) << tag;
    }
    ASSERT_TRUE(cadre.Cliquer(7, "SB300"));
    // Another window, then back to the first: its command's button is down.
    mdi.ChildMenu(1);
    Traiter();
    TChild* b = mdi.ChildActif();
    ASSERT_NE(b, a);
    EXPECT_FALSE(mdi.Bouton("SB300")->Down());
    for (QMdiSubWindow* s : mdi.ZoneMDI()->subWindowList())
        if (s->widget() == a || s->isAncestorOf(a))
            mdi.ZoneMDI()->setActiveSubWindow(s);
    Traiter();
    ASSERT_EQ(mdi.ChildActif(), a);
    EXPECT_TRUE(mdi.Bouton("SB300")->Down());
    EXPECT_FALSE(mdi.Bouton("SB400")->Down());
}

// The width tool's scope list, opened on the "Piste" bar: its lines name the
// scopes, and a line chosen with the mouse sets the window's scope.
TEST(Cadre, LaListeDePorteeDeLaLargeurSeChoisitALaSouris)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    Traiter();
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    auto ouvrir = [&]() -> toolbar::TzbBarSubMenuControl* {
        if (!cadre.Cliquer(4, NomListeSelectionL))
            return nullptr;
        const auto menus = toolbar::TzbBarSubMenuControl::LiveMenus();
        return menus.empty() ? nullptr : menus.back();
    };
    auto cliquer = [&](toolbar::TzbBarSubMenuControl* menu, const std::string& ligne) {
        toolbar::TzbBarItemLinks* liens = menu->ItemLinks();
        for (int i = 0; i < liens->Count(); ++i)
            if (liens->Items(i)->Caption() == ligne && liens->Items(i)->Control()) {
                const QPoint p = menu->GetItemRect(liens->Items(i)->Control()).center() + menu->ClientArea().topLeft();
                Cadre::Souris(menu, QEvent::MouseMove, p, Qt::NoButton);
                Cadre::Souris(menu, QEvent::MouseButtonPress, p, Qt::LeftButton);
                Cadre::Souris(menu, QEvent::MouseButtonRelease, p, Qt::LeftButton);
                Traiter();
                return true;
            }
        return false;
    };
    toolbar::TzbBarSubMenuControl* menu = ouvrir();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> lignes;
    for (int i = 0; i < menu->ItemLinks()->VisibleItemCount(); ++i)
        lignes.push_back(menu->ItemLinks()->VisibleItems(i)->Caption());
    EXPECT_EQ(lignes, (std::vector<std::string>{"&Réseau", "&Piste", "&Segment", "&Choix"}));
    {
        // The "Piste" bar with the scope list open, as the user sees it.
        toolbar::TCustomzbBarWindow* piste = cadre.Barre(4);
        const QImage b = piste->grab().toImage();
        const QPoint o = piste->mapToGlobal(QPoint(0, 0));
        const QRect zone = QRect(o, b.size()).united(menu->geometry());
        QImage image(zone.size(), QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        QPainter peintre(&image);
        peintre.drawImage(o - zone.topLeft(), b);
        peintre.drawImage(menu->geometry().topLeft() - zone.topLeft(), menu->grab().toImage());
        peintre.end();
        image.save(essai::DossierSortie("layout_editor") + "/piste_portee_ouverte.png");
    }
    ASSERT_TRUE(cliquer(menu, "&Piste"));
    EXPECT_EQ(c->SelectionL, 1);
    EXPECT_EQ(mdi.Liste(NomListeSelectionL)->Caption(), "p");
    EXPECT_EQ(mdi.Item("SB403")->Hint(), "Changer la largeur de la piste");
    menu = ouvrir();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(cliquer(menu, "&Choix"));
    EXPECT_EQ(c->SelectionL, 4);
    EXPECT_EQ(mdi.Liste(NomListeSelectionL)->Caption(), "c");
}

TEST(Cadre, ListesDeGrilleAccrochageZoomLargeurEtPortee)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    TzbBarListItem* grille = mdi.Liste(NomListeGrille);
    EXPECT_EQ(grille->Caption(), "Gr:1 pas");
    grille->SetItemIndex(7);
    mdi.OnGrilleChange();
    EXPECT_EQ(c->IndexGrille, 7);
    EXPECT_EQ(grille->Caption(), "Gr:5 mm");
    EXPECT_EQ(grille->Hint(), "Ecartement de la grille");
    grille->SetItemIndex(14);
    mdi.OnGrilleChange();
    EXPECT_EQ(c->IndexGrille, 12);
    grille->SetItemIndex(16);
    mdi.OnGrilleChange();
    EXPECT_EQ(c->IndexGrille, 14);
    EXPECT_EQ(grille->Caption(), "Gr:[0.64 mm]");

    TzbBarListItem* accro = mdi.Liste(NomListeAccro);
    accro->SetItemIndex(15);
    mdi.OnAccroChange();
    EXPECT_EQ(c->IndexAccro, 13);
    EXPECT_EQ(accro->Caption(), "Ac:0.01 mm");

    TzbBarListItem* zoom = mdi.Liste(NomListeZoom);
    zoom->SetItemIndex(1);
    mdi.OnZoomChange();
    EXPECT_EQ(c->Zoom(), 0.5);
    EXPECT_EQ(zoom->Caption(), "x 0.5");
    mdi.SetBtnZoomCaption(12.3);
    EXPECT_EQ(zoom->Caption(), "x 12");
    EXPECT_EQ(zoom->ItemIndex(), -1);

    auto* largeur = dynamic_cast<TzbBarCombo*>(mdi.Item(NomComboLargeur));
    ASSERT_NE(largeur, nullptr);
    EXPECT_EQ(largeur->Items().size(), 24u);
    largeur->SetItemIndex(18);
    EXPECT_EQ(c->IndexLargeur, 18);
    EXPECT_EQ(largeur->Text(), "2.5 mm");

    TzbBarListItem* portee = mdi.Liste(NomListeSelectionL);
    portee->SetItemIndex(2);
    mdi.MenuSelectionLClick();
    EXPECT_EQ(c->SelectionL, 2);
    EXPECT_EQ(portee->Caption(), "s");
    EXPECT_EQ(mdi.Item("SB403")->Hint(), "Changer la largeur du segment");
    mdi.SetBtnSelectionL(3);
    EXPECT_EQ(portee->Caption(), "s") << "scope 3 leaves the caption";
    mdi.SetBtnSelectionL(4);
    EXPECT_EQ(portee->Caption(), "c");
}

TEST(Cadre, LaListeDeZoomGardeSaLargeurEtSesVoisinsNeBougentPas)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    Traiter();
    toolbar::TCustomzbBarWindow* ecran = cadre.Barre(2);
    ASSERT_NE(ecran, nullptr);
    auto position = [&](const std::string& nom) {
        toolbar::TzbBarItemLinks* liens = ecran->ItemLinks();
        for (int i = 0; i < liens->Count(); ++i)
            if (liens->Items(i)->Item()->Name() == nom && liens->Items(i)->Control())
                return ecran->GetItemRect(liens->Items(i)->Control());
        return QRect();
    };
    std::set<int> largeurs, suivants;
    for (double zoom : {0.5, 4.8, 8.0, 12.0, 0.2, 300.0, 1.0}) {
        mdi.SetBtnZoomCaption(zoom);
        Traiter();
        largeurs.insert(position(NomListeZoom).width());
        suivants.insert(position("SB205").left());
    }
    EXPECT_EQ(largeurs.size(), 1u) << "the zoom list keeps one width";
    EXPECT_EQ(suivants.size(), 1u) << "the button after it stays in place";
}

TEST(Cadre, ClicEchapClicSurFichierPuisCtrlO)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    int ouvertures = 0;
    mdi.ChoisirFichiers = [&](const std::string&) {
        ++ouvertures;
        return std::vector<std::string>{};
    };
    auto menus = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<toolbar::TzbBarSubMenuControl*>(w) && w->isVisible())
                ++n;
        return n;
    };
    auto touche = [&](int k, Qt::KeyboardModifiers m) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : &mdi;
        QKeyEvent appui(QEvent::KeyPress, k, m), relache(QEvent::KeyRelease, k, m);
        QApplication::sendEvent(cible, &appui);
        QApplication::sendEvent(cible, &relache);
        Traiter();
    };
    const int barreMenu = NbBarresPV - 1;
    ASSERT_TRUE(cadre.Cliquer(barreMenu, "SubFichier"));
    EXPECT_EQ(menus(), 1);
    touche(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(menus(), 0);
    // The second click opens the menu again instead of only lighting its title.
    ASSERT_TRUE(cadre.Cliquer(barreMenu, "SubFichier"));
    EXPECT_EQ(menus(), 1);
    touche(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(menus(), 0);
    // And the shortcuts work again.
    touche(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(ouvertures, 1);
}

TEST(Cadre, LesFichiersRecentsTournentEtSurviventAuRedemarrage)
{
    Monde monde;
    const std::string a = Fichier(monde, "Alim.pv5"), b = Fichier(monde, "Ampli.pv5"), c = Fichier(monde, "Cde.pv5"),
                      d = Fichier(monde, "Diode.pv5");
    {
        Cadre cadre;
        TMDI& mdi = *cadre.mdi;
        for (const std::string& f : {a, b, c})
            mdi.OuvrirDocument(f, gcOuvrir, true, true);
        EXPECT_EQ(Option.ancien, (TListeRecents{c, b, a}));
        mdi.OuvrirDocument(b, gcOuvrir, true, true); // second: swaps with the first
        EXPECT_EQ(Option.ancien, (TListeRecents{b, c, a}));
        mdi.OuvrirDocument(d, gcOuvrir, true, true); // new: the third goes
        EXPECT_EQ(Option.ancien, (TListeRecents{d, b, c}));
        EXPECT_EQ(mdi.Item("F1")->Caption(), FileNameCourt(d));
        EXPECT_EQ(mdi.Item("F3")->Visible(), ivAlways);
        cadre.Fermer();
    }
    Option = TOption{};
    Cadre cadre;
    EXPECT_EQ(Option.ancien, (TListeRecents{d, b, c}));
    EXPECT_EQ(cadre.mdi->Item("F2")->Caption(), FileNameCourt(b));
    EXPECT_TRUE(cadre.mdi->Item("F2")->Enabled()) << "recent files are enabled without a document";
    EXPECT_EQ(cadre.mdi->windowTitle().toStdString(), "Cliquer dans la fenêtre pour ouvrir le dernier fichier: " + d);
    // A recent file opened from its item.
    cadre.mdi->MenuOldFichierClick(3);
    ASSERT_EQ(cadre.mdi->Childs().size(), 1u);
    EXPECT_EQ(cadre.mdi->Childs()[0]->Chemin(), c);
    EXPECT_EQ(Option.ancien, (TListeRecents{c, b, d}));
    // The offer gives way to the opened layout, maximised.
    EXPECT_EQ(cadre.mdi->windowTitle().toStdString(), "PLAVIREX - [" + ExtractFileName(c) + "]");
}

TEST(Cadre, UnClicSurLeCadreVideOuvreLeDernierFichierOuUnNouveau)
{
    Monde monde;
    const std::string a = Fichier(monde, "a.pv5");
    Option.ancien = {(monde.env.racine / "disparu.pv5").string(), a, ""};
    EcrireOptionPerso();
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    EXPECT_EQ(mdi.windowTitle(), "PLAVIREX") << "the offer needs an existing file";
    EXPECT_TRUE(mdi.PremierClic());
    QWidget* fond = mdi.ZoneMDI()->viewport();
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    ASSERT_EQ(monde.boite.Textes().size(), 1u);
    EXPECT_EQ(monde.boite.Textes()[0], "Le fichier: " + Option.ancien[0] + "\nest introuvable.");
    EXPECT_TRUE(mdi.Childs().empty());
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::RightButton);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Zoduv 0");
    EXPECT_FALSE(mdi.PremierClic());
}

// A board whose size line begins with megabytes of letters, or one of
// whose component blocks has a name of a megabyte: the frame refuses it at
// once, naming the file and the line, and the board already open stays as
// it was.
TEST(Cadre, UnChampEnormeEstRefuseSansFigerLeProgramme)
{
    Monde monde;
    const std::string a = Fichier(monde, "a.pv5");
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.OuvrirDocument(a, gcOuvrir, true, true);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    TChild* ouverte = mdi.Childs()[0];
    const std::string abime = (monde.env.racine / "cartes" / "abîmé.pv5").string();
    const std::string exemple = std::string(SUITE_TEST_DATA) + "/layout/carte_essai.pv5";
    const auto ouvrir = [&](const std::string& chemin) {
        mdi.OuvrirDocument(chemin, gcOuvrir, true, true);
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0], ouverte);
        EXPECT_EQ(ouverte->Chemin(), a);
        EXPECT_FALSE(ouverte->Modifie());
    };
    essai::ChampEnormeRefuse(exemple, "\xA4#Zoduv\xA4\r\n", abime, monde.boite, ouvrir);
    essai::EnteteEnormeRefuse(exemple, "\xA4#Composant\xB7" "3\xA4", "#Composant\xB7",
                              "#NombreComposant compte 4 blocs : le bloc " + essai::NomCite("#Composant\u00B7")
                                  + " n'est pas compt\u00E9",
                              abime, monde.boite, ouvrir);
    EXPECT_TRUE(monde.boite.messages.empty());
}

// A board whose first component block holds 160,000 sections of names of
// their own (two megabytes) opens at once in a window; written with the
// first of them again after the last, it is refused as soon, naming both
// lines, and nothing more opens.
TEST(Cadre, DesMilliersDeSectionsDansUnBlocNeFigentPasLeProgramme)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string document = essai::OctetsFichier(std::string(SUITE_TEST_DATA) + "/layout/carte_essai.pv5");
    for (const bool doubler : {false, true}) {
        SCOPED_TRACE(doubler);
        const essai::TEntetesNombreux e = essai::EntetesNombreux(document, 160'000, doubler);
        const std::string chemin = (monde.env.racine / "cartes" / (doubler ? "double.pv5" : "entetes.pv5")).string();
        essai::EcrireTout(chemin, e.texte);
        const auto debut = std::chrono::steady_clock::now();
        mdi.OuvrirDocument(chemin, gcOuvrir, true, true);
        // Well under a second here; comparing the names took minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0]->Chemin(), (monde.env.racine / "cartes" / "entetes.pv5").string());
        EXPECT_EQ(mdi.Childs()[0]->Zoduv().LCom.Count(), 4);
        if (doubler)
            EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{"Fichier " + chemin + ", ligne " + e.refus});
        else
            EXPECT_TRUE(monde.boite.messages.empty());
    }
}

TEST(Cadre, LeDialogueOuvrirOuvreCeQuIlConnait)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    EXPECT_EQ(mdi.DernierDossier, OptionDossier.PV_RepTyp);
    const std::string pv5 = Fichier(monde, "carte.pv5"), bak = Fichier(monde, "carte-0-pv5.bak"),
                      txt = Fichier(monde, "notes.txt");
    std::string dossierPropose;
    mdi.ChoisirFichiers = [&](const std::string& dossier) {
        dossierPropose = dossier;
        return std::vector<std::string>{pv5, txt, bak};
    };
    mdi.ChildMenu(2);
    EXPECT_EQ(dossierPropose, OptionDossier.PV_RepTyp);
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(mdi.Childs()[0]->Chemin(), pv5);
    EXPECT_EQ(mdi.Childs()[1]->Chemin(), bak);
    EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{"Format de fichier inconnu\n" + txt});
    EXPECT_EQ(mdi.DernierDossier, (monde.env.racine / "cartes").string() + "/");

    // An old layout first: refused, nothing opened.
    monde.boite.messages.clear();
    const std::string ancien = Fichier(monde, "vieux.pv3");
    mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{ancien, pv5}; };
    mdi.ChildMenu(2);
    EXPECT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(monde.boite.messages.size(), 1u);
    // Cancelled.
    mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{}; };
    mdi.ChildMenu(2);
    EXPECT_EQ(mdi.Childs().size(), 2u);
}

// "Ouvrir" of a document of another kind of the suite: refused with its
// name, no window.
TEST(Cadre, OuvrirUnFichierDUneAutreSorteLeRefuseEnLeNommant)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::AutresSortesOuvertesRefusees(".pv5", monde.env.racine, monde.boite, [&](const std::string& chemin) {
        mdi.ChoisirFichiers = [chemin](const std::string&) { return std::vector<std::string>{chemin}; };
        mdi.ChildMenu(2);
        EXPECT_TRUE(mdi.Childs().empty());
        EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{"Format de fichier inconnu\n" + chemin});
    });
}

TEST(Cadre, LeRecepteurOuvreSelonLExtension)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // The imports show their dialog on the window being made.
    std::vector<std::string> titres;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        titres.push_back(d.windowTitle().toStdString());
        return int(QDialog::Rejected);
    };
    mdi.RecevoirFichier("/netlists/alim.tra");
    mdi.RecevoirFichier("/netlists/alim.NET");
    mdi.RecevoirFichier("/cartes/alim.pv5");
    mdi.RecevoirFichier("/cartes/alim.doc");
    // The cancelled imports leave no window.
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0]->Genre(), gcOuvrir);
    EXPECT_EQ(titres, (std::vector<std::string>{"PLAVIREX / Importer une netlist / alim.tra",
                                                "PLAVIREX / Importer une netlist / alim.NET"}));
    // A file that could not be read is no recent file.
    EXPECT_EQ(Option.ancien[0], "");
}

// A transfer file or a netlist handed over to the running program, its import
// cancelled: no window is left for it, and Ctrl+S saves the board that was
// open under its own choice, never a board under the netlist's name. The
// import gone through gives a board named after the layout, which Ctrl+S
// writes as such.
TEST(Cadre, UnImportAnnuleNeLaissePasDeCarteAuNomDeLaNetlist)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string import = std::string(SUITE_TEST_DATA) + "/layout/import/";
    const auto net = monde.env.racine / "net";
    std::filesystem::create_directories(net);
    for (const char* nom : {"essai.tra", "essai.cmp", "essai.net"})
        std::filesystem::copy_file(import + nom, net / nom);
    OptionDossier.PV_RepNet = net.string() + "/";
    OptionDossier.PV_RepEmp1 = import + "riroreraz1";
    OptionDossier.PV_RepEmp2 = import + "riroreraz2";
    const auto typon = monde.env.racine / "typon";
    std::filesystem::create_directories(typon);
    OptionDossier.PV_RepTyp = typon.string();
    auto fichiers = [&] {
        std::set<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(typon))
            r.insert(e.path().filename().string());
        return r;
    };
    bool accepter = false;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        auto* dlg = qobject_cast<TDlg113*>(&d);
        if (!dlg || !accepter)
            return int(QDialog::Rejected);
        dlg->BimpClick();
        return dlg->result();
    };

    ASSERT_TRUE(cadre.Cliquer(0, "CM1"));
    ASSERT_EQ(mdi.Childs().size(), 1u);
    for (const char* nom : {"essai.tra", "essai.net"}) {
        SCOPED_TRACE(nom);
        mdi.RecevoirFichier((net / nom).string());
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0]->Caption(), "Zoduv 0");
        EXPECT_EQ(mdi.ChildActif(), mdi.Childs()[0]);
    }
    // Edited, so that its save item is on.
    mdi.Childs()[0]->FichierSale();
    std::string propose;
    mdi.Childs()[0]->ChoisirFichierSauvegarde = [&](const std::string&, const std::string& nom) {
        propose = nom;
        return (typon / "zoduv.pv5").string();
    };
    CtrlS(mdi);
    EXPECT_EQ(propose, "Zoduv 0");
    // The board and its copy 0, nothing named after the netlist.
    EXPECT_EQ(fichiers(), (std::set<std::string>{"zoduv.pv5", "zoduv-0-pv5.bak"}));

    accepter = true;
    mdi.RecevoirFichier((net / "essai.tra").string());
    ASSERT_EQ(mdi.Childs().size(), 2u);
    TChild* importe = mdi.ChildActif();
    ASSERT_EQ(importe, mdi.Childs()[1]);
    EXPECT_EQ(importe->Zoduv().LCom.Count(), 3);
    EXPECT_EQ(importe->Caption(), (typon / "essai.pv5").string());
    EXPECT_FALSE(importe->SansTitre());
    importe->FichierSale();
    bool demande = false;
    importe->ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        demande = true;
        return std::string();
    };
    CtrlS(mdi);
    EXPECT_FALSE(demande);
    EXPECT_EQ(fichiers(), (std::set<std::string>{"essai.pv5", "essai-0-pv5.bak", "zoduv.pv5", "zoduv-0-pv5.bak"}));
}

// A netlist or a transfer file handed over while a window holds the board of
// its name (typon/NAME.pv5): the import goes into that window, brought to the
// front, as the window's own import command would do it (an update, the
// window modified, its undo kept); no second window on the board. Holding
// changes not saved, the window asks first, and No leaves all as it was.
TEST(Cadre, UnImportSurUneCarteOuverteVaDansSaFenetre)
{
    using platform::ReponseMessage;
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string import = std::string(SUITE_TEST_DATA) + "/layout/import/";
    const auto net = monde.env.racine / "net";
    std::filesystem::create_directories(net);
    for (const char* nom : {"essai.tra", "essai.cmp", "essai.net"})
        std::filesystem::copy_file(import + nom, net / nom);
    OptionDossier.PV_RepNet = net.string() + "/";
    OptionDossier.PV_RepEmp1 = import + "riroreraz1";
    OptionDossier.PV_RepEmp2 = import + "riroreraz2";
    const auto typon = monde.env.racine / "typon";
    std::filesystem::create_directories(typon);
    OptionDossier.PV_RepTyp = typon.string();
    const std::string carte = (typon / "essai.pv5").string();
    const std::string autre = Fichier(monde, "autre.pv5");

    struct TVu {
        std::string titre;
        int format, actualiser;
        std::string edit1;
    };
    std::vector<TVu> vus;
    bool accepter = true;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        auto* dlg = qobject_cast<TDlg113*>(&d);
        if (!dlg)
            return int(QDialog::Rejected);
        vus.push_back({d.windowTitle().toStdString(), dlg->Format, dlg->Actualiser, dlg->Edit1->text().toStdString()});
        if (!accepter)
            return int(QDialog::Rejected);
        if (dlg->Format == 0) {
            // The fixture's footprints are named through the correspondence file.
            dlg->CB1->setChecked(true);
            dlg->Edit3->setText(QString::fromStdString(import + "standart.cor"));
        }
        dlg->BimpClick();
        return dlg->result();
    };
    auto fenetres = [&] {
        TzbBarListItem* liste = mdi.Liste(NomListeFenetre);
        liste->OnGetData(liste);
        return liste->Items();
    };

    const struct {
        const char* nom;
        int format;
        std::string edit1;
    } cas[] = {{"essai.net", 0, (net / "essai.cmp").string()}, {"essai.tra", 1, (net / "essai.tra").string()}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string recu = (net / c.nom).string();
        // The board holds R1 at 1k and X9, which the netlist no longer has.
        {
            TTypon t;
            TComposant* r1 = carte::Composant(t, "R1", "1k", 3, {5080, 5080});
            carte::Pad(*r1, 1, {5080, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
            carte::Pad(*r1, 2, {6096, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
            carte::Composant(t, "X9", "", 3, {0, 0});
            t.NomFichier = carte;
            t.EcrireFichier();
        }
        const std::string surDisque = essai::LireTout(carte);
        mdi.RecevoirFichier(carte);
        mdi.RecevoirFichier(autre);
        ASSERT_EQ(mdi.Childs().size(), 2u);
        TChild* a = mdi.Childs()[0];
        TChild* b = mdi.Childs()[1];
        ASSERT_EQ(mdi.ChildActif(), b);
        monde.boite.messages.clear();
        vus.clear();

        // Unmodified: imported into it at once.
        mdi.RecevoirFichier(recu);
        ASSERT_EQ(mdi.Childs().size(), 2u) << "no second window on the board";
        EXPECT_EQ(mdi.Childs()[0], a);
        EXPECT_EQ(mdi.ChildActif(), a) << "the window that holds the board comes to the front";
        ASSERT_EQ(vus.size(), 1u);
        EXPECT_EQ(vus[0].titre, std::string("PLAVIREX / Importer une netlist / ") + c.nom);
        EXPECT_EQ(vus[0].format, c.format);
        EXPECT_EQ(vus[0].actualiser, 1);
        EXPECT_EQ(vus[0].edit1, c.edit1);
        TTypon& d = a->Zoduv();
        EXPECT_EQ(d.LCom.ChercherNom("X9"), nullptr);
        ASSERT_NE(d.LCom.ChercherNom("R1"), nullptr);
        EXPECT_EQ(d.LCom.ChercherNom("R1")->Champ(2).Text, "10k");
        EXPECT_EQ(d.LCom.Count(), 3);
        EXPECT_TRUE(a->Modifie());
        EXPECT_FALSE(a->SansTitre());
        EXPECT_EQ(a->Caption(), carte);
        EXPECT_EQ(fenetres(), (std::vector<std::string>{carte, autre}));
        EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.Textes().front();
        EXPECT_EQ(essai::LireTout(carte), surDisque) << "the import is the window's, not yet the file's";

        // Holding changes (a deletion it can undo): asked first.
        TComposant* enleve = d.LCom.ChercherNom("R1");
        a->Undo.ValiderUndo(3).ListC.Add(enleve);
        d.LCom.Remove(enleve);
        const int composants = d.LCom.Count();
        mdi.Activer(b);
        Traiter();
        const std::string question = "Le fichier " + carte + " a été modifié, mais pas sauvé.\n\nImporter " + c.nom
                                     + " dans ce typon avec ses modifications ?";
        for (const ReponseMessage reponse : {ReponseMessage::Non, ReponseMessage::Oui}) {
            SCOPED_TRACE(reponse == ReponseMessage::Oui ? "Oui" : "Non");
            monde.boite.messages.clear();
            monde.boite.reponses = {reponse};
            vus.clear();
            mdi.RecevoirFichier(recu);
            ASSERT_EQ(monde.boite.Textes(), std::vector<std::string>{question});
            EXPECT_EQ(monde.boite.messages[0].boutons, platform::BoutonsMessage::OuiNon);
            ASSERT_EQ(mdi.Childs().size(), 2u);
            EXPECT_EQ(fenetres(), (std::vector<std::string>{carte, autre}));
            EXPECT_TRUE(a->Modifie());
            if (reponse == ReponseMessage::Non) {
                EXPECT_TRUE(vus.empty()) << "no import";
                EXPECT_EQ(mdi.ChildActif(), b);
                EXPECT_EQ(a->Zoduv().LCom.Count(), composants);
            } else {
                EXPECT_EQ(vus.size(), 1u);
                EXPECT_EQ(mdi.ChildActif(), a);
                ASSERT_NE(a->Zoduv().LCom.ChercherNom("R1"), nullptr) << "R1 imported again";
                // The deletion can still be undone, as after the window's own import.
                EXPECT_TRUE(a->Undo.Disponible);
                EXPECT_TRUE(mdi.Item("SB602")->Enabled());
            }
        }
        EXPECT_EQ(essai::LireTout(carte), surDisque);
        for (TChild* f : mdi.Childs())
            f->FermerSansQuestion();
        Traiter();
    }
}

// A layout handed over by a second start is shown whole, as the open command
// shows it, not at zoom x1 in a corner.
TEST(Cadre, UnDocumentRecuEstAjusteCommeParOuvrir)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // A board with objects: an empty one has no extent to fit.
    const std::string pv5 = (monde.env.racine / "cartes" / "carte.pv5").string();
    const std::string recue = (monde.env.racine / "cartes" / "recue.pv5").string();
    std::filesystem::create_directories(monde.env.racine / "cartes");
    std::filesystem::copy_file(std::string(SUITE_TEST_DATA) + "/layout/carte_essai.pv5", pv5);
    std::filesystem::copy_file(pv5, recue);
    mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{pv5}; };
    mdi.ChildMenu(2);
    // Another file: the same one would bring its window to the front.
    mdi.RecevoirFichier(recue);
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_NE(mdi.Childs()[0]->Zoom(), 1.0) << "the fixture must not fit at x1";
    EXPECT_EQ(mdi.Childs()[1]->Zoom(), mdi.Childs()[0]->Zoom());
}

TEST(Cadre, UnProgrammeFrereAbsentEtLesFenetres)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // The sibling is named as the user knows it, without a Windows ending;
    // not in the program folder, it is not offered.
    EXPECT_EQ(mdi.Item("MO5700")->Caption(), "&Riroreraz");
    EXPECT_FALSE(mdi.Item("MO5700")->Enabled());
    EXPECT_EQ(mdi.Item("MO5700")->Hint(), "Riroreraz n'est pas installé");
    // There but no program: said when clicked.
    std::ofstream(monde.dossierProgramme / "riroreraz") << "rien";
    std::filesystem::permissions(monde.dossierProgramme / "riroreraz",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    mdi.ChildMenu(1);
    EXPECT_TRUE(mdi.Item("MO5700")->Enabled());
    EXPECT_EQ(mdi.Item("MO5700")->Hint(), "Riroreraz");
    mdi.MenuOutilsClick(5700);
    ASSERT_EQ(monde.boite.Textes().size(), 1u);
    EXPECT_EQ(monde.boite.Textes()[0], (monde.dossierProgramme / "riroreraz").string() + ": Exécution impossible");

    mdi.ChildMenu(1);
    mdi.MenuFenetreClick(4500);
    Traiter();
    for (TChild* c : mdi.Childs())
        EXPECT_TRUE(mdi.SousFenetre(c)->isMinimized());
    mdi.MenuFenetreClick(4100);
    Traiter();
    for (TChild* c : mdi.Childs())
        EXPECT_FALSE(mdi.SousFenetre(c)->isMaximized());
    TzbBarListItem* fenetres = mdi.Liste(NomListeFenetre);
    fenetres->OnGetData(fenetres);
    EXPECT_EQ(fenetres->Items(), (std::vector<std::string>{"Zoduv 0", "Zoduv 1"}));
}

TEST(Cadre, LesOptionsModifieesSAppliquentAuCadre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    c->ChangerGrille(3);
    int page = -1;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlgOption&>(d);
        page = dlg.Pages->currentIndex();
        dlg.CB310->setChecked(false);
        dlg.CB335->setChecked(false);
        dlg.CB600->setChecked(true);
        dlg.CB600Click();
        dlg.SN600->SetValeurI(12);
        dlg.SNG1->SetValeurR(2);
        dlg.BitBtn1Click();
        return d.result();
    };
    mdi.MenuOutilsClick(5000);
    EXPECT_EQ(page, 0);
    EXPECT_FALSE(mdi.LigneStatut()->isVisible());
    EXPECT_FALSE(mdi.Manager()->ShowHint());
    EXPECT_TRUE(mdi.Timer2->isActive());
    EXPECT_EQ(mdi.Timer2->interval(), 12 * 60000);
    EXPECT_EQ(Option.grille1, 200);
    EXPECT_EQ(mdi.Liste(NomListeGrille)->Items()[15], "[2 mm]");
    // A user step changed: the window falls back to the first grid step.
    EXPECT_EQ(c->IndexGrille, 0);
    EXPECT_EQ(mdi.Liste(NomListeGrille)->Caption(), "Gr:1 pas");

    // Cancelled: nothing applied.
    mdi.ExecuterDialogue = [](QDialog&) { return int(QDialog::Rejected); };
    Option.aff_status = true;
    mdi.MenuOption(1);
    EXPECT_FALSE(mdi.LigneStatut()->isVisible());
}

TEST(Cadre, ReinitialiserLesPalettesSansQuitter)
{
    Monde monde;
    const std::string fichierBarres = GetFichierIni(FichierIniBarres);
    {
        Cadre cadre;
        cadre.Fermer();
    }
    ASSERT_TRUE(std::filesystem::exists(fichierBarres)) << "the layout is written at exit";
    {
        Cadre cadre;
        cadre.mdi->ChildMenu(1);
        monde.boite.reponseParDefaut = platform::ReponseMessage::Non;
        cadre.mdi->MenuAffichageClick(1100);
        ASSERT_EQ(monde.boite.Textes().size(), 1u);
        EXPECT_TRUE(cadre.mdi->isVisible());
        EXPECT_FALSE(std::filesystem::exists(fichierBarres));
        cadre.Fermer();
    }
    EXPECT_FALSE(std::filesystem::exists(fichierBarres)) << "not written back at exit";
    EXPECT_TRUE(std::filesystem::exists(GetFichierIni(FichierIniOptions)));
}

TEST(Cadre, LesOperationsDeLaFenetreSurLaLigneDEtat)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.SetBtnFace(1);
    EXPECT_EQ(mdi.Pan2->text(), "Compo.");
    EXPECT_EQ(mdi.GlypheFaceCourante.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(mdi.GlypheFaceCourante.pixel(16, 5), qRgb(192, 192, 192));
    mdi.SetBtnFace(0);
    EXPECT_EQ(mdi.Pan2->text(), "Cuivre");
    EXPECT_EQ(mdi.GlypheFaceCourante.pixel(5, 5), qRgb(0, 128, 0));
    mdi.SetPanDetection(false);
    EXPECT_EQ(mdi.Pan4->text(), "d");
    EXPECT_TRUE(mdi.Pan4->font().bold());
    mdi.SetPanDetection(true);
    EXPECT_EQ(mdi.Pan4->text(), "-");
    mdi.SetBtnCouches({true, false, true, true, false});
    EXPECT_FALSE(mdi.SBfaceCu->isChecked());
    EXPECT_TRUE(mdi.SBfaceCo->isChecked());
    EXPECT_TRUE(mdi.SBChamp->isChecked());
    mdi.SetHintCouches({true, false, true, true, false}, 0);
    EXPECT_EQ(mdi.SBfaceCu->toolTip(), "Cacher le côté cuivre");
    EXPECT_EQ(mdi.SBfaceCo->toolTip(), "Afficher le côté composant");
    EXPECT_EQ(mdi.Item("SB206")->Hint(), "Changer de face --> composant");

    // A refusal of a tool: beep, message, cleared by the timer.
    Buzzer("Bouton non actif actuellement");
    EXPECT_EQ(mdi.Pan3->text(), "Bouton non actif actuellement");
    EXPECT_TRUE(mdi.LigneStatut()->Timer1->isActive());
    mdi.LigneStatut()->Timer1Timer();
    EXPECT_EQ(mdi.Pan3->text(), "");

    // The unit button cycles mm, cm, pas; a window starts in pas.
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    EXPECT_EQ(c->Unite, 3);
    mdi.SB250->click();
    EXPECT_EQ(c->Unite, 0);
    mdi.SB250->click();
    EXPECT_EQ(c->Unite, 1);
    mdi.SB250->click();
    EXPECT_EQ(c->Unite, 3);
}

TEST(Cadre, LaFermetureEcritLesOptions)
{
    Monde monde;
    {
        Cadre cadre;
        ASSERT_TRUE(std::filesystem::exists(monde.FichierOptions()));
        std::filesystem::remove(monde.FichierOptions());
        cadre.mdi->ChildMenu(13);
        Traiter();
        EXPECT_FALSE(cadre.mdi->isVisible());
        cadre.mdi.reset();
    }
    EXPECT_TRUE(std::filesystem::exists(monde.FichierOptions()));
}

TEST(Cadre, CommandesOptimisationOuvrentLeursDialogues)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    std::vector<std::string> ouverts;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        ouverts.push_back(d.objectName().toStdString());
        return int(QDialog::Rejected);
    };
    for (int tag : {342, 350, 361, 550})
        mdi.ChildMenu(tag);
    EXPECT_EQ(ouverts, (std::vector<std::string>{"Dlg132", "Dlg124", "Dlg107", "Dlg123"}));
    // A new layout has no component: no table, a message.
    mdi.ChildMenu(362);
    EXPECT_EQ(ouverts.size(), 4u);
    ASSERT_FALSE(monde.boite.messages.empty());
    EXPECT_EQ(monde.boite.messages.back().texte, "Aucun composant à éditer");
    EXPECT_FALSE(mdi.Childs()[0]->Modifie());
}

// Ctrl+P to a PDF file: the board's own name with its face is proposed,
// and the frame's status line says where the file went.
TEST(CadrePV, LImpressionEnPdfDitOuVaLeFichier)
{
    Monde monde;
    const std::string carte = Fichier(monde, "Alim.pv5");
    auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    std::vector<std::string> propositions;
    pdf->ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return p;
    };
    AnnoncerImpressions(*pdf);
    platform::DefinirImprimante(std::move(pdf));
    {
        Cadre cadre;
        TMDI& mdi = *cadre.mdi;
        mdi.OuvrirDocument(carte, gcOuvrir, true, true);
        ASSERT_EQ(mdi.Childs().size(), 1u);
        mdi.Childs()[0]->ExecuterDialogue = [](QDialog& d) {
            auto* p = dynamic_cast<TDlg116*>(&d);
            if (!p) return int(QDialog::Rejected);
            p->RB2->click();
            QTest::mouseClick(p->BtnPrint, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            return p->result();
        };
        mdi.Item("CM12")->Click();
        const std::string attendu = (monde.env.racine / "cartes" / "Alim-composant.pdf").string();
        EXPECT_EQ(propositions, std::vector<std::string>{attendu});
        EXPECT_TRUE(std::filesystem::exists(attendu));
        TLigneStatut* ligne = mdi.LigneStatut();
        EXPECT_EQ(ligne->Texte(ligne->PanneauMessage()), "Impression enregistrée dans " + attendu);
        ligne->grab().save(essai::DossierSortie("layout_editor") + "/statut_impression_pdf.png");
        cadre.Fermer();
    }
    platform::DefinirImprimante(nullptr);
}

// Ctrl+P again and again: a print that fails or is cancelled leaves no word
// of the file the one before wrote.
TEST(CadrePV, UneImpressionRateeNeDitPlusOuEstAlleeLaPrecedente)
{
    Monde monde;
    const std::string carte = Fichier(monde, "Alim.pv5");
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.OuvrirDocument(carte, gcOuvrir, true, true);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    mdi.Childs()[0]->ExecuterDialogue = [](QDialog& d) {
        auto* p = dynamic_cast<TDlg116*>(&d);
        if (!p) return int(QDialog::Rejected);
        QTest::mouseClick(p->BtnPrint, Qt::LeftButton);
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        return p->result();
    };
    essai::VerifierStatutApresImpressions(monde.env.racine, *mdi.LigneStatut(), monde.boite,
                                          [&] { mdi.Item("CM12")->Click(); });
    cadre.Fermer();
}

namespace {

essai::TProgrammeDocuments DocumentsPV(Monde& monde, TMDI& mdi)
{
    // A second start hands its path to RecevoirFichier, whatever its extension.
    return {"PLAVIREX", {}, "CM2", &mdi, &monde.boite, [&mdi](const std::string& c) { mdi.RecevoirFichier(c); }};
}

std::string CarteEssai(Monde& monde, const std::string& nom)
{
    const auto p = monde.env.racine / "cartes" / nom;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(std::string(SUITE_TEST_DATA) + "/layout/carte_essai.pv5", p);
    return p.string();
}

} // namespace

// Two windows on one board undo each other's saves: the board opened again
// brings its window to the front.
TEST(Cadre, UneCarteUneFenetre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::VerifierUnDocumentUneFenetre(DocumentsPV(monde, mdi), monde.env.racine, CarteEssai(monde, "a.pv5"),
                                        CarteEssai(monde, "b.pv5"));
    // A netlist is imported into a new board, never taken for an open one:
    // its import dialog is offered, and once cancelled no window is left.
    bool importOffert = false;
    mdi.ExecuterDialogue = [&importOffert](QDialog& d) {
        importOffert = importOffert || qobject_cast<TDlg113*>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    const auto netlist = monde.env.racine / "cartes" / "a.net";
    essai::EcrireTout(netlist, "");
    mdi.RecevoirFichier(netlist.string());
    EXPECT_TRUE(importOffert);
    EXPECT_EQ(mdi.Childs().size(), 2u);
}

// A board written again on disk since its window read it (a trial of a
// later routing series): opened again, an unmodified window shows the file as
// it is now; a modified one comes to the front as it is, its save asking.
TEST(Cadre, UneCarteRecriteSurLeDisqueEstRelueALOuverture)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string carte = CarteEssai(monde, "essai01.pv5");
    mdi.RecevoirFichier(carte);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    const int avant = mdi.Childs()[0]->Zoduv().LCom.Count();
    const std::string complet = std::string(SUITE_TEST_DATA) + "/layout/complet.pv5";
    const std::unique_ptr<TTypon> attendu = TTypon::Ouvrir(complet);
    ASSERT_TRUE(attendu);
    ASSERT_NE(attendu->LCom.Count(), avant);
    std::filesystem::copy_file(complet, carte, std::filesystem::copy_options::overwrite_existing);

    mdi.RecevoirFichier(carte);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0]->Zoduv().LCom.Count(), attendu->LCom.Count());
    EXPECT_FALSE(mdi.Childs()[0]->Modifie());

    // Modified in its window, then written again on disk: the window keeps
    // the user's work.
    TChild* fenetre = mdi.Childs()[0];
    fenetre->FichierSale();
    std::filesystem::copy_file(std::string(SUITE_TEST_DATA) + "/layout/carte_essai.pv5", carte,
                               std::filesystem::copy_options::overwrite_existing);
    mdi.RecevoirFichier(carte);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0], fenetre);
    EXPECT_EQ(fenetre->Zoduv().LCom.Count(), attendu->LCom.Count());
    EXPECT_TRUE(fenetre->Modifie());
}

TEST(Cadre, UneCarteChangeeSurLeDisqueDemandeAvantSauvegarde)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::VerifierSauvegardeFichierChange(DocumentsPV(monde, mdi), CarteEssai(monde, "a.pv5"),
                                           [&mdi](const std::string& c) { mdi.OuvrirDocument(c, gcOuvrir, true, true); });
}

// A private board deleted on disk while open is written again private, its
// copy 0 too.
TEST(Cadre, UneCarteSupprimeeSurLeDisqueGardeSesDroits)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    Option.bak_userep = false;
    const std::string carte = CarteEssai(monde, "a.pv5");
    essai::VerifierSauvegardeFichierSupprime(
        DocumentsPV(monde, mdi), carte, [&mdi](const std::string& c) { mdi.OuvrirDocument(c, gcOuvrir, true, true); },
        {CheminFichierBackup(carte, "pv5", 0)});
}
