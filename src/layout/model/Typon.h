#pragma once
#include <functional>
// The printed-circuit layout: every object of one board, the header record
// and the ".pv5" file. The document owns its lists and every object in them.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/SectionTexte.h"
#include "foundation/Types.h"
#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Declarations.h"
#include "layout/model/ListeBordure.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeGuide.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PlanMasse.h"
#include "primitives/CustomLogo.h"

class TMessageSink;

// The first line of a layout file.
inline constexpr const char* TitreFichierTypon = TitreTypon.data();

class TTypon : public TVisible {
public:
    TListSeg LSeg;        // TSegment
    TListCom LCom;        // TComposant
    TListPlanM LPlanM;    // TPlanMasse
    TListObjetV LTexte;   // TTexteT
    TListCustomLogo LLogo; // TLogoPV
    TListBor LBor;        // TBordure
    TListGui LGui;        // TGuide
    TPlanMasse* PlanMasse; // the main ground plane, owned
    TTypDiv* Div;         // the header record, owned
    std::string NomFichier;

    explicit TTypon(const TMargesImprimante& Marges = {});
    ~TTypon() override;
    TTypon(const TTypon&) = delete;
    TTypon& operator=(const TTypon&) = delete;

    // ---- The layout file
    // Writes NomFichier through a temporary file and a rename. A copy of the
    // document (a backup, a routing trial) names the document as CopieDe:
    // it takes that file's permissions and group. Retenue: what the window
    // kept of its file's protection, for a file deleted on disk meanwhile.
    // The pictures named relative to the document are named from the file
    // written (a copy in the backup folder, a save under a new name).
    void EcrireFichier(const TVersion& Version = VersionProgramme, const std::string& CopieDe = {},
                       const platform::TProtectionFichier& Retenue = {}) const;
    // Both refuse a board past one of its bounds (ERangeError with the
    // bound's message) before writing anything.
    // The whole file as lines, as EcrireFichier writes them.
    void Ecrire(platform::TStringList& Lignes, const TVersion& Version = VersionProgramme) const;
    void Ecrire(TEcritureDocument& e, const TVersion& Version = VersionProgramme) const;
    // The message of the first bound (BornesTypon.h) the board would pass
    // with Ajout added to it: what its reader would refuse. Empty when the
    // board stays within every bound. Every bound the reader applies is
    // checked here, so that the writer and the edits refuse what it would.
    std::string DepassementBorne(const TAjoutTypon& Ajout = {}) const;
    // The characters of every text of the board: its sheet's title, its
    // texts and its components' fields (NombreCaracteres).
    int64_t CaracteresTextes() const;
    // The computed pieces of every plane, the main one's too, but Sauf's.
    int64_t PiecesPlans(const TPlanMasse* Sauf = nullptr) const;
    // Computes the plane P of the board on its copper (TPlanMasse::Calculer),
    // its pieces counted with the other planes' in their bound.
    int32_t CalculerPlan(TPlanMasse& P);
    // The same as an answer: false, after the sink's warning of the bound,
    // when the edit adding Ajout must be refused.
    bool PeutAjouter(const TAjoutTypon& Ajout, TMessageSink& Sink) const;
    bool PeutAjouter(const TAjoutTypon& Ajout) const;
    // Reads NomFichier: the header and the main plane are replaced, the
    // objects appended. The file is read apart first, so a read error (raised
    // with the file and the line) leaves this document as it was. A file
    // holding no section of a layout is refused ("Le fichier X n'est pas un
    // document Plavirex"); one that lost its end reads, with Incomplet set.
    void LireFichier();
    // For the tests: false reads every file whole, as files that are not
    // laid out as the writer lays them out are read.
    static inline bool LectureEnUnePasse = true;
    // The last LireFichier read a file that lacks its closing "#FIN" (cut
    // short): the window keeps such a document untitled, so that a save asks
    // for a name instead of replacing the file with less than it held.
    bool Incomplet = false;
    // A new document read from a file; nullptr, after a warning, for the old
    // ".pvy" and ".pv3" files this program cannot open. A read error is raised
    // with the file and the line, and no document is made. A document that
    // lost its end comes with the sink's warning and Incomplet set.
    static std::unique_ptr<TTypon> Ouvrir(const std::string& NomFichier);
    static std::unique_ptr<TTypon> Ouvrir(TMessageSink& Sink, const std::string& NomFichier);

    // ---- The whole board
    void Agrandir(bool doubler) override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool SurX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
    // Moves the drawing toward the middle of the page by a multiple of 2.54 mm.
    void Centrer(TPoint& D);
    // Moves C by Delta, its guides (and with AvecPistes the segments ending
    // on its pads) following: attached by both ends they move whole, by one
    // end only that end.
    void DeplacerComposant(TComposant& C, TPoint Delta, bool AvecPistes);
    int32_t NbTexteOpaque() const;
    // One of the components holds this very pad.
    bool PastilleExiste(const TPastille* Pad) const;
    // Drops from each list, keeping the order of the rest, what is no longer
    // the board's: segments not in LSeg, pads of no component, planes not in
    // LPlanM. Each list of the board is looked at once, however many objects
    // the lists hold (a check may highlight every pad of the board).
    void GarderPresents(TListObjet& Segments, TListObjet& Pastilles, TListObjet& Plans) const;
    // The first pad near P on face F, with its component's ID.
    TPastille* PastilleSousPoint(TPoint P, int32_t Marge, int32_t F, int32_t& ID) const;
    std::string TexteInfoGuide(const TGuide& G) const;
    std::string TexteGuide(const TGuide& G) const;
    // The main plane's outline from the board borders (after freeing the
    // borders of zero length and the duplicates); the outline changes only
    // when the borders close into a polygon of at least 3 sides.
    bool CreerContourPlanPrincipal();

    // ---- Faces
    // Copies the segments of face De, and the planes on De alone, to Vers.
    void CopierFace(int32_t De, int32_t Vers);
    // Turns the board over: pads, segments and planes change side.
    void InverserFace();
    // Frees the segments of face F and the planes on F alone; the other
    // planes lose F. LibererPlan, when given, takes the planes removed in
    // place of freeing them (a command that may still be given back).
    void SupprimerFace(int32_t F, const std::function<void(TObject*)>& LibererPlan = {});

    // ---- Bounding boxes, from (2147483647, 2147483647, 0, 0)
    void CalculerRectBordure(TTaille& R) const;
    void CalculerRectSegment(TTaille& R) const;
    void CalculerRectPastille(TTaille& R) const;
    void CalculerRectComposant(TTaille& R) const;
    // Widens R by every text's box.
    void CalculerRectTexte(TTaille& R) const;
    void CalculerTaille(TTaille& R) const;

    // ---- Connections
    // Numbers the nets from the guides alone and gives each pad its net (0
    // for a pad no guide reaches).
    void CalculerReseau();
    // Puts every guide's ends back on its pads, by ID and number or else by
    // position, and sets what it shows of the faces Faces; frees the guides
    // whose ends cannot be settled and gives their number.
    int32_t ActualiserGuide(TSetFace Faces);
    // Each guide end takes the pad exactly under it; a guide with an end on
    // no pad is freed.
    void RattacherGuide();
    // Rebuilds each net's guides as a short tree over its pads, keeping the
    // routed marks of the guides that stay.
    void ReduireConnexion();

private:
    // Reads the sections of a loaded file into this (fresh) document; Lieu
    // tells where a line of the list stands in the file. PlanLu tells whether
    // the file had a main plane.
    void LireSections(const TVueLignes& F, const TLieuLigne& Lieu, bool& PlanLu);
    // The sections that open the file, up to the components' count: its
    // version, origin, sheet and background.
    void LireTete(const TVueLignes& F, const TLieuLigne& Lieu);
    // Reads a file laid out exactly as Ecrire lays it out, in one pass over
    // it, into this (fresh) document; false as soon as anything departs from
    // that layout or a line is bad, the document then partly read.
    bool LireEnUnePasse(const std::string& chemin, bool& PlanLu);
    // Starts lu, the document a file is read into, from this one's header,
    // so that nothing of a file that fails half-way reaches this document.
    void PreparerLecture(TTypon& lu) const;
    // Takes over what lu read (its main plane when planLu).
    void Reprendre(TTypon& lu, bool planLu, bool complet);
};
