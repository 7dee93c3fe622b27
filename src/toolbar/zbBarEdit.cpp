/*
 * Holds the model side of text items edited in a bar: the stored text, the editing events, and the
 * width and drawing of the edit item's field. Two texts can exist at once, the item's own and the
 * one in the window of the current link's control; the Cur methods and DrawInterior choose between
 * them. A new text or width is compared with the old one first and only then passed on to the
 * links. Controls report keys and focus changes back here for the handlers.
 */
#include "toolbar/zbBarEdit.h"

#include <QPainter>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

TzbBarWindowItemControl* zbBarWindowControl(const TzbBarItemLink* link)
{
    return link ? dynamic_cast<TzbBarWindowItemControl*>(link->Control()) : nullptr;
}

// ---- TzbBarWindowItem ----

void TzbBarWindowItem::SetText(const std::string& value)
{
    if (!zbBarChanger(m_text, value))
        return;
    // The second Update runs after the handler, so the links also show what OnChange altered in
    // the item.
    Update();
    Change();
    Update();
}

std::string TzbBarWindowItem::CurText() const
{
    TzbBarWindowItemControl* c = zbBarWindowControl(CurItemLink());
    if (c && c->HasTextWindow())
        return c->GetText();
    return m_text;
}

void TzbBarWindowItem::SetCurText(const std::string& value)
{
    TzbBarWindowItemControl* c = zbBarWindowControl(CurItemLink());
    // With a live window only the window's text changes; the stored text and OnChange wait until
    // the control hands the text back through SetText.
    if (c && c->HasTextWindow())
        c->SetText(value);
    else
        SetText(value);
}

TzbBarItemLink* TzbBarWindowItem::FocusedItemLink() const
{
    TzbBarItemLink* l = CurItemLink();
    TzbBarWindowItemControl* c = zbBarWindowControl(l);
    return c && c->Focused() ? l : nullptr;
}

void TzbBarWindowItem::SetFocus()
{
    for (int i = 0; i < LinkCount(); ++i)
        if (TzbBarWindowItemControl* c = zbBarWindowControl(Links(i)); c && c->HasTextWindow()) {
            c->FocusByCode();
            return;
        }
}

void TzbBarWindowItem::Change()
{
    if (!IsLoading() && OnChange)
        OnChange(this);
}

void TzbBarWindowItem::CurChange()
{
    if (OnCurChange)
        OnCurChange(this);
}

void TzbBarWindowItem::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TzbBarWindowItem::DoExit()
{
    if (OnExit)
        OnExit(this);
}

// The key goes by reference: a handler that sets it to 0 tells the calling control that the key is
// used up.
void TzbBarWindowItem::KeyDown(uint16_t& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TzbBarWindowItem::KeyPress(char32_t& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TzbBarWindowItem::KeyUp(uint16_t& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

// ---- TzbBarEdit ----

TzbBarEdit::TzbBarEdit(TComponent* owner) : TzbBarWindowItem(owner) {}

void TzbBarEdit::SetMaxLength(int value)
{
    m_maxLength = value < 0 ? 0 : value;
}

void TzbBarEdit::SetReadOnly(bool value)
{
    if (zbBarChanger(m_readOnly, value) && !IsLoading())
        Update();
}

void TzbBarEdit::SetShowCaption(bool value)
{
    if (zbBarChanger(m_showCaption, value) && !IsLoading())
        UpdateEx();
}

void TzbBarEdit::SetWidth(int value)
{
    CheckEditWidth(value);
    if (zbBarChanger(m_width, value) && !IsLoading())
        WidthChanged();
}

int TzbBarEdit::LinkWidth(const TzbBarItemLink* link) const
{
    if (link && link->UserDefine().Contains(udWidth))
        return link->UserWidth();
    return m_width;
}

void TzbBarEdit::WidthChanged()
{
    for (int i = 0; i < LinkCount(); ++i) {
        TzbBarItemLink* l = Links(i);
        // A link with the user's own width does not depend on m_width, so its control has nothing
        // to redo.
        if (l->UserDefine().Contains(udWidth))
            continue;
        if (TzbBarWindowItemControl* c = zbBarWindowControl(l); c && c->HasTextWindow())
            c->WidthChanged();
    }
}

void TzbBarEdit::DrawInterior(QPainter& p, const QRect& r, TzbBarItemLink* link)
{
    FillRect(p, r, p.brush());
    const bool flat = BarManager() && BarManager()->Flat();
    // Example: a flat field at (10,5) of 100 by 20 gives a text area at (12,7) of 96 by 18.
    const QRect t = r.adjusted(2, flat ? 2 : 0, -2, 0);
    const std::string texte = link && link == FocusedItemLink() ? CurText() : Text();
    p.drawText(t, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(texte));
}

bool TzbBarEdit::HasAccel(const TzbBarItemLink* link) const
{
    if (!TzbBarWindowItem::HasAccel(link))
        return false;
    TCustomzbBarControl* w = link ? link->BarControl() : nullptr;
    // A toolbar that hides the caption shows no accelerator letter, so the accelerator is refused
    // there; a null link or another kind of bar keeps it.
    return !(w && w->IsToolbar() && !m_showCaption);
}

} // namespace toolbar
