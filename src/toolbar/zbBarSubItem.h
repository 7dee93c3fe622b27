#pragma once
// A sub-item: an item that opens a menu of its own item links (the main menu's
// entries and every cascading sub-menu). Here is what the model needs of it; its
// control and its menu window belong to the windows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QRect>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"

class QPainter;

namespace toolbar {

class TCustomzbBarSubItem : public TzbBarItem {
public:
    explicit TCustomzbBarSubItem(TComponent* owner);
    ~TCustomzbBarSubItem() override;

    TzbBarItemLinks* ItemLinks() const { return m_itemLinks.get(); }
    void SetItemLinks(const TzbBarItemLinks& links);

    int BarSize() const { return m_barSize; }
    void SetBarSize(int value) { m_barSize = value < 0 ? 0 : value; }
    // Paints the side band of the item's menu (BarSize wide, at its left) once its items are painted.
    std::function<void(TCustomzbBarSubItem*, QPainter&, const QRect&)> OnPaintBar;
    virtual void DoPaintBar(QPainter& canvas, const QRect& r)
    {
        if (OnPaintBar)
            OnPaintBar(this, canvas, r);
    }
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool value);
    // The captions the item may take (a zoom list: "x 0.5" .. "x 300"): on a
    // toolbar it keeps the width of the widest, so that the items after it
    // stay in place whatever it shows.
    const std::vector<std::string>& TextesLargeur() const { return m_textesLargeur; }
    void SetTextesLargeur(std::vector<std::string> textes)
    {
        m_textesLargeur = std::move(textes);
        ++m_versionTextesLargeur;
    }
    // Changes with every SetTextesLargeur, so that a measure of the texts can be kept.
    unsigned VersionTextesLargeur() const { return m_versionTextesLargeur; }

    // The menu can be torn off by its caption into the detaching bar (a bar of the manager).
    bool Detachable() const { return m_detachable; }
    void SetDetachable(bool value);
    // The detaching bar's index, -1 when none.
    int DetachingBar() const;
    void SetDetachingBar(int index);
    TzbBar* DetachingBarObject() const { return m_detachingBar; }
    // Runs when the user starts tearing the menu off.
    TzbBarItemEvent OnDetaching;
    virtual void DoDetaching()
    {
        if (OnDetaching)
            OnDetaching(this);
    }
    void ObjectNotification(TComponent* component, TOperation operation) override;

    // False when the item would make a menu contain itself.
    bool CanContainItem(const TzbBarItem* item) const;
    bool IsShortCut(TShortCut shortCut);
    virtual bool HasDesignTimeLinks() const { return true; }

    bool CanClicked() const override { return false; }
    void BarManagerChanged() override;

private:
    std::unique_ptr<TzbBarItemLinks> m_itemLinks;
    int m_barSize = 0;
    bool m_showCaption = true;
    std::vector<std::string> m_textesLargeur;
    unsigned m_versionTextesLargeur = 0;
    bool m_detachable = false;
    TzbBar* m_detachingBar = nullptr;
};

class TzbBarSubItem : public TCustomzbBarSubItem {
public:
    using TCustomzbBarSubItem::TCustomzbBarSubItem;
    bool AllowCustomizing() const { return m_allowCustomizing; }
    void SetAllowCustomizing(bool value) { m_allowCustomizing = value; }
    TzbBarItemEvent OnPopup;
    TzbBarItemEvent OnCloseUp;

private:
    bool m_allowCustomizing = true;
};

} // namespace toolbar
