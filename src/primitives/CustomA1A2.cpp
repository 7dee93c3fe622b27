/*
 * Compares, hit-tests and merges objects by their two ends, whose order does not matter to the
 * comparisons. The list's clean-ups build on these tests: OptimiserAngle first runs the other two,
 * then joins the pairs DansList finds. What a clean-up removes leaves the list first, then goes to
 * LibererObjet, which keeps it in Corbeille or deletes it.
 */
#include "primitives/CustomA1A2.h"

#include <algorithm>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "primitives/OperationsModele.h"

bool TCustomA1A2::DansRectangle(TPoint P1, TPoint P2) const
{
    return PointDansRectangleHV(A1, P1, P2) || PointDansRectangleHV(A2, P1, P2);
}

std::string TCustomA1A2::TexteInfo() const
{
    return TextePoint(A1) + ", " + TextePoint(A2);
}

void TCustomA1A2::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({A1.X, A1.Y, A2.X, A2.Y});
}

bool TCustomA1A2::SurLesPoints(TPoint P, TPoint Q) const
{
    return (A1 == P && A2 == Q) || (A1 == Q && A2 == P);
}

bool TCustomA1A2::IdentiqueA(const TCustomA1A2& autre) const
{
    return SurLesPoints(autre.A1, autre.A2);
}

bool TCustomA1A2::TournerVersCommune(const TCustomA1A2& autre)
{
    const bool parA1 = A1 == autre.A1 || A1 == autre.A2;
    const bool parA2 = A2 == autre.A1 || A2 == autre.A2;
    // With both ends shared nothing is swapped. Example: (0,0)-(5,0) against (0,0)-(0,9) becomes
    // (5,0)-(0,0).
    if (parA1 && !parA2) Permutter();
    return parA1 || parA2;
}

bool TCustomA1A2::DuPoint(TPoint P, double& best, TPositionSD& code) const
{
    return DistanceSegPoint(A1, A2, P, best, code);
}

double TCustomA1A2::CoefDir() const
{
    // Avoids dividing by zero, and gives verticals one common slope, so that DansList can match
    // them.
    if (IsVertical()) return DistanceInfinie;
    // Widened before subtracting, since the difference of two int32_t may overflow.
    return (static_cast<double>(A2.Y) - A1.Y) / (static_cast<double>(A2.X) - A1.X);
}

// ---------------------------------------------------------------- TListCustomA1A2

TCustomA1A2* TListCustomA1A2::Chercher(TPoint P, double tolerance, TPositionSD& code) const
{
    TCustomA1A2* trouve = nullptr;
    code = pNul;
    double best = tolerance;
    for (int i = 0; i < Count(); ++i) {
        TCustomA1A2* o = Element(i);
        if (!o) continue;
        TPositionSD c = pNul;
        // best shrinks with each hit, so a later object must be at least as near to replace it.
        if (o->DuPoint(P, best, c)) {
            trouve = o;
            code = c;
        }
    }
    return trouve;
}

TCustomA1A2* TListCustomA1A2::ChercherIdentiqueA(const TCustomA1A2& obj) const
{
    for (int i = 0; i < Count(); ++i) {
        TCustomA1A2* o = Element(i);
        if (o && o != &obj && o->IdentiqueA(obj)) return o;
    }
    return nullptr;
}

bool TListCustomA1A2::DansList(const TCustomA1A2& obj, int& i) const
{
    const double coef = obj.CoefDir();
    for (int k = 0; k < Count(); ++k) {
        const TCustomA1A2* o = Element(k);
        if (!o || o == &obj) continue;
        const bool extremiteCommune = o->A1 == obj.A1 || o->A1 == obj.A2 || o->A2 == obj.A1 || o->A2 == obj.A2;
        // A shared end and an equal slope put both on one line, even when they overlap:
        // (0,0)-(10,0) and (0,0)-(4,0) match.
        if (extremiteCommune && o->CoefDir() == coef) {
            i = k;
            return true;
        }
    }
    return false;
}

void TListCustomA1A2::LibererObjet(TObject* objet)
{
    if (objet && Corbeille) {
        Corbeille->push_back(objet);
        return;
    }
    if (objet && Ecouteur)
        Ecouteur->ObjetLibere(objet);
    delete objet;
}

void TListCustomA1A2::OptimiserNul()
{
    // Backwards, so that a deletion shifts only items already examined.
    for (int i = Count() - 1; i >= 0; --i) {
        TCustomA1A2* o = Element(i);
        if (o && o->IsPoint()) {
            Delete(i);
            LibererObjet(o);
        }
    }
}

void TListCustomA1A2::OptimiserSuperpose()
{
    std::vector<TCustomA1A2*> gardes;
    std::vector<TCustomA1A2*> doublons;
    for (int i = 0; i < Count(); ++i) {
        TCustomA1A2* o = Element(i);
        // Null items are never duplicates: they stay in the list, in their place.
        const bool double_ = o && std::any_of(gardes.begin(), gardes.end(), [o](const TCustomA1A2* g) {
                                 return g && g->IdentiqueA(*o);
                             });
        (double_ ? doublons : gardes).push_back(o);
    }
    Clear();
    for (TCustomA1A2* o : gardes) Add(o);
    for (TCustomA1A2* o : doublons) LibererObjet(o);
}

void TListCustomA1A2::OptimiserAngle()
{
    // Points go first because they have the vertical slope and could pair with a vertical piece.
    OptimiserNul();
    OptimiserSuperpose();
    // When the merged partner stood before p, p moves down one index and is
    // examined again at the next step, so a chain collapses into one object.
    for (int i = Count() - 1; i >= 0; --i) {
        TCustomA1A2* p = Element(i);
        int j = -1;
        if (!p || !DansList(*p, j)) continue;
        TCustomA1A2* q = Element(j);
        const int32_t minX = std::min({p->A1.X, p->A2.X, q->A1.X, q->A2.X});
        const int32_t maxX = std::max({p->A1.X, p->A2.X, q->A1.X, q->A2.X});
        const int32_t minY = std::min({p->A1.Y, p->A2.Y, q->A1.Y, q->A2.Y});
        const int32_t maxY = std::max({p->A1.Y, p->A2.Y, q->A1.Y, q->A2.Y});
        // The slope tells which diagonal of the bounding box the merged piece follows, and is read
        // before the ends change. Rising or vertical: (0,0)-(10,5) and (10,5)-(20,10) give
        // (0,0)-(20,10). Falling: (0,10)-(4,6) and (4,6)-(10,0) give (10,0)-(0,10).
        if (p->CoefDir() >= 0) {
            p->A1 = {minX, minY};
            p->A2 = {maxX, maxY};
        } else {
            p->A1 = {maxX, minY};
            p->A2 = {minX, maxY};
        }
        Delete(j);
        LibererObjet(q);
    }
}
