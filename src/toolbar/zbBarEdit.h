#pragma once
// Window items: items whose control, while the user works in it, puts a real
// text window over its place in the bar. TzbBarWindowItem carries the text and
// the editing events, TzbBarEdit is the edit item. TzbBarWindowItemControl is
// what the item asks of the control of a link: its window's text and whether it
// is in edit mode (the model's controls have no window and answer with nothing).
#include <cstdint>
#include <functional>
#include <string>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarTypes.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

using TzbBarKeyEvent = std::function<void(TzbBarItem* sender, uint16_t& key, TShiftState shift)>;
using TzbBarKeyPressEvent = std::function<void(TzbBarItem* sender, char32_t& key)>;

class TzbBarWindowItemControl : public TzbBarItemControl {
public:
    using TzbBarItemControl::TzbBarItemControl;
    // The control owns a text window (a window item shown as a button has none).
    virtual bool HasTextWindow() const { return false; }
    // Edit mode: the text window shows and holds the keyboard.
    virtual bool Focused() const { return false; }
    virtual std::string GetText() const { return std::string(); }
    virtual void SetText(const std::string& text) { (void)text; }
    // The bar takes the keyboard for this control and the control enters edit mode.
    virtual void FocusByCode() {}
    // For a combo: its drop-down is open.
    virtual bool DroppedDown() const { return false; }
    // The control's width on its bar and the part of it its caption takes.
    virtual int ControlWidth() const { return 0; }
    virtual int CaptionWidth() const { return 0; }
    // The line the user browses to while editing a list combo, when the control keeps one.
    virtual bool HasLocalItemIndex() const { return false; }
    virtual int LocalItemIndex() const { return -1; }
    // The typed text changed or the list dropped down.
    virtual void CheckLocalPos() {}
};

class TzbBarWindowItem : public TzbBarItem {
public:
    using TzbBarItem::TzbBarItem;

    const std::string& Text() const { return m_text; }
    // Stores, refreshes the links and fires OnChange when the text differs.
    virtual void SetText(const std::string& value);
    // The text being edited: the edit window's while a link is active with a window, else Text.
    std::string CurText() const;
    void SetCurText(const std::string& value);
    // The active link whose control is in edit mode, else nullptr.
    TzbBarItemLink* FocusedItemLink() const;
    // The item shows no editable text window (a combo without editor).
    bool EmptyWindow() const { return m_emptyWindow; }
    // Enters edit mode on the first link shown with a text window.
    virtual void SetFocus();

    TzbBarItemEvent OnChange;
    TzbBarItemEvent OnCurChange;
    TzbBarItemEvent OnEnter;
    TzbBarItemEvent OnExit;
    TzbBarKeyEvent OnKeyDown;
    TzbBarKeyEvent OnKeyUp;
    TzbBarKeyPressEvent OnKeyPress;

    virtual void Change();
    virtual void CurChange();
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void KeyUp(uint16_t& key, TShiftState shift);
    bool CanClicked() const override { return false; }

protected:
    // The text without notification (loading, or a descendant that notifies itself).
    void StoreText(const std::string& value) { m_text = value; }
    bool m_emptyWindow = false;

private:
    std::string m_text;
};

class TzbBarEdit : public TzbBarWindowItem {
public:
    explicit TzbBarEdit(TComponent* owner);

    // 0 is unlimited; a negative value reads 0. Taken by a window when it is made.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value);
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool value);
    // At least 20 pixels.
    int Width() const { return m_width; }
    void SetWidth(int value);
    // The width a link shows: the user's width, else the item's.
    int LinkWidth(const TzbBarItemLink* link) const;

    virtual void WidthChanged();
    // Paints the text field of a link (the text being edited for the focused link).
    virtual void DrawInterior(QPainter& canvas, const QRect& rect, TzbBarItemLink* link);
    bool HasAccel(const TzbBarItemLink* link) const override;

private:
    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_showCaption = false;
    int m_width = 100;
};

// The window item control of a link, or nullptr.
TzbBarWindowItemControl* zbBarWindowControl(const TzbBarItemLink* link);

} // namespace toolbar
