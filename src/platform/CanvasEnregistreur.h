#pragma once
// A canvas that draws nothing and remembers every call with its exact
// coordinates and the pen, brush, font and alignment in force, so tests can pin
// what a drawing routine asked for.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct TAppelCanvas {
    std::string Nom;             // "LineTo", "Polygon", "Arc", "TextOut"...
    std::vector<int32_t> Args;   // coordinates in call order (points flattened)
    std::string Texte;           // TextOut's text
    TPen Pen;
    TBrush Brush;
    TFont Font;
    int32_t TextAlign = 0;

    // "Nom(a,b,c)" or "TextOut(x,y,"texte")".
    std::string Decrire() const;
};

class TCanvasEnregistreur : public TBitmapCanvas {
public:
    explicit TCanvasEnregistreur(int32_t largeur = 1000, int32_t hauteur = 1000)
        : m_largeur(largeur), m_hauteur(hauteur) {}

    const std::vector<TAppelCanvas>& Appels() const { return m_appels; }
    // Every call described, one per element.
    std::vector<std::string> Descriptions() const;
    // The calls of that name only.
    std::vector<TAppelCanvas> AppelsNommes(const std::string& nom) const;
    void Effacer() { m_appels.clear(); m_pixels.clear(); }

    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void FillRect(const TRectCanvas& r) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override;
    void TextOut(int32_t x, int32_t y, const std::string& texte) override;
    // Fixed metrics so that tests know the numbers: every character is half the
    // font height wide, the cell is the font height.
    int32_t TextWidth(const std::string& texte) override;
    int32_t TextHeight(const std::string& texte) override;
    void StretchDraw(const TRectCanvas& r, const TImage& image) override;
    // Gives back what SetPixel put there, white elsewhere.
    TColor GetPixel(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, TColor c) override;
    void SetClipRect(const TRectCanvas& r) override;
    void ResetClip() override;

    int32_t Largeur() const override { return m_largeur; }
    int32_t Hauteur() const override { return m_hauteur; }
    // The pixels set so far on a white picture.
    TImage Image() const override;

protected:
    void DoLine(TPointCanvas a, TPointCanvas b) override;
    void DoPoly(const TPointCanvas* p, size_t n, bool ferme) override;
    void DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
               int32_t y2) override;

private:
    void Noter(std::string nom, std::vector<int32_t> args, std::string texte = {});

    int32_t m_largeur, m_hauteur;
    std::vector<TAppelCanvas> m_appels;
    std::map<std::pair<int32_t, int32_t>, TColor> m_pixels;
};

} // namespace platform
