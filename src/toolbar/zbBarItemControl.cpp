/*
 * Answers the change notices of an item and its link by repainting, and reaches the item, the
 * manager and the window through the link alone. Without a link those lookups give null, so the
 * code tests them before use. Caption, group start, visibility and alignment repaint the whole
 * window, while glyph, enabled and pressed changes repaint the control's own rectangle. Derived
 * kinds override the notices where this split does not suit them.
 */
#include "toolbar/zbBarItemControl.h"

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"

namespace toolbar {

TzbBarItemControl::TzbBarItemControl(TzbBarItemLink* link) : m_link(link) {}

TzbBarItemControl::~TzbBarItemControl() = default;

TzbBarItem* TzbBarItemControl::Item() const
{
    return m_link ? m_link->Item() : nullptr;
}

TzbBarManager* TzbBarItemControl::BarManager() const
{
    return m_link ? m_link->BarManager() : nullptr;
}

TCustomzbBarControl* TzbBarItemControl::Parent() const
{
    return m_link ? m_link->BarControl() : nullptr;
}

void TzbBarItemControl::SetPressed(bool pressed)
{
    if (zbBarChanger(m_pressed, pressed))
        PressedChanged();
}

bool TzbBarItemControl::IsSelected() const
{
    TCustomzbBarControl* p = Parent();
    return p && p->SelectedControl() == this;
}

void TzbBarItemControl::BeginGroupChanged()
{
    RepaintBar();
}

void TzbBarItemControl::CaptionChanged()
{
    RepaintBar();
}

void TzbBarItemControl::EnabledChanged()
{
    TzbBarItem* item = Item();
    // A disabled item may not stay selected, so the selection is dropped before the repaint.
    // IsSelected is true only when there is a window, which is why Parent() needs no test here.
    if (item && !item->GetEnabled() && IsSelected())
        Parent()->SetSelectedControl(nullptr);
    Repaint();
}

void TzbBarItemControl::GlyphChanged()
{
    Repaint();
}

void TzbBarItemControl::PressedChanged()
{
    // Only the release repaints here; a control that must look pressed has to override this.
    if (!m_pressed)
        Repaint();
}

void TzbBarItemControl::ShortCutChanged()
{
    TCustomzbBarControl* p = Parent();
    // Toolbars are left alone on a shortcut change; other windows are redrawn whole.
    if (p && !p->IsToolbar())
        p->RepaintBar();
}

void TzbBarItemControl::VisibleChanged()
{
    RepaintBar();
}

void TzbBarItemControl::AlignChanged()
{
    RepaintBar();
}

bool TzbBarItemControl::CanCustomize() const
{
    TzbBarItem* item = Item();
    // An item that belongs to another manager than the link's cannot be customized through this
    // control.
    return item && BarManager() == item->BarManager();
}

bool TzbBarItemControl::CanSelect() const
{
    TCustomzbBarControl* p = Parent();
    if (p && p->IsCustomizing())
        return CanCustomize();
    return true;
}

TzbBarPaintStyle TzbBarItemControl::GetPaintStyle() const
{
    return m_link ? m_link->PaintStyle() : psStandard;
}

void TzbBarItemControl::Repaint()
{
    if (TCustomzbBarControl* p = Parent())
        p->RepaintItem(this);
}

void TzbBarItemControl::RepaintBar()
{
    if (TCustomzbBarControl* p = Parent())
        p->RepaintBar();
}

TzbBarPaintStyle TzbBarButtonControl::GetPaintStyle() const
{
    TzbBarPaintStyle style = TzbBarItemControl::GetPaintStyle();
    TCustomzbBarControl* p = Parent();
    TzbBarItem* item = Item();
    // A standard button without an image becomes psCaption on a toolbar but stays psStandard in a
    // menu; a style other than psStandard passes through unchanged.
    if (style == psStandard && p && p->IsToolbar() && item && !item->ImageExists())
        return psCaption;
    return style;
}

} // namespace toolbar
