#pragma once
// The test frame of the bar windows: a form like the footprint editor's main frame
// (its eight bars, its menus, its lists and popup menus) built through the
// designed-layout builder, shown on a real widget with an MDI area, and helpers
// that click, move and type on the real windows.
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QMdiArea>
#include <QWidget>

#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarWindows.h"

namespace essai_fenetres {

using namespace toolbar;

// Makes the windows factory of the next frame when set (a test of the customizing
// mode gives one that answers for a customizing form, which the framework needs).
extern std::unique_ptr<TzbBarWindows> (*g_fabriqueFenetres)();

// The footprint editor's designed layout (categories, commands by tag, eight bars, menus, lists).
void ConceptionEmpreintes(TzbBarConstructeur& b);
// A 16 x 16 glyph for a command (transparent corner in fuchsia).
QImage Glyphe(int tag);

struct CadreEmpreintes {
    // fichier: the layout file loaded at start-up (none: a missing file, the designed layout).
    explicit CadreEmpreintes(int largeur = 900, int hauteur = 600, TzbBarConception conception = ConceptionEmpreintes,
                             const std::string& fichier = std::string());
    ~CadreEmpreintes();

    std::unique_ptr<TzbBarWindows> fenetres;
    std::unique_ptr<QWidget> fenetre;
    QMdiArea* mdi = nullptr;
    std::unique_ptr<TCustomForm> forme;
    TzbBarManager* manager = nullptr;
    // Tags of the commands run, in order.
    std::vector<int> commandes;

    TzbBarItem* Item(const std::string& nom) const;
    TzbBarButton* Bouton(const std::string& nom) const;
    TzbBarListItem* Liste(const std::string& nom) const;
    TzbBarPopupMenu* PopupMenu(const std::string& nom) const;
    TzbBar* Barre(int i) const { return manager->Bars()->GetItem(i); }
    TzbBarControl* FenetreBarre(int i) const;
    // The control of an item's first link on a bar (nullptr when not shown there).
    TzbBarItemControl* Controle(TzbBarItemLinks* liens, const std::string& nomItem) const;
    // The open menu windows, oldest first.
    static std::vector<TzbBarSubMenuControl*> Menus();
    static TzbBarSubMenuControl* DernierMenu();
    // The link of a menu window whose caption (without "&") is this text.
    static TzbBarItemControl* EntreeMenu(TzbBarSubMenuControl* menu, const std::string& texte);

    // The form's window with the floating bars and the open menus drawn where they stand.
    QImage Capture() const;
};

// ---- Input on the real windows (through the application, as the system delivers it) ----
void Clic(TCustomzbBarWindow* w, TzbBarItemControl* c);
void Appuyer(QWidget* w, const QPoint& local, Qt::MouseButton b = Qt::LeftButton);
void Relacher(QWidget* w, const QPoint& local, Qt::MouseButton b = Qt::LeftButton);
void Deplacer(QWidget* w, const QPoint& local);
// The second press of a double click.
void DoubleCliquer(QWidget* w, const QPoint& local);
void DeplacerSur(TCustomzbBarWindow* w, TzbBarItemControl* c);
void Touche(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void ToucheEnfoncee(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void ToucheRelachee(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// During a grab loop (moving a bar, dragging an item): the window that holds the mouse,
// and a move (setting the cursor there) or a release at a screen point delivered to it,
// as the system does; nothing happens without a grab.
QWidget* Tenant();
void BougerG(const QPoint& global, Qt::KeyboardModifiers mods = Qt::NoModifier);
void LacherG(const QPoint& global, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The centre of an item control in its window's widget coordinates.
QPoint Centre(TCustomzbBarWindow* w, TzbBarItemControl* c);
// Lets the pending events (deferred deletions, posted repaints) run.
void Traiter();
// On a real display (xcb), waits until the window manager has placed and shown the frame,
// so that the screen points computed for the input are where the frame stands.
void AttendrePlace(const CadreEmpreintes& cadre);
// On a real display (xcb) the screen around the frame is saved too, as the window
// system composes the frame, its floating bars and menus ("ecran_" + nom).
void SauverEcran(const CadreEmpreintes& cadre, const std::string& nom);
// The folder where the tests leave their pictures ($SUITE_CAPTURES, else a temporary folder).
std::string DossierCaptures();

} // namespace essai_fenetres
