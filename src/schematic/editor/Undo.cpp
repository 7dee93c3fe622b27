/*
 * Takes deleted objects out of a schematic document, keeps them, and puts them back. Prendre moves
 * the selected objects into the record; afterwards Retablir returns them or Detruire frees them,
 * and ChangerDeFolios has to run in between whenever sheets are renumbered. Objects of the ten
 * document lists are matched by kind alone, those of the three title-block lists by sheet as well,
 * since each TFolio has its own lists.
 */
#include "schematic/editor/Undo.h"

#include <array>
#include <utility>

#include "schematic/model/DessinDR.h"
#include "schematic/model/Schema.h"

namespace {

// The record's ten document lists paired with the document's.
std::array<std::pair<TListObjetV*, TListObjet*>, 10> Paires(TUndo& u, TSchema& d)
{
    return {{{&u.ListS, &d.ListS},
             {&u.ListF, &d.ListF},
             {&u.ListJ, &d.ListJ},
             {&u.ListLa, &d.ListLa},
             {&u.ListE, &d.ListE},
             {&u.ListT, &d.ListT},
             {&u.ListDst, &d.ListDst},
             {&u.ListDat, &d.ListDat},
             {&u.ListLo, &d.ListLo},
             {&u.ListZt, &d.ListZt}}};
}

enum class TCart { Log, Tex, Dst };

TListObjet* ListeCartouche(TSchema& d, int32_t folio, TCart k)
{
    TFolio* f = d.GetFolio(folio);
    if (!f)
        return nullptr;
    switch (k) {
    case TCart::Log: return &f->LCartoucheLog;
    case TCart::Tex: return &f->LCartoucheTex;
    case TCart::Dst: return &f->LCartoucheDst;
    }
    return nullptr;
}

} // namespace

void TUndo::Assign(const TUndo& Source)
{
    // Both walks follow the order of PourChaqueListe, so slot k holds the same kind on either
    // side. The 13 must follow the number of lists visited there: one more list would write past
    // the end of the arrays.
    auto* s = const_cast<TUndo*>(&Source);
    std::array<TListObjetV*, 13> mes{}, ses{};
    int i = 0;
    PourChaqueListe([&](TListObjetV& l) { mes[i++] = &l; });
    i = 0;
    s->PourChaqueListe([&](TListObjetV& l) { ses[i++] = &l; });
    for (size_t k = 0; k < mes.size(); ++k)
        mes[k]->Assign(*ses[k]);
    Quoi = Source.Quoi;
    Valide = Source.Valide;
}

void TUndo::ClearList()
{
    PourChaqueListe([](TListObjetV& l) { l.Clear(); });
}

void TUndo::Detruire()
{
    PourChaqueListe([](TListObjetV& l) { l.FreeObjetPointe(); });
}

int32_t TUndo::Nombre() const
{
    int32_t n = 0;
    PourChaqueListe([&n](const TListObjetV& l) { n += l.Count(); });
    return n;
}

bool TUndo::Contient(const TObject* o) const
{
    bool r = false;
    PourChaqueListe([&](const TListObjetV& l) { r = r || l.IndexOf(o) >= 0; });
    return r;
}

void TUndo::Prendre(TSchema& Document, const TUndo& Selection)
{
    auto& sel = const_cast<TUndo&>(Selection);
    auto mes = Paires(*this, Document);
    auto ses = Paires(sel, Document);
    for (size_t k = 0; k < mes.size(); ++k) {
        TListObjetV& source = *ses[k].first;
        TListObjet& doc = *mes[k].second;
        for (int i = 0; i < source.Count(); ++i) {
            TObject* o = source.Items(i);
            // Listed twice (a junction on two deleted wires) or already gone.
            if (doc.Remove(o) >= 0)
                mes[k].first->Add(o);
        }
    }
    const std::array<std::tuple<TListObjetV*, const TListObjetV*, TCart>, 3> cart{
        {{&LCartLog, &sel.LCartLog, TCart::Log},
         {&LCartTex, &sel.LCartTex, TCart::Tex},
         {&LCartDst, &sel.LCartDst, TCart::Dst}}};
    for (auto& [moi, source, k] : cart)
        for (int i = 0; i < source->Count(); ++i) {
            TObject* o = source->Items(i);
            // A null list means the document has no such sheet; the object is then left out of the
            // record.
            TListObjet* doc = ListeCartouche(Document, FolioObjetSchema(o), k);
            if (doc && doc->Remove(o) >= 0)
                moi->Add(o);
        }
}

// Ownership leaves the record object by object, to the document or to delete, so each list is
// cleared afterwards and a later Detruire cannot free the same object again. Quoi and Valide are
// left unchanged.
bool TUndo::Retablir(TSchema& Document)
{
    for (auto& [moi, doc] : Paires(*this, Document)) {
        for (int i = 0; i < moi->Count(); ++i) {
            TObject* o = moi->Items(i);
            if (Document.FolioValide(FolioObjetSchema(o)))
                doc->Add(o);
            else
                delete o;
        }
        moi->Clear();
    }
    for (auto [moi, k] : std::array<std::pair<TListObjetV*, TCart>, 3>{
             {{&LCartLog, TCart::Log}, {&LCartTex, TCart::Tex}, {&LCartDst, TCart::Dst}}}) {
        for (int i = 0; i < moi->Count(); ++i) {
            TObject* o = moi->Items(i);
            if (TListObjet* doc = ListeCartouche(Document, FolioObjetSchema(o), k))
                doc->Add(o);
            else
                delete o;
        }
        moi->Clear();
    }
    return true;
}

void TUndo::ChangerDeFolios(const std::vector<int32_t>& nouvelIndice)
{
    PourChaqueListe([&nouvelIndice](TListObjetV& l) {
        // Runs backwards because Delete(i) shifts the later items down. With nouvelIndice {0, -1,
        // 1}, an object on sheet 2 moves to sheet 1, while one on sheet 1 or on sheet 5 is freed.
        for (int i = l.Count() - 1; i >= 0; --i) {
            TObject* o = l.Items(i);
            const int32_t ancien = FolioObjetSchema(o);
            const int32_t n = ancien >= 0 && static_cast<size_t>(ancien) < nouvelIndice.size()
                                  ? nouvelIndice[static_cast<size_t>(ancien)]
                                  : -1;
            if (n >= 0) {
                AffecterFolioObjetSchema(o, n);
            } else {
                // Taken off the list before it is freed, so the list does not keep a dangling
                // pointer.
                l.Delete(i);
                delete o;
            }
        }
    });
}
