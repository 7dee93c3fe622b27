#pragma once
// Printing a layout: the printing switches the print dialog fills, the
// printer's page, the pads as printed, tracks with round ends, and one face of
// a layout on the printer's page. The page is drawn by the outside-canvas
// drawers (canvasExt_PV) with the canvas scale set to the printer's dots per
// millimetre times the print scale and the offset to the page offsets, so a
// point lands where GrilleImp puts it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "layout/model/Faces.h"
#include "layout/model/Pastille.h"
#include "platform/Canvas.h"
#include "primitives/impression0.h"

class TTypon;

enum TPositionTitre : uint8_t { tNone = 0, tHaut = 1, tBas = 2 };

struct TParamImpPV {
    bool Lisser = false;  // tracks as filled bodies with round ends, else square-ended lines
    bool Bordure = true;  // board borders
    bool PMVide = true;   // empty ground planes
    TFace Face = fCu;     // the face printed: fCu, fCo or fIm (silkscreen)
    TFace FaceCMS = fCu;  // surface-mount components printed with the silkscreen
    struct {
        bool Trou = true;
        bool Num = false;
        int32_t ColorNo = 0; // pads with one shape on both faces
        int32_t ColorCu = 0;
        int32_t ColorCo = 0;
        int32_t ColorNu = 0; // pad numbers
    } Pastille;
    struct {
        std::string Text;
        TPositionTitre Pos = tNone;
    } Titre;
    // From this many tracks of the face on the sheet on, a track that would
    // only paint over what the tracks sent before it painted is not sent
    // (TRecouvrement): a board of ordinary size prints every track.
    size_t SeuilRecouvrement = 50000;
};

extern TParamImpPV ParamImpPV;

// The printer's paper for that orientation, its unprintable margins (not cut
// to whole millimetres) and its current orientation.
void InitialiserPageImp(bool Paysage, TPage& Page);

// A track of width Largeur (device units) between two device points with round
// ends: a disc at each end, then the body from CalculerCoinPiste, filled with
// the canvas's pen and brush, or with Rempli false only its two long edges. A
// zero-length track is one disc.
void DessinerPisteArrondie(platform::TCanvas& Canvas, TPoint A1, TPoint A2, int32_t Largeur, bool Rempli);

// One pad as printed on face Face: its shape by its drawing face, its hole in
// white (half size for an off-centre pad) and its number when asked.
void ImprimerPastille(platform::TCanvas& Canvas, const TPastille& P, int32_t Face);
// A pad's number, in bold arial of height Hauteur (device units) and colour
// Couleur, centred on X with its top at Haut; its size in 1/100 mm fits the
// smaller side of its copper (TailleNumeroPastille). A screen draws it digit
// by digit (parChiffres, see EcrireNombreParChiffres); paper takes it whole.
void EcrireNumeroPastille(platform::TCanvas& Canvas, const TPastille& P, int32_t X, int32_t Haut, int32_t Hauteur,
                          int32_t Couleur, bool parChiffres = false);
double TailleNumeroPastille(const TPastille& P);

// Sets the outside-canvas records for the printer page from the printing
// switches (ParamImpCAO, ParamImpPV, ResolutionImprimante), face Face.
void ReglerDessinImprimante(int32_t Face);

// Prints ParamImpPV.Face of the layout. With ParamImpCAO.NewPage the job is
// opened (titled by the document's file name, its PDF file named after the
// face) and closed here, the wait window showing once it is open (the caller
// hides it); otherwise the drawing goes into the job already open.
// EPrinterError when the printer fails, EImpressionArretee when Esc stopped
// the drawing; a job opened here is then dropped (Abort), and the caller
// drops a job of its own.
void ImprimerTypon(const TTypon& Typon);
// The face printed, as the name of a PDF file of the board ends ("carte-cuivre.pdf").
std::string PartieImprimee(TFace Face);
