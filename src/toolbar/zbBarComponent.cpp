/*
 * Implements the ownership and lifetime of named components, and the list of live forms. A
 * component enters its owner's list on construction and is deleted with that owner. On its way out
 * it is marked as destroying, tells the components linked by FreeNotification, frees what it owns
 * and leaves the owner's list; only then are the owner and the siblings told. The pointer they
 * receive may belong to a partly destroyed object, so it serves for dropping references, not for
 * calls.
 */
#include "toolbar/zbBarComponent.h"

#include <algorithm>

#include <QString>

namespace toolbar {

bool zbBarSameText(std::string_view a, std::string_view b)
{
    // Identical bytes need no decoding. A difference in length does not settle the matter, since
    // the two cases of a letter can take different numbers of UTF-8 bytes.
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()))
        return true;
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive)
        == 0;
}

TComponent::TComponent(TComponent* owner) : m_owner(owner)
{
    if (m_owner)
        m_owner->m_components.push_back(this);
}

void TComponent::Destroying()
{
    if (m_destroying)
        return;
    m_destroying = true;
    for (TComponent* c : m_components)
        c->Destroying();
}

TComponent::~TComponent()
{
    Destroying();
    // Whoever asked to be told hears it first, while the owner still lists us.
    SendFreeNotifications();
    DestroyComponents();
    if (m_owner) {
        auto& liste = m_owner->m_components;
        liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
        m_owner->NotifyRemoval(this);
    }
}

void TComponent::SendFreeNotifications()
{
    // Works on a copy, since Notification may change the list. Each link is also cut on the other
    // side first, so that component does not later notify a dead one.
    auto notifies = m_freeNotifies;
    m_freeNotifies.clear();
    for (TComponent* other : notifies) {
        auto& liste = other->m_freeNotifies;
        liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
        other->Notification(this, opRemove);
    }
}

void TComponent::DestroyComponents()
{
    while (!m_components.empty()) {
        TComponent* dernier = m_components.back();
        // Marks the whole subtree while it is still complete. The last entry is read afresh on
        // each turn, as a deletion may take siblings along.
        dernier->Destroying();
        delete dernier; // its destructor takes it out of the list
    }
}

void TComponent::NotifyRemoval(TComponent* component)
{
    // Every component still in the list is whole: the one going has left it already.
    Notification(component, opRemove);
    auto copie = m_components;
    // A sibling freed during an earlier Notification is still in the copy, so each one is looked
    // up in the live list before it is called.
    for (TComponent* c : copie)
        if (c != component && std::find(m_components.begin(), m_components.end(), c) != m_components.end())
            c->Notification(component, opRemove);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return m_components[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (TComponent* c : m_components)
        if (zbBarSameText(c->Name(), name))
            return c;
    return nullptr;
}

void TComponent::FreeNotification(TComponent* other)
{
    if (!other || other == this)
        return;
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), other) == m_freeNotifies.end())
        m_freeNotifies.push_back(other);
    if (std::find(other->m_freeNotifies.begin(), other->m_freeNotifies.end(), this) == other->m_freeNotifies.end())
        other->m_freeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other)
{
    if (!other)
        return;
    m_freeNotifies.erase(std::remove(m_freeNotifies.begin(), m_freeNotifies.end(), other), m_freeNotifies.end());
    auto& liste = other->m_freeNotifies;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void TComponent::Notification(TComponent*, TOperation) {}

namespace {
std::vector<TCustomForm*>& ListeFiches()
{
    static std::vector<TCustomForm*> fiches;
    return fiches;
}
} // namespace

TCustomForm::TCustomForm(TComponent* owner) : TComponent(owner)
{
    ListeFiches().push_back(this);
}

TCustomForm::~TCustomForm()
{
    Destroying();
    // The manager and the items read the form while they go.
    DestroyComponents();
    // Removed last, so the components can still find their form in Forms() while they go.
    auto& fiches = ListeFiches();
    fiches.erase(std::remove(fiches.begin(), fiches.end(), this), fiches.end());
}

const std::vector<TCustomForm*>& TCustomForm::Forms()
{
    return ListeFiches();
}

TCustomForm* TCustomForm::MainForm()
{
    return ListeFiches().empty() ? nullptr : ListeFiches().front();
}

TCustomForm* TCustomForm::FindGlobalForm(std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (TCustomForm* f : ListeFiches())
        if (zbBarSameText(f->Name(), name))
            return f;
    return nullptr;
}

} // namespace toolbar
