// The new-track tool (mode 1): the rubber band with its optional 45-degree
// elbow, the automatic end on a pad, and the keys that act while a track is
// drawn: C (via and change of face), S (strap) and T (finish on the nearest
// pad). The route tool (mode 10) draws its track with the same rubber band
// and keys.
#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"


// ---------------------------------------------------------------- ghost

void TChild::AfficherFantomePiste()
{
    // Every caller may use this to refresh the ghost. The old one is erased first, so when nothing
    // is in progress the early return below simply leaves the screen without a ghost.
    SB->EffacerFantome();
    // A track shows its band once its first point is set and while no strap is being drawn; the
    // strap then has its own line.
    const bool piste = Modes.OperationOuverte && !Modes.Premier && !StrapEnCours && (Modes.Mode == 1 || Modes.Mode == 10);
    const bool deux = piste && Option.piste45;
    const bool guide = (Modes.Mode == 10 && GuideRoute) || (Modes.Mode == 9 && Modes.OperationOuverte);
    const bool strap = StrapEnCours;
    if (!piste && !guide && !strap)
        return;
    // The callback captures these local copies, so what it draws stays the band of this moment
    // even after the members have moved on.
    const TSegment a = PisteMem1, b = PisteMem2;
    const TGuide g = GuideMem;
    const TPoint s1 = StrapDebut, s2 = StrapFin;
    SB->AfficherFantome([=, this](platform::TCanvas& c) {
        if (piste) {
            DessinerSegment(a, mdFantome);
            if (deux)
                DessinerSegment(b, mdFantome);
        }
        if (guide)
            DessinerGuide(g, mdFantome);
        if (strap) {
            c.Pen = platform::TPen{Option.ncolor[5], 1, platform::psSolid, platform::pmNot};
            const TPoint e1 = GrilleToScreen(s1), e2 = GrilleToScreen(s2);
            c.MoveTo(e1.X, e1.Y);
            c.LineTo(e2.X, e2.Y);
            // Put back to copy mode, or later drawing on the same canvas with this pen would still
            // invert.
            c.Pen.Mode = platform::pmCopy;
        }
    });
}

// ---------------------------------------------------------------- rubber band

void TChild::RecalculerElastique()
{
    // PisteMem1.A1 is the fixed anchor and is never changed here. With the elbow, part 1 runs from
    // the anchor to the elbow and part 2 from the elbow to the pointer; without it PisteMem2 is
    // left alone.
    const TPoint p = PointPrecedent;
    if (Option.piste45) {
        TPoint coude;
        Ligne45(PisteMem1.A1, p, coude);
        PisteMem1.A2 = coude;
        PisteMem2.A1 = coude;
        PisteMem2.A2 = p;
    } else {
        PisteMem1.A2 = p;
    }
}

// Counts what FixerElastique adds when given the same argument, so that room can be checked before
// anything changes. The two conditions must stay in step with its two Add calls.
int TChild::SegmentsElastique(bool toujoursPartie1) const
{
    // Without the elbow, part 1 is laid up to the pointer.
    const TPoint fin1 = Option.piste45 ? PisteMem1.A2 : PointPrecedent;
    // With the elbow, anchor (0,0), elbow (10,10) and pointer (10,30) give 1 + 1 = 2. With the
    // pointer still on the anchor the result is 0, or 1 when toujoursPartie1 is set.
    return (Option.piste45 && !PisteMem2.IsPoint() ? 1 : 0) + (PisteMem1.A1 != fin1 || toujoursPartie1 ? 1 : 0);
}

// Lays the band into the segment list and moves the anchor to its end. Returns false, with nothing
// changed, when there is no room; returns true even if the band had no length and nothing was
// added. Only A1 of the held part moves on, so the caller resets the rest.
bool TChild::FixerElastique(bool toujoursPartie1)
{
    if (!PeutAjouter({.Segments = SegmentsElastique(toujoursPartie1)}))
        return false;
    SB->EffacerFantome();
    TTypon& d = *m_zoduv;
    // The end comes from PointPrecedent rather than the last move, the same point that
    // SegmentsElastique counted with.
    if (!Option.piste45)
        PisteMem1.A2 = PointPrecedent;
    PisteMem1.Piste = NumeroPiste;
    PisteMem2.Piste = NumeroPiste;
    SB->Dessiner([this](platform::TCanvas&) {
        DessinerSegment(PisteMem1, mdNormal);
        if (Option.piste45)
            DessinerSegment(PisteMem2, mdNormal);
    });
    // With the elbow the second part precedes the first in the list.
    if (Option.piste45 && !PisteMem2.IsPoint())
        d.LSeg.Add(PisteMem2.Dupliquer());
    // SegmentMem keeps part 1 as it was laid: FinPiste redraws it, and the click handler tests it
    // to learn whether anything was laid.
    SegmentMem.Assign(PisteMem1);
    if (!PisteMem1.IsPoint() || toujoursPartie1)
        d.LSeg.Add(PisteMem1.Dupliquer());
    // The next stretch starts where this one ended: the end of part 2 with the elbow, of part 1
    // without.
    PisteMem1.A1 = Option.piste45 ? PisteMem2.A2 : PisteMem1.A2;
    return true;
}

// Part 1 (and its copies) become a zero-length segment at p with the current
// face and width.
static void RepartirDe(TSegment& p1, TSegment& p2, TSegment& fixe, TPoint p, int32_t piste, int32_t face, int32_t largeur)
{
    p1 = TSegment(p, p, 0, piste, static_cast<uint8_t>(face), largeur);
    // The fixed copy is reset too, so that a segment of the previous track is not taken for one
    // just laid.
    p2.Assign(p1);
    fixe.Assign(p1);
}

// ---------------------------------------------------------------- mouse

void TChild::MouseDownNewPi(uint8_t shift, int32_t x, int32_t y)
{
    if (StrapEnCours)
        return;
    const TPoint p = Grille(x, y);
    PointPrecedent = p;
    // The comparison is exact: a left click with any modifier other than Ctrl does nothing here.
    if (shift == ssGauche || shift == (ssGauche | ssCtrl)) {
        if (Modes.Premier) {
            // Taken first: an overflow leaves everything as it was.
            NumeroPiste = m_zoduv->LSeg.GetNewNumeroPiste();
            Modes.Premier = false;
            Modes.OperationOuverte = true;
            TPoint debut = p;
            // A plain click starts from the centre of the pad under the pointer, even off the
            // grid; Ctrl keeps the grid point.
            if (!(shift & ssCtrl))
                if (const TPastilleTrouvee pa = ChercherPastille(x, y); pa.Pastille)
                    debut = pa.Pastille->Pos;
            RepartirDe(PisteMem1, PisteMem2, SegmentMem, debut, NumeroPiste, Face, Largeur);
            AfficherFantomePiste();
        } else {
            // Afterwards PisteMem1 runs from the new anchor to the old elbow, so with the elbow it
            // is a point exactly when part 2 was one. Together with SegmentMem it tells whether
            // the click laid anything.
            if (!FixerElastique(false))
                return;
            // The click that fixed nothing (on the anchor itself) never ends the track.
            if (ChercherPastillePoint(p) && !(PisteMem1.IsPoint() && SegmentMem.IsPoint())) {
                FinPiste();
                return;
            }
            // The band has no length at the new anchor until the pointer moves.
            PisteMem1.A2 = PisteMem1.A1;
            PisteMem2.Assign(PisteMem1);
            AfficherFantomePiste();
        }
    } else if (shift == ssDroit) {
        if (Modes.OperationOuverte && !Modes.Premier)
            FinPiste();
        else
            AfficherMenuPopup();
    }
}

void TChild::MouseMoveNewPi(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    const bool surPastille = (shift & ssCtrl) ? ChercherPastillePoint(p) != nullptr : ChercherPastille(x, y).Pastille != nullptr;
    Curseur(surPastille ? crOK : 0);
    if (StrapEnCours) {
        // Work is done only when the snapped point changes, not for each pixel of movement.
        if (p != PointPrecedent) {
            StrapFin = p;
            AfficherFantomePiste();
        }
    } else if (Modes.OperationOuverte && !Modes.Premier && p != PointPrecedent) {
        PointPrecedent = p;
        RecalculerElastique();
        AfficherFantomePiste();
    }
    PointPrecedent = p;
}

// Ends the track without adding anything: segments already laid stay in the list and the band
// after the last click is dropped. A second call does nothing, which ToucheStrap relies on when
// its simulated click has already ended the track on a pad.
void TChild::FinPiste()
{
    if (!Modes.OperationOuverte || Modes.Premier)
        return;
    Modes.Premier = true;
    SB->EffacerFantome();
    SB->Dessiner([this](platform::TCanvas&) { DessinerSegment(SegmentMem, mdNormal); });
    Modes.OperationOuverte = false;
}

// ---------------------------------------------------------------- keys

void TChild::FinPisteSurPastille()
{
    if ((Modes.Mode != 1 && Modes.Mode != 10) || !Modes.OperationOuverte || Modes.Premier || StrapEnCours)
        return;
    const TPastille* pa = ChercherPastilleProche(Grille(m_dernierEcran.X, m_dernierEcran.Y, 3));
    if (!pa)
        return;
    // The finish is one straight segment from the anchor to the pad centre, whatever the elbow
    // option, hence a count of 1.
    if (!PeutAjouter({.Segments = 1}))
        return;
    SB->EffacerFantome();
    PisteMem1.A2 = pa->Pos;
    PisteMem1.Piste = NumeroPiste;
    SegmentMem.Assign(PisteMem1);
    m_zoduv->LSeg.Add(PisteMem1.Dupliquer());
    SB->Dessiner([this](platform::TCanvas&) { DessinerSegment(PisteMem1, mdNormal); });
    Modes.Premier = true;
    Modes.OperationOuverte = false;
    // The route tool has its own state to tidy once the track is closed.
    if (Modes.Mode == 10)
        FinRouteNettoyer();
}

void TChild::PlacerTraversee()
{
    if ((Modes.Mode != 1 && Modes.Mode != 10) || !Modes.OperationOuverte || Modes.Premier || StrapEnCours)
        return;
    // Face holds 0 or 1 here, so this is the opposite face.
    const int32_t autre = Face == 0 ? 1 : 0;
    if (!FaceDans(autre, CV.Face)) {
        Buzzer(Face == 0 ? "le côté composant n'est pas visible" : "le côté cuivre n'est pas visible");
        return;
    }
    const TPoint p = PointPrecedent;
    // A pad already at this point serves for the change of face, and only the track is laid.
    const bool via = !ChercherPastillePoint(p);
    // The via and the track up to it, or neither.
    if (!PeutAjouter({.Composants = via ? 1 : 0, .Segments = SegmentsElastique(true)}))
        return;
    if (via) {
        TPastille& t = *TraverseeMem;
        t.Pos = {0, 0};
        t.DimCu = {Option.tra_dia, Option.tra_dia, fRonde};
        t.DimCo = t.DimCu;
        t.DimTP = {Option.tra_dtp, Option.tra_dtp, fRonde};
        TComposant& c = *ComposantMem;
        c.DefinirCommePastille(t, true, Option.tra_contour);
        c.Positionner(p);
        c.Divers.Special = sTraver;
        // Links the via to the track it belongs to by the track's number.
        c.Divers.ReserveI = NumeroPiste;
        // A via is a component of its own: its ID must not be any other's.
        m_zoduv->LCom.AddNew(c.Dupliquer());
        SB->EffacerFantome();
        SB->Dessiner([this](platform::TCanvas&) { DessinerComposant(*ComposantMem, mdNormal, 2, true); });
    }
    // The result needs no test, since room was checked above with the same argument. Passing true
    // lays part 1 even when it has no length.
    FixerElastique(true);
    // The face must change before the restart, because RepartirDe stores the current Face in the
    // new segments. The track number stays the same across the via.
    SetFace(autre);
    RepartirDe(PisteMem1, PisteMem2, SegmentMem, PointSouris, NumeroPiste, Face, Largeur);
    PointPrecedent = PointSouris;
    AfficherFantomePiste();
}

void TChild::SimulerClic()
{
    if (Modes.Mode == 1)
        MouseDownNewPi(ssGauche, m_dernierEcran.X, m_dernierEcran.Y);
    else if (Modes.Mode == 10)
        MouseDownRouterGu(ssGauche, m_dernierEcran.X, m_dernierEcran.Y);
}

// The first press ends the track at the pointer and starts a strap there; the second places the
// strap as a component and, in mode 1 or with a guide, goes on with a track from its far end.
void TChild::ToucheStrap()
{
    if (!Modes.OperationOuverte)
        return;
    TPastille& sp = *StrapMem;
    sp.DimCu = {Option.strap_dia, Option.strap_dia, fRonde};
    sp.DimCo = sp.DimCu;
    sp.DimTP.L = Option.strap_dtp;
    sp.Face = sfCuCo;
    const TPoint p = PointSouris;
    // Tested at both presses, so with this option neither end of a strap may fall on an existing
    // pad.
    if (Option.juxtaposition && ChercherPastillePoint(p)) {
        Buzzer("Juxtaposition du composant");
        return;
    }
    if (Modes.Mode != 1 && Modes.Mode != 10)
        return;
    if (!StrapEnCours) {
        // The strap starts where the track is laid: not past the bound.
        if (!Modes.Premier && !PeutAjouter({.Segments = SegmentsElastique(Modes.Mode == 10)}))
            return;
        SimulerClic();
        if (Modes.Mode == 1) {
            FinPiste();
        } else if (GuideRoute) {
            SB->EffacerFantome();
            SB->Dessiner([this](platform::TCanvas&) { DessinerSegment(SegmentMem, mdNormal); });
        }
        // Reopened because FinPiste closed it. In mode 1 Premier stays true, so the click
        // simulated after the second press begins a new track.
        Modes.OperationOuverte = true;
        StrapEnCours = true;
        StrapDebut = StrapFin = p;
        sp.Pos = p;
        SB->Dessiner([this](platform::TCanvas&) { DessinerPastille(*StrapMem, mdNormal); });
        AfficherFantomePiste();
        return;
    }
    // A refusal leaves the strap in progress, still attached to the pointer.
    if (!PeutAjouter({.Composants = 1}))
        return;
    TComposant& c = *ComposantMem;
    c.DefinirCommeStrap(StrapDebut, p, Option.strap_dia, Option.strap_dtp);
    c.Champ(1).Text = GetNewDesignator(c.Divers.Designator);
    // Must be cleared before the simulated click below, since MouseDownNewPi ignores clicks while
    // a strap is being drawn.
    StrapEnCours = false;
    SB->EffacerFantome();
    SB->Dessiner([this](platform::TCanvas&) { DessinerComposant(*ComposantMem, mdNormal, 2, true); });
    m_zoduv->LCom.AddNew(c.Dupliquer());
    if (Modes.Mode == 1) {
        SimulerClic();
    } else if (GuideRoute) {
        // With a guide the route goes on under the same track number, from the strap's end.
        RepartirDe(PisteMem1, PisteMem2, SegmentMem, p, NumeroPiste, Face, Largeur);
        PointPrecedent = p;
        Modes.Premier = false;
        AfficherFantomePiste();
    } else {
        Modes.OperationOuverte = false;
    }
}
