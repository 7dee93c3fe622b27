#pragma once
// The window side of the window items: the controls that show an edit or a combo
// item in a bar or menu window. While the user works in the item its control
// puts a QLineEdit, child of the bar window, over the item's text field (edit
// mode); otherwise the control paints the text itself. The line edit takes the
// frame's keyboard focus in a toolbar; in a menu window, which never becomes
// active, the framework's event filter hands it the keys.
#include <string>
#include <utility>

#include <QLineEdit>
#include <QPointer>

#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarUnit.h"

class QKeyEvent;

namespace toolbar {

class TzbBarWinControl;

// The text window of an in-bar edit: its keys, focus and mouse go to its control first.
class TzbBarEditWindow : public QLineEdit {
public:
    TzbBarEditWindow(TzbBarWinControl* control, QWidget* parent);
    TzbBarWinControl* Control() const { return m_control; }
    void ForgetControl() { m_control = nullptr; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TzbBarWinControl* m_control;
};

class TzbBarWinControl : public TzbBarItemViewOf<TzbBarWindowItemControl> {
public:
    explicit TzbBarWinControl(TzbBarItemLink* link);
    ~TzbBarWinControl() override;

    TzbBarWindowItem* WindowItem() const;
    TzbBarEditWindow* EditWindow() const { return m_edit.data(); }

    // ---- The model's questions ----
    bool HasTextWindow() const override { return true; }
    bool Focused() const override { return m_focused; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    void FocusByCode() override;

    // ---- Edit mode ----
    virtual void CreateWindowHandle();
    virtual void DestroyWindowHandle();
    virtual void SetFocused(bool value);
    bool Focusing() const { return m_focusing; }
    // Where the text window goes (client coordinates); empty while disabled.
    QRect GetWindowRect() const;

    // ---- Messages of the text window (true: the message is used up) ----
    virtual bool WndKeyDown(QKeyEvent* e);
    virtual bool WndKeyUp(QKeyEvent* e);
    // A key typed with Alt or F10 (a system key of Windows): true when swallowed.
    virtual bool WndSysKey(QKeyEvent* e, bool release);
    virtual void WndSetFocus();
    virtual void WndKillFocus();
    // A press on the bar window over the control while it is in edit mode (its caption, a combo's arrow).
    virtual void BarMouseDown(const QPoint& client) { (void)client; }
    virtual bool WndLButtonDown(QMouseEvent* e) { (void)e; return false; }
    virtual bool WndLButtonUp(QMouseEvent* e) { (void)e; return false; }
    virtual void WndTextChanged() {}

    // ---- Item control ----
    bool CanClicked() const override { return false; }
    bool IsDestroyOnClick() const override { return false; }
    void ControlClick(bool byMouse) override;
    void ControlUnclick(bool byMouse) override { (void)byMouse; }
    void ControlInactivate(bool immediately) override;

protected:
    // Places the text window at the painted text field.
    void PlaceWindow();
    QPointer<TzbBarEditWindow> m_edit;
    bool m_focused = false;
    bool m_focusing = false;
    bool m_leaving = false;
    int m_keyPressedInside = 0;
    // Edit mode ends through Escape (and the modifiers held with it).
    bool m_escape = false;
    Qt::KeyboardModifiers m_escapeMods;
    QPointer<QWidget> m_prevFocusedControl;
    QRect m_windowRect;
};

class TzbBarEditControl : public TzbBarWinControl {
public:
    using TzbBarWinControl::TzbBarWinControl;
    TzbBarEdit* Edit() const;

    void CreateWindowHandle() override;
    void SetFocused(bool value) override;
    void SetText(const std::string& text) override;
    bool WndKeyDown(QKeyEvent* e) override;
    void WndTextChanged() override;
    void ControlClick(bool byMouse) override;
    void WidthChanged() override { RepaintBar(); }

    bool ShowsCaption() const;
    // The caption's text width (0 without caption) and the measured caption part.
    int CaptionTextWidth() const;
    int CaptionWidth() const override;
    int ControlWidth() const override;
    int GetHeight() const override;
    int GetWidth() const override;
    int GetMinWidth() const override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

protected:
    // Caption and border: R becomes the inside of the border.
    void PaintCaptionAndBorder(QPainter& p, QRect& R, TzbBarPaintType pt);
    // The text field in R, with the window's colours.
    void PaintTextField(QPainter& p, const QRect& R);
};

// The control of a link of an in-place window item: a button on a bar that turns its items.
template <class Control>
TzbBarItemControl* zbBarWindowItemControl(TzbBarItemLink* link)
{
    if (IsVertical(link->BarControl()))
        return new TzbBarButtonView(link);
    auto* c = new Control(link);
    c->CreateWindowHandle();
    return c;
}

// Registers the kind of an in-place window item (edit, combo ...), offered in customizing.
template <class Item, class Control>
void zbBarRegisterWindowItem(std::string className)
{
    zbBarRegisterItem(
        typeid(Item), std::move(className), [](TComponent* owner) -> TzbBarItem* { return new Item(owner); },
        zbBarWindowItemControl<Control>, true);
}

// The window item control of a bar window's selected control while it is in edit mode.
TzbBarWinControl* zbBarEditingControl(const TCustomzbBarWindow* w);

} // namespace toolbar
