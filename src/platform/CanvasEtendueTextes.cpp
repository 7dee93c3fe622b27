#include "platform/CanvasEtendueTextes.h"

#include <algorithm>

namespace platform {

TCanvasEtendueTextes::TCanvasEtendueTextes() = default;
TCanvasEtendueTextes::~TCanvasEtendueTextes() = default;

// Measured unturned: a turned text is as long as it is wide unturned.
int32_t TCanvasEtendueTextes::TextWidth(const std::string& texte)
{
    return MesurerTexte(Font, texte).Largeur;
}

int32_t TCanvasEtendueTextes::TextHeight(const std::string& texte)
{
    return MesurerTexte(Font, texte).Hauteur;
}

TRectCanvas TCanvasEtendueTextes::Boite(int32_t x, int32_t y, int32_t w, int32_t h) const
{
    // Along the text (u) and across it (v, downward for an unturned text),
    // from the reference point.
    int32_t u0 = 0, v0 = 0, v1 = h;
    switch (TextAlign & 6) {
    case AlignCentre: u0 = -(w / 2); break;
    case AlignDroite: u0 = -w; break;
    default: break;
    }
    switch (TextAlign & 24) {
    case AlignBas: v0 = -h, v1 = 0; break;
    // The ascent is not known here: the whole cell on either side of the line.
    case AlignLigneBase: v0 = -h, v1 = h; break;
    default: break;
    }
    const int32_t u1 = u0 + w;
    // A quarter turn upward takes (u, v) to (v, -u).
    return Font.Escapement == 900 ? TRectCanvas{x + v0, y - u1, x + v1, y - u0}
                                  : TRectCanvas{x + u0, y + v0, x + u1, y + v1};
}

void TCanvasEtendueTextes::TextOut(int32_t x, int32_t y, const std::string& texte)
{
    if (texte.empty())
        return;
    // A text whose box, from its estimated size and well over it, lies within
    // the texts already met adds nothing: a document of many texts lays out
    // only those at its edges. The box of a larger text holds the smaller's
    // whatever the alignment.
    if (!m_vide && Font.Height != 0) {
        const TTailleTexte e = EstimerTexte(Font, texte);
        const TRectCanvas large = Boite(x, y, e.Largeur + e.Largeur / 8 + 2, e.Hauteur + e.Hauteur / 8 + 2);
        if (large.Left >= m_etendue.Left && large.Top >= m_etendue.Top && large.Right <= m_etendue.Right
            && large.Bottom <= m_etendue.Bottom)
            return;
    }
    const TTailleTexte taille = MesurerTexte(Font, texte);
    const TRectCanvas r = Boite(x, y, taille.Largeur, taille.Hauteur);
    if (m_vide) {
        m_etendue = r;
        m_vide = false;
        return;
    }
    m_etendue = {std::min(m_etendue.Left, r.Left), std::min(m_etendue.Top, r.Top),
                 std::max(m_etendue.Right, r.Right), std::max(m_etendue.Bottom, r.Bottom)};
}

} // namespace platform
