#include "primitives/Arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

namespace {

// An angle brought into 0..359.
int32_t Modulo360(int64_t a)
{
    return static_cast<int32_t>(((a % 360) + 360) % 360);
}

// An end angle brought into 1..360, so that the arc still runs from Debut up to Fin.
int32_t Fin360(int64_t a)
{
    const int32_t m = Modulo360(a);
    return m == 0 ? 360 : m;
}

// How far apart two directions are, 0 to 180.
int32_t Ecart(int32_t a, int32_t b)
{
    const int32_t d = Modulo360(int64_t{a} - b);
    return d > 180 ? 360 - d : d;
}

// cos and sin of a whole number of degrees, exact at the quarter turns.
void CosSin(int32_t degres, double& c, double& s)
{
    switch (Modulo360(degres)) {
    case 0: c = 1; s = 0; return;
    case 90: c = 0; s = 1; return;
    case 180: c = -1; s = 0; return;
    case 270: c = 0; s = -1; return;
    default: {
        const double r = Modulo360(degres) * std::numbers::pi / 180.0;
        c = std::cos(r);
        s = std::sin(r);
    }
    }
}

} // namespace

std::string TexteArcStyle(uint8_t style)
{
    switch (style) {
    case asExt: return "Ext.";
    case asCam: return "Cam.";
    case asPle: return "Plein";
    default: return {};
    }
}

TArc::TArc(std::string_view ligne)
{
    TChampsEnPlace c(ligne);
    // The circle's box is what sizes and draws the arc: centre and radius
    // within the readers' bounds keep it within 32 bits.
    Pos = c.Point(0);
    Rayon = c.Dimension(2);
    Debut = c.Entier(3);
    Fin = c.Entier(4);
    Width = c.Dimension(5);
    Style = static_cast<TArcStyle>(c.Octet(6));
    Color = c.Entier(7);
    Gr = 0;
}

void TArc::Assign(const TAncetre& Source)
{
    const int32_t gr = Gr;
    AssignerParCopie(*this, Source);
    Gr = gr;
}

TAncetre* TArc::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TArc::Agrandir(bool doubler)
{
    TPoint p = Pos;
    int32_t r = Rayon;
    DivPoint(p, doubler);
    DivInteger(r, doubler);
    Pos = p;
    Rayon = r;
}

void TArc::Miroir(TPoint Centre, bool surX)
{
    TAvecPosition::Miroir(Centre, surX);
    // The ends are exchanged so that the arc still runs in increasing angle.
    const int64_t k = surX ? 180 : 360;
    const int32_t debut = Modulo360(k - Fin);
    const int32_t fin = Fin360(k - Debut);
    Debut = debut;
    Fin = fin;
}

void TArc::Tourner(TPoint Centre, int32_t Angle)
{
    TAvecPosition::Tourner(Centre, Angle);
    Anguler(Angle);
}

void TArc::Anguler(int32_t a)
{
    Debut = Modulo360(int64_t{Debut} + 360 - a);
    Fin = Fin360(int64_t{Fin} + 360 - a);
}

void TArc::Valider()
{
    if (Fin == 0) Fin = 360;
    if (Debut == Fin) {
        Debut = 0;
        Fin = 360;
    }
}

bool TArc::CercleComplet() const
{
    return Modulo360(Debut) == Modulo360(Fin);
}

void TArc::CalculerTaille(TTaille& T) const
{
    const int32_t debut = Modulo360(Debut);
    const int32_t fin = Modulo360(Fin);
    const int32_t bout = fin > debut ? fin : fin + 360; // equal: the full circle
    auto balaye = [&](int32_t d) { return (d >= debut && d <= bout) || (d + 360 >= debut && d + 360 <= bout); };

    auto pointA = [&](int32_t angle) {
        double c, s;
        CosSin(angle, c, s);
        return TPoint(platform::Round(Pos.X + Rayon * c), platform::Round(Pos.Y - Rayon * s));
    };
    const TPoint S = pointA(debut);
    const TPoint E = pointA(fin);

    T.Xmax = balaye(0) ? platform::AjouterVerifie(Pos.X, Rayon) : std::max(S.X, E.X);
    T.Ymin = balaye(90) ? platform::SoustraireVerifie(Pos.Y, Rayon) : std::min(S.Y, E.Y);
    T.Xmin = balaye(180) ? platform::SoustraireVerifie(Pos.X, Rayon) : std::min(S.X, E.X);
    T.Ymax = balaye(270) ? platform::AjouterVerifie(Pos.Y, Rayon) : std::max(S.Y, E.Y);
}

int32_t TArc::AngleDuPoint(TPoint P) const
{
    const double dx = static_cast<double>(P.X) - Pos.X;
    const double e = DistanceEntrePoint(Pos, P);
    if (e == 0) return 0;
    const double c = std::clamp(dx / e, -1.0, 1.0);
    int32_t t = platform::Round(std::acos(c) * 180.0 / std::numbers::pi);
    if (P.Y > Pos.Y) t = 360 - t;
    return t;
}

int32_t TArc::GetAlpha(TPoint P) const
{
    const int32_t t = AngleDuPoint(P);
    return ((t + 2) / 5) * 5;
}

bool TArc::PointSur(TPoint P, TPositionSD& code, double& tol) const
{
    const double e = DistanceEntrePoint(Pos, P);
    if (Style == asPle) {
        if (e > Rayon + tol) return false;
        code = pEntre;
        tol = Rayon + tol - e;
        return true;
    }
    // Outline and pie alike: only the curve is hit.
    const double f = std::abs(e - Rayon);
    if (f >= tol) return false;
    if (CercleComplet()) {
        code = pEntre;
    } else {
        // Directions are compared round the circle, so a point at 359° is
        // next to a start at 0° and a mirrored arc is hit all along.
        const int32_t t = AngleDuPoint(P);
        if (Ecart(Debut, t) < 10) {
            code = pBout1;
        } else if (Ecart(Fin, t) < 10) {
            code = pBout2;
        } else {
            const int32_t relatif = Modulo360(int64_t{t} - Debut);
            const int32_t etendue = Modulo360(int64_t{Fin} - Debut);
            if (!(relatif > 0 && relatif < etendue)) return false;
            code = pEntre;
        }
    }
    tol = f;
    return true;
}

std::string TArc::TexteInfo() const
{
    using platform::IntToStr;
    return TextePoint(Pos) + ", " + "rayon=" + IntToStr(Rayon) + ", " + "début=" + IntToStr(Debut) + "°" + ", "
           + "fin=" + IntToStr(Fin) + "°" + ", " + "épai.=" + RealToStr(2, Width / 100.0) + "mm" + ", "
           + "style=" + TexteArcStyle(Style);
}

void TArc::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({Pos.X, Pos.Y, Rayon, Debut, Fin, Width, Style, Color, Gr, 0});
}
