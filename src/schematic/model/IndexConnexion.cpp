#include "schematic/model/IndexConnexion.h"

#include <algorithm>

#include "foundation/Geometrie.h"
#include "schematic/model/FilBus.h"

size_t THachagePointFolio::operator()(const TPointFolio& p) const noexcept
{
    uint64_t h = static_cast<uint32_t>(p.Folio);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p.P.X);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p.P.Y);
    return static_cast<size_t>(h ^ (h >> 29));
}

void TrierUnique(std::vector<int32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// ---------------------------------------------------------------- TGrilleFolio

uint64_t TGrilleFolio::Cle(int32_t Folio, int32_t cx, int32_t cy)
{
    // Two sheets or two far cells may share a key: the searches check every
    // item found, so a shared key costs time, never a wrong answer.
    return (static_cast<uint64_t>(static_cast<uint32_t>(Folio) & 0xFFFFFu) << 44)
           | (static_cast<uint64_t>(static_cast<uint32_t>(cx) & 0x3FFFFFu) << 22)
           | (static_cast<uint64_t>(static_cast<uint32_t>(cy) & 0x3FFFFFu));
}

namespace {

struct TCases {
    int32_t x0, y0, x1, y1;
    int64_t Nombre() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
};

TCases CasesDe(TPoint A, TPoint B, int decalage)
{
    return {std::min(A.X, B.X) >> decalage, std::min(A.Y, B.Y) >> decalage, std::max(A.X, B.X) >> decalage,
            std::max(A.Y, B.Y) >> decalage};
}

} // namespace

void TGrilleFolio::Ajouter(int32_t Folio, TPoint A, TPoint B, int32_t i)
{
    const TCases c = CasesDe(A, B, Decalage);
    if (c.Nombre() > CasesMax) {
        m_grands[Folio].push_back(i);
        return;
    }
    for (int32_t x = c.x0; x <= c.x1; ++x)
        for (int32_t y = c.y0; y <= c.y1; ++y) m_cases[Cle(Folio, x, y)].push_back(i);
}

void TGrilleFolio::Chercher(int32_t Folio, TPoint A, TPoint B, std::vector<int32_t>& Sortie) const
{
    if (auto g = m_grands.find(Folio); g != m_grands.end()) Sortie.insert(Sortie.end(), g->second.begin(), g->second.end());
    const TCases c = CasesDe(A, B, Decalage);
    if (c.Nombre() > static_cast<int64_t>(m_cases.size())) {
        // A search wider than the whole index: every cell is looked at once.
        for (const auto& [cle, items] : m_cases) Sortie.insert(Sortie.end(), items.begin(), items.end());
        return;
    }
    for (int32_t x = c.x0; x <= c.x1; ++x)
        for (int32_t y = c.y0; y <= c.y1; ++y)
            if (auto it = m_cases.find(Cle(Folio, x, y)); it != m_cases.end())
                Sortie.insert(Sortie.end(), it->second.begin(), it->second.end());
}

// ---------------------------------------------------------------- TIndexPoints

void TIndexPoints::Ajouter(int32_t Folio, TPoint P, int32_t i)
{
    m_points[{Folio, P}].push_back(i);
    m_grille.Ajouter(Folio, P, P, static_cast<int32_t>(m_entrees.size()));
    m_entrees.push_back({{Folio, P}, i});
}

const std::vector<int32_t>* TIndexPoints::Au(int32_t Folio, TPoint P) const
{
    auto it = m_points.find({Folio, P});
    return it == m_points.end() ? nullptr : &it->second;
}

int32_t TIndexPoints::NombreAu(int32_t Folio, TPoint P) const
{
    const auto* v = Au(Folio, P);
    return v ? static_cast<int32_t>(v->size()) : 0;
}

void TIndexPoints::SurFil(const TFilBus& Fil, std::vector<int32_t>& Sortie) const
{
    std::vector<int32_t> candidats;
    m_grille.Chercher(Fil.Folio, Fil.A1, Fil.A2, candidats);
    TrierUnique(candidats);
    std::vector<int32_t> items;
    TPositionSD pos;
    for (int32_t e : candidats) {
        const TEntree& entree = m_entrees[static_cast<size_t>(e)];
        if (entree.Point.Folio == Fil.Folio && Fil.PointSurHV(entree.Point.P, pos)) items.push_back(entree.Item);
    }
    TrierUnique(items);
    Sortie.insert(Sortie.end(), items.begin(), items.end());
}

// ---------------------------------------------------------------- TIndexJonctions

TIndexJonctions::TIndexJonctions(const TListJon& Jonctions)
{
    for (int i = 0; i < Jonctions.Count(); ++i) {
        const TJonction* j = Jonctions.Jonction(i);
        m_points.Ajouter(j->Folio, j->GetPosition(), i);
        m_position.push_back(j->GetPosition());
    }
}

void TIndexJonctions::SurFil(const TFilBus& Fil, std::vector<TPoint>& Sortie) const
{
    std::vector<int32_t> items;
    m_points.SurFil(Fil, items);
    for (int32_t i : items) {
        const TPoint p = m_position[static_cast<size_t>(i)];
        if (std::find(Sortie.begin(), Sortie.end(), p) == Sortie.end()) Sortie.push_back(p);
    }
}

// ---------------------------------------------------------------- TIndexFils

TIndexFils::TIndexFils(std::vector<TFilBus*> Fils) : m_fils(std::move(Fils))
{
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        m_bouts.Ajouter(f.Folio, f.A1, i);
        if (!MemePoint(f.A1, f.A2)) m_bouts.Ajouter(f.Folio, f.A2, i);
        m_corps.Ajouter(f.Folio, f.A1, f.A2, i);
    }
}

void TIndexFils::AuBout(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const
{
    if (const auto* v = m_bouts.Au(Folio, P)) Sortie.insert(Sortie.end(), v->begin(), v->end());
}

void TIndexFils::Sur(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const
{
    std::vector<int32_t> candidats;
    m_corps.Chercher(Folio, P, P, candidats);
    TrierUnique(candidats);
    TPositionSD pos;
    for (int32_t i : candidats) {
        const TFilBus& f = *Fil(i);
        if (f.Folio == Folio && f.PointSurHV(P, pos)) Sortie.push_back(i);
    }
}

void TIndexFils::BoutsSur(int i, std::vector<int32_t>& Sortie) const
{
    std::vector<int32_t> items;
    m_bouts.SurFil(*Fil(i), items);
    Sortie.insert(Sortie.end(), items.begin(), items.end());
}

void TIndexFils::Voisins(int i, std::vector<int32_t>& Sortie) const
{
    const TFilBus& f = *Fil(i);
    Sur(f.Folio, f.A1, Sortie);
    Sur(f.Folio, f.A2, Sortie);
    BoutsSur(i, Sortie);
    TrierUnique(Sortie);
}

// ---------------------------------------------------------------- joins

namespace {

bool ExtremiteCommune(const TFilBus& a, const TFilBus& b)
{
    return MemePoint(a.A1, b.A1) || MemePoint(a.A1, b.A2) || MemePoint(a.A2, b.A1) || MemePoint(a.A2, b.A2);
}

} // namespace

bool FilsBienRelies(const TFilBus& a, const TFilBus& b, const TIndexJonctions& Jonctions)
{
    if (a.Folio != b.Folio) return false;
    if (ExtremiteCommune(a, b)) return true;
    TPoint P;
    if (a.CoupantEnTAvec(b, P) && Jonctions.Present(a.Folio, P)) return true;
    // A right-angle crossing: the point is the vertical one's x on the horizontal one's y.
    const TFilBus* h;
    const TFilBus* v;
    if (a.IsHorizontal() && b.IsVertical()) {
        h = &a;
        v = &b;
    } else if (a.IsVertical() && b.IsHorizontal()) {
        h = &b;
        v = &a;
    } else {
        return false;
    }
    P = {v->A1.X, h->A1.Y};
    TPositionSD pos;
    return Jonctions.Present(a.Folio, P) && a.PointSurHV(P, pos) && b.PointSurHV(P, pos);
}
