// The drop-down tree and its window with the sizing strip.
#include "toolbar/zbBarTreeView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidgetItemIterator>

#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTreeViewCombo.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// The caption buttons' size of the system metrics this framework draws with.
constexpr int TailleBoutonLegende = 18;
// StripHeight and paintEvent both build on this height and the button size above, so the grip and
// the close button fit the strip as long as both go through them.
constexpr int HauteurBarreDefilement = 17;
// Smallest width and height of the window while it is dragged. The combo's file clamps its
// drop-down sizes with a constant of the same value, so change both together.
constexpr int TailleMinimale = 100;
} // namespace

// ---- TzbBarTreeView ----

TzbBarTreeView::TzbBarTreeView(TzbBarTreeViewCombo* combo, bool popup, QWidget* parent)
    : QTreeWidget(parent), m_combo(combo), m_popup(popup)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(true);
    if (popup) {
        // The pop-up tree takes no focus, so typing stays with the combo; keys reach the tree
        // through the window's keyPressEvent.
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }
    resize(150, 200);
    // Any change of the nodes makes the text index stale.
    auto perime = [this] { m_indexValid = false; };
    // The index holds raw item pointers: a removal or reset that went unnoticed would let FindNode
    // return a deleted node.
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, perime);
    connect(m, &QAbstractItemModel::rowsRemoved, this, perime);
    connect(m, &QAbstractItemModel::rowsMoved, this, perime);
    connect(m, &QAbstractItemModel::dataChanged, this, perime);
    connect(m, &QAbstractItemModel::modelReset, this, perime);
    // Sorting keeps the nodes but can change which of two equal texts comes first, so it counts as
    // a change too.
    connect(m, &QAbstractItemModel::layoutChanged, this, perime);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* c) { Changed(c); });
    // The combo shows its current node's text: a renamed node renames it there too.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) {
        if (m_popup && m_combo && i && i == m_combo->CurrentNode())
            m_combo->NodeChanged();
    });
}

// The base's teardown deletes the model, which still signals its reset and the
// selection's change: by then this object is only a QWidget, so nothing may reach it.
TzbBarTreeView::~TzbBarTreeView()
{
    if (QAbstractItemModel* m = model())
        m->disconnect(this);
    disconnect(this);
}

// A stale index is rebuilt in one walk over the tree, and later lookups are single hash reads
// until a node changes again. The const_cast is there because the iterator takes a non-const tree;
// the walk itself only reads.
QTreeWidgetItem* TzbBarTreeView::FindNode(const QString& text) const
{
    if (!m_indexValid) {
        m_index.clear();
        for (QTreeWidgetItemIterator it(const_cast<TzbBarTreeView*>(this)); *it; ++it) {
            const QString cle = (*it)->text(0).toCaseFolded();
            // The first node met keeps the key: with "Red" above "RED", both fold to "red" and the
            // upper one is found.
            if (!m_index.contains(cle))
                m_index.insert(cle, *it);
        }
        m_indexValid = true;
    }
    return m_index.value(text.toCaseFolded(), nullptr);
}

// The drop-down and the dialog end differently. The drop-down's node belongs to the combo and can
// become its current node directly; the dialog's node is a copy, so only its text is handed over.
void TzbBarTreeView::Choose()
{
    QTreeWidgetItem* n = currentItem();
    TzbBarTreeViewCombo* c = m_combo;
    if (!n || !c || !c->CanSelectNode(n))
        return;
    if (m_popup) {
        // The link is read before HideAll closes the menus, and the node is set after that.
        if (TzbBarItemLink* l = c->CurItemLink()) {
            l->RealItemLink()->BringToTopInRecentList(true);
            if (TzbBarManager* m = c->BarManager())
                m->HideAll();
        }
        c->SetCurrentNode(n);
    } else {
        // SetText looks the text up in the combo's own tree and makes the node found there
        // current. Accepting then ends the dialog that DoClick is running.
        c->SetText(n->text(0).toStdString());
        if (QDialog* d = c->Dialog())
            d->done(QDialog::Accepted);
    }
}

// Moving through the open tree previews the node's text in the focused edit. The combo's Text and
// current node stay as they are until Choose.
void TzbBarTreeView::Changed(QTreeWidgetItem* current)
{
    if (!m_popup || !current || !m_combo)
        return;
    if (m_combo->FocusedItemLink())
        m_combo->SetCurText(current->text(0).toStdString());
}

void TzbBarTreeView::keyPressEvent(QKeyEvent* e)
{
    // The tree handles the key first, so Choose works with whatever node is current afterwards.
    QTreeWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        Choose();
}

void TzbBarTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    // The base handler emits click signals, and a slot may delete this tree; the guarded pointer
    // tells whether it still exists.
    QPointer<TzbBarTreeView> moi(this);
    QTreeWidget::mouseReleaseEvent(e);
    // A single click chooses when ChooseByDblClick is off, and mouseDoubleClickEvent takes the
    // opposite case, so one setting does not answer both gestures. A click below the last node
    // hits no item and chooses nothing.
    if (moi && e->button() == Qt::LeftButton && m_combo && !m_combo->ChooseByDblClick()
        && itemAt(e->position().toPoint()))
        Choose();
}

void TzbBarTreeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPointer<TzbBarTreeView> moi(this);
    QTreeWidget::mouseDoubleClickEvent(e);
    if (moi && e->button() == Qt::LeftButton && m_combo && m_combo->ChooseByDblClick()
        && itemAt(e->position().toPoint()))
        Choose();
}

// ---- TzbBarTreeViewWindow ----

TzbBarTreeViewWindow::TzbBarTreeViewWindow(TzbBarTreeViewCombo* combo, TzbBarTreeView* tree)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint),
      m_combo(combo), m_tree(tree)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    zbBarMarkDropDownWindow(this);
    // Without tracking, move events come only while a button is held, and the close button would
    // not light up under the pointer.
    setMouseTracking(true);
    setMinimumSize(TailleMinimale, TailleMinimale);
    // The window becomes the tree's parent and deletes it with itself; the combo keeps a plain
    // pointer.
    tree->setParent(this);
    resize(150, 200);
    LayOut();
}

int TzbBarTreeViewWindow::StripHeight()
{
    // With the constants above this is max(17 + 2, 18) + 1 = 20. The last pixel is the line
    // between strip and tree.
    return std::max(HauteurBarreDefilement + 2, TailleBoutonLegende) + 1;
}

// Both rectangles must be in the same coordinates. For a combo at (100, 100) sized 80 x 20 and a
// 150 x 200 window at (100, 120), both tests hold, the index is 3 and the grip goes bottom-right.
// With that window above the combo the second test fails, the index is 2 and the table gives 1,
// top-right.
int TzbBarTreeViewWindow::GripCorner(const QRect& c, const QRect& t)
{
    static const int coins[4] = {0, 2, 1, 3};
    const int index = 2 * (c.left() < RDroite(t) ? 1 : 0) + (RBas(c) < RBas(t) ? 1 : 0);
    return coins[index];
}

bool TzbBarTreeViewWindow::Resizable() const
{
    return m_combo && m_combo->AllowResizing();
}

void TzbBarTreeViewWindow::SetCorner(int corner)
{
    m_corner = corner;
    LayOut();
}

QSize TzbBarTreeViewWindow::WindowSizeFor(const QSize& tree) const
{
    // One frame pixel on each side, plus the strip: a 150 x 200 tree needs 152 x 222 with the
    // strip and 152 x 202 without. This sum, TreeSizeFor and LayOut must agree.
    return tree + QSize(2, 2 + (Resizable() ? StripHeight() : 0));
}

QSize TzbBarTreeViewWindow::TreeSizeFor(const QSize& window) const
{
    return window - QSize(2, 2 + (Resizable() ? StripHeight() : 0));
}

void TzbBarTreeViewWindow::LayOut()
{
    QRect r = rect().adjusted(1, 1, -1, -1);
    if (Resizable()) {
        // Corners 0 and 1 put the strip above the tree, 2 and 3 below it.
        if (m_corner < 2)
            r.setTop(r.top() + StripHeight());
        else
            r.setBottom(r.bottom() - StripHeight());
    }
    m_tree->setGeometry(r);
    // The repaint does more than draw: paintEvent also works out the grip and close rectangles
    // that the mouse handlers test.
    update();
}

void TzbBarTreeViewWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayOut();
}

void TzbBarTreeViewWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool plat = m_combo && m_combo->BarManager() && m_combo->BarManager()->Flat();
    const QBrush cadre(plat ? SysColor(sc::BtnShadow) : QColor(0, 0, 0));
    QRect w = rect();
    FrameRect(p, w, cadre);
    if (!Resizable()) {
        // Without a strip there is nothing to hit, so rectangles left from an earlier painting are
        // emptied.
        m_gripRect = m_closeRect = QRect();
        return;
    }
    w.adjust(1, 1, -1, -1);
    const int s = StripHeight();
    const bool enHaut = m_corner < 2;
    const bool aDroite = m_corner == 1 || m_corner == 3;
    // The band is one pixel lower than the strip; the pixel left over, on the tree's side, is the
    // separating line drawn next.
    QRect bande = enHaut ? QRect(w.left(), w.top(), w.width(), s - 1) : QRect(w.left(), RBas(w) - (s - 1), w.width(), s - 1);
    p.fillRect(bande.left(), enHaut ? RBas(bande) : bande.top() - 1, bande.width(), 1, cadre);
    p.fillRect(bande, SysColor(sc::BtnFace));
    // The grip: three diagonal ridges pointing into the corner.
    const int gw = zbBarMetrics().cxVScroll;
    const int gh = std::min(HauteurBarreDefilement, bande.height());
    const QRect boite(aDroite ? RDroite(bande) - gw : bande.left(), enHaut ? bande.top() : RBas(bande) - gh, gw, gh);
    p.save();
    p.setClipRect(boite);
    for (int i = 0; i < 3; ++i) {
        const int d = 4 + 4 * i;
        // Each ridge is a pair of lines: a highlight at distance 4, 8 or 12 from the corner and a
        // shadow one pixel nearer to it.
        for (int k = 0; k < 2; ++k) {
            p.setPen(SysColor(k == 0 ? sc::BtnHighlight : sc::BtnShadow));
            const int e = d - k;
            // Corner point and the line across it at distance e.
            const int cx = aDroite ? RDroite(boite) - 1 : boite.left();
            const int cy = enHaut ? boite.top() : RBas(boite) - 1;
            // The signs turn the distances inward, so one drawing serves all four corners.
            const int sx = aDroite ? -1 : 1;
            const int sy = enHaut ? 1 : -1;
            p.drawLine(cx + sx * e, cy, cx, cy + sy * e);
        }
    }
    p.restore();
    // The area that reacts is two pixels larger than the drawn grip on each side, but stays inside
    // the band.
    m_gripRect = boite.adjusted(-2, -2, 2, 2).intersected(bande);
    // The close button at the other end.
    const int cs = TailleBoutonLegende;
    QRect bouton(aDroite ? bande.left() : RDroite(bande) - cs, bande.top() + (bande.height() - (cs + 1)) / 2 + (enHaut ? 0 : 1),
                 cs, cs + 1);
    // The 18 x 19 button box shrinks to 16 x 15 here, and this smaller rectangle is also the one
    // that reacts to the mouse.
    bouton.adjust(1, 2, -1, -2);
    m_closeRect = bouton;
    // The edge is raised while the pointer is over the button or the press is held outside it, and
    // sunken when both apply. A flat bar gets a frame in the face colour instead, which does not
    // stand out from the band.
    if ((m_hot || m_tracking) && !plat)
        DrawEdge(p, bouton, m_hot && m_tracking ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
    else
        FrameRect(p, bouton, QBrush(SysColor(sc::BtnFace)));
    const QRect croix = bouton.adjusted(4, 4, -4, -4).translated(m_hot && m_tracking && !plat ? 1 : 0,
                                                                  m_hot && m_tracking && !plat ? 1 : 0);
    p.setPen(QPen(SysColor(sc::BtnText), 2));
    p.drawLine(croix.topLeft(), croix.bottomRight());
    p.drawLine(croix.topRight(), croix.bottomLeft());
}

void TzbBarTreeViewWindow::SetHot(bool hot)
{
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void TzbBarTreeViewWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !Resizable())
        return;
    const QPoint p = e->position().toPoint();
    if (m_gripRect.contains(p)) {
        m_sizing = true;
        // Global coordinates are needed because dragging a left or top corner moves the window
        // itself, and local positions would move with it.
        m_sizeStart = e->globalPosition().toPoint();
        m_startGeometry = geometry();
        return;
    }
    // A press only arms the button; the closing happens on release, so the user can still slide
    // off it.
    if (m_closeRect.contains(p)) {
        m_hot = true;
        m_tracking = true;
        update();
    }
}

void TzbBarTreeViewWindow::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (m_sizing) {
        // The distance is measured from the press and applied to the starting geometry, so time
        // spent at the minimum leaves no offset behind. QRect's right edge is left + width - 1:
        // from left 0 and right 149, a move of -80 gives 69, which is held at 99, a width of 100.
        const QPoint d = e->globalPosition().toPoint() - m_sizeStart;
        QRect g = m_startGeometry;
        const bool aDroite = m_corner == 1 || m_corner == 3;
        const bool enHaut = m_corner < 2;
        // The corner of the grip moves; the opposite one stays, and the size keeps its minimum.
        if (aDroite)
            g.setRight(std::max(g.left() + TailleMinimale - 1, m_startGeometry.right() + d.x()));
        else
            g.setLeft(std::min(g.right() - TailleMinimale + 1, m_startGeometry.left() + d.x()));
        if (enHaut)
            g.setTop(std::min(g.bottom() - TailleMinimale + 1, m_startGeometry.top() + d.y()));
        else
            g.setBottom(std::max(g.top() + TailleMinimale - 1, m_startGeometry.bottom() + d.y()));
        setGeometry(g);
        return;
    }
    // While another widget holds the mouse the button does not light up, unless the press began on
    // it.
    SetHot(m_closeRect.contains(p) && (m_tracking || !QWidget::mouseGrabber() || QWidget::mouseGrabber() == this));
}

void TzbBarTreeViewWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (m_sizing) {
        m_sizing = false;
        return;
    }
    if (!m_tracking)
        return;
    m_tracking = false;
    const bool dessus = m_closeRect.contains(e->position().toPoint());
    // Hiding the manager's menus may already hide this window; CloseUp is for the case where it is
    // still visible. The hot state is left to hideEvent.
    if (dessus && m_combo) {
        if (TzbBarManager* m = m_combo->BarManager())
            m->HideAll();
        if (isVisible())
            m_combo->CloseUp();
        return;
    }
    SetHot(false);
    // SetHot repaints only on a change, and after sliding off the button m_hot is already false.
    // The end of tracking still has to remove the raised edge.
    update();
}

void TzbBarTreeViewWindow::leaveEvent(QEvent* e)
{
    // During a held press the hot state is left to mouseMoveEvent.
    if (!m_tracking)
        SetHot(false);
    QWidget::leaveEvent(e);
}

void TzbBarTreeViewWindow::hideEvent(QHideEvent* e)
{
    // The window is reused for each opening, so a press or drag cut short by hiding must not carry
    // over to the next one.
    m_tracking = m_hot = m_sizing = false;
    QWidget::hideEvent(e);
}

void TzbBarTreeViewWindow::keyPressEvent(QKeyEvent* e)
{
    // The keys the combo passes on are the tree's (a key the tree leaves comes back here: it stops).
    if (m_passing)
        return;
    m_passing = true;
    // sendEvent delivers at once, so an event on the stack is enough. m_passing stays set for the
    // whole delivery, because a key the tree ignores is passed up to its parent, this window.
    QKeyEvent copie(e->type(), e->key(), e->modifiers(), e->text());
    QCoreApplication::sendEvent(m_tree, &copie);
    m_passing = false;
}

} // namespace toolbar
