// The combo controls, the drop-down mechanism of the combo items and the drop-down list.
#include "toolbar/zbBarComboView.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/Conversions.h"
#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ============================================================================
// The drop-down side of the combo items
// ============================================================================

void TCustomzbBarCombo::CloseUp()
{
    if (QWidget* w = GetDropDownWindow())
        w->hide();
    if (OnCloseUp)
        OnCloseUp(this);
}

void TCustomzbBarCombo::DropDown(int x, int y)
{
    // OnDropDown runs first so that a handler can still change the items: InitDropDownWindow then
    // copies them into the list and sizes the window that is measured below.
    if (OnDropDown)
        OnDropDown(this);
    QWidget* fenetre = GetDropDownWindow();
    if (!fenetre)
        return;
    InitDropDownWindow();
    // Kept inside the work area: beside the item in a menu, else under it, or above it when there is more room.
    auto* c = dynamic_cast<TCustomzbBarComboControl*>(ActiveComboControl());
    QSize lien(0, 0);
    bool aCote = false;
    if (c && c->Window()) {
        lien = c->Window()->GetItemRect(c).size();
        aCote = c->InMenu() || c->Window()->IsVertical();
    }
    const QSize s = fenetre->size();
    const QRect zone = GetWorkArea(QPoint(x, y));
    if (aCote) {
        // Flips to the item's other side only when the window overflows on the right and the left
        // has more room. With a zone from 0 to 1000, x = 900, an item 100 wide and a list 200
        // wide, 1100 > 1000 and 800 > 100, so x becomes 600 and the list ends at 800, the item's
        // left edge.
        if (x + s.width() > RDroite(zone) && x - lien.width() - zone.left() > RDroite(zone) - x)
            x -= s.width() + lien.width();
        if (y + s.height() > RBas(zone))
            y = RBas(zone) - s.height();
    } else {
        if (x + s.width() > RDroite(zone))
            x = RDroite(zone) - s.width();
        // The list moves above the item by both heights: y = 700 with an item of 22 and a list of
        // 134 gives 544, so its bottom meets the item's top at 678.
        if (y + s.height() > RBas(zone) && y - lien.height() - zone.top() > RBas(zone) - y)
            y -= lien.height() + s.height();
    }
    // Applied last, so a window larger than the work area keeps its top left corner in view and
    // overflows to the right or below.
    x = std::max(x, zone.left());
    y = std::max(y, zone.top());
    fenetre->move(x, y);
    fenetre->show();
    zbBarRaise(fenetre);
    AfterDropDown();
}

TzbBarCustomCombo::~TzbBarCustomCombo()
{
    // The list has no parent widget to free it and keeps a plain pointer to this combo, so it must
    // not outlive it.
    delete m_listBox;
}

QFont TzbBarCustomCombo::ItemFont() const
{
    if (auto* c = dynamic_cast<TzbBarWinControl*>(ActiveComboControl()))
        if (TCustomzbBarWindow* w = c->Window())
            return w->font();
    return zbBarFont();
}

QWidget* TzbBarCustomCombo::GetDropDownWindow()
{
    if (QWidget* w = TCustomzbBarCombo::GetDropDownWindow())
        return w;
    if (!m_listBox)
        m_listBox = new TzbBarDropDownListBox(this);
    return m_listBox;
}

void TzbBarCustomCombo::InitDropDownWindow()
{
    if (GetDropDownWindow() != m_listBox || !m_listBox)
        return;
    m_listBox->setFont(ItemFont());
    m_listBox->SetLines(m_items);
    const int n = std::min(static_cast<int>(m_items.size()), m_dropDownCount);
    m_listBox->SetVisibleCount(n);
    // The 4 pixels are the 2-pixel border above and below the lines, which the list leaves out
    // when it paints: 8 lines of 16 pixels give 4 + 128 = 132.
    int h = 4;
    for (int i = 0; i < n; ++i)
        h += GetItemsHeight(i);
    m_listBox->resize(GetDropDownWidth(), h);
}

void TzbBarCustomCombo::AfterDropDown()
{
    // With the left button still down, the press that opened the list goes on; the list grabs the
    // mouse so that the user can drag straight onto a line.
    if (m_listBox && m_listBox->isVisible() && zbBarLeftButtonPressed())
        m_listBox->StartWaitForCapture();
}

void TzbBarCustomCombo::DropDown(int x, int y)
{
    TCustomzbBarCombo::DropDown(x, y);
    // SetLines has just cleared the selection; CheckLocalPos selects the line that matches the
    // text again. It relies on SetDroppedDown having set m_droppedDown before calling here.
    if (TzbBarWindowItemControl* c = ActiveComboControl())
        c->CheckLocalPos();
}

void TzbBarCustomCombo::CloseUp()
{
    if (m_listBox && QWidget::mouseGrabber() == m_listBox)
        m_listBox->releaseMouse();
    TCustomzbBarCombo::CloseUp();
}

// ============================================================================
// TCustomzbBarComboControl
// ============================================================================

TCustomzbBarCombo* TCustomzbBarComboControl::Combo() const
{
    return dynamic_cast<TCustomzbBarCombo*>(TzbBarWindowItemControl::Item());
}

bool TCustomzbBarComboControl::OnArrow(const QPoint& client) const
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return false;
    TCustomzbBarCombo* c = Combo();
    // Without an editor the whole control past its caption opens the list. With one, only the
    // arrow does, and its rectangle is empty until Paint has stored it.
    if (c && !c->ShowEditor()) {
        QRect r = w->GetItemRect(this);
        r.setLeft(r.left() + CaptionWidth());
        return r.contains(client);
    }
    return m_dropDownButtonRect.contains(client);
}

void TCustomzbBarComboControl::SetDroppedDown(bool value)
{
    TCustomzbBarCombo* combo = Combo();
    if (m_droppedDown == value || !combo || (value && combo->ReadOnly()))
        return;
    // Set before CloseUp or DropDown runs, so that a nested call with the same value returns at
    // once and CheckLocalPos sees the list as open.
    m_droppedDown = value;
    Repaint();
    if (!value) {
        combo->CloseUp();
        return;
    }
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    const QRect r = w->GetItemRect(this);
    // In a menu the list starts at the item's top right corner, else under the item past its
    // caption: left 10, caption 40 and bottom 22 give (50, 22).
    QPoint ancre = InMenu() ? QPoint(RDroite(r), r.top()) : QPoint(r.left() + CaptionWidth(), RBas(r));
    ancre = w->ClientToGlobal(ancre);
    combo->DropDown(ancre.x(), ancre.y());
}

bool TCustomzbBarComboControl::WndKeyDown(QKeyEvent* e)
{
    TCustomzbBarCombo* combo = Combo();
    const uint16_t key = zbBarVirtualKey(e->key());
    if (combo && key == vk::F4) {
        SetDroppedDown(!m_droppedDown);
        return true;
    }
    if (combo && m_droppedDown && combo->CheckKeyForDropDownWindow(key, zbBarShiftState(e->modifiers()))) {
        if (QWidget* d = combo->GetDropDownWindow()) {
            // The list does not take the focus, so its keys come from here. Sending a copy leaves
            // the accepted state of the original event alone.
            QKeyEvent copie(e->type(), e->key(), e->modifiers(), e->text());
            QApplication::sendEvent(d, &copie);
        }
        return true;
    }
    return TzbBarEditControl::WndKeyDown(e);
}

bool TCustomzbBarComboControl::WndSysKey(QKeyEvent* e, bool release)
{
    const uint16_t key = zbBarVirtualKey(e->key());
    // Acts on the press only: a second toggle on release would undo the first.
    if (!release && (key == vk::Up || key == vk::Down) && (e->modifiers() & Qt::AltModifier)) {
        SetDroppedDown(!m_droppedDown);
        return true;
    }
    return TzbBarEditControl::WndSysKey(e, release);
}

void TCustomzbBarComboControl::BarMouseDown(const QPoint& client)
{
    m_onPressDroppedDown = m_droppedDown;
    if (!m_droppedDown && OnArrow(client))
        SetDroppedDown(true);
}

void TCustomzbBarComboControl::ControlClick(bool byMouse)
{
    // The state at the press, which ControlUnclick reads: releasing on the arrow closes a list
    // that was already open, but not one this click has opened.
    m_onPressDroppedDown = m_droppedDown;
    auto vivant = m_alive;
    TzbBarEditControl::ControlClick(byMouse);
    // The base call may destroy this control. The copy of m_alive taken before it tells so, and
    // must be tested before any member is read.
    if (!*vivant || !byMouse || m_onPressDroppedDown)
        return;
    if (TCustomzbBarWindow* w = Window(); w && OnArrow(w->GlobalToClient(QCursor::pos())))
        SetDroppedDown(true);
}

void TCustomzbBarComboControl::ControlUnclick(bool byMouse)
{
    if (!byMouse || !m_onPressDroppedDown)
        return;
    m_onPressDroppedDown = false;
    if (TCustomzbBarWindow* w = Window(); w && OnArrow(w->GlobalToClient(QCursor::pos())))
        SetDroppedDown(false);
}

void TCustomzbBarComboControl::ControlInactivate(bool immediately)
{
    SetDroppedDown(false);
    TzbBarEditControl::ControlInactivate(immediately);
}

void TCustomzbBarComboControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TCustomzbBarCombo* combo = Combo();
    if (r.isEmpty() || !w || !combo)
        return;
    QRect R = r;
    PaintCaptionAndBorder(p, R, pt);
    const int fleche = w->ComboBoxArrowWidth();
    // One pixel column stays free between text and arrow: with R ending at 100 and an arrow 11
    // wide, the text ends at 88, the arrow starts at 89, and PaintArrow covers the column between.
    const QRect texte = R.adjusted(0, 0, -(fleche + 1), 0);
    if (GetEnabled()) {
        m_windowRect = texte;
        if (m_focused)
            PlaceWindow();
    }
    if (!(m_focused && GetEnabled() && combo->ShowEditor()))
        PaintTextField(p, texte);
    m_dropDownButtonRect = RectLTRB(RDroite(R) - fleche, R.top(), RDroite(R), RBas(R));
    PaintArrow(p, m_dropDownButtonRect, IsSelected() && !w->IsCustomizing());
}

void TCustomzbBarComboControl::PaintArrow(QPainter& p, const QRect& area, bool selected)
{
    TCustomzbBarWindow* w = Window();
    const bool flat = Flat();
    const bool actif = GetEnabled();
    QBrush brosse(SysColor(sc::BtnFace));
    QColor couleur = SysColor(sc::BtnText);
    if (flat && selected)
        brosse = m_droppedDown ? w->GetToolbarDownedSelBrush() : w->GetToolbarBrush();
    if (flat && selected) {
        FrameFlatSelRect(p, area.adjusted(-1, -1, 1, 1));
        FillRect(p, area, brosse);
    } else {
        QBrush colonne = w->BkBrush();
        if (selected && actif) {
            DrawEdge(p, area, m_droppedDown ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
        } else {
            colonne = actif ? QBrush(SysColor(sc::BtnHighlight)) : w->BkBrush();
            FrameRect(p, area, colonne);
        }
        FillRect(p, QRect(area.left() - 1, area.top(), 1, area.height()), colonne);
        QRect dedans = area.adjusted(1, 1, -1, -1);
        FillRect(p, dedans, brosse);
    }
    QRect a = area;
    if (!flat && m_droppedDown)
        a.translate(1, 1);
    int l = a.width() / 2;
    // An odd width lets the rows shrink by two down to a single pixel: an area 11 wide gives l = 5
    // and rows of 5, 3, 1; one 13 wide gives 6, raised to 7, and rows of 7, 5, 3, 1.
    if (l % 2 == 0)
        ++l;
    const int x = (a.left() + RDroite(a) - l) / 2;
    const int y = (a.top() + RBas(a) - l / 2) / 2;
    auto triangle = [&](int dx, int dy, const QColor& c) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i <= l / 2; ++i)
            p.fillRect(QRect(x + dx + i, y + dy + i, l - 2 * i, 1), c);
        p.restore();
    };
    if (actif) {
        triangle(0, 0, couleur);
    } else {
        // The highlight, one pixel down and right, is drawn first so that the shadow triangle
        // covers all but its edge, which gives the etched look.
        if (!flat)
            triangle(1, 1, SysColor(sc::BtnHighlight));
        triangle(0, 0, SysColor(sc::BtnShadow));
    }
}

// ============================================================================
// TzbBarComboControl
// ============================================================================

TzbBarCustomCombo* TzbBarComboControl::ListCombo() const
{
    return dynamic_cast<TzbBarCustomCombo*>(TzbBarWindowItemControl::Item());
}

void TzbBarComboControl::SetLocalItemIndex(int index)
{
    TzbBarCustomCombo* c = ListCombo();
    if (!c)
        return;
    // Stored before the text changes, so that a CheckLocalPos run by that change finds a matching
    // line and keeps this index, even when another line has the same text. An index out of range
    // shows the combo's own text.
    m_localItemIndex = index;
    const auto& lignes = c->Items();
    const std::string texte = index >= 0 && index < static_cast<int>(lignes.size()) ? lignes[index] : c->Text();
    TzbBarWinControl::SetText(texte);
    if (m_edit)
        m_edit->selectAll();
    if (c->EmptyWindow())
        Repaint();
}

void TzbBarComboControl::CheckLocalPos()
{
    TzbBarCustomCombo* c = ListCombo();
    if (!c)
        return;
    const std::string texte = GetText();
    const auto& lignes = c->Items();
    // The index is kept while its line still equals the text, so the user's place among duplicate
    // lines survives; otherwise the nearest line is looked up.
    const bool garde =
        m_localItemIndex >= 0 && m_localItemIndex < static_cast<int>(lignes.size()) && lignes[m_localItemIndex] == texte;
    if (!garde)
        m_localItemIndex = c->GetNearestItemIndex(texte);
    if (!m_droppedDown || !c->ListBox())
        return;
    TzbBarDropDownListBox* l = c->ListBox();
    // A line that differs only by case is still highlighted. A mere neighbour is scrolled to with
    // nothing selected, and -1 scrolls to the first line, as SetTopIndex clamps it to 0.
    if (m_localItemIndex >= 0 && platform::EgalSansCasse(lignes[m_localItemIndex], texte)) {
        l->SetItemIndex(m_localItemIndex);
    } else {
        l->SetItemIndex(-1);
        l->SetTopIndex(m_localItemIndex);
    }
}

void TzbBarComboControl::SetFocused(bool value)
{
    // Browsing starts from the combo's current item, but only when focus is gained: a repeated
    // call keeps the line reached with the arrows.
    if (value && !m_focused)
        if (TzbBarCustomCombo* c = ListCombo())
            m_localItemIndex = c->ItemIndex();
    TCustomzbBarComboControl::SetFocused(value);
}

void TzbBarComboControl::WndTextChanged()
{
    TCustomzbBarComboControl::WndTextChanged();
    // While m_focusing is set, a text change must not move the index that SetFocused has just
    // loaded.
    if (!m_focusing)
        CheckLocalPos();
}

bool TzbBarComboControl::WndKeyDown(QKeyEvent* e)
{
    TzbBarCustomCombo* c = ListCombo();
    const uint16_t key = zbBarVirtualKey(e->key());
    if (c && (key == vk::Return || key == vk::Tab)) {
        const auto& lignes = c->Items();
        // Commits only when the text is exactly the browsed line; other text, even if it differs
        // only by case, goes on to the base class.
        if (m_localItemIndex >= 0 && m_localItemIndex < static_cast<int>(lignes.size())
            && lignes[m_localItemIndex] == GetText()) {
            auto vivant = m_alive;
            c->SetItemIndex(m_localItemIndex);
            // If committing destroyed the control or put the editor away, the key is used up here;
            // otherwise the base class handles it too.
            if (!*vivant || !m_edit || !m_edit->isVisible())
                return true;
        }
    } else if (c && !m_droppedDown && (key == vk::Up || key == vk::Down) && e->modifiers() == Qt::NoModifier) {
        const int n = static_cast<int>(c->Items().size());
        // With no line (-1), Up gives -2 and Down gives 0, both clamped to 0; on the last line
        // Down changes nothing. The key is consumed even then, and for an empty list.
        int i = m_localItemIndex + (key == vk::Up ? -1 : 1);
        if (n > 0) {
            i = std::clamp(i, 0, n - 1);
            if (i != m_localItemIndex)
                SetLocalItemIndex(i);
        }
        return true;
    }
    return TCustomzbBarComboControl::WndKeyDown(e);
}

// ============================================================================
// TzbBarDropDownListBox
// ============================================================================

TzbBarDropDownListBox::TzbBarDropDownListBox(TzbBarCustomCombo* combo)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowStaysOnTopHint),
      m_combo(combo)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    zbBarMarkDropDownWindow(this);
    setMouseTracking(true);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    // SetTopIndex stores m_topIndex before it moves the bar, so the signal this causes carries an
    // equal value and the loop ends here.
    QObject::connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (v != m_topIndex)
            SetTopIndex(v);
    });
}

void TzbBarDropDownListBox::SetLines(const std::vector<std::string>& lines)
{
    m_lines = lines;
    m_itemIndex = -1;
    m_topIndex = 0;
    SetVisibleCount(m_visibleCount);
    update();
}

void TzbBarDropDownListBox::SetVisibleCount(int count)
{
    m_visibleCount = std::max(1, count);
    // 20 lines with 8 shown let the top line run from 0 to 12; 5 lines give 0 to 0 and hide the
    // bar.
    m_scrollBar->setRange(0, std::max(0, Count() - m_visibleCount));
    m_scrollBar->setPageStep(m_visibleCount);
    m_scrollBar->setVisible(HasScrollBar());
}

bool TzbBarDropDownListBox::HasScrollBar() const
{
    return Count() > m_visibleCount;
}

int TzbBarDropDownListBox::LineHeight(int index) const
{
    return m_combo ? m_combo->GetItemsHeight(index) : fontMetrics().height();
}

QRect TzbBarDropDownListBox::ItemRect(int index) const
{
    const QRect client = rect().adjusted(2, 2, -2, -2);
    const int largeur = client.width() - (HasScrollBar() ? zbBarMetrics().cxVScroll : 0);
    int y = client.top();
    // Lines can differ in height, so positions are summed from the top line down. ItemAtPos and
    // paintEvent take the same steps, and the three must agree or clicks land on the wrong line.
    for (int i = m_topIndex; i < Count() && y < RBas(client); ++i) {
        const int h = LineHeight(i);
        if (i == index)
            return QRect(client.left(), y, largeur, h);
        y += h;
    }
    return QRect();
}

int TzbBarDropDownListBox::ItemAtPos(const QPoint& p) const
{
    const QRect client = rect().adjusted(2, 2, -2, -2);
    int y = client.top();
    for (int i = m_topIndex; i < Count() && y < RBas(client); ++i) {
        const int h = LineHeight(i);
        if (p.y() >= y && p.y() < y + h && p.x() >= client.left()
            && p.x() < RDroite(client) - (HasScrollBar() ? zbBarMetrics().cxVScroll : 0))
            return i;
        y += h;
    }
    return -1;
}

void TzbBarDropDownListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        index = -1;
    m_itemIndex = index;
    if (index >= 0) {
        if (index < m_topIndex)
            SetTopIndex(index);
        else if (index >= m_topIndex + m_visibleCount)
            SetTopIndex(index - m_visibleCount + 1);
    }
    update();
}

void TzbBarDropDownListBox::SetTopIndex(int index)
{
    index = std::clamp(index, 0, std::max(0, Count() - m_visibleCount));
    m_topIndex = index;
    if (m_scrollBar->value() != index)
        m_scrollBar->setValue(index);
    update();
}

void TzbBarDropDownListBox::StartWaitForCapture()
{
    m_waitForCapture = true;
    m_tracking = false;
    grabMouse();
}

void TzbBarDropDownListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool flat = m_combo && m_combo->BarManager() && m_combo->BarManager()->Flat();
    const QRect r = rect();
    if (flat) {
        FrameRect(p, r, QBrush(SysColor(sc::BtnShadow)));
        FrameRect(p, r.adjusted(1, 1, -1, -1), QBrush(SysColor(sc::WindowColor)));
    } else {
        DrawEdge(p, r, edge::Raised, edge::Rect);
    }
    const QRect client = r.adjusted(2, 2, -2, -2);
    const int sb = HasScrollBar() ? zbBarMetrics().cxVScroll : 0;
    m_scrollBar->setGeometry(RDroite(client) - sb, client.top(), sb, client.height());
    const QRect lignes = client.adjusted(0, 0, -sb, 0);
    p.fillRect(lignes, SysColor(sc::WindowColor));
    p.setClipRect(lignes);
    p.setFont(font());
    int y = lignes.top();
    for (int i = m_topIndex; i < Count() && y < RBas(lignes); ++i) {
        const int h = LineHeight(i);
        const QRect ri(lignes.left(), y, lignes.width(), h);
        const bool sel = i == m_itemIndex;
        p.setPen(SysColor(sel ? sc::HighlightText : sc::WindowText));
        p.setBrush(SysColor(sel ? sc::Highlight : sc::WindowColor));
        if (m_combo)
            m_combo->DrawItem(p, i, ri, sel ? ods::Selected | ods::Focused : 0);
        y += h;
    }
}

void TzbBarDropDownListBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_waitForCapture = false;
    m_tracking = true;
    const int i = ItemAtPos(e->position().toPoint());
    if (i >= 0 && i != m_itemIndex) {
        SetItemIndex(i);
        Click();
    }
}

void TzbBarDropDownListBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (m_waitForCapture && rect().adjusted(2, 2, -2, -2).contains(p)) {
        m_waitForCapture = false;
        m_tracking = true;
    }
    const int i = ItemAtPos(p);
    if (i >= 0 && i != m_itemIndex) {
        SetItemIndex(i);
        Click();
    }
}

void TzbBarDropDownListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    // A release before the pointer has entered the list only ends the click that opened it, so the
    // list stays open.
    if (m_waitForCapture) {
        m_waitForCapture = false;
        return;
    }
    m_tracking = false;
    // Off the lines the index is -1: Choose then hides the menus and leaves the item's value
    // alone.
    Choose(ItemAtPos(e->position().toPoint()));
}

void TzbBarDropDownListBox::Choose(int index)
{
    TzbBarCustomCombo* c = m_combo;
    if (!c)
        return;
    if (TzbBarItemLink* l = c->CurItemLink())
        l->RealItemLink()->BringToTopInRecentList(true);
    // Hidden before the value changes, so that what SetItemIndex triggers runs after the menus are
    // told to close. From here on only locals are used, no member of this list.
    if (TzbBarManager* m = c->BarManager())
        m->HideAll();
    if (index >= 0)
        c->SetItemIndex(index);
}

void TzbBarDropDownListBox::Click()
{
    if (!m_combo)
        return;
    // Changes only the control's local index and text; the combo's own ItemIndex waits for Choose,
    // Return or Tab.
    if (auto* c = dynamic_cast<TzbBarComboControl*>(zbBarWindowControl(m_combo->CurItemLink())))
        c->SetLocalItemIndex(m_itemIndex);
}

void TzbBarDropDownListBox::keyPressEvent(QKeyEvent* e)
{
    if (m_itemIndex < 0 && Count() > 0)
        SetItemIndex(m_topIndex);
    int i = m_itemIndex;
    // One line less than a page keeps a line in view as a landmark: with 8 shown, a page moves by
    // 7.
    const int page = std::max(1, m_visibleCount - 1);
    switch (e->key()) {
    case Qt::Key_Up: --i; break;
    case Qt::Key_Down: ++i; break;
    case Qt::Key_PageUp: i -= page; break;
    case Qt::Key_PageDown: i += page; break;
    case Qt::Key_Home: i = 0; break;
    case Qt::Key_End: i = Count() - 1; break;
    default: break;
    }
    i = std::clamp(i, 0, std::max(0, Count() - 1));
    if (Count() > 0) {
        SetItemIndex(i);
        Click();
    }
}

void TzbBarDropDownListBox::wheelEvent(QWheelEvent* e)
{
    // A usual wheel notch is 120, so it scrolls 3 lines; a positive delta lowers the top index.
    SetTopIndex(m_topIndex - e->angleDelta().y() / 40);
}

void TzbBarDropDownListBox::hideEvent(QHideEvent* e)
{
    // The window can be hidden while it holds the mouse, by HideAll for instance; a grab left on
    // it would keep the mouse from the rest of the program.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    m_waitForCapture = false;
    m_tracking = false;
    QWidget::hideEvent(e);
}

} // namespace toolbar
