#pragma once
// The pieces a computed ground plane is made of: isolation cuts along tracks
// and around pads. They are written inside the blocks of their plane.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>

#include "layout/model/Faces.h"
#include "layout/model/Pastille.h"
#include "primitives/AvecPosition.h"
#include "primitives/CustomA1A2.h"

class TPM_Segment : public TCustomA1A2 {
public:
    uint8_t Face = fCu;
    int32_t Largeur = 0; // width of the cut

    TPM_Segment() = default;
    TPM_Segment(TPoint a1, TPoint a2, uint8_t face, int32_t largeur) : TCustomA1A2(a1, a2), Face(face), Largeur(largeur) {}
    explicit TPM_Segment(std::string_view Ligne);

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TPM_Segment* Dupliquer() const override;
    std::string TexteInfo() const override;
    // A1·A2·Face·Largeur·0· (seven fields).
    void EcrireChamps(TEcritureDocument& e) const override;
};

class TPM_Pastille : public TAvecPosition {
public:
    TDimPastille PT; // the drill (its L is the pad's DGerber when set)
    TDimPastille Pm; // the shape cut out of the plane
    uint8_t Face = fCu;
    uint8_t Gerber = gNone;

    TPM_Pastille() = default;
    // The cut around a pad on face F with the clearance Marge, centred on the
    // copper of an eccentric pad.
    TPM_Pastille(const TPastille& Pad, uint8_t F, int32_t Marge);
    explicit TPM_Pastille(std::string_view Ligne);

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TPM_Pastille* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

// "isolant", "plein", "vide" for the plane kinds 0, 1, 2.
std::string TexteTypePlan(int32_t t);
