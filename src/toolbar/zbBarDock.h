#pragma once
// Dock sites: the widgets along the edges of a form on which toolbar windows dock,
// and the dock control a program places in its window like any other widget.
// A dock site holds its bars in rows, each row a list of columns (one bar each),
// lays them out (positions, widths, truncation) and sizes itself to its rows.
#include <cstdint>
#include <optional>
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

class TzbDockControl : public QWidget, public TzbDockSite {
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
    virtual bool GetSunkenBorder() const;
    // Bars may dock here (a placed dock control's own rule; the form's edges follow the manager).
    bool AllowDocking() const { return m_allowDocking; }
    void SetAllowDocking(bool value) { m_allowDocking = value; }
    bool CanDocking(TzbBar* bar) override;
    // Where a dragged bar reaches this dock site, in screen coordinates: the dock
    // grown by the docking zone along x, and along y too for a horizontal dock.
    QRect GetDockZoneBounds() const;
    // Widget coordinates less the border: where the rows and their bars are counted from.
    int Bord() const { return GetSunkenBorder() ? 1 : 0; }
    QPoint ClientFromGlobal(QPoint screen) const { return mapFromGlobal(screen) - QPoint(Bord(), Bord()); }
    QPoint ClientToGlobal(QPoint client) const { return mapToGlobal(client + QPoint(Bord(), Bord())); }
    virtual void SetSize();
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
    // A placed dock control: a child of any widget, owned (for its name) by a form.
    TzbDockControl(QWidget* parent, TComponent* owner);
    // The colour the empty part of the dock is filled with.
    virtual QColor FillColor() const;
    // The size across the dock last given by SetSize.
    void SetWantedSize(int size) { m_size = size; }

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
    bool m_allowDocking = true;
    bool m_locked = false;
    bool m_inLayout = false;
    // When the empty part last took a left press, on the input events' clock.
    std::optional<int64_t> m_appuiGauche;
};

// The alignments of a placed dock control; the side its bars take follows them
// (dalLeft left, dalRight right, dalBottom bottom, any other top).
enum TzbBarDockAlign { dalNone, dalTop, dalBottom, dalLeft, dalRight };

// A dock site that a program places in its window like any widget (in a layout or
// at a position of its own): bars dragged over it dock in its rows. It sizes itself
// across to its rows (0 while empty: a bar still reaches it through its docking
// zone) and lets its layout or the program set its length. A colour or sunken
// border of its own overrides the manager's.
class TzbBarDockControl : public TzbDockControl {
    Q_OBJECT
public:
    // owner: the form whose components name it, for the layout file (may be null).
    explicit TzbBarDockControl(QWidget* parent, TComponent* owner = nullptr);
    ~TzbBarDockControl() override;

    TzbBarDockAlign Align() const { return m_align; }
    // Turns the docked bars to the new side and lays them out again.
    void SetAlign(TzbBarDockAlign value);
    // The dock's own colour, used while UseOwnColor holds (setting it sets UseOwnColor).
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    bool UseOwnColor() const { return m_useOwnColor; }
    // Off: the manager's dock colour again.
    void SetUseOwnColor(bool value);
    bool SunkenBorder() const { return GetSunkenBorder(); }
    // Sets the dock's own border (UseOwnSunkenBorder) when the border it shows changes.
    void SetSunkenBorder(bool value);
    bool UseOwnSunkenBorder() const { return m_useOwnSunkenBorder; }
    // On keeps the border shown; off goes back to the manager's.
    void SetUseOwnSunkenBorder(bool value);

    static TzbBarDockingStyle SideOf(TzbBarDockAlign align);
    bool CanDocking(TzbBar* bar) override;
    bool GetSunkenBorder() const override;
    void BarManagerChanged() override;
    void ColorChanged() override;
    void SetSize() override;

protected:
    QColor FillColor() const override;

private:
    // The frames of the dock and of its bars follow a change of the border.
    void NCChanged();

    TzbBarDockAlign m_align = dalTop;
    TColor m_color = 0x00C8D0D4;
    bool m_useOwnColor = false;
    bool m_sunkenBorder = false;
    bool m_useOwnSunkenBorder = false;
};

} // namespace toolbar
