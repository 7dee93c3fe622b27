#pragma once
// The components of a layout, with the searches by ID, name and pad and the
// bulk operations of the netlist import.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/model/Composant.h"
#include "platform/HachageCle.h"

// The most components a layout may hold: far above any real board, and what
// a layout of empty components at the size limit of its file (some 1.7
// million) would hold, read and shown within reasonable memory and time.
inline constexpr int32_t NombreComposantMax = 200000;
// The refusal of a series longer than a layout may hold: "Le nombre de " +
// Quoi + " ne peut dépasser " + Max + ".".
std::string TexteNombreMax(std::string_view Quoi, int32_t Max);
// "Le nombre de composants ne peut dépasser 200000."
std::string TexteNombreComposantMax();
// The most pads a footprint may hold: real ones have a few thousand, and a
// window draws that many, numbered, within reasonable time; a footprint of
// the millions of pads its file could hold would take the better part of a
// minute to show.
inline constexpr int32_t NombrePastilleMax = 100000;
// "Le nombre de pastilles ne peut dépasser 100000."
std::string TexteNombrePastilleMax();
// The vertices of all the polygons of a layout (ground planes' outlines and
// components' drawing zones): a window fills them in seconds whatever their
// edges cross.
inline constexpr int32_t NombreSommetsTyponMax = 1000000;
// "Le nombre de sommets ne peut dépasser 1000000."
std::string TexteNombreSommetsTyponMax();
// The message of the first bound that the drawing of a footprint or symbol
// passes (its outline segments, arcs and drawing zones, the vertices of each
// zone and of them all, counted from sommets), as its reader would refuse
// it; empty when none. sommets ends as the vertices of the drawing zones.
std::string DepassementDessin(const TListObjet& contours, const TListObjet& arcs, const TListObjet& zones,
                              int64_t& sommets);

class TListCom : public TListObjetV {
public:
    TComposant* GetComposant(int i) const { return Objet<TComposant>(i); }
    TComposant* ComposantDeID(int32_t ID) const;
    // The name (field 1) of the component with that ID; " ?" when none.
    std::string GetNom(int32_t ID) const;
    // The smallest ID from 1 that no component uses.
    int32_t GetNewID() const;
    // Gives C a new ID, then appends it.
    void AddNew(TComposant* C);
    // Case-sensitive.
    TComposant* ChercherNom(const std::string& Nom) const;
    int32_t NombreNom(const std::string& Nom) const;
    int32_t NombreID(int32_t ID) const;
    // The first component bearing C's name (C itself counts).
    TComposant* ChercherMemeNom(const TComposant& C) const;
    // The union of the components' boxes from (2147483647, 2147483647, 0, 0).
    void CalculerTaille(TTaille& R) const;
    void SetReseau(int32_t N);
    // The first pad centred exactly on P, with its component's index and ID.
    TPastille* PastilleAuPoint(TPoint P, int32_t& Index, int32_t& ID) const;
    void PastillesDuReseau(int32_t Net, TListObjet& L) const;
    // Appends the components with a pad off the grid of step Pas; L's count.
    int32_t ComposantsHorsPas(TListObjet& L, double Pas) const;
    TComposant* ChercherChevauchement(const TComposant& C) const;
    // ChercherChevauchement of every component, by position, found through a
    // grid of their boxes: a whole board costs about its size.
    std::vector<TComposant*> ChevauchementsDeTous() const;
    // How many components bear each name (NombreNom of all names at once).
    std::unordered_map<std::string_view, int32_t, platform::HachageCle, std::equal_to<>> NombresParNom() const;
    // The first other component with a pad centre in C's pad box grown by
    // Marge; with a face, only pads on that face count.
    TComposant* ComposantVoisin(const TComposant& C, int32_t Marge, int32_t Face = -1) const;
    // A pad of C shares its centre and a face with a pad of another component.
    bool JuxtaComposant(const TComposant& C) const;
    bool JuxtaBloc(const TListObjet& L) const;
    TPastille* PastilleDeID(int32_t ID, int32_t Numero) const;
    TPastille* PastilleDeNom(const std::string& Nom, int32_t Numero, int32_t& ID) const;
    // 1 by name regardless of case, 2 by pad count; stable. Other codes do nothing.
    void TrierSelonOrdre(int32_t Ordre) override;
    // Groups the components by reference prefix (each group in reverse of its
    // former order) and, with Renommer, numbers them prefix1, prefix2 ...
    void Renumeroter(bool Renommer);
    // Lays the components out in rows from Origine (modes 0 to 2).
    void Ranger(TPoint Origine, TPoint Limite, int32_t Mode);
};

// The smallest IDs from 1 that no component of a list uses, one after the
// other, as AddNew would give them to components appended in turn: AddNew
// looks at the whole list every time, which an import of many thousand
// components cannot afford.
class TNouveauxID {
public:
    explicit TNouveauxID(const TListCom& L);
    int32_t Suivant();

private:
    std::vector<int32_t> m_pris; // the IDs in use, sorted
    size_t m_k = 0;              // the first of them not below m_id
    int32_t m_id = 1;
};

// The components of a list by name, for the many look-ups of an import; the
// list and the names may not change while the index is used.
class TIndexNoms {
public:
    explicit TIndexNoms(const TListCom& L);
    // As TListCom::ChercherNom.
    TComposant* ChercherNom(std::string_view Nom) const;
    // As TListCom::PastilleDeNom.
    TPastille* PastilleDeNom(std::string_view Nom, int32_t Numero, int32_t& ID) const;

private:
    const TListCom& m_liste;
    // The first component of each name, and the next one of the same name.
    std::unordered_map<std::string_view, int, platform::HachageCle, std::equal_to<>> m_premier;
    std::vector<int> m_suivant;
    // The pads of a component of many pads by number (the first of each),
    // made when it is first looked at.
    mutable std::unordered_map<const TComposant*, std::unordered_map<int32_t, TPastille*, platform::HachageCle>,
                               platform::HachageCle>
        m_pastilles;
};

// What TListCom.PastilleDeID and TListCom.PastilleAuPoint find, looked up in
// constant time: the first pad of each (ID, number) and of each position, in
// the order of the components, then of their pads. Valid while no pad moves,
// changes its number or changes component.
class TIndexPastilles {
public:
    struct TAuPoint {
        TPastille* Pastille;
        int32_t ID;
        int32_t Index; // the component's position in the list
    };

    explicit TIndexPastilles(const TListCom& L);
    TPastille* DeID(int32_t ID, int32_t Numero) const;
    const TAuPoint* AuPoint(TPoint P) const;

private:
    platform::TTableCle<uint64_t, TPastille*> m_parID;
    platform::TTableCle<uint64_t, TAuPoint> m_auPoint;
};
