#pragma once
// How an editor window maps its document (integers in 1/100 mm, y downward) to
// the pixels of its drawing area and back, with the zoom, the snapping of
// mouse points, the fit-to-drawing view and the two remembered views. The
// four editors share the formulas and differ only by their scale: the layout
// and footprint editors count 10 pixels per pitch of 2.54 mm at zoom 1
// (EchelleLayout), the schematic and symbol editors 5 pixels per millimetre
// (EchelleSchema).
//
// The conversions are integer formulas that round once per coordinate, so
// that every tool agrees on where a document point lies.
#include <cstdint>

#include "foundation/Types.h"

// Pixels at zoom 1 for `Unites` document units: 10 pixels per 254, or 5 per 100.
struct TEchelleVue {
    double PixelsParZoom = 10;
    double Unites = 254;
};
inline constexpr TEchelleVue EchelleLayout{10, 254};
inline constexpr TEchelleVue EchelleSchema{5, 100};

inline constexpr double ZoomMin = 0.1;
inline constexpr double ZoomMax = 300;
// Both limits are allowed.
constexpr bool ZoomValide(double z) { return z >= ZoomMin && z <= ZoomMax; }

// The scrolling drawing area a view is shown in: its scroll positions (pixels
// of the document drawing scrolled out at the left and top) and client size.
class ISurfaceVue {
public:
    virtual ~ISurfaceVue() = default;
    virtual int32_t PositionH() const = 0;
    virtual int32_t PositionV() const = 0;
    // The surface may keep a position within its range.
    virtual void SetPositionH(int32_t p) = 0;
    virtual void SetPositionV(int32_t p) = 0;
    virtual int32_t ClientLargeur() const = 0;
    virtual int32_t ClientHauteur() const = 0;
};

// A remembered view: scroll positions and zoom.
struct TVueMemo {
    int32_t H = 0;
    int32_t V = 0;
    double Zoom = 0;
    friend bool operator==(const TVueMemo&, const TVueMemo&) = default;
};

class TVue {
public:
    TVue(TEchelleVue echelle, ISurfaceVue& surface) : m_echelle(echelle), m_surface(&surface) {}

    const TEchelleVue& Echelle() const { return m_echelle; }
    ISurfaceVue& Surface() const { return *m_surface; }

    // 0: not set up yet (nothing is painted).
    double Zoom = 0;
    // Pixels per step of the scale at this zoom: Int(zoom x PixelsParZoom).
    int32_t Pas = 10;

    // Pixels per document unit.
    double Facteur() const { return Zoom * m_echelle.PixelsParZoom / m_echelle.Unites; }

    // A drawing-area pixel as a document point snapped to `pas`:
    // Round(pas x Trunc(((X + H) x Unites / (zoom x PixelsParZoom) + pas / 2) / pas)).
    TPoint Grille(int32_t x, int32_t y, double pas) const;
    // A document point as drawing-area pixels: Round(x x zoom x PixelsParZoom / Unites) - H.
    TPoint GrilleToScreen(TPoint p) const;
    // A length as pixels: Round(l x PixelsParZoom x zoom / Unites).
    int32_t Conversion_100mm_ecran(double l) const;
    // The same length through the integer pixels per step, as the layout
    // window sizes its tracks and pads: Round(l x Pas / Unites).
    int32_t ConversionPas(double l) const;

    void CalculerPas();

    // A zoom change: false, changing nothing, outside the limits. Otherwise the
    // zoom and Pas are set; with garderCentre the scroll positions returned in
    // h and v keep the document point under the centre of the drawing area
    // (snapped to pasCentre) at the centre. The caller updates the scroll
    // ranges before it applies them.
    bool ChangerZoom(double zoom, bool garderCentre, double pasCentre, int32_t& h, int32_t& v);

    // The zoom and positions that show the rectangle R (enlarged by marge in
    // width and height, half on each side) in the whole drawing area, centred;
    // false when the enlarged rectangle has no positive width or height.
    struct TAjustement {
        double Zoom = 0;
        int32_t H = 0;
        int32_t V = 0;
    };
    bool Ajuster(const TTaille& R, int32_t marge, TAjustement& a) const;
    // The scroll positions that show document point P at the centre.
    void PositionsCentre(TPoint P, int32_t& h, int32_t& v) const;

    // ---- Remembered views: the current one and two earlier ones.
    TVueMemo VP0, VP1, VP2;
    uint8_t IndexVP = 0;
    // The three views := the present one.
    void InitialiserVues();
    // VP1 goes to VP2, VP0 to VP1, the present view to VP0; the back counter to 0.
    void MemoriserVue();
    // The next earlier view (VP1, then VP2); false at the third step back, the
    // counter staying at 2.
    bool VuePrecedente(TVueMemo& v);

private:
    TEchelleVue m_echelle;
    ISurfaceVue* m_surface;
};
