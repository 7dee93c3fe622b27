#pragma once
// The drawing surface every document is drawn on: screen back buffer, printer,
// enhanced or placeable metafile, test recorder. It keeps the toolkit's model:
// pen, brush and font are plain state read when a shape is drawn, coordinates
// are device units with Y growing downwards, colours are Windows TColor values
// (0x00BBGGRR) because the documents store them so.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Image.h"
#include "platform/StylePolice.h"

namespace platform {

using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
// What GetPixel gives where pixels cannot be read (metafiles, outside the surface).
constexpr TColor CouleurInvalide = -1;

constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

struct TPointCanvas {
    int32_t X = 0;
    int32_t Y = 0;
    friend constexpr bool operator==(const TPointCanvas&, const TPointCanvas&) = default;
};

// Right and bottom are outside the rectangle, as in the toolkit.
struct TRectCanvas {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Largeur() const { return Right - Left; }
    int32_t Hauteur() const { return Bottom - Top; }
    friend constexpr bool operator==(const TRectCanvas&, const TRectCanvas&) = default;
};

// Dashed styles are drawn only by pens one unit wide; wider pens draw solid.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// pmNot inverts what is already there whatever the pen colour, so a ghost drawn
// twice disappears; pmXor and pmNotXor combine the pen colour with it.
enum TPenMode : uint8_t { pmCopy, pmNot, pmXor, pmNotXor };

// The order and values the document files store.
enum TBrushStyle : uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

using ::fsBold;
using ::fsItalic;
using ::fsUnderline;
using ::fsStrikeOut;

// Windows text-alignment values: horizontal part (left 0, right 2, centre 6)
// plus vertical part (top 0, bottom 8, baseline 24) of the reference point.
constexpr int32_t AlignGauche = 0;
constexpr int32_t AlignDroite = 2;
constexpr int32_t AlignCentre = 6;
constexpr int32_t AlignHaut = 0;
constexpr int32_t AlignBas = 8;
constexpr int32_t AlignLigneBase = 24;

// What is drawn along an arc of an ellipse: the arc alone, the arc closed by
// both radii (a pie) or by its chord.
enum class TFormeArc : uint8_t { Arc, Pie, Chord };

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1; // 0 draws one unit wide, like 1
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // The toolkit's colour setter: giving a colour to a clear brush makes it solid.
    void SetColor(TColor c)
    {
        Color = c;
        if (Style == bsClear)
            Style = bsSolid;
    }
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    std::string Name = "arial";
    // Device units. Positive: height of the character cell (ascent + descent);
    // negative: height of the characters without the internal leading.
    int32_t Height = 13;
    uint8_t Style = 0;
    TColor Color = clBlack;
    // Tenths of a degree, counter-clockwise: 0 or 900 (text written upwards).
    int32_t Escapement = 0;
    friend bool operator==(const TFont&, const TFont&) = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    int32_t TextAlign = 0;

    // The background behind text, hatches and the gaps of dashed pens follows
    // the brush, on every back end alike: a solid brush makes it opaque in the
    // brush colour, any other brush (clear and hatched ones) transparent.
    bool FondOpaque() const { return Brush.Style == bsSolid; }
    TColor CouleurFond() const { return Brush.Color; }

    TPointCanvas PenPos() const { return m_penPos; }
    void MoveTo(int32_t x, int32_t y) { m_penPos = {x, y}; }
    // A line from the current position to (x, y), its last point excluded.
    void LineTo(int32_t x, int32_t y)
    {
        DoLine(m_penPos, {x, y});
        m_penPos = {x, y};
    }

    // Polygons are filled even-odd and closed by the canvas; the pen position is not moved.
    template <class R>
    void Polyline(const R& points) { Avec(points, [this](const TPointCanvas* p, size_t n) { DoPoly(p, n, false); }); }
    void Polyline(std::initializer_list<TPointCanvas> points) { DoPoly(points.begin(), points.size(), false); }
    template <class R>
    void Polygon(const R& points) { Avec(points, [this](const TPointCanvas* p, size_t n) { DoPoly(p, n, true); }); }
    void Polygon(std::initializer_list<TPointCanvas> points) { DoPoly(points.begin(), points.size(), true); }

    // Outline with the pen, inside with the brush; right and bottom excluded.
    virtual void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    // The brush alone, no outline.
    virtual void FillRect(const TRectCanvas& r) = 0;
    virtual void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    // (cx, cy): width and height of the ellipse that rounds the corners.
    virtual void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) = 0;
    // The ellipse inscribed in (l, t, r, b), counter-clockwise as seen from the
    // ray through (x1, y1) to the ray through (x2, y2); equal rays give the whole
    // ellipse. Pie closes it with both radii, Chord with the straight line.
    void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        DoArc(TFormeArc::Arc, l, t, r, b, x1, y1, x2, y2);
    }
    void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        DoArc(TFormeArc::Pie, l, t, r, b, x1, y1, x2, y2);
    }
    void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        DoArc(TFormeArc::Chord, l, t, r, b, x1, y1, x2, y2);
    }

    // Text in UTF-8 at the reference point given by TextAlign, in the font colour,
    // over an opaque background when FondOpaque().
    virtual void TextOut(int32_t x, int32_t y, const std::string& texte) = 0;
    virtual int32_t TextWidth(const std::string& texte) = 0;
    // Height of the character cell of the current font.
    virtual int32_t TextHeight(const std::string& texte) = 0;
    // Whether a text drawn or measured at (x, y) in the current font, at any
    // alignment and angle, surely lies outside what the canvas shows, told
    // without laying it out: a caller that measures it for what it draws
    // beside it (a bar over a pin's name) leaves both. False where unknown.
    virtual bool TexteHorsVue(int32_t x, int32_t y, const std::string& texte)
    {
        (void)x, (void)y, (void)texte;
        return false;
    }

    // The picture stretched into r (source copy).
    virtual void StretchDraw(const TRectCanvas& r, const TImage& image) = 0;

    // CouleurInvalide where pixels cannot be read.
    virtual TColor GetPixel(int32_t x, int32_t y) = 0;
    virtual void SetPixel(int32_t x, int32_t y, TColor c) = 0;

    // Later drawing is limited to r, until ResetClip.
    virtual void SetClipRect(const TRectCanvas& r) = 0;
    virtual void ResetClip() = 0;

protected:
    virtual void DoLine(TPointCanvas a, TPointCanvas b) = 0;
    // An open line through the points, or with ferme the polygon they close,
    // filled with the brush.
    virtual void DoPoly(const TPointCanvas* p, size_t n, bool ferme) = 0;
    // Pies and chords are filled with the brush; the arc alone is not.
    virtual void DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
                       int32_t x2, int32_t y2) = 0;

private:
    // Accepts any range of points with X and Y members (document points included).
    template <class R, class F>
    static void Avec(const R& points, F&& f)
    {
        using E = std::remove_cvref_t<decltype(*std::begin(points))>;
        if constexpr (std::is_same_v<E, TPointCanvas> && requires { std::data(points); }) {
            f(std::data(points), std::size(points));
        } else {
            std::vector<TPointCanvas> v;
            for (const auto& p : points)
                v.push_back({static_cast<int32_t>(p.X), static_cast<int32_t>(p.Y)});
            f(v.data(), v.size());
        }
    }

    TPointCanvas m_penPos;
};

// An off-screen picture with a canvas on it (the toolkit's TBitmap): the turned
// text methods draw into one and copy it pixel by pixel.
class TBitmapCanvas : public TCanvas {
public:
    virtual int32_t Largeur() const = 0;
    virtual int32_t Hauteur() const = 0;
    virtual TImage Image() const = 0;
};

// The windowing layer installs the maker of bitmap canvases at start-up
// (a Qt image in the programs and GUI tests).
using FabriqueBitmapCanvas = std::function<std::unique_ptr<TBitmapCanvas>(int32_t largeur, int32_t hauteur)>;
void DefinirFabriqueBitmapCanvas(FabriqueBitmapCanvas fabrique);
bool FabriqueBitmapCanvasDefinie();
// A white bitmap canvas; raises EAbstractError when no maker is installed.
std::unique_ptr<TBitmapCanvas> CreerBitmapCanvas(int32_t largeur, int32_t hauteur);

// Width and height in pixels of a text written unturned in that font on a
// bitmap canvas: what a new canvas would measure, on one canvas kept by each
// thread, so that the texts of a document are not measured each on a canvas
// made for it. Raises EAbstractError when no maker is installed.
struct TTailleTexte {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};
TTailleTexte MesurerTexte(const TFont& police, const std::string& texte);

// The size of a text in a font, estimated without laying it out: the sum of
// its characters' advances, each measured alone once per family and style at
// HauteurEstimationTexte pixels, scaled to the font's height. Kerning and
// hinting are left out (a few hundredths of the length at most), and so is
// the font made for each height: a document's extent and a text too small to
// read cost neither a layout nor a font per size.
inline constexpr int32_t HauteurEstimationTexte = 1000;
TTailleTexte EstimerTexte(const TFont& police, std::string_view texte);

} // namespace platform
