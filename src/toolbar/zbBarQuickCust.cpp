/*
 * Runs the drop-down that opens from a bar's mark, offering the buttons that are hidden or have no
 * room and a submenu to add or remove buttons. CreateWithOwnerBar copies those links into a
 * temporary bar, which the drop-down displays, and Popup places it beside the mark. Opening the
 * submenu rebuilds its rows, and m_rows ties each row to a link of the owner bar; clicks and
 * painting find that link through the current drop-down. One drop-down is current at a time, and
 * BeforeFree undoes the temporary bar, the rows and the handlers.
 */
#include "toolbar/zbBarQuickCust.h"

#include <QCursor>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
QPointer<TzbBarQuickControl>& Courante()
{
    // The guarded pointer becomes null by itself if the window is destroyed by another path.
    static QPointer<TzbBarQuickControl> q;
    return q;
}
// Delay given to the hide timer, leaving the selection time to come back before the drop-down
// closes.
constexpr int kDelaiFermeture = 200;
} // namespace

TzbBarQuickControl* zbBarQuickCustomizationBar()
{
    TzbBarQuickControl* q = Courante().data();
    return q && BarWindowExists(q) ? q : nullptr;
}

// ---- Check rows ----

void TzbBarQuickCustItem::DoClick()
{
    TzbBarButton::DoClick();
    // Looked up after the base click, whose handlers may have closed the drop-down. The rows share
    // one item, so the clicked link is what tells them apart.
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    if (TzbBarItemLink* owner = q ? q->OwnerLinkOfRow(ClickItemLink()) : nullptr)
        owner->SetVisible(!owner->Visible());
}

TzbBarItemLink* TzbBarQuickCustItemControl::GetLinkedItemLink() const
{
    // The shared item has no caption, hint or shortcut of its own to show; the getters below take
    // them from this owner link and return empty values when it is null.
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    return q ? q->OwnerLinkOfRow(Link()) : nullptr;
}

std::string TzbBarQuickCustItemControl::GetCaption() const
{
    TzbBarItemLink* l = GetLinkedItemLink();
    return l ? l->Caption() : std::string();
}

std::string TzbBarQuickCustItemControl::GetHint() const
{
    TzbBarItemLink* l = GetLinkedItemLink();
    return l && l->Item() ? l->Item()->Hint() : std::string();
}

TShortCut TzbBarQuickCustItemControl::GetShortCut() const
{
    TzbBarItemLink* l = GetLinkedItemLink();
    return l && l->Item() ? l->Item()->ShortCut() : 0;
}

void TzbBarQuickCustItemControl::ControlUnclick(bool byMouse)
{
    // The click may destroy this control. The token outlives it and says whether Repaint can still
    // be called, which is needed to show the new check state.
    auto vivant = Alive();
    TzbBarButtonView::ControlUnclick(byMouse);
    if (*vivant)
        Repaint();
}

void TzbBarQuickCustItemControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    if (pt != ptMenu) {
        TzbBarButtonView::Paint(p, r, pt);
        return;
    }
    // The owner's glyph is shown down (or a check without glyph) while its button is on the bar.
    TzbBarItemLink* l = GetLinkedItemLink();
    DrawGlyphAndTextInSubMenu(p, r, l && l->Visible(), true, DrawSelected());
    if (TShortCut sc = GetShortCut()) {
        // Keeps the shortcut text clear of the right edge by the row's height plus 5: a row 22
        // pixels high leaves 27.
        QRect t = r.adjusted(0, 0, -(r.height() + 5), 0);
        DrawItemText(p, ShortCutToText(sc), Flat(), false, false, DrawSelected(), GetEnabled(), 2, t);
    }
}

// ---- The drop-down ----

TzbBarQuickControl::TzbBarQuickControl(TzbBarManager* manager, TzbBar* bar, TzbBarControl* ownerBar)
    : TzbBarControl(manager, bar), m_ownerBar(ownerBar), m_tempBar(bar)
{
    QWidget* forme = manager && manager->MainForm() ? manager->MainForm()->Window() : nullptr;
    // Like a menu window: above everything, never activated, never focused.
    setParent(forme ? forme->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                                                     | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                                                     | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
    // Laid out as one horizontal row, the frame drawn by the drop-down itself.
    SetDockingStyle(dsTop);
    m_hideTimer.SetOnTimer([this] { HideTimerTick(); });
}

TzbBarQuickControl::~TzbBarQuickControl()
{
    // Covers a direct delete. m_freed is set before the call so that the teardown runs only once.
    if (!m_freed) {
        m_freed = true;
        TzbBarQuickControl::BeforeFree();
    }
}

TzbBarQuickControl* TzbBarQuickControl::CreateWithOwnerBar(TzbBarManager* manager, TzbBarControl* ownerBar)
{
    if (!manager || !ownerBar)
        return nullptr;
    ClearInternalItemList();
    TzbBar* owner = ownerBar->Bar();
    TzbBar* temp = manager->Bars()->Add();
    zbBarSetTemporaryBar(temp);
    // Hidden also keeps this bar out of the list that zbBarCreateToolbarsPopupList builds.
    temp->SetHidden(true);
    // Without quick customizing or a mark, the drop-down offers no further drop-down of its own.
    temp->SetAllowQuickCustomizing(false);
    temp->SetShowMark(false);
    temp->SetBorderStyle(bbsNone);
    temp->SetUseRecentItems(false);
    temp->SetFont(owner->Font());
    temp->SetUseOwnFont(owner->UseOwnFont());

    auto* sub = new TzbBarSubItem(manager->MainForm());
    zbBarAddInternalItem(sub);
    sub->SetBarManager(manager);
    sub->SetCaption(zbBarLoadStr(res::AjouterEnleverBoutons));
    sub->SetEnabled(owner->AllowQuickCustomizing());

    TzbBarItemLinks* liens = owner->ItemLinks();
    TzbBarItemLinks* copies = temp->ItemLinks();
    for (int i = 0; i < liens->CanVisibleItemCount(); ++i) {
        TzbBarItemLink* l = liens->CanVisibleItems(i);
        // A link is copied for either of two reasons: it has no visible index, or it has a control
        // whose rectangle is empty because it found no room. With five links of which the last two
        // have empty rectangles, just those two are copied.
        const bool cache = liens->VisibleIndexOf(l) < 0;
        const bool sansPlace = l->Control() && l->ItemRect().isEmpty();
        if (!cache && !sansPlace)
            continue;
        TzbBarItemLink* copie = copies->Add();
        copie->Assign(*l);
        // The copy is shown even when its owner link is hidden, otherwise the drop-down would miss
        // the very buttons it is meant to offer.
        copie->SetVisible(true);
        copie->SetBeginGroup(false);
        copie->SetOriginalItemLink(l);
    }
    TzbBarItemLink* lienSub = copies->Add();
    lienSub->SetItem(sub);
    lienSub->SetBeginGroup(true);

    auto* q = new TzbBarQuickControl(manager, temp, ownerBar);
    q->m_subItem = sub;
    // The handler holds a plain pointer to the drop-down, so BeforeFree has to clear it.
    if (owner->AllowQuickCustomizing())
        sub->OnPopup = [q](TzbBarItem* s) { q->AddRemoveSubItemPopup(s); };
    Courante() = q;
    return q;
}

TzbBarItemLink* TzbBarQuickControl::OwnerLinkOfRow(const TzbBarItemLink* row) const
{
    auto it = m_rows.find(row);
    if (it == m_rows.end())
        return nullptr;
    // The owner link may have gone meanwhile (its bar rebuilt): then the row does nothing.
    return zbBarLinkExists(m_manager, it->second) ? it->second : nullptr;
}

void TzbBarQuickControl::AddRemoveSubItemPopup(TzbBarItem*)
{
    TzbBarControl* ownerBar = m_ownerBar.data();
    if (!m_subItem || !ownerBar || !m_manager)
        return;
    // The rows are built anew at each opening to follow the owner's present links. Rows go first,
    // then the map keyed by their addresses, then the item they display.
    TzbBarItemLinks* lignes = m_subItem->ItemLinks();
    lignes->Clear();
    m_rows.clear();
    ClearInternalItemList();
    delete m_rowItem;
    m_rowItem = new TzbBarQuickCustItem(m_manager->MainForm());
    m_rowItem->SetBarManager(m_manager);

    TzbBar* owner = ownerBar->Bar();
    TzbBarItemLinks* liens = owner->ItemLinks();
    for (int i = 0; i < liens->AvailableItemCount(); ++i) {
        TzbBarItemLink* l = liens->AvailableItems(i);
        // A link whose control refuses customizing gets no row; a link without a control still
        // gets one.
        if (l->Control() && !l->Control()->CanCustomize())
            continue;
        TzbBarItemLink* ligne = lignes->Add();
        ligne->SetItem(m_rowItem);
        if (!l->Glyph().Empty())
            ligne->SetUserGlyph(l->Glyph().Image());
        // Recorded for each row, since OwnerLinkOfRow has no other way back to the owner's link.
        m_rows[ligne] = l;
    }
    auto ajouter = [&](int texte, bool groupe, std::function<void(TzbBarItem*)> clic) {
        auto* b = new TzbBarQuickCustExtButton(m_manager->MainForm());
        zbBarAddInternalItem(b);
        b->SetBarManager(m_manager);
        b->SetCaption(zbBarLoadStr(texte));
        b->OnClick = std::move(clic);
        TzbBarItemLink* lien = lignes->Add();
        lien->SetItem(b);
        lien->SetBeginGroup(groupe);
    };
    // Both the manager and the bar must allow a reset. The customizing entry starts a group only
    // when the reset entry is absent, so a single separator stands before the pair.
    const bool reinit = m_manager->CanReset() && owner->CanReset();
    if (reinit)
        ajouter(res::ReinitialiserBarre, true, [owner](TzbBarItem* s) { owner->ResetToolbarClick(s); });
    if (m_manager->CanCustomize()) {
        // The manager is captured rather than the drop-down, which may be gone when the click's
        // work is done.
        TzbBarManager* m = m_manager;
        ajouter(res::Personnaliser, !reinit, [m](TzbBarItem*) { m->Customizing(true); });
    }
}

void TzbBarQuickControl::Popup(const QRect& mark)
{
    TzbBarControl* owner = m_ownerBar.data();
    m_ownerBounds = mark;
    const int bx = m_manager ? m_manager->BorderSizeX() : 4, by = m_manager ? m_manager->BorderSizeY() : 4;
    // The huge width keeps the entries on one row. The frame counts on both sides: a row of 120 by
    // 22 with borders of 4 gives a window of 128 by 30.
    const QSize s = GetSizeForWidth(dsTop, 32767, QSize()) + QSize(2 * bx, 2 * by);
    const bool vertical = owner && owner->IsRealVertical();
    QPoint pos;
    // Beside a vertical bar the window opens to the right of the mark. Otherwise it opens below,
    // with left edges aligned for a flat floating bar and right edges aligned for the others.
    if (vertical)
        pos = QPoint(RDroite(mark), mark.top());
    else if (owner && owner->DockingStyle() == dsNone && Flat())
        pos = QPoint(mark.left(), RBas(mark));
    else
        pos = QPoint(RDroite(mark) - s.width(), RBas(mark));
    const QRect zone = GetWorkArea(pos);
    if (!zone.isEmpty()) {
        if (vertical) {
            // Too far right, it flips to the other side of the mark: for a mark from 1900 to 1912,
            // a width of 128 and a zone ending at 1920, x becomes 1772.
            if (pos.x() + s.width() > RDroite(zone))
                pos.setX(mark.left() - s.width());
            pos.setY(std::max(pos.y(), zone.top()));
            if (pos.y() + s.height() > RBas(zone))
                pos.setY(RBas(zone) - s.height());
        } else {
            // Sideways the window is only shifted into the zone, but at the bottom it flips above
            // the mark: with the mark from 1050 to 1072, a height of 30 and a zone ending at 1080,
            // y becomes 1020.
            pos.setX(std::max(pos.x(), zone.left()));
            if (pos.x() + s.width() > RDroite(zone))
                pos.setX(RDroite(zone) - s.width());
            if (pos.y() + s.height() > RBas(zone))
                pos.setY(mark.top() - s.height());
        }
    }
    setGeometry(QRect(pos, s));
    // Must follow setGeometry, because ClientArea is computed from the window's current rectangle.
    CalcControlsPositions();
    show();
    zbBarRaise(this);
}

QRect TzbBarQuickControl::ClientArea() const
{
    // The same borders as those added in Popup; if the two differed, the row would no longer fit
    // its window.
    const int bx = m_manager ? m_manager->BorderSizeX() : 4, by = m_manager ? m_manager->BorderSizeY() : 4;
    return InterieurCadre(rect(), QMargins(bx, by, bx, by));
}

QBrush TzbBarQuickControl::GetToolbarBrush() const
{
    if (Flat())
        return QBrush(SysColor(sc::WindowColor));
    return TzbBarControl::GetToolbarBrush();
}

void TzbBarQuickControl::PaintWindow(QPainter& p)
{
    TzbBarControl::PaintWindow(p);
    // The frame of a floating bar, without its caption.
    const QRect r = rect();
    if (Flat()) {
        FrameRect(p, r, zbBarColor(m_manager ? m_manager->FlatToolbarsBorderColor() : 0));
        FrameRect(p, r.adjusted(1, 1, -1, -1), GetToolbarBrush());
    } else {
        DrawEdge(p, r, edge::Raised, edge::Rect);
        // The raised edge covers the two outer pixels, so these rings at 2 and 3 complete a frame
        // of 4.
        FrameRect(p, r.adjusted(2, 2, -2, -2), SysColor(sc::BtnFace));
        FrameRect(p, r.adjusted(3, 3, -3, -3), SysColor(sc::BtnFace));
    }
    // The joint with the owner's mark.
    if (Flat()) {
        const QRect joint = GetOwnerLinkBounds(false);
        if (!joint.isEmpty())
            FillRect(p, joint, GetBarControlOwnerBrush());
    }
}

bool TzbBarQuickControl::NotHandleMouseMove(const QPoint& client) const
{
    // Goes straight to the window class, passing over the rules of TzbBarControl.
    return TCustomzbBarWindow::NotHandleMouseMove(client);
}

void TzbBarQuickControl::WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods)
{
    // Only its entries take a press: the drop-down is never moved or sized.
    if (!InClient(client) || !ItemAtPos(client))
        return;
    TzbBarControl::WMLButtonDown(client, mods);
}

void TzbBarQuickControl::WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods)
{
    if (!InClient(client) || !ItemAtPos(client))
        return;
    TzbBarControl::WMLButtonDblClk(client, mods);
}

void TzbBarQuickControl::HideAll()
{
    // Read before the base call, which may change the active state.
    const bool avaitLeFocus = m_isActive;
    TzbBarControl::HideAll();
    TzbBarControl* owner = m_ownerBar.data();
    // Either window may have gone during the base call, and a teardown already under way must not
    // be started again.
    if (m_closing || !BarWindowExists(this) || !owner || !BarWindowExists(owner))
        return;
    // The press on the mark that closed the drop-down must not open it again.
    if (avaitLeFocus && zbBarLeftButtonPressed()
        && owner->MarkRect().contains(owner->GlobalToClient(QCursor::pos())))
        owner->SetIgnoreMouseClick(true);
    CloseUp();
}

void TzbBarQuickControl::CloseUp()
{
    if (m_closing)
        return;
    TzbBarControl* owner = m_ownerBar.data();
    // With the mark still pressed, only its state is reset and the closing is left to that change;
    // freeing directly would leave the mark pressed. Without a live owner or a pressed mark, the
    // window is freed here.
    if (owner && BarWindowExists(owner) && owner->MarkState() == msPressed)
        owner->SetMarkState(msNone);
    else
        Free();
}

void TzbBarQuickControl::StartHideTimer()
{
    // A timer already running is not restarted, so moving across several other bars does not put
    // off the closing.
    if (!m_hideTimer.Active())
        m_hideTimer.Start(kDelaiFermeture);
}

void TzbBarQuickControl::HideTimerTick()
{
    m_hideTimer.Stop();
    try {
        TzbBarItemControl* sel = m_manager ? m_manager->SelectedItem() : nullptr;
        // Decided on the selection at this moment: with nothing selected, or with the selection
        // back inside the drop-down, it stays open.
        if (sel && GetParentBarForControl(sel) != this)
            CloseUp();
    } catch (...) {
        // The timer's procedure never fails: a close that raised is dropped.
    }
}

void TzbBarQuickControl::BeforeFree()
{
    // Set first, so that HideAll, CloseUp and zbBarCloseQuickCustomization do nothing more when
    // the teardown calls back into them.
    m_closing = true;
    m_hideTimer.Stop();
    if (Courante() == this)
        Courante() = nullptr;
    // Freed by its own bar's links (the manager goes): the bar is already going.
    const bool barreVivante = m_itemLinks && m_itemLinks->BarControl() == this;
    TzbBarControl::BeforeFree();
    // The item may already have been deleted with the internal items, so it is looked up in their
    // list before being touched.
    if (m_subItem && zbBarIsInternalItem(m_subItem))
        m_subItem->OnPopup = nullptr;
    m_rows.clear();
    // While the manager is being destroyed, the row item is left to that destruction.
    if (m_rowItem && (!m_manager || !m_manager->IsDestroying()))
        delete m_rowItem;
    m_rowItem = nullptr;
    // The member is emptied before the bar is deleted, so that a call coming back from the
    // deletion finds nothing to delete.
    TzbBar* temp = m_tempBar;
    m_tempBar = nullptr;
    // Unregistered only if still the registered one, so that another temporary bar is not dropped
    // by mistake.
    if (zbBarIsTemporaryBar(temp))
        zbBarSetTemporaryBar(nullptr);
    // Deleted only when the closing began with the window. When the bar's own destruction brought
    // us here, a delete would be a second one.
    if (temp && barreVivante && m_manager && !m_manager->IsDestroying())
        delete temp;
}

// ---- Unit entry points ----

void zbBarOpenQuickCustomization(TzbBarControl* ownerBar)
{
    if (!ownerBar)
        return;
    // The previous drop-down closes first, because creating a new one replaces both the current
    // pointer and the registered temporary bar.
    if (TzbBarQuickControl* q = zbBarQuickCustomizationBar())
        q->CloseUp();
    TzbBarQuickControl* q = TzbBarQuickControl::CreateWithOwnerBar(ownerBar->BarManager(), ownerBar);
    if (!q)
        return;
    const QRect mark = ownerBar->MarkRect();
    // Popup works in screen coordinates; only the corner is converted, the size stays the same.
    q->Popup(QRect(ownerBar->ClientToGlobal(mark.topLeft()), mark.size()));
}

void zbBarCloseQuickCustomization(TzbBarControl* ownerBar)
{
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    // Another bar's drop-down is left open, and one already closing is not freed twice.
    if (q && q->OwnerBar() == ownerBar && !q->Closing())
        q->Free();
}

void StartHideQuickCustBar(TCustomzbBarControl* selecting)
{
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    // The countdown starts only when the selection goes to another window while the drop-down is
    // not active.
    if (q && !q->IsActive() && q != selecting)
        q->StartHideTimer();
}

void zbBarRegisterQuickCustomizingKinds(bool windows)
{
    // Removed before anything is registered, so the call can be repeated, and with windows false
    // neither kind remains.
    zbBarUnregisterItem(typeid(TzbBarQuickCustItem));
    zbBarUnregisterItem(typeid(TzbBarQuickCustExtButton));
    if (!windows)
        return;
    zbBarRegisterItem<TzbBarQuickCustItem, TzbBarQuickCustItemControl>("TzbBarQuickCustItem", false);
    zbBarRegisterItem<TzbBarQuickCustExtButton, TzbBarQuickCustExtButtonControl>("TzbBarQuickCustExtButton", false);
}

} // namespace toolbar
