#pragma once
// The copper searches written the straightforward way, comparing every figure
// with every other one: the reference the indexed searches must match, order
// included, on small boards.
#include <algorithm>
#include <string>
#include <vector>

#include "layout/model/Figure.h"
#include "platform/Conversions.h"

namespace reference {

using Figures = std::vector<const TFigure*>;

// Every figure of L against F, in list order; Dedans marks the figures of L
// already in T (by index in L).
inline bool AjouterContacts(const TListFigure& L, const TFigure& F, Figures& T, std::vector<char>& Dedans)
{
    bool ajoute = false;
    for (int i = 0; i < L.Count(); ++i) {
        const TFigure* q = L.Figure(i);
        double d = 0;
        if (!Dedans[static_cast<size_t>(i)] && TFigure::Contact(F, *q, d)) {
            T.push_back(q);
            Dedans[static_cast<size_t>(i)] = 1;
            ajoute = true;
        }
    }
    return ajoute;
}

inline int Indice(const TListFigure& L, const TFigure* f)
{
    for (int i = 0; i < L.Count(); ++i)
        if (L.Figure(i) == f) return i;
    return -1;
}

// Passes from position i to the end as it stood when the pass began; the next
// pass starts again at the last figure of that range.
inline void Propager(const TListFigure& L, Figures& T)
{
    std::vector<char> dedans(static_cast<size_t>(L.Count()), 0);
    for (const TFigure* f : T)
        if (const int i = Indice(L, f); i >= 0) dedans[static_cast<size_t>(i)] = 1;
    int i = 0;
    for (;;) {
        const int debut = static_cast<int>(T.size());
        bool ajoute = false;
        for (int j = i; j < debut; ++j)
            if (AjouterContacts(L, *T[static_cast<size_t>(j)], T, dedans)) ajoute = true;
        if (!ajoute) break;
        i = debut - 1;
    }
}

inline std::vector<int> Groupes(const TListFigure& L)
{
    std::vector<int> g(static_cast<size_t>(L.Count()), -1);
    int n = 0;
    for (;;) {
        int premier = -1;
        for (int i = 0; i < L.Count(); ++i)
            if (g[static_cast<size_t>(i)] == -1) {
                premier = i;
                break;
            }
        if (premier < 0) break;
        ++n;
        Figures T{L.Figure(premier)};
        Propager(L, T);
        for (const TFigure* f : T) g[static_cast<size_t>(Indice(L, f))] = n;
    }
    return g;
}

struct Paire {
    const TFigure* A;
    const TFigure* B;
    double D;
};

// The pairs of sources of different groups (g, from Groupes) closer than
// Ecart, each pair of sources once with its first pair of figures.
inline std::vector<Paire> Isolement(const TListFigure& L, double Ecart, const std::vector<int>& g)
{
    std::vector<Paire> paires;
    for (int i = 0; i < L.Count(); ++i)
        for (int j = 0; j < L.Count(); ++j) {
            const TFigure* p = L.Figure(i);
            const TFigure* q = L.Figure(j);
            if (i == j || g[static_cast<size_t>(i)] == g[static_cast<size_t>(j)]) continue;
            double d = 0;
            if (TFigure::Contact(*p, *q, d) || (p->Face & q->Face & 3) == 0) continue;
            if (d >= Ecart) continue;
            const bool existe = std::any_of(paires.begin(), paires.end(), [&](const Paire& x) {
                return (x.A->Source == p->Source && x.B->Source == q->Source)
                       || (x.A->Source == q->Source && x.B->Source == p->Source);
            });
            if (!existe) paires.push_back({p, q, d});
        }
    return paires;
}

inline std::vector<std::string> LignesJournal(const std::vector<Paire>& paires)
{
    std::vector<std::string> l;
    for (size_t k = 0; k < paires.size(); ++k)
        l.push_back(platform::IntToStr(static_cast<int64_t>(k + 1)) + ": " + paires[k].A->TexteInfo() + " <--> "
                    + paires[k].B->TexteInfo());
    return l;
}

} // namespace reference
