#pragma once
// Which pixels of an area of a picture are written already: shapes filled
// last first (a pixel keeps the colour of the first shape to reach it), or
// into a mask that is their union, pass what is written at a look.
//
// Per row, the next pixel not written (a union of runs, each pixel looked
// at once); per band of Pas rows, the count of each column's pixels not
// written there, and the next column with a pixel free. A shape across the
// whole picture (a track of a board seen whole, a huge circle) asks once
// per band whether the columns its rows reach there are all written, and
// passes them without working out its runs: its cost follows its bands,
// not its rows, under shapes that hide it, up to the very edge of what
// they hide (a blank margin beside it keeps no band from being passed).
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

class TCouverture {
public:
    static constexpr int Pas = 32;
    static constexpr bool ParBandes = true;

    // Nothing written in zone.
    void Preparer(const QRect& zone)
    {
        m_zone = zone;
        m_pasLibres = static_cast<size_t>(std::max(zone.width(), 0)) + 1;
        m_libres.resize(m_pasLibres * static_cast<size_t>(std::max(zone.height(), 0)));
        // Rows are made ready as the shapes reach them: a few hundred short
        // tracks touch a few rows of the picture.
        m_lignesPretes.assign(static_cast<size_t>(std::max(zone.height(), 0)), 0);
        m_restants = int64_t{std::max(zone.width(), 0)} * std::max(zone.height(), 0);
        m_largeur = std::max(zone.width(), 0);
        const int bandes = (std::max(zone.height(), 0) + Pas - 1) / Pas;
        m_suivantesBandes.resize((static_cast<size_t>(m_largeur) + 1) * static_cast<size_t>(bandes));
        m_comptesBandes.resize(static_cast<size_t>(m_largeur) * static_cast<size_t>(bandes));
        // Bands too are made ready as the shapes reach them.
        m_bandesPretes.assign(static_cast<size_t>(bandes), 0);
    }

    const QRect& Zone() const { return m_zone; }
    // The pixels of the zone not written yet.
    int64_t Restants() const { return m_restants; }

    // Whether the pixels [x0, x1) of row y, within the zone, are all written.
    bool operator()(int y, int x0, int x1)
    {
        const size_t r = static_cast<size_t>(y - m_zone.top());
        if (!m_lignesPretes[r])
            return false;
        return Trouver(m_libres.data() + m_pasLibres * r, x0 - m_zone.left()) >= x1 - m_zone.left();
    }

    // The last row of the band of row y (of the zone).
    int FinBande(int y) const { return m_zone.top() + ((y - m_zone.top()) / Pas + 1) * Pas - 1; }

    // Whether every pixel of the band of row y within the columns [x0, x1)
    // is written. Columns out of the zone are never written and count as
    // written.
    bool Bande(int y, int x0, int x1)
    {
        x0 = std::max(x0, m_zone.left());
        x1 = std::min(x1, m_zone.right() + 1);
        if (x0 >= x1)
            return true;
        const size_t b = static_cast<size_t>((y - m_zone.top()) / Pas);
        if (!m_bandesPretes[b])
            return false;
        int32_t* suivantes = m_suivantesBandes.data() + (static_cast<size_t>(m_largeur) + 1) * b;
        return Trouver(suivantes, x0 - m_zone.left()) >= x1 - m_zone.left();
    }

    // Whether every pixel of the rectangle, within the zone, is written: a
    // look per band that its cells say written, a look per row of the
    // others.
    bool Rectangle(const QRect& q)
    {
        const QRect r = q.intersected(m_zone);
        for (int y = r.top(); y <= r.bottom();) {
            const int fin = std::min(FinBande(y), r.bottom());
            if (!Bande(y, r.left(), r.right() + 1))
                for (int ligne = y; ligne <= fin; ++ligne)
                    if (!(*this)(ligne, r.left(), r.right() + 1))
                        return false;
            y = fin + 1;
        }
        return true;
    }

    // Hands ecrire(y, a, b) each run [a, b) of the pixels [x0, x1) of row y
    // not written yet, within the zone, and marks them written.
    template <class Ecrire>
    void Remplir(int y, int x0, int x1, Ecrire&& ecrire)
    {
        const size_t r = static_cast<size_t>(y - m_zone.top());
        int32_t* libres = m_libres.data() + m_pasLibres * r;
        if (!m_lignesPretes[r]) {
            m_lignesPretes[r] = 1;
            for (int x = 0; x <= m_zone.width(); ++x)
                libres[x] = x;
        }
        const int32_t debut = x0 - m_zone.left(), fin = x1 - m_zone.left();
        // A pixel written already (an outline's, most of the time) is
        // passed at one look.
        if (debut + 1 == fin && libres[debut] != debut)
            return;
        for (int32_t x = Trouver(libres, debut); x < fin; x = Trouver(libres, x)) {
            // A run of free pixels written at once.
            int32_t bout = x + 1;
            while (bout < fin && libres[bout] == bout)
                ++bout;
            ecrire(y, x + m_zone.left(), bout + m_zone.left());
            m_restants -= bout - x;
            for (int32_t i = x; i < bout; ++i)
                libres[i] = bout;
            Ecrits(static_cast<int>(r), x, bout);
        }
        // Later runs from the start of this one go straight past it.
        if (debut < fin)
            libres[debut] = Trouver(libres, debut);
    }

private:
    static int32_t Trouver(int32_t* suivants, int32_t x)
    {
        while (suivants[x] != x) {
            suivants[x] = suivants[suivants[x]];
            x = suivants[x];
        }
        return x;
    }

    // The pixels [x0, x1) of row r of the zone, free until now, are
    // written: their columns in the band count them.
    void Ecrits(int r, int32_t x0, int32_t x1)
    {
        const size_t b = static_cast<size_t>(r / Pas);
        const size_t pas = static_cast<size_t>(m_largeur) + 1;
        int32_t* suivantes = m_suivantesBandes.data() + b * pas;
        uint8_t* comptes = m_comptesBandes.data() + b * static_cast<size_t>(m_largeur);
        if (!m_bandesPretes[b]) {
            m_bandesPretes[b] = 1;
            for (int32_t x = 0; x <= m_largeur; ++x)
                suivantes[x] = x;
            const int hauteur = std::min(Pas, m_zone.height() - static_cast<int>(b) * Pas);
            std::fill(comptes, comptes + m_largeur, static_cast<uint8_t>(hauteur));
        }
        for (int32_t x = x0; x < x1; ++x)
            if (--comptes[x] == 0)
                suivantes[x] = x + 1;
    }

    QRect m_zone;
    size_t m_pasLibres = 1;
    std::vector<int32_t> m_libres;
    std::vector<uint8_t> m_lignesPretes;
    int64_t m_restants = 0;
    int32_t m_largeur = 0;
    // Per band, the next column from each with a pixel free (union-find);
    // per band and column, its pixels not written.
    std::vector<int32_t> m_suivantesBandes;
    std::vector<uint8_t> m_comptesBandes;
    std::vector<uint8_t> m_bandesPretes;
};

} // namespace platform
