#pragma once
// Between the drawing code and the current printer: conversions between
// hundredths of a millimetre and printer dots (with the print zoom), the page
// size and unprintable margins, the printer's display name, its set-up dialog,
// and the shared primitives printed straight on the printer's canvas.
//
// Every conversion needs ResolutionImprimante: the printing code calls one of
// LireImprimante, AffecterMargeImprimante or AffecterDimPageImprimante first.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "foundation/Version.h"
#include "platform/Canvas.h"
#include "platform/Imprimante.h"
#include "primitives/Recouvrement.h"

class TArc;
class TZoneDessin;

// Horizontal dots per inch of the current printer; 0 until LireImprimante.
extern int32_t ResolutionImprimante;

struct TParamImpCAO {
    bool NewPage = false;    // the printing routine opens and closes its own job
    bool NB = false;         // every colour set through this unit becomes black
    TPoint Decal;            // offset in dots added to every converted point
    int32_t MethodeV = 0;    // turned-text method, 0..255
    double Zoom = 0;         // print scale of the zoomed conversions
    int32_t Cont_Color = 0;  // colour of drawing zones that use the default colour
    int32_t Cont_Largeur = 0; // outline width of drawing zones, 1/100 mm
};

extern TParamImpCAO ParamImpCAO;

struct TPage {
    int32_t X = 0, Y = 0;                 // page width and height, 1/100 mm
    int32_t mH = 0, mB = 0, mD = 0, mG = 0; // top, bottom, right, left margins
    platform::TPrinterOrientation Orient = platform::poPortrait;
};

// False when no printer is listed. Reads the resolution; a printer that fails
// meanwhile leaves 300 and gives false.
bool LireImprimante();
// Round(V x 2540 / ResolutionImprimante), V x 2540 overflow-checked.
int32_t Conversion_Imp_100mm(int32_t V);
// Round(V x ResolutionImprimante [x Zoom] / 2540).
int32_t Conversion_100mm_Imp(bool AvecZoom, double V);
TPoint GrilleImp(TPoint P);
// The unprintable band, taken as symmetrical; cut to whole millimetres with Arrondi.
bool AffecterMargeImprimante(int32_t& Haut, int32_t& Bas, int32_t& Droite, int32_t& Gauche, bool Arrondi);
// The paper size, its long side across with Paysage whatever the printer's orientation.
bool AffecterDimPageImprimante(int32_t& Largeur, int32_t& Hauteur, bool Paysage);
void ValeurImprimante(bool Paysage, bool Arrondi, TPage& Page);
// The current printer's sheet in its canvas's dots at ResolutionImprimante
// (the canvas's origin is the printable area's corner), no cell covered, for
// pictures of at least ResolutionVue dots per inch; nothing when the printer
// does not tell its paper.
std::optional<TRecouvrement> RecouvrementImprimante(int32_t ResolutionVue = 100);
// Begins the job on the printer, then shows the wait window "Impression en
// cours...". The order matters: a PDF printer first asks for its file, a
// question the user may cancel, and no wait window stands over it. The
// caller hides the wait window when the job ends or fails, before telling why.
// An Esc typed before (in the document window) does not stop this job.
void CommencerImpression(platform::TImprimante& imprimante);
// The same without the wait window: the job begun, the stop flag cleared,
// and the job's stop test while it writes out its pages set
// (TImprimante::ArretEcriture: the window's events let through, Esc seen).
void CommencerJob(platform::TImprimante& imprimante);

// Called by the drawing of a print at each object: now and then the wait
// window is painted and Esc let through (TArretPeriodique); once the user
// stopped, platform::EImpressionArretee, for which the caller drops the
// job (Abort) and says nothing.
class TArretImpression {
public:
    void operator()()
    {
        if (m_arret())
            throw platform::EImpressionArretee("Impression arrêtée");
    }

private:
    TArretPeriodique m_arret;
};
// The page setup's question when a page of that size (1 mm of tolerance)
// and those margins do not fit the current printer's paper and unprintable
// band; empty when they fit.
std::string QuestionPageHorsImprimante(TPoint Dim, bool Paysage, int32_t MargeH, int32_t MargeB, int32_t MargeD,
                                       int32_t MargeG);
// The current printer's name, followed by " sur " and its port when the
// system keeps one (families of Windows that had a printer registry only).
void GetNomImprimante(std::string& Nom);
std::string NomImprimanteSelon(TVersionWindows version);
// The set-up dialog, or the warning "Aucune imprimante connectée".
void ConfigurerImprimante(void* Owner);

int32_t CouleurImp(int32_t C);
// Pen, brush and font colour of the printer's canvas.
void AffecterColorPrinter(int32_t C);
void AffecterCouleurImp(int32_t C);
void AffecterPoliceHoriImp(const TPolice& Police);
void ImprimerTrait(TPoint A, TPoint B);
void ImprimerArc(const TArc& Arc);
// Every vertex is printed, however many there are.
void ImprimerZoneDessin(const TZoneDessin& Zone);
void ImprimerTexteVertical(platform::TCanvas& Canvas, TPoint P, const std::string& Texte,
                           const std::string& NomPolice, uint8_t Style, int32_t Haut, int32_t Couleur, int32_t Align);
// Angle 0: horizontal text; angle 90: turned text; any other angle prints nothing.
void ImprimerChamp(const TChamp& Champ);
