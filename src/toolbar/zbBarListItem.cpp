/*
 * Puts a container's entries into an open menu's link collection and takes them out again. A
 * listing first drops entries marked as stale, lets the program refill the item, then adds links
 * one by one and moves each into place from the given index; the matching deletion removes as many
 * from that same index. The list item makes one set of buttons and links it into each menu that
 * asks, while the container item copies its own links. Nothing is listed once the item, its
 * manager or the owning form is being freed.
 */
#include "toolbar/zbBarListItem.h"

#include <algorithm>

#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace toolbar {

// Stale entries are cleared before OnGetData runs, so that what the program fills in is what gets
// listed. Only the first link of a round asks the program; the others reuse the same data.
void TCustomzbBarContainerItem::AddListedItemLinks(TzbBarItemLinks*, int, TzbBarItemLink*, bool firstLink)
{
    if (m_needClear)
        ClearItemList();
    if (firstLink && OnGetData)
        OnGetData(this);
}

// The item's own owner serves only when there is no manager; a manager without a main form gives
// null.
TComponent* TCustomzbBarContainerItem::EntriesOwner() const
{
    return BarManager() ? static_cast<TComponent*>(BarManager()->MainForm()) : Owner();
}

bool TCustomzbBarContainerItem::CanListItems() const
{
    const TzbBarManager* m = BarManager();
    const TComponent* forme = EntriesOwner();
    return !IsDestroying() && !(m && m->IsDestroying()) && !(forme && forme->IsDestroying());
}

void TCustomzbBarContainerItem::DeleteListedItemLinks(TzbBarItemLinks*, int) {}

// ---- List item ----

TzbBarListItem::TzbBarListItem(TComponent* owner) : TCustomzbBarContainerItem(owner) {}

// The list is emptied before the buttons are deleted, and the loop runs over a copy: each deletion
// may call Notification, which erases from m_buttons and would otherwise upset the iteration.
TzbBarListItem::~TzbBarListItem()
{
    Destroying();
    auto boutons = m_buttons;
    m_buttons.clear();
    for (auto it = boutons.rbegin(); it != boutons.rend(); ++it)
        delete *it;
}

namespace {
bool Separateur(const std::string& s)
{
    return s == "-";
}
} // namespace

// With the lines "A", "-", "B", an item index of 2 gives 1. An index outside the list gives -1;
// one standing on a separator gives the entry before it, or -1 if there is none.
int TzbBarListItem::DataIndex() const
{
    if (m_itemIndex < 0 || m_itemIndex >= static_cast<int>(m_items.size()))
        return -1;
    int n = 0;
    for (int i = 0; i <= m_itemIndex; ++i)
        if (!Separateur(m_items[static_cast<size_t>(i)]))
            ++n;
    return n - 1;
}

// The reverse of DataIndex: with "A", "-", "B", a value of 1 sets the item index to 2. A value
// matching no entry sets it to the number of lines, which DataIndex reads back as -1.
void TzbBarListItem::SetDataIndex(int value)
{
    if (m_items.empty()) {
        m_itemIndex = -1;
        return;
    }
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (Separateur(m_items[static_cast<size_t>(i)]))
            continue;
        if (++n == value + 1) {
            m_itemIndex = i;
            return;
        }
    }
    m_itemIndex = static_cast<int>(m_items.size());
}

std::string TzbBarListItem::GetDisplayText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return std::string();
    return m_items[static_cast<size_t>(index)];
}

void TzbBarListItem::ClickItem(TzbBarItem* sender)
{
    if (!sender)
        return;
    // The tag holds the position in m_items, separators counted, so it can serve as the item index
    // directly.
    m_itemIndex = sender->Tag();
    DirectClick();
}

// Does nothing while the control of one of this item's links is active.
void TzbBarListItem::DirectClick()
{
    for (int i = 0; i < LinkCount(); ++i)
        if (Links(i)->Control() && Links(i)->Control()->Active())
            return;
    TCustomzbBarContainerItem::DirectClick();
}

void TzbBarListItem::AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink)
{
    // A button made now would be owned by a form freeing its components, and
    // the buttons freed would make a menu still open ask for them again.
    if (!CanListItems())
        return;
    TCustomzbBarContainerItem::AddListedItemLinks(links, index, link, firstLink);
    // The buttons are made once and then shared: a second menu showing the item only gets new
    // links to them.
    if (m_buttons.empty()) {
        TComponent* forme = EntriesOwner();
        int numero = 0;
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
            if (Separateur(m_items[static_cast<size_t>(i)]))
                continue;
            ++numero;
            auto* b = new TzbBarButton(forme);
            if (m_showCheck && i == m_itemIndex) {
                b->SetButtonStyle(bsChecked);
                b->SetDown(true);
            }
            std::string texte;
            if (m_showNumbers) {
                // The prefix doubles as the access key: the ninth entry gets "&9 ", the tenth "&A
                // ", the eleventh "&B ".
                if (numero <= 9)
                    texte = "&" + std::to_string(numero) + " ";
                else
                    texte = std::string("&") + static_cast<char>('A' + numero - 10) + " ";
            }
            b->SetCaption(texte + GetDisplayText(i));
            b->SetTag(i);
            b->OnClick = [this](TzbBarItem* sender) { ClickItem(sender); };
            b->SetEnabled(GetEnabled());
            // Asks to be told when the button is freed elsewhere, so that Notification can take
            // its pointer out of m_buttons.
            FreeNotification(b);
            m_buttons.push_back(b);
        }
    }
    int numero = 0;
    // Separators get no link; they only make the next entry begin a group. The first entry begins
    // one too, which sets the list apart from what precedes it.
    bool debutGroupe = true;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (Separateur(m_items[static_cast<size_t>(i)])) {
            debutGroupe = true;
            continue;
        }
        // The lines may have changed since the buttons were made, so the walk stops when the
        // buttons run out.
        if (numero >= static_cast<int>(m_buttons.size()))
            break;
        TzbBarItemLink* l = links->Add();
        l->SetOriginalItemLink(link);
        l->SetItem(m_buttons[static_cast<size_t>(numero)]);
        l->SetBeginGroup(debutGroupe);
        // Add appends, so the new link is moved from the end to its place. With index 4, three
        // entries land at 4, 5 and 6; the minimum keeps the target inside the collection.
        links->Move(links->IndexOf(l), std::min(index + numero, links->Count() - 1));
        if (link)
            l->Synchronize(link);
        debutGroupe = false;
        ++numero;
    }
}

// Deletes always at the same index, since the following links close up after each deletion.
void TzbBarListItem::DeleteListedItemLinks(TzbBarItemLinks* links, int index)
{
    int n = 0;
    for (const auto& s : m_items)
        if (!Separateur(s))
            ++n;
    for (int k = 0; k < n && index < links->Count(); ++k)
        delete links->Items(index);
}

void TzbBarListItem::Notification(TComponent* component, TOperation operation)
{
    TCustomzbBarContainerItem::Notification(component, operation);
    if (operation == opRemove)
        m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), component), m_buttons.end());
}

void TzbBarListItem::ClearItemList()
{
    // While the form goes it frees the buttons itself, one of them perhaps now.
    if (CanListItems() && !m_buttons.empty() && !m_buttons.front()->HasControls() && m_buttons.front()->LinkCount() == 0) {
        auto boutons = m_buttons;
        m_buttons.clear();
        for (auto it = boutons.rbegin(); it != boutons.rend(); ++it)
            delete *it;
    }
    TCustomzbBarContainerItem::ClearItemList();
}

// ---- Container item ----

void TzbBarContainerItem::AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink)
{
    // The items behind the links may be the ones being freed.
    if (!CanListItems())
        return;
    TCustomzbBarContainerItem::AddListedItemLinks(links, index, link, firstLink);
    // Listing the item into its own collection would insert links into the list being walked, so
    // nothing is added.
    if (links == ItemLinks())
        return;
    int n = 0;
    for (int i = 0; i < ItemLinks()->CanVisibleItemCount(); ++i) {
        TzbBarItemLink* source = ItemLinks()->CanVisibleItems(i);
        TzbBarItemLink* l = links->Add();
        l->SetOriginalItemLink(link);
        l->Assign(*source);
        // Set again after Assign, so that the original link is the container's whatever Assign
        // copied from the source.
        l->SetOriginalItemLink(link);
        l->SetBeginGroup(i == 0 || source->BeginGroup());
        links->Move(links->IndexOf(l), std::min(index + i, links->Count() - 1));
        if (link)
            l->Synchronize(link);
        ++n;
    }
    // The number is remembered per collection, because the count of visible items may differ by
    // the time the links are removed.
    m_inserted[links] = n;
}

void TzbBarContainerItem::DeleteListedItemLinks(TzbBarItemLinks* links, int index)
{
    // A collection that received nothing yields 0 here, so nothing is deleted from it.
    int n = m_inserted[links];
    m_inserted.erase(links);
    for (int k = 0; k < n && index < links->Count(); ++k)
        delete links->Items(index);
}

} // namespace toolbar
