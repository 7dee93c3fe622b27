/*
 * Draws vertical text, dotted lines and numbers set digit by digit on a canvas. A dotted line is
 * cut into dashes by PourTiretsPointille, which knows nothing of the canvas and hands each one to
 * a callback; a centred number is turned into a left position and passed to the left-aligned
 * routine. Pen style, brush style and text alignment stay on the canvas as set here, so a caller
 * that needs its own must set them again.
 */
#include "primitives/DessinCanvas.h"

#include <cmath>

#include "foundation/Geometrie.h"
#include "platform/Conversions.h"
#include "primitives/FontVerticale.h"

using namespace platform;

void DessinerTexteVertical(TCanvas& Canvas, TPoint P, const std::string& Texte, const std::string& NomPolice,
                           uint8_t Style, int32_t Hauteur, int32_t Couleur, int32_t Align, int32_t Methode)
{
    if (Methode == 1) {
        // The whole font is replaced for this one text, then put back. The colour is that of the
        // canvas's font here; Couleur serves the two bitmap methods, and Align this one alone.
        const TFont garde = Canvas.Font;
        TFontVerticale f(NomPolice, garde.Color, Hauteur, Style);
        Canvas.Font = f;
        Canvas.Brush.Style = bsClear;
        Canvas.TextAlign = Align;
        Canvas.TextOut(P.X, P.Y, Texte);
        Canvas.Font = garde;
        return;
    }
    if (Methode != 2 && Methode != 3)
        return;
    const TFontVerticale f(NomPolice, Couleur, Hauteur, Style);
    // Measured unturned: the picture is as wide as the text is high.
    const TTailleTexte taille = MesurerTexte(f, Texte);
    const int32_t largeur = taille.Hauteur;
    const int32_t hauteur = taille.Largeur;
    if (largeur <= 0 || hauteur <= 0)
        return;
    auto bitmap = CreerBitmapCanvas(largeur, hauteur);
    bitmap->Brush = {clWhite, bsSolid};
    bitmap->FillRect({0, 0, largeur, hauteur});
    bitmap->Font = f;
    bitmap->Brush.Style = bsClear;
    bitmap->TextAlign = AlignDroite | AlignHaut;
    bitmap->TextOut(0, 0, Texte);
    // Method 2 puts down the whole picture, white ground included; method 3 copies only the text's
    // pixels, leaving the drawing visible between the strokes.
    if (Methode == 2) {
        Canvas.StretchDraw({P.X, P.Y, P.X + largeur, P.Y + hauteur}, bitmap->Image());
        return;
    }
    const TImage image = bitmap->Image();
    // The mask drops the top byte, so alpha plays no part in the comparison; a pixel of any other
    // shade is not copied.
    const uint32_t cible = CouleurVersArgb(Couleur) & 0xFFFFFFu;
    for (int32_t y = 0; y < image.Hauteur; ++y)
        for (int32_t x = 0; x < image.Largeur; ++x)
            if ((image.Pixel(x, y) & 0xFFFFFFu) == cible)
                Canvas.SetPixel(P.X + x, P.Y + y, Couleur);
}

int32_t TiretPointille(int32_t Facteur, int32_t LargeurPlume)
{
    const int32_t tiret = MultiplierVerifie(Facteur, LargeurPlume);
    // At least 1, since PourTiretsPointille divides by the dash: factor 3 with a pen of width 0
    // gives 1, with width 2 gives 6.
    return tiret == 0 ? 1 : tiret;
}

void PourTiretsPointille(TPoint A, TPoint B, int32_t Tiret, const std::function<void(TPoint, TPoint)>& Tirer)
{
    const double dx = static_cast<double>(B.X) - A.X, dy = static_cast<double>(B.Y) - A.Y;
    const double longueur = std::sqrt(dx * dx + dy * dy);
    // One period is a dash and a gap of the same length. For a length of 100 and a dash of 10, n =
    // 5: dashes start at 0, 20, 40, 60 and 80, the last ending at 90. A segment shorter than about
    // one dash gives n = 0 and draws nothing.
    const int32_t n = Round(longueur / (2.0 * Tiret));
    if (n <= 0)
        return;
    const double alpha = GetAlpha(A, B);
    const double c = std::cos(alpha), s = std::sin(alpha);
    for (int32_t i = 0; i < n; ++i) {
        // Each start is reckoned from A, so rounding does not build up along the line; the end is
        // reckoned from the rounded start, which keeps the dashes alike.
        const int32_t sx = Round(A.X + 2.0 * i * Tiret * c);
        const int32_t sy = Round(A.Y + 2.0 * i * Tiret * s);
        Tirer({sx, sy}, {Round(sx + Tiret * c), Round(sy + Tiret * s)});
    }
}

void DessinerPointille(TCanvas& Canvas, TPoint A, TPoint B, int32_t Facteur)
{
    const int32_t tiret = TiretPointille(Facteur, Canvas.Pen.Width);
    // The gaps come from the separate strokes; a dashed pen would break up each dash again.
    Canvas.Pen.Style = psSolid;
    PourTiretsPointille(A, B, tiret, [&Canvas](TPoint a, TPoint b) {
        Canvas.MoveTo(a.X, a.Y);
        Canvas.LineTo(b.X, b.Y);
    });
}

void EcrireNombreParChiffres(platform::TCanvas& Canvas, int32_t X, int32_t Haut, const std::string& Chiffres)
{
    using namespace platform;
    if (Chiffres.size() <= 1) {
        Canvas.TextAlign = AlignCentre | AlignHaut;
        Canvas.TextOut(X, Haut, Chiffres);
        return;
    }
    EcrireNombreParChiffresGauche(Canvas, X - Canvas.TextWidth(Chiffres) / 2, Haut, Chiffres);
}

// enVue holds one flag per character, null showing them all; its first entry is read even when
// Chiffres is empty. A hidden digit keeps its room, so the others do not move. The text is cut
// byte by byte, which suits digits but would split a multi-byte character.
void EcrireNombreParChiffresGauche(platform::TCanvas& Canvas, int32_t X, int32_t Haut, const std::string& Chiffres,
                                   const uint8_t* enVue)
{
    using namespace platform;
    Canvas.TextAlign = AlignGauche | AlignHaut;
    if (Chiffres.size() <= 1) {
        if (!enVue || enVue[0])
            Canvas.TextOut(X, Haut, Chiffres);
        return;
    }
    std::string chiffre(1, ' ');
    for (size_t i = 0; i < Chiffres.size(); ++i) {
        if (enVue && !enVue[i])
            continue;
        chiffre[0] = Chiffres[i];
        // The width of the digits before it as the whole number lays them out
        // (its total rounded once), not a sum of rounded widths.
        const int32_t avant = i == 0 ? 0 : Canvas.TextWidth(Chiffres.substr(0, i));
        Canvas.TextOut(X + avant, Haut, chiffre);
    }
}
