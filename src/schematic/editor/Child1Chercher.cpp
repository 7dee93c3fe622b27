// What lies under the mouse in a schematic window. Each search walks one
// list of the active sheet from first to last and takes the first object the
// point touches: where objects overlap, list order decides, never distance.
// Texts are hit on the rectangle the frames of the tools draw, measured with
// the same routine, so that what a frame covers is what a click finds.
#include <algorithm>

#include "foundation/Geometrie.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

// Screen rectangles include their borders.
bool DansRect(const TChild::TRectEcran& r, TPoint p)
{
    // Assumes L <= R and T <= B; callers whose corners may come in the other order sort them
    // first, as the logo search does.
    return p.X >= r.L && p.X <= r.R && p.Y >= r.T && p.Y <= r.B;
}

// The lists searched at every mouse move hold one class only: the checked
// cast of TListObjet::Objet would cost more than the test itself.
template <class T>
T* Elt(const TListObjet& l, int i)
{
    // A null entry stays null through the cast, so callers still test the result before using it.
    return static_cast<T*>(l.Items(i));
}

// Outside the segment's box widened by the tolerance: no hit, without the
// square roots of the exact test (the wire tool asks at every mouse move).
bool HorsBoite(TPoint a, TPoint b, TPoint p, int64_t t)
{
    // The bounds are widened to 64 bits before the tolerance is applied, so a coordinate near the
    // end of the 32-bit range cannot wrap and reject a point that lies on the segment.
    return p.X < int64_t(std::min(a.X, b.X)) - t || p.X > int64_t(std::max(a.X, b.X)) + t ||
           p.Y < int64_t(std::min(a.Y, b.Y)) - t || p.Y > int64_t(std::max(a.Y, b.Y)) + t;
}

// Tells whether p lies on the segment a-b within the tolerance. On a hit, code receives the part
// touched; on a miss it keeps its old value, so callers read it only after true.
bool SurSegment(TPoint a, TPoint b, TPoint p, double tolerance, uint8_t& code)
{
    // The cast drops any fraction and the 1 makes up for it: a tolerance of 12.5 gives a box
    // margin of 13. The box is thus wider than the exact test and discards nothing that test would
    // accept.
    if (HorsBoite(a, b, p, static_cast<int64_t>(tolerance) + 1))
        return false;
    TPositionSD c = pNul;
    double t = tolerance;
    if (!DistanceSegPoint(a, b, p, t, c))
        return false;
    code = static_cast<uint8_t>(c);
    return true;
}

} // namespace

// The anchor a is already in screen coordinates; callers convert it with GrilleToScreen first.
// Only the bits of align kept by the mask 6 count, and they place the text along its running
// direction.
TChild::TRectEcran TChild::RectangleTexte(TPoint a, const std::string& texte, const TPolice& police, int32_t align)
{
    const TPoint d = TailleEcranTexte(texte, police);
    const int32_t h = align & 6;
    if (police.Angle == 0) {
        // 2 ends the text at the anchor, 6 centres it and anything else starts it there. With a.X
        // = 100 and a width of 41, the left edge is 59, 80 or 100.
        const int32_t l = h == 2 ? a.X - d.X : h == 6 ? a.X - d.X / 2 : a.X;
        return {l, a.Y, l + d.X, a.Y + d.Y};
    }
    // A turned text runs upwards from its anchor.
    const int32_t b = h == 2 ? a.Y + d.Y : h == 6 ? a.Y + d.Y / 2 : a.Y;
    // b is the bottom edge, so the box spans b - d.Y to b. With a.Y = 100 and d.Y = 40, plain
    // alignment gives 60 to 100, alignment 2 gives 100 to 140 and alignment 6 gives 80 to 120.
    return {a.X, b - d.Y, a.X + d.X, b};
}

TZoneTexte* TChild::ChercherZoneTexte(TPoint ecran)
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListZt.Count(); ++i) {
        TZoneTexte* z = s.ListZt.Zone(i);
        if (!z || !DansFolio(z->Folio))
            continue;
        const TPoint a = GrilleToScreen(z->Pos);
        const TPoint d = TailleEcranZoneTexte(*z);
        const int32_t h = z->Align & 6;
        // Same horizontal rule as RectangleTexte, but the size comes from the zone's own measuring
        // routine and the box extends down from the anchor whatever the alignment.
        const int32_t l = h == 2 ? a.X - d.X : h == 6 ? a.X - d.X / 2 : a.X;
        if (DansRect({l, a.Y, l + d.X, a.Y + d.Y}, ecran))
            return z;
    }
    return nullptr;
}

TTexte* TChild::ChercherTexte(TPoint ecran)
{
    const TSchema& s = Sch();
    // Null entries and texts of other sheets are dropped before the text is measured.
    for (int i = 0; i < s.ListT.Count(); ++i)
        if (TTexte* t = s.ListT.Texte(i); t && DansFolio(t->Folio) && DansRect(PositionEcranTexte(*t), ecran))
            return t;
    return nullptr;
}

TTexte* TChild::ChercherTexteCartouche(TPoint ecran)
{
    const TFolio* f = Sch().FolioActif();
    if (!f)
        return nullptr;
    // These texts belong to the active sheet's own list, hence no test on Folio as in
    // ChercherTexte.
    for (int i = 0; i < f->LCartoucheTex.Count(); ++i)
        if (auto* t = f->LCartoucheTex.Objet<TTexte>(i); t && DansRect(PositionEcranTexte(*t), ecran))
            return t;
    return nullptr;
}

TChild::TRectEcran TChild::RectangleNumBroche(const TBroche& b)
{
    const TPoint a = GrilleToScreen(b.PosNum);
    const TPoint d = TailleEcranTexte(b.Num, b.PoliceNum);
    // A turned number runs upwards from its anchor.
    return b.PoliceNum.Angle == 0 ? TRectEcran{a.X, a.Y, a.X + d.X, a.Y + d.Y}
                                  : TRectEcran{a.X, a.Y - d.Y, a.X + d.X, a.Y};
}

// The pin's direction, not an alignment field, decides on which side of the anchor the name lies.
// The thickness across the text is the font height converted to screen units, while the length is
// the measured one.
TChild::TRectEcran TChild::RectangleNomBroche(const TBroche& b)
{
    const TPoint a = GrilleToScreen(b.PosNom);
    const TPoint d = TailleEcranTexte(b.Nom, b.PoliceNom);
    const int32_t hf = Conversion_100mm_ecran(b.PoliceNom.Haut);
    if (b.PoliceNom.Angle == 0) {
        // d = (width, height)
        switch (b.Sens) {
        case droite: return {a.X - d.X, a.Y, a.X, a.Y + hf};
        case gauche: return {a.X, a.Y, a.X + d.X, a.Y + hf};
        // Half the width is taken from both edges, so an odd width is kept whole: 7 gives a.X - 3
        // to a.X + 4.
        default: return {a.X - d.X / 2, a.Y, a.X + d.X - d.X / 2, a.Y + hf};
        }
    }
    // d = (height, width) for a turned font
    switch (b.Sens) {
    case haut: return {a.X, a.Y, a.X + hf, a.Y + d.Y};
    case bas: return {a.X, a.Y - d.Y, a.X + hf, a.Y};
    default: return {a.X, a.Y - d.Y / 2, a.X + hf, a.Y + d.Y - d.Y / 2};
    }
}

// One walk serves both names and numbers; nom selects the display option, the rectangle and so the
// text that is searched.
TBroche* TChild::ChercherTexteBroche(TPoint ecran, bool nom)
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListS.Count(); ++i) {
        TSymbole* sy = s.ListS.Symbole(i);
        // A symbol that does not display this kind of text is passed over, so a hidden name or
        // number cannot be picked.
        if (!sy || !DansFolio(sy->Folio) ||
            !(nom ? sy->Divers.AfficherNomBroche : sy->Divers.AfficherNumeroBroche))
            continue;
        for (int j = 0; j < sy->LBr.Count(); ++j) {
            TBroche* b = sy->Broche(j);
            if (DansRect(nom ? RectangleNomBroche(*b) : RectangleNumBroche(*b), ecran)) {
                // The owner of the pin goes out through S1_mem, which Chercher reads right after
                // the search. It is written on a hit only: after a null result it still holds the
                // symbol of an earlier one.
                S1_mem = sy;
                return b;
            }
        }
    }
    return nullptr;
}

// Gives the symbol and, in champ, the number of the field hit, from 1 to 8. champ is left
// untouched on a miss, so the caller sets its own default.
TSymbole* TChild::ChercherChamp(TPoint ecran, int32_t& champ)
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListS.Count(); ++i) {
        TSymbole* sy = s.ListS.Symbole(i);
        if (!sy || !DansFolio(sy->Folio))
            continue;
        for (int k = 1; k <= 8; ++k) {
            const TChamp& c = sy->Champ[static_cast<size_t>(k)];
            if (!c.Visible)
                continue;
            // Field 1 of a symbol with gates is measured with the active gate's text added;
            // without it the rectangle would stop short and the end of the text could not be
            // clicked.
            std::string texte = c.Text;
            if (k == 1 && sy->HasPorte())
                texte += sy->TextPorteActive();
            if (DansRect(RectangleTexte(GrilleToScreen(c.Pos), texte, c.Police, c.Align), ecran)) {
                champ = k;
                return sy;
            }
        }
    }
    return nullptr;
}

// avecCorps extends the search from the pin's point to its whole body. indexSymbole is the owner's
// place in ListS and is written on a hit only.
TBroche* TChild::ChercherBroche(TPoint p, bool avecCorps, int32_t& indexSymbole)
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListS.Count(); ++i) {
        TSymbole* sy = Elt<TSymbole>(s.ListS, i);
        if (!sy || !DansFolio(sy->Folio))
            continue;
        for (int j = 0; j < sy->LBr.Count(); ++j) {
            TBroche* b = Elt<TBroche>(sy->LBr, j);
            // Without the body both corners are Pos, and the box shrinks to a small square around
            // that point. This cheap rejection comes before the visibility and exact tests, which
            // run only for pins close to p.
            if (!b || HorsBoite(b->Pos, avecCorps ? b->BoutCorps() : b->Pos, p, Accro / 2 + 1))
                continue;
            if (sy->BrocheVisible(*b) && b->PointSur(p, Accro, avecCorps)) {
                indexSymbole = i;
                return b;
            }
        }
    }
    return nullptr;
}

TSymbole* TChild::ChercherRectangleSymbole(TPoint p) const
{
    // With this option set, symbols are not taken by their rectangle, and ChercherSymbole goes on
    // to their pins and outlines.
    if (Option.Sym.DetectS)
        return nullptr;
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListS.Count(); ++i) {
        TSymbole* sy = s.ListS.Symbole(i);
        if (!sy || !DansFolio(sy->Folio))
            continue;
        TTaille t;
        sy->CalculerTaille(t, false);
        // Borders count as inside. The comparison is made in the document's coordinates, not the
        // screen's.
        if (p.X >= t.Xmin && p.X <= t.Xmax && p.Y >= t.Ymin && p.Y <= t.Ymax)
            return sy;
    }
    return nullptr;
}

// Tries the lines of each symbol, then its arcs, with a tolerance of 100. The part touched is
// dropped, since only the symbol matters here.
TSymbole* TChild::ChercherContourSymbole(TPoint p) const
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListS.Count(); ++i) {
        TSymbole* sy = s.ListS.Symbole(i);
        if (!sy || !DansFolio(sy->Folio))
            continue;
        uint8_t code = 0;
        for (int j = 0; j < sy->LCo.Count(); ++j)
            if (const auto* c = sy->LCo.Objet<TContour>(j); c && SurSegment(c->A1, c->A2, p, 100, code))
                return sy;
        for (int j = 0; j < sy->LAr.Count(); ++j) {
            const auto* a = sy->LAr.Objet<TArc>(j);
            TPositionSD c = pNul;
            double tol = 100;
            if (a && a->PointSur(p, c, tol))
                return sy;
        }
    }
    return nullptr;
}

// Each stage goes through the whole sheet before the next begins. A symbol touched on its
// rectangle therefore wins over one earlier in the list that is touched only on a pin or outline.
TSymbole* TChild::ChercherSymbole(TPoint p, TPoint ecran, bool avecChamps, int32_t& champ)
{
    // Stays -1 unless a field is what was hit, which lets the caller tell a field from the symbol
    // itself.
    champ = -1;
    if (TSymbole* s = ChercherRectangleSymbole(p))
        return s;
    int32_t index = -1;
    // index is valid here because ChercherBroche fills it whenever it returns a pin.
    if (ChercherBroche(p, true, index))
        return Sch().ListS.Symbole(index);
    if (TSymbole* s = ChercherContourSymbole(p))
        return s;
    if (avecChamps)
        return ChercherChamp(ecran, champ);
    return nullptr;
}

TDessinDaT* TChild::ChercherDessinDat(TPoint p, TPoint ecran, uint8_t& code, uint8_t& genre)
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListDat.Count(); ++i) {
        auto* d = s.ListDat.Objet<TDessinDaT>(i);
        if (!d || !DansFolio(d->Folio))
            continue;
        // Written for each drawing examined, before it is known to be hit: genre means something
        // only when an object is returned.
        genre = d->Tipe;
        // The text is tried before the shape, so where both lie under the mouse the code is ptext.
        // It is tested on the screen point, the shape on p.
        if (DansRect(RectangleTexte(GrilleToScreen(d->PosT), d->Text, d->Police, 0), ecran)) {
            code = ptext;
            return d;
        }
        if (d->Tipe == fct) {
            TPositionSD c = pNul;
            if (PointSurRectangle(p, d->A1, d->A2, c)) {
                code = static_cast<uint8_t>(c);
                return d;
            }
        } else if (SurSegment(d->A1, d->A2, p, 100, code)) {
            return d;
        }
    }
    return nullptr;
}

// Tests a single drawing and leaves the sheet to the caller, which lets the sheet's drawings and
// those of the title block share it.
bool TChild::PointSurDessinDst(TPoint p, const TDessinDsT& d, uint8_t& code, uint8_t& genre) const
{
    genre = d.Tipe;
    if (d.Tipe == lign)
        return SurSegment(d.A1, d.A2, p, 100, code);
    TPositionSD c = pNul;
    if (!PointSurRectangle(p, d.A1, d.A2, c))
        return false;
    code = static_cast<uint8_t>(c);
    return true;
}

TDessinDsT* TChild::ChercherDessinDst(TPoint p, uint8_t& code, uint8_t& genre) const
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListDst.Count(); ++i)
        if (auto* d = s.ListDst.Objet<TDessinDsT>(i); d && DansFolio(d->Folio) && PointSurDessinDst(p, *d, code, genre))
            return d;
    return nullptr;
}

TDessinDsT* TChild::ChercherDessinDstCartouche(TPoint p, uint8_t& code, uint8_t& genre) const
{
    const TFolio* f = Sch().FolioActif();
    if (!f)
        return nullptr;
    for (int i = 0; i < f->LCartoucheDst.Count(); ++i)
        if (auto* d = f->LCartoucheDst.Objet<TDessinDsT>(i); d && PointSurDessinDst(p, *d, code, genre))
            return d;
    return nullptr;
}

namespace {

// Wires and buses share ListF, and tipe tells them apart. The cheap comparisons come first, the
// geometry last, and the reach is half of accro, rounded down.
TFilBus* ChercherFilBus(const TSchema& s, int32_t folio, uint8_t tipe, TPoint p, int32_t accro, uint8_t& code)
{
    for (int i = 0; i < s.ListF.Count(); ++i) {
        TFilBus* f = Elt<TFilBus>(s.ListF, i);
        if (f && f->Folio == folio && f->Tipe == tipe && SurSegment(f->A1, f->A2, p, accro / 2, code))
            return f;
    }
    return nullptr;
}

} // namespace

TFilBus* TChild::ChercherFil(TPoint p, uint8_t& code) const
{
    return ChercherFilBus(Sch(), Sch().Dive.FActif, fil, p, Accro, code);
}

TFilBus* TChild::ChercherBus(TPoint p, uint8_t& code) const
{
    return ChercherFilBus(Sch(), Sch().Dive.FActif, bus, p, Accro, code);
}

TEntreBus* TChild::ChercherEntreBus(TPoint p, uint8_t& code) const
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListE.Count(); ++i) {
        TEntreBus* e = s.ListE.Entree(i);
        if (!e || !DansFolio(e->Folio))
            continue;
        // The ends go before the body, so a point near an end reports that end although it also
        // touches the segment. If both ends are in reach, A1 wins. The limit is strict: 99 hits,
        // 100 does not.
        if (DistanceEntrePoint(p, e->A1) < 100) {
            code = pBout1;
            return e;
        }
        if (DistanceEntrePoint(p, e->A2) < 100) {
            code = pBout2;
            return e;
        }
        const TPoint coude = e->PointCoude();
        // The code of the half segment is kept local: its ends include the elbow, which is no end
        // of the entry, so the caller gets pEntre for either half.
        uint8_t c = 0;
        if (SurSegment(e->A1, coude, p, 100, c) || SurSegment(coude, e->A2, p, 100, c)) {
            code = pEntre;
            return e;
        }
    }
    return nullptr;
}

TLabele* TChild::ChercherLabel(TPoint p) const
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListLa.Count(); ++i)
        if (TLabele* l = s.ListLa.Label(i); l && DansFolio(l->Folio) && DistanceEntrePoint(p, l->GetPosition()) < 100)
            return l;
    return nullptr;
}

TJonction* TChild::ChercherJonction(TPoint p) const
{
    const TSchema& s = Sch();
    for (int i = 0; i < s.ListJ.Count(); ++i)
        if (TJonction* j = Elt<TJonction>(s.ListJ, i); j && DansFolio(j->Folio) &&
            !HorsBoite(j->GetPosition(), j->GetPosition(), p, 100) && DistanceEntrePoint(p, j->GetPosition()) < 100)
            return j;
    return nullptr;
}

namespace {

// Serves the sheet logos, which are filtered by folio, and those of a title block, whose list
// already belongs to one sheet; folio is ignored when filtrer is false.
TLogoDR* ChercherDans(const TListLogoDR& liste, const TChild& w, TPoint ecran, bool filtrer, int32_t folio)
{
    for (int i = 0; i < liste.Count(); ++i) {
        TLogoDR* l = liste.LogoDR(i);
        if (!l || (filtrer && l->Folio != folio))
            continue;
        const TPoint a = w.GrilleToScreen(l->Pos);
        const TPoint b = w.GrilleToScreen({l->Pos.X + l->L, l->Pos.Y + l->H});
        // The converted corners are sorted because DansRect needs them in order, whichever way the
        // conversion or a negative size turns them.
        if (DansRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, ecran))
            return l;
    }
    return nullptr;
}

} // namespace

TLogoDR* TChild::ChercherLogo(TPoint ecran) const
{
    return ChercherDans(Sch().ListLo, *this, ecran, true, Sch().Dive.FActif);
}

TLogoDR* TChild::ChercherLogoCartouche(TPoint ecran) const
{
    const TFolio* f = Sch().FolioActif();
    return f ? ChercherDans(f->LCartoucheLog, *this, ecran, false, 0) : nullptr;
}

// Counts the wires of the active sheet that end at p. The match is exact, without tolerance, so p
// must already be the end's own position.
int32_t TChild::CompterFil_Bout(TPoint p)
{
    // The wire tool asks this under the cursor: ends compared first, the
    // rest only for the few wires that end at the point.
    const TListFBu& l = Sch().ListF;
    const int32_t folio = Sch().Dive.FActif;
    int32_t n = 0;
    for (int i = 0; i < l.Count(); ++i) {
        const auto* f = static_cast<const TFilBus*>(l.Items(i));
        // A wire with both ends at the point counts once, not twice.
        if (f && (f->A1 == p || f->A2 == p) && f->Folio == folio && f->Tipe == fil)
            ++n;
    }
    return n;
}

// Runs the searches in the caller's order and stops at the first that finds something, so that
// order is the priority between kinds. p and ecran must be the same mouse position, in document
// and in screen coordinates.
TTrouve TChild::Chercher(std::span<const TRecherche> ordre, TPoint p, TPoint ecran)
{
    TTrouve t;
    for (const TRecherche r : ordre) {
        t.Quoi = r;
        int32_t index = -1;
        switch (r) {
        case TRecherche::ZoneTexte: t.Objet = ChercherZoneTexte(ecran); break;
        case TRecherche::Texte: t.Objet = ChercherTexte(ecran); break;
        case TRecherche::NumBroche:
            t.Objet = ChercherNumBroche(ecran);
            t.Symbole = S1_mem;
            break;
        case TRecherche::NomBroche:
            t.Objet = ChercherNomBroche(ecran);
            t.Symbole = S1_mem;
            break;
        case TRecherche::DessinDat: t.Objet = ChercherDessinDat(p, ecran, t.Code, t.Genre); break;
        case TRecherche::DessinDst: t.Objet = ChercherDessinDst(p, t.Code, t.Genre); break;
        case TRecherche::Label: t.Objet = ChercherLabel(p); break;
        case TRecherche::Jonction: t.Objet = ChercherJonction(p); break;
        case TRecherche::EntreBus: t.Objet = ChercherEntreBus(p, t.Code); break;
        case TRecherche::Bus: t.Objet = ChercherBus(p, t.Code); break;
        case TRecherche::Fil: t.Objet = ChercherFil(p, t.Code); break;
        case TRecherche::Champ:
            // For a field the object found is the symbol itself; Champ says which field.
            t.Symbole = ChercherChamp(ecran, t.Champ);
            t.Objet = t.Symbole;
            break;
        case TRecherche::SymboleSansChamp:
        case TRecherche::SymboleAvecChamp:
            // Both kinds run the same search; the one with fields only adds them as a last resort.
            t.Symbole = ChercherSymbole(p, ecran, r == TRecherche::SymboleAvecChamp, t.Champ);
            t.Objet = t.Symbole;
            break;
        case TRecherche::BrocheAvecCorps:
            t.Objet = ChercherBroche(p, true, index);
            // On a miss index is still -1, so the owner is fetched only when a pin was found.
            if (t.Objet)
                t.Symbole = Sch().ListS.Symbole(index);
            break;
        case TRecherche::Logo: t.Objet = ChercherLogo(ecran); break;
        case TRecherche::TexteCartouche: t.Objet = ChercherTexteCartouche(ecran); break;
        case TRecherche::DessinDstCartouche: t.Objet = ChercherDessinDstCartouche(p, t.Code, t.Genre); break;
        case TRecherche::LogoCartouche: t.Objet = ChercherLogoCartouche(ecran); break;
        }
        if (t.Objet)
            return t;
    }
    // A fresh result, not t: the searches that failed may have left a kind, genre or symbol in it.
    return {};
}
