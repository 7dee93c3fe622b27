#pragma once
// The track segments of a layout with the searches and clean-ups of the
// track tools, the router and the copper checks. A track is the set of
// segments sharing one number (Piste).
#include <cstdint>

#include "foundation/Geometrie.h"
#include "layout/model/Faces.h"
#include "layout/model/Segment.h"
#include "primitives/CustomA1A2.h"

class TComposant;
class TListCom;

class TListSeg : public TListCustomA1A2 {
public:
    TSegment* GetSegment(int i) const { return Objet<TSegment>(i); }

    // The first other segment with the same ends (either order) and face.
    TSegment* ChercherDouble(const TSegment& S) const;
    // Keeps the first segment of each group with the same ends and face,
    // widened to the group's largest width, and frees the others.
    void SupprimerDouble();
    // Merges the collinear pieces of every track, face by face; each merged
    // track moves to the end of the list.
    void SupprimerAngleInutile();
    int32_t NbSegmentOblique(int32_t Face) const;
    // The highest track number, at least 1.
    int32_t NumeroPisteMax() const;
    // EIntOverflow when a track already bears the largest number.
    int32_t GetNewNumeroPiste() const;
    // The segment of Face, when that face is shown, nearest to P within
    // Tolerance; Code tells which part was nearest.
    TSegment* ChercherSegment(TPoint P, TPositionSD& Code, int32_t Face, TSetFace FacesVisibles,
                              double Tolerance) const;
    void SegmentsDeLaPiste(int32_t N, TListObjet& L) const;
    void SetNumeroPiste(int32_t N);
    // The first other segment of S's track, not a duplicate of S, with an end at S.A2.
    TSegment* SegmentSuivant(const TSegment& S) const;
    // Cuts S's track at S: the segments downstream of S.A2 get a new track
    // number and S leaves the list (the caller owns it).
    void CouperPiste(TSegment& S);
    // Appends to L a TDeleteS record (owned by L's owner) for each segment
    // with an end on a pad of C, turned so that the attached end is A2.
    void ChercherSegmentSurComposant(const TComposant& C, TListObjet& L) const;
    // The copper-side segments first, then the component-side ones, each in
    // its former order (segments of any other face last).
    void ClasserPiste();
    // Numbers the tracks from Premier in the order of their first segment;
    // the vias of Coms carrying a track's number follow it and move to the
    // end of Coms. Each track's segments and vias come in reverse of their
    // former order, or in it with GarderOrdre: then a list renumbered once is
    // left as it is by a second pass, which the clean-up before each save
    // needs for a document saved twice to be written the same.
    void RenumeroterPiste(TListCom& Coms, int32_t Premier, bool GarderOrdre = false);
    void InitNumeroPiste();
};
