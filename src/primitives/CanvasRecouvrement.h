#pragma once
// A canvas put in front of a printer's for a sheet of shapes by the hundred
// thousand: it passes a shape on to the printer's canvas unless every dot
// the shape may paint lies where shapes of its very colour sent before
// surely painted, with nothing of another colour sent over them since (see
// TRecouvrement). A shape left out would have painted its colour over that
// same colour: the page is the same, and a PDF job writes and compresses
// only what shows.
//
// Each shape is seen by what it may paint (its outline, its pen's half width
// and a play for the rounding of its curves by the printer and by a viewer)
// and by what it surely paints (the same, less the play). A shape of two
// colours, in a pen mode other than copy, dashed or hatched never covers; a
// picture is always sent. Texts are seen by a box that holds them, found
// from their characters, font height and alignment without laying them out:
// a text is left out without costing its layout.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Types.h"
#include "platform/Canvas.h"
#include "primitives/Recouvrement.h"

class TCanvasRecouvrement : public platform::TCanvas {
public:
    // Feuille: the target's sheet, no cell covered yet.
    TCanvasRecouvrement(platform::TCanvas& Cible, const TRecouvrement& Feuille);

    // The drawing calls passed on to the target, and those left out.
    size_t Envoyes() const { return m_envoyes; }
    size_t Omis() const { return m_omis; }

    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void FillRect(const platform::TRectCanvas& r) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override;
    void TextOut(int32_t x, int32_t y, const std::string& texte) override;
    int32_t TextWidth(const std::string& texte) override;
    int32_t TextHeight(const std::string& texte) override;
    bool TexteHorsVue(int32_t x, int32_t y, const std::string& texte) override;
    void StretchDraw(const platform::TRectCanvas& r, const platform::TImage& image) override;
    platform::TColor GetPixel(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, platform::TColor c) override;
    void SetClipRect(const platform::TRectCanvas& r) override;
    void ResetClip() override;

protected:
    void DoLine(platform::TPointCanvas a, platform::TPointCanvas b) override;
    void DoPoly(const platform::TPointCanvas* p, size_t n, bool ferme) override;
    void DoArc(platform::TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2) override;

private:
    // The colours a call paints: none, one, or several (or unknown: a pen
    // mode that combines with what is there, a picture).
    struct TCouleurs {
        int n = 0;
        platform::TColor c = 0;
        void Ajouter(platform::TColor couleur);
    };
    TCouleurs CouleursPen() const;
    TCouleurs CouleursPenBrush() const;
    bool PenPlein() const;
    bool BrushPlein() const;

    // Whether a call that may paint within etendue (shapes in dots, the play
    // added) in those colours is sent; when it is, what it surely paints
    // (sure, one colour, the play taken off) counts covered, and what it may
    // paint no longer counts covered in the other colours.
    bool Envoyer(const std::vector<TFormeRecouvrement>& etendue, TCouleurs couleurs,
                 const std::vector<TFormeRecouvrement>& sure);
    // The target given this canvas's pen, brush, font and alignment.
    platform::TCanvas& Cible();
    // The play for a curve of radius r.
    double JeuCourbe(double r) const { return m_jeu + r / 2000; }

    platform::TCanvas& m_cible;
    TRecouvrement m_feuille;
    // The dots a shape's edge may move by as a printer or a viewer draws it:
    // rounding, the straightening of curves into chords (a pixel at the
    // lowest resolution the cells answer for).
    double m_jeu;
    // A grid per colour, the most recently used first, at most a few: a
    // colour dropped only loses what it knew.
    struct TGrille {
        platform::TColor Couleur;
        TRecouvrement Cellules;
    };
    std::vector<TGrille> m_grilles;
    bool m_clip = false;
    size_t m_envoyes = 0, m_omis = 0;
};
