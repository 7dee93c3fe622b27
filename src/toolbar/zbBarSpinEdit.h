#pragma once
// The spin edit: an edit item holding a number (integer or real) kept within
// optional limits, shown with an optional prefix or suffix, stepped by two small
// arrow buttons at the right of its edit (repeating while held) or by the Up and
// Down keys. Its control paints the buttons and tracks the mouse on them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QRect>

#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarEditView.h"
#include "toolbar/zbBarTimer.h"

class QObject;

namespace toolbar {

enum TzbBarSpinEditValueType : uint8_t { svtInteger, svtFloat };
enum TzbBarSpinEditPrefixPlace : uint8_t { ppStart, ppEnd };
enum TzbBarSpinEditButton : uint8_t { sebNone, sebUp, sebDown };

class TzbBarSpinEdit;
using TzbBarSpinEditButtonClickEvent = std::function<void(TzbBarSpinEdit* sender, TzbBarSpinEditButton button)>;

class TzbBarSpinEdit : public TzbBarEdit {
public:
    explicit TzbBarSpinEdit(TComponent* owner);

    TzbBarSpinEditValueType ValueType() const { return m_valueType; }
    void SetValueType(TzbBarSpinEditValueType value);
    double Increment() const { return m_increment; }
    void SetIncrement(double value);
    // The limits hold unless both are 0.
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value);
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value);
    const std::string& Prefix() const { return m_prefix; }
    void SetPrefix(const std::string& value);
    TzbBarSpinEditPrefixPlace PrefixPlace() const { return m_prefixPlace; }
    void SetPrefixPlace(TzbBarSpinEditPrefixPlace value);

    // The number of Text (MinValue when Text does not convert).
    double Value() const;
    void SetValue(double value);
    // A text that does not convert (prefix aside) is refused; another is shown clamped.
    void SetText(const std::string& value) override;
    // The number being edited (the focused link's edit, else Text).
    double CurValue() const;
    void SetCurValue(double value);

    // The number within the limits (truncated in integer mode).
    double CheckValue(double value) const;
    std::string TextOfValue(double value) const;
    double ValueOfText(const std::string& text) const;

    // One step up or down, then OnButtonClick.
    virtual void ButtonClick(TzbBarSpinEditButton button);
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(uint16_t& key, TShiftState shift) override;

    TzbBarSpinEditButtonClickEvent OnButtonClick;

private:
    // The number of a text with the prefix removed; false when it does not convert.
    bool Convert(const std::string& text, double& value) const;
    double Integral(double value) const;
    void StoreOrShow(const std::string& text);

    TzbBarSpinEditValueType m_valueType = svtInteger;
    double m_increment = 1;
    double m_maxValue = 0;
    double m_minValue = 0;
    std::string m_prefix;
    TzbBarSpinEditPrefixPlace m_prefixPlace = ppEnd;
};

class TzbBarSpinEditControl : public TzbBarEditControl {
public:
    explicit TzbBarSpinEditControl(TzbBarItemLink* link);
    ~TzbBarSpinEditControl() override;
    TzbBarSpinEdit* SpinEdit() const;

    TzbBarSpinEditButton PressedButton() const { return m_pressedButton; }
    bool ButtonDown() const { return m_buttonDown; }
    // Bar window client coordinates; empty when the link shows no buttons.
    const QRect& ButtonArea() const { return m_buttonArea; }
    // 0 idle, 1 before the first repeat, 2 repeating.
    int TimerId() const { return m_timerId; }
    TzbBarSpinEditButton ButtonAt(const QPoint& client) const;

    // A press by a key (no timer) or by the mouse (timers, pointer tracking).
    void PressButton(TzbBarSpinEditButton button, bool byMouse);
    void ReleaseButton();

    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
    void ControlClick(bool byMouse) override;
    void BarMouseDown(const QPoint& client) override;
    void WndKillFocus() override;

    // The arrow size, arrow width and button column width of a link of height h.
    static int ArrowSize(int h) { return (h / 2 - 2) / 2; }
    static int ButtonColumnWidth(int h) { return 4 * ArrowSize(h) + 3; }
    static bool ShowsButtons(int width, int height);

    // Mouse moves and the release on the bar window while a button is held.
    void TrackMove(const QPoint& client);
    void TrackRelease();

private:
    void SetButtonDown(bool value);
    void Tick();
    void PaintButton(QPainter& p, QRect r, TzbBarSpinEditButton button, int a);

    TzbBarSpinEditButton m_pressedButton = sebNone;
    bool m_buttonDown = false;
    QRect m_buttonArea;
    int m_timerId = 0;
    TzbBarTimer m_timer;
    std::unique_ptr<QObject> m_tracker;
    QPointer<QWidget> m_trackedWindow;
};

} // namespace toolbar
