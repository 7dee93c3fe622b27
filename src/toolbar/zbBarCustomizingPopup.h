#pragma once
// The customizing popup: in customizing mode, the right-button menu of a link on a
// bar or menu. Its eight entries reset the link's look, delete it, rename it,
// choose its paint style and start a group before it. The menu itself is not in
// customizing mode, so its entries run while the manager customizes.
#include <memory>

#include "toolbar/zbBarSubMenu.h"

namespace toolbar {

namespace detail {
// Built before the menu window, which is given the collection at its construction.
struct TzbBarOwnedLinks {
    std::unique_ptr<TzbBarItemLinks> m_ownedLinks;
};
} // namespace detail

class TzbBarCustomizingPopup : private detail::TzbBarOwnedLinks, public TzbBarSubMenuControl {
public:
    // Frees the unused temporary items, makes the eight entries, then lets the
    // program add its own (the manager's OnShowCustomizingPopup).
    explicit TzbBarCustomizingPopup(TzbBarManager* manager);
    ~TzbBarCustomizingPopup() override;

    bool IsCustomizing() const override { return false; }
    // Makes Link the target and sets the entries' states from it.
    void SetItemLink(TzbBarItemLink* link);
    TzbBarItemLink* ItemLink() const;
    // The entry of a tag (0 "&Réinitialiser" ... 7 "Commencer un groupe").
    TzbBarItem* Entry(int tag) const;

protected:
    void BeforeFree() override;

private:
    static void EntryClick(TzbBarItem* sender);
    static void NameChange(TzbBarItem* sender);
    TzbBarItem* m_entries[8] = {};
};

// The popup open now (nullptr once its window has gone) and the link it acts on,
// kept after the popup closes (its entries run then) and cleared when deleted through it.
TzbBarCustomizingPopup* zbBarCustomizingPopup();
TzbBarItemLink* zbBarCustomizingPopupItemLink();
// Opens the customizing popup for a control of a bar or menu window at a screen point.
void zbBarShowCustomizingPopup(TzbBarManager* manager, TzbBarItemControl* control, const QPoint& screen);
// Whether a link still lives in one of the manager's bars, sub-items or popup menus.
bool zbBarLinkExists(const TzbBarManager* manager, const TzbBarItemLink* link);

} // namespace toolbar
