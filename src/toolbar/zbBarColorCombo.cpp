// The colour combo: colours and their names, swatches, the dots button and the shared colour dialog.
#include "toolbar/zbBarColorCombo.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

namespace {
// Red is in the lowest byte, as in clRed (0x0000FF), so 0xFF0000 is blue. The order must match the
// names loaded in the constructor.
constexpr TColor kCouleurs[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                  0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
}

TzbBarColorCombo::TzbBarColorCombo(TComponent* owner) : TzbBarCustomCombo(owner)
{
    m_autoColorText = zbBarLoadStr(39416);
    m_customColorText = zbBarLoadStr(39417);
    SetDropDownCount(16);
    SetGlyph(zbBarExtGlyph("ZBBARCOLORCOMBO"));
    std::vector<std::string> noms;
    // Strings 39400 to 39415 are the names of kCouleurs[0] to kCouleurs[15]; line and colour are
    // tied by position alone.
    for (int i = 0; i < 16; ++i)
        noms.push_back(zbBarLoadStr(39400 + i));
    SetItems(noms);
    SetItemIndex(0);
    SetShowEditor(false);
}

TColor TzbBarColorCombo::ColorOfIndex(int i) const
{
    // With the automatic entry shown, the table shifts by one: index 0 is m_autoColor, 1 is
    // kCouleurs[0] and 16 is kCouleurs[15]. An index outside the list, such as -1, stands for the
    // custom colour and gives m_color.
    const int a = Automatic();
    if (i < 0 || i >= a + 16)
        return m_color;
    if (a == 1 && i == 0)
        return m_autoColor;
    return kCouleurs[i - a];
}

int TzbBarColorCombo::IndexOfColor(TColor c) const
{
    const int a = Automatic();
    // The automatic entry is matched on the raw value, the table on resolved RGB. With m_autoColor
    // at clWindowText, plain 0x000000 therefore finds the black line at 1, not the automatic one
    // at 0.
    if (a == 1 && c == m_autoColor)
        return 0;
    const TColor rgb = zbBarColorToRGB(c);
    for (int i = a; i < a + 16; ++i)
        if (zbBarColorToRGB(ColorOfIndex(i)) == rgb)
            return i;
    return -1;
}

void TzbBarColorCombo::SetColor(TColor value)
{
    if (!zbBarChanger(m_color, value))
        return;
    // Stops Change from replacing m_color with the table's value. A system colour whose RGB equals
    // a table line selects that line, yet m_color must keep the system value.
    m_updating = true;
    const int i = IndexOfColor(value);
    // SetItemIndex returns at once for an unchanged index, so the redraw and the notification are
    // made here. This happens, for example, when one custom colour follows another and both have
    // index -1.
    if (i == ItemIndex()) {
        Update();
        Change();
    } else {
        SetItemIndex(i);
    }
    m_updating = false;
}

void TzbBarColorCombo::Change()
{
    // A choice made in the list sets the colour; during a setter the colour is already decided and
    // only the base notification runs.
    if (!m_updating)
        m_color = ColorOfIndex(ItemIndex());
    TzbBarCustomCombo::Change();
}

void TzbBarColorCombo::SetAutoColor(TColor value)
{
    if (!zbBarChanger(m_autoColor, value))
        return;
    if (!m_showAutoColor)
        return;
    // The colour itself stays, but its line may change, since it may now match the automatic entry
    // or no longer match it.
    m_updating = true;
    SetItemIndex(IndexOfColor(m_color));
    m_updating = false;
    Update();
}

void TzbBarColorCombo::SetAutoColorText(const std::string& value)
{
    if (!zbBarChanger(m_autoColorText, value))
        return;
    if (m_showAutoColor) {
        m_items[0] = value;
        Update();
    }
}

void TzbBarColorCombo::SetCustomColorText(const std::string& value)
{
    if (zbBarChanger(m_customColorText, value))
        Update();
}

void TzbBarColorCombo::SetShowAutoColor(bool value)
{
    if (m_showAutoColor == value)
        return;
    m_updating = true;
    // Set before the index is looked up again, because ColorOfIndex and IndexOfColor take their
    // offset from it.
    m_showAutoColor = value;
    std::vector<std::string> lignes = Items();
    if (value)
        lignes.insert(lignes.begin(), m_autoColorText);
    else if (!lignes.empty())
        lignes.erase(lignes.begin());
    m_items = lignes;
    m_itemIndex = -1;
    // The list's length follows only from its own default.
    if (value && DropDownCount() == 16)
        SetDropDownCount(17);
    else if (!value && DropDownCount() == 17)
        SetDropDownCount(16);
    SetItemIndex(IndexOfColor(m_color));
    m_updating = false;
    Update();
}

void TzbBarColorCombo::SetShowCustomColorButton(bool value)
{
    if (zbBarChanger(m_showCustomColorButton, value))
        Update();
}

std::string TzbBarColorCombo::ItemText(int index) const
{
    if (index < 0 || index >= static_cast<int>(Items().size()))
        return m_customColorText;
    return Items()[index];
}

void TzbBarColorCombo::DoClick()
{
    TzbBarCustomCombo::DoClick();
    // A colour handed over by the dots button serves for one click. The flag is cleared before the
    // early return, so that a click handled by OnClick leaves no old colour for the next one.
    const TColor depart = m_dialogColorSet ? m_dialogColor : m_color;
    m_dialogColorSet = false;
    // An OnClick handler takes the place of the built-in dialog, and a read-only combo opens none.
    if (OnClick || ReadOnly())
        return;
    QColorDialog* d = zbBarGetColorDialog();
    if (!d)
        return;
    d->setCurrentColor(zbBarColor(zbBarColorToRGB(depart)));
    if (zbBarRunDialog(*d) == QDialog::Accepted)
        SetColor(zbBarTColor(d->currentColor()));
}

void TzbBarColorCombo::DrawItem(QPainter& p, int index, const QRect& r, int state)
{
    if (OnDrawItem) {
        TzbBarCustomCombo::DrawItem(p, index, r, state);
        return;
    }
    const std::string texte = ItemText(index);
    // The swatch is left out only for an index below 0 whose m_color has the high bit set and lies
    // above 0x80000018; the text then starts at the left edge.
    const bool nuance = !(index < 0 && (m_color & 0x80000000u) && m_color > 0x80000018u);
    const int debut = nuance ? r.left() + 30 : r.left();
    const QRect zone(debut, r.top(), RDroite(r) - debut, r.height());
    const QBrush brosse = p.brush();
    FillRect(p, zone, brosse);
    p.drawText(zone.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromStdString(texte));
    if (nuance) {
        QRect n(r.left(), r.top(), debut - r.left(), r.height());
        // The outer frame uses the line's own background, so the shadow frame and the colour sit
        // one pixel inside the line.
        FrameRect(p, n, brosse);
        n.adjust(1, 1, -1, -1);
        FrameRect(p, n, QBrush(SysColor(sc::BtnShadow)));
        FillRect(p, n.adjusted(1, 1, -1, -1), QBrush(zbBarColor(zbBarColorToRGB(ColorOfIndex(index)))));
    }
    p.setBrush(brosse);
    if (state & ods::Focused)
        zbBarDrawFocusRect(p, r);
}

void TzbBarColorCombo::MeasureItem(int index, int& height)
{
    if (OnMeasureItem) {
        TzbBarCustomCombo::MeasureItem(index, height);
        return;
    }
    // Without a handler the height follows from the font alone; ItemHeight counts only on the path
    // through the base class.
    height = QFontMetrics(ItemFont()).height() + 4;
}

void TzbBarColorCombo::MeasureItemWidth(int index, int& width)
{
    TzbBarCustomCombo::MeasureItemWidth(index, width);
    // Room for the swatch; must stay equal to the 30 pixels DrawItem reserves.
    width += 30;
}

int zbBarColorButtonWidth(const QRect& r)
{
    // A height of 22 gives (18 / 7) * 7 + 4 = 18. The button appears if twice that, 36, is below
    // the width; at a width of exactly 36 the result is 0 and there is no button.
    const int c = ((r.height() - 4) / 7) * 7 + 4;
    return 2 * c < r.width() ? c : 0;
}

// ---- TzbBarColorComboControl ----

TzbBarColorCombo* TzbBarColorComboControl::ColorCombo() const
{
    return dynamic_cast<TzbBarColorCombo*>(TzbBarWindowItemControl::Item());
}

void TzbBarColorComboControl::DotsAction()
{
    TzbBarColorCombo* c = ColorCombo();
    TCustomzbBarWindow* w = Window();
    if (!c || !w)
        return;
    // The click may run a dialog or a handler during which this control goes away, so the flag is
    // held locally and read before the control is touched again.
    auto vivant = m_alive;
    // In edit mode the dialog starts from the line being browsed, which may differ from the item's
    // current one. DoClick picks this colour up through DirectClick.
    c->SetDialogColor(c->ColorOfIndex(m_focused ? LocalItemIndex() : c->ItemIndex()));
    if (TzbBarItemLink* l = Link())
        l->RealItemLink()->BringToTopInRecentList(true);
    // A control that can look pressed stays so while the dialog is open; otherwise the open bar
    // windows are hidden first.
    const bool presse = CanVisuallyPressed();
    if (presse)
        TzbBarWindowItemControl::SetPressed(true);
    else
        w->HideAll();
    c->DirectClick();
    if (presse && *vivant)
        TzbBarWindowItemControl::SetPressed(false);
}

void TzbBarColorComboControl::BarMouseDown(const QPoint& client)
{
    // The rectangle comes from the last Paint. It is empty when no button was drawn and then
    // contains no point, so the base class gets the press.
    if (m_buttonRect.contains(client)) {
        DotsAction();
        return;
    }
    TzbBarComboControl::BarMouseDown(client);
}

void TzbBarColorComboControl::ControlClick(bool byMouse)
{
    TCustomzbBarWindow* w = Window();
    // The click brings no position, so the cursor's is converted to the window's client
    // coordinates, in which m_buttonRect is kept.
    if (byMouse && w && m_buttonRect.contains(w->GlobalToClient(QCursor::pos()))) {
        DotsAction();
        return;
    }
    TzbBarComboControl::ControlClick(byMouse);
}

bool TzbBarColorComboControl::WndKeyDown(QKeyEvent* e)
{
    // Tested before the base class so that Ctrl+Enter is not handled as a plain Enter.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        DotsAction();
        return true;
    }
    return TzbBarComboControl::WndKeyDown(e);
}

void TzbBarColorComboControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TzbBarColorCombo* c = ColorCombo();
    TCustomzbBarWindow* w = Window();
    if (!c || !w || !c->ShowCustomColorButton()) {
        // Forgets the rectangle of an earlier paint, so that clicks there no longer reach
        // DotsAction.
        m_buttonRect = QRect();
        TzbBarComboControl::Paint(p, r, pt);
        return;
    }
    const int cote = zbBarColorButtonWidth(r);
    // The combo is painted in what remains to the left of the button; a side of 0 leaves it the
    // full rectangle.
    TzbBarComboControl::Paint(p, r.adjusted(0, 0, -cote, 0), pt);
    if (cote == 0) {
        m_buttonRect = QRect();
        return;
    }
    QRect b(RDroite(r) - cote, r.top(), cote, r.height());
    FrameRect(p, b, w->BkBrush());
    FrameRect(p, b.adjusted(0, 1, 0, -1), w->BkBrush());
    b.adjust(1, 1, -1, -1);
    m_buttonRect = b;
    const bool enfonce = Pressed();
    FrameAndFillRect(p, b, enfonce, DrawSelected());
    // A side of 18 leaves 16 inside the border, so s is 2 and the dots start at 2, 6 and 10, with
    // gaps as wide as the dots.
    const int s = std::max(1, m_buttonRect.width() / 7);
    const int dx = enfonce && !Flat() ? 1 : 0;
    const int y = RBas(m_buttonRect) - s - s + dx;
    for (int k : {1, 3, 5}) {
        const QRect point(m_buttonRect.left() + k * s + dx, y, s, s);
        if (GetEnabled()) {
            p.fillRect(point, SysColor(sc::BtnText));
        } else {
            // The highlight copy, one pixel lower and to the right, must come first so that the
            // shadow dot covers it and the disabled dot looks engraved.
            if (!Flat())
                p.fillRect(point.translated(1, 1), SysColor(sc::BtnHighlight));
            p.fillRect(point, SysColor(sc::BtnShadow));
        }
    }
}

} // namespace toolbar
