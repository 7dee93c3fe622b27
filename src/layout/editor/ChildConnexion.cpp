// The connection tools: a new connection between two pads (mode 9), routing
// a connection by hand (mode 10) with its net highlighted while the track is
// drawn, and the deletion of one connection for the generic delete tool.
#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"


// Entries for which Objet gives null are skipped.
void TChild::DessinerListeGuides(const TListObjet& l, uint8_t mode)
{
    for (int i = 0; i < l.Count(); ++i)
        if (const auto* g = l.Objet<TGuide>(i))
            DessinerGuide(*g, mode);
}

void TChild::DessinerListePastilles(const TListObjet& l, uint8_t mode)
{
    for (int i = 0; i < l.Count(); ++i)
        if (const auto* p = l.Objet<TPastille>(i))
            DessinerPastille(*p, mode);
}

// The target pad is drawn after the net's pads so that its own highlight stays on top when it is
// also in that list.
void TChild::DessinerRouteEnCours()
{
    if (!GuideRoute)
        return;
    DessinerListeGuides(ListeGuideRoute, mdRoutage);
    DessinerListePastilles(ListePastilleRoute, mdRoutage);
    if (PastilleCible)
        DessinerPastille(*PastilleCible, mdBrille);
}

// ---------------------------------------------------------------- new connection (mode 9)

void TChild::MouseDownNewGu(uint8_t shift, int32_t x, int32_t y)
{
    // Two left clicks make a connection: Premier tells the first from the second. A click that
    // misses the pads changes no state, so after a missed second click the first end is kept.
    if (shift == ssGauche) {
        const TPastilleTrouvee pa = ChercherPastille(x, y);
        if (!pa.Pastille) {
            Buzzer("il n'y a pas de pastille ici");
            return;
        }
        const TPastille& p = *pa.Pastille;
        if (Modes.Premier) {
            // Both ends start at the pad's own position, not at the click. The component ID and
            // pad number stored next are what PastilleDeID later uses to find the pad again.
            GuideMem.A1 = GuideMem.A2 = p.Pos;
            GuideMem.ID1 = pa.ID;
            GuideMem.Num1 = p.Numero;
            GuideMem.Face1 = p.Face;
            GuideMem.Visible = GuideMem.Affiche = true;
            GuideMem.Trait = 0;
            GuideMem.StateR = 0;
            Modes.Premier = false;
            Modes.OperationOuverte = true;
            PointPrecedent = Grille(x, y);
            AfficherFantomePiste();
            return;
        }
        SB->EffacerFantome();
        GuideMem.A2 = p.Pos;
        GuideMem.ID2 = pa.ID;
        GuideMem.Num2 = p.Numero;
        GuideMem.Face2 = p.Face;
        // Called once Face2 is set, when the faces of both ends are known.
        GuideMem.SetFaceVisible(CV.Face);
        SB->Dessiner([this](platform::TCanvas&) { DessinerGuide(GuideMem, mdNormal); });
        // The board gets a duplicate, leaving GuideMem free for the next connection.
        m_zoduv->LGui.Add(GuideMem.Dupliquer());
        Modes.OperationOuverte = false;
        Modes.Premier = true;
    } else if (shift == ssDroit) {
        // Nothing has reached the board before the second click, so cancelling only removes the
        // ghost and resets the state.
        if (Modes.OperationOuverte) {
            SB->EffacerFantome();
            Modes.OperationOuverte = false;
            Modes.Premier = true;
        } else {
            AfficherMenuPopup();
        }
    }
}

void TChild::MouseMoveNewGu(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    if (Modes.OperationOuverte && p != PointPrecedent) {
        GuideMem.A2 = p;
        AfficherFantomePiste();
    }
    PointPrecedent = p;
    // The pad is looked for at the raw pointer position, as the click does, so the cursor
    // announces what a click would find.
    Curseur(ChercherPastille(x, y).Pastille ? crOK : 0);
}

// ---------------------------------------------------------------- routing (mode 10)

void TChild::OuvrirRoute(TGuide& g, TPoint clic)
{
    TTypon& d = *m_zoduv;
    // The end nearer to the click is the start; on a tie the second end.
    const bool depuisA1 = DistanceEntrePoint(clic, g.A1) < DistanceEntrePoint(clic, g.A2);
    // The caller has checked that both pads exist.
    PastilleDepart = depuisA1 ? d.LCom.PastilleDeID(g.ID1, g.Num1) : d.LCom.PastilleDeID(g.ID2, g.Num2);
    PastilleCible = depuisA1 ? d.LCom.PastilleDeID(g.ID2, g.Num2) : d.LCom.PastilleDeID(g.ID1, g.Num1);
    Curseur(0);
    Modes.OperationOuverte = true;
    Modes.Premier = false;
    GuideRoute = &g;
    GuideRouteMem.Assign(g);
    // Both net lists, the target pad and GuideRoute must be set before DessinerRouteEnCours draws
    // from them.
    d.LCom.PastillesDuReseau(g.Reseau, ListePastilleRoute);
    d.LGui.GuidesDuReseau(g.Reseau, ListeGuideRoute);
    SB->Dessiner([this](platform::TCanvas&) { DessinerRouteEnCours(); });
    const TPoint debut = depuisA1 ? g.A1 : g.A2;
    // The track starts as a zero-length segment at the connection's end, wherever along the line
    // the click fell.
    PisteMem1 = TSegment(debut, debut, 0, NumeroPiste, static_cast<uint8_t>(Face), Largeur);
    PisteMem2.Assign(PisteMem1);
    SegmentMem.Assign(PisteMem1);
    PointPrecedent = Grille(clic.X, clic.Y);
    // GuideMem becomes the rubber connection from the pointer to the far end; the picked
    // connection itself keeps its coordinates.
    GuideMem.Assign(g);
    GuideMem.Visible = GuideMem.Affiche = true;
    GuideMem.Trait = 0;
    GuideMem.A1 = PointPrecedent;
    GuideMem.A2 = depuisA1 ? g.A2 : g.A1;
    AfficherFantomePiste();
}

void TChild::MouseDownRouterGu(uint8_t shift, int32_t x, int32_t y)
{
    if (StrapEnCours)
        return;
    if (shift == ssGauche) {
        if (Modes.Premier) {
            const int32_t numero = m_zoduv->LSeg.GetNewNumeroPiste();
            TGuide* g = ChercherGuideEcran(x, y);
            if (!g) {
                Buzzer("il n'y a pas de connexion ici");
                return;
            }
            const TPastille* a = m_zoduv->LCom.PastilleDeID(g->ID1, g->Num1);
            const TPastille* b = m_zoduv->LCom.PastilleDeID(g->ID2, g->Num2);
            // A connection naming a pad that does not exist cannot be routed.
            if (!a || !b) {
                Buzzer("il n'y a pas de pastille ici");
                return;
            }
            // Stored only once the connection can be routed, and before OuvrirRoute, which builds
            // the first segment with this number.
            NumeroPiste = numero;
            OuvrirRoute(*g, Grille(x, y, 3));
            return;
        }
        PointPrecedent = Grille(x, y);
        // A point that cannot be fixed leaves the route open as it was.
        if (!FixerElastique(true))
            return;
        // After fixing, A1 holds the point reached. A pad there ends the route; otherwise the next
        // segment starts with zero length: if fin is (200, 80), both ends are (200, 80).
        const TPoint fin = PisteMem1.A1;
        if (ChercherPastillePoint(fin)) {
            FinRouterConnexion(true);
            return;
        }
        PisteMem1.A2 = fin;
        PisteMem2.Assign(PisteMem1);
        AfficherFantomePiste();
    } else if (shift == ssDroit) {
        if (!GuideRoute) {
            AfficherMenuPopup();
            return;
        }
        Modes.OperationOuverte = false;
        Modes.Premier = true;
        // Kept aside because FinRouteNettoyer resets GuideRoute. Segments already fixed stay on
        // the board, unlike with FinRouterConnexion(false).
        TGuide* g = GuideRoute;
        FinRouteNettoyer();
        // FinRouteNettoyer has marked the connection routed and hidden it; without guide_fait that
        // is reversed and it is shown again.
        if (!Option.guide_fait) {
            g->StateR = 0;
            g->Visible = true;
            SB->Dessiner([this, g](platform::TCanvas&) { DessinerGuide(*g, mdNormal); });
        }
    }
}

void TChild::MouseMoveRouterGu(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    if (StrapEnCours) {
        if (p != PointPrecedent) {
            StrapFin = p;
            GuideMem.A1 = p;
            PointPrecedent = p;
            AfficherFantomePiste();
        }
        return;
    }
    if (!GuideRoute) {
        Curseur(ChercherGuideEcran(x, y) ? crOK : 0);
        PointPrecedent = p;
        return;
    }
    Curseur(ChercherPastillePoint(p) ? crOK : 0);
    if (p == PointPrecedent)
        return;
    PointPrecedent = p;
    RecalculerElastique();
    // With piste45 the elastic has two segments, so the pointer's end is that of the second one.
    GuideMem.A1 = Option.piste45 ? PisteMem2.A2 : PisteMem1.A2;
    // The rubber connection points at the net's pad nearest to the pointer.
    const TPastille* proche = nullptr;
    double meilleure = 0;
    for (int i = 0; i < ListePastilleRoute.Count(); ++i) {
        const auto* pa = ListePastilleRoute.Objet<TPastille>(i);
        // The starting pad is left out; otherwise it would be the nearest one whenever the pointer
        // is close to the start.
        if (!pa || pa == PastilleDepart)
            continue;
        const double d = DistanceEntrePoint(p, pa->Pos);
        // The first pad is taken unconditionally, then only a strictly nearer one: distances 30,
        // 12, 12 select the second pad.
        if (!proche || d < meilleure) {
            proche = pa;
            meilleure = d;
        }
    }
    if (proche)
        GuideMem.A2 = proche->Pos;
    AfficherFantomePiste();
}

// The route's highlights go: the net's pads drawn normally, the routed
// connection erased and marked routed and hidden, the net's connections drawn
// normally, the lists emptied.
void TChild::FinRouteNettoyer()
{
    SB->EffacerFantome();
    TGuide* g = GuideRoute;
    SB->Dessiner([this, g](platform::TCanvas&) {
        DessinerListePastilles(ListePastilleRoute, mdNormal);
        if (g)
            DessinerGuide(*g, mdEffacer);
        // The net's list can contain the routed connection and draw it back, hence the second
        // erase after it.
        DessinerListeGuides(ListeGuideRoute, mdNormal);
        if (g)
            DessinerGuide(*g, mdEffacer);
    });
    if (g) {
        g->StateR = 1;
        g->Visible = false;
    }
    // The lists only refer to pads and connections of the board, so they are emptied without
    // freeing anything, after the drawing that reads them.
    ListePastilleRoute.Clear();
    ListeGuideRoute.Clear();
    GuideRoute = nullptr;
    PastilleDepart = PastilleCible = nullptr;
}

// Does nothing without an open route, so a repeated call has no effect.
void TChild::FinRouterConnexion(bool succes)
{
    if (!GuideRoute)
        return;
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    SB->EffacerFantome();
    TTypon& d = *m_zoduv;
    TGuide* choisi = GuideRoute;
    if (succes) {
        const TPastille* atteinte = ChercherPastillePoint(PisteMem1.A1);
        SB->Dessiner([&](platform::TCanvas&) {
            if (Option.piste45)
                DessinerSegment(PisteMem2, mdNormal);
            DessinerSegment(SegmentMem, mdNormal);
            DessinerListeGuides(ListeGuideRoute, mdNormal);
            for (int i = 0; i < ListeGuideRoute.Count(); ++i) {
                // The pad reached decides which connections are done, not the one picked. If A to
                // B was picked but the track ends on pad C, those joining A and C are hidden and A
                // to B stays visible. Entries no longer on the board are skipped.
                auto* g = ListeGuideRoute.Objet<TGuide>(i);
                if (!g || !atteinte || !PastilleDepart || d.LGui.IndexOf(g) < 0
                    || !g->SurLesPoints(PastilleDepart->Pos, atteinte->Pos))
                    continue;
                DessinerGuide(*g, mdEffacer);
                g->StateR = 1;
                g->Visible = false;
                // It may lie on the same line as the one picked.
                if (g != choisi)
                    DessinerGuide(*choisi, mdNormal);
            }
        });
    } else {
        Buzzer("La piste n'est pas terminée");
        // The track is erased from the drawing while its segments still exist.
        SB->Dessiner([&](platform::TCanvas&) { DessinerPiste(NumeroPiste, mdEffacer); });
        SupprimerPiste(NumeroPiste, false);
        // The vias placed on the abandoned track go with it.
        for (int i = d.LCom.Count() - 1; i >= 0; --i) {
            // Going backwards keeps the remaining indexes valid after a removal. ReserveI ties a
            // via to its track, so vias of other tracks are left alone.
            TComposant* c = d.LCom.GetComposant(i);
            if (c && c->IsTraverse() && c->Divers.ReserveI == NumeroPiste) {
                SB->Dessiner([&](platform::TCanvas&) { DessinerComposant(*c, mdEffacer, 2, true); });
                // Taken off the list first, then freed: these vias do not go to undo.
                d.LCom.Delete(i);
                delete c;
            }
        }
        SB->Dessiner([&](platform::TCanvas&) {
            DessinerGuide(*choisi, mdNormal);
            DessinerListeGuides(ListeGuideRoute, mdNormal);
        });
    }
    // Drawn after the lines in both outcomes, so the pads cover the line ends, and before the list
    // is emptied.
    SB->Dessiner([this](platform::TCanvas&) { DessinerListePastilles(ListePastilleRoute, mdNormal); });
    ListePastilleRoute.Clear();
    ListeGuideRoute.Clear();
    GuideRoute = nullptr;
    PastilleDepart = PastilleCible = nullptr;
}

// ---------------------------------------------------------------- deleting one connection

void TChild::SupprimerGuide(TGuide* g)
{
    // Opens its own undo entry, whereas SupprimerGuidesComposant adds to one already open. The
    // entry then holds the connection itself, so it must not be freed here.
    TUndo& u = Undo.ValiderUndo(3);
    u.ListG.Add(g);
    SB->Dessiner([this, g](platform::TCanvas&) { DessinerGuide(*g, mdEffacer); });
    m_zoduv->LGui.Remove(g);
}
