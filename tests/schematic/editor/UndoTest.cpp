// The undo record over a bare document: what it takes out, what it gives
// back, and what it frees because its sheet is gone.
#include <gtest/gtest.h>

#include "editing/Annulation.h"
#include "schematic/editor/Undo.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

struct Document {
    TSchema s;
    Document()
    {
        s.InsererUnFolio(0, "Folio 1");
        s.InsererUnFolio(1, "Folio 2");
    }
};

} // namespace

// Several kinds taken at once come back at once, title block included.
TEST(Undo, PlusieursSortesPartentEtReviennentEnsemble)
{
    Document d;
    TSchema& s = d.s;
    auto* f = new TFilBus({0, 0}, {1000, 0}, fil, 0);
    auto* j = new TJonction({1000, 0});
    auto* sym = new TSymbole();
    auto* t = new TTexte();
    auto* ct = new TTexte();
    ct->Folio = 1;
    s.ListF.Add(f);
    s.ListJ.Add(j);
    s.ListS.Add(sym);
    s.ListT.Add(t);
    s.Folio(1)->LCartoucheTex.Add(ct);

    TUndo sel, r;
    sel.ListF.Add(f);
    sel.ListJ.Add(j);
    sel.ListJ.Add(j); // listed twice: taken once
    sel.ListS.Add(sym);
    sel.ListT.Add(t);
    sel.LCartTex.Add(ct);
    r.Prendre(s, sel);
    EXPECT_EQ(r.Nombre(), 5);
    EXPECT_EQ(s.ListF.Count() + s.ListJ.Count() + s.ListS.Count() + s.ListT.Count(), 0);
    EXPECT_EQ(s.Folio(1)->LCartoucheTex.Count(), 0);

    EXPECT_TRUE(r.Retablir(s));
    EXPECT_EQ(r.Nombre(), 0);
    EXPECT_EQ(s.ListF.Items(0), f);
    EXPECT_EQ(s.ListJ.Count(), 1);
    EXPECT_EQ(s.ListS.Items(0), sym);
    EXPECT_EQ(s.ListT.Items(0), t);
    EXPECT_EQ(s.Folio(1)->LCartoucheTex.Items(0), ct);
}

// What lay on a sheet deleted since is freed by the undo, not given back
// under an index that now names another sheet or none (the sanitizer build
// sees the frees).
TEST(Undo, UnObjetDontLeFolioAEteSupprimeEstLibere)
{
    Document d;
    TSchema& s = d.s;
    auto* logo = new TLogoDR(1);
    auto* f = new TFilBus({0, 0}, {1000, 0}, fil, 1);
    auto* garde = new TFilBus({0, 0}, {1000, 0}, fil, 0);
    s.Folio(1)->LCartoucheLog.Add(logo);
    s.ListF.Add(f);
    s.ListF.Add(garde);
    TAnneauAnnulation<TUndo> anneau;
    TUndo sel;
    sel.LCartLog.Add(logo);
    sel.ListF.Add(f);
    sel.ListF.Add(garde);
    anneau.ValiderUndo(uAutre).Prendre(s, sel);
    s.SupprimerUnFolio(1);
    ASSERT_EQ(s.ListFo.Count(), 1);
    EXPECT_EQ(anneau.Annuler([&](TUndo& r) { return r.Retablir(s); }),
              TAnneauAnnulation<TUndo>::TResultat::Restaure);
    ASSERT_EQ(s.ListF.Count(), 1);
    EXPECT_EQ(s.ListF.Items(0), garde);
    EXPECT_EQ(s.Folio(0)->LCartoucheLog.Count(), 0);
}

// An object the document no longer holds is not taken: the record never
// owns what another owner frees.
TEST(Undo, CeQueLeDocumentNeTientPlusNEstPasPris)
{
    Document d;
    TFilBus dehors({0, 0}, {10, 0}, fil, 0);
    TUndo sel, r;
    sel.ListF.Add(&dehors);
    r.Prendre(d.s, sel);
    EXPECT_EQ(r.Nombre(), 0);
}
