// The combo items' model: lines, current index, nearest line, measuring and drawing of a line.
#include "toolbar/zbBarCombo.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// UTF-32 gives one element per code point, so a comparison by position cannot stop in the middle
// of a multi-byte letter.
std::u32string Majuscules(const std::string& s)
{
    return platform::Utf8VersUtf32(platform::MajusculesTexte(s));
}
} // namespace

void zbBarDrawFocusRect(QPainter& p, const QRect& r)
{
    p.save();
    QPen stylo(p.pen().color());
    stylo.setStyle(Qt::DotLine);
    p.setPen(stylo);
    p.setBrush(Qt::NoBrush);
    // drawRect places the right and bottom lines one pixel beyond the rectangle's size, hence the
    // reduction by 1.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

std::vector<size_t> zbBarSortLinesOrder(std::vector<std::string>& lines)
{
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only the indexes are sorted, as the comparison still reads the lines; they are moved
    // afterwards. Lines equal but for case keep their order. For {"b", "A"} the result is {1, 0}
    // and the lines become {"A", "b"}.
    std::stable_sort(order.begin(), order.end(), [&lines](size_t a, size_t b) {
        return platform::ComparerSansCasse(lines[a], lines[b]) < 0;
    });
    std::vector<std::string> triees;
    triees.reserve(lines.size());
    for (size_t i : order)
        triees.push_back(std::move(lines[i]));
    lines = std::move(triees);
    return order;
}

void zbBarSortLines(std::vector<std::string>& lines)
{
    zbBarSortLinesOrder(lines);
}

// ---- TCustomzbBarCombo ----

TzbBarWindowItemControl* TCustomzbBarCombo::ActiveComboControl() const
{
    return zbBarWindowControl(CurItemLink());
}

bool TCustomzbBarCombo::DroppedDown() const
{
    TzbBarWindowItemControl* c = ActiveComboControl();
    return c && c->DroppedDown();
}

bool TCustomzbBarCombo::CheckKeyForDropDownWindow(uint16_t key, TShiftState shift)
{
    // Tab and Escape stay with the edit, and so does Enter unless m_enterToDropDown is set. The
    // handler receives this answer and has the last word at this level.
    bool allow = key != vk::Tab && (key != vk::Return || m_enterToDropDown) && key != vk::Escape;
    if (OnCheckKeyForDropDownWindow)
        OnCheckKeyForDropDownWindow(this, key, shift, allow);
    return allow;
}

QWidget* TCustomzbBarCombo::GetDropDownWindow()
{
    QWidget* w = nullptr;
    if (OnGetDropDownWindow)
        OnGetDropDownWindow(this, w);
    // A handler that leaves the window null falls back to the kind's own drop-down, which may also
    // be null.
    return w ? w : OwnDropDownWindow();
}

// ---- TzbBarCustomCombo ----

TzbBarCustomCombo::TzbBarCustomCombo(TComponent* owner) : TCustomzbBarCombo(owner) {}

void TzbBarCustomCombo::SetItemHeight(int value)
{
    m_itemHeight = value;
}

void TzbBarCustomCombo::SetItems(const std::vector<std::string>& items)
{
    m_items = items;
    if (m_sorted)
        zbBarSortLines(m_items);
    ItemsChanged();
}

void TzbBarCustomCombo::ItemsChanged()
{
    // An index that still fits is kept as a number. One past the end becomes -1 through
    // SetItemIndex, which also empties the text.
    if (m_itemIndex >= static_cast<int>(m_items.size()))
        SetItemIndex(-1);
    else
        Update();
}

void TzbBarCustomCombo::SetSorted(bool value)
{
    if (!zbBarChanger(m_sorted, value))
        return;
    // Switching sorting off leaves the lines in their present order, as the former one is not
    // stored.
    if (!m_sorted)
        return;
    // The lines are already sorted when LinesReordered runs, so an override must use the order to
    // move its own data. The index is then found again from the text and set directly, without a
    // Change call.
    LinesReordered(zbBarSortLinesOrder(m_items));
    m_itemIndex = zbBarIndexOf(m_items, Text());
    Update();
}

void TzbBarCustomCombo::SetItemIndex(int value)
{
    if (value == m_itemIndex)
        return;
    // Any index outside the list means no current line; it is stored as -1 and gives an empty
    // text.
    if (value < 0 || value >= static_cast<int>(m_items.size()))
        value = -1;
    m_itemIndex = value;
    const std::string texte = value >= 0 ? m_items[value] : std::string();
    if (texte != Text()) {
        // The base setter is called directly because this class's SetText would look the text up
        // again, and for -1 could settle on a line that is itself empty.
        TzbBarWindowItem::SetText(texte);
    } else {
        // Moving between two lines with the same text, such as 0 to 1 in {"a", "a"}, leaves the
        // text unchanged, so the redraw and the notification are made here.
        Update();
        Change();
        Update();
    }
}

int TzbBarCustomCombo::CurItemIndex() const
{
    // Browsing in edit mode moves only the control's local index; m_itemIndex is the item's own
    // and does not show it.
    TzbBarWindowItemControl* c = zbBarWindowControl(FocusedItemLink());
    if (c && c->HasLocalItemIndex())
        return c->LocalItemIndex();
    return m_itemIndex;
}

void TzbBarCustomCombo::SetText(const std::string& value)
{
    // The search is skipped if the current line already has this text, so that among duplicate
    // lines the chosen one stays current.
    if (m_itemIndex < 0 || m_itemIndex >= static_cast<int>(m_items.size()) || m_items[m_itemIndex] != value)
        m_itemIndex = zbBarIndexOf(m_items, value);
    TzbBarWindowItem::SetText(value);
}

int TzbBarCustomCombo::GetNearestItemIndex(const std::string& text) const
{
    if (text.empty())
        return -1;
    // For the lines "Rouge" and "Rose", "ros" matches Rose in full and gives 1. With "rox" both
    // share two letters and the first, 0, is kept.
    const std::u32string t = Majuscules(text);
    int meilleur = -1;
    size_t longueur = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const std::u32string l = Majuscules(m_items[i]);
        size_t n = 0;
        while (n < t.size() && n < l.size() && t[n] == l[n])
            ++n;
        if (n == t.size())
            return static_cast<int>(i);
        // Strictly greater, so a tie keeps the earlier line and a line sharing nothing is never
        // chosen.
        if (n > longueur) {
            longueur = n;
            meilleur = static_cast<int>(i);
        }
    }
    return meilleur;
}

bool TzbBarCustomCombo::CheckKeyForDropDownWindow(uint16_t key, TShiftState shift)
{
    // Both tests must pass: a handler can withhold one of the four keys below but cannot add
    // another, and a key pressed with Shift, Ctrl or Alt stays with the edit.
    if (!TCustomzbBarCombo::CheckKeyForDropDownWindow(key, shift))
        return false;
    return shift.Empty() && (key == vk::Prior || key == vk::Next || key == vk::Up || key == vk::Down);
}

void TzbBarCustomCombo::MeasureItem(int index, int& height)
{
    height = m_itemHeight > 0 ? m_itemHeight : QFontMetrics(ItemFont()).height();
    // The handler receives the default height and may leave it as it is.
    if (OnMeasureItem)
        OnMeasureItem(this, index, height);
}

void TzbBarCustomCombo::MeasureItemWidth(int index, int& width)
{
    // An index outside the list measures the item's own text, as DrawItem draws it; the 2 extra
    // pixels are the left margin used there.
    const std::string& s = index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[index] : Text();
    width = QFontMetrics(ItemFont()).horizontalAdvance(QString::fromStdString(s)) + 2;
}

int TzbBarCustomCombo::GetItemsHeight(int index)
{
    int h = 0;
    MeasureItem(index, h);
    return h;
}

int TzbBarCustomCombo::GetDropDownWidth()
{
    // A fixed width of 1 or more is used as it stands, without measuring the lines.
    if (m_dropDownWidth >= 1)
        return m_dropDownWidth;
    const int barre = zbBarMetrics().cxVScroll;
    const bool defile = static_cast<int>(m_items.size()) > m_dropDownCount;
    int largeur;
    if (TzbBarWindowItemControl* c = ActiveComboControl())
        largeur = c->ControlWidth() - c->CaptionWidth() - 4;
    else
        largeur = m_dropDownWidth;
    // The scroll bar is taken off before the comparison with the lines and added again afterwards,
    // so that the longest line fits beside it. With a control of 150, a caption of 40 and a bar of
    // 17, the start is 106 - 17 = 89; a longest line of 120 gives 120 + 4 + 17 = 141, while short
    // lines give 110, the field's own width.
    if (defile)
        largeur -= barre;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        int w = 0;
        MeasureItemWidth(i, w);
        largeur = std::max(largeur, w);
    }
    largeur += 4;
    if (defile)
        largeur += barre;
    return largeur;
}

void TzbBarCustomCombo::DrawItem(QPainter& p, int index, const QRect& r, int state)
{
    // A handler takes over the whole line, including its background and focus frame.
    if (OnDrawItem) {
        OnDrawItem(this, p, index, r, state);
        return;
    }
    const std::string texte =
        index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[index] : Text();
    FillRect(p, r, p.brush());
    const int dy = m_interiorIsDrawing && BarManager() && BarManager()->Flat() ? 2 : 0;
    p.drawText(QRect(r.left() + 2, r.top() + dy, std::max(0, r.width() - 2), r.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(texte));
    if (state & ods::Focused)
        zbBarDrawFocusRect(p, r);
}

void TzbBarCustomCombo::DrawInterior(QPainter& p, const QRect& r, TzbBarItemLink* link)
{
    m_interiorIsDrawing = true;
    // Only the link in edit mode shows the browsed line; the item's other links go on showing the
    // current one. The state passed on is 0, so the field gets no focus frame.
    const int index = link && link == FocusedItemLink() ? CurItemIndex() : m_itemIndex;
    DrawItem(p, index, r, 0);
    m_interiorIsDrawing = false;
}

} // namespace toolbar
