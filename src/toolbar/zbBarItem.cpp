#include "toolbar/zbBarItem.h"

#include <algorithm>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Restores the manager's redraw lock when the scope ends, also on an exception.
class VerrouTemporaire {
public:
    explicit VerrouTemporaire(TzbBarManager* m) : m_manager(m), m_avant(m ? m->LockUpdate() : false)
    {
        if (m_manager)
            m_manager->SetLockUpdate(true);
    }
    ~VerrouTemporaire()
    {
        if (m_manager)
            m_manager->SetLockUpdate(m_avant);
    }

private:
    TzbBarManager* m_manager;
    bool m_avant;
};

} // namespace

std::string zbBarHintFromCaption(const std::string& caption)
{
    std::string h = caption;
    auto amp = h.find('&');
    if (amp != std::string::npos)
        h.erase(amp, 1);
    auto points = h.find("...");
    if (points != std::string::npos)
        h.erase(points, 3);
    return h;
}

TzbBarItem::TzbBarItem(TComponent* owner) : TComponent(owner)
{
    TzbBarManager* manager = nullptr;
    if (auto* form = dynamic_cast<TCustomForm*>(owner))
        manager = GetBarManagerByForm(form);
    if (!manager && zbBarManagerList().Count() > 0)
        manager = zbBarManagerList().BarManagers(0);
    m_manager = manager;
    if (m_manager)
        m_manager->AddItem(this);
    m_glyph.OnChange = [this] { GlyphChanged(); };
}

TzbBarItem::~TzbBarItem()
{
    Destroying();
    if (OnDestroy) {
        try {
            OnDestroy(this);
        } catch (...) {
        }
    }
    zbBarRemoveInternalItem(this);
    m_glyph.OnChange = nullptr;
    while (!m_links.empty())
        delete m_links.back(); // the link leaves m_links itself
    if (m_manager) {
        TzbBarManager* m = m_manager;
        m->RemoveItem(this);
        // The command list holds the items themselves: it must let this one go.
        if (m->IsCustomizing() && m_category >= 0)
            FullUpdateCustomizingBarItems();
    }
}

void TzbBarItem::SetBarManager(TzbBarManager* manager)
{
    if (manager == m_manager)
        return;
    if (m_manager)
        m_manager->RemoveItem(this);
    m_manager = manager;
    if (m_manager)
        m_manager->AddItem(this);
    BarManagerChanged();
}

TzbBarItemLink* TzbBarItem::Links(int index) const
{
    if (index < 0 || index >= LinkCount())
        return nullptr;
    return m_links[static_cast<size_t>(index)];
}

void TzbBarItem::AddLink(TzbBarItemLink* link)
{
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TzbBarItem::RemoveLink(TzbBarItemLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
    if (m_clickItemLink == link)
        m_clickItemLink = nullptr;
}

bool TzbBarItem::ActuallyVisible() const
{
    return m_visible == ivAlways || (m_visible == ivInCustomizing && m_manager && m_manager->IsCustomizing());
}

TzbBarItemLink* TzbBarItem::CurItemLink() const
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control() && l->Control()->Active())
            return l;
    return nullptr;
}

int TzbBarItem::Index() const
{
    return m_manager ? m_manager->IndexOfItem(this) : -1;
}

bool TzbBarItem::HasControls() const
{
    return std::any_of(m_links.begin(), m_links.end(), [](const TzbBarItemLink* l) { return l->Control(); });
}

bool TzbBarItem::ImageIndexLinked() const
{
    return m_manager && m_manager->Images() && m_imageIndex >= 0 && m_imageIndex < m_manager->Images()->Count();
}

void TzbBarItem::SetAlign(TzbBarItemAlign value)
{
    if (m_align == value)
        return;
    m_align = value;
    AlignChanged();
}

void TzbBarItem::AlignChanged()
{
    if (IsLoading())
        return;
    for (TzbBarItemLink* l : m_links)
        if (l->Control()) {
            l->Control()->AlignChanged();
            l->Control()->RepaintBar();
        }
}

void TzbBarItem::SetCaption(const std::string& value)
{
    if (m_caption == value)
        return;
    bool hintSuit = false;
    if (!dynamic_cast<TCustomzbBarSubItem*>(this)) {
        std::string court = m_hint.substr(0, m_hint.find('|'));
        hintSuit = m_hint.empty() || court == zbBarHintFromCaption(m_caption);
    }
    m_caption = value;
    if (IsLoading())
        return;
    if (hintSuit) {
        std::string derive = zbBarHintFromCaption(m_caption);
        auto barre = m_hint.find('|');
        if (barre != std::string::npos)
            m_hint = derive + m_hint.substr(barre);
        else
            m_hint = derive;
    }
    CaptionChanged();
}

void TzbBarItem::CaptionChanged()
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control() && !l->UserDefine().Contains(udCaption))
            l->Control()->CaptionChanged();
    if (m_manager)
        m_manager->UpdateItems(this);
}

void TzbBarItem::SetCategory(int value)
{
    if (value == m_category)
        return;
    if (IsLoading()) {
        m_category = value;
        return;
    }
    if (!m_manager || value < 0 || value >= m_manager->Categories()->Count())
        return;
    m_category = value;
    m_manager->DesignerModified();
}

void TzbBarItem::SetDescription(const std::string& value)
{
    if (m_description == value)
        return;
    m_description = value;
    if (m_manager)
        m_manager->UpdateItems(this);
}

bool TzbBarItem::GetEnabled() const
{
    if (m_manager && m_manager->IsCustomizing() && m_category >= 0)
        return true;
    return m_enabled;
}

void TzbBarItem::SetEnabled(bool value)
{
    if (m_enabled == value)
        return;
    m_enabled = value;
    if (!IsLoading())
        EnabledChanged();
}

void TzbBarItem::EnabledChanged()
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control())
            l->Control()->EnabledChanged();
}

void TzbBarItem::SetVisible(TzbBarItemVisible value)
{
    if (IsLoading()) {
        m_loadedVisible = value;
        return;
    }
    if (m_visible == value)
        return;
    m_visible = value;
    VisibleChanged();
}

void TzbBarItem::VisibleChanged()
{
    {
        VerrouTemporaire verrou(m_manager);
        // A link may free its control's window while we walk: work on a copy.
        auto liens = m_links;
        for (TzbBarItemLink* l : liens) {
            if (std::find(m_links.begin(), m_links.end(), l) == m_links.end())
                continue;
            l->OwnerValue()->RefreshVisibilityLists();
            if (ActuallyVisible()) {
                l->BringToTopInRecentList(false);
                if (!l->Control())
                    l->CreateControl();
                if (l->Control())
                    l->Control()->VisibleChanged();
            } else {
                l->SendToBottomInRecentList();
                if (l->Control()) {
                    l->Control()->VisibleChanged();
                    l->DestroyControl();
                }
            }
        }
    }
    if (m_manager)
        m_manager->UpdateItems(this);
}

void TzbBarItem::GlyphChanged()
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control() && !l->UserDefine().Contains(udGlyph))
            l->Control()->GlyphChanged();
    if (m_manager)
        m_manager->UpdateItems(this);
}

void TzbBarItem::SetImageIndex(int value)
{
    if (m_imageIndex == value)
        return;
    m_imageIndex = value;
    GlyphChanged();
}

void TzbBarItem::SetShortCut(TShortCut value)
{
    if (m_shortCut == value)
        return;
    m_shortCut = value;
    if (!IsLoading())
        ShortCutChanged();
}

void TzbBarItem::ShortCutChanged()
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control())
            l->Control()->ShortCutChanged();
    if (m_manager)
        m_manager->UpdateItems(this);
}

bool TzbBarItem::HasAccel(const TzbBarItemLink*) const
{
    return GetEnabled();
}

void TzbBarItem::Update()
{
    for (TzbBarItemLink* l : m_links) {
        TzbBarItemControl* c = l->Control();
        if (!c)
            continue;
        TCustomzbBarControl* p = c->Parent();
        if (c->IsSelected() && p && ActiveBarControl() == p)
            continue;
        c->Repaint();
    }
}

void TzbBarItem::UpdateEx()
{
    for (TzbBarItemLink* l : m_links) {
        TzbBarItemControl* c = l->Control();
        if (!c)
            continue;
        TCustomzbBarControl* p = c->Parent();
        if (c->IsSelected() && p && ActiveBarControl() == p)
            continue;
        c->RepaintBar();
    }
}

void TzbBarItem::Click()
{
    if (CanClicked())
        DirectClick();
}

void TzbBarItem::DirectClick()
{
    if (!GetEnabled())
        return;
    try {
        if (m_manager)
            m_manager->DoClickItem(this);
        DoClick();
    } catch (const std::exception& e) {
        zbBarHandleException(e.what());
    } catch (...) {
        zbBarHandleException("Erreur inconnue");
    }
}

void TzbBarItem::DoClick()
{
    if (OnClick)
        OnClick(this);
}

void TzbBarItem::Loaded()
{
    TComponent::Loaded();
}

} // namespace toolbar
