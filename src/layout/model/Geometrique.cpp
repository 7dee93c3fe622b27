#include "layout/model/Geometrique.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "platform/HachageCle.h"

void VecteurR(TVecteurR& V, double X, double Y)
{
    V.X = X;
    V.Y = Y;
}

void PointVersVecteurR(TPoint P, TVecteurR& V)
{
    V.X = P.X;
    V.Y = P.Y;
}

void MilieuVecteurR(const TVecteurR& U, const TVecteurR& V, TVecteurR& M)
{
    M.X = (U.X + V.X) / 2;
    M.Y = (U.Y + V.Y) / 2;
}

double ProduitScalaire(const TVecteurR& U, const TVecteurR& V) { return U.X * V.X + U.Y * V.Y; }

bool StrictementEntre(double Max, double Min, double V) { return Min < V && V < Max; }

std::string TGeometrique::TexteInfo() const { ErreurAbstraite("TGeometrique.TexteInfo"); }

// ---- TRectangle

bool TRectangle::Contient(const TVecteurR& P) const
{
    TVecteurR p1, p2, p4;
    PointVersVecteurR(P1, p1);
    PointVersVecteurR(P2, p2);
    PointVersVecteurR(P4, p4);
    const TVecteurR U{p2.X - p1.X, p2.Y - p1.Y};
    const TVecteurR W{p4.X - p1.X, p4.Y - p1.Y};
    const TVecteurR V{P.X - p1.X, P.Y - p1.Y};
    return StrictementEntre(ProduitScalaire(U, U), 0, ProduitScalaire(U, V))
           && StrictementEntre(ProduitScalaire(W, W), 0, ProduitScalaire(W, V));
}

// ---- TSegDroite

void TSegDroite::Permutter() { std::swap(A1, A2); }

double TSegDroite::CoefDir() const
{
    if (A2.X == A1.X) return DistanceInfinie;
    return (double(A2.Y) - A1.Y) / (double(A2.X) - A1.X);
}

void TSegDroite::CalculerEquation(double& a, double& b) const
{
    if (IsVertical()) {
        a = 2147483647.0;
        b = -2147483647.0;
        return;
    }
    a = CoefDir();
    b = A2.Y - A2.X * a;
}

namespace {

// The side of P against the line A1-A2: -1, 0 (on it) or +1.
int CotePoint(TPoint A1, TPoint A2, TPoint P)
{
    // Differences of 32-bit values need 33 bits and their products 66: only
    // 128-bit integers hold the cross product exactly on any board. Within
    // 31 bits, as on every real board, the products and their difference
    // fit 64 bits, which cost less.
    const int64_t ux = int64_t(A2.X) - A1.X, uy = int64_t(A2.Y) - A1.Y;
    const int64_t vx = int64_t(P.X) - A1.X, vy = int64_t(P.Y) - A1.Y;
    constexpr int64_t Limite = int64_t(1) << 31;
    auto petit = [](int64_t d) { return d > -Limite && d < Limite; };
    if (petit(ux) && petit(uy) && petit(vx) && petit(vy)) {
        const int64_t v = ux * vy - uy * vx;
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    }
    using I = __int128;
    const I v = I(ux) * I(vy) - I(uy) * I(vx);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int CoteDroite(TPoint A1, TPoint A2, TPoint B1, TPoint B2)
{
    const int a = CotePoint(A1, A2, B1);
    const int b = CotePoint(A1, A2, B2);
    if (a == b) return a == 0 ? 0 : -1;
    return 1;
}

} // namespace

int TSegDroite::Cote(TPoint P) const { return CotePoint(A1, A2, P); }

int TSegDroite::CoteSegment(const TSegDroite& S) const { return CoteDroite(A1, A2, S.A1, S.A2); }

namespace {

// Not every value of one interval strictly below every value of the other.
bool Recouvrent(int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    const bool aAvant = std::max(a1, a2) < std::min(b1, b2);
    const bool bAvant = std::max(b1, b2) < std::min(a1, a2);
    return !aAvant && !bAvant;
}

} // namespace

bool SegDroitesSeTouchent(TPoint A1, TPoint A2, TPoint B1, TPoint B2)
{
    const int a = CoteDroite(A1, A2, B1, B2);
    const int b = CoteDroite(B1, B2, A1, A2);
    if (a == -1 || b == -1) return false;
    if (a == 1 || b == 1) return true;
    return Recouvrent(A1.X, A2.X, B1.X, B2.X) && Recouvrent(A1.Y, A2.Y, B1.Y, B2.Y);
}

bool ContactSegDroites(TPoint A1, TPoint A2, TPoint B1, TPoint B2, double& D)
{
    if (SegDroitesSeTouchent(A1, A2, B1, B2)) {
        D = 0;
        return true;
    }
    D = std::min({DistanceSegPointR(B1, B2, A1), DistanceSegPointR(B1, B2, A2), DistanceSegPointR(A1, A2, B1),
                  DistanceSegPointR(A1, A2, B2)});
    return false;
}

bool TSegDroite::Contact(const TSegDroite& S, double& D) const { return ContactSegDroites(A1, A2, S.A1, S.A2, D); }

bool TSegDroite::ContactCercle(const TCercle& C, double& D) const { return C.ContactSegDroite(*this, D); }

bool TSegDroite::DansRectangle(const TRectangle& R) const
{
    TVecteurR a, b, m;
    PointVersVecteurR(A1, a);
    PointVersVecteurR(A2, b);
    if (R.Contient(a)) return true;
    if (R.Contient(b)) return true;
    MilieuVecteurR(a, b, m);
    return R.Contient(m);
}

bool TSegDroite::DansListeRectangle(const TListObjet& L) const
{
    for (int i = 0; i < L.Count(); ++i) {
        const TRectangle* r = L.Objet<TRectangle>(i);
        if (r && DansRectangle(*r)) return true;
    }
    return false;
}

std::string TSegDroite::TexteInfo() const { return "Droite, " + TextePoint(A1) + ", " + TextePoint(A2); }

// ---- TCercle

bool ContactCercleSegDroite(TPoint Centre, int32_t Rayon, TPoint A1, TPoint A2, double& D)
{
    const double d = DistanceSegPointR(A1, A2, Centre);
    if (Rayon >= d) {
        D = 0;
        return true;
    }
    D = d - Rayon;
    return false;
}

bool ContactCercles(TPoint C1, int32_t R1, TPoint C2, int32_t R2, double& D)
{
    if (C1 == C2) {
        D = 0;
        return true;
    }
    const double d = DistanceEntrePointR(C1.X, C1.Y, C2.X, C2.Y);
    D = d - (double(R1) + R2);
    return D <= 0;
}

bool TCercle::ContactSegDroite(const TSegDroite& S, double& D) const
{
    return ContactCercleSegDroite(Centre, Rayon, S.A1, S.A2, D);
}

bool TCercle::Contact(const TCercle& C, double& D) const { return ContactCercles(Centre, Rayon, C.Centre, C.Rayon, D); }

std::string TCercle::TexteInfo() const
{
    return "Cercle, " + TextePoint(Centre) + ", " + "rayon" + ": " + RealToStr(2, Rayon);
}

// ---- TListSegDroite

bool TListSegDroite::SegmentExiste(const TSegDroite& S) const
{
    for (int i = 0; i < Count(); ++i) {
        const TSegDroite* t = Segment(i);
        if (!t) continue;
        if ((t->A1 == S.A1 && t->A2 == S.A2) || (t->A1 == S.A2 && t->A2 == S.A1)) return true;
    }
    return false;
}

namespace {

// The positions of a list's segments filed under each of their ends, in
// increasing order, so that the neighbours of a segment are found without a
// scan of the whole list. A segment is filed under its ends as they are when
// it is filed: one whose ends change is taken out first, then filed again.
class TIndexBoutsSegments {
public:
    explicit TIndexBoutsSegments(const std::vector<TSegDroite*>& segs) : m_segs(segs)
    {
        m_auPoint.reserve(segs.size() * 2);
        for (size_t i = 0; i < segs.size(); ++i)
            if (segs[i]) Classer(static_cast<int>(i));
    }

    void Classer(int i)
    {
        const TSegDroite* s = m_segs[size_t(i)];
        Ajouter(s->A1, i);
        if (s->A2 != s->A1) Ajouter(s->A2, i);
    }
    void Retirer(int i)
    {
        const TSegDroite* s = m_segs[size_t(i)];
        Enlever(s->A1, i);
        if (s->A2 != s->A1) Enlever(s->A2, i);
    }
    // The positions filed under p, lowest first; nullptr when none ever was.
    const std::vector<int>* Au(TPoint p) const
    {
        const auto it = m_auPoint.find(Cle(p));
        return it == m_auPoint.end() ? nullptr : &it->second;
    }

private:
    static uint64_t Cle(TPoint p) { return (uint64_t(uint32_t(p.X)) << 32) | uint32_t(p.Y); }
    void Ajouter(TPoint p, int i)
    {
        std::vector<int>& v = m_auPoint[Cle(p)];
        v.insert(std::lower_bound(v.begin(), v.end(), i), i);
    }
    void Enlever(TPoint p, int i)
    {
        std::vector<int>& v = m_auPoint[Cle(p)];
        const auto it = std::lower_bound(v.begin(), v.end(), i);
        if (it != v.end() && *it == i) v.erase(it);
    }

    const std::vector<TSegDroite*>& m_segs;
    platform::TTableCle<uint64_t, std::vector<int>> m_auPoint;
};

} // namespace

int TListSegDroite::ChercherColineaire(const TSegDroite& S) const
{
    const double coef = S.CoefDir();
    for (int i = 0; i < Count(); ++i) {
        const TSegDroite* t = Segment(i);
        if (!t || t == &S) continue;
        const bool commune = t->A1 == S.A1 || t->A1 == S.A2 || t->A2 == S.A1 || t->A2 == S.A2;
        if (commune && t->CoefDir() == coef) return i;
    }
    return -1;
}

void TListSegDroite::OptimiserAngle()
{
    // The walk of positions from the last down, each segment joined with the
    // first collinear neighbour in list order, done on fixed indexes: a
    // removed segment is only marked, so "list order" is the order of the
    // indexes still alive, and the neighbours of a segment are found from the
    // segments filed under its two ends instead of a scan of the whole list.
    const int n = Count();
    std::vector<TSegDroite*> segs(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) segs[size_t(i)] = Segment(i);
    TIndexBoutsSegments index(segs);

    std::vector<bool> vivant(size_t(n), true);
    int courant = n - 1;
    while (courant >= 0) {
        TSegDroite* s = segs[size_t(courant)];
        if (!vivant[size_t(courant)] || !s) {
            --courant;
            continue;
        }
        const double coef = s->CoefDir();
        int j = -1;
        for (TPoint bout : {s->A1, s->A2}) {
            const std::vector<int>* auBout = index.Au(bout);
            if (!auBout) continue;
            for (int k : *auBout) {
                if (j >= 0 && k >= j) break;
                if (k != courant && segs[size_t(k)]->CoefDir() == coef) {
                    j = k;
                    break;
                }
            }
        }
        if (j < 0) {
            --courant;
            continue;
        }
        TSegDroite* t = segs[size_t(j)];
        const int32_t xmin = std::min({s->A1.X, s->A2.X, t->A1.X, t->A2.X});
        const int32_t xmax = std::max({s->A1.X, s->A2.X, t->A1.X, t->A2.X});
        const int32_t ymin = std::min({s->A1.Y, s->A2.Y, t->A1.Y, t->A2.Y});
        const int32_t ymax = std::max({s->A1.Y, s->A2.Y, t->A1.Y, t->A2.Y});
        index.Retirer(courant);
        index.Retirer(j);
        if (coef >= 0) {
            s->A1 = {xmin, ymin};
            s->A2 = {xmax, ymax};
        } else {
            s->A1 = {xmax, ymin};
            s->A2 = {xmin, ymax};
        }
        index.Classer(courant);
        vivant[size_t(j)] = false;
        delete t;
        segs[size_t(j)] = nullptr;
        // A neighbour found before the segment moved it down one place, onto
        // the position the walk looks at next: it is looked at again.
        if (j > courant) --courant;
    }
    std::vector<TObject*> restes;
    restes.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        if (vivant[size_t(i)]) restes.push_back(segs[size_t(i)]);
    Clear();
    for (TObject* o : restes) Add(o);
}

TSegDroite* TListSegDroite::SegmentSuivant(const TSegDroite& S)
{
    for (int i = 0; i < Count(); ++i) {
        TSegDroite* t = Segment(i);
        if (!t || t == &S) continue;
        if (t->A1 == S.A2) return t;
        if (t->A2 == S.A2) {
            t->Permutter();
            return t;
        }
    }
    return nullptr;
}

void TListSegDroite::Chainer()
{
    // The list order is the order of the segments not yet chained, so each
    // search takes the smallest original position among the segments met at
    // a point: the same segment the scan of SegmentSuivant would find, found
    // without scanning the whole list.
    const int n = Count();
    std::vector<TSegDroite*> segs(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) segs[size_t(i)] = Segment(i);
    TIndexBoutsSegments index(segs);
    std::vector<bool> pris(static_cast<size_t>(n), false);
    auto retirer = [&](int i) {
        pris[size_t(i)] = true;
        if (segs[size_t(i)]) index.Retirer(i);
    };

    std::vector<TObject*> resultat;
    resultat.reserve(size_t(n));
    int32_t numero = 1;
    for (int premier = 0; premier < n; ++premier) {
        if (pris[size_t(premier)]) continue;
        int courant = premier;
        if (!segs[size_t(courant)]) {
            // A null entry stays where the chains reach it.
            retirer(courant);
            resultat.push_back(nullptr);
            continue;
        }
        segs[size_t(courant)]->Numero = numero;
        for (;;) {
            TSegDroite* s = segs[size_t(courant)];
            int suivant = -1;
            if (const std::vector<int>* auBout = index.Au(s->A2))
                for (int k : *auBout)
                    if (k != courant) {
                        suivant = k;
                        break;
                    }
            retirer(courant);
            resultat.push_back(s);
            if (suivant < 0) break;
            TSegDroite* t = segs[size_t(suivant)];
            if (t->A1 != s->A2) t->Permutter();
            t->Numero = numero;
            courant = suivant;
        }
        ++numero;
    }
    Clear();
    for (TObject* o : resultat) Add(o);
}
