// The canvas that leaves out the shapes painted over by shapes of their
// colour: which shapes reach the printer's canvas (a recorder here), by
// colour, order, pen and brush; and how many, for a drawing piled ever higher.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/CanvasEnregistreur.h"
#include "primitives/CanvasRecouvrement.h"

using namespace platform;

namespace {

using Dessin = std::function<void(TCanvas&)>;

// An A4 sheet at 600 dpi, its printable area's corner 100 dots in, for
// pictures of 150 dpi and more.
TRecouvrement Feuille()
{
    return TRecouvrement({-100, -100}, 4961, 7016, 600, 150);
}

// A disc of radius r (dots) around p, pen and brush of one colour.
void Disque(TCanvas& c, TPointCanvas p, int32_t r, TColor couleur)
{
    c.Pen = TPen{couleur, 1, psSolid, pmCopy};
    c.Brush = TBrush{couleur, bsSolid};
    c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
}

// A whole circle of radius r drawn with a pen of width w.
void Cercle(TCanvas& c, TPointCanvas p, int32_t r, int32_t w, TColor couleur)
{
    c.Pen = TPen{couleur, w, psSolid, pmCopy};
    c.Brush.Style = bsClear;
    c.Arc(p.X - r, p.Y - r, p.X + r, p.Y + r, p.X + r, p.Y, p.X + r, p.Y);
}

void Texte(TCanvas& c, TPointCanvas p, const std::string& texte, TColor couleur, TBrush fond)
{
    c.Font.Color = couleur;
    c.Font.Height = 60;
    c.Brush = fond;
    c.TextOut(p.X, p.Y, texte);
}

const TPointCanvas Centre{2000, 2000};

} // namespace

// Over a large red disc (1000 dots around Centre), a shape is left out only
// when all it may paint is that red over red, with nothing of another colour
// sent over it since.
TEST(CanvasRecouvrement, SeuleUneFormeDeLaCouleurSurLaCouleurEstLaissee)
{
    struct Cas {
        const char* nom;
        Dessin entre; // sent between the red disc and the shape
        Dessin forme;
        bool envoyee;
    };
    const Dessin rien = [](TCanvas&) {};
    const TBrush transparent{clWhite, bsClear};
    const std::vector<Cas> cas = {
        {"disque rouge dedans", rien, [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, false},
        {"cercle rouge épais dedans", rien, [](TCanvas& c) { Cercle(c, Centre, 500, 60, clRed); }, false},
        {"trait rouge épais dedans", rien,
         [](TCanvas& c) {
             c.Pen = TPen{clRed, 30, psSolid, pmCopy};
             c.MoveTo(1500, 1800);
             c.LineTo(2500, 2200);
         },
         false},
        {"texte rouge sur fond transparent", rien, [&](TCanvas& c) { Texte(c, Centre, "R12", clRed, transparent); },
         false},
        {"disque rouge deux fois", [](TCanvas& c) { Disque(c, Centre, 300, clRed); },
         [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, false},
        {"hors de la feuille", rien, [](TCanvas& c) { Disque(c, {-3000, 2000}, 300, clGreen); }, false},
        {"disque bleu dedans", rien, [](TCanvas& c) { Disque(c, Centre, 300, clBlue); }, true},
        {"disque rouge débordant", rien, [](TCanvas& c) { Disque(c, {2000, 2900}, 300, clRed); }, true},
        {"disque rouge sous un disque bleu peint entre", [](TCanvas& c) { Disque(c, {2100, 2000}, 100, clBlue); },
         [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, true},
        {"disque rouge loin d'un disque bleu peint entre", [](TCanvas& c) { Disque(c, {2900, 2000}, 50, clBlue); },
         [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, false},
        {"disque rouge sous un texte bleu écrit entre", [&](TCanvas& c) { Texte(c, Centre, "U1", clBlue, transparent); },
         [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, true},
        {"disque rouge sous une image", [](TCanvas& c) { c.StretchDraw({1900, 1900, 2100, 2100}, TImage{}); },
         [](TCanvas& c) { Disque(c, Centre, 300, clRed); }, true},
        {"disque rouge en mode xor", rien,
         [](TCanvas& c) {
             c.Pen = TPen{clRed, 1, psSolid, pmXor};
             c.Brush = TBrush{clRed, bsSolid};
             c.Ellipse(1700, 1700, 2300, 2300);
         },
         true},
        {"texte rouge sur fond blanc", rien, [](TCanvas& c) { Texte(c, Centre, "R12", clRed, {clWhite, bsSolid}); },
         true},
        {"trait rouge pointillé sur fond blanc", rien,
         [](TCanvas& c) {
             c.Pen = TPen{clRed, 1, psDot, pmCopy};
             c.Brush = TBrush{clWhite, bsSolid};
             c.MoveTo(1800, 2000);
             c.LineTo(2200, 2000);
         },
         true},
        {"rectangle rouge au contour bleu", rien,
         [](TCanvas& c) {
             c.Pen = TPen{clBlue, 1, psSolid, pmCopy};
             c.Brush = TBrush{clRed, bsSolid};
             c.Rectangle(1900, 1900, 2100, 2100);
         },
         true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TCanvasEnregistreur cible;
        TCanvasRecouvrement c(cible, Feuille());
        Disque(c, Centre, 1000, clRed);
        k.entre(c);
        const size_t avant = cible.Appels().size();
        k.forme(c);
        EXPECT_EQ(cible.Appels().size() > avant, k.envoyee);
        EXPECT_EQ(c.Envoyes(), cible.Appels().size());
    }
}

// What is sent under a red disc covers it only when it surely paints it all
// red: a hatched disc, a disc of a blue outline or a thin circle does not,
// nor a disc drawn while the drawing is clipped.
TEST(CanvasRecouvrement, CeQuiCouvre)
{
    struct Cas {
        const char* nom;
        Dessin dessous;
        bool couvre;
    };
    const std::vector<Cas> cas = {
        {"disque plein", [](TCanvas& c) { Disque(c, Centre, 1000, clRed); }, true},
        {"rectangle plein", [](TCanvas& c) {
             c.Pen = TPen{clRed, 1, psSolid, pmCopy};
             c.Brush = TBrush{clRed, bsSolid};
             c.Rectangle(1000, 1000, 3000, 3000);
         }, true},
        {"cercle épais", [](TCanvas& c) { Cercle(c, {1400, 2000}, 600, 400, clRed); }, true},
        {"disque hachuré",
         [](TCanvas& c) {
             c.Pen = TPen{clRed, 1, psSolid, pmCopy};
             c.Brush = TBrush{clRed, bsCross};
             c.Ellipse(1000, 1000, 3000, 3000);
         },
         false},
        {"disque au contour bleu",
         [](TCanvas& c) {
             c.Pen = TPen{clBlue, 1, psSolid, pmCopy};
             c.Brush = TBrush{clRed, bsSolid};
             c.Ellipse(1000, 1000, 3000, 3000);
         },
         false},
        {"cercle fin", [](TCanvas& c) { Cercle(c, Centre, 100, 1, clRed); }, false},
        {"disque découpé",
         [](TCanvas& c) {
             c.SetClipRect({0, 0, 4000, 4000});
             Disque(c, Centre, 1000, clRed);
             c.ResetClip();
         },
         false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TCanvasEnregistreur cible;
        TCanvasRecouvrement c(cible, Feuille());
        k.dessous(c);
        const size_t avant = cible.Appels().size();
        Disque(c, Centre, 100, clRed);
        EXPECT_EQ(cible.Appels().size() == avant, k.couvre);
    }
}

// Thick circles, lines and texts of one colour piled at random over a few
// centimetres, on a sheet that the pile overflows: past the first few
// hundred, nothing more reaches the printer, however many come.
TEST(CanvasRecouvrement, UnDessinEntasseEnvoieUnNombreBorne)
{
    auto envoyes = [](int n) {
        std::mt19937 alea(7);
        auto au = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
        TCanvasEnregistreur cible;
        TCanvasRecouvrement c(cible, TRecouvrement({800, 800}, 1000, 1000, 600, 150));
        for (int i = 0; i < n; ++i) {
            const TPointCanvas p{au(1000, 1600), au(1000, 1600)};
            Cercle(c, p, au(150, 500), 60, clGreen);
            c.Pen = TPen{clGreen, 40, psSolid, pmCopy};
            c.MoveTo(p.X - 300, p.Y);
            c.LineTo(p.X + 300, p.Y + au(-300, 300));
            Texte(c, {p.X - 100, p.Y}, "R" + std::to_string(i), clGreen, {clWhite, bsClear});
        }
        EXPECT_EQ(c.Envoyes() + c.Omis(), size_t(3 * n));
        return c.Envoyes();
    };
    const size_t mille = envoyes(1000), huitMille = envoyes(8000);
    EXPECT_LT(mille, 700u);
    EXPECT_LE(huitMille, mille + 10);
}
