/*
 * Reads a track segment from a document line, writes its fields back, and derives its geometry and
 * the wording shown about it. The first eight written fields follow the order in which both
 * reading paths take them, so a change to one must be made in all three. Asking for the copper's
 * ends reorders the segment itself, so A1 and A2 may trade places in what looks like a query.
 */
#include "layout/model/Segment.h"

#include <cmath>
#include <numbers>

#include "foundation/SectionTexte.h"
#include "layout/model/Declarations.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

RESERVE_CELLULES_DEFINIR(TSegment)

using platform::IntToStr;

TSegment::TSegment(TPoint a1, TPoint a2, int32_t reseau, int32_t piste, uint8_t face, int32_t largeur)
    : TCustomA1A2(a1, a2), Reseau(reseau), Piste(piste), Largeur(largeur), Face(face)
{
}

TSegment::TSegment(std::string_view Ligne)
{
    // The quick path assigns only once all eight integers have passed. The face is compared as
    // unsigned, so -1 becomes 4294967295 and falls to the field-by-field path along with values
    // above 255.
    int32_t v[8];
    const char* p = Ligne.data();
    // Held to their digits, the ends lie within the coordinates' bounds (see
    // EntiersSimples); the width is tested against the sizes'.
    if (EntiersEnSuite<ChiffresCoordonnee>(p, p + Ligne.size(), v, 8) == 8 && static_cast<uint32_t>(v[6]) <= 255
        && DansBornes(v[7], DimensionMax)) [[likely]] {
        A1 = {v[0], v[1]};
        A2 = {v[2], v[3]};
        Reseau = v[4];
        Piste = v[5];
        Face = static_cast<uint8_t>(v[6]);
        Largeur = v[7];
        return;
    }
    TChampsEnPlace c(Ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Reseau = c.Entier(4);
    Piste = c.Entier(5);
    Face = c.Octet(6);
    Largeur = c.Dimension(7);
}

TSegment* TSegment::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

std::string TSegment::TexteInfo() const
{
    return "piste=" + IntToStr(Piste) + ", " + "face=" + TexteFace(Face) + ", " + "largeur=" + TexteMm(Largeur)
           + TCustomA1A2::TexteInfo();
}

void TSegment::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({A1.X, A1.Y, A2.X, A2.Y, Reseau, Piste, Face, Largeur, Isol.Present, Isol.Largeur, 0});
}

std::string TSegment::TexteSens() const
{
    std::string s;
    if (A1.Y == A2.Y) s = "horizontal";
    if (A1.X == A2.X) s = "vertical";
    return s + " " + TCustomA1A2::TexteInfo() + ", " + "face=" + TexteFace(Face) + ", " + "larg.=" + TexteMm(Largeur);
}

void TSegment::Ordonner()
{
    if (A2.X < A1.X || (A2.X == A1.X && A2.Y < A1.Y)) Permutter();
}

void TSegment::Extremites(TPoint& P1, TPoint& P2)
{
    Ordonner();
    const double longueur = Longueur();
    double a = 0;
    if (longueur > 0) {
        // After Ordonner the X difference is never negative, so the arccosine lies within 0 to 90
        // degrees and the sign comes from Y. From (0,0) to (300,400) with width 100, the shifts
        // are 30 and 40, giving (-30,-40) and (330,440).
        a = std::acos((double(A2.X) - A1.X) / longueur);
        if (A2.Y < A1.Y) a = -a;
    }
    const int32_t e = platform::Round(std::cos(a) * Largeur / 2);
    const int32_t g = platform::Round(std::sin(a) * Largeur / 2);
    P1 = {platform::SoustraireVerifie(A1.X, e), platform::SoustraireVerifie(A1.Y, g)};
    P2 = {platform::AjouterVerifie(A2.X, e), platform::AjouterVerifie(A2.Y, g)};
}

double TSegment::Angle() const
{
    const double longueur = Longueur();
    if (longueur == 0) return 0;
    // The ends are taken as stored and the direction of Y is lost: (0,0) to (10,10) and (0,0) to
    // (10,-10) both give 45.
    return std::acos((double(A2.X) - A1.X) / longueur) * 180.0 / std::numbers::pi;
}

bool TSegment::MemeSegment(const TSegment& Other) const { return IdentiqueA(Other) && Face == Other.Face; }

int32_t NombrePiste(const TListObjet& Liste, bool DeSegments)
{
    // Each number enters once, so tracks 3, 3 and 7 count as 2.
    TListInteger pistes;
    for (int i = 0; i < Liste.Count(); ++i) {
        const TSegment* s = DeSegments ? Liste.Objet<TSegment>(i) : Liste.Objet<TDeleteS>(i)->Segment;
        if (s) pistes.AjouterSiAbsent(s->Piste);
    }
    return pistes.Count();
}
