/*
 * Loads a pin from its record line, writes it back, moves and turns it, and answers queries on one
 * pin or a list. The tip, the direction and the stroke length are the shared state from which the
 * body end, the text places and the hit test are derived; changing the length leaves the stored
 * text positions alone until the placing methods are called. Repeating pins takes two steps:
 * Repeter measures the step between two pins, then Repetition makes one new pin per call from that
 * record.
 */
#include "schematic/model/Broche.h"

#include <limits>

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/EcritureLigne.h"

using platform::AjouterVerifie;
using platform::IntToStr;
using platform::SoustraireVerifie;

std::string TexteTypeF(uint8_t t)
{
    switch (t) {
    case entree: return "entrée";
    case sortie: return "sortie";
    case neutre: return "neutre";
    default: return {};
    }
}

std::string TexteTypeE(uint8_t t)
{
    switch (t) {
    case eNone: return "aucun";
    case analogique: return "ana.";
    case digital: return "dig.";
    case digitalCO: return "dig.CO";
    case sondeD: return "sonde.D";
    default: return {};
    }
}

std::string TexteTypeT(uint8_t t)
{
    switch (t) {
    case cmos: return "CMOS";
    case ttl: return "TTL";
    default: return "aucun";
    }
}

TBroche::TBroche(std::string_view ligne)
{
    // A point takes two fields and a font five, hence the jumps in the indexes: PoliceNom fills
    // fields 7 to 11. EcrireChamps must keep the same order, or a saved pin would load with its
    // values shifted.
    TChampsEnPlace c(ligne);
    Num = c.Texte(0);
    Pos = c.Point(1);
    PosNom = c.Point(3);
    PosNum = c.Point(5);
    PoliceNom = c.Police(7);
    PoliceNum = c.Police(12);
    Genre = c.Octet(17);
    Sens = c.Octet(18);
    Nom = c.Texte(19);
    Long = c.Dimension(20);
    TypeF = c.Octet(21);
    TypeE = c.Octet(22);
    TypeT = c.Octet(23);
}

void TBroche::EcrireChamps(TEcritureDocument& e) const
{
    e.Champ(Num).Point(Pos).Point(PosNom).Point(PosNum);
    EcrirePolice(e, PoliceNom);
    EcrirePolice(e, PoliceNum);
    // Fo and the closing 0 are fields 24 and 25, which the constructor does not read.
    e.Entiers({Genre, Sens}).Champ(Nom).Entiers({Long, TypeF, TypeE, TypeT, Fo, 0});
}

void TBroche::Assign(const TAncetre& Source)
{
    // The copy is made aside, so that a copy failing for want of memory
    // leaves this pin whole; its sheet and node then stay its own.
    TBroche copie(SourceDeClasse<TBroche>(Source));
    copie.Fo = Fo;
    copie.Noeud = std::move(Noeud);
    *this = std::move(copie);
}

TAncetre* TBroche::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TBroche::Agrandir(bool doubler)
{
    // Computed apart so that an overflow leaves the pin as it was.
    int32_t l = Long, hn = PoliceNom.Haut, hm = PoliceNum.Haut;
    DivInteger(l, doubler);
    DivInteger(hn, doubler);
    DivInteger(hm, doubler);
    AgrandirPoints(doubler, Pos, PosNom, PosNum);
    Long = l;
    PoliceNom.Haut = hn;
    PoliceNum.Haut = hm;
}

void TBroche::Deplacer(TPoint Delta)
{
    DeplacerPoints(Delta, Pos, PosNom, PosNum);
}

void TBroche::Miroir(TPoint Centre, bool surX)
{
    MiroirPoints(Centre, surX, Pos, PosNom, PosNum);
    // Only the pair along the mirrored axis swaps. The else matters: with two separate tests,
    // droite would become gauche and then droite again.
    if (surX) {
        if (Sens == droite) Sens = gauche;
        else if (Sens == gauche) Sens = droite;
    } else {
        if (Sens == haut) Sens = bas;
        else if (Sens == bas) Sens = haut;
    }
}

void TBroche::Tourner(TPoint Centre, int32_t Angle)
{
    TournerPoints(Centre, Angle, Pos, PosNom, PosNum);
    TournerSurPlace();
}

TPoint TBroche::BoutCorps() const
{
    // Tip (1000, 500) with Long 300 gives (1000, 800) for haut and (700, 500) for droite. Decaler
    // uses the same signs, and the two must stay matched for ChangerLongueur to hold the body end
    // still. Any other direction value gives the tip itself.
    switch (Sens) {
    case haut: return {Pos.X, AjouterVerifie(Pos.Y, Long)};
    case bas: return {Pos.X, SoustraireVerifie(Pos.Y, Long)};
    case droite: return {SoustraireVerifie(Pos.X, Long), Pos.Y};
    case gauche: return {AjouterVerifie(Pos.X, Long), Pos.Y};
    default: return Pos;
    }
}

void TBroche::Decaler(int32_t d)
{
    switch (Sens) {
    case haut: Pos.Y = AjouterVerifie(Pos.Y, d); break;
    case bas: Pos.Y = SoustraireVerifie(Pos.Y, d); break;
    case droite: Pos.X = SoustraireVerifie(Pos.X, d); break;
    case gauche: Pos.X = AjouterVerifie(Pos.X, d); break;
    default: break;
    }
}

void TBroche::ChangerLongueur(int32_t L)
{
    // The shift needs the old length, so it comes before the assignment. For haut at Y 1000, going
    // from 300 to 200 shifts the tip by 100 to 1100, and the body end stays at 1300; a longer L
    // gives a negative shift, away from the body.
    Decaler(SoustraireVerifie(Long, L));
    Long = L;
}

void TBroche::ReplacerNom()
{
    const int32_t h = PoliceNom.Haut;
    const int32_t X = Pos.X, Y = Pos.Y, L = Long;
    const bool vertical = PoliceNom.Angle == 90;
    // Sums are made in 64 bits and narrowed once at the end, so no intermediate value overflows.
    auto a = [](int64_t v) { return platform::VersInt32(v); };
    // With haut, tip (1000, 2000), Long 300 and height 200, a horizontal name goes to (1000,
    // 2300), the body end; a vertical one goes to (900, 2400), half a height to the left and 100
    // beyond that end.
    switch (Sens) {
    case haut:
        PosNom = vertical ? TPoint{a(int64_t(X) - h / 2), a(int64_t(Y) + L + 100)} : TPoint{X, a(int64_t(Y) + L)};
        break;
    case bas:
        PosNom = vertical ? TPoint{a(int64_t(X) - h / 2), a(int64_t(Y) - L - 100)}
                          : TPoint{X, a(int64_t(Y) - L - h)};
        break;
    case droite:
        PosNom = vertical ? TPoint{a(int64_t(X) - L - h), Y} : TPoint{a(int64_t(X) - L - 100), a(int64_t(Y) - h / 2)};
        break;
    case gauche:
        PosNom = vertical ? TPoint{a(int64_t(X) + L), Y} : TPoint{a(int64_t(X) + L + 100), a(int64_t(Y) - h / 2)};
        break;
    default: break;
    }
}

int32_t TBroche::NumI() const
{
    int32_t n;
    // A Num of "-1" gives the same result as text that is no number; NumValide tells the two
    // apart.
    return platform::TryStrToInt(Num, n) ? n : -1;
}

bool TBroche::NumValide() const
{
    int32_t n;
    return platform::TryStrToInt(Num, n);
}

bool TBroche::PointSur(TPoint P, int32_t largeur, bool avecTrait) const
{
    // Integer halving drops the remainder: a largeur of 5 reaches less than 2 from the tip, and 0
    // or 1 never hits it, as no distance is below 0.
    const int32_t demi = largeur / 2;
    if (DistanceEntrePoint(P, Pos) < demi) return true;
    if (!avecTrait) return false;
    double tol = demi;
    TPositionSD code;
    return DistanceSegPoint(Pos, BoutCorps(), P, tol, code);
}

void TBroche::ReplacerNum()
{
    const int64_t h = PoliceNum.Haut;
    // A vertical number on a left-pointing pin stands one name height back
    // from the body end, beside the vertical name that starts there.
    const int64_t hNom = PoliceNom.Haut;
    const int64_t X = Pos.X, Y = Pos.Y, L = Long;
    const bool vertical = PoliceNum.Angle == 90;
    auto p = [](int64_t x, int64_t y) { return TPoint{platform::VersInt32(x), platform::VersInt32(y)}; };
    // Horizontal numbers on droite and gauche both start 100 right of the stroke's left end, which
    // is the body end for droite and the tip for gauche. Vertical numbers on haut and bas likewise
    // sit 100 below the stroke's upper end.
    switch (Sens) {
    case haut: PosNum = vertical ? p(X - h, Y + L - 100) : p(X + 50, Y + L / 2 - h / 2); break;
    case bas: PosNum = vertical ? p(X - h, Y - 100) : p(X + 50, Y - L / 2 - h / 2); break;
    case droite: PosNum = vertical ? p(X - L, Y) : p(X - L + 100, Y - h); break;
    case gauche: PosNum = vertical ? p(X + L - hNom, Y) : p(X + 100, Y - h); break;
    default: break;
    }
}

bool TBroche::Repeter(const TBroche& precedente, const TBroche& derniere, TRepetition& r)
{
    r.Ctr = 0;
    if (precedente.Sens != derniere.Sens || precedente.Long != derniere.Long) return false;
    const bool vertical = derniere.Sens == haut || derniere.Sens == bas;
    // Pins across vertical strokes share a y, across horizontal ones an x.
    if (vertical ? precedente.Pos.Y != derniere.Pos.Y : precedente.Pos.X != derniere.Pos.X) return false;
    std::string p1, p2;
    int32_t n1 = 0, n2 = 0;
    if (!DecomposeString(precedente.Num, p1, n1) || !DecomposeString(derniere.Num, p2, n2) || p1 != p2) return false;
    r.Sens = derniere.Sens;
    r.Long = derniere.Long;
    // The step lies across the strokes only, since the other coordinate was found equal above.
    // Upright pins at X 1000 and 1200, numbered 3 and 5, give Pas (200, 0) and PasNum 2; numbers 5
    // then 3 give -2 and count down.
    r.Pas = vertical ? TPoint{platform::VersInt32(int64_t(derniere.Pos.X) - precedente.Pos.X), 0}
                     : TPoint{0, platform::VersInt32(int64_t(derniere.Pos.Y) - precedente.Pos.Y)};
    r.PrefixeNum = p2;
    r.DernierNum = n2;
    r.PasNum = platform::VersInt32(int64_t(n2) - n1);
    std::string q1, q2;
    int32_t m1 = 0, m2 = 0;
    // Names count on from the last one whatever their prefixes: A1 then B2 goes on B3, B4.
    if (DecomposeString(precedente.Nom, q1, m1) && DecomposeString(derniere.Nom, q2, m2)) {
        r.PrefixeNom = q2;
        r.DernierNom = m2;
        r.PasNom = platform::VersInt32(int64_t(m2) - m1);
        r.CtrNom = 0;
    } else {
        r.PrefixeNom.clear();
        // DernierNom and PasNom keep whatever they held; -1 stops Repetition from reading them.
        r.CtrNom = -1;
    }
    return true;
}

TBroche TBroche::Repetition(const TBroche& derniere, TRepetition& r)
{
    // The offset is Ctr whole steps from derniere, so each call in a series needs the pin that
    // Repeter measured, not the one just made, or the steps would pile up. From X 1200 and number
    // 5, with steps of 200 and 2, the calls give 1400 and 7, then 1600 and 9.
    ++r.Ctr;
    TBroche b;
    b.Assign(derniere);
    b.Deplacer({platform::VersInt32(int64_t(r.Ctr) * r.Pas.X), platform::VersInt32(int64_t(r.Ctr) * r.Pas.Y)});
    // The record's direction and length win over those of derniere, should it have changed since
    // Repeter ran.
    b.Sens = r.Sens;
    b.Long = r.Long;
    b.Num = r.PrefixeNum + IntToStr(platform::VersInt32(int64_t(r.DernierNum) + int64_t(r.Ctr) * r.PasNum));
    if (r.CtrNom != -1) {
        ++r.CtrNom;
        b.Nom = r.PrefixeNom + IntToStr(platform::VersInt32(int64_t(r.DernierNom) + int64_t(r.CtrNom) * r.PasNom));
    }
    return b;
}

bool TBroche::EstDuType(uint8_t classe) const
{
    // Classes overlap: a CMOS digital output belongs to both tb_SD and tb_SD_cmos. tb_A and
    // tb_sondeD depend on the electrical type alone.
    switch (classe) {
    case tb_SDCO: return IsSortieDCO();
    case tb_SD: return IsSortieD();
    case tb_ED: return IsEntreeD();
    case tb_A: return IsAnalogique();
    case tb_SDCO_cmos: return IsSortieDCO_cmos();
    case tb_SD_cmos: return IsSortieD_cmos();
    case tb_ED_cmos: return IsEntreeD_cmos();
    case tb_SDCO_ttl: return IsSortieDCO_ttl();
    case tb_SD_ttl: return IsSortieD_ttl();
    case tb_ED_ttl: return IsEntreeD_ttl();
    case tb_sondeD: return IsSondeD();
    default: return false;
    }
}

std::string TBroche::TexteInfo(bool avecPositions) const
{
    std::string s = "Num=" + Num + ", " + "Nom=" + Nom + ", " + "Long=" + IntToStr(Long) + ", " + "Genre="
                    + TexteGenreBroche(Genre) + ", " + "Orient=" + TexteSens(Sens) + ", " + "TypeF=" + TexteTypeF(TypeF)
                    + ", " + "TypeE=" + TexteTypeE(TypeE) + ", " + "TypeT=" + TexteTypeT(TypeT);
    if (avecPositions)
        s += ", " + std::string("Pos=") + TextePoint(Pos) + ", " + "PosNom=" + TextePoint(PosNom) + ", " + "PosNum="
             + TextePoint(PosNum);
    return s;
}

bool FaceAFace(const TBroche& a, const TBroche& b)
{
    // The coordinates must be exactly equal; the distance between the tips is not looked at.
    if (((a.Sens == haut && b.Sens == bas) || (a.Sens == bas && b.Sens == haut)) && a.Pos.X == b.Pos.X) return true;
    if (((a.Sens == gauche && b.Sens == droite) || (a.Sens == droite && b.Sens == gauche)) && a.Pos.Y == b.Pos.Y)
        return true;
    return false;
}

// ---------------------------------------------------------------- TListBro

namespace {

// The pin's abscissa, or its ordinate.
int32_t CoordonneeBroche(const TObject* o, bool surX)
{
    // The cast is unchecked, so o must be a pin and not null.
    const TPoint p = static_cast<const TBroche*>(o)->Pos;
    return surX ? p.X : p.Y;
}

void ClasserBroches(TListBro& l, bool surX)
{
    l.Sort([surX](TObject* a, TObject* b) {
        // The values are compared, not subtracted: 2000000000 minus -2000000000 would overflow 32
        // bits.
        const int32_t ca = CoordonneeBroche(a, surX), cb = CoordonneeBroche(b, surX);
        return ca < cb ? -1 : ca > cb ? 1 : 0;
    });
}

// The first pin of least abscissa (or ordinate); nullptr for a list without pins.
TBroche* BrocheExtreme(const TListBro& l, bool surX)
{
    TBroche* r = nullptr;
    int32_t m = std::numeric_limits<int32_t>::max();
    // The strict comparison keeps the earliest pin on a tie: abscissas 300, 100, 100 give the
    // second pin.
    for (int i = 0; i < l.Count(); ++i)
        if (TBroche* b = l.Broche(i); b && CoordonneeBroche(b, surX) < m) {
            m = CoordonneeBroche(b, surX);
            r = b;
        }
    return r;
}

} // namespace

void TListBro::ClasserDeGaucheADroite()
{
    ClasserBroches(*this, true);
}

void TListBro::ClasserDeBasEnHaut()
{
    ClasserBroches(*this, false);
}

TBroche* TListBro::LaPlusAGauche() const
{
    return BrocheExtreme(*this, true);
}

TBroche* TListBro::LaPlusBasse() const
{
    return BrocheExtreme(*this, false);
}

void TListBro::AffecterNoeud(const std::string& nom)
{
    for (int i = 0; i < Count(); ++i)
        if (TBroche* b = Broche(i)) b->Noeud = nom;
}

void TListBro::ModifierNoeud(uint8_t classe, const std::string& nom)
{
    // Run after AffecterNoeud, this overrides the common net for one class; in the other order the
    // common name would replace it.
    for (int i = 0; i < Count(); ++i)
        if (TBroche* b = Broche(i); b && b->EstDuType(classe)) b->Noeud = nom;
}

std::array<int32_t, NombreTypeBrocheN> TListBro::CompterSortie() const
{
    // The class value is the index, so a new class needs a larger NombreTypeBrocheN and a case in
    // EstDuType. A TTL digital input raises both n[2] and n[9], so the counts can add up to more
    // than the number of pins.
    std::array<int32_t, NombreTypeBrocheN> n{};
    for (int i = 0; i < Count(); ++i)
        if (TBroche* b = Broche(i))
            for (int c = 0; c < NombreTypeBrocheN; ++c)
                if (b->EstDuType(static_cast<uint8_t>(c))) ++n[static_cast<size_t>(c)];
    return n;
}

namespace {

template <class F>
int32_t Compter(const TListBro& l, F f)
{
    int32_t n = 0;
    for (int i = 0; i < l.Count(); ++i)
        if (TBroche* b = l.Broche(i); b && f(*b)) ++n;
    return n;
}

} // namespace

int32_t TListBro::NbSondeD() const { return Compter(*this, [](const TBroche& b) { return b.IsSondeD(); }); }

void TListBro::ModifierSondeD()
{
    // Function and technology stay, so a digital output still counts in NbSortie afterwards but no
    // longer in NbSortieD.
    for (int i = 0; i < Count(); ++i)
        if (TBroche* b = Broche(i)) b->TypeE = sondeD;
}

bool TListBro::HasBrocheLongueurNulle() const
{
    return Compter(*this, [](const TBroche& b) { return b.Long == 0; }) > 0;
}
int32_t TListBro::NbSortie() const { return Compter(*this, [](const TBroche& b) { return b.IsSortie(); }); }
int32_t TListBro::NbSortieD() const { return Compter(*this, [](const TBroche& b) { return b.IsSortieD(); }); }
int32_t TListBro::NbESSansTechnologie() const
{
    // A digitalCO output without a technology is not counted here.
    return Compter(*this, [](const TBroche& b) { return b.IsESSansTechnologie(); });
}
int32_t TListBro::NbSansTypeE() const { return Compter(*this, [](const TBroche& b) { return b.IsSansTypeE(); }); }
int32_t TListBro::NbAnalogique() const { return Compter(*this, [](const TBroche& b) { return b.IsAnalogique(); }); }
