#pragma once
// A uniform grid over axis-aligned boxes, to find the boxes that touch or
// come near a given one without looking at all of them. The copper checks
// keep one over their figures, so that a whole-board search costs about the
// number of figures times the figures met around each, not its square.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TBoite64 {
    int64_t Xmin = 0;
    int64_t Ymin = 0;
    int64_t Xmax = 0;
    int64_t Ymax = 0;
};

class TGrilleBoites {
public:
    // Indexes the boxes by their position in the vector.
    void Construire(const std::vector<TBoite64>& Boites);
    int Nombre() const { return static_cast<int>(m_boites.size()); }
    const TBoite64& Boite(int i) const { return m_boites[static_cast<size_t>(i)]; }

    // Appends to Resultat, once each and in increasing order, the boxes that
    // touch Zone grown by Marge on every side (edges touching included).
    void Chercher(const TBoite64& Zone, int64_t Marge, std::vector<int>& Resultat) const;

private:
    int64_t Colonne(int64_t x) const;
    int64_t Rangee(int64_t y) const;

    std::vector<TBoite64> m_boites;
    int64_t m_x0 = 0, m_y0 = 0, m_pas = 1;
    int64_t m_colonnes = 0, m_rangees = 0;
    // The boxes of cell c are m_contenu[m_debut[c] .. m_debut[c + 1]).
    std::vector<int> m_debut;
    std::vector<int> m_contenu;
    // Marks of the last search, so that a box met in several cells counts once.
    mutable std::vector<uint32_t> m_vu;
    mutable uint32_t m_tour = 0;
};
