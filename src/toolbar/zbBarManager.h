#pragma once
// The bar manager of a frame form: owns the command items, their categories, the
// bars, the dock sites, the item groups and the popup-menu list; every click on an
// item passes through DoClickItem; holds the options the layout file stores.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>

#include "toolbar/zbBarCategories.h"
#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarImages.h"

namespace toolbar {

// The designed layout of a frame: the code that builds its categories, items,
// bars and links, kept as code so that a reset can build it afresh.
using TzbBarConception = std::function<void(TzbBarConstructeur&)>;

class TzbBarManager : public TComponent {
public:
    // The owner must be a form without a manager (EzbBarError 39004 / 39003);
    // nullptr takes the application's main form.
    explicit TzbBarManager(TComponent* owner);
    ~TzbBarManager() override;

    TCustomForm* MainForm() const { return m_mainForm; }

    // ---- Options ----
    TzbBarManagerStyle Style() const { return m_style; }
    void SetStyle(TzbBarManagerStyle value);
    bool Flat() const { return m_style == bmsFlat; }
    TzbBars* Bars() const { return m_bars.get(); }
    TzbBarManagerCategories* Categories() const { return m_categories.get(); }
    int ButtonArrowWidth() const { return m_buttonArrowWidth; }
    void SetButtonArrowWidth(int value);
    int LargeButtonArrowWidth() const { return m_largeButtonArrowWidth; }
    void SetLargeButtonArrowWidth(int value);
    TColor DockColor() const;
    void SetDockColor(TColor value);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int value) { m_helpContext = value; }
    // The glyph of the customizing form's Help button (empty: the button shows "?").
    const TzbBitmap& HelpButtonGlyph() const { return m_helpButtonGlyph; }
    void SetHelpButtonGlyph(const QImage& glyph);
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    TCustomImageList* LargeImages() const { return m_largeImages; }
    void SetLargeImages(TCustomImageList* value);
    TCustomImageList* HotImages() const { return m_hotImages; }
    void SetHotImages(TCustomImageList* value);
    TColor ImageListBkColor() const { return m_imageListBkColor; }
    void SetImageListBkColor(TColor value);
    TzbBarMenuAnimations MenuAnimations() const { return m_menuAnimations; }
    void SetMenuAnimations(TzbBarMenuAnimations value);
    int MostRecentItemsPercents() const { return m_mostRecentItemsPercents; }
    void SetMostRecentItemsPercents(int value);
    TzbBarDockingStyles NotDocking() const { return m_notDocking; }
    void SetNotDocking(TzbBarDockingStyles value) { m_notDocking = value; }
    const std::string& IniFileName() const { return m_iniFileName; }
    void SetIniFileName(const std::string& value) { m_iniFileName = value; }
    const std::string& RegistryPath() const { return m_registryPath; }
    void SetRegistryPath(const std::string& value) { m_registryPath = value; }
    int WaitForDockingTime() const { return m_waitForDockingTime; }
    void SetWaitForDockingTime(int value);

    bool AllowCallFromAnotherForm() const { return m_allowCallFromAnotherForm; }
    void SetAllowCallFromAnotherForm(bool v) { m_allowCallFromAnotherForm = v; }
    bool AllowReset() const { return m_allowReset; }
    void SetAllowReset(bool v) { m_allowReset = v; }
    bool AlwaysMerge() const { return m_alwaysMerge; }
    void SetAlwaysMerge(bool v) { m_alwaysMerge = v; }
    bool AlwaysSaveText() const { return m_alwaysSaveText; }
    void SetAlwaysSaveText(bool v) { m_alwaysSaveText = v; }
    bool AutoDockColor() const { return m_autoDockColor; }
    void SetAutoDockColor(bool value);
    bool AutoHideEmptyBars() const { return m_autoHideEmptyBars; }
    void SetAutoHideEmptyBars(bool value);
    bool CanCustomize() const { return m_canCustomize; }
    void SetCanCustomize(bool v) { m_canCustomize = v; }
    bool FlatCloseButton() const { return m_flatCloseButton; }
    void SetFlatCloseButton(bool value);
    bool HideFloatingBarsWhenInactive() const { return m_hideFloatingBarsWhenInactive; }
    void SetHideFloatingBarsWhenInactive(bool value);
    bool LargeIcons() const { return m_largeIcons; }
    void SetLargeIcons(bool value);
    bool MenusShowRecentItemsFirst() const { return m_menusShowRecentItemsFirst; }
    void SetMenusShowRecentItemsFirst(bool value);
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool value);
    bool ShowCloseButton() const { return m_showCloseButton; }
    void SetShowCloseButton(bool value);
    bool ShowFullMenusAfterDelay() const { return m_showFullMenusAfterDelay; }
    void SetShowFullMenusAfterDelay(bool value);
    bool ShowHelpButton() const { return m_showHelpButton; }
    void SetShowHelpButton(bool v);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool value);
    bool ShowHintForDisabledItems() const { return m_showHintForDisabledItems; }
    void SetShowHintForDisabledItems(bool v) { m_showHintForDisabledItems = v; }
    bool ShowShortCutInHint() const { return m_showShortCutInHint; }
    void SetShowShortCutInHint(bool value);
    bool StoreInIniFile() const { return m_storeInIniFile; }
    void SetStoreInIniFile(bool v) { m_storeInIniFile = v; }
    bool StoreInRegistry() const { return m_storeInRegistry; }
    void SetStoreInRegistry(bool v) { m_storeInRegistry = v; }
    bool StretchGlyphs() const { return m_stretchGlyphs; }
    void SetStretchGlyphs(bool v) { m_stretchGlyphs = v; }
    bool SunkenBorder() const { return m_sunkenBorder; }
    void SetSunkenBorder(bool value);
    bool UseF10ForMenu() const { return m_useF10ForMenu; }
    void SetUseF10ForMenu(bool v) { m_useF10ForMenu = v; }
    bool UseFullReset() const { return m_useFullReset; }
    void SetUseFullReset(bool v) { m_useFullReset = v; }
    bool UseSystemFont() const { return m_useSystemFont; }
    void SetUseSystemFont(bool value);
    // The font of bars and menus. Setting it by hand ends UseSystemFont; with
    // Scaled its height follows the system's menu font.
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);
    // Takes the system's menu font again (the system settings changed).
    void AssignFont();
    // The desktop's font changed: a manager on the system font, or scaled by it, follows.
    void SystemFontChanged();
    // The font bars and menus take from the desktop.
    static QFont SystemMenuFont();

    // ---- Events ----
    std::function<void(TzbBarManager*, TzbBar*)> OnBarAdd, OnBarDelete, OnBarAfterReset, OnBarBeforeReset,
        OnBarClose, OnBarDockingStyleChange, OnBarVisibleChange;
    std::function<void(TzbBarManager*, TzbBarItemLink*)> OnItemLinkAdd, OnItemLinkChange, OnItemLinkDelete;
    std::function<void(TzbBarManager*, TzbBarItem*)> OnClickItem;
    // The toolbars popup is about to show its entries: a program may add its own.
    std::function<void(TzbBarManager*, TzbBarItemLinks*)> OnShowToolbarsPopup;
    std::function<void(TzbBarManager*)> OnShowCustomizingForm, OnHideCustomizingForm, OnHelpButtonClick;
    // The customizing popup is about to show its entries: a program may add its own.
    std::function<void(TzbBarManager*, TzbBarItemLinks*)> OnShowCustomizingPopup;
    std::function<void(TzbBar*, TzbBarDockingStyle, TzbDockSite*, bool& canDocking)> OnDocking;

    // ---- Items ----
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    TzbBarItem* Items(int index) const;
    int IndexOfItem(const TzbBarItem* item) const;
    TzbBarItem* GetItemByName(const std::string& name) const;
    int GetAllItemsByCategory(int category, std::vector<TzbBarItem*>& list) const;
    int GetItemsByCategory(int category, std::vector<TzbBarItem*>& list) const;
    void MoveItem(int curIndex, int newIndex);
    void ExchangeItems(int index1, int index2);
    // Kept in step by the items.
    void AddItem(TzbBarItem* item);
    void RemoveItem(TzbBarItem* item);

    TzbBar* BarByCaption(const std::string& caption) const;
    TzbBar* BarByName(const std::string& name) const;
    TzbBar* MainMenuBar() const { return m_mainMenuBar; }
    void SetMainMenuBar(TzbBar* bar) { m_mainMenuBar = bar; }

    // ---- Groups, popup menus, dock sites ----
    TzbBarGroup* CreateGroup();
    void AddGroup(TzbBarGroup* group);
    void RemoveGroup(TzbBarGroup* group);
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    TzbBarGroup* Groups(int index) const;
    void AddPopupMenu(TzbBarPopupMenu* menu);
    void RemovePopupMenu(TzbBarPopupMenu* menu);
    int PopupMenuCount() const { return static_cast<int>(m_popupMenus.size()); }
    TzbBarPopupMenu* PopupMenus(int index) const;
    // The popup menus attached to widgets of the form.
    TzbBarPopupMenuLinks* PopupMenuLinks() const { return m_popupMenuLinks.get(); }
    int DockControlCount() const { return static_cast<int>(m_dockControls.size()); }
    TzbDockSite* DockControls(int index) const;
    void AddDockControl(TzbDockSite* control);
    void RemoveDockControl(TzbDockSite* control);
    // Resolves a dock site path written by the layout file; nullptr when it names none.
    TzbDockSite* FindDockControl(const std::string& path) const;

    // ---- State ----
    bool IsCustomizing() const { return m_isCustomizing; }
    void Customizing(bool value);
    TCustomzbBarControl* HideAll();
    bool LockUpdate() const { return m_lockUpdate; }
    // A flag, not a counter: the frames bracket bulk changes with true ... false.
    void SetLockUpdate(bool value);
    bool ShowRecentItemsFirst() const { return m_style != bmsStandard && m_menusShowRecentItemsFirst; }
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }
    void DesignerModified();
    void UpdateItems(TzbBarItem*) {}
    TzbBarItemControl* SelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(TzbBarItemControl* control);
    // Forgets the selection without repainting (its control goes away).
    void ClearSelectedItem() { m_selectedItem = nullptr; }
    TzbBarItemLink* DraggingItemLink() const { return m_draggingItemLink; }
    void SetDraggingItemLink(TzbBarItemLink* link) { m_draggingItemLink = link; }
    // Customizing: drags an item (a link of a bar or menu, or a command of the
    // customizing form when link is nullptr) until the release, Esc or the loss of the mouse.
    void DragAndDrop(TzbBarItem* item, TzbBarItemLink* link);
    bool Dragging() const { return m_dragging; }
    TzbBarItem* DraggingItem() const { return m_draggingItem; }
    // A menu is being torn off into its detaching bar.
    bool DetachingSubMenu() const { return m_detachingSubMenu; }
    void SetDetachingSubMenu(bool value) { m_detachingSubMenu = value; }
    int MostRecentlyUsedUseCount() const { return m_mostRecentlyUsedUseCount; }

    // ---- Categories ----
    bool CategoryVisible(int index) const;
    void SetCategoryVisible(int index, bool value);
    TzbBarItemVisible CategoryItemsVisible(int index) const;
    void SetCategoryItemsVisible(int index, TzbBarItemVisible value);
    int GetCategoryRealIndex(int index) const;

    // ---- Drawing constants ----
    int BeforeFingersSize() const { return m_beforeFingersSize; }
    int FingersSize() const { return m_fingersSize; }
    int SubMenuBeginGroupIndent() const { return m_subMenuBeginGroupIndent; }
    int GlyphSize() const { return m_glyphSize; }
    int ButtonWidth() const { return m_buttonWidth; }
    int ButtonHeight() const { return m_buttonHeight; }
    int RealButtonArrowWidth() const { return m_realButtonArrowWidth; }
    int RealLargeButtonArrowWidth() const { return m_largeButtonArrowWidth - (Flat() ? 1 : 0); }
    int BorderSizeX() const;
    int BorderSizeY() const;

    // Colours of the flat style (recomputed from the system colours).
    TColor FlatToolbarsBorderColor() const { return m_flatColors[0]; }
    TColor FlatToolbarsColor() const { return m_flatColors[1]; }
    TColor FlatToolbarsDownedColor() const { return m_flatColors[2]; }
    TColor FlatToolbarsDownedSelColor() const { return m_flatColors[3]; }
    TColor FlatToolbarsSelColor() const { return m_flatColors[4]; }
    void CreateFlatToolbarsBrushes();

    // ---- Dispatch ----
    virtual void DoClickItem(TzbBarItem* item);
    virtual bool DoDocking(TzbBar* bar, TzbBarDockingStyle style, TzbDockSite* dockControl);
    virtual void DoBarAfterReset(TzbBar* bar);
    virtual void DoBarBeforeReset(TzbBar* bar);
    virtual void DoBarDockingStyleChanged(TzbBar* bar);
    // The user closed a floating bar with its close button.
    virtual void DoBarClose(TzbBar* bar);
    virtual void DoShowToolbarsPopup(TzbBarItemLinks* popupItemLinks);

    // ---- Layout file and resets ----
    void SaveToIniFile(const std::string& fileName);
    void LoadFromIniFile(const std::string& fileName);
    // Takes this manager's sections out of the file, leaving the others (a
    // program may keep its options in the same file); a file left without
    // any section is deleted. False when the file could not be written.
    bool EraseFromIniFile(const std::string& fileName);
    // The designed layout the resets go back to.
    void SetConception(TzbBarConception conception) { m_conception = std::move(conception); }
    const TzbBarConception& Conception() const { return m_conception; }
    bool CanReset() const { return static_cast<bool>(m_conception) && m_allowReset; }
    // A new form holding a copy of this manager as designed, or nullptr.
    std::unique_ptr<TCustomForm> LoadMainFormFromBin() const;
    void ResetUsageData();
    void ResetUsageDataWithConfirmation();

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void CalcButtonsConsts();
    void FontChanged();
    void CalcMostRecentlyUsedUseCount();
    void ImagesChanged(int which);
    // which: 0 small, 1 large, 2 hot images, as ImagesChanged counts them.
    void ChangerListeImages(TCustomImageList*& liste, int& lien, TCustomImageList* value, int which);
    void RepaintAllBars();
    // Stores a look of the main menu's close button, repainting that bar when it changes.
    void ChangerBoutonFermeture(bool& champ, bool valeur);
    // Stores an option the customizing form shows: a change marks the design
    // modified and refreshes the form's options.
    template <typename T>
    void ChangerOptionAffichee(T& champ, T valeur);

    TCustomForm* m_mainForm = nullptr;
    bool m_registered = false;
    std::unique_ptr<TzbBarManagerCategories> m_categories;
    std::unique_ptr<TzbBars> m_bars;
    std::vector<TzbBarItem*> m_items;
    std::vector<TzbBarGroup*> m_groups;
    std::vector<TzbBarPopupMenu*> m_popupMenus;
    std::unique_ptr<TzbBarPopupMenuLinks> m_popupMenuLinks;
    std::vector<TzbDockSite*> m_dockControls;
    TzbBar* m_mainMenuBar = nullptr;
    TzbBarItemControl* m_selectedItem = nullptr;
    TzbBarItemLink* m_draggingItemLink = nullptr;
    TzbBarItem* m_draggingItem = nullptr;
    bool m_dragging = false;
    bool m_detachingSubMenu = false;
    TzbBarConception m_conception;

    TzbBarManagerStyle m_style = bmsEnhanced;
    int m_buttonArrowWidth = 11;
    int m_largeButtonArrowWidth = 13;
    TColor m_dockColor = 0x00C8D0D4;
    int m_helpContext = 0;
    TzbBitmap m_helpButtonGlyph;
    TCustomImageList* m_images = nullptr;
    TCustomImageList* m_largeImages = nullptr;
    TCustomImageList* m_hotImages = nullptr;
    int m_imagesLink = 0, m_largeImagesLink = 0, m_hotImagesLink = 0;
    TColor m_imageListBkColor = 0x00FF00FF;
    TzbBarMenuAnimations m_menuAnimations = maNone;
    int m_mostRecentItemsPercents = 95;
    TzbBarDockingStyles m_notDocking;
    std::string m_iniFileName;
    std::string m_registryPath;
    int m_waitForDockingTime = 21;

    bool m_allowCallFromAnotherForm = false;
    bool m_allowReset = true;
    bool m_alwaysMerge = false;
    bool m_alwaysSaveText = false;
    bool m_autoDockColor = true;
    bool m_autoHideEmptyBars = false;
    bool m_canCustomize = true;
    bool m_flatCloseButton = false;
    bool m_hideFloatingBarsWhenInactive = true;
    bool m_largeIcons = false;
    bool m_menusShowRecentItemsFirst = true;
    bool m_scaled = true;
    bool m_showCloseButton = false;
    bool m_showFullMenusAfterDelay = true;
    bool m_showHelpButton = false;
    bool m_showHint = true;
    bool m_showHintForDisabledItems = true;
    bool m_showShortCutInHint = false;
    bool m_storeInIniFile = false;
    bool m_storeInRegistry = false;
    bool m_stretchGlyphs = true;
    bool m_sunkenBorder = false;
    bool m_useF10ForMenu = true;
    bool m_useFullReset = false;
    bool m_useSystemFont = true;
    QFont m_font;
    bool m_internalFontChange = false;

    bool m_isCustomizing = false;
    bool m_lockUpdate = false;
    bool m_modified = false;
    bool m_changingStyle = false;

    int m_beforeFingersSize = 1;
    int m_fingersSize = 6;
    int m_subMenuBeginGroupIndent = 12;
    int m_glyphSize = 16;
    int m_buttonWidth = 23;
    int m_buttonHeight = 22;
    int m_realButtonArrowWidth = 11;
    int m_mostRecentlyUsedUseCount = 20;
    TColor m_flatColors[5] = {};
};

// Pure computations of the manager, shared with the tests.
// Use count of most recently used links: 0 at 100 percent, else the smallest n >= 1
// with n * (100 - percents) div 100 > 0.
int zbBarMostRecentlyUsedUseCount(int percents);
// Arrow width of buttons: width x (2 with large icons), +1 when even, -1 in the flat style.
int zbBarRealButtonArrowWidth(int buttonArrowWidth, bool largeIcons, bool flat);
// The five flat-style colours (border, bar, downed, downed-selected, selected).
void zbBarFlatColors(TColor face, TColor shadow, TColor highlight, TColor window, TColor out[5]);
// MulDiv of the toolkit: a * b / c rounded to the nearest, halves away from zero.
int zbBarMulDiv(int a, int b, int c);

} // namespace toolbar
