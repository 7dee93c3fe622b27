/*
 * Sorts the wires, power symbols and bus entries of a schematic into nets and finds the pins each
 * net touches. Init turns the objects into records and ends by building the indexes, so it must
 * run before a search. ChercherReseau then walks from a seed record through wire contacts and
 * shared names, BrocheDuReseau looks up pins at the ends of the net's wires, and LibererReseau
 * deletes the records. The indexes refer to records by position, which is why a freed record
 * leaves a null slot and m_vivant tells the walk to skip it.
 */
#include "schematic/model/connexion01.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/Geometrie.h"
#include "platform/Conversions.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/VRE.h"

// ---------------------------------------------------------------- TRech

bool TRech::RelieA(const TRech& autre, const TListJon& Jonctions) const
{
    if (Fil && autre.Fil) {
        // The junction index is rebuilt on each call with two wires, which suits a single
        // question; the net walk uses the shared m_jonctions instead.
        const TIndexJonctions index(Jonctions);
        if (FilsBienRelies(*Fil, *autre.Fil, index)) return true;
    }
    // Without this test two unnamed records would compare equal on their empty labels and be
    // joined.
    if (!Nomme() || !autre.Nomme()) return false;
    return Label1 == autre.Label1 || Label1 == autre.Label2 || Label2 == autre.Label1 || Label2 == autre.Label2;
}

// ---------------------------------------------------------------- TListRech

TListRech::TListRech() = default;

TListRech::~TListRech()
{
    // The records go first; the wires in m_filsCrees are destroyed after this body, with the other
    // members.
    FreeObjetPointe();
}

// The record returned is not in the list yet: the caller names it and adds it.
TRech* TListRech::NouveauAvecFil(int32_t Folio, TPoint P)
{
    // Each wire has its own allocation, so the pointer kept in the record stays valid when the
    // vector grows.
    auto& f = m_filsCrees.emplace_back(std::make_unique<TFilBus>());
    f->A1 = f->A2 = P;
    f->Folio = Folio;
    auto* r = new TRech;
    r->Fil = f.get();
    r->FilCree = true;
    return r;
}

namespace {

void NommerSelonLabels(TRech& r, const TFilBus& f, const TListLab& Labels, const TIndexPoints& indexLabels)
{
    // Only the first two labels lying on the element count, in list order.
    std::vector<int32_t> surFil;
    indexLabels.SurFil(f, surFil);
    if (surFil.empty()) return;
    r.Label1 = Labels.Label(surFil[0])->Text;
    // A single label fills both names, because Nomme() wants both to be non-empty.
    r.Label2 = surFil.size() > 1 ? Labels.Label(surFil[1])->Text : r.Label1;
}

} // namespace

// The order of the additions matters: Indexer numbers the wires by their first records, so the
// wires of Fils come first in the index and keep their order.
void TListRech::Init(TListSym& Symboles, TListFBu& Fils, TListEntB& EntreBus, TListLab& Labels, TListJon& Jonctions)
{
    LSymbole = &Symboles;
    LJonction = &Jonctions;

    TIndexPoints indexLabels;
    for (int i = 0; i < Labels.Count(); ++i) indexLabels.Ajouter(Labels.Label(i)->Folio, Labels.Label(i)->GetPosition(), i);

    for (int i = 0; i < Fils.Count(); ++i) {
        auto* r = new TRech;
        r->Fil = Fils.Fil(i);
        NommerSelonLabels(*r, *r->Fil, Labels, indexLabels);
        Add(r);
    }

    bool sondes = false;
    for (int i = 0; i < Symboles.Count() && !sondes; ++i) sondes = Symboles.Symbole(i)->Divers.Special == sSondeI;
    if (sondes && ParamVRE.Action != Gen_CIR) {
        // The elements on both sides of a current probe share the probe's own name.
        std::vector<TFilBus*> elements;
        for (int i = 0; i < Fils.Count(); ++i) elements.push_back(Fils.Fil(i));
        // A temporary index, since m_fils is built by Indexer once every record has been added.
        const TIndexFils indexFils(std::move(elements));
        for (int i = 0; i < Symboles.Count(); ++i) {
            const TSymbole& s = *Symboles.Symbole(i);
            if (s.Divers.Special != sSondeI) continue;
            // The symbol's position makes the name distinct for each probe: the probe at position
            // 4 gives "#Symbole4" to the wires at each of its pins, and the name search then joins
            // them as one net.
            const std::string nom = "#Symbole" + platform::IntToStr(i);
            for (int j = 0; j < s.LBr.Count(); ++j) {
                std::vector<int32_t> sur;
                indexFils.Sur(s.Folio, s.Broche(j)->Pos, sur);
                for (int32_t k : sur) {
                    // This is an additional record over a wire that already has one, so the wire's
                    // own labels stay in force beside the probe's name.
                    auto* r = new TRech;
                    r->Fil = indexFils.Fil(k);
                    r->Label1 = r->Label2 = nom;
                    Add(r);
                }
            }
        }
    }

    for (int i = 0; i < Symboles.Count(); ++i) {
        const TSymbole& s = *Symboles.Symbole(i);
        if (!s.IsAlim()) continue;
        // Only the first pin places a power symbol. Its text becomes the net name, so two symbols
        // with the same non-empty text join even on different sheets.
        auto* r = NouveauAvecFil(s.Folio, s.Broche(0)->Pos);
        r->Label1 = r->Label2 = s.Champ[1].Text;
        Add(r);
    }

    for (int i = 0; i < EntreBus.Count(); ++i) {
        const TEntreBus& e = *EntreBus.Entree(i);
        auto* r = NouveauAvecFil(e.Folio, e.A1);
        r->Label1 = r->Label2 = e.Text;
        Add(r);
    }

    Indexer();
}

// Builds the tables between records and wires, then the other indexes. With records 0 and 2 on
// wire A and record 1 on wire B, m_filDeRech is {0, 1, 0}, m_rechDuFil is {0, 2, 1} and
// m_debutRech is {0, 2, 3}.
void TListRech::Indexer()
{
    const int n = Count();
    for (int i = 0; i < n; ++i) Rech(i)->m_rang = i;

    // Records sharing a wire (a wire and the current probes on it) are grouped
    // by sorting, then the wires numbered in the order of their first records
    // and their records filed wire after wire.
    std::vector<std::pair<const TFilBus*, int32_t>> parFil;
    parFil.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) parFil.emplace_back(Rech(i)->Fil, i);
    std::sort(parFil.begin(), parFil.end());
    // By group: its first record (the smallest, first in the group) and where it starts.
    std::vector<std::pair<int32_t, int32_t>> groupes;
    for (size_t k = 0; k < parFil.size(); ++k)
        if (k == 0 || parFil[k].first != parFil[k - 1].first)
            groupes.emplace_back(parFil[k].second, static_cast<int32_t>(k));
    // The first sort followed memory addresses, which only served to bring equal wires together;
    // this one restores list order, so the numbering does not depend on where the wires were
    // allocated.
    std::sort(groupes.begin(), groupes.end());
    std::vector<TFilBus*> fils;
    fils.reserve(groupes.size());
    m_filDeRech.assign(static_cast<size_t>(n), -1);
    m_debutRech.clear();
    m_rechDuFil.clear();
    m_rechDuFil.reserve(static_cast<size_t>(n));
    for (const auto& [premier, debut] : groupes) {
        (void)premier;
        fils.push_back(const_cast<TFilBus*>(parFil[static_cast<size_t>(debut)].first));
        m_debutRech.push_back(static_cast<int32_t>(m_rechDuFil.size()));
        for (size_t k = static_cast<size_t>(debut); k < parFil.size() && parFil[k].first == fils.back(); ++k) {
            m_filDeRech[static_cast<size_t>(parFil[k].second)] = static_cast<int32_t>(fils.size()) - 1;
            m_rechDuFil.push_back(parFil[k].second);
        }
    }
    // A closing bound, so that the records of wire c run from m_debutRech[c] up to m_debutRech[c +
    // 1] for the last wire too.
    m_debutRech.push_back(static_cast<int32_t>(m_rechDuFil.size()));

    m_fils = std::make_unique<TIndexFils>(std::move(fils));
    m_jonctions = std::make_unique<TIndexJonctions>(*LJonction);
    m_vivant.assign(static_cast<size_t>(n), 1);
    m_marque.assign(static_cast<size_t>(n), 0);
    m_premier = 0;
    m_restants = n;
    // No symbol count equals -1, so the next pin search has to build the pin index.
    m_brochesSymboles = -1;
    IndexerNoms();
}

void TListRech::IndexerNoms()
{
    m_noms.Vider();
    for (int i = 0; i < Count(); ++i) {
        const TRech* r = Rech(i);
        if (!r || !r->Nomme()) continue;
        m_noms.Ajouter(r->Label1, i);
        // A name held twice by one record is filed once.
        if (r->Label2 != r->Label1) m_noms.Ajouter(r->Label2, i);
    }
    // The stamps and the net counter restart together; the first net is number 1, so a stamp of 0
    // means the name has not been met.
    m_nomVu.assign(m_noms.Taille(), 0);
    m_reseau = 0;
}

int32_t TListRech::Position(const TRech* r) const
{
    // Comparing the slot with the record rejects one that belongs to another list. The record must
    // still be alive, as its rank is read from it.
    if (!r || r->m_rang < 0 || r->m_rang >= Count() || Items(r->m_rang) != r) return -1;
    return r->m_rang;
}

// m_premier only moves forward, since a freed record never comes back before the next Indexer;
// successive calls therefore scan the list once in total.
TRech* TListRech::PremierRestant() const
{
    while (m_premier < static_cast<int32_t>(m_vivant.size()) && !m_vivant[static_cast<size_t>(m_premier)]) ++m_premier;
    return m_premier < static_cast<int32_t>(m_vivant.size()) ? Rech(m_premier) : nullptr;
}

void TListRech::ChercherReseau(TRech* Germe, TListObjet& Reseau)
{
    Reseau.Clear();
    const int32_t g = Position(Germe);
    // A seed that is null, foreign to the list or already freed gives an empty net.
    if (g < 0 || !m_vivant[static_cast<size_t>(g)]) return;
    ++m_reseau;

    // Walking the members in the order they joined, each one adding its
    // unmet neighbours in list order, gives the same net in the same order
    // as repeating passes over the whole list until nothing is added.
    m_membres.assign(1, g);
    m_marque[static_cast<size_t>(g)] = 1;
    // The list grows while it is walked, hence the index and the size read again at each turn.
    for (size_t k = 0; k < m_membres.size(); ++k) {
        const int32_t m = m_membres[k];
        const TRech& rm = *Rech(m);
        const int32_t fm = m_filDeRech[static_cast<size_t>(m)];
        const TFilBus& filM = *m_fils->Fil(fm);
        m_candidats.clear();
        const std::span<const int32_t> voisins = m_fils->Voisins(fm);
        // Copied because the list is extended and sorted below, while the span belongs to the
        // index.
        m_voisins.assign(voisins.begin(), voisins.end());
        // Wires crossing this one at a junction share neither an end nor a T.
        m_jonctionsSurFil.clear();
        m_jonctions->SurFil(filM, m_jonctionsSurFil);
        for (TPoint j : m_jonctionsSurFil) m_fils->Sur(filM.Folio, j, m_voisins);
        TrierUnique(m_voisins);
        for (int32_t c : m_voisins)
            if (FilsBienRelies(*m_fils->Fil(c), filM, *m_jonctions))
                for (int32_t k2 = m_debutRech[static_cast<size_t>(c)]; k2 < m_debutRech[static_cast<size_t>(c) + 1]; ++k2)
                    m_candidats.push_back(m_rechDuFil[static_cast<size_t>(k2)]);
        // Every record of a name joins the first time the name is met, so a
        // name already met in this net adds nothing new.
        if (rm.Nomme())
            for (const std::string* nom : {&rm.Label1, &rm.Label2}) {
                const auto entrees = m_noms.Chercher(*nom);
                if (entrees.empty()) continue;
                // The entries of one name lie together in the table, so the offset of the first
                // one serves as the name's slot in m_nomVu.
                int32_t& vu = m_nomVu[static_cast<size_t>(entrees.data() - m_noms.Debut())];
                if (vu == m_reseau) continue;
                vu = m_reseau;
                for (const auto& e : entrees) m_candidats.push_back(e.Item);
            }
        // Sorting puts the new members in list order, whether they came by contact or by name.
        TrierUnique(m_candidats);
        for (int32_t r : m_candidats)
            if (m_vivant[static_cast<size_t>(r)] && !m_marque[static_cast<size_t>(r)]) {
                m_marque[static_cast<size_t>(r)] = 1;
                m_membres.push_back(r);
            }
    }
    for (int32_t m : m_membres) {
        // Only the members' marks are cleared, so the cost follows the size of the net and not of
        // the whole list.
        m_marque[static_cast<size_t>(m)] = 0;
        Reseau.Add(Rech(m));
    }
}

// Reseau still holds the freed pointers on return, so the caller must not read its records again.
void TListRech::LibererReseau(const TListObjet& Reseau)
{
    for (int i = 0; i < Reseau.Count(); ++i) {
        const int32_t p = Position(static_cast<TRech*>(Reseau[i]));
        if (p < 0 || !m_vivant[static_cast<size_t>(p)]) continue;
        m_vivant[static_cast<size_t>(p)] = 0;
        --m_restants;
        TObject* r = Items(p);
        // The slot becomes null rather than being removed, which keeps the positions held by the
        // indexes valid.
        SetItems(p, nullptr);
        delete r;
    }
}

void TListRech::RemplacerNoms(const std::function<std::string(const std::string&)>& Nouveau)
{
    for (int i = 0; i < Count(); ++i) {
        TRech* r = Rech(i);
        if (!r) continue;
        r->Label1 = Nouveau(r->Label1);
        r->Label2 = Nouveau(r->Label2);
    }
    // The table is still keyed by the old texts, so it must be rebuilt before the next search.
    IndexerNoms();
}

void TListRech::BrocheUnReseau(TRech* Germe, TListObjet& Broches, TListObjet* Symboles)
{
    // One list kept from net to net: a walk of every net may meet millions.
    TListObjet& reseau = m_reseauCourant;
    ChercherReseau(Germe, reseau);
    // The pins must be collected before the records are freed, since they are found through the
    // records' wires.
    BrocheDuReseau(reseau, Broches, Symboles);
    LibererReseau(reseau);
    reseau.Clear();
}

void TListRech::IndexerBroches()
{
    const int n = LSymbole ? LSymbole->Count() : 0;
    const TObject* premier = n ? LSymbole->First() : nullptr;
    const TObject* dernier = n ? LSymbole->Last() : nullptr;
    // The index stores symbol positions, which shift when a symbol is taken out; the changed count
    // then triggers a rebuild.
    if (n == m_brochesSymboles && premier == m_brochesPremier && dernier == m_brochesDernier) return;
    m_broches.Vider();
    m_brochesIndexees.clear();
    for (int i = 0; i < n; ++i) {
        const TSymbole& s = *LSymbole->Symbole(i);
        // Power symbols already take part as records, so their pins are not reported.
        if (s.IsAlim()) continue;
        for (int j = 0; j < s.LBr.Count(); ++j)
            if (s.BrocheVisible(*s.Broche(j))) {
                m_broches.Ajouter({s.Folio, s.Broche(j)->Pos}, static_cast<int32_t>(m_brochesIndexees.size()));
                m_brochesIndexees.push_back({i, j});
            }
    }
    m_brochesSymboles = n;
    m_brochesPremier = premier;
    m_brochesDernier = dernier;
}

void TListRech::BrocheDuReseau(const TListObjet& Reseau, TListObjet& Broches, TListObjet* Symboles)
{
    IndexerBroches();
    std::vector<std::pair<int32_t, int32_t>>& trouvees = m_trouvees;
    trouvees.clear();
    for (int i = 0; i < Reseau.Count(); ++i) {
        // Only the two ends are looked up: a pin touching the middle of a wire is not found here.
        const TFilBus& f = *static_cast<TRech*>(Reseau[i])->Fil;
        for (TPoint P : {f.A1, f.A2})
            for (const auto& e : m_broches.Chercher({f.Folio, P})) {
                const TBrocheIndexee& b = m_brochesIndexees[static_cast<size_t>(e.Item)];
                trouvees.emplace_back(b.Symbole, b.Broche);
            }
    }
    std::sort(trouvees.begin(), trouvees.end());
    // A pin met from several wire ends is kept once: two wires ending at pin 1 of symbol 3 give
    // (3, 1) twice.
    trouvees.erase(std::unique(trouvees.begin(), trouvees.end()), trouvees.end());
    for (auto [s, j] : trouvees) {
        TSymbole* symb = LSymbole->Symbole(s);
        Broches.Add(symb->Broche(j));
        // Added once per pin, so a symbol reached by two pins appears twice and both lists stay in
        // step.
        if (Symboles) Symboles->Add(symb);
    }
}

TRech* TListRech::BrocheRelieAuReseau(const TListObjet& Reseau, const TSymbole& S, const TBroche& B) const
{
    if (!S.BrocheVisible(B)) return nullptr;
    for (int i = 0; i < Reseau.Count(); ++i) {
        TRech* r = static_cast<TRech*>(Reseau[i]);
        // The sheet is compared first because the same coordinates can occur on several sheets.
        if (r->Fil->Folio == S.Folio && (MemePoint(r->Fil->A1, B.Pos) || MemePoint(r->Fil->A2, B.Pos))) return r;
    }
    return nullptr;
}

std::string TListRech::LabelDuReseau(const TListObjet& Reseau)
{
    for (int i = 0; i < Reseau.Count(); ++i) {
        const TRech* r = static_cast<TRech*>(Reseau[i]);
        // A probe's generated name is returned like any other when its record comes first.
        if (!r->Label1.empty()) return r->Label1;
        if (!r->Label2.empty()) return r->Label2;
    }
    return {};
}

int32_t TListRech::NbFilSupLongueur(const TListObjet& Reseau, double L)
{
    int32_t n = 0;
    for (int i = 0; i < Reseau.Count(); ++i) {
        const TRech* r = static_cast<TRech*>(Reseau[i]);
        if (!r->FilCree && r->Fil->Longueur() > L) ++n;
    }
    return n;
}

// Init adds a wire's own record before those of the probes on it, so that one is found first while
// it remains.
TRech* TListRech::IndexDuFil(const TFilBus* Fil) const
{
    for (int i = 0; i < Count(); ++i) {
        TRech* r = Rech(i);
        if (r && r->Fil == Fil) return r;
    }
    return nullptr;
}

void TListRech::ChercherReseauFil(const TFilBus* Fil, TListObjet& Fils)
{
    TRech* r = IndexDuFil(Fil);
    if (!r) return;
    TListObjet reseau;
    ChercherReseau(r, reseau);
    // Starting from what Fils already holds avoids repeats across calls; the insertion also drops
    // a wire met again through a probe's record.
    std::unordered_set<const TObject*> deja(Fils.Elements().begin(), Fils.Elements().end());
    for (int i = 0; i < reseau.Count(); ++i) {
        TFilBus* f = static_cast<TRech*>(reseau[i])->Fil;
        if (deja.insert(f).second) Fils.Add(f);
    }
}
