#pragma once
// The large button: a toolbar button showing a large picture with its caption
// beside, above or below it, a separate picture while selected ("hot"), grey
// until hot, and an optional fixed size. In a menu window it is an ordinary button.
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarItemView.h"

namespace toolbar {

enum TzbBarGlyphLayout : uint8_t { glLeft, glRight, glTop, glBottom };

class TzbBarLargeButton : public TzbBarButton {
public:
    explicit TzbBarLargeButton(TComponent* owner);

    bool AutoGrayScale() const { return m_autoGrayScale; }
    void SetAutoGrayScale(bool value);
    TzbBarGlyphLayout GlyphLayout() const { return m_glyphLayout; }
    void SetGlyphLayout(TzbBarGlyphLayout value);
    // 0: measured; a negative value is ignored.
    int Height() const { return m_height; }
    void SetHeight(int value);
    int Width() const { return m_width; }
    void SetWidth(int value);
    const TzbBitmap& HotGlyph() const { return m_hotGlyph; }
    void SetHotGlyph(const QImage& image) { m_hotGlyph.Assign(image); }
    int HotImageIndex() const { return m_hotImageIndex; }
    void SetHotImageIndex(int value);
    const TzbBitmap& LargeGlyph() const { return m_largeGlyph; }
    void SetLargeGlyph(const QImage& image) { m_largeGlyph.Assign(image); }
    int LargeImageIndex() const { return m_largeImageIndex; }
    void SetLargeImageIndex(int value);
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool value);

    bool HasAccel(const TzbBarItemLink* link) const override;
    bool UseHotImages() const override { return m_hotImageIndex >= 0; }
    bool UseLargeImages() const override { return m_largeImageIndex >= 0; }
    void HotGlyphChanged() override { LargeGlyphChanged(); }
    void LargeGlyphChanged() override;
    // A size or layout change: every toolbar showing the button is arranged again.
    void SizeChanged();

private:
    bool m_autoGrayScale = true;
    TzbBarGlyphLayout m_glyphLayout = glTop;
    int m_height = 0;
    int m_width = 0;
    TzbBitmap m_hotGlyph;
    int m_hotImageIndex = -1;
    TzbBitmap m_largeGlyph;
    int m_largeImageIndex = -1;
    bool m_showCaption = true;
};

class TzbBarLargeButtonControl : public TzbBarButtonView {
public:
    using TzbBarButtonView::TzbBarButtonView;
    TzbBarLargeButton* LargeButton() const;

    int GetHeight() const override;
    int GetWidth() const override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
    int LargeDefaultHeight() const;
    int LargeDefaultWidth() const;
    int LargeArrowWidth() const;
    // The picture shown now (hot while selected, else large) and the size pictures take.
    QImage Picture(bool selected) const;
    QSize PictureSize() const;

private:
    bool ShowsCaption() const;
    bool Vertical() const;
};

} // namespace toolbar
