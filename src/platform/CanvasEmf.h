#pragma once
// An enhanced metafile (".emf", and the clipboard's drawing format) written
// through libEMF, which offers the Windows drawing calls on this system. The
// frame is the given size in hundredths of a millimetre; the drawing units are
// 1/unitesParMm millimetre. libEMF has no pie, chord, rounded rectangle,
// clipping or pen mode: pies, chords and rounded corners are written as the
// polygons that trace them; clipping and pen modes are left out (the exports
// draw everything in copy mode and inside the frame). Its StretchDIBits writes
// nothing, so pictures are written as our own EMR_STRETCHDIBITS records, put in
// place of a marker move when the file is closed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/CanvasMetafichier.h"

namespace platform {

class TCanvasEmf : public TCanvasMetafichier {
public:
    TCanvasEmf(int32_t largeur100mm, int32_t hauteur100mm, double unitesParMm);
    ~TCanvasEmf() override;
    TCanvasEmf(const TCanvasEmf&) = delete;
    TCanvasEmf& operator=(const TCanvasEmf&) = delete;

    // Closes the metafile and gives its bytes; no more drawing afterwards.
    const std::string& Octets();
    // Closes the metafile and copies its bytes into the memory allouer
    // gives for their count, letting each part of them go once copied: a
    // caller keeping them elsewhere (a QByteArray) never holds them twice.
    void Donner(const std::function<char*(size_t)>& allouer);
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
    int Garder(uintptr_t objet);
    // The device context; EFileError once the metafile is closed.
    uintptr_t Ouvert() const;
    void Fermer();
    // The bytes written, in pieces of a fixed size (see EcrireFlux), until
    // they are joined or given.
    struct Flux {
        static constexpr size_t Morceau = size_t{16} << 20;
        std::vector<std::string> morceaux;
        size_t taille = 0;
        size_t pos = 0;
        // Copies the bytes to `dest`, freeing each piece once copied.
        void Vider(char* dest);
    };
    void Joindre();
    // Whether records of ours wait for their place (see m_images).
    bool AvecMarques() const;
    // The metafile's size with our records in place, and the bytes written
    // into dest (of that size).
    size_t TailleFinale();
    void Produire(char* dest, size_t total);
    // The index of the record of ours whose marker is at pos in m_libemf,
    // or the largest size_t.
    size_t Marque(size_t pos) const;
    // A polygon or polyline of many vertices (a large rounded pad) written
    // as our own record, as libEMF would write it: libEMF keeps every
    // record until the file closes and writes them all then, so its large
    // ones would be held twice.
    static constexpr size_t SommetsEnregistrement = 64;
    void EcrirePoly(const TPointCanvas* p, size_t n, bool ferme);

    uintptr_t m_dc = 0;        // HDC of the metafile being written
    void* m_fichier = nullptr; // FILE* writing into m_flux
    Flux m_flux;
    std::vector<uintptr_t> m_objets;   // GDI handles, 0 for a free slot
    // Our records (EMR_STRETCHDIBITS, large polygons) waiting for their place.
    std::vector<std::string> m_images;
    // libEMF's bytes, joined, while ours are put in place.
    std::string m_libemf;
    std::string m_octets; // once joined
    bool m_joint = false;
    bool m_ferme = false;
};

} // namespace platform
