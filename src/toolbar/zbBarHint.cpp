/*
 * Shows one hint window shared by all the managers, with its state and timers in I().
 * zbBarHintActivate decides whether to show at once, wait a second or hide; zbBarDisplayHint then
 * checks the situation again, composes the text, shows the window and reuses the same timer to
 * hide it after ten seconds. Both do nothing until zbBarCreateHintWindow has run. The timer
 * callbacks hold a plain manager pointer, so zbBarHintManagerRemoved has to be called before a
 * manager goes.
 */
#include "toolbar/zbBarHint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
struct EtatIndication {
    TzbBarHintWindow* fenetre = nullptr;
    std::unique_ptr<TzbBarTimer> minuterie;  // the pending show or hide
    std::unique_ptr<TzbBarTimer> grace;      // 400 ms after a hint went
    // While set, the next hint appears without the one-second wait, so moving along a bar shows
    // hints in quick succession.
    bool recemmentCachee = false;
    bool montree = false;
    // The manager whose hint is pending or on the screen; not owned.
    TzbBarManager* manager = nullptr;
    // A text given by the caller; when empty, the hint of the manager's selected item is used.
    std::string special;
};
EtatIndication& I()
{
    static EtatIndication e;
    return e;
}
// Creates only what is missing, so it can be called before each use. The grace timer's action
// never changes and is set here; the other timer gets a new one at each start.
void Minuterie()
{
    EtatIndication& e = I();
    if (!e.minuterie)
        e.minuterie = std::make_unique<TzbBarTimer>();
    if (!e.grace)
        e.grace = std::make_unique<TzbBarTimer>([] {
            I().grace->Stop();
            I().recemmentCachee = false;
        });
}
// The hint no longer belongs to a manager: no show, hide or grace period stays pending.
void OublierManagerIndication(EtatIndication& e)
{
    if (e.minuterie)
        e.minuterie->Stop();
    if (e.grace)
        e.grace->Stop();
    e.recemmentCachee = false;
    e.manager = nullptr;
}
bool Visible()
{
    return I().fenetre && I().fenetre->isVisible();
}
// Null without a manager or a selection, and also when the selected control's parent is not a bar
// window.
TCustomzbBarWindow* FenetreDeSelection(TzbBarManager* m)
{
    TzbBarItemControl* c = m ? m->SelectedItem() : nullptr;
    return c ? dynamic_cast<TCustomzbBarWindow*>(c->Parent()) : nullptr;
}
} // namespace

TzbBarHintWindow::TzbBarHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The hint opens near the pointer; if it took mouse events, the item below would lose the
    // pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SysColor(sc::InfoBk));
    setPalette(pal);
}

void TzbBarHintWindow::ActivateHint(const QPoint& pos, const std::string& text, TzbBarManager* manager)
{
    m_text = text;
    if (!manager)
        setFont(zbBarFont());
    else
        setFont(manager->UseSystemFont() ? TzbBarManager::SystemMenuFont() : manager->Font());
    const QRect zone = GetWorkArea(pos);
    QFontMetrics fm(font());
    // Wraps the text at the width of the work area, in the font just set; the 6 pixels added next
    // make room for the edge and margins.
    QRect mesure = fm.boundingRect(QRect(0, 0, zone.width(), 10000), Qt::TextWordWrap, QString::fromStdString(text));
    QRect r(pos, QSize(mesure.width() + 6, mesure.height() + 6));
    if (RDroite(r) > RDroite(zone))
        r.moveLeft(RDroite(zone) - r.width());
    // The position passed in is 20 pixels below the pointer, so 50 up from there puts the top 30
    // pixels above it. With an area ending at 1080, a hint 20 high at y 1070 would end at 1090 and
    // moves to 1020.
    if (RBas(r) > RBas(zone))
        r.moveTop(pos.y() - 50);
    // The left and top limits come last, so a hint larger than the area still shows the beginning
    // of its text.
    if (r.left() < zone.left())
        r.moveLeft(zone.left());
    if (r.top() < zone.top())
        r.moveTop(zone.top());
    setGeometry(r);
    update();
    show();
    zbBarRaise(this);
}

void TzbBarHintWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SysColor(sc::InfoBk));
    DrawEdge(p, rect(), edge::RaisedOuter, edge::Rect);
    // Leaves the text 2 pixels more than its measured size (6 - 3 - 1), so the lines break as they
    // did when measured.
    QRect r = rect().adjusted(3, 3, -1, -1);
    p.setPen(SysColor(sc::InfoText));
    p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(m_text));
}

TzbBarHintWindow* zbBarHintWindow()
{
    return I().fenetre;
}

void zbBarCreateHintWindow()
{
    if (!I().fenetre)
        I().fenetre = new TzbBarHintWindow;
    Minuterie();
}

void zbBarFreeHintWindow()
{
    EtatIndication& e = I();
    // Stops the pending callbacks before the window they would use is deleted.
    OublierManagerIndication(e);
    e.montree = false;
    delete e.fenetre;
    e.fenetre = nullptr;
    // The timers go with the window: none may outlive the application object.
    e.minuterie.reset();
    e.grace.reset();
}

// Stops the callbacks that captured this manager's pointer. When the current hint belongs to
// another manager, nothing is touched.
void zbBarHintManagerRemoved(TzbBarManager* manager)
{
    EtatIndication& e = I();
    if (e.manager != manager)
        return;
    OublierManagerIndication(e);
    if (Visible())
        e.fenetre->hide();
}

void zbBarHintActivate(TzbBarManager* m, bool show, const std::string& hintText)
{
    if (!m || !I().fenetre)
        return;
    EtatIndication& e = I();
    if (m->IsCustomizing() || !m->ShowHint()) {
        // No hints now; one of this manager's still on the screen (hints were just
        // switched off) goes, instead of staying there for good.
        if (e.manager == m) {
            if (e.minuterie)
                e.minuterie->Stop();
            if (Visible())
                e.fenetre->hide();
            e.montree = false;
        }
        return;
    }
    Minuterie();
    e.special = hintText;
    e.montree = false;
    TCustomzbBarWindow* w = FenetreDeSelection(m);
    // An item's hint is wanted only while its window is not active; a text given by the caller
    // needs no selection.
    const bool voulu = show && ((m->SelectedItem() && w && !w->IsActive()) || !e.special.empty());
    // Any earlier show or hide is cancelled before a new decision is taken.
    e.minuterie->Stop();
    if (voulu) {
        if (Visible() || e.recemmentCachee) {
            zbBarDisplayHint(m);
        } else {
            e.manager = m;
            // The callback stops the timer first, so it acts once, and does nothing for a manager
            // whose destruction has begun.
            e.minuterie->SetOnTimer([m] {
                I().minuterie->Stop();
                if (!m->IsDestroying())
                    zbBarDisplayHint(m);
            });
            e.minuterie->Start(1000);
        }
    } else if (Visible()) {
        e.fenetre->hide();
        // The grace period follows only a request to show that found nothing to show; an outright
        // hide gives none, so the next hint waits the full second.
        if (show) {
            e.grace->Stop();
            e.recemmentCachee = true;
            e.grace->Start(400);
        }
    }
}

void zbBarDisplayHint(TzbBarManager* m)
{
    EtatIndication& e = I();
    if (!m || !e.fenetre)
        return;
    TzbBarItemControl* sel = m->SelectedItem();
    TCustomzbBarWindow* w = FenetreDeSelection(m);
    const bool pourItem = e.special.empty();
    // A second may have passed since the request, so the conditions are checked again; the test
    // below also requires the pointer to be still over the selected item.
    if (pourItem && !(sel && w && !w->IsActive()))
        return;
    QPoint pos = QCursor::pos();
    TzbBarItemView* v = pourItem ? TCustomzbBarWindow::View(sel) : nullptr;
    if (pourItem) {
        if (!v || w->ItemAtPos(w->GlobalToClient(pos)) != sel)
            return;
    }
    // Opens below the pointer, so that the cursor does not cover the text.
    pos.ry() += 20;
    std::string texte = e.special;
    if (pourItem) {
        texte = v->GetHint();
        // Only the part before the bar is shown: "Open|Opens a file" gives "Open".
        auto barre = texte.find('|');
        if (barre != std::string::npos)
            texte = texte.substr(0, barre);
    }
    // Hides for an empty text, and for a disabled item unless the manager shows hints for those; a
    // caller's own text skips the second test. Passing false cannot lead back here, so the two
    // functions do not call each other endlessly.
    if (texte.empty() || !(!pourItem || v->GetEnabled() || m->ShowHintForDisabledItems())) {
        zbBarHintActivate(m, false, std::string());
        return;
    }
    // A shortcut text of Ctrl+S turns "Save" into "Save (Ctrl+S)"; a caller's own text is left
    // alone.
    if (pourItem && m->ShowShortCutInHint())
        if (std::string sc = ShortCutToText(v->GetShortCut()); !sc.empty())
            texte += " (" + sc + ")";
    e.fenetre->ActivateHint(pos, texte, m);
    e.montree = true;
    e.manager = m;
    // Replaces the action of the show wait: the same timer now takes the hint away after 10000 ms,
    // and as show is false no grace period follows.
    e.minuterie->SetOnTimer([m] {
        I().minuterie->Stop();
        if (!m->IsDestroying())
            zbBarHintActivate(m, false, std::string());
    });
    e.minuterie->Start(10000);
}

} // namespace toolbar
