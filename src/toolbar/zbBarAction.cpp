#include "toolbar/zbBarAction.h"

#include <algorithm>

namespace toolbar {

// ---- TBasicAction ----

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction()
{
    Destroying();
    // The clients let the action go (their items free their links) while it is whole;
    // links of clients that did not ask to be told are simply cut.
    SendFreeNotifications();
    while (!m_clients.empty())
        UnRegisterChanges(m_clients.back());
}

void TBasicAction::SetOnExecute(const TNotifyHandler& value)
{
    if (m_onExecute == value)
        return;
    for (TBasicActionLink* l : std::vector<TBasicActionLink*>(m_clients))
        l->SetOnExecute(value);
    m_onExecute = value;
    Change();
}

bool TBasicAction::Execute()
{
    if (!m_onExecute)
        return false;
    m_onExecute(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!OnUpdate)
        return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* link)
{
    if (link && std::find(m_clients.begin(), m_clients.end(), link) == m_clients.end()) {
        m_clients.push_back(link);
        link->m_action = this;
    }
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* link)
{
    auto it = std::find(m_clients.begin(), m_clients.end(), link);
    if (it == m_clients.end())
        return;
    m_clients.erase(it);
    link->m_action = nullptr;
}

void TBasicAction::Change()
{
    // A client may let the action go while it hears of the change.
    for (TBasicActionLink* l : std::vector<TBasicActionLink*>(m_clients))
        if (std::find(m_clients.begin(), m_clients.end(), l) != m_clients.end())
            l->Change();
}

// ---- TCustomAction ----

namespace {
// Each client link that still shows the old value takes the new one, then the
// action stores it (over a copy of the list: a link may leave while told).
// The links are told through a plain function: GCC's vptr check of a call
// through a member pointer misfires in the -O0 sanitizer build.
template <typename Champ, typename Valeur, typename Dire>
bool zbBarActionChange(Champ& champ, const Valeur& v, std::vector<TBasicActionLink*> clients, Dire dire)
{
    if (champ == v)
        return false;
    for (TBasicActionLink* l : clients)
        if (auto* a = dynamic_cast<TActionLink*>(l))
            dire(*a, v);
    champ = v;
    return true;
}
} // namespace

void TCustomAction::SetCaption(const std::string& value)
{
    if (zbBarActionChange(m_caption, value, m_clients, [](TActionLink& l, const std::string& v) { l.SetCaption(v); }))
        Change();
}

void TCustomAction::SetChecked(bool value)
{
    if (zbBarActionChange(m_checked, value, m_clients, [](TActionLink& l, bool v) { l.SetChecked(v); }))
        Change();
}

void TCustomAction::SetEnabled(bool value)
{
    if (zbBarActionChange(m_enabled, value, m_clients, [](TActionLink& l, bool v) { l.SetEnabled(v); }))
        Change();
}

void TCustomAction::SetHelpContext(int value)
{
    if (zbBarActionChange(m_helpContext, value, m_clients, [](TActionLink& l, int v) { l.SetHelpContext(v); }))
        Change();
}

void TCustomAction::SetHint(const std::string& value)
{
    if (zbBarActionChange(m_hint, value, m_clients, [](TActionLink& l, const std::string& v) { l.SetHint(v); }))
        Change();
}

void TCustomAction::SetImageIndex(int value)
{
    if (zbBarActionChange(m_imageIndex, value, m_clients, [](TActionLink& l, int v) { l.SetImageIndex(v); }))
        Change();
}

void TCustomAction::SetShortCut(TShortCut value)
{
    if (zbBarActionChange(m_shortCut, value, m_clients, [](TActionLink& l, TShortCut v) { l.SetShortCut(v); }))
        Change();
}

void TCustomAction::SetVisible(bool value)
{
    if (zbBarActionChange(m_visible, value, m_clients, [](TActionLink& l, bool v) { l.SetVisible(v); }))
        Change();
}

bool TCustomAction::Execute()
{
    Update();
    return m_enabled && TBasicAction::Execute();
}

// ---- TBasicActionLink ----

TBasicActionLink::~TBasicActionLink()
{
    if (m_action)
        m_action->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* value)
{
    if (m_action == value)
        return;
    if (m_action)
        m_action->UnRegisterChanges(this);
    if (value)
        value->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* component)
{
    TBasicAction* a = m_action;
    if (!a)
        return false;
    // The client that runs the action is known to its handler while it runs.
    struct Composant {
        TBasicAction* action;
        TComponent* avant;
        ~Composant() { action->m_actionComponent = avant; }
    } garde{a, a->m_actionComponent};
    a->m_actionComponent = component;
    return a->Execute();
}

bool TBasicActionLink::Update()
{
    return m_action && m_action->Update();
}

} // namespace toolbar
