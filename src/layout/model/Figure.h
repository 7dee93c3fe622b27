#pragma once
// Copper connectivity: the copper of a layout (track pieces, pad outlines,
// the edges of solid ground planes) as figures of the geometry kernel, and
// the three searches on them: the net reached from a segment or a pad, the
// grouping of all copper into connected groups, and the clearance check
// between groups.
//
// Results and their order are those of comparing the figures pair by pair;
// a grid over the figures' boxes and per-figure marks only spare the pairs
// that cannot touch, so that a whole board is not quadratic.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/u_objet.h"
#include "layout/model/Faces.h"
#include "layout/model/GrilleBoites.h"
#include "layout/model/PlanMasse.h"

class TComposant;
class TCercle;
class TGeometrique;
class TSegDroite;
class TListCom;
class TListPlanM;
class TListSeg;
class TPastille;
class TSegment;
class TFigure;

// The window in which a net search shows, as it goes, the figures that
// brought new copper (the layout window implements it).
class IFenetreFigure {
public:
    virtual ~IFenetreFigure() = default;
    virtual void DessinerFigureBrille(const TFigure& F) = 0;
};

// Genre of a figure.
inline constexpr uint8_t GenreFigureSimple = 0; // a track piece or a pad with one shape
inline constexpr uint8_t GenreFigureFace = 3;   // one shape of a pad with a shape per face
inline constexpr uint8_t GenreFigurePlan = 5;   // an edge of a solid ground plane
// The number of single-shape pads that are not strap ends: no number.
inline constexpr int32_t NumeroFigureAucun = -2000000;

class TFigure : public TObject {
public:
    TGeometrique* Geometrie; // a TSegDroite or a TCercle, owned
    TSetFace Face;           // bit 0 copper, bit 1 component
    int32_t Numero;
    int32_t Groupe = -1;     // connected group, -1 until grouped
    TObject* Source;         // the TSegment, TPastille or TPlanMasse
    TComposant* Composant;   // a pad's component
    uint8_t Genre;

    TFigure(TGeometrique* Geometrie, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
            TSetFace Face);
    ~TFigure() override;
    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;

    // Whether F1 and F2 are connected; when the shapes decide, D receives
    // their distance (left alone otherwise).
    static bool Contact(const TFigure& F1, const TFigure& F2, double& D);
    // "Pastille: 3 de U1", "Segment: " + the segment's text; empty for a plane edge.
    std::string TexteInfo() const;
    // The pad, segment or plane the figure comes from, or null.
    TPastille* PastilleSource() const;
    TSegment* SegmentSource() const;
    TPlanMasse* PlanSource() const;

private:
    friend class TListFigure;
    TBoite64 Boite() const;
    // The shape seen as what it is, found once: the searches ask millions of times.
    const TSegDroite* m_seg = nullptr;
    const TCercle* m_cercle = nullptr;
    int m_indice = -1;    // position in the list that indexed it
    uint32_t m_marque = 0; // the search that met it last
};

// One clearance violation between two figures.
class T2Figure : public TObject {
public:
    TFigure* Figure1;
    TFigure* Figure2;
    double Distance;
    T2Figure(TFigure* f1, TFigure* f2, double d) : Figure1(f1), Figure2(f2), Distance(d) {}
};

class TList2Figure : public TListObjet {
public:
    ~TList2Figure() override { FreeObjetPointe(); }
    T2Figure* Paire(int i) const { return Objet<T2Figure>(i); }
    // A recorded pair joins these two sources, in either order.
    bool Existe(const TObject* SourceA, const TObject* SourceB) const;
    int AjouterPaire(T2Figure* P);

private:
    struct Hachage {
        size_t operator()(const std::pair<const TObject*, const TObject*>& p) const
        {
            return std::hash<const void*>{}(p.first) * 31 + std::hash<const void*>{}(p.second);
        }
    };
    std::unordered_set<std::pair<const TObject*, const TObject*>, Hachage> m_sources;
};

// The figures of a layout; it owns them.
class TListFigure : public TListObjet {
public:
    bool Journal = false;        // write journal lines
    bool Progression = false;    // show and update the progress window
    bool EffacerJournal = false; // clear the journal before listing pads
    int32_t ModeSegment = 2;     // 1 centre line, 2 outline
    IFenetreFigure* Fenetre = nullptr;

    TListFigure() = default;
    ~TListFigure() override;

    TFigure* Figure(int i) const { return Objet<TFigure>(i); }

    // Clears the stop flag, tidies the segment list (zero-length and duplicate
    // segments go, tracks are renumbered from 0: these changes stay in the
    // document), then makes the figures of every segment, of the solid
    // planes of Plans when given, and of every pad.
    void Init(TListSeg& Segments, TListCom& Composants, IFenetreFigure* Fenetre, int32_t ModeSegment,
              bool Progression, bool Journal, bool EffacerJournal, TListPlanM* Plans);
    // Mode 1: the centre line lengthened by half the width at each end; mode
    // 2: the centre line, the two sides and a circle at each end. Mode 1 first
    // puts the segment's ends in order (a change that stays in the document).
    void AjouterSegment(TSegment& S, int32_t Mode);
    // The outline of the pad's shape (or shapes, one per face).
    void AjouterPastille(TComposant& C, TPastille& Pad, int32_t Index);
    void AjouterPlan(TPlanMasse& Plan, int32_t Index);

    // Appends to Trouves every figure of this list not yet there that is in
    // contact with F; true when something was appended.
    bool AjouterContacts(const TFigure& F, TListObjet& Trouves);

    // The net reached from the start segment and/or pad: Segments receives
    // its segments, Plans (when given) its planes, Pastilles (when given) its
    // pads with their components at the same positions in Composants (when
    // given); NbStrap counts the straps met.
    void ChercherReseau(TSegment* StartSegment, TComposant* StartComposant, int32_t& NbStrap, TListObjet* Plans,
                        TListObjet* Composants, TListObjet* Pastilles, TListObjet& Segments,
                        TPastille* StartPastille);
    // Numbers the connected groups from 1; gives the last number.
    int32_t NumeroterGroupes();
    // The first figure without a group, or null.
    TFigure* FigureSansGroupe() const;
    // Lists in the journal the pairs of sources of different groups closer
    // than Ecart (1/100 mm), each pair once; their pads and segments are
    // appended (once each) to the two lists. True when there is one.
    bool VerifierIsolement(TListObjet& PastillesOut, TListObjet& SegmentsOut, int32_t& NbPaire, double Ecart);

    // Frees every figure with its shape.
    void ClearFreeObjet();

private:
    void Indexer();
    // A new search: the marks of the previous ones no longer count.
    void NouvelleRecherche();
    bool AjouterContactsMarques(const TFigure& F, TListObjet& Trouves, bool Inonder);
    void Propager(TListObjet& Trouves, bool AvecFenetre, bool TesterArret);
    void Pomper(bool Force = false);
    void Afficher(int Nombre, bool Force = false);

    TGrilleBoites m_grille;
    int m_indexes = -1; // count of figures when the grid was built
    // Figures numbered together whatever their shape: the pieces of a track
    // and the ends of a strap (by number and faces), the shapes of one pad.
    std::unordered_map<int64_t, std::vector<int>> m_groupesNumero;
    std::unordered_map<int64_t, uint8_t> m_facesInondees; // per search: faces already reached through a number
    uint32_t m_recherche = 0;
    std::vector<int> m_candidats;
    int m_premierSansGroupe = 0;
    int m_pompe = 0;
    int m_affichage = 0;
};

// The copper net search the ground planes use, over the figures above.
class TRechercheReseauCuivre : public IRechercheReseau {
public:
    void ChercherReseau(TListSeg& Segments, TListCom& Composants, TComposant& C, TPastille& Pad,
                        TListObjet& Pastilles, TListObjet& SegmentsTrouves) override;
};
// The instance a program installs with DefinirRechercheReseau at start-up.
TRechercheReseauCuivre& RechercheReseauCuivre();
