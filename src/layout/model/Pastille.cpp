/*
 * Carries a pad through reading, turning, checking, hit-testing and writing, with the shape tables
 * and drawing code used for pads. Reading tries a one-pass parser first and falls back on a
 * field-by-field reader; both follow the order EcrireChamps writes. Sizes are in 1/100 mm, and in
 * a one-size shape L alone counts, H being brought into line by Synchronise. The turning, offset
 * and drawing functions must agree on which side of an off-centre shape the hole lies.
 */
#include "layout/model/Pastille.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/UnitesPV.h"
#include "primitives/Champs.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/OperationsModele.h"

RESERVE_CELLULES_DEFINIR(TPastille)

using platform::AjouterVerifie;

TPastille::TPastille(TPoint pos, int32_t numero, int32_t reseau, uint8_t stateR, const std::string& nom,
                     TGenreBroche genre, TSetFace face, bool faceIdem, const TDimPastille& dimCu,
                     const TDimPastille& dimCo, const TDimPastille& dimTP, uint8_t gerber, int32_t dGerber)
    : Numero(numero), Reseau(reseau), StateR(stateR), Genre(genre), Face(face), FaceIdem(faceIdem), Gerber(gerber),
      Nom(nom), DimCu(dimCu), DimCo(dimCo), DimTP(dimTP), DGerber(dGerber)
{
    Pos = pos;
}

TPastille::TPastille(std::string_view Ligne)
{
    // A refusal is no error: the field reader below starts over from the same text.
    if (LireCourante(Ligne)) [[likely]]
        return;
    TChampsEnPlace c(Ligne);
    Pos = c.Point(0);
    Numero = c.Entier(2);
    Reseau = c.Entier(3);
    StateR = c.Octet(4);
    Nom.assign(c.Champ(5));
    Genre = static_cast<TGenreBroche>(c.Octet(6));
    Face = c.Octet(7);
    FaceIdem = c.Booleen(8);
    DimCu = {c.Dimension(9), c.Dimension(10), c.Octet(11)};
    DimCo = {c.Dimension(12), c.Dimension(13), c.Octet(14)};
    DimTP = {c.Dimension(15), c.Dimension(16), c.Octet(17)};
    Gerber = c.Octet(18);
    // DGerber closes the line whatever stands between it and Gerber: lines
    // written before the isolation pair existed hold 20 fields, and a line
    // with a field more or less must not read another field as the diameter.
    // A line that stops at Gerber lacks it and raises the index error.
    DGerber = c.Dimension(std::max(c.Count() - 1, 19));
    // Fields 19 and 20 of a 22-field line are not kept, so EcrireChamps writes zeros for the pair.
    // The diameter came from field 21 of 22, or 19 of 20.
    Isol = {};
}

// The line as the program writes it, 22 fields of which the name is the only
// text, read at once; false, the pad unchanged, for any other line.
bool TPastille::LireCourante(std::string_view Ligne)
{
    // Slots follow the field numbers. Slot 5 stands for the name, which goes to nom, and stays
    // unset; the integers fill 0 to 4 and 6 to 21.
    int32_t v[22];
    const char* p = Ligne.data();
    const char* const fin = p + Ligne.size();
    std::string_view nom;
    // Held to their digits, the place and the sizes lie within the readers'
    // bounds (see EntiersSimples); a longer field is left to the field
    // reader, which tests it.
    if (EntiersEnSuite<ChiffresCoordonnee>(p, fin, v, 5) != 5 || !TexteSuivi(p, fin, nom)
        || EntiersEnSuite<ChiffresDimension>(p, fin, v + 6, 16) != 16 || p != fin)
        return false;
    // These fields go into single bytes. The unsigned comparison refuses negatives as well, since
    // -1 becomes 4294967295. It runs before the first assignment, which is what leaves the pad
    // unchanged on a refusal.
    for (const int i : {4, 6, 7, 11, 14, 17, 18})
        if (static_cast<uint32_t>(v[i]) > 255) return false;
    Pos = {v[0], v[1]};
    Numero = v[2];
    Reseau = v[3];
    StateR = static_cast<uint8_t>(v[4]);
    Nom.assign(nom);
    Genre = static_cast<TGenreBroche>(v[6]);
    Face = static_cast<uint8_t>(v[7]);
    FaceIdem = v[8] != 0;
    DimCu = {v[9], v[10], static_cast<uint8_t>(v[11])};
    DimCo = {v[12], v[13], static_cast<uint8_t>(v[14])};
    DimTP = {v[15], v[16], static_cast<uint8_t>(v[17])};
    Gerber = static_cast<uint8_t>(v[18]);
    DGerber = v[21];
    Isol = {};
    return true;
}

void TPastille::EcrireChamps(TEcritureDocument& e) const
{
    // A change of order here must be made in both readers too. DGerber must stay last, since the
    // field reader finds it from the end of the line.
    e.Entiers({Pos.X, Pos.Y, Numero, Reseau, StateR}).Champ(Nom);
    e.Entiers({static_cast<uint8_t>(Genre), Face, FaceIdem, DimCu.L, DimCu.H, DimCu.Forme, DimCo.L, DimCo.H,
               DimCo.Forme, DimTP.L, DimTP.H, DimTP.Forme, Gerber, Isol.Present, Isol.Largeur, DGerber});
}

TPastille* TPastille::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TPastille::AssignForme(const TPastille& Source)
{
    FaceIdem = Source.FaceIdem;
    DimCu = Source.DimCu;
    DimCo = Source.DimCo;
    DimTP = Source.DimTP;
}

void TPastille::DefinirCommeStrap(int32_t Diametre, int32_t Trou)
{
    // Pos, Gerber, DGerber and Isol keep the values they had.
    Numero = 1;
    Reseau = 0;
    StateR = srNone;
    Nom.clear();
    Genre = TGenreBroche::simpl;
    Face = sfCuCo;
    FaceIdem = true;
    DimCu = {Diametre, Diametre, fRonde};
    DimCo = DimCu;
    DimTP = {Trou, Trou, fRonde};
}

void TPastille::InverserFace()
{
    // The else matters: with two separate tests a pad on sfCu would go over and come straight
    // back. A pad on both faces stays as it is.
    if (Face == sfCu) Face = sfCo;
    else if (Face == sfCo) Face = sfCu;
}

void TPastille::Synchronise()
{
    // The order counts: DimCu is put right before it is copied, so a round 200 by 150 becomes 200
    // by 200 on both faces. A pad on one face keeps its own DimCo even with FaceIdem.
    if (FormeUneTaille(DimCu.Forme)) DimCu.H = DimCu.L;
    if (FaceDessin() == fCuCo && FaceIdem) DimCo = DimCu;
    if (FormeUneTaille(DimCo.Forme)) DimCo.H = DimCo.L;
    if (FormeUneTaille(DimTP.Forme)) DimTP.H = DimTP.L;
}

void TPastille::Tourner(TPoint Centre, int32_t Angle)
{
    TournerPoint(Pos, Centre, Angle);
    // Evens out H and L before the swaps below. Otherwise a round pad with L 200 and a stale H of
    // 0 would leave one quarter turn with L 0.
    Synchronise();
    // Reduces the turns to 0 to 3, negatives included: -90 gives -1, then 3, and 450 gives 5, then
    // 1. Pos has turned by the exact angle, but the shapes turn by quarters, so 100 turns them
    // once.
    const int32_t quarts = ((platform::Round(Angle / 90.0) % 4) + 4) % 4;
    for (int32_t i = 0; i < quarts; ++i) {
        for (TDimPastille* d : {&DimCu, &DimCo, &DimTP}) std::swap(d->L, d->H);
        TournerForme(DimCu);
        TournerForme(DimCo);
    }
}

bool TPastille::IsVisible(const TCV& CV) const { return CV.Past && (CV.Face & Face) != 0; }

bool TPastille::DimValide() const
{
    // Strict, so a hole as wide as its copper fails. For a one-size shape H is left out because it
    // may be stale.
    auto trouPlusPetit = [this](const TDimPastille& d) {
        if (FormeUneTaille(d.Forme)) return DimTP.L < d.L;
        return DimTP.L < d.L && DimTP.H < d.H;
    };
    if (FaceIdem) return trouPlusPetit(DimCu);
    return trouPlusPetit(DimCu) && trouPlusPetit(DimCo);
}

void TPastille::DimFace(int32_t F, TDimPastille& D) const
{
    if (F == 0) D = DimCu;
    else if (F == 1) D = DimCo;
}

TFace TPastille::FaceDessin() const
{
    // Compares the whole set, not its bits: a copper face plus some other face gives fNone.
    switch (Face) {
    case sfCuCo: return fCuCo;
    case sfCu: return fCu;
    case sfCo: return fCo;
    default: return fNone;
    }
}

bool TPastille::PointProche(TPoint P, int32_t Marge, int32_t F) const
{
    // A pad has a shape on the two copper faces only.
    if (F != 0 && F != 1) return false;
    TDimPastille d;
    DimFace(F, d);
    double limite;
    // The zone is a circle round Pos whose radius is half the sum of Marge and a size: the smaller
    // side for these three shapes, L for the others. With Marge 25, a 200 by 100 rectangle gives
    // 62, the integer division dropping the half, and a round 200 gives 112.5.
    if (d.Forme == fRect || d.Forme == fRA || d.Forme == fEli)
        limite = static_cast<double>((int64_t(Marge) + std::min(d.L, d.H)) / 2);
    else
        limite = (double(Marge) + d.L) / 2;
    return DistanceEntrePoint(P, Pos) < limite;
}

namespace {

std::string TexteDim(const char* prefixe, const TDimPastille& d)
{
    const std::string p(prefixe);
    return p + ".Forme=" + TexteForme(d.Forme) + ", " + p + ".L=" + TexteMm(d.L) + ", " + p + ".H=" + TexteMm(d.H);
}

} // namespace

std::string TPastille::TexteInfo(bool AvecPosition) const
{
    std::string s = "Num=" + platform::IntToStr(Numero) + ", " + "Res=" + platform::IntToStr(Reseau) + ", "
                    + TexteStateR(StateR) + ", " + Nom + ", " + "Gen="
                    + TexteGenreBroche(static_cast<uint8_t>(Genre)) + ", " + "Face=" + TexteSetFace(Face) + ", "
                    + "FIdem=" + TexteBoolean(FaceIdem, 2) + ", " + TexteDim("Cu", DimCu) + ", "
                    + TexteDim("Co", DimCo) + ", " + TexteDim("TP", DimTP) + ", " + "Gerb=" + TexteGerber(Gerber)
                    + ", " + "DGerb=" + TexteMm(DGerber);
    if (AvecPosition) s += ", Pos=" + TextePoint(Pos);
    return s;
}

std::string TPastille::TexteInfoBref() const
{
    return platform::IntToStr(Numero) + " " + "( " + "Nom=" + Nom + ", " + "Face=" + TexteSetFace(Face) + " )";
}

// ---- TListPas

int32_t TListPas::NumeroMax() const
{
    int32_t m = 0;
    for (int i = 0; i < Count(); ++i) m = std::max(m, GetPastille(i)->Numero);
    return m;
}

int32_t TListPas::NumeroMin() const
{
    int32_t m = 2147483647;
    for (int i = 0; i < Count(); ++i) m = std::min(m, GetPastille(i)->Numero);
    return m;
}

TPastille* TListPas::LaPlusProche(TPoint P, double& Distance) const
{
    TPastille* meilleure = nullptr;
    Distance = DistanceInfinie;
    for (int i = 0; i < Count(); ++i) {
        TPastille* p = GetPastille(i);
        const double d = DistanceEntrePoint(P, p->Pos);
        if (d < Distance) {
            Distance = d;
            meilleure = p;
        }
    }
    return meilleure;
}

TPastille* TListPas::LaPlusProcheSauf(TPoint P, const TPastille* Sauf) const
{
    TPastille* meilleure = nullptr;
    // Bounded by the largest coordinate: a pad farther than any board can
    // reach is no neighbour.
    double distance = 2147483647.0;
    for (int i = 0; i < Count(); ++i) {
        TPastille* p = GetPastille(i);
        // Excluded by address, not by place: another pad at the very same point is still found, at
        // distance 0.
        if (p == Sauf) continue;
        const double d = DistanceEntrePoint(P, p->Pos);
        if (d < distance) {
            distance = d;
            meilleure = p;
        }
    }
    return meilleure;
}

// ---- Shape functions

std::string TexteStateR(int32_t s)
{
    if (s == 0) return "nul";
    if (s == 1) return "Fait";
    return {};
}

namespace {
// Indexed by the TForme value, so the order must follow the enum. NomsFormes hands out the first 7
// or the whole 15, which keeps an entry's rank equal to its shape value.
const char* const NomsForme[15] = {
    "Ronde",
    "Rectangulaire",
    "Rectangulaire arrondie",
    "Carrée",
    "Elliptique",
    "Hexagonale",
    "Octogonale",
    "Rect. Excentré gauche",
    "Rect. Excentré droite",
    "Rect. Excentré bas",
    "Rect. Excentré haut",
    "Rect. arr. Excentré gauche",
    "Rect. arr. Excentré droite",
    "Rect. arr. Excentré bas",
    "Rect. arr. Excentré haut",
};
} // namespace

std::string TexteForme(int32_t f)
{
    if (f < 0 || f > 14) return {};
    return NomsForme[f];
}

std::string TexteGerber(int32_t g)
{
    switch (g) {
    case 0: return "néant";
    case 1: return "Frein Th.1";
    case 2: return "Frein Th.2";
    default: return {};
    }
}

bool MemeForme(const TDimPastille& A, const TDimPastille& B)
{
    if (A.Forme != B.Forme || A.L != B.L) return false;
    return FormeUneTaille(A.Forme) || A.H == B.H;
}

TPoint GetDecalageForme(const TDimPastille& D)
{
    // The hole sits a tenth of the size in from the edge, so the copper centre lies 0.4 of the
    // size away: L 200 gives 100 - 20 = 80. DessinerFormePastille uses the same proportions and
    // signs.
    auto dx = [&] { return platform::Round(D.L / 2.0 - D.L / 10.0); };
    auto dy = [&] { return platform::Round(D.H / 2.0 - D.H / 10.0); };
    switch (D.Forme) {
    case fExcReG:
    case fExcRaG: return {dx(), 0};
    case fExcReD:
    case fExcRaD: return {-dx(), 0};
    case fExcReB:
    case fExcRaB: return {0, -dy()};
    case fExcReH:
    case fExcRaH: return {0, dy()};
    default: return {0, 0};
    }
}

void TournerForme(TDimPastille& D)
{
    // The cycle runs left, top, right, bottom and back to left, so four turns restore the shape. L
    // and H are not touched: Tourner swaps them beside this call.
    switch (D.Forme) {
    case fExcReG: D.Forme = fExcReH; break;
    case fExcReD: D.Forme = fExcReB; break;
    case fExcReB: D.Forme = fExcReG; break;
    case fExcReH: D.Forme = fExcReD; break;
    case fExcRaG: D.Forme = fExcRaH; break;
    case fExcRaD: D.Forme = fExcRaB; break;
    case fExcRaB: D.Forme = fExcRaG; break;
    case fExcRaH: D.Forme = fExcRaD; break;
    default: break;
    }
}

namespace {
TPoint PlusVerifie(TPoint c, int32_t dx, int32_t dy) { return {AjouterVerifie(c.X, dx), AjouterVerifie(c.Y, dy)}; }
} // namespace

std::array<TPoint, 6> SommetsHexagone(TPoint c, int32_t R)
{
    // R reaches from the centre to the left and right corners. R 100 gives k 86 and r2 50, so the
    // corners are at (-100,0), (-50,86), (50,86) and their opposites.
    const int32_t k = platform::Round(0.86 * R);
    const int32_t r2 = R / 2;
    return {PlusVerifie(c, -R, 0), PlusVerifie(c, -r2, k),  PlusVerifie(c, r2, k),
            PlusVerifie(c, R, 0),  PlusVerifie(c, r2, -k), PlusVerifie(c, -r2, -k)};
}

std::array<TPoint, 8> SommetsOctogone(TPoint c, int32_t R)
{
    // Here R is half the width between opposite flat sides. R 100 gives k 37 and corners such as
    // (-100,37) and (-37,100).
    const int32_t k = platform::Round(0.37 * R);
    return {PlusVerifie(c, -R, k), PlusVerifie(c, -k, R),  PlusVerifie(c, k, R),   PlusVerifie(c, R, k),
            PlusVerifie(c, R, -k), PlusVerifie(c, k, -R),  PlusVerifie(c, -k, -R), PlusVerifie(c, -R, -k)};
}

void DessinerHexagone(platform::TCanvas& Canvas, TPoint Centre, int32_t R)
{
    Canvas.Polygon(SommetsHexagone(Centre, R));
}

void DessinerOctogone(platform::TCanvas& Canvas, TPoint Centre, int32_t R)
{
    Canvas.Polygon(SommetsOctogone(Centre, R));
}

void DessinerFormePastille(platform::TCanvas& c, const TDimPastille& d, TPoint centre, int32_t pas)
{
    c.Pen.Width = 1;
    c.Pen.Style = platform::psSolid;
    c.Brush.Style = platform::bsSolid;
    // Pixels per 1/100 mm. With pas 127 and L 200, k is 0.5, hw 50 and tw 10; a shape with its
    // hole on the left then runs from x - 10 to x + 90.
    const double k = pas / 254.0;
    const int32_t x = centre.X, y = centre.Y;
    const int32_t hw = platform::Round(d.L * k / 2), hh = platform::Round(d.H * k / 2);
    // The eccentric shapes build their offset side as 10 times this rounded tenth, so a side of 14
    // pixels is drawn 10 wide and one under 5 pixels gets a width of 0.
    const int32_t tw = platform::Round(d.L * k / 10), th = platform::Round(d.H * k / 10);
    switch (d.Forme) {
    case fRonde: c.RoundRect(x - hw, y - hw, x + hw, y + hw, 2 * hw, 2 * hw); break;
    case fRect: c.Rectangle(x - hw, y - hh, x + hw, y + hh); break;
    case fRA: c.RoundRect(x - hw, y - hh, x + hw, y + hh, hw, hh); break;
    case fCarre: c.Rectangle(x - hw, y - hw, x + hw, y + hw); break;
    case fEli: c.Ellipse(x - hw, y - hh, x + hw, y + hh); break;
    case fHexa: DessinerHexagone(c, centre, hw); break;
    case fOcto: DessinerOctogone(c, centre, hw); break;
    case fExcReG: c.Rectangle(x - tw, y - hh, x + 9 * tw, y + hh); break;
    case fExcReD: c.Rectangle(x - 9 * tw, y - hh, x + tw, y + hh); break;
    case fExcReB: c.Rectangle(x - hw, y - 9 * th, x + hw, y + th); break;
    case fExcReH: c.Rectangle(x - hw, y - th, x + hw, y + 9 * th); break;
    case fExcRaG: c.RoundRect(x - tw, y - hh, x + 9 * tw, y + hh, 2 * tw, 2 * hh); break;
    case fExcRaD: c.RoundRect(x - 9 * tw, y - hh, x + tw, y + hh, 2 * tw, 2 * hh); break;
    case fExcRaB: c.RoundRect(x - hw, y - 9 * th, x + hw, y + th, 2 * hw, 2 * th); break;
    case fExcRaH: c.RoundRect(x - hw, y - th, x + hw, y + 9 * th, 2 * hw, 2 * th); break;
    default: break;
    }
}

std::vector<std::string> NomsFormes(bool Tout)
{
    return std::vector<std::string>(NomsForme, NomsForme + (Tout ? 15 : 7));
}

TLibellesDimSN LibellesDimSN(const TDimPastille& D)
{
    TLibellesDimSN l;
    switch (D.Forme) {
    case fRonde:
    case fHexa:
    case fOcto: l = {true, "Diamètre", "", false}; break;
    case fCarre: l = {true, "Dimension", "", false}; break;
    default:
        if (D.Forme <= 14) l = {true, "Largeur", "Hauteur", true};
        break;
    }
    return l;
}

TDimPastille TrouVisiblePastille(const TPastille& P)
{
    TDimPastille trou = P.DimTP;
    // One eccentric copper face is enough to halve the hole for both. Integer division drops the
    // half unit, so 85 becomes 42; the pad's own DimTP is unchanged.
    if (FormeExcentree(P.DimCu.Forme) || FormeExcentree(P.DimCo.Forme)) {
        trou.L /= 2;
        trou.H /= 2;
    }
    return trou;
}
