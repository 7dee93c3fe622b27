// The edit item's control: the text window, edit mode, its keys and focus, measuring and painting.
#include "toolbar/zbBarEditView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

TzbBarWinControl* zbBarEditingControl(const TCustomzbBarWindow* w)
{
    if (!w)
        return nullptr;
    auto* c = dynamic_cast<TzbBarWinControl*>(w->SelectedControl());
    return c && c->Focused() ? c : nullptr;
}

// ============================================================================
// TzbBarEditWindow
// ============================================================================

TzbBarEditWindow::TzbBarEditWindow(TzbBarWinControl* control, QWidget* parent) : QLineEdit(parent), m_control(control)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    hide();
    // textChanged also fires when code calls setText, so a control that wants only real edits has
    // to filter with m_focusing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_control)
            m_control->WndTextChanged();
    });
}

bool TzbBarEditWindow::event(QEvent* e)
{
    // Tab goes to the control (the next item of the bar), never to the widget focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TzbBarEditWindow::keyPressEvent(QKeyEvent* e)
{
    // The key handlers can lead to the destruction of this widget; the QPointer turns null then,
    // and the base class must not be entered.
    QPointer<TzbBarEditWindow> moi(this);
    if (m_control && m_control->WndKeyDown(e))
        return;
    if (moi)
        QLineEdit::keyPressEvent(e);
}

void TzbBarEditWindow::keyReleaseEvent(QKeyEvent* e)
{
    if (m_control && m_control->WndKeyUp(e))
        return;
    QLineEdit::keyReleaseEvent(e);
}

void TzbBarEditWindow::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (m_control)
        m_control->WndSetFocus();
}

void TzbBarEditWindow::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (m_control)
        m_control->WndKillFocus();
}

void TzbBarEditWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && m_control) {
        // The bar window's right button (its popups), at the same place.
        if (TCustomzbBarWindow* w = m_control->Window())
            w->WMRButtonDown(w->GlobalToClient(e->globalPosition().toPoint()));
        return;
    }
    // The base class runs first so that the caret is already placed when the control hears of the
    // press; its handling may also destroy the widget, hence the guard.
    QPointer<TzbBarEditWindow> moi(this);
    QLineEdit::mousePressEvent(e);
    if (moi && m_control && e->button() == Qt::LeftButton)
        m_control->WndLButtonDown(e);
}

void TzbBarEditWindow::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<TzbBarEditWindow> moi(this);
    QLineEdit::mouseReleaseEvent(e);
    if (moi && m_control && e->button() == Qt::LeftButton)
        m_control->WndLButtonUp(e);
}

void TzbBarEditWindow::contextMenuEvent(QContextMenuEvent* e)
{
    // Accepting without calling the base suppresses QLineEdit's own menu and keeps the event from
    // going on to the parent bar window.
    e->accept();
}

// ============================================================================
// TzbBarWinControl
// ============================================================================

TzbBarWinControl::TzbBarWinControl(TzbBarItemLink* link) : TzbBarItemViewOf(link) {}

TzbBarWinControl::~TzbBarWinControl()
{
    // Virtual calls made from a destructor stop at this class, so the SetFocused of a derived
    // control does not run here.
    DestroyWindowHandle();
}

TzbBarWindowItem* TzbBarWinControl::WindowItem() const
{
    return dynamic_cast<TzbBarWindowItem*>(TzbBarWindowItemControl::Item());
}

void TzbBarWinControl::CreateWindowHandle()
{
    // A second call keeps the existing window. Without a bar window m_edit stays null, which the
    // other methods test before using it.
    if (m_edit)
        return;
    if (TCustomzbBarWindow* w = Window())
        m_edit = new TzbBarEditWindow(this, w);
}

void TzbBarWinControl::DestroyWindowHandle()
{
    if (!m_edit)
        return;
    // Edit mode ends first, while m_edit is still set, so that the focus can be handed back and
    // the text still read. The link to the control is then cut before hiding, since events may
    // still reach the widget until deleteLater takes effect; deletion is deferred because this
    // call can come from one of the widget's own events.
    SetFocused(false);
    TzbBarEditWindow* e = m_edit.data();
    m_edit = nullptr;
    if (e) {
        e->ForgetControl();
        e->hide();
        e->deleteLater();
    }
}

std::string TzbBarWinControl::GetText() const
{
    // At most 255 UTF-16 units are returned: a typed text of 300 gives its first 255.
    return m_edit ? m_edit->text().left(255).toStdString() : std::string();
}

void TzbBarWinControl::SetText(const std::string& text)
{
    if (!m_edit)
        return;
    m_edit->setText(QString::fromStdString(text));
    // For such an item GetWindowRect gives the window zero width, so the new text cannot show
    // there and the control is repainted.
    if (TzbBarWindowItem* i = WindowItem(); i && i->EmptyWindow())
        Repaint();
}

void TzbBarWinControl::FocusByCode()
{
    TCustomzbBarWindow* w = Window();
    if (auto* t = dynamic_cast<TzbBarControl*>(w))
        t->BarGetFocus(this);
    // Taking the focus can close the bar or rebuild its items, so both are looked up again before
    // the click.
    if (BarWindowExists(w) && w->ItemExists(this))
        Click(false);
}

QRect TzbBarWinControl::GetWindowRect() const
{
    if (!GetEnabled())
        return QRect();
    // The rectangle is the one the last enabled Paint stored; before the first paint it is empty.
    QRect r = m_windowRect;
    if (TzbBarWindowItem* i = WindowItem(); i && i->EmptyWindow())
        r.setWidth(0);
    return r;
}

void TzbBarWinControl::PlaceWindow()
{
    TCustomzbBarWindow* w = Window();
    if (!m_edit || !w)
        return;
    // The rectangle is in client coordinates but a child widget is placed in widget coordinates:
    // with the client area at (3,3), a field at (10,2) goes to (13,5).
    m_edit->setGeometry(GetWindowRect().translated(w->ClientArea().topLeft()));
}

// Enters or leaves edit mode; asking for the current state does nothing. Entering needs the text
// window, a bar window and an item, otherwise the control stays out of edit mode.
void TzbBarWinControl::SetFocused(bool value)
{
    if (m_focused == value)
        return;
    TCustomzbBarWindow* w = Window();
    TzbBarWindowItem* item = WindowItem();
    TzbBarManager* m = Manager();
    if (value) {
        if (!m_edit || !w || !item)
            return;
        // Set before activating and focusing, so that a nested call to enter edit mode returns at
        // once.
        m_focused = true;
        // The widget that has the focus now gets it back on leaving; the main form's window stands
        // in when there is none or it is hidden.
        QWidget* avant = QApplication::focusWidget();
        if ((!avant || !avant->isVisible()) && m && m->MainForm())
            avant = m->MainForm()->Window();
        m_prevFocusedControl = avant;
        m_edit->setFont(w->font());
        if (!TzbBarWindowItemControl::Active())
            TzbBarItemView::ControlActivate(true);
        PlaceWindow();
        m_edit->show();
        m_edit->raise();
        // Loading the stored text replaces what an earlier edit left in the window, and the flag
        // keeps this from counting as typing.
        m_focusing = true;
        m_edit->setText(QString::fromStdString(item->Text()));
        m_focusing = false;
        m_edit->setFocus(Qt::OtherFocusReason);
        // A menu window never becomes active: its edit gets no focus events of its own.
        if (InMenu())
            item->DoEnter();
        return;
    }
    // Cleared before the focus moves: the focus-out event raised below reaches WndKillFocus, which
    // would otherwise take it for a loss from outside and call HideAll.
    m_focused = false;
    m_keyPressedInside = 0;
    if (m_edit) {
        m_leaving = true;
        // The focus is handed back before hide, because Qt moves the focus of a hidden widget to
        // another one of its own choice.
        if (m_edit->hasFocus()) {
            QWidget* retour = m_prevFocusedControl.data();
            if (!retour || !retour->isVisible())
                retour = m && m->MainForm() ? m->MainForm()->Window() : nullptr;
            if (retour && retour->isVisible())
                retour->setFocus(Qt::OtherFocusReason);
            else
                m_edit->clearFocus();
        }
        m_edit->hide();
        m_leaving = false;
    }
    m_prevFocusedControl = nullptr;
    if (item && InMenu())
        item->DoExit();
    // Plain Escape or Shift+Escape drops the typed text; with Ctrl or Alt held it is saved like
    // any other exit when AlwaysSaveText is on. OnExit has already run by then.
    const bool parEchap = m_escape && !(m_escapeMods & (Qt::ControlModifier | Qt::AltModifier));
    if (m && m->AlwaysSaveText() && !parEchap && item && m_edit)
        item->SetText(GetText());
    // OnExit and OnChange handlers may have closed the bar or removed the item, so both are
    // checked again before painting.
    if (BarWindowExists(w) && w->ItemExists(this))
        Repaint();
}

void TzbBarWinControl::ControlClick(bool byMouse)
{
    (void)byMouse;
    SetFocused(true);
}

void TzbBarWinControl::ControlInactivate(bool immediately)
{
    TzbBarItemView::ControlInactivate(immediately);
    SetFocused(false);
}

// The item's OnKeyDown sees the key first, then the bar's keys (Tab, Return, Escape) are handled,
// and last the typed character goes to OnKeyPress. False lets the line edit process the key.
bool TzbBarWinControl::WndKeyDown(QKeyEvent* e)
{
    TzbBarWindowItem* item = WindowItem();
    if (!item)
        return false;
    // This copy stays readable after the control is gone. Each handler may destroy the control,
    // and then no member may be touched.
    auto vivant = m_alive;
    uint16_t key = zbBarVirtualKey(e->key());
    const TShiftState shift = zbBarShiftState(e->modifiers());
    if (key) {
        item->KeyDown(key, shift);
        if (!*vivant)
            return true;
        // Zero means the handler used the key up. A handler may also put another key in its place,
        // and the tests below go by that one.
        if (key == 0)
            return true;
    }
    TCustomzbBarWindow* w = Window();
    if (key == vk::Tab) {
        if (w) {
            uint16_t k = vk::Tab;
            // Qt reports Shift+Tab as Key_Backtab, so Shift is put back for the bar to move to the
            // previous item.
            w->WMKeyDown(k, e->key() == Qt::Key_Backtab ? TShiftState{ssShift} : shift);
        }
        return true;
    }
    if (key == vk::Return || key == vk::Escape) {
        const bool echap = key == vk::Escape;
        // The flag must be set before the deselection below, since SetFocused(false) reads it to
        // decide whether to save; it is cleared right afterwards so that a later exit is not taken
        // for Escape.
        m_escape = echap;
        m_escapeMods = e->modifiers();
        QPointer<TCustomzbBarWindow> garde(w);
        if (w)
            w->SetKeySelectedItem(nullptr);
        if (*vivant)
            m_escape = false;
        // Escape leaves edit mode but keeps the item selected on the bar, while Return closes
        // everything.
        if (*vivant && garde && BarWindowExists(garde) && garde->ItemExists(this)) {
            if (echap)
                garde->SetKeySelectedItem(this);
            else
                garde->HideAll();
        }
        return true;
    }
    // The character the key types (WM_CHAR), which a handler may cancel.
    const QString t = e->text();
    // Control characters, such as the one Ctrl+A types, skip OnKeyPress and go straight to the
    // line edit.
    if (!t.isEmpty() && t.at(0).isPrint()) {
        char32_t c = t.toUcs4().value(0);
        item->KeyPress(c);
        if (!*vivant || c == 0)
            return true;
    }
    return false;
}

bool TzbBarWinControl::WndKeyUp(QKeyEvent* e)
{
    TzbBarWindowItem* item = WindowItem();
    uint16_t key = zbBarVirtualKey(e->key());
    if (!item || !key)
        return false;
    item->KeyUp(key, zbBarShiftState(e->modifiers()));
    return key == 0;
}

// Counts the presses seen in edit mode so that a stray release is recognised. Alt alone: the press
// makes the count 1 and passes, the release resets it, closes the edit and goes to the keyboard
// hook. Alt+F: the F press does this instead, and a later Alt release finds 0 and is swallowed.
bool TzbBarWinControl::WndSysKey(QKeyEvent* e, bool release)
{
    const uint16_t key = zbBarVirtualKey(e->key());
    const TShiftState shift = zbBarShiftState(e->modifiers());
    if (!release) {
        ++m_keyPressedInside;
        if (key == vk::Menu)
            return false;
    } else if (m_keyPressedInside == 0) {
        return true;
    }
    m_keyPressedInside = 0;
    // HideAll may destroy the control and its window, so from here on only locals and this guarded
    // pointer are used.
    QPointer<TzbBarEditWindow> edit(m_edit);
    if (TCustomzbBarWindow* w = Window())
        w->HideAll();
    if (!release && key == vk::F10 && shift == TShiftState{ssShift})
        return true;
    TzbBarEventFilter* f = zbBarEventFilter();
    if (!f)
        return false;
    if (release && key == vk::Menu)
        f->MarkAltPressed();
    return f->KeyboardHook(edit.data(), key, release, shift);
}

void TzbBarWinControl::WndSetFocus()
{
    if (TzbBarWindowItem* i = WindowItem())
        i->DoEnter();
}

void TzbBarWinControl::WndKillFocus()
{
    auto vivant = m_alive;
    TzbBarWindowItem* item = WindowItem();
    // The focus went elsewhere during editing, so the bars close. The item was fetched beforehand,
    // and OnExit is raised only if the control survived.
    if (m_focused && !m_leaving)
        if (TCustomzbBarWindow* w = Window())
            w->HideAll();
    if (*vivant && item)
        item->DoExit();
}

// ============================================================================
// TzbBarEditControl
// ============================================================================

TzbBarEdit* TzbBarEditControl::Edit() const
{
    return dynamic_cast<TzbBarEdit*>(TzbBarWindowItemControl::Item());
}

void TzbBarEditControl::CreateWindowHandle()
{
    TzbBarWinControl::CreateWindowHandle();
    if (!m_edit)
        return;
    // The 2-pixel inset of the text inside its field.
    m_edit->setTextMargins(2, 0, 2, 0);
    if (TzbBarEdit* e = Edit()) {
        // The window's first text is no typing.
        m_focusing = true;
        m_edit->setText(QString::fromStdString(e->Text()));
        m_focusing = false;
        // QLineEdit has no unlimited setting, so 0 becomes 32767, its default; a limit of 10 stays
        // 10.
        m_edit->setMaxLength(e->MaxLength() > 0 ? e->MaxLength() : 32767);
    }
}

void TzbBarEditControl::SetFocused(bool value)
{
    // Read at each entry into edit mode, so a changed ReadOnly takes effect the next time the user
    // enters the item.
    if (value && m_edit && !m_focused)
        if (TzbBarEdit* e = Edit())
            m_edit->setReadOnly(e->ReadOnly() || e->EmptyWindow());
    TzbBarWinControl::SetFocused(value);
}

void TzbBarEditControl::SetText(const std::string& text)
{
    TzbBarWinControl::SetText(text);
    if (m_edit)
        m_edit->selectAll();
}

// Return and Tab store the text before the base class sees the key, so OnChange comes before
// OnKeyDown. Other keys, Escape among them, go straight to the base.
bool TzbBarEditControl::WndKeyDown(QKeyEvent* e)
{
    const uint16_t key = zbBarVirtualKey(e->key());
    if (key == vk::Return || key == vk::Tab) {
        auto vivant = m_alive;
        if (key == vk::Return)
            if (TzbBarItemLink* l = Link())
                l->RealItemLink()->BringToTopInRecentList(true);
        if (TzbBarEdit* edit = Edit())
            edit->SetText(GetText());
        // An OnChange handler may have destroyed the control or ended edit mode; the key then
        // counts as used up.
        if (!*vivant || !m_edit || !m_edit->isVisible())
            return true;
    }
    return TzbBarWinControl::WndKeyDown(e);
}

void TzbBarEditControl::WndTextChanged()
{
    // Text loaded by the control itself is not reported, while typing and SetCurText both raise
    // OnCurChange.
    if (m_focusing)
        return;
    if (TzbBarEdit* e = Edit())
        e->CurChange();
}

void TzbBarEditControl::ControlClick(bool byMouse)
{
    TzbBarWinControl::ControlClick(byMouse);
    // Edit mode may have been refused, so the state is tested before selecting.
    if (m_edit && m_focused)
        m_edit->selectAll();
}

bool TzbBarEditControl::ShowsCaption() const
{
    if (InMenu())
        return true;
    TzbBarEdit* e = Edit();
    return e && e->ShowCaption();
}

int TzbBarEditControl::CaptionTextWidth() const
{
    TCustomzbBarWindow* w = Window();
    if (!w || !ShowsCaption())
        return 0;
    return TextWidth(w, GetCaption());
}

int TzbBarEditControl::CaptionWidth() const
{
    if (!ShowsCaption())
        return 0;
    // Must match what PaintCaptionAndBorder takes from the left: 6 + 5 when flat, 2 + 4 otherwise.
    // A 40-pixel caption text gives 51 or 46.
    return CaptionTextWidth() + (Flat() ? 11 : 6);
}

int TzbBarEditControl::ControlWidth() const
{
    TCustomzbBarWindow* w = Window();
    return w ? w->GetItemRect(this).width() : GetWidth();
}

int TzbBarEditControl::GetHeight() const
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return 0;
    // The taller of field and caption decides: 19 for the field and 22 for the caption text give
    // 22.
    int h = w->EditTextSize();
    if (ShowsCaption())
        h = std::max(h, w->TextSize());
    return h;
}

int TzbBarEditControl::GetWidth() const
{
    TzbBarEdit* e = Edit();
    // Example: a flat bar, a 40-pixel caption text and a link width of 100 give 151.
    return CaptionWidth() + (e ? e->LinkWidth(Link()) : 100);
}

int TzbBarEditControl::GetMinWidth() const
{
    return CaptionWidth() + 20;
}

void TzbBarEditControl::PaintCaptionAndBorder(QPainter& p, QRect& R, TzbBarPaintType pt)
{
    // Paint has already returned when there is no window, so w is used here without a test.
    TCustomzbBarWindow* w = Window();
    const bool flat = Flat();
    const bool menu = pt == ptMenu;
    const bool sel = IsSelected() && !w->IsCustomizing();
    const bool actif = GetEnabled();
    if (ShowsCaption()) {
        const int tw = CaptionTextWidth();
        QRect zone(R.left(), R.top(), flat ? tw + 6 + 5 : tw + 2, R.height());
        if (flat && sel && menu) {
            QRect z = Inflate(zone, 1, 1);
            FrameFlatSelRect(p, z);
        }
        FillRect(p, zone, sel && menu ? w->GetToolbarSelBrush() : w->BkBrush());
        QRect texte = zone;
        // The last 5 pixels of the flat caption zone are a gap before the field, filled but kept
        // free of text.
        if (flat)
            texte.setWidth(texte.width() - 5);
        p.setFont(w->font());
        DrawItemText(p, GetCaption(), flat, false, false, sel && menu, actif, 2, texte);
        if (flat) {
            R.setLeft(RDroite(zone));
        } else {
            FillRect(p, QRect(RDroite(zone), R.top(), 4, R.height()), w->BkBrush());
            R.setLeft(RDroite(zone) + 4);
        }
    }
    if (sel) {
        if (flat)
            FrameFlatSelRect(p, R);
        else
            DrawEdge(p, R, edge::SunkenOuter, edge::Rect);
    } else {
        // An unselected border is still drawn, often in the background colour, and takes the same
        // pixel, so the field does not shift when the selection changes.
        QBrush b = w->BkBrush();
        if (flat && menu)
            b = w->GetToolbarBrush();
        else if (flat && !actif)
            b = QBrush(SysColor(sc::BtnShadow));
        FrameRect(p, R, b);
    }
    R.adjust(1, 1, -1, -1);
    if (!flat) {
        // The second ring exists only in the non-flat look: a 100 by 20 frame leaves 96 by 16
        // inside, against 98 by 18 when flat.
        FrameRect(p, R, actif ? w->BkBrush() : QBrush(SysColor(sc::BtnHighlight)));
        R.adjust(1, 1, -1, -1);
    }
}

void TzbBarEditControl::PaintTextField(QPainter& p, const QRect& R)
{
    TCustomzbBarWindow* w = Window();
    TzbBarEdit* e = Edit();
    if (!e)
        return;
    const bool actif = GetEnabled();
    // A disabled field in the non-flat look is left blank, without its text; the flat look draws
    // it in grey.
    if (!actif && !Flat()) {
        FillRect(p, R, w->BkBrush());
        return;
    }
    p.save();
    p.setClipRect(R);
    p.setFont(w->font());
    if (actif) {
        p.setPen(SysColor(sc::WindowText));
        p.setBrush(SysColor(sc::WindowColor));
    } else {
        p.setPen(SysColor(sc::GrayText));
        p.setBrush(w->BkBrush());
    }
    // DrawInterior fills with the painter's brush and writes with its pen and font, so all three
    // must be set before this call.
    e->DrawInterior(p, R, Link());
    p.restore();
}

void TzbBarEditControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    if (r.isEmpty() || !w)
        return;
    QRect R = r;
    PaintCaptionAndBorder(p, R, pt);
    if (GetEnabled()) {
        // R is now the inside of the border, exactly where the text window belongs. Storing it at
        // each enabled paint lets an open window follow when the bar lays its items out anew.
        m_windowRect = R;
        if (m_focused)
            PlaceWindow();
    }
    // In edit mode the text window covers the field and shows the text itself.
    if (!(m_focused && GetEnabled()))
        PaintTextField(p, R);
}

} // namespace toolbar
