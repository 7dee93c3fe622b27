#pragma once
// Single grid pixels of an editor window, written straight into the back
// buffer when the canvas paints on a picture: one painter call per pixel
// would cost more than the whole document. On any other canvas each pixel
// goes through SetPixel.
#include <QImage>

#include "foundation/Types.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"

class TPixelsGrille {
public:
    TPixelsGrille(platform::TCanvas& c, platform::TColor couleur) : m_c(c), m_couleur(couleur)
    {
        if (auto* q = dynamic_cast<platform::TCanvasQt*>(&c); q && q->ImageQt()
            && (q->ImageQt()->format() == QImage::Format_RGB32 || q->ImageQt()->format() == QImage::Format_ARGB32))
            m_image = q->ImageQt();
        m_rgb = qRgb(platform::GetRValue(couleur), platform::GetGValue(couleur), platform::GetBValue(couleur));
    }
    void Poser(int32_t x, int32_t y)
    {
        if (!m_image) {
            m_c.SetPixel(x, y, m_couleur);
            return;
        }
        if (x >= 0 && y >= 0 && x < m_image->width() && y < m_image->height())
            reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = m_rgb;
    }
    // A cross of four pixels around (x, y), without its centre.
    void Croix(int32_t x, int32_t y)
    {
        Poser(x - 1, y);
        Poser(x + 1, y);
        Poser(x, y - 1);
        Poser(x, y + 1);
    }
    // The grid's nodes o + (i, j) * e for i in [i0, i1] and j in [j0, j1]:
    // each node rounded on its own so that the spacing does not drift across
    // the window; crosses once the nodes stand 30 pixels apart.
    void Semer(TPoint o, double e, int32_t i0, int32_t i1, int32_t j0, int32_t j1)
    {
        const bool croix = e >= 30;
        for (int32_t j = j0; j <= j1; ++j) {
            const int32_t y = o.Y + platform::Round(j * e);
            for (int32_t i = i0; i <= i1; ++i) {
                const int32_t x = o.X + platform::Round(i * e);
                if (croix)
                    Croix(x, y);
                else
                    Poser(x, y);
            }
        }
    }

private:
    platform::TCanvas& m_c;
    platform::TColor m_couleur;
    QImage* m_image = nullptr;
    QRgb m_rgb = 0;
};
