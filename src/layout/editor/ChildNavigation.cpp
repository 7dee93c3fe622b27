// The object finders under the mouse that every editing tool shares, and the
// tools that mark without editing geometry: the origin and the relative
// reference (mode 5), the connections of a component or a net (modes 23 and
// 24), the routed marks (modes 25 and 26) and the connection visibility
// commands.
#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolW.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"

namespace {

// Hit tolerance of segments, borders and connections: 1.27 mm.
inline constexpr double ToleranceObjet = 127;

} // namespace

// ---------------------------------------------------------------- finders

TChild::TPastilleTrouvee TChild::ChercherPastille(int32_t x, int32_t y) const
{
    const TPoint p = Grille(x, y, 3);
    TPastilleTrouvee r;
    const TListCom& coms = m_zoduv->LCom;
    for (int i = 0; i < coms.Count(); ++i) {
        TComposant* c = coms.GetComposant(i);
        if (!c)
            continue;
        // One pad is examined per component. If it is on another face or hidden, the search goes
        // on with the next component, and where components overlap the first in list order wins.
        TPastille* pa = c->PastilleProche(p);
        if (pa && pa->IsSurFace(Face) && pa->IsVisible(CV)) {
            r.Pastille = pa;
            r.Composant = c;
            r.ID = c->Divers.ID;
            r.Index = i;
            return r;
        }
    }
    // Nothing was found: callers test Pastille or Composant before using the result.
    return r;
}

TPastille* TChild::ChercherPastillePoint(TPoint p) const
{
    int32_t index = 0, id = 0;
    TPastille* pa = m_zoduv->LCom.PastilleAuPoint(p, index, id);
    // The face is checked after the lookup, so a pad found on another face gives null without a
    // second search. Unlike ChercherPastille, this one does not ask whether the pad is visible.
    return pa && pa->IsSurFace(Face) ? pa : nullptr;
}

TPastille* TChild::ChercherPastilleProche(TPoint p) const
{
    TPastille* trouve = nullptr;
    double meilleure = 0;
    const TListCom& coms = m_zoduv->LCom;
    for (int i = 0; i < coms.Count(); ++i) {
        const TComposant* c = coms.GetComposant(i);
        if (!c)
            continue;
        double d = 0;
        TPastille* pa = c->PastilleLaPlusProche(p, d);
        // The first candidate is taken whatever its distance, which is why meilleure can start at
        // 0. The strict comparison keeps the earlier component on a tie: distances 40, 25 and 25
        // give the second. There is no distance limit, so a caller gets a pad however far away it
        // lies.
        if (pa && pa->IsSurFace(Face) && (!trouve || d < meilleure)) {
            trouve = pa;
            meilleure = d;
        }
    }
    return trouve;
}

TSegment* TChild::ChercherSegment(int32_t x, int32_t y, TPositionSD& code) const
{
    return m_zoduv->LSeg.ChercherSegment(Grille(x, y, 3), code, Face, CV.Face, ToleranceObjet);
}

TBordure* TChild::ChercherBordure(int32_t x, int32_t y, TPositionSD& code) const
{
    return static_cast<TBordure*>(m_zoduv->LBor.Chercher(Grille(x, y, 3), ToleranceObjet, code));
}

TGuide* TChild::ChercherGuideEcran(int32_t x, int32_t y) const
{
    const TPoint p = Grille(x, y, 3);
    const TListGui& l = m_zoduv->LGui;
    for (int i = 0; i < l.Count(); ++i) {
        TGuide* g = l.GetGuide(i);
        // A connection that is hidden cannot be picked, so the marking tools act on displayed
        // ones.
        if (!g || !g->Visible || !g->Affiche)
            continue;
        // The tolerance is set afresh for each connection, so nothing one test may leave in d
        // reaches the next. The first connection hit is returned, not the nearest.
        double d = ToleranceObjet;
        TPositionSD code = pNul;
        if (g->DuPoint(p, d, code))
            return g;
    }
    return nullptr;
}

bool TChild::ChercherSegmentsAuPoint(TPoint p, TListObjet& liste, bool un) const
{
    liste.Clear();
    bool trouve = false;
    const TListSeg& l = m_zoduv->LSeg;
    for (int i = 0; i < l.Count(); ++i) {
        TSegment* s = l.GetSegment(i);
        if (!s || s->Face != Face || !FaceDans(s->Face, CV.Face) || (s->A1 != p && s->A2 != p))
            continue;
        // With un the method answers yes or no: it stops at the first match, leaves the list empty
        // and turns no segment.
        if (un)
            return true;
        // Listed segments end with p at A2, so a caller can move that end without asking which one
        // it is. From p = (0,0), a segment (0,0)-(500,0) becomes (500,0)-(0,0). The document's own
        // segment is turned, although the method is const.
        if (s->A1 == p)
            s->Permutter();
        liste.Add(s);
        trouve = true;
    }
    return trouve;
}

void TChild::ChercherSegmentsAttaches(const TSegment& s, TListObjet& liste) const
{
    liste.Clear();
    const TListSeg& l = m_zoduv->LSeg;
    for (int i = 0; i < l.Count(); ++i) {
        TSegment* o = l.GetSegment(i);
        // TournerVersCommune comes last in the condition, so segments of another or undisplayed
        // face, and s itself, are not submitted to it.
        if (o && o != &s && o->Face == Face && FaceDans(o->Face, CV.Face) && o->TournerVersCommune(s))
            liste.Add(o);
    }
}

// ---------------------------------------------------------------- origin

void TChild::ChangerOrigine(TPoint p, int genre)
{
    TTypDiv& div = *m_zoduv->Div;
    // The old mark is painted over in colour 0 before the point moves; once Origine or Origine2
    // has changed, its former place is lost. The new mark is drawn in colour 4 further down.
    SB->Dessiner([this](platform::TCanvas& c) {
        c.Pen.Color = Option.ncolor[0];
        DessinerOrigine();
    });
    std::string x, y;
    bool hors = false;
    // Either way the point now reads 0 from the mark just set.
    const TPoint e = GrilleToScreen(p);
    // Genre 1 moves the origin and updates the frame's mouse position as well as pair 1 of the
    // coordinates window; another genre moves the relative reference and touches pair 2 alone.
    if (genre == 1) {
        div.Origine = p;
        AfficherPosition(p, div.Origine, false, e.X, e.Y, x, y, hors);
        if (m_cadre)
            m_cadre->AfficherPositionSouris(x, y, false);
        if (CoordonneesAffichees())
            ToolW->AfficherPaire(1, x, y);
    } else {
        div.Origine2 = p;
        AfficherPosition(p, div.Origine2, false, e.X, e.Y, x, y, hors);
        if (CoordonneesAffichees())
            ToolW->AfficherPaire(2, x, y);
    }
    AfficherDistanceReference();
    SB->Dessiner([this](platform::TCanvas& c) {
        c.Pen.Color = Option.ncolor[4];
        DessinerOrigine();
    });
    // The rulers are graduated from Div->Origine and must be refilled; the grid points are not
    // repainted.
    DessinerGrille(false, true);
}

// ---------------------------------------------------------------- marking connections

void TChild::MarquerConnexionsComposant(const TComposant& c, bool tout)
{
    TListObjetV l;
    m_zoduv->LGui.ChercherGuideDuComposant(c, l);
    SB->Dessiner([&](platform::TCanvas&) {
        for (int i = 0; i < l.Count(); ++i)
            if (auto* g = l.Objet<TGuide>(i)) {
                // With tout false, connections marked as routed lose their visibility; mode 23
                // passes true and shows them as well.
                g->Visible = tout || g->StateR == 0;
                DessinerGuide(*g, mdNormal);
            }
    });
}

void TChild::AfficherConnexions(int tag)
{
    TListGui& l = m_zoduv->LGui;
    SB->Dessiner([&](platform::TCanvas&) {
        for (int i = 0; i < l.Count(); ++i) {
            TGuide* g = l.GetGuide(i);
            if (!g)
                continue;
            // Visible is set before a connection is drawn and cleared after it is erased. Tag 825
            // sorts by StateR: a connection at 1 is erased and hidden, one at 0 is shown even if
            // tag 820 had hidden it. An unknown tag changes nothing.
            switch (tag) {
            case 810:
                g->Visible = true;
                DessinerGuide(*g, mdNormal);
                break;
            case 820:
                DessinerGuide(*g, mdEffacer);
                g->Visible = false;
                break;
            case 825:
                if (g->StateR != 0) {
                    DessinerGuide(*g, mdEffacer);
                    g->Visible = false;
                } else {
                    g->Visible = true;
                    DessinerGuide(*g, mdNormal);
                }
                break;
            default:
                break;
            }
        }
    });
}

void TChild::MenuDetection()
{
    TDlg131 dlg(Detection, this);
    dlg.FormShow();
    if (ExecuterDetection)
        ExecuterDetection(dlg);
    else
        dlg.exec();
    // The panel is refreshed however the dialog was closed, cancel included.
    if (m_cadre)
        m_cadre->SetPanDetection(ToutDetecte(Detection));
}

void TChild::DefinirOutilsNavigation()
{
    // Modes.Outil is dereferenced without a test, so the modes must already be in the table;
    // DefinirOutils fills it before calling this method.
    TOutil& origine = *Modes.Outil(5);
    origine.Bas = [this](uint8_t shift, int32_t x, int32_t y) {
        const TPoint p = Grille(x, y);
        // Left is tested first, so a press reporting both buttons moves the origin.
        if (shift & ssGauche)
            ChangerOrigine(p, 1);
        else if (shift & ssDroit)
            ChangerOrigine(p, 2);
    };

    for (int mode : {23, 24}) {
        TOutil& o = *Modes.Outil(mode);
        o.Bas = [this, mode](uint8_t shift, int32_t x, int32_t y) {
            if (!(shift & ssGauche))
                return;
            const TPastilleTrouvee pa = ChercherPastille(x, y);
            if (mode == 23) {
                if (pa.Composant)
                    MarquerConnexionsComposant(*pa.Composant, true);
                return;
            }
            // A connection under the mouse takes precedence; failing that, a connection of the pad
            // under the mouse stands for its net.
            TGuide* g = ChercherGuideEcran(x, y);
            if (!g && pa.Composant)
                g = m_zoduv->LGui.GuideDeLaPastille(*pa.Composant, *pa.Pastille);
            if (!g)
                return;
            TListObjetV reseau;
            m_zoduv->LGui.ChercherReseau(*g, reseau);
            SB->Dessiner([&](platform::TCanvas&) {
                for (int i = 0; i < reseau.Count(); ++i)
                    if (auto* r = reseau.Objet<TGuide>(i)) {
                        // The whole net becomes visible, connections marked as routed included.
                        r->Visible = true;
                        DessinerGuide(*r, mdNormal);
                    }
            });
        };
        o.Deplacer = [this, mode](uint8_t, int32_t x, int32_t y) {
            const bool ok = ChercherPastille(x, y).Pastille || (mode == 24 && ChercherGuideEcran(x, y));
            Curseur(ok ? crOK : 0);
        };
    }

    for (int mode : {25, 26}) {
        TOutil& o = *Modes.Outil(mode);
        o.Bas = [this, mode](uint8_t shift, int32_t x, int32_t y) {
            if (!(shift & (ssGauche | ssDroit)))
                return;
            TGuide* g = ChercherGuideEcran(x, y);
            if (!g) {
                Buzzer("il n'y a pas de connexion ici");
                return;
            }
            if (mode == 25) {
                // The connection is erased from the screen but keeps its Visible flag, so
                // ChercherGuideEcran still finds it and mode 26 can undo the mark.
                g->StateR = 1;
                ::Info(m_zoduv->TexteGuide(*g) + ": Routé");
                SB->Dessiner([&](platform::TCanvas&) { DessinerGuide(*g, mdEffacer); });
            } else {
                g->StateR = 0;
                ::Info(m_zoduv->TexteGuide(*g) + ": Non routé");
            }
        };
        o.Deplacer = [this](uint8_t, int32_t x, int32_t y) { Curseur(ChercherGuideEcran(x, y) ? crOK : 0); };
    }
}
