// Painting a layout window: the full paint in its fixed order of layers and
// faces, and the drawing of single objects in one of the drawing modes that
// the tools also use (normal, erase, ghost, highlight).
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <QRect>

#include "editing/TamponDessin.h"
#include "editing/ImagesRecouvertes.h"
#include "platform/Interruption.h"
#include "layout/editor/Child.h"
#include "layout/editor/ObjetExact.h"
#include "layout/editor/PastillesEcran.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolW.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/impression.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/FontVerticale.h"
#include "primitives/ZoneDessin.h"

using namespace platform;

namespace {

// Tracks, outlines and arcs of a paint past which they are drawn in number.
constexpr size_t FormesEnNombre = 50000;

// Reads the live preferences at each call, so a change of colours shows at the next paint. The
// index is not checked and must lie between 0 and 15.
int32_t Couleur(int i)
{
    return Option.ncolor[static_cast<size_t>(i)];
}

// What a plane weighs among the shapes of a paint: its outline's edges and
// its pieces.
size_t PoidsPlan(const TPlanMasse& p)
{
    // A missing outline counts as 1 and a missing list as 0, so a plane weighs at least 1. An
    // outline of 4 points with 100 segments and 20 pads weighs 124.
    return static_cast<size_t>(p.Zone ? std::max(p.Zone->Count(), 1) : 1)
           + static_cast<size_t>(p.ListeSegment ? p.ListeSegment->Count() : 0)
           + static_cast<size_t>(p.ListePastille ? p.ListePastille->Count() : 0);
}

// While it lives, a Qt canvas draws in number or not as asked, then as before.
class TModeNombre {
public:
    // On a canvas that is not a TCanvasQt, m_qt is null and the object does nothing.
    TModeNombre(TCanvas& c, bool actif) : m_qt(dynamic_cast<TCanvasQt*>(&c)), m_avant(m_qt && m_qt->DessinEnNombre())
    {
        if (m_qt)
            m_qt->DessinEnNombre(actif);
    }
    // Puts back the mode found at construction instead of switching it off, so a plane drawn
    // inside a list already drawn in number leaves the list's mode intact.
    ~TModeNombre()
    {
        if (m_qt)
            m_qt->DessinEnNombre(m_avant);
    }
    // A copy would restore the mode a second time, at the wrong moment.
    TModeNombre(const TModeNombre&) = delete;
    TModeNombre& operator=(const TModeNombre&) = delete;

private:
    // Must stay declared before m_avant: members are initialised in the order of their
    // declaration, and m_avant reads m_qt.
    TCanvasQt* m_qt;
    bool m_avant;
};

// Colour 1 for face 0, colour 2 for face 1, the background otherwise.
int32_t CouleurDeFace(int32_t face)
{
    return face == 0 ? Couleur(1) : face == 1 ? Couleur(2) : Couleur(0);
}

} // namespace

TCanvas& TChild::Cv()
{
    // During a paint this is the canvas handed to SBPaint or DessinerSur, otherwise the drawing
    // area's own. The drawing methods go through it, so the same code serves a full paint and a
    // tool that redraws a single object.
    return m_canvasPeinture ? *m_canvasPeinture : *SB->GetCanvas();
}

bool TChild::HorsEcran(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t marge) const
{
    // marge is in pixels and stands for what reaches beyond the given points, such as half a pen's
    // width.
    return SB->HorsZone(x1, y1, x2, y2, marge);
}

// ---------------------------------------------------------------- pen and brush

void TChild::AffecterBrush(uint8_t mode, int32_t couleur)
{
    // The style is set to solid in every mode, but the ghost, the highlight and the other modes
    // leave the colour as it was; a caller that needs one must set it.
    TCanvas& c = Cv();
    c.Brush.Style = bsSolid;
    if (mode == mdEffacer)
        c.Brush.Color = Couleur(0);
    else if (mode == mdNormal)
        c.Brush.Color = couleur;
}

void TChild::AffecterPen(uint8_t mode, int32_t couleur)
{
    TCanvas& c = Cv();
    // Width and style are left to the caller. The ghost's pmNot inverts the pixels under it, so
    // drawing the same shape a second time restores them. A mode without a case here, such as
    // mdRoutage, leaves the pen unchanged, and DessinerGuide completes it.
    switch (mode) {
    case mdFantome:
        c.Pen.Mode = pmNot;
        break;
    case mdEffacer:
    case mdEffacer2:
        c.Pen.Mode = pmCopy;
        c.Pen.Color = Couleur(0);
        break;
    case mdNormal:
        c.Pen.Mode = pmCopy;
        c.Pen.Color = couleur;
        break;
    case mdBrille:
        c.Pen.Mode = pmCopy;
        c.Pen.Color = Couleur(13);
        break;
    default:
        break;
    }
}

void TChild::AffecterPenFace(uint8_t mode, int32_t face)
{
    // Face 0 takes colour 1 and face 1 colour 2; another face is drawn in the background colour.
    AffecterPen(mode, face == 0 ? Couleur(1) : face == 1 ? Couleur(2) : Couleur(0));
}

// ---------------------------------------------------------------- the full paint

void TChild::DessinerSur(TCanvas& canvas, const std::function<void()>& dessin)
{
    // The previous canvas is remembered so that calls can be nested, and it is put back by a
    // destructor so that an exception thrown by dessin does not leave a pointer to a canvas that
    // may be gone.
    TCanvas* avant = m_canvasPeinture;
    m_canvasPeinture = &canvas;
    struct Fin {
        TChild* w;
        TCanvas* avant;
        ~Fin() { w->m_canvasPeinture = avant; }
    } fin{this, avant};
    dessin();
}

// What is drawn later covers what came before, so the order is part of the result: background
// picture, main plane, grid, the lists of objects, highlights, route in progress, origin marks,
// and last the frames of the page and its margins.
void TChild::SBPaint(TCanvas& canvas)
{
    if (Vue.Zoom <= 0)
        return;
    // From here on the methods called below reach this canvas through Cv(). On leaving, even by an
    // exception, the pointer goes back to null, after which Cv() gives the drawing area's canvas
    // again.
    m_canvasPeinture = &canvas;
    struct Fin {
        TCanvas*& c;
        ~Fin() { c = nullptr; }
    } fin{m_canvasPeinture};
    TCanvas& c = canvas;
    CalculerDimPageEcran();
    // These widths in pixels depend on the zoom, so they are worked out again at each paint,
    // before DessinerBordure needs the first of them.
    LargeurBordure = Conversion_100mm_ecran(Option.largeur2);
    LargeurZone = Conversion_100mm_ecran(Option.largeur1);

    const TBmpFond& fond = *m_zoduv->Div->BmpFond;
    if (fond.Visible && !fond.Bitmap.Vide()) {
        // Both corners are converted, and the size in pixels is their difference, so the picture's
        // edges are rounded in the same way as the objects placed on it.
        const TPoint a = GrilleToScreen({fond.PosX, fond.PosY});
        const TPoint b = GrilleToScreen({fond.PosX + fond.L, fond.PosY + fond.H});
        // Drawn larger than it was read, the picture is decoded again for its size.
        const auto fine = CopiePlusFine(fond.FichierLu, TGraphique::TGenre::Bitmap, fond.Bitmap, b.X - a.X, b.Y - a.Y);
        c.StretchDraw({a.X, a.Y, b.X, b.Y}, fine ? *fine : fond.Bitmap);
    }
    // Because surSaFace is true, the 0 given as the face is replaced by the plane's own face. This
    // pass lies under the grid; DessinerListe draws the plane again face by face.
    if (m_zoduv->PlanMasse)
        DessinerPlanMasse(*m_zoduv->PlanMasse, mdNormal, 0, true);
    DessinerGrille(true, true);
    // The lists start from a copying pen, whatever mode the grid has left behind.
    c.Pen.Mode = pmCopy;
    TTypon& d = *m_zoduv;
    DessinerListe(&d.LLogo, &d.LPlanM, true, mdNormal, &d.LTexte, &d.LBor, &d.LGui, &d.LCom, &d.LSeg);
    if (BrilleSegmentOn)
        DessinerBrilleSegment(true);
    if (BrillePastilleOn)
        DessinerBrillePastille(true);
    if (BrillePlanOn)
        DessinerBrillePlan(true);
    // A route in progress keeps its net highlighted through a full paint.
    DessinerRouteEnCours();
    // The colour is chosen here because DessinerOrigine sets the width, mode and style of the pen
    // but not its colour.
    c.Pen.Color = Couleur(4);
    DessinerOrigine();
    // With a solid brush the rectangles below would be filled and cover the whole drawing.
    c.Brush.Style = bsClear;
    c.Pen = TPen{clBlack, 2, psSolid, pmCopy};
    c.Rectangle(PageTL.X, PageTL.Y, PageBR.X, PageBR.Y);
    if (Option.marge) {
        c.Pen.Width = 1;
        c.Pen.Style = psDot;
        c.Rectangle(MargeTL.X, MargeTL.Y, MargeBR.X, MargeBR.Y);
        c.Pen.Style = psSolid;
    }
}

// Any of the lists may be null, which leaves that kind out. The faces are drawn in the order 0, 1,
// 2, with the main plane just before faces 0 and 1; connections and then borders come last and lie
// over everything else.
void TChild::DessinerListe(TListObjet* images, TListObjet* plans, bool avecPlanPrincipal, uint8_t mode,
                           TListObjet* textes, TListObjet* bordures, TListObjet* guides, TListObjet* composants,
                           TListObjet* segments)
{
    // A segment reaches its width from its ends, a connection nothing.
    const TZoneDocument fenetre(*this);
    // The segments are sorted by face in a single pass, keeping their order in the list, and those
    // outside the window are dropped before their points are converted. A face above 2 is drawn by
    // no pass and would also overrun the array.
    std::vector<const TSegment*> parFace[3];
    if (segments)
        for (int i = 0; i < segments->Count(); ++i)
            if (const auto* s = ObjetExact<TSegment>(*segments, i);
                s && s->Face <= 2 && !fenetre.Dehors(s->A1.X, s->A1.Y, s->A2.X, s->A2.Y, s->Largeur))
                parFace[s->Face].push_back(s);
    // Kept whole, even for components off the screen: the face 2 pass takes this list, while the
    // pad passes take a filtered one.
    std::vector<const TComposant*> lesComposants;
    if (composants) {
        lesComposants.reserve(static_cast<size_t>(composants->Count()));
        for (int i = 0; i < composants->Count(); ++i)
            if (const auto* co = ObjetExact<TComposant>(*composants, i))
                lesComposants.push_back(co);
    }
    // A board of shapes by the hundred thousand (far past any real design)
    // has its wide tracks and circles filled by the canvas's own scan
    // converter, within an edge pixel of the painter's stroke.
    size_t formes = parFace[0].size() + parFace[1].size() + parFace[2].size();
    // A drawing zone weighs its edges.
    for (const TComposant* co : lesComposants) {
        // The components are counted whether they are on the screen or not, while the segments
        // above were already limited to the window.
        formes += static_cast<size_t>(co->LAr.Count()) + static_cast<size_t>(co->LCo.Count())
                  + static_cast<size_t>(co->LPa.Count());
        for (int i = 0; i < co->LZo.Count(); ++i)
            if (const auto* z = ObjetExact<TZoneDessin>(co->LZo, i))
                formes += static_cast<size_t>(std::max(z->Count(), 1));
    }
    // Planes over the board by the thousand, or a plane of a million pieces,
    // take the same road: those under later ones cost their rows.
    TPlanMasse* principal = avecPlanPrincipal ? m_zoduv->PlanMasse : nullptr;
    if (principal)
        formes += PoidsPlan(*principal);
    if (plans)
        for (int i = 0; i < plans->Count(); ++i)
            if (const auto* p = plans->Objet<TPlanMasse>(i))
                formes += PoidsPlan(*p);
    // For example, 30000 segments in the window and 5000 components of 4 pads each make exactly
    // 50000, which is enough. The object needs its name: a temporary would restore the mode at the
    // end of this statement, before anything is drawn.
    const TModeNombre enNombre(Cv(), formes >= FormesEnNombre);
    // The two copper faces draw only pads of the components: those with no
    // pad on the screen are left out of both at once.
    const std::vector<const TComposant*> aPastilles = ComposantsAPastillesVisibles(*this, lesComposants);
    if (principal)
        DessinerPlanMasse(*principal, mode, 0, false);
    // Copy modes only: the ghost's inverting pen draws a pad twice to no pad.
    std::vector<const TComposant*> aPastillesCuivre;
    // A component whose Face is fCuCo is left out of the face 0 pass, because the face 1 pass goes
    // over the same place with the full list aPastilles.
    const bool omettre = PeintureEconome && mode != mdFantome;
    if (omettre) {
        aPastillesCuivre.reserve(aPastilles.size());
        for (const TComposant* co : aPastilles)
            if (co->Divers.Face != fCuCo)
                aPastillesCuivre.push_back(co);
    }
    // aPastillesCuivre is filled only when omettre holds; without that choice an empty list would
    // reach face 0.
    DessinerFaceListes(0, images, plans, textes, omettre ? aPastillesCuivre : aPastilles, parFace[0], mode);
    if (principal)
        DessinerPlanMasse(*principal, mode, 1, false);
    DessinerFaceListes(1, images, plans, textes, aPastilles, parFace[1], mode);
    DessinerFaceListes(2, images, plans, textes, lesComposants, parFace[2], mode);
    if (guides)
        for (int i = 0; i < guides->Count() && !platform::InterruptionDemandee(); ++i)
            if (const auto* g = ObjetExact<TGuide>(*guides, i); g && !fenetre.Dehors(g->A1.X, g->A1.Y, g->A2.X, g->A2.Y, 0))
                DessinerGuide(*g, mode);
    // No window test is needed here, since DessinerBordure makes its own with the border's width
    // as margin.
    if (bordures)
        for (int i = 0; i < bordures->Count() && !platform::InterruptionDemandee(); ++i)
            if (const auto* b = ObjetExact<TBordure>(*bordures, i))
                DessinerBordure(*b, mode);
}

// Within a face the order is pictures, planes, segments, components, then texts on top. The
// component and segment lists arrive already chosen for the face; pictures, planes and texts are
// filtered by the methods that draw them.
void TChild::DessinerFaceListes(int32_t face, TListObjet* images, TListObjet* plans, TListObjet* textes,
                                const std::vector<const TComposant*>& composants,
                                const std::vector<const TSegment*>& segments, uint8_t mode)
{
    // A request to end the program gives the paint up (see Interruption.h).
    using platform::InterruptionDemandee;
    if (images) {
        // In the other modes the vector stays empty, which means that no picture is hidden; the
        // comparison with its size below keeps the index valid in that case.
        const std::vector<bool> caches = mode == mdNormal ? LogosCaches(*images, face) : std::vector<bool>();
        for (int i = 0; i < images->Count() && !InterruptionDemandee(); ++i)
            if (const auto* l = images->Objet<TLogoPV>(i); l && !(i < static_cast<int>(caches.size()) && caches[i]))
                DessinerLogo(*l, mode, face, false);
    }
    if (plans)
        for (int i = 0; i < plans->Count() && !InterruptionDemandee(); ++i)
            if (const auto* p = plans->Objet<TPlanMasse>(i))
                DessinerPlanMasse(*p, mode, face, false);
    for (const TSegment* s : segments) {
        if (InterruptionDemandee())
            return;
        DessinerSegment(*s, mode);
    }
    // Pads by the hundred thousand cover each other and their numbers, each
    // wider than its pad: drawn from the last to the first, each under the
    // others, what lies under them costs a look. Where the canvas cannot,
    // in order, with only the numbers a later pad of the face leaves in
    // sight.
    const auto* qt = dynamic_cast<const TCanvasQt*>(&Cv());
    const bool enNombre = face != 2 && mode == mdNormal && qt && qt->DessinEnNombre();
    // A false answer from DessinerPastillesDessous sends the face through the ordinary loop below.
    // After a true one, an interruption still has to be tested, so that the texts are not started.
    if (enNombre && PastillesDessous && DessinerPastillesDessous(composants, face)) {
        if (InterruptionDemandee())
            return;
    } else {
        // m_numerosVisibles will point at this local set, so the pointer must be cleared before
        // the set is destroyed. remettre is declared after it, is therefore destroyed first, and
        // also covers the early return from the loop.
        std::unordered_set<const TPastille*> numeros;
        const bool trier = enNombre && CV.Past_Num;
        if (trier)
            numeros = NumerosVisibles(composants, face);
        struct Remettre {
            TChild* w;
            ~Remettre() { w->m_numerosVisibles = nullptr; }
        } remettre{this};
        m_numerosVisibles = trier ? &numeros : nullptr;
        // The outlines, on their face: those that later ones of any
        // component paint over are left out.
        const std::vector<TContoursRecouverts> recouverts =
            face == 2 ? ContoursRecouverts(composants, mode) : std::vector<TContoursRecouverts>();
        // A blank record handed to DessinerComposant when no outlines were examined. Otherwise
        // recouverts is indexed by k, so it must hold one entry per component, in the same order.
        const TContoursRecouverts entiers;
        for (size_t k = 0; k < composants.size(); ++k) {
            if (InterruptionDemandee())
                return;
            DessinerComposant(*composants[k], mode, face, false, recouverts.empty() ? &entiers : &recouverts[k]);
        }
    }
    if (textes)
        for (int i = 0; i < textes->Count() && !InterruptionDemandee(); ++i)
            if (const auto* t = textes->Objet<TTexteT>(i))
                DessinerTexte(*t, mode, face, false);
}

// ---------------------------------------------------------------- tracks

void TChild::DessinerSegment(const TSegment& s, uint8_t mode)
{
    if (!FaceDans(s.Face, CV.Face))
        return;
    // Vue.Pas pixels stand for 254 document units: with a Pas of 20, a width of 127 gives 10
    // pixels.
    const int32_t w = Round(static_cast<double>(s.Largeur) * Vue.Pas / 254);
    const TPoint a = GrilleToScreen(s.A1), b = GrilleToScreen(s.A2);
    // The pen reaches w / 2 from the axis, so w + 2 leaves room to spare and a track that merely
    // touches the edge is still drawn.
    if (HorsEcran(a.X, a.Y, b.X, b.Y, w + 2))
        return;
    TCanvas& c = Cv();
    AffecterPenFace(mode, s.Face);
    c.Pen.Style = psSolid;
    // Only the outline of the track is drawn, with a pen one pixel wide; the clear brush leaves
    // what lies under it in sight.
    if (Option.segment_filaire) {
        c.Pen.Width = 1;
        c.Brush.Style = bsClear;
        DessinerPisteArrondie(c, a, b, w, false);
    } else {
        c.Pen.Width = w;
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
    }
    if (Option.angle && mode == mdNormal) {
        c.Pen.Width = 1;
        c.Pen.Color = Couleur(8);
        c.Brush = TBrush{Couleur(8), bsSolid};
        // Half the side of the squares that mark both ends: a track 20 pixels wide gets q = 5, so
        // squares of 10. Below 4 pixels q is 0.
        const int32_t q = w / 4;
        for (const TPoint& p : {a, b})
            c.Rectangle(p.X - q, p.Y - q, p.X + q, p.Y + q);
    }
}

void TChild::DessinerPiste(int32_t piste, uint8_t mode)
{
    // A track has no list of its own segments here, so the whole board is searched.
    // DessinerSegment then leaves out those whose face is not shown.
    for (int i = 0; i < m_zoduv->LSeg.Count(); ++i)
        if (const auto* s = m_zoduv->LSeg.Objet<TSegment>(i); s && s->Piste == piste)
            DessinerSegment(*s, mode);
}

// ---------------------------------------------------------------- ground planes

void TChild::DessinerPlanMasse(const TPlanMasse& p, uint8_t mode, int32_t face, bool surSaFace)
{
    if (!p.EstVisible(CV) || !p.Zone)
        return;
    // With surSaFace the argument face is ignored and replaced: a plane on both faces counts as
    // face 0, since fCu is tested first, and a plane on neither is not drawn. Without it, face
    // must belong both to the plane and to the faces shown in CV.
    if (surSaFace) {
        if (FaceDans(fCu, p.Face))
            face = 0;
        else if (FaceDans(fCo, p.Face))
            face = 1;
        else
            return;
    } else if (!FaceDans(face, p.Face) || !FaceDans(face, CV.Face)) {
        return;
    }
    TCanvas& c = Cv();
    // A plane of a million pieces drawn alone (the main one under the grid)
    // is drawn in number as a list of them would be.
    const auto* qt = dynamic_cast<const TCanvasQt*>(&c);
    // The optional lets the mode start here under a condition and last to the end of the method,
    // so that it also covers the pieces. It stays empty when the canvas already draws in number.
    std::optional<TModeNombre> enNombre;
    if (qt && !qt->DessinEnNombre() && PoidsPlan(p) >= FormesEnNombre)
        enNombre.emplace(c, true);
    const int32_t cf = CouleurDeFace(face);
    c.Pen.Style = psSolid;
    if (mode == mdBrille) {
        c.Pen.Mode = pmCopy;
        c.Pen.Color = Couleur(13);
        c.Brush = TBrush{Couleur(13), bsSolid};
    } else {
        c.Brush.Style = bsSolid;
        // Types 0 and 1 are filled with the face's colour. Higher types are filled with the
        // background inside a dotted edge, but in normal mode only; in the other modes they are
        // treated like the first two.
        if (p.Type < 2 || mode != mdNormal) {
            AffecterBrush(mode, cf);
            AffecterPen(mode, cf);
            c.Pen.Width = 2;
        } else {
            c.Brush.Color = Couleur(0);
            c.Pen = TPen{cf, 1, psDot, pmCopy};
        }
    }
    // Points the list cannot give are skipped, so the vector may end up shorter than Count(),
    // which is why its size is tested before drawing.
    std::vector<TPointCanvas> points;
    points.reserve(static_cast<size_t>(p.Zone->Count()));
    for (int i = 0; i < p.Zone->Count(); ++i)
        if (const TPointObjet* q = p.Zone->GetPoint(i)) {
            const TPoint e = GrilleToScreen(q->GetPoint());
            points.push_back({e.X, e.Y});
        }
    if (points.size() >= 2)
        c.Polygon(points);
    // The edge may have been dotted, and this must not pass on to what is drawn next. The pieces
    // come after the polygon because they are painted over its fill.
    c.Pen.Style = psSolid;
    DessinerPMPieces(p, face);
}

// Draws the gaps of a plane in the background colour over its fill, first along the segments and
// then around the pads; thermal pads get bridges in the plane's colour over their gap. A piece
// belongs to exactly one face here, compared by equality.
void TChild::DessinerPMPieces(const TPlanMasse& p, int32_t face)
{
    TCanvas& c = Cv();
    const int32_t fond = Couleur(0);
    if (p.ListeSegment)
        for (int i = 0; i < p.ListeSegment->Count(); ++i) {
            const auto* s = ObjetExact<TPM_Segment>(*p.ListeSegment, i);
            if (!s || s->Face != face)
                continue;
            const int32_t w = Round(static_cast<double>(Vue.Pas) * s->Largeur / 254);
            const TPoint a = GrilleToScreen(s->A1), b = GrilleToScreen(s->A2);
            if (HorsEcran(a.X, a.Y, b.X, b.Y, w + 2))
                continue;
            c.Pen = TPen{fond, w, psSolid, pmCopy};
            c.MoveTo(a.X, a.Y);
            c.LineTo(b.X, b.Y);
        }
    if (!p.ListePastille)
        return;
    for (int i = 0; i < p.ListePastille->Count(); ++i) {
        const auto* q = ObjetExact<TPM_Pastille>(*p.ListePastille, i);
        if (!q || q->Face != face)
            continue;
        const TPoint e = GrilleToScreen(q->Pos);
        const int32_t x = e.X, y = e.Y;
        const uint8_t f = q->Pm.Forme;
        // a and b are half sizes in pixels. The round, square, hexagonal and octagonal shapes are
        // drawn from one size, so b is set to a; the bridges below can then use b for the vertical
        // direction whatever the shape.
        const int32_t a = Conversion_100mm_ecran(q->Pm.L / 2.0);
        const int32_t b = (f == fRonde || f == fCarre || f == fHexa || f == fOcto) ? a
                                                                                  : Conversion_100mm_ecran(q->Pm.H / 2.0);
        if (HorsEcran(x, y, x, y, std::max(std::abs(a), std::abs(b)) + 2))
            continue;
        // The edge has the colour of the fill, so it belongs to the gap.
        c.Pen = TPen{fond, 1, psSolid, pmCopy};
        c.Brush = TBrush{fond, bsSolid};
        switch (f) {
        case fRonde: c.Ellipse(x - a, y - a, x + a, y + a); break;
        case fRect: c.Rectangle(x - a, y - b, x + a, y + b); break;
        case fRA: c.RoundRect(x - a, y - b, x + a, y + b, a, b); break;
        case fCarre: c.Rectangle(x - a, y - a, x + a, y + a); break;
        case fEli: c.Ellipse(x - a, y - b, x + a, y + b); break;
        case fHexa: DessinerHexagone(c, e, a); break;
        case fOcto: DessinerOctogone(c, e, a); break;
        // An unknown shape goes straight to the next piece, so it gets no bridges either.
        default: continue;
        }
        const int32_t cf = CouleurDeFace(face);
        c.Pen.Color = cf;
        c.Brush.Color = cf;
        // Two bars crossing at the centre, one across the whole width and one down the whole
        // height, each 2r thick. They are painted over the gap, so they must follow the shape.
        if (q->Gerber == gFreinT1) {
            const int32_t r = Conversion_100mm_ecran(q->PT.L / 2.0);
            c.Rectangle(x - a, y - r, x + a, y + r);
            c.Rectangle(x - r, y - b, x + r, y + b);
        } else if (q->Gerber == gFreinT2) {
            // The same bars turned by 45 degrees. A corner lies r away from the bar's axis in both
            // x and y, so the bar is 2r times the square root of 2 thick; the factor 0.707 cancels
            // that root and gives the same thickness as the straight bars.
            const int32_t r = Conversion_100mm_ecran(q->PT.L * 0.707 / 2);
            // 0.71 is about the cosine of 45 degrees, so the ends fall near the rim of a round
            // shape: a = 100 gives dx = 71.
            const int32_t dx = Round(a * 0.71), dy = Round(b * 0.71);
            c.Polygon({{x + dx - r, y + dy + r}, {x + dx + r, y + dy - r}, {x - dx + r, y - dy - r}, {x - dx - r, y - dy + r}});
            c.Polygon({{x - dx - r, y + dy - r}, {x - dx + r, y + dy + r}, {x + dx + r, y - dy + r}, {x + dx - r, y - dy - r}});
        }
    }
}

// ---------------------------------------------------------------- origin, connections, borders

void TChild::DessinerOrigine()
{
    TCanvas& c = Cv();
    c.Pen.Width = 2;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    // An arm is half of Vue.Pas, so the marks grow and shrink with the zoom. The main origin is a
    // diagonal cross; the second one, drawn only while coordinates are displayed, is an upright
    // cross, which tells them apart.
    const int32_t a = Vue.Pas / 2;
    const TPoint o = GrilleToScreen(m_zoduv->Div->Origine);
    c.MoveTo(o.X - a, o.Y + a);
    c.LineTo(o.X + a, o.Y - a);
    c.MoveTo(o.X - a, o.Y - a);
    c.LineTo(o.X + a, o.Y + a);
    if (!CoordonneesAffichees())
        return;
    const TPoint r = GrilleToScreen(m_zoduv->Div->Origine2);
    c.MoveTo(r.X - a, r.Y);
    c.LineTo(r.X + a, r.Y);
    c.MoveTo(r.X, r.Y - a);
    c.LineTo(r.X, r.Y + a);
}

void TChild::DessinerGuide(const TGuide& g, uint8_t mode)
{
    // Both flags must be set for the connection to be drawn, whatever the mode.
    if (!g.Visible || !g.Affiche)
        return;
    const TPoint a = GrilleToScreen(g.A1), b = GrilleToScreen(g.A2);
    if (HorsEcran(a.X, a.Y, b.X, b.Y, 2))
        return;
    TCanvas& c = Cv();
    AffecterPen(mode, Couleur(8));
    // AffecterPen has no case for mdRoutage, so the pen's mode and colour are completed here.
    if (mode == mdRoutage) {
        c.Pen.Mode = pmCopy;
        c.Pen.Color = Couleur(15);
    }
    c.Pen.Width = 1;
    // Trait is used as a pen style up to psClear; a larger value is drawn solid, so the cast
    // receives no value above that one.
    c.Pen.Style = g.Trait <= psClear ? static_cast<TPenStyle>(g.Trait) : psSolid;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    // The next object drawn must not inherit a dashed line.
    c.Pen.Style = psSolid;
}

void TChild::DessinerBordure(const TBordure& b, uint8_t mode)
{
    // A border belongs to no face, so there is no face test. LargeurBordure is already in pixels,
    // as SBPaint works it out from the preferences.
    const TPoint p = GrilleToScreen(b.A1), q = GrilleToScreen(b.A2);
    if (HorsEcran(p.X, p.Y, q.X, q.Y, LargeurBordure + 2))
        return;
    TCanvas& c = Cv();
    AffecterPen(mode, Couleur(9));
    c.Pen.Width = LargeurBordure;
    c.Pen.Style = psSolid;
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
}

// ---------------------------------------------------------------- texts, fields and images

void TChild::AffecterPolice(uint8_t mode, const TPolice& police)
{
    TCanvas& c = Cv();
    const int32_t h = Conversion_100mm_ecran(police.Haut);
    // A turned text replaces the whole font. An upright one sets the fields singly and must put
    // Escapement back to 0, or it would inherit the slant of the text drawn before it.
    if (police.Angle != 0) {
        c.Font = TFontVerticale(police.Nom, police.Color, h, police.Style);
    } else {
        c.Font.Name = police.Nom;
        c.Font.Height = h;
        c.Font.Style = police.Style;
        c.Font.Escapement = 0;
    }
    if (mode == mdEffacer)
        c.Font.Color = Couleur(0);
    else if (mode == mdNormal)
        c.Font.Color = police.Color;
    // The background shows between the letters; a caller that wants an opaque text fills its
    // rectangle beforehand.
    c.Brush.Style = bsClear;
}

TChild::TRectEcran TChild::RectangleEcranTexte(TPoint pos, const std::string& texte, const TPolice& police,
                                                int32_t align)
{
    // Measuring needs the font on the canvas, so this call changes the canvas's font and brush;
    // callers set their own again before writing.
    TCanvas& c = Cv();
    const TPoint p = GrilleToScreen(pos);
    AffecterPolice(mdNormal, police);
    const int32_t w = c.TextWidth(texte), h = c.TextHeight(texte);
    if (police.Angle == 0) {
        // Alignment 2 puts the anchor at the right, 6 in the middle, and others at the left. With
        // the anchor at 100 and a width of 40, the text spans 60 to 100, 80 to 120 or 100 to 140.
        const int32_t x = align == 2 ? p.X - w : align == 6 ? p.X - w / 2 : p.X;
        return {x, p.Y, x + w, p.Y + h};
    }
    // A turned text runs upwards, so its length counts in y and its height in x: a left-aligned
    // one ends at the anchor and starts w pixels above it on the screen.
    const int32_t y = align == 2 ? p.Y : align == 6 ? p.Y - w / 2 : p.Y - w;
    return {p.X, y, p.X + h, y + w};
}

void TChild::DessinerTexte(const TTexteT& t, uint8_t mode, int32_t face, bool tout)
{
    if (!tout && !FaceDans(face, t.Face))
        return;
    if (!t.EstVisible(CV))
        return;
    TCanvas& c = Cv();
    // A copy, because the colour is changed further down to suit the layer while the text keeps
    // its own.
    TPolice police = t.Police;
    {
        // A text wholly off the picture is left before it is laid out: its
        // extent estimated, with room for what the estimate leaves out.
        platform::TFont f;
        f.Name = police.Nom;
        f.Height = Conversion_100mm_ecran(police.Haut);
        f.Style = police.Style;
        if (f.Height != 0 && platform::FabriqueBitmapCanvasDefinie()) {
            const platform::TTailleTexte e = platform::EstimerTexte(f, t.Text);
            // The estimate is widened by an eighth, one pixel per character and 8 more: 160 pixels
            // for 10 characters become 160 + 20 + 10 + 8 = 198. Too wide a box costs some work;
            // too narrow a one would lose a visible text.
            const int64_t w = e.Largeur + e.Largeur / 8 + static_cast<int64_t>(t.Text.size()) + 8;
            const int64_t h = e.Hauteur + e.Hauteur / 8 + 8;
            const TPoint p = GrilleToScreen(t.Pos);
            int64_t x1, y1, x2, y2;
            if (police.Angle == 0) {
                x1 = t.Align == 2 ? p.X - w : t.Align == 6 ? p.X - w / 2 - 4 : p.X - 4;
                x2 = x1 + w + 8, y1 = p.Y - 4, y2 = p.Y + h;
            } else {
                y1 = t.Align == 2 ? p.Y - 4 : t.Align == 6 ? p.Y - w / 2 - 4 : p.Y - w;
                y2 = y1 + w + 8, x1 = p.X - 4, x2 = p.X + h;
            }
            // The sums are made in 64 bits and brought into half the 32-bit range, which leaves
            // room for a margin to be added without overflow.
            auto borner = [](int64_t v) {
                return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
            };
            if (HorsEcran(borner(x1), borner(y1), borner(x2), borner(y2), 2))
                return;
        }
    }
    const TRectEcran r = RectangleEcranTexte(t.Pos, t.Text, police, t.Align);
    // In these modes a frame stands for the text, so moving or erasing it does not depend on
    // drawing the letters twice in the same way.
    if (mode == mdFantome || mode == mdEffacer2) {
        AffecterPen(mode, Couleur(0));
        c.Pen.Style = psSolid;
        c.Pen.Width = 2;
        c.Brush.Style = bsClear;
        c.Rectangle(r.L, r.T, r.R, r.B);
        return;
    }
    if (mode == mdNormal) {
        c.Pen.Mode = pmCopy;
        // The text takes the colour of the layer it is shown on.
        if (FaceDans(fCu, t.Face) && FaceDans(fCu, CV.Face))
            police.Color = Couleur(1);
        // The tests run in order and the last one that holds wins: a text on both track faces,
        // with both shown, ends in colour 2, and one on fIm with a contour layer shown ends in
        // colour 9.
        if (FaceDans(fCo, t.Face) && FaceDans(fCo, CV.Face))
            police.Color = Couleur(2);
        if (FaceDans(fIm, t.Face) && (CV.ContourCu || CV.ContourCo))
            police.Color = Couleur(9);
        // The rectangle is filled before the text is written, and hides what is under it.
        if (!t.Transp) {
            c.Pen = TPen{Couleur(0), 1, psSolid, pmCopy};
            c.Brush = TBrush{Couleur(0), bsSolid};
            c.Rectangle(r.L, r.T, r.R, r.B);
        }
    }
    c.Brush.Style = bsClear;
    if (!t.EnMiroir) {
        AffecterPolice(mode, police);
        c.TextAlign = t.Align;
        const TPoint p = GrilleToScreen(t.Pos);
        c.TextOut(p.X, p.Y, t.Text);
        return;
    }
    // The mirrored text is made of filled pixels and cannot rely on the font's colour, so the
    // colour is settled here; modes other than erase and normal give black.
    const int32_t v = mode == mdEffacer ? Couleur(0) : mode == mdNormal ? police.Color : clBlack;
    // The quick way writes the text unreversed and frames it, which spares the pixel work.
    if (Option.texte_rapide) {
        AffecterPolice(mode, police);
        c.Font.Color = v;
        c.TextAlign = t.Align;
        const TPoint p = GrilleToScreen(t.Pos);
        c.TextOut(p.X, p.Y, t.Text);
        c.Pen = TPen{v, 2, psSolid, pmCopy};
        c.Brush.Style = bsClear;
        c.Rectangle(r.L, r.T, r.R, r.B);
        return;
    }
    DessinerTexteMiroir(t, v, r);
}

namespace {

// The glyphs of a mirrored text as runs of pixels of one row, from the right
// edge of its rectangle; kept per text and font size, since a paint asks for
// the same texts again and again.
struct TTraitMiroir {
    int32_t dx, y, longueur;
};
using TCleMiroir = std::tuple<std::string, std::string, int32_t, int32_t, uint8_t, int32_t, int32_t>;

std::map<TCleMiroir, std::vector<TTraitMiroir>>& CacheMiroir()
{
    // One table for all windows, built at the first call and kept until the program ends.
    static std::map<TCleMiroir, std::vector<TTraitMiroir>> cache;
    return cache;
}

std::vector<TTraitMiroir> TracerMiroir(const TTexteT& t, int32_t h, int32_t bw, int32_t bh)
{
    // The image holds the text the right way round; it is the negative offsets that reverse it.
    // Black pixels, with the top byte ignored, belong to the letters and everything else is
    // skipped.
    const TImage im = ImageTexteAMirer(t, h, bw, bh, t.Police.Angle != 0);
    std::vector<TTraitMiroir> traits;
    for (int32_t j = 0; j < im.Hauteur; ++j)
        for (int32_t i = 0; i < im.Largeur;) {
            if ((im.Pixel(i, j) & 0xFFFFFFu) != 0) {
                ++i;
                continue;
            }
            int32_t fin = i;
            // fin stops one past the run. Black pixels 3 to 6 give i = 3 and fin = 7, stored as an
            // offset of -6 and a length of 4, which covers x0 - 6 to x0 - 3.
            while (fin < im.Largeur && (im.Pixel(fin, j) & 0xFFFFFFu) == 0)
                ++fin;
            // Pixel i goes to x0 - i: the run ends up from x0 - (fin - 1) to x0 - i.
            traits.push_back({-(fin - 1), j, fin - i});
            i = fin;
        }
    return traits;
}

} // namespace

void TChild::DessinerTexteMiroir(const TTexteT& t, int32_t couleur, const TRectEcran& r)
{
    // At least one pixel each way, so that an empty text does not ask for an image without a size.
    const int32_t bw = std::max(1, r.R - r.L), bh = std::max(1, r.B - r.T);
    const int32_t h = Conversion_100mm_ecran(t.Police.Haut);
    auto& cache = CacheMiroir();
    // The key holds what TracerMiroir's result depends on; anything new used there must join it,
    // or an old shape would be served. The colour is left out on purpose, since the same runs are
    // filled with whatever colour is wanted.
    const TCleMiroir cle{t.Text, t.Police.Nom, h, t.Police.Angle, t.Police.Style, bw, bh};
    auto it = cache.find(cle);
    if (it == cache.end()) {
        // The pixel height is part of the key, so each zoom adds entries. At 4096 the table is
        // emptied in one go, and the texts still in use are traced again when next drawn.
        if (cache.size() >= 4096)
            cache.clear();
        it = cache.emplace(cle, TracerMiroir(t, h, bw, bh)).first;
    }
    TCanvas& c = Cv();
    c.Brush = TBrush{couleur, bsSolid};
    const int32_t x0 = r.L + bw, y0 = r.T;
    for (const TTraitMiroir& s : it->second)
        c.FillRect({x0 + s.dx, y0 + s.y, x0 + s.dx + s.longueur, y0 + s.y + 1});
    c.Brush.Style = bsClear;
}

void TChild::DessinerChamp(const TChamp& f, uint8_t mode)
{
    // A text reaches at most its height per character from its anchor, in
    // any direction its alignment and angle may take it.
    const TPoint e = GrilleToScreen(f.Pos);
    // A height of 20 pixels and 5 characters give 20 x 7 + 2 = 142 pixels around the anchor. The
    // product is made in 64 bits; from 2 to the power 30 the window test is skipped and the field
    // is simply drawn, which keeps the cast within range.
    const int64_t etendue = static_cast<int64_t>(Conversion_100mm_ecran(f.Police.Haut)) * (f.Text.size() + 2) + 2;
    if (etendue < (1 << 30) && HorsEcran(e.X, e.Y, e.X, e.Y, static_cast<int32_t>(etendue)))
        return;
    TCanvas& c = Cv();
    AffecterPolice(mode, f.Police);
    // A negative alignment is taken as 0.
    c.TextAlign = std::max<int32_t>(f.Align, 0);
    const TPoint p = GrilleToScreen(f.Pos);
    c.TextOut(p.X, p.Y, f.Text);
}

std::vector<bool> TChild::LogosCaches(const TListObjet& images, int32_t face)
{
    // One entry per picture, at its index in the list. It stays empty for a picture that is not
    // drawn on this face or that would show only a frame, so such a picture hides no other.
    std::vector<std::optional<QRect>> boites(static_cast<size_t>(images.Count()));
    for (int i = 0; i < images.Count(); ++i) {
        const auto* l = images.Objet<TLogoPV>(i);
        if (!l || !FaceDans(face, l->Face) || !l->EstVisible(CV) || !l->FichierValide || !l->Gra || l->Gra->Vide())
            continue;
        // The very pixels StretchDraw covers.
        const TPoint a = GrilleToScreen(l->Pos), b = GrilleToScreen({l->Pos.X + l->L, l->Pos.Y + l->H});
        // Both corners of a QRect belong to it, hence the - 1 on the far corner. normalized puts
        // the corners in order when a size is negative.
        boites[static_cast<size_t>(i)] = QRect(QPoint(a.X, a.Y), QPoint(b.X - 1, b.Y - 1)).normalized();
    }
    return ImagesRecouvertes(boites);
}

void TChild::DessinerLogo(const TLogoPV& l, uint8_t mode, int32_t face, bool tout)
{
    // The ghost skips both tests, so a picture being handled by a tool shows its frame whatever
    // the faces displayed.
    if (mode != mdFantome) {
        if (!tout && !FaceDans(face, l.Face))
            return;
        if (!l.EstVisible(CV))
            return;
    }
    TCanvas& c = Cv();
    const TPoint a = GrilleToScreen(l.Pos), b = GrilleToScreen({l.Pos.X + l.L, l.Pos.Y + l.H});
    // The frame inverts the pixels, so drawing it again in the same place removes it. The pen goes
    // back to copying before the name is written.
    auto cadre = [&](bool avecNom) {
        c.Pen = TPen{c.Pen.Color, 2, psSolid, pmNot};
        c.Brush.Style = bsClear;
        c.Rectangle(a.X, a.Y, b.X, b.Y);
        c.Pen.Mode = pmCopy;
        if (avecNom) {
            TPolice police;
            AffecterPolice(mode, police);
            c.TextAlign = AlignCentre | AlignHaut;
            // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole
            // string is kept. "img/logo.png" is shown as "logo.png ?".
            const std::string nom = l.Fichier.substr(l.Fichier.find_last_of("/\\") + 1);
            c.TextOut((a.X + b.X) / 2, a.Y, nom + " ?");
        }
    };
    const bool valide = l.FichierValide && l.Gra && !l.Gra->Vide();
    // In every mode, a picture that could not be read shows its frame and file name in place of
    // its contents.
    if (!valide) {
        cadre(true);
        return;
    }
    switch (mode) {
    case mdEffacer:
        c.Pen = TPen{Couleur(0), 1, psSolid, pmCopy};
        c.Brush = TBrush{Couleur(0), bsSolid};
        c.Rectangle(a.X, a.Y, b.X, b.Y);
        break;
    case mdNormal:
        // The differences are taken in 64 bits, since at a strong zoom the corners can lie far
        // apart on either side of zero.
        c.StretchDraw({a.X, a.Y, b.X, b.Y}, *l.Gra->PourTaille(int64_t{b.X} - a.X, int64_t{b.Y} - a.Y));
        break;
    case mdFantome:
        cadre(false);
        break;
    // The other modes, the highlight among them, draw nothing for a picture that was read.
    default:
        break;
    }
}
