// The deletion record on its own: what it gives back when the document has
// changed since (a clean-up freed its merged segment, another component took
// an ID, another track took a number).
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "../../support/CoutLineaire.h"
#include "layout/editor/UndoPV.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"

namespace {

struct Ecoute : IEcouteurLiberation {
    std::vector<TObject*> liberes;
    TUndo* record = nullptr;
    void ObjetLibere(TObject* o) override
    {
        liberes.push_back(o);
        if (record)
            record->Oublier(o);
    }
};

TEST(Undo, FusionLibereeParUnNettoyagePuisAdresseReprise)
{
    TTypon doc;
    auto* fusion = new TSegment({0, 0}, {1000, 0}, 0, 1, 0, 100);
    doc.LSeg.Add(fusion);
    TUndo u;
    u.Quoi = 1;
    u.Valide = true;
    u.ListS.Add(new TSegment({0, 0}, {500, 0}, 0, 1, 0, 100));
    u.ListS.Add(new TSegment({500, 0}, {1000, 0}, 0, 1, 0, 100));
    u.ListS.Add(fusion);
    Ecoute e;
    e.record = &u;
    doc.LSeg.Ecouteur = &e;
    fusion->A2 = fusion->A1;
    doc.LSeg.OptimiserNul();
    ASSERT_EQ(e.liberes, std::vector<TObject*>{fusion});
    // A segment drawn since; the allocator usually hands the freed block back,
    // and the record must not take it for its merged segment.
    auto* nouveau = new TSegment({0, 500}, {1000, 500}, 0, 2, 0, 100);
    doc.LSeg.Add(nouveau);
    EXPECT_FALSE(u.Restaurer(doc));
    ASSERT_EQ(doc.LSeg.Count(), 1);
    EXPECT_EQ(doc.LSeg.Items(0), nouveau);
    u.Liberer();
}

TEST(Undo, ComposantRestaureSousUnIDLibreAvecSesConnexions)
{
    TTypon doc;
    auto* present = new TComposant();
    present->Divers.ID = 1;
    doc.LCom.Add(present);
    auto* autre = new TComposant();
    autre->Divers.ID = 2;
    doc.LCom.Add(autre);
    TUndo u;
    u.Quoi = 3;
    u.Valide = true;
    auto* rendu = new TComposant();
    rendu->Divers.ID = 1;
    u.ListC.Add(rendu);
    auto* g = new TGuide({0, 0}, {100, 0});
    g->ID1 = 1;
    g->ID2 = 2;
    u.ListG.Add(g);
    EXPECT_TRUE(u.Restaurer(doc));
    EXPECT_EQ(rendu->Divers.ID, 3);
    EXPECT_EQ(g->ID1, 3);
    EXPECT_EQ(g->ID2, 2);
    EXPECT_EQ(doc.LCom.Count(), 3);
    EXPECT_EQ(doc.LGui.Count(), 1);
}

TEST(Undo, PisteVideeReprendUnNumeroNeuf)
{
    TTypon doc;
    doc.LSeg.Add(new TSegment({0, 0}, {100, 0}, 0, 5, 0, 100));
    doc.LSeg.Add(new TSegment({0, 900}, {100, 900}, 0, 7, 0, 100));
    TUndo u;
    u.Quoi = 2;
    u.Valide = true;
    auto* a = new TSegment({0, 300}, {100, 300}, 0, 5, 0, 100);
    auto* b = new TSegment({0, 600}, {100, 600}, 0, 7, 0, 100);
    u.ListS.Add(a);
    u.ListS.Add(b);
    auto* via = new TComposant();
    via->Divers.Special = sTraver;
    via->Divers.ReserveI = 5;
    u.ListC.Add(via);
    // Track 5 was emptied by the deletion (a track drawn since took its
    // number); track 7 kept a segment.
    u.PistesVidees = {5};
    EXPECT_TRUE(u.Restaurer(doc));
    EXPECT_EQ(a->Piste, 8);
    EXPECT_EQ(via->Divers.ReserveI, 8);
    EXPECT_EQ(b->Piste, 7);
}

// Components given back one after another each take the smallest free ID
// when theirs is taken, the ones given back before included.
TEST(Undo, IDsPrisEnChaine)
{
    TTypon doc;
    for (int32_t id : {5, 2}) {
        auto* c = new TComposant();
        c->Divers.ID = id;
        doc.LCom.Add(c);
    }
    TUndo u;
    u.Quoi = 3;
    u.Valide = true;
    std::vector<TComposant*> rendus;
    for (int32_t id : {5, 1, 1, 7}) {
        rendus.push_back(new TComposant());
        rendus.back()->Divers.ID = id;
        u.ListC.Add(rendus.back());
    }
    EXPECT_TRUE(u.Restaurer(doc));
    std::vector<int32_t> ids;
    for (TComposant* c : rendus) ids.push_back(c->Divers.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 7}));
    EXPECT_EQ(doc.LCom.Count(), 6);
}

// Undoing the deletion of a whole board: linear in its components, colliding
// IDs or not.
TEST(Undo, ToutRestaurerEnTempsLineaire)
{
    auto restaurer = [](int n, bool collisions) {
        TTypon doc;
        if (collisions)
            for (int i = 0; i < n; ++i) {
                auto* c = new TComposant();
                c->Divers.ID = i + 1;
                doc.LCom.Add(c);
            }
        TUndo u;
        u.Quoi = 3;
        u.Valide = true;
        for (int i = 0; i < n; ++i) {
            auto* c = new TComposant();
            c->Divers.ID = i + 1;
            u.ListC.Add(c);
        }
        EXPECT_TRUE(u.Restaurer(doc));
        EXPECT_EQ(doc.LCom.Count(), collisions ? 2 * n : n);
        if (collisions) {
            EXPECT_EQ(doc.LCom.GetComposant(2 * n - 1)->Divers.ID, 2 * n);
        }
    };
    for (bool collisions : {false, true}) {
        const double rapport =
            essai::RapportDurees([&] { restaurer(2000, collisions); }, [&] { restaurer(16000, collisions); });
        EXPECT_LT(rapport, 32) << "8 fois plus de composants" << (collisions ? ", IDs pris" : "");
    }
}

} // namespace
