// The canvas and the pens by drawing mode of a document window (FenetrePeinture.h).
#include "editing/FenetrePeinture.h"

// Redirects drawing to another canvas for the length of one call, and turns a drawing mode into
// pen and brush settings.
void TCanvasPeinture::Sur(platform::TCanvas& canvas, const std::function<void()>& dessin)
{
    platform::TCanvas* avant = m_canvas;
    m_canvas = &canvas;
    // The destructor puts the previous canvas back even when dessin throws.
    struct Fin {
        TCanvasPeinture* p;
        platform::TCanvas* avant;
        ~Fin() { p->m_canvas = avant; }
    } fin{this, avant};
    dessin();
}

void AffecterPenMode(platform::TCanvas& c, uint8_t mode, int32_t couleur, int32_t fond)
{
    // The drawing modes: 0 ghost, 1 erase, 2 normal.
    switch (mode) {
    // pmNot ignores the pen's colour, so it is left alone.
    case 0: c.Pen.Mode = platform::pmNot; break;
    case 1:
        c.Pen.Mode = platform::pmCopy;
        c.Pen.Color = fond;
        break;
    default:
        c.Pen.Mode = platform::pmCopy;
        c.Pen.Color = couleur;
        break;
    }
}

void AffecterBrushMode(platform::TCanvas& c, uint8_t mode, int32_t couleur, int32_t fond)
{
    // This replaces any hatch, so a caller wanting one sets the style afterwards.
    c.Brush.Style = platform::bsSolid;
    if (mode == 1)
        c.Brush.Color = fond;
    else if (mode == 2)
        c.Brush.Color = couleur;
}
