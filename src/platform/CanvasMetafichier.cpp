/*
 * Turns canvas drawing into the Windows-style calls that a metafile back end writes, sending a
 * state change only when the wanted state differs from the last one written. A shape goes through
 * PreparerForme and a text through PreparerTexte before its own call; both compare the canvas's
 * properties with remembered copies and ask Choisir for a pen, brush or font object. Clipping
 * works by save and restore, so lifting a clip makes the remembered state stale and ResetClip has
 * to forget it. Text measuring and the packing of pictures into bitmaps stand apart and write no
 * record.
 */
#include "platform/CanvasMetafichier.h"

#include <cmath>
#include <cstdlib>

#include "platform/Polices.h"

namespace platform {

void MesurerTexteReference(const TFont& f, const std::string& texte, int32_t& largeur, int32_t& hauteur)
{
    // The sign of the height is dropped for the arithmetic, and a height of zero counts as 13.
    const int32_t h = f.Height == 0 ? 13 : std::abs(f.Height);
    if (!FabriqueBitmapCanvasDefinie()) {
        int32_t n = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so characters are counted rather than
        // bytes: a two-byte "é" adds one.
        for (unsigned char c : TexteAffiche(f.Name, texte))
            if ((c & 0xC0) != 0x80)
                ++n;
        // Half the height per character: 4 characters at height 20 give a width of 40.
        largeur = static_cast<int32_t>(std::lround(n * h * 0.5));
        hauteur = h;
        return;
    }
    // Small heights are measured enlarged: the hinting of tiny screen fonts
    // would not say how the text spreads at the metafile's true size.
    const int32_t k = h < 200 ? (200 + h - 1) / h : 1;
    // k is 200 / h rounded up: a height of 12 gives 211 / 12 = 17, so the text is measured at 204
    // and both results are divided by 17. Multiplying f.Height itself keeps its sign.
    TFont agrandie = f;
    agrandie.Height = f.Height * k;
    const TTailleTexte t = MesurerTexte(agrandie, texte);
    largeur = static_cast<int32_t>(std::lround(static_cast<double>(t.Largeur) / k));
    hauteur = static_cast<int32_t>(std::lround(static_cast<double>(t.Hauteur) / k));
}

std::string Dib24(const TImage& image)
{
    const int32_t w = image.Largeur, h = image.Hauteur;
    // Row length rounded up to a multiple of 4: 5 pixels take 15 bytes, (15 + 3) & ~3 = 16,
    // leaving one byte of padding.
    const uint32_t ligne = static_cast<uint32_t>((w * 3 + 3) & ~3);
    std::string dib;
    dib.reserve(40 + static_cast<size_t>(ligne) * static_cast<uint32_t>(h));
    // Writes the low byte first, whatever the byte order of the machine.
    auto ajouter32 = [&dib](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            dib += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    ajouter32(40);
    ajouter32(static_cast<uint32_t>(w));
    // A positive height declares the rows bottom-up, which is why the loop below starts at the
    // last one.
    ajouter32(static_cast<uint32_t>(h));
    ajouter32(1u | (24u << 16)); // planes, bits per pixel
    ajouter32(0);                // BI_RGB
    ajouter32(ligne * static_cast<uint32_t>(h));
    for (int i = 0; i < 4; ++i) // resolutions, colours used and important
        ajouter32(0);
    for (int32_t y = h - 1; y >= 0; --y) {
        for (int32_t x = 0; x < w; ++x) {
            // A 24-bit bitmap stores blue, green, red, so the pixel's low byte is taken as blue;
            // its top byte is dropped.
            const uint32_t p = image.Pixel(x, y);
            dib += static_cast<char>(p & 0xFF);
            dib += static_cast<char>((p >> 8) & 0xFF);
            dib += static_cast<char>((p >> 16) & 0xFF);
        }
        dib.append(ligne - static_cast<uint32_t>(w) * 3, '\0');
    }
    return dib;
}

// A scale that is not above zero is replaced by 1 unit per millimetre.
TCanvasMetafichier::TCanvasMetafichier(int32_t largeur, int32_t hauteur, double unitesParMm)
    : m_largeur(largeur), m_hauteur(hauteur), m_pas(unitesParMm > 0 ? unitesParMm : 1.0)
{
}

// Hundredths of a millimetre to units: 21000 at 10 units per millimetre gives 2100.
int32_t TCanvasMetafichier::LargeurUnites() const { return static_cast<int32_t>(std::lround(m_largeur * m_pas / 100.0)); }
int32_t TCanvasMetafichier::HauteurUnites() const { return static_cast<int32_t>(std::lround(m_hauteur * m_pas / 100.0)); }

// Few enough that the search stays short and the readers' object tables small.
constexpr size_t ObjetsGardes = 16;

// On return the object is selected, whether found or new. A hit moves to the back of the list, so
// the front is the one unused for longest.
template <class T>
int TCanvasMetafichier::Choisir(std::vector<TObjetGarde<T>>& gardes, const T& cle, const std::function<int()>& creer)
{
    for (size_t i = 0; i < gardes.size(); ++i)
        if (gardes[i].Cle == cle) {
            // Copied before the erase, which would leave a reference into the vector pointing at
            // another entry.
            const TObjetGarde<T> g = gardes[i];
            gardes.erase(gardes.begin() + static_cast<std::ptrdiff_t>(i));
            gardes.push_back(g);
            GdiSelect(g.Objet);
            return g.Objet;
        }
    const int nouveau = creer();
    GdiSelect(nouveau);
    // The oldest goes: it is not the one selected, which is the newest.
    if (gardes.size() == ObjetsGardes) {
        // Creation comes before deletion, so a full list briefly has 17 live objects in the back
        // end.
        GdiDelete(gardes.front().Objet);
        gardes.erase(gardes.begin());
    }
    gardes.push_back({cle, nouveau});
    return nouveau;
}

void TCanvasMetafichier::PreparerForme(bool avecPinceau)
{
    if (!m_pen || !(*m_pen == Pen)) {
        // Dash styles apply only to pens of width 1 or less in Windows; a wider dashed pen is
        // written solid.
        m_objPen = Choisir<TPen>(m_pens, Pen, [this] {
            int style = 0;
            if (Pen.Style == psClear)
                style = 5;
            else if (Pen.Width <= 1)
                style = Pen.Style; // psSolid..psDashDotDot are PS_SOLID..PS_DASHDOTDOT
            return GdiCreatePen(style, Pen.Width, Pen.Color);
        });
        m_pen = Pen;
    }
    // Open shapes get an empty brush so that nothing is filled.
    const TBrush voulu = avecPinceau ? Brush : TBrush{Brush.Color, bsClear};
    if (!m_brush || !(*m_brush == voulu)) {
        m_objBrush = Choisir<TBrush>(m_brushes, voulu, [this, &voulu] {
            int style = 0, hachure = 0;
            if (voulu.Style == bsClear)
                style = 1;
            else if (voulu.Style != bsSolid) {
                style = 2;
                hachure = voulu.Style - bsHorizontal; // HS_HORIZONTAL..HS_DIAGCROSS
            }
            return GdiCreateBrush(style, voulu.Color, hachure);
        });
        m_brush = voulu;
    }
    // Windows paints the gaps of dashed lines and hatches with the background mode and colour, so
    // shapes need these too.
    PreparerFond();
    // R2_COPYPEN 13, R2_NOT 6, R2_XORPEN 7, R2_NOTXORPEN 10.
    const int rop = Pen.Mode == pmNot ? 6 : Pen.Mode == pmXor ? 7 : Pen.Mode == pmNotXor ? 10 : 13;
    if (m_rop != rop) {
        GdiSetRop2(rop);
        m_rop = rop;
    }
}

void TCanvasMetafichier::PreparerTexte()
{
    if (!m_font || !(*m_font == Font)) {
        // The text colour is set on its own: fonts differing by it alone share an object.
        TFont cle = Font;
        // Only the search key is blackened; m_font keeps the real colour.
        cle.Color = clBlack;
        m_objFont = Choisir<TFont>(m_fonts, cle, [this] {
            return GdiCreateFont(Font, FaceMetafichier(Font.Name), EstPoliceVarnosti(Font.Name));
        });
        m_font = Font;
    }
    if (m_textColor != Font.Color) {
        GdiSetTextColor(Font.Color);
        m_textColor = Font.Color;
    }
    if (m_align != TextAlign) {
        GdiSetTextAlign(TextAlign);
        m_align = TextAlign;
    }
    PreparerFond();
}

void TCanvasMetafichier::PreparerFond()
{
    // An empty optional differs from any value, so the first call, and the first after ResetClip,
    // writes the state.
    if (m_bkOpaque != FondOpaque()) {
        GdiSetBkMode(FondOpaque());
        m_bkOpaque = FondOpaque();
    }
    if (m_bkColor != Brush.Color) {
        GdiSetBkColor(Brush.Color);
        m_bkColor = Brush.Color;
    }
}

void TCanvasMetafichier::DoLine(TPointCanvas a, TPointCanvas b)
{
    PreparerForme(false);
    // The line record carries only its end point; the start comes from the current position.
    GdiMoveTo(a.X, a.Y);
    GdiLineTo(b.X, b.Y);
}

void TCanvasMetafichier::DoPoly(const TPointCanvas* p, size_t n, bool ferme)
{
    if (n < 2)
        return;
    PreparerForme(ferme);
    GdiPoly(p, n, ferme);
}

void TCanvasMetafichier::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    PreparerForme(true);
    GdiRectangle(l, t, r, b);
}

void TCanvasMetafichier::FillRect(const TRectCanvas& r)
{
    if (Brush.Style == bsClear)
        return;
    const TPen garde = Pen;
    // PreparerForme reads Pen, hence the temporary swap. m_pen still holds the clear pen
    // afterwards, so the next shape brings the restored one back.
    Pen = {Brush.Color, 1, psClear, pmCopy};
    PreparerForme(true);
    // Without a pen the toolkit's rectangle leaves out its last row and column.
    GdiRectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
    Pen = garde;
}

void TCanvasMetafichier::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    PreparerForme(true);
    GdiEllipse(l, t, r, b);
}

void TCanvasMetafichier::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    PreparerForme(true);
    GdiRoundRect(l, t, r, b, cx, cy);
}

void TCanvasMetafichier::DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
                               int32_t x2, int32_t y2)
{
    // A plain arc has no interior; the other forms are filled.
    PreparerForme(forme != TFormeArc::Arc);
    GdiArc(forme, l, t, r, b, x1, y1, x2, y2);
}

void TCanvasMetafichier::TextOut(int32_t x, int32_t y, const std::string& texte)
{
    PreparerTexte();
    // The same EstPoliceVarnosti answer goes to GdiCreateFont, so the font's character set and the
    // text's encoding agree.
    GdiTextOut(x, y, TexteAffiche(Font.Name, texte), EstPoliceVarnosti(Font.Name));
}

int32_t TCanvasMetafichier::TextWidth(const std::string& texte)
{
    int32_t l = 0, h = 0;
    MesurerTexteReference(Font, texte, l, h);
    return l;
}

int32_t TCanvasMetafichier::TextHeight(const std::string& texte)
{
    int32_t l = 0, h = 0;
    MesurerTexteReference(Font, texte, l, h);
    return h;
}

void TCanvasMetafichier::StretchDraw(const TRectCanvas& r, const TImage& image)
{
    if (image.Vide())
        return;
    GdiStretchDib(r, image);
}

TColor TCanvasMetafichier::GetPixel(int32_t, int32_t) { return CouleurInvalide; }

void TCanvasMetafichier::SetPixel(int32_t x, int32_t y, TColor c) { GdiSetPixel(x, y, c); }

void TCanvasMetafichier::SetClipRect(const TRectCanvas& r)
{
    // Intersecting can only narrow a clip, so the previous one is lifted first; at most one save
    // is ever pending.
    if (m_clip)
        ResetClip();
    GdiSaveDC();
    GdiIntersectClipRect(r);
    m_clip = true;
}

void TCanvasMetafichier::ResetClip()
{
    if (!m_clip)
        return;
    GdiRestoreDC();
    m_clip = false;
    // The restored state selects the objects of the save again, some of which
    // may be deleted since: the current ones are selected back at once.
    for (int objet : {m_objPen, m_objBrush, m_objFont})
        if (objet >= 0)
            GdiSelect(objet);
    // The restore brought back the values of the save, so these are forgotten and written again
    // when next needed. Pen, brush and font stay remembered because they were just reselected.
    m_bkOpaque.reset();
    m_bkColor.reset();
    m_textColor.reset();
    m_align.reset();
    m_rop.reset();
}

} // namespace platform
