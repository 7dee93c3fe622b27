// Customizing drag and drop: buttons dragged between bars, off the bars, nudged on
// themselves; the cursors, Escape, the menus under the drag; a command dragged from
// the customizing form; and the sizing of an edit item by its edge.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarDragDrop.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarNameEd.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace essai_fenetres {
namespace {

void CleG(int key, bool enfoncee, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* t = Tenant();
    ASSERT_NE(t, nullptr);
    if (enfoncee)
        ToucheEnfoncee(t, key, mods);
    else
        ToucheRelachee(t, key, mods);
}

// On a real display the window manager places a window some time after it is shown:
// the screen points the tests compute hold once it stands where it goes.
void AttendrePlace(QWidget* w)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    (void)QTest::qWaitForWindowExposed(w, 2000);
    Traiter();
}

// Customizing mode through the real form, moved away from the bars.
TzbBarCustomizingForm* Personnaliser(CadreEmpreintes& c)
{
    AttendrePlace(c.fenetre.get());
    c.manager->Customizing(true);
    Traiter();
    TzbBarCustomizingForm* f = zbBarCustomizingForm();
    if (f) {
        f->move(c.fenetre->geometry().right() + 60, c.fenetre->geometry().top());
        AttendrePlace(f);
        Traiter();
    }
    return f;
}

// Presses at a point of a window, moves by `premier` (which starts the drag) and runs the
// steps inside the drag loop; false when no loop started.
bool Glisser(QWidget* w, const QPoint& local, const QPoint& premier, const std::function<void()>& etapes)
{
    bool dansBoucle = false;
    QCursor::setPos(w->mapToGlobal(local));
    Deplacer(w, local);
    Appuyer(w, local);
    QTimer::singleShot(0, [&] {
        dansBoucle = Tenant() != nullptr;
        if (dansBoucle)
            etapes();
    });
    QCursor::setPos(w->mapToGlobal(local + premier));
    Deplacer(w, local + premier);
    Traiter();
    return dansBoucle;
}

std::vector<std::string> Noms(TzbBarItemLinks* liens)
{
    std::vector<std::string> r;
    for (int i = 0; i < liens->Count(); ++i)
        r.push_back(liens->Items(i)->Item() ? liens->Items(i)->Item()->Name() : std::string("?"));
    return r;
}

std::vector<bool> Groupes(TzbBarItemLinks* liens)
{
    std::vector<bool> r;
    for (int i = 0; i < liens->Count(); ++i)
        r.push_back(liens->Items(i)->BeginGroup());
    return r;
}

std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string FichierTemporaire(const std::string& nom)
{
    return (std::filesystem::temp_directory_path() / (nom + "_" + std::to_string(getpid()) + ".ini")).string();
}

// The item names the layout file stores for a bar's links, in order.
std::vector<std::string> NomsSauves(CadreEmpreintes& c, int barre)
{
    const std::string f = FichierTemporaire("glisser");
    c.manager->SaveToIniFile(f);
    const std::string texte = Lire(f);
    std::filesystem::remove(f);
    std::vector<std::string> r;
    for (int m = 0;; ++m) {
        // Sections "<bar>.ItemLink<m>" of the bar, whatever the bar's section name.
        const std::string cle = "Bar" + std::to_string(barre) + ".ItemLink" + std::to_string(m) + "]";
        const size_t i = texte.find(cle);
        if (i == std::string::npos)
            break;
        const size_t n = texte.find("ItemName=", i);
        const size_t fin = texte.find_first_of("\r\n", n);
        r.push_back(texte.substr(n + 9, fin - n - 9));
    }
    return r;
}

const std::vector<std::string> kFichier = {"BtnNouveau", "BtnOuvrir", "BtnSauver", "BtnImprimer", "BtnAide", "BtnQuitter"};
const std::vector<bool> kGroupes = {false, false, false, true, true, true};

// A point of the document area, away from every bar.
QPoint Document(CadreEmpreintes& c)
{
    return c.mdi->mapToGlobal(c.mdi->rect().center());
}

struct CasDepot {
    const char* nom;
    const char* item;
    // Where the release happens: on the item itself moved by `decalage`, on the document
    // area, on the left half of another item of the bar, or on an emptied bar.
    enum { SurLuiMeme, Document, AvantItem, BarreVide } ou;
    QPoint decalage;
    const char* autre;
    bool ctrl;
    std::vector<std::string> noms;
    std::vector<bool> groupes;
    bool modifie;
};

TEST(FenetresGlisser, DepotsEnTable)
{
    const std::vector<CasDepot> cas = {
        {"hors des barres supprime", "BtnOuvrir", CasDepot::Document, {}, nullptr, false,
         {"BtnNouveau", "BtnSauver", "BtnImprimer", "BtnAide", "BtnQuitter"}, {false, false, true, true, true}, true},
        {"hors des barres avec Ctrl garde", "BtnOuvrir", CasDepot::Document, {}, nullptr, true, kFichier, kGroupes,
         false},
        {"5 pixels a droite commence un groupe", "BtnOuvrir", CasDepot::SurLuiMeme, {5, 0}, nullptr, false, kFichier,
         {false, true, false, true, true, true}, true},
        {"5 pixels a gauche perd le groupe", "BtnImprimer", CasDepot::SurLuiMeme, {-5, 0}, nullptr, false, kFichier,
         {false, false, false, false, true, true}, true},
        {"3 pixels ne change rien", "BtnOuvrir", CasDepot::SurLuiMeme, {3, 0}, nullptr, false, kFichier, kGroupes,
         false},
        {"deplace avant un autre", "BtnOuvrir", CasDepot::AvantItem, {}, "BtnQuitter", false,
         {"BtnNouveau", "BtnSauver", "BtnImprimer", "BtnAide", "BtnOuvrir", "BtnQuitter"},
         {false, false, true, true, true, false}, true},
        {"copie avec Ctrl", "BtnOuvrir", CasDepot::AvantItem, {}, "BtnQuitter", true,
         {"BtnNouveau", "BtnOuvrir", "BtnSauver", "BtnImprimer", "BtnAide", "BtnOuvrir", "BtnQuitter"},
         {false, false, false, true, true, true, false}, true},
    };
    for (const CasDepot& c : cas) {
        SCOPED_TRACE(c.nom);
        CadreEmpreintes cadre;
        ASSERT_NE(Personnaliser(cadre), nullptr);
        cadre.manager->SetModified(false);
        TzbBarControl* w = cadre.FenetreBarre(0);
        TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
        TzbBarItemControl* ctl = cadre.Controle(liens, c.item);
        ASSERT_NE(ctl, nullptr);
        const QPoint depart = Centre(w, ctl);
        const Qt::KeyboardModifiers mods = c.ctrl ? Qt::ControlModifier : Qt::NoModifier;
        QPoint arrivee;
        switch (c.ou) {
        case CasDepot::SurLuiMeme: arrivee = w->mapToGlobal(depart + c.decalage); break;
        case CasDepot::Document: arrivee = Document(cadre); break;
        case CasDepot::AvantItem: {
            TzbBarItemControl* a = cadre.Controle(liens, c.autre);
            const QRect r = w->GetItemRect(a).translated(w->ClientArea().topLeft());
            arrivee = w->mapToGlobal(QPoint(r.left() + 3, r.center().y()));
            break;
        }
        case CasDepot::BarreVide: break;
        }
        const QPoint premier = c.ou == CasDepot::SurLuiMeme ? QPoint(c.decalage.x() > 0 ? 2 : -3, 0) : QPoint(6, 0);
        const bool boucle = Glisser(w, depart, premier, [&] {
            if (c.ctrl)
                CleG(Qt::Key_Control, true, Qt::ControlModifier);
            BougerG(arrivee, mods);
            LacherG(arrivee, mods);
        });
        EXPECT_TRUE(boucle);
        EXPECT_FALSE(cadre.manager->Dragging());
        EXPECT_EQ(zbBarDragCursorId(), 0);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(Noms(liens), c.noms);
        EXPECT_EQ(Groupes(liens), c.groupes);
        EXPECT_EQ(cadre.manager->Modified(), c.modifie);
        EXPECT_EQ(NomsSauves(cadre, 0), c.noms);
    }
}

TEST(FenetresGlisser, DepotSurUneBarreVideAjouteLeSeulLien)
{
    CadreEmpreintes cadre;
    ASSERT_NE(Personnaliser(cadre), nullptr);
    // The "Bloc" bar emptied: it keeps a window on its dock.
    TzbBarItemLinks* bloc = cadre.Barre(6)->ItemLinks();
    bloc->Clear();
    Traiter();
    TzbBarControl* vide = cadre.FenetreBarre(6);
    ASSERT_NE(vide, nullptr);
    ASSERT_TRUE(vide->isVisible());
    const QPoint cible = vide->mapToGlobal(vide->ClientArea().center());
    TzbBarControl* w = cadre.FenetreBarre(0);
    TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
    int curseurSurVide = 0;
    EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(liens, "BtnSauver")), QPoint(0, 6), [&] {
        BougerG(cible);
        curseurSurVide = zbBarDragCursorId();
        LacherG(cible);
    }));
    EXPECT_EQ(curseurSurVide, zbBarDragCursor);
    EXPECT_EQ(Noms(bloc), std::vector<std::string>{"BtnSauver"});
    EXPECT_EQ(Noms(liens), (std::vector<std::string>{"BtnNouveau", "BtnOuvrir", "BtnImprimer", "BtnAide", "BtnQuitter"}));
    EXPECT_EQ(NomsSauves(cadre, 6), std::vector<std::string>{"BtnSauver"});
}

TEST(FenetresGlisser, CtrlChangeLeCurseurSansBougerEtEchapAnnule)
{
    CadreEmpreintes cadre;
    ASSERT_NE(Personnaliser(cadre), nullptr);
    cadre.manager->SetModified(false);
    TzbBarControl* w = cadre.FenetreBarre(0);
    TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
    const QPoint sur = w->mapToGlobal(Centre(w, cadre.Controle(liens, "BtnAide")));
    std::vector<int> curseurs;
    QImage formeCopie;
    EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(liens, "BtnOuvrir")), QPoint(6, 0), [&] {
        BougerG(sur);
        curseurs.push_back(zbBarDragCursorId());
        CleG(Qt::Key_Control, true, Qt::ControlModifier);
        curseurs.push_back(zbBarDragCursorId());
        formeCopie = QApplication::overrideCursor()->pixmap().toImage();
        CleG(Qt::Key_Control, false);
        curseurs.push_back(zbBarDragCursorId());
        BougerG(Document(cadre));
        curseurs.push_back(zbBarDragCursorId());
        CleG(Qt::Key_Escape, true);
    }));
    EXPECT_EQ(curseurs, (std::vector<int>{zbBarDragCursor, zbBarDragCopyCursor, zbBarDragCursor, zbBarDragNoDropCursor}));
    EXPECT_EQ(formeCopie, zbBarDragCursorShape(zbBarDragCopyCursor).pixmap().toImage());
    // Escape: nothing dropped, nothing deleted, the cursor back.
    EXPECT_EQ(Noms(liens), kFichier);
    EXPECT_FALSE(cadre.manager->Modified());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(cadre.manager->Dragging());
}

// Closing the frame during a drag ends it as Escape does; the close goes on afterwards.
TEST(FenetresGlisser, FermerLeCadrePendantLeGlisserLAnnule)
{
    CadreEmpreintes cadre;
    ASSERT_NE(Personnaliser(cadre), nullptr);
    TzbBarControl* w = cadre.FenetreBarre(0);
    TzbBarItemLinks* liens = w->ItemLinks();
    EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(liens, "BtnOuvrir")), QPoint(6, 0), [&] {
        BougerG(Document(cadre));
        QCloseEvent fermer;
        QApplication::sendEvent(cadre.fenetre.get(), &fermer);
        // A release still on its way changes nothing.
        LacherG(Document(cadre));
    }));
    EXPECT_FALSE(cadre.manager->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Noms(liens), kFichier);
}

// The loop loses the mouse over the document area, where a release would delete the
// button: the drag ends without a drop, and the release goes where the mouse went.
TEST(FenetresGlisser, LaSourisPerdueFinitLeGlisserSansDepot)
{
    for (const bool desactivation : {false, true}) {
        SCOPED_TRACE(desactivation ? "l'application perd l'activation" : "une autre fenetre prend la souris");
        CadreEmpreintes cadre;
        ASSERT_NE(Personnaliser(cadre), nullptr);
        cadre.manager->SetModified(false);
        TzbBarControl* w = cadre.FenetreBarre(0);
        TzbBarItemLinks* liens = w->ItemLinks();
        QWidget autre;
        int relachesAutre = 0;
        struct Compteur : QObject {
            int& n;
            explicit Compteur(int& c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                n += e->type() == QEvent::MouseButtonRelease;
                return false;
            }
        } compteur(relachesAutre);
        autre.installEventFilter(&compteur);
        EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(liens, "BtnOuvrir")), QPoint(6, 0), [&] {
            BougerG(Document(cadre));
            if (desactivation) {
                QEvent e(QEvent::ApplicationDeactivate);
                QApplication::sendEvent(qApp, &e);
            } else {
                autre.show();
                autre.grabMouse();
            }
            LacherG(Document(cadre));
        }));
        autre.releaseMouse();
        EXPECT_FALSE(cadre.manager->Dragging());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Noms(liens), kFichier);
        EXPECT_FALSE(cadre.manager->Modified());
        if (!desactivation) {
            EXPECT_EQ(relachesAutre, 1);
        }
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    }
}

// The main menu's "&Fichier", pressed in customizing mode, opens its menu.
TzbBarSubMenuControl* OuvrirFichier(CadreEmpreintes& cadre, TzbBarControl*& barreMenu, QPoint& centre)
{
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        if (cadre.Barre(i)->IsMainMenu())
            barreMenu = cadre.FenetreBarre(i);
    if (!barreMenu)
        return nullptr;
    TzbBarItemControl* fichier = cadre.Controle(barreMenu->ItemLinks(), "SubFichier");
    centre = Centre(barreMenu, fichier);
    Deplacer(barreMenu, centre);
    Appuyer(barreMenu, centre);
    Relacher(barreMenu, centre);
    zbBarAdvanceTime(1000);
    Traiter();
    return CadreEmpreintes::DernierMenu();
}

TzbBarControl* BarreMenu(CadreEmpreintes& cadre)
{
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        if (cadre.Barre(i)->IsMainMenu())
            return cadre.FenetreBarre(i);
    return nullptr;
}

TEST(FenetresGlisser, UnSousMenuSurSonPropreMenuNeTombePas)
{
    CadreEmpreintes cadre;
    ASSERT_NE(Personnaliser(cadre), nullptr);
    TzbBarControl* barreMenu = BarreMenu(cadre);
    ASSERT_NE(barreMenu, nullptr);
    const QPoint centre = Centre(barreMenu, cadre.Controle(barreMenu->ItemLinks(), "SubFichier"));
    TzbBarItemLinks* liensFichier = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubFichier"))->ItemLinks();
    const auto avantBarre = Noms(barreMenu->ItemLinks());
    const auto avantMenu = Noms(liensFichier);
    int curseur = 0;
    bool menuOuvert = false;
    cadre.manager->SetModified(false);
    // One press opens the menu of "&Fichier" and drags it down into that menu.
    EXPECT_NO_THROW(EXPECT_TRUE(Glisser(barreMenu, centre, QPoint(0, 6), [&] {
        zbBarAdvanceTime(1000);
        TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
        menuOuvert = menu && menu->isVisible();
        if (!menuOuvert)
            return CleG(Qt::Key_Escape, true);
        const QPoint dansMenu = menu->mapToGlobal(Centre(menu, CadreEmpreintes::EntreeMenu(menu, "Ouvrir")));
        BougerG(dansMenu);
        curseur = zbBarDragCursorId();
        LacherG(dansMenu);
    })));
    EXPECT_TRUE(menuOuvert);
    EXPECT_EQ(curseur, zbBarDragNoDropCursor);
    EXPECT_EQ(Noms(barreMenu->ItemLinks()), avantBarre);
    EXPECT_EQ(Noms(liensFichier), avantMenu);
    EXPECT_FALSE(cadre.manager->Modified());
}

TEST(FenetresGlisser, UnMenuFermePendantLeGlisserEstDetruitApres)
{
    CadreEmpreintes cadre;
    ASSERT_NE(Personnaliser(cadre), nullptr);
    TzbBarControl* barreMenu = nullptr;
    QPoint centre;
    QPointer<TzbBarSubMenuControl> menu = OuvrirFichier(cadre, barreMenu, centre);
    ASSERT_NE(menu, nullptr);
    TzbBarItemControl* ouvrir = CadreEmpreintes::EntreeMenu(menu, "Ouvrir");
    ASSERT_NE(ouvrir, nullptr);
    // Out of the menu onto "&Outils" of the main menu, whose menu replaces it, then onto the "Bloc" bar.
    const QPoint edition = barreMenu->mapToGlobal(Centre(barreMenu, cadre.Controle(barreMenu->ItemLinks(), "SubOutils")));
    TzbBarControl* barre = cadre.FenetreBarre(6);
    const QPoint surAide = barre->mapToGlobal(Centre(barre, cadre.Controle(barre->ItemLinks(), "BtnDeplacerBloc")));
    bool fermeEnCours = false;
    EXPECT_TRUE(Glisser(menu, Centre(menu, ouvrir), QPoint(0, 6), [&] {
        BougerG(edition);
        zbBarAdvanceTime(1000);
        Traiter();
        // Closed, yet kept (hidden) while the drag runs from its mouse handler.
        fermeEnCours = menu && !menu->isVisible();
        BougerG(surAide);
        LacherG(surAide);
    }));
    EXPECT_TRUE(fermeEnCours);
    Traiter();
    EXPECT_TRUE(menu.isNull());
    TzbBarItemLinks* liensFichier = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubFichier"))->ItemLinks();
    const auto nomsMenu = Noms(liensFichier);
    EXPECT_EQ(std::count(nomsMenu.begin(), nomsMenu.end(), "BtnOuvrir"), 0);
    const auto noms = Noms(barre->ItemLinks());
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "BtnOuvrir"), 1);
}

TEST(FenetresGlisser, UneCommandeDuFormulaireTombeSurLaBarreFichier)
{
    CadreEmpreintes cadre;
    TzbBarCustomizingForm* f = Personnaliser(cadre);
    ASSERT_NE(f, nullptr);
    QListWidget* commandes = f->findChild<QListWidget*>(QStringLiteral("LBCommands"));
    if (!commandes) {
        for (QListWidget* l : f->findChildren<QListWidget*>())
            for (int r = 0; r < l->count(); ++r)
                if (l->item(r)->text().contains(QStringLiteral("Sauver sous")))
                    commandes = l;
    }
    // The category of the file commands shows "Sauver sous...".
    QListWidget* categories = nullptr;
    for (QListWidget* l : f->findChildren<QListWidget*>())
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text() == QStringLiteral("Menu Fichier"))
                categories = l;
    ASSERT_NE(categories, nullptr);
    for (int r = 0; r < categories->count(); ++r)
        if (categories->item(r)->text() == QStringLiteral("Menu Fichier"))
            categories->setCurrentRow(r);
    Traiter();
    for (QListWidget* l : f->findChildren<QListWidget*>())
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text().contains(QStringLiteral("auver sous")))
                commandes = l;
    ASSERT_NE(commandes, nullptr);
    int ligne = -1;
    for (int r = 0; r < commandes->count(); ++r)
        if (commandes->item(r)->text().contains(QStringLiteral("auver sous")))
            ligne = r;
    ASSERT_GE(ligne, 0);
    const QPoint p = commandes->visualItemRect(commandes->item(ligne)).center();
    TzbBarControl* barre = cadre.FenetreBarre(0);
    TzbBarItemLinks* liens = barre->ItemLinks();
    const QRect r = barre->GetItemRect(cadre.Controle(liens, "BtnImprimer")).translated(barre->ClientArea().topLeft());
    const QPoint cible = barre->mapToGlobal(QPoint(r.right() - 2, r.center().y()));
    int curseur = 0;
    EXPECT_TRUE(Glisser(commandes->viewport(), p, QPoint(8, 0), [&] {
        BougerG(cible);
        curseur = zbBarDragCursorId();
        LacherG(cible);
    }));
    EXPECT_EQ(curseur, zbBarDragCopyCursor);
    EXPECT_EQ(Noms(liens), (std::vector<std::string>{"BtnNouveau", "BtnOuvrir", "BtnSauver", "BtnImprimer",
                                                     "BtnSauverSous", "BtnAide", "BtnQuitter"}));
    EXPECT_EQ(NomsSauves(cadre, 0)[4], "BtnSauverSous");
    EXPECT_TRUE(cadre.manager->Modified());
}

// ---- A round of customizing through the real form, kept by the layout file ----

// Answers the framework's questions and takes its error boxes, which would otherwise block.
struct SansBoites {
    std::vector<std::string> erreurs;
    SansBoites()
    {
        zbBarSetBeep([] {});
        zbBarSetErrorBox([this](const std::string& t) { erreurs.push_back(t); });
        zbBarSetConfirmation([](const std::string&, bool) { return true; });
    }
    ~SansBoites()
    {
        zbBarSetBeep(nullptr);
        zbBarSetErrorBox(nullptr);
        zbBarSetConfirmation(nullptr);
    }
};

// "&Nouveau..." of the bars page, the name typed in its dialog. The bar floats over the
// document area, where the screen shows it whole (the form stands right of the frame).
TzbBar* NouvelleBarre(CadreEmpreintes& c, TzbBarCustomizingForm* f, const QString& nom)
{
    f->Pages()->setCurrentIndex(0);
    QTimer::singleShot(0, [nom] {
        if (TzbBarNameEd* d = zbBarNameEditor()) {
            d->Edit()->setText(nom);
            d->OkButton()->click();
        }
    });
    f->NewButton()->click();
    Traiter();
    TzbBar* b = c.manager->BarByCaption(nom.toStdString());
    if (b) {
        if (auto* w = dynamic_cast<QWidget*>(b->Control()))
            w->move(c.mdi->mapToGlobal(QPoint(40, 40)));
        Traiter();
    }
    return b;
}

// Drags a command of "Menu Fichier" from the commands page and releases it at a screen point.
bool GlisserCommande(TzbBarCustomizingForm* f, const std::string& item, const QPoint& cible)
{
    f->Pages()->setCurrentIndex(1);
    f->CategoriesList()->setCurrentRow(1);
    Traiter();
    TCommandsListBox* l = f->CommandsList();
    int ligne = -1;
    for (int r = 0; r < l->count(); ++r)
        if (l->ItemOfRow(r) && l->ItemOfRow(r)->Name() == item)
            ligne = r;
    if (ligne < 0)
        return false;
    l->scrollToItem(l->item(ligne));
    const QPoint p = l->visualItemRect(l->item(ligne)).center();
    return Glisser(l->viewport(), p, QPoint(8, 0), [&] {
        BougerG(cible);
        LacherG(cible);
    });
}

TzbBarControl* FenetreDe(TzbBar* b)
{
    return b ? dynamic_cast<TzbBarControl*>(b->Control()) : nullptr;
}

// A point on the right part of an item's control, in screen coordinates: a drop there goes after it.
QPoint ApresItem(CadreEmpreintes& c, TzbBarControl* w, const std::string& item)
{
    const QRect r = w->GetItemRect(c.Controle(w->ItemLinks(), item)).translated(w->ClientArea().topLeft());
    return w->mapToGlobal(QPoint(r.right() - 2, r.center().y()));
}

TEST(FenetresGlisser, UneCommandeSurUneNouvelleBarreVideEnEstLeSeulLien)
{
    SansBoites s;
    CadreEmpreintes cadre;
    TzbBarCustomizingForm* f = Personnaliser(cadre);
    ASSERT_NE(f, nullptr);
    TzbBar* nouvelle = NouvelleBarre(cadre, f, QStringLiteral("Mes outils"));
    ASSERT_NE(nouvelle, nullptr);
    ASSERT_EQ(nouvelle->ItemLinks()->Count(), 0);
    TzbBarControl* w = FenetreDe(nouvelle);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    cadre.manager->SetModified(false);
    EXPECT_TRUE(GlisserCommande(f, "BtnSauverSous", w->mapToGlobal(w->ClientArea().center())));
    EXPECT_EQ(Noms(nouvelle->ItemLinks()), std::vector<std::string>{"BtnSauverSous"});
    EXPECT_EQ(Noms(cadre.Barre(0)->ItemLinks()), kFichier);
    EXPECT_TRUE(cadre.manager->Modified());
    EXPECT_FALSE(cadre.manager->Dragging());
    f->close();
    Traiter();
}

// A bar in keyboard-menu mode hands it over to the bar that takes a dropped button: its
// menus close, and the new button is the selected control of the bar that has the focus.
TEST(FenetresGlisser, LaBarreQuiRecoitLeBoutonPrendLeFocus)
{
    struct Cas {
        const char* nom;
        bool depuisMenu;
    };
    for (const Cas& cas : {Cas{"copie de Ouvrir du menu Fichier ouvert, posee sur Bloc", true},
                           Cas{"bouton de la barre Fichier pose sur Bloc", false}}) {
        SCOPED_TRACE(cas.nom);
        CadreEmpreintes cadre;
        TzbBarCustomizingForm* f = Personnaliser(cadre);
        ASSERT_NE(f, nullptr);
        TzbBarControl* actif = nullptr;
        TzbBarControl* cible = cadre.FenetreBarre(6);
        ASSERT_NE(cible, nullptr);
        const QPoint p = ApresItem(cadre, cible, Noms(cible->ItemLinks()).front());
        QPointer<TzbBarSubMenuControl> menu;
        bool actifPendant = false, menuPendant = false;
        if (cas.depuisMenu) {
            QPoint centre;
            menu = OuvrirFichier(cadre, actif, centre);
            ASSERT_NE(menu, nullptr);
            TzbBarItemControl* ouvrir = CadreEmpreintes::EntreeMenu(menu, "Ouvrir");
            ASSERT_NE(ouvrir, nullptr);
            ASSERT_TRUE(Glisser(menu, Centre(menu, ouvrir), QPoint(0, 6), [&] {
                CleG(Qt::Key_Control, true, Qt::ControlModifier);
                BougerG(p, Qt::ControlModifier);
                actifPendant = actif->IsActive();
                menuPendant = menu && menu->isVisible();
                LacherG(p, Qt::ControlModifier);
            }));
            EXPECT_TRUE(menuPendant);
        } else {
            actif = cadre.FenetreBarre(0);
            const QPoint depart = Centre(actif, cadre.Controle(actif->ItemLinks(), "BtnOuvrir"));
            ASSERT_TRUE(Glisser(actif, depart, QPoint(0, 6), [&] {
                BougerG(p);
                actifPendant = actif->IsActive();
                LacherG(p);
            }));
        }
        EXPECT_TRUE(actifPendant);
        EXPECT_TRUE(menu.isNull() || !menu->isVisible());
        EXPECT_FALSE(actif->IsActive());
        TzbBarItemControl* nouveau = cadre.Controle(cible->ItemLinks(), "BtnOuvrir");
        ASSERT_NE(nouveau, nullptr);
        EXPECT_TRUE(cible->IsActive());
        EXPECT_EQ(ActiveBarWindow(), cible);
        EXPECT_EQ(zbBarState(cadre.manager)->focusedBarControl, cible);
        EXPECT_EQ(cible->SelectedControl(), nouveau);
        EXPECT_EQ(cadre.manager->SelectedItem(), nouveau);
        f->close();
        Traiter();
    }
}

// What the layout file must keep, read through the model: the options, then each bar
// with its place and its links (item, caption, paint style, shown, group).
std::string Modele(TzbBarManager* m)
{
    std::ostringstream s;
    s << "style " << static_cast<int>(m->Style()) << " animations " << static_cast<int>(m->MenuAnimations())
      << " grandes " << m->LargeIcons() << " bulles " << m->ShowHint() << " raccourcis " << m->ShowShortCutInHint()
      << " recents " << m->MenusShowRecentItemsFirst() << " delai " << m->ShowFullMenusAfterDelay() << "\n";
    for (int i = 0; i < m->Bars()->Count(); ++i) {
        TzbBar* b = m->Bars()->GetItem(i);
        s << "barre " << b->Name() << " '" << b->Caption() << "' visible " << b->Visible() << " dock "
          << static_cast<int>(b->DockingStyle()) << " rang " << b->Row() << " menu " << b->IsMainMenu() << "\n";
        TzbBarItemLinks* liens = b->ItemLinks();
        for (int k = 0; k < liens->Count(); ++k) {
            TzbBarItemLink* l = liens->Items(k);
            s << "  " << (l->Item() ? l->Item()->Name() : std::string("?")) << " '" << l->Caption() << "' peinture "
              << static_cast<int>(l->PaintStyle()) << " visible " << l->Visible() << " groupe " << l->BeginGroup()
              << "\n";
        }
    }
    return s.str();
}

TEST(FenetresGlisser, UnTourDePersonnalisationResteDansLeFichierDeDisposition)
{
    SansBoites s;
    const std::string premier = FichierTemporaire("tour_premier"), second = FichierTemporaire("tour_second"),
                      ouvert = FichierTemporaire("tour_ouvert");
    std::string modele;
    {
        CadreEmpreintes cadre;
        TzbBarCustomizingForm* f = Personnaliser(cadre);
        ASSERT_NE(f, nullptr);

        // A new bar, two commands dragged onto it from the commands page, then docked left.
        TzbBar* nouvelle = NouvelleBarre(cadre, f, QStringLiteral("Mes outils"));
        ASSERT_NE(nouvelle, nullptr);
        TzbBarControl* w = FenetreDe(nouvelle);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(GlisserCommande(f, "BtnSauverSous", w->mapToGlobal(w->ClientArea().center())));
        w = FenetreDe(nouvelle);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(GlisserCommande(f, "BtnFermer", ApresItem(cadre, w, "BtnSauverSous")));
        ASSERT_EQ(Noms(nouvelle->ItemLinks()), (std::vector<std::string>{"BtnSauverSous", "BtnFermer"}));
        // Docked by its caption: held 21 ms in the left dock zone, released there.
        {
            w = FenetreDe(nouvelle);
            auto* gauche = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(4)->DockControl());
            ASSERT_NE(gauche, nullptr);
            const QRect legende = w->GetCaptionNCRect();
            const QPoint zoneGauche = gauche->mapToGlobal(QPoint(gauche->width() / 2, 150));
            bool tenu = false;
            // The move starts with the press: the steps run inside its loop.
            QTimer::singleShot(0, [&] {
                tenu = Tenant() != nullptr;
                BougerG(zoneGauche);
                zbBarAdvanceTime(21);
                LacherG(zoneGauche);
            });
            Appuyer(w, QPoint(legende.left() + 6, legende.center().y()));
            Traiter();
            EXPECT_TRUE(tenu);
        }
        ASSERT_EQ(nouvelle->DockingStyle(), dsLeft);
        EXPECT_EQ(Tenant(), nullptr);

        // "Imprimer" moved from "Fichier" onto the "Bloc" bar, before its first button.
        TzbBarControl* fichier = cadre.FenetreBarre(0);
        TzbBarControl* bloc = cadre.FenetreBarre(6);
        ASSERT_NE(bloc, nullptr);
        const std::string premierBloc = Noms(bloc->ItemLinks()).front();
        const QRect r = bloc->GetItemRect(cadre.Controle(bloc->ItemLinks(), premierBloc))
                            .translated(bloc->ClientArea().topLeft());
        const QPoint avantBloc = bloc->mapToGlobal(QPoint(r.left() + 3, r.center().y()));
        ASSERT_TRUE(Glisser(fichier, Centre(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer")),
                            QPoint(0, 6), [&] {
                                BougerG(avantBloc);
                                LacherG(avantBloc);
                            }));
        EXPECT_EQ(Noms(cadre.Barre(6)->ItemLinks()).front(), "BtnImprimer");

        // "Ouvrir" set to text only, then renamed, through its customizing popup.
        fichier = cadre.FenetreBarre(0);
        auto popup = [&]() -> TzbBarCustomizingPopup* {
            const QPoint p = Centre(fichier, cadre.Controle(fichier->ItemLinks(), "BtnOuvrir"));
            Appuyer(fichier, p, Qt::RightButton);
            Relacher(fichier, p, Qt::RightButton);
            Traiter();
            return zbBarCustomizingPopup();
        };
        TzbBarCustomizingPopup* p = popup();
        ASSERT_NE(p, nullptr);
        Clic(p, p->ItemLinks()->Items(4)->Control());
        Traiter();
        p = popup();
        ASSERT_NE(p, nullptr);
        static_cast<TzbBarEdit*>(p->Entry(2))->SetText("Lire");
        p->Hide();
        Traiter();
        TzbBarItemLink* ouvrir = cadre.Controle(cadre.Barre(0)->ItemLinks(), "BtnOuvrir")->ItemLink();
        EXPECT_EQ(ouvrir->Caption(), "Lire");
        EXPECT_EQ(ouvrir->PaintStyle(), psCaption);

        // Style "Relief", animation "Glissade".
        f->Pages()->setCurrentIndex(3);
        f->StyleList()->setCurrentIndex(1);
        f->Pages()->setCurrentIndex(2);
        f->EnhAnimations()->setCurrentIndex(3);
        EXPECT_EQ(cadre.manager->Style(), bmsEnhanced);
        EXPECT_EQ(cadre.manager->MenuAnimations(), maSlide);
        f->close();
        Traiter();
        ASSERT_FALSE(cadre.manager->IsCustomizing());

        // "Aide" hidden through its check row in the quick-customization sub-menu of "Fichier".
        cadre.Barre(0)->SetAllowQuickCustomizing(true);
        Traiter();
        fichier = cadre.FenetreBarre(0);
        ASSERT_TRUE(fichier->MarkExists());
        const QPoint marque = fichier->MarkRect().center() + fichier->ClientArea().topLeft();
        Deplacer(fichier, marque);
        Appuyer(fichier, marque);
        Relacher(fichier, marque);
        Traiter();
        TzbBarQuickControl* q = zbBarQuickCustomizationBar();
        ASSERT_NE(q, nullptr);
        Clic(q, q->ItemLinks()->Items(q->ItemLinks()->Count() - 1)->Control());
        Traiter();
        TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
        ASSERT_NE(m, nullptr);
        TzbBarItemLink* aide = cadre.Controle(cadre.Barre(0)->ItemLinks(), "BtnAide")->ItemLink();
        TzbBarQuickCustItemControl* ligne = nullptr;
        for (int i = 0; i < m->ItemLinks()->Count(); ++i)
            if (auto* c = dynamic_cast<TzbBarQuickCustItemControl*>(m->ItemLinks()->Items(i)->Control());
                c && c->GetLinkedItemLink() == aide)
                ligne = c;
        ASSERT_NE(ligne, nullptr);
        Clic(m, ligne);
        Traiter();
        EXPECT_FALSE(aide->Visible());

        // Saved with the drop-down open, then closed: the same file.
        cadre.manager->SaveToIniFile(ouvert);
        zbBarQuickCustomizationBar()->CloseUp();
        Traiter();
        cadre.manager->SaveToIniFile(premier);
        EXPECT_EQ(Lire(ouvert), Lire(premier));
        modele = Modele(cadre.manager);
    }
    {
        CadreEmpreintes frais(900, 600, ConceptionEmpreintes, premier);
        EXPECT_EQ(Modele(frais.manager), modele);
        TzbBar* nouvelle = frais.manager->BarByCaption("Mes outils");
        ASSERT_NE(nouvelle, nullptr);
        EXPECT_EQ(nouvelle->DockingStyle(), dsLeft);
        EXPECT_EQ(Noms(nouvelle->ItemLinks()), (std::vector<std::string>{"BtnSauverSous", "BtnFermer"}));
        frais.manager->SaveToIniFile(second);
    }
    EXPECT_EQ(Lire(premier), Lire(second));
    for (const std::string& f : {premier, second, ouvert})
        std::filesystem::remove(f);
}

// The marker inside a bar and inside a menu, kept as pictures.
TEST(FenetresGlisser, MarqueurDansUneBarreEtDansUnMenu)
{
    {
        CadreEmpreintes cadre;
        ASSERT_NE(Personnaliser(cadre), nullptr);
        TzbBarControl* w = cadre.FenetreBarre(0);
        TzbBarItemLinks* liens = w->ItemLinks();
        const QRect r = w->GetItemRect(cadre.Controle(liens, "BtnAide")).translated(w->ClientArea().topLeft());
        const QPoint sur = w->mapToGlobal(QPoint(r.left() + 3, r.center().y()));
        QImage image;
        bool montre = false;
        EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(liens, "BtnNouveau")), QPoint(6, 0), [&] {
            BougerG(sur);
            montre = w->DragLineShown();
            image = w->grab().toImage();
            SauverEcran(cadre, "glisser_marqueur_barre.png");
            CleG(Qt::Key_Escape, true);
        }));
        EXPECT_TRUE(montre);
        EXPECT_FALSE(w->DragLineShown());
        // The marker's 2-pixel bar inverts the face colour at the item's left edge.
        const QPoint c(r.left() + 2, r.center().y());
        EXPECT_NE(image.pixel(c), w->grab().toImage().pixel(c));
        image.scaled(image.size() * 4).save(QString::fromStdString(DossierCaptures() + "/glisser_marqueur_barre_x4.png"));
        essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/glisser_marqueur_barre.png", "toolbar");
    }
    {
        CadreEmpreintes cadre;
        ASSERT_NE(Personnaliser(cadre), nullptr);
        TzbBarControl* barreMenu = BarreMenu(cadre);
        ASSERT_NE(barreMenu, nullptr);
        const QPoint fichier = barreMenu->mapToGlobal(Centre(barreMenu, cadre.Controle(barreMenu->ItemLinks(), "SubFichier")));
        TzbBarControl* w = cadre.FenetreBarre(0);
        QImage image;
        bool montre = false;
        // Over "&Fichier" its menu opens; then on the top of its "Fermer".
        EXPECT_TRUE(Glisser(w, Centre(w, cadre.Controle(w->ItemLinks(), "BtnQuitter")), QPoint(0, 6), [&] {
            BougerG(fichier);
            zbBarAdvanceTime(1000);
            TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
            TzbBarItemControl* fermer = menu ? CadreEmpreintes::EntreeMenu(menu, "Fermer") : nullptr;
            if (!fermer)
                return CleG(Qt::Key_Escape, true);
            const QRect r = menu->GetItemRect(fermer).translated(menu->ClientArea().topLeft());
            BougerG(menu->mapToGlobal(QPoint(r.center().x(), r.top() + 2)));
            montre = menu->DragLineShown();
            image = menu->grab().toImage();
            SauverEcran(cadre, "glisser_marqueur_menu.png");
            CleG(Qt::Key_Escape, true);
        }));
        EXPECT_TRUE(montre);
        essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/glisser_marqueur_menu.png", "toolbar");
    }
}

// The gallery's "EditSans" selected in customizing mode, the mouse resting just inside its
// right edge (`bord`, in the bar window's coordinates, where `r` is its item rectangle);
// `largeur` is its link's width then.
struct BordDeSaisie {
    TzbBarControl* w = nullptr;
    TzbBarItemControl* c = nullptr;
    TzbBarItemLink* lien = nullptr;
    int largeur = 0;
    QRect r;
    QPoint bord;
};

BordDeSaisie PrendreBordDeSaisie(Galerie& g)
{
    BordDeSaisie s;
    TzbBarControl* w = Personnaliser(g) ? g.BarreGalerie() : nullptr;
    TzbBarItemControl* c = w ? g.Controle("EditSans") : nullptr;
    if (!c)
        return s;
    DeplacerSur(w, c);
    Appuyer(w, Centre(w, c));
    Relacher(w, Centre(w, c));
    Traiter();
    s.w = w;
    s.c = c;
    s.lien = c->ItemLink();
    s.largeur = g.Edit("EditSans")->LinkWidth(s.lien);
    s.r = w->GetItemRect(c).translated(w->ClientArea().topLeft());
    s.bord = QPoint(s.r.right() - 2, s.r.center().y());
    Deplacer(w, s.bord);
    return s;
}

TEST(FenetresGlisser, LeBordDUneSaisieDonneSaLargeur)
{
    Galerie g;
    const BordDeSaisie s = PrendreBordDeSaisie(g);
    ASSERT_NE(s.w, nullptr);
    ASSERT_EQ(g.manager->SelectedItem(), s.c);
    auto [w, c, lien, avant, r, bord] = s;
    EXPECT_EQ(w->cursor().pixmap().toImage(), zbBarDragCursorShape(zbBarEditSizingCursor).pixmap().toImage());
    Appuyer(w, bord);
    Deplacer(w, bord + QPoint(20, 0));
    ASSERT_NE(w->EditSizingFrame(), nullptr);
    Deplacer(w, bord + QPoint(40, 0));
    EXPECT_TRUE(w->EditSizingFrame()->isVisible());
    EXPECT_EQ(w->EditSizingFrame()->width(), r.width() + 40);
    {
        // The bar with its selection frame, and the sizing frame drawn where it stands: its
        // 2-pixel border alone, the item seen inside it.
        const QImage barre = w->grab().toImage();
        QImage image = barre;
        const QRect cadre(w->mapFromGlobal(w->EditSizingFrame()->geometry().topLeft()), w->EditSizingFrame()->size());
        QPainter p(&image);
        p.drawPixmap(cadre.topLeft(), w->EditSizingFrame()->grab());
        p.end();
        const QColor face = SysColor(sc::BtnFace);
        EXPECT_EQ(image.pixelColor(cadre.left() + 1, cadre.center().y()),
                  QColor(255 - face.red(), 255 - face.green(), 255 - face.blue()));
        EXPECT_EQ(image.pixelColor(cadre.right() - 1, cadre.top() + 1), image.pixelColor(cadre.left() + 1, cadre.top()));
        for (const QPoint& dedans : {cadre.center(), QPoint(cadre.left() + 2, cadre.top() + 2),
                                     QPoint(cadre.right() - 2, cadre.bottom() - 2)})
            EXPECT_EQ(image.pixel(dedans), barre.pixel(dedans));
        essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/glisser_largeur_saisie.png", "toolbar");
    }
    SauverEcran(g, "glisser_largeur_saisie.png");
    Relacher(w, bord + QPoint(40, 0));
    Traiter();
    EXPECT_EQ(w->EditSizingFrame(), nullptr);
    EXPECT_EQ(g.Edit("EditSans")->LinkWidth(lien), avant + 40);
    EXPECT_TRUE(lien->UserDefine().Contains(udWidth));
}

// The window that sizes an edit loses the mouse before the release: the sizing ends
// without a width, and the release, wherever it goes, changes nothing.
TEST(FenetresGlisser, LaSourisPerdueAnnuleLaLargeurDUneSaisie)
{
    enum Perte { AutreFenetre, Desactivation, Cachee };
    struct Cas {
        const char* nom;
        Perte perte;
    };
    for (const Cas& cas : {Cas{"une autre fenetre prend la souris", AutreFenetre},
                           Cas{"l'application perd l'activation", Desactivation},
                           Cas{"la barre disparait", Cachee}}) {
        SCOPED_TRACE(cas.nom);
        Galerie g;
        const BordDeSaisie s = PrendreBordDeSaisie(g);
        ASSERT_NE(s.w, nullptr);
        auto [w, c, lien, avant, r, bord] = s;
        Appuyer(w, bord);
        EXPECT_EQ(QWidget::mouseGrabber(), w);
        Deplacer(w, bord + QPoint(40, 0));
        ASSERT_NE(w->EditSizingFrame(), nullptr);
        g.manager->SetModified(false);
        const QPoint loin = w->mapToGlobal(bord + QPoint(60, 0));
        QWidget autre;
        switch (cas.perte) {
        case AutreFenetre:
            autre.show();
            autre.grabMouse();
            // The mouse goes on to the window that took it, released there.
            BougerG(loin);
            LacherG(loin);
            autre.releaseMouse();
            break;
        case Desactivation: {
            QEvent e(QEvent::ApplicationDeactivate);
            QApplication::sendEvent(qApp, &e);
            EXPECT_EQ(w->EditSizingFrame(), nullptr);
            // The release reaches the bar once the application is back.
            Relacher(w, w->mapFromGlobal(loin));
            break;
        }
        case Cachee:
            // Its window goes with it: nothing of the sizing may stay behind.
            w->Bar()->SetVisible(false);
            Traiter();
            break;
        }
        Traiter();
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(g.Edit("EditSans")->LinkWidth(lien), avant);
        EXPECT_FALSE(lien->UserDefine().Contains(udWidth));
        if (cas.perte != Cachee) {
            // Hiding a bar is a change of its own; nothing else was changed.
            EXPECT_FALSE(g.manager->Modified());
            EXPECT_EQ(w->EditSizingFrame(), nullptr);
            // Later moves only show where an edge can be taken.
            Deplacer(w, bord + QPoint(10, 0));
            EXPECT_EQ(w->EditSizingFrame(), nullptr);
        }
    }
}

TEST(FenetresGlisser, RelacherALAncienneLargeurNeFaitQueRepeindre)
{
    Galerie g2;
    const BordDeSaisie s = PrendreBordDeSaisie(g2);
    ASSERT_NE(s.w, nullptr);
    auto [w2, c2, lien2, avant2, r2, bord2] = s;
    Appuyer(w2, bord2);
    Deplacer(w2, bord2 + QPoint(30, 0));
    ASSERT_NE(w2->EditSizingFrame(), nullptr);
    Deplacer(w2, bord2);
    EXPECT_EQ(w2->EditSizingFrame()->width(), r2.width());
    g2.manager->SetModified(false);
    Relacher(w2, bord2);
    EXPECT_FALSE(c2->ItemLink()->UserDefine().Contains(udWidth));
    EXPECT_FALSE(g2.manager->Modified());
}

} // namespace
} // namespace essai_fenetres
