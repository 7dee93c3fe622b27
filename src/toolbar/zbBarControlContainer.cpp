// The control container item and its control.
#include "toolbar/zbBarControlContainer.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

namespace {
// A Qt parent deletes its children: whoever deletes the host (the item, or the
// bar window it is a child of), the program's widget leaves it first.
class Hote : public QWidget {
public:
    // The host paints its own background from its palette's Window colour, which PlaceControl sets
    // to the bar's colour.
    Hote() : QWidget(nullptr, Qt::FramelessWindowHint) { setAutoFillBackground(true); }
    ~Hote() override
    {
        // Iterates over a copy: setParent(nullptr) below removes the widget from the live children
        // list.
        const QObjectList enfants = children();
        for (QObject* o : enfants)
            if (o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                w->hide();
                w->setParent(nullptr);
            }
    }
};
} // namespace

class TzbBarControlContainerItem::Filter : public QObject {
public:
    explicit Filter(TzbBarControlContainerItem* item) : m_item(item) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Returns false in every case, so the widget still handles its own events. A resize
        // matters only while the widget is the item's current one.
        if (e->type() == QEvent::Resize && watched == m_item->Control())
            m_item->ControlResized();
        return false;
    }

private:
    TzbBarControlContainerItem* m_item;
};

// ---- TzbBarControlContainerItem ----

TzbBarControlContainerItem::TzbBarControlContainerItem(TComponent* owner) : TzbBarItem(owner)
{
    m_filter = new Filter(this);
}

TzbBarControlContainerItem::~TzbBarControlContainerItem()
{
    // The order matters: Release needs both the host and the filter, so the widget leaves first.
    // The host pointer is already null if a bar window deleted it as its child.
    Release();
    delete m_host.data();
    delete m_filter;
}

QWidget* TzbBarControlContainerItem::Host()
{
    // The QPointer turns null when a bar window takes the host down with it, so the next call
    // makes a new one.
    if (!m_host)
        m_host = new Hote;
    return m_host;
}

void TzbBarControlContainerItem::Release()
{
    QWidget* c = m_control;
    m_control = nullptr;
    if (!c)
        return;
    c->removeEventFilter(m_filter);
    QObject::disconnect(c, &QObject::destroyed, m_filter, nullptr);
    // A widget that was never placed in the host keeps the parent the program gave it.
    if (m_host && c->parentWidget() == m_host) {
        c->hide();
        c->setParent(nullptr);
    }
}

void TzbBarControlContainerItem::SetControl(QWidget* control)
{
    // Checked before Release, so a refused widget leaves the present one in place. Without a
    // manager nothing is compared.
    if (control && control != m_control)
        if (TzbBarManager* m = BarManager())
            for (int i = 0; i < m->ItemCount(); ++i) {
                auto* autre = dynamic_cast<TzbBarControlContainerItem*>(m->Items(i));
                if (autre && autre != this && autre->Control() == control)
                    throw EzbBarError(res::ControleDejaHeberge);
            }
    if (control == m_control)
        return;
    Release();
    m_control = control;
    if (control) {
        control->installEventFilter(m_filter);
        // The filter is the receiver, which lets Release cut this connection by naming it.
        QObject::connect(control, &QObject::destroyed, m_filter, [this] { ControlDestroyed(); });
        m_lastSize = control->size();
    }
    UpdateEx();
}

void TzbBarControlContainerItem::ControlDestroyed()
{
    // Release is not needed here: the dying widget takes its event filter and connections with it.
    m_control = nullptr;
    UpdateEx();
}

bool TzbBarControlContainerItem::Placing() const
{
    // All links share one widget, so a single busy control is enough to ignore a resize.
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarControlContainerControl*>(Links(i)->Control()); c && c->Busy())
            return true;
    return false;
}

void TzbBarControlContainerItem::ControlResized()
{
    if (!m_control || Placing() || m_control->size() == m_lastSize)
        return;
    m_lastSize = m_control->size();
    UpdateEx();
}

void TzbBarControlContainerItem::HideControl(TzbBarItemControl* control)
{
    auto* c = dynamic_cast<TzbBarControlContainerControl*>(control);
    // Another link may have moved the host to its own window since; then it must stay there.
    if (c && m_host && c->PlacedHere()) {
        m_host->hide();
        m_host->setParent(nullptr);
    }
}

void TzbBarControlContainerItem::SetName(const std::string& name)
{
    TzbBarItem::SetName(name);
    // With a widget, the links take their size and placeholder text from that widget, so a new
    // name changes nothing for them.
    if (!m_control && !IsLoading())
        UpdateEx();
}

// ---- TzbBarControlContainerControl ----

TzbBarControlContainerControl::TzbBarControlContainerControl(TzbBarItemLink* link) : TzbBarItemViewOf(link) {}

TzbBarControlContainerControl::~TzbBarControlContainerControl()
{
    if (TzbBarControlContainerItem* i = Container())
        i->HideControl(this);
}

TzbBarControlContainerItem* TzbBarControlContainerControl::Container() const
{
    return dynamic_cast<TzbBarControlContainerItem*>(TzbBarItemControl::Item());
}

bool TzbBarControlContainerControl::Customizing() const
{
    TzbBarManager* m = BarManager();
    return m && m->IsCustomizing();
}

bool TzbBarControlContainerControl::CanSelect() const
{
    return Customizing();
}

bool TzbBarControlContainerControl::PlacedHere() const
{
    TzbBarControlContainerItem* i = Container();
    TCustomzbBarWindow* w = Window();
    // HostExists comes before Host(), which would otherwise create a host just to answer the
    // question.
    return i && w && i->Control() && i->HostExists() && i->Host()->parentWidget() == w;
}

int TzbBarControlContainerControl::GetHeight() const
{
    TzbBarControlContainerItem* i = Container();
    if (i && i->Control())
        return i->Control()->height();
    TCustomzbBarWindow* w = Window();
    int h = w ? QFontMetrics(w->font()).height() : 13;
    // On a toolbar the button height is a minimum: a font height of 16 with buttons of 22 gives
    // 22, while a menu keeps 16.
    if (!InMenu() && Manager())
        h = std::max(h, Manager()->ButtonHeight());
    return h;
}

int TzbBarControlContainerControl::GetWidth() const
{
    TzbBarControlContainerItem* i = Container();
    if (i && i->Control())
        return i->Control()->width();
    TCustomzbBarWindow* w = Window();
    const int texte = TextWidth(w, GetCaption());
    if (!w)
        return texte;
    // For a caption 80 wide and a font height of 16, a menu gives 80 + 32 + 6 = 118, or 127 when
    // flat.
    if (InMenu())
        return texte + 2 * QFontMetrics(w->font()).height() + 6 + (Flat() ? 9 : 0);
    return texte + QFontInfo(w->font()).pointSize();
}

void TzbBarControlContainerControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TzbBarControlContainerItem* i = Container();
    TCustomzbBarWindow* w = Window();
    if (!i || !w)
        return;
    QWidget* c = i->Control();
    // Nothing is painted here in normal use, since the host covers the rectangle.
    if (c && !Customizing()) {
        PlaceControl(r);
        return;
    }
    // The hosted widget would cover the placeholder.
    if (PlacedHere())
        i->Host()->hide();
    FrameRect(p, r, QBrush(SysColor(sc::BtnShadow)));
    const QRect dedans = r.adjusted(1, 1, -1, -1);
    p.fillRect(dedans, w->BkBrush().color());
    // The pattern draws only its lines, so the solid background has to be filled first.
    p.fillRect(dedans, QBrush(SysColor(sc::BtnShadow), Qt::BDiagPattern));
    const std::string texte = c ? zbBarLoadStr(39459) + c->objectName().toStdString() : GetCaption();
    p.setFont(w->font());
    DrawItemText(p, texte, Flat(), true, pt == ptVert, false, true, 1, dedans);
}

void TzbBarControlContainerControl::PlaceControl(const QRect& r)
{
    TzbBarControlContainerItem* i = Container();
    TCustomzbBarWindow* w = Window();
    // Reparenting and showing can lead back into painting; the busy flag stops a nested placement.
    if (m_busy || !i || !w || !i->Control())
        return;
    m_busy = true;
    QWidget* hote = i->Host();
    QWidget* c = i->Control();
    // With several links, one given an empty rectangle must not pull the host away from the window
    // where it is shown. A sole link takes it regardless.
    if ((!r.isEmpty() || i->LinkCount() == 1) && hote->parentWidget() != w)
        hote->setParent(w);
    if (!r.isEmpty() || PlacedHere())
        hote->setGeometry(r);
    if (c->parentWidget() != hote)
        c->setParent(hote);
    // An empty rectangle collapses the host but not the widget: GetWidth and GetHeight read the
    // widget's size, and would measure zero from then on.
    if (!r.isEmpty()) {
        // The widget's position is relative to the host, so a link of 120 by 22 gives it 0, 0,
        // 120, 22.
        c->setGeometry(hote->rect());
        c->show();
    }
    QPalette pal = hote->palette();
    pal.setColor(QPalette::Window, w->BkBrush().color());
    hote->setPalette(pal);
    hote->show();
    // Cleared only after the host is shown, because Qt holds back the resize event of a hidden
    // widget until then, and ControlResized must still see the placement under way.
    m_busy = false;
}

} // namespace toolbar
