// The button control: measuring, clicking, dropping down and painting a button item.
#include "toolbar/zbBarItemView.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ============================================================================
// TzbBarButtonView
// ============================================================================

TzbBarButtonView::TzbBarButtonView(TzbBarItemLink* link) : TzbBarItemViewOf(link) {}

// An open menu window holds a raw pointer back to this view, set in DoDropDown. It is cleared here
// so that the window cannot reach a destroyed view.
TzbBarButtonView::~TzbBarButtonView()
{
    if (m_droppedDown)
        if (TzbBarButton* b = Button(); b && b->DropDownMenu())
            if (TCustomzbBarControl* menu = b->DropDownMenu()->SubMenuControl())
                if (auto* mw = dynamic_cast<TzbBarSubMenuControl*>(menu))
                    mw->m_dropDownButton = nullptr;
}

// Gives null when there is no item or it is not a button. The getters below therefore test it and
// fall back to bsDefault or false.
TzbBarButton* TzbBarButtonView::Button() const
{
    return dynamic_cast<TzbBarButton*>(TzbBarButtonControl::Item());
}

TzbBarButtonStyle TzbBarButtonView::GetButtonStyle() const
{
    TzbBarButton* b = Button();
    return b ? b->ButtonStyle() : bsDefault;
}

bool TzbBarButtonView::GetDown() const
{
    TzbBarButton* b = Button();
    return b && b->Down();
}

bool TzbBarButtonView::GetDropDownEnabled() const
{
    TzbBarButton* b = Button();
    return b && b->DropDownEnabled();
}

bool TzbBarButtonView::GetLowered() const
{
    TzbBarButton* b = Button();
    return b && b->Lowered();
}

TCustomzbBarWindow* TzbBarButtonView::GetDropDownMenuControl() const
{
    TzbBarButton* b = Button();
    if (!b || !b->DropDownMenu())
        return nullptr;
    return dynamic_cast<TCustomzbBarWindow*>(b->DropDownMenu()->SubMenuControl());
}

// The flag alone is not enough: DoDropDown raises it before the popup has opened its window, so
// the window is checked as well.
bool TzbBarButtonView::GetDroppedDownFlat() const
{
    return Flat() && m_droppedDown && GetDropDownMenuControl();
}

// Tests the current cursor position, not that of a mouse event, so the answer can change between
// two calls. On an item 34 wide with an arrow of 11, the last 11 pixels count as the arrow.
bool TzbBarButtonView::MouseOverArrow() const
{
    if (GetButtonStyle() != bsDropDown)
        return false;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return false;
    QRect r = w->GetItemRect(this);
    QPoint c = w->GlobalToClient(QCursor::pos());
    return r.contains(c) && c.x() >= RDroite(r) - ArrowWidth();
}

bool TzbBarButtonView::ArrowPressed() const
{
    return MousePressed() && MouseOverArrow();
}

bool TzbBarButtonView::IsFlatTextSelected(bool pressed) const
{
    return Flat() && (pressed || (GetDown() && IsSelected()));
}

// Measuring, hit testing and painting all take the arrow's width from here, which keeps the
// clickable strip and the drawn one the same.
int TzbBarButtonView::ArrowWidth() const
{
    TCustomzbBarWindow* w = Window();
    if (w && !w->IsToolbar())
        return w->MenuArrowWidth();
    return Manager() ? Manager()->RealButtonArrowWidth() : 11;
}

// This is the size across the text, before any swap for a vertical bar. On a toolbar, a caption
// can make the button thicker but not thinner than the manager's button size: text of 26 against a
// button of 22 gives 26, and 28 if lowered. A button without caption ignores the text size.
int TzbBarButtonView::GetDefaultHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return 0;
    int h = w->TextSize();
    if (w->IsToolbar()) {
        TzbBarPaintStyle ps = GetPaintStyle();
        int bouton = w->IsVertical() ? m->ButtonWidth() : m->ButtonHeight();
        if (ps == psCaption || ps == psCaptionGlyph)
            h = std::max(h, bouton);
        else
            h = bouton;
    } else if (Flat()) {
        h = w->TextSize() + 2;
    }
    if (GetLowered())
        h += 2;
    return h;
}

// This is the size along the text. In a menu, a caption of 80 with a text size of 16 gives 80 + 32
// + 6 = 118; a shortcut 40 wide adds 40 + 16 - 6, making 168, and the flat look adds 9, making
// 177. The drop-down arrow is not counted here.
int TzbBarButtonView::GetDefaultWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return 0;
    int largeur;
    if (!w->IsToolbar()) {
        largeur = TextWidth(w, GetCaption()) + 2 * w->TextSize() + 6;
        if (TShortCut sc = GetShortCut())
            largeur += TextWidth(w, ShortCutToText(sc)) + w->TextSize() - 6;
        if (Flat())
            largeur += 9;
    } else {
        TzbBarPaintStyle ps = GetPaintStyle();
        if (ps == psCaption)
            largeur = TextWidth(w, GetCaption()) + QFontInfo(w->font()).pixelSize();
        else if (ps == psCaptionGlyph)
            largeur = TextWidth(w, GetCaption()) + (w->IsVertical() ? m->ButtonHeight() : m->ButtonWidth());
        else
            largeur = m->ButtonWidth();
    }
    if (GetLowered())
        largeur += 2;
    return largeur;
}

// On a vertical toolbar the caption runs along the bar, so GetHeight and GetWidth swap the two
// default sizes. With buttons 23 wide and 22 high, a text size of 16 and a caption of 50 next to a
// glyph, the height is 50 + 22 = 72 and the width is max(16, 23) = 23.
int TzbBarButtonView::GetHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarPaintStyle ps = GetPaintStyle();
    if (w && w->IsToolbar() && w->IsVertical() && (ps == psCaption || ps == psCaptionGlyph))
        return GetDefaultWidth();
    return GetDefaultHeight();
}

int TzbBarButtonView::GetWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarPaintStyle ps = GetPaintStyle();
    int largeur = (w && w->IsToolbar() && w->IsVertical() && (ps == psCaption || ps == psCaptionGlyph))
        ? GetDefaultHeight()
        : GetDefaultWidth();
    // The arrow is added after the swap, so it widens the button on vertical toolbars too: 23
    // becomes 34 with an arrow of 11.
    if (w && w->IsToolbar() && GetButtonStyle() == bsDropDown)
        largeur += ArrowWidth();
    return largeur;
}

// Only a mouse press on the arrow opens the menu from here; a keyboard click just repaints, and
// the keyboard opens the menu through KeyDown.
void TzbBarButtonView::ControlClick(bool byMouse)
{
    if (GetButtonStyle() == bsDropDown && (byMouse ? ArrowPressed() : false)) {
        DoDropDown(byMouse);
        return;
    }
    if (OnToolbar() || GetButtonStyle() == bsDropDown)
        TzbBarItemView::Repaint();
}

void TzbBarButtonView::ControlUnclick(bool byMouse)
{
    // While the menu is down, letting go of the button must neither toggle it nor inactivate it,
    // since ControlInactivate would hide the menu just opened.
    if (m_droppedDown)
        return;
    if (GetButtonStyle() == bsChecked)
        if (TzbBarButton* b = Button())
            b->SetDown(!b->Down());
    ControlInactivate(false);
    TzbBarItemView::ControlUnclick(byMouse);
}

void TzbBarButtonView::ControlInactivate(bool immediately)
{
    TzbBarItemView::ControlInactivate(immediately);
    if (m_droppedDown && GetButtonStyle() == bsDropDown)
        if (auto* menu = dynamic_cast<TzbBarSubMenuControl*>(GetDropDownMenuControl()))
            menu->Hide();
}

// Accepts the keys of both layouts; WantsKey tells which apply, Up and Down on a toolbar and Right
// in a menu. DoDropDown does not look at the button style, but WantsKey declines for styles other
// than bsDropDown.
void TzbBarButtonView::KeyDown(uint16_t key)
{
    if (key == vk::Up || key == vk::Right || key == vk::Down)
        DoDropDown(false);
}

bool TzbBarButtonView::WantsKey(uint16_t key) const
{
    if (GetButtonStyle() != bsDropDown)
        return false;
    if (OnToolbar())
        return key == vk::Up || key == vk::Down;
    return key == vk::Right;
}

bool TzbBarButtonView::DrawSelected() const
{
    TCustomzbBarWindow* w = Window();
    if (w && w->IsCustomizing())
        return Pressed();
    return IsSelected();
}

bool TzbBarButtonView::IsDestroyOnClick() const
{
    if (OnToolbar())
        return true;
    TzbBarButton* b = Button();
    return !b || b->CloseSubMenuOnClick();
}

void TzbBarButtonView::GlyphChanged()
{
    if (Link() && Link()->PaintStyle() != psStandard)
        TzbBarItemView::Repaint();
    else
        RepaintBar();
}

// Opens the menu and links its window and this view to each other. It does nothing if the menu is
// already down, the item or its drop-down is disabled, or no menu is attached.
void TzbBarButtonView::DoDropDown(bool byMouse)
{
    TzbBarButton* b = Button();
    if (m_droppedDown || !GetEnabled() || !GetDropDownEnabled() || !b || !b->DropDownMenu())
        return;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    // Set before activation and repainting, so that both already see the dropped state and a
    // nested call returns at once.
    m_droppedDown = true;
    if (!Active())
        TzbBarButtonControl::ControlActivate();
    TzbBarItemView::Repaint();
    QRect r = w->GetItemRect(this);
    auto* t = dynamic_cast<TzbBarControl*>(w);
    QPoint ancre;
    int largeur = 0, hauteur = 0;
    // Beside a menu item or a vertical toolbar button the menu starts at the right edge; under a
    // horizontal one it starts at the bottom left. The upward offset is 3 when not flat, 2 for a
    // flat menu item and 0 for a flat toolbar button, so an item whose top is 40 anchors at 37, 38
    // or 40.
    if (!w->IsToolbar() || (t && t->IsRealVertical())) {
        int bord = (!Flat() || !w->IsToolbar()) ? (Flat() ? 2 : 3) : 0;
        ancre = QPoint(RDroite(r), r.top() - bord);
        largeur = r.width();
    } else {
        ancre = QPoint(r.left(), RBas(r));
        hauteur = r.height();
    }
    ancre = w->ClientToGlobal(ancre);
    TzbBarPopupMenu* menu = b->DropDownMenu();
    QRect exclusion = HasShadow() ? w->GetItemScreenRect(this) : QRect();
    // This view may be destroyed while the popup opens. The local copy of the flag outlives it,
    // and after PopupEx no member may be touched until the flag has been tested.
    auto vivant = m_alive;
    const bool sansBoucle = menu->DontUseMessageLoop;
    // The menu's own setting is saved and put back after the call, because the same menu can also
    // be opened elsewhere.
    menu->DontUseMessageLoop = true;
    menu->SetDropDownButton(b);
    menu->PopupEx(ancre.x(), ancre.y(), largeur, hauteur, byMouse, exclusion);
    menu->SetDropDownButton(nullptr);
    menu->DontUseMessageLoop = sansBoucle;
    if (!*vivant)
        return;
    if (auto* mw = dynamic_cast<TzbBarSubMenuControl*>(menu->SubMenuControl())) {
        mw->m_dropDownButton = this;
        // Opened from the keyboard, the menu starts with its first item selected, so the arrow
        // keys have a place to move from.
        if (!byMouse)
            if (TzbBarItemLink* premier = mw->ItemLinks()->First(); premier && premier->Control())
                mw->SetKeySelectedItem(premier->Control());
    } else {
        // No window was opened, so nothing would later close it and clear the flag.
        m_droppedDown = false;
    }
    if (Flat())
        TzbBarItemView::Repaint();
}

void TzbBarButtonView::DoCloseUp()
{
    if (m_droppedDown)
        m_droppedDown = false;
}

// In a menu the whole row is drawn and the method returns early. On a toolbar, the glyph and
// caption go into R1, the part left of the arrow, and the arrow is drawn last from the full
// rectangle.
void TzbBarButtonView::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (r.isEmpty() || !w || !m)
        return;
    QRect R = r;
    if (GetLowered())
        DrawLowered(p, R);
    const TzbBarPaintStyle ps = GetPaintStyle();
    const bool dropDown = GetButtonStyle() == bsDropDown;
    if (pt == ptMenu) {
        const bool selection = DrawSelected();
        DrawGlyphAndTextInSubMenu(p, R, GetDown(), ps == psStandard || ps == psCaptionGlyph, selection);
        if (TShortCut sc = GetShortCut()) {
            // Keeps the shortcut clear of the right end of the row: in a row 20 high, the last 25
            // pixels stay free.
            QRect t = R.adjusted(0, 0, -(R.height() + 5), 0);
            DrawItemText(p, ShortCutToText(sc), Flat(), false, false, selection, GetEnabled(), 2, t);
        }
        if (dropDown)
            DrawArrow(p, R, selection, pt);
        return;
    }
    QRect R1 = R;
    if (dropDown)
        R1.setWidth(R1.width() - ArrowWidth());
    const bool selection = DrawSelected();
    // The button looks pushed in only while the mouse is held over its main part, not over the
    // arrow or with the menu down. Pressed() also counts, except for a check button, whose lasting
    // state is shown by enBas.
    const bool tenu = w->ClickedControl() == this && w->MouseOverClickedControl();
    const bool enfonce = (selection && w->IsActive() && tenu && !MouseOverArrow() && !m_droppedDown)
        || (Pressed() && GetButtonStyle() != bsChecked);
    const bool enBas = GetDown() || (m_droppedDown && Flat());
    const QRect* plein = nullptr;
    // A flat button with its menu down is drawn as one piece, arrow included, so it gets the full
    // rectangle; DrawArrow then leaves out its own frame and background.
    if (m_droppedDown && Flat())
        plein = &R;
    else if (ps == psCaption || ps == psCaptionGlyph)
        plein = &R1;
    DrawGlyph(p, R1, plein, pt, ps == psCaption, selection, enBas, enfonce, false, false, dropDown);
    if (ps == psCaption || ps == psCaptionGlyph) {
        QRect t = R1;
        if (ps == psCaption)
            t.setLeft(t.left() + QFontInfo(w->font()).pixelSize() / 2);
        else
            t.setLeft(t.left() + (pt == ptVert ? m->ButtonHeight() : m->ButtonWidth()));
        if (!Flat()) {
            // The two shifts add up: a check button that is down and held pressed moves its
            // caption by 2 pixels each way.
            if (GetDown())
                t.translate(1, 1);
            if (enfonce)
                t.translate(1, 1);
        }
        DrawItemText(p, GetCaption(), !IsFlatTextSelected(enfonce), false, pt == ptVert, IsFlatTextSelected(enfonce),
                     GetEnabled(), 0, t);
    }
    if (dropDown)
        DrawArrow(p, R, selection, pt);
}

// Takes the full item rectangle, because the arrow strip is measured back from its right edge.
// With a width of 34 and an arrow of 11, the strip covers 23 to 34.
void TzbBarButtonView::DrawArrow(QPainter& p, const QRect& r, bool selected, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    QRect zone = RectLTRB(RDroite(r) - ArrowWidth(), r.top(), RDroite(r), RBas(r));
    const bool flat = Flat();
    const bool menu = pt == ptMenu;
    QBrush brosse = w->BkBrush();
    bool texteSel = false;
    if (flat && selected) {
        if (GetDown() || m_droppedDown) {
            brosse = w->GetToolbarDownedSelBrush();
            texteSel = true;
        } else {
            brosse = w->GetToolbarSelBrush();
        }
    }
    if (flat) {
        // One pixel of overlap with the main part lets the two frames share a line instead of
        // drawing a double one.
        if (!menu)
            zone.setLeft(zone.left() - 1);
        if (!(m_droppedDown && !menu)) {
            if (!selected && !menu)
                FrameRect(p, zone, w->BkBrush());
            else if (selected)
                FrameFlatSelRect(p, zone);
            else
                FrameRect(p, zone, SysColor(sc::BtnShadow));
            FillRect(p, zone.adjusted(1, 1, -1, -1), brosse);
        }
    } else {
        FillRect(p, zone, brosse);
        if (selected)
            DrawEdge(p, zone, m_droppedDown ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
        else if (menu)
            DrawEdge(p, QRect(zone.left(), zone.top(), 2, zone.height()), edge::Etched, edge::Left | edge::Right);
    }
    // The arrow is greyed when the drop-down alone is disabled, even if the button itself can
    // still be clicked.
    const bool actif = GetEnabled() && GetDropDownEnabled();
    QRect a = zone;
    // The arrow moves with the sunken edge, but on a toolbar only if the strip is wider than 9
    // pixels.
    if (!flat && m_droppedDown && (menu || zone.width() > 9))
        a.translate(1, 1);
    if (menu)
        DrawLargeItemArrow(p, a, false, w->MenuArrowHeight(), texteSel, actif, flat);
    else
        DrawItemArrow(p, a, true, actif, texteSel, flat);
}

} // namespace toolbar
