/*
 * A numeric edit item for bars, with up and down arrows drawn by its control. The number is held
 * as text, prefix included, and converted whenever it is needed. Value works on the item's own
 * text, CurValue on the text in the focused link's edit window when there is one. Mouse presses
 * and the arrow keys both reach PressButton, which calls the item's ButtonClick to step the
 * current value. A mouse hold also installs an event filter and a timer that repeats the step
 * until ReleaseButton.
 */
#include "toolbar/zbBarSpinEdit.h"

#include <cmath>
#include <limits>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Conversions.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

// ============================================================================
// TzbBarSpinEdit
// ============================================================================

TzbBarSpinEdit::TzbBarSpinEdit(TComponent* owner) : TzbBarEdit(owner)
{
    StoreText("0");
}

// For integers 3.9 gives 3, -3.9 gives -3 and 3000000000 gives 2147483647; other value types pass
// unchanged.
double TzbBarSpinEdit::Integral(double value) const
{
    if (m_valueType != svtInteger)
        return value;
    // Integers stay within 32 bits so that every text written reads back.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    return std::clamp(t, static_cast<double>(std::numeric_limits<int32_t>::min()),
                      static_cast<double>(std::numeric_limits<int32_t>::max()));
}

double TzbBarSpinEdit::CheckValue(double value) const
{
    value = Integral(value);
    // Both limits at 0 mean no limits. The inner max keeps the upper bound from falling under the
    // lower one, which std::clamp requires. With limits 10 and 100, 150 becomes 100.
    if (m_minValue != 0 || m_maxValue != 0)
        value = std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
    return value;
}

std::string TzbBarSpinEdit::TextOfValue(double value) const
{
    const std::string n = m_valueType == svtFloat ? platform::FloatToStr(value)
                                                  : platform::IntToStr(static_cast<int64_t>(Integral(value)));
    return m_prefixPlace == ppEnd ? n + m_prefix : m_prefix + n;
}

bool TzbBarSpinEdit::Convert(const std::string& text, double& value) const
{
    // Removes the first occurrence of the prefix wherever it stands, so text with the prefix at
    // either end, or without it, still converts. On failure the caller's value is left untouched.
    std::string t = text;
    if (!m_prefix.empty())
        if (const size_t p = t.find(m_prefix); p != std::string::npos)
            t.erase(p, m_prefix.size());
    if (m_valueType == svtInteger) {
        int32_t i = 0;
        if (!platform::TryStrToInt(t, i))
            return false;
        value = i;
        return true;
    }
    double d = 0;
    // Infinity and NaN are refused although they may parse as numbers.
    if (!platform::TryStrToFloat(t, d) || !std::isfinite(d))
        return false;
    value = d;
    return true;
}

double TzbBarSpinEdit::ValueOfText(const std::string& text) const
{
    // Text that does not convert counts as the lower limit: "abc" with a minimum of 10 reads as
    // 10.
    double v = 0;
    return Convert(text, v) ? v : m_minValue;
}

double TzbBarSpinEdit::Value() const
{
    return ValueOfText(Text());
}

void TzbBarSpinEdit::StoreOrShow(const std::string& text)
{
    // Calls the base SetText by name, because this class's own SetText comes back here and would
    // recurse.
    if (IsLoading())
        StoreText(text);
    else
        TzbBarWindowItem::SetText(text);
}

void TzbBarSpinEdit::SetValue(double value)
{
    // Compared as texts: a text that did not convert is replaced even when its
    // fallback number equals the new value.
    const std::string t = TextOfValue(CheckValue(value));
    if (t != Text())
        StoreOrShow(t);
}

void TzbBarSpinEdit::SetText(const std::string& value)
{
    // Text that does not convert is ignored and the old text stays. Anything else is rewritten in
    // normal form: "250" with limits 10 and 100 is stored as "100".
    double v = 0;
    if (!Convert(value, v))
        return;
    StoreOrShow(TextOfValue(CheckValue(v)));
}

double TzbBarSpinEdit::CurValue() const
{
    TzbBarItemLink* l = FocusedItemLink();
    TzbBarWindowItemControl* c = zbBarWindowControl(l);
    return ValueOfText(c && c->HasTextWindow() ? c->GetText() : Text());
}

void TzbBarSpinEdit::SetCurValue(double value)
{
    TzbBarItemLink* l = FocusedItemLink();
    TzbBarWindowItemControl* c = zbBarWindowControl(l);
    const double v = CheckValue(value);
    // Number and text must both match before the write is skipped: "007" already reads as 7 but is
    // still rewritten as "7".
    if (v == CurValue() && (c && c->HasTextWindow() ? c->GetText() : Text()) == TextOfValue(v))
        return;
    // An open edit window receives the text itself; SetValue is called only when there is none.
    if (c && c->HasTextWindow())
        c->SetText(TextOfValue(v));
    else
        SetValue(v);
}

void TzbBarSpinEdit::SetIncrement(double value)
{
    value = Integral(value);
    // An integer step of 0.4 truncates to 0 and becomes 1. The negated comparison also catches NaN
    // for floats.
    if ((m_valueType == svtInteger && value < 1) || (m_valueType == svtFloat && !(value > 0)))
        value = 1;
    m_increment = value;
}

void TzbBarSpinEdit::SetMaxValue(double value)
{
    value = Integral(value);
    if (!zbBarChanger(m_maxValue, value))
        return;
    // The limit set last wins: with a minimum of 10, a maximum of 5 brings both to 5.
    if (m_minValue > m_maxValue)
        m_minValue = m_maxValue;
    if (IsLoading())
        return;
    // Setting both values to themselves passes them through CheckValue, so the stored text and the
    // one being edited both obey the new limit.
    SetValue(Value());
    SetCurValue(CurValue());
}

void TzbBarSpinEdit::SetMinValue(double value)
{
    value = Integral(value);
    if (!zbBarChanger(m_minValue, value))
        return;
    if (m_maxValue < m_minValue)
        m_maxValue = m_minValue;
    if (IsLoading())
        return;
    SetValue(Value());
    SetCurValue(CurValue());
}

void TzbBarSpinEdit::SetPrefix(const std::string& value)
{
    if (value == m_prefix)
        return;
    // Read before the prefix changes, since Convert strips only the current one; afterwards the
    // old text would not convert and the value would drop to the minimum.
    const double v = Value();
    m_prefix = value;
    StoreOrShow(TextOfValue(v));
}

void TzbBarSpinEdit::SetPrefixPlace(TzbBarSpinEditPrefixPlace value)
{
    if (!zbBarChanger(m_prefixPlace, value))
        return;
    // Reading after the change is fine here, as Convert finds the prefix at either end.
    StoreOrShow(TextOfValue(Value()));
}

void TzbBarSpinEdit::SetValueType(TzbBarSpinEditValueType value)
{
    if (value == m_valueType)
        return;
    // Both values are read under the old type: "2.5" does not convert as an integer and would be
    // lost. Going to float needs no rewriting.
    const double v = Value();
    const double cv = CurValue();
    m_valueType = value;
    if (value != svtInteger)
        return;
    SetIncrement(m_increment);
    // Set again through their setters, so that truncation and the limits' rules apply.
    const double mn = m_minValue, mx = m_maxValue;
    // NaN differs from every number, so the setter sees a change even when the limit is the same.
    m_minValue = std::numeric_limits<double>::quiet_NaN();
    SetMinValue(mn);
    m_maxValue = std::numeric_limits<double>::quiet_NaN();
    SetMaxValue(mx);
    // The limit setters may have replaced unconvertible text by the fallback; the saved values put
    // it right, 2.5 becoming 2.
    SetValue(v);
    SetCurValue(cv);
}

void TzbBarSpinEdit::ButtonClick(TzbBarSpinEditButton button)
{
    if (button == sebUp)
        SetCurValue(CurValue() + m_increment);
    else if (button == sebDown)
        SetCurValue(CurValue() - m_increment);
    if (OnButtonClick)
        OnButtonClick(this, button);
}

namespace {
TzbBarSpinEditControl* ControleSpin(const TzbBarItemLink* l)
{
    return l ? dynamic_cast<TzbBarSpinEditControl*>(l->Control()) : nullptr;
}
} // namespace

void TzbBarSpinEdit::KeyDown(uint16_t& key, TShiftState shift)
{
    // The base class goes first; if it clears the key, the arrow test fails and no step is made.
    TzbBarEdit::KeyDown(key, shift);
    if (key != vk::Up && key != vk::Down)
        return;
    TzbBarSpinEditControl* c = ControleSpin(FocusedItemLink());
    if (!c || ReadOnly())
        return;
    // A nonzero timer id means that the mouse holds a button: the key is then swallowed without a
    // step. A key press starts no timer of its own.
    if (c->TimerId() == 0)
        c->PressButton(key == vk::Up ? sebUp : sebDown, false);
    key = 0;
}

void TzbBarSpinEdit::KeyUp(uint16_t& key, TShiftState shift)
{
    TzbBarEdit::KeyUp(key, shift);
    if (key != vk::Up && key != vk::Down)
        return;
    // Letting go of an arrow key must not end a hold by the mouse.
    if (TzbBarSpinEditControl* c = ControleSpin(FocusedItemLink()); c && c->TimerId() == 0)
        c->ReleaseButton();
}

void TzbBarSpinEdit::KeyPress(char32_t& key)
{
    TzbBarEdit::KeyPress(key);
    // The minus sign passes if the minimum is negative or there are no limits. Only single
    // characters are filtered, not their order: "1-2" can be typed, and Convert then rejects it.
    const bool negatifs = m_minValue < 0 || (m_minValue == 0 && m_maxValue == 0);
    const bool passe = key == 8 || (key >= U'0' && key <= U'9') || (key == U'-' && negatifs) ||
                       (key == U'.' && m_valueType == svtFloat);
    if (!passe)
        key = 0;
}

// ============================================================================
// TzbBarSpinEditControl
// ============================================================================

namespace {
// Sees the bar window's mouse while a button is held (the bar keeps the mouse from the press on).
class SuiviSouris : public QObject {
public:
    SuiviSouris(TzbBarSpinEditControl* c, QWidget* fenetre) : m_c(c), m_fenetre(fenetre) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_fenetre)
            return false;
        auto* w = dynamic_cast<TCustomzbBarWindow*>(m_fenetre);
        if (!w)
            return false;
        // Positions are turned into the bar window's coordinates, those of m_buttonArea. False is
        // returned throughout, so the bar still handles its mouse events.
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            m_c->TrackMove(w->GlobalToClient(m->globalPosition().toPoint()));
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // This ends in ReleaseButton, which deletes this filter, so no member may be used
            // after the call.
            m_c->TrackRelease();
        }
        return false;
    }

private:
    TzbBarSpinEditControl* m_c;
    QWidget* m_fenetre;
};
} // namespace

TzbBarSpinEditControl::TzbBarSpinEditControl(TzbBarItemLink* link) : TzbBarEditControl(link)
{
    m_timer.SetOnTimer([this] { Tick(); });
}

TzbBarSpinEditControl::~TzbBarSpinEditControl()
{
    // The timer callback and the filter both hold this control's address, so both are detached
    // before it goes.
    m_timer.Stop();
    if (m_tracker && m_trackedWindow)
        m_trackedWindow->removeEventFilter(m_tracker.get());
}

TzbBarSpinEdit* TzbBarSpinEditControl::SpinEdit() const
{
    return dynamic_cast<TzbBarSpinEdit*>(WindowItem());
}

// The column must take less than half the width: in a link 40 wide, a column of 19 is shown and
// one of 20 is not.
bool TzbBarSpinEditControl::ShowsButtons(int width, int height)
{
    // A link too low for an arrow shows none.
    return ArrowSize(height) >= 1 && ButtonColumnWidth(height) < width / 2;
}

TzbBarSpinEditButton TzbBarSpinEditControl::ButtonAt(const QPoint& client) const
{
    TzbBarSpinEdit* e = SpinEdit();
    if (!e || e->ReadOnly() || !m_buttonArea.contains(client))
        return sebNone;
    // m_buttonArea dates from the last Paint, so hits follow what is drawn. From 0 to 21 the
    // middle is 10, and row 10 already belongs to the lower button.
    const int milieu = (m_buttonArea.top() + RBas(m_buttonArea)) / 2;
    return client.y() < milieu ? sebUp : sebDown;
}

void TzbBarSpinEditControl::SetButtonDown(bool value)
{
    if (zbBarChanger(m_buttonDown, value))
        Repaint();
}

void TzbBarSpinEditControl::PressButton(TzbBarSpinEditButton button, bool byMouse)
{
    TzbBarSpinEdit* e = SpinEdit();
    if (!e || button == sebNone)
        return;
    m_pressedButton = button;
    // Cleared first so that SetButtonDown sees a change and repaints, even when the other button
    // was down.
    m_buttonDown = false;
    SetButtonDown(true);
    auto vivant = m_alive;
    if (byMouse) {
        if (TCustomzbBarWindow* w = Window()) {
            m_tracker = std::make_unique<SuiviSouris>(this, w);
            m_trackedWindow = w;
            w->installEventFilter(m_tracker.get());
        }
        // Id 1 is the delay before repeating: a double-click interval of 400 ms gives 300 ms.
        m_timerId = 1;
        m_timer.Start(std::max(1, QApplication::doubleClickInterval() - 100));
    }
    // Comes last because handlers run inside it; no member is used afterwards.
    e->ButtonClick(button);
    (void)vivant;
}

void TzbBarSpinEditControl::ReleaseButton()
{
    if (m_tracker && m_trackedWindow)
        m_trackedWindow->removeEventFilter(m_tracker.get());
    m_tracker.reset();
    m_trackedWindow = nullptr;
    m_timer.Stop();
    m_timerId = 0;
    // Cleared before SetButtonDown, so the repaint finds no pressed button.
    m_pressedButton = sebNone;
    SetButtonDown(false);
}

void TzbBarSpinEditControl::Tick()
{
    // The first tick only switches to the 100 ms pace. After a 300 ms delay, the first repeated
    // step is thus due about 400 ms after the press.
    if (m_timerId == 1) {
        m_timerId = 2;
        m_timer.Start(100);
        return;
    }
    // With the mouse off the button m_buttonDown is false: stepping pauses while the timer runs
    // on, and resumes when the mouse returns.
    if (m_timerId == 2 && m_buttonDown && m_pressedButton != sebNone)
        if (TzbBarSpinEdit* e = SpinEdit())
            e->ButtonClick(m_pressedButton);
}

void TzbBarSpinEditControl::TrackMove(const QPoint& client)
{
    if (m_timerId == 0 || m_pressedButton == sebNone)
        return;
    SetButtonDown(ButtonAt(client) == m_pressedButton);
}

void TzbBarSpinEditControl::TrackRelease()
{
    if (m_timerId != 0)
        ReleaseButton();
}

void TzbBarSpinEditControl::BarMouseDown(const QPoint& client)
{
    // A press under way is not started again, so a click reported both here and through
    // ControlClick steps once.
    if (m_pressedButton != sebNone)
        return;
    PressButton(ButtonAt(client), true);
}

void TzbBarSpinEditControl::ControlClick(bool byMouse)
{
    // The base click may destroy this control. The local copy of m_alive outlives it and is tested
    // before any member is read.
    auto vivant = m_alive;
    TzbBarEditControl::ControlClick(byMouse);
    if (!*vivant || !byMouse || m_pressedButton != sebNone)
        return;
    if (TCustomzbBarWindow* w = Window())
        PressButton(ButtonAt(w->GlobalToClient(QCursor::pos())), true);
}

void TzbBarSpinEditControl::WndKillFocus()
{
    TzbBarEditControl::WndKillFocus();
    // Ends a hold when the focus goes; the repeat would otherwise carry on.
    if (m_pressedButton != sebNone)
        ReleaseButton();
}

void TzbBarSpinEditControl::PaintButton(QPainter& p, QRect r, TzbBarSpinEditButton button, int a)
{
    TCustomzbBarWindow* w = Window();
    const bool flat = Flat();
    const bool enfonce = m_pressedButton == button && m_buttonDown;
    const QRect face = r;
    FrameAndFillRect(p, r, enfonce, IsSelected() && !w->IsCustomizing());
    // An arrow of height a has a base of 2a - 1, so that it narrows by one pixel on each side per
    // row. With a = 3 in a face from 0 to 11, y is 4; up has its base on row 6 and tip on 4, down
    // the reverse, so both fill rows 4 to 6.
    const int largeur = 2 * a - 1;
    int x = face.left() + a;
    int y = (face.top() + RBas(face) - a) / 2;
    if (button == sebUp)
        y += a - 1;
    if (!flat && enfonce) {
        ++x;
        ++y;
    }
    const int pointe = button == sebUp ? y - largeur / 2 : y + largeur / 2;
    auto triangle = [&](int dx, int dy, const QColor& c) {
        const QPoint pts[3] = {QPoint(x + dx, y + dy), QPoint(x + largeur - 1 + dx, y + dy),
                               QPoint(x + largeur / 2 + dx, pointe + dy)};
        p.setPen(c);
        p.setBrush(c);
        p.drawPolygon(pts, 3);
    };
    if (GetEnabled()) {
        triangle(0, 0, SysColor(sc::BtnText));
    } else {
        // The highlight is drawn first, one pixel lower and to the right, and the shadow colour
        // over it gives the engraved look.
        if (!flat)
            triangle(1, 1, SysColor(sc::BtnHighlight));
        triangle(0, 0, SysColor(sc::BtnShadow));
    }
}

void TzbBarSpinEditControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    if (r.isEmpty() || !w)
        return;
    const int h = r.height();
    if (!ShowsButtons(r.width(), h)) {
        // Emptied so that ButtonAt finds nothing where no arrows are drawn.
        m_buttonArea = QRect();
        TzbBarEditControl::Paint(p, r, pt);
        return;
    }
    const int a = ArrowSize(h);
    const int b = ButtonColumnWidth(h);
    TzbBarEditControl::Paint(p, QRect(r.left(), r.top(), r.width() - b, h), pt);
    const QRect colonne(RDroite(r) - b, r.top(), b, h);
    // One background column on each side separates the buttons from their surroundings;
    // m_buttonArea leaves both out, so clicks there hit no button.
    FillRect(p, QRect(colonne.left(), colonne.top(), 1, h), w->BkBrush());
    FillRect(p, QRect(RDroite(colonne) - 1, colonne.top(), 1, h), w->BkBrush());
    m_buttonArea = colonne.adjusted(1, 0, -1, 0);
    p.save();
    // For h = 21 the upper half has 10 rows and the lower 11. In the flat style the upper one gets
    // one more, so the two frames share row 10 instead of drawing a double line.
    const int moitie = h / 2;
    PaintButton(p, QRect(m_buttonArea.left(), m_buttonArea.top(), m_buttonArea.width(), moitie + (Flat() ? 1 : 0)),
                sebUp, a);
    PaintButton(p, QRect(m_buttonArea.left(), m_buttonArea.top() + moitie, m_buttonArea.width(), h - moitie), sebDown,
                a);
    p.restore();
}

} // namespace toolbar
