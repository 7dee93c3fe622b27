// The sub-item control (menu entries that open a menu after their delay) and the
// container control of list items.
#include "toolbar/zbBarItemView.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ============================================================================
// TzbBarSubItemView
// ============================================================================

namespace {
// The one delayed request shared by all sub-item views: which view waits, and whether it is to
// open (ouvrir true) or close its menu. A null controle means nothing waits.
struct Attente {
    TzbBarSubItemView* controle = nullptr;
    bool ouvrir = false;
    std::unique_ptr<TzbBarTimer> minuterie;
};
Attente& EnAttente()
{
    static Attente a;
    return a;
}
void TopAttente()
{
    Attente& a = EnAttente();
    // The timer is stopped so that a request runs once. The request is copied and emptied before
    // the call, because what runs below may queue a new one, which must not be wiped afterwards.
    a.minuterie->Stop();
    TzbBarSubItemView* c = a.controle;
    bool ouvrir = a.ouvrir;
    a.controle = nullptr;
    if (!c)
        return;
    try {
        if (ouvrir)
            c->ControlActivate(true);
        else
            c->ControlInactivate(true);
    } catch (...) {
    }
}
void Attendre(TzbBarSubItemView* c, bool ouvrir)
{
    Attente& a = EnAttente();
    if (!a.minuterie)
        a.minuterie = std::make_unique<TzbBarTimer>(TopAttente);
    // Overwrites an earlier request, so at most one view waits at a time and the last caller wins.
    a.controle = c;
    a.ouvrir = ouvrir;
    a.minuterie->Start(400);
}
} // namespace

void TzbBarSubItemView::CancelPending(TzbBarSubItemView* c)
{
    Attente& a = EnAttente();
    // A null c cancels whatever waits; a given view cancels only its own request and leaves
    // another's running.
    if (a.controle && (!c || a.controle == c)) {
        a.controle = nullptr;
        if (a.minuterie)
            a.minuterie->Stop();
    }
}

TzbBarSubItemView* TzbBarSubItemView::PendingControl()
{
    return EnAttente().controle;
}

void TzbBarSubItemView::FreePendingTimer()
{
    Attente& a = EnAttente();
    a.controle = nullptr;
    a.minuterie.reset();
}

TzbBarSubItemView::TzbBarSubItemView(TzbBarItemLink* link) : TzbBarItemViewOf(link) {}

TzbBarSubItemView::~TzbBarSubItemView()
{
    // The shared request holds a bare pointer, so it must let go of this view before the view
    // dies.
    CancelPending(this);
    TzbBarItem* item = TzbBarSubItemControl::Item();
    if (item && !item->IsDestroying())
        if (TzbBarSubMenuControl* menu = GetSubMenuControl(); menu && menu->m_subItem == this) {
            // Untied before Hide, so that the closing menu does not reach back into a view under
            // destruction.
            menu->m_subItem = nullptr;
            menu->Hide();
        }
    // An item being destroyed can no longer name its menu, which may still be shown
    // and repainted while the item's links go: it must not keep this view.
    for (TCustomzbBarControl* c : BarControls())
        if (auto* menu = dynamic_cast<TzbBarSubMenuControl*>(c); menu && menu->m_subItem == this)
            menu->m_subItem = nullptr;
}

TCustomzbBarSubItem* TzbBarSubItemView::SubItem() const
{
    return dynamic_cast<TCustomzbBarSubItem*>(TzbBarSubItemControl::Item());
}

TzbBarSubMenuControl* TzbBarSubItemView::GetSubMenuControl() const
{
    TCustomzbBarSubItem* s = SubItem();
    if (!s || !s->ItemLinks())
        return nullptr;
    auto* m = dynamic_cast<TzbBarSubMenuControl*>(s->ItemLinks()->BarControl());
    return BarWindowExists(m) ? m : nullptr;
}

TzbBarSubMenuControl* TzbBarSubItemView::CreateSubMenuControl()
{
    TCustomzbBarSubItem* s = SubItem();
    if (!s)
        return nullptr;
    return dynamic_cast<TzbBarSubMenuControl*>(s->ItemLinks()->CreateBarControl());
}

TCustomzbBarWindow* TzbBarSubItemView::GetOwnedBarControl() const
{
    TzbBarSubMenuControl* m = GetSubMenuControl();
    // An item can have several links, hence several views, but its links have one menu: only the
    // view that opened it owns it.
    return m && m->m_subItem == this ? m : nullptr;
}

int TzbBarSubItemView::GetDefaultHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (!w || !m || !s)
        return 0;
    if (!w->IsToolbar())
        return w->TextSize() + (Flat() ? 2 : 0);
    // With both image and caption, the larger of the button and the text line wins: button 22 and
    // text size 18 give 22. On a vertical bar GetWidth returns this value, hence ButtonWidth.
    const bool image = ImageExists();
    int h = 0;
    if (image || !s->ShowCaption())
        h = w->IsVertical() ? m->ButtonWidth() : m->ButtonHeight();
    if (!image || s->ShowCaption())
        h = std::max(h, w->TextSize());
    return h;
}

int TzbBarSubItemView::WidestText(const QWidget* w, const TCustomzbBarSubItem* s) const
{
    // The widest text is kept until the texts change (their version) or the window's font does; a
    // negative m_widest forces a measure.
    if (m_widest < 0 || m_widestVersion != s->VersionTextesLargeur() || m_widestFont != w->font()) {
        m_widest = 0;
        for (const std::string& t : s->TextesLargeur())
            m_widest = std::max(m_widest, TextWidth(w, t));
        m_widestVersion = s->VersionTextesLargeur();
        m_widestFont = w->font();
    }
    return m_widest;
}

int TzbBarSubItemView::GetDefaultWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (!w || !m || !s)
        return 0;
    int texte = TextWidth(w, DisplayCaption());
    // A menu row leaves room on both sides of the text: text 80 and text size 20 give 80 + 40 + 3
    // = 123, and 132 when flat.
    if (!w->IsToolbar())
        return texte + 2 * w->TextSize() + 3 + (Flat() ? 9 : 0);
    if (!s->TextesLargeur().empty())
        texte = std::max(texte, WidestText(w, s));
    auto* t = dynamic_cast<TzbBarControl*>(w);
    const bool menuPrincipal = t && t->IsMainMenu();
    // Without an image, text 60 and a margin of 8 on each side give 76. Outside the main menu half
    // the text size is added for the arrow, so a text size of 20 ends at 86.
    const int decalage = Flat() && menuPrincipal ? 8 : QFontMetrics(w->font()).height() / 2;
    const bool image = ImageExists();
    int largeur;
    if (image || !s->ShowCaption())
        largeur = (s->ShowCaption() ? texte : 0) + (w->IsVertical() ? m->ButtonHeight() : m->ButtonWidth()) + 4;
    else
        largeur = texte + 2 * decalage;
    if (!menuPrincipal)
        largeur += w->TextSize() / 2;
    return largeur;
}

int TzbBarSubItemView::GetHeight() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical() ? GetDefaultWidth() : GetDefaultHeight();
}

int TzbBarSubItemView::GetWidth() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical() ? GetDefaultHeight() : GetDefaultWidth();
}

void TzbBarSubItemView::ControlActivate(bool immediately)
{
    if (!HasSubMenu())
        return;
    TzbBarItem* item = TzbBarSubItemControl::Item();
    if (!item)
        return;
    // The menu may already be open through another link to the same item. If this link is the
    // current one there is nothing to open; otherwise the other view closes it first, as
    // OpenImmediately gives up while a menu exists.
    if (GetSubMenuControl()) {
        TzbBarItemLink* cur = item->CurItemLink();
        if (!cur || cur == Link()) {
            CancelPending(this);
            return;
        }
        if (auto* autre = dynamic_cast<TzbBarSubItemView*>(cur->Control()))
            autre->ControlInactivate(true);
    }
    TzbBarSubItemControl::ControlActivate();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    if (!GetEnabled() && !customizing)
        return;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    // On a toolbar the menu opens without delay, but outside customizing only when the bar is
    // active, so an inactive bar opens nothing.
    if (w->IsToolbar()) {
        if (!customizing && !w->IsActive())
            return;
        immediately = true;
    }
    if (!immediately && !customizing) {
        TzbBarSubItemView* attente = PendingControl();
        // Attendre is about to overwrite the shared request, so a view waiting in another window
        // is closed now instead of being forgotten.
        if (attente && attente != this && attente->Window() != w) {
            try {
                attente->ControlInactivate(true);
            } catch (...) {
            }
        }
        Attendre(this, true);
        return;
    }
    OpenImmediately();
}

void TzbBarSubItemView::OpenImmediately()
{
    TCustomzbBarSubItem* s = SubItem();
    TCustomzbBarWindow* w = Window();
    if (!s || !w || GetSubMenuControl())
        return;
    CancelPending(this);
    // OnPopup and DirectClick run handlers that can destroy this view or its window. The local
    // copy of m_alive outlives the view and is tested before a member is touched again.
    auto vivant = m_alive;
    if (auto* si = dynamic_cast<TzbBarSubItem*>(s); si && si->OnPopup)
        si->OnPopup(si);
    if (!*vivant)
        return;
    s->DirectClick();
    if (!*vivant || !BarWindowExists(w))
        return;
    TzbBarSubMenuControl* menu = CreateSubMenuControl();
    if (!menu)
        return;
    if (HasShadow())
        menu->SetOwnerBounds(w->GetItemScreenRect(this));
    const QRect r = w->GetItemRect(this);
    auto* t = dynamic_cast<TzbBarControl*>(w);
    QPoint pos;
    // The menu starts beside the item in a menu or on a vertical bar, and below it otherwise. Only
    // one of OwnerWidth and OwnerHeight is set here; it tells SetSizeAndCheckBounds how far to
    // jump back over the item when the menu must flip.
    if (!w->IsToolbar()) {
        auto* parent = dynamic_cast<TzbBarSubMenuControl*>(w);
        pos = QPoint(RDroite(r), r.top() - (parent ? parent->GetBorderSize() : 0));
        menu->OwnerWidth = r.width();
    } else if (t && t->IsRealVertical()) {
        pos = QPoint(RDroite(r), r.top());
        menu->OwnerWidth = r.width();
    } else {
        pos = QPoint(r.left(), RBas(r));
        menu->OwnerHeight = r.height();
    }
    // Tied before the repaint below: GetOwnedBarControl compares m_subItem, and Paint draws the
    // item as open from its answer.
    menu->m_subItem = this;
    menu->SetPosition(w->ClientToGlobal(pos));
    w->SetChildBar(menu);
    menu->SetParentWindow(w);
    if (w->IsToolbar())
        TzbBarItemView::Repaint();
    // The animation wish serves one opening: it is handed to the menu and cleared before Show.
    menu->m_animate = m_showAnimation;
    menu->m_ouvertParSouris = m_showAnimation;
    m_showAnimation = false;
    menu->Show();
    if (*vivant && Flat())
        TzbBarItemView::Repaint();
}

void TzbBarSubItemView::ControlInactivate(bool immediately)
{
    if (!HasSubMenu())
        return;
    TCustomzbBarWindow* w = Window();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    // The delayed close applies inside a menu only, and only while no request waits, since queuing
    // over one would drop it. Otherwise the menu closes at once.
    if (w && !w->IsToolbar() && !immediately && !PendingControl() && BarWindowExists(w) && !w->IsDestroying()
        && !customizing) {
        Attendre(this, false);
        return;
    }
    CloseImmediately();
}

void TzbBarSubItemView::CloseImmediately()
{
    TzbBarSubMenuControl* menu = GetSubMenuControl();
    // A menu opened by another view of the same item is left alone. The view's own menu is untied
    // before the closing steps, so GetOwnedBarControl already answers null while they run.
    if (menu && menu->m_subItem != this)
        menu = nullptr;
    if (menu)
        menu->m_subItem = nullptr;
    TzbBarSubItemControl::ControlInactivate();
    CancelPending(this);
    auto vivant = m_alive;
    if (menu)
        menu->Hide();
    if (!*vivant)
        return;
    TCustomzbBarWindow* w = Window();
    if (w && w->IsToolbar())
        TzbBarItemView::Repaint();
    // Here menu only tells that this view closed one; the window may be gone after Hide. OnCloseUp
    // does not run when nothing was open.
    if (menu)
        if (auto* si = dynamic_cast<TzbBarSubItem*>(SubItem()); si && si->OnCloseUp)
            si->OnCloseUp(si);
}

void TzbBarSubItemView::ControlClick(bool byMouse)
{
    TCustomzbBarWindow* w = Window();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    // A click on an item whose menu is open closes it while customizing or in the bmsStandard
    // style; in other styles the menu stays.
    if (GetOwnedBarControl()) {
        if (customizing || (Manager() && Manager()->Style() == bmsStandard))
            ControlInactivate(true);
        return;
    }
    auto vivant = m_alive;
    ControlActivate(true);
    // Opened from the keyboard, the menu starts with its first item selected; with the mouse
    // nothing is selected here.
    if (!*vivant || byMouse)
        return;
    if (TzbBarSubMenuControl* menu = GetSubMenuControl(); menu && w)
        if (TzbBarItemLink* premier = menu->ItemLinks()->First(); premier && premier->Control())
            menu->SetKeySelectedItem(premier->Control());
}

void TzbBarSubItemView::KeyDown(uint16_t key)
{
    if (key == vk::Right)
        Click(false);
}

bool TzbBarSubItemView::WantsKey(uint16_t key) const
{
    return key == vk::Right && InMenu();
}

void TzbBarSubItemView::GlyphChanged()
{
    RepaintBar();
}

void TzbBarSubItemView::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (r.isEmpty() || !w || !m || !s)
        return;
    const bool selection = DrawSelected();
    if (pt == ptMenu) {
        DrawGlyphAndTextInSubMenu(p, r, false, true, selection);
        int h = w->MenuArrowHeight();
        // The arrow is centred on x: with a right edge at 200, a text size of 20 and an arrow
        // height of 8, x is 188 and the rectangle runs from 184 to 193.
        int x = RDroite(r) - w->TextSize() + h;
        DrawLargeItemArrow(p, RectLTRB(x - h / 2, r.top(), x + h / 2 + 1, RBas(r)), false, h, selection && !Flat(),
                           GetEnabled(), Flat());
        return;
    }
    auto* t = dynamic_cast<TzbBarControl*>(w);
    const bool menuPrincipal = t && t->IsMainMenu();
    const bool ouvert = GetOwnedBarControl() != nullptr;
    const bool image = ImageExists();
    DrawGlyph(p, r, &r, pt, !image, selection, ouvert, false, false, false, true);
    QRect texte = r;
    const int decalage = Flat() && menuPrincipal ? 8 : QFontMetrics(w->font()).height() / 2;
    if (image || !s->ShowCaption())
        texte.setLeft(r.left() + (pt == ptVert ? m->ButtonHeight() : m->ButtonWidth()));
    else
        texte.setLeft(r.left() + decalage);
    if (ouvert && !Flat())
        texte.translate(1, 1);
    if (!menuPrincipal)
        texte.setRight(texte.right() - w->TextSize() / 2);
    if (s->ShowCaption())
        DrawItemText(p, DisplayCaption(), true, false, pt == ptVert, false, GetEnabled(), 0, texte);
    if (!menuPrincipal) {
        QRect fleche = RectLTRB(RDroite(r) - w->TextSize() / 2 - 4, r.top(), RDroite(r), RBas(r));
        DrawItemArrow(p, fleche, true, GetEnabled(), false, Flat());
    }
}

// ============================================================================
// TzbBarContainerItemControl
// ============================================================================

TzbBarSubMenuControl* TzbBarContainerItemControl::CreateSubMenuControl()
{
    auto* c = dynamic_cast<TCustomzbBarContainerItem*>(SubItem());
    TCustomzbBarWindow* w = Window();
    if (!c || !w)
        return nullptr;
    // On a running toolbar the container lists its entries into its own links, from index 0, just
    // before the menu is built. m_containerItem makes the menu's BeforeFree remove them again.
    // Inside a menu, the parent's CreateControls lists the entries inline.
    if (w->IsToolbar() && !w->IsCustomizing()) {
        c->AddListedItemLinks(c->ItemLinks(), 0, Link(), true);
        auto* menu = dynamic_cast<TzbBarSubMenuControl*>(c->ItemLinks()->CreateBarControl());
        if (menu)
            menu->m_containerItem = c;
        return menu;
    }
    return TzbBarSubItemView::CreateSubMenuControl();
}

bool TzbBarContainerItemControl::IsExpandable() const
{
    return !(Manager() && Manager()->IsCustomizing());
}

std::string TzbBarContainerItemControl::DisplayCaption() const
{
    auto* c = dynamic_cast<TCustomzbBarContainerItem*>(SubItem());
    // In a menu, a container with HideWhenRun set shows its caption in parentheses, as
    // "(Windows)", since such a row is laid out only while customizing.
    if (OnToolbar() || !c || !c->HideWhenRun())
        return GetCaption();
    return "(" + GetCaption() + ")";
}

void TzbBarContainerItemControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    if (pt == ptMenu) {
        DrawGlyphAndTextInSubMenu(p, r, false, true, false);
        return;
    }
    TzbBarSubItemView::Paint(p, r, pt);
}

} // namespace toolbar
