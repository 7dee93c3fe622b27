#include "schematic/model/CanvasExt_QB_DR0.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

TParamExtQBDR ParamExtQBDR;

namespace {

bool Genre(const TBroche& B, TGenreBroche g) { return B.Genre == static_cast<uint8_t>(g); }

// The pen of pins, marks, bars and small drawings: a quarter of a millimetre
// at the thickness factor.
int32_t LargeurTrait()
{
    return Round(ParamExtCAO.Pas * ParamExtCAO.Trait / 4);
}

void Trait(TCanvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Strokes through the points, each from the one before.
void Traits(TCanvas& c, std::initializer_list<TPointCanvas> points)
{
    auto p = points.begin();
    c.MoveTo(p->X, p->Y);
    for (++p; p != points.end(); ++p) c.LineTo(p->X, p->Y);
}

} // namespace

void DessinerBrocheExt(TCanvas& Canvas, const TBroche& B, const TSymbole& S)
{
    if (B.EstAlim() && !S.Divers.AfficherAlim) return;
    const double s = ParamExtCAO.Pas;
    const int32_t t = S.Divers.Taille;
    const int32_t couleur = CouleurExt(ParamExtQBDR.Broche.Color);
    Canvas.Pen.Color = couleur;
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    Canvas.Brush.Color = couleur;
    Canvas.Brush.Style = bsSolid;
    const TPoint T = GrilleExt(B.Pos);
    const int32_t tx = T.X, ty = T.Y;
    const int32_t L = Conversion_100mm_Ext(B.Long);

    if (ParamExtQBDR.Broche.Carre) {
        const int32_t h = Round(t * s / 8);
        Canvas.Rectangle(tx - h, ty - h, tx + h, ty + h);
    }
    switch (B.Sens) {
    case haut: Trait(Canvas, tx, ty, tx, ty + L); break;
    case bas: Trait(Canvas, tx, ty, tx, ty - L); break;
    case droite: Trait(Canvas, tx, ty, tx - L, ty); break;
    case gauche: Trait(Canvas, tx, ty, tx + L, ty); break;
    default: break;
    }

    if (Genre(B, TGenreBroche::negat) || Genre(B, TGenreBroche::neglc)) {
        const int32_t n = Round(t * s / 2);
        const int32_t c = L - n;
        if (B.TypeF == sortie) {
            switch (B.Sens) {
            case haut: Trait(Canvas, tx, ty + c, tx - n, ty + L); break;
            case bas: Trait(Canvas, tx + n, ty - L, tx, ty - c); break;
            case droite: Trait(Canvas, tx - L, ty - n, tx - c, ty); break;
            case gauche: Trait(Canvas, tx + c, ty, tx + L, ty - n); break;
            default: break;
            }
        } else {
            switch (B.Sens) {
            case haut: Traits(Canvas, {{tx, ty + c}, {tx + n, ty + c}, {tx, ty + L}}); break;
            case bas: Traits(Canvas, {{tx, ty - c}, {tx - n, ty - c}, {tx, ty - L}}); break;
            case droite: Traits(Canvas, {{tx - c, ty}, {tx - c, ty - n}, {tx - L, ty}}); break;
            case gauche: Traits(Canvas, {{tx + L, ty}, {tx + c, ty - n}, {tx + c, ty}}); break;
            default: break;
            }
        }
    }
    if (Genre(B, TGenreBroche::clock) || Genre(B, TGenreBroche::neglc)) {
        const int32_t w = Round(t * 3 * s / 8);
        switch (B.Sens) {
        case haut: Traits(Canvas, {{tx - w, ty + L}, {tx, ty + L + w}, {tx + w, ty + L}}); break;
        case bas: Traits(Canvas, {{tx - w, ty - L}, {tx, ty - L - w}, {tx + w, ty - L}}); break;
        case droite: Traits(Canvas, {{tx - L, ty + w}, {tx - L - w, ty}, {tx - L, ty - w}}); break;
        case gauche: Traits(Canvas, {{tx + L, ty - w}, {tx + L + w, ty}, {tx + L, ty + w}}); break;
        default: break;
        }
    }

    if (ParamExtQBDR.SansTextes) return;
    if (S.Divers.AfficherNomBroche) DessinerNomBrocheExt(Canvas, B);
    if (S.Divers.AfficherNumeroBroche) DessinerNumBrocheExt(Canvas, B);
}

void DessinerNomBrocheExt(TCanvas& Canvas, const TBroche& B)
{
    Canvas.Brush.Style = bsClear;
    const TPoint P = GrilleExt(B.PosNom);
    const TPolice& f = B.PoliceNom;
    const bool vertical = f.Angle != 0;
    if (vertical) {
        const int32_t align = B.Sens == haut ? 2 : B.Sens == bas ? 0 : 6;
        Canvas.Font.Color = CouleurExt(f.Color);
        DessinerTexteVerticalExt(Canvas, P, B.Nom, f.Nom, f.Style, f.Haut, CouleurExt(f.Color), align);
    } else {
        AffecterPoliceHoriExt(Canvas, f);
        Canvas.TextAlign = B.Sens == droite ? 2 : B.Sens == gauche ? 0 : 6;
        Canvas.TextOut(P.X, P.Y, B.Nom);
    }
    if (!Genre(B, TGenreBroche::negat) && !Genre(B, TGenreBroche::neglc)) return;

    // The inversion bar over the name.
    AffecterPoliceHoriExt(Canvas, f);
    const int32_t W = Canvas.TextWidth(B.Nom);
    Canvas.Pen.Color = CouleurExt(f.Color);
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    const int32_t px = P.X, py = P.Y;
    if (!vertical) {
        switch (B.Sens) {
        case haut:
        case bas: Trait(Canvas, px - W / 2, py, px + W / 2, py); break;
        case droite: Trait(Canvas, px, py, px - W, py); break;
        case gauche: Trait(Canvas, px, py, px + W, py); break;
        default: break;
        }
    } else {
        switch (B.Sens) {
        case haut: Trait(Canvas, px, py + W, px, py); break;
        case bas: Trait(Canvas, px, py - W, px, py); break;
        case droite:
        case gauche: Trait(Canvas, px, py - W / 2, px, py + W / 2); break;
        default: break;
        }
    }
}

void DessinerNumBrocheExt(TCanvas& Canvas, const TBroche& B)
{
    Canvas.Brush.Style = bsClear;
    const TPoint P = GrilleExt(B.PosNum);
    const TPolice& f = B.PoliceNum;
    if (f.Angle != 0) {
        Canvas.Font.Color = CouleurExt(f.Color);
        DessinerTexteVerticalExt(Canvas, P, B.Num, f.Nom, f.Style, f.Haut, CouleurExt(f.Color), 0);
    } else {
        AffecterPoliceHoriExt(Canvas, f);
        Canvas.TextAlign = 0;
        Canvas.TextOut(P.X, P.Y, B.Num);
    }
}

void DessinerChampExt(TCanvas& Canvas, const TSymbole& S, int i)
{
    const TChamp& c = S.Champ.at(static_cast<size_t>(i));
    Canvas.Font.Color = CouleurExt(c.Police.Color);
    const TPoint P = GrilleExt(c.Pos);
    Canvas.Brush.Style = bsClear;
    std::string texte = c.Text;
    if (i == 1 && S.HasPorte()) texte += S.TextPorteActive();
    if (c.Police.Angle == 90) {
        DessinerTexteVerticalExt(Canvas, P, texte, c.Police.Nom, c.Police.Style, c.Police.Haut, CouleurExt(c.Police.Color),
                                 c.Align);
    } else {
        AffecterPoliceHoriExt(Canvas, c.Police);
        Canvas.TextAlign = c.Align;
        Canvas.TextOut(P.X, P.Y, texte);
    }
}

void DessinerMiniDessinExt(TCanvas& Canvas, const TMiniDessin& M)
{
    const int32_t couleur = CouleurExt(ParamExtQBDR.Mini_Color);
    Canvas.Pen.Color = couleur;
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    Canvas.Brush.Style = bsClear;
    const TPoint O = GrilleExt(M.Pos);
    const int32_t x0 = O.X, y0 = O.Y;
    const int32_t H = Conversion_100mm_Ext(M.Taille.Y);
    if (M.Dessin == mdTexte) {
        if (ParamExtQBDR.SansTextes)
            return;
        Canvas.Font.Name = "varnosti cao";
        Canvas.Font.Style = 0;
        Canvas.Font.Color = couleur;
        Canvas.Font.Height = H;
        Canvas.Font.Escapement = 0;
        Canvas.TextAlign = 0;
        Canvas.TextOut(x0, y0, M.Text);
        return;
    }
    const double u = H / 10.0;
    // k steps of the grid, each rounded on its own.
    auto X = [&](int k) { return x0 + Round(k * u); };
    auto Y = [&](int k) { return y0 + Round(k * u); };
    switch (M.Dessin) {
    case mdTrigger:
        Traits(Canvas, {{X(10), Y(0)}, {X(3), Y(0)}, {X(3), Y(10)}});
        Traits(Canvas, {{X(0), Y(10)}, {X(7), Y(10)}, {X(7), Y(0)}});
        break;
    case mdTriangle1: Traits(Canvas, {{X(0), Y(0)}, {X(10), Y(5)}, {X(0), Y(10)}, {X(0), Y(0)}}); break;
    case mdTriangle2: Traits(Canvas, {{X(10), Y(0)}, {X(0), Y(5)}, {X(10), Y(10)}, {X(10), Y(0)}}); break;
    case mdOu:
        Traits(Canvas, {{X(0), Y(0)}, {X(6), Y(4)}, {X(0), Y(8)}});
        Traits(Canvas, {{X(2), Y(10)}, {X(8), Y(6)}});
        Traits(Canvas, {{X(10), Y(0)}, {X(10), Y(10)}});
        break;
    case mdC_O:
        Traits(Canvas, {{X(0), Y(10)}, {X(10), Y(10)}});
        Traits(Canvas, {{X(5), Y(10)}, {X(10), Y(5)}, {X(5), Y(0)}, {X(0), Y(5)}, {X(5), Y(10)}});
        break;
    case md3etat: Traits(Canvas, {{X(0), Y(0)}, {X(10), Y(0)}, {X(5), Y(5)}, {X(0), Y(0)}}); break;
    case mdAna:
        Traits(Canvas, {{X(0), Y(10)}, {X(0), Y(5)}});
        Traits(Canvas, {{X(10), Y(10)}, {X(10), Y(5)}});
        Canvas.Arc(X(0), Y(0), X(10), Y(10), X(10), Y(5), X(0), Y(5));
        break;
    case mdNum:
        Traits(Canvas, {{X(2), Y(10)}, {X(5), Y(0)}});
        Traits(Canvas, {{X(5), Y(10)}, {X(8), Y(0)}});
        Traits(Canvas, {{X(0), Y(4)}, {X(10), Y(4)}});
        Traits(Canvas, {{X(0), Y(7)}, {X(10), Y(7)}});
        break;
    case mdInfini:
        Traits(Canvas, {{X(0), Y(0)}, {X(7), Y(5)}, {X(0), Y(10)}, {X(0), Y(0)}});
        Canvas.Ellipse(X(12), Y(0), X(22), Y(10));
        Canvas.Ellipse(X(22), Y(0), X(32), Y(10));
        break;
    default: break;
    }
}

namespace {

// Writes the entries of the table; placesSeules keeps the placed entries only
// and writes the contacts' positions, otherwise their terminals.
void EcrireEntrees(TCanvas& Canvas, const TSymbole& S, bool placesSeules)
{
    const TTabSymbole& tab = S.RefCroise.Tableau;
    const double s = ParamExtCAO.Pas;
    AffecterPoliceHoriExt(Canvas, tab.Police);
    Canvas.Brush.Style = bsClear;
    const int32_t a = Conversion_100mm_Ext(tab.Police.Haut);
    const TPoint O = GrilleExt(tab.Pos);
    const int32_t gauche = Round(O.X - s), droite = Round(O.X + s);
    auto ecrire = [&Canvas](int32_t align, int32_t x, int32_t y, const std::string& texte) {
        Canvas.TextAlign = align;
        Canvas.TextOut(x, y, texte);
    };
    switch (S.RefCroise.Affichage) {
    case aCroix:
    case aTableau: {
        ecrire(2, gauche, O.Y, tab.NO);
        ecrire(0, droite, O.Y, tab.NC);
        int32_t i = 0, j = 0;
        auto ligne = [&](uint8_t typNoNc, const std::string& texte) {
            if (typNoNc == pNC) ecrire(0, droite, O.Y + ++j * a, texte);
            else ecrire(2, gauche, O.Y + ++i * a, texte);
        };
        for (int k = 0; k < S.LRe.Count(); ++k) {
            const TRefCroise& r = *S.Ref(k);
            if (placesSeules && r.Libre) continue;
            if (r.Contacts.Plusieur) {
                for (int c = 0; c < r.Contacts.LCt.Count(); ++c) {
                    const TContact& ct = *r.Contact(c);
                    ligne(ct.TypNoNc, placesSeules ? ct.Position : ct.Borne);
                }
            } else {
                ligne(r.Esclave.TypNoNc, r.Esclave.Position);
            }
        }
        tab.nbY = std::max(i, j) + 1;
        break;
    }
    case aListe: {
        int32_t k = 0;
        for (int e = 0; e < S.LRe.Count(); ++e) {
            const TRefCroise& r = *S.Ref(e);
            if (placesSeules && r.Libre) continue;
            ecrire(0, O.X, O.Y + k++ * a, r.Esclave.Position);
        }
        break;
    }
    default: break;
    }
}

} // namespace

void DessinerTabRefCroise1(TCanvas& Canvas, const TSymbole& S)
{
    EcrireEntrees(Canvas, S, true);
}

void DessinerTabRefCroise3(TCanvas& Canvas, const TSymbole& S)
{
    EcrireEntrees(Canvas, S, false);
}

void DessinerTabRefCroise2(TCanvas& Canvas, const TSymbole& S)
{
    const uint8_t aff = S.RefCroise.Affichage;
    if (aff != aCroix && aff != aTableau) return;
    const TTabSymbole& tab = S.RefCroise.Tableau;
    const int32_t a = Conversion_100mm_Ext(tab.Police.Haut);
    const TPoint O = GrilleExt(tab.Pos);
    Canvas.Pen.Color = CouleurExt(tab.Trait.ColorT);
    Canvas.Pen.Width = Conversion_100mm_Ext(tab.Trait.Width);
    Canvas.Brush.Style = bsClear;
    const auto style = static_cast<TStyloStyle>(tab.Trait.StyleL);
    const int32_t demi = tab.nbX * a;
    DessinerTraitExt(Canvas, style, O, TPoint(O.X, O.Y + tab.nbY * a), ParamExtCAO.Fond_Color);
    DessinerTraitExt(Canvas, style, TPoint(O.X - demi, O.Y + a), TPoint(O.X + demi, O.Y + a), ParamExtCAO.Fond_Color);
    if (aff == aTableau) {
        Canvas.Brush.Style = bsClear;
        Canvas.Rectangle(O.X - demi, O.Y, O.X + demi, O.Y + tab.nbY * a);
    }
}

void DessinerTabRefCroise(TCanvas& Canvas, const TSymbole& S)
{
    if (!S.IsMaitre()) return;
    if (S.HasRefCroisePlace()) DessinerTabRefCroise1(Canvas, S);
    else if (S.RefCroise.Contact.Afficher) DessinerTabRefCroise3(Canvas, S);
    else return;
    DessinerTabRefCroise2(Canvas, S);
}

void DessinerSymboleExt(TCanvas& Canvas, const TSymbole& S, bool avecChamps, bool avecTableau)
{
    for (int i = 0; i < S.LZo.Count(); ++i) DessinerZoneDessinExt(Canvas, *S.LZo.Objet<TZoneDessin>(i));
    for (int i = 0; i < S.LCo.Count(); ++i) DessinerContourExt(Canvas, *S.LCo.Objet<TContour>(i));
    for (int i = 0; i < S.LAr.Count(); ++i) DessinerArcExt(Canvas, *S.LAr.Objet<TArc>(i));
    for (int i = 0; i < S.LMd.Count(); ++i) DessinerMiniDessinExt(Canvas, *S.LMd.Objet<TMiniDessin>(i));
    for (int i = 0; i < S.LBr.Count(); ++i) DessinerBrocheExt(Canvas, *S.Broche(i), S);
    if (avecChamps)
        for (int i = 1; i <= 8; ++i)
            if (S.Champ[static_cast<size_t>(i)].Visible) DessinerChampExt(Canvas, S, i);
    if (avecTableau && S.IsMaitre()) DessinerTabRefCroise(Canvas, S);
}
