/*
 * Builds the menu that edits one item link while the manager customizes, and carries out its
 * entries. The open popup and its target link live in one shared state, which
 * zbBarShowCustomizingPopup fills in a fixed order: hide the former popup, build the new one,
 * register it, give it the link, show it. The entry handlers are static and take the target from
 * that state, because the popup may be gone when they run. They look the link up among the
 * manager's collections before reading it.
 */
#include "toolbar/zbBarCustomizingPopup.h"

#include <QPointer>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// Entry tags.
enum : int { eReset, eDelete, eName, eStandard, eCaption, eCaptionInMenu, eCaptionGlyph, eBeginGroup };
constexpr int kGroupeStyles = -1000;
constexpr int kPremierTexte = 39150;

// The popup pointer turns null by itself when the window is destroyed. The link is a plain pointer
// that is not owned and may go stale, so it has to pass zbBarLinkExists before it is used.
struct Courant {
    QPointer<TzbBarCustomizingPopup> popup;
    TzbBarItemLink* link = nullptr;
};
Courant& C()
{
    static Courant c;
    return c;
}

bool DansLiens(const TzbBarItemLinks* liens, const TzbBarItemLink* link)
{
    return liens && liens->IndexOf(link) >= 0;
}
} // namespace

bool zbBarLinkExists(const TzbBarManager* manager, const TzbBarItemLink* link)
{
    if (!manager || !link)
        return false;
    // Compared by address only: a freed link is never read.
    for (int i = 0; i < manager->Bars()->Count(); ++i)
        if (DansLiens(manager->Bars()->GetItem(i)->ItemLinks(), link))
            return true;
    for (int i = 0; i < manager->ItemCount(); ++i)
        if (auto* s = dynamic_cast<TCustomzbBarSubItem*>(manager->Items(i)); s && DansLiens(s->ItemLinks(), link))
            return true;
    for (int i = 0; i < manager->PopupMenuCount(); ++i)
        if (DansLiens(manager->PopupMenus(i)->ItemLinks(), link))
            return true;
    return false;
}

TzbBarCustomizingPopup* zbBarCustomizingPopup()
{
    return C().popup.data();
}

TzbBarItemLink* zbBarCustomizingPopupItemLink()
{
    return C().link;
}

// The links holder is the first base, so the collection exists when the menu window receives it
// and is destroyed after that window. The comma expression clears the old internal items before
// the new collection is made.
TzbBarCustomizingPopup::TzbBarCustomizingPopup(TzbBarManager* manager)
    : detail::TzbBarOwnedLinks{(ClearInternalItemList(), std::make_unique<TzbBarItemLinks>(manager, nullptr, false))},
      TzbBarSubMenuControl(manager, m_ownedLinks.get())
{
    m_ownedLinks->SetUseRecentItems(false);
    // The tag is at once the index in m_entries, the offset of the caption and the value
    // EntryClick switches on, so the enum order must follow the strings: eBeginGroup, 7, takes
    // string 39157.
    for (int tag = 0; tag < 8; ++tag) {
        TzbBarItem* item;
        if (tag == eName) {
            auto* e = new TzbBarEdit(nullptr);
            e->SetShowCaption(true);
            item = e;
        } else {
            auto* b = new TzbBarButton(nullptr);
            if (tag >= eStandard) {
                b->SetButtonStyle(bsChecked);
                // The four paint styles share one group; starting a group is a separate choice and
                // stays out of it.
                if (tag != eBeginGroup)
                    b->SetGroupIndex(kGroupeStyles);
            }
            b->OnClick = [](TzbBarItem* s) { EntryClick(s); };
            item = b;
        }
        zbBarAddInternalItem(item);
        item->SetBarManager(manager);
        // The captions are the consecutive strings from 39150 ("&Réinitialiser") on, in tag order.
        item->SetCaption(zbBarLoadStr(kPremierTexte + tag));
        item->SetTag(tag);
        m_entries[tag] = item;
        TzbBarItemLink* l = m_ownedLinks->Add();
        l->SetItem(item);
        l->SetBeginGroup(tag == eName || tag == eStandard || tag == eBeginGroup);
    }
    // Called last, so the handler finds all eight entries in place. The target is not set yet:
    // SetItemLink comes after construction.
    if (manager && manager->OnShowCustomizingPopup)
        manager->OnShowCustomizingPopup(manager, m_ownedLinks.get());
}

TzbBarCustomizingPopup::~TzbBarCustomizingPopup()
{
    // BeforeFree has to run while this class still exists, since the base destructor can no longer
    // reach the override. The flag keeps it to a single run.
    if (!m_freed) {
        m_freed = true;
        TzbBarCustomizingPopup::BeforeFree();
    }
}

TzbBarItem* TzbBarCustomizingPopup::Entry(int tag) const
{
    return tag >= 0 && tag < 8 ? m_entries[tag] : nullptr;
}

TzbBarItemLink* TzbBarCustomizingPopup::ItemLink() const
{
    return C().link;
}

void TzbBarCustomizingPopup::SetItemLink(TzbBarItemLink* link)
{
    // A popup that is not the registered one must not change the shared target, so registration
    // has to come before this call.
    if (C().popup != this)
        return;
    C().link = link;
    if (!link)
        return;
    auto* nom = static_cast<TzbBarEdit*>(m_entries[eName]);
    // Detached while the box is filled, so that loading the caption cannot reach NameChange and be
    // stored as the user's own caption.
    nom->OnChange = nullptr;
    nom->SetText(link->Caption());
    nom->OnChange = [](TzbBarItem* s) { NameChange(s); };

    auto* bouton = dynamic_cast<TzbBarButton*>(link->Item());
    const bool styles = bouton && bouton->CanChangePaintStyle();
    for (int tag = eStandard; tag <= eCaptionGlyph; ++tag)
        m_entries[tag]->SetEnabled(styles);
    // The style entries follow the order of TzbBarPaintStyle: value 2 presses entry 3 + 2 = 5,
    // eCaptionInMenu. An item without paint styles shows the standard one, disabled.
    const int bas = styles ? eStandard + static_cast<int>(link->PaintStyle()) : eStandard;
    static_cast<TzbBarButton*>(m_entries[bas])->SetDown(true);

    TzbBarItemLinks* liens = link->OwnerValue();
    // The first link, index 0, has nothing before it to be separated from.
    m_entries[eBeginGroup]->SetEnabled(liens && liens->IndexOf(link) > 0);
    static_cast<TzbBarButton*>(m_entries[eBeginGroup])->SetDown(link->OwnBeginGroup());
}

void TzbBarCustomizingPopup::EntryClick(TzbBarItem* sender)
{
    // The popup has closed by now (a click closes it); the target link outlives it.
    TzbBarItemLink* link = C().link;
    if (!sender || !link || !zbBarLinkExists(sender->BarManager(), link))
        return;
    const int tag = sender->Tag();
    switch (tag) {
    case eReset:
        link->SetUserDefine(TzbBarUserDefines());
        break;
    case eDelete:
        // Forgotten before the delete, so nothing that runs during it finds the dying link as the
        // target.
        C().link = nullptr;
        delete link;
        break;
    case eBeginGroup:
        // Toggled from the link's own flag, not from the pressed state of the entry.
        link->SetBeginGroup(!link->OwnBeginGroup());
        break;
    default:
        if (tag >= eStandard && tag <= eCaptionGlyph)
            link->SetUserPaintStyle(static_cast<TzbBarPaintStyle>(tag - eStandard));
        break;
    }
}

void TzbBarCustomizingPopup::NameChange(TzbBarItem* sender)
{
    auto* nom = dynamic_cast<TzbBarEdit*>(sender);
    TzbBarItemLink* link = C().link;
    if (!nom || !link || !zbBarLinkExists(nom->BarManager(), link))
        return;
    if (!nom->Text().empty()) {
        link->SetUserCaption(nom->Text());
        return;
    }
    // An empty name is refused: the popup closes first, so that the box is the only thing shown.
    if (TzbBarCustomizingPopup* p = C().popup.data(); p && BarWindowExists(p))
        p->HideAll();
    zbBarErrorBox(zbBarLoadStr(res::NomCommandeVide));
}

void TzbBarCustomizingPopup::BeforeFree()
{
    // Only the registered popup may touch the target. If customizing has ended and the link's
    // control is still selected in its window, that selection is cleared.
    TzbBarItemLink* link = C().popup == this ? C().link : nullptr;
    if (link && zbBarLinkExists(m_manager, link) && m_manager && !m_manager->IsCustomizing()) {
        auto* w = dynamic_cast<TCustomzbBarWindow*>(link->BarControl());
        if (w && BarWindowExists(w) && link->Control() && w->SelectedControl() == link->Control()) {
            m_manager->ClearSelectedItem();
            w->SetSelectedControl(nullptr);
        }
    }
    // The link is left in place, because a clicked entry runs after the popup has closed and still
    // needs it.
    if (C().popup == this)
        C().popup = nullptr;
    TzbBarSubMenuControl::BeforeFree();
}

void zbBarShowCustomizingPopup(TzbBarManager* manager, TzbBarItemControl* control, const QPoint& screen)
{
    if (!manager || !control || !control->ItemLink())
        return;
    if (TzbBarCustomizingPopup* ancien = C().popup.data(); ancien && BarWindowExists(ancien))
        ancien->Hide();
    auto* popup = new TzbBarCustomizingPopup(manager);
    C().popup = popup;
    // Cleared so that the former target is not taken for this popup's before SetItemLink runs.
    C().link = nullptr;
    popup->m_animate = false;
    popup->SetPosition(screen);
    popup->SetItemLink(control->ItemLink());
    popup->Show();
}

} // namespace toolbar
