#pragma once
// What the enhanced (EMF) and placeable (WMF) metafile canvases share: both
// speak the Windows drawing calls, so the canvas state is turned into pens,
// brushes and fonts selected into the file only when it changes. A metafile is
// sized in hundredths of a millimetre and drawn in units of 1/Pas millimetre.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

class TCanvasMetafichier : public TCanvas {
public:
    // largeur, hauteur: the frame in hundredths of a millimetre;
    // unitesParMm: drawing units per millimetre (the callers' Pas).
    TCanvasMetafichier(int32_t largeur, int32_t hauteur, double unitesParMm);

    int32_t Largeur100mm() const { return m_largeur; }
    int32_t Hauteur100mm() const { return m_hauteur; }
    double UnitesParMm() const { return m_pas; }
    // The frame in drawing units.
    int32_t LargeurUnites() const;
    int32_t HauteurUnites() const;

    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void FillRect(const TRectCanvas& r) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override;
    void TextOut(int32_t x, int32_t y, const std::string& texte) override;
    // Measured on the reference picture surface (the screen's fonts), scaled to the font height.
    int32_t TextWidth(const std::string& texte) override;
    int32_t TextHeight(const std::string& texte) override;
    void StretchDraw(const TRectCanvas& r, const TImage& image) override;
    // Metafiles cannot be read back.
    TColor GetPixel(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, TColor c) override;
    void SetClipRect(const TRectCanvas& r) override;
    void ResetClip() override;

protected:
    void DoLine(TPointCanvas a, TPointCanvas b) override;
    void DoPoly(const TPointCanvas* p, size_t n, bool ferme) override;
    void DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
               int32_t y2) override;

    // The Windows drawing calls of a back end. Object handles are small integers
    // the back end gives out and takes back.
    virtual void GdiMoveTo(int32_t x, int32_t y) = 0;
    virtual void GdiLineTo(int32_t x, int32_t y) = 0;
    virtual void GdiPoly(const TPointCanvas* p, size_t n, bool ferme) = 0;
    virtual void GdiRectangle(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    virtual void GdiEllipse(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    virtual void GdiRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) = 0;
    virtual void GdiArc(TFormeArc f, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2) = 0;
    virtual void GdiTextOut(int32_t x, int32_t y, const std::string& texteUtf8, bool grec) = 0;
    virtual void GdiSetPixel(int32_t x, int32_t y, TColor c) = 0;
    virtual void GdiStretchDib(const TRectCanvas& r, const TImage& image) = 0;
    virtual void GdiIntersectClipRect(const TRectCanvas& r) = 0;
    virtual void GdiSaveDC() = 0;
    virtual void GdiRestoreDC() = 0;
    // style: PS_* (solid 0 ... null 5); brush style: BS_SOLID 0, BS_NULL 1, BS_HATCHED 2.
    virtual int GdiCreatePen(int style, int32_t largeur, TColor c) = 0;
    virtual int GdiCreateBrush(int style, TColor c, int hachure) = 0;
    virtual int GdiCreateFont(const TFont& f, const std::string& face, bool grec) = 0;
    virtual void GdiSelect(int objet) = 0;
    virtual void GdiDelete(int objet) = 0;
    virtual void GdiSetBkMode(bool opaque) = 0;
    virtual void GdiSetBkColor(TColor c) = 0;
    virtual void GdiSetTextColor(TColor c) = 0;
    virtual void GdiSetTextAlign(int32_t a) = 0;
    virtual void GdiSetRop2(int rop) = 0;

    // Brings pen, brush, background and pen mode up to date before a shape.
    void PreparerForme(bool avecPinceau);
    // Brings font, text colour and alignment up to date before a text.
    void PreparerTexte();
    // Brings the background mode and colour up to date.
    void PreparerFond();

private:
    // The pens, brushes and fonts made so far, most recent last, each with its
    // object: a drawing that goes back and forth between a few (a pin's name
    // and number, a symbol's outline and fill) selects them again instead of
    // writing a new one each time (a font record is over 300 bytes).
    template <class T>
    struct TObjetGarde {
        T Cle;
        int Objet;
    };
    template <class T>
    int Choisir(std::vector<TObjetGarde<T>>& gardes, const T& cle, const std::function<int()>& creer);

    std::vector<TObjetGarde<TPen>> m_pens;
    std::vector<TObjetGarde<TBrush>> m_brushes;
    std::vector<TObjetGarde<TFont>> m_fonts;
    int32_t m_largeur, m_hauteur;
    double m_pas;
    std::optional<TPen> m_pen;
    std::optional<TBrush> m_brush;
    std::optional<TFont> m_font;
    int m_objPen = -1, m_objBrush = -1, m_objFont = -1;
    std::optional<bool> m_bkOpaque;
    std::optional<TColor> m_bkColor, m_textColor;
    std::optional<int32_t> m_align;
    std::optional<int> m_rop;
    bool m_clip = false;
};

// Text width and cell height of a font measured on the reference picture surface
// (CreerBitmapCanvas), or estimated from the height when none is installed.
void MesurerTexteReference(const TFont& f, const std::string& texte, int32_t& largeur, int32_t& hauteur);

// A picture as both metafile formats embed it: a packed device-independent
// bitmap, its 40-byte info header then 24-bit bottom-up rows padded to 4 bytes.
std::string Dib24(const TImage& image);

} // namespace platform
