#pragma once
// The tree of the tree-view combo. As the combo's drop-down it lives in a
// frameless top-level window (TzbBarTreeViewWindow) whose strip along the top or
// bottom edge (a size grip pointing into the corner away from the combo and a
// small close button) the window lays out, paints and hit-tests itself; in the
// selection dialog the tree is used on its own. Finding a node by its text
// ignores case and goes through an index rebuilt after the nodes change.
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeWidget>

namespace toolbar {

class TzbBarTreeViewCombo;

class TzbBarTreeView : public QTreeWidget {
public:
    TzbBarTreeView(TzbBarTreeViewCombo* combo, bool popup, QWidget* parent = nullptr);
    ~TzbBarTreeView() override;

    TzbBarTreeViewCombo* Combo() const { return m_combo; }
    bool Popup() const { return m_popup; }
    // The first node in tree order whose text equals this one, ignoring case; nullptr when none.
    QTreeWidgetItem* FindNode(const QString& text) const;
    QTreeWidgetItem* FirstNode() const { return topLevelItemCount() ? topLevelItem(0) : nullptr; }
    QPersistentModelIndex IndexOf(QTreeWidgetItem* item) const { return indexFromItem(item); }
    QTreeWidgetItem* NodeAt(const QModelIndex& index) const { return itemFromIndex(index); }
    // The selected node chosen, when the combo allows it.
    void Choose();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Changed(QTreeWidgetItem* current);
    TzbBarTreeViewCombo* m_combo;
    bool m_popup;
    mutable bool m_indexValid = false;
    mutable QHash<QString, QTreeWidgetItem*> m_index;
};

// The drop-down window holding the pop-up tree.
class TzbBarTreeViewWindow : public QWidget {
public:
    TzbBarTreeViewWindow(TzbBarTreeViewCombo* combo, TzbBarTreeView* tree);

    // Strip height: max(scroll bar height + 2, caption button height) + 1.
    static int StripHeight();
    // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, from the combo's and this window's rectangles.
    static int GripCorner(const QRect& combo, const QRect& tree);
    int Corner() const { return m_corner; }
    void SetCorner(int corner);
    // Frame and strip around the tree (the strip only with AllowResizing).
    void LayOut();
    QRect GripRect() const { return m_gripRect; }
    QRect CloseRect() const { return m_closeRect; }
    bool CloseHot() const { return m_hot; }
    bool CloseTracking() const { return m_tracking; }
    // The window size giving the tree this size, and back.
    QSize WindowSizeFor(const QSize& tree) const;
    QSize TreeSizeFor(const QSize& window) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool Resizable() const;
    void SetHot(bool hot);
    TzbBarTreeViewCombo* m_combo;
    TzbBarTreeView* m_tree;
    int m_corner = 3;
    QRect m_gripRect;
    QRect m_closeRect;
    bool m_hot = false;
    bool m_tracking = false;
    bool m_sizing = false;
    bool m_passing = false;
    QPoint m_sizeStart;
    QRect m_startGeometry;
};

} // namespace toolbar
