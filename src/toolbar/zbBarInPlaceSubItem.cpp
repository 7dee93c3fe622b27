/*
 * Lets a menu header show or hide its own entries within the same menu. A click or an arrow key on
 * the control toggles the item's expanded state; the item then has the menus that show it rebuild,
 * and during that rebuild its list methods add or remove the entries. The m_changing flag tells
 * them which side of the change they are on. Around the rebuild, the entry after the block can be
 * given a group start, which is restored on collapse. Outside a menu the control behaves as an
 * ordinary sub-item.
 */
#include "toolbar/zbBarInPlaceSubItem.h"

#include <set>

#include <QPainter>

#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

namespace {
// Null for a null link and for a link shown elsewhere than in a menu, so callers use it as the "in
// a menu" test.
TzbBarSubMenuControl* MenuDe(const TzbBarItemLink* l)
{
    return l ? dynamic_cast<TzbBarSubMenuControl*>(l->BarControl()) : nullptr;
}
} // namespace

void TzbBarInPlaceSubItem::SetExpanded(bool value)
{
    if (value == m_expanded)
        return;
    // Must run before the state changes: GroupMark finds the following entry by counting past
    // entries that are still listed.
    if (!value)
        for (int i = 0; i < LinkCount(); ++i)
            BeforeCollapse(Links(i));
    m_expanded = value;
    if (!IsLoading()) {
        // During the rebuild m_expanded already holds the new state, so this flag tells
        // DeleteListedItemLinks what the menu held before. When expanding, both are true and
        // nothing is deleted, as nothing was inserted yet; when collapsing they differ and the old
        // entries go.
        m_changing = true;
        // Several links may sit in one menu, which is rebuilt once. A second rebuild while
        // expanding would not delete the entries that the first one inserted.
        std::set<TzbBarSubMenuControl*> faits;
        for (int i = 0; i < LinkCount(); ++i)
            if (TzbBarSubMenuControl* m = MenuDe(Links(i)); m && faits.insert(m).second)
                m->RepaintBar();
        m_changing = false;
    }
    // Runs after the rebuild, when the new entries have their places and can be counted.
    if (value)
        for (int i = 0; i < LinkCount(); ++i)
            AfterExpand(Links(i));
}

void TzbBarInPlaceSubItem::AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink)
{
    if (m_expanded)
        TzbBarContainerItem::AddListedItemLinks(links, index, link, firstLink);
}

void TzbBarInPlaceSubItem::DeleteListedItemLinks(TzbBarItemLinks* links, int index)
{
    // Only the entries that were inserted: expanded and steady, or collapsing right now.
    if (m_changing != m_expanded)
        TzbBarContainerItem::DeleteListedItemLinks(links, index);
}

void TzbBarInPlaceSubItem::AfterExpand(TzbBarItemLink* link)
{
    if (OnAfterExpand)
        OnAfterExpand(this, link);
    GroupMark(link, true);
}

void TzbBarInPlaceSubItem::BeforeCollapse(TzbBarItemLink* link)
{
    if (OnBeforeCollapse)
        OnBeforeCollapse(this, link);
    GroupMark(link, false);
}

void TzbBarInPlaceSubItem::GroupMark(TzbBarItemLink* link, bool value)
{
    if (!m_keepBeginGroup || !link || !MenuDe(link))
        return;
    TzbBarItemLinks* liens = link->OwnerValue();
    if (!liens)
        return;
    // The place after the header, then past its own entries: a header at 2 with three entries
    // gives 6. While customizing, the entries are not counted and the result is 3.
    int index = liens->VisibleIndexOf(link) + 1;
    if (!(BarManager() && BarManager()->IsCustomizing()))
        index += ItemLinks()->CanVisibleItemCount();
    // Nothing follows a block that ends the menu, so there is nothing to mark.
    if (index <= 0 || index >= liens->VisibleItemCount())
        return;
    TzbBarItemLink* suivant = liens->VisibleItems(index);
    if (value) {
        // emplace keeps a value saved earlier, so marking the same link twice does not replace its
        // own setting with the forced one.
        m_groupStarts.emplace(suivant, suivant->BeginGroup());
        suivant->SetBeginGroup(true);
    } else {
        // The link gets back its own group start (a designed separator is kept).
        auto it = m_groupStarts.find(suivant);
        suivant->SetBeginGroup(it != m_groupStarts.end() ? it->second : false);
        if (it != m_groupStarts.end())
            m_groupStarts.erase(it);
    }
}

// ---- Control ----

TzbBarInPlaceSubItem* TzbBarInPlaceSubItemControl::InPlaceSubItem() const
{
    return dynamic_cast<TzbBarInPlaceSubItem*>(SubItem());
}

void TzbBarInPlaceSubItemControl::ControlClick(bool byMouse)
{
    TCustomzbBarWindow* w = Window();
    TzbBarInPlaceSubItem* s = InPlaceSubItem();
    if (!w || !s || !InMenu()) {
        TzbBarContainerItemControl::ControlClick(byMouse);
        return;
    }
    TzbBarItemLink* lien = ItemLink();
    TzbBarItemLinks* liens = w->ItemLinks();
    // Stays -1 unless the header is selected, so that a click does not move the selection to it.
    const int index = liens && IsSelected() ? liens->IndexOf(lien) : -1;
    // The click handler or the rebuild may destroy the window; the guard then turns null.
    QPointer<TCustomzbBarWindow> garde(w);
    s->DirectClick();
    s->SetExpanded(!s->Expanded());
    // The rebuilt menu selects the header again.
    if (garde && index >= 0 && index < liens->Count() && liens->Items(index) == lien && lien->Control())
        garde->SetKeySelectedItem(lien->Control());
}

void TzbBarInPlaceSubItemControl::DblClick()
{
    if (GetEnabled())
        ControlClick(true);
}

bool TzbBarInPlaceSubItemControl::WantsDblClick() const
{
    return InMenu() || TzbBarContainerItemControl::WantsDblClick();
}

void TzbBarInPlaceSubItemControl::KeyDown(uint16_t key)
{
    // Either arrow toggles, whatever the current state; WantsKey picks the arrow that makes sense.
    if (InMenu() && (key == vk::Left || key == vk::Right)) {
        ControlClick(false);
        return;
    }
    TzbBarContainerItemControl::KeyDown(key);
}

bool TzbBarInPlaceSubItemControl::WantsKey(uint16_t key) const
{
    TzbBarInPlaceSubItem* s = InPlaceSubItem();
    if (!InMenu() || !s)
        return TzbBarContainerItemControl::WantsKey(key);
    // Right is wanted to open and Left to close; the other arrow is not claimed by the header.
    return (key == vk::Right && !s->Expanded()) || (key == vk::Left && s->Expanded());
}

bool TzbBarInPlaceSubItemControl::IsExpandable() const
{
    // In a menu the entries open in place, so the header does not count as one that opens a
    // window.
    return InMenu() ? false : TzbBarContainerItemControl::IsExpandable();
}

bool TzbBarInPlaceSubItemControl::HasSubMenu() const
{
    return InMenu() ? false : TzbBarContainerItemControl::HasSubMenu();
}

int TzbBarInPlaceSubItemControl::GetHeight() const
{
    if (!InMenu())
        return TzbBarContainerItemControl::GetHeight();
    // The extra pixel is the background line that Paint leaves under the header.
    return GetDefaultHeight() + 1;
}

int TzbBarInPlaceSubItemControl::GetWidth() const
{
    TCustomzbBarWindow* w = Window();
    if (!InMenu() || !w)
        return TzbBarContainerItemControl::GetWidth();
    // Room for the arrow, one text size wide, and for the five-pixel indent of the text.
    return TextWidth(w, GetTextOf(GetCaption())) + w->TextSize() + 5;
}

void TzbBarInPlaceSubItemControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarInPlaceSubItem* s = InPlaceSubItem();
    if (pt != ptMenu || !w || !s) {
        TzbBarContainerItemControl::Paint(p, r, pt);
        return;
    }
    if (r.isEmpty())
        return;
    FillRect(p, QRect(r.left(), RBas(r) - 1, r.width(), 1), w->BkBrush());
    QRect tete(r.left(), r.top(), r.width(), r.height() - 1);
    const bool sel = DrawSelected();
    const bool flat = Flat();
    const QBrush brosse = sel ? w->GetToolbarSelBrush() : QBrush(SysColor(sc::BtnShadow));
    if (flat) {
        if (sel)
            FrameFlatSelRect(p, tete);
        else
            FrameRect(p, tete, QBrush(SysColor(sc::BtnShadow)));
        // The flat frame takes one pixel on each side; the fill stays inside it.
        tete.adjust(1, 1, -1, -1);
    }
    FillRect(p, tete, brosse);
    QRect texte = tete.adjusted(5, 0, 0, 0);
    p.setFont(w->font());
    DrawItemText(p, GetCaption(), flat, false, false, flat && sel, GetEnabled(), 0, texte);
    if (GetEnabled()) {
        const int taille = w->TextSize();
        auto* menu = dynamic_cast<TzbBarSubMenuControl*>(w);
        const int fleche = menu ? menu->MarkArrowSize() : taille / 3;
        // The box ends at the header's right edge and is narrower when collapsed: with a text size
        // of 18 and an arrow of 6 it is 18 wide expanded and 12 collapsed.
        QRect boite(RDroite(tete) - taille + (s->Expanded() ? 0 : fleche), tete.top(), 0, tete.height());
        boite.setRight(RDroite(tete) - 1);
        DrawLargeItemArrow(p, boite, s->Expanded(), fleche, sel, true, flat);
    }
}

} // namespace toolbar
