#pragma once
// A placeable Windows metafile (".wmf" with the Aldus header) written by our
// own code: no library on this system writes the old format. Coordinates are
// 16-bit in this format; drawing units beyond -32768..32767 raise ERangeError.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/CanvasMetafichier.h"

namespace platform {

class TCanvasWmf : public TCanvasMetafichier {
public:
    TCanvasWmf(int32_t largeur100mm, int32_t hauteur100mm, double unitesParMm);

    // The whole file; the canvas takes no more drawing afterwards.
    std::string Octets();
    // Writes the file through a temporary file and a rename. Raises EFileError.
    void Enregistrer(const std::string& chemin);

protected:
    void GdiMoveTo(int32_t x, int32_t y) override;
    void GdiLineTo(int32_t x, int32_t y) override;
    void GdiPoly(const TPointCanvas* p, size_t n, bool ferme) override;
    void GdiRectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void GdiEllipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void GdiRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override;
    void GdiArc(TFormeArc f, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                int32_t y2) override;
    void GdiTextOut(int32_t x, int32_t y, const std::string& texteUtf8, bool grec) override;
    void GdiSetPixel(int32_t x, int32_t y, TColor c) override;
    void GdiStretchDib(const TRectCanvas& r, const TImage& image) override;
    void GdiIntersectClipRect(const TRectCanvas& r) override;
    void GdiSaveDC() override;
    void GdiRestoreDC() override;
    int GdiCreatePen(int style, int32_t largeur, TColor c) override;
    int GdiCreateBrush(int style, TColor c, int hachure) override;
    int GdiCreateFont(const TFont& f, const std::string& face, bool grec) override;
    void GdiSelect(int objet) override;
    void GdiDelete(int objet) override;
    void GdiSetBkMode(bool opaque) override;
    void GdiSetBkColor(TColor c) override;
    void GdiSetTextColor(TColor c) override;
    void GdiSetTextAlign(int32_t a) override;
    void GdiSetRop2(int rop) override;

private:
    // One record: function number and its 16-bit words.
    void Enregistrement(uint16_t fonction, const std::vector<uint16_t>& mots);
    int NouvelObjet();

    std::vector<uint16_t> m_enregistrements; // the records, header excluded
    std::vector<bool> m_objets;              // slots of the object table
    size_t m_nbObjetsMax = 0;
    uint32_t m_plusGrand = 0; // largest record, in words
    bool m_termine = false;
};

} // namespace platform
