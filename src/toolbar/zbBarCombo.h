#pragma once
// Combo items: an edit item with a drop-down arrow and a drop-down window.
// TCustomzbBarCombo holds the drop-down mechanism (any window may serve, given
// by an event or a descendant; which keys go to it); TzbBarCustomCombo adds a
// list of lines shown in its own drop-down list with the current index;
// TzbBarCombo is the list combo the programs place (the layout program's
// track-width combo). Programs choose the current line with SetItemIndex.
#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QRect>

#include "toolbar/zbBarEdit.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

class TzbBarDropDownListBox;

// Owner-draw states of a drawn line.
namespace ods {
constexpr int Selected = 1, Focused = 2, ComboBoxEdit = 4;
}

using TzbBarCheckKeyForDropDownWindowEvent =
    std::function<void(TzbBarItem* sender, uint16_t key, TShiftState shift, bool& allow)>;
using TzbBarGetDropDownWindowEvent = std::function<void(TzbBarItem* sender, QWidget*& window)>;
using TzbBarDrawItemEvent =
    std::function<void(TzbBarItem* sender, QPainter& canvas, int index, const QRect& rect, int state)>;
using TzbBarMeasureItemEvent = std::function<void(TzbBarItem* sender, int index, int& height)>;

class TCustomzbBarCombo : public TzbBarEdit {
public:
    using TzbBarEdit::TzbBarEdit;

    // False: the item shows no editable text window.
    bool ShowEditor() const { return !m_emptyWindow; }
    void SetShowEditor(bool value) { m_emptyWindow = !value; }
    // The active link's combo control has its drop-down open.
    bool DroppedDown() const;

    TzbBarCheckKeyForDropDownWindowEvent OnCheckKeyForDropDownWindow;
    TzbBarItemEvent OnCloseUp;
    TzbBarItemEvent OnDropDown;
    TzbBarGetDropDownWindowEvent OnGetDropDownWindow;

    // Keys that go to the open drop-down rather than to the edit.
    virtual bool CheckKeyForDropDownWindow(uint16_t key, TShiftState shift);
    // OnGetDropDownWindow's window, else the kind's own.
    virtual QWidget* GetDropDownWindow();
    // Sizes the drop-down before it shows.
    virtual void InitDropDownWindow() {}
    virtual void AfterDropDown() {}
    virtual void CloseUp();
    // Shows the drop-down with its top-left corner near the screen point (X, Y).
    virtual void DropDown(int x, int y);

protected:
    // The control of the active link, when it is a combo control.
    TzbBarWindowItemControl* ActiveComboControl() const;
    // The drop-down a kind brings (a calendar, a tree), used without OnGetDropDownWindow.
    virtual QWidget* OwnDropDownWindow() { return nullptr; }
    // Enter goes to the open drop-down (it chooses there) instead of ending edit mode.
    bool m_enterToDropDown = false;
};

class TzbBarCustomCombo : public TCustomzbBarCombo {
public:
    explicit TzbBarCustomCombo(TComponent* owner);
    ~TzbBarCustomCombo() override;

    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int value) { m_dropDownCount = value; }
    // 0: as wide as the combo's text field (and its longest line).
    int DropDownWidth() const { return m_dropDownWidth; }
    void SetDropDownWidth(int value) { m_dropDownWidth = value; }
    // 0: the text height.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value);
    const std::vector<std::string>& Items() const { return m_items; }
    void SetItems(const std::vector<std::string>& items);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool value);
    int ItemIndex() const { return m_itemIndex; }
    virtual void SetItemIndex(int value);
    // The focused control's browsed line while a link is in edit mode, else ItemIndex.
    int CurItemIndex() const;

    TzbBarDrawItemEvent OnDrawItem;
    TzbBarMeasureItemEvent OnMeasureItem;

    void SetText(const std::string& value) override;
    // The first line sharing the longest beginning with the text (without regard
    // to case); the first line beginning with the whole text wins; -1 when no
    // line begins with the text's first character, and for an empty text.
    int GetNearestItemIndex(const std::string& text) const;

    QWidget* GetDropDownWindow() override;
    void InitDropDownWindow() override;
    void AfterDropDown() override;
    void CloseUp() override;
    void DropDown(int x, int y) override;
    bool CheckKeyForDropDownWindow(uint16_t key, TShiftState shift) override;

    // Drawing and measuring of a line, in the edit field and in the list.
    virtual void DrawItem(QPainter& canvas, int index, const QRect& rect, int state);
    virtual int GetDropDownWidth();
    virtual void MeasureItem(int index, int& height);
    virtual void MeasureItemWidth(int index, int& width);
    int GetItemsHeight(int index);
    // Paints the edit field (the text of the current or browsed line).
    void DrawInterior(QPainter& canvas, const QRect& rect, TzbBarItemLink* link) override;
    // The font lines are measured and drawn with (the active link's bar font).
    QFont ItemFont() const;
    // True while the edit field is painted (the line is drawn 2 pixels lower in the flat style).
    bool InteriorIsDrawing() const { return m_interiorIsDrawing; }
    TzbBarDropDownListBox* ListBox() const { return m_listBox; }

protected:
    virtual void ItemsChanged();
    // A sort moved the lines: order[i] is the former place of line i. What a
    // kind keeps beside each line (an image combo's pictures) follows it here.
    virtual void LinesReordered(const std::vector<size_t>& order) { (void)order; }
    std::vector<std::string> m_items;
    int m_itemIndex = -1;

private:
    int m_dropDownCount = 8;
    int m_dropDownWidth = 0;
    int m_itemHeight = 0;
    bool m_sorted = false;
    bool m_interiorIsDrawing = false;
    TzbBarDropDownListBox* m_listBox = nullptr;
};

class TzbBarCombo : public TzbBarCustomCombo {
public:
    using TzbBarCustomCombo::TzbBarCustomCombo;
};

// The dotted focus frame of a drawn line.
void zbBarDrawFocusRect(QPainter& canvas, const QRect& rect);
// Case-insensitive order of lines (characters, not bytes).
void zbBarSortLines(std::vector<std::string>& lines);
// Sorts as zbBarSortLines and gives, for each line, its former place.
std::vector<size_t> zbBarSortLinesOrder(std::vector<std::string>& lines);

} // namespace toolbar
