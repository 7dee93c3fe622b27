/*
 * Holds the state of a bar item and passes its changes on to the controls that show it. An item
 * has links, one for each place it appears, and a link may have a control; setters store the
 * value, then tell the controls and often the manager. A click goes through the manager first,
 * then to the item's own handler or to its action. An action fills the item's properties through
 * ActionChange, and its action link later passes on a new value only while the item still agrees
 * with the action. During loading, several setters just store.
 */
#include "toolbar/zbBarItem.h"

#include <algorithm>

#include "platform/Erreurs.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Restores the manager's redraw lock when the scope ends, also on an exception.
class VerrouTemporaire {
public:
    // Remembers the former lock, so that nested scopes leave the outer one in force. A null
    // manager is accepted and nothing is locked.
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

// An item's OnClick standing for an action's handler; kept as its own type so
// that the item can tell whether its OnClick is still that handler.
struct zbBarAppelAction {
    TNotifyHandler handler;
    void operator()(TzbBarItem* sender) const { handler(sender); }
};

// The item a handler runs for: the sender itself, or the item whose click runs the action.
TzbBarItem* zbBarItemDeLExpediteur(TComponent* sender)
{
    // An action passes itself as sender; its ActionComponent then names the item. The result is
    // null when neither way leads to an item.
    if (auto* item = dynamic_cast<TzbBarItem*>(sender))
        return item;
    if (auto* action = dynamic_cast<TBasicAction*>(sender))
        return dynamic_cast<TzbBarItem*>(action->ActionComponent());
    return nullptr;
}

std::unique_ptr<TzbBarItemActionLink> zbBarNouveauLienAction(TzbBarItem* client)
{
    return std::make_unique<TzbBarItemActionLink>(client);
}

} // namespace

TzbBarItemEvent zbBarClickFromHandler(const TNotifyHandler& handler)
{
    // An empty handler must give an empty event: wrapped, it would make OnClick look assigned.
    if (!handler)
        return nullptr;
    return zbBarAppelAction{handler};
}

bool zbBarSameHandler(const TzbBarItemEvent& onClick, const TNotifyHandler& handler)
{
    if (!onClick)
        return !handler;
    // target gives null when OnClick holds anything but a wrapped action handler, so an item's own
    // handler is never taken for the action's.
    const auto* appel = onClick.target<zbBarAppelAction>();
    return appel && appel->handler == handler;
}

// Takes out the first "&" and the first "..." and nothing more: "&Open..." gives "Open", and "Save
// && exit" gives "Save & exit".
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
    // An owner that is no form, or a form without a manager, falls back on the first manager of
    // the list; without one the item stays unattached.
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
        // An exception that left a destructor would end the program, so one from the handler is
        // dropped here.
        try {
            OnDestroy(this);
        } catch (...) {
        }
    }
    zbBarRemoveInternalItem(this);
    // The callback holds this item and must not run while it is being taken apart.
    m_glyph.OnChange = nullptr;
    while (!m_links.empty())
        delete m_links.back(); // the link leaves m_links itself
    if (m_manager) {
        // A local copy, so the manager is still at hand below whatever RemoveItem does to
        // m_manager.
        TzbBarManager* m = m_manager;
        m->RemoveItem(this);
        // The command list holds the items themselves: it must let this one go.
        if (m->IsCustomizing() && m_category >= 0)
            FullUpdateCustomizingBarItems();
    }
}

void TzbBarItem::SetBarManager(TzbBarManager* manager)
{
    if (zbBarRattacher(m_manager, manager, [this](TzbBarManager* m) { m->RemoveItem(this); },
                       [this](TzbBarManager* m) { m->AddItem(this); }))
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
    // A link registered twice is kept once, so a control is not told the same change twice.
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TzbBarItem::RemoveLink(TzbBarItemLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
    // The link last clicked must not outlive its removal as a dangling pointer.
    if (m_clickItemLink == link)
        m_clickItemLink = nullptr;
}

bool TzbBarItem::ActuallyVisible() const
{
    // An item meant for customizing shows while its manager is customizing; without a manager it
    // stays hidden.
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
    // True when the index names an existing picture of the manager's list, not merely when it is
    // set.
    return m_manager && m_manager->Images() && m_imageIndex >= 0 && m_imageIndex < m_manager->Images()->Count();
}

void TzbBarItem::SetAlign(TzbBarItemAlign value)
{
    if (zbBarChanger(m_align, value))
        AlignChanged();
}

void TzbBarItem::AlignChanged()
{
    if (IsLoading())
        return;
    DireAuxControles([](TzbBarItemControl* c) {
        c->AlignChanged();
        c->RepaintBar();
    });
}

void TzbBarItem::SetCaption(const std::string& value)
{
    if (m_caption == value)
        return;
    // Decided before the caption changes, because the hint is compared with the old caption. An
    // empty hint, or one whose part before "|" was derived from that caption, follows it; a hint
    // written by hand stays, and so does that of a sub-item.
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
        // Only the short part is replaced: with the hint "Open|Opens a file", changing the caption
        // "&Open..." to "&Close" gives "Close|Opens a file".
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
    // Links with a caption of their own are passed over, as this change does not touch what they
    // show.
    DireAuxControles([](TzbBarItemControl* c) { c->CaptionChanged(); }, udCaption);
    if (m_manager)
        m_manager->UpdateItems(this);
}

void TzbBarItem::SetCategory(int value)
{
    if (value == m_category)
        return;
    // Stored unchecked while loading; afterwards the number must name an existing category of the
    // manager.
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
    if (zbBarChanger(m_description, value) && m_manager)
        m_manager->UpdateItems(this);
}

bool TzbBarItem::GetEnabled() const
{
    // While customizing, an item that belongs to a category reads as enabled whatever its stored
    // state; one with a negative category keeps its own.
    if (m_manager && m_manager->IsCustomizing() && m_category >= 0)
        return true;
    return m_enabled;
}

void TzbBarItem::SetEnabled(bool value)
{
    if (zbBarChanger(m_enabled, value) && !IsLoading())
        EnabledChanged();
}

void TzbBarItem::EnabledChanged()
{
    DireAuxControles([](TzbBarItemControl* c) { c->EnabledChanged(); });
}

void TzbBarItem::SetVisible(TzbBarItemVisible value)
{
    if (IsLoading()) {
        // Kept aside during loading: m_visible is not touched here and no control is told.
        m_loadedVisible = value;
        return;
    }
    if (zbBarChanger(m_visible, value))
        VisibleChanged();
}

void TzbBarItem::VisibleChanged()
{
    {
        // The lock covers just this block, so the manager's update after it runs with the former
        // lock state again.
        VerrouTemporaire verrou(m_manager);
        // A link may free its control's window while we walk: work on a copy.
        auto liens = m_links;
        for (TzbBarItemLink* l : liens) {
            // A link of the copy may have been deleted by an earlier turn. Its address is looked
            // up in the live list before anything reads through it.
            if (std::find(m_links.begin(), m_links.end(), l) == m_links.end())
                continue;
            l->OwnerValue()->RefreshVisibilityLists();
            if (ActuallyVisible()) {
                l->BringToTopInRecentList(false);
                // A link that was hidden has no control yet, so one is made before it is told that
                // it is visible.
                if (!l->Control())
                    l->CreateControl();
                if (l->Control())
                    l->Control()->VisibleChanged();
            } else {
                l->SendToBottomInRecentList();
                if (l->Control()) {
                    // The control hears of the change while it still exists, then it is destroyed.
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
    DireAuxControles([](TzbBarItemControl* c) { c->GlyphChanged(); }, udGlyph);
    if (m_manager)
        m_manager->UpdateItems(this);
}

void TzbBarItem::SetImageIndex(int value)
{
    if (zbBarChanger(m_imageIndex, value))
        GlyphChanged();
}

void TzbBarItem::SetShortCut(TShortCut value)
{
    if (zbBarChanger(m_shortCut, value) && !IsLoading())
        ShortCutChanged();
}

void TzbBarItem::ShortCutChanged()
{
    DireAuxControles([](TzbBarItemControl* c) { c->ShortCutChanged(); });
    if (m_manager)
        m_manager->UpdateItems(this);
}

bool TzbBarItem::HasAccel(const TzbBarItemLink*) const
{
    return GetEnabled();
}

void TzbBarItem::Update()
{
    RepeindreLiens(false);
}

void TzbBarItem::UpdateEx()
{
    RepeindreLiens(true);
}

// Calls back for each link that has a control, except links that define the given property
// themselves. It walks m_links directly, so the callback must not add or remove links;
// VisibleChanged, which can, uses its own loop over a copy.
void TzbBarItem::DireAuxControles(const std::function<void(TzbBarItemControl*)>& dire,
                                  std::optional<TzbBarUserDefine> sauf) const
{
    for (TzbBarItemLink* l : m_links)
        if (l->Control() && !(sauf && l->UserDefine().Contains(*sauf)))
            dire(l->Control());
}

void TzbBarItem::RepeindreLiens(bool barreEntiere)
{
    for (TzbBarItemLink* l : m_links) {
        TzbBarItemControl* c = l->Control();
        if (!c)
            continue;
        TCustomzbBarControl* p = c->Parent();
        // The selected control of the active bar is left alone by both kinds of update.
        if (c->IsSelected() && p && ActiveBarControl() == p)
            continue;
        if (barreEntiere)
            c->RepaintBar();
        else
            c->Repaint();
    }
}

// Goes through the CanClicked test, which DirectClick leaves out; both need the item to be
// enabled.
void TzbBarItem::Click()
{
    if (CanClicked())
        DirectClick();
}

void TzbBarItem::DirectClick()
{
    if (!GetEnabled())
        return;
    // What a handler throws is reported here and does not reach the caller, so code after a click
    // goes on running.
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
    TBasicAction* action = Action();
    // An OnClick of the item's own takes the place of the action. One that is merely the action's
    // handler is not called directly: the action link executes the action instead, so the handler
    // does not run twice.
    if (OnClick && (!action || !zbBarSameHandler(OnClick, action->OnExecute())))
        OnClick(this);
    else if (m_actionLink)
        m_actionLink->Execute(this);
}

void TzbBarItem::Loaded()
{
    TComponent::Loaded();
    // The action may have been set before the item's stored values were read, so it now fills in
    // what is still at its default.
    if (TBasicAction* action = Action())
        ActionChange(action, true);
}

void TzbBarItem::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The action is being destroyed: the link to it is dropped, and what the item took from it
    // remains.
    if (operation == opRemove && component && component == Action())
        SetAction(nullptr);
}

// ---- Action ----

TBasicAction* TzbBarItem::Action() const
{
    return m_actionLink ? m_actionLink->Action() : nullptr;
}

TzbBarItemActionLinkClass TzbBarItem::GetActionLinkClass() const
{
    return zbBarNouveauLienAction;
}

void TzbBarItem::SetAction(TBasicAction* value)
{
    if (!value) {
        m_actionLink.reset();
        return;
    }
    if (value == Action())
        return;
    // A link that exists already is reused for the new action.
    if (!m_actionLink)
        m_actionLink = GetActionLinkClass()(this);
    m_actionLink->SetAction(value);
    m_actionLink->OnChange = [this](TBasicAction* sender) {
        // A report from an action that is no longer the item's is ignored.
        if (sender && sender == Action())
            ActionChange(sender, false);
    };
    // From an action that is still loading, only the properties at their default are taken, so
    // stored values of the item survive.
    ActionChange(value, value->IsLoading());
    // Asks to be told when the action is destroyed, which is what lets Notification clear the
    // link.
    value->FreeNotification(this);
}

// Copies the action's properties to the item. With checkDefaults a value is taken only where the
// item still has its default: an item stored with the caption "Print" and image -1 keeps the
// caption and takes the action's image. Without it, all of them are overwritten. An action that is
// no TCustomAction has nothing to copy.
void TzbBarItem::ActionChange(TBasicAction* sender, bool checkDefaults)
{
    auto* a = dynamic_cast<TCustomAction*>(sender);
    if (!a)
        return;
    if (!checkDefaults || m_caption.empty())
        SetCaption(a->Caption());
    // Only buttons have a down state; with checkDefaults, one that is already down stays down.
    if (auto* bouton = dynamic_cast<TzbBarButton*>(this); bouton && (!checkDefaults || !bouton->Down()))
        bouton->SetDown(a->Checked());
    if (!checkDefaults || GetEnabled())
        SetEnabled(a->Enabled());
    if (!checkDefaults || m_helpContext == 0)
        m_helpContext = a->HelpContext();
    if (!checkDefaults || m_hint.empty())
        m_hint = a->Hint();
    if (!checkDefaults || m_imageIndex == -1)
        SetImageIndex(a->ImageIndex());
    if (!checkDefaults || m_shortCut == 0)
        SetShortCut(a->ShortCut());
    if (!checkDefaults || m_visible == ivAlways)
        SetVisible(VisibleTozbBarVisible(a->Visible()));
    if (!checkDefaults || !OnClick)
        OnClick = zbBarClickFromHandler(a->OnExecute());
}

// The opposite of ActionChange: writes the item's properties into an action. Any other target,
// null included, throws an EConvertError that names both objects as far as they have names.
void TzbBarItem::AssignTo(TComponent* dest) const
{
    auto* a = dynamic_cast<TCustomAction*>(dest);
    if (!a) {
        const std::string source = Name().empty() ? std::string("l'élément") : Name();
        const std::string cible = !dest ? std::string("rien") : dest->Name().empty() ? std::string("cet objet") : dest->Name();
        throw platform::EConvertError("Impossible d'affecter " + source + " à " + cible);
    }
    a->SetCaption(m_caption);
    if (const auto* bouton = dynamic_cast<const TzbBarButton*>(this))
        a->SetChecked(bouton->Down());
    a->SetEnabled(GetEnabled());
    a->SetHelpContext(m_helpContext);
    a->SetHint(m_hint);
    a->SetImageIndex(m_imageIndex);
    a->SetShortCut(m_shortCut);
    // An action knows only shown and hidden, so an item that appears just for customizing leaves
    // the action's setting as it is.
    if (m_visible != ivInCustomizing)
        a->SetVisible(m_visible == ivAlways);
    if (!OnClick) {
        a->SetOnExecute(TNotifyHandler());
    } else if (const auto* appel = OnClick.target<zbBarAppelAction>()) {
        // The wrapped handler is taken out again, so the action gets the original and a later
        // comparison still finds them equal.
        a->SetOnExecute(appel->handler);
    } else {
        // Holds a copy of the handler, which works without this item and does not follow a later
        // change of OnClick. The sender is turned back into an item, and may come out null.
        a->SetOnExecute(TNotifyHandler([clic = OnClick](TComponent* sender) { clic(zbBarItemDeLExpediteur(sender)); }));
    }
}

// ---- TzbBarItemActionLink ----

bool TzbBarItemActionLink::IsCaptionLinked()
{
    // A property counts as linked while the item's value equals the action's, so a value changed
    // on the item alone is left in peace. The base test comes first and CustomAction() is used
    // only after it. The tests below follow the same pattern.
    return TActionLink::IsCaptionLinked() && m_client->Caption() == CustomAction()->Caption();
}

bool TzbBarItemActionLink::IsCheckedLinked()
{
    const auto* bouton = dynamic_cast<const TzbBarButton*>(m_client);
    return TActionLink::IsCheckedLinked() && bouton && bouton->Down() == CustomAction()->Checked();
}

bool TzbBarItemActionLink::IsEnabledLinked()
{
    return TActionLink::IsEnabledLinked() && m_client->GetEnabled() == CustomAction()->Enabled();
}

bool TzbBarItemActionLink::IsHelpContextLinked()
{
    return TActionLink::IsHelpContextLinked() && m_client->HelpContext() == CustomAction()->HelpContext();
}

bool TzbBarItemActionLink::IsHintLinked()
{
    return TActionLink::IsHintLinked() && m_client->Hint() == CustomAction()->Hint();
}

bool TzbBarItemActionLink::IsImageIndexLinked()
{
    return TActionLink::IsImageIndexLinked() && m_client->ImageIndex() == CustomAction()->ImageIndex();
}

bool TzbBarItemActionLink::IsShortCutLinked()
{
    return TActionLink::IsShortCutLinked() && m_client->ShortCut() == CustomAction()->ShortCut();
}

bool TzbBarItemActionLink::IsVisibleLinked()
{
    return TActionLink::IsVisibleLinked() && m_client->Visible() == VisibleTozbBarVisible(CustomAction()->Visible());
}

bool TzbBarItemActionLink::IsOnExecuteLinked()
{
    // An item with its own OnClick is not linked, so a new handler on the action does not replace
    // it.
    return TActionLink::IsOnExecuteLinked() && m_action && zbBarSameHandler(m_client->OnClick, m_action->OnExecute());
}

void TzbBarItemActionLink::SetCaption(const std::string& value)
{
    // The comparison needs the action's old value: it works only if this runs before the action
    // stores the new one. That holds for the other setters too.
    if (IsCaptionLinked())
        m_client->SetCaption(value);
}

void TzbBarItemActionLink::SetChecked(bool value)
{
    // The plain cast is sound because IsCheckedLinked has just found the client to be a button.
    if (IsCheckedLinked())
        static_cast<TzbBarButton*>(m_client)->SetDown(value);
}

void TzbBarItemActionLink::SetEnabled(bool value)
{
    if (IsEnabledLinked())
        m_client->SetEnabled(value);
}

void TzbBarItemActionLink::SetHelpContext(int value)
{
    if (IsHelpContextLinked())
        m_client->SetHelpContext(value);
}

void TzbBarItemActionLink::SetHint(const std::string& value)
{
    if (IsHintLinked())
        m_client->SetHint(value);
}

void TzbBarItemActionLink::SetImageIndex(int value)
{
    if (IsImageIndexLinked())
        m_client->SetImageIndex(value);
}

void TzbBarItemActionLink::SetShortCut(TShortCut value)
{
    if (IsShortCutLinked())
        m_client->SetShortCut(value);
}

void TzbBarItemActionLink::SetVisible(bool value)
{
    if (IsVisibleLinked())
        m_client->SetVisible(VisibleTozbBarVisible(value));
}

void TzbBarItemActionLink::SetOnExecute(const TNotifyHandler& value)
{
    // Wrapped like the first time, so that the next comparison recognises the handler.
    if (IsOnExecuteLinked())
        m_client->OnClick = zbBarClickFromHandler(value);
}

} // namespace toolbar
