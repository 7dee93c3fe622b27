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
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <array>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "foundation/u_objet.h"
#include "layout/model/Faces.h"
#include "layout/model/Geometrique.h"
#include "layout/model/GrilleBoites.h"
#include "layout/model/PlanMasse.h"

class TComposant;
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

// What the contact test reads of a figure, by value and without a pointer:
// the searches keep one array of these, so that their inner loops read
// memory in a row.
struct TFigureCompacte {
    enum : uint8_t { Aucune, Droite, Cercle };
    TPoint A1, A2;      // a segment's ends; A1 is a circle's centre
    int32_t Rayon = 0;
    int32_t Numero = 0;
    uint8_t Forme = Aucune;
    uint8_t Genre = 0;
    TSetFace Face = 0;

    // TFigure::Contact of two different figures.
    static bool Contact(const TFigureCompacte& F1, const TFigureCompacte& F2, double& D);
    // Contact's answer alone.
    static bool Touche(const TFigureCompacte& F1, const TFigureCompacte& F2);
    TBoite64 Boite() const;
};

class TFigure : public TObject {
public:
    // The small fields together: a board-wide check holds millions of figures.
    TGeometrique* Geometrie; // the figure's own TSegDroite or TCercle
    TObject* Source;         // the TSegment, TPastille or TPlanMasse
    TComposant* Composant;   // a pad's component
    int32_t Numero;
    int32_t Groupe = -1;     // connected group, -1 until grouped
    TSetFace Face;           // bit 0 copper, bit 1 component
    uint8_t Genre;

    TFigure(const TSegDroite& Forme, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
            TSetFace Face);
    TFigure(const TCercle& Forme, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
            TSetFace Face);
    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;

    // Whether F1 and F2 are connected; when the shapes decide, D receives
    // their distance (left alone otherwise). Each figure holding its own
    // shape, two figures share one only when they are the same figure.
    static bool Contact(const TFigure& F1, const TFigure& F2, double& D);
    TFigureCompacte Compacte() const;
    // "Pastille: 3 de U1", "Segment: " + the segment's text; empty for a plane edge.
    std::string TexteInfo() const;
    // The pad, segment or plane the figure comes from, or null.
    TPastille* PastilleSource() const;
    TSegment* SegmentSource() const;
    TPlanMasse* PlanSource() const;

private:
    friend class TListFigure;
    int m_indice = -1; // position in the list that indexed it
    std::variant<TSegDroite, TCercle> m_forme;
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

// Positions of figures by a key, in one sorted array.
class TFiguresParCle {
public:
    // Takes (key, position) pairs in any order.
    void Construire(std::vector<std::pair<int64_t, int>> Paires);
    void Vider();
    // The positions under the key, increasing; empty when none.
    std::span<const int> Membres(int64_t Cle) const;
    size_t NombreCles() const { return m_cles.size(); }
    int64_t Cle(size_t k) const { return m_cles[k]; }
    std::span<const int> MembresDe(size_t k) const
    {
        return {m_membres.data() + m_debut[k], static_cast<size_t>(m_debut[k + 1] - m_debut[k])};
    }

private:
    std::vector<int64_t> m_cles;
    std::vector<int> m_debut;
    std::vector<int> m_membres;
};

class TUnions;

// The figures of a layout; it owns them and keeps them by value, a block of
// figures at a time, not one heap object (and one more for its shape) each.
class TListFigure : public TListObjet {
public:
    bool Journal = false;        // write journal lines
    bool Progression = false;    // show and update the progress window
    bool EffacerJournal = false; // clear the journal before listing pads
    int32_t ModeSegment = 2;     // 1 centre line, 2 outline
    IFenetreFigure* Fenetre = nullptr;
    // Set before Init: each figure is kept only as its compact figure, with a
    // table of its source, not as a TFigure (a board of millions of figures
    // is checked in a fraction of the memory). The list then serves
    // VerifierIsolement alone, and holds no TFigure but those of the pairs
    // it reports.
    bool SansObjets = false;
    // Set before Init: only these segments and pads get figures (every one
    // when null); the pads keep the numbers they have among all.
    const std::unordered_set<const TObject*>* Retenues = nullptr;
    // Set before Init: the segment list was tidied by an Init just before
    // and is taken as it is (tidying again would turn its tracks round).
    bool ListeRangee = false;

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
    // A new figure at the end of the list.
    template <class Forme>
    TFigure& AjouterFigure(const Forme& F, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
                           TSetFace Face)
    {
        TFigure& f = m_figures.Ajouter(F, Genre, Composant, Source, Numero, Face);
        Add(&f);
        return f;
    }
    // The same figure, kept as SansObjets says.
    void Ajouter(const TSegDroite& F, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
                 TSetFace Face);
    void Ajouter(const TCercle& F, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
                 TSetFace Face);

    // Appends to Trouves every figure of this list not yet there that is in
    // contact with F; true when something was appended.
    bool AjouterContacts(const TFigure& F, TListObjet& Trouves);

    // The net reached from the start segment and/or pad: Segments receives
    // its segments, Plans (when given) its planes, Pastilles (when given) its
    // pads with their components at the same positions in Composants (when
    // given); NbStrap counts the straps met. On a list of SansObjets, the
    // same net in the same order, from the compact figures alone.
    void ChercherReseau(TSegment* StartSegment, TComposant* StartComposant, int32_t& NbStrap, TListObjet* Plans,
                        TListObjet* Composants, TListObjet* Pastilles, TListObjet& Segments,
                        TPastille* StartPastille);
    // The segments of the net reached from Depart, one of the list's
    // segments: the same segments as ChercherReseau from it, in the order of
    // the list. A whole net is found source by source (a segment, a pad, a
    // plane), not figure by figure, since the figures of one source always
    // touch each other; the rare list where they do not takes the search by
    // figures.
    void SegmentsDuReseau(TSegment& Depart, TListObjet& Segments);
    // Numbers the connected groups from 1; gives the last number.
    int32_t NumeroterGroupes();
    // The first figure without a group, or null.
    TFigure* FigureSansGroupe() const;
    // Lists in the journal the pairs of sources of different groups closer
    // than Ecart (1/100 mm), each pair once; their pads and segments are
    // appended (once each) to the two lists. True when there is one. Esc
    // (ArretCalcul) stops it: false, nothing listed.
    bool VerifierIsolement(TListObjet& PastillesOut, TListObjet& SegmentsOut, int32_t& NbPaire, double Ecart);

    // Frees every figure with its shape.
    void ClearFreeObjet();

    // On a list of SansObjets made by Init: the segments and pads whose
    // copper may be reached from the figures of Depart (a list of the start's
    // own figures, SansObjets too), their boxes touching on a face they share
    // or their numbers joining them, from one to the next. Every source of
    // the net found from there is among them: the net search needs the
    // figures of those alone. None when more than Max of the list's sources
    // may be reached: the table of them would weigh more than it spares.
    std::optional<std::unordered_set<const TObject*>> SourcesAtteignables(const TListFigure& Depart,
                                                                          size_t Max) const;
    // SansObjets: the segments, pads and planes that have figures.
    size_t NombreSources() const { return m_runs.size(); }
    // The figures, with or without their TFigure.
    int NombreFigures() const { return SansObjets ? static_cast<int>(m_compactes.size()) : Count(); }
    // The TFigures the list holds: its figures, or, SansObjets, those made
    // for what it reports.
    size_t NombreFiguresEntieres() const { return m_figures.Nombre(); }

private:
    TFigure& FigureIndexee(int i) const { return *static_cast<TFigure*>(Items(i)); }
    int32_t GroupeDe(int i) const
    {
        return SansObjets ? m_groupes[static_cast<size_t>(i)] : FigureIndexee(i).Groupe;
    }
    // The source of the figure at position i, and a pad's component.
    TObject* SourceFigure(int i) const;
    TComposant* ComposantFigure(int i) const;
    // A TFigure for the figure at position i, kept with the list; itself
    // unless SansObjets.
    TFigure& FigureDe(int i);
    void AjouterCompacte(const TFigureCompacte& F, TComposant* Composant, TObject* Source);
    void Indexer();
    // SansObjets: the marks and runs a net search reads, made at its first
    // search (the clearance check needs none of them).
    void PreparerRecherche();
    // The runs of figures of one source, from m_debutSource.
    void IndexerSources();
    // The grid of the runs' boxes, made at the first flood after indexing.
    const TGrilleBoites& GrilleSources();
    // Figure i met in this search, its run's count of figures left updated.
    void Marquer(int i);
    // The figures numbered together, from the compact figures.
    void IndexerNumeros();
    // Whether no figure has a group yet.
    bool SansGroupe() const;
    // The box of the figure at a position, for the grids.
    auto BoiteDe() const
    {
        return [this](int i) { return m_compactes[static_cast<size_t>(i)].Boite(); };
    }
    // Each figure's copper and component faces, the labels of its grids.
    std::vector<uint8_t> Faces() const;
    // The grid of the figures' boxes, made at its first use after indexing.
    const TGrilleBoites& Grille();
    // Two figures of different groups closer than the gap.
    struct TPaireProche {
        int P, Q; // positions, P < Q
        double D; // their distance, or DistanceAVenir until it is needed
    };
    static constexpr double DistanceAVenir = std::numeric_limits<double>::quiet_NaN();
    // Every pair of the grid's near figures tested once: those whose shapes
    // touch joined in Unions (after UnirNumeros). With Arretable, the walk
    // ends early, false, once Esc set ArretCalcul.
    bool ParcourirContacts(const TGrilleBoites& Grille, TUnions& Unions, bool Arretable = false);
    // The first position of each run of figures of one source, and the
    // count of figures after the last.
    std::vector<int> DebutsSources() const;
    // The first pair, in the order of positions, of a figure of source A
    // and one of source B (A's figures before B's) of different groups
    // closer than Ecart, not in contact.
    bool PremierePaireProche(const std::vector<int>& Debuts, const std::vector<int32_t>& Groupes, int A, int B,
                             double Ecart, TPaireProche& Paire) const;
public:
    // The most findings the clearance check keeps and lists, the first ones
    // in the order of the figures; those past it are counted, and their pads
    // and segments highlighted, but not listed. Tests lower it.
    static inline size_t ErreursMax = 10000;

private:
    // Numbers the groups of Unions, once the contacts are in, from 1.
    int32_t GrouperTout(TUnions& Unions);
    // Joins in Unions the figures numbered together.
    void UnirNumeros(TUnions& Unions);
    // A new search: the marks of the previous ones no longer count.
    void NouvelleRecherche();
    // F's position when this list indexed it, else -1.
    int IndiceDe(const TFigure& F) const;
    // The slot of F's number in m_clesDeBase, or -1.
    int BaseNumero(const TFigureCompacte& F, int Indice) const;
    // F is the figure at position Indice, or one that is not the list's
    // (Indice -1). The new figures' positions go to m_file and, when given,
    // their TFigures to Trouves.
    bool AjouterContactsMarques(const TFigureCompacte& F, int Indice, TListObjet* Trouves, bool Inonder);
    // The flood from the figures of m_file, which receives the figures found
    // in their order: positions in this list, or -1 - k for figure k of
    // Depart (the start's own figures, SansObjets).
    void Propager(TListFigure* Depart, bool AvecFenetre, bool TesterArret);
    // A new pass over the figures found, then whether the run of figures of
    // the source of the figure at position Indice was met in this pass
    // (never for -1, a figure that is not one of the list's).
    void PasserSources();
    bool DejaVue(int Indice);
    void Pomper(bool Force = false);
    void Afficher(int Nombre, bool Force = false);

    // Figures at fixed addresses, a few thousand to a block: one allocation
    // per block, and the figures of a search next to each other in memory.
    class TStock {
    public:
        TStock() = default;
        TStock(const TStock&) = delete;
        TStock& operator=(const TStock&) = delete;
        ~TStock() { Vider(); }
        size_t Nombre() const { return m_blocs.empty() ? 0 : (m_blocs.size() - 1) * Taille + m_dernier; }
        template <class... A>
        TFigure& Ajouter(A&&... a)
        {
            if (m_blocs.empty() || m_dernier == Taille) {
                m_blocs.push_back(std::unique_ptr<Bloc>(new Bloc)); // left unset until used
                m_dernier = 0;
            }
            TFigure* f = new (m_blocs.back()->Place(m_dernier)) TFigure(std::forward<A>(a)...);
            ++m_dernier;
            return *f;
        }
        void Vider()
        {
            for (size_t b = 0; b < m_blocs.size(); ++b) {
                const size_t n = b + 1 == m_blocs.size() ? m_dernier : Taille;
                for (size_t i = 0; i < n; ++i)
                    std::launder(reinterpret_cast<TFigure*>(m_blocs[b]->Place(i)))->~TFigure();
            }
            m_blocs.clear();
            m_dernier = 0;
        }

    private:
        static constexpr size_t Taille = 4096;
        struct Bloc {
            alignas(TFigure) std::byte Octets[Taille * sizeof(TFigure)];
            void* Place(size_t i) { return Octets + i * sizeof(TFigure); }
        };
        std::vector<std::unique_ptr<Bloc>> m_blocs;
        size_t m_dernier = 0; // figures in the last block
    };
    TStock m_figures;
    TGrilleBoites m_grille;
    bool m_grilleFaite = false;
    bool m_tourGrille = false; // the grid's flood started for this search
    int m_indexes = -1; // count of figures when the grid was built
    // The figures as the loops read them, by position in the list.
    std::vector<TFigureCompacte> m_compactes;
    // SansObjets: the runs of figures of one source (each figure's source and
    // component), by first position; each figure's group, empty until grouped.
    struct TRunSource {
        int Debut;
        TObject* Source;
        TComposant* Composant;
    };
    std::vector<TRunSource> m_runs;
    std::vector<int32_t> m_groupes;
    // By position: the first position of the run of figures of the same
    // source that holds it; per run, the last extraction that met it.
    std::vector<int> m_debutSource;
    std::vector<uint32_t> m_sourceVue;
    uint32_t m_tourSources = 0;
    // The runs: each figure's, by position; the first position of each, and
    // the count of figures after the last; per run, the figures the search
    // Tour has not met.
    std::vector<int> m_runDe;
    std::vector<int> m_debutsRuns;
    struct TRestantRun {
        uint32_t Tour = 0;
        int Nombre = 0;
    };
    std::vector<TRestantRun> m_restantsRun;
    // The flood's grid: a box per run, labelled with the faces of its figures.
    TGrilleBoites m_grilleSources;
    bool m_grilleSourcesFaite = false;
    // The grid's answer for the figures of the run starting at position
    // m_runVoisins (-1: none) in this search, with each figure's faces and box.
    struct TVoisinRun {
        int Indice;
        uint8_t Faces;
        TBoite64 Boite;
    };
    int m_runVoisins = -1;
    std::vector<int> m_indicesRun;
    std::vector<int> m_sourcesProches;
    std::vector<TVoisinRun> m_voisinsRun;
    // Figures numbered together whatever their shape: the pieces of a track
    // and the ends of a strap (by number and faces), the shapes of one pad.
    TFiguresParCle m_groupesNumero;
    // Each number of m_groupesNumero (its key without the faces): the
    // numbers in order, the key of each face set (-1 when none), the slot of
    // each indexed figure (-1 when it has no number).
    std::vector<int64_t> m_clesBase;
    std::vector<std::array<int, 4>> m_clesDeBase;
    std::vector<int> m_baseDe;
    // Per number: the faces already reached through it in the search Tour.
    struct TInondee {
        uint32_t Tour = 0;
        uint8_t Faces = 0;
    };
    std::vector<TInondee> m_inondees;
    // The positions of the figures of the search's list, in its order (-1
    // for a figure that is not one of this list's).
    std::vector<int> m_file;
    // The search that met each figure last, by position.
    std::vector<uint32_t> m_marques;
    uint32_t m_recherche = 0;
    std::vector<int> m_candidats;
    int m_premierSansGroupe = 0;
    int m_pompe = 0;
    int m_affichage = 0;
    double m_prochainAffichage = 0; // the progress sink's clock, in days
};

// The copper net search the ground planes use, over the figures above.
class TRechercheReseauCuivre : public IRechercheReseau {
public:
    // Searched on compact figures, of the copper the net may reach alone
    // where that is a small part of the board: a plane tied to a pad of a
    // board of a million tracks needs no TFigure of any.
    void ChercherReseau(TListSeg& Segments, TListCom& Composants, TComposant& C, TPastille& Pad,
                        TListObjet& Pastilles, TListObjet& SegmentsTrouves) override;
    // The figures the last search listed for its net search, and the
    // TFigures among them (tests read them).
    int FiguresFaites = 0;
    size_t FiguresEntieres = 0;
};
// The instance a program installs with DefinirRechercheReseau at start-up.
TRechercheReseauCuivre& RechercheReseauCuivre();
