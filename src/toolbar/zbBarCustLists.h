#pragma once
// The two owner-drawn lists of the customizing form: the bars with their check
// boxes, and the commands drawn the way they look on a bar.
#include <functional>
#include <string>

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QPoint>

#include "toolbar/zbBarFwd.h"

class QPainter;

namespace toolbar {

class TzbBarCustomizingForm;

// Hands a command of the list over to the bars' drag loop.
void zbBarStartCommandDrag(TzbBarManager* manager, TzbBarItem* item);

// The rows of both lists are painted whole by their list (DrawRow) and have its RowHeight.
class TzbBarRowDelegate : public QStyledItemDelegate {
public:
    using Paint = std::function<void(QPainter&, int row, const QRect&, bool selected, bool focused)>;
    TzbBarRowDelegate(QListWidget* list, Paint paint, int rowHeight);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;

private:
    Paint m_paint;
    int m_rowHeight;
};

// The bars list: each row a check square (the bar shown) and the bar's caption.
class TCheckListBox : public QListWidget {
public:
    TCheckListBox(TzbBarCustomizingForm* form, QWidget* parent);
    int RowHeight() const { return m_rowHeight; }
    // The bar of a row, nullptr when the row holds none or the bar is gone.
    TzbBar* BarOfRow(int row) const;
    // The row showing the bar, -1 when none.
    int RowOfBar(const TzbBar* bar) const;
    void AddBarRow(TzbBar* bar);
    void PaintRow(QPainter& p, int row, const QRect& r, bool selected) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TzbBarCustomizingForm* m_form;
    int m_rowHeight;
};

// The commands of a category; rows are 22 pixels high and hold the items themselves.
class TCommandsListBox : public QListWidget {
public:
    TCommandsListBox(TzbBarCustomizingForm* form, QWidget* parent);
    TzbBarItem* ItemOfRow(int row) const;
    void AddItemRow(TzbBarItem* item);
    // Draws one row as the item looks on a bar in the manager's style.
    void DrawItem(QPainter& p, int row, const QRect& r, bool selected, bool focused) const;
    // The list's colour: the window colour in the flat style, the button face otherwise.
    void StyleChanged();
    // The text a row shows: the caption without its accelerator, between parentheses
    // for a list that hides itself when it runs.
    static std::string RowText(const TzbBarItem* item);
    // Where a button row's text runs: 13 pixels short of the right for a drop-down button.
    static QRect ButtonTextRect(const TzbBarItem* item, const QRect& row, bool flat);
    // A sub-menu arrow is drawn at the row's right.
    static bool HasSubMenuArrow(const TzbBarItem* item);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    void DrawButtonRow(QPainter& p, TzbBarItem* item, const QRect& r, bool selected) const;
    void DrawEditRow(QPainter& p, TzbBarItem* item, const QRect& r, bool selected) const;
    // A click that activates the form: the row under it is selected before anything else.
    void MouseActivate(int row);
    // The list takes the focus with no selected row: the first row is selected and described.
    void SelectFirstRow();

    TzbBarCustomizingForm* m_form;
    QPoint m_pressPoint;
    bool m_dragArmed = false;
    // The form has just been activated and the input that came with the activation
    // (the click that activated it) is still being delivered.
    bool m_activating = false;
};

} // namespace toolbar
