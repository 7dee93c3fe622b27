// The large button and its control: pictures, measuring and painting on toolbars.
#include "toolbar/zbBarLargeButton.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

// Ties both picture members to the same handlers the image-index setters use, so editing a glyph
// in place refreshes the controls just as choosing another index does.
TzbBarLargeButton::TzbBarLargeButton(TComponent* owner) : TzbBarButton(owner)
{
    m_hotGlyph.OnChange = [this] { HotGlyphChanged(); };
    m_largeGlyph.OnChange = [this] { LargeGlyphChanged(); };
}

void TzbBarLargeButton::SetAutoGrayScale(bool value)
{
    // Greying alters only how the picture is drawn. No measuring method reads it, so Update is
    // enough and the bars need no new layout.
    if (zbBarChanger(m_autoGrayScale, value))
        Update();
}

void TzbBarLargeButton::SetGlyphLayout(TzbBarGlyphLayout value)
{
    // The layout decides whether the caption adds to the width or to the height, so a change can
    // resize the button.
    if (zbBarChanger(m_glyphLayout, value))
        SizeChanged();
}

void TzbBarLargeButton::SetHeight(int value)
{
    // Negative values are ignored. Zero is accepted and means automatic: LargeDefaultHeight then
    // measures the picture and caption.
    if (value >= 0 && zbBarChanger(m_height, value))
        SizeChanged();
}

void TzbBarLargeButton::SetWidth(int value)
{
    if (value >= 0 && zbBarChanger(m_width, value))
        SizeChanged();
}

void TzbBarLargeButton::SetHotImageIndex(int value)
{
    if (zbBarChanger(m_hotImageIndex, value))
        HotGlyphChanged();
}

void TzbBarLargeButton::SetLargeImageIndex(int value)
{
    if (zbBarChanger(m_largeImageIndex, value))
        LargeGlyphChanged();
}

void TzbBarLargeButton::SetShowCaption(bool value)
{
    if (zbBarChanger(m_showCaption, value))
        SizeChanged();
}

bool TzbBarLargeButton::HasAccel(const TzbBarItemLink* link) const
{
    // A caption hidden on a toolbar shows no underlined letter, so its accelerator is dropped
    // there. In a menu, or with no link or bar, the base answer stands.
    if (!TzbBarButton::HasAccel(link))
        return false;
    TCustomzbBarControl* w = link ? link->BarControl() : nullptr;
    return !(w && w->IsToolbar() && !m_showCaption);
}

void TzbBarLargeButton::SizeChanged()
{
    // Only controls on toolbars are laid out again: in a menu the control measures itself as an
    // ordinary button and ignores these properties.
    for (int i = 0; i < LinkCount(); ++i)
        if (TzbBarItemControl* c = Links(i)->Control(); c && c->Parent() && c->Parent()->IsToolbar())
            c->RepaintBar();
}

void TzbBarLargeButton::LargeGlyphChanged()
{
    for (int i = 0; i < LinkCount(); ++i) {
        TzbBarItemControl* c = Links(i)->Control();
        if (!c || !c->Parent() || !c->Parent()->IsToolbar())
            continue;
        // With both dimensions fixed, a new picture cannot change the button's size, so repainting
        // the control is enough. If either is 0, the size may follow the picture and the whole bar
        // is redone.
        if (m_width != 0 && m_height != 0)
            c->Repaint();
        else
            c->RepaintBar();
    }
}

// ---- TzbBarLargeButtonControl ----

TzbBarLargeButton* TzbBarLargeButtonControl::LargeButton() const
{
    // Gives nullptr when the item is of another kind, so callers test the result before using it.
    return dynamic_cast<TzbBarLargeButton*>(TzbBarButtonControl::Item());
}

bool TzbBarLargeButtonControl::ShowsCaption() const
{
    // Measuring and painting both ask here, so room is reserved for a caption exactly when one is
    // drawn. An empty caption counts as hidden.
    TzbBarLargeButton* b = LargeButton();
    return b && b->ShowCaption() && !GetCaption().empty();
}

bool TzbBarLargeButtonControl::Vertical() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical();
}

QImage TzbBarLargeButtonControl::Picture(bool selected) const
{
    TzbBarLargeButton* b = LargeButton();
    TzbBarManager* m = Manager();
    if (!b || !m)
        return QImage();
    // The button's own glyph wins over the image list, and an index outside the list yields a null
    // image instead of being passed to it.
    auto chaude = [&]() -> QImage {
        if (!b->HotGlyph().Empty())
            return b->HotGlyph().Image();
        if (const TCustomImageList* l = m->HotImages(); l && b->HotImageIndex() >= 0 && b->HotImageIndex() < l->Count())
            return l->Image(b->HotImageIndex());
        return QImage();
    };
    auto grande = [&]() -> QImage {
        if (!b->LargeGlyph().Empty())
            return b->LargeGlyph().Image();
        if (const TCustomImageList* l = m->LargeImages();
            l && b->LargeImageIndex() >= 0 && b->LargeImageIndex() < l->Count())
            return l->Image(b->LargeImageIndex());
        return QImage();
    };
    QImage i = selected ? chaude() : grande();
    // Each state falls back on the other's picture, so a button given only one of the two shows it
    // whether selected or not.
    if (i.isNull())
        i = selected ? grande() : chaude();
    return i;
}

QSize TzbBarLargeButtonControl::PictureSize() const
{
    // Measures the unselected picture, so hovering never resizes the button. Without one, the
    // image list's dimensions keep the room; with no list either, the size is invalid and callers
    // must test isValid().
    const QImage i = Picture(false);
    if (!i.isNull())
        return i.size();
    TzbBarManager* m = Manager();
    if (m && m->LargeImages())
        return QSize(m->LargeImages()->Width(), m->LargeImages()->Height());
    if (m && m->HotImages())
        return QSize(m->HotImages()->Width(), m->HotImages()->Height());
    return QSize();
}

int TzbBarLargeButtonControl::LargeArrowWidth() const
{
    TzbBarManager* m = Manager();
    return m ? m->RealLargeButtonArrowWidth() : 11;
}

int TzbBarLargeButtonControl::LargeDefaultHeight() const
{
    TzbBarLargeButton* b = LargeButton();
    TCustomzbBarWindow* w = Window();
    if (!b || !w)
        return 0;
    // A fixed height is returned as is, without the 2 pixels for a lowered button.
    if (b->Height() != 0)
        return b->Height();
    // 26 is the 20-pixel placeholder Paint uses when there is no picture, plus the same 6 pixels
    // of margin.
    int h = 26;
    const QSize s = PictureSize();
    // These sizes are in the caption's reading direction. On a vertical bar the text is turned but
    // the picture is not, so the picture's width counts as height here.
    if (s.isValid())
        h = (Vertical() && ShowsCaption() ? s.width() : s.height()) + 6;
    // Beside the picture the taller of the two wins; above or below it they add up. A 32-pixel
    // picture with 13-pixel text gives 38 with glLeft, and 38 + 14 = 52 with glTop.
    if (ShowsCaption()) {
        const int th = QFontMetrics(w->font()).height();
        if (b->GlyphLayout() == glLeft || b->GlyphLayout() == glRight)
            h = std::max(h, th + 6);
        else
            h += th + 1;
    }
    return h + (GetLowered() ? 2 : 0);
}

int TzbBarLargeButtonControl::LargeDefaultWidth() const
{
    TzbBarLargeButton* b = LargeButton();
    TCustomzbBarWindow* w = Window();
    if (!b || !w)
        return 0;
    if (b->Width() != 0)
        return b->Width();
    int l = 30;
    const QSize s = PictureSize();
    if (s.isValid())
        l = (Vertical() && ShowsCaption() ? s.height() : s.width()) + 10;
    // The reverse of the height rule. A 32-pixel picture and a 60-pixel caption give max(42, 76) =
    // 76 with glTop, and 42 + 66 = 108 with glLeft.
    if (ShowsCaption()) {
        const int tw = TextWidth(w, GetCaption());
        if (b->GlyphLayout() == glTop || b->GlyphLayout() == glBottom)
            l = std::max(l, tw + 16);
        else
            l += tw + 6;
    }
    return l + (GetLowered() ? 2 : 0);
}

int TzbBarLargeButtonControl::GetHeight() const
{
    if (InMenu())
        return TzbBarButtonView::GetHeight();
    // Turned text swaps the two measures, so a fixed Width then sets the button's height on
    // screen.
    return Vertical() && ShowsCaption() ? LargeDefaultWidth() : LargeDefaultHeight();
}

int TzbBarLargeButtonControl::GetWidth() const
{
    if (InMenu())
        return TzbBarButtonView::GetWidth();
    int l = Vertical() && ShowsCaption() ? LargeDefaultHeight() : LargeDefaultWidth();
    // The arrow comes on top of even a fixed width: 50 becomes 61 with an 11-pixel arrow. Paint
    // takes the same strip back off the right.
    if (GetButtonStyle() == bsDropDown)
        l += LargeArrowWidth();
    return l;
}

void TzbBarLargeButtonControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TzbBarLargeButton* b = LargeButton();
    TCustomzbBarWindow* w = Window();
    if (pt == ptMenu || !b || !w) {
        TzbBarButtonView::Paint(p, r, pt);
        return;
    }
    if (r.width() <= 0)
        return;
    QRect R = r;
    if (GetLowered())
        DrawLowered(p, R);
    const bool dropDown = GetButtonStyle() == bsDropDown;
    QRect A0 = R;
    if (dropDown)
        A0.setWidth(A0.width() - LargeArrowWidth());
    QRect A = A0.adjusted(1, 1, -1, -1);
    const bool selection = DrawSelected();
    const bool tenu = w->ClickedControl() == this && w->MouseOverClickedControl();
    // Looks pressed while the mouse is held over it in an active window, but not once its
    // drop-down is open. Pressed() also counts, except for bsChecked buttons.
    const bool enfonce = (selection && w->IsActive() && tenu && !DroppedDown()) || (Pressed() && GetButtonStyle() != bsChecked);
    // The two shifts add up: a button both down and pressed moves its content by 2 pixels.
    if (!Flat()) {
        if (GetDown())
            A.translate(1, 1);
        if (enfonce)
            A.translate(1, 1);
    }
    const QImage image = Picture(selection);
    QSize s = image.isNull() ? PictureSize() : image.size();
    if (!s.isValid())
        s = QSize(20, 20);
    const bool legende = ShowsCaption();
    const bool vertical = pt == ptVert;
    const TzbBarGlyphLayout g = b->GlyphLayout();
    QPoint o;
    if (!legende) {
        // With the 1-pixel inset of A this leaves 5 pixels at the left and 3 at the top, half of
        // the 10 and 6 added when measuring. A larger fixed size does not centre the picture.
        o = QPoint(A.left() + 4, A.top() + 2);
    } else if (!vertical) {
        const int cx = (A.left() + RDroite(A) - s.width()) / 2, cy = (A.top() + RBas(A) - s.height()) / 2;
        switch (g) {
        case glLeft: o = QPoint(A.left() + 4, cy); break;
        case glRight: o = QPoint(RDroite(A) - 4 - s.width(), cy); break;
        case glTop: o = QPoint(cx, A.top() + 2); break;
        case glBottom: o = QPoint(cx, RBas(A) - 2 - s.height()); break;
        }
    } else {
        const int cx = (A.left() + RDroite(A) - s.width()) / 2, cy = (A.top() + RBas(A) - s.height()) / 2;
        // The layout turns a quarter clockwise with the text: left becomes top, top becomes right,
        // right becomes bottom and bottom becomes left.
        switch (g) {
        case glLeft: o = QPoint(cx, A.top() + 4); break;
        case glRight: o = QPoint(cx, RBas(A) - 4 - s.height()); break;
        case glTop: o = QPoint(RDroite(A) - 2 - s.width(), cy); break;
        case glBottom: o = QPoint(A.left() + 2, cy); break;
        }
    }
    const QRect image_r(o, s);
    // An open flat drop-down button gets one background across picture and arrow; otherwise the
    // background stops before the arrow.
    const QRect fond = DroppedDown() && Flat() ? R : A0;
    const QImage* dessin = image.isNull() ? nullptr : &image;
    DrawGlyphAndBkgnd(p, fond, image_r, dessin == nullptr, selection, GetDown(), enfonce, false, dropDown, pt, dessin,
                      b->AutoGrayScale() && !selection);
    if (legende) {
        QRect t = A;
        int align = 1;
        if (!vertical) {
            switch (g) {
            case glLeft: t.setLeft(RDroite(image_r) + 3); align = 0; break;
            // QRect's right edge is the last pixel included, hence the extra 1: a picture starting
            // at 50 ends the text at 46, leaving 47 to 49 as the gap.
            case glRight: t.setRight(image_r.left() - 3 - 1); align = 2; break;
            case glTop: t.setTop(RBas(image_r)); break;
            case glBottom: t.setBottom(image_r.top() - 1); break;
            }
        } else {
            switch (g) {
            case glLeft: t.setTop(RBas(image_r) + 3); align = 0; break;
            case glRight: t.setBottom(image_r.top() - 3 - 1); align = 2; break;
            case glTop: t.setRight(image_r.left() - 1); break;
            case glBottom: t.setLeft(RDroite(image_r)); break;
            }
        }
        p.setFont(w->font());
        DrawItemText(p, GetCaption(), !IsFlatTextSelected(enfonce), false, vertical, IsFlatTextSelected(enfonce),
                     GetEnabled(), align, t);
    }
    // Drawn last because the background may cover the arrow's strip. It receives R, not A0, since
    // A0 has already lost that strip.
    if (dropDown)
        DrawArrow(p, R, selection, pt);
}

} // namespace toolbar
