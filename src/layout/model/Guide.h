#pragma once
// A connection: an unrouted link between two pads, drawn as a thin line and
// used as the routing job. Its ends name their pads by component ID and pad
// number.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>

#include "layout/model/Faces.h"
#include "primitives/CustomA1A2.h"

class TComposant;
class TPastille;

class TGuide : public TCustomA1A2 {
public:
    int32_t Reseau = 0;
    uint8_t StateR = 0; // 0 not routed, 1 routed
    bool Visible = true;
    int32_t Num1 = 0;
    int32_t Num2 = 0;
    int32_t ID1 = 0; // 0: no component
    int32_t ID2 = 0;
    TSetFace Face1 = sfCuCo;
    TSetFace Face2 = sfCuCo;
    uint8_t Trait = 0; // pen style: 0 solid, 2 dotted (one end on a hidden face)
    bool Affiche = true;

    TGuide() = default;
    TGuide(TPoint a1, TPoint a2) : TCustomA1A2(a1, a2) {}
    explicit TGuide(std::string_view Ligne);

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TGuide* Dupliquer() const override;
    // The ends swap with their pads' IDs, numbers and faces.
    void Permutter() override;
    void EcrireChamps(TEcritureDocument& e) const override;

    // 0 no end on C, 1 the first, 2 the second, 3 both.
    int32_t SurComposant(const TComposant& C) const;
    bool SurPastille(const TComposant& C, const TPastille& Pad) const;
    void SetFaceVisible(TSetFace Faces);
    void ChangerIDComposant(int32_t Ancien, int32_t Nouveau);
    // The same two (ID, number) ends, in either order.
    bool MemeGuide(const TGuide& Other) const;
    bool ExtremiteCommune(const TGuide& Other) const;
    // Face F is in the faces of both ends.
    bool SurFace(int32_t F) const { return FaceDans(F, Face1) && FaceDans(F, Face2); }

    std::string TexteInfoNom(const std::string& Nom1, const std::string& Nom2) const;
    std::string TexteCourt(const std::string& Nom1, const std::string& Nom2) const;
};
