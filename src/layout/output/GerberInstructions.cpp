// The statements of the Gerber files: coordinates measured from the layout's
// origin with y upward, aperture selection, lines, flashes, arcs and regions.
#include <algorithm>
#include <cmath>

#include "layout/output/Gerber.h"
#include "layout/model/PiecesPlan.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/CustomA1A2.h"
#include "primitives/CustomZone.h"

TPoint TGenerateurGerber::PointGerber(TPoint P) const
{
    // In 64 bits: a point far from the origin must not wrap.
    const int64_t x = int64_t(P.X) - m_origine.X;
    const int64_t y = -(int64_t(P.Y) - m_origine.Y);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

namespace {

// The integer digits of a coordinate text: those before the point, or with
// fixed digits all but the decimals (leading zeros are never written).
int32_t ChiffresEntiersGerber(const TFormatGerber& F, const std::string& Texte)
{
    int32_t chiffres = 0;
    for (char c : Texte) {
        if (c == '.') return chiffres;
        if (c >= '0' && c <= '9') ++chiffres;
    }
    return F.FormatNombre == 0 ? chiffres : std::max(0, chiffres - std::max(0, F.NbDecimale));
}

} // namespace

std::string TGenerateurGerber::TexteCoord(TPoint P) const
{
    const TPoint g = PointGerber(P);
    std::string x = TexteNombreGerber(Format, g.X);
    std::string y = TexteNombreGerber(Format, g.Y);
    m_entiersNecessaires =
        std::max({m_entiersNecessaires, ChiffresEntiersGerber(Format, x), ChiffresEntiersGerber(Format, y)});
    return "X" + x + "Y" + y;
}

std::string TGenerateurGerber::Selection(uint8_t Dialecte, int32_t Code) const
{
    return (Dialecte == 1 ? "G54D" : "D") + std::to_string(Code) + "*";
}

void TGenerateurGerber::EcrireSegment(uint8_t Dialecte, TPoint A1, TPoint A2, platform::TStringList& L,
                                      int32_t Code) const
{
    L.Add(Selection(Dialecte, Code));
    if (A1 == A2) {
        L.Add(TexteCoord(A1) + "D03*");
        return;
    }
    L.Add(TexteCoord(A1) + "D02*");
    L.Add(TexteCoord(A2) + "D01*");
}

void TGenerateurGerber::EcrireSegment(uint8_t Dialecte, const TCustomA1A2& S, platform::TStringList& L,
                                      int32_t Code) const
{
    EcrireSegment(Dialecte, S.A1, S.A2, L, Code);
}

void TGenerateurGerber::EcrireFlash(TPoint P, int32_t Code, platform::TStringList& L) const
{
    L.Add(Selection(Format.Dialecte, Code));
    L.Add(TexteCoord(P) + "D03*");
}

void TGenerateurGerber::EcrirePastille(const TPastille& P, int32_t Code, platform::TStringList& L) const
{
    EcrireFlash(P.Pos, Code, L);
}

void TGenerateurGerber::EcrirePastillePM(const TPM_Pastille& P, platform::TStringList& L, int32_t Code) const
{
    EcrireFlash(P.Pos, Code, L);
}

void TGenerateurGerber::EcrireTrou(TPoint P, int32_t Code, platform::TStringList& L) const
{
    L.Add("D" + std::to_string(Code) + "*");
    L.Add(TexteCoord(P) + "D02*");
    L.Add("D03*");
}

void TGenerateurGerber::EcrireArc(const TArc& A, int32_t Code, platform::TStringList& L) const
{
    constexpr double pas = 0.04363323129985824; // 2.5 degrees
    constexpr double tour = 2 * 3.14159265358979323846;
    const double debut = A.Debut * tour / 360.0;
    double fin = A.Fin * tour / 360.0;
    if (A.Fin == 0) fin = tour;
    if (fin <= debut) fin += tour;
    auto point = [&](double a) {
        return TPoint(platform::Round(std::cos(a) * A.Rayon + A.Pos.X), platform::Round(A.Pos.Y - std::sin(a) * A.Rayon));
    };
    L.Add("D" + std::to_string(Code) + "*");
    double a = debut;
    L.Add(TexteCoord(point(a)) + "D02*");
    do {
        a += pas;
        L.Add(TexteCoord(point(a)) + "D01*");
    } while (a <= fin);
}

void TGenerateurGerber::EcrireRegion(const TCustomZone& Z, platform::TStringList& L) const
{
    // A region without a vertex is no outline: gerbv refuses an empty G36 block.
    if (Z.Count() == 0) return;
    L.Add("G36*");
    const TPoint premier{Z.GetPoint(0)->X, Z.GetPoint(0)->Y};
    L.Add(TexteCoord(premier) + "D02*");
    for (int i = 1; i < Z.Count(); ++i) L.Add(TexteCoord({Z.GetPoint(i)->X, Z.GetPoint(i)->Y}) + "D01*");
    L.Add(TexteCoord(premier) + "D01*");
    L.Add("G37*");
}
