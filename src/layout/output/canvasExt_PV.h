#pragma once
// A whole layout drawn on any canvas other than the layout window: the print
// preview, the printer page, the clipboard metafile. One drawing walk serves
// them all; each target only fills the parameter records before drawing:
// ParamExtCAO (scale, offset, black and white), ParamExtPV (faces, borders,
// empty planes, pad colours and ColorTr, the colour of clearances) and
// OptionDessinPV (the program's colours and widths, below).
//
// Like the other parameter records, OptionDessinPV is one record for the whole
// process, filled by the layout program from its options before any outside
// drawing; this layer cannot reach the options itself.
#include <array>
#include <cstdint>

#include "foundation/Types.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

class TTypon;
class TSegment;
class TPM_Segment;
class TPM_Pastille;
class TPlanMasse;
class TTexteT;
class TBordure;
class TListObjet;

struct TOptionDessinPV {
    // The option colours ncolor0 .. ncolor12: 1 copper tracks, 2 component
    // tracks, 5 and 7 outlines, 6, 10, 11, 12 pads, 8 guides, 9 silkscreen and
    // borders, 0 the background.
    // Until the program fills it, the program's default colours.
    std::array<int32_t, 13> ncolor{0xC0C0C0, 0x008000, 0x0000FF, 0x808080, 0x808000, 0xFF00FF, 0xFF0000,
                                   0x008080, 0x00FFFF, 0x000080, 0x00FFFF, 0x008000, 0x0000FF};
    int32_t largeur1 = 10; // plane outlines, 1/100 mm
    int32_t largeur2 = 50; // borders, 1/100 mm
    bool texte_rapide = false;
    // The clipboard export: ".wmf" and ".emf" files beside the document, black
    // and white, no guides, white background.
    bool exp_wmf = false;
    bool exp_emf = false;
    bool exp_nb = false;
    bool exp_con = false;
    bool exp_bla = true;
    // Smoothed tracks in the print dialog.
    bool arrondir_angle = false;
};

extern TOptionDessinPV OptionDessinPV;

// Face 0: ncolor1; face 1: ncolor2; any other black.
int32_t CouleurFacePV(int32_t Face);

// The layout: per face of ParamExtPV.Face the main plane and the face's
// objects, then the borders (a tenth of largeur2) when ParamExtPV.Bordure.
void DessinerTyponExt(platform::TCanvas& Canvas, const TTypon& Typon);
// Pictures, planes, tracks, components and texts of one face (0, 1 or 2).
void DessinerFaceExt(platform::TCanvas& Canvas, const TTypon& Typon, int32_t Face);
void DessinerSegmentExt(platform::TCanvas& Canvas, const TSegment& S);
void DessinerPMSegmentExt(platform::TCanvas& Canvas, const TPM_Segment& S);
// ParSaFace: on the plane's first face; otherwise on Face when the plane holds it.
// An empty plane (kind 2) is drawn only with ParamExtPV.PmVide.
void DessinerPlanMasseExt(platform::TCanvas& Canvas, const TPlanMasse& P, bool ParSaFace, int32_t Face);
// The polygon, every vertex, in the face colour (the clearance colour for an empty plane).
void DessinerZonePlanMasseExt(platform::TCanvas& Canvas, const TPlanMasse& P, int32_t Face);
// The isolation cuts and pads of one face, in the clearance colour.
void DessinerCalculPlanMasseExt(platform::TCanvas& Canvas, const TPlanMasse& P, int32_t Face);
void DessinerPMPastilleExt(platform::TCanvas& Canvas, const TPM_Pastille& P);
// ToutesFaces: whatever its faces; otherwise only when it lies on Face.
void DessinerTexteExt(platform::TCanvas& Canvas, const TTexteT& T, bool ToutesFaces, int32_t Face);
// The device box of the unmirrored text; the canvas keeps the text's font.
void CalculerCadreTexteExt(platform::TCanvas& Canvas, const TTexteT& T, TPoint& HautGauche, TPoint& BasDroite);
// What a mirrored text is made from, on screen as on paper: the text in black
// at font height h on a clear picture bw x bh, written from its top-left
// corner, or upwards from its bottom-left corner when vertical.
platform::TImage ImageTexteAMirer(const TTexteT& T, int32_t h, int32_t bw, int32_t bh, bool vertical);
void EcrireTexteExt(platform::TCanvas& Canvas, const TTexteT& T);
void DessinerFondTexteExt(platform::TCanvas& Canvas, const TTexteT& T);
// A border at the whole of largeur2.
void DessinerBordureExt(platform::TCanvas& Canvas, const TBordure& B);
