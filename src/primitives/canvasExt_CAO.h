#pragma once
// Drawing the shared primitives on any canvas other than an editor's screen:
// the clipboard metafile, a printer page, a preview in a dialog. Callers fill
// ParamExtCAO with the target's scale, offset and colour policy, then call the
// routines below with document objects in hundredths of a millimetre.
//
// ParamExtCAO is one record for the whole process: the routines are not
// reentrant across targets, and a caller must not interleave two targets with
// different settings.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "platform/Canvas.h"

class TContour;
class TArc;
class TZoneDessin;
class TCustomLogo;
struct TGraphique;

enum TCVDest : uint8_t { cvPP = 0, cvIM = 1 };

struct TParamExtCAO {
    double Pas = 0;                 // device units per millimetre
    bool NB = false;                // black and white: every colour becomes black
    TPoint Decal;                   // device offset added to every point
    TCVDest CVdest = cvPP;          // only the turned-text method depends on it
    double Trait = 0;               // line-width factor of contours, arcs and lines
    int32_t MethodeV = 0;           // turned-text method when CVdest is cvIM
    int32_t Fond_Color = 0;         // brush colour behind dotted contour segments
    bool UseColorDuContour = false; // each object in its own colour, else Contour.Couleur
    struct {
        int32_t Couleur = 0; // default drawing colour
        int32_t Largeur = 0; // default width, 1/100 mm; outline of drawing zones
    } Contour;
};

extern TParamExtCAO ParamExtCAO;

// The record of a picture drawn from the canvas's origin at `pas` units per
// millimetre, in colour, lines at their own width and turned texts by the
// plain method, `fond` behind dotted segments: what the dialogs' previews and
// the copies to the clipboard start from before giving their own colours.
TParamExtCAO ParamExtCAOOrigine(double pas, int32_t fond);

// Round(V x Pas / 100); EIntOverflow beyond 32 bits.
int32_t Conversion_100mm_Ext(double V);
// Each axis Round(v x Pas / 100) + Decal (Y not flipped); EIntOverflow beyond 32 bits.
TPoint GrilleExt(TPoint P);
// 0 when NB, else C.
int32_t CouleurExt(int32_t C);
// Canvas font from the record (the angle is not used).
void AffecterPoliceHoriExt(platform::TCanvas& Canvas, const TPolice& Police);

// A line between document points with pen width Round(Largeur x Trait) device
// units; pen colour and style as the caller set them (layout program).
void DessinerLigneExt(platform::TCanvas& Canvas, TPoint A, TPoint B, int32_t Largeur);
// A line between device points in one of the six contour styles, without
// conversion (schematic program and symbol editor). The dotted styles fill
// their gaps with CouleurFond, the first colour of the program's colour table.
void DessinerTraitExt(platform::TCanvas& Canvas, TStyloStyle Style, TPoint A, TPoint B, int32_t CouleurFond);
// The same with the choice of the gaps: FondPeint turns a brush left clear
// (by a text) solid so the gaps are painted, as DessinerTraitExt does; without
// it the brush keeps its style (the layout and schematic windows).
void DessinerTraitStyle(platform::TCanvas& Canvas, TStyloStyle Style, TPoint A, TPoint B, int32_t CouleurFond,
                        bool FondPeint);

void DessinerContourExt(platform::TCanvas& Canvas, const TContour& Contour);
void DessinerArcExt(platform::TCanvas& Canvas, const TArc& Arc);
// Every vertex is drawn, however many there are.
void DessinerZoneDessinExt(platform::TCanvas& Canvas, const TZoneDessin& Zone);
// Turned text at a device point; the method is MethodeV for cvIM, else 1, and
// must lie in 0..255 (ERangeError otherwise). Haut in 1/100 mm.
void DessinerTexteVerticalExt(platform::TCanvas& Canvas, TPoint P, const std::string& Texte,
                              const std::string& NomPolice, uint8_t Style, int32_t Haut, int32_t Couleur,
                              int32_t Align);
// Nothing when the picture failed to load.
void DessinerLogoExt(platform::TCanvas& Canvas, const TCustomLogo& Logo);
// The device points of an arc through a conversion of document points
// (GrilleExt, GrilleImp): the corners of its bounding square, and its start and
// end points on the circle (Y grows downwards, so the angles run
// counter-clockwise as seen).
struct TPointsArc {
    TPoint Coin1, Coin2, Debut, Fin;
};
TPointsArc PointsArcDevice(const TArc& Arc, TPoint (*Grille)(TPoint));
// The vertices of a zone through such a conversion, in order.
std::vector<platform::TPointCanvas> PointsZoneDevice(const TZoneDessin& Zone, TPoint (*Grille)(TPoint));

// A copy of the picture stretched into R; with Mono a bitmap is drawn in black
// and white and a JPEG picture in grey. The picture itself is left unchanged.
// The picture is taken at the resolution R needs, within pixelsMax
// (TGraphique::PourTaille; the screen's bound, PixelsCopieEcran, without it).
void CAO_DessinerLogo(platform::TCanvas& Canvas, const platform::TRectCanvas& R, const TGraphique& Gra, bool Mono);
void CAO_DessinerLogo(platform::TCanvas& Canvas, const platform::TRectCanvas& R, const TGraphique& Gra, bool Mono,
                      int64_t pixelsMax);
