#pragma once
// A uniform grid over axis-aligned boxes, to find the boxes that touch or
// come near a given one without looking at all of them. The copper checks
// keep one over their figures, so that a whole-board search costs about the
// number of figures times the figures met around each, not its square.
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// The positions 0 .. n - 1 of the keys by increasing key, equal keys by
// position: a stable sort by 16-bit digits, a few passes over the keys.
std::vector<int> OrdreParCle(const std::vector<uint64_t>& Cles);

struct TBoite64 {
    int64_t Xmin = 0;
    int64_t Ymin = 0;
    int64_t Xmax = 0;
    int64_t Ymax = 0;
};

class TGrilleBoites {
public:
    // Indexes the boxes by their position in the vector; with a growth, each
    // box is also filed where it reaches once grown by that much to the right
    // and below, for ParcourirPaires.
    // Etiquettes, when given, holds a set of bits per box, for Restants and
    // ParcourirPaires; Familles, when given, a family per box (-1: none), for
    // ParcourirPaires.
    void Construire(std::vector<TBoite64> Boites, int64_t Croissance = 0, std::vector<uint8_t> Etiquettes = {},
                    const std::vector<int32_t>& Familles = {});
    // The same, the boxes 0 .. Nombre - 1 given by BoiteDe(i) (asked twice
    // for each box, called directly rather than through a std::function):
    // millions of figures need no array of their boxes beside the grid's own.
    template <class F>
    void Construire(int Nombre, const F& BoiteDe, int64_t Croissance = 0, std::vector<uint8_t> Etiquettes = {},
                    const std::vector<int32_t>& Familles = {})
    {
        Commencer(Nombre, Croissance);
        if (m_nombre == 0) return;
        const int64_t g = m_croissance;
        const TBoite64 premiere = BoiteDe(0);
        TBoite64 etendue{premiere.Xmin, premiere.Ymin, premiere.Xmax + g, premiere.Ymax + g};
        double somme = 0;
        for (int i = 0; i < m_nombre; ++i) {
            const TBoite64 b = BoiteDe(i);
            etendue.Xmin = std::min(etendue.Xmin, b.Xmin);
            etendue.Ymin = std::min(etendue.Ymin, b.Ymin);
            etendue.Xmax = std::max(etendue.Xmax, b.Xmax + g);
            etendue.Ymax = std::max(etendue.Ymax, b.Ymax + g);
            somme += static_cast<double>(std::max(b.Xmax - b.Xmin, b.Ymax - b.Ymin) + g);
        }
        m_x0 = etendue.Xmin;
        m_y0 = etendue.Ymin;
        if (BoitesEn32(etendue)) {
            m_boites32.reserve(static_cast<size_t>(m_nombre));
            for (int i = 0; i < m_nombre; ++i) {
                const TBoite64 b = BoiteDe(i);
                m_boites32.push_back({static_cast<int32_t>(b.Xmin - m_x0), static_cast<int32_t>(b.Ymin - m_y0),
                                      static_cast<int32_t>(b.Xmax - m_x0), static_cast<int32_t>(b.Ymax - m_y0)});
            }
        } else {
            m_boites.reserve(static_cast<size_t>(m_nombre));
            for (int i = 0; i < m_nombre; ++i) m_boites.push_back(BoiteDe(i));
        }
        Remplir(etendue, somme, std::move(Etiquettes), Familles);
    }
    int Nombre() const { return m_nombre; }
    TBoite64 Boite(int i) const
    {
        if (m_boites.empty()) {
            const TBoite32& b = m_boites32[static_cast<size_t>(i)];
            return {m_x0 + b.Xmin, m_y0 + b.Ymin, m_x0 + b.Xmax, m_y0 + b.Ymax};
        }
        return m_boites[static_cast<size_t>(i)];
    }

    // Appends to Resultat, once each and in increasing order, the boxes that
    // touch Zone grown by Marge on every side (edges touching included).
    void Chercher(const TBoite64& Zone, int64_t Marge, std::vector<int>& Resultat) const;

    // The smallest position of a box touching Zone (edges included) that
    // Accepte(i) takes, or -1: each cell is read by increasing position up
    // to its first box taken, so that boxes piled on one spot cost a few
    // looks each, not one per box of the pile.
    template <class F>
    int Premier(const TBoite64& Zone, F&& Accepte) const
    {
        if (m_nombre == 0) return -1;
        const int64_t fx = m_x0 + m_colonnes * m_pas, fy = m_y0 + m_rangees * m_pas;
        if (Zone.Xmax < m_x0 || Zone.Ymax < m_y0 || Zone.Xmin >= fx || Zone.Ymin >= fy) return -1;
        int meilleur = -1;
        const int64_t c0 = Colonne(Zone.Xmin), c1 = Colonne(Zone.Xmax);
        const int64_t r0 = Rangee(Zone.Ymin), r1 = Rangee(Zone.Ymax);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c) {
                const size_t cel = static_cast<size_t>(r * m_colonnes + c);
                for (int k = m_debut[cel]; k < m_debut[cel + 1]; ++k) {
                    const int i = m_contenu[static_cast<size_t>(k)];
                    if (meilleur >= 0 && i >= meilleur) break;
                    const TBoite64 b = Boite(i);
                    if (b.Xmax < Zone.Xmin || b.Xmin > Zone.Xmax || b.Ymax < Zone.Ymin || b.Ymin > Zone.Ymax) continue;
                    if (Accepte(i)) {
                        meilleur = i;
                        break;
                    }
                }
            }
        return meilleur;
    }

    // A flood over the boxes: Restants appends the boxes touching Zone (edges
    // included) that Fait does not reject and whose label shares a bit with
    // Masque (every box without labels), in any order and perhaps twice;
    // a box Fait rejects is dropped from the cells visited, for the rest of
    // the tour. Fait must keep rejecting a box until the next tour, so that
    // each box is looked at in a cell a few times, not at every search
    // around it.
    void NouveauTour() const;
    template <class Fait>
    void Restants(const TBoite64& Zone, uint8_t Masque, std::vector<int>& Resultat, Fait&& fait) const
    {
        if (m_nombre == 0) return;
        const int64_t fx = m_x0 + m_colonnes * m_pas, fy = m_y0 + m_rangees * m_pas;
        if (Zone.Xmax < m_x0 || Zone.Ymax < m_y0 || Zone.Xmin >= fx || Zone.Ymin >= fy) return;
        const int64_t c0 = Colonne(Zone.Xmin), c1 = Colonne(Zone.Xmax);
        const int64_t r0 = Rangee(Zone.Ymin), r1 = Rangee(Zone.Ymax);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c) {
                const size_t cel = static_cast<size_t>(r * m_colonnes + c);
                const int debut = m_debut[cel];
                if (m_tourCellule[cel] != m_tourFlot) {
                    m_tourCellule[cel] = m_tourFlot;
                    std::copy(m_contenu.begin() + debut, m_contenu.begin() + m_debut[cel + 1],
                              m_restants.begin() + debut);
                    std::copy(m_etiquettesContenu.begin() + debut, m_etiquettesContenu.begin() + m_debut[cel + 1],
                              m_etiquettesRestants.begin() + debut);
                    m_finRestants[cel] = m_debut[cel + 1];
                }
                int& fin = m_finRestants[cel];
                for (int k = debut; k < fin;) {
                    const size_t e = static_cast<size_t>(k);
                    if ((m_etiquettesRestants[e] & Masque) == 0) {
                        ++k;
                        continue;
                    }
                    const int i = m_restants[e];
                    if (fait(i)) {
                        --fin;
                        m_restants[e] = m_restants[static_cast<size_t>(fin)];
                        m_etiquettesRestants[e] = m_etiquettesRestants[static_cast<size_t>(fin)];
                        continue;
                    }
                    ++k;
                    const TBoite64 b = Boite(i);
                    if (b.Xmax < Zone.Xmin || b.Xmin > Zone.Xmax || b.Ymax < Zone.Ymin || b.Ymin > Zone.Ymax) continue;
                    Resultat.push_back(i);
                }
            }
    }

    // Calls f(i, j), i < j, once for each pair of boxes that touch (edges
    // included) once grown by the growth given to Construire: boxes apart by
    // at most that much on each axis, whose labels share a bit (every pair
    // without labels) and that are not of one family. Cell by cell; after
    // each cell, Apres() says whether to go on.
    template <class F, class G>
    void ParcourirPaires(F&& f, G&& Apres) const
    {
        if (m_entrees32Possibles) Marcher<TEntree<int32_t>>(f, Apres);
        else Marcher<TEntree<int64_t>>(f, Apres);
    }

private:
    // Construire's steps around the boxes: the grid emptied; whether boxes
    // within that extent (growth included) fit in 32 bits from its corner;
    // the cells filed from the boxes.
    void Commencer(int Nombre, int64_t Croissance);
    static bool BoitesEn32(const TBoite64& Etendue);
    void Remplir(const TBoite64& Etendue, double Somme, std::vector<uint8_t> Etiquettes,
                 const std::vector<int32_t>& Familles);

    // What the pair walk reads of an entry of a cell, in a row: the box
    // from the grid's corner (in 32 bits when the grid's extent allows).
    template <class T>
    struct TEntree {
        T Xmin, Ymin, Xmax, Ymax;
        int32_t Indice;
        int32_t Famille;
        uint8_t Etiquette;
    };
    // The entries are made cell by cell as the walk comes to them: a board
    // of millions of figures files each in several cells, and the entries
    // of every cell at once weighed more than the figures themselves.
    template <class E, class F, class G>
    void Marcher(F& f, G& Apres) const
    {
        using T = decltype(E::Xmin);
        std::vector<E> cellule;
        std::vector<int32_t> apresFamille;
        for (int64_t r = 0; r < m_rangees; ++r) {
            const int64_t y0 = r * m_pas;
            for (int64_t c = 0; c < m_colonnes; ++c) {
                const int64_t x0 = c * m_pas;
                const size_t cel = static_cast<size_t>(r * m_colonnes + c);
                cellule.clear();
                // A cell of one family has no pair: neither its entries nor
                // their sort are made (a net of long tracks fills whole
                // cells with millions of figures).
                if (UneFamille(m_debut[cel], m_debut[cel + 1])) {
                    if (!Apres()) return;
                    continue;
                }
                for (int k = m_debut[cel]; k < m_debut[cel + 1]; ++k) {
                    const int i = m_contenu[static_cast<size_t>(k)];
                    const size_t u = static_cast<size_t>(i);
                    const TBoite64 b = Boite(i);
                    cellule.push_back({static_cast<T>(b.Xmin - m_x0), static_cast<T>(b.Ymin - m_y0),
                                       static_cast<T>(b.Xmax - m_x0), static_cast<T>(b.Ymax - m_y0), i,
                                       m_familles.empty() ? -1 : m_familles[u],
                                       m_etiquettes.empty() ? uint8_t(0xFF) : m_etiquettes[u]});
                }
                // By increasing left edge, then position: past the first box
                // too far to the right of A, all the others are too.
                std::sort(cellule.begin(), cellule.end(), [](const E& a, const E& b) {
                    return a.Xmin != b.Xmin ? a.Xmin < b.Xmin : a.Indice < b.Indice;
                });
                // Past entry k, the first one of another family than k's: a
                // family of a million figures in one cell (a net of long
                // tracks) is stepped over at once, so that A meets only the
                // figures of other families, and a few runs between them.
                const size_t n = cellule.size();
                if (!m_familles.empty()) {
                    apresFamille.resize(n);
                    for (size_t k = n; k-- > 0;)
                        apresFamille[k] = k + 1 < n && cellule[k + 1].Famille == cellule[k].Famille
                                              ? apresFamille[k + 1]
                                              : static_cast<int32_t>(k + 1);
                }
                const E* debut = cellule.data();
                const E* fin = debut + n;
                for (const E* A = debut; A < fin; ++A) {
                    const int64_t limiteX = static_cast<int64_t>(A->Xmax) + m_croissance;
                    for (const E* B = A + 1; B < fin; ++B) {
                        if (B->Xmin > limiteX) break;
                        if (A->Famille >= 0 && B->Famille == A->Famille) {
                            B = debut + apresFamille[static_cast<size_t>(B - debut)] - 1;
                            continue;
                        }
                        if ((B->Etiquette & A->Etiquette) == 0) continue;
                        const int64_t y = std::max<int64_t>(A->Ymin, B->Ymin);
                        if (y > std::min<int64_t>(A->Ymax, B->Ymax) + m_croissance) continue;
                        // Two boxes share every cell of their common part: the
                        // pair counts in the cell of its top left corner only.
                        // Both boxes start before the end of this cell, so
                        // that corner is in it unless it is before its start.
                        if (B->Xmin < x0 || y < y0) continue;
                        if (A->Indice < B->Indice) f(A->Indice, B->Indice);
                        else f(B->Indice, A->Indice);
                    }
                }
                if (!Apres()) return;
            }
        }
    }

    // Whether the entries m_contenu[debut .. fin) are all of one family.
    bool UneFamille(int debut, int fin) const
    {
        if (m_familles.empty() || debut >= fin) return debut >= fin;
        const int32_t f = m_familles[static_cast<size_t>(m_contenu[static_cast<size_t>(debut)])];
        if (f < 0) return false;
        for (int k = debut + 1; k < fin; ++k)
            if (m_familles[static_cast<size_t>(m_contenu[static_cast<size_t>(k)])] != f) return false;
        return true;
    }

    // D / m_pas rounded down, by a product with the step's inverse and a
    // correction of one at most: a division costs several times more, and
    // each box and each search takes four.
    int64_t Tranche(int64_t d) const
    {
        int64_t q = static_cast<int64_t>(std::floor(static_cast<double>(d) * m_inversePas));
        if (q * m_pas > d) --q;
        else if ((q + 1) * m_pas <= d) ++q;
        return q;
    }
    int64_t Colonne(int64_t x) const { return std::clamp<int64_t>(Tranche(x - m_x0), 0, m_colonnes - 1); }
    int64_t Rangee(int64_t y) const { return std::clamp<int64_t>(Tranche(y - m_y0), 0, m_rangees - 1); }

    // The boxes, from the grid's corner in 32 bits when its extent allows
    // (half the memory), else as given.
    struct TBoite32 {
        int32_t Xmin, Ymin, Xmax, Ymax;
    };
    std::vector<TBoite32> m_boites32;
    std::vector<TBoite64> m_boites;
    int m_nombre = 0;
    int64_t m_croissance = 0;
    int64_t m_x0 = 0, m_y0 = 0, m_pas = 1;
    double m_inversePas = 1;
    int64_t m_colonnes = 0, m_rangees = 0;
    // The boxes of cell c are m_contenu[m_debut[c] .. m_debut[c + 1]), by
    // position.
    std::vector<int> m_debut;
    std::vector<int> m_contenu;
    // The pair walk reads the boxes from the grid's corner in 32 bits when
    // its extent allows.
    bool m_entrees32Possibles = true;
    std::vector<uint8_t> m_etiquettes;
    std::vector<int32_t> m_familles;
    // Marks of the last search, so that a box met in several cells counts
    // once; made at the first search.
    mutable std::vector<uint32_t> m_vu;
    mutable uint32_t m_tour = 0;
    // The flood's copy of the cells, each copied at its first visit in a
    // tour and then shrunk: m_restants[m_debut[c] .. m_finRestants[c]).
    mutable std::vector<int> m_restants;
    mutable std::vector<uint8_t> m_etiquettesRestants;
    // The label of each entry of m_contenu (all bits when none was given).
    std::vector<uint8_t> m_etiquettesContenu;
    mutable std::vector<int> m_finRestants;
    mutable std::vector<uint32_t> m_tourCellule;
    mutable uint32_t m_tourFlot = 0;
};
