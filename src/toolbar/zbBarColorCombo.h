#pragma once
// The colour combo: the sixteen standard colours by French name with a swatch,
// an optional automatic entry first, and an optional button with three dots
// beside it that opens the shared colour dialog.
#include "toolbar/zbBarComboView.h"

namespace toolbar {

constexpr TColor clWindowText = 0x80000008u;
constexpr TColor clBtnShadow = 0x80000010u;
constexpr TColor clRed = 0x0000FFu;

class TzbBarColorCombo : public TzbBarCustomCombo {
public:
    explicit TzbBarColorCombo(TComponent* owner);

    TColor AutoColor() const { return m_autoColor; }
    void SetAutoColor(TColor value);
    const std::string& AutoColorText() const { return m_autoColorText; }
    void SetAutoColorText(const std::string& value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    const std::string& CustomColorText() const { return m_customColorText; }
    void SetCustomColorText(const std::string& value);
    bool ShowAutoColor() const { return m_showAutoColor; }
    void SetShowAutoColor(bool value);
    bool ShowCustomColorButton() const { return m_showCustomColorButton; }
    void SetShowCustomColorButton(bool value);

    // The colour of a list index, and the index of a colour (-1: a custom colour).
    TColor ColorOfIndex(int index) const;
    int IndexOfColor(TColor color) const;
    // The colour the dots button hands to the dialog (taken when it is pressed).
    void SetDialogColor(TColor color)
    {
        m_dialogColor = color;
        m_dialogColorSet = true;
    }
    // The text drawn for an index (the custom text for -1).
    std::string ItemText(int index) const;

    void Change() override;
    void DoClick() override;
    void DrawItem(QPainter& canvas, int index, const QRect& rect, int state) override;
    void MeasureItem(int index, int& height) override;
    void MeasureItemWidth(int index, int& width) override;

private:
    int Automatic() const { return m_showAutoColor ? 1 : 0; }
    TColor m_autoColor = clWindowText;
    std::string m_autoColorText;
    TColor m_color = 0;
    std::string m_customColorText;
    bool m_showAutoColor = false;
    bool m_showCustomColorButton = false;
    bool m_updating = false;
    TColor m_dialogColor = 0;
    bool m_dialogColorSet = false;
};

// The side of the dots button in a combo rectangle: ((h - 4) div 7) x 7 + 4,
// or 0 when that is not below half the width.
int zbBarColorButtonWidth(const QRect& r);

class TzbBarColorComboControl : public TzbBarComboControl {
public:
    using TzbBarComboControl::TzbBarComboControl;
    TzbBarColorCombo* ColorCombo() const;
    QRect ButtonRect() const { return m_buttonRect; }
    // The three dots: the dialog opens with the colour shown here.
    void DotsAction();

    bool DrawSelected() const override { return TzbBarComboControl::DrawSelected() || Pressed(); }
    void PressedChanged() override { Repaint(); }
    void BarMouseDown(const QPoint& client) override;
    void ControlClick(bool byMouse) override;
    bool WndKeyDown(QKeyEvent* e) override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

private:
    QRect m_buttonRect;
};

} // namespace toolbar
