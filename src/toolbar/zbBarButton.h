#pragma once
// The button item: a push button, a check button that stays down (alone or in a
// radio group of the same manager), or a button with a drop-down popup menu.
#include "toolbar/zbBarItem.h"

namespace toolbar {

class TzbBarButton : public TzbBarItem {
public:
    explicit TzbBarButton(TComponent* owner);
    ~TzbBarButton() override;

    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value);
    TzbBarButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TzbBarButtonStyle value);
    bool CloseSubMenuOnClick() const { return m_closeSubMenuOnClick; }
    void SetCloseSubMenuOnClick(bool value) { m_closeSubMenuOnClick = value; }
    bool DropDownEnabled() const { return m_dropDownEnabled; }
    void SetDropDownEnabled(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    bool Down() const { return m_down; }
    void SetDown(bool value);
    TzbBarPopupMenu* DropDownMenu() const { return m_dropDownMenu; }
    void SetDropDownMenu(TzbBarPopupMenu* value);
    bool Lowered() const { return m_lowered; }
    void SetLowered(bool value);
    TzbBarPaintStyle PaintStyle() const { return m_paintStyle; }
    void SetPaintStyle(TzbBarPaintStyle value);

    virtual void ButtonStyleChanged();
    virtual bool CanChangePaintStyle() const { return true; }
    virtual void DownChanged();
    virtual void DropDownEnabledChanged();
    virtual void PaintStyleChanged();

    bool HasAccel(const TzbBarItemLink* link) const override;
    // A programmatic click toggles a check button first.
    void Click() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool m_allowAllUp = false;
    TzbBarButtonStyle m_buttonStyle = bsDefault;
    bool m_closeSubMenuOnClick = true;
    bool m_dropDownEnabled = true;
    int m_groupIndex = 0;
    bool m_down = false;
    TzbBarPopupMenu* m_dropDownMenu = nullptr;
    bool m_lowered = false;
    TzbBarPaintStyle m_paintStyle = psStandard;
};

} // namespace toolbar
