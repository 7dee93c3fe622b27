#include "schematic/model/IndexConnexion.h"

#include <algorithm>

#include "foundation/Geometrie.h"
#include "schematic/model/FilBus.h"

void TrierUnique(std::vector<int32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// ---------------------------------------------------------------- TGrilleFolio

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
    m_range = false;
    const TCases c = CasesDe(A, B, Decalage);
    if (c.Nombre() > CasesMax) {
        m_grands.emplace_back(Folio, i);
        return;
    }
    for (int32_t x = c.x0; x <= c.x1; ++x)
        for (int32_t y = c.y0; y <= c.y1; ++y) m_ajouts.push_back({Folio, x, y, i});
}

void TGrilleFolio::Ranger() const
{
    if (m_range) return;
    m_range = true;
    m_folios.clear();
    m_feuilles.clear();
    for (const TAjout& a : m_ajouts) m_folios.push_back(a.Folio);
    for (const auto& g : m_grands) m_folios.push_back(g.first);
    std::sort(m_folios.begin(), m_folios.end());
    m_folios.erase(std::unique(m_folios.begin(), m_folios.end()), m_folios.end());
    m_feuilles.resize(m_folios.size());
    auto feuille = [&](int32_t folio) -> TFeuille& {
        return m_feuilles[static_cast<size_t>(std::lower_bound(m_folios.begin(), m_folios.end(), folio) - m_folios.begin())];
    };
    // The cells each sheet covers.
    std::vector<char> vue(m_feuilles.size(), 0);
    for (const TAjout& a : m_ajouts) {
        TFeuille& f = feuille(a.Folio);
        char& v = vue[static_cast<size_t>(&f - m_feuilles.data())];
        if (!v) {
            f.x0 = a.cx;
            f.y0 = a.cy;
            f.l = f.h = 1;
            v = 1;
            continue;
        }
        const int64_t x0 = std::min<int64_t>(f.x0, a.cx), y0 = std::min<int64_t>(f.y0, a.cy);
        const int64_t x1 = std::max<int64_t>(int64_t(f.x0) + f.l - 1, a.cx), y1 = std::max<int64_t>(int64_t(f.y0) + f.h - 1, a.cy);
        f.x0 = static_cast<int32_t>(x0);
        f.y0 = static_cast<int32_t>(y0);
        f.l = static_cast<int32_t>(x1 - x0 + 1);
        f.h = static_cast<int32_t>(y1 - y0 + 1);
    }
    // Cells are 1024 wide and coordinates 32-bit: a sheet spans at most
    // 2^22 x 2^22 cells, but a table that large would be absurd. Items so far
    // apart that the table would outgrow them go with the large items.
    std::vector<int64_t> nombre(m_feuilles.size(), 0);
    for (const TAjout& a : m_ajouts) ++nombre[static_cast<size_t>(&feuille(a.Folio) - m_feuilles.data())];
    std::vector<char> dense(m_feuilles.size(), 0);
    for (size_t k = 0; k < m_feuilles.size(); ++k) {
        TFeuille& f = m_feuilles[k];
        dense[k] = int64_t(f.l) * f.h <= 4 * nombre[k] + 4096;
        if (dense[k]) f.Debut.assign(static_cast<size_t>(int64_t(f.l) * f.h) + 1, 0);
        else f.l = f.h = 0;
    }
    auto cellule = [](const TFeuille& f, const TAjout& a) {
        return static_cast<size_t>(int64_t(a.cy - f.y0) * f.l + (a.cx - f.x0));
    };
    for (const TAjout& a : m_ajouts) {
        TFeuille& f = feuille(a.Folio);
        if (f.l) ++f.Debut[cellule(f, a) + 1];
        else f.Grands.push_back(a.Item);
    }
    for (TFeuille& f : m_feuilles) {
        for (size_t c = 1; c < f.Debut.size(); ++c) f.Debut[c] += f.Debut[c - 1];
        if (!f.Debut.empty()) f.Items.resize(static_cast<size_t>(f.Debut.back()));
    }
    std::vector<std::vector<int32_t>> place(m_feuilles.size());
    for (size_t k = 0; k < m_feuilles.size(); ++k)
        if (m_feuilles[k].l) place[k].assign(m_feuilles[k].Debut.begin(), m_feuilles[k].Debut.end() - 1);
    for (const TAjout& a : m_ajouts) {
        TFeuille& f = feuille(a.Folio);
        if (!f.l) continue;
        const size_t k = static_cast<size_t>(&f - m_feuilles.data());
        f.Items[static_cast<size_t>(place[k][cellule(f, a)]++)] = a.Item;
    }
    for (const auto& g : m_grands) feuille(g.first).Grands.push_back(g.second);
    for (TFeuille& f : m_feuilles) {
        std::sort(f.Grands.begin(), f.Grands.end());
        f.Grands.erase(std::unique(f.Grands.begin(), f.Grands.end()), f.Grands.end());
    }
}

const TGrilleFolio::TFeuille* TGrilleFolio::Feuille(int32_t Folio) const
{
    Ranger();
    auto it = std::lower_bound(m_folios.begin(), m_folios.end(), Folio);
    if (it == m_folios.end() || *it != Folio) return nullptr;
    return &m_feuilles[static_cast<size_t>(it - m_folios.begin())];
}

void TGrilleFolio::Chercher(int32_t Folio, TPoint A, TPoint B, std::vector<int32_t>& Sortie) const
{
    const TFeuille* f = Feuille(Folio);
    if (!f) return;
    Sortie.insert(Sortie.end(), f->Grands.begin(), f->Grands.end());
    if (!f->l) return;
    const TCases c = CasesDe(A, B, Decalage);
    const int32_t x0 = std::max(c.x0, f->x0), y0 = std::max(c.y0, f->y0);
    const int32_t x1 = static_cast<int32_t>(std::min<int64_t>(c.x1, int64_t(f->x0) + f->l - 1));
    const int32_t y1 = static_cast<int32_t>(std::min<int64_t>(c.y1, int64_t(f->y0) + f->h - 1));
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const size_t cellule = static_cast<size_t>(int64_t(y - f->y0) * f->l + (x - f->x0));
            Sortie.insert(Sortie.end(), f->Items.begin() + f->Debut[cellule], f->Items.begin() + f->Debut[cellule + 1]);
        }
}

// ---------------------------------------------------------------- TIndexPoints

void TIndexPoints::Ajouter(int32_t Folio, TPoint P, int32_t i)
{
    m_points.Ajouter({Folio, P}, i);
    m_grille.Ajouter(Folio, P, P, static_cast<int32_t>(m_ajouts.size()));
    m_ajouts.push_back({{Folio, P}, i});
}

void TIndexPoints::Reserver(size_t n)
{
    m_points.Reserver(n);
    m_ajouts.reserve(n);
    m_grille.Reserver(n);
}

void TIndexPoints::SurFil(const TFilBus& Fil, std::vector<int32_t>& Sortie) const
{
    m_candidats.clear();
    m_grille.Chercher(Fil.Folio, Fil.A1, Fil.A2, m_candidats);
    TrierUnique(m_candidats);
    const size_t debut = Sortie.size();
    TPositionSD pos;
    for (int32_t e : m_candidats) {
        const TEntree& entree = m_ajouts[static_cast<size_t>(e)];
        if (entree.C.Folio == Fil.Folio && Fil.PointSurHV(entree.C.P, pos)) Sortie.push_back(entree.Item);
    }
    std::sort(Sortie.begin() + static_cast<std::ptrdiff_t>(debut), Sortie.end());
    Sortie.erase(std::unique(Sortie.begin() + static_cast<std::ptrdiff_t>(debut), Sortie.end()), Sortie.end());
}

// ---------------------------------------------------------------- TIndexJonctions

TIndexJonctions::TIndexJonctions(const TListJon& Jonctions)
{
    m_points.Reserver(static_cast<size_t>(Jonctions.Count()));
    m_position.reserve(static_cast<size_t>(Jonctions.Count()));
    for (int i = 0; i < Jonctions.Count(); ++i) {
        const TJonction* j = Jonctions.Jonction(i);
        m_points.Ajouter(j->Folio, j->GetPosition(), i);
        m_position.push_back(j->GetPosition());
    }
}

void TIndexJonctions::SurFil(const TFilBus& Fil, std::vector<TPoint>& Sortie) const
{
    m_items.clear();
    m_points.SurFil(Fil, m_items);
    for (int32_t i : m_items) {
        const TPoint p = m_position[static_cast<size_t>(i)];
        if (std::find(Sortie.begin(), Sortie.end(), p) == Sortie.end()) Sortie.push_back(p);
    }
}

// ---------------------------------------------------------------- TIndexFils

TIndexFils::TIndexFils(std::vector<TFilBus*> Fils) : m_fils(std::move(Fils))
{
    m_bouts.Reserver(2 * m_fils.size());
    // Most wires are short: a cell or two each.
    m_corps.Reserver(2 * m_fils.size());
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        m_bouts.Ajouter(f.Folio, f.A1, i);
        if (!MemePoint(f.A1, f.A2)) m_bouts.Ajouter(f.Folio, f.A2, i);
        m_corps.Ajouter(f.Folio, f.A1, f.A2, i);
    }
}

void TIndexFils::Sur(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const
{
    m_candidats.clear();
    m_corps.Chercher(Folio, P, P, m_candidats);
    TrierUnique(m_candidats);
    TPositionSD pos;
    for (int32_t i : m_candidats) {
        const TFilBus& f = *Fil(i);
        if (f.Folio == Folio && f.PointSurHV(P, pos)) Sortie.push_back(i);
    }
}

void TIndexFils::BoutsSur(int i, std::vector<int32_t>& Sortie) const
{
    m_bouts.SurFil(*Fil(i), Sortie);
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
