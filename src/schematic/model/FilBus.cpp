/*
 * Holds the wires, buses, junctions, labels and bus entries of a sheet, with the geometry that
 * tells what touches what. PointSurHV is the base test, on which the contact, crossing and label
 * searches of a wire rest. BienRelieA joins them with the junction list: a common end connects two
 * wires, while a T or a crossing also needs a junction. Some tests do not compare sheets, and some
 * reorder the ends of the wires through Ordonner. A bus entry takes its axis from Sens and its
 * offsets from Taille.
 */
#include "schematic/model/FilBus.h"

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/Broche.h"
#include "schematic/model/AgrandirPolice.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/Symbole.h"

using platform::IntToStr;

// ---------------------------------------------------------------- TFilBus

TFilBus::TFilBus(TPoint a1, TPoint a2, uint8_t tipe, int32_t folio) : TPlaceParA1A2<TAvecFolio>(folio), Tipe(tipe)
{
    A1 = a1;
    A2 = a2;
}

TFilBus::TFilBus(std::string_view ligne)
{
    TChampsEnPlace c(ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Folio = c.Entier(4);
    Tipe = c.Octet(5);
}

TAncetre* TFilBus::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TFilBus::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(A1).Point(A2).Entier(Folio).Entier(Tipe).Entier(0);
}

std::string TFilBus::TexteInfo() const
{
    return TexteFolio(Folio, 1) + ", " + "Type=" + (Tipe == bus ? "Bus" : "Fil") + ", " + TextePoint(A1) + ", "
           + TextePoint(A2);
}

void TFilBus::Ordonner()
{
    // A1 becomes the left end, or on a vertical wire the end with the larger Y: (5, 0)-(5, 8)
    // turns into (5, 8)-(5, 0). CouperFilAvec2Br depends on this order.
    if (A2.X < A1.X || (A1.X == A2.X && A1.Y < A2.Y)) Permutter();
}

TPoint TFilBus::PointMilieu() const
{
    TPoint m;
    MilieuDe2Point(A1, A2, m);
    return m;
}

bool TFilBus::HoriVerti45() const
{
    // Differences are taken in 64 bits because two far apart 32-bit coordinates could overflow.
    // (0, 0)-(3, -3) gives 3 on both axes, hence 45 degrees.
    const int64_t dx = int64_t(A2.X) - A1.X, dy = int64_t(A2.Y) - A1.Y;
    return HoriVerti() || (dx < 0 ? -dx : dx) == (dy < 0 ? -dy : dy);
}

TOrientationHV TFilBus::Orientation() const
{
    if (IsVertical()) return Verti;
    if (IsHorizontal()) return Hori;
    return niHniV;
}

bool TFilBus::PointSurHV(TPoint P, TPositionSD& Position) const
{
    // pBout1 is given for either end: a caller can tell an end from the inside, but not which end
    // it is.
    if (MemePoint(P, A1) || MemePoint(P, A2)) {
        Position = pBout1;
        return true;
    }
    // Set before the outcome is known, so Position means something only when the answer is true.
    Position = pEntre;
    if (!PointDansRectangleHV(P, A1, A2)) return false;
    // Inside the box an oblique wire still holds only the points of its segment.
    const int64_t cross = (int64_t(A2.X) - A1.X) * (int64_t(P.Y) - A1.Y) - (int64_t(A2.Y) - A1.Y) * (int64_t(P.X) - A1.X);
    // The product is zero when P is on the line through both ends. For (0, 0)-(10, 10), P (4, 4)
    // gives 40 - 40 = 0, while P (4, 5) gives 50 - 40 = 10 and is refused.
    return cross == 0;
}

bool TFilBus::LiaisonFilParBout(const TFilBus& autre, TPoint& P) const
{
    TPositionSD pos;
    // Either wire may be the one that ends on the other, so both ways are tried and the first hit
    // gives P. Wires that cross away from their ends answer false. Sheets are not compared.
    for (TPoint q : {A1, A2})
        if (autre.PointSurHV(q, pos)) {
            P = q;
            return true;
        }
    for (TPoint q : {autre.A1, autre.A2})
        if (PointSurHV(q, pos)) {
            P = q;
            return true;
        }
    return false;
}

bool TFilBus::ExtremiteCommune(const TFilBus& autre) const
{
    return MemePoint(A1, autre.A1) || MemePoint(A1, autre.A2) || MemePoint(A2, autre.A1) || MemePoint(A2, autre.A2);
}

bool TFilBus::CoupantEnTAvec(const TFilBus& autre, TPoint& P) const
{
    // Wires with a common end are refused here; BienRelieA has already accepted them before it
    // calls this.
    if (Folio != autre.Folio || ExtremiteCommune(autre)) return false;
    if (!((IsHorizontal() && autre.IsVertical()) || (IsVertical() && autre.IsHorizontal()))) return false;
    return LiaisonFilParBout(autre, P);
}

bool TFilBus::CoupantEnIAvec(const TFilBus& autre, TPoint& P) const
{
    if (ExtremiteCommune(autre)) return false;
    // Parallel wires pass when an end of one lies on the other, so they overlap on one line: (0,
    // 0)-(10, 0) with (5, 0)-(15, 0) gives P (10, 0). Unlike in CoupantEnTAvec, the caller must
    // compare the sheets.
    if (!((IsHorizontal() && autre.IsHorizontal()) || (IsVertical() && autre.IsVertical()))) return false;
    return LiaisonFilParBout(autre, P);
}

bool TFilBus::CoupantEnXAvec(TFilBus& autre, const TListJon& Jonctions, TPoint& P)
{
    TFilBus* h;
    TFilBus* v;
    if (IsHorizontal() && autre.IsVertical()) {
        h = this;
        v = &autre;
    } else if (IsVertical() && autre.IsHorizontal()) {
        h = &autre;
        v = this;
    } else {
        return false;
    }
    // Both wires may come out with their ends swapped, even when the answer is false, so neither
    // can be const.
    Ordonner();
    autre.Ordonner();
    // X comes from the vertical wire and Y from the horizontal one. This point is where their
    // lines meet and may lie outside either wire, hence the two PointSurHV tests below.
    P = {v->A1.X, h->A1.Y};
    int32_t index;
    TPositionSD pos;
    return Jonctions.PointSurJonction(P, index, Folio) && PointSurHV(P, pos) && autre.PointSurHV(P, pos);
}

bool TFilBus::BienRelieA(TFilBus& autre, const TListJon& Jonctions)
{
    if (Folio != autre.Folio) return false;
    if (ExtremiteCommune(autre)) return true;
    TPoint P;
    int32_t index;
    // A T without a junction goes on to the crossing test, which looks for a junction at the same
    // point and so refuses it too.
    if (CoupantEnTAvec(autre, P) && Jonctions.PointSurJonction(P, index, Folio)) return true;
    return CoupantEnXAvec(autre, Jonctions, P);
}

bool TFilBus::AvecLabel(TLabele*& Label1, TLabele*& Label2, const TListLab& Labels, int32_t& N) const
{
    Label1 = nullptr;
    Label2 = nullptr;
    N = 0;
    TPositionSD pos;
    for (int i = 0; i < Labels.Count(); ++i) {
        TLabele* l = Labels.Label(i);
        if (l->Folio != Folio || !PointSurHV(l->GetPosition(), pos)) continue;
        // N counts all the labels on the wire, but just the first two are handed back: with three
        // labels, N is 3 and the last is not returned.
        if (N == 0) Label1 = l;
        else if (N == 1) Label2 = l;
        ++N;
    }
    return N > 0;
}

int32_t TFilBus::LabelSurLeFil(const TListLab& Labels, TListObjet& Liste) const
{
    TPositionSD pos;
    for (int i = 0; i < Labels.Count(); ++i) {
        TLabele* l = Labels.Label(i);
        if (l->Folio == Folio && PointSurHV(l->GetPosition(), pos)) Liste.Add(l);
    }
    // Liste is not cleared here, so the count includes what it already held; pass an empty list to
    // count this wire's labels alone.
    return Liste.Count();
}

bool TFilBus::CoupleBrSurFil(const T2Broche& Paire) const
{
    if (Tipe != fil) return false;
    TPositionSD p1, p2;
    // Both pins must lie strictly between the ends: a pin on an end would leave CouperFilAvec2Br
    // with a piece of no length.
    return PointSurHV(Paire.B1->Pos, p1) && p1 == pEntre && PointSurHV(Paire.B2->Pos, p2) && p2 == pEntre;
}

TFilBus* TFilBus::CouperFilAvec2Br(const T2Broche& Paire)
{
    // Fixes which end is A2, the right one or the one with the smaller Y, before the directions of
    // the pins are matched to it.
    Ordonner();
    const TBroche& b1 = *Paire.B1;
    const TBroche& b2 = *Paire.B2;
    // Here b1 is the pin nearer A1. Cutting (0, 0)-(100, 0) with b1 facing left at (40, 0) and b2
    // facing right at (60, 0) leaves (0, 0)-(40, 0) and returns (60, 0)-(100, 0).
    if ((b1.Sens == gauche && b2.Sens == droite) || (b1.Sens == bas && b2.Sens == haut)) {
        auto* n = new TFilBus(b2.Pos, A2, Tipe, Folio);
        A2 = b1.Pos;
        return n;
    }
    if ((b1.Sens == droite && b2.Sens == gauche) || (b1.Sens == haut && b2.Sens == bas)) {
        // The new piece must take the old A2 before it is overwritten. It belongs to the caller,
        // which has to add it to a list or free it.
        auto* n = new TFilBus(b1.Pos, A2, Tipe, Folio);
        A2 = b2.Pos;
        return n;
    }
    // Pins that do not face away from each other cut nothing, though the ends may have been
    // reordered.
    return nullptr;
}

// ---------------------------------------------------------------- TJonction

TJonction::TJonction(std::string_view ligne)
{
    TChampsEnPlace c(ligne);
    SetPosition(c.Point(0));
    Folio = c.Entier(2);
}

TAncetre* TJonction::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TJonction::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(GetPosition()).Entier(Folio).Entier(0);
}

std::string TJonction::TexteInfo() const
{
    return TexteFolio(Folio, 1) + ", " + TextePoint(GetPosition());
}

// ---------------------------------------------------------------- TLabele

std::string TexteTypeLabel(uint8_t t)
{
    static const char* const noms[] = {"simple",   "droite",   "gauche", "entrée D", "sortie G",
                                       "E/S G",    "entrée G", "sortie D", "E/S D"};
    // The place in the table is the stored type, so the order of the names must not change; from 9
    // on the text is empty.
    return t < 9 ? noms[t] : std::string();
}

TLabele::TLabele(TPoint P, const std::string& text, uint8_t tipe, int32_t haut)
    : Text(text), Tipe(tipe), Police(PoliceDefautDR)
{
    SetPosition(P);
    Police.Haut = haut;
}

TLabele::TLabele(std::string_view ligne) : Police(PoliceDefautDR)
{
    TChampsEnPlace c(ligne);
    SetPosition(c.Point(0));
    Text = c.Texte(2);
    Tipe = c.Octet(3);
    Folio = c.Entier(4);
    Police = c.Police(5);
}

void TLabele::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TLabele>(Source);
    TCustomPFPosition::Assign(s);
    Text = s.Text;
    Tipe = s.Tipe;
    Police = s.Police;
}

TAncetre* TLabele::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TLabele::Agrandir(bool doubler)
{
    AgrandirAvecHauteur(Police.Haut, doubler, [&] { TCustomPFPosition::Agrandir(doubler); });
}

void TLabele::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(GetPosition()).Champ(Text).Entier(Tipe).Entier(Folio);
    EcrirePolice(e, Police);
    e.Entier(0);
}

std::string TLabele::TexteInfo() const
{
    return TexteFolio(Folio, 1) + ", " + "Pos=" + TextePoint(GetPosition()) + ", " + "Type=" + TexteTypeLabel(Tipe)
           + ", " + "Text=" + Text + ", " + TextePolice(Police);
}

// ---------------------------------------------------------------- TEntreBus

TEntreBus::TEntreBus(TPoint a1, TPoint a2, const std::string& text, int32_t taille)
    : Text(text), Taille(taille), Police(PoliceDefautDR)
{
    A1 = a1;
    A2 = a2;
    // Y is compared first, so an oblique entry counts as vertical: (0, 0) to (50, 100) gives bas.
    // Two equal points give gauche.
    if (A1.Y != A2.Y) Sens = A1.Y < A2.Y ? bas : haut;
    else Sens = A1.X < A2.X ? droite : gauche;
}

TEntreBus::TEntreBus(std::string_view ligne) : Police(PoliceDefautDR)
{
    TChampsEnPlace c(ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Text = c.Texte(4);
    // Read rather than worked out from the points, as Ajuster moves A2 off the axis: (0, 0)-(200,
    // 50) may be a droite entry, which the other constructor would take for bas.
    Sens = c.Octet(5);
    Folio = c.Entier(6);
    Taille = c.Dimension(7);
    Police = c.Police(8);
}

TAncetre* TEntreBus::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TEntreBus::Agrandir(bool doubler)
{
    AgrandirAvecHauteur(Police.Haut, doubler, [&] { AgrandirPoints(doubler, A1, A2); });
}

void TEntreBus::Tourner(TPoint Centre, int32_t Angle)
{
    TPlaceParA1A2<TAvecFolio>::Tourner(Centre, Angle);
    Sens = SensTourne(Sens);
}

void TEntreBus::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(A1).Point(A2).Champ(Text).Entier(Sens).Entier(Folio).Entier(Taille);
    EcrirePolice(e, Police);
    e.Entier(0);
}

std::string TEntreBus::TexteInfo() const
{
    return TexteFolio(Folio, 1) + ", " + "Pos=" + TextePoint(A1) + TextePoint(A2) + ", " + "Text=" + Text + ", "
           + "Taille=" + IntToStr(Taille) + ", " + "Sens=" + IntToStr(Sens) + ", " + TextePolice(Police);
}

namespace {

int32_t Pas50(int32_t taille)
{
    // One unit of Taille is worth 50 in coordinates, so a Taille of 2 gives 100.
    return platform::MultiplierVerifie(50, taille);
}

} // namespace

void TEntreBus::Ajuster()
{
    // A2 is shifted across the entry's direction: for droite and Taille 1, (200, 0) becomes (200,
    // 50). Each call shifts it again, so an entry is to be adjusted once.
    const int32_t s = Pas50(Taille);
    switch (Sens) {
    case haut: A2.X = platform::AjouterVerifie(A2.X, s); break;
    case bas: A2.X = platform::SoustraireVerifie(A2.X, s); break;
    case droite: A2.Y = platform::AjouterVerifie(A2.Y, s); break;
    case gauche: A2.Y = platform::SoustraireVerifie(A2.Y, s); break;
    default: break;
    }
}

TPoint TEntreBus::PointCoude() const
{
    // The bend is level with A1 and one offset short of A2. For droite, Taille 1, A1 (0, 0) and A2
    // (200, 50) it is (150, 0), leaving a 45 degree stretch to A2. An unknown Sens gives A2
    // itself.
    const int32_t s = Pas50(Taille);
    switch (Sens) {
    case haut: return {A1.X, platform::AjouterVerifie(A2.Y, s)};
    case bas: return {A1.X, platform::SoustraireVerifie(A2.Y, s)};
    case droite: return {platform::SoustraireVerifie(A2.X, s), A1.Y};
    case gauche: return {platform::AjouterVerifie(A2.X, s), A1.Y};
    default: return A2;
    }
}

void TEntreBus::DeplacerA1(TPoint Delta)
{
    // Across its axis the whole entry moves; along it, A1 alone does, which keeps the first
    // stretch straight. For droite and Delta (10, 20), both ends gain 20 in Y and A1 alone gains
    // 10 in X.
    if (Sens == haut || Sens == bas) {
        Deplacer({Delta.X, 0});
        A1.Y = platform::AjouterVerifie(A1.Y, Delta.Y);
    } else {
        Deplacer({0, Delta.Y});
        A1.X = platform::AjouterVerifie(A1.X, Delta.X);
    }
}

void TEntreBus::DeplacerA2(TPoint Delta)
{
    // The part of Delta across the axis is ignored, so the sideways offset between A1 and A2 is
    // kept.
    if (Sens == haut || Sens == bas) A2.Y = platform::AjouterVerifie(A2.Y, Delta.Y);
    else A2.X = platform::AjouterVerifie(A2.X, Delta.X);
}

bool TEntreBus::Repeter(const TEntreBus& autre, TRepeatEn& Rep) const
{
    if (Sens != autre.Sens || Taille != autre.Taille) return false;
    const bool lateral = Sens == droite || Sens == gauche;
    // The two entries must line up: horizontal ones share A1.X and repeat along Y, vertical ones
    // share A1.Y and repeat along X.
    if (lateral ? A1.X != autre.A1.X : A1.Y != autre.A1.Y) return false;
    std::string prefixe1, prefixe2;
    int32_t n1 = 0, n2 = 0;
    if (!DecomposeString(Text, prefixe1, n1) || !DecomposeString(autre.Text, prefixe2, n2) || prefixe1 != prefixe2)
        return false;
    // Rep is filled once all the tests have passed, so a false answer leaves it untouched.
    Rep.Sens = Sens;
    Rep.Taille = autre.Taille;
    Rep.Fixe = prefixe1;
    // Steps run from this entry to autre, and the series goes on from autre: numbers 3 then 4 give
    // IncV 1 and Ini 4. Swapping the two entries reverses the steps.
    Rep.IncV = platform::SoustraireVerifie(n2, n1);
    Rep.Ini = n2;
    Rep.Ctr = 0;
    if (lateral) {
        Rep.IncX = 0;
        Rep.IncY = platform::SoustraireVerifie(autre.A1.Y, A1.Y);
    } else {
        Rep.IncX = platform::SoustraireVerifie(autre.A1.X, A1.X);
        Rep.IncY = 0;
    }
    return true;
}

// ---------------------------------------------------------------- THestrunCommand

THestrunCommand::THestrunCommand(std::string_view ligne)
{
    SeparerData(ligne);
    Folio = ChampEntier(0);
    Text = ChampTexte(1);
}

TAncetre* THestrunCommand::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void THestrunCommand::EcrireChamps(TEcritureDocument& e) const
{
    e.Entier(Folio).Champ(Text).Entier(0);
}

// ---------------------------------------------------------------- TListJon, TListLab

bool TListJon::PointSurJonction(TPoint P, int32_t& Index, int32_t Folio) const
{
    for (int i = 0; i < Count(); ++i) {
        const TJonction* j = Jonction(i);
        if (j->Folio == Folio && MemePoint(j->GetPosition(), P)) {
            // Index is written on success alone; after a false answer it keeps its former value.
            Index = i;
            return true;
        }
    }
    return false;
}

bool TListJon::AddNew(TJonction* J)
{
    int32_t index;
    // When a junction is already there, J is not added and stays with the caller, which must free
    // it.
    if (PointSurJonction(J->GetPosition(), index, J->Folio)) return false;
    Add(J);
    return true;
}

bool TListLab::LabelPresent(const std::string& Nom) const
{
    return LabelExiste(Nom) != nullptr;
}

TLabele* TListLab::LabelExiste(const std::string& Nom) const
{
    // The comparison is exact, letter case included, and takes no account of sheets; the first
    // match in list order is returned.
    for (int i = 0; i < Count(); ++i)
        if (Label(i)->Text == Nom) return Label(i);
    return nullptr;
}

bool TListLab::LabelExiste(const std::string& Nom, TListObjet& Liste) const
{
    // Former contents are dropped, unlike in LabelSurLeFil. Liste then points to this list's own
    // labels, not to copies.
    Liste.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Label(i)->Text == Nom) Liste.Add(Label(i));
    return Liste.Count() > 0;
}

bool TListLab::PointSurLabel(TPoint P, int32_t Folio) const
{
    // The sheet is compared as well, since the same coordinates can be used on several sheets.
    for (int i = 0; i < Count(); ++i)
        if (Label(i)->Folio == Folio && MemePoint(Label(i)->GetPosition(), P)) return true;
    return false;
}
