/*
 * Checks the lists of components, segments, guides, borders and ground planes: their searches,
 * sorting, renumbering and placing. Objects built by the test helpers are handed to a Possede
 * list, which frees them when it goes; plain TListObjet lists just borrow pointers, so an object
 * taken out of its owner must be deleted by the test. Searches made for a whole list at once are
 * compared with the same search made one item at a time, on data drawn from fixed seeds, and some
 * are also timed at two sizes. Inside a test the steps build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "../../support/CoutLineaire.h"
#include "AidesTest.h"
#include "AidesTypon.h"
#include "foundation/Geometrie.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/ListeBordure.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeGuide.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PlanMasse.h"
#include "platform/Erreurs.h"

namespace {

std::vector<std::string> Noms(const TListCom& l)
{
    std::vector<std::string> n;
    for (int i = 0; i < l.Count(); ++i) n.push_back(l.GetComposant(i)->Champ(1).Text);
    return n;
}

template <class T>
std::vector<T*> Items(const TListObjet& l)
{
    std::vector<T*> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l.Objet<T>(i));
    return v;
}

// A component drawn as a box of w x h from (0, 0), with one pad in a corner.
TComposant* Boite(const std::string& nom, int32_t w, int32_t h)
{
    TComposant* c = NouveauComposant(0, nom, {{0, 0}, {w, h}});
    return c;
}

} // namespace

// ---- Components

TEST(ListeComposant, NouvelIDLePlusPetitLibre)
{
    Possede<TListCom> l;
    EXPECT_EQ(l.GetNewID(), 1);
    l.Add(NouveauComposant(1, "A", {}));
    l.Add(NouveauComposant(4, "B", {}));
    l.Add(NouveauComposant(2, "C", {}));
    // IDs 1, 4 and 2 are taken, so 3 is the smallest free one. Once AddNew has used it, 1 to 4 are
    // all taken and the next is 5.
    EXPECT_EQ(l.GetNewID(), 3);
    auto* d = NouveauComposant(0, "D", {});
    l.AddNew(d);
    EXPECT_EQ(d->Divers.ID, 3);
    EXPECT_EQ(l.GetNewID(), 5);
    EXPECT_EQ(l.ComposantDeID(4)->Champ(1).Text, "B");
    EXPECT_EQ(l.GetNom(2), "C");
    EXPECT_EQ(l.GetNom(99), " ?");
    EXPECT_EQ(l.ComposantDeID(99), nullptr);
}

// The IDs given one after the other are those AddNew would give, whatever
// IDs the list holds already.
TEST(ListeComposant, NouveauxIDCommeAddNew)
{
    // The lists hold gaps, duplicates, zero and a negative ID. From {-3, 0, 1, 7, 6} both sides
    // give 2, 3, 4, 5 and then 8, since numbering starts at 1 and steps over the taken 6 and 7.
    for (const std::vector<int32_t>& pris : std::vector<std::vector<int32_t>>{
             {}, {1, 4, 2}, {5}, {2, 2, 3, 1, 1}, {-3, 0, 1, 7, 6}, {3, 9, 4, 5, 6, 7, 8, 10}}) {
        Possede<TListCom> l, avecAddNew;
        for (int32_t id : pris) {
            l.Add(NouveauComposant(id, "A", {}));
            avecAddNew.Add(NouveauComposant(id, "A", {}));
        }
        // Nothing is added to l while ids hands out numbers, so TNouveauxID has to remember what
        // it has given; AddNew gets the same numbers from a list that grows.
        TNouveauxID ids(l);
        for (int k = 0; k < 12; ++k) {
            auto* c = NouveauComposant(0, "B", {});
            avecAddNew.AddNew(c);
            EXPECT_EQ(ids.Suivant(), c->Divers.ID) << ::testing::PrintToString(pris) << " " << k;
        }
    }
}

// The index by name finds what the list's own searches find: the first
// component of the name, and the first of that name that has the pad; in a
// component of many pads too, where the first pad of the number wins.
TEST(ListeComposant, IndexDesNomsCommeLesRecherchesDeLaListe)
{
    Possede<TListCom> l;
    l.Add(NouveauComposant(1, "R1", {{0, 0}}));
    l.Add(NouveauComposant(2, "R2", {{100, 0}, {200, 0}}));
    l.Add(NouveauComposant(3, "R1", {{500, 0}, {600, 0}}));
    l.Add(NouveauComposant(4, "r1", {{700, 0}}));
    auto* grand = NouveauComposant(5, "U1", {});
    // Numbers run from 0 to 59 and start again, so 0 to 39 occur twice and 60 does not occur. A
    // search for number 5 must give the pad at index 5, not the one at 65.
    for (int k = 0; k < 100; ++k) grand->LPa.Add(NouvellePastille(k % 60, {k, 0}));
    l.Add(grand);
    const TIndexNoms index(l);
    for (const char* nom : {"R1", "R2", "r1", "U1", "X", ""}) {
        EXPECT_EQ(index.ChercherNom(nom), l.ChercherNom(nom)) << nom;
        for (int32_t numero : {0, 1, 2, 3, 59, 60}) {
            int32_t id = -1, idListe = -1;
            EXPECT_EQ(index.PastilleDeNom(nom, numero, id), l.PastilleDeNom(nom, numero, idListe)) << nom << numero;
            EXPECT_EQ(id, idListe) << nom << numero;
        }
    }
    // The first R1 has a single pad, numbered 1, so a search for number 2 has to go on to the next
    // component of that name instead of stopping at the first.
    int32_t id = 0;
    // Pad 2 of R1 is the second R1's.
    EXPECT_EQ(index.PastilleDeNom("R1", 2, id), l.GetComposant(2)->GetPastille(1));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(index.PastilleDeNom("U1", 5, id), grand->GetPastille(5));
}

namespace {

// Components of one to three pads on a coarse grid, on either face or both,
// pads on either face or both, some without pads; names often shared.
void Melange(TListCom& l, int n, uint32_t graine)
{
    uint32_t e = graine;
    auto tirer = [&e](uint32_t m) {
        // A linear congruential generator on wrapping unsigned arithmetic. The low bits of such a
        // generator repeat soonest, so 8 of them are shifted out before the modulo. One seed gives
        // the same board on each run, so a failure can be repeated from the seed printed with it.
        e = e * 1664525u + 1013904223u;
        return (e >> 8) % m;
    };
    for (int i = 0; i < n; ++i) {
        auto* c = NouveauComposant(i + 1, "R" + std::to_string(tirer(uint32_t(n / 3 + 1))), {});
        // Now and then one far larger than the others.
        if (tirer(40) == 0) c->LPa.Add(NouvellePastille(9, {int32_t(tirer(2)) * 400000 - 200000, 300000}));
        c->Divers.Face = static_cast<uint8_t>(std::array<TFace, 3>{fCu, fCo, fCuCo}[tirer(3)]);
        const int pads = static_cast<int>(tirer(4));
        for (int p = 0; p < pads; ++p) {
            const TSetFace f = std::array<TSetFace, 3>{sfCu, sfCo, sfCuCo}[tirer(3)];
            c->LPa.Add(NouvellePastille(p + 1, {int32_t(tirer(40)) * 100, int32_t(tirer(30)) * 100}, f));
        }
        l.Add(c);
    }
}

} // namespace

// The searches made for all components at once give what the searches of
// one component give, first in list order included: overlaps, names, pads
// of a block over another component's.
TEST(ListeComposant, RecherchesDeTousCommeUneParUne)
{
    for (uint32_t graine : {1u, 2u, 3u}) {
        Possede<TListCom> l;
        Melange(l, 300, graine);
        const std::vector<TComposant*> chevauchements = l.ChevauchementsDeTous();
        const auto nombres = l.NombresParNom();
        ASSERT_EQ(chevauchements.size(), size_t(l.Count()));
        for (int i = 0; i < l.Count(); ++i) {
            const TComposant& c = *l.GetComposant(i);
            EXPECT_EQ(chevauchements[size_t(i)], l.ChercherChevauchement(c)) << graine << " " << i;
            // at() raises on a name absent from the map, so a component left out of the count
            // makes the test fail too.
            EXPECT_EQ(nombres.at(c.Champ(1).Text), l.NombreNom(c.Champ(1).Text)) << c.Champ(1).Text;
        }
        // Blocks: each component alone, runs of the list, the whole list, a
        // component that is not in it.
        std::vector<std::vector<TComposant*>> blocs;
        for (int i = 0; i < l.Count(); ++i) blocs.push_back({l.GetComposant(i)});
        // Blocks of three components spaced apart in the list; the bound on i + 7 keeps the last
        // index inside. With 300 components there are 300 single blocks, 42 of these, the whole
        // list and one outsider: 344.
        for (int i = 0; i + 7 < l.Count(); i += 7)
            blocs.push_back({l.GetComposant(i), l.GetComposant(i + 3), l.GetComposant(i + 7)});
        blocs.emplace_back();
        for (int i = 0; i < l.Count(); ++i) blocs.back().push_back(l.GetComposant(i));
        std::unique_ptr<TComposant> dehors(NouveauComposant(999, "X", {{0, 0}}));
        blocs.push_back({dehors.get()});
        int vrais = 0;
        for (const auto& b : blocs) {
            TListObjet bloc;
            bool attendu = false;
            for (TComposant* c : b) {
                bloc.Add(c);
                // A block touches as soon as one of its members does. JuxtaComposant knows nothing
                // of the block, so pads shared by two of its own members count as well.
                attendu = attendu || l.JuxtaComposant(*c);
            }
            EXPECT_EQ(l.JuxtaBloc(bloc), attendu) << graine << " bloc de " << b.size();
            vrais += attendu;
        }
        // Both answers are met.
        EXPECT_GT(vrais, 0);
        EXPECT_LT(vrais, int(blocs.size()));
    }
}

// The overlaps, names and block pads of a whole board, spread or piled on
// one spot, cost about the board's size.
TEST(ListeComposant, RecherchesDeTousEnTempsLineaire)
{
    auto carte = [](int n, bool empiles) {
        auto l = std::make_unique<Possede<TListCom>>();
        for (int i = 0; i < n; ++i) {
            // Spread, the boxes of 300 by 200 stand 1000 apart and do not overlap; piled, all n
            // share one box. The numbers in the names stop at n / 2 - 1, so each name is used
            // twice.
            const int32_t x = empiles ? 0 : (i % 200) * 1000, y = empiles ? 0 : (i / 200) * 1000;
            l->Add(NouveauComposant(i + 1, "R" + std::to_string(i % (n / 2)), {{x, y}, {x + 300, y + 200}}));
        }
        // An empty component, whose size spans the plane, at the end: every
        // component overlaps it.
        l->Add(NouveauComposant(n + 1, "R0", {}));
        return l;
    };
    for (bool empiles : {false, true}) {
        auto petite = carte(2000, empiles), grande = carte(16000, empiles);
        auto chercher = [empiles](const TListCom& l) {
            const auto c = l.ChevauchementsDeTous();
            const auto n = l.NombresParNom();
            TListObjet tout;
            for (int i = 0; i < l.Count(); ++i) tout.Add(l.GetComposant(i));
            (void)l.JuxtaBloc(tout);
            // The list holds n + 1 components and n is even, so Count() / 2 is n / 2, the number
            // of distinct names; the R0 added at the end brings no new one.
            EXPECT_EQ(n.size(), size_t(l.Count() / 2));
            // The last ordinary component stands just before the empty one. Piled, it overlaps all
            // the others and the first in list order is given; spread, it overlaps nothing but the
            // empty one at the end.
            EXPECT_EQ(c[c.size() - 2], l.GetComposant(empiles ? 0 : l.Count() - 1));
        };
        // From 2000 to 16000 components is 8 times more: a linear search gives a ratio near 8 and
        // a quadratic one near 64, so 32 tells them apart and leaves room for noisy timing.
        const double rapport = essai::RapportDurees([&] { chercher(*petite); }, [&] { chercher(*grande); });
        EXPECT_LT(rapport, 32) << "8 fois plus de composants" << (empiles ? ", empilés" : "");
    }
}

TEST(ListeComposant, RecherchesParNomEtPastille)
{
    Possede<TListCom> l;
    l.Add(NouveauComposant(1, "R1", {{0, 0}, {100, 0}}));
    l.Add(NouveauComposant(2, "R2", {{100, 0}, {200, 0}}));
    l.Add(NouveauComposant(3, "r1", {{500, 0}}));
    EXPECT_EQ(l.ChercherNom("R1"), l.GetComposant(0));
    EXPECT_EQ(l.ChercherNom("X"), nullptr);
    EXPECT_EQ(l.NombreNom("R1"), 1);
    EXPECT_EQ(l.NombreID(2), 1);
    EXPECT_EQ(l.ChercherMemeNom(*l.GetComposant(1)), l.GetComposant(1));

    int32_t index = -1, id = -1;
    // The second pad of R1 and the first of R2 both stand at (100, 0): the first component in list
    // order wins. index is its place in the list, from 0, and id its ID. The point must match
    // exactly, as (101, 0) finds nothing.
    EXPECT_EQ(l.PastilleAuPoint({100, 0}, index, id), l.GetComposant(0)->GetPastille(1));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(l.PastilleAuPoint({101, 0}, index, id), nullptr);
    EXPECT_EQ(l.PastilleDeID(2, 2), l.GetComposant(1)->GetPastille(1));
    EXPECT_EQ(l.PastilleDeID(2, 3), nullptr);
    EXPECT_EQ(l.PastilleDeNom("r1", 1, id), l.GetComposant(2)->GetPastille(0));
    EXPECT_EQ(id, 3);

    l.SetReseau(4);
    l.GetComposant(1)->GetPastille(0)->Reseau = 7;
    Possede<TListObjet> pads; // the pads stay the components': emptied below
    l.PastillesDuReseau(7, pads);
    EXPECT_EQ(pads.Count(), 1);
    pads.Clear();
    l.PastillesDuReseau(4, pads);
    EXPECT_EQ(pads.Count(), 4);
    // If pads still held the components' pads on leaving the test, they would be freed a second
    // time.
    pads.Clear();

    // Pads of R1 and R2 share (100, 0) on common faces.
    EXPECT_TRUE(l.JuxtaComposant(*l.GetComposant(0)));
    EXPECT_FALSE(l.JuxtaComposant(*l.GetComposant(2)));
    l.GetComposant(1)->GetPastille(0)->Face = sfCo;
    l.GetComposant(0)->GetPastille(1)->Face = sfCu;
    EXPECT_FALSE(l.JuxtaComposant(*l.GetComposant(0)));

    // R1's pads span (0, 0)-(100, 0): with a margin of 100, R2's pad at (200, 0) counts.
    EXPECT_EQ(l.ComposantVoisin(*l.GetComposant(2), 10), nullptr);
    // Touching is enough: R2's pad at (100, 0) lies on the edge of R1's span and is found with no
    // margin. On the next line r1 at (500, 0) reaches back to X 200 with a margin of 300, exactly
    // R2's second pad.
    EXPECT_EQ(l.ComposantVoisin(*l.GetComposant(0), 0), l.GetComposant(1));
    EXPECT_EQ(l.ComposantVoisin(*l.GetComposant(2), 300), l.GetComposant(1));
}

TEST(ListeComposant, TaillesEtHorsPas)
{
    Possede<TListCom> l;
    TTaille r;
    // An empty list gives the minima at the largest 32-bit value and the maxima at 0, an inverted
    // box that must not be used as a size.
    l.CalculerTaille(r);
    EXPECT_EQ(r, TTaille(2147483647, 2147483647, 0, 0));
    l.Add(NouveauComposant(1, "A", {{254, 508}, {1000, 762}}));
    l.Add(NouveauComposant(2, "B", {{-100, 2000}}));
    l.CalculerTaille(r);
    EXPECT_EQ(r, TTaille(-100, 508, 1000, 2000));
    TListObjet hors;
    // A is off the grid by its second pad alone: 254, 508 and 762 are multiples of 254 but 1000 is
    // not. Moving that pad to 1016, 4 times 254, leaves B, whose X of -100 is off.
    EXPECT_EQ(l.ComposantsHorsPas(hors, 254), 2);
    l.GetComposant(0)->GetPastille(1)->Pos = {1016, 762};
    hors.Clear();
    EXPECT_EQ(l.ComposantsHorsPas(hors, 254), 1);
    EXPECT_EQ(hors.Items(0), l.GetComposant(1));
}

TEST(ListeComposant, TriParNomStableEtParNombreDePastilles)
{
    Possede<TListCom> l;
    l.Add(NouveauComposant(1, "b", {{0, 0}, {1, 0}}));
    l.Add(NouveauComposant(2, "A", {{0, 0}}));
    l.Add(NouveauComposant(3, "B", {{0, 0}, {1, 0}, {2, 0}}));
    l.Add(NouveauComposant(4, "a", {{0, 0}, {1, 0}}));
    l.TrierSelonOrdre(1);
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"A", "a", "b", "B"}));
    // Order 1 ignored case and kept equal names in their old order. Pad counts are 1 for A, 2 for
    // a and b and 3 for B, so sorting by them changes nothing, the tie of a and b included. Order
    // 7 leaves the list as it is.
    l.TrierSelonOrdre(2);
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"A", "a", "b", "B"}));
    l.TrierSelonOrdre(7);
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"A", "a", "b", "B"}));
}

TEST(ListeComposant, RenumeroterParPrefixe)
{
    Possede<TListCom> l;
    l.Add(NouveauComposant(1, "A", {}, "R"));
    l.Add(NouveauComposant(2, "X", {}, "C"));
    l.Add(NouveauComposant(3, "B", {}, "R"));
    l.Add(NouveauComposant(4, "C", {}, "R"));
    // Groups follow the first appearance of their prefix, R before C, and each is reversed: A, B,
    // C become C, B, A. With false the names stay; the second call turns the group round again and
    // numbers it from 1 under its prefix. IDs stay with their components.
    l.Renumeroter(false);
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"C", "B", "A", "X"}));
    l.Renumeroter(true);
    // Each pass reverses a group again.
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"R1", "R2", "R3", "C1"}));
    EXPECT_EQ(l.GetComposant(0)->Divers.ID, 1);
    EXPECT_EQ(l.GetComposant(2)->Divers.ID, 4);
}

TEST(ListeComposant, RangerEnLignes)
{
    // Boxes of 400 x 300 laid out from (1000, 2000) with the limit at + 1500.
    Possede<TListCom> l;
    for (const char* n : {"A", "B", "C"}) l.Add(Boite(n, 400, 300));
    // A cell is the box plus 508 each way, 254 per side. The second cell starts at X 1908, before
    // the limit of 2500, and stays on the row although it ends at 2816; the third would start at
    // 2816 and goes to the next row.
    l.Ranger({1000, 2000}, {2500, 0}, 0);
    TTaille t;
    // Centred in cells of 908 x 808: the box starts 254 into its cell.
    l.GetComposant(0)->CalculerTaille(t);
    EXPECT_EQ(t.Min(), TPoint(1000 + 254, 2000 + 254));
    l.GetComposant(1)->CalculerTaille(t);
    EXPECT_EQ(t.Min(), TPoint(1000 + 908 + 254, 2000 + 254));
    l.GetComposant(2)->CalculerTaille(t);
    EXPECT_EQ(t.Min(), TPoint(1000 + 254, 2000 + 808 + 254));

    // Modes outside 0 to 2 do nothing; an empty list places nothing.
    l.Ranger({0, 0}, {100000, 0}, 3);
    l.GetComposant(2)->CalculerTaille(t);
    EXPECT_EQ(t.Min(), TPoint(1000 + 254, 2000 + 808 + 254));
    Possede<TListCom> vide;
    vide.Ranger({0, 0}, {0, 0}, 0);
}

TEST(ListeComposant, RangerMode2PremiereLigne)
{
    struct Cas {
        int n;
        int premiereLigne;
    };
    for (const Cas c : {Cas{9, 2}, Cas{4, 3}, Cas{1, 1}, Cas{16, 3}}) {
        Possede<TListCom> l;
        for (int i = 0; i < c.n; ++i) l.Add(Boite("X", 100, 100));
        l.Ranger({0, 0}, {0, 0}, 2);
        int dansPremiere = 0;
        for (int i = 0; i < c.n; ++i) {
            TTaille t;
            l.GetComposant(i)->CalculerTaille(t);
            if (t.Ymin == 254) ++dansPremiere;
        }
        EXPECT_EQ(dansPremiere, c.premiereLigne) << c.n;
        if (c.n == 9) {
            // The next rows start 508 in and stop at the first row's end
            // (2 cells of 608, x = 1216).
            TTaille t;
            l.GetComposant(2)->CalculerTaille(t);
            EXPECT_EQ(t.Min(), TPoint(508 + 254, 608 + 254));
            l.GetComposant(3)->CalculerTaille(t);
            EXPECT_EQ(t.Min(), TPoint(508 + 608 + 254, 608 + 254));
            // The second row holds cells at X 508 and 1116; another would start at 1724, past
            // 1216, so the fifth box opens the third row.
            l.GetComposant(4)->CalculerTaille(t);
            EXPECT_EQ(t.Min(), TPoint(508 + 254, 2 * 608 + 254));
        }
    }
}

TEST(ListeComposant, RangerDepasseLaCapaciteSansToutDeplacer)
{
    Possede<TListCom> l;
    l.Add(Boite("A", 2000000000, 10));
    EXPECT_THROW(l.Ranger({1000000000, 0}, {2147483647, 0}, 0), platform::EIntOverflow);
}

// ---- Segments

TEST(ListeSegment, NumerosDePiste)
{
    Possede<TListSeg> l;
    EXPECT_EQ(l.NumeroPisteMax(), 1);
    EXPECT_EQ(l.GetNewNumeroPiste(), 2);
    l.Add(NouveauSegment({0, 0}, {1, 0}, 0));
    EXPECT_EQ(l.GetNewNumeroPiste(), 2);
    l.Add(NouveauSegment({0, 0}, {1, 1}, 6, fCo));
    EXPECT_EQ(l.NumeroPisteMax(), 6);
    EXPECT_EQ(l.NbSegmentOblique(fCo), 1);
    EXPECT_EQ(l.NbSegmentOblique(fCu), 0);
    l.InitNumeroPiste();
    EXPECT_EQ(l.GetSegment(1)->Piste, 1);
    l.SetNumeroPiste(9);
    EXPECT_EQ(l.GetSegment(0)->Piste, 9);
    // A file may hold the largest track number: a new one cannot follow it,
    // and cutting that track leaves it whole.
    l.SetNumeroPiste(2147483647);
    EXPECT_THROW(l.GetNewNumeroPiste(), platform::EIntOverflow);
    TSegment* premier = l.GetSegment(0);
    EXPECT_THROW(l.CouperPiste(*premier), platform::EIntOverflow);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetSegment(1)->Piste, 2147483647);
}

TEST(ListeSegment, DoublesGardentLaPlusGrandeLargeur)
{
    // Coordinates of an ordinary board (the search keys pack them in 64 bits).
    Possede<TListSeg> l;
    l.Add(NouveauSegment({20000, 15000}, {25000, 15000}, 1, fCu, 30));
    l.Add(NouveauSegment({5, 5}, {6, 6}, 1, fCu, 30));
    l.Add(NouveauSegment({25000, 15000}, {20000, 15000}, 2, fCu, 50));
    l.Add(NouveauSegment({20000, 15000}, {25000, 15000}, 1, fCo, 20));
    TSegment* premier = l.GetSegment(0);
    // Doubles have the same ends in either direction and lie on one face; their track numbers may
    // differ, here 1 and 2. The first in the list is kept and takes the largest width, 50, while
    // the segment on the other face stays.
    EXPECT_EQ(l.ChercherDouble(*premier), l.GetSegment(2));
    l.SupprimerDouble();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetSegment(0), premier);
    EXPECT_EQ(premier->Largeur, 50);
    EXPECT_EQ(l.GetSegment(2)->Face, fCo);
    EXPECT_EQ(l.ChercherDouble(*premier), nullptr);
}

TEST(ListeSegment, AnglesInutilesParPisteEtParFace)
{
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {100, 0}, 1));
    l.Add(NouveauSegment({500, 500}, {600, 600}, -1)); // a negative number stays in place
    l.Add(NouveauSegment({100, 0}, {200, 0}, 1));
    l.Add(NouveauSegment({200, 0}, {300, 0}, 1, fCo)); // the other face stays apart
    l.Add(NouveauSegment({0, 0}, {0, 100}, 0));
    l.SupprimerAngleInutile();
    // The two aligned segments of track 1 on fCu become one, (0, 0)-(200, 0), so five become four.
    // The other tracks now follow the segment numbered -1 in ascending order, 0 and then 1.
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l.GetSegment(0)->Piste, -1);
    EXPECT_EQ(l.GetSegment(1)->Piste, 0);
    EXPECT_EQ(l.GetSegment(2)->A1, TPoint(0, 0));
    EXPECT_EQ(l.GetSegment(2)->A2, TPoint(200, 0));
    EXPECT_EQ(l.GetSegment(3)->Face, fCo);
}

TEST(ListeSegment, ChercherSegmentSurLaFaceVisible)
{
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {1000, 0}, 1, fCu));
    l.Add(NouveauSegment({0, 50}, {1000, 50}, 2, fCo));
    TPositionSD code = pNul;
    // The point is 40 from the fCu segment and 10 from the fCo one: the face asked for decides,
    // not the distance.
    EXPECT_EQ(l.ChercherSegment({500, 40}, code, fCu, sfCuCo, 127), l.GetSegment(0));
    EXPECT_EQ(code, pEntre);
    // 1000 is the X of both second ends, hence pBout2 instead of pEntre. A face missing from the
    // visible set gives nothing, even with a segment of the other face within reach.
    EXPECT_EQ(l.ChercherSegment({1000, 40}, code, fCo, sfCuCo, 127), l.GetSegment(1));
    EXPECT_EQ(code, pBout2);
    EXPECT_EQ(l.ChercherSegment({500, 40}, code, fCo, sfCu, 127), nullptr);
    EXPECT_EQ(l.ChercherSegment({500, 300}, code, fCu, sfCuCo, 127), nullptr);
}

// The segment under the pointer and the pad nearest to it are those that
// testing every one gives, ties and ends included, on random short segments
// and pads packed around the points asked.
TEST(ListeSegment, ChercherSegmentEtPastilleCommeToutTester)
{
    uint32_t graine = 7;
    auto tirer = [&graine](int32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
    };
    Possede<TListSeg> l;
    for (int i = 0; i < 400; ++i) {
        const TPoint a{tirer(2000), tirer(2000)};
        const TPoint b = tirer(8) == 0 ? a : TPoint{a.X + tirer(300) - 150, a.Y + tirer(300) - 150};
        l.Add(NouveauSegment(a, b, i, static_cast<uint8_t>(tirer(2))));
    }
    TComposant c;
    for (int i = 0; i < 300; ++i) {
        auto* p = new TPastille;
        p->Numero = i + 1;
        p->Pos = {tirer(2000), tirer(2000)};
        c.LPa.Add(p);
    }
    for (int k = 0; k < 2000; ++k) {
        const TPoint p{tirer(2100) - 50, tirer(2100) - 50};
        const uint8_t face = static_cast<uint8_t>(k % 2);
        for (double tolerance : {0.0, 10.0, 127.0}) {
            TSegment* attendu = nullptr;
            TPositionSD codeAttendu = pNul;
            double meilleure = tolerance;
            for (int i = 0; i < l.Count(); ++i) {
                TPositionSD x = pNul;
                // The expected segment is the last in the list that DuPoint accepts, since a later
                // success replaces an earlier one. The position code goes along with it, and a
                // refusal leaves both as they were.
                if (l.GetSegment(i)->Face == face && l.GetSegment(i)->DuPoint(p, meilleure, x)) {
                    attendu = l.GetSegment(i);
                    codeAttendu = x;
                }
            }
            TPositionSD code = pNul;
            ASSERT_EQ(l.ChercherSegment(p, code, face, sfCuCo, tolerance), attendu) << k;
            EXPECT_EQ(code, codeAttendu) << k;
        }
        TPastille* proche = nullptr;
        // PastilleProche takes no tolerance and must behave like this fixed 127: a pad at exactly
        // that distance is not found, and of two equally near the first in the list wins.
        double distance = 127;
        for (int i = 0; i < c.LPa.Count(); ++i)
            if (const double d = DistanceEntrePoint(p, c.LPa.GetPastille(i)->Pos); d < distance) {
                distance = d;
                proche = c.LPa.GetPastille(i);
            }
        ASSERT_EQ(c.PastilleProche(p), proche) << k;
    }
}

TEST(ListeSegment, CouperPisteRenumeroteLAval)
{
    // One track: (0,0)-(100,0)-(200,0)-(300,0)-(400,0), its third segment
    // stored backwards, and another track beside it.
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {100, 0}, 3));
    l.Add(NouveauSegment({100, 0}, {200, 0}, 3));
    l.Add(NouveauSegment({300, 0}, {200, 0}, 3));
    l.Add(NouveauSegment({300, 0}, {400, 0}, 3));
    l.Add(NouveauSegment({0, 900}, {100, 900}, 5));
    TSegment* s = l.GetSegment(1);
    l.CouperPiste(*s);
    // The cut segment leaves the list without being freed, so the test keeps its pointer and
    // deletes it at the end. The entries after it move up by one, which is why index 1 is now the
    // segment stored backwards.
    EXPECT_EQ(l.IndexOf(s), -1);
    EXPECT_EQ(l.GetSegment(0)->Piste, 3);
    // The part before the cut keeps number 3. The part after it takes the highest number plus one,
    // which is 6 because track 5 is in the list too.
    EXPECT_EQ(l.GetSegment(1)->Piste, 6);
    EXPECT_EQ(l.GetSegment(1)->A1, TPoint(200, 0)); // turned to follow the walk
    EXPECT_EQ(l.GetSegment(2)->Piste, 6);
    EXPECT_EQ(l.GetSegment(3)->Piste, 5);
    delete s;
}

TEST(ListeSegment, SegmentSuivantIgnoreLesDoubles)
{
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {100, 0}, 1));
    l.Add(NouveauSegment({100, 0}, {0, 0}, 1));  // a duplicate
    l.Add(NouveauSegment({100, 0}, {100, 50}, 2)); // another track
    l.Add(NouveauSegment({100, 50}, {100, 0}, 1));
    // Entry 1 is a reversed copy of the first segment and entry 2 belongs to another track. The
    // last one reaches (100, 0) with its second end, which is enough to follow.
    EXPECT_EQ(l.SegmentSuivant(*l.GetSegment(0)), l.GetSegment(3));
}

TEST(ListeSegment, ClasserEtRenumeroter)
{
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {1, 0}, 7, fCo));
    l.Add(NouveauSegment({1, 0}, {2, 0}, 3, fCu));
    l.Add(NouveauSegment({2, 0}, {3, 0}, 7, fCu));
    l.Add(NouveauSegment({3, 0}, {4, 0}, 3, fCo));
    const std::vector<TSegment*> avant = Items<TSegment>(l);
    l.ClasserPiste();
    // Face fCu comes first, then fCo, and inside a face the list order holds: on fCo track 7 stays
    // before track 3.
    EXPECT_EQ(Items<TSegment>(l), (std::vector<TSegment*>{avant[1], avant[2], avant[0], avant[3]}));

    Possede<TListCom> coms;
    auto via = [](int32_t id, int32_t piste) {
        TComposant* c = NouveauComposant(id, "V", {});
        // For the renumbering, a via is a component whose Special is sTraver and whose ReserveI
        // holds its track number.
        c->Divers.Special = sTraver;
        c->Divers.ReserveI = piste;
        return c;
    };
    coms.Add(via(1, 7));
    coms.Add(NouveauComposant(2, "R", {}));
    coms.Add(via(3, 42)); // no such track: keeps its number and place
    coms.Add(via(4, 3));
    l.RenumeroterPiste(coms, 10);
    // Track 3 (first segment avant[1]) becomes 10, track 7 becomes 11; each
    // track's segments in reverse order.
    EXPECT_EQ(Items<TSegment>(l), (std::vector<TSegment*>{avant[3], avant[1], avant[0], avant[2]}));
    EXPECT_EQ(avant[1]->Piste, 10);
    EXPECT_EQ(avant[2]->Piste, 11);
    ASSERT_EQ(coms.Count(), 4);
    // Vias of a known track go to the end in the order of the new numbers: component 4 on track
    // 10, then component 1 on track 11. The ordinary component and the via of track 42 close up
    // before them.
    EXPECT_EQ(coms.GetComposant(0)->Divers.ID, 2);
    EXPECT_EQ(coms.GetComposant(1)->Divers.ID, 3);
    EXPECT_EQ(coms.GetComposant(1)->Divers.ReserveI, 42);
    EXPECT_EQ(coms.GetComposant(2)->Divers.ID, 4);
    EXPECT_EQ(coms.GetComposant(2)->Divers.ReserveI, 10);
    EXPECT_EQ(coms.GetComposant(3)->Divers.ReserveI, 11);
}

// Kept in order, as the clean-up before a save does: tracks and vias keep
// their order, and a second pass changes nothing at all.
TEST(ListeSegment, RenumeroterEnGardantLOrdre)
{
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {1, 0}, 7));
    l.Add(NouveauSegment({1, 0}, {2, 0}, 3));
    l.Add(NouveauSegment({2, 0}, {3, 0}, 7));
    l.Add(NouveauSegment({3, 0}, {4, 0}, 3));
    const std::vector<TSegment*> avant = Items<TSegment>(l);
    Possede<TListCom> coms;
    auto via = [](int32_t id, int32_t piste) {
        TComposant* c = NouveauComposant(id, "V", {});
        c->Divers.Special = sTraver;
        c->Divers.ReserveI = piste;
        return c;
    };
    coms.Add(via(1, 3));
    coms.Add(via(2, 7));
    coms.Add(NouveauComposant(3, "R", {}));
    coms.Add(via(4, 7));
    l.RenumeroterPiste(coms, 0, true);
    const std::vector<TSegment*> une = Items<TSegment>(l);
    // Track 7 is met first and becomes 0, track 3 becomes 1; the list is then grouped by track,
    // with each group in its old order.
    EXPECT_EQ(une, (std::vector<TSegment*>{avant[0], avant[2], avant[1], avant[3]}));
    EXPECT_EQ(avant[0]->Piste, 0);
    EXPECT_EQ(avant[1]->Piste, 1);
    auto ids = [&coms] {
        std::vector<int32_t> r;
        for (int i = 0; i < coms.Count(); ++i) r.push_back(coms.GetComposant(i)->Divers.ID);
        return r;
    };
    // The component that is no via comes first, then vias 2 and 4 of track 0 in their old order,
    // then via 1 of track 1. Numbers follow first appearance, so on the second call 0 and 1 map to
    // themselves and nothing moves.
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 2, 4, 1}));
    l.RenumeroterPiste(coms, 0, true);
    EXPECT_EQ(Items<TSegment>(l), une);
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 2, 4, 1}));
    EXPECT_EQ(coms.GetComposant(1)->Divers.ReserveI, 0);
    EXPECT_EQ(coms.GetComposant(3)->Divers.ReserveI, 1);
}

TEST(ListeSegment, SegmentsSurUnComposant)
{
    std::unique_ptr<TComposant> c(NouveauComposant(1, "R", {{0, 0}, {1000, 0}}));
    Possede<TListSeg> l;
    l.Add(NouveauSegment({0, 0}, {500, 500}));     // A1 on a pad: turned
    l.Add(NouveauSegment({500, 500}, {1000, 0}));  // A2 on a pad
    l.Add(NouveauSegment({0, 0}, {1000, 0}));      // both
    l.Add(NouveauSegment({500, 500}, {600, 600})); // none
    Possede<TListObjet> trouves;
    l.ChercherSegmentSurComposant(*c, trouves);
    ASSERT_EQ(trouves.Count(), 3);
    // Entier is true when both ends lie on pads. When just one does, the segment is turned in
    // place so that A2 is the end on the pad; this one was stored with A1 there. The records
    // belong to trouves, the segments still to l.
    const auto* d0 = trouves.Objet<TDeleteS>(0);
    EXPECT_FALSE(d0->Entier);
    EXPECT_EQ(d0->Segment->A2, TPoint(0, 0));
    EXPECT_FALSE(trouves.Objet<TDeleteS>(1)->Entier);
    EXPECT_TRUE(trouves.Objet<TDeleteS>(2)->Entier);
}

// Segment ends swept around pads of three shapes and both faces, for widths
// from none to wide: a segment is found exactly when an end lies on a pad.
TEST(ListeSegment, SegmentsSurUnComposantAuxBordsDesPastilles)
{
    std::unique_ptr<TComposant> c(NouveauComposant(1, "U", {{0, 0}, {600, 0}, {300, 400}}));
    c->GetPastille(0)->DimCu = c->GetPastille(0)->DimCo = {200, 200, fRonde};
    c->GetPastille(1)->DimCu = {300, 100, fRect};
    c->GetPastille(1)->DimCo = {120, 120, fCarre};
    c->GetPastille(2)->DimCu = c->GetPastille(2)->DimCo = {160, 400, fEli};
    for (uint8_t face : {uint8_t(fCu), uint8_t(fCo)})
        for (int32_t largeur : {0, 30, 250}) {
            Possede<TListSeg> l;
            std::vector<TSegment*> attendus;
            for (int32_t y = -400; y <= 800; y += 25)
                for (int32_t x = -400; x <= 1000; x += 25) {
                    // The far end at (20000, 20000) is off all pads, so A1 alone decides. The
                    // sweep makes 57 by 49 starting points, 2793 segments for each face and width.
                    auto* s = NouveauSegment({x, y}, {20000, 20000}, 0, face, largeur);
                    l.Add(s);
                    // Asked before the search runs, because the search may turn a segment, and A1
                    // would then be the far end.
                    if (c->PointSur(s->A1, largeur, face))
                        attendus.push_back(s);
                }
            Possede<TListObjet> trouves;
            l.ChercherSegmentSurComposant(*c, trouves);
            std::vector<TSegment*> obtenus;
            for (int i = 0; i < trouves.Count(); ++i)
                obtenus.push_back(trouves.Objet<TDeleteS>(i)->Segment);
            EXPECT_FALSE(attendus.empty());
            EXPECT_EQ(obtenus, attendus) << "face " << int(face) << ", largeur " << largeur;
        }
}

// ---- Guides

TEST(ListeGuide, TriParLongueurDansLesDeuxSens)
{
    Possede<TListGui> l;
    l.Add(NouveauGuide(1, 1, 2, 1, {0, 0}, {500, 0}));
    l.TrierSelonLongueur(true);
    l.Add(NouveauGuide(1, 2, 2, 2, {0, 0}, {100, 0}));
    l.TrierSelonLongueur(true);
    EXPECT_EQ(l.GetGuide(0)->Longueur(), 100);
    for (int i = 0; i < 40; ++i) l.Add(NouveauGuide(3, i, 4, i, {0, 0}, {(i * 37) % 101, 0}));
    l.TrierSelonLongueur(true);
    for (int i = 1; i < l.Count(); ++i) EXPECT_LE(l.GetGuide(i - 1)->Longueur(), l.GetGuide(i)->Longueur());
    l.TrierSelonLongueur(false);
    for (int i = 1; i < l.Count(); ++i) EXPECT_GE(l.GetGuide(i - 1)->Longueur(), l.GetGuide(i)->Longueur());
}

TEST(ListeGuide, MelangerAvecLeGenerateurDesEssais)
{
    Possede<TListGui> l;
    std::vector<TGuide*> g;
    for (int i = 0; i < 5; ++i) {
        g.push_back(NouveauGuide(1, i, 2, i));
        l.Add(g.back());
    }
    // The seed is fixed and the exact order is expected, so a change in the numbers drawn or in
    // how they are used to shuffle shows here.
    l.Melanger(12345);
    EXPECT_EQ(Items<TGuide>(l), (std::vector<TGuide*>{g[1], g[2], g[0], g[4], g[3]}));
    TAleatoire a(0);
    EXPECT_EQ(a.Tirer(3), 0);
    EXPECT_EQ(a.Graine(), 1u);
    EXPECT_LT(GraineHorloge(), 86400000u);
}

TEST(ListeGuide, GuideAuPointA127)
{
    Possede<TListGui> l;
    l.Add(NouveauGuide(1, 1, 2, 1, {0, 0}, {1000, 0}));
    // A distance of 127 is still within reach and 128 is not. A guide that is not shown cannot be
    // hit, even by a point lying on it.
    EXPECT_EQ(l.GuideAuPoint({500, 127}), l.GetGuide(0));
    EXPECT_EQ(l.GuideAuPoint({500, 128}), nullptr);
    l.GetGuide(0)->Affiche = false;
    EXPECT_EQ(l.GuideAuPoint({500, 0}), nullptr);
}

TEST(ListeGuide, DoublesEtPastilles)
{
    Possede<TListGui> l;
    TGuide* a = NouveauGuide(1, 1, 2, 1);
    TGuide* b = NouveauGuide(3, 1, 4, 1);
    TGuide* c = NouveauGuide(2, 1, 1, 1); // a reversed
    TGuide* d = NouveauGuide(5, 5, 6, 6);
    for (TGuide* g : {a, b, c, d}) l.Add(g);
    EXPECT_EQ(l.ChercherDouble(*c), a);
    // A guide without a double gives itself back, unlike the segment list, which gives null. c
    // joins the same pads as a the other way round, so the two form a group and b stands alone.
    EXPECT_EQ(l.ChercherDouble(*b), b);
    l.SupprimerDouble();
    // The last of each group survives; the survivors keep their order, so a
    // second pass changes nothing.
    EXPECT_EQ(Items<TGuide>(l), (std::vector<TGuide*>{b, c, d}));
    l.SupprimerDouble();
    EXPECT_EQ(Items<TGuide>(l), (std::vector<TGuide*>{b, c, d}));

    std::unique_ptr<TComposant> r(NouveauComposant(1, "R1", {{0, 0}, {100, 0}}));
    EXPECT_EQ(l.GuideDeLaPastille(*r, *r->GetPastille(0)), c);
    EXPECT_EQ(l.GuideDeLaPastille(*r, *r->GetPastille(1)), nullptr);
    TListObjet trouves;
    l.ChercherGuideDuComposant(*r, trouves);
    EXPECT_EQ(trouves.Count(), 1);
    l.Add(NouveauGuide(1, 1, 1, 2));
    trouves.Clear();
    l.ChercherGuideDuComposant(*r, trouves);
    EXPECT_EQ(trouves.Count(), 3); // the guide between two of its pads, twice

    l.ChangerIDComposant(1, 9);
    EXPECT_EQ(c->ID2, 9);
    EXPECT_EQ(l.GetGuide(3)->ID1, 9);
    EXPECT_EQ(l.GetGuide(3)->ID2, 9);
}

TEST(ListeGuide, GuidesSurUnComposantTournesVersLui)
{
    std::unique_ptr<TComposant> r(NouveauComposant(1, "R1", {{0, 0}, {100, 0}}));
    Possede<TListGui> l;
    l.Add(NouveauGuide(1, 1, 2, 1, {0, 0}, {500, 500}));
    l.Add(NouveauGuide(1, 1, 1, 2, {0, 0}, {100, 0}));
    l.Add(NouveauGuide(3, 1, 4, 1));
    Possede<TListObjet> trouves;
    l.ChercherGuideSurComposant(*r, trouves);
    ASSERT_EQ(trouves.Count(), 2);
    const auto* d = trouves.Objet<TDeleteG>(0);
    // The guide started at the component and is turned so that its second end, ID2 with A2, is the
    // one on it. The guide between two of its pads is marked Entier, and the one between
    // components 3 and 4 is left out.
    EXPECT_FALSE(d->Entier);
    EXPECT_EQ(d->Guide->ID2, 1);
    EXPECT_EQ(d->Guide->A2, TPoint(0, 0));
    EXPECT_TRUE(trouves.Objet<TDeleteG>(1)->Entier);
}

// The guides of a component, pad after pad as each pad's search gives
// them: guides between two of its pads, pads of one number, guides of other
// components; then a component of many pads among many guides, in time
// linear in them.
TEST(ListeGuide, GuidesDuComposantCommePastilleParPastille)
{
    Possede<TListGui> l;
    std::unique_ptr<TComposant> c(NouveauComposant(7, "U1", {{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
    c->GetPastille(3)->Numero = 2; // two pads numbered 2
    for (auto [id1, n1, id2, n2] : std::vector<std::array<int32_t, 4>>{
             {7, 1, 8, 1}, {8, 2, 7, 2}, {7, 1, 7, 3}, {7, 2, 7, 2}, {9, 1, 8, 1}, {7, 5, 8, 5}, {8, 3, 7, 1}})
        l.Add(NouveauGuide(id1, n1, id2, n2));
    TListObjet attendu, obtenu;
    for (int p = 0; p < c->LPa.Count(); ++p) l.GuidesDeLaPastille(*c, *c->GetPastille(p), attendu);
    l.ChercherGuideDuComposant(*c, obtenu);
    EXPECT_EQ(obtenu.Elements(), attendu.Elements());
    // Pad 1 has three guides, the two pads numbered 2 have two each and pad 3 has one, which makes
    // 8. The guide from 7.2 to itself counts once per pad, and the one on 7.5 matches no pad.
    EXPECT_EQ(obtenu.Count(), 8);

    auto carte = [](int n) {
        auto g = std::make_unique<Possede<TListGui>>();
        auto composant = std::unique_ptr<TComposant>(NouveauComposant(1, "U1", {}));
        for (int i = 0; i < n; ++i) {
            composant->LPa.Add(NouvellePastille(i + 1, {i * 10, 0}));
            g->Add(NouveauGuide(1, i + 1, 2, 1));
        }
        return std::make_pair(std::move(g), std::move(composant));
    };
    auto petite = carte(2000), grande = carte(16000);
    auto chercher = [](const std::pair<std::unique_ptr<Possede<TListGui>>, std::unique_ptr<TComposant>>& t) {
        TListObjet r;
        t.first->ChercherGuideDuComposant(*t.second, r);
        EXPECT_EQ(r.Count(), t.first->Count());
    };
    const double rapport = essai::RapportDurees([&] { chercher(petite); }, [&] { chercher(grande); });
    EXPECT_LT(rapport, 32) << "8 fois plus de pastilles et de connexions";
}

TEST(ListeGuide, ReseauxDeGuides)
{
    // Two nets: 1.1-2.1-3.1 (with a branch) and 7.1-8.1.
    Possede<TListGui> l;
    TGuide* g0 = NouveauGuide(7, 1, 8, 1);
    TGuide* g1 = NouveauGuide(2, 1, 3, 1);
    TGuide* g2 = NouveauGuide(1, 1, 2, 1);
    TGuide* g3 = NouveauGuide(3, 1, 4, 1);
    TGuide* g4 = NouveauGuide(5, 1, 4, 1);
    for (TGuide* g : {g0, g1, g2, g3, g4}) {
        g->Reseau = 2;
        l.Add(g);
    }
    g0->Reseau = 1;
    TListObjet r;
    r.Add(g0); // emptied first
    l.ChercherReseau(*g2, r);
    // The search starts with the guide given and spreads over shared pads: g2 meets g1 at 2.1, g1
    // meets g3 at 3.1, g3 meets g4 at 4.1.
    EXPECT_EQ(Items<TGuide>(r), (std::vector<TGuide*>{g2, g1, g3, g4}));
    l.ChercherReseau(*g0, r);
    EXPECT_EQ(Items<TGuide>(r), (std::vector<TGuide*>{g0}));

    const auto groupes = GroupesDeGuides(l);
    ASSERT_EQ(groupes.size(), 2u);
    EXPECT_EQ(groupes[1], (std::vector<TGuide*>{g1, g2, g3, g4}));

    EXPECT_EQ(l.NbGuideNonRoute(), 5);
    g1->StateR = 1;
    EXPECT_EQ(l.NbGuideNonRoute(), 4);
    TListObjet net;
    l.GuidesDuReseau(2, net);
    EXPECT_EQ(net.Count(), 4);
    l.EnleverReseau(2);
    EXPECT_EQ(Items<TGuide>(l), (std::vector<TGuide*>{g0}));
    // EnleverReseau takes the guides out of the list without freeing them, so they are deleted
    // here; g0 is still in l and goes with it.
    for (TGuide* g : {g1, g2, g3, g4}) delete g;
}

// ---- Borders

TEST(ListeBordure, ContourDUnRectangle)
{
    Possede<TListBor> l;
    CreerRectangleBordure({0, 0}, {1000, 500}, l);
    // Stored in any direction.
    l.Bordure(2)->Permutter();
    Possede<TListPoint> points;
    points.AddPoint({9, 9}); // freed and replaced
    EXPECT_TRUE(l.GetContour(points));
    ASSERT_EQ(points.Count(), 4);
    EXPECT_EQ(points.GetPoint(0), TPoint(0, 0));
    EXPECT_EQ(points.GetPoint(1), TPoint(1000, 0));
    EXPECT_EQ(points.GetPoint(3), TPoint(0, 500));
    EXPECT_EQ(l.BordureAuPoint({1000, 0}, l.Bordure(0)), l.Bordure(1));

    l.FreeDelete(3);
    EXPECT_FALSE(l.GetContour(points));
    Possede<TListBor> vide;
    EXPECT_FALSE(vide.GetContour(points));
    EXPECT_EQ(points.Count(), 0);
}

TEST(ListeBordure, ContourQuiBoucleAilleursSArrete)
{
    // A tail from (0, 0) into a triangle; at the triangle's corner the walk
    // takes the triangle's first border again and again.
    Possede<TListBor> l;
    l.Add(new TBordure({0, 0}, {100, 0}));
    l.Add(new TBordure({200, 0}, {300, 100}));
    l.Add(new TBordure({300, 100}, {300, -100}));
    l.Add(new TBordure({300, -100}, {200, 0}));
    l.Add(new TBordure({100, 0}, {200, 0}));
    Possede<TListPoint> points;
    // The walk cannot come back to (0, 0), so GetContour has to give up by itself; without a bound
    // it would not return.
    EXPECT_FALSE(l.GetContour(points));
}

TEST(ListeBordure, SetContour)
{
    Possede<TListPoint> points;
    for (TPoint p : {TPoint{0, 0}, TPoint{100, 0}, TPoint{100, 100}}) points.AddPoint(p);
    Possede<TListBor> une;
    une.Add(new TBordure({5, 5}, {6, 6}));
    une.SetContour(points, true);
    ASSERT_EQ(une.Count(), 1);
    // A list of a single border is left as it was, even with three points given.
    EXPECT_EQ(une.Bordure(0)->A1, TPoint(5, 5));

    Possede<TListBor> l;
    CreerRectangleBordure({0, 0}, {1, 1}, l);
    l.SetContour(points, false);
    // Three points make two borders when the outline is left open; closed, a third goes from the
    // last point back to the first.
    EXPECT_EQ(l.Count(), 2);
    l.SetContour(points, true);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Bordure(2)->A1, TPoint(100, 100));
    EXPECT_EQ(l.Bordure(2)->A2, TPoint(0, 0));
}

// ---- Ground planes

TEST(ListePlanM, TriSelonTypeEtFaces)
{
    auto plan = [](int32_t type, TSetFace face) {
        auto* p = new TPlanMasse;
        p->Type = type;
        p->Face = face;
        return p;
    };
    Possede<TListPlanM> l;
    TPlanMasse* isolantCu = plan(0, sfCu);
    TPlanMasse* pleinCu = plan(1, sfCu);
    TPlanMasse* isolantDeux = plan(0, sfCuCo);
    TPlanMasse* isolantCo = plan(0, sfCo);
    TPlanMasse* sansFace = plan(1, 0);
    TPlanMasse* vide = plan(2, sfCu);
    TPlanMasse* pleinCu2 = plan(1, sfCu);
    for (TPlanMasse* p : {isolantCu, pleinCu, isolantDeux, isolantCo, sansFace, vide, pleinCu2}) l.Add(p);
    l.TrierSelonType();
    // Type 1 comes first, then 0, then 2. Among the planes of type 0, fCu comes before fCo and fCo
    // before both faces, and equal planes keep their order. The plane without a face goes last
    // although its type is 1.
    EXPECT_EQ(Items<TPlanMasse>(l), (std::vector<TPlanMasse*>{pleinCu, pleinCu2, isolantCu, isolantCo, isolantDeux,
                                                              vide, sansFace}));

    for (TPoint p : {TPoint{0, 0}, TPoint{100, 0}, TPoint{100, 100}, TPoint{0, 100}}) isolantCo->Zone->LPt.AddPoint(p);
    EXPECT_TRUE(l.PointDansPlan({50, 50}, fCo));
    EXPECT_FALSE(l.PointDansPlan({50, 50}, fCu));
    EXPECT_FALSE(l.PointDansPlan({150, 50}, fCo));
}
