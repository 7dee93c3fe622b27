// Customizing: dragging the left or right edge of an edit item on a bar gives its
// link a width of its own. A rubber-band frame shows the new width until the release.
#include "toolbar/zbBarToolbar.h"

#include <QApplication>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarDragDrop.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Qt tells a window nothing when it loses the mouse: while an edge is held, every
// event of the application is a chance to notice that another window took the mouse
// (a grab, a popup), that the application lost the activation (the release will go
// to another program) or that the bar went out of sight.
class TzbEditSizingWatch : public QObject {
public:
    explicit TzbEditSizingWatch(TzbBarControl* bar) : QObject(bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        bool perdue = false;
        switch (e->type()) {
        case QEvent::ApplicationDeactivate: perdue = true; break;
        case QEvent::Hide: perdue = o == m_bar; break;
        default: perdue = QWidget::mouseGrabber() != m_bar || QApplication::activePopupWidget(); break;
        }
        if (perdue)
            m_bar->EditSizingCaptureLost();
        return false;
    }

private:
    TzbBarControl* m_bar;
};

// The frame of the new width is its 2-pixel border alone, so that the item stays in
// sight inside it. A window cannot invert what lies under it: the border takes the
// inverse of the bars' face, which is what an inverted border shows over a bar.
class TzbEditSizingFrame : public QRubberBand {
public:
    TzbEditSizingFrame() : QRubberBand(QRubberBand::Rectangle) {}

protected:
    bool event(QEvent* e) override
    {
        // The rubber band puts the style's mask back on these; the border's replaces it.
        const bool r = QRubberBand::event(e);
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            if (mask() != Bord())
                setMask(Bord());
            break;
        default: break;
        }
        return r;
    }

    void paintEvent(QPaintEvent*) override
    {
        const QColor face = SysColor(sc::BtnFace);
        QPainter p(this);
        p.setClipRegion(Bord());
        p.fillRect(rect(), QColor(255 - face.red(), 255 - face.green(), 255 - face.blue()));
    }

private:
    QRegion Bord() const { return QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2))); }
};

} // namespace

TzbBarItemControl* TzbBarControl::EditSizingControl() const
{
    if (!IsCustomizing() || !m_manager || !m_itemLinks)
        return nullptr;
    TzbBarItemControl* c = m_manager->SelectedItem();
    if (!c || c->ItemLink()->OwnerValue() != m_itemLinks || !dynamic_cast<TzbBarEdit*>(c->Item())
        || !dynamic_cast<TzbBarWindowItemControl*>(c))
        return nullptr;
    return c;
}

bool TzbBarControl::EditSizingMove(const QPoint& client)
{
    TzbBarItemControl* c = EditSizingControl();
    if (!m_editSizing) {
        // The cursor tells where an edge can be taken: 7 pixels inside either edge.
        bool bord = false;
        if (c && !m_manager->Dragging()) {
            const QRect r = GetItemRect(c);
            if (r.top() <= client.y() && client.y() <= r.bottom()) {
                if (client.x() >= r.left() && client.x() < r.left() + 7) {
                    bord = true;
                    m_rightBorderSizing = false;
                } else if (client.x() <= r.right() && client.x() > r.right() - 7) {
                    bord = true;
                    m_rightBorderSizing = true;
                }
            }
        }
        if (bord != m_editSizingCursor) {
            m_editSizingCursor = bord;
            if (bord)
                setCursor(zbBarDragCursorShape(zbBarEditSizingCursor));
            else
                unsetCursor();
        }
        return false;
    }
    if (!c) {
        m_editSizing = false;
        m_editSizingFrame.reset();
        EditSizingEnd();
        return true;
    }
    const QRect r = GetItemRect(c);
    const int legende = static_cast<TzbBarWindowItemControl*>(c)->CaptionWidth();
    // The edge keeps the distance at which the mouse took it, so that it never jumps.
    const int x = client.x() + m_editSizingOffset;
    int largeur = (m_rightBorderSizing ? x - r.left() : r.right() + 1 - x) - legende;
    CheckEditWidth(largeur);
    if (largeur == m_editSizingWidth)
        return true;
    m_editSizingWidth = largeur;
    QRect cadre = r;
    if (m_rightBorderSizing)
        cadre.setRight(r.left() + largeur + legende - 1);
    else
        cadre.setLeft(r.right() + 1 - (largeur + legende));
    if (!m_editSizingFrame)
        m_editSizingFrame = std::make_unique<TzbEditSizingFrame>();
    m_editSizingFrame->setGeometry(QRect(ClientToGlobal(cadre.topLeft()), cadre.size()));
    m_editSizingFrame->show();
    return true;
}

bool TzbBarControl::EditSizingPress(const QPoint& client)
{
    TzbBarItemControl* c = m_editSizingCursor ? EditSizingControl() : nullptr;
    if (!c)
        return false;
    const QRect r = GetItemRect(c);
    m_editSizingOffset = m_rightBorderSizing ? r.right() + 1 - client.x() : r.left() - client.x();
    m_editSizing = true;
    m_editSizingWidth = 0;
    // Held by this window until the release, whatever the mouse passes over.
    grabMouse();
    if (!m_editSizingWatch)
        m_editSizingWatch = new TzbEditSizingWatch(this);
    qApp->installEventFilter(m_editSizingWatch);
    return true;
}

void TzbBarControl::EditSizingEnd()
{
    if (m_editSizingWatch)
        qApp->removeEventFilter(m_editSizingWatch);
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void TzbBarControl::EditSizingCaptureLost()
{
    if (!m_editSizing)
        return;
    m_editSizing = false;
    m_editSizingFrame.reset();
    m_editSizingWidth = 0;
    EditSizingEnd();
    if (TzbBarItemControl* c = m_freed ? nullptr : EditSizingControl())
        RepaintItem(c);
}

bool TzbBarControl::EditSizingRelease()
{
    if (!m_editSizing)
        return false;
    m_editSizing = false;
    m_editSizingFrame.reset();
    EditSizingEnd();
    const int largeur = m_editSizingWidth;
    m_editSizingWidth = 0;
    TzbBarItemControl* c = EditSizingControl();
    if (!c)
        return true;
    TzbBarItemLink* l = c->ItemLink();
    const auto* edit = static_cast<TzbBarEdit*>(c->Item());
    if (largeur == 0 || largeur == edit->LinkWidth(l))
        RepaintItem(c);
    else
        l->SetUserWidth(largeur);
    return true;
}

} // namespace toolbar
