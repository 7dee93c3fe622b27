/*
 * Turns drawing calls into records instead of painting. The overrides hand a name and flattened
 * coordinates to Noter, which appends them to one list that Descriptions and AppelsNommes read
 * back in call order. SetPixel also feeds a map of colours, the sole source for GetPixel and
 * Image, so lines, shapes and text show up in neither. Both stores grow until Effacer empties
 * them.
 */
#include "platform/CanvasEnregistreur.h"

#include <cstdlib>

namespace platform {

std::string TAppelCanvas::Decrire() const
{
    std::string s = Nom + "(";
    for (size_t i = 0; i < Args.size(); ++i) {
        if (i)
            s += ",";
        s += std::to_string(Args[i]);
    }
    // Chosen by name, so an empty text still gives "TextOut(5,7,"")"; quotes inside the text are
    // not escaped.
    if (Nom == "TextOut")
        s += ",\"" + Texte + "\"";
    return s + ")";
}

std::vector<std::string> TCanvasEnregistreur::Descriptions() const
{
    std::vector<std::string> r;
    for (const auto& a : m_appels)
        r.push_back(a.Decrire());
    return r;
}

std::vector<TAppelCanvas> TCanvasEnregistreur::AppelsNommes(const std::string& nom) const
{
    std::vector<TAppelCanvas> r;
    for (const auto& a : m_appels)
        if (a.Nom == nom)
            r.push_back(a);
    return r;
}

void TCanvasEnregistreur::Noter(std::string nom, std::vector<int32_t> args, std::string texte)
{
    TAppelCanvas a;
    a.Nom = std::move(nom);
    a.Args = std::move(args);
    a.Texte = std::move(texte);
    // The state is copied at the moment of the call, so changing the pen or font afterwards leaves
    // earlier records as they were.
    a.Pen = Pen;
    a.Brush = Brush;
    a.Font = Font;
    a.TextAlign = TextAlign;
    m_appels.push_back(std::move(a));
}

void TCanvasEnregistreur::DoLine(TPointCanvas a, TPointCanvas b) { Noter("LineTo", {a.X, a.Y, b.X, b.Y}); }

void TCanvasEnregistreur::DoPoly(const TPointCanvas* p, size_t n, bool ferme)
{
    // Points (1,2) and (3,4) become 1,2,3,4; with n at 0 the call is still noted, without
    // arguments.
    std::vector<int32_t> v;
    for (size_t i = 0; i < n; ++i) {
        v.push_back(p[i].X);
        v.push_back(p[i].Y);
    }
    Noter(ferme ? "Polygon" : "Polyline", std::move(v));
}

void TCanvasEnregistreur::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) { Noter("Rectangle", {l, t, r, b}); }
void TCanvasEnregistreur::FillRect(const TRectCanvas& r) { Noter("FillRect", {r.Left, r.Top, r.Right, r.Bottom}); }
void TCanvasEnregistreur::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) { Noter("Ellipse", {l, t, r, b}); }
void TCanvasEnregistreur::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    Noter("RoundRect", {l, t, r, b, cx, cy});
}
void TCanvasEnregistreur::DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
                                int32_t x2, int32_t y2)
{
    const char* nom = forme == TFormeArc::Arc ? "Arc" : forme == TFormeArc::Pie ? "Pie" : "Chord";
    Noter(nom, {l, t, r, b, x1, y1, x2, y2});
}
void TCanvasEnregistreur::TextOut(int32_t x, int32_t y, const std::string& texte) { Noter("TextOut", {x, y}, texte); }

int32_t TCanvasEnregistreur::TextWidth(const std::string& texte)
{
    int32_t n = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so "é", two bytes, counts as one character.
    for (unsigned char c : texte)
        if ((c & 0xC0) != 0x80)
            ++n;
    // The half height is rounded down before multiplying: three characters at Height -13 give 3 *
    // 6 = 18, not 19.
    return n * (std::abs(Font.Height) / 2);
}

int32_t TCanvasEnregistreur::TextHeight(const std::string&) { return std::abs(Font.Height); }

void TCanvasEnregistreur::StretchDraw(const TRectCanvas& r, const TImage& image)
{
    // Only the image's size is noted, not its pixels.
    Noter("StretchDraw", {r.Left, r.Top, r.Right, r.Bottom, image.Largeur, image.Hauteur});
}

TColor TCanvasEnregistreur::GetPixel(int32_t x, int32_t y)
{
    auto it = m_pixels.find({x, y});
    return it == m_pixels.end() ? clWhite : it->second;
}

void TCanvasEnregistreur::SetPixel(int32_t x, int32_t y, TColor c)
{
    // The map keeps the last colour at a position, while the list keeps every call. Neither the
    // clip rectangle nor the canvas size is checked here.
    m_pixels[{x, y}] = c;
    Noter("SetPixel", {x, y, c});
}

void TCanvasEnregistreur::SetClipRect(const TRectCanvas& r) { Noter("SetClipRect", {r.Left, r.Top, r.Right, r.Bottom}); }
void TCanvasEnregistreur::ResetClip() { Noter("ResetClip", {}); }

TImage TCanvasEnregistreur::Image() const
{
    TImage im(m_largeur, m_hauteur);
    for (const auto& [p, c] : m_pixels)
        if (p.first >= 0 && p.second >= 0 && p.first < m_largeur && p.second < m_hauteur)
            im.SetPixel(p.first, p.second, CouleurVersArgb(c));
    return im;
}

} // namespace platform
