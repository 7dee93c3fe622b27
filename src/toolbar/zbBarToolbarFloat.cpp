// The toolbar window while it floats: a frameless tool window above the form
// whose frame, caption, close button and caption mark the framework paints and
// answers itself, its sizes, its edge sizing and its place on the screen.
#include "toolbar/zbBarToolbar.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QEvent>
#include <QPointer>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/qt/PlaceEcran.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// A window may go up to this far above the screen's top, never further.
constexpr int kHautMin = -15;

// The floating bar windows of a manager.
std::vector<TzbBarControl*> Flottantes(TzbBarManager* m)
{
    std::vector<TzbBarControl*> v;
    TzbBars* bars = m ? m->Bars() : nullptr;
    for (int i = 0; bars && i < bars->Count(); ++i)
        if (auto* w = dynamic_cast<TzbBarControl*>(bars->GetItem(i)->Control()); w && w->DockingStyle() == dsNone)
            v.push_back(w);
    return v;
}

// Watches the form's window for its manager: minimising the form hides its
// floating bars, restoring it shows them again without taking the activation;
// they follow the form's activation, and come back on the screen when the
// screens or their work areas change.
class TzbBarFormWatcher;
// The watchers alive, so that a manager freed before its form (the form's own
// teardown still sends it activation events) takes its watcher with it.
std::vector<TzbBarFormWatcher*>& Surveillants()
{
    static std::vector<TzbBarFormWatcher*> liste;
    return liste;
}

class TzbBarFormWatcher : public QObject {
public:
    TzbBarFormWatcher(QWidget* form, TzbBarManager* manager) : QObject(form), m_form(form), m_manager(manager)
    {
        Surveillants().push_back(this);
        setObjectName(QStringLiteral("zbBarFormWatcher"));
        form->installEventFilter(this);
        auto verifier = [this] { zbBarCheckToolbarsVisibility(m_manager); };
        auto suivre = [this, verifier](QScreen* s) {
            connect(s, &QScreen::availableGeometryChanged, this, verifier);
        };
        for (QScreen* s : QGuiApplication::screens())
            suivre(s);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [suivre, verifier](QScreen* s) {
            suivre(s);
            verifier();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, verifier);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_form)
            return false;
        if (e->type() == QEvent::WindowStateChange) {
            // A form given its state before it is shown (maximised at start-up) is not
            // on the screen yet: a bar shown now would reach the window manager before
            // its form, which then opens over it. The form's show brings them.
            if (!m_form->isVisible())
                return false;
            const bool reduite = m_form->windowState().testFlag(Qt::WindowMinimized);
            for (TzbBarControl* w : Flottantes(m_manager)) {
                if (reduite)
                    w->hide();
                else
                    w->show();
            }
        } else if (e->type() == QEvent::ActivationChange) {
            QWidget* autre = QApplication::activeWindow();
            const bool actif = m_form->isActiveWindow();
            // The activation going to one of this manager's bar windows leaves the form active.
            auto* barre = dynamic_cast<TCustomzbBarWindow*>(autre);
            const bool versNous = !actif && barre && barre->BarManager() == m_manager;
            // While customizing, the customizing form decides for the pair of them.
            const bool personnalisation = m_manager->IsCustomizing() && zbBarCustomizingForm();
            if (!versNous && !personnalisation)
                if (TCustomForm* f = m_manager->MainForm())
                    f->SetActive(actif);
            zbBarShowToolbars(m_manager, actif, false, autre);
        } else if (e->type() == QEvent::Show) {
            // The form's window reaches the window manager right after this event;
            // its bars follow it there on the next turn of the loop.
            QTimer::singleShot(0, this, [this] { MontrerAvecLaForme(); });
        }
        return false;
    }

    // The floating bars that waited for their form to be on the screen, shown as
    // a bar is shown while its form is visible.
    void MontrerAvecLaForme()
    {
        TCustomForm* f = m_manager->MainForm();
        if (!f || !f->Visible() || !m_form->isVisible() || m_form->isMinimized())
            return;
        if (m_manager->HideFloatingBarsWhenInactive() && !f->Active() && !m_manager->IsCustomizing())
            return;
        for (TzbBarControl* w : Flottantes(m_manager))
            w->show();
    }

public:
    ~TzbBarFormWatcher() override
    {
        auto& l = Surveillants();
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }

    TzbBarManager* Manager() const { return m_manager; }

private:
    QWidget* m_form;
    TzbBarManager* m_manager;
};
} // namespace

void zbBarWatchForm(TzbBarManager* manager)
{
    QWidget* forme = manager && manager->MainForm() ? manager->MainForm()->Window() : nullptr;
    if (forme && !forme->window()->findChild<QObject*>(QStringLiteral("zbBarFormWatcher"), Qt::FindDirectChildrenOnly))
        new TzbBarFormWatcher(forme->window(), manager);
}

void zbBarForgetFormWatchers(TzbBarManager* manager)
{
    std::vector<TzbBarFormWatcher*> siens;
    for (TzbBarFormWatcher* w : Surveillants())
        if (w->Manager() == manager)
            siens.push_back(w);
    for (TzbBarFormWatcher* w : siens)
        delete w;
}

void TzbBarControl::ShowFloating(bool showNow)
{
    QWidget* forme = m_manager && m_manager->MainForm() ? m_manager->MainForm()->Window() : nullptr;
    m_dockControl = nullptr;
    SetDockingStyle(dsNone);
    // A tool window stays above the form it is transient for; it never takes the focus
    // (keys reach an edit on it through the framework's event filter).
    setParent(forme ? forme->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    zbBarWatchForm(m_manager);
    setAttribute(Qt::WA_ShowWithoutActivating);
    CalcDrawingConsts();
    resize(GetTrackSize(dsNone));
    // Its place may come from a larger screen, or one since removed: it shows
    // whole on today's, where a place on a screen stays as it was.
    move(platform::PositionBornee(m_bar->FloatLeft(), m_bar->FloatTop()));
    platform::RamenerDansEcran(this, false);
    CalcControlsPositions();
    // Shown before its form is on the screen, the bar would reach the window manager
    // first, and the form would then open over it: the form's watcher shows it
    // once the form is shown.
    if (forme && !forme->window()->isVisible())
        showNow = false;
    if (showNow)
        show();
}

QSize TzbBarControl::GetTrackSize(TzbBarDockingStyle style)
{
    const int garde = m_itemLinks->RecentItemCount();
    const int ncx = m_bar->BarNCSizeX(style), ncy = m_bar->BarNCSizeY(style);
    QSize s;
    // A whole-row bar spans the dock it stands on: a placed dock control of that side, else the form's edge.
    TzbDockSite* site = m_bar->DockControl() && m_bar->DockControl()->DockingStyle() == style
        ? m_bar->DockControl()
        : m_bar->Bars()->DockControls(style);
    auto* dock = dynamic_cast<TzbDockControl*>(style == dsNone ? nullptr : site);
    if (style == dsNone) {
        // A bar never floated has no floating width yet: it keeps its docked
        // length, its items on one row, rather than a column one button wide.
        const int largeur = m_bar->FloatClientWidth() > 0 ? m_bar->FloatClientWidth() : GetMaxWidth(dsNone);
        s = GetSizeForWidth(dsNone, largeur, QSize());
        s += QSize(ncx, ncy);
    } else if (style == dsLeft || style == dsRight) {
        const bool entiere = m_bar->WholeRow() && dock;
        const int h = entiere ? dock->height() - ncy : GetMaxHeight(style);
        s = GetSizeForHeight(style, h, QSize());
        s.setWidth(s.width() + ncx);
        s.setHeight(entiere ? dock->height() : s.height() + ncy);
    } else {
        const bool entiere = m_bar->WholeRow() && dock;
        const int w = entiere ? dock->width() - ncx : GetMaxWidth(style);
        s = GetSizeForWidth(style, w, QSize());
        s.setWidth(entiere ? dock->width() : s.width() + ncx);
        s.setHeight(s.height() + ncy);
    }
    m_itemLinks->SetRecentItemCount(garde);
    CalcControlsPositions();
    return s;
}

void TzbBarControl::ApplyFloatingSize()
{
    const QSize c = GetSizeForWidth(dsNone, ClientArea().width(), ClientArea().size());
    resize(c.width() + m_bar->BarNCSizeX(dsNone), c.height() + m_bar->BarNCSizeY(dsNone));
}

void TzbBarControl::MoveFloating(const QPoint& topLeft)
{
    // Placed by code: the screen nearest to the window, so that a bar kept on a
    // second screen stays there whatever screen holds the cursor.
    MoveFloating(topLeft, QRect(topLeft, size()).center());
}

void TzbBarControl::MoveFloating(const QPoint& topLeft, const QPoint& zonePoint)
{
    QRect r(topLeft, size());
    const QRect zone = GetWorkArea(zonePoint);
    if (!zone.isEmpty()) {
        if (RDroite(r) <= zone.left())
            r.moveLeft(zone.left());
        else if (r.left() >= RDroite(zone))
            r.moveLeft(RDroite(zone) - r.width());
        if (RBas(r) <= zone.top())
            r.moveTop(zone.top());
        else if (r.top() >= RBas(zone))
            r.moveTop(RBas(zone) - r.height());
    }
    move(r.topLeft());
}

// ---- Frame geometry ----

QRect TzbBarControl::GetCaptionNCRect() const
{
    if (m_dockingStyle != dsNone)
        return QRect();
    const int bx = m_manager ? m_manager->BorderSizeX() : 4, by = m_manager ? m_manager->BorderSizeY() : 4;
    QRect r = rect().adjusted(bx, by, -bx, -by);
    r.setHeight(m_bar->CaptionHeight());
    return r;
}

QRect TzbBarControl::CloseButtonRectNC() const
{
    QRect r = GetCaptionNCRect();
    if (r.isEmpty())
        return r;
    r.setLeft(RDroite(r) - r.height());
    return r;
}

QColor TzbBarControl::GetCaptionBkColor() const
{
    const bool actif = !Flat() && m_manager && m_manager->MainForm() && m_manager->MainForm()->Active();
    return SysColor(actif ? sc::ActiveCaption : sc::InactiveCaption);
}

void TzbBarControl::SetCloseButtonState(TzbBarMarkState value)
{
    if (zbBarChanger(m_closeButtonState, value))
        update(CloseButtonRectNC());
}

int TzbBarControl::HitTest(const QPoint& w)
{
    m_hitTest = ht::Nowhere;
    const QRect client = ClientArea();
    const QPoint c = w - client.topLeft();
    auto veutSouris = [&] {
        TzbBarItemView* v = View(InClient(c) ? ItemAtPos(c) : nullptr);
        return v && (IsCustomizing() || v->WantMouse());
    };
    auto surMDI = [&] {
        if (!MDIButtonsOnBar())
            return false;
        for (TzbBarMDIButton b : {mdibMinimize, mdibRestore, mdibClose})
            if ((RealMDIButtonsOnBar() || b == mdibClose) && RectMDI(b).contains(c))
                return true;
        return false;
    };
    const bool standard = m_manager && m_manager->Style() == bmsStandard;
    if (m_dockingStyle != dsNone) {
        if (m_bar->IsStatusBar() && m_bar->HasSizeGrip()) {
            const TzbBarMetrics& sm = zbBarMetrics();
            if (QRect(rect().width() - sm.cxHScroll, rect().height() - sm.cxHScroll, sm.cxHScroll, sm.cxHScroll)
                    .contains(w))
                return m_hitTest = ht::BottomRight;
        }
        if (client.contains(w) && veutSouris())
            return m_hitTest = ht::Client;
        const bool apres = GetVertical() ? c.y() >= 0 : c.x() >= 0;
        if (apres && client.contains(w) && (surMDI() || (!standard && MarkExists() && MarkRect().contains(c))))
            return ht::Client;
        m_hitTest = ht::Caption;
        return ht::Client;
    }
    // The frame: the window's edges, corners turned into the nearest edge.
    const int bx = m_manager ? m_manager->BorderSizeX() : 4, by = m_manager ? m_manager->BorderSizeY() : 4;
    const bool gauche = w.x() < bx, droite = w.x() >= width() - bx;
    const bool haut = w.y() < by, bas = w.y() >= height() - by;
    if (gauche || droite || haut || bas) {
        int code;
        if (haut)
            code = ht::Top;
        else if (bas)
            code = ht::Bottom;
        else
            code = gauche ? ht::Left : ht::Right;
        return m_hitTest = code;
    }
    if (client.contains(w)) {
        if (veutSouris() || surMDI())
            return m_hitTest = ht::Client;
        m_hitTest = ht::Caption;
        return ht::Client;
    }
    // The painted caption.
    if (!IsCustomizing() && MarkExists() && MarkRect().contains(c))
        m_hitTest = ht::Client;
    else if (!m_bar->CanClose() || !CloseButtonRectNC().contains(w))
        m_hitTest = ht::Caption;
    else
        m_hitTest = ht::Close;
    return m_hitTest == ht::Close ? ht::Close : ht::Client;
}

QRect TzbBarControl::SizingRect(int edgeCode, const QRect& proposed)
{
    const int ncx = m_bar->BarNCSizeX(dsNone), ncy = m_bar->BarNCSizeY(dsNone);
    QRect r = proposed;
    const QRect actuel = geometry();
    if (edgeCode == ht::Left || edgeCode == ht::Right) {
        const QSize s = GetSizeForWidth(dsNone, r.width() - ncx, ClientArea().size());
        if (edgeCode == ht::Left)
            r.setLeft(RDroite(actuel) - (s.width() + ncx));
        else
            r.setWidth(s.width() + ncx);
        r.setTop(actuel.top());
        r.setHeight(s.height() + ncy);
    } else if (edgeCode == ht::Top || edgeCode == ht::Bottom) {
        const QSize s = GetSizeForHeight(dsNone, r.height() - ncy, ClientArea().size());
        r.setLeft(actuel.left());
        r.setWidth(s.width() + ncx);
        if (edgeCode == ht::Top)
            r.setTop(RBas(actuel) - (s.height() + ncy));
        else
            r.setHeight(s.height() + ncy);
    } else {
        r = actuel;
    }
    if (r.top() < kHautMin)
        r.moveTop(kHautMin);
    return r;
}

void TzbBarControl::ToggleDocking()
{
    TzbBarDockingStyle style = dsNone;
    TzbDockSite* dock = nullptr;
    if (m_dockingStyle == dsNone) {
        style = m_bar->DockedDockingStyle();
        dock = m_bar->DockedDockControl();
        if (style == dsNone) {
            style = dsTop;
            dock = nullptr;
        }
        if (!dock)
            dock = m_bar->Bars()->DockControls(style);
    }
    TzbBar* bar = m_bar;
    TzbBarManager* m = m_manager;
    if (!m || !m->DoDocking(bar, style, dock))
        return;
    const bool nouveauCote = style != dsNone && bar->DockedDockingStyle() == dsNone;
    // Hiding the bar frees this window: only the bar is used from here on.
    bar->SetVisible(false);
    bar->ChangeDockingStyle(style, dock);
    if (nouveauCote) {
        bar->SetOneOnRow(true);
        if (auto* d = dynamic_cast<TzbDockControl*>(bar->RealDockControl()))
            bar->SetRow(d->RowCount());
    }
    bar->SetVisible(true);
}

// ---- Painting ----

void TzbBarControl::PaintCaptionElement(QPainter& p, const QRect& r, TzbBarMarkState state)
{
    if (state == msNone) {
        FillRect(p, r, GetCaptionBkColor());
        return;
    }
    FrameFlatSelRect(p, r);
    FillRect(p, r.adjusted(1, 1, -1, -1), state == msSelected ? GetToolbarSelBrush() : GetToolbarDownedSelBrush());
}

void TzbBarControl::PaintNCFloating(QPainter& p)
{
    const bool flat = Flat();
    const QBrush fond = GetToolbarBrush();
    QRect r = rect();
    FillRect(p, r, fond);
    if (flat) {
        FrameRect(p, r, zbBarColor(m_manager ? m_manager->FlatToolbarsBorderColor() : 0));
        FrameRect(p, r.adjusted(1, 1, -1, -1), SysColor(sc::BtnHighlight));
    } else {
        DrawEdge(p, r, edge::Raised, edge::Rect);
        FrameRect(p, r.adjusted(2, 2, -2, -2), SysColor(sc::BtnFace));
        FrameRect(p, r.adjusted(3, 3, -3, -3), SysColor(sc::BtnFace));
    }
    QRect cap = GetCaptionNCRect();
    FillRect(p, QRect(cap.left(), RBas(cap), cap.width(), 1), fond);
    FillRect(p, cap, GetCaptionBkColor());
    int finTexte = RDroite(cap);
    if (m_bar->CanClose()) {
        const QRect b = CloseButtonRectNC();
        finTexte = b.left();
        if (flat) {
            PaintCaptionElement(p, b, m_closeButtonState);
            QRect x = b.adjusted(3, 4, -3, -4);
            int cote = x.width() - (x.width() % 2);
            x = QRect(x.left(), x.top(), cote, std::max(1, cote - 1));
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(SysColor(m_closeButtonState != msNone ? sc::BtnText : sc::CaptionText), 0));
            for (int d = 0; d < 2; ++d) {
                p.drawLine(x.left() + d, x.top(), RDroite(x) - 2 + d, RBas(x) - 1);
                p.drawLine(x.left() + d, RBas(x) - 1, RDroite(x) - 2 + d, x.top());
            }
            p.restore();
        } else {
            FrameRect(p, b, GetCaptionBkColor());
            const QRect in = b.adjusted(1, 1, -1, -1);
            const bool enfonce = m_closeButtonState == msPressed;
            FillRect(p, in, SysColor(sc::BtnFace));
            DrawEdge(p, in, enfonce ? edge::SunkenOuter | edge::SunkenInner : edge::Raised, edge::Rect);
            QRect x = in.adjusted(3, 3, -3, -3).translated(enfonce ? 1 : 0, enfonce ? 1 : 0);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(SysColor(sc::BtnText), 0));
            for (int d = 0; d < 2; ++d) {
                p.drawLine(x.left() + d, x.top(), RDroite(x) - 2 + d, RBas(x) - 1);
                p.drawLine(x.left() + d, RBas(x) - 1, RDroite(x) - 2 + d, x.top());
            }
            p.restore();
        }
    }
    int debutTexte = cap.left() + 2;
    const QRect marque = MarkExists() ? MarkRect().translated(ClientArea().topLeft()) : QRect();
    if (!marque.isEmpty()) {
        if (flat)
            finTexte = marque.left();
        else
            debutTexte = RDroite(marque) + 3;
    }
    QFont f = font();
    if (f.pixelSize() < 11)
        f.setPixelSize(11);
    p.save();
    p.setFont(f);
    p.setPen(SysColor(sc::CaptionText));
    const QRect texte = RectLTRB(debutTexte, cap.top(), std::max(debutTexte, finTexte), RBas(cap));
    p.setClipRect(texte);
    p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromStdString(m_bar->Caption()));
    p.restore();
    if (!marque.isEmpty()) {
        if (flat) {
            if (m_bar->CanClose())
                FillRect(p, QRect(RDroite(marque), marque.top(), 1, marque.height()), GetCaptionBkColor());
            PaintCaptionElement(p, marque, m_markState);
        }
        const int x = (marque.left() + RDroite(marque) - 7) / 2;
        const int y = (marque.top() + RBas(marque) - 4 + 1) / 2;
        const QColor c = SysColor(flat && m_markState != msNone ? sc::BtnText : sc::CaptionText);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(c, 0));
        p.setBrush(c);
        p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 6, y), QPoint(x + 3, y + 3)}));
        p.restore();
    }
}

void zbBarShowToolbars(TzbBarManager* manager, bool show, bool force, QWidget* other)
{
    static bool enCours = false;
    if (enCours || !manager)
        return;
    enCours = true;
    QWidget* forme = manager->MainForm() ? manager->MainForm()->Window() : nullptr;
    const bool cacher = manager->HideFloatingBarsWhenInactive() || force;
    const std::vector<TzbBarControl*> barres = Flottantes(manager);
    if (show) {
        if (!forme || !forme->window()->isMinimized())
            for (TzbBarControl* w : barres)
                w->show();
    } else if (cacher) {
        // The activation going to one of the framework's own windows (a platform may
        // activate a floating bar when it shows) is no deactivation of the form.
        // So is a drop-down of one of its items (a calendar, a tree), and the customizing
        // form while this manager customizes.
        const bool nous = other && (dynamic_cast<TCustomzbBarWindow*>(other) || zbBarInDropDownWindow(other)
                                    || (manager->IsCustomizing() && zbBarIsInCustomizingForm(other))
                                    || (forme && other->window() == forme->window()));
        if (!nous) {
            if (auto* actif = ActiveBarWindow(); actif && actif->BarManager() == manager)
                actif->HideAll();
            for (TzbBarControl* w : barres)
                w->hide();
        }
    }
    // Captions show the form's active state.
    for (TzbBarControl* w : barres)
        w->update();
    enCours = false;
}

void zbBarCheckToolbarsVisibility(TzbBarManager* manager)
{
    QWidget* forme = manager && manager->MainForm() ? manager->MainForm()->Window() : nullptr;
    if (!forme)
        return;
    const QRect f = forme->window()->frameGeometry();
    const QRect wa = GetWorkArea(QPoint(f.left() + f.width() / 2, f.top() + f.height() / 2));
    if (wa.isEmpty())
        return;
    TzbBars* bars = manager->Bars();
    for (int i = 0; i < bars->Count(); ++i) {
        TzbBar* b = bars->GetItem(i);
        if (b->DockingStyle() != dsNone)
            continue;
        auto* w = dynamic_cast<TzbBarControl*>(b->Control());
        QRect r = w ? w->geometry()
                    : QRect(b->FloatLeft(), b->FloatTop(), b->FloatClientWidth() + b->BarNCSizeX(dsNone),
                            b->FloatClientHeight() + b->BarNCSizeY(dsNone));
        // In this order, so that the top-left corner shows when the bar is larger than the area.
        if (RBas(r) > RBas(wa))
            r.moveTop(RBas(wa) - r.height());
        if (r.top() < wa.top())
            r.moveTop(wa.top());
        if (RDroite(r) > RDroite(wa))
            r.moveLeft(RDroite(wa) - r.width());
        if (r.left() < wa.left())
            r.moveLeft(wa.left());
        if (w) {
            w->move(r.topLeft());
            w->SavePos();
        } else {
            b->SetFloatLeft(r.left());
            b->SetFloatTop(r.top());
        }
    }
}

} // namespace toolbar
