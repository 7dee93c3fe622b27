#pragma once
// A canvas that draws nothing and gathers the box of every text written on
// it, where the screen canvas would put it: its alignment on the reference
// point and a quarter turn upward taken into account, the metrics those of a
// bitmap canvas in the same font. The fit-to-drawing commands walk a
// document's objects over it to learn where their texts reach.
#include <memory>
#include <string>

#include "platform/Canvas.h"

namespace platform {

class TCanvasEtendueTextes : public TCanvas {
public:
    TCanvasEtendueTextes();
    ~TCanvasEtendueTextes() override;

    // No text written yet.
    bool Vide() const { return m_vide; }
    // The box holding every text written so far; right and bottom outside it.
    TRectCanvas Etendue() const { return m_etendue; }

    void TextOut(int32_t x, int32_t y, const std::string& texte) override;
    int32_t TextWidth(const std::string& texte) override;
    int32_t TextHeight(const std::string& texte) override;

    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void FillRect(const TRectCanvas&) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void StretchDraw(const TRectCanvas&, const TImage&) override {}
    TColor GetPixel(int32_t, int32_t) override { return CouleurInvalide; }
    void SetPixel(int32_t, int32_t, TColor) override {}
    void SetClipRect(const TRectCanvas&) override {}
    void ResetClip() override {}

protected:
    void DoLine(TPointCanvas, TPointCanvas) override {}
    void DoPoly(const TPointCanvas*, size_t, bool) override {}
    void DoArc(TFormeArc, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}

private:
    // The box of a text of that size written at (x, y) in the canvas's alignment and turn.
    TRectCanvas Boite(int32_t x, int32_t y, int32_t w, int32_t h) const;
    TRectCanvas m_etendue;
    bool m_vide = true;
};

} // namespace platform
