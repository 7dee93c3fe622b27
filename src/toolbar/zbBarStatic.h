#pragma once
// The static item (a label with an optional glyph, border, indents and fixed
// size; not a command unless AllowClick) and the progress item (a static item
// followed by a progress bar, filled smoothly or in blocks), with their controls.
#include <algorithm>
#include <cstdint>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemView.h"

namespace toolbar {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TzbBarStaticBorderStyle : uint8_t { sbsNone, sbsLowered, sbsRaised, sbsEtched, sbsBump };

class TzbBarStatic : public TzbBarItem {
public:
    explicit TzbBarStatic(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    bool AllowClick() const { return m_allowClick; }
    void SetAllowClick(bool value) { m_allowClick = value; }
    TzbBarStaticBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TzbBarStaticBorderStyle value);
    int LeftIndent() const { return m_indents[0]; }
    int RightIndent() const { return m_indents[1]; }
    int Width() const { return m_indents[2]; }
    int Height() const { return m_indents[3]; }
    // 1 LeftIndent, 2 RightIndent, 3 Width, 4 Height; a negative value becomes 0.
    void SetIndent(int index, int value);
    void SetLeftIndent(int value) { SetIndent(1, value); }
    void SetRightIndent(int value) { SetIndent(2, value); }
    void SetWidth(int value) { SetIndent(3, value); }
    void SetHeight(int value) { SetIndent(4, value); }
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool value);
    // Pixels of border on each side.
    int BorderWidth() const;

    bool CanClicked() const override { return m_allowClick; }
    bool HasAccel(const TzbBarItemLink*) const override { return false; }

private:
    TAlignment m_alignment = taCenter;
    bool m_allowClick = false;
    TzbBarStaticBorderStyle m_borderStyle = sbsNone;
    int m_indents[4] = {0, 0, 0, 0};
    bool m_showCaption = true;
};

class TzbBarProgressItem : public TzbBarStatic {
public:
    explicit TzbBarProgressItem(TComponent* owner);

    int Max() const { return m_max; }
    void SetMax(int value) { SetRange(std::min(value, m_min), value); }
    int Min() const { return m_min; }
    void SetMin(int value) { SetRange(value, std::max(m_max, value)); }
    int Position() const { return m_position; }
    void SetPosition(int value);
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool value);
    int Step() const { return m_step; }
    void SetStep(int value) { m_step = value; }
    void SetRange(int min, int max);
    // The filled part of a bar of that length: MulDiv(length, Position - Min, Max - Min)
    // in 64 bits, -1 (nothing) for an empty range.
    int64_t FilledLength(int length) const;
    // Repaints the bar of every link.
    void RepaintBars();

private:
    int m_max = 100;
    int m_min = 0;
    int m_position = 0;
    bool m_smooth = false;
    int m_step = 10;
};

class TzbBarStaticControl : public TzbBarItemViewOf<TzbBarItemControl> {
public:
    explicit TzbBarStaticControl(TzbBarItemLink* link);
    TzbBarStatic* Static() const;

    void CaptionChanged() override;
    void GlyphChanged() override { RepaintBar(); }
    bool CanClicked() const override;
    bool CanMouseSelect() const override { return TzbBarItemControl::CanSelect(); }
    bool CanSelect() const override;
    bool IsDestroyOnClick() const override;
    int GetHeight() const override;
    int GetWidth() const override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

    virtual bool HasOwnContent() const { return false; }
    virtual void PaintInterior(QPainter& p, const QRect& r, TzbBarPaintType pt);
    virtual TAlignment GetTextAlignment() const;
    virtual int GetSizeAcross() const;
    virtual int GetSizeAlong() const;
    // The caption, glyph and border part along the bar.
    int ContentLength() const;

protected:
    bool Vertical() const;
    int TextHeight() const;
    void PaintStaticInterior(QPainter& p, QRect r, bool glyphMayFill, TzbBarPaintType pt);
};

class TzbBarProgressControl : public TzbBarStaticControl {
public:
    using TzbBarStaticControl::TzbBarStaticControl;
    TzbBarProgressItem* Progress() const;
    bool HasOwnContent() const override { return true; }
    void PaintInterior(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
    TAlignment GetTextAlignment() const override { return taLeftJustify; }
    int GetSizeAlong() const override;
    virtual QBrush GetBarBrush() const;
    // The bar inside the link rectangle L.
    QRect BarRect(const QRect& L) const;
};

} // namespace toolbar
