#pragma once
#include "primitives/TypesDocuments.h"
// A component is a footprint: an outline drawing, pads, four text fields and
// other data. The same class is the footprint editor's document, a component
// placed on a layout and the preview of a footprint file in the schematic
// program; its block of sections is both the body of a ".cps" file and the
// text of each component inside a layout file.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Texte.h"
#include "foundation/ReserveCellules.h"
#include "foundation/SectionTexte.h"
#include "foundation/TexteCourt.h"
#include "foundation/Types.h"
#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "layout/model/Faces.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/Pastille.h"
#include "platform/StringList.h"
#include "primitives/CustomA1A2.h"

// sNone (0) is shared with the symbols' special roles.
enum TSpecialPV : uint8_t { sStrap = 1, sTraver = 2, sPastille = 3, sTrouP = 4, sPlanM = 5 };

// The bytes follow the integers so that no padding sits between them.
struct TDivers {
    int32_t ID = 0;        // identifier in a layout; connections name components by it
    int32_t ReserveI = 0;  // a via added while drawing a track holds the track's number
    int32_t Prix = 100;
    uint8_t Face = 0;      // placement: 0 cuivre, 1 composant, 2 implantation, 3 normale, 4 mixte
    uint8_t Special = sNone;
    // One word each: a large board holds thousands of components, and these
    // texts are mostly empty or a few bytes long.
    TTexteCourt NomFichier; // footprint file the component comes from
    TTexteCourt NomType;    // components of one type share pad changes
    TTexteCourt Designator = "Abr.";
    TTexteCourt Fabriquant;
    TTexteCourt Image;
    TTexteCourt Commentaire;

    friend bool operator==(const TDivers&, const TDivers&) = default;
};
static_assert(sizeof(void*) != 8 || sizeof(TDivers) == 16 + 6 * sizeof(TTexteCourt));

class TComposant;

// The scope of a pad change, built by the pad dialogs.
struct TSetPastille {
    TPastille* Pa = nullptr;  // the pad chosen
    TComposant* Co = nullptr; // its component
    int32_t AQui = 0;         // 0 the pad, 1 its component, 2 a number range, 3 same type, 4 same file, 5 all
    int32_t Min = 0;
    int32_t Max = 0;
};

class TComposant : public TVisible {
public:
    // A board holds them by the thousand: the C library's allocator, which
    // sorts the blocks of the document freed before, takes a fair share of
    // the time a board takes to read.
    RESERVE_CELLULES(TComposant)

    TPoint Origine{762, 762};
    TListCustomA1A2 LCo; // outline segments (TContour)
    TListPas LPa;        // pads
    TListObjetV LAr;     // arcs (TArc)
    TListObjetV LZo;     // drawing zones (TZoneDessin)
    TDivers Divers;

    TComposant();
    // Frees every object of the four lists.
    ~TComposant() override;
    TComposant(const TComposant&) = delete;
    TComposant& operator=(const TComposant&) = delete;

    // Text fields 1 to 4: 1 the name, 2 the value, 3 and 4 spare. Another
    // index raises ERangeError.
    TChamp& Champ(int I);
    const TChamp& Champ(int I) const;

    TPastille* GetPastille(int I) const { return LPa.GetPastille(I); }
    TPastille* Pastille(int I) const { return GetPastille(I); }

    void InitChamp();
    // Hides the fields whose text is empty.
    void VerifChamp();
    // Frees the objects of the four lists; Reinit also restores the defaults.
    void ClearFreeObjet(bool Reinit);

    // The four lists take the source's objects, shared (one owner may free
    // them afterwards), then AssignAutre.
    void Assign(const TAncetre& Source) override;
    // Origine, Divers and the four fields.
    void AssignAutre(const TComposant& Source);
    TComposant* Dupliquer() const override;
    // Appends duplicates of every object to Dest's lists, then AssignAutre.
    void DupliquerDans(TComposant& Dest) const;

    // ---- The block and the footprint file
    void Ecrire(TEcritureDocument& e) const;
    // The same block as lines.
    void Ecrire(platform::TStringList& List) const;
    // Appends what the block holds; a missing section is skipped. A read error
    // is raised again, of the same class, its message prefixed by where the
    // line stands (by default its position in List, from 1).
    // Caracteres, when given, is the running count of the document's text
    // characters: a field that takes it past BorneCaracteresTextes() is
    // refused at its line.
    void Lire(const TVueLignes& List, const TLieuLigne& Lieu = {}, int64_t* Caracteres = nullptr);
    // The characters of the four fields' texts (NombreCaracteres).
    int64_t CaracteresTextes() const;
    // The message of the first bound the footprint file puts on a series
    // that this footprint, given Pastilles more pads, would exceed; empty
    // when none. The writer refuses what its reader would refuse, and every
    // edit that adds pads asks first: a further bound goes here alone.
    // Caracteres more characters of text are weighed the same way.
    std::string DepassementBorne(int64_t Pastilles = 0, int64_t Caracteres = 0) const;
    // Writes the ".cps" file through a temporary file and a rename; retenue
    // as for a layout (TTypon::EcrireFichier). A footprint past a bound
    // (DepassementBorne) raises ERangeError with its message, the file on
    // disk untouched.
    void EcrireFichier(const std::string& NomFichier, const TVersion& Version = VersionProgramme,
                       const platform::TProtectionFichier& Retenue = {}) const;
    // Reads a ".cps" file. On a read error nothing of the file reaches the
    // component, and the error names the file and the line. A file that lost
    // its end reads, with Incomplet set.
    void LireFichier(const std::string& NomFichier);
    // The last LireFichier read a file that lacks its closing "#FIN" (cut
    // short). The footprint editor then warns (TexteDocumentIncomplet) and
    // keeps the window untitled, so that a save asks for a name instead of
    // replacing the file with less than it held.
    bool Incomplet = false;
    std::string EcrireDivers() const;
    void EcrireChampsDivers(TEcritureDocument& e) const;
    void LireDivers(std::string_view Line);
    std::string EcrireChamp(int I) const;
    void EcrireChampsChamp(TEcritureDocument& e, int I) const;
    void LireChamp(int I, std::string_view Line);

    // ---- Texts
    std::string TexteInfo() const;
    std::string TexteDiversInfo() const;
    std::string TexteChampInfo(int I) const;

    bool IsStrap() const { return Divers.Special == sStrap; }
    bool IsTraverse() const { return Divers.Special == sTraver; }
    bool IsTrouP() const { return Divers.Special == sTrouP; }
    // The pads, the outline and the fields are to be drawn.
    bool IsVisibleP(const TCV& CV) const;
    bool IsVisibleC(const TCV& CV) const;
    bool IsVisibleT(const TCV& CV) const;

    // Checks of the footprint editor before a save.
    bool PastilleDimValide(std::string& Numero) const;
    // Two pads numbered alike: the number of the first such pad in list
    // order. One pass and a table, whatever the count.
    bool PastilleDouble(int32_t& Numero) const;

    // ---- Geometry
    void Agrandir(bool doubler) override;
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool SurX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
    // Seen from the other face: mirrored about the origin.
    void Inverser();

    void PlacerChampSousChamp1();
    // Moves the component so that its origin lands on P.
    void Positionner(TPoint P);
    void Centrer(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool AuPas);
    // Fits the component into a preview of W x H pixels, turning it by 90
    // degrees when that fits better and Tourner is set; gives the zoom.
    double CentrerDansControl(int32_t W, int32_t H, bool Tourner);
    bool ForcerAuPas(double Pas);

    // The box of the outline, arcs, zones and pad centres;
    // (2147483647, 2147483647, 0, 0) for a component without any.
    void CalculerTaille(TTaille& R) const;
    void CalculerRectPastille(TTaille& R) const;
    void EspaceLibreAutour(int32_t Marge, TTaille& R) const;
    int32_t NombreContour() const;
    bool Chevauche(const TComposant& Other) const;

    bool AuPasR(double Pas) const;
    bool VerifAupasR(platform::TStringList& Liste, double Pas) const;

    // ---- Pad queries
    int32_t NbPastilleSurFace(int32_t F) const;
    TPastille* PointSur(TPoint P, int32_t Marge, int32_t F) const;
    TPastille* PastilleAuPoint(TPoint P) const;
    // The nearest pad strictly closer than 127.
    TPastille* PastilleProche(TPoint P) const;
    TPastille* PastilleLaPlusProche(TPoint P, double& Distance) const;
    TPastille* PastilleExiste(int32_t N) const;
    bool ContientPastille(const TPastille* Pad) const;

    // ---- Pad changes
    void AffecterNumeroReseau(int32_t N);
    void ModifierPastilleForme(const TPastille& Modele);
    void ModifierPastilleForme(const TPastille& Modele, int32_t De, int32_t A);
    void ModifierGerber(const TPastille& Modele);
    void ModifierFace(TSetFace F);
    void ModifierDimTP(const TDimPastille& D);
    // The placement from the pads' faces.
    void SetDiversFace();
    void SupprimerContour();

    // ---- Special kinds
    void DefinirCommePastille(TPastille& Proto, bool Traversee, bool Croix);
    void DefinirCommeStrap(TPoint P1, TPoint P2, int32_t Diametre, int32_t Trou);

private:
    std::array<TChamp, 4> m_champs;
    void LibererListes();
};

// "cuivre" ... for placements is TexteFace (Faces.h).
std::string TexteSpecialPV(int32_t s);
std::string TexteSetPastille(const TSetPastille& S);

// The first line of a footprint file.
inline constexpr const char* TitreFichierComposant = TitreComposant.data();
