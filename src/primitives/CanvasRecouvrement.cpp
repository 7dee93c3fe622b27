/*
 * Drops drawing calls that would only repaint a colour already in place, and passes the others on
 * to a target canvas. A drawing method works out shapes for what the call may paint, shapes for
 * what it surely paints, and its colours, then asks Envoyer, which consults and updates one grid
 * of covered cells per colour. On a yes, the method goes through Cible, which brings the target's
 * tools up to date, and repeats the call there. Painting has to pass through Envoyer in drawing
 * order, since a later colour must wipe the coverage it may hide.
 */
#include "primitives/CanvasRecouvrement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "platform/GeometrieArc.h"

using namespace platform;

namespace {

// Canvases draw a pen of no width one dot wide.
double DemiPen(const TPen& p)
{
    return p.Style == psClear ? 0 : std::max(1, p.Width) / 2.0;
}

TFormeRecouvrement Boite(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return TFormeRecouvrement::Pave(l, t, r, b);
}

// The box a text may paint in, found without laying it out. Along the
// text, from its reference point as aligned: its characters at most an em
// and a quarter wide each (others than printable ASCII, six), and an em more
// at either end for the parts of a glyph past its advance; across it, the
// whole cell (at most an em and a half) on either side of the point. The em
// is at most the font's height, a cell's or a character's.
TFormeRecouvrement BoiteTexte(const TFont& f, int32_t alignement, int32_t x, int32_t y, const std::string& texte)
{
    // The two ems to start with are the margins at either end. "abc" at height 100 gives 2 + 3 *
    // 1.25 = 5.75 ems, 575 dots, so left-aligned it spans x - 100 to x + 475. UTF-8 continuation
    // bytes add nothing: a two-byte letter counts its six ems once.
    double ems = 2;
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            ems += 1.25;
        else if ((u & 0xC0) != 0x80)
            ems += 6;
    }
    const double em = std::max(std::abs(static_cast<double>(f.Height)), 1.0), longueur = ems * em;
    double u0 = -em, u1 = longueur - em;
    // Only these bits place the text along its line. The other alignment bits can be ignored
    // because the box reaches v on both sides of the point.
    switch (alignement & 6) {
    case AlignCentre: u0 = -longueur / 2, u1 = longueur / 2; break;
    case AlignDroite: u0 = em - longueur, u1 = em; break;
    default: break;
    }
    const double v = 1.5 * em;
    if (f.Escapement == 0)
        return TFormeRecouvrement::Pave(x + u0, y - v, x + u1, y + v);
    // A quarter turn upward takes (u, v) to (v, -u); any other angle, the
    // square around the point that holds every turn.
    if (f.Escapement == 900)
        return TFormeRecouvrement::Pave(x - v, y - u1, x + v, y - u0);
    // The farthest corner is no farther from the point than the sum of its two offsets: with u1 =
    // 475 and v = 150, a half side of 625 holds the box at any angle.
    const double r = std::max(std::abs(u0), std::abs(u1)) + v;
    return TFormeRecouvrement::Pave(x - r, y - r, x + r, y + r);
}

// Each grid is a full copy of the sheet's cells, and a call sent may have to clear its shapes in
// all of them, so this bounds both memory and time.
constexpr size_t GrillesMax = 8;

} // namespace

// The count stops at 2, which stands for "several", and c means something only while n is 1.
// Adding the same colour twice leaves n at 1, so a pen and a brush of one colour count as a single
// colour.
void TCanvasRecouvrement::TCouleurs::Ajouter(TColor couleur)
{
    if (n == 0) {
        n = 1;
        c = couleur;
    } else if (n == 1 && c != couleur) {
        n = 2;
    }
}

TCanvasRecouvrement::TCanvasRecouvrement(TCanvas& Cible, const TRecouvrement& Feuille)
    : m_cible(Cible), m_feuille(Feuille),
      // Two dots of rounding, and a viewer's chords: up to a pixel of the
      // coarsest picture the cells answer for.
      m_jeu(2 + std::ceil(static_cast<double>(Feuille.Resolution()) / Feuille.ResolutionVue()))
{
    // Starting from the target's own tools and pen position makes a caller that sets none of them
    // draw as it would have on the target.
    Pen = Cible.Pen;
    Brush = Cible.Brush;
    Font = Cible.Font;
    TextAlign = Cible.TextAlign;
    MoveTo(Cible.PenPos().X, Cible.PenPos().Y);
}

bool TCanvasRecouvrement::PenPlein() const
{
    // Dashed styles are drawn by pens one dot wide only.
    return Pen.Style == psSolid || (Pen.Style != psClear && Pen.Width > 1);
}

bool TCanvasRecouvrement::BrushPlein() const
{
    return Brush.Style == bsSolid;
}

// A dashed pen over a brush that is not solid still counts one colour: it can be left out over its
// own colour, but PenPlein keeps it from being recorded as covering.
TCanvasRecouvrement::TCouleurs TCanvasRecouvrement::CouleursPen() const
{
    TCouleurs c;
    if (Pen.Style == psClear)
        return c;
    c.Ajouter(Pen.Color);
    // The gaps of a dashed pen take a solid brush's colour.
    if (!PenPlein() && BrushPlein())
        c.Ajouter(Brush.Color);
    return c;
}

TCanvasRecouvrement::TCouleurs TCanvasRecouvrement::CouleursPenBrush() const
{
    TCouleurs c = CouleursPen();
    if (Brush.Style != bsClear)
        c.Ajouter(Brush.Color);
    return c;
}

// To be called just before each call passed on that depends on the tools. Shapes left out do not
// come here, so the target's pen, brush and font may lag behind this canvas's until then.
TCanvas& TCanvasRecouvrement::Cible()
{
    if (!(m_cible.Pen == Pen))
        m_cible.Pen = Pen;
    if (!(m_cible.Brush == Brush))
        m_cible.Brush = Brush;
    if (!(m_cible.Font == Font))
        m_cible.Font = Font;
    m_cible.TextAlign = TextAlign;
    return m_cible;
}

bool TCanvasRecouvrement::Envoyer(const std::vector<TFormeRecouvrement>& etendue, TCouleurs couleurs,
                                  const std::vector<TFormeRecouvrement>& sure)
{
    // A mode that combines with what is there paints colours of its own.
    if (Pen.Mode != pmCopy)
        couleurs.n = 2;
    // No colour means nothing is painted, as with a clear pen and a clear brush. The pen mode is
    // tested first, so in a combining mode even such a call is sent.
    if (couleurs.n == 0) {
        ++m_omis;
        return false;
    }
    auto grille = std::find_if(m_grilles.begin(), m_grilles.end(),
                               [&](const TGrille& g) { return couleurs.n == 1 && g.Couleur == couleurs.c; });
    if (grille != m_grilles.end()) {
        // The grid found moves to the front and the others keep their order, so the last one is
        // the least recently used. The iterator has to be set again, since its old place now holds
        // another grid.
        std::rotate(m_grilles.begin(), grille, grille + 1);
        grille = m_grilles.begin();
    }
    // Without a grid of its colour, only what lies off the sheet is left out.
    const TRecouvrement& cellules = grille != m_grilles.end() ? grille->Cellules : m_feuille;
    // All the shapes must be covered: one uncovered segment sends the whole polyline. An empty
    // list would pass this test, so callers give at least one shape.
    if (couleurs.n == 1
        && std::all_of(etendue.begin(), etendue.end(), [&](const TFormeRecouvrement& f) { return cellules.Couvert(f); })) {
        ++m_omis;
        return false;
    }
    // What the call may paint is cleared, not just what it surely paints, for a dot possibly
    // hidden can no longer be relied on. With several colours all the grids are cleared there.
    // This is done under a clip too, as part of the shape may still show.
    for (TGrille& g : m_grilles)
        if (couleurs.n != 1 || g.Couleur != couleurs.c)
            for (const TFormeRecouvrement& f : etendue)
                g.Cellules.Effacer(f);
    // Under a clip a shape may not paint all it claims, so nothing is recorded as covered.
    if (couleurs.n == 1 && !m_clip && !sure.empty()) {
        // Inserting or dropping a grid invalidates grille and may invalidate cellules, so neither
        // is used from here on. Either way the grid of this colour ends up at the front.
        if (grille == m_grilles.end()) {
            if (m_grilles.size() >= GrillesMax)
                m_grilles.pop_back();
            m_grilles.insert(m_grilles.begin(),
                             TGrille{couleurs.c, m_feuille});
        }
        for (const TFormeRecouvrement& f : sure)
            m_grilles.front().Cellules.Couvrir(f);
    }
    ++m_envoyes;
    return true;
}

void TCanvasRecouvrement::DoLine(TPointCanvas a, TPointCanvas b)
{
    const double demi = DemiPen(Pen);
    const TFormeRecouvrement trait = TFormeRecouvrement::Piste(a.X, a.Y, b.X, b.Y, demi);
    std::vector<TFormeRecouvrement> sure;
    // With a half width of 10 and a play of 4, the line is tested as a track of half width 14 and
    // recorded as one of 6. A pen one dot wide is narrower than the play and records nothing.
    if (PenPlein() && Pen.Width > 1)
        sure.push_back(trait.Elargie(-m_jeu));
    if (!Envoyer({trait.Elargie(m_jeu)}, CouleursPen(), sure))
        return;
    TCanvas& c = Cible();
    // The start is set each time because lines left out did not move the target's current point.
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

void TCanvasRecouvrement::DoPoly(const TPointCanvas* p, size_t n, bool ferme)
{
    // With no point there is no p[0] to read, and n - 1 would wrap around, so the call goes
    // straight to the target.
    if (n == 0) {
        ferme ? Cible().Polygon(std::span(p, n)) : Cible().Polyline(std::span(p, n));
        return;
    }
    const double demi = DemiPen(Pen);
    std::vector<TFormeRecouvrement> etendue, sure;
    TCouleurs couleurs;
    if (ferme) {
        // Filled even-odd: what it paints lies within its points' box.
        int32_t l = p[0].X, t = p[0].Y, r = p[0].X, b = p[0].Y;
        for (size_t i = 1; i < n; ++i) {
            l = std::min(l, p[i].X);
            r = std::max(r, p[i].X);
            t = std::min(t, p[i].Y);
            b = std::max(b, p[i].Y);
        }
        // No covered shape is given for a closed polygon: its box says where it may paint, not
        // where it surely does.
        etendue.push_back(Boite(l, t, r, b).Elargie(demi + m_jeu));
        couleurs = CouleursPenBrush();
    } else {
        const bool couvre = PenPlein() && Pen.Width > 1;
        // Four points give three segments. A single point still gives one, from the point to
        // itself, so that etendue is not empty.
        for (size_t i = 0; i + 1 < std::max<size_t>(n, 2); ++i) {
            const TPointCanvas a = p[i], b = p[std::min(i + 1, n - 1)];
            const TFormeRecouvrement trait = TFormeRecouvrement::Piste(a.X, a.Y, b.X, b.Y, demi);
            etendue.push_back(trait.Elargie(m_jeu));
            if (couvre)
                sure.push_back(trait.Elargie(-m_jeu));
        }
        couleurs = CouleursPen();
    }
    if (!Envoyer(etendue, couleurs, sure))
        return;
    ferme ? Cible().Polygon(std::span(p, n)) : Cible().Polyline(std::span(p, n));
}

void TCanvasRecouvrement::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    const TFormeRecouvrement boite = Boite(l, t, r, b);
    const TCouleurs couleurs = CouleursPenBrush();
    std::vector<TFormeRecouvrement> sure;
    // One colour here means a clear pen or a pen of the brush's colour. A red pen around a blue
    // brush makes two, so that rectangle is always sent and covers nothing.
    if (BrushPlein() && couleurs.n == 1)
        sure.push_back(boite.Elargie(-m_jeu));
    if (Envoyer({boite.Elargie(DemiPen(Pen) + m_jeu)}, couleurs, sure))
        Cible().Rectangle(l, t, r, b);
}

void TCanvasRecouvrement::FillRect(const TRectCanvas& r)
{
    const TFormeRecouvrement boite = Boite(r.Left, r.Top, r.Right, r.Bottom);
    TCouleurs couleurs;
    std::vector<TFormeRecouvrement> sure;
    // The pen's colour and width play no part here, though Envoyer still looks at its mode. With a
    // clear brush no colour is added.
    if (Brush.Style != bsClear)
        couleurs.Ajouter(Brush.Color);
    if (BrushPlein())
        sure.push_back(boite.Elargie(-m_jeu));
    if (Envoyer({boite.Elargie(m_jeu)}, couleurs, sure))
        Cible().FillRect(r);
}

void TCanvasRecouvrement::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    const TArcEllipse a = CalculerArc(l, t, r, b, 0, 0, 0, 0);
    const double rayon = std::max(a.Rx, a.Ry), jeu = JeuCourbe(rayon), demi = DemiPen(Pen);
    // Radii within a dot of each other allow a disc instead of the box, so the corners outside the
    // circle need not be covered for the call to be left out.
    const bool cercle = std::abs(a.Rx - a.Ry) <= 1;
    const TCouleurs couleurs = CouleursPenBrush();
    std::vector<TFormeRecouvrement> sure;
    // The circle inscribed in it is painted whole.
    if (BrushPlein() && couleurs.n == 1)
        sure.push_back(TFormeRecouvrement::Anneau(a.Cx, a.Cy, -1, std::min(a.Rx, a.Ry) - jeu));
    const TFormeRecouvrement etendue = cercle ? TFormeRecouvrement::Anneau(a.Cx, a.Cy, -1, rayon + demi + jeu)
                                              : Boite(l, t, r, b).Elargie(demi + jeu);
    if (Envoyer({etendue}, couleurs, sure))
        Cible().Ellipse(l, t, r, b);
}

void TCanvasRecouvrement::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    const TFormeRecouvrement boite = Boite(l, t, r, b);
    const double rx = std::abs(static_cast<double>(cx)) / 2, ry = std::abs(static_cast<double>(cy)) / 2;
    const double jeu = JeuCourbe(std::max(rx, ry));
    const TCouleurs couleurs = CouleursPenBrush();
    std::vector<TFormeRecouvrement> sure;
    // Its two rectangles clear of the rounded corners are painted whole.
    if (BrushPlein() && couleurs.n == 1) {
        // One keeps the full width and loses ry at top and bottom, the other keeps the full height
        // and loses rx at each side. For a box of 100 by 60 with cx = cy = 20, they are 100 by 40
        // and 80 by 60, before the play is taken off.
        TFormeRecouvrement large = boite, haute = boite;
        large.Y0 += ry;
        large.Y1 -= ry;
        haute.X0 += rx;
        haute.X1 -= rx;
        sure = {large.Elargie(-jeu), haute.Elargie(-jeu)};
    }
    if (Envoyer({boite.Elargie(DemiPen(Pen) + jeu)}, couleurs, sure))
        Cible().RoundRect(l, t, r, b, cx, cy);
}

void TCanvasRecouvrement::DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1,
                                int32_t x2, int32_t y2)
{
    const TArcEllipse a = CalculerArc(l, t, r, b, x1, y1, x2, y2);
    const double rayon = std::max(a.Rx, a.Ry), petit = std::min(a.Rx, a.Ry);
    const double jeu = JeuCourbe(rayon), demi = DemiPen(Pen);
    const bool cercle = rayon - petit <= 1;
    const bool arc = forme == TFormeArc::Arc;
    std::vector<TFormeRecouvrement> sure;
    TFormeRecouvrement etendue = Boite(l, t, r, b).Elargie(demi + jeu);
    // Only an arc leaves the middle unpainted, so only it gets a ring with a hole. The ring is
    // whole even for a partial arc: a quarter circle is left out only when the full ring is
    // covered.
    if (cercle)
        etendue = TFormeRecouvrement::Anneau(a.Cx, a.Cy, arc ? petit - demi - jeu : -1, rayon + demi + jeu);
    // A whole circle's ring.
    if (arc && cercle && a.Etendue >= 360 - 1e-6 && PenPlein() && Pen.Width > 1)
        sure.push_back(TFormeRecouvrement::Anneau(a.Cx, a.Cy, rayon - demi + jeu, petit + demi - jeu));
    if (!Envoyer({etendue}, arc ? CouleursPen() : CouleursPenBrush(), sure))
        return;
    TCanvas& c = Cible();
    switch (forme) {
    case TFormeArc::Arc: c.Arc(l, t, r, b, x1, y1, x2, y2); break;
    case TFormeArc::Pie: c.Pie(l, t, r, b, x1, y1, x2, y2); break;
    case TFormeArc::Chord: c.Chord(l, t, r, b, x1, y1, x2, y2); break;
    }
}

void TCanvasRecouvrement::TextOut(int32_t x, int32_t y, const std::string& texte)
{
    // An empty text has nothing to test or to clear, and goes to the target uncounted.
    if (!texte.empty()) {
        TCouleurs couleurs;
        couleurs.Ajouter(Font.Color);
        if (FondOpaque())
            couleurs.Ajouter(Brush.Color);
        // A text gives no covered shape, since its glyphs fill only part of the box, yet the whole
        // box is cleared in the other colours' grids.
        if (!Envoyer({BoiteTexte(Font, TextAlign, x, y, texte).Elargie(m_jeu)}, couleurs, {}))
            return;
    }
    Cible().TextOut(x, y, texte);
}

int32_t TCanvasRecouvrement::TextWidth(const std::string& texte)
{
    // Measuring depends on the font, so the target must be given this canvas's first.
    return Cible().TextWidth(texte);
}

int32_t TCanvasRecouvrement::TextHeight(const std::string& texte)
{
    return Cible().TextHeight(texte);
}

bool TCanvasRecouvrement::TexteHorsVue(int32_t x, int32_t y, const std::string& texte)
{
    return Cible().TexteHorsVue(x, y, texte);
}

void TCanvasRecouvrement::StretchDraw(const TRectCanvas& r, const TImage& image)
{
    TCouleurs couleurs;
    couleurs.n = 2;
    // The answer is not needed, as two colours are always sent. The call is made to clear the
    // picture's box from all the grids and to count it.
    Envoyer({Boite(r.Left, r.Top, r.Right, r.Bottom).Elargie(m_jeu)}, couleurs, {});
    Cible().StretchDraw(r, image);
}

TColor TCanvasRecouvrement::GetPixel(int32_t x, int32_t y)
{
    return m_cible.GetPixel(x, y);
}

void TCanvasRecouvrement::SetPixel(int32_t x, int32_t y, TColor c)
{
    TCouleurs couleurs;
    couleurs.Ajouter(c);
    if (Envoyer({Boite(x, y, x + 1, y + 1).Elargie(m_jeu)}, couleurs, {}))
        Cible().SetPixel(x, y, c);
}

void TCanvasRecouvrement::SetClipRect(const TRectCanvas& r)
{
    // Coverage recorded before the clip still holds, so shapes can go on being left out while it
    // is set.
    m_clip = true;
    m_cible.SetClipRect(r);
}

void TCanvasRecouvrement::ResetClip()
{
    m_clip = false;
    m_cible.ResetClip();
}
