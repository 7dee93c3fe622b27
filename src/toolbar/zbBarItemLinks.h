#pragma once
// Item links: one appearance of an item on a bar, in a menu or a popup menu, with
// the user's overrides for that appearance; and the ordered collection of the
// links of one bar, sub-menu or popup menu, which also keeps them in order of
// recent use for the menus that hide rarely used commands.
#include <functional>
#include <string>
#include <vector>

#include <QRect>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBarItemLink {
public:
    // Appends a new link to the collection (use TzbBarItemLinks::Add).
    explicit TzbBarItemLink(TzbBarItemLinks* collection);
    // Leaves the item, the recent list and the collection (see TzbBarItemLinks).
    ~TzbBarItemLink();
    TzbBarItemLink(const TzbBarItemLink&) = delete;
    TzbBarItemLink& operator=(const TzbBarItemLink&) = delete;

    // The effective group start (a start carried by a hidden link moves to the next visible one).
    bool BeginGroup() const;
    bool OwnBeginGroup() const { return m_beginGroup; }
    void SetBeginGroup(bool value);
    TzbBarItem* Item() const { return m_item; }
    // Setting nullptr frees the link. Raises EzbBarError (39009) when the link
    // belongs to a sub-item that cannot contain the item; the link then keeps no item.
    void SetItem(TzbBarItem* value);
    bool MostRecentlyUsed() const { return m_mostRecentlyUsed; }
    void SetMostRecentlyUsed(bool value);
    const std::string& UserCaption() const { return m_userCaption; }
    void SetUserCaption(const std::string& value);
    TzbBarUserDefines UserDefine() const { return m_userDefine; }
    void SetUserDefine(TzbBarUserDefines value);
    const TzbBitmap& UserGlyph() const { return m_userGlyph; }
    void SetUserGlyph(const QImage& value);
    TzbBarPaintStyle UserPaintStyle() const { return m_userPaintStyle; }
    void SetUserPaintStyle(TzbBarPaintStyle value);
    int UserWidth() const { return m_userWidth; }
    void SetUserWidth(int value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    int Data() const { return m_data; }
    void SetData(int value) { m_data = value; }

    // What this appearance shows, the user's overrides applied.
    std::string Caption() const;
    const TzbBitmap& Glyph() const;
    TzbBarPaintStyle PaintStyle() const;
    int Width() const;

    int Index() const;
    int AvailableIndex() const;
    int CanVisibleIndex() const;
    int VisibleIndex() const;
    int RecentIndex() const;
    int UseCount() const { return m_useCount; }

    TzbBarItemLinks* OwnerValue() const { return m_collection; }
    TCustomzbBarControl* BarControl() const;
    TzbBarManager* BarManager() const;
    TzbBarItemControl* Control() const { return m_control; }
    // For a copy shown elsewhere (a more-buttons drop-down), the link it copies.
    TzbBarItemLink* OriginalItemLink() const { return m_originalItemLink; }
    void SetOriginalItemLink(TzbBarItemLink* link) { m_originalItemLink = link; }
    TzbBarItemLink* RealItemLink() { return m_originalItemLink ? m_originalItemLink : this; }

    // Rectangle given by the window's layout.
    const QRect& ItemRect() const { return m_itemRect; }
    void SetItemRect(const QRect& r) { m_itemRect = r; }
    int RowHeight() const { return m_rowHeight; }
    void SetRowHeight(int h) { m_rowHeight = h; }

    bool CanVisible() const;
    bool HasItem(const TzbBarItem* item) const;
    bool IsAccel(uint16_t key, TShiftState shift) const;

    void CreateControl();
    void DestroyControl();
    // Lets the item's action refresh the item (its OnUpdate).
    void InitiateAction();
    void ItemLinkChanged();
    void Synchronize(TzbBarItemLink* link);

    // Recent-use list.
    void SetRecentIndex(int newIndex);
    void SaveRecentIndex() { m_prevRecentIndex = RecentIndex(); }
    void RestoreRecentIndex() { SetRecentIndex(m_prevRecentIndex); }
    void InternalBringToTopInRecentList(bool incUseCount);
    void BringToTopInRecentList(bool incUseCount);
    void SendToBottomInRecentList();
    void CheckMostRecentlyUsed();

    void Assign(const TzbBarItemLink& source);

    // What a reader stores before the collection finishes loading (TzbBarItemLinks::Loaded).
    void SetUserDefineField(TzbBarUserDefines value) { m_userDefine = value; }
    void SetLoadedVisible(bool value) { m_loadedVisible = value; }
    bool LoadedVisible() const { return m_loadedVisible; }
    void SetLoadedUsage(int useCount, int recentIndex)
    {
        m_loadedUseCount = useCount;
        m_loadedRecentIndex = recentIndex;
    }

private:
    friend class TzbBarItemLinks;
    friend class TzbBarManager;

    TzbBarItemLinks* m_collection;
    bool m_beginGroup = false;
    TzbBarItemControl* m_control = nullptr;
    int m_data = 0;
    TzbBarItem* m_item = nullptr;
    QRect m_itemRect;
    int m_loadedRecentIndex = -1;
    int m_loadedUseCount = 0;
    bool m_loadedVisible = true;
    bool m_mostRecentlyUsed = true;
    TzbBarItemLink* m_originalItemLink = nullptr;
    int m_prevRecentIndex = -1;
    int m_rowHeight = 0;
    int m_useCount = 0;
    std::string m_userCaption;
    TzbBarUserDefines m_userDefine;
    TzbBitmap m_userGlyph;
    TzbBarPaintStyle m_userPaintStyle = psStandard;
    int m_userWidth = 0;
    bool m_visible = true;
};

class TzbBarItemLinks {
public:
    // The links of a bar.
    TzbBarItemLinks(TzbBarManager* manager, TzbBar* bar);
    // The links of a sub-item, a popup menu or a temporary popup (designTime false).
    TzbBarItemLinks(TzbBarManager* manager, TComponent* owner, bool designTime = true);
    ~TzbBarItemLinks();
    TzbBarItemLinks(const TzbBarItemLinks&) = delete;
    TzbBarItemLinks& operator=(const TzbBarItemLinks&) = delete;

    TzbBarItemLink* Add();
    int Count() const { return static_cast<int>(m_links.size()); }
    TzbBarItemLink* Items(int index) const;
    TzbBarItemLink* operator[](int index) const { return Items(index); }
    int IndexOf(const TzbBarItemLink* link) const;
    // Moves a link to another position of the collection.
    void Move(int curIndex, int newIndex);
    // Frees every link.
    void Clear();
    void Assign(const TzbBarItemLinks& source);

    TzbBarManager* BarManager() const { return m_manager; }
    void SetBarManager(TzbBarManager* manager) { m_manager = manager; }
    TzbBar* OwnerBar() const { return m_bar; }
    TComponent* Owner() const { return m_owner; }
    TCustomzbBarControl* BarControl() const { return m_barControl; }
    // Called by the window that shows the links (and with nullptr when it goes).
    void SetBarControl(TCustomzbBarControl* control) { m_barControl = control; }
    // Frees the window showing the links, if any.
    void FreeBarControl();

    int AvailableItemCount() const { return static_cast<int>(m_available.size()); }
    TzbBarItemLink* AvailableItems(int i) const { return At(m_available, i); }
    int CanVisibleItemCount() const { return static_cast<int>(m_canVisible.size()); }
    TzbBarItemLink* CanVisibleItems(int i) const { return At(m_canVisible, i); }
    int VisibleItemCount() const { return static_cast<int>(m_visibleItems.size()); }
    TzbBarItemLink* VisibleItems(int i) const { return At(m_visibleItems, i); }
    int AvailableIndexOf(const TzbBarItemLink* l) const { return Pos(m_available, l); }
    int CanVisibleIndexOf(const TzbBarItemLink* l) const { return Pos(m_canVisible, l); }
    int VisibleIndexOf(const TzbBarItemLink* l) const { return Pos(m_visibleItems, l); }
    int RealVisibleItemCount() const;

    int RecentItemCount() const { return m_recentItemCount; }
    void SetRecentItemCount(int count);
    void RestoreRecentItemCount();
    int MostRecentItemCount() const;
    bool CanUseRecentItems() const;
    bool UseRecentItems() const { return m_useRecentItems; }
    void SetUseRecentItems(bool value) { m_useRecentItems = value; }
    int RecentIndexOf(const TzbBarItemLink* l) const { return Pos(m_recentItems, l); }
    TzbBarItemLink* RecentItems(int i) const { return At(m_recentItems, i); }

    void RefreshVisibilityLists();
    void EmptyItemRects();
    void Loaded(bool applyVisible);
    void CheckVisibleIntegrity();
    void AssignUsageData(const TzbBarItemLinks& source);
    void InitiateActions();
    bool IsDesignTimeLinks() const { return m_designTime; }
    bool IsAssigning() const { return m_assigning; }

    bool IsShortCut(TShortCut shortCut);
    TzbBarItemLink* FindItemWithAccel(uint16_t key, TShiftState shift, TzbBarItemLink* current) const;
    TzbBarItemLink* First() const;
    TzbBarItemLink* Last() const;
    TzbBarItemLink* Next(TzbBarItemLink* link) const;
    TzbBarItemLink* Prev(TzbBarItemLink* link) const;
    bool HasItem(const TzbBarItem* item) const;
    // Creates the window that shows the links (through the windows' factory; none without it).
    TCustomzbBarControl* CreateBarControl();
    // Collection change notification.
    void Update();

    std::function<void()> OnChange;

private:
    friend class TzbBarItemLink;
    static TzbBarItemLink* At(const std::vector<TzbBarItemLink*>& v, int i)
    {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
    }
    static int Pos(const std::vector<TzbBarItemLink*>& v, const TzbBarItemLink* l);
    std::vector<TzbBarItemLink*> Selectable() const;
    // The selectable link following link in visible order (preceding it when
    // arriere), wrapping; the first (last) one for no link or a link not shown;
    // nullptr when no other link qualifies.
    TzbBarItemLink* Voisin(TzbBarItemLink* link, bool arriere) const;
    void MoveInRecent(TzbBarItemLink* link, int newIndex);

    TzbBarManager* m_manager;
    TzbBar* m_bar = nullptr;
    TComponent* m_owner = nullptr;
    bool m_designTime = true;
    TCustomzbBarControl* m_barControl = nullptr;
    std::vector<TzbBarItemLink*> m_links;
    std::vector<TzbBarItemLink*> m_available, m_canVisible, m_visibleItems;
    std::vector<TzbBarItemLink*> m_recentItems;
    int m_recentItemCount = -1;
    int m_prevRecentItemCount = -1;
    bool m_useRecentItems = true;
    bool m_assigning = false;
    bool m_destroying = false;
    bool m_updating = false;
};

} // namespace toolbar
