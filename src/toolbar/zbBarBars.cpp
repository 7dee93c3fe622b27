/*
 * Keeps the stored state of each bar and turns changes of it into work on the bar's window.
 * SetVisible is the centre: it creates the window through the item links, shows it docked or
 * floating, and frees it again, and setters that need a new window hide the bar and show it again.
 * Docking is held as a side plus an optional placed site, two values whose setters call each other
 * under a guard flag. While the manager loads, visibility and docking values are only set aside.
 * The collection owns its bars and its main dock sites.
 */
#include "toolbar/zbBarBars.h"

#include <QFontMetrics>

#include <algorithm>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

void RepeindreBarre(TCustomzbBarControl* controle)
{
    if (controle)
        controle->RepaintBar();
}

} // namespace

// ============================================================================
// TzbBar
// ============================================================================

TzbBar::TzbBar(TzbBars* bars) : m_bars(bars)
{
    // The bar enters the collection first, so OnBarAdd and Modified below already find it there
    // with a valid Index.
    bars->m_bars.push_back(this);
    m_itemLinks = std::make_unique<TzbBarItemLinks>(bars->BarManager(), this);
    TzbBarManager* m = bars->BarManager();
    m_itemLinks->OnChange = [this] { Modified(); };
    if (m)
        m_font = m->Font();
    // Bars made while the manager loads are announced neither to OnBarAdd nor to the designer.
    if (m && !m->IsLoading()) {
        if (m->OnBarAdd)
            m->OnBarAdd(m, this);
        Modified();
    }
}

// Teardown runs in a fixed order: the handlers hear of the bar while it is still whole, then the
// window goes, then the sub-items are told, and last the links are freed and the collection entry
// removed. The window has to go before the links, because Control reaches it through them.
TzbBar::~TzbBar()
{
    TzbBarManager* m = BarManager();
    const bool managerGoes = m && m->IsDestroying();
    if (!managerGoes && m) {
        Modified();
        if (m->OnBarDelete)
            m->OnBarDelete(m, this);
    }
    SetVisible(false);
    // Works on a copy, so an item that calls RemoveFreeNotification while being told does not
    // disturb the loop. The items are told in reverse order of registration.
    auto items = m_freeNotificationItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        (*it)->ObjectNotification(nullptr, opRemove);
    m_freeNotificationItems.clear();
    if (m && m->MainMenuBar() == this)
        m->SetMainMenuBar(nullptr);
    m_itemLinks.reset();
    auto& liste = m_bars->m_bars;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

TzbBarManager* TzbBar::BarManager() const
{
    return m_bars->BarManager();
}

int TzbBar::Index() const
{
    return m_bars->IndexOf(this);
}

void TzbBar::SetIndex(int value)
{
    m_bars->Move(Index(), value);
}

void TzbBar::Modified()
{
    TzbBarManager* m = BarManager();
    // Silent while the collection's own loading flag is set; this flag is separate from the
    // manager's IsLoading.
    if (m && !m_bars->Loading())
        m->DesignerModified();
}

void TzbBar::RefreshCustomizingBarList()
{
    UpdateCustomizingBars(this);
}

TCustomzbBarControl* TzbBar::Control() const
{
    // The links are missing early in the constructor and late in the destructor; the bar then
    // counts as having no window.
    return m_itemLinks ? m_itemLinks->BarControl() : nullptr;
}

// A placed site wins over the side. Without one, the main site of the current side is used, and a
// floating bar (dsNone) gets nullptr.
TzbDockSite* TzbBar::RealDockControl() const
{
    if (m_dockControl)
        return m_dockControl;
    return m_bars->DockControls(m_dockingStyle);
}

void TzbBar::SetAllowClose(bool value)
{
    if (!zbBarChanger(m_allowClose, value))
        return;
    // Only a floating window is repainted here; a docked one is left as it is.
    if (Control() && m_dockingStyle == dsNone)
        Control()->RepaintBar();
    RefreshCustomizingBarList();
}

void TzbBar::SetAllowQuickCustomizing(bool value)
{
    if (!zbBarChanger(m_allowQuickCustomizing, value))
        return;
    if (Control() && BarManager() && BarManager()->Style() != bmsStandard)
        Control()->RepaintBar();
}

void TzbBar::SetBorderStyle(TzbBarBorderStyle value)
{
    if (zbBarChanger(m_borderStyle, value))
        HideAndShowAgain();
}

// Replaces the window by a new one, for settings that a repaint does not cover. A hidden bar is
// left alone, since its next window reads the new values anyway. OnBarVisibleChange can fire
// twice, once for each half.
void TzbBar::HideAndShowAgain()
{
    if (!Control())
        return;
    SetVisible(false);
    SetVisible(true);
}

void TzbBar::SetCaption(const std::string& value)
{
    if (m_caption == value)
        return;
    // Captions are unique within the collection: a caption another bar already has is refused
    // silently, and the old one stays.
    for (TzbBar* b : m_bars->m_bars)
        if (b != this && b->m_caption == value)
            return;
    m_caption = value;
    if (Control())
        Control()->CaptionChanged();
    TzbBarManager* m = BarManager();
    // A bar without a name takes its first accepted caption as its name. If another bar is already
    // named "Tools", the caption "Tools" gives the name "Tools1", or "Tools2" when that is taken
    // too. Later caption changes leave the name alone.
    if (m_name.empty() && !(m && m->IsLoading())) {
        bool pris = std::any_of(m_bars->m_bars.begin(), m_bars->m_bars.end(),
                                [&](TzbBar* b) { return b != this && b->m_name == value; });
        m_name = pris ? m_bars->GetUniqueToolbarName(value) : value;
    }
    RefreshCustomizingBarList();
    Modified();
}

void TzbBar::SetDockControl(TzbDockSite* value)
{
    if (m_dockControl == value)
        return;
    TzbBarManager* m = BarManager();
    if (value && value->BarManager() != m)
        return;
    if (m && m->IsLoading()) {
        m_loadedDockControl = value;
        return;
    }
    bool remontrer = false;
    // The window is rebuilt when the bar goes to a given site or leaves a placed one. Going from a
    // main site to nullptr keeps it, as RealDockControl then falls back to the main site of the
    // current side.
    if (Control() && (value != nullptr || (m_dockControl && !m_dockControl->IsMain()))) {
        remontrer = true;
        SetVisible(false);
    }
    m_dockControl = value;
    m_itemLinks->SetRecentItemCount(-1);
    // The site dictates the side. With the flag up, the nested SetDockingStyle stores the side
    // without clearing the site just set and without sending its own notification. For a visible
    // bar moved to a left site, that is one hide, one show and one DoBarDockingStyleChanged.
    if (!m_changingDockingStyle && value) {
        m_changingDockingStyle = true;
        SetDockingStyle(value->DockingStyle());
        m_changingDockingStyle = false;
    }
    if (remontrer)
        SetVisible(true);
    if (!m_changingDockingStyle)
        DoBarDockingStyleChanged();
}

void TzbBar::SetDockingStyle(TzbBarDockingStyle value)
{
    TzbBarManager* m = BarManager();
    // Tested before the comparison below, so a loaded side is recorded even when it equals the
    // current one.
    if (m && m->IsLoading()) {
        m_loadedDockingStyle = value;
        return;
    }
    if (m_dockingStyle == value)
        return;
    bool remontrer = false;
    if (Control()) {
        remontrer = true;
        SetVisible(false);
    }
    m_dockingStyle = value;
    // Choosing a side directly drops any placed site, so the bar goes to the main site of that
    // side or floats. The window is already gone here, so the nested call neither hides nor shows
    // anything.
    if (!m_changingDockingStyle) {
        m_changingDockingStyle = true;
        SetDockControl(nullptr);
        m_changingDockingStyle = false;
    }
    m_itemLinks->SetRecentItemCount(-1);
    if (remontrer)
        SetVisible(true);
    if (!m_changingDockingStyle)
        DoBarDockingStyleChanged();
}

void TzbBar::DoBarDockingStyleChanged()
{
    if (TzbBarManager* m = BarManager())
        m->DoBarDockingStyleChanged(this);
}

void TzbBar::ChangeDockingStyle(TzbBarDockingStyle style, TzbDockSite* dockControl)
{
    // A main site is expressed as a side with no placed site. Docking a floating bar at the main
    // top site thus becomes SetDockingStyle(dsTop), while a newly given placed site goes to
    // SetDockControl, which takes the side from the site and not from the style argument.
    if (dockControl && dockControl->IsMain())
        dockControl = nullptr;
    if (style == m_dockingStyle || (dockControl && dockControl != m_dockControl))
        SetDockControl(dockControl);
    else
        SetDockingStyle(style);
}

void TzbBar::DockSideChanged(TzbBarDockingStyle style)
{
    if (!m_dockControl || m_dockingStyle == style || style == dsNone)
        return;
    // Writes the field directly, because SetDockingStyle would clear the dock control and take the
    // bar off the site that just turned.
    m_dockingStyle = style;
    m_itemLinks->SetRecentItemCount(-1);
    DoBarDockingStyleChanged();
}

void TzbBar::SetDockedDockControl(TzbDockSite* value)
{
    if (m_dockedDockControl == value)
        return;
    if (value && value->BarManager() != BarManager())
        return;
    m_dockedDockControl = value;
    Modified();
}

void TzbBar::SetIsMainMenu(bool value)
{
    if (m_isMainMenu == value)
        return;
    TzbBarManager* m = BarManager();
    // The previous lock state is restored at the end, not simply cleared. When the nested call for
    // the old main menu bar returns, the manager therefore stays locked until this outer call is
    // done.
    bool verrou = m ? m->LockUpdate() : false;
    if (m)
        m->SetLockUpdate(true);
    if (value) {
        // At most one bar is the manager's main menu, so the old one gives up the role before this
        // one takes it.
        if (m && m->MainMenuBar() && m->MainMenuBar() != this)
            m->MainMenuBar()->SetIsMainMenu(false);
        m_isMainMenu = true;
        if (m)
            m->SetMainMenuBar(this);
        m_wholeRow = true;
        m_multiLine = true;
    } else {
        m_isMainMenu = false;
        if (m && m->MainMenuBar() == this)
            m->SetMainMenuBar(nullptr);
        // Both options are cleared whatever they were before the bar became the main menu.
        m_multiLine = false;
        m_wholeRow = false;
    }
    if (m && !m->IsLoading() && Control() && m_dockingStyle != dsNone)
        Control()->RepaintBar();
    if (m)
        m->SetLockUpdate(verrou);
    RefreshCustomizingBarList();
}

void TzbBar::SetItemLinks(const TzbBarItemLinks& value)
{
    m_itemLinks->Assign(value);
}

void TzbBar::SetMultiLine(bool value)
{
    // A main menu bar stays multi-line; a request to turn that off is ignored.
    if (m_multiLine == value || (!value && m_isMainMenu))
        return;
    m_multiLine = value;
    if (Control() && m_dockingStyle != dsNone)
        Control()->RepaintBar();
}

void TzbBar::SetUseRecentItems(bool value)
{
    if (!zbBarChanger(m_useRecentItems, value))
        return;
    m_itemLinks->SetUseRecentItems(value);
    RepeindreBarre(Control());
}

void TzbBar::ChangerEtRepeindre(bool& champ, bool valeur)
{
    if (zbBarChanger(champ, valeur))
        RepeindreBarre(Control());
}

void TzbBar::SetWholeRow(bool value)
{
    if (!zbBarChanger(m_wholeRow, value))
        return;
    if (m_dockingStyle != dsNone)
        HideAndShowAgain();
}

void TzbBar::SetUseOwnFont(bool value)
{
    if (!zbBarChanger(m_useOwnFont, value))
        return;
    // The flag is already false here, which lets ManagerFontChanged take the manager's font.
    // Turning the flag on keeps the current font as the bar's own.
    if (!value)
        ManagerFontChanged();
}

void TzbBar::SetFont(const QFont& font)
{
    m_font = font;
    m_useOwnFont = true;
    if (Control())
        Control()->FontChanged();
}

void TzbBar::ManagerFontChanged()
{
    TzbBarManager* m = BarManager();
    if (m_useOwnFont || !m)
        return;
    m_font = m->Font();
    if (Control())
        Control()->FontChanged();
}

void TzbBar::SetLockUpdate(bool value)
{
    if (!zbBarChanger(m_lockUpdate, value))
        return;
    if (Control())
        Control()->SetLockUpdate(value);
}

void TzbBar::SetVisible(bool value)
{
    TzbBarManager* m = BarManager();
    // A manager being destroyed gets no new windows, but hiding still passes. While loading, the
    // wanted value is recorded even when it equals the current one.
    if ((value && m && m->IsDestroying()) || value == m_visible) {
        if (m && m->IsLoading())
            m_loadedVisible = value;
        return;
    }
    m_internallyHidden = false;
    if (m && m->IsLoading()) {
        m_loadedVisible = value;
        return;
    }
    // The position has to be saved now, since the window is freed further down.
    if (!value && Control())
        Control()->SavePos();
    m_visible = value;
    if (value) {
        if (TCustomzbBarControl* w = m_itemLinks->CreateBarControl()) {
            if (m_dockingStyle != dsNone) {
                w->ShowDocked();
            } else {
                TCustomForm* f = m ? m->MainForm() : nullptr;
                // A floating bar gets its window even when it may not be seen yet. It shows only
                // if the main form is visible and, where floating bars hide with an inactive form,
                // the form is active or customizing is on.
                bool montrer = f && f->Visible()
                    && (!m->HideFloatingBarsWhenInactive() || f->Active() || m->IsCustomizing());
                w->ShowFloating(montrer);
            }
        }
    } else {
        m_itemLinks->FreeBarControl();
    }
    if (m && m->IsCustomizing())
        RefreshCustomizingBarList();
    if (m && !m->IsDestroying() && m->OnBarVisibleChange)
        m->OnBarVisibleChange(m, this);
    Modified();
}

// Width the window needs around its items, for the given side. A single border at the top or
// bottom adds the fingers at the bar's end plus 4: with 6 for the fingers, 10 pixels. At the left
// or right the fingers count in BarNCSizeY instead, leaving 4 here.
int TzbBar::BarNCSizeX(TzbBarDockingStyle style) const
{
    const TzbBarMetrics& sm = zbBarMetrics();
    TzbBarManager* m = BarManager();
    bool flat = m && m->Flat();
    int fingers = m ? m->FingersSize() : 6;
    switch (style) {
    case dsNone:
        return 2 * sm.cxFrame + (flat ? 0 : 8);
    case dsTop:
    case dsBottom:
        if (m_borderStyle == bbsSingle)
            return fingers + 4;
        return HasSizeGrip() ? sm.cxHScroll : 0;
    case dsLeft:
    case dsRight:
        if (m_borderStyle == bbsSingle)
            return 4;
        return HasSizeGrip() ? sm.cxHScroll : 0;
    }
    return 0;
}

int TzbBar::CaptionHeight() const
{
    // The system's small caption, taller when the bar's font needs it.
    return std::max(zbBarMetrics().cySmCaption, QFontMetrics(m_font).height() + 2);
}

int TzbBar::BarNCSizeY(TzbBarDockingStyle style) const
{
    const TzbBarMetrics& sm = zbBarMetrics();
    TzbBarManager* m = BarManager();
    bool flat = m && m->Flat();
    int fingers = m ? m->FingersSize() : 6;
    switch (style) {
    case dsNone:
        // Unlike the width, a floating window's height also includes its caption strip.
        return 2 * sm.cyFrame + CaptionHeight() + (flat ? 0 : 3);
    case dsTop:
    case dsBottom:
        if (m_borderStyle == bbsSingle)
            return 4;
        return IsStatusBar() ? 2 : 0;
    case dsLeft:
    case dsRight:
        return m_borderStyle == bbsSingle ? fingers + 4 : 0;
    }
    return 0;
}

bool TzbBar::CanClose() const
{
    // A hidden bar has no window to ask, so the caption test applies only to a visible one.
    return m_allowClose && !m_isMainMenu && (!Control() || Control()->HasCaption());
}

bool TzbBar::CanReset() const
{
    return m_isPredefined && m_allowReset;
}

bool TzbBar::IsStatusBar() const
{
    // There is no status bar flag: a borderless bar is one for as long as it is docked at the
    // bottom.
    return m_borderStyle == bbsNone && m_dockingStyle == dsBottom;
}

bool TzbBar::HasSizeGrip() const
{
    TzbBarManager* m = BarManager();
    TCustomForm* f = m ? m->MainForm() : nullptr;
    // A maximized main form has no grip, nor has a bar whose window is not at the bottom edge.
    // Without a window, the edge test counts as passed.
    return IsStatusBar() && m_sizeGrip && !(f && f->Maximized()) && (!Control() || Control()->AtBottomEdge());
}

void TzbBar::SetSizeGrip(bool value)
{
    if (!zbBarChanger(m_sizeGrip, value))
        return;
    if (IsStatusBar() && Control())
        Control()->RepaintBar();
}

void TzbBar::SetRotateWhenVertical(bool value)
{
    if (!zbBarChanger(m_rotateWhenVertical, value))
        return;
    if (Control())
        Control()->FontChanged();
}

bool TzbBar::IsShortCut(TShortCut shortCut)
{
    return m_itemLinks->IsShortCut(shortCut);
}

void TzbBar::AddFreeNotification(TzbBarItem* subItem)
{
    // Null and repeated items are ignored, so the destructor tells each item once.
    if (subItem && std::find(m_freeNotificationItems.begin(), m_freeNotificationItems.end(), subItem)
            == m_freeNotificationItems.end())
        m_freeNotificationItems.push_back(subItem);
}

void TzbBar::RemoveFreeNotification(TzbBarItem* subItem)
{
    auto& l = m_freeNotificationItems;
    l.erase(std::remove(l.begin(), l.end(), subItem), l.end());
}

void TzbBar::Assign(const TzbBar& s)
{
    SetAllowClose(s.m_allowClose);
    SetAllowCustomizing(s.m_allowCustomizing);
    SetAllowQuickCustomizing(s.m_allowQuickCustomizing);
    SetAllowReset(s.m_allowReset);
    SetCaption(s.m_caption);
    SetDockedDockControl(s.m_dockedDockControl);
    m_dockedDockingStyle = s.m_dockedDockingStyle;
    SetDockedLeft(s.m_dockedLeft);
    SetDockedTop(s.m_dockedTop);
    SetFloatLeft(s.m_floatLeft);
    SetFloatTop(s.m_floatTop);
    SetFloatClientWidth(s.m_floatClientWidth);
    SetFloatClientHeight(s.m_floatClientHeight);
    SetHidden(s.m_hidden);
    // Has to come before SetWholeRow, because changing the main menu role overwrites the whole-row
    // option.
    SetIsMainMenu(s.m_isMainMenu);
    SetItemLinks(*s.m_itemLinks);
    SetNotDocking(s.m_notDocking);
    SetOneOnRow(s.m_oneOnRow);
    SetRotateWhenVertical(s.m_rotateWhenVertical);
    SetRow(s.m_row);
    SetWholeRow(s.m_wholeRow);
    // A dock control of the copy's manager is refused by the setter: the form's edge is kept then.
    ChangeDockingStyle(s.m_dockingStyle, s.m_dockControl);
    SetUseRecentItems(s.m_useRecentItems);
    SetUseRestSpace(s.m_useRestSpace);
    if (s.m_useOwnFont)
        SetFont(s.m_font);
    // SetFont above turns the own-font flag on; for a source without an own font, this call
    // returns the bar to its manager's font.
    SetUseOwnFont(s.m_useOwnFont);
    // Comes last, so a bar that was hidden builds its window once, from the finished settings.
    SetVisible(s.m_visible);
}

// ============================================================================
// TzbBars
// ============================================================================

TzbBars::TzbBars(TzbBarManager* manager) : m_manager(manager)
{
    TzbBarWindowFactory* f = zbBarWindowFactory();
    for (TzbBarDockingStyle s : {dsLeft, dsTop, dsRight, dsBottom}) {
        // Without a factory, or when it returns nullptr, a plain dock site takes the side, so each
        // of the four sides has one.
        TzbDockSite* d = f ? f->CreateDockControl(*manager, s) : nullptr;
        if (!d)
            d = new TzbDockSite(nullptr, manager, s, true);
        m_dockControls[s] = d;
    }
}

TzbBars::~TzbBars()
{
    // The bars go first, as their windows may still stand on the dock sites deleted below.
    Clear();
    for (auto& d : m_dockControls) {
        TzbDockSite* c = d;
        // The slot is emptied before the delete, so DockControls no longer hands out a site that
        // is being destroyed.
        d = nullptr;
        delete c;
    }
}

TzbBar* TzbBars::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_bars[static_cast<size_t>(index)];
}

TzbBar* TzbBars::Add()
{
    return new TzbBar(this);
}

int TzbBars::IndexOf(const TzbBar* bar) const
{
    return zbBarIndexOf(m_bars, bar);
}

void TzbBars::Move(int curIndex, int newIndex)
{
    zbBarMoveElement(m_bars, curIndex, newIndex);
}

void TzbBars::Clear()
{
    // The loop ends because each bar's destructor removes the bar from this list.
    while (!m_bars.empty())
        delete m_bars.back();
}

void TzbBars::Assign(const TzbBars& source)
{
    // The source must be another collection, since the target is emptied before anything is
    // copied.
    Clear();
    for (TzbBar* b : source.m_bars)
        Add()->Assign(*b);
}

TzbDockSite* TzbBars::DockControls(TzbBarDockingStyle style) const
{
    return style == dsNone ? nullptr : m_dockControls[style];
}

void TzbBars::ClearDockControl(TzbDockSite* control)
{
    for (auto& d : m_dockControls)
        if (d == control)
            d = nullptr;
}

std::string TzbBars::GetUniqueToolbarName(const std::string& baseName) const
{
    // A number is appended even when the bare base name is free. The search ends because the bars
    // are finite: with "Bar1" and "Bar2" taken, "Bar" gives "Bar3".
    for (int i = 1;; ++i) {
        std::string nom = baseName + std::to_string(i);
        if (std::none_of(m_bars.begin(), m_bars.end(), [&](TzbBar* b) { return b->Name() == nom; }))
            return nom;
    }
}

// ============================================================================
// TzbDockSite
// ============================================================================

TzbDockSite::TzbDockSite(TComponent* owner, TzbBarManager* manager, TzbBarDockingStyle style, bool isMain)
    : TComponent(owner), m_manager(manager), m_style(style), m_isMain(isMain)
{
    // The site registers itself with its manager, and its destructor takes it off again; a site
    // without a manager does neither.
    if (m_manager)
        m_manager->AddDockControl(this);
}

TzbDockSite::~TzbDockSite()
{
    if (m_manager)
        m_manager->RemoveDockControl(this);
}

void TzbDockSite::SetBarManager(TzbBarManager* manager)
{
    if (zbBarRattacher(m_manager, manager, [this](TzbBarManager* m) { m->RemoveDockControl(this); },
                       [this](TzbBarManager* m) { m->AddDockControl(this); }))
        BarManagerChanged();
}

} // namespace toolbar
