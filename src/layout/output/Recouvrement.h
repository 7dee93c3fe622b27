#pragma once
// The dots of a printer's sheet that the tracks of one face, all of one
// colour, surely paint as they are sent one after the other. At the smallest
// scales a board of a million tracks fits in a few square centimetres and
// each track lies under hundreds of others: a PDF job would still write and
// compress every one of them. A track whose every dot falls in a part of the
// sheet that one track sent before paints whole need not be sent: the page
// looks the same, since tracks of one colour cover each other in any order.
//
// The sheet is cut in square cells of a few dots. A cell counts as covered
// when the cell widened by a margin lies inside the part of one track sure to
// be painted (its width less the dots its corners and curves may be rounded
// by): a picture of the page at any resolution down to the margin's (a
// hundred dots per inch) then has each of its pixels in that cell wholly
// painted by that one track, so a track over covered cells changes no pixel,
// smoothed or not. What lies off the sheet never shows.
#include <cstdint>
#include <vector>

#include "foundation/Types.h"

class TRecouvrement {
public:
    // The sheet in canvas dots: its top left corner (the printable area's
    // origin is the canvas's, so the paper's corner lies above and left of
    // it) and its size, at the printer's resolution (dots per inch).
    TRecouvrement(TPoint Coin, int32_t Largeur, int32_t Hauteur, int32_t Resolution);

    // Whether a track of width Largeur (dots) from A to B, with round ends
    // or square ones (reaching half the width beyond each end), paints a dot
    // that no track sent before surely paints. When it does, the cells it
    // surely paints are counted covered from now on: the caller sends it.
    bool Montrer(TPoint A, TPoint B, int32_t Largeur, bool Arrondie);

    // The cells' side and the margin, in dots.
    int32_t Cellule() const { return m_cellule; }
    int32_t Marge() const { return m_marge; }

private:
    // Whether every cell is covered that the axis a-b may touch once widened
    // by rx on either side and ry above and below (the track within them).
    bool Couvert(double ax, double ay, double bx, double by, double rx, double ry) const;
    // Counts covered the cells whose widened square lies within Rayon of the axis.
    void Couvrir(double ax, double ay, double bx, double by, double rayon);

    int32_t m_x0 = 0, m_y0 = 0;
    int32_t m_colonnes = 0, m_rangees = 0;
    int32_t m_cellule = 8, m_marge = 6;
    // One bit per cell, each row of cells on whole words.
    size_t m_mots = 0;
    std::vector<uint64_t> m_bits;
};
