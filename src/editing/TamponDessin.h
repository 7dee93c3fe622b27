#pragma once
// The drawing area of an editor window: a scrolling back buffer painted in full
// through the canvas, plus the ghost of the tool at work. A ghost (rubber band,
// outline of the object being placed) is drawn with an inverting pen, so the
// same drawing done twice leaves the buffer as it was. The area remembers the
// ghost on screen: after a full repaint it draws it again, so that the tool's
// next erase still cancels it exactly instead of leaving a trace.
//
// Scroll ranges follow the toolkit's scroll box: a range is the size of the
// whole drawing in pixels, and a position runs from 0 to range - client size.
#include <functional>

#include "editing/Vue.h"
#include "platform/Canvas.h"
#include "primitives/widgets/ScrollBoxPaint.h"

class TTamponDessin : public TScrollBoxPaint, public ISurfaceVue {
    Q_OBJECT
public:
    explicit TTamponDessin(QWidget* parent = nullptr);

    // The full paint of the document, on the cleared buffer.
    std::function<void(platform::TCanvas&)> OnPaintDocument;
    // The wheel; when unset the area scrolls as usual.
    std::function<void(int delta, int x, int y)> OnMouseWheel;

    // ---- Scrolling
    void SetScroller(int32_t rangeH, int32_t rangeV, int32_t increment);
    int32_t RangeH() const { return m_rangeH; }
    int32_t RangeV() const { return m_rangeV; }
    int32_t PositionH() const override;
    int32_t PositionV() const override;
    void SetPositionH(int32_t p) override;
    void SetPositionV(int32_t p) override;
    int32_t ClientLargeur() const override;
    int32_t ClientHauteur() const override;
    int32_t Increment() const { return m_increment; }

    // ---- Ghost
    // Draws the ghost (the drawing sets its own inverting pen) and remembers it.
    void AfficherFantome(std::function<void(platform::TCanvas&)> dessin);
    // The same for a ghost of many shapes (a carried block, moved objects):
    // its inverted shapes make one figure inverted once as a whole, so that
    // a thousand shapes cost one pass over their pixels instead of one each.
    void AfficherFantomeGroupe(std::function<void(platform::TCanvas&)> dessin);
    // Draws the remembered ghost again, which takes it off, and forgets it.
    void EffacerFantome();
    bool FantomeAffiche() const { return static_cast<bool>(m_fantome); }
    // Forgets the ghost without drawing (the buffer was repainted without it).
    void OublierFantome() { m_fantome = nullptr; }

    // Draws on the buffer at once (not a ghost) and shows it.
    void Dessiner(const std::function<void(platform::TCanvas&)>& dessin);

    // The box of pixels (either corner order), widened by marge, lies wholly
    // outside the client area: drawing it would change nothing.
    // Never while a walk measures the whole document (MesureEntiere).
    bool HorsZone(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t marge) const;
    // Set while the document's objects are walked to be measured, not shown:
    // those off the screen count as much as the others.
    bool MesureEntiere = false;

    // Background colour of the cleared buffer.
    void SetCouleurFond(platform::TColor c);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AppliquerRanges();

    std::function<void(platform::TCanvas&)> m_fantome;
    int32_t m_rangeH = 0;
    int32_t m_rangeV = 0;
    int32_t m_increment = 1;
};
