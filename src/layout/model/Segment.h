#pragma once
// A straight piece of copper track between two points.
#include "foundation/ReserveCellules.h"
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>

#include "layout/model/Faces.h"
#include "layout/model/Pastille.h"
#include "primitives/CustomA1A2.h"

class TSegment : public TCustomA1A2 {
public:
    RESERVE_CELLULES(TSegment)

    int32_t Reseau = 0;  // net; 0 when not known
    int32_t Piste = 0;   // track number shared by the segments of one track
    int32_t Largeur = 0; // 1/100 mm
    uint8_t Face = fCu;  // 0 copper side, 1 component side
    TIsol Isol;

    TSegment() = default;
    TSegment(TPoint a1, TPoint a2) : TCustomA1A2(a1, a2) {}
    TSegment(TPoint a1, TPoint a2, int32_t reseau, int32_t piste, uint8_t face, int32_t largeur);
    explicit TSegment(std::string_view Ligne);

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TSegment* Dupliquer() const override;
    std::string TexteInfo() const override;
    void EcrireChamps(TEcritureDocument& e) const override;

    std::string TexteSens() const;
    // Puts the end with the smaller X (then the smaller Y) first.
    void Ordonner();
    // The ends of the copper: each end pushed out by half the width along the
    // segment, after Ordonner. A segment of zero length counts as horizontal.
    void Extremites(TPoint& P1, TPoint& P2);
    // 0 to 180 degrees; 0 for a segment of zero length.
    double Angle() const;
    bool EstVisible(TSetFace Faces) const { return FaceDans(Face, Faces); }
    // Same ends in either order and same face.
    bool MemeSegment(const TSegment& Other) const;
    bool SegmentDifferent(const TSegment& Other) const { return !MemeSegment(Other); }
};

// The number of distinct track numbers in a list of segments, or of segment
// deletion records (TDeleteS) when DeSegments is false.
int32_t NombrePiste(const TListObjet& Liste, bool DeSegments);
