/*
 * Turns pins, name bars, pictograms and cross-reference tables into lists of points and texts in
 * device pixels, leaving the drawing itself to a separate last step. The sizes from MarquesBroche
 * feed FiguresBroche, and TracerFigures is the one function here that touches a canvas.
 * TextesTableau also stores the number of rows it used in the symbol's table, so a caller that
 * passes this count on to FiguresTableau has to work out the texts before the lines. An unknown
 * direction or kind gives an empty result rather than an error.
 */
#include "schematic/model/GeometrieSymbole.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"

using platform::Round;
using platform::TPointCanvas;

namespace {

TFigureSymbole Traits(std::initializer_list<TPointCanvas> points)
{
    return {TFigureSymbole::Traits, points};
}

bool Genre(const TBroche& B, TGenreBroche g)
{
    return B.Genre == static_cast<uint8_t>(g);
}

} // namespace

TMarquesBroche MarquesBroche(double pas, int32_t taille)
{
    // At 10 pixels per millimetre and size step 4 this gives 5, 20 and 15 pixels, each rounded
    // once from the exact product.
    return {Round(taille * pas / 8), Round(taille * pas / 2), Round(taille * 3 * pas / 8)};
}

// T is the free tip; the body's edge lies L pixels away, at ty + L for haut and at tx - L for
// droite. The figures come in drawing order, and a pin of kind neglc passes both tests below, so
// it gets the negation mark and the chevron.
TFigures FiguresBroche(TPointCanvas T, int32_t L, const TBroche& B, const TMarquesBroche& m)
{
    TFigures f;
    const int32_t tx = T.X, ty = T.Y;
    switch (B.Sens) {
    case haut: f.push_back(Traits({{tx, ty}, {tx, ty + L}})); break;
    case bas: f.push_back(Traits({{tx, ty}, {tx, ty - L}})); break;
    case droite: f.push_back(Traits({{tx, ty}, {tx - L, ty}})); break;
    case gauche: f.push_back(Traits({{tx, ty}, {tx + L, ty}})); break;
    default: break;
    }
    if (Genre(B, TGenreBroche::negat) || Genre(B, TGenreBroche::neglc)) {
        // The mark takes the last n pixels before the body: with L = 50 and n = 20, c is 30, so it
        // starts 30 pixels from the tip and ends level with the body's edge.
        const int32_t n = m.Negation, c = L - n;
        if (B.TypeF == sortie) {
            // An output's negation is one oblique stroke to the body's end.
            switch (B.Sens) {
            case haut: f.push_back(Traits({{tx, ty + c}, {tx - n, ty + L}})); break;
            case bas: f.push_back(Traits({{tx + n, ty - L}, {tx, ty - c}})); break;
            case droite: f.push_back(Traits({{tx - L, ty - n}, {tx - c, ty}})); break;
            case gauche: f.push_back(Traits({{tx + c, ty}, {tx + L, ty - n}})); break;
            default: break;
            }
        } else {
            // Here the two strokes close a small triangle whose third side is the pin's own last n
            // pixels.
            switch (B.Sens) {
            case haut: f.push_back(Traits({{tx, ty + c}, {tx + n, ty + c}, {tx, ty + L}})); break;
            case bas: f.push_back(Traits({{tx, ty - c}, {tx - n, ty - c}, {tx, ty - L}})); break;
            case droite: f.push_back(Traits({{tx - c, ty}, {tx - c, ty - n}, {tx - L, ty}})); break;
            case gauche: f.push_back(Traits({{tx + L, ty}, {tx + c, ty - n}, {tx + c, ty}})); break;
            default: break;
            }
        }
    }
    if (Genre(B, TGenreBroche::clock) || Genre(B, TGenreBroche::neglc)) {
        // The chevron stands on the body's edge, 2w wide, and points w pixels into the body, so it
        // never covers the negation mark on the tip side.
        const int32_t w = m.Horloge;
        switch (B.Sens) {
        case haut: f.push_back(Traits({{tx - w, ty + L}, {tx, ty + L + w}, {tx + w, ty + L}})); break;
        case bas: f.push_back(Traits({{tx - w, ty - L}, {tx, ty - L - w}, {tx + w, ty - L}})); break;
        case droite: f.push_back(Traits({{tx - L, ty + w}, {tx - L - w, ty}, {tx - L, ty - w}})); break;
        case gauche: f.push_back(Traits({{tx + L, ty - w}, {tx + L + w, ty}, {tx + L, ty + w}})); break;
        default: break;
        }
    }
    return f;
}

TFigureSymbole BarreNomBroche(TPointCanvas A, int32_t W, uint8_t sens, bool vertical)
{
    const int32_t px = A.X, py = A.Y;
    if (!vertical) {
        switch (sens) {
        case haut:
        // The name is centred on A here, and the halves are whole divisions: W = 7 gives 3 pixels
        // on each side.
        case bas: return Traits({{px - W / 2, py}, {px + W / 2, py}});
        case droite: return Traits({{px, py}, {px - W, py}});
        case gauche: return Traits({{px, py}, {px + W, py}});
        // A figure without points is a valid result: TracerFigures skips it.
        default: return {};
        }
    }
    switch (sens) {
    case haut: return Traits({{px, py + W}, {px, py}});
    case bas: return Traits({{px, py - W}, {px, py}});
    case droite:
    case gauche: return Traits({{px, py - W / 2}, {px, py + W / 2}});
    default: return {};
    }
}

TFigures FiguresMiniDessin(TPointCanvas O, int32_t H, uint8_t dessin)
{
    // Kept fractional so that heights not divisible by ten keep their proportions: H = 24 gives
    // 2.4 pixels a step, so 3 steps are 7 pixels and 7 steps are 17.
    const double u = H / 10.0;
    // k steps of the grid, each rounded on its own.
    auto P = [&](int kx, int ky) { return TPointCanvas{O.X + Round(kx * u), O.Y + Round(ky * u)}; };
    switch (dessin) {
    case mdTrigger: return {Traits({P(10, 0), P(3, 0), P(3, 10)}), Traits({P(0, 10), P(7, 10), P(7, 0)})};
    case mdTriangle1: return {Traits({P(0, 0), P(10, 5), P(0, 10), P(0, 0)})};
    case mdTriangle2: return {Traits({P(10, 0), P(0, 5), P(10, 10), P(10, 0)})};
    case mdOu:
        return {Traits({P(0, 0), P(6, 4), P(0, 8)}), Traits({P(2, 10), P(8, 6)}), Traits({P(10, 0), P(10, 10)})};
    case mdC_O: return {Traits({P(0, 10), P(10, 10)}), Traits({P(5, 10), P(10, 5), P(5, 0), P(0, 5), P(5, 10)})};
    case md3etat: return {Traits({P(0, 0), P(10, 0), P(5, 5), P(0, 0)})};
    case mdAna:
        // The arc goes counter-clockwise from the right side of its box to the left, hence over
        // the top, and joins the upper ends of the two legs.
        return {Traits({P(0, 10), P(0, 5)}), Traits({P(10, 10), P(10, 5)}),
                {TFigureSymbole::Arc, {P(0, 0), P(10, 10), P(10, 5), P(0, 5)}}};
    case mdNum:
        return {Traits({P(2, 10), P(5, 0)}), Traits({P(5, 10), P(8, 0)}), Traits({P(0, 4), P(10, 4)}),
                Traits({P(0, 7), P(10, 7)})};
    case mdInfini:
        // Reaches 32 steps across, so this drawing is 3.2 times as wide as H; the others stay
        // within 10 steps.
        return {Traits({P(0, 0), P(7, 5), P(0, 10), P(0, 0)}), {TFigureSymbole::Ellipse, {P(12, 0), P(22, 10)}},
                {TFigureSymbole::Ellipse, {P(22, 0), P(32, 10)}}};
    default: return {};
    }
}

TFiguresTableau FiguresTableau(TPointCanvas O, int32_t H, int32_t demi, int32_t nbY, uint8_t affichage, bool listeEnL)
{
    TFiguresTableau t;
    if (affichage == aCroix || affichage == aTableau) {
        // nbY includes the title row: the axis crosses the titles too, and the horizontal line
        // below, at O.Y + H, parts them from the entries.
        t.Traits.push_back(Traits({O, {O.X, O.Y + nbY * H}}));
        t.Traits.push_back(Traits({{O.X - demi, O.Y + H}, {O.X + demi, O.Y + H}}));
        if (affichage == aTableau) {
            t.Cadre = true;
            t.Rectangle = {O.X - demi, O.Y, O.X + demi, O.Y + nbY * H};
        }
    } else if (affichage == aListe && listeEnL) {
        t.Traits.push_back(Traits({O, {O.X, O.Y + nbY * H}}));
        t.Traits.push_back(Traits({O, {O.X + demi, O.Y}}));
    }
    return t;
}

std::vector<TTexteTableau> TextesTableau(const TSymbole& S, TPointCanvas O, int32_t H, double ecart,
                                         bool placesSeules)
{
    const TTabSymbole& tab = S.RefCroise.Tableau;
    std::vector<TTexteTableau> r;
    const int32_t gauche = Round(O.X - ecart), droite = Round(O.X + ecart);
    switch (S.RefCroise.Affichage) {
    case aCroix:
    case aTableau: {
        r.push_back({2, {gauche, O.Y}, tab.NO});
        r.push_back({0, {droite, O.Y}, tab.NC});
        // The two columns fill independently. Three entries on the left and one on the right take
        // rows 1 to 3 and row 1, and nbY becomes max(3, 1) + 1 = 4.
        int32_t i = 0, j = 0;
        auto ligne = [&](uint8_t typNoNc, const std::string& texte) {
            // The increment comes before the product because row 0 holds the titles. Whatever is
            // not pNC goes to the left column.
            if (typNoNc == pNC) r.push_back({0, {droite, O.Y + ++j * H}, texte});
            else r.push_back({2, {gauche, O.Y + ++i * H}, texte});
        };
        for (int k = 0; k < S.LRe.Count(); ++k) {
            const TRefCroise& e = *S.Ref(k);
            if (placesSeules && e.Libre) continue;
            if (e.Contacts.Plusieur) {
                for (int c = 0; c < e.Contacts.LCt.Count(); ++c) {
                    const TContact& ct = *e.Contact(c);
                    ligne(ct.TypNoNc, placesSeules ? ct.Position : ct.Borne);
                }
            } else {
                // An entry without several contacts writes its position in both modes;
                // placesSeules then only decides whether a free entry is left out.
                ligne(e.Esclave.TypNoNc, e.Esclave.Position);
            }
        }
        // Written through a const reference: the call updates the symbol's table even though S is
        // const. The default case leaves the old count in place.
        tab.nbY = std::max(i, j) + 1;
        break;
    }
    case aListe: {
        int32_t k = 0;
        for (int e = 0; e < S.LRe.Count(); ++e) {
            const TRefCroise& ref = *S.Ref(e);
            if (placesSeules && ref.Libre) continue;
            // k advances only for entries that are kept, so skipped ones leave no blank row. A
            // list has no title row, hence no + 1 in its count.
            r.push_back({0, {O.X, O.Y + k++ * H}, ref.Esclave.Position});
        }
        tab.nbY = k;
        break;
    }
    default: break;
    }
    return r;
}

void TracerFigures(platform::TCanvas& Canvas, const TFigures& figures)
{
    for (const TFigureSymbole& f : figures) {
        const auto& p = f.Points;
        switch (f.Genre) {
        case TFigureSymbole::Traits:
            // Leaves the switch, not the loop: the figures after an empty one are still drawn.
            if (p.empty()) break;
            Canvas.MoveTo(p[0].X, p[0].Y);
            for (size_t i = 1; i < p.size(); ++i) Canvas.LineTo(p[i].X, p[i].Y);
            break;
        // An arc must hold four points (two box corners, start, end) and an ellipse two; they are
        // read by position.
        case TFigureSymbole::Arc: Canvas.Arc(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
        case TFigureSymbole::Ellipse: Canvas.Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
        }
    }
}
