#pragma once
// Quick customization: the drop-down that a toolbar's more-buttons mark opens. It
// offers the bar's buttons that the user hid or that found no room on the bar,
// then the sub-menu "&Ajouter ou enlever des boutons...", which lists every button
// of the bar with a check look (a click shows or hides it, the menu staying open),
// the bar's reset and "&Personnaliser...". It closes 200 ms after another bar
// selects an item, or at any click outside it and its menus.
#include <map>

#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"

namespace toolbar {

class TzbBarQuickControl;

// The one item behind every check row; each row stands for a link of the owner bar.
class TzbBarQuickCustItem : public TzbBarButton {
public:
    using TzbBarButton::TzbBarButton;
    void DoClick() override;
};

class TzbBarQuickCustItemControl : public TzbBarButtonView {
public:
    using TzbBarButtonView::TzbBarButtonView;
    // The owner bar's link of this row; nullptr once that link has gone.
    TzbBarItemLink* GetLinkedItemLink() const;
    std::string GetCaption() const override;
    std::string GetHint() const override;
    TShortCut GetShortCut() const override;
    bool IsDestroyOnClick() const override { return false; }
    void ControlUnclick(bool byMouse) override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
};

// "&Réinitialiser la barre" and "&Personnaliser...".
class TzbBarQuickCustExtButton : public TzbBarButton {
public:
    using TzbBarButton::TzbBarButton;
};

class TzbBarQuickCustExtButtonControl : public TzbBarButtonView {
public:
    using TzbBarButtonView::TzbBarButtonView;
};

class TzbBarQuickControl : public TzbBarControl {
    Q_OBJECT
public:
    // Builds the drop-down of an owner bar (not shown yet) and makes it the unit's one.
    static TzbBarQuickControl* CreateWithOwnerBar(TzbBarManager* manager, TzbBarControl* ownerBar);
    ~TzbBarQuickControl() override;

    // Sizes, places beside the mark (a screen rectangle) and shows without activation.
    void Popup(const QRect& markRect);
    TzbBarControl* OwnerBar() const { return m_ownerBar.data(); }
    // The sub-item "&Ajouter ou enlever des boutons...".
    TzbBarSubItem* AddRemoveSubItem() const { return m_subItem; }
    // Fills the sub-menu (the sub-item's OnPopup).
    void AddRemoveSubItemPopup(TzbBarItem* sender);
    // The owner link a check row stands for, when it still lives.
    TzbBarItemLink* OwnerLinkOfRow(const TzbBarItemLink* row) const;
    bool Closing() const { return m_closing; }
    // Closes the drop-down (its owner's mark goes back to normal).
    void CloseUp();
    // The hide timer: started when another bar selects an item.
    void StartHideTimer();
    bool HideTimerActive() const { return m_hideTimer.Active(); }

    QRect ClientArea() const override;
    void HideAll() override;
    bool HideOnClick() const override { return true; }
    bool NotHandleMouseMove(const QPoint& client) const override;
    void WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMRButtonDown(const QPoint& client) override { (void)client; }

protected:
    QBrush GetToolbarBrush() const override;
    void PaintWindow(QPainter& p) override;
    void BeforeFree() override;

private:
    TzbBarQuickControl(TzbBarManager* manager, TzbBar* bar, TzbBarControl* ownerBar);
    void HideTimerTick();

    QPointer<TzbBarControl> m_ownerBar;
    TzbBar* m_tempBar;
    TzbBarSubItem* m_subItem = nullptr;
    TzbBarQuickCustItem* m_rowItem = nullptr;
    std::map<const TzbBarItemLink*, TzbBarItemLink*> m_rows;
    TzbBarTimer m_hideTimer;
    bool m_closing = false;
};

// The drop-down open now, or nullptr.
TzbBarQuickControl* zbBarQuickCustomizationBar();
// Opens the drop-down of a bar whose mark was just pressed.
void zbBarOpenQuickCustomization(TzbBarControl* ownerBar);
// The mark of a bar is no longer pressed (or the bar goes): its drop-down closes.
void zbBarCloseQuickCustomization(TzbBarControl* ownerBar);
// A bar or menu window selects an item: the drop-down starts its hide timer when the window is another one.
void StartHideQuickCustBar(TCustomzbBarControl* selecting);
// Registers (true) or removes (false) the four item kinds of quick customization (not offered in customizing).
void zbBarRegisterQuickCustomizingKinds(bool windows);

} // namespace toolbar
