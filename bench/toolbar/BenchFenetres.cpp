// Costs on the hot paths of the toolbar windows: the application-wide event filter
// sees every mouse move of the program, and every key press of a frame walks the
// items' shortcuts; one step of the bar-moving loop on the layout program's
// frame, and one step of the menu animation.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "../layout_editor/CadreBanc.h"
#include "layout/editor/CadreMDI.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarFontNameCombo.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMoving.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarWindows.h"

using namespace toolbar;

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_toolbar";
    static char* argv[] = {nom, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept to the end of the process: a QApplication destroyed by the exit handlers
    // crashes in Qt's own teardown.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A frame with a menu bar, a toolbar and 120 commands with shortcuts in one menu.
struct Cadre {
    std::unique_ptr<TzbBarWindows> fenetres;
    std::unique_ptr<QWidget> fenetre;
    std::unique_ptr<TCustomForm> forme;
    TzbBarManager* manager = nullptr;
    TzbBarSubItem* menu = nullptr;

    Cadre()
    {
        Application();
        fenetres = std::make_unique<TzbBarWindows>();
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(800, 600);
        forme = std::make_unique<TCustomForm>();
        forme->SetWindow(fenetre.get());
        manager = TzbBarConstructeur::Construire(*forme, [this](TzbBarConstructeur& b) {
            menu = &b.SousMenu("SubCommandes", "&Commandes");
            TzbBar& barre = b.Barre("Outils", "Outils", dsTop, 1);
            for (int i = 0; i < 120; ++i) {
                auto& bouton = b.Bouton("Cmd" + std::to_string(i), "Commande " + std::to_string(i), i);
                // Ctrl, Alt and Ctrl+Alt with letters: 120 distinct shortcuts.
                TShiftState s = i % 3 == 0 ? TShiftState{ssCtrl} : i % 3 == 1 ? TShiftState{ssAlt} : TShiftState{ssCtrl, ssAlt};
                bouton.SetShortCut(ShortCut(static_cast<uint16_t>('A' + (i / 3) % 26), s));
                b.Lien(*menu->ItemLinks(), bouton);
                if (i < 10)
                    b.Lien(barre, bouton);
            }
            TzbBar& principal = b.Barre("Menu", "Menu", dsTop, 0);
            principal.SetIsMainMenu(true);
            b.Lien(principal, *menu);
        });
        fenetre->show();
        QApplication::processEvents();
    }
    ~Cadre()
    {
        forme.reset();
        QApplication::processEvents();
        fenetre.reset();
        fenetres.reset();
    }
};

// The filter's common path: the mouse moves over the frame while no menu is open.
void BM_FiltreMouvementSouris(benchmark::State& state)
{
    Cadre cadre;
    TzbBarEventFilter* filtre = zbBarEventFilter();
    QWidget* cible = cadre.fenetre.get();
    int x = 0;
    for (auto _ : state) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x % 700, 300), QPointF(x % 700, 300), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        benchmark::DoNotOptimize(filtre->eventFilter(cible, &e));
        ++x;
    }
}
BENCHMARK(BM_FiltreMouvementSouris)->Unit(benchmark::kMicrosecond);

// The same while a menu is open and the button is held: the filter finds the bar window under the mouse.
void BM_FiltreMouvementSourisMenuOuvert(benchmark::State& state)
{
    Cadre cadre;
    cadre.menu->ItemLinks()->CreateBarControl();
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(cadre.menu->ItemLinks()->BarControl());
    menu->SetPosition(QPoint(10, 40));
    menu->Show();
    TzbBarEventFilter* filtre = zbBarEventFilter();
    int y = 0;
    for (auto _ : state) {
        const QPoint p(50, 45 + y % 400);
        QMouseEvent e(QEvent::MouseMove, QPointF(p - menu->pos()), QPointF(p), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        benchmark::DoNotOptimize(filtre->eventFilter(menu, &e));
        ++y;
    }
    cadre.menu->ItemLinks()->FreeBarControl();
}
BENCHMARK(BM_FiltreMouvementSourisMenuOuvert)->Unit(benchmark::kMicrosecond);

// IsShortCut over the 120 items of a menu for a shortcut that none of them carries (the whole walk).
void BM_IsShortCut120(benchmark::State& state)
{
    Cadre cadre;
    TzbBarItemLinks* liens = cadre.menu->ItemLinks();
    const TShortCut absent = ShortCut(vk::F12, {ssShift});
    for (auto _ : state)
        benchmark::DoNotOptimize(liens->IsShortCut(absent));
}
BENCHMARK(BM_IsShortCut120)->Unit(benchmark::kMicrosecond);

// The same through the main menu bar, the way a key press is dispatched.
void BM_IsShortCut120ParLeMenuPrincipal(benchmark::State& state)
{
    Cadre cadre;
    for (auto _ : state)
        benchmark::DoNotOptimize(zbBarHandleKey(cadre.manager, vk::F12, {ssShift}));
}
BENCHMARK(BM_IsShortCut120ParLeMenuPrincipal)->Unit(benchmark::kMicrosecond);

// The font-name combo filled with the installed families and its list opened
// (measured and sized line by line): under 100 ms on this machine.
void BM_PolicesRemplirEtOuvrir(benchmark::State& state)
{
    Cadre cadre;
    for (auto _ : state) {
        TzbBarFontNameCombo combo(nullptr);
        combo.DropDown(0, 0);
        benchmark::DoNotOptimize(combo.ListBox());
        combo.CloseUp();
    }
    TzbBarFontNameCombo compte(nullptr);
    state.counters["familles"] = static_cast<double>(compte.Items().size());
}
BENCHMARK(BM_PolicesRemplirEtOuvrir)->Unit(benchmark::kMillisecond);

// The layout program's frame, made once: its top dock holds the menu bar and seven toolbars.
TMDI& CadrePlavirex()
{
    Application();
    return banc::CadrePlavirex("bench_toolbar_deplacement");
}

// One step of the bar-moving loop: a toolbar held by its grip follows the mouse along
// the top dock, taken out of its row and put back where the cursor is, the rows of the
// dock laid out again. Under 1 ms on this machine.
void BM_DeplacementUnPasDockHaut(benchmark::State& state)
{
    TzbBarManager* m = CadrePlavirex().Manager();
    TzbBars* barres = m->Bars();
    int enHaut = 0;
    TzbBarControl* w = nullptr;
    for (int i = 0; i < barres->Count(); ++i) {
        TzbBar* b = barres->GetItem(i);
        if (!b->Visible() || b->DockingStyle() != dsTop)
            continue;
        ++enHaut;
        if (!w && !b->IsMainMenu())
            w = dynamic_cast<TzbBarControl*>(b->Control());
    }
    if (!w) {
        state.SkipWithError("no toolbar docked at the top");
        return;
    }
    QWidget* dock = w->parentWidget();
    const QPoint origine = dock->mapToGlobal(QPoint(0, 0));
    const int y = w->mapToGlobal(QPoint(0, w->height() / 2)).y();
    const int largeur = dock->width();
    const QPoint depart = w->mapToGlobal(QPoint(3, w->height() / 2));
    int pas = 0;
    double total = 0;
    QTimer::singleShot(0, [&] {
        QWidget* capture = QWidget::mouseGrabber();
        if (!capture || zbBarMovingBar() != w->Bar()) {
            state.SkipWithError("the moving loop did not start");
            return;
        }
        auto bouger = [&](const QPoint& p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(capture->mapFromGlobal(p)), QPointF(p), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(capture, &e);
        };
        for (auto _ : state) {
            // Back and forth along the dock, so that the bar changes place at every step.
            const QPoint p(origine.x() + 20 + (pas * 97) % std::max(1, largeur - 40), y);
            const auto t0 = std::chrono::steady_clock::now();
            bouger(p);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++pas;
        }
        // Released where it started.
        bouger(depart);
        QMouseEvent r(QEvent::MouseButtonRelease, QPointF(capture->mapFromGlobal(depart)), QPointF(depart),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(capture, &r);
    });
    zbBarMoving(w, depart);
    QApplication::processEvents();
    state.counters["barres_en_haut"] = enHaut;
    state.counters["pas_ms"] = pas ? total / pas : 0;
    std::printf("Un pas du deplacement le long du dock du haut (%d barres) : %.3f ms\n", enHaut, pas ? total / pas : 0.0);
}
BENCHMARK(BM_DeplacementUnPasDockHaut)->Unit(benchmark::kMicrosecond);

} // namespace

// A menu of 18 rows (346 pixels high, 20 steps) opening with the slide: one step of
// the animation (the window's new size and its painting from the menu's picture),
// against painting the whole menu once, in the same run.
struct MenuAnime {
    Cadre cadre;
    TzbBarSubMenuControl* menu = nullptr;
    MenuAnime()
    {
        zbBarSetVirtualTime(true);
        cadre.manager->SetMenuAnimations(maSlide);
        while (cadre.menu->ItemLinks()->Count() > 18)
            delete cadre.menu->ItemLinks()->Items(cadre.menu->ItemLinks()->Count() - 1);
    }
    ~MenuAnime()
    {
        Fermer();
        zbBarSetVirtualTime(false);
    }
    void Ouvrir()
    {
        cadre.menu->ItemLinks()->CreateBarControl();
        menu = dynamic_cast<TzbBarSubMenuControl*>(cadre.menu->ItemLinks()->BarControl());
        menu->SetPosition(QPoint(10, 40));
        menu->m_animate = true;
        menu->Show();
    }
    void Fermer()
    {
        if (menu)
            cadre.menu->ItemLinks()->FreeBarControl();
        menu = nullptr;
        QApplication::processEvents();
    }
};

void BM_AnimationUnPasMenu340(benchmark::State& state)
{
    MenuAnime m;
    m.Ouvrir();
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!m.menu->Animating()) {
            state.PauseTiming();
            m.Fermer();
            m.Ouvrir();
            state.ResumeTiming();
        }
        zbBarAdvanceTime(15);
        m.menu->render(&image);
    }
    state.counters["pas"] = m.menu ? m.menu->AnimationStepCount() : 0;
}
BENCHMARK(BM_AnimationUnPasMenu340)->Unit(benchmark::kMicrosecond);

void BM_PeindreMenu340(benchmark::State& state)
{
    MenuAnime m;
    m.Ouvrir();
    m.menu->TerminateAnimation();
    QImage image(m.menu->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        m.menu->render(&image);
    state.counters["hauteur"] = m.menu->ClientArea().height();
    state.counters["pas"] = m.menu->AnimationStepCount();
}
BENCHMARK(BM_PeindreMenu340)->Unit(benchmark::kMicrosecond);
