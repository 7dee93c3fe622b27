#pragma once
// Dock sites: the widgets along the edges of a form on which toolbar windows dock.
// A dock site holds its bars in rows, each row a list of columns (one bar each),
// lays them out (positions, widths, truncation) and sizes itself to its rows.
#include <vector>

#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarControl.h"

namespace toolbar {

class TzbBarControl;
class TzbDockControl;
class TzbDockRow;

class TzbDockCol {
public:
    TzbDockCol(TzbDockRow* row, TzbBarControl* bar) : m_dockRow(row), m_barControl(bar) {}
    // Where the bar stands, in its dock's client coordinates.
    TzbBarControl* BarControl() const { return m_barControl; }
    TzbDockRow* DockRow() const { return m_dockRow; }
    QPoint m_pos;
    void AssignPosition();

private:
    TzbDockRow* m_dockRow;
    TzbBarControl* m_barControl;
};

class TzbDockRow {
public:
    explicit TzbDockRow(TzbDockControl* dock) : m_dockControl(dock) {}
    ~TzbDockRow();
    int ColCount() const { return static_cast<int>(m_colList.size()); }
    TzbDockCol* Cols(int i) const { return m_colList[static_cast<size_t>(i)]; }
    std::vector<TzbDockCol*> m_colList;

private:
    TzbDockControl* m_dockControl;
};

class TzbDockControl : public QWidget, public TzbBarDockControl {
    Q_OBJECT
public:
    // One of the form's four main dock sites; its parent is the form's window.
    TzbDockControl(TzbBarManager* manager, TzbBarDockingStyle style, QWidget* formWindow);
    ~TzbDockControl() override;

    bool GetHorizontal() const { return DockingStyle() == dsTop || DockingStyle() == dsBottom; }
    bool GetVertical() const { return DockingStyle() == dsLeft || DockingStyle() == dsRight; }
    bool GetTopLeft() const { return DockingStyle() == dsLeft || DockingStyle() == dsTop; }
    int RowCount() const { return static_cast<int>(m_rowList.size()); }
    TzbDockRow* Rows(int i) const;

    // Inserts a bar at a screen point: a bar placed by the program (internally
    // locked) goes back to its stored row; a bar under the mouse takes the row
    // the point falls in (GetRowAtPos). No bar goes before the main menu's row.
    void AddBarControl(TzbBarControl* bar, QPoint screen, bool update);
    void DeleteBarControl(TzbBarControl* bar, TzbDockCol* col, bool update);
    // Takes the bar out and inserts it again at a screen point, laying the dock out.
    void MoveBarControl(TzbBarControl* bar, QPoint screen);
    void AssignPositions();
    int GetRowHeight(int row) const;
    QRect GetRectForRow(int row) const;
    int GetColAtPos(int row, QPoint screen, bool internal) const;
    // The three zones across the dock that a row (-1: before the first, RowCount():
    // after the last) gives a dragged bar, in client coordinates across: zone 0
    // joins the row, zone 1 (5 pixels) makes a new row after it, zone 2 joins the next.
    void GetDockZoneMargins(int row, int zone, int& lo, int& hi) const;
    // The row a bar dragged to a screen point goes to; newRow when it gets a row of its own there.
    int GetRowAtPos(QPoint screen, bool& newRow) const;
    // Moves a screen point across the dock to where a bar of that row stays on it while dragged.
    void GetPosForRow(int row, bool oneOnRow, QPoint& screen) const;
    // The row holding the main menu bar, or -1.
    int MainMenuRow() const;
    int GetClientSize() const;
    // The rows' size plus the sunken border around them (none while empty).
    int GetSize() const;
    // The manager's SunkenBorder: a 1-pixel sunken edge round the rows.
    bool GetSunkenBorder() const;
    // Widget coordinates less the border: where the rows and their bars are counted from.
    int Bord() const { return GetSunkenBorder() ? 1 : 0; }
    QPoint ClientFromGlobal(QPoint screen) const { return mapFromGlobal(screen) - QPoint(Bord(), Bord()); }
    QPoint ClientToGlobal(QPoint client) const { return mapToGlobal(client + QPoint(Bord(), Bord())); }
    void SetSize();
    void UpdateDock() override;
    void PaintBarControls();
    void SetLockUpdate(bool lock) override { m_locked = lock; }
    bool Visible() const override { return isVisible() || !isHidden(); }
    void ColorChanged() override { update(); }
    // The size the form's alignment gives the dock across its edge.
    int WantedSize() const { return m_size; }

    // The central widget of a form laid out around its dock sites.
    static void SetClientWidget(QWidget* formWindow, QWidget* client);
    // Places the four dock sites along the form's edges and the central widget in the rest.
    static void AlignDocks(QWidget* formWindow);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Rebuilds the status bars whose size grip no longer matches where they stand.
    void CheckSizeGrips();

    std::vector<TzbDockRow*> m_rowList;
    int m_size = 0;
    bool m_locked = false;
    bool m_inLayout = false;
};

} // namespace toolbar
