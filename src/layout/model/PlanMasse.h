#pragma once
// A ground plane: a copper polygon on one or both faces. An isolating plane
// keeps its polygon and computes, on request, the pieces laid over it to
// separate it from foreign copper: widened track bodies and enlarged pads.
#include <cstdint>
#include <string>

#include "foundation/SectionTexte.h"
#include "foundation/u_objet.h"
#include "layout/model/Composant.h"
#include "layout/model/Faces.h"
#include "layout/model/ZoneCuivre.h"
#include "platform/StringList.h"

class TListCom;
class TListSeg;
class TPastille;
class TSegment;

// The copper net search a plane tied to a pad needs: the pads and segments
// connected by copper to Pad of C. The copper connectivity check of this
// model serves unless another one is installed (the tests install their own).
class IRechercheReseau {
public:
    virtual ~IRechercheReseau() = default;
    virtual void ChercherReseau(TListSeg& Segments, TListCom& Composants, TComposant& C, TPastille& Pad,
                                TListObjet& Pastilles, TListObjet& SegmentsTrouves) = 0;
};
// Not owned; whoever installs one removes it (nullptr) before freeing it.
void DefinirRechercheReseau(IRechercheReseau* recherche);
// The one installed, else the copper search of the connectivity check.
IRechercheReseau& RechercheReseau();

class TPlanMasse : public TVisible {
public:
    TZoneCuivre* Zone;         // owned
    int32_t Type = 0;          // 0 isolant, 1 plein, 2 vide
    TSetFace Face = 0;         // sfCu, sfCo
    int32_t IsolPi = 100;      // isolation from tracks
    int32_t IsolPa = 100;      // isolation from pads
    TListObjetV* ListeSegment; // TPM_Segment pieces, owned
    TListObjetV* ListePastille; // TPM_Pastille pieces, owned
    int32_t Mode = 1;          // 1 libre, 2 tied to the net of a pad
    std::string NomComposant;  // mode 2: the component of the pad
    int32_t NumPastille = 0;   // mode 2: the pad's number

    TPlanMasse();
    ~TPlanMasse() override;
    TPlanMasse(const TPlanMasse&) = delete;
    TPlanMasse& operator=(const TPlanMasse&) = delete;

    void Initialiser();
    void CopierParametres(TPlanMasse& Dest) const;
    // Dest's zone becomes a copy of this one, the duplicates of the pieces
    // are appended to Dest's, and the parameters are copied.
    void DupliquerDans(TPlanMasse& Dest) const;
    TPlanMasse* Dupliquer() const override;
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool SurX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
    // Swaps the copper and component faces.
    void PermuterFace();
    // 4 both ends in the zone, 1 only A1, 2 only A2, 14 neither.
    int32_t PositionSegment(const TSegment& S) const;
    // S touches an edge of the polygon.
    bool SegmentCoupeZone(const TSegment& S) const;

    // 0 done, 1 pad missing, 2 component missing (with a warning). Pieces
    // that would take the board's (AutresPieces besides this plane's) past
    // their bound raise ERangeError with the bound's message: the plane keeps
    // the pieces it had.
    int32_t Calculer(TListSeg& Segments, TListCom& Composants, int64_t AutresPieces = 0);
    int64_t NombrePieces() const { return int64_t(ListeSegment->Count()) + ListePastille->Count(); }
    // The pieces computed again from the copper as it is now (on copies of
    // the plane, tracks and components, the journal and the messages kept out
    // of it) are the plane's own, in whatever order: false when pads or
    // tracks changed since the plane was computed.
    bool CalculAJour(const TListSeg& Segments, const TListCom& Composants) const;
    void CalculerFaces(const TListSeg& Segments, const TListObjet& AllPads, const TListObjet& NetPads,
                       const TListObjet& NetSegs);
    void CalculerFace(const TListSeg& Segments, const TListObjet& AllPads, int32_t F, const TListObjet& NetPads,
                      const TListObjet& NetSegs);
    // Replaces the pieces of face F by those of the given segments and pads.
    void RemplirFace(const TListObjet& Segments, const TListObjet& Pastilles, int32_t F, const TListObjet& NetPads,
                     const TListObjet& NetSegs);
    void EffacerFace(int32_t F);
    void AjouterSegments(const TListObjet& Segments, int32_t F, const TListObjet& NetSegs);
    void AjouterPastilles(const TListObjet& Pastilles, int32_t F, const TListObjet& NetPads);
    void EffacerCalcul();
    void Effacer();
    // No face, or neither vertex nor piece.
    bool EstVide() const;
    bool EstVisible(const TCV& Couches) const;
    std::string TexteInfo() const;

    std::string EcrireEnTete() const;
    void EcrireChampsEnTete(TEcritureDocument& e) const;
    void LireEnTete(std::string_view Ligne);
    // The plane's block, from its "#PMAutre" to its own "#FIN".
    void Ecrire(TEcritureDocument& e) const;
    void Ecrire(platform::TStringList& Lines) const;
    // Reads a block; a missing section leaves its part as it was. A read
    // error is raised again prefixed by where the line stands. Pieces counts
    // the pieces of the board's planes read so far, this one's added: past
    // their bound the block is refused with the bound's message.
    void Lire(const TVueLignes& File, const TLieuLigne& Lieu = {}, int64_t* Pieces = nullptr);

private:
    int32_t CalculerPieces(TListSeg& Segments, TListCom& Composants);
};

// Items are TPlanMasse.
class TListPlanM : public TListObjetV {
public:
    TPlanMasse* GetPlan(int i) const { return Objet<TPlanMasse>(i); }
    // Plein, isolant, vide; within each, copper, component, both faces; then
    // the planes of any other kind or face set, each class in former order.
    void TrierSelonType();
    // P is inside the polygon of a plane holding Face.
    bool PointDansPlan(TPoint P, int32_t Face) const;
};
