#pragma once
// The connections of a layout still to be routed, with the searches of the
// connection tools and the router.
#include <cstdint>
#include <vector>

#include "foundation/Types.h"
#include "layout/model/Guide.h"
#include "primitives/CustomA1A2.h"

class TComposant;
class TPastille;

class TListGui : public TListCustomA1A2 {
public:
    TGuide* GetGuide(int i) const { return Objet<TGuide>(i); }

    void ChangerIDComposant(int32_t Ancien, int32_t Nouveau);
    // Appends to L a TDeleteG record (owned by L's owner) for each guide
    // attached to C, turned so that the attached end is the second.
    void ChercherGuideSurComposant(const TComposant& C, TListObjet& L) const;
    // Shell sort on the length, shortest first when Croissant.
    void TrierSelonLongueur(bool Croissant);
    int32_t NbGuideNonRoute() const;
    // Shuffles the guides, the generator seeded from the time of day.
    void Melanger();
    // The same from a given seed (the generator of the routing trials).
    void Melanger(uint32_t Graine);
    // The first shown guide passing within 127 of P.
    TGuide* GuideAuPoint(TPoint P) const;
    // The first guide joining the same two pads as G (G itself counts).
    TGuide* ChercherDouble(const TGuide& G) const;
    // Frees all but the last guide of each group joining the same pads; the
    // survivors keep their order.
    void SupprimerDouble();
    void GuidesDeLaPastille(const TComposant& C, const TPastille& Pad, TListObjet& L) const;
    // The guides of every pad of C, in pad order (a guide between two pads of
    // C comes twice).
    void ChercherGuideDuComposant(const TComposant& C, TListObjet& L) const;
    TGuide* GuideDeLaPastille(const TComposant& C, const TPastille& Pad) const;
    void GuidesDuReseau(int32_t Net, TListObjet& L) const;
    // Takes the guides of the net out of the list without freeing them.
    void EnleverReseau(int32_t Net);
    // L receives G and every guide linked to it through shared pad ends,
    // breadth first, each level in list order.
    void ChercherReseau(TGuide& G, TListObjet& L) const;
};

// The generator of the shuffles: seed := seed * 134775813 + 1 (mod 2^32), and
// a draw in [0, n) is the high half of seed * n.
class TAleatoire {
public:
    explicit TAleatoire(uint32_t graine) : m_graine(graine) {}
    int32_t Tirer(int32_t n);
    uint32_t Graine() const { return m_graine; }

private:
    uint32_t m_graine;
};
// The time of day in UTC in milliseconds: the seed of the routing trials.
uint32_t GraineHorloge();

// The guides of L in groups linked through shared pad ends, each group as
// ChercherReseau gives it from its first guide, the groups in the order of
// their first guide.
std::vector<std::vector<TGuide*>> GroupesDeGuides(const TListGui& L);
