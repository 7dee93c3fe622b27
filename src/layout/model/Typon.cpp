/*
 * Carries out the operations that span a whole board: moving, mirroring and turning it, copying or
 * removing a face, tidying outside selections, and measuring its extent. The main plane and the
 * origin are stored outside the object lists, so whole-board moves treat them separately, before
 * and after the lists. The board owns its objects and frees them at the end, while short-lived
 * lists of search results are emptied by the function that asked for them. Extents start from an
 * inverted box, which is how centring recognises an empty board.
 */
#include "layout/model/Typon.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "foundation/Geometrie.h"
#include "layout/model/LogoPV.h"
#include "layout/model/RemplacerElements.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"

namespace {

// The minimums start above the maximums, so a box that received no point can be told apart. A
// first point (50,80) replaces all four bounds.
constexpr TTaille TailleDepart{INT32_MAX, INT32_MAX, 0, 0};

void Elargir(TTaille& R, TPoint P)
{
    R.Xmin = std::min(R.Xmin, P.X);
    R.Ymin = std::min(R.Ymin, P.Y);
    R.Xmax = std::max(R.Xmax, P.X);
    R.Ymax = std::max(R.Ymax, P.Y);
}

// Widens R by both ends of every two-point object of L.
void ElargirParBouts(TTaille& R, const TListObjet& L)
{
    // Only the end points count, so half a track's width beyond them is not in the box. Null
    // entries are passed over.
    for (int i = 0; i < L.Count(); ++i)
        if (const TCustomA1A2* o = L.Objet<TCustomA1A2>(i)) {
            Elargir(R, o->A1);
            Elargir(R, o->A2);
        }
}

// Applies f to the object lists in the order the whole-board moves take them.
template <class F>
void PourChaqueListe(TTypon& t, F f)
{
    for (TListObjetV* l :
         std::initializer_list<TListObjetV*>{&t.LCom, &t.LSeg, &t.LGui, &t.LBor, &t.LPlanM, &t.LTexte, &t.LLogo})
        f(*l);
}

// Face 2 gives the set 4. A number outside 0 to 7 gives the empty set, which callers test for so
// that it does not match planes that have no face.
TSetFace FaceSeule(int32_t F) { return F >= 0 && F <= 7 ? TSetFace(1u << F) : TSetFace(0); }

} // namespace

TTypon::TTypon(const TMargesImprimante& Marges) : PlanMasse(new TPlanMasse), Div(new TTypDiv(Marges)) {}

TTypon::~TTypon()
{
    // The main plane and the page settings are owned apart from the lists, so they are deleted on
    // their own afterwards.
    for (TListObjet* l : std::initializer_list<TListObjet*>{&LSeg, &LCom, &LPlanM, &LTexte, &LLogo, &LBor, &LGui})
        l->FreeObjetPointe();
    delete PlanMasse;
    delete Div;
}

// ---- The whole board

void TTypon::Agrandir(bool) {}

void TTypon::Deplacer(TPoint Delta)
{
    PlanMasse->Deplacer(Delta);
    PourChaqueListe(*this, [&](TListObjetV& l) { l.Deplacer(Delta); });
    DeplacerPoint(Div->Origine, Delta);
}

void TTypon::Miroir(TPoint Centre, bool SurX)
{
    PlanMasse->Miroir(Centre, SurX);
    PourChaqueListe(*this, [&](TListObjetV& l) { l.Miroir(Centre, SurX); });
    MiroirPoint(Div->Origine, Centre, SurX);
}

void TTypon::Tourner(TPoint Centre, int32_t Angle)
{
    PlanMasse->Tourner(Centre, Angle);
    PourChaqueListe(*this, [&](TListObjetV& l) { l.Tourner(Centre, Angle); });
    TournerPoint(Div->Origine, Centre, Angle);
}

void TTypon::Centrer(TPoint& D)
{
    TTaille r;
    CalculerTaille(r);
    // Nothing drawn: nothing to bring to the middle.
    if (r.Xmin > r.Xmax || r.Ymin > r.Ymax) {
        D = {0, 0};
        return;
    }
    const TPoint page = Div->Feuille->DimPage;
    // The sums are made in 64 bits because extreme coordinates could overflow 32. With a page
    // 21000 wide and a board from 1000 to 5000, dx is 8500 - 1000 + 762 = 8262.
    const int64_t dx = (int64_t(page.X) + r.Xmin - r.Xmax) / 2 - r.Xmin + 762;
    const int64_t dy = (int64_t(page.Y) + r.Ymin - r.Ymax) / 2 - r.Ymin + 762;
    D = {platform::VersInt32(dx), platform::VersInt32(dy)};
    // The displacement is put on the step before the move, not the objects after it, so their
    // distances to one another are unchanged. The caller receives in D the move really made.
    ForcerPointAuPas(D, 254);
    Deplacer(D);
}

void TTypon::DeplacerComposant(TComposant& C, TPoint Delta, bool AvecPistes)
{
    TListObjet guides;
    TListObjet segments;
    try {
        // Both searches must run before anything moves, since they compare the guides and tracks
        // with the component's present place. When a record is not Entier, only A2 follows, so the
        // search has to leave the attached end there.
        LGui.ChercherGuideSurComposant(C, guides);
        if (AvecPistes) LSeg.ChercherSegmentSurComposant(C, segments);
        for (int i = 0; i < guides.Count(); ++i) {
            const TDeleteG* d = guides.Objet<TDeleteG>(i);
            if (d->Entier) d->Guide->Deplacer(Delta);
            else DeplacerPoint(d->Guide->A2, Delta);
        }
        for (int i = 0; i < segments.Count(); ++i) {
            const TDeleteS* d = segments.Objet<TDeleteS>(i);
            if (d->Entier) d->Segment->Deplacer(Delta);
            else DeplacerPoint(d->Segment->A2, Delta);
        }
        C.Deplacer(Delta);
    } catch (...) {
        // The search records belong to these local lists and are freed on both ways out. Moves
        // already made when an exception arrives are not undone here.
        guides.FreeObjetPointe();
        segments.FreeObjetPointe();
        throw;
    }
    guides.FreeObjetPointe();
    segments.FreeObjetPointe();
}

int32_t TTypon::NbTexteOpaque() const
{
    int32_t n = 0;
    for (int i = 0; i < LTexte.Count(); ++i)
        if (const TTexteT* t = LTexte.Objet<TTexteT>(i); t && !t->Transp) ++n;
    return n;
}

bool TTypon::PastilleExiste(const TPastille* Pad) const
{
    for (int i = 0; i < LCom.Count(); ++i)
        if (const TComposant* c = LCom.GetComposant(i); c && c->ContientPastille(Pad)) return true;
    return false;
}

namespace {

// Keeps in L, in order, the items Present accepts.
template <class F>
void Filtrer(TListObjet& L, F&& Present)
{
    // The kept items are gathered before L is touched, so running out of memory while gathering
    // leaves L as it was. Items are only ever dropped, so equal sizes mean that nothing changed
    // and the rebuild can be skipped.
    std::vector<TObject*> gardes;
    gardes.reserve(static_cast<size_t>(L.Count()));
    for (TObject* o : L.Elements())
        if (Present(o)) gardes.push_back(o);
    if (gardes.size() == L.Elements().size()) return;
    L.Clear();
    for (TObject* o : gardes) L.Add(o);
}

platform::TEnsembleCle<const TObject*> Ensemble(const TListObjet& L)
{
    // A set of addresses, so that testing a long selection does not scan the board's list for each
    // entry.
    return {L.Elements().begin(), L.Elements().end()};
}

} // namespace

void TTypon::GarderPresents(TListObjet& Segments, TListObjet& Pastilles, TListObjet& Plans) const
{
    // Entries are matched by address and not read through. An empty selection skips building the
    // set, which costs a pass over the board's objects.
    if (Segments.Count() > 0) {
        const auto presents = Ensemble(LSeg);
        Filtrer(Segments, [&](const TObject* o) { return presents.count(o) != 0; });
    }
    if (Pastilles.Count() > 0) {
        platform::TEnsembleCle<const TObject*> presents;
        for (int i = 0; i < LCom.Count(); ++i)
            if (const TComposant* c = LCom.GetComposant(i))
                presents.insert(c->LPa.Elements().begin(), c->LPa.Elements().end());
        // A null entry was never a pad of the board.
        Filtrer(Pastilles, [&](const TObject* o) { return o && presents.count(o) != 0; });
    }
    if (Plans.Count() > 0) {
        const auto presents = Ensemble(LPlanM);
        Filtrer(Plans, [&](const TObject* o) { return presents.count(o) != 0; });
    }
}

TPastille* TTypon::PastilleSousPoint(TPoint P, int32_t Marge, int32_t F, int32_t& ID) const
{
    // The first component in list order wins where pads overlap. ID is written only on a hit, so
    // it keeps the caller's value when null is returned.
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        if (!c) continue;
        if (TPastille* p = c->PointSur(P, Marge, F)) {
            ID = c->Divers.ID;
            return p;
        }
    }
    return nullptr;
}

std::string TTypon::TexteInfoGuide(const TGuide& G) const
{
    return G.TexteInfoNom(LCom.GetNom(G.ID1), LCom.GetNom(G.ID2));
}

std::string TTypon::TexteGuide(const TGuide& G) const
{
    return G.TexteCourt(LCom.GetNom(G.ID1), LCom.GetNom(G.ID2));
}

bool TTypon::CreerContourPlanPrincipal()
{
    // The count is taken on what the two clean-up passes leave, since fewer than three sides
    // cannot enclose an area. LBor keeps their changes even when the function returns false.
    LBor.OptimiserNul();
    LBor.OptimiserSuperpose();
    if (LBor.Count() < 3) return false;
    TListPoint points;
    if (!LBor.GetContour(points)) {
        points.FreeObjetPointe();
        return false;
    }
    // The old outline is dropped only once a new contour has been found, so a failure leaves the
    // plane's zone alone.
    PlanMasse->Zone->FreeObjetPointe();
    PlanMasse->Zone->LPt.Ajouter(points);
    // Emptied without freeing: the zone holds these points from here on.
    points.Clear();
    return true;
}

// ---- Faces

void TTypon::CopierFace(int32_t De, int32_t Vers)
{
    // The count is fixed before copies are appended, otherwise copying a face onto itself would go
    // on without end. Three tracks copied from face 1 to face 1 give six.
    const int nSeg = LSeg.Count();
    for (int i = 0; i < nSeg; ++i) {
        const TSegment* s = LSeg.GetSegment(i);
        if (!s || s->Face != De) continue;
        TSegment* copie = s->Dupliquer();
        copie->Face = uint8_t(Vers);
        LSeg.Add(copie);
    }
    const TSetFace de = FaceSeule(De);
    const int nPlan = LPlanM.Count();
    for (int i = 0; i < nPlan; ++i) {
        const TPlanMasse* p = LPlanM.GetPlan(i);
        // The sets must be equal, so a plane lying on several faces is not copied even if De is
        // one of them.
        if (!p || de == 0 || p->Face != de) continue;
        auto* copie = new TPlanMasse;
        p->DupliquerDans(*copie);
        copie->Face = FaceSeule(Vers);
        LPlanM.Add(copie);
    }
}

void TTypon::InverserFace()
{
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) c->GetPastille(p)->InverserFace();
    }
    for (int i = 0; i < LSeg.Count(); ++i)
        if (TSegment* s = LSeg.GetSegment(i)) s->Face = FaceOpposee(s->Face);
    for (int i = 0; i < LPlanM.Count(); ++i)
        if (TPlanMasse* p = LPlanM.GetPlan(i)) p->PermuterFace();
}

void TTypon::SupprimerFace(int32_t F, const std::function<void(TObject*)>& LibererPlan)
{
    // Null entries go to the kept items, here and for the planes, so the other objects keep their
    // order.
    std::vector<TObject*> restent;
    for (int i = 0; i < LSeg.Count(); ++i) {
        TSegment* s = LSeg.GetSegment(i);
        if (s && s->Face == F) LSeg.LibererObjet(s);
        else restent.push_back(s);
    }
    RemplacerElements(LSeg, restent);

    // The planes leave the list before they are freed: memory running out
    // on the way leaves none freed that the list still holds.
    const TSetFace f = FaceSeule(F);
    restent.clear();
    std::vector<TObject*> partent;
    for (int i = 0; i < LPlanM.Count(); ++i) {
        TPlanMasse* p = LPlanM.GetPlan(i);
        if (p && f != 0 && p->Face == f) partent.push_back(p);
        else restent.push_back(p);
    }
    RemplacerElements(LPlanM, restent);
    // A plane on several faces stays and loses only this one: for F = 1 the mask clears bit 2, and
    // a set of 3 becomes 1. For a face out of range f is 0 and nothing is cleared.
    for (TObject* o : restent)
        if (o) static_cast<TPlanMasse*>(o)->Face &= TSetFace(~f);
    // When given, LibererPlan takes over the freeing, which lets a caller keep the planes aside in
    // case the command is undone. Otherwise they are deleted here.
    for (TObject* p : partent) {
        if (LibererPlan) LibererPlan(p);
        else delete static_cast<TPlanMasse*>(p);
    }
}

// ---- Bounding boxes

void TTypon::CalculerRectBordure(TTaille& R) const
{
    R = TailleDepart;
    ElargirParBouts(R, LBor);
}

void TTypon::CalculerRectSegment(TTaille& R) const
{
    R = TailleDepart;
    ElargirParBouts(R, LSeg);
}

void TTypon::CalculerRectPastille(TTaille& R) const
{
    R = TailleDepart;
    // Pads count by their position alone, not by the size of their copper.
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) Elargir(R, c->GetPastille(p)->Pos);
    }
}

void TTypon::CalculerRectComposant(TTaille& R) const { LCom.CalculerTaille(R); }

void TTypon::CalculerRectTexte(TTaille& R) const
{
    // R is widened and not reset here, unlike in the other box functions, so it must already hold
    // a valid or inverted box.
    for (int i = 0; i < LTexte.Count(); ++i) {
        const TTexteT* t = LTexte.Objet<TTexteT>(i);
        if (!t) continue;
        TTaille boite;
        t->CalculerTaille(boite);
        TailleMinMax(R, boite, R);
    }
}

void TTypon::CalculerTaille(TTaille& R) const
{
    // This call resets R and so has to come first. The next three parts each fill t afresh before
    // it is merged, and the texts widen R directly. Guides, logos and planes take no part in the
    // extent.
    CalculerRectBordure(R);
    TTaille t;
    CalculerRectPastille(t);
    TailleMinMax(R, t, R);
    CalculerRectSegment(t);
    TailleMinMax(R, t, R);
    CalculerRectComposant(t);
    TailleMinMax(R, t, R);
    CalculerRectTexte(R);
}
