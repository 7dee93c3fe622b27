#pragma once
// The maze router: joins pads of one net on one face with a Lee wave over a
// square grid of one-byte cells. It knows nothing of the layout document; the
// routing run turns the layout into the two record lists below (grid cells)
// and turns the segments the router appends back into tracks.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/HachageCle.h"

class TArretPeriodique;

// A pad for the router. Halves are in cells (for a disc both hold the radius).
struct TPast {
    TPast() = default;
    TPast(int32_t x, int32_t y, double DemiX, double DemiY, uint8_t Forme, int32_t Reseau, uint8_t Etat)
        : x(x), y(y), DemiX(DemiX), DemiY(DemiY), Forme(Forme), Reseau(Reseau), Etat(Etat) {}
    int32_t x = 0, y = 0;
    double DemiX = 0, DemiY = 0;
    uint8_t Forme = 0;  // 0 disc, 1 rectangle, 7..10 off-centre rectangle
    int32_t Reseau = 0; // 0: obstacle of no net
    uint8_t Etat = 0;   // 0 not processed, 1 routed or seed, 255 failed
};

// A straight wall or track for the router.
struct TSeg {
    TSeg() = default;
    // Both x first, then both y: the order the run has always built them in.
    TSeg(int32_t x1, int32_t x2, int32_t y1, int32_t y2, double DemiLargeur, int32_t Reseau, uint8_t Drapeau,
         int32_t NumeroChemin)
        : x1(x1), y1(y1), x2(x2), y2(y2), DemiLargeur(DemiLargeur), Reseau(Reseau), Drapeau(Drapeau),
          NumeroChemin(NumeroChemin) {}
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double DemiLargeur = 0;
    int32_t Reseau = 0;       // 0: wall of no net
    uint8_t Drapeau = 0;      // 1: made by the router
    int32_t NumeroChemin = 0; // 0 for walls; one number per path found
};

// Cell codes.
constexpr uint8_t cDepart = 0, cCible = 1, cBloque = 2, cLibre = 3, cPremiereEtiquette = 4;

// Grids above this many cells are refused before anything is allocated.
constexpr int64_t CellulesMaxRoutage = int64_t(1) << 28;
// The marked cells a search lists for their unmarking, at most (see TMarques).
constexpr size_t MarquesListeesMax = size_t(1) << 22;

// The progress bar of a run moves one step per PastillesParPas pads: most
// pads are routed in microseconds, and a step of the bar lets the window's
// events through. SetMax takes PasDeProgression of the pads.
constexpr size_t PastillesParPas = 64;
inline int32_t PasDeProgression(size_t Pastilles)
{
    return int32_t((Pastilles + PastillesParPas - 1) / PastillesParPas);
}

// Routes every pad of status 0 and net other than 0, in list order, appending
// the paths to Segments. Returns false (nothing routed) when the grid has too
// many cells; memory running out raises std::bad_alloc, which is not a grid
// too large and must be told as what it is. Given Arrete, the run stops
// once ArretCalcul is set (Esc), before its next pad or between two steps of
// a wave, and *Arrete says so; the pads routed until then keep their paths,
// the pad whose wave was stopped stays unrouted (status 0).
bool RouterGrille(int32_t ColonneMax, int32_t LigneMax, std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments,
                  double LargeurPiste, double DemiIsolement, bool AfficherProgression, bool Permettre45,
                  bool* Arrete = nullptr);

// The grid and its operations, open for the tests and the benchmark.
class TRouteurGrille {
public:
    TRouteurGrille(std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments, double LargeurPiste,
                   double DemiIsolement, bool Permettre45);
    // False when the grid is refused (too many cells); std::bad_alloc, the
    // grid released, when the memory is short.
    bool Allouer(int32_t ColonneMax, int32_t LigneMax);

    void InitialiserGrille();
    void FermerGrille();
    void PeindreDisque(int32_t i, int32_t j, uint8_t Code, double r);
    void PeindreRectangle(int32_t i, int32_t j, uint8_t Code, double hx, double hy);
    void PeindreRectangleExcentre(int32_t i, int32_t j, uint8_t Code, double Gauche, double Droite, double Haut,
                                  double Bas);
    void PeindrePastille(int32_t i, int32_t j, uint8_t Forme, uint8_t Code, double B, double A);
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double r, uint8_t Code);

    enum TPeinture { pOk, pDejaRelie, pHorsGrille };
    TPeinture PeindreObstacles(size_t P);

    // Scans the whole grid for the targets and the start cell.
    bool ChercherSources();
    // Number of wave steps, -1 when the start cell was not met.
    int32_t LancerOnde();
    // Builds the obstacle grid shared by every pad of the run: everything
    // painted blocked, as no net owns anything yet. RouterUnePastille and
    // RouterPastilles call it when it has not been built.
    void Preparer();
    void RouterUnePastille(size_t P);
    // False when Arretable and ArretCalcul stopped it before its end.
    bool RouterPastilles(bool AfficherProgression, bool Arretable = false);

    bool DansGrille(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < ncols && y < nrows; }
    uint8_t& Cellule(int32_t x, int32_t y) { return Grille[size_t(y) * size_t(ncols) + size_t(x)]; }
    uint8_t Cellule(int32_t x, int32_t y) const { return Grille[size_t(y) * size_t(ncols) + size_t(x)]; }

    // Bytes held by the grid, the wave's fronts and marks, the squares of a
    // long wave and its start side's flood, and the tile lists (the benchmark
    // and the tests read them).
    size_t OctetsAlloues() const;

    // What the waves of the run have walked: front cells one by one, and
    // front squares of 8 x 8 cells (the wave's and its start side's flood's).
    struct TTravail {
        size_t Cellules = 0, Carres = 0;
    };
    const TTravail& Travail() const { return Travail_; }

    int32_t ncols = 0, nrows = 0;

private:
    TTravail Travail_;
    struct TBranche {
        int32_t x, y, Direction, Longueur;
    };
    using TPoint2 = std::pair<int32_t, int32_t>;
    // The cells a search marked, listed to be unmarked after it. Past
    // MarquesListeesMax cells the list stops growing and the span of cells
    // between the first and last marked is swept instead: a search over the
    // whole grid holds no list as large as the grid, and the sweep costs
    // less than the search that marked that many cells.
    struct TMarques {
        std::vector<uint32_t> Cellules;
        uint32_t Min = UINT32_MAX, Max = 0;
        bool Deborde = false;
        // Notes the N cells of a wave's step.
        void NoterTout(const uint32_t* c, size_t N);
        void Vider()
        {
            Cellules.clear();
            Min = UINT32_MAX;
            Max = 0;
            Deborde = false;
        }
    };
    // Expands the wave front Onde into OndeSuivante, the cells it reaches.
    bool PropagerOnde(uint8_t Etiquette);
    // The wave's labels back to free cells.
    void EffacerEtiquettes();
    int32_t LancerOndeDepuisSources();
    enum TInverse { iEnCours, iRelie, iIsole };
    TInverse AvancerInverse(size_t Budget);
    // Writes columns x0..x1 of row j as InitialiserGrille does.
    void InitialiserLigne(int32_t j, int32_t x0, int32_t x1);
    bool DansClip(int64_t x, int64_t y) const { return x >= ClipX0 && x <= ClipX1 && y >= ClipY0 && y <= ClipY1; }
    void ClipComplet();
    // Tiles: the grid cut into squares, each listing the records that may
    // paint into it, so that a pad's search repaints only around its net.
    void EnregistrerSegment(size_t S);
    // The tiles a pad may paint into; false when none.
    bool TuilesDePastille(const TPast& p, int32_t& tx0, int32_t& tx1, int32_t& ty0, int32_t& ty1) const;
    void AjouterTuile(uint32_t Tuile, int32_t Reseau);
    // Repaints one tile from its records: as the search of net N at pad P
    // sees it, or (Commun) as the shared obstacle grid.
    void RejouerTuile(uint32_t Tuile, bool Commun, int32_t N, size_t P, bool& DejaRelie);
    void PeindreObstacleSegment(const TSeg& s);
    void PeindreObstaclePastille(const TPast& p);
    bool Tracer(size_t P);
    bool ChercherBranche(int32_t x0, int32_t y0, bool Premiere, TBranche& Branche);
    bool PasPermis(int32_t x, int32_t y, int32_t d) const;
    bool SegmentSur(TPoint2 a, TPoint2 b) const;
    bool CheminSur() const;
    bool CouperCoin(int32_t Cx, int32_t Cy, int32_t Entree, int32_t Sortie, int32_t n, int32_t& Longueur) const;
    // Fills Chemin from Branches.
    void CompacterChemin();
    void PeindreCellules(int64_t x0, int64_t x1, int64_t y0, int64_t y1, uint8_t Code);

    std::vector<TPast>& Pastilles;
    std::vector<TSeg>& Segments;
    double Largeur, DemiIso;
    bool Avec45;
    std::vector<uint8_t> Grille;
    // The wave: its front (the sources first), the front of its next step,
    // and the cells it labelled (cleared after each pad).
    std::vector<uint32_t> Onde, OndeSuivante;
    TMarques Etiquetees;
    size_t FinSources = 0;
    int64_t Depart = -1; // cell of the start, -1 when none
    // A wave that has labelled many cells goes on over squares of 8 x 8
    // cells, each held as 64 bits: per step it costs the squares its front
    // lies in, not the cells, and it reads bits rather than the grid's bytes.
    // It labels the same cells with the same labels as the cell by cell
    // wave. The start side's flood then begins, over the same squares: the
    // free cells reached from the start, so that a start walled off from
    // every target is known before the wave has filled the rest of the board.
    struct TCarre {
        uint32_t k, tx, ty; // index, column and row of squares
    };
    struct TCarreFront {
        TCarre c;
        uint64_t Bits;
    };
    // False when the squares' bits cannot be had: the wave goes on cell by
    // cell, without the start side's flood.
    bool PreparerCarres();
    void ChargerCarre(uint32_t k);
    void PasserEnCarres();
    // The cells the front reaches by the wave's moves, in CarreAtteint.
    void Etaler(const std::vector<TCarreFront>& Front);
    bool PropagerCarres(uint8_t Etiquette, size_t& Nouveaux);
    void LancerInverse();
    // Per square, read from the grid when a search first comes near: the
    // cells not blocked, still free, and targets; then the cells a step
    // reaches, those the start side's flood has reached, and when the square
    // was read and labelled.
    struct TBitsCarre {
        uint64_t Ouvert, Libre, Cible, Atteint, VuInverse;
        uint8_t Lu, Etiquete;
    };
    // Held together, so that a step reads one line of memory per square.
    std::vector<TBitsCarre> Carres;
    uint8_t GenerationCarres = 0;
    int32_t CarresX = 0, CarresY = 0;
    TCarre CarreDepart{};
    uint64_t BitDepart = 0;
    size_t CreditInverse = 0; // cells the start side's flood may still walk
    // The fronts of the wave and of the start side's flood, square by square,
    // and the squares a step reaches.
    std::vector<TCarreFront> FrontCarres, FrontCarresSuivant, FrontInverse, FrontInverseSuivant;
    std::vector<TCarre> CarresAtteints;
    // The squares the wave labelled cells in, for their unlabelling.
    std::vector<uint32_t> CarresEtiquetes;
    // Lets the wait window paint during a long wave; given m_arretable, Esc
    // stops the wave (m_arreteOnde) and the run.
    TArretPeriodique* m_arret = nullptr;
    bool m_arretable = false;
    bool m_arreteOnde = false;
    int32_t ClipX0 = 0, ClipX1 = -1, ClipY0 = 0, ClipY1 = -1;
    static constexpr int32_t TailleTuile = 16;
    int32_t TuilesX = 0, TuilesY = 0;
    // The free band of an empty grid: columns and rows, inclusive.
    int32_t LibreX0 = 0, LibreX1 = -1, LibreY0 = 0, LibreY1 = -1;
    // Records listed per tile, by increasing index: the segments, which grow
    // as paths are laid, and the pads, fixed for the run (tile t lists
    // PastillesTuile[DebutPastilles[t] .. DebutPastilles[t + 1]]).
    std::vector<std::vector<uint32_t>> SegmentsTuile;
    std::vector<uint32_t> DebutPastilles, PastillesTuile;
    platform::TTableCle<int32_t, std::vector<uint32_t>> TuilesDuReseau;
    std::vector<uint32_t> MarqueTuile; // Marque: tile already in TuilesPastille
    uint32_t Marque = 0;
    std::vector<uint32_t> TuilesPastille;
    int32_t NumeroMax = 0;
    bool Prete = false;
    uint8_t EtiquetteRencontre = 0; // label of the front that met the start cell
    // Work lists of one path, kept from pad to pad so that a run allocates
    // only once.
    std::vector<TBranche> Branches, Emis, Retour, Parcourues;
    std::vector<TPoint2> Chemin;
};
