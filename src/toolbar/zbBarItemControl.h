#pragma once
// The control that shows one item link inside one bar or menu window. This is the
// model side: the notifications an item passes to the controls of its links and
// the queries the model asks of them. The windows derive their painting controls
// from these classes and register them for their item kinds.
#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBarItemControl {
public:
    explicit TzbBarItemControl(TzbBarItemLink* link);
    virtual ~TzbBarItemControl();

    TzbBarItemLink* ItemLink() const { return m_link; }
    TzbBarItem* Item() const;
    TzbBarManager* BarManager() const;
    // The window that holds the control (the link's window).
    TCustomzbBarControl* Parent() const;

    bool Active() const { return m_active; }
    virtual void ControlActivate() { m_active = true; }
    virtual void ControlInactivate() { m_active = false; }
    bool Pressed() const { return m_pressed; }
    void SetPressed(bool pressed);
    // The window's selected control is this one.
    bool IsSelected() const;

    // Notifications from the item and its link.
    virtual void BeginGroupChanged();
    virtual void CaptionChanged();
    virtual void EnabledChanged();
    virtual void GlyphChanged();
    virtual void PressedChanged();
    virtual void ShortCutChanged();
    virtual void VisibleChanged();
    virtual void AlignChanged();
    virtual void PaintStyleChanged() {}
    virtual void WidthChanged() {}

    virtual bool CanCustomize() const;
    virtual bool CanSelect() const;
    // The paint style the control shows (the link's, unless the kind decides otherwise).
    virtual TzbBarPaintStyle GetPaintStyle() const;

    // Repaints the control's rectangle / the whole window.
    virtual void Repaint();
    void RepaintBar();

private:
    TzbBarItemLink* m_link;
    bool m_active = false;
    bool m_pressed = false;
};

class TzbBarButtonControl : public TzbBarItemControl {
public:
    using TzbBarItemControl::TzbBarItemControl;
    virtual void ButtonStyleChanged() { RepaintBar(); }
    virtual void DownChanged() { Repaint(); }
    virtual void DropDownEnabledChanged() { Repaint(); }
    void PaintStyleChanged() override { RepaintBar(); }
    // On a toolbar a glyph-less standard button shows its caption.
    TzbBarPaintStyle GetPaintStyle() const override;
};

class TzbBarSubItemControl : public TzbBarItemControl {
public:
    using TzbBarItemControl::TzbBarItemControl;
    void GlyphChanged() override { RepaintBar(); }
};

} // namespace toolbar
