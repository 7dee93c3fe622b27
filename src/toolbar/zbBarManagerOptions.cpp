// The manager's options and their effects on the bars, and its font.
#include "toolbar/zbBarManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QFontInfo>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarGroup.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

// ---- Options ----

void TzbBarManager::SetStyle(TzbBarManagerStyle value)
{
    // Setting the current style again does nothing, so the bars are not told twice.
    if (m_style == value)
        return;
    // The flag stays up while the sizes are recalculated and every bar control is told, and comes
    // down before HostBarManagerStyleChanged runs.
    m_changingStyle = true;
    m_style = value;
    switch (value) {
    case bmsStandard: m_beforeFingersSize = 2; m_fingersSize = 9; m_subMenuBeginGroupIndent = 2; break;
    case bmsEnhanced: m_beforeFingersSize = 1; m_fingersSize = 6; m_subMenuBeginGroupIndent = 12; break;
    case bmsFlat: m_beforeFingersSize = 1; m_fingersSize = 6; m_subMenuBeginGroupIndent = 8; break;
    }
    // Runs once the new style is stored and before the bars are told, so that
    // BarManagerStyleChanged finds the new sizes in place.
    CalcButtonsConsts();
    if (m_bars)
        for (int i = 0; i < m_bars->Count(); ++i)
            if (TCustomzbBarControl* w = m_bars->GetItem(i)->Control())
                w->BarManagerStyleChanged();
    m_changingStyle = false;    HostBarManagerStyleChanged();
}

// Derives the button sizes from m_largeIcons, the arrow width and Flat(). A setter that changes
// one of these calls it before repainting, otherwise the bars would be drawn with the old sizes.
void TzbBarManager::CalcButtonsConsts()
{
    // Small icons give a glyph of 16 and a button of 23 by 22; large icons give 32 and 39 by 38.
    m_glyphSize = m_largeIcons ? 32 : 16;
    m_buttonWidth = m_glyphSize + 7;
    m_buttonHeight = m_glyphSize + 6;
    m_realButtonArrowWidth = zbBarRealButtonArrowWidth(m_buttonArrowWidth, m_largeIcons, Flat());
}

void TzbBarManager::CalcMostRecentlyUsedUseCount()
{
    m_mostRecentlyUsedUseCount = zbBarMostRecentlyUsedUseCount(m_mostRecentItemsPercents);
}

void TzbBarManager::RepaintAllBars()
{
    if (!m_bars)
        return;
    // A bar without a control has nothing to draw and is passed over.
    for (int i = 0; i < m_bars->Count(); ++i)
        if (TCustomzbBarControl* w = m_bars->GetItem(i)->Control())
            w->RepaintBar();
}

void TzbBarManager::SetButtonArrowWidth(int value)
{
    // A width below 2 is ignored rather than raised to 2, and the previous width stays.
    if (value < 2 || !zbBarChanger(m_buttonArrowWidth, value))
        return;
    CalcButtonsConsts();
    RepaintAllBars();
}

void TzbBarManager::SetLargeButtonArrowWidth(int value)
{
    if (value < 2 || !zbBarChanger(m_largeButtonArrowWidth, value))
        return;
    RepaintAllBars();
}

TColor TzbBarManager::DockColor() const
{
    // The main form's colour wins only while the automatic mode is on and a main form exists;
    // otherwise the stored colour is used.
    return m_autoDockColor && m_mainForm ? m_mainForm->Color() : m_dockColor;
}

void TzbBarManager::SetDockColor(TColor value)
{
    // An explicit colour ends the automatic mode. The docks are told even when the colour is
    // equal, because leaving that mode can change what DockColor returns.
    m_dockColor = value;
    m_autoDockColor = false;
    for (TzbDockSite* d : m_dockControls)
        d->ColorChanged();
}

void TzbBarManager::SetAutoDockColor(bool value)
{
    // m_dockColor is left alone, so switching the automatic mode off brings back the last explicit
    // colour.
    if (!zbBarChanger(m_autoDockColor, value))
        return;
    for (TzbDockSite* d : m_dockControls)
        d->ColorChanged();
}

void TzbBarManager::SetAutoHideEmptyBars(bool value)
{
    if (!zbBarChanger(m_autoHideEmptyBars, value))
        return;
    // Only switching off needs work here: bars that were hidden internally are released at once.
    if (!value)
        for (int i = 0; i < m_bars->Count(); ++i)
            m_bars->GetItem(i)->SetInternallyHidden(false);
}

// Shared by the two close button options. The option is tested and changed first, so it takes
// effect even when there is no main menu bar to repaint.
void TzbBarManager::ChangerBoutonFermeture(bool& champ, bool valeur)
{
    if (zbBarChanger(champ, valeur) && m_mainMenuBar && m_mainMenuBar->Control())
        m_mainMenuBar->Control()->RepaintBar();
}

void TzbBarManager::SetFlatCloseButton(bool value)
{
    ChangerBoutonFermeture(m_flatCloseButton, value);
}

void TzbBarManager::SetShowCloseButton(bool value)
{
    ChangerBoutonFermeture(m_showCloseButton, value);
}

void TzbBarManager::SetHideFloatingBarsWhenInactive(bool value)
{
    m_hideFloatingBarsWhenInactive = value;
}

void TzbBarManager::SetLargeIcons(bool value)
{
    if (!zbBarChanger(m_largeIcons, value))
        return;
    // The sizes come before the repaint, which relies on them.
    CalcButtonsConsts();
    DesignerModified();
    RepaintAllBars();    UpdateBarManagerOptions();
}

// Common path of the options whose change marks the design as modified and then refreshes the
// manager's options. An equal value stops at the test, so it does not mark the design.
template <typename T>
void TzbBarManager::ChangerOptionAffichee(T& champ, T valeur)
{
    if (!zbBarChanger(champ, valeur))
        return;
    DesignerModified();
    UpdateBarManagerOptions();
}

void TzbBarManager::SetMenuAnimations(TzbBarMenuAnimations value)
{
    ChangerOptionAffichee(m_menuAnimations, value);
}

void TzbBarManager::SetMenusShowRecentItemsFirst(bool value)
{
    ChangerOptionAffichee(m_menusShowRecentItemsFirst, value);
}

void TzbBarManager::SetShowFullMenusAfterDelay(bool value)
{
    ChangerOptionAffichee(m_showFullMenusAfterDelay, value);
}

void TzbBarManager::SetShowHelpButton(bool value)
{
    if (zbBarChanger(m_showHelpButton, value))
        UpdateHelpButton();
}

void TzbBarManager::SetHelpButtonGlyph(const QImage& glyph)
{
    // The glyph is assigned without a comparison, so the help button is updated on each call.
    m_helpButtonGlyph.Assign(glyph);
    UpdateHelpButton();
}

void TzbBarManager::SetShowHint(bool value)
{
    ChangerOptionAffichee(m_showHint, value);
}

void TzbBarManager::SetShowShortCutInHint(bool value)
{
    ChangerOptionAffichee(m_showShortCutInHint, value);
}

void TzbBarManager::SetSunkenBorder(bool value)
{
    if (!zbBarChanger(m_sunkenBorder, value))
        return;
    for (TzbDockSite* d : m_dockControls)
        d->UpdateDock();
}

void TzbBarManager::SetImageListBkColor(TColor value)
{
    if (zbBarChanger(m_imageListBkColor, value))
        RepaintAllBars();
}

void TzbBarManager::SetMostRecentItemsPercents(int value)
{
    // Clamping before the comparison means that 150 becomes 100, and changes nothing if the
    // setting is already 100.
    value = std::clamp(value, 0, 100);
    if (zbBarChanger(m_mostRecentItemsPercents, value))
        CalcMostRecentlyUsedUseCount();
}

void TzbBarManager::SetWaitForDockingTime(int value)
{
    // Zero is accepted and a negative time is ignored. The moving loop starts its dock timer with
    // this delay before a floating bar docks.
    if (value >= 0)
        m_waitForDockingTime = value;
}

void TzbBarManager::SetImages(TCustomImageList* value)
{
    ChangerListeImages(m_images, m_imagesLink, value, 0);
}

void TzbBarManager::SetLargeImages(TCustomImageList* value)
{
    ChangerListeImages(m_largeImages, m_largeImagesLink, value, 1);
}

void TzbBarManager::SetHotImages(TCustomImageList* value)
{
    ChangerListeImages(m_hotImages, m_hotImagesLink, value, 2);
}

// Moves the manager from one image list to another; which is 0 for the normal list, 1 for the
// large and 2 for the hot one. A null value only detaches the old list, and the items are still
// told.
void TzbBarManager::ChangerListeImages(TCustomImageList*& liste, int& lien, TCustomImageList* value, int which)
{
    if (liste == value)
        return;
    if (liste) {
        // The old registration must be undone before lien is overwritten below, since lien is the
        // only handle to it.
        liste->UnRegisterChanges(lien);
        RemoveFreeNotification(liste);
    }
    liste = value;
    if (liste) {
        // The callback captures this, so the registration must not outlive the manager.
        lien = liste->RegisterChanges([this, which] { ImagesChanged(which); });
        FreeNotification(liste);
    }
    ImagesChanged(which);
}

void TzbBarManager::ImagesChanged(int which)
{
    // While loading or being destroyed, the items are left alone.
    if (IsLoading() || IsDestroying())
        return;
    // The previous lock state is kept and put back at the end, so a caller that had already locked
    // updates stays locked.
    bool avant = m_lockUpdate;
    SetLockUpdate(true);
    // The loop walks a copy, so a change to m_items during a notification cannot invalidate the
    // iteration.
    auto items = m_items;
    for (TzbBarItem* item : items) {
        // Only items that draw from the changed list are told; for the normal list, that means an
        // image index of 0 or more.
        if (which == 0 && item->ImageIndex() >= 0)
            item->GlyphChanged();
        else if (which == 1 && item->UseLargeImages())
            item->LargeGlyphChanged();
        else if (which == 2 && item->UseHotImages())
            item->HotGlyphChanged();
    }
    SetLockUpdate(avant);
}

int TzbBarManager::BorderSizeX() const
{
    return zbBarMetrics().cxFrame;
}

int TzbBarManager::BorderSizeY() const
{
    return zbBarMetrics().cyFrame;
}

void TzbBarManager::CreateFlatToolbarsBrushes()
{
    zbBarFlatColors(zbBarSysColor(TzbSysColor::BtnFace), zbBarSysColor(TzbSysColor::BtnShadow),
                    zbBarSysColor(TzbSysColor::Highlight), zbBarSysColor(TzbSysColor::Window), m_flatColors);
}

// ---- Font ----

QFont TzbBarManager::SystemMenuFont()
{
    // The desktop's menu face. Bars and menus were laid out for an 11-pixel
    // face where the desktop's standard menu font is 9 points (12 pixels at
    // 96 dpi): they keep that ratio, so they grow with a larger desktop font.
    QFont f = QApplication::font("QMenu");
    // Qt gives a pixel size of -1 for a font set in points, and QFontInfo then supplies the size
    // in pixels.
    const double pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    // 12 pixels give 11, and 16 give 14.67, rounded to 15. The floor of 1 is there because Qt
    // refuses a pixel size of 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * 11.0 / 12.0))));
    return f;
}

namespace {
QFont PoliceDesMenus()
{
    return TzbBarManager::SystemMenuFont();
}
// Copies the height alone, in the unit the source uses, so the family and style of f are kept.
void CopierHauteur(QFont& f, const QFont& source)
{
    if (source.pixelSize() > 0)
        f.setPixelSize(source.pixelSize());
    else
        f.setPointSizeF(source.pointSizeF());
}
} // namespace

void TzbBarManager::AssignFont()
{
    // While this flag is up, a call to SetFont leaves m_useSystemFont as it is.
    m_internalFontChange = true;
    // The system font replaces the whole font; a scaled font takes only the menu height. With
    // neither option, the font is unchanged but the bars are still told.
    if (m_useSystemFont)
        m_font = PoliceDesMenus();
    else if (m_scaled)
        CopierHauteur(m_font, PoliceDesMenus());
    FontChanged();
    m_internalFontChange = false;
}

void TzbBarManager::SetFont(const QFont& font)
{
    m_font = font;
    // A font set from outside ends the use of the system font. If scaling is on, its own height
    // gives way to the menu font's.
    if (!m_internalFontChange) {
        m_useSystemFont = false;
        if (m_scaled)
            CopierHauteur(m_font, PoliceDesMenus());
    }
    FontChanged();
}

void TzbBarManager::FontChanged()
{
    // Without bars, the popup menus are not told either.
    if (!m_bars)
        return;
    for (int i = 0; i < m_bars->Count(); ++i)
        m_bars->GetItem(i)->ManagerFontChanged();
    for (TzbBarPopupMenu* p : m_popupMenus)
        p->ManagerFontChanged();
}

void TzbBarManager::SystemFontChanged()
{
    // A font that is neither the system's nor scaled does not depend on the desktop.
    if (m_useSystemFont || m_scaled)
        AssignFont();
}

void TzbBarManager::SetScaled(bool value)
{
    if (!zbBarChanger(m_scaled, value))
        return;
    // The system font already has the menu height, so only a custom font needs adjusting.
    // Switching scaling off keeps the height last applied.
    if (m_scaled && !m_useSystemFont)
        AssignFont();
}

void TzbBarManager::SetUseSystemFont(bool value)
{
    // Switching off keeps the current font until SetFont gives another.
    if (zbBarChanger(m_useSystemFont, value) && value)
        AssignFont();
}

} // namespace toolbar
