/*
 * Gathers the objects of the active sheet that fall in a rectangle, then copies, moves, turns,
 * deletes or changes the sheet of the whole group. Creer fills the lists with pointers borrowed
 * from the document. Dupliquer swaps them for copies and Supprimer takes the objects out of the
 * document, so the same lists may hold borrowed or owned objects, and the caller must know which
 * before choosing Clear or FreeObjetPointe. Wires and bus entries sit behind records whose
 * AutoConnect flag decides whether the whole object or one end follows the block. The other kinds
 * go through PourListesSimples.
 */
#include "schematic/editor/block.h"

#include "foundation/Geometrie.h"
#include "schematic/editor/Undo.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/CaracteresTextes.h"

namespace {

// Truncation toward zero, as the reference point has always been taken.
int32_t Bas400(int32_t v)
{
    // The integer division drops the remainder: 1250 gives 3 * 400 = 1200, and -1250 gives -1200,
    // not -1600.
    return v / 400 * 400;
}

// Adds to dest the objects of source that are really of type T and lie in the rectangle. The cast
// skips null pointers and other types. The pointers are shared with source, nothing is copied.
template <class T>
void Gather(const TListObjet& source, TListObjet& dest, int32_t folio, TPoint a, TPoint b, bool verifierFolio)
{
    for (int i = 0; i < source.Count(); ++i) {
        auto* o = dynamic_cast<T*>(source.Items(i));
        if (!o || (verifierFolio && o->Folio != folio))
            continue;
        if (o->DansRectangle(a, b))
            dest.Add(o);
    }
}

} // namespace

void TBlock::Clear()
{
    // The records belong to the block, so they are deleted here. The simple lists are just
    // emptied, because right after Creer their objects are still the document's.
    ListDF.FreeObjetPointe();
    ListDE.FreeObjetPointe();
    PourListesSimples([](TListObjetV& l) { l.Clear(); });
    Valide = false;
}

void TBlock::FreeObjetPointe()
{
    // The wires and entries go before their records, which hold the pointers to them. Calling this
    // on a block just filled by Creer would delete objects the document still uses.
    for (int i = 0; i < ListDF.Count(); ++i)
        delete ListDF.Objet<TDeleteF>(i)->F;
    for (int i = 0; i < ListDE.Count(); ++i)
        delete ListDE.Objet<TDeleteE>(i)->E;
    ListDF.FreeObjetPointe();
    ListDE.FreeObjetPointe();
    PourListesSimples([](TListObjetV& l) { l.FreeObjetPointe(); });
    Valide = false;
}

bool TBlock::Creer(const TSchema& d, TPoint a, TPoint b, bool partiel)
{
    const TPoint p1{std::min(a.X, b.X), std::min(a.Y, b.Y)};
    const TPoint p2{std::max(a.X, b.X), std::max(a.Y, b.Y)};
    // The sum is made in 64 bits so that two large coordinates cannot overflow. Corners at 1000
    // and 2500 give 1750, snapped to 1600.
    PMilieu = {Bas400(static_cast<int32_t>((int64_t(p1.X) + p2.X) / 2)),
               Bas400(static_cast<int32_t>((int64_t(p1.Y) + p2.Y) / 2))};
    Initial = PMilieu;
    // Clear frees no simple object, wire or entry, so a block that owns its objects has to go
    // through FreeObjetPointe before it is filled again.
    Clear();
    const int32_t f = d.Dive.FActif;
    Gather<TSymbole>(d.ListS, ListS, f, p1, p2, true);
    Gather<TJonction>(d.ListJ, ListJ, f, p1, p2, true);
    Gather<TLabele>(d.ListLa, ListLa, f, p1, p2, true);
    Gather<TTexte>(d.ListT, ListT, f, p1, p2, true);
    Gather<TDessinDsT>(d.ListDst, ListDst, f, p1, p2, true);
    Gather<TDessinDaT>(d.ListDat, ListDat, f, p1, p2, true);
    Gather<TLogoDR>(d.ListLo, ListLo, f, p1, p2, true);
    Gather<TZoneTexte>(d.ListZt, ListZt, f, p1, p2, true);
    // The title-block lists already belong to this sheet, so the sheet number of their objects is
    // not compared.
    if (const TFolio* fo = d.GetFolio(f)) {
        Gather<TLogoDR>(fo->LCartoucheLog, LCartLog, f, p1, p2, false);
        Gather<TTexte>(fo->LCartoucheTex, LCartTex, f, p1, p2, false);
        Gather<TDessinDsT>(fo->LCartoucheDst, LCartDst, f, p1, p2, false);
    }
    // An end outside the rectangle still counts as inside when it sits on a pin of a gathered
    // symbol, so that the wire follows the symbol. ListS must therefore be filled before this test
    // is used.
    auto dedans = [&](TPoint p) { return PointDansRectangleHV(p, p1, p2) || ListS.PointSurBroche(p); };
    for (int i = 0; i < d.ListF.Count(); ++i) {
        TFilBus* w = d.ListF.Fil(i);
        if (w->Folio != f)
            continue;
        const bool i1 = dedans(w->A1), i2 = dedans(w->A2);
        if (i1 && i2) {
            ListDF.Add(new TDeleteF(true, w));
        } else if (partiel && (i1 || i2)) {
            // Deplacer and Tourner act on A2 of a partial wire, so the inside end has to be A2.
            // The swap is made on the document's own wire.
            if (i1)
                w->Permutter();
            ListDF.Add(new TDeleteF(false, w));
        }
    }
    for (int i = 0; i < d.ListE.Count(); ++i) {
        TEntreBus* e = d.ListE.Entree(i);
        if (e->Folio != f)
            continue;
        const bool i1 = dedans(e->A1), i2 = dedans(e->A2);
        if (i1 && i2)
            ListDE.Add(new TDeleteE(true, e));
        else if (partiel && (i1 || i2))
            ListDE.Add(new TDeleteE(false, e));
    }
    bool plein = ListDF.Count() > 0 || ListDE.Count() > 0;
    PourListesSimples([&plein](TListObjetV& l) { plein = plein || l.Count() > 0; });
    Valide = plein;
    return Valide;
}

bool TBlock::Contient(const TObject* o) const
{
    for (int i = 0; i < ListDF.Count(); ++i)
        if (ListDF.Objet<TDeleteF>(i)->F == o)
            return true;
    for (int i = 0; i < ListDE.Count(); ++i)
        if (ListDE.Objet<TDeleteE>(i)->E == o)
            return true;
    bool r = false;
    // PourListesSimples is not const, hence the cast; the lambda only reads the lists.
    const_cast<TBlock*>(this)->PourListesSimples([&](TListObjetV& l) { r = r || l.IndexOf(o) >= 0; });
    return r;
}

// Pointers are replaced in place and the originals are not deleted, since they stay with the
// document. On a block that already owns its objects, the earlier copies would be lost. The
// AutoConnect flags are kept.
void TBlock::Dupliquer()
{
    PourListesSimples([](TListObjetV& l) {
        for (int i = 0; i < l.Count(); ++i)
            l.SetItems(i, static_cast<TAncetre*>(l.Items(i))->Dupliquer());
    });
    for (int i = 0; i < ListDF.Count(); ++i) {
        auto* r = ListDF.Objet<TDeleteF>(i);
        r->F = static_cast<TFilBus*>(r->F->Dupliquer());
    }
    for (int i = 0; i < ListDE.Count(); ++i) {
        auto* r = ListDE.Objet<TDeleteE>(i);
        r->E = static_cast<TEntreBus*>(r->E->Dupliquer());
    }
}

void TBlock::Ajouter(TSchema& d) const
{
    // The document receives fresh copies, so the block keeps its own and can be added again. The
    // sheet number is not set here: ChangerDeFolio does that on the block's objects.
    auto copier = [](const TListObjet& source, TListObjet& dest) {
        for (int i = 0; i < source.Count(); ++i)
            dest.Add(static_cast<TAncetre*>(source.Items(i))->Dupliquer());
    };
    copier(ListS, d.ListS);
    for (int i = 0; i < ListDF.Count(); ++i)
        d.ListF.Add(ListDF.Objet<TDeleteF>(i)->F->Dupliquer());
    copier(ListJ, d.ListJ);
    copier(ListLa, d.ListLa);
    for (int i = 0; i < ListDE.Count(); ++i)
        d.ListE.Add(ListDE.Objet<TDeleteE>(i)->E->Dupliquer());
    copier(ListT, d.ListT);
    copier(ListDst, d.ListDst);
    copier(ListDat, d.ListDat);
    copier(ListLo, d.ListLo);
    copier(ListZt, d.ListZt);
    if (TFolio* fo = d.FolioActif()) {
        copier(LCartLog, fo->LCartoucheLog);
        copier(LCartTex, fo->LCartoucheTex);
        copier(LCartDst, fo->LCartoucheDst);
    }
}

// Must count the same objects as Ajouter, including its condition on the active sheet. With 3
// objects in ListLo and 2 in LCartLog, Logos is 5 when there is an active sheet and 3 otherwise.
TAjoutSchema TBlock::AjoutBorne(const TSchema& d) const
{
    // The title block's pictures go to the visible sheet's, when there is one.
    int64_t caracteres = CaracteresTextes(ListS) + CaracteresTextes(ListLa) + CaracteresTextes(ListT)
                         + CaracteresTextes(ListDat) + CaracteresTextes(ListZt)
                         + (d.FolioActif() ? CaracteresTextes(LCartTex) : 0);
    for (int i = 0; i < ListDE.Count(); ++i) caracteres += CaracteresTextes(*ListDE.Objet<TDeleteE>(i)->E);
    return {.Symboles = ListS.Count(),
            .Logos = ListLo.Count() + (d.FolioActif() ? LCartLog.Count() : 0),
            .Caracteres = caracteres};
}

void TBlock::Supprimer(TSchema& d, TUndo* undo)
{
    // What the document gave up goes to the undo record.
    auto prendreUn = [](TObject* o, TListObjet& doc, TListObjet* record) {
        // An object the document did not hold is not recorded, so the undo record receives only
        // what was really removed. The block keeps its pointers in both cases: with an undo record
        // it must then be emptied by Clear, because the record has the objects.
        if (doc.Remove(o) >= 0 && record)
            record->Add(o);
    };
    auto prendre = [&prendreUn](const TListObjet& bloc, TListObjet& doc, TListObjet* record) {
        for (int i = 0; i < bloc.Count(); ++i)
            prendreUn(bloc.Items(i), doc, record);
    };
    prendre(ListS, d.ListS, undo ? &undo->ListS : nullptr);
    for (int i = 0; i < ListDF.Count(); ++i)
        prendreUn(ListDF.Objet<TDeleteF>(i)->F, d.ListF, undo ? &undo->ListF : nullptr);
    prendre(ListJ, d.ListJ, undo ? &undo->ListJ : nullptr);
    prendre(ListLa, d.ListLa, undo ? &undo->ListLa : nullptr);
    for (int i = 0; i < ListDE.Count(); ++i)
        prendreUn(ListDE.Objet<TDeleteE>(i)->E, d.ListE, undo ? &undo->ListE : nullptr);
    prendre(ListT, d.ListT, undo ? &undo->ListT : nullptr);
    prendre(ListDst, d.ListDst, undo ? &undo->ListDst : nullptr);
    prendre(ListDat, d.ListDat, undo ? &undo->ListDat : nullptr);
    prendre(ListLo, d.ListLo, undo ? &undo->ListLo : nullptr);
    prendre(ListZt, d.ListZt, undo ? &undo->ListZt : nullptr);
    if (TFolio* fo = d.FolioActif()) {
        prendre(LCartLog, fo->LCartoucheLog, undo ? &undo->LCartLog : nullptr);
        prendre(LCartTex, fo->LCartoucheTex, undo ? &undo->LCartTex : nullptr);
        prendre(LCartDst, fo->LCartoucheDst, undo ? &undo->LCartDst : nullptr);
    }
    // A partial wire now leaves the document whole: the block holds it whole.
    for (int i = 0; i < ListDF.Count(); ++i)
        ListDF.Objet<TDeleteF>(i)->AutoConnect = true;
    for (int i = 0; i < ListDE.Count(); ++i)
        ListDE.Objet<TDeleteE>(i)->AutoConnect = true;
}

// A partial wire is stretched: A1 stays and A2 moves. With A1 at (0, 0), A2 at (800, 0) and a
// delta of (400, 400), A2 ends at (1200, 400).
void TBlock::Deplacer(TPoint delta)
{
    PourListesSimples([delta](TListObjetV& l) { l.Deplacer(delta); });
    for (int i = 0; i < ListDF.Count(); ++i) {
        auto* r = ListDF.Objet<TDeleteF>(i);
        if (r->AutoConnect)
            r->F->Deplacer(delta);
        else
            r->F->A2 = {r->F->A2.X + delta.X, r->F->A2.Y + delta.Y};
    }
    for (int i = 0; i < ListDE.Count(); ++i) {
        auto* r = ListDE.Objet<TDeleteE>(i);
        if (r->AutoConnect)
            r->E->Deplacer(delta);
        else
            r->E->DeplacerA1(delta);
    }
    // The centre follows the block so that a later turn is made about its present place. Initial
    // keeps the position set by Creer.
    PMilieu = {PMilieu.X + delta.X, PMilieu.Y + delta.Y};
}

void TBlock::Tourner(TPoint centre)
{
    PourListesSimples([centre](TListObjetV& l) { l.Tourner(centre, 90); });
    for (int i = 0; i < ListDF.Count(); ++i) {
        auto* r = ListDF.Objet<TDeleteF>(i);
        if (r->AutoConnect)
            r->F->Tourner(centre, 90);
        else
            TournerPoint(r->F->A2, centre, 90);
    }
    for (int i = 0; i < ListDE.Count(); ++i) {
        auto* r = ListDE.Objet<TDeleteE>(i);
        if (r->AutoConnect) {
            r->E->Tourner(centre, 90);
        } else {
            // DeplacerA1 takes a displacement, not a position, so the turn is made on a copy of A1
            // and the difference is passed. An A1 going from (500, 200) to (300, 600) gives (-200,
            // 400).
            TPoint a = r->E->A1;
            TournerPoint(a, centre, 90);
            r->E->DeplacerA1({a.X - r->E->A1.X, a.Y - r->E->A1.Y});
        }
    }
    TournerPoint(PMilieu, centre, 90);
}

// Writes into the objects themselves, so on a block that has not been duplicated it moves the
// document's own objects to the other sheet.
void TBlock::ChangerDeFolio(int32_t folio)
{
    PourListesSimples([folio](TListObjetV& l) {
        for (int i = 0; i < l.Count(); ++i)
            AffecterFolioObjetSchema(l.Items(i), folio);
    });
    for (int i = 0; i < ListDF.Count(); ++i)
        ListDF.Objet<TDeleteF>(i)->F->Folio = folio;
    for (int i = 0; i < ListDE.Count(); ++i)
        ListDE.Objet<TDeleteE>(i)->E->Folio = folio;
}

namespace {
// The clipboard block owns its copies until the program ends.
struct TBlockProprietaire {
    TBlock Block;
    // The destructor of TBlock frees no objects, so they are freed here, before the member is
    // destroyed. Whatever is put in this block must therefore be owned by it.
    ~TBlockProprietaire() { Block.FreeObjetPointe(); }
};
} // namespace

TBlock& BlockTravail()
{
    // Built at the first call. At exit its lists are emptied without freeing the objects, unlike
    // the clipboard block.
    static TBlock b;
    return b;
}

TBlock& BlockPressePapier()
{
    static TBlockProprietaire b;
    return b.Block;
}
