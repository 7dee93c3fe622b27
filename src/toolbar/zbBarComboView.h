#pragma once
// The combo controls and the drop-down list of the list combos.
// TCustomzbBarComboControl paints the arrow button and opens and closes the
// drop-down; TzbBarComboControl keeps the line the user browses to with the
// arrow keys. TzbBarDropDownListBox is the list shown under a list combo: a
// frameless top-level window shown without activation, like the menus, whose
// lines the combo measures and draws.
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarEditView.h"

class QScrollBar;

namespace toolbar {

class TCustomzbBarComboControl : public TzbBarEditControl {
public:
    using TzbBarEditControl::TzbBarEditControl;
    TCustomzbBarCombo* Combo() const;

    bool DroppedDown() const override { return m_droppedDown; }
    virtual void SetDroppedDown(bool value);
    QRect DropDownButtonRect() const { return m_dropDownButtonRect; }
    // The bar-window point lies on the arrow (without editor: anywhere right of the control's left edge).
    bool OnArrow(const QPoint& client) const;

    bool WndKeyDown(QKeyEvent* e) override;
    bool WndSysKey(QKeyEvent* e, bool release) override;
    void BarMouseDown(const QPoint& client) override;
    void ControlClick(bool byMouse) override;
    void ControlUnclick(bool byMouse) override;
    void ControlInactivate(bool immediately) override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

protected:
    void PaintArrow(QPainter& p, const QRect& area, bool selected);
    QRect m_dropDownButtonRect;
    bool m_droppedDown = false;
    bool m_onPressDroppedDown = false;
};

class TzbBarComboControl : public TCustomzbBarComboControl {
public:
    using TCustomzbBarComboControl::TCustomzbBarComboControl;
    TzbBarCustomCombo* ListCombo() const;

    bool HasLocalItemIndex() const override { return true; }
    int LocalItemIndex() const override { return m_localItemIndex; }
    void SetLocalItemIndex(int index);
    void CheckLocalPos() override;
    void SetFocused(bool value) override;
    bool WndKeyDown(QKeyEvent* e) override;
    void WndTextChanged() override;

private:
    int m_localItemIndex = -1;
};

class TzbBarDropDownListBox : public QWidget {
public:
    explicit TzbBarDropDownListBox(TzbBarCustomCombo* combo);
    TzbBarCustomCombo* Combo() const { return m_combo; }

    int Count() const { return static_cast<int>(m_lines.size()); }
    void SetLines(const std::vector<std::string>& lines);
    int ItemIndex() const { return m_itemIndex; }
    // Selects a line (-1: none) and shows it.
    void SetItemIndex(int index);
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int index);
    // Lines shown at once (the combo's DropDownCount at most).
    int VisibleCount() const { return m_visibleCount; }
    void SetVisibleCount(int count);
    bool HasScrollBar() const;
    // The line under a point of the widget, or -1.
    int ItemAtPos(const QPoint& p) const;
    QRect ItemRect(int index) const;
    // Holds the mouse until the pointer enters the list (the button went down on the combo).
    void StartWaitForCapture();
    bool WaitForCapture() const { return m_waitForCapture; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int LineHeight(int index) const;
    void Choose(int index);
    // The selection changed by the user: the edit shows the line.
    void Click();
    TzbBarCustomCombo* m_combo;
    std::vector<std::string> m_lines;
    int m_itemIndex = -1;
    int m_topIndex = 0;
    int m_visibleCount = 8;
    bool m_waitForCapture = false;
    bool m_tracking = false;
    QScrollBar* m_scrollBar = nullptr;
};

} // namespace toolbar
