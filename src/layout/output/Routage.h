#pragma once
// A routing run: the unrouted connections of a layout turned into copper
// tracks on one face. The run checks the document, lays the routing grid over
// the board, turns pads, ground-plane outlines and the room kept around
// ignored components into router records, runs the maze router and brings
// its paths back as tracks. Refusals go to the message sink as a warning,
// findings to the journal, progress to the progress sink.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/model/ListeComposant.h"
#include "layout/output/RouteurGrille.h"
#include "platform/HachageCle.h"

class TGuide;
class TPastille;
class TTypon;

// What one face's pass of a run found to route and routed.
struct TComptesPasse {
    int32_t Face = 0;
    int32_t ARouter = 0;
    int32_t Routees = 0;
};

// The counts of a run, in this order; with a second pass, the counts of
// both passes together, and each pass on its own in Passes.
struct TResultatRoutage {
    int32_t Total = 0;      // guides of the document
    int32_t ARouter = 0;    // not yet routed and routable on a face of the run
    int32_t Routees = 0;    // routed by this run
    int32_t NonRoutees = 0; // ARouter - Routees
    int32_t Ignores = 0;    // components left out, off the routing pitch
    int32_t NbPasses = 0;   // passes that went to their end
    TComptesPasse Passes[2];
};

// The track widths the routing dialog offers, in 1/100 mm.
inline constexpr int32_t TableLargeurPiste[24] = {20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130,
                                                  140, 150, 160, 180, 200, 220, 250, 300, 350, 400, 450, 500};
// Index of 1 mm, the program's usual track width.
inline constexpr int IndexLargeurDefaut = 8;

// What a run reads from the routing dialog.
struct TParamRoutage {
    double Pas = 254;       // routing step, 1/100 mm: 254, 127 or 63.5
    double Ecart = 254;     // track/track and track/pad gap, 1/100 mm
    int32_t Largeur = 100;  // width of the routed tracks, 1/100 mm
    bool Permettre45 = true;
    bool IgnorerHorsPas = false; // off-pitch components: false stops the run
    double EspaceLibre = 5;      // mm kept free around an ignored component
    bool PisteParReseau = true;  // track number = net, else = connection
    int32_t Face = 0;            // 0 copper, 1 component
    bool DeuxiemePasse = false;  // after the copper face, the component face
};
// The list entries of the dialog as values (an entry out of range gives the
// first one).
double PasRoutage(int index);
double EcartRoutage(int index);
int32_t LargeurRoutage(int index);

// Runs the chosen face, then the component face when a second pass is asked
// after the copper face; the record holds both passes: a connection left by
// the first pass and routed by the second counts once, as routed. Afficher:
// journal sections and the wait window (the one-trial command); a trial of a
// series runs silently. False when the run stopped (told through the message
// sink, or, stopped by Esc in the one-trial run, through the journal); memory
// running out raises std::bad_alloc. Either way the document
// may hold part of the run: the caller gives it back.
bool LancerRoutage(TTypon& Typon, const TParamRoutage& Param, TResultatRoutage& Resultat, bool Afficher);

// The checks of every face the run would route, without touching the
// document: false, with the run's warning (and the journal's report of the
// off-pitch components), when the run would be refused. A command that clears
// the board before routing asks this first.
bool VerifierRoutage(TTypon& Typon, const TParamRoutage& Param);

// Each pass of a two-pass run on its line: "Passe 1 (face cuivre): 7/8".
std::string TextePassesRoutage(const TResultatRoutage& R);

// The warning of a stopped run: the reason and the advice that follows it.
void StopperRoutage(const std::string& Raison);

// For each router pad, its copper island: pads and router paths (from index
// PremierSeg on) of one net that touch at grid points share one number.
std::vector<size_t> IlotsCuivre(const std::vector<TPast>& Pads, const std::vector<TSeg>& Segs, size_t PremierSeg);

// The router's shape for a pad shape.
uint8_t FormeRoutage(uint8_t Forme);

// The run on one face, with its grid placement and work lists (open for the tests).
class TRoutage {
public:
    TRoutage(TTypon& Typon, const TParamRoutage& Param) : Typon(Typon), Param(Param) {}
    ~TRoutage() { LibererListes(); }
    TRoutage(const TRoutage&) = delete;
    TRoutage& operator=(const TRoutage&) = delete;

    // True when the run went to its end, whatever the number routed.
    bool RouterFace(int32_t Face, int32_t DecalagePiste, TResultatRoutage& Resultat, bool Afficher);
    // The checks that can refuse a run on the face, the grid placement they
    // end with, and the off-pitch components kept for the run; the document
    // is left as it is. False (with the warning) when the run is refused.
    bool Verifier(int32_t Face);

    int32_t VersGrilleX(int32_t x) const;
    int32_t VersGrilleY(int32_t y) const;
    int32_t VersTyponX(int32_t c) const;
    int32_t VersTyponY(int32_t r) const;
    double DemiCellule(double longueur) const { return longueur / Pas / 2; }

    // The grid of the last run: the layout point of cell (0, 0) and the
    // largest column and row.
    TPoint Origine;
    int32_t ColonneMax = 0, LigneMax = 0;
    double Pas = 254;
    // Router records of the last run, kept until the next one (tests read them).
    std::vector<TPast> Pastilles;
    std::vector<TSeg> Segments;
    // The guides the last run had to route.
    std::vector<const TGuide*> GuidesARouter;

private:
    bool Stopper(const std::string& Raison);
    bool CreerUnepastille(TPoint P, int32_t Reseau, uint8_t Etat);
    bool PastDejaPresente(int32_t x, int32_t y) const;
    const TPast* TrouverPast(TPoint P) const;
    // A router pad of Pad's shape on the face, unless its cell has one already.
    void AjouterPast(const TPastille& Pad, int32_t Reseau, uint8_t Etat);
    void CreerSeg(TPoint A, TPoint B);
    void LibererListes();

    TTypon& Typon;
    const TParamRoutage& Param;
    int32_t m_face = 0;
    bool m_attente = false; // the wait window is open
    TListObjet m_horsPas;   // off-pitch components, left out of the run
    int32_t m_libre = 0;    // room kept around them, 1/100 mm
    platform::TTableCle<uint64_t, size_t> m_indexCellule;
    // The pads by centre, made at the first guide end looked up.
    std::optional<TIndexPastilles> m_pastilles;
};
