#pragma once
// The dots of a printer's sheet that shapes of one colour surely paint as
// they are sent one after the other. At the smallest scales a board of a
// million tracks fits in a few square centimetres and each track lies under
// hundreds of others, and a schematic of symbols piled on one another puts
// millions of circles on one sheet: a PDF job would still write and compress
// every one of them. A shape of that colour whose every dot falls in a part
// of the sheet that one shape sent before paints whole need not be sent: the
// page looks the same, since a colour painted over itself stays as it was.
//
// The sheet is cut in square cells of a few dots. A cell counts as covered
// when the cell widened by a margin lies inside the part of one shape sure to
// be painted (its width less the dots its corners and curves may be rounded
// by): a picture of the page at any resolution down to the margin's (a
// hundred dots per inch) then has each of its pixels in that cell wholly
// painted by that one shape, so a shape over covered cells changes no pixel,
// smoothed or not. What lies off the sheet never shows.
#include <cstdint>
#include <vector>

#include "foundation/Types.h"

// A shape as the cells see it, in canvas dots: a box, a ring (a disc when
// its inner radius is not positive) or the points within a distance of a
// segment (a track with round ends).
struct TFormeRecouvrement {
    enum class TGenre : uint8_t { Pave, Anneau, Piste };
    TGenre Genre = TGenre::Pave;
    // Pave: X0..X1 by Y0..Y1. Anneau: the centre (X0, Y0), between RInt and
    // R from it. Piste: within R of the segment (X0, Y0)-(X1, Y1).
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, R = 0, RInt = 0;

    static TFormeRecouvrement Pave(double x0, double y0, double x1, double y1);
    static TFormeRecouvrement Anneau(double cx, double cy, double rInt, double r);
    static TFormeRecouvrement Piste(double ax, double ay, double bx, double by, double r);
    // Grown by d dots on every side, or shrunk where d is negative (what a
    // shape may paint beyond its outline, what it surely paints within it).
    TFormeRecouvrement Elargie(double d) const;
    // Whether it holds no point.
    bool Vide() const;
};

class TRecouvrement {
public:
    // The sheet in canvas dots: its top left corner (the printable area's
    // origin is the canvas's, so the paper's corner lies above and left of
    // it) and its size, at the printer's resolution (dots per inch). The
    // page is the same in pictures of at least ResolutionVue dots per inch.
    TRecouvrement(TPoint Coin, int32_t Largeur, int32_t Hauteur, int32_t Resolution, int32_t ResolutionVue = 100);

    // Whether a track of width Largeur (dots) from A to B, with round ends
    // or square ones (reaching half the width beyond each end), paints a dot
    // that no track sent before surely paints. When it does, the cells it
    // surely paints are counted covered from now on: the caller sends it.
    bool Montrer(TPoint A, TPoint B, int32_t Largeur, bool Arrondie);

    // Whether every cell that a point of Forme falls in is covered (what lies
    // off the sheet counts as covered).
    bool Couvert(const TFormeRecouvrement& Forme) const;
    // Counts covered the cells whose square widened by the margin lies
    // within Forme: the caller sends a shape that surely paints Forme.
    void Couvrir(const TFormeRecouvrement& Forme);
    // Counts no longer covered every cell that a point of Forme falls in: a
    // shape of another colour is sent over them.
    void Effacer(const TFormeRecouvrement& Forme);

    // The cells' side and the margin, in dots; the resolutions.
    int32_t Cellule() const { return m_cellule; }
    int32_t Marge() const { return m_marge; }
    int32_t Resolution() const { return m_resolution; }
    int32_t ResolutionVue() const { return m_resolutionVue; }

private:
    // Whether every cell is covered that the axis a-b may touch once widened
    // by rx on either side and ry above and below (the track within them).
    bool Couvert(double ax, double ay, double bx, double by, double rx, double ry) const;
    // The rows of cells from the one holding y0 to the one holding y1, cut to
    // the sheet's.
    int64_t PremiereRangee(double y) const;
    int64_t DerniereRangee(double y) const;
    // Whether the cells from column c0 to column c1 of row r are all covered
    // (cut to the sheet's columns); counts them covered; uncovered.
    bool Plein(int64_t r, int64_t c0, int64_t c1) const;
    void Poser(int64_t r, int64_t c0, int64_t c1);
    void Oter(int64_t r, int64_t c0, int64_t c1);
    bool RangeePleine(int64_t r) const { return m_couvertes[static_cast<size_t>(r)] == m_colonnes; }

    int32_t m_x0 = 0, m_y0 = 0;
    int32_t m_colonnes = 0, m_rangees = 0;
    int32_t m_cellule = 8, m_marge = 6, m_resolution = 1, m_resolutionVue = 100;
    // One bit per cell, each row of cells on whole words.
    size_t m_mots = 0;
    std::vector<uint64_t> m_bits;
    // The covered cells of each row, and the rows all of whose cells are: a
    // sheet painted over costs a look per shape, not a look per cell.
    std::vector<int32_t> m_couvertes;
    int32_t m_rangeesPleines = 0;
};
