#pragma once
// The toolkit's actions: one command object that several clients (bar items) show
// through action links. A change of the action reaches a client only while the
// client still shows the action's value, and a client's click can run the
// action's OnExecute.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolbar/zbBarComponent.h"

namespace toolbar {

class TBasicAction;
class TBasicActionLink;

// An event handler compared by identity, as the toolkit compares method pointers:
// copies of one handler are equal, two handlers made apart are not.
class TNotifyHandler {
public:
    using Fonction = std::function<void(TComponent* sender)>;
    TNotifyHandler() = default;
    TNotifyHandler(Fonction f) : m_f(f ? std::make_shared<const Fonction>(std::move(f)) : nullptr) {}
    explicit operator bool() const { return m_f != nullptr; }
    void operator()(TComponent* sender) const
    {
        if (m_f)
            (*m_f)(sender);
    }
    bool operator==(const TNotifyHandler& other) const { return m_f == other.m_f; }

private:
    std::shared_ptr<const Fonction> m_f;
};

class TBasicAction : public TComponent {
public:
    explicit TBasicAction(TComponent* owner);
    ~TBasicAction() override;

    const TNotifyHandler& OnExecute() const { return m_onExecute; }
    // The clients still running the old handler take the new one.
    void SetOnExecute(const TNotifyHandler& value);
    // Asked before the action runs and when the clients refresh (Update).
    TNotifyHandler OnUpdate;
    // The component whose click runs the action, while it runs; else nullptr.
    TComponent* ActionComponent() const { return m_actionComponent; }

    // Runs OnExecute with the action as sender; false without a handler.
    virtual bool Execute();
    // Lets OnUpdate refresh the action; false without a handler.
    virtual bool Update();

    void RegisterChanges(TBasicActionLink* link);
    void UnRegisterChanges(TBasicActionLink* link);
    int ClientCount() const { return static_cast<int>(m_clients.size()); }

protected:
    // Every client hears that the action changed.
    void Change();
    std::vector<TBasicActionLink*> m_clients;

private:
    friend class TBasicActionLink;
    TNotifyHandler m_onExecute;
    TComponent* m_actionComponent = nullptr;
};

// An action with the properties a client shows.
class TCustomAction : public TBasicAction {
public:
    explicit TCustomAction(TComponent* owner) : TBasicAction(owner) {}

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value);
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);

    // A disabled action does not run.
    bool Execute() override;

private:
    std::string m_caption;
    bool m_checked = false;
    bool m_enabled = true;
    int m_helpContext = 0;
    std::string m_hint;
    int m_imageIndex = -1;
    TShortCut m_shortCut = 0;
    bool m_visible = true;
};

// A client's end of the bond with an action.
class TBasicActionLink {
public:
    TBasicActionLink() = default;
    virtual ~TBasicActionLink();
    TBasicActionLink(const TBasicActionLink&) = delete;
    TBasicActionLink& operator=(const TBasicActionLink&) = delete;

    TBasicAction* Action() const { return m_action; }
    void SetAction(TBasicAction* value);
    // Called when the action changed, with the action as sender.
    std::function<void(TBasicAction* sender)> OnChange;

    // Runs the action for a client component (its ActionComponent meanwhile).
    virtual bool Execute(TComponent* component = nullptr);
    virtual bool Update();
    virtual bool IsOnExecuteLinked() { return true; }
    virtual void SetOnExecute(const TNotifyHandler&) {}

protected:
    friend class TBasicAction;
    void Change()
    {
        if (OnChange)
            OnChange(m_action);
    }
    TBasicAction* m_action = nullptr;
};

// The bond with a TCustomAction: the client's setters below run only while the
// matching Is...Linked test holds (in a client's link: its value is still the action's).
class TActionLink : public TBasicActionLink {
public:
    virtual bool IsCaptionLinked() { return CustomAction(); }
    virtual bool IsCheckedLinked() { return CustomAction(); }
    virtual bool IsEnabledLinked() { return CustomAction(); }
    virtual bool IsHelpContextLinked() { return CustomAction(); }
    virtual bool IsHintLinked() { return CustomAction(); }
    virtual bool IsImageIndexLinked() { return CustomAction(); }
    virtual bool IsShortCutLinked() { return CustomAction(); }
    virtual bool IsVisibleLinked() { return CustomAction(); }

    virtual void SetCaption(const std::string&) {}
    virtual void SetChecked(bool) {}
    virtual void SetEnabled(bool) {}
    virtual void SetHelpContext(int) {}
    virtual void SetHint(const std::string&) {}
    virtual void SetImageIndex(int) {}
    virtual void SetShortCut(TShortCut) {}
    virtual void SetVisible(bool) {}

protected:
    TCustomAction* CustomAction() const { return dynamic_cast<TCustomAction*>(m_action); }
};

} // namespace toolbar
