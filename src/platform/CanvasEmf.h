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
        // A piece of a mapping of its own, its pages taken as they are
        // written: given back to the system the moment it is freed, where
        // the heap would keep hundreds of megabytes of freed pieces.
        class Piece {
        public:
            Piece() = default;
            ~Piece() { Liberer(); }
            Piece(Piece&& p) noexcept : m_octets(p.m_octets), m_taille(p.m_taille) { p.m_octets = nullptr; }
            Piece& operator=(Piece&& p) noexcept;
            Piece(const Piece&) = delete;
            Piece& operator=(const Piece&) = delete;
            char* data() { return m_octets; }
            size_t size() const { return m_taille; }
            // At most Morceau bytes. Raises EOutOfMemory when nothing is left to map.
            void resize(size_t n);
            void Liberer();

        private:
            char* m_octets = nullptr;
            size_t m_taille = 0;
        };
        std::vector<Piece> morceaux;
        size_t taille = 0;
        size_t pos = 0;
        // Copies the bytes to `dest`, freeing each piece once copied.
        void Vider(char* dest);
        // Copies n bytes from debut to dest, freeing the pieces that end
        // there or before: bytes taken in order are held once.
        void Prendre(size_t debut, size_t n, char* dest);
        void Ajouter(const char* donnees, size_t n);
    };
    void Joindre();
    // Whether records of ours wait for their place (see m_notres).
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
    // Our records (EMR_STRETCHDIBITS, large polygons) waiting for their
    // place, one after the other in pieces: a hundred thousand large pads'
    // outlines are hundreds of megabytes, given back piece by piece as they
    // are copied in place (a string each would stay in the heap).
    Flux m_notres;
    // Where each of our records ends in m_notres.
    std::vector<size_t> m_finsNotres;
    size_t DebutNotre(size_t y) const { return y == 0 ? 0 : m_finsNotres[y - 1]; }
    // Ends the record whose bytes were added since the last one, with its
    // marker among libEMF's records.
    void FinirNotre();
    // libEMF's bytes, joined, while ours are put in place.
    std::string m_libemf;
    std::string m_octets; // once joined
    std::vector<TPointCanvas> m_sommets; // a rounded rectangle's outline
    bool m_joint = false;
    bool m_ferme = false;
};

} // namespace platform
