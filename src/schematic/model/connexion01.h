#pragma once
// Net search: which wires, power symbols and bus entries of a schematic belong
// together, and which pins each net reaches. One search list is built per run
// from the objects of the chosen sheets, then consumed net by net.
//
// Nets cross sheets only through names: labels, power symbols and bus entries
// bearing the same text (exact case).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_objet.h"
#include "schematic/model/IndexConnexion.h"

class TFilBus;
class TListFBu;
class TListEntB;
class TListLab;
class TListJon;
class TListSym;
class TSymbole;
class TBroche;

// One search record: a wire or bus of the document, or a zero-length wire
// standing for a power symbol or a bus entry, with up to two names.
class TRech : public TObject {
public:
    TRech() = default;
    TRech(const TRech&) = delete;
    TRech& operator=(const TRech&) = delete;

    // The wire is one the search list made for a power symbol or a bus entry;
    // the list owns it, not the record.
    bool FilCree = false;
    TFilBus* Fil = nullptr;
    std::string Label1;
    std::string Label2; // equal to Label1 when the record carries one name

    bool Nomme() const { return !Label1.empty() && !Label2.empty(); }
    // Joined: both wires well connected, or a name of one equal to a name of the other.
    bool RelieA(const TRech& autre, const TListJon& Jonctions) const;

private:
    friend class TListRech;
    int32_t m_rang = -1; // its position in the search list that holds it
};

// The search list of one run. It owns its records: a net taken out of it
// (BrocheUnReseau) is freed at once, the rest when the list is destroyed.
// The zero-length wires made for power symbols and bus entries live as long
// as the list: the wire index of the run keeps pointing at them after their
// records are freed, and later searches still look at them.
//
// Records keep their positions: a record taken out leaves a null entry, so
// Count() is the number of records Init made; Vide() and PremierRestant() say
// what is left.
class TListRech : public TListObjet {
public:
    TListRech();
    ~TListRech() override;

    TListSym* LSymbole = nullptr;
    TListJon* LJonction = nullptr;

    // The record at i, or null once taken out. The list only ever holds
    // records, so no checked cast is paid on the search's hot paths.
    TRech* Rech(int i) const { return static_cast<TRech*>(Items(i)); }

    // Builds the records of the run (wires and buses, current probes except
    // while a simulation netlist is written, power symbols, bus entries) and
    // keeps the symbol and junction lists. The lists must not change during
    // the run, except that symbols may be taken out of LSymbole.
    void Init(TListSym& Symboles, TListFBu& Fils, TListEntB& EntreBus, TListLab& Labels, TListJon& Jonctions);

    bool Vide() const { return PremierRestant() == nullptr; }
    // The first record still in the list (the seed of the next net), or null.
    TRech* PremierRestant() const;
    int32_t NombreRestant() const { return m_restants; }

    // The net of a record: the seed, then the records joined to it in the
    // order they are found (a breadth-first walk, each member's new neighbours
    // in list order). The records stay in the list.
    void ChercherReseau(TRech* Germe, TListObjet& Reseau);
    // The net of the seed, its pins (BrocheDuReseau), then the net's records
    // are freed and taken out of the list. Symboles, when given, receives the
    // symbol of each pin in step.
    void BrocheUnReseau(TRech* Germe, TListObjet& Broches, TListObjet* Symboles = nullptr);
    // The pins of LSymbole's symbols, power symbols left out, that the net
    // reaches: symbols in list order, each one's pins in pin order.
    void BrocheDuReseau(const TListObjet& Reseau, TListObjet& Broches, TListObjet* Symboles = nullptr);
    // The first record of the net whose wire, on the symbol's sheet, has an
    // end at the tip of the visible pin; null when none.
    TRech* BrocheRelieAuReseau(const TListObjet& Reseau, const TSymbole& S, const TBroche& B) const;
    // The first name of the net's records in the net's order; empty when none.
    static std::string LabelDuReseau(const TListObjet& Reseau);
    // Records of the net without their own wire whose wire is longer than L.
    static int32_t NbFilSupLongueur(const TListObjet& Reseau, double L);
    // The first record of that wire, or null.
    TRech* IndexDuFil(const TFilBus* Fil) const;
    // Appends to Fils each wire of the net of Fil's record not yet in it (the
    // records' own zero-length wires too: they live as long as this list).
    // Nothing when the wire has no record.
    void ChercherReseauFil(const TFilBus* Fil, TListObjet& Fils);
    // Frees the records of the net and takes them out of the list.
    void LibererReseau(const TListObjet& Reseau);
    // The run's wire index, built once Init is done: the records' distinct
    // wires in the order of their first records (the wires of the list given
    // to Init first, in its order, then those made for power symbols and bus
    // entries). The rules check asks its own questions of it too.
    const TIndexFils& IndexFils() const { return *m_fils; }
    // Gives every remaining record's names through the function (names then
    // join records by their new texts).
    void RemplacerNoms(const std::function<std::string(const std::string&)>& Nouveau);

private:
    // A record over a zero-length wire of the list's own at P of the sheet.
    TRech* NouveauAvecFil(int32_t Folio, TPoint P);
    void Indexer();
    void IndexerNoms();
    void IndexerBroches();
    int32_t Position(const TRech* r) const;

    std::vector<std::unique_ptr<TFilBus>> m_filsCrees;

    // Built once Init is done.
    std::unique_ptr<TIndexFils> m_fils; // the distinct wires of the records
    std::unique_ptr<TIndexJonctions> m_jonctions;
    std::vector<int32_t> m_filDeRech;   // by record: its wire in m_fils
    std::vector<int32_t> m_debutRech;   // by wire: where its records start in m_rechDuFil
    std::vector<int32_t> m_rechDuFil;   // the records of each wire, wire after wire
    TTableCles<std::string> m_noms;     // named records by name
    std::vector<char> m_vivant;
    std::vector<char> m_marque;         // records in the net being built
    std::vector<int32_t> m_nomVu;       // by entry of m_noms: the net that last met the name
    int32_t m_reseau = 0;               // nets built so far
    mutable int32_t m_premier = 0;
    int32_t m_restants = 0;

    // The visible pins of LSymbole's symbols other than power symbols, by tip.
    struct TBrocheIndexee {
        int32_t Symbole;
        int32_t Broche;
    };
    std::vector<TBrocheIndexee> m_brochesIndexees;
    TTableCles<TPointFolio> m_broches; // items: positions in m_brochesIndexees
    int m_brochesSymboles = -1;        // LSymbole's count when the pins were indexed
    const TObject* m_brochesPremier = nullptr;
    const TObject* m_brochesDernier = nullptr;

    // Scratch lists of the walk, kept to spare allocations per net.
    std::vector<int32_t> m_membres, m_voisins, m_candidats;
    TListObjet m_reseauCourant;
    std::vector<TPoint> m_jonctionsSurFil;
    std::vector<std::pair<int32_t, int32_t>> m_trouvees;
};
