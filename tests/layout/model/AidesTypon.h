#pragma once
// Building small boards for the tests of the layout document and its lists.
#include <initializer_list>
#include <string>

#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"

// A round through pad of 160 with a drill of 80.
inline TPastille* NouvellePastille(int32_t numero, TPoint pos, TSetFace face = sfCuCo)
{
    auto* p = new TPastille;
    p->Numero = numero;
    p->Pos = pos;
    p->Face = face;
    p->FaceIdem = true;
    p->DimCu = {160, 160, fRonde};
    p->DimCo = {160, 160, fRonde};
    p->DimTP = {80, 80, fRonde};
    return p;
}

// A component named nom with ID id and a pad numbered from 1 at each position.
inline TComposant* NouveauComposant(int32_t id, const std::string& nom, std::initializer_list<TPoint> pads,
                                    const std::string& prefixe = "R")
{
    auto* c = new TComposant;
    c->Divers.ID = id;
    c->Divers.Designator = prefixe;
    c->Champ(1).Text = nom;
    int32_t n = 0;
    for (TPoint p : pads) c->LPa.Add(NouvellePastille(++n, p));
    return c;
}

inline TSegment* NouveauSegment(TPoint a, TPoint b, int32_t piste = 0, uint8_t face = fCu, int32_t largeur = 30)
{
    return new TSegment(a, b, 0, piste, face, largeur);
}

inline TGuide* NouveauGuide(int32_t id1, int32_t num1, int32_t id2, int32_t num2, TPoint a = {}, TPoint b = {})
{
    auto* g = new TGuide(a, b);
    g->ID1 = id1;
    g->Num1 = num1;
    g->ID2 = id2;
    g->Num2 = num2;
    return g;
}

// A list that frees what it holds, as the document does with its own.
template <class L>
struct Possede : L {
    ~Possede() override { this->FreeObjetPointe(); }
};
