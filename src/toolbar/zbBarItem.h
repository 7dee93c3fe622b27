#pragma once
// The command item: a component of the form, registered with the form's bar
// manager, shown through any number of item links. It never paints: every change
// is passed to the controls of its links. The programs switch on its Tag.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolbar/zbBarAction.h"
#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarImages.h"

namespace toolbar {

class TzbBarItem;
class TzbBarItemActionLink;
using TzbBarItemEvent = std::function<void(TzbBarItem* sender)>;
// Makes the action link of an item (the class an item kind gives its links).
using TzbBarItemActionLinkClass = std::unique_ptr<TzbBarItemActionLink> (*)(TzbBarItem* client);

class TzbBarItem : public TComponent {
public:
    explicit TzbBarItem(TComponent* owner);
    ~TzbBarItem() override;

    TzbBarManager* BarManager() const { return m_manager; }
    // Attaches the item to a manager (the toolkit's SetParentComponent).
    void SetBarManager(TzbBarManager* manager);

    // The action whose properties and command the item shows (nullptr: none).
    TBasicAction* Action() const;
    void SetAction(TBasicAction* value);
    TzbBarItemActionLink* ActionLink() const { return m_actionLink.get(); }

    TzbBarItemAlign Align() const { return m_align; }
    void SetAlign(TzbBarItemAlign value);
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value);
    int Category() const { return m_category; }
    void SetCategory(int value);
    // Renumbering by the category list: no check, no notification.
    void SetCategoryField(int value) { m_category = value; }
    const std::string& Description() const { return m_description; }
    void SetDescription(const std::string& value);
    // The stored value; GetEnabled is what the item reads as.
    bool Enabled() const { return m_enabled; }
    bool GetEnabled() const;
    void SetEnabled(bool value);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& value) { m_hint = value; }
    TzbBarItemVisible Visible() const { return m_visible; }
    void SetVisible(TzbBarItemVisible value);
    TzbBarItemVisible LoadedVisible() const { return m_loadedVisible; }

    const TzbBitmap& Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& image) { m_glyph.Assign(image); }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut value);
    bool UnclickAfterDoing() const { return m_unclickAfterDoing; }
    void SetUnclickAfterDoing(bool value) { m_unclickAfterDoing = value; }

    TzbBarItemEvent OnClick;
    TzbBarItemEvent OnDestroy;

    // Links showing the item (not in display order).
    int LinkCount() const { return static_cast<int>(m_links.size()); }
    TzbBarItemLink* Links(int index) const;
    // Visible now: ivAlways, or ivInCustomizing while the manager customizes.
    bool ActuallyVisible() const;
    // The first link whose control is active (an open sub-menu, an edit in edit mode).
    TzbBarItemLink* CurItemLink() const;
    TzbBarItemLink* ClickItemLink() const { return m_clickItemLink; }
    void SetClickItemLink(TzbBarItemLink* link) { m_clickItemLink = link; }
    int Index() const;
    bool HasControls() const;
    bool ImageIndexLinked() const;
    bool ImageExists() const { return !m_glyph.Empty() || ImageIndexLinked(); }

    // Overridable behaviour.
    virtual void BarManagerChanged() {}
    virtual bool CanClicked() const { return true; }
    virtual void CaptionChanged();
    virtual void EnabledChanged();
    virtual bool GetHidden() const { return false; }
    virtual void GlyphChanged();
    virtual bool HasAccel(const TzbBarItemLink* link) const;
    virtual void HideControl(TzbBarItemControl*) {}
    virtual void HotGlyphChanged() {}
    virtual void LargeGlyphChanged() {}
    virtual bool NeedToBeHidden() const { return false; }
    virtual void ObjectNotification(TComponent*, TOperation) {}
    virtual void ShortCutChanged();
    virtual void Update();
    virtual void UpdateEx();
    virtual bool UseHotImages() const { return false; }
    virtual bool UseLargeImages() const { return false; }
    virtual void VisibleChanged();
    virtual void AlignChanged();

    // The click path: Click asks CanClicked, DirectClick reports to the manager
    // and runs DoClick; an exception goes to the application's handler.
    virtual void Click();
    virtual void DirectClick();
    virtual void DoClick();

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    // Takes the action's values: all of them, or with checkDefaults only those
    // the item still has at their defaults.
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);
    virtual TzbBarItemActionLinkClass GetActionLinkClass() const;
    // Gives a TCustomAction the item's values; any other destination is refused (EConvertError).
    virtual void AssignTo(TComponent* dest) const;

    // Kept in step by the links (their constructors and destructors).
    void AddLink(TzbBarItemLink* link);
    void RemoveLink(TzbBarItemLink* link);

protected:
    // Passes a change on to the control of each link that has one, except the links
    // whose user set that property himself (sauf): they keep what he set.
    void DireAuxControles(const std::function<void(TzbBarItemControl*)>& dire,
                          std::optional<TzbBarUserDefine> sauf = std::nullopt) const;

private:
    // Repaints each link's control but the one selected in the active bar;
    // barreEntiere repaints its whole bar instead.
    void RepeindreLiens(bool barreEntiere);

    TzbBarManager* m_manager = nullptr;
    TzbBarItemAlign m_align = iaLeft;
    std::string m_caption;
    int m_category = -1;
    std::string m_description;
    bool m_enabled = true;
    int m_helpContext = 0;
    std::string m_hint;
    TzbBarItemVisible m_visible = ivAlways;
    TzbBarItemVisible m_loadedVisible = ivAlways;
    TzbBitmap m_glyph;
    int m_imageIndex = -1;
    TShortCut m_shortCut = 0;
    bool m_unclickAfterDoing = true;
    std::vector<TzbBarItemLink*> m_links;
    TzbBarItemLink* m_clickItemLink = nullptr;
    std::unique_ptr<TzbBarItemActionLink> m_actionLink;
};

// The bond between an item and its action: a change of the action reaches the
// item only while the item still shows the action's old value.
class TzbBarItemActionLink : public TActionLink {
public:
    explicit TzbBarItemActionLink(TzbBarItem* client) : m_client(client) {}
    TzbBarItem* Client() const { return m_client; }

    bool IsCaptionLinked() override;
    // Only a button has a checked state (its Down).
    bool IsCheckedLinked() override;
    bool IsEnabledLinked() override;
    bool IsHelpContextLinked() override;
    bool IsHintLinked() override;
    bool IsImageIndexLinked() override;
    bool IsShortCutLinked() override;
    bool IsVisibleLinked() override;
    bool IsOnExecuteLinked() override;

    void SetCaption(const std::string& value) override;
    void SetChecked(bool value) override;
    void SetEnabled(bool value) override;
    void SetHelpContext(int value) override;
    void SetHint(const std::string& value) override;
    void SetImageIndex(int value) override;
    void SetShortCut(TShortCut value) override;
    void SetVisible(bool value) override;
    void SetOnExecute(const TNotifyHandler& value) override;

protected:
    TzbBarItem* m_client;
};

// An item's OnClick that runs an action's handler; the sender the handler gets is
// the item clicked (also when the click runs the action through another item).
TzbBarItemEvent zbBarClickFromHandler(const TNotifyHandler& handler);
// The item's OnClick is that handler (both unassigned counts as the same).
bool zbBarSameHandler(const TzbBarItemEvent& onClick, const TNotifyHandler& handler);

// true gives ivAlways, false ivNever.
inline TzbBarItemVisible VisibleTozbBarVisible(bool visible) { return visible ? ivAlways : ivNever; }

// The hint a caption gives: without its first "&" and then without its first "...".
std::string zbBarHintFromCaption(const std::string& caption);

} // namespace toolbar
