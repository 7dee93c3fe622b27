/*
 * Searches, orders and prunes the list of guides, links whose two ends are each a component ID and
 * a pad number. Simple queries scan the list and skip null entries, while connectivity goes
 * through a temporary index from pad end to guide positions, walked breadth first with a vector of
 * marks. Whatever reorders or drops guides builds a vector of pointers first, then installs it
 * with RemplacerElements. The index stores positions, so it holds only while the list is
 * unchanged, and the functions that need one build it afresh.
 */
#include "layout/model/ListeGuide.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Pastille.h"
#include "layout/model/RemplacerElements.h"
#include "platform/HachageCle.h"

namespace {

// A guide end: component ID and pad number.
uint64_t CleBout(int32_t id, int32_t num) { return uint64_t(uint32_t(id)) << 32 | uint32_t(num); }

// Both ends at full width, compared whole, so that a hash collision cannot pass two different
// guides off as duplicates.
struct TClePaire {
    uint64_t a, b;
    bool operator==(const TClePaire&) const = default;
};
struct HachagePaire {
    size_t operator()(const TClePaire& c) const { return size_t(platform::HacherEntiers(c.a, c.b)); }
};
// Equal for two guides joining the same pads in either direction (MemeGuide).
TClePaire ClePaire(const TGuide& g)
{
    const uint64_t a = CleBout(g.ID1, g.Num1), b = CleBout(g.ID2, g.Num2);
    // The smaller end goes first: guides (5,2)-(3,1) and (3,1)-(5,2) both give a = 12884901889,
    // which is 3 * 2^32 + 1, and b = 21474836482.
    return {std::min(a, b), std::max(a, b)};
}

// The guides of the list by pad end, each in list order.
class TIndexBouts {
public:
    explicit TIndexBouts(const TListGui& L)
    {
        // Positions are appended in increasing order, so each vector is sorted, as the union in
        // Voisins requires.
        for (int i = 0; i < L.Count(); ++i) {
            const TGuide* g = L.GetGuide(i);
            if (!g) continue;
            const uint64_t a = CleBout(g->ID1, g->Num1), b = CleBout(g->ID2, g->Num2);
            m_index[a].push_back(i);
            // A guide with both ends on one pad is entered once, or its position would stand twice
            // in the same vector.
            if (b != a) m_index[b].push_back(i);
        }
    }
    // The indexes of the guides sharing an end with g, in list order.
    void Voisins(const TGuide& g, std::vector<int>& v) const
    {
        v.clear();
        const uint64_t a = CleBout(g.ID1, g.Num1), b = CleBout(g.ID2, g.Num2);
        const std::vector<int>* va = Trouver(a);
        const std::vector<int>* vb = b != a ? Trouver(b) : nullptr;
        // The union keeps list order and gives a guide found at both ends once: {0, 3, 5} and {3,
        // 4} make {0, 3, 4, 5}. g itself is among the results when it is indexed; the marks of
        // Parcourir discard it.
        if (va && vb) std::set_union(va->begin(), va->end(), vb->begin(), vb->end(), std::back_inserter(v));
        else if (va) v = *va;
        else if (vb) v = *vb;
    }

private:
    const std::vector<int>* Trouver(uint64_t k) const
    {
        const auto it = m_index.find(k);
        return it == m_index.end() ? nullptr : &it->second;
    }
    platform::TTableCle<uint64_t, std::vector<int>> m_index;
};

// Breadth first from index depart over the guides not yet marked; each
// level in list order, as the passes of the net search give it.
void Parcourir(const TListGui& L, const TIndexBouts& index, int depart, std::vector<bool>& marque,
               std::vector<TGuide*>& groupe)
{
    // The queue is never popped: k advances through it, and at the end it is the group in order of
    // discovery. depart must be the position of a non-null guide, since it is dereferenced
    // unchecked.
    std::vector<int> file{depart};
    marque[size_t(depart)] = true;
    std::vector<int> voisins;
    for (size_t k = 0; k < file.size(); ++k) {
        index.Voisins(*L.GetGuide(file[k]), voisins);
        for (int j : voisins) {
            if (marque[size_t(j)]) continue;
            // Marked on entering the queue, not on leaving it, so that a guide reached from two
            // others is queued once.
            marque[size_t(j)] = true;
            file.push_back(j);
        }
    }
    groupe.clear();
    for (int i : file) groupe.push_back(L.GetGuide(i));
}

} // namespace

int32_t TAleatoire::Tirer(int32_t n)
{
    m_graine = m_graine * 134775813u + 1u;
    // The product needs 64 bits. A seed of 2147483648 after the step, with n = 10, gives
    // 21474836480, whose high half is 5; the result stays below n, and n = 0 gives 0.
    return int32_t((uint64_t(m_graine) * uint64_t(uint32_t(n))) >> 32);
}

uint32_t GraineHorloge()
{
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant).count();
    // The result lies between 0 and 86399999. Two calls within the same millisecond give the same
    // seed, hence the same shuffle of the same list.
    return uint32_t(ms % (24LL * 60 * 60 * 1000));
}

void TListGui::ChangerIDComposant(int32_t Ancien, int32_t Nouveau)
{
    for (int i = 0; i < Count(); ++i)
        if (TGuide* g = GetGuide(i)) g->ChangerIDComposant(Ancien, Nouveau);
}

void TListGui::ChercherGuideSurComposant(const TComposant& C, TListObjet& L) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (!g) continue;
        const int32_t sur = g->SurComposant(C);
        if (sur == 0) continue;
        // Code 1 is the case where only the first end is attached. The turn changes the guide
        // itself, although the method is const.
        if (sur == 1) g->Permutter();
        L.Add(new TDeleteG(sur == 3, g));
    }
}

void TListGui::TrierSelonLongueur(bool Croissant)
{
    const int n = Count();
    if (n < 2) return;
    std::vector<TObject*> items(Elements());
    // Lengths are computed once and swapped along with the pointers; a null entry counts as length
    // 0.
    std::vector<double> longueurs(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        if (const TGuide* g = GetGuide(i)) longueurs[size_t(i)] = g->Longueur();
    // The gap halves down to 1: 10 guides take gaps 4, 2, 1. The floor of 1 serves 2 guides, where
    // the division gives 0.
    int ecart = std::max((n - 1) / 2, 1);
    while (ecart >= 1) {
        bool echange = true;
        while (echange) {
            echange = false;
            for (int i = 0; i + ecart < n; ++i) {
                const double a = longueurs[size_t(i)], b = longueurs[size_t(i + ecart)];
                // The comparison is strict: swapping equal lengths would set echange on every pass
                // and the loop would not end.
                if (Croissant ? b < a : b > a) {
                    std::swap(longueurs[size_t(i)], longueurs[size_t(i + ecart)]);
                    std::swap(items[size_t(i)], items[size_t(i + ecart)]);
                    echange = true;
                }
            }
        }
        ecart /= 2;
    }
    RemplacerElements(*this, items);
}

int32_t TListGui::NbGuideNonRoute() const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TGuide* g = GetGuide(i); g && g->StateR == 0) ++n;
    return n;
}

void TListGui::Melanger() { Melanger(GraineHorloge()); }

void TListGui::Melanger(uint32_t Graine)
{
    TAleatoire alea(Graine);
    std::vector<TObject*> restent(Elements());
    std::vector<TObject*> nouvelle;
    nouvelle.reserve(restent.size());
    while (!restent.empty()) {
        const int32_t i = alea.Tirer(int32_t(restent.size()));
        nouvelle.push_back(restent[size_t(i)]);
        // Erasing keeps the order of the remaining guides, on which the later draws depend;
        // filling the hole with the last guide would change the shuffle a given seed produces.
        restent.erase(restent.begin() + i);
    }
    RemplacerElements(*this, nouvelle);
}

TGuide* TListGui::GuideAuPoint(TPoint P) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (!g || !g->Visible || !g->Affiche) continue;
        // Reset for each guide, so that the test of one cannot alter the tolerance of the next.
        // The first hit in list order wins, not the nearest.
        double d = 127.0;
        TPositionSD code = pNul;
        if (g->DuPoint(P, d, code)) return g;
    }
    return nullptr;
}

TGuide* TListGui::ChercherDouble(const TGuide& G) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (g && g->MemeGuide(G)) return g;
    }
    return nullptr;
}

void TListGui::SupprimerDouble()
{
    std::unordered_set<TClePaire, HachagePaire> gardes;
    std::vector<TObject*> resultat;
    std::vector<TGuide*> doublons;
    // Scanning from the end makes the last of each group the one inserted: A, B, A' collects A',
    // B, which the reversal turns into B, A'. Null entries are dropped.
    for (int i = Count() - 1; i >= 0; --i) {
        TGuide* g = GetGuide(i);
        if (!g) continue;
        if (gardes.insert(ClePaire(*g)).second) resultat.push_back(g);
        else doublons.push_back(g);
    }
    // The last guide of each group survives, and the survivors keep their
    // order, so that tidying a tidy list changes nothing and a document saved
    // twice is written the same.
    std::reverse(resultat.begin(), resultat.end());
    RemplacerElements(*this, resultat);
    // Freed only after the list has been replaced, so that it does not point to freed guides.
    for (TGuide* g : doublons) LibererObjet(g);
}

void TListGui::GuidesDeLaPastille(const TComposant& C, const TPastille& Pad, TListObjet& L) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (g && g->SurPastille(C, Pad)) L.Add(g);
    }
}

void TListGui::ChercherGuideDuComposant(const TComposant& C, TListObjet& L) const
{
    // The guides of each pad in turn, as GuidesDeLaPastille gives them, from
    // one pass over the guides: the component's guides by pad number, in
    // list order. A component of many pads among many guides would take the
    // product.
    const int32_t id = C.Divers.ID;
    std::unordered_map<int32_t, std::vector<TGuide*>> parNumero;
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (!g) continue;
        if (g->ID1 == id) parNumero[g->Num1].push_back(g);
        // A guide from pad 4 to pad 7 of C is filed under both numbers, but one from pad 4 to
        // itself only once.
        if (g->ID2 == id && !(g->ID1 == id && g->Num1 == g->Num2)) parNumero[g->Num2].push_back(g);
    }
    if (parNumero.empty()) return;
    for (int p = 0; p < C.LPa.Count(); ++p)
        if (const TPastille* pad = C.GetPastille(p))
            if (const auto it = parNumero.find(pad->Numero); it != parNumero.end())
                for (TGuide* g : it->second) L.Add(g);
}

TGuide* TListGui::GuideDeLaPastille(const TComposant& C, const TPastille& Pad) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (g && g->SurPastille(C, Pad)) return g;
    }
    return nullptr;
}

void TListGui::GuidesDuReseau(int32_t Net, TListObjet& L) const
{
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        if (g && g->Reseau == Net) L.Add(g);
    }
}

void TListGui::EnleverReseau(int32_t Net)
{
    std::vector<TObject*> restent;
    for (int i = 0; i < Count(); ++i) {
        TGuide* g = GetGuide(i);
        // Null entries stay. A caller that still needs the removed guides must collect them
        // beforehand, for instance with GuidesDuReseau.
        if (!g || g->Reseau != Net) restent.push_back(g);
    }
    RemplacerElements(*this, restent);
}

void TListGui::ChercherReseau(TGuide& G, TListObjet& L) const
{
    std::vector<TGuide*> groupe;
    const int depart = IndexOf(&G);
    if (depart < 0) {
        // G is not in the list: the guides linked to it, then to them.
        TListGui avecG;
        // G goes first, so the walk can start from index 0.
        avecG.Add(&G);
        avecG.Ajouter(*this);
        const TIndexBouts index(avecG);
        std::vector<bool> marque(size_t(avecG.Count()), false);
        Parcourir(avecG, index, 0, marque, groupe);
        // The temporary list only borrows the guides, so it is emptied before it goes out of
        // scope.
        avecG.Clear();
    } else {
        const TIndexBouts index(*this);
        std::vector<bool> marque(size_t(Count()), false);
        Parcourir(*this, index, depart, marque, groupe);
    }
    // Former contents of L are discarded, whereas GuidesDuReseau and GuidesDeLaPastille append.
    L.Clear();
    for (TGuide* g : groupe) L.Add(g);
}

std::vector<std::vector<TGuide*>> GroupesDeGuides(const TListGui& L)
{
    std::vector<std::vector<TGuide*>> groupes;
    const TIndexBouts index(L);
    // One set of marks serves all the walks, so each non-null guide lands in exactly one group.
    // With guides 0 and 2 sharing a pad and 1 apart, the groups are {0, 2} and {1}.
    std::vector<bool> marque(size_t(L.Count()), false);
    for (int i = 0; i < L.Count(); ++i) {
        if (marque[size_t(i)] || !L.GetGuide(i)) continue;
        groupes.emplace_back();
        Parcourir(L, index, i, marque, groupes.back());
    }
    return groupes;
}
