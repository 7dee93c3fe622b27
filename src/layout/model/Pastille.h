#pragma once
// The pad: the copper land of one pin of a footprint, with its shape on each
// copper face and its drill hole. The same pad and the same record line serve
// the footprint file, the layout file and the footprint editor.
#include "foundation/ReserveCellules.h"
#include "foundation/EcritureDocument.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Texte.h"
#include "foundation/TexteCourt.h"
#include "foundation/u_objet.h"
#include "layout/model/Faces.h"
#include "primitives/AvecPosition.h"

namespace platform {
class TCanvas;
}

// Shapes of a pad face or of a drill. Shapes 7 to 14 are rectangles (7-10) or
// rounded rectangles (11-14) whose drill hole lies off the centre of the
// copper, on the side their name says.
enum TForme : uint8_t {
    fRonde = 0, fRect = 1, fRA = 2, fCarre = 3, fEli = 4, fHexa = 5, fOcto = 6,
    fExcReG = 7, fExcReD = 8, fExcReB = 9, fExcReH = 10,
    fExcRaG = 11, fExcRaD = 12, fExcRaB = 13, fExcRaH = 14,
    fFreinT1 = 15, fFreinT2 = 16,
};

// Gerber flash kind of a pad.
enum TPGerber : uint8_t { gNone = 0, gFreinT1 = 1, gFreinT2 = 2 };

enum TStateRoutage : uint8_t { srNone = 0, srFait = 1 };

// A shape: width L and height H in 1/100 mm.
struct TDimPastille {
    int32_t L = 0;
    int32_t H = 0;
    uint8_t Forme = fRonde;

    friend bool operator==(const TDimPastille&, const TDimPastille&) = default;
};

// Isolation record of pads and tracks: nothing in the suite sets it.
struct TIsol {
    bool Present = false;
    int32_t Largeur = 0;

    friend bool operator==(const TIsol&, const TIsol&) = default;
};

// The shapes sized by one number (round, square, hexagon, octagon): H = L.
constexpr bool FormeUneTaille(uint8_t f) { return f == fRonde || f == fCarre || f == fHexa || f == fOcto; }
constexpr bool FormeExcentree(uint8_t f) { return f >= fExcReG && f <= fExcRaH; }

class TPastille : public TAvecPosition {
public:
    RESERVE_CELLULES(TPastille)

    // The one-byte members stand together: a board holds pads by the ten
    // thousand.
    int32_t Numero = 0;
    int32_t Reseau = 0; // 0: no net
    uint8_t StateR = srNone;
    TGenreBroche Genre = TGenreBroche::simpl;
    TSetFace Face = 0;
    bool FaceIdem = false; // the component side has the copper side's shape
    uint8_t Gerber = gNone;
    // One word: pad names are mostly a number or a few letters.
    TTexteCourt Nom;
    TDimPastille DimCu;
    TDimPastille DimCo;
    TDimPastille DimTP; // drill hole
    int32_t DGerber = 0; // Gerber diameter with a thermal relief; 0: none
    TIsol Isol;

    TPastille() = default;
    TPastille(TPoint Pos, int32_t Numero, int32_t Reseau, uint8_t StateR, const std::string& Nom,
              TGenreBroche Genre, TSetFace Face, bool FaceIdem, const TDimPastille& DimCu,
              const TDimPastille& DimCo, const TDimPastille& DimTP, uint8_t Gerber, int32_t DGerber);
    // From a pad line of 22 fields, or of 20 without the isolation pair.
    explicit TPastille(std::string_view Ligne);

    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TPastille* Dupliquer() const override;
    // FaceIdem and the three shapes only.
    void AssignForme(const TPastille& Source);
    // One end of a strap: numbered 1, on both copper faces, round.
    void DefinirCommeStrap(int32_t Diametre, int32_t Trou);
    // A pad on one copper face only moves to the other.
    void InverserFace();
    // One-size shapes get H = L; a through pad with FaceIdem gets DimCo = DimCu.
    void Synchronise();
    // Turns the centre by Angle about Centre and the shapes by round(Angle / 90)
    // quarter turns.
    void Tourner(TPoint Centre, int32_t Angle) override;

    bool IsSurFace(int32_t F) const { return FaceDans(F, Face); }
    // On one copper face only (a surface-mount pad).
    bool IsCMS() const { return Face == sfCu || Face == sfCo; }
    bool IsVisible(const TCV& CV) const;
    // The drill hole is strictly smaller than the copper shapes.
    bool DimValide() const;
    // DimCu for face 0, DimCo for face 1; D is left alone for any other face.
    void DimFace(int32_t F, TDimPastille& D) const;
    // fCuCo, fCu, fCo or fNone from the face set.
    TFace FaceDessin() const;
    // P lies near the pad on face F (0 or 1), Marge included.
    bool PointProche(TPoint P, int32_t Marge, int32_t F) const;

    std::string TexteInfo(bool AvecPosition) const;
    std::string TexteInfoBref() const;

private:
    bool LireCourante(std::string_view Ligne);
};

// The hole a pad shows, on screen as on paper: its drill, at half size in a
// pad of an off-centre shape.
TDimPastille TrouVisiblePastille(const TPastille& P);

// The pads of a component; the component frees them.
class TListPas : public TListObjetV {
public:
    TPastille* GetPastille(int I) const { return Objet<TPastille>(I); }
    TPastille* Pastille(int I) const { return GetPastille(I); }
    // 0 for an empty list.
    int32_t NumeroMax() const;
    // 2147483647 for an empty list.
    int32_t NumeroMin() const;
    // The pad whose centre is nearest to P (the first one on ties); nullptr and
    // 1.7e308 for an empty list.
    TPastille* LaPlusProche(TPoint P, double& Distance) const;
    // The same search among the pads other than Sauf, kept to those nearer
    // than 2147483647.
    TPastille* LaPlusProcheSauf(TPoint P, const TPastille* Sauf) const;
};

// ---- Shape functions
std::string TexteStateR(int32_t s);
// The shape names of 0 to 14; empty for any other value.
std::string TexteForme(int32_t f);
std::string TexteGerber(int32_t g);
// Same shape and size (H ignored for one-size shapes).
bool MemeForme(const TDimPastille& A, const TDimPastille& B);
// The offset from the drill hole to the centre of an eccentric shape.
TPoint GetDecalageForme(const TDimPastille& D);
// A quarter turn of an eccentric shape kind (7 becomes 10 ...); others unchanged.
void TournerForme(TDimPastille& D);

// The vertices of the filled hexagon and octagon of a pad, in drawing order.
std::array<TPoint, 6> SommetsHexagone(TPoint Centre, int32_t R);
std::array<TPoint, 8> SommetsOctogone(TPoint Centre, int32_t R);
// Filled with the canvas's current pen and brush.
void DessinerHexagone(platform::TCanvas& Canvas, TPoint Centre, int32_t R);
void DessinerOctogone(platform::TCanvas& Canvas, TPoint Centre, int32_t R);
// One face's shape (or the drill) of a pad centred on the pixel Centre, with
// the canvas's pen and brush colours, a pen of 1 and a solid brush. Pas is the
// pixels per pitch of 254: the screens size pads through that integer, so the
// layout and footprint windows draw every shape alike. Thermal shapes draw
// nothing.
void DessinerFormePastille(platform::TCanvas& Canvas, const TDimPastille& D, TPoint Centre, int32_t Pas);

// The names a shape combo box lists: shapes 0 to 6, or 0 to 14 when Tout.
std::vector<std::string> NomsFormes(bool Tout);
// How the two size entries of a pad dialog are labelled for a shape kind.
struct TLibellesDimSN {
    bool Change = false;      // shapes above 14 leave the entries as they are
    std::string Premier;      // "Diamètre", "Dimension" or "Largeur"
    std::string Second;       // "Hauteur" when shown
    bool SecondVisible = false;
};
TLibellesDimSN LibellesDimSN(const TDimPastille& D);
