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
// Each client link that still shows the old value takes the new one, then the action stores it.
template <typename Valeur>
void zbBarActionPropage(std::vector<TBasicActionLink*> clients, void (TActionLink::*setter)(Valeur), Valeur v)
{
    for (TBasicActionLink* l : clients)
        if (auto* a = dynamic_cast<TActionLink*>(l))
            (a->*setter)(v);
}
} // namespace

void TCustomAction::SetCaption(const std::string& value)
{
    if (m_caption == value)
        return;
    zbBarActionPropage<const std::string&>(m_clients, &TActionLink::SetCaption, value);
    m_caption = value;
    Change();
}

void TCustomAction::SetChecked(bool value)
{
    if (m_checked == value)
        return;
    zbBarActionPropage<bool>(m_clients, &TActionLink::SetChecked, value);
    m_checked = value;
    Change();
}

void TCustomAction::SetEnabled(bool value)
{
    if (m_enabled == value)
        return;
    zbBarActionPropage<bool>(m_clients, &TActionLink::SetEnabled, value);
    m_enabled = value;
    Change();
}

void TCustomAction::SetHelpContext(int value)
{
    if (m_helpContext == value)
        return;
    zbBarActionPropage<int>(m_clients, &TActionLink::SetHelpContext, value);
    m_helpContext = value;
    Change();
}

void TCustomAction::SetHint(const std::string& value)
{
    if (m_hint == value)
        return;
    zbBarActionPropage<const std::string&>(m_clients, &TActionLink::SetHint, value);
    m_hint = value;
    Change();
}

void TCustomAction::SetImageIndex(int value)
{
    if (m_imageIndex == value)
        return;
    zbBarActionPropage<int>(m_clients, &TActionLink::SetImageIndex, value);
    m_imageIndex = value;
    Change();
}

void TCustomAction::SetShortCut(TShortCut value)
{
    if (m_shortCut == value)
        return;
    zbBarActionPropage<TShortCut>(m_clients, &TActionLink::SetShortCut, value);
    m_shortCut = value;
    Change();
}

void TCustomAction::SetVisible(bool value)
{
    if (m_visible == value)
        return;
    zbBarActionPropage<bool>(m_clients, &TActionLink::SetVisible, value);
    m_visible = value;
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
