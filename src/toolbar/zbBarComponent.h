#pragma once
// The component model the framework stands on: named components owned by a form,
// freed with their owner, told when a component they refer to goes away, and
// marked while they are being built (loading) or freed (destroying).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolbar/zbBarTypes.h"

class QWidget;

namespace toolbar {

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return m_name; }
    virtual void SetName(const std::string& name) { m_name = name; }
    int32_t Tag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }

    TComponent* Owner() const { return m_owner; }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent* Components(int index) const;
    // The owned component of that name, compared without regard to case; nullptr when none.
    TComponent* FindComponent(std::string_view name) const;

    bool IsLoading() const { return m_loading; }
    bool IsDestroying() const { return m_destroying; }
    // Marks the component as being built from its description; Loaded ends it.
    void BeginLoading() { m_loading = true; }
    virtual void Loaded() { m_loading = false; }
    // Marks the component and everything it owns as being freed (idempotent).
    void Destroying();

    // Both components are told (Notification with opRemove) when the other one is freed.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);
    virtual void Notification(TComponent* component, TOperation operation);

protected:
    // Tells those that asked (Notification with opRemove) at once: a derived class
    // whose clients still need it whole while they let go calls this first.
    void SendFreeNotifications();
    // Frees the owned components, last first. A derived class whose components
    // use it while they go calls this at the start of its own destructor.
    void DestroyComponents();

private:
    void NotifyRemoval(TComponent* component);

    std::string m_name;
    int32_t m_tag = 0;
    TComponent* m_owner = nullptr;
    std::vector<TComponent*> m_components;
    std::vector<TComponent*> m_freeNotifies;
    bool m_loading = false;
    bool m_destroying = false;
};

// A form: the owner of a bar manager and of its items. The window that shows it
// (when there is one) is a Qt widget set by the program; the model needs only
// the state below.
class TCustomForm : public TComponent {
public:
    explicit TCustomForm(TComponent* owner = nullptr);
    ~TCustomForm() override;

    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    // The form is the active window of the application.
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    // The form's window is shown.
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool Maximized() const { return m_maximized; }
    void SetMaximized(bool maximized) { m_maximized = maximized; }

    QWidget* Window() const { return m_window; }
    void SetWindow(QWidget* window) { m_window = window; }

    // Every live form, in creation order (the toolkit's Screen.Forms).
    static const std::vector<TCustomForm*>& Forms();
    // The application's main form: the first form created that is still alive.
    static TCustomForm* MainForm();
    // The live form of that name, compared without regard to case.
    static TCustomForm* FindGlobalForm(std::string_view name);

private:
    TColor m_color = 0x00C8D0D4; // clBtnFace of the classic scheme
    bool m_active = false;
    bool m_visible = false;
    bool m_maximized = false;
    QWidget* m_window = nullptr;
};

// Case-insensitive equality of two names (ASCII and Latin-1 letters).
bool zbBarSameText(std::string_view a, std::string_view b);

} // namespace toolbar
