/*
 * Sorts boxes into a uniform grid of square cells so that a search near a zone looks at a few
 * cells instead of the whole set. Commencer drops the state of the previous grid, then Remplir
 * picks the cell size and writes the box numbers of each cell into one array, m_contenu, with
 * m_debut giving where each cell starts. Chercher reads these two arrays and marks the boxes it
 * has met with a round number, which NouveauTour also uses for cells. OrdreParCle stands apart and
 * ranks positions by 64-bit key.
 */
#include "layout/model/GrilleBoites.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Enough cells for a few boxes each, few enough that an empty board costs nothing.
constexpr int64_t CellulesMax = 1 << 20;

} // namespace

// A stable radix sort, 16 bits per pass from the lowest: positions with equal keys stay in
// increasing order. Passes stop once the largest key has no bits left, so keys below 65536 take
// one pass.
std::vector<int> OrdreParCle(const std::vector<uint64_t>& Cles)
{
    const size_t n = Cles.size();
    uint64_t plus = 0;
    for (uint64_t c : Cles) plus = std::max(plus, c);
    std::vector<int> ordre(n), autre(n);
    for (size_t i = 0; i < n; ++i) ordre[i] = static_cast<int>(i);
    std::vector<size_t> compte((1 << 16) + 1);
    for (int decalage = 0; decalage < 64 && (plus >> decalage) != 0; decalage += 16) {
        std::fill(compte.begin(), compte.end(), 0);
        for (uint64_t c : Cles) ++compte[((c >> decalage) & 0xFFFF) + 1];
        for (size_t c = 1; c < compte.size(); ++c) compte[c] += compte[c - 1];
        for (int i : ordre) autre[compte[(Cles[static_cast<size_t>(i)] >> decalage) & 0xFFFF]++] = i;
        ordre.swap(autre);
    }
    return ordre;
}

// The reader refers to the local vector, so it is valid only until this call returns.
void TGrilleBoites::Construire(std::vector<TBoite64> Boites, int64_t Croissance, std::vector<uint8_t> Etiquettes,
                               const std::vector<int32_t>& Familles)
{
    Construire(
        static_cast<int>(Boites.size()), [&Boites](int i) { return Boites[static_cast<size_t>(i)]; }, Croissance,
        std::move(Etiquettes), Familles);
}

// Emptying the round marks matters even when the next grid has as many cells: NouveauTour resizes
// its buffers only when the cell count differs.
void TGrilleBoites::Commencer(int Nombre, int64_t Croissance)
{
    m_croissance = std::max<int64_t>(0, Croissance);
    m_vu.clear();
    m_tour = 0;
    m_restants.clear();
    m_etiquettesRestants.clear();
    m_etiquettesContenu.clear();
    m_finRestants.clear();
    m_tourCellule.clear();
    m_tourFlot = 0;
    m_debut.clear();
    m_contenu.clear();
    m_boites.clear();
    m_boites32.clear();
    m_nombre = std::max(0, Nombre);
    if (m_nombre == 0) m_colonnes = m_rangees = 0;
}

// Tests the spans, not the coordinates, so boxes far from the origin can still pass.
bool TGrilleBoites::BoitesEn32(const TBoite64& e)
{
    constexpr int64_t Max32 = std::numeric_limits<int32_t>::max();
    return e.Xmax - e.Xmin <= Max32 && e.Ymax - e.Ymin <= Max32;
}

// Needs m_nombre above zero, since it divides by it.
void TGrilleBoites::Remplir(const TBoite64& Etendue, double somme, std::vector<uint8_t> Etiquettes,
                           const std::vector<int32_t>& Familles)
{
    const int64_t g = m_croissance;
    const int64_t xmin = Etendue.Xmin, ymin = Etendue.Ymin, xmax = Etendue.Xmax, ymax = Etendue.Ymax;
    const double largeur = static_cast<double>(xmax - xmin) + 1, hauteur = static_cast<double>(ymax - ymin) + 1;
    const double n = static_cast<double>(m_nombre);
    // A cell about the size of an average box, and no more cells than boxes
    // (times a few) so that sparse boards stay small.
    double pas = std::max(somme / n, std::sqrt(largeur * hauteur / (4 * n)));
    // Can matter only above 262144 boxes, where four cells per box would exceed CellulesMax.
    pas = std::max(pas, std::sqrt(largeur * hauteur / static_cast<double>(CellulesMax)));
    m_pas = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(pas)));
    m_inversePas = 1.0 / static_cast<double>(m_pas);
    m_colonnes = (xmax - xmin) / m_pas + 1;
    m_rangees = (ymax - ymin) / m_pas + 1;
    const size_t cellules = static_cast<size_t>(m_colonnes * m_rangees);

    // Counts go one place up, so the running sum gives starts: 2, 0 and 3 entries give 0, 2, 2, 5.
    // compte then serves as write cursor while m_debut keeps the starts.
    std::vector<int> compte(cellules + 1, 0);
    auto parcourir = [&](const TBoite64& b, auto&& f) {
        // Growing the high sides is enough for two boxes within g to share a cell: with g = 10,
        // 0..50 becomes 0..60 and reaches a box starting at 58.
        const int64_t c0 = Colonne(b.Xmin), c1 = Colonne(b.Xmax + g);
        const int64_t r0 = Rangee(b.Ymin), r1 = Rangee(b.Ymax + g);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c) f(static_cast<size_t>(r * m_colonnes + c));
    };
    for (int i = 0; i < m_nombre; ++i) parcourir(Boite(i), [&](size_t c) { ++compte[c + 1]; });
    for (size_t c = 0; c < cellules; ++c) compte[c + 1] += compte[c];
    m_debut = compte;
    m_contenu.resize(static_cast<size_t>(m_debut.back()));
    for (int i = 0; i < m_nombre; ++i)
        parcourir(Boite(i), [&](size_t c) { m_contenu[static_cast<size_t>(compte[c]++)] = i; });
    // Entry k here belongs to the box at entry k of m_contenu; 0xFF stays when the label count
    // does not match the boxes.
    m_etiquettesContenu.resize(m_contenu.size(), 0xFF);
    const size_t nombre = static_cast<size_t>(m_nombre);
    if (Etiquettes.size() == nombre)
        for (size_t k = 0; k < m_contenu.size(); ++k)
            m_etiquettesContenu[k] = Etiquettes[static_cast<size_t>(m_contenu[k])];
    // The pair walk takes each box's label and family from here.
    m_etiquettes = Etiquettes.size() == nombre ? std::move(Etiquettes) : std::vector<uint8_t>{};
    m_familles = Familles.size() == nombre ? Familles : std::vector<int32_t>{};
    // The sum of two offsets below this limit still fits a signed 32-bit integer.
    constexpr int64_t Limite32 = int64_t(1) << 30;
    m_entrees32Possibles = xmax - xmin < Limite32 && ymax - ymin < Limite32;
}

// Appends to Resultat and sorts only what it added. Though const, it writes the marks, so two
// threads must not search one grid together.
void TGrilleBoites::Chercher(const TBoite64& Zone, int64_t Marge, std::vector<int>& Resultat) const
{
    if (m_nombre == 0) return;
    const TBoite64 z{Zone.Xmin - Marge, Zone.Ymin - Marge, Zone.Xmax + Marge, Zone.Ymax + Marge};
    const int64_t fx = m_x0 + m_colonnes * m_pas, fy = m_y0 + m_rangees * m_pas;
    if (z.Xmax < m_x0 || z.Ymax < m_y0 || z.Xmin >= fx || z.Ymin >= fy) return;
    if (m_vu.size() != static_cast<size_t>(m_nombre)) m_vu.assign(static_cast<size_t>(m_nombre), 0);
    // Zero means never met, so a wrapped counter clears the marks and restarts at 1.
    if (++m_tour == 0) {
        std::fill(m_vu.begin(), m_vu.end(), 0);
        m_tour = 1;
    }
    const size_t debut = Resultat.size();
    const int64_t c0 = Colonne(z.Xmin), c1 = Colonne(z.Xmax);
    const int64_t r0 = Rangee(z.Ymin), r1 = Rangee(z.Ymax);
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c) {
            const size_t cel = static_cast<size_t>(r * m_colonnes + c);
            for (int k = m_debut[cel]; k < m_debut[cel + 1]; ++k) {
                const int i = m_contenu[static_cast<size_t>(k)];
                if (m_vu[static_cast<size_t>(i)] == m_tour) continue;
                m_vu[static_cast<size_t>(i)] = m_tour;
                const TBoite64 b = Boite(i);
                // Sharing a cell is not enough. Touching counts: a zone ending at 100 with Marge 5
                // keeps a box starting at 105, not 106.
                if (b.Xmax < z.Xmin || b.Xmin > z.Xmax || b.Ymax < z.Ymin || b.Ymin > z.Ymax) continue;
                Resultat.push_back(i);
            }
        }
    std::sort(Resultat.begin() + static_cast<std::ptrdiff_t>(debut), Resultat.end());
}

void TGrilleBoites::NouveauTour() const
{
    const size_t cellules = m_debut.empty() ? 0 : m_debut.size() - 1;
    if (m_tourCellule.size() != cellules) {
        m_tourCellule.assign(cellules, 0);
        m_finRestants.assign(cellules, 0);
        m_restants.resize(m_contenu.size());
        m_etiquettesRestants.resize(m_contenu.size());
        m_tourFlot = 0;
    }
    // A new number outdates every cell's mark at once, without rewriting them.
    if (++m_tourFlot == 0) {
        std::fill(m_tourCellule.begin(), m_tourCellule.end(), 0);
        m_tourFlot = 1;
    }
}
