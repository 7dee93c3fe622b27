#pragma once
// The canvas's number mode (see TCanvasQt::DessinEnNombre) for the time of a
// paint, switched on by the count of shapes the paint draws and put back as
// it was at the end: an editor's document of ordinary size keeps the
// painter's very pixels.
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/qt/CanvasQt.h"

namespace platform {

// Past this many shapes (outlines, arcs, zones, pads, pins) in one paint.
inline constexpr size_t FormesDessinEnNombre = 50000;

class TDessinEnNombre {
public:
    TDessinEnNombre(TCanvas& canvas, size_t formes) : m_qt(dynamic_cast<TCanvasQt*>(&canvas))
    {
        if (m_qt) {
            m_avant = m_qt->DessinEnNombre();
            m_qt->DessinEnNombre(formes >= FormesDessinEnNombre);
        }
    }
    ~TDessinEnNombre()
    {
        if (m_qt)
            m_qt->DessinEnNombre(m_avant);
    }
    TDessinEnNombre(const TDessinEnNombre&) = delete;
    TDessinEnNombre& operator=(const TDessinEnNombre&) = delete;

private:
    TCanvasQt* m_qt;
    bool m_avant = false;
};

// A box in screen pixels (edges included) cut to a screen of largeur x
// hauteur pixels, empty when it lies wholly off it.
inline QRect BoiteDansEcran(int64_t l, int64_t t, int64_t r, int64_t b, int largeur, int hauteur)
{
    if (r < 0 || l >= largeur || b < 0 || t >= hauteur)
        return QRect();
    return QRect(QPoint(static_cast<int>(std::max<int64_t>(l, 0)), static_cast<int>(std::max<int64_t>(t, 0))),
                 QPoint(static_cast<int>(std::min<int64_t>(r, largeur - 1)),
                        static_cast<int>(std::min<int64_t>(b, hauteur - 1))));
}

// Items drawn in order on a screen of largeur x hauteur pixels (pads and
// their numbers), each with a box that must stay in sight (its number, cut
// to the screen: empty when off it) and the pixels its shape surely fills
// (cut to the screen): whether each box is left in sight by the shapes of
// the items after it. Last first, over cells of the screen wholly covered so
// far, per row of cells the next one not covered (a union of runs): the
// cost is the rows of the boxes, and nothing once the screen is covered.
inline std::vector<uint8_t> EnVueApres(const std::vector<std::pair<QRect, QRect>>& traces, int largeur, int hauteur)
{
    std::vector<uint8_t> enVue(traces.size(), 0);
    constexpr int Cellule = 8;
    const int colonnes = (std::max(largeur, 0) + Cellule - 1) / Cellule;
    const int rangees = (std::max(hauteur, 0) + Cellule - 1) / Cellule;
    const size_t pas = static_cast<size_t>(colonnes) + 1;
    std::vector<int32_t> libres(pas * static_cast<size_t>(rangees));
    for (int r = 0; r < rangees; ++r)
        for (int x = 0; x <= colonnes; ++x)
            libres[static_cast<size_t>(r) * pas + static_cast<size_t>(x)] = x;
    auto trouver = [&](int r, int32_t x) {
        int32_t* l = libres.data() + static_cast<size_t>(r) * pas;
        while (l[x] != x) {
            l[x] = l[l[x]];
            x = l[x];
        }
        return x;
    };
    // Once every row is covered, no box before is in sight.
    std::vector<uint8_t> pleines(static_cast<size_t>(rangees), 0);
    int rangeesPleines = 0;
    for (size_t i = traces.size(); i-- > 0 && rangeesPleines < rangees;) {
        const QRect& boite = traces[i].first;
        if (!boite.isEmpty()) {
            const int c0 = boite.left() / Cellule, c1 = boite.right() / Cellule;
            for (int r = boite.top() / Cellule; r <= boite.bottom() / Cellule; ++r)
                if (trouver(r, c0) <= c1) {
                    enVue[i] = 1;
                    break;
                }
        }
        const QRect& forme = traces[i].second;
        if (forme.isEmpty())
            continue;
        // The last cells, cut by the screen's edges, are covered by a shape
        // that reaches those edges.
        const int c0 = (forme.left() + Cellule - 1) / Cellule;
        const int c1 = forme.right() >= largeur - 1 ? colonnes : (forme.right() + 1) / Cellule;
        const int r0 = (forme.top() + Cellule - 1) / Cellule;
        const int r1 = forme.bottom() >= hauteur - 1 ? rangees : (forme.bottom() + 1) / Cellule;
        for (int r = r0; r < r1; ++r) {
            int32_t* l = libres.data() + static_cast<size_t>(r) * pas;
            for (int32_t x = trouver(r, c0); x < c1; x = trouver(r, x))
                l[x] = x + 1;
            if (!pleines[static_cast<size_t>(r)] && trouver(r, 0) >= colonnes) {
                pleines[static_cast<size_t>(r)] = 1;
                ++rangeesPleines;
            }
        }
    }
    return enVue;
}

} // namespace platform
