#pragma once
// The connectivity queries that the rules check asks of every pin, wire,
// label and bus entry of a run, answered through indexes built once. Each
// answer is the one the list's own query gives (connexion.cpp); the lists must
// not change while this object lives.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Geometrie.h"
#include "platform/HachageCle.h"
#include "schematic/model/IndexConnexion.h"

class TBroche;
class TFilBus;
class TJonction;
class TLabele;
class TListEntB;
class TListFBu;
class TListJon;
class TListLab;
class TListSym;

class TConnexionIndexee {
public:
    TConnexionIndexee(const TListFBu& Fils, const TListJon& Jonctions, const TListSym& Symboles,
                      const TListEntB& EntreBus, const TListLab& Labels);
    // The same, asking its wire questions of an index already built over the
    // list's wires (in the list's order, with other elements among them),
    // which must outlive this object; its elements not in the list are not
    // seen. An index that does not hold every wire of the list is not used:
    // one is built then.
    TConnexionIndexee(const TIndexFils& Index, const TListFBu& Fils, const TListJon& Jonctions,
                      const TListSym& Symboles, const TListEntB& EntreBus, const TListLab& Labels);

    // ---- TListFBu's queries; a wire is given by its position in the wire list.
    int32_t NombreDeFil_Bout(TPoint P, int32_t Folio) const;
    TFilBus* BrocheToFil(const TBroche& B, int32_t Folio) const;
    bool PointSurFilHV(TPoint P, int32_t Folio, TPositionSD& Code) const;
    bool PointSurBusHV(TPoint P, int32_t Folio) const;
    bool FilEnI(int Fil, TPoint& P) const;
    bool FilEnTSansJonction(int Fil, TPoint& P) const;
    // At most this many wires or buses have an end at an end of wire Fil
    // (itself included): those that meet it, read from the index.
    int32_t BornePourBouts(int Fil) const { return static_cast<int32_t>(m_index->Voisins(Element(Fil)).size()); }
    bool JonctionSurFil(const TJonction& J) const;
    bool LabelSurFil(const TLabele& L) const;
    bool CroisementFilAuPoint(TPoint P, int32_t Folio) const;

    // ---- The others'
    bool JonctionAuPoint(TPoint P, int32_t Folio) const { return m_jonctions.Present(Folio, P); }
    // Labels lying on the element (TFilBus::AvecLabel's count).
    int32_t NombreLabelSurFil(const TFilBus& F) const;
    // Visible pins of the symbols with their tip at P (TListSym::NombreDeBrocheAuPoint).
    int32_t NombreDeBrocheAuPoint(TPoint P, int32_t Folio) const { return m_broches.NombreAu(Folio, P); }
    // The sheet has a bus entry starting at P (TListEntB::BrocheToEntreBus).
    bool EntreBusAuPoint(TPoint P, int32_t Folio) const { return m_entrees.Present(Folio, P); }
    int32_t NombreLabelDeMemeNom(const std::string& Texte) const;
    int32_t NombreEntreBusDeMemeNom(const std::string& Texte) const;

private:
    // The first wire of the list in T (or in line, enLigne) with wire i.
    bool Rencontre(int Fil, bool enLigne, TPoint& P) const;
    // The wires and buses of the sheet passing through P, in the scratch list.
    const std::vector<int32_t>& FilsSur(int32_t Folio, TPoint P) const;
    // A wire (not a bus) of the sheet passes through P.
    bool FilPassantPar(int32_t Folio, TPoint P) const;

    void IndexerAutres(const TListSym& Symboles, const TListEntB& EntreBus, const TListLab& Labels);
    // The index's element of the list's wire i.
    int32_t Element(int Fil) const { return m_element.empty() ? Fil : m_element[static_cast<size_t>(Fil)]; }
    // The index's element i is a wire of the list.
    bool DansListe(int32_t i) const { return m_dansListe.empty() || m_dansListe[static_cast<size_t>(i)]; }

    std::optional<TIndexFils> m_propre; // built when none is given
    const TIndexFils* m_index = nullptr;
    // When the index is shared: its element of each wire of the list, and by
    // element whether it is one of the list's.
    std::vector<int32_t> m_element;
    std::vector<char> m_dansListe;
    TIndexJonctions m_jonctions;
    TIndexPoints m_labels;
    TIndexPoints m_broches;
    TIndexPoints m_entrees;
    platform::TTableCle<std::string, int32_t> m_nomsLabels;
    platform::TTableCle<std::string, int32_t> m_nomsEntrees;
    // Scratch lists of the queries, kept to spare an allocation per query.
    mutable std::vector<int32_t> m_tampon;
};
