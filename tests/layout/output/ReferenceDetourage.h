#pragma once
// The milling outline computed the plain way, every edge against every edge
// and every piece against every rectangle and every kept piece: what the
// indexed computation must give, segment for segment and in the same order.
#include <algorithm>

#include "layout/model/Geometrique.h"
#include "layout/output/Detourage.h"

// The collinear join as a scan of the whole list for each position.
inline void OptimiserAngleReference(TListSegDroite& L)
{
    for (int i = L.Count() - 1; i >= 0; --i) {
        TSegDroite* s = L.Segment(i);
        if (!s) continue;
        const double coef = s->CoefDir();
        int j = -1;
        for (int k = 0; k < L.Count() && j < 0; ++k) {
            const TSegDroite* t = L.Segment(k);
            if (!t || t == s) continue;
            const bool commune = t->A1 == s->A1 || t->A1 == s->A2 || t->A2 == s->A1 || t->A2 == s->A2;
            if (commune && t->CoefDir() == coef) j = k;
        }
        if (j < 0) continue;
        TSegDroite* t = L.Segment(j);
        const int32_t xmin = std::min({s->A1.X, s->A2.X, t->A1.X, t->A2.X});
        const int32_t xmax = std::max({s->A1.X, s->A2.X, t->A1.X, t->A2.X});
        const int32_t ymin = std::min({s->A1.Y, s->A2.Y, t->A1.Y, t->A2.Y});
        const int32_t ymax = std::max({s->A1.Y, s->A2.Y, t->A1.Y, t->A2.Y});
        if (coef >= 0) {
            s->A1 = {xmin, ymin};
            s->A2 = {xmax, ymax};
        } else {
            s->A1 = {xmax, ymin};
            s->A2 = {xmin, ymax};
        }
        L.Delete(j);
        delete t;
    }
}

inline void DetourageReference(const TTypon& T, int32_t F, TListSegDroite& R, double A, double B)
{
    TListObjet rectangles, segments;
    ConstruireRectanglesDetourage(T, F, A, B, rectangles, segments);
    for (int i = 0; i < segments.Count(); ++i) {
        auto* s = segments.Objet<TSegmentGr>(i);
        s->ChercherIntersections(segments);
        s->LPt.Trier(s->IsHorizontal());
    }
    for (int i = 0; i < segments.Count(); ++i) {
        const auto* s = segments.Objet<TSegmentGr>(i);
        for (int k = 0; k + 1 < s->LPt.Count(); ++k) {
            auto* p = new TSegDroite(s->LPt.GetPoint(k), s->LPt.GetPoint(k + 1));
            if (p->DansListeRectangle(rectangles) || p->IsPoint() || R.SegmentExiste(*p)) delete p;
            else R.Add(p);
        }
    }
    OptimiserAngleReference(R);
    R.Chainer();
    rectangles.FreeObjetPointe();
    segments.FreeObjetPointe();
}
