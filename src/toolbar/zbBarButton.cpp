/*
 * Keeps the state of a button item and passes its changes on to the controls that show it through
 * its links. Changes of button style, paint style, drop-down and down state reach those controls
 * only outside loading. A radio group has no object of its own: it is the check buttons of one
 * manager that share a non-zero group index, found by walking the manager's items. SetDown
 * enforces the group rules, and Click and the other setters go through it.
 */
#include "toolbar/zbBarButton.h"

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPropriete.h"

namespace toolbar {

TzbBarButton::TzbBarButton(TComponent* owner) : TzbBarItem(owner) {}

TzbBarButton::~TzbBarButton() = default;

// The flag belongs to the group as a whole, so it is copied to the other buttons with the same
// index. Their fields are written directly, which avoids a new walk of the items for each one.
void TzbBarButton::SetAllowAllUp(bool value)
{
    if (!zbBarChanger(m_allowAllUp, value))
        return;
    if (m_groupIndex == 0 || !BarManager())
        return;
    TzbBarManager* m = BarManager();
    for (int i = 0; i < m->ItemCount(); ++i) {
        auto* b = dynamic_cast<TzbBarButton*>(m->Items(i));
        if (b && b != this && b->m_groupIndex == m_groupIndex)
            b->m_allowAllUp = value;
    }
}

void TzbBarButton::SetButtonStyle(TzbBarButtonStyle value)
{
    if (!zbBarChanger(m_buttonStyle, value))
        return;
    // Only a check button stays down; the group rules apply to check buttons
    // only, so the release always succeeds here.
    SetDown(false);
    if (!IsLoading())
        ButtonStyleChanged();
    if (BarManager())
        BarManager()->UpdateItems(this);
}

void TzbBarButton::SetDropDownEnabled(bool value)
{
    if (zbBarChanger(m_dropDownEnabled, value) && !IsLoading())
        DropDownEnabledChanged();
}

// The button style must be set before the index: on a button that is not a check button, whatever
// value is passed is stored as 0.
void TzbBarButton::SetGroupIndex(int value)
{
    if (m_groupIndex == value)
        return;
    m_groupIndex = m_buttonStyle == bsChecked ? value : 0;
    SetDown(false);
}

void TzbBarButton::SetDown(bool value)
{
    if (value == m_down || (value && m_buttonStyle != bsChecked))
        return;
    TzbBarButton* autre = nullptr;
    if (!IsLoading() && m_buttonStyle == bsChecked && m_groupIndex != 0 && BarManager()) {
        TzbBarManager* m = BarManager();
        TzbBarButton* autreEnBas = nullptr;
        for (int i = 0; i < m->ItemCount() && !autreEnBas; ++i) {
            auto* b = dynamic_cast<TzbBarButton*>(m->Items(i));
            if (b && b != this && b->m_buttonStyle == bsChecked && b->m_down && b->m_groupIndex == m_groupIndex)
                autreEnBas = b;
        }
        // Pressing remembers the button to release; releasing is refused when no other button of
        // the group is down and AllowAllUp is off.
        if (value)
            autre = autreEnBas;
        else if (!m_allowAllUp && !autreEnBas)
            return;
    }
    m_down = value;
    if (IsLoading())
        return;
    DownChanged();
    // This comes after m_down is set, because the other button accepts its release only if it
    // finds one down in the group. With A down and B pressed, B goes down first, then A sees B and
    // comes up; in the reverse order A would refuse.
    if (autre)
        autre->SetDown(false);
}

void TzbBarButton::SetDropDownMenu(TzbBarPopupMenu* value)
{
    zbBarRattacher(m_dropDownMenu, value, [this](TzbBarPopupMenu* m) { RemoveFreeNotification(m); },
                   [this](TzbBarPopupMenu* m) { FreeNotification(m); });
}

void TzbBarButton::SetLowered(bool value)
{
    if (zbBarChanger(m_lowered, value) && !IsLoading())
        UpdateEx();
}

void TzbBarButton::SetPaintStyle(TzbBarPaintStyle value)
{
    if (zbBarChanger(m_paintStyle, value) && !IsLoading())
        PaintStyleChanged();
}

void TzbBarButton::ButtonStyleChanged()
{
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarButtonControl*>(Links(i)->Control()))
            c->ButtonStyleChanged();
}

void TzbBarButton::DownChanged()
{
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarButtonControl*>(Links(i)->Control()))
            c->DownChanged();
}

void TzbBarButton::DropDownEnabledChanged()
{
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarButtonControl*>(Links(i)->Control()))
            c->DropDownEnabledChanged();
}

void TzbBarButton::PaintStyleChanged()
{
    DireAuxControles([](TzbBarItemControl* c) { c->PaintStyleChanged(); }, udPaintStyle);
}

bool TzbBarButton::HasAccel(const TzbBarItemLink* link) const
{
    if (!GetEnabled())
        return false;
    if (!link || !link->OwnerValue() || !link->OwnerValue()->OwnerBar())
        return true; // menus always underline
    TzbBarPaintStyle ps = link->PaintStyle();
    if (ps == psCaption || ps == psCaptionGlyph)
        return true;
    // The link's own style shows no caption, so the style the control reports decides; without a
    // control there is no underline.
    if (link->Control()) {
        TzbBarPaintStyle cps = link->Control()->GetPaintStyle();
        return cps == psCaption || cps == psCaptionGlyph;
    }
    return false;
}

void TzbBarButton::Click()
{
    // The toggle comes before the inherited click, so code run by that click reads the new state.
    // In a group without AllowAllUp, clicking the button that is down leaves it down, and the
    // inherited click still runs.
    if (GetEnabled() && m_buttonStyle == bsChecked)
        SetDown(!m_down);
    TzbBarItem::Click();
}

void TzbBarButton::Notification(TComponent* component, TOperation operation)
{
    TzbBarItem::Notification(component, operation);
    if (operation == opRemove && m_dropDownMenu && component == static_cast<TComponent*>(m_dropDownMenu))
        m_dropDownMenu = nullptr;
}

} // namespace toolbar

