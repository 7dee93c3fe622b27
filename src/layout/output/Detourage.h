#pragma once
// Isolation-milling geometry: the outline of the union of the copper (or
// silkscreen) shapes of one face. Every pad, track and silkscreen stroke
// becomes a rectangle; the rectangles' edges are cut where they cross, the
// pieces inside any rectangle are thrown away and what is left is joined and
// chained into paths. Document units (1/100 mm, y downward), integers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Types.h"
#include "layout/model/Geometrique.h"
#include "primitives/PointObjet.h"

class TTypon;

// One rectangle edge and the points where other edges cross it (owned).
class TSegmentGr : public TSegDroite {
public:
    TSegmentGr(TPoint a1, TPoint a2) : TSegDroite(a1, a2) {}
    ~TSegmentGr() override;
    TListPoint LPt;

    // Every crossing with another edge of the list, each point once, in the
    // list's order.
    void ChercherIntersections(const TListObjet& Segments);
    // The same with the given edges only, in their order: callers that know
    // which edges can touch this one.
    void ChercherIntersections(const std::vector<const TSegDroite*>& Autres);
};

// The four corners of the band of width w around the segment A1-A2: a
// horizontal or vertical band reaches w div 2 beyond both ends, an oblique one
// has the corners of a track body. False, nothing written, for A1 = A2.
bool RectangleSegment(TPoint A1, TPoint A2, int32_t w, std::array<TPoint, 4>& Coins);

// True with the crossing point when the segments are not parallel and touch.
bool Intersection(const TSegDroite& S1, const TSegDroite& S2, TPoint& P);

// The rectangles of face F (0 copper, 1 component, 2 silkscreen) and their
// edges, in the order the paths depend on. A is the tool diameter (copper
// faces) or the outline thickness (silkscreen), B the tool diameter, both mm:
// pads and tracks grow by B's radius on every side, so that a tool following
// the outline keeps its edge off the copper. The lists own what they are
// given.
void ConstruireRectanglesDetourage(const TTypon& Typon, int32_t F, double A, double B, TListObjet& Rectangles,
                                   TListObjet& Segments);

// The work the milling paths may take. Each edge met by another's box and
// each rectangle looked at around a point counts one, each piece kept
// PoidsPieceDetourage, since it stays in memory until the files are
// written (the bound keeps them to a million). A dense board of 5,000
// tracks and 2,500 pads takes about 5 million, one of 20,000 tracks 27
// million; a board of long tracks crossing each other everywhere would take
// days and more memory than the machine has.
inline constexpr int64_t TravailDetourageMax = 100000000;
inline constexpr int64_t PoidsPieceDetourage = 100;

// The work of one generation, shared by its faces.
struct TTravailDetourage {
    int64_t Max = TravailDetourageMax;
    int64_t Fait = 0;
    bool Depasse() const { return Fait > Max; }
};

// "Le nombre de calculs du détourage ne peut dépasser Max." and that no
// file is written.
std::string TexteTravailDetourageMax(int64_t Max = TravailDetourageMax);

// Appends to Resultat the isolation paths of face F, joined and chained.
// Counts its work in *Travail (its own count when null): false, Resultat
// partly filled, once the work passes its bound; true too when Esc stopped
// it (ArretCalcul).
bool CalculerDetourage(const TTypon& Typon, int32_t F, TListSegDroite& Resultat, double A, double B,
                       TTravailDetourage* Travail = nullptr);
