/*
 * Gives a bar item's control its behaviour and drawing, on toolbars and in menus. Captions, images
 * and states are read on demand through the control's link, item, window and manager, with neutral
 * values when one of these is null. A click runs ControlClick, then ControlUnclick, which may
 * close the menus before it triggers the item. As that can destroy the view midway, a shared flag
 * and the window registry are checked before the view is touched again. Menu rows are painted by
 * DrawGlyphAndTextInSubMenu, which passes through DrawGlyph to DrawGlyphAndBkgnd.
 */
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

namespace {
// GetGlyph returns a reference, so its empty result must be an object that outlives the call.
const QImage& ImageVide()
{
    static const QImage vide;
    return vide;
}
} // namespace

int TzbBarItemView::TextWidth(const QWidget* w, const std::string& s)
{
    // Without a widget the text is measured in the common bar font.
    QFontMetrics fm(w ? w->font() : zbBarFont());
    return fm.horizontalAdvance(QString::fromStdString(GetTextOf(s)));
}


// ============================================================================
// TzbBarItemView
// ============================================================================

TzbBarItemView::TzbBarItemView(TzbBarItemControl* self)
    : m_self(self), m_alive(std::make_shared<bool>(true)),
      m_window(dynamic_cast<TCustomzbBarWindow*>(self->Parent()))
{
}

// The flag is cleared first, so a click still running on this view learns from its own copy that
// the view is gone. The manager's selection and the window then let go of the control.
TzbBarItemView::~TzbBarItemView()
{
    *m_alive = false;
    TzbBarManager* m = Manager();
    if (m && m->SelectedItem() == m_self)
        m->ClearSelectedItem();
    if (m_window)
        m_window->ForgetControl(m_self);
}

TCustomzbBarWindow* TzbBarItemView::Window() const
{
    // Null when the control has no parent or the parent is not a bar window; callers have to test
    // for it.
    return dynamic_cast<TCustomzbBarWindow*>(m_self->Parent());
}

bool TzbBarItemView::InMenu() const
{
    TCustomzbBarControl* p = m_self->Parent();
    // A control without a parent counts as not being in a menu.
    return p && !p->IsToolbar();
}

void TzbBarItemView::Click(bool byMouse)
{
    if (!GetEnabled())
        return;
    // Copying the shared pointer keeps the flag readable after the view is deleted. The window
    // pointer may dangle by then too, so BarWindowExists is asked before it is used.
    auto vivant = m_alive;
    TCustomzbBarWindow* w = Window();
    ControlClick(byMouse);
    if (*vivant && BarWindowExists(w) && w->ItemExists(m_self))
        ControlUnclick(byMouse);
}

void TzbBarItemView::ControlActivate(bool)
{
    m_self->ControlActivate();
}

void TzbBarItemView::ControlInactivate(bool)
{
    m_self->ControlInactivate();
}

void TzbBarItemView::ControlUnclick(bool)
{
    TCustomzbBarWindow* w = Window();
    if (IsButtonControl() && InMenu())
        zbBarPlaySound(1);
    // Everything needed later is read into locals here, since HideAll below may destroy this view.
    // For a link that copies another, reel is the original and propre the copy.
    TzbBarItemLink* reel = Link() ? Link()->RealItemLink() : nullptr;
    TzbBarItemLink* propre = Link();
    TzbBarItem* item = Item();
    const bool peutCliquer = CanClicked();
    const bool ferme = IsDestroyOnClick();
    auto vivant = m_alive;
    // The original and the copy both move up in their own recent lists and gain a use. A failure
    // there is swallowed so that it cannot stop the command.
    if (ferme) {
        try {
            if (reel)
                reel->BringToTopInRecentList(true);
            if (propre && propre != reel)
                propre->BringToTopInRecentList(true);
        } catch (...) {
        }
    }
    // The control stays drawn as pressed while the command runs, but not when the click closes a
    // window that hides on click.
    const bool garderEnfonce = GetUnclickAfterDoing() && (!ferme || CanVisuallyPressed());
    if (garderEnfonce)
        m_self->SetPressed(true);
    TzbBarItemLink* lien = reel ? reel : propre;
    // Menus are hidden before the command runs, so they are not left open over whatever it shows.
    if (ferme && w)
        w->HideAll();
    if (peutCliquer && item) {
        // If the view went away with its menu, its link may be gone as well, so the item is given
        // none. The link is set for the duration of DirectClick and then cleared.
        item->SetClickItemLink(*vivant ? lien : nullptr);
        item->DirectClick();
        item->SetClickItemLink(nullptr);
    }
    // The command itself may have destroyed the view or the window, so both are checked again
    // before the control is released.
    if (garderEnfonce && *vivant && BarWindowExists(w))
        m_self->SetPressed(false);
}

std::string TzbBarItemView::GetCaption() const
{
    return Link() ? Link()->Caption() : std::string();
}

bool TzbBarItemView::GetEnabled() const
{
    return Link() && Item() && Item()->GetEnabled();
}

const QImage& TzbBarItemView::GetGlyph() const
{
    return Link() ? Link()->Glyph().Image() : ImageVide();
}

int TzbBarItemView::GetImageIndex() const
{
    // -1 stands for no image; ImageIndexLinked rejects negative values.
    return Item() ? Item()->ImageIndex() : -1;
}

const TCustomImageList* TzbBarItemView::GetImages() const
{
    return Manager() ? Manager()->Images() : nullptr;
}

std::string TzbBarItemView::GetHint() const
{
    return Item() ? Item()->Hint() : std::string();
}

TShortCut TzbBarItemView::GetShortCut() const
{
    return Item() ? Item()->ShortCut() : 0;
}

int TzbBarItemView::GetTextAreaOffset() const
{
    TCustomzbBarWindow* w = Window();
    if (!w || w->IsToolbar())
        return 0;
    // The glyph area is a square of the text size plus a small gap. With a text size of 20, text
    // starts at 23 in flat style and at 21 otherwise.
    return w->TextSize() + (Flat() ? 3 : 1);
}

bool TzbBarItemView::HasHint() const
{
    return !GetHint().empty() && OnToolbar() && Window();
}

bool TzbBarItemView::HasShadow() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->ChildrenHaveShadows();
}

bool TzbBarItemView::IsSelected() const
{
    TCustomzbBarControl* w = m_self->Parent();
    // A disabled item appears selected when it was reached without the mouse, but not when the
    // mouse selected it.
    return w && w->SelectedControl() == m_self && (GetEnabled() || !m_selectedByMouse);
}

int TzbBarItemView::GetRealHeight() const
{
    auto* t = dynamic_cast<TzbBarControl*>(Window());
    // A client-aligned item reports its minimum size here instead of its current one. On a
    // vertical bar the axes are swapped, so the minimum width supplies the height.
    if (t && GetAlign() == iaClient && t->GetVertical())
        return t->IsVertical() ? GetMinWidth() : GetMinHeight();
    return GetHeight();
}

int TzbBarItemView::GetRealWidth() const
{
    auto* t = dynamic_cast<TzbBarControl*>(Window());
    if (t && GetAlign() == iaClient && t->GetHorizontal())
        return GetMinWidth();
    return GetWidth();
}

TzbBarItemAlign TzbBarItemView::GetAlign() const
{
    TzbBarItemAlign a = Item() ? Item()->Align() : iaLeft;
    TCustomzbBarWindow* w = Window();
    // An alignment other than left holds only if the window can align this control; otherwise the
    // item falls back to left.
    if (a != iaLeft && (!w || !w->CanAlignControl(m_self)))
        return iaLeft;
    return a;
}

bool TzbBarItemView::Flat() const
{
    return Manager() && Manager()->Flat();
}

int TzbBarItemView::GetNormalItemHeightInSubMenu() const
{
    auto* m = dynamic_cast<TzbBarSubMenuControl*>(Window());
    // Outside a sub-menu window a row height of 20 is assumed. DrawGlyph divides by this value
    // when it stretches glyphs.
    return m ? m->NormalItemHeight() : 20;
}

bool TzbBarItemView::GetUnclickAfterDoing() const
{
    if (auto* b = dynamic_cast<TzbBarButton*>(Item()))
        return b->UnclickAfterDoing();
    // Items that are not buttons are always released after the command.
    return true;
}

bool TzbBarItemView::CanVisuallyPressed() const
{
    TCustomzbBarWindow* w = Window();
    return w && !w->HideOnClick();
}

bool TzbBarItemView::ImageIndexLinked() const
{
    const TCustomImageList* im = GetImages();
    int i = GetImageIndex();
    return im && i >= 0 && i < im->Count();
}

bool TzbBarItemView::ImageExists() const
{
    const QImage& g = GetGlyph();
    // Either source is enough: a non-empty glyph on the link or a valid index into the manager's
    // image list.
    return (!g.isNull() && g.width() > 0 && g.height() > 0) || ImageIndexLinked();
}

bool TzbBarItemView::MousePressed() const
{
    TCustomzbBarWindow* w = Window();
    if (!w || !GetEnabled() || !zbBarLeftButtonPressed())
        return false;
    // The button must be held with the pointer inside the item's rectangle, both taken in the
    // window's client coordinates.
    return w->GetItemRect(m_self).contains(w->GlobalToClient(QCursor::pos()));
}

// ---- Painting ----

void TzbBarItemView::DrawGlyph(QPainter& p, const QRect& r, const QRect* fullRect, TzbBarPaintType pt, bool noImage,
                               bool selected, bool down, bool pressed, bool menuBackground, bool keepSize, bool owner)
{
    TzbBarManager* m = Manager();
    QRect cellule = r;
    // On bars the cell takes the manager's button size along the bar's direction, unless the
    // caller asks to keep the given rectangle.
    if (!keepSize && m) {
        if (pt == ptHorz)
            cellule.setWidth(m->ButtonWidth());
        else if (pt == ptVert)
            cellule.setHeight(m->ButtonHeight());
    }
    QRect image;
    const bool avecImage = !noImage && ImageExists();
    if (avecImage) {
        const QImage& g = GetGlyph();
        int w, h;
        // The link's own glyph comes before the image list. In the other branch GetImages cannot
        // be null, because ImageExists was then true through the list.
        if (!g.isNull() && g.width() > 0) {
            w = g.width();
            h = g.height();
        } else {
            w = GetImages()->Width();
            h = GetImages()->Height();
        }
        if (pt == ptMenu && m && m->StretchGlyphs()) {
            // Stretched menu glyphs grow with the row: a 16 pixel glyph in a cell of 30, with a
            // normal height of 20, becomes 16 * 30 / 20 = 24. On bars, large icons double the size
            // instead.
            int n = GetNormalItemHeightInSubMenu();
            w = zbBarMulDiv(w, keepSize ? cellule.height() : cellule.width(), n);
            h = zbBarMulDiv(h, cellule.height(), n);
        } else if (pt != ptMenu && m && m->LargeIcons()) {
            w *= 2;
            h *= 2;
        }
        int x = cellule.left() + (cellule.width() - w) / 2;
        int y = cellule.top() + (cellule.height() - h) / 2;
        // In the raised style down and pressed each shift the glyph by one pixel, two when both
        // hold. Flat style shows these states by colour and frame.
        if (!Flat()) {
            if (down) {
                ++x;
                ++y;
            }
            if (pressed) {
                ++x;
                ++y;
            }
        }
        image = QRect(x, y, w, h);
    }
    // With fullRect the background covers the larger area while the glyph stays centred in its
    // cell.
    DrawGlyphAndBkgnd(p, fullRect ? *fullRect : cellule, image, !avecImage, selected, down, pressed, menuBackground,
                      owner, pt);
}

void TzbBarItemView::DrawGlyphAndBkgnd(QPainter& p, const QRect& r, const QRect& glyphRect, bool noImage,
                                       bool selected, bool down, bool pressed, bool menuBackground, bool owner,
                                       TzbBarPaintType pt, const QImage* picture, bool grayscale)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return;
    const bool flat = Flat();
    const bool enabled = GetEnabled();
    QBrush brosse;
    if (flat) {
        // The order of the tests matters: selected together with down or pressed comes before
        // either state alone. A plain menu cell gets the colour of the glyph column unless
        // menuBackground is set.
        if (selected && (down || pressed))
            brosse = down && owner ? w->GetBarControlOwnerBrush() : w->GetToolbarDownedSelBrush();
        else if (selected)
            brosse = w->GetToolbarSelBrush();
        else if (down)
            brosse = w->GetToolbarDownedBrush();
        else if (pt != ptMenu || menuBackground)
            brosse = w->BkBrush();
        else
            brosse = QBrush(zbBarColor(m->FlatToolbarsColor()));
    } else {
        if (down && enabled)
            brosse = selected ? w->GetToolbarDownedSelBrush() : w->GetToolbarDownedBrush();
        else if (selected && noImage && pt == ptMenu && !down)
            brosse = w->GetToolbarSelBrush();
        else
            brosse = w->BkBrush();
    }
    const int gw = noImage ? m->GlyphSize() : glyphRect.width();
    const int gh = noImage ? m->GlyphSize() : glyphRect.height();
    // One pixel is needed on each side for the frame, so a 16 pixel glyph needs a cell of at least
    // 18. In a smaller cell the fill covers the whole rectangle.
    const bool place = r.width() >= gw + 2 && r.height() >= gh + 2;
    const QRect dedans = place ? r.adjusted(1, 1, -1, -1) : r;
    if (noImage) {
        FillRect(p, dedans, brosse);
        // A checked menu item without an image gets a check mark of 9 by 7 units, centred. In an
        // inner area of 18 by 18 with a unit of 1 it is offset by 4 and 5 pixels.
        if (pt == ptMenu && down) {
            int u = QFontInfo(w->font()).pointSize() < 16 ? 1 : 2;
            int x = dedans.left() + (dedans.width() - 9 * u) / 2;
            int y = dedans.top() + (dedans.height() - 7 * u) / 2;
            DrawCheckMark(p, x, y, u, enabled, flat);
        }
    } else if (picture) {
        // A picture given by the caller replaces both the glyph and the image list, hence the null
        // list and the index -1.
        TransparentDraw(p, brosse, dedans, glyphRect, *picture, nullptr, -1, enabled, grayscale, flat, selected, down,
                        pressed, m->ImageListBkColor());
    } else {
        TransparentDraw(p, brosse, dedans, glyphRect, GetGlyph(), GetImages(), GetImageIndex(), enabled, false, flat,
                        selected, down, pressed, m->ImageListBkColor());
    }
    // Anything down gets a frame, and so does a selected item, except a menu cell in flat style or
    // without an image, where the fill already shows the selection.
    if (down || (selected && (pt != ptMenu || (!noImage && !flat)))) {
        if (!flat)
            DrawEdge(p, r, down || pressed ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
        else if (down && owner && GetOwnedBarControl())
            w->DrawBarControlOwnerBorder(p, r);
        else
            FrameFlatSelRect(p, r);
    } else if (place) {
        // Without a frame, the one pixel ring left around the inner fill still has to be painted
        // in the background colour.
        FrameRect(p, r, brosse);
    }
}

void TzbBarItemView::DrawGlyphAndTextInSubMenu(QPainter& p, QRect r, bool down, bool showGlyph, bool selected)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return;
    const bool flat = Flat();
    const QBrush colonne(zbBarColor(m->FlatToolbarsColor()));
    if (flat) {
        if (!selected) {
            // The column ends where the text background begins. For a row 22 high at 0 this is 23:
            // after the inset below the cell runs from 1 to 21, and the gap of 2 brings it to 23.
            const int finColonne = r.left() + r.height() + 1;
            QRect c = RectLTRB(r.left(), r.top(), std::min(finColonne, RDroite(r)), RBas(r));
            FillRect(p, QRect(c.left(), c.top(), c.width(), 1), colonne);
            FillRect(p, QRect(c.left(), RBas(c) - 1, c.width(), 1), colonne);
            FillRect(p, QRect(c.left(), c.top(), 1, c.height()), colonne);
            QRect reste = RectLTRB(finColonne, r.top(), RDroite(r), RBas(r));
            // The column's right side and this part's left side get no border line, because the
            // two meet there inside the row.
            FillRect(p, QRect(reste.left(), reste.top(), reste.width(), 1), w->BkBrush());
            FillRect(p, QRect(reste.left(), RBas(reste) - 1, reste.width(), 1), w->BkBrush());
            FillRect(p, QRect(RDroite(reste) - 1, reste.top(), 1, reste.height()), w->BkBrush());
        } else {
            FrameFlatSelRect(p, r);
        }
        // The outer pixel is now painted, so the rest of the row is drawn inside it.
        r.adjust(1, 1, -1, -1);
    }
    const QRect cellule(r.left(), r.top(), r.height(), r.height());
    const bool image = ImageExists() && showGlyph;
    DrawGlyph(p, cellule, nullptr, ptMenu, !image, selected, down, false, false, false, false);
    const int ecart = flat ? 2 : 1;
    QBrush b;
    // The gap between glyph and text follows the cell beside it. In the raised style it takes the
    // selection colour just when DrawGlyphAndBkgnd fills the cell with it: no image and not down.
    if (selected && (flat || (!image && !down)))
        b = w->GetToolbarSelBrush();
    else if (flat)
        b = colonne;
    else
        b = w->BkBrush();
    FillRect(p, RectLTRB(RDroite(cellule), r.top(), RDroite(cellule) + ecart, RBas(r)), b);
    QRect reste = RectLTRB(RDroite(cellule) + ecart, r.top(), RDroite(r), RBas(r));
    FillRect(p, reste, selected ? w->GetToolbarSelBrush() : w->BkBrush());
    reste.setLeft(reste.left() + (flat ? 8 : 2));
    DrawItemText(p, GetCaption(), flat, false, false, selected, GetEnabled(), 0, reste);
}

void TzbBarItemView::DrawLowered(QPainter& p, QRect& r)
{
    if (Flat())
        FrameRect(p, r, SysColor(sc::BtnShadow));
    else
        DrawEdge(p, r, edge::SunkenOuter, edge::Rect);
    // The caller's rectangle is changed on purpose, so it can go on drawing inside the border.
    r.adjust(1, 1, -1, -1);
}

void TzbBarItemView::FrameAndFillRect(QPainter& p, QRect& r, bool sunken, bool selected)
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    // In the raised style a selected item keeps the background fill and is told apart by its edge;
    // flat style changes the fill as well.
    QBrush remplissage = w->BkBrush();
    if (!selected)
        FrameRect(p, r, w->BkBrush());
    else if (Flat()) {
        FrameFlatSelRect(p, r);
        remplissage = w->GetToolbarSelBrush();
    } else
        DrawEdge(p, r, sunken ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
    // Also shrinks the caller's rectangle to the filled interior; without a window it returns
    // earlier and leaves the rectangle as it was.
    r.adjust(1, 1, -1, -1);
    FillRect(p, r, remplissage);
}

} // namespace toolbar
