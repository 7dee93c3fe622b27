#pragma once
// A bar: the stored definition of one toolbar, menu bar or status bar (where it
// docks or floats, its row, its item links, its options). While visible it owns one
// bar window built from its links; while hidden it has none. TzbBars is the
// manager's collection of them and owns the form's four main dock sites.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QFont>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBar {
public:
    // Appends a new bar to the collection (use TzbBars::Add).
    explicit TzbBar(TzbBars* bars);
    ~TzbBar();
    TzbBar(const TzbBar&) = delete;
    TzbBar& operator=(const TzbBar&) = delete;

    TzbBars* Bars() const { return m_bars; }
    TzbBarManager* BarManager() const;
    int Index() const;
    void SetIndex(int value);

    bool AllowClose() const { return m_allowClose; }
    void SetAllowClose(bool value);
    bool AllowCustomizing() const { return m_allowCustomizing; }
    void SetAllowCustomizing(bool value) { m_allowCustomizing = value; }
    bool AllowQuickCustomizing() const { return m_allowQuickCustomizing; }
    void SetAllowQuickCustomizing(bool value);
    bool AllowReset() const { return m_allowReset; }
    void SetAllowReset(bool value) { m_allowReset = value; }
    TzbBarBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TzbBarBorderStyle value);
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value);
    TzbDockSite* DockControl() const { return m_dockControl; }
    void SetDockControl(TzbDockSite* value);
    TzbDockSite* DockedDockControl() const { return m_dockedDockControl; }
    void SetDockedDockControl(TzbDockSite* value);
    TzbBarDockingStyle DockedDockingStyle() const { return m_dockedDockingStyle; }
    // Stored without notification (as the layout reader does).
    void SetDockedDockingStyle(TzbBarDockingStyle value) { m_dockedDockingStyle = value; }
    int DockedLeft() const { return m_dockedLeft; }
    void SetDockedLeft(int value) { ChangerEtSignaler(m_dockedLeft, std::max(0, value)); }
    int DockedTop() const { return m_dockedTop; }
    void SetDockedTop(int value) { ChangerEtSignaler(m_dockedTop, std::max(0, value)); }
    TzbBarDockingStyle DockingStyle() const { return m_dockingStyle; }
    void SetDockingStyle(TzbBarDockingStyle value);
    int FloatLeft() const { return m_floatLeft; }
    void SetFloatLeft(int value) { ChangerEtSignaler(m_floatLeft, value); }
    int FloatTop() const { return m_floatTop; }
    void SetFloatTop(int value) { ChangerEtSignaler(m_floatTop, value); }
    int FloatClientWidth() const { return m_floatClientWidth; }
    void SetFloatClientWidth(int value) { ChangerEtSignaler(m_floatClientWidth, value); }
    int FloatClientHeight() const { return m_floatClientHeight; }
    void SetFloatClientHeight(int value) { ChangerEtSignaler(m_floatClientHeight, value); }
    bool Hidden() const { return m_hidden; }
    void SetHidden(bool value) { ChangerEtSignaler(m_hidden, value); }
    bool IsMainMenu() const { return m_isMainMenu; }
    void SetIsMainMenu(bool value);
    TzbBarItemLinks* ItemLinks() const { return m_itemLinks.get(); }
    void SetItemLinks(const TzbBarItemLinks& value);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool value);
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& value) { m_name = value; }
    TzbBarDockingStyles NotDocking() const { return m_notDocking; }
    void SetNotDocking(TzbBarDockingStyles value) { m_notDocking = value; }
    bool OneOnRow() const { return m_oneOnRow; }
    void SetOneOnRow(bool value) { m_oneOnRow = value; }
    bool RotateWhenVertical() const { return m_rotateWhenVertical; }
    // Lays the window out again (its captions turn or not).
    void SetRotateWhenVertical(bool value);
    int Row() const { return m_row; }
    void SetRow(int value) { m_row = value < 0 ? 0 : value; }
    bool ShowMark() const { return m_showMark; }
    void SetShowMark(bool value) { ChangerEtRepeindre(m_showMark, value); }
    bool SizeGrip() const { return m_sizeGrip; }
    // Rebuilds a status bar's window.
    void SetSizeGrip(bool value);
    bool UseOwnFont() const { return m_useOwnFont; }
    void SetUseOwnFont(bool value);
    // The bar's font: the manager's, unless set for this bar (which sets UseOwnFont).
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);
    // The manager's font changed: a bar without its own font takes it.
    void ManagerFontChanged();
    bool UseRecentItems() const { return m_useRecentItems; }
    void SetUseRecentItems(bool value);
    bool UseRestSpace() const { return m_useRestSpace; }
    void SetUseRestSpace(bool value) { ChangerEtRepeindre(m_useRestSpace, value); }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    bool WholeRow() const { return m_wholeRow; }
    void SetWholeRow(bool value);

    bool InternallyHidden() const { return m_internallyHidden; }
    void SetInternallyHidden(bool value) { m_internallyHidden = value; }
    bool IsPredefined() const { return m_isPredefined; }
    void SetPredefined(bool value) { m_isPredefined = value; }
    bool LockUpdate() const { return m_lockUpdate; }
    // Sets the bar's redraw lock; unlocking repaints its window.
    void SetLockUpdate(bool value);
    // Set directly by the manager for docked bars.
    void SetLockUpdateField(bool value) { m_lockUpdate = value; }

    // The bar window, nullptr while hidden.
    TCustomzbBarControl* Control() const;
    // DockControl, or the main dock site of DockingStyle.
    TzbDockSite* RealDockControl() const;
    void ChangeDockingStyle(TzbBarDockingStyle style, TzbDockSite* dockControl);
    // The placed dock control the bar stands on turned to another side: the bar
    // takes that side and stays on it.
    void DockSideChanged(TzbBarDockingStyle style);
    int BarNCSizeX(TzbBarDockingStyle style) const;
    int BarNCSizeY(TzbBarDockingStyle style) const;
    // Height of the caption strip of the floating window.
    int CaptionHeight() const;
    bool CanClose() const;
    bool CanReset() const;
    bool IsStatusBar() const;
    bool HasSizeGrip() const;
    bool IsShortCut(TShortCut shortCut);

    // Back to the designed bar (the manager's builder).
    void Reset();
    void ResetWithConfirmation();
    void ResetToolbarClick(TzbBarItem* sender) { (void)sender; ResetWithConfirmation(); }

    // Sub-items to tell when the bar is freed.
    void AddFreeNotification(TzbBarItem* subItem);
    void RemoveFreeNotification(TzbBarItem* subItem);

    void Assign(const TzbBar& source);

    // Values read while the manager loads, applied by its Loaded.
    TzbDockSite* LoadedDockControl() const { return m_loadedDockControl; }
    TzbBarDockingStyle LoadedDockingStyle() const { return m_loadedDockingStyle; }
    bool LoadedVisible() const { return m_loadedVisible; }

private:
    void Modified();
    // Stores a value of the bar's look, repainting the bar when it changes.
    void ChangerEtRepeindre(bool& champ, bool valeur);
    // Stores a value the saved layout keeps, telling the designer when it changes.
    template <typename T>
    void ChangerEtSignaler(T& champ, T valeur)
    {
        if (zbBarChanger(champ, valeur))
            Modified();
    }
    void RefreshCustomizingBarList();
    void DoBarDockingStyleChanged();
    void HideAndShowAgain();

    TzbBars* m_bars;
    std::unique_ptr<TzbBarItemLinks> m_itemLinks;
    bool m_allowClose = true;
    bool m_allowCustomizing = true;
    bool m_allowQuickCustomizing = true;
    bool m_allowReset = true;
    TzbBarBorderStyle m_borderStyle = bbsSingle;
    std::string m_caption;
    TzbDockSite* m_dockControl = nullptr;
    TzbDockSite* m_dockedDockControl = nullptr;
    TzbBarDockingStyle m_dockedDockingStyle = dsTop;
    int m_dockedLeft = 0;
    int m_dockedTop = 0;
    TzbBarDockingStyle m_dockingStyle = dsNone;
    int m_floatLeft = 0;
    int m_floatTop = 0;
    int m_floatClientWidth = 0;
    int m_floatClientHeight = 0;
    bool m_hidden = false;
    bool m_isMainMenu = false;
    bool m_multiLine = false;
    std::string m_name;
    TzbBarDockingStyles m_notDocking;
    bool m_oneOnRow = false;
    bool m_rotateWhenVertical = true;
    int m_row = 0;
    bool m_showMark = true;
    bool m_sizeGrip = true;
    bool m_useOwnFont = false;
    QFont m_font;
    bool m_useRecentItems = true;
    bool m_useRestSpace = false;
    bool m_visible = false;
    bool m_wholeRow = false;

    bool m_changingDockingStyle = false;
    std::vector<TzbBarItem*> m_freeNotificationItems;
    bool m_internallyHidden = false;
    bool m_isPredefined = false;
    TzbDockSite* m_loadedDockControl = nullptr;
    TzbBarDockingStyle m_loadedDockingStyle = dsNone;
    bool m_loadedVisible = false;
    bool m_lockUpdate = false;
};

class TzbBars {
public:
    explicit TzbBars(TzbBarManager* manager);
    ~TzbBars();
    TzbBars(const TzbBars&) = delete;
    TzbBars& operator=(const TzbBars&) = delete;

    TzbBarManager* BarManager() const { return m_manager; }
    int Count() const { return static_cast<int>(m_bars.size()); }
    TzbBar* GetItem(int index) const;
    TzbBar* Items(int index) const { return GetItem(index); }
    TzbBar* operator[](int index) const { return GetItem(index); }
    TzbBar* Add();
    int IndexOf(const TzbBar* bar) const;
    void Move(int curIndex, int newIndex);
    // Frees every bar.
    void Clear();
    void Assign(const TzbBars& source);

    // The main dock site of a side (nullptr for dsNone).
    TzbDockSite* DockControls(TzbBarDockingStyle style) const;
    // Forgets a main dock site that goes away.
    void ClearDockControl(TzbDockSite* control);
    int DockingZoneSize() const { return m_dockingZoneSize; }
    bool Loading() const { return m_loading; }
    void SetLoading(bool value) { m_loading = value; }
    // BaseName followed by 1, 2, 3 ... until no bar has that name.
    std::string GetUniqueToolbarName(const std::string& baseName) const;

private:
    friend class TzbBar;
    TzbBarManager* m_manager;
    std::vector<TzbBar*> m_bars;
    std::array<TzbDockSite*, 5> m_dockControls{};
    int m_dockingZoneSize = 23;
    bool m_loading = false;
};

} // namespace toolbar
