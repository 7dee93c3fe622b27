// The drawing of a schematic window: the repaint in its order, and one
// routine per kind of object in the five drawing modes. The geometry of
// labels, bus entries and arrowheads comes from the any-canvas units, and
// symbols are drawn by the model's any-canvas routine at the screen's scale,
// so the screen and the printer can never disagree on a shape.
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include <QRect>

#include "editing/ImagesRecouvertes.h"
#include "editing/TamponDessin.h"
#include "foundation/NomsFichiers.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/Interruption.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/CustomLogo.h"
#include "primitives/DessinCanvas.h"
#include "primitives/FontVerticale.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/CanvasExt_DR.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/ImpressionDR.h"
#include "schematic/editor/PoliceCanvasSchema.h"
#include "schematic/editor/u_objet_dessin.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

using namespace platform;

namespace {

// The outside-canvas records set to the screen's scale and colours for the
// drawing mode, restored when the drawing is done.
class TParamEcran {
public:
    // The initialisers save both global records before the body changes them. A c of -1 keeps the
    // objects' own colours; erasing and highlighting force a single colour on outlines, pins and
    // small drawings alike.
    TParamEcran(const TChild& w, uint8_t mode) : m_cao(ParamExtCAO), m_qbdr(ParamExtQBDR)
    {
        ParamExtCAO = TParamExtCAO{};
        ParamExtCAO.Pas = w.PasReal();
        // The scroll position is subtracted: with the bar at 300, everything is drawn 300 pixels
        // further left.
        ParamExtCAO.Decal = {-w.SB->PositionH(), -w.SB->PositionV()};
        ParamExtCAO.Trait = 1;
        ParamExtCAO.Fond_Color = Option.Couleur[coFond];
        ParamExtCAO.MethodeV = 1;
        const int32_t c = mode == mdEffacer ? Option.Couleur[coFond]
                        : mode == mdBrille  ? Option.Couleur[coSurbrillance]
                                            : -1;
        ParamExtCAO.UseColorDuContour = c < 0;
        ParamExtCAO.Contour.Couleur = c < 0 ? Option.Couleur[coSymbole] : c;
        ParamExtCAO.Contour.Largeur = 20;
        ParamExtQBDR.Mini_Color = c < 0 ? Option.Couleur[coMiniDessin] : c;
        ParamExtQBDR.Broche.Color = c < 0 ? Option.Couleur[coBroche] : c;
        ParamExtQBDR.Broche.Carre = Option.CarreBr;
    }
    // Puts both records back whole, so a screen drawing leaves no trace in the settings of whoever
    // uses them next, whichever way the drawing routine ends.
    ~TParamEcran()
    {
        ParamExtCAO = m_cao;
        ParamExtQBDR = m_qbdr;
    }

private:
    TParamExtCAO m_cao;
    TParamExtQBDR m_qbdr;
};

TPointCanvas PC(TPoint p)
{
    return {p.X, p.Y};
}

} // namespace

// Inside DessinerSur this is the canvas given there, outside it the scroll box's own. The drawing
// routines below go through it, so the same code serves a paint and a ghost.
TCanvas& TChild::Cv()
{
    return m_canvas ? *m_canvas : *SB->GetCanvas();
}

// The document's lists mix the objects of all sheets; the drawing routines call this first and
// skip what lies on another one.
bool TChild::DansFolio(int32_t folio) const
{
    return folio == m_sch->Dive.FActif;
}

// The former canvas is remembered and put back, so calls may be nested.
void TChild::DessinerSur(TCanvas& canvas, const std::function<void()>& dessin)
{
    TCanvas* avant = m_canvas;
    m_canvas = &canvas;
    dessin();
    m_canvas = avant;
}

void TChild::SBPaint(TCanvas& canvas)
{
    if (m_sch->ListFo.Count() == 0 || Vue.Zoom <= 0)
        return;
    DessinerSur(canvas, [this, &canvas] {
        // Must come first: the page and margin rectangles drawn at the end are read from
        // PageEcran.
        CalculerDimPageEcran();
        DessinerGrille(true, true);
        // Shapes by the hundred thousand are filled by the canvas's own scan
        // converter, within an edge pixel of the painter's, each pixel once.
        const TDessinEnNombre enNombre(canvas, FormesDuFolio(*m_sch, m_sch->Dive.FActif));
        DessinerCadreRepereEtCartouche();
        canvas.Pen.Mode = pmCopy;
        canvas.Pen.Style = psSolid;
        const TSchema& s = *m_sch;
        // The order of the arguments is the order of painting, from pictures at the bottom to text
        // zones on top.
        DessinerListe(&s.ListLo, &s.ListS, &s.ListF, &s.ListE, &s.ListJ, &s.ListLa, &s.ListDst, &s.ListDat, &s.ListT,
                      &s.ListZt, mdNormal);
        canvas.Pen.Color = Option.Couleur[coNomBroche];
        DessinerOrigine();
        // The highlighted objects were already painted in their own colours; they are painted
        // again over them.
        DessinerListBrille();
        for (int i = 0; i < ListVRE.Count() && !platform::InterruptionDemandee(); ++i)
            if (const auto* v = ListVRE.Objet<TVRE>(i))
                DessinerVRE(*v);
        // The brush must be clear here: the page rectangle comes last and a filled one would cover
        // the whole sheet.
        canvas.Brush.Style = bsClear;
        canvas.Pen = TPen{clBlack, 2, psSolid, pmCopy};
        canvas.Rectangle(PageEcran.A1.X, PageEcran.A1.Y, PageEcran.A2.X, PageEcran.A2.Y);
        if (Option.Marge) {
            canvas.Pen.Width = 1;
            canvas.Pen.Style = psDot;
            canvas.Rectangle(PageEcran.MaHG.X, PageEcran.MaHG.Y, PageEcran.MaBD.X, PageEcran.MaBD.Y);
        }
    });
}

// Paints the active sheet's border strips, then its title block: pictures, drawings, texts, each
// over the one before. It runs before the document's objects, which therefore lie on top.
void TChild::DessinerCadreRepereEtCartouche()
{
    const TFolio* f = m_sch->FolioActif();
    if (!f)
        return;
    for (const TCadreRepere* c : {&f->CH, &f->CG}) {
        for (int i = 0; i < c->LDst.Count() && !platform::InterruptionDemandee(); ++i)
            DessinerDessinDst(*c->LDst.Objet<TDessinDsT>(i), mdNormal);
        for (int i = 0; i < c->LTex.Count() && !platform::InterruptionDemandee(); ++i)
            DessinerTexte(*c->LTex.Objet<TTexte>(i), mdNormal);
    }
    // Title block objects listed in Caches are being carried by a move and left to their ghost.
    // The border strips are not tested.
    auto visible = [this](const TObject* o) { return Caches.empty() || !Caches.count(o); };
    for (int i = 0; i < f->LCartoucheLog.Count() && !platform::InterruptionDemandee(); ++i)
        if (visible(f->LCartoucheLog.Items(i)))
            DessinerLogo(*f->LCartoucheLog.LogoDR(i), mdNormal);
    for (int i = 0; i < f->LCartoucheDst.Count() && !platform::InterruptionDemandee(); ++i)
        if (visible(f->LCartoucheDst.Items(i)))
            DessinerDessinDst(*f->LCartoucheDst.Objet<TDessinDsT>(i), mdNormal);
    for (int i = 0; i < f->LCartoucheTex.Count() && !platform::InterruptionDemandee(); ++i)
        if (visible(f->LCartoucheTex.Items(i)))
            DessinerTexte(*f->LCartoucheTex.Texte(i), mdNormal);
}

// Draws a cross of two diagonals about the origin: with a step of 10 pixels it reaches 20 each
// way. No pen colour is set here; the caller's stays in force.
void TChild::DessinerOrigine()
{
    TCanvas& c = Cv();
    const TPoint z = GrilleToScreen(m_sch->Dive.Origine);
    const int32_t a = 2 * Vue.Pas;
    c.Pen.Mode = pmCopy;
    c.Pen.Width = 2;
    c.MoveTo(z.X - a, z.Y - a);
    c.LineTo(z.X + a, z.Y + a);
    c.MoveTo(z.X + a, z.Y - a);
    c.LineTo(z.X - a, z.Y + a);
}

// Paints each list it is given, in a fixed order and from first to last, so later objects cover
// earlier ones. A null list is skipped. In normal mode, with PeintureEconome set, what later
// objects hide may be left out, but the picture must come out the same.
void TChild::DessinerListe(const TListObjet* images, const TListObjet* symboles, const TListObjet* fils,
                           const TListObjet* entrees, const TListObjet* jonctions, const TListObjet* labels,
                           const TListObjet* dst, const TListObjet* dat, const TListObjet* textes,
                           const TListObjet* zones, uint8_t mode)
{
    // What a move or a held block carries is drawn by its ghost only.
    const bool tous = mode == mdFantome || Caches.empty();
    // A request to end the program gives the paint up (see Interruption.h).
    auto pour = [&](const TListObjet* l, auto f) {
        if (l)
            for (int i = 0; i < l->Count() && !platform::InterruptionDemandee(); ++i)
                if (l->Items(i) && (tous || !Caches.count(l->Items(i))))
                    f(i);
    };
    // A picture within a later one's box is painted over whole.
    std::vector<bool> logosCaches;
    if (images && mode == mdNormal && PeintureEconome) {
        // A picture that is hidden, on another sheet or without an image keeps an empty entry, so
        // the indexes still match those of the list.
        std::vector<std::optional<QRect>> boites(static_cast<size_t>(images->Count()));
        for (int i = 0; i < images->Count(); ++i) {
            const auto* l = images->Objet<TLogoDR>(i);
            if (!l || !(tous || !Caches.count(l)) || !DansFolio(l->Folio) || !l->FichierValide || !l->Gra
                || l->Gra->Vide())
                continue;
            // The very pixels StretchDraw covers.
            const TPoint a = GrilleToScreen(l->Pos), b = GrilleToScreen({l->Pos.X + l->L, l->Pos.Y + l->H});
            // StretchDraw stops before its right and bottom edges while QRect includes them, hence
            // the -1: from 10 to 50 the pixels are 10 to 49.
            boites[static_cast<size_t>(i)] = QRect(QPoint(a.X, a.Y), QPoint(b.X - 1, b.Y - 1)).normalized();
        }
        logosCaches = ImagesRecouvertes(boites);
    }
    // The vector stays empty when the test for hidden pictures did not run; the size check then
    // lets every picture through.
    pour(images, [&](int i) {
        if (static_cast<size_t>(i) >= logosCaches.size() || !logosCaches[static_cast<size_t>(i)])
            DessinerLogo(*images->Objet<TLogoDR>(i), mode);
    });
    pour(symboles, [&](int i) { DessinerSymbole(*symboles->Objet<TSymbole>(i), mode); });
    pour(fils, [&](int i) { DessinerFilBus(*fils->Objet<TFilBus>(i), mode); });
    pour(entrees, [&](int i) { DessinerEntreBus(*entrees->Objet<TEntreBus>(i), mode); });
    pour(jonctions, [&](int i) { DessinerJonction(*jonctions->Objet<TJonction>(i), mode); });
    // Labels by the thousand hide one another as texts do.
    if (!(labels && mode == mdNormal && PeintureEconome && static_cast<size_t>(labels->Count()) >= TextesRecouvrables
          && DessinerLabelsDessous(*labels, [&](const TObject* o) { return o && (tous || !Caches.count(o)); })))
        pour(labels, [&](int i) {
            // Adds 1 in normal mode only, so ghosts and highlights do not count.
            TextesTraces += mode == mdNormal;
            DessinerLabel(*labels->Objet<TLabele>(i), mode, false);
        });
    // An empty vector to point at when DessinsRecouverts is not called; empty means that every
    // drawing is painted whole.
    static const std::vector<TEcranRecouvert::TBoite> aucune;
    const std::vector<TEcranRecouvert::TBoite>* boitesDst = &aucune;
    if (dst && mode == mdNormal)
        boitesDst = &DessinsRecouverts(*dst, [&](int i) { return dst->Items(i) && (tous || !Caches.count(dst->Items(i))); });
    const std::vector<TEcranRecouvert::TBoite>& boites = *boitesDst;
    pour(dst, [&](int i) {
        const TDessinDsT& d = *dst->Objet<TDessinDsT>(i);
        // The box decides among three cases: left edge at the lowest int, paint whole; empty box,
        // wholly hidden; any other box, paint clipped to it.
        const TEcranRecouvert::TBoite* b = boites.empty() ? nullptr : &boites[static_cast<size_t>(i)];
        DessinsTraces += !b || !b->Vide();
        if (!b || b->l == std::numeric_limits<int>::min()) {
            DessinerDessinDst(d, mode);
        } else if (b->Vide()) {
            // Nothing is traced, but pen and brush are still set, so the next drawing finds the
            // canvas as if this one had been painted.
            DessinerDessinDst(d, mode, false);
        } else {
            // The box includes its last pixel and the clip does not: 10 to 19 becomes 10 to 20.
            Cv().SetClipRect({b->l, b->t, b->r + 1, b->b + 1});
            DessinerDessinDst(d, mode);
            Cv().ResetClip();
        }
    });
    pour(dat, [&](int i) { DessinerDessinDat(*dat->Objet<TDessinDaT>(i), mode); });
    // Texts by the thousand across the sheet hide one another: those under
    // the ink of the later ones cost a look.
    const size_t nombreTextes = (textes ? static_cast<size_t>(textes->Count()) : 0)
                              + (zones ? static_cast<size_t>(zones->Count()) : 0);
    // The threshold applies to texts and zones together. A result of true means that both lists
    // are done; on false they are painted in the usual order below.
    if (mode == mdNormal && PeintureEconome && nombreTextes >= TextesRecouvrables
        && DessinerTextesDessous(textes, zones, [&](const TObject* o) { return o && (tous || !Caches.count(o)); }))
        return;
    pour(textes, [&](int i) { DessinerTexte(*textes->Objet<TTexte>(i), mode); });
    pour(zones, [&](int i) { DessinerZoneTexte(*zones->Objet<TZoneTexte>(i), mode); });
}

// Paints zones and texts from the topmost down, each under the ink already there, so that hidden
// ones can be skipped. Pixels and canvas state must both end as in the ordinary order. False tells
// the caller to paint them itself.
bool TChild::DessinerTextesDessous(const TListObjet* textes, const TListObjet* zones,
                                   const std::function<bool(const TObject*)>& dessine)
{
    auto* qt = dynamic_cast<TCanvasQt*>(&Cv());
    if (!qt || !qt->ImageQt())
        return false;
    TCanvas& c = *qt;
    // Kept for the way out on failure, so the ordinary paint that follows starts from the same
    // brush, font and alignment.
    const TBrush brosse = c.Brush;
    const TFont police = c.Font;
    const int32_t alignement = c.TextAlign;
    // Their stamps go under in number, each pixel written once.
    const TDessinEnNombre enNombre(c, FormesDessinEnNombre);
    if (!qt->DebutDessous())
        return false;
    // Which texts are drawn, and for each the last one before it that sets
    // the font (-1: none, the font the paint came with; -2: not drawn).
    const int n = textes ? textes->Count() : 0;
    // Only angles 0 and 90 set a font in PreparerTexte; other texts inherit the last one set. For
    // angles 0, 45 and 90 the entries are -1, 0 and 0: the second text is written with the font of
    // the first.
    std::vector<int> poseur(static_cast<size_t>(std::max(n, 0)), -2);
    int dernier = -1, dernierTrace = -1;
    for (int i = 0; i < n; ++i) {
        const auto* t = dessine(textes->Items(i)) ? textes->Objet<TTexte>(i) : nullptr;
        if (!t || !DansFolio(t->Folio))
            continue;
        poseur[static_cast<size_t>(i)] = dernier;
        dernierTrace = i;
        if (t->Police.Angle == 0 || t->Police.Angle == 90)
            dernier = i;
    }
    // The canvas as the paint in order has it at text i's drawing.
    auto preparer = [&](int i, TPoint& p) {
        const TTexte& t = *textes->Objet<TTexte>(i);
        // Going backwards, the canvas holds the font of a later text. The one this text would have
        // inherited is set up first, or the font the paint came with if no earlier text set one.
        if (t.Police.Angle != 0 && t.Police.Angle != 90) {
            const int j = poseur[static_cast<size_t>(i)];
            TPoint q;
            if (j >= 0)
                PreparerTexte(*textes->Objet<TTexte>(j), mdNormal, q);
            else
                c.Font = police;
        }
        PreparerTexte(t, mdNormal, p);
    };
    auto ecrire = [&](TPoint p, const std::string& s) {
        // Without an estimate of its ink the text cannot be judged hidden, so it is written.
        const std::optional<QRect> encre = qt->EncreTexteEstimee(p.X, p.Y, s);
        if (encre && qt->CouvertDessous(*encre))
            return;
        ++TextesTraces;
        c.TextOut(p.X, p.Y, s);
    };
    auto continuer = [&] { return !platform::InterruptionDemandee() && !qt->DessousRate(); };
    int derniereZone = -1;
    // Zones are painted after texts in the ordinary order, so they lie on top and come first here.
    // The first one met that can be drawn is the last of the list, remembered for the final state.
    for (int i = zones ? zones->Count() - 1 : -1; i >= 0 && continuer(); --i) {
        TPoint a;
        if (!dessine(zones->Items(i)) || !PreparerZoneTexte(*zones->Objet<TZoneTexte>(i), mdNormal, a))
            continue;
        if (derniereZone < 0)
            derniereZone = i;
        const TZoneTexte& z = *zones->Objet<TZoneTexte>(i);
        for (size_t l = z.Line.size(); l-- > 0 && continuer();)
            ecrire({a.X, a.Y + static_cast<int32_t>(l) * c.Font.Height}, z.Line[l]);
    }
    for (int i = dernierTrace; i >= 0 && continuer(); --i) {
        if (poseur[static_cast<size_t>(i)] == -2)
            continue;
        TPoint p;
        preparer(i, p);
        ecrire(p, TexteAffiche(*textes->Objet<TTexte>(i)));
    }
    // The pass did not hold: the canvas settings are restored and the caller paints the texts in
    // order.
    if (!qt->FinDessous()) {
        c.Brush = brosse;
        c.Font = police;
        c.TextAlign = alignement;
        return false;
    }
    // Left as the last text and zone drawn in order leave it.
    TPoint p;
    // The last text, then the last zone, are prepared once more without being written, because
    // later painting starts from the font, brush and alignment they leave.
    if (dernierTrace >= 0)
        preparer(dernierTrace, p);
    if (derniereZone >= 0)
        PreparerZoneTexte(*zones->Objet<TZoneTexte>(derniereZone), mdNormal, p);
    return true;
}

// Only symbols, wires, junctions and labels can be highlighted; the null lists are passed over.
void TChild::DessinerListBrille()
{
    DessinerListe(nullptr, &LSymBrille, &LFilBrille, nullptr, &LJonBrille, &LLabBrille, nullptr, nullptr, nullptr,
                  nullptr, mdBrille);
}

// ---------------------------------------------------------------- pens by mode

void TChild::AffecterPen(uint8_t mode, int32_t couleur)
{
    TCanvas& c = Cv();
    switch (mode) {
    // Inverts the pixels under the pen, so the same stroke drawn a second time takes the first
    // away. The colour plays no part.
    case mdFantome: c.Pen.Mode = pmNot; break;
    case mdEffacer: c.Pen.Mode = pmCopy, c.Pen.Color = Option.Couleur[coFond]; break;
    case mdNormal: c.Pen.Mode = pmCopy, c.Pen.Color = couleur; break;
    case mdBrille: c.Pen.Mode = pmCopy, c.Pen.Color = Option.Couleur[coSurbrillance]; break;
    case mdCadre: c.Pen.Mode = pmCopy, c.Pen.Color = Option.Couleur[coFond]; break;
    default: break;
    }
}

// Leaves the brush solid in every mode, so a caller that wants another fill must set the style
// after this call. Ghost and frame modes keep the colour the brush had.
void TChild::AffecterBrush(uint8_t mode, int32_t couleur)
{
    TCanvas& c = Cv();
    c.Brush.Style = bsSolid;
    switch (mode) {
    case mdEffacer: c.Brush.Color = Option.Couleur[coFond]; break;
    case mdNormal: c.Brush.Color = couleur; break;
    case mdBrille: c.Brush.Color = Option.Couleur[coSurbrillance]; break;
    default: break;
    }
}

// Sets a font for the mode. Any angle but 0 gives the vertical font, which is built with the
// current colour; erase and normal modes then set their own colour, and the others keep the one in
// force.
void TChild::AffecterPolice(uint8_t mode, const TPolice& police)
{
    TCanvas& c = Cv();
    const int32_t h = Conversion_100mm_ecran(police.Haut);
    if (police.Angle != 0) {
        const int32_t couleur = c.Font.Color;
        c.Font = TFontVerticale(police.Nom, couleur, h, police.Style);
    } else {
        AffecterPoliceDroite(c, police, h);
    }
    if (mode == mdEffacer)
        c.Font.Color = Option.Couleur[coFond];
    else if (mode == mdNormal)
        c.Font.Color = police.Color;
}

// ---------------------------------------------------------------- texts

std::string TChild::TexteAffiche(const TTexte& t) const
{
    // An IsChamp of -1 marks a plain text, shown as stored. Any other value is a field whose text
    // is worked out for the active sheet.
    return t.IsChamp == -1 ? t.Text[0] : m_sch->TexteChampDyn(t, t.IsChamp, m_sch->Dive.FActif);
}

// Measures with the upright font and puts the canvas font back. For a turned text the sides are
// swapped: 80 by 12 becomes 12 by 80.
TPoint TChild::TailleEcranTexte(const std::string& texte, const TPolice& police)
{
    TCanvas& c = Cv();
    const TFont garde = c.Font;
    AffecterPoliceDroite(c, police, Conversion_100mm_ecran(police.Haut));
    const TPoint t{c.TextWidth(texte), c.TextHeight(texte)};
    c.Font = garde;
    return police.Angle != 0 ? TPoint{t.Y, t.X} : t;
}

TChild::TRectEcran TChild::PositionEcranTexte(const TTexte& t)
{
    const TPoint a = GrilleToScreen(t.Pos);
    const TPoint d = TailleEcranTexte(TexteAffiche(t), t.Police);
    const int32_t h = t.Align & 6;
    // The alignment bits choose the side of the anchor: 2 right, 6 centred, otherwise left. With
    // the anchor at 100 and a width of 40, the left edge is at 60, 80 or 100.
    if (t.Police.Angle == 0) {
        const int32_t l = h == 2 ? a.X - d.X : h == 6 ? a.X - d.X / 2 : a.X;
        return {l, a.Y, l + d.X, a.Y + d.Y};
    }
    // A turned text runs upwards from its anchor.
    const int32_t b = h == 2 ? a.Y + d.Y : h == 6 ? a.Y + d.Y / 2 : a.Y;
    // For the same anchor and length, the turned box spans 60 to 100 when left aligned, 80 to 120
    // when centred and 100 to 140 when right aligned.
    return {a.X, b - d.Y, a.X + d.X, b};
}

TPoint TChild::TailleEcranZoneTexte(const TZoneTexte& z)
{
    int32_t largeur = 0, hauteur = 0;
    for (const std::string& l : z.Line)
        largeur = std::max(largeur, TailleEcranTexte(l, z.Police).X);
    if (!z.Line.empty())
        hauteur = TailleEcranTexte(z.Line.front(), z.Police).Y * static_cast<int32_t>(z.Line.size());
    return {largeur, hauteur};
}

// Inverting pen and clear brush: a frame drawn twice at the same place disappears, and what it
// surrounds is never filled.
void TChild::InitTraceRectangle()
{
    TCanvas& c = Cv();
    c.Pen.Style = psSolid;
    c.Pen.Width = 2;
    c.Pen.Mode = pmNot;
    c.Brush.Style = bsClear;
}

void TChild::RectangleCadre(int32_t x, int32_t y, int32_t w, int32_t h)
{
    InitTraceRectangle();
    Cv().Rectangle(x, y, x + w, y + h);
}

// In ghost and frame modes a text is reduced to its box, which can be drawn and taken off by
// inversion. The other modes prepare the canvas and write.
void TChild::DessinerTexte(const TTexte& t, uint8_t mode)
{
    if (!DansFolio(t.Folio))
        return;
    if (mode == mdFantome || mode == mdCadre) {
        Cv().Brush.Style = bsClear;
        const TRectEcran r = PositionEcranTexte(t);
        // P1 keeps the corner and P2 the size, not the opposite corner. They outlive the call, and
        // DessinerZoneTexte sets them in the same way.
        P1 = {r.L, r.T};
        P2 = {r.R - r.L, r.B - r.T};
        RectangleCadre(P1.X, P1.Y, P2.X, P2.Y);
        return;
    }
    TPoint p;
    PreparerTexte(t, mode, p);
    ++TextesTraces;
    Cv().TextOut(p.X, p.Y, TexteAffiche(t));
}

// Sets brush, font, colour and alignment and gives the point to write at, without writing. The
// ordinary paint and DessinerTextesDessous share it, so a text looks the same from both. False
// means that the canvas and p were left alone.
bool TChild::PreparerTexte(const TTexte& t, uint8_t mode, TPoint& p)
{
    if (!DansFolio(t.Folio) || mode == mdFantome || mode == mdCadre)
        return false;
    TCanvas& c = Cv();
    p = GrilleToScreen(t.Pos);
    const int32_t h = Conversion_100mm_ecran(t.Police.Haut);
    c.Brush.Style = bsClear;
    // The colour comes before the font because the vertical font below is built from it. In
    // highlight mode the colour in force stays.
    if (mode == mdEffacer)
        c.Font.Color = Option.Couleur[coFond];
    else if (mode == mdNormal)
        c.Font.Color = t.Police.Color;
    // Other angles set no font and use the one on the canvas. The pass under relies on this rule
    // to find which earlier text supplied it, so the two must change together.
    if (t.Police.Angle == 0) {
        AffecterPoliceDroite(c, t.Police, h);
    } else if (t.Police.Angle == 90) {
        c.Font = TFontVerticale(t.Police.Nom, c.Font.Color, h, t.Police.Style);
    }
    c.TextAlign = t.Align;
    return true;
}

void TChild::DessinerZoneTexte(const TZoneTexte& z, uint8_t mode)
{
    if (!DansFolio(z.Folio))
        return;
    TCanvas& c = Cv();
    const TPoint a = GrilleToScreen(z.Pos);
    if (mode == mdFantome || mode == mdCadre) {
        const TPoint d = TailleEcranZoneTexte(z);
        const int32_t h = z.Align & 6;
        // The alignment moves the frame's left edge just as in PositionEcranTexte; P2 holds the
        // size.
        P1 = {h == 2 ? a.X - d.X : h == 6 ? a.X - d.X / 2 : a.X, a.Y};
        P2 = d;
        RectangleCadre(P1.X, P1.Y, P2.X, P2.Y);
        return;
    }
    TPoint coin;
    PreparerZoneTexte(z, mode, coin);
    for (size_t i = 0; i < z.Line.size(); ++i) {
        ++TextesTraces;
        // The lines are one font height apart. DessinerTextesDessous computes the same positions
        // and has to follow any change made here.
        c.TextOut(coin.X, coin.Y + static_cast<int32_t>(i) * c.Font.Height, z.Line[i]);
    }
}

bool TChild::PreparerZoneTexte(const TZoneTexte& z, uint8_t mode, TPoint& a)
{
    if (!DansFolio(z.Folio) || mode == mdFantome || mode == mdCadre)
        return false;
    TCanvas& c = Cv();
    a = GrilleToScreen(z.Pos);
    c.Brush.Style = bsClear;
    c.Font.Color = mode == mdEffacer ? Option.Couleur[coFond] : z.Police.Color;
    AffecterPoliceDroite(c, z.Police, Conversion_100mm_ecran(z.Police.Haut));
    c.TextAlign = z.Align;
    return true;
}

// Frames the text in copy mode, not by inversion, so drawing it again does not remove the frame.
void TChild::LocaliserTexte(const TTexte& t)
{
    if (!DansFolio(t.Folio))
        return;
    const TRectEcran r = PositionEcranTexte(t);
    TCanvas& c = Cv();
    c.Pen = TPen{0x0000FF, 2, psSolid, pmCopy};
    c.Brush.Style = bsClear;
    c.Rectangle(r.L, r.T, r.R, r.B);
}

// Marks the texts and drawings of the active sheet's title block; its pictures get no frame.
void TChild::LocaliserCartouche()
{
    const TFolio* f = m_sch->FolioActif();
    if (!f)
        return;
    for (int i = 0; i < f->LCartoucheTex.Count(); ++i)
        LocaliserTexte(*f->LCartoucheTex.Texte(i));
    for (int i = 0; i < f->LCartoucheDst.Count(); ++i)
        LocaliserDessinDst(*f->LCartoucheDst.Objet<TDessinDsT>(i));
}

// ---------------------------------------------------------------- drawings

bool TChild::CommencerDessin(const TCustomDessin& d, uint8_t mode, TPoint& p1, TPoint& p2)
{
    // On false the corners are not set and the caller must stop. On true they are in screen pixels
    // and the pen has the colour for the mode.
    if (!DansFolio(d.Folio))
        return false;
    p1 = GrilleToScreen(d.A1);
    p2 = GrilleToScreen(d.A2);
    AffecterPen(mode, d.Style.ColorT);
    return true;
}

// With tracer false it draws nothing but makes the same changes to pen and brush. DessinerListe
// uses that for hidden drawings, so any new setting made here must be made in both cases.
void TChild::DessinerDessinDst(const TDessinDsT& d, uint8_t mode, bool tracer)
{
    TPoint p1, p2;
    if (!CommencerDessin(d, mode, p1, p2))
        return;
    TCanvas& c = Cv();
    const TTraitStyle& st = d.Style;
    switch (d.Tipe) {
    case ::rect:
    case ::rectA:
        AffecterStyleForme(st, mode);
        // Must follow AffecterStyleForme, which leaves the brush solid; the drawing's own fill
        // style would be lost the other way round.
        c.Brush.Style = static_cast<TBrushStyle>(st.Rempli);
        if (!tracer)
            break;
        if (d.Tipe == ::rect)
            c.Rectangle(p1.X, p1.Y, p2.X, p2.Y);
        else
            c.RoundRect(p1.X, p1.Y, p2.X, p2.Y, 4 * Vue.Pas, 4 * Vue.Pas);
        break;
    case ::lign:
        c.Pen.Width = Conversion_100mm_ecran(st.Width);
        if (tracer)
            DessinerTraitStyle(c, static_cast<TStyloStyle>(st.StyleL), p1, p2, Option.Couleur[coFond], false);
        else if (st.StyleL == pDot || st.StyleL == pDashDot)
            // The background of the dots, which the next dotted line's
            // gaps take.
            c.Brush.Color = Option.Couleur[coFond];
        break;
    default: break;
    }
    // A dashed pen must not carry over to the next object.
    c.Pen.Style = psSolid;
}

// Works out, from the last drawing to the first, which pixels of each remain visible. The result
// has one box per drawing, read as DessinerListe does. It refers to a member that the next call
// empties, so it must be used before then.
const std::vector<TEcranRecouvert::TBoite>& TChild::DessinsRecouverts(const TListObjet& dst,
                                                                     const std::function<bool(int)>& dessine)
{
    std::vector<TEcranRecouvert::TBoite>& boites = m_boitesDessins;
    boites.clear();
    // An empty result means that all are drawn whole: for a short list the search is not made.
    if (!PeintureEconome || dst.Count() < DessinsRecouvrables)
        return boites;
    auto* qt = dynamic_cast<TCanvasQt*>(&Cv());
    // The covered pixels are computed in image coordinates, so the canvas must draw into an image,
    // without a clip or a transform that would put the ink elsewhere.
    if (!qt || !qt->ImageQt() || qt->Decoupee() || !qt->Painter().worldTransform().isIdentity())
        return boites;
    TEcranRecouvert ecran(qt->Largeur(), qt->Hauteur());
    const TEcranRecouvert::TBoite tout{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 0};
    // Every drawing starts as whole. Those the loop skips or does not reach after an interruption
    // keep that value, so doubt leads to painting.
    boites.assign(static_cast<size_t>(dst.Count()), tout);
    // In number the canvas's own filler writes the solid outlines and lines
    // of two pixels and more, and we know its very pixels: each paints over
    // all it writes, not a strip inside its edges.
    const bool enNombre = qt->RemplitEnNombre();
    using TTraceur = TEcranRecouvert::TTraceur;
    // The last one drawn is drawn whole: the pen and brush after the list
    // are those it leaves.
    bool dernier = true;
    bool couvert = false;
    // Backwards, because only what comes later in the list can cover a drawing.
    for (int i = dst.Count() - 1; i >= 0 && !platform::InterruptionDemandee(); --i) {
        const auto* d = dessine(i) ? dst.Objet<TDessinDsT>(i) : nullptr;
        if (!d || !DansFolio(d->Folio))
            continue;
        const TTraitStyle& st = d->Style;
        const TPoint p1 = GrilleToScreen(d->A1), p2 = GrilleToScreen(d->A2);
        const double l = std::min(p1.X, p2.X), r = std::max(p1.X, p2.X), t = std::min(p1.Y, p2.Y),
                     b = std::max(p1.Y, p2.Y), cy = (t + b) / 2;
        // What the drawing may write: within portee of its segments; then
        // what it surely paints over, its solid pen's straight strokes and
        // its solid fill.
        struct Segment {
            // The width has two meanings: in portees it is the reach to each side of the segment,
            // in peints the full width of the stroke.
            double ax, ay, bx, by, largeur;
            TTraceur traceur = TTraceur::Peintre;
        };
        // The sizes are the largest counts below: four sides for a hollow shape, and four strokes
        // plus two fill bands for a rounded, filled one.
        std::array<Segment, 4> portees{};
        std::array<Segment, 6> peints{};
        size_t nPortees = 0, nPeints = 0;
        double portee = 0;
        if (d->Tipe == ::rect || d->Tipe == ::rectA) {
            const bool arrondi = d->Tipe == ::rectA;
            // Pens that are not solid are one pixel wide, as AffecterStyleForme sets them.
            const double w = st.StyleR == psSolid ? Conversion_100mm_ecran(st.Width) : 1;
            // The corner's half axis (RoundRect's at most).
            const double coin = arrondi ? 2.0 * Vue.Pas : 0;
            // The filler takes a solid outline, square or of round corners
            // of equal axes (the sides' at least twice the pen), and a solid
            // brush in a square one; other brushes and pens are the painter's
            // (TCanvasQt::ContourEnNombre).
            const TTraceur traceur =
                enNombre && st.StyleR == psSolid && w >= 2 && r - l >= 2 && b - t >= 2
                        && (arrondi ? st.Rempli == bsClear && std::min(r - l, b - t) >= std::max(2 * coin, 2 * w)
                                    : st.Rempli == bsClear || st.Rempli == bsSolid)
                    ? TTraceur::Remplisseur
                    : TTraceur::Peintre;
            // A rounded corner departs from the square's sides by about 0.3 times coin at most, so
            // adding half of coin keeps the whole arc within reach.
            portee = TEcranRecouvert::Portee(w, traceur) + coin / 2;
            // A filled shape is one thick band along its middle: from top 20 to bottom 60 it runs
            // at height 40 and reaches 20 each way, plus the pen. A hollow one is four thin sides,
            // so its inside is not claimed.
            if (st.Rempli != bsClear) {
                portees[nPortees++] = {l, cy, r, cy, (b - t) / 2 + portee};
            } else {
                for (const Segment& s : {Segment{l, t, r, t, 0}, Segment{l, b, r, b, 0}, Segment{l, t, l, b, 0},
                                         Segment{r, t, r, b, 0}})
                    portees[nPortees++] = {s.ax, s.ay, s.bx, s.by, portee};
            }
            // Dashes leave gaps and thinner strokes are not counted on, so neither is recorded as
            // hiding anything.
            if (st.StyleR == psSolid && w >= 2) {
                // Sides are counted on their straight part only, and only if there is one between
                // the two corners.
                if (r - l > 2 * coin) {
                    peints[nPeints++] = {l + coin, t, r - coin, t, w, traceur};
                    peints[nPeints++] = {l + coin, b, r - coin, b, w, traceur};
                }
                if (b - t > 2 * coin) {
                    peints[nPeints++] = {l, t + coin, l, b - coin, w, traceur};
                    peints[nPeints++] = {r, t + coin, r, b - coin, w, traceur};
                }
            }
            // A solid fill (for the filler, the pixels whose centres lie
            // within the outline's path), less its corners when rounded.
            if (st.Rempli == bsSolid) {
                // A rounded fill is two crossed bands that leave out the corners. For a box of 100
                // by 60 with coin 20, one runs from x 20 to 80 at the full height of 60, the other
                // over the full width with a height of 20.
                if (r - l > 2 * coin)
                    peints[nPeints++] = {l + coin, cy, r - coin, cy, b - t, traceur};
                // The tracer is left at the painter's: the filler takes a rounded shape only when
                // its brush is clear.
                if (arrondi && b - t > 2 * coin)
                    peints[nPeints++] = {l, cy, r, cy, b - t - 2 * coin};
            }
        } else if (d->Tipe == ::lign) {
            const double w = Conversion_100mm_ecran(st.Width);
            // A solid line of two pixels and more is the filler's, in number
            // (TCanvasQt::LigneEnNombre).
            const TTraceur traceur =
                enNombre && st.StyleL == pSolid && w >= 2 ? TTraceur::Remplisseur : TTraceur::Peintre;
            // A width below 1 still reaches as far as a one pixel pen.
            portees[nPortees++] = {double(p1.X), double(p1.Y), double(p2.X), double(p2.Y),
                                   TEcranRecouvert::Portee(std::max(w, 1.0), traceur)};
            if (st.StyleL == pSolid)
                peints[nPeints++] = {double(p1.X), double(p1.Y), double(p2.X), double(p2.Y), w, traceur};
        } else {
            continue;
        }
        // The box it may reach, cut to the screen.
        double gx = std::numeric_limits<double>::infinity(), gy = gx, dx = -gx, dy = -gx;
        for (size_t k = 0; k < nPortees; ++k) {
            const Segment& s = portees[k];
            gx = std::min(gx, std::min(s.ax, s.bx) - s.largeur);
            gy = std::min(gy, std::min(s.ay, s.by) - s.largeur);
            dx = std::max(dx, std::max(s.ax, s.bx) + s.largeur);
            dy = std::max(dy, std::max(s.ay, s.by) + s.largeur);
        }
        // Cutting the box to the screen may leave it inside out; the drawing then lies wholly
        // outside and needs no search.
        gx = std::max(gx, 0.0);
        gy = std::max(gy, 0.0);
        dx = std::min(dx, qt->Largeur() - 1.0);
        dy = std::min(dy, qt->Hauteur() - 1.0);
        const bool premier = dernier;
        dernier = false;
        // Off the screen: drawn (or not) as it would be.
        if (gx > dx || gy > dy)
            continue;
        // Until a drawing paints over some pixels, there is nothing to look for.
        if (couvert) {
            // Starts inside out, so it counts as empty until a visible part is added.
            TEcranRecouvert::TBoite boite{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
            for (size_t k = 0; k < nPortees; ++k) {
                const Segment& s = portees[k];
                bool hors = false;
                // Asks which pixels in reach of this segment are not covered yet; the box grows to
                // hold the parts of all segments.
                const TEcranRecouvert::TBoite u = ecran.NonRecouverts(s.ax, s.ay, s.bx, s.by, s.largeur, hors);
                if (!u.Vide()) {
                    boite.l = std::min(boite.l, u.l);
                    boite.t = std::min(boite.t, u.t);
                    boite.r = std::max(boite.r, u.r);
                    boite.b = std::max(boite.b, u.b);
                }
            }
            // Painted over whole, what it would paint is painted already.
            // A clip pays where it leaves out much of the drawing.
            const double aire = (boite.r - boite.l + 1.0) * (boite.b - boite.t + 1.0);
            // A clip is used when the visible box is under half of the drawing's: of 100 by 100, a
            // part of 60 by 60 is clipped (7200 against 10000), one of 80 by 80 is drawn whole
            // (12800).
            if (!premier && (boite.Vide() || 2 * aire < (dx - gx + 1) * (dy - gy + 1)))
                boites[static_cast<size_t>(i)] = boite;
            // Wholly hidden, it covers no pixel that is not covered already, so there is nothing
            // to record.
            if (boite.Vide())
                continue;
        }
        // Recorded after the search above, or the drawing would count as hidden by itself.
        for (size_t k = 0; k < nPeints; ++k) {
            const Segment& s = peints[k];
            ecran.Peindre(s.ax, s.ay, s.bx, s.by, s.largeur, s.traceur);
            // Strokes too narrow to be counted on do not start the search for the drawings
            // beneath.
            couvert = couvert || s.largeur >= TEcranRecouvert::LargeurComptee(s.traceur);
        }
    }
    return boites;
}

// Gives pen style, width and brush colour for the mode. The pen's colour is set apart, by
// CommencerDessin, and the brush comes out solid.
void TChild::AffecterStyleForme(const TTraitStyle& st, uint8_t mode)
{
    TCanvas& c = Cv();
    c.Pen.Style = static_cast<TPenStyle>(st.StyleR);
    // Dashed and dotted pens exist only one pixel wide.
    c.Pen.Width = st.StyleR == psSolid ? Conversion_100mm_ecran(st.Width) : 1;
    AffecterBrush(mode, st.ColorI);
}

// Traces the outline again in the drawing's own shape, with the same corner size as
// DessinerDessinDst so that the two coincide.
void TChild::LocaliserDessinDst(const TDessinDsT& d)
{
    TCanvas& c = Cv();
    const TPoint p1 = GrilleToScreen(d.A1), p2 = GrilleToScreen(d.A2);
    c.Pen = TPen{0x0000FF, 2, psSolid, pmCopy};
    c.Brush.Style = bsClear;
    if (d.Tipe == ::rect)
        c.Rectangle(p1.X, p1.Y, p2.X, p2.Y);
    else if (d.Tipe == ::rectA)
        c.RoundRect(p1.X, p1.Y, p2.X, p2.Y, 4 * Vue.Pas, 4 * Vue.Pas);
    else {
        c.MoveTo(p1.X, p1.Y);
        c.LineTo(p2.X, p2.Y);
    }
}

void TChild::DessinerFleche(TPoint de, TPoint a, int32_t couleur, uint8_t mode)
{
    const std::vector<TPoint> t = TriangleFleche(de, a, Vue.Pas, Vue.Pas, 2 * Vue.Pas);
    // No triangle, no arrowhead. The brush is set only after this test, so it stays as it was in
    // that case.
    if (t.empty())
        return;
    AffecterBrush(mode, couleur);
    Cv().Polygon(t);
}

void TChild::DessinerDessinDat(const TDessinDaT& d, uint8_t mode)
{
    TPoint p1, p2;
    if (!CommencerDessin(d, mode, p1, p2))
        return;
    TCanvas& c = Cv();
    const TTraitStyle& st = d.Style;
    AffecterStyleForme(st, mode);
    // The shape routine calls back for each arrowhead, which is filled with the stroke colour.
    TracerFormeDat(c, d.Tipe, p1, p2, st.Rempli,
                   [&](TPoint a, TPoint b) { DessinerFleche(a, b, st.ColorT, mode); });
    c.Pen.Style = psSolid;
    // The caption is not drawn by the pen, so inversion would not take it off again; a ghost has
    // only the shape.
    if (mode == mdFantome)
        return;
    c.TextAlign = 0;
    AffecterPoliceDroite(c, d.Police, Conversion_100mm_ecran(d.Police.Haut));
    if (mode == mdEffacer)
        c.Font.Color = Option.Couleur[coFond];
    else if (mode == mdNormal)
        c.Font.Color = d.Police.Color;
    // The arrowheads may have left a solid brush, which would paint a box behind the caption.
    c.Brush.Style = bsClear;
    const TPoint t = GrilleToScreen(d.PosT);
    c.TextOut(t.X, t.Y, d.Text);
}

// ---------------------------------------------------------------- connections

void TChild::DessinerFilBus(const TFilBus& f, uint8_t mode)
{
    if (!DansFolio(f.Folio))
        return;
    TCanvas& c = Cv();
    c.Pen.Style = psSolid;
    // Thickness follows the zoom: with a step of 8 pixels a wire is 2 wide and a bus 4. Any other
    // kind draws nothing.
    if (f.Tipe == fil) {
        AffecterPen(mode, Option.Couleur[coFil]);
        c.Pen.Width = Vue.Pas / 4;
    } else if (f.Tipe == bus) {
        AffecterPen(mode, Option.Couleur[coBus]);
        c.Pen.Width = Vue.Pas / 2;
    } else {
        return;
    }
    const TPoint a = GrilleToScreen(f.A1), b = GrilleToScreen(f.A2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

void TChild::DessinerEntreBus(const TEntreBus& e, uint8_t mode)
{
    if (!DansFolio(e.Folio))
        return;
    TCanvas& c = Cv();
    AffecterPen(mode, Option.Couleur[coBus]);
    c.Pen.Style = psSolid;
    c.Pen.Width = Vue.Pas / 4;
    const TPoint a1 = GrilleToScreen(e.A1), a2 = GrilleToScreen(e.A2);
    // Multiplied before it is halved, to lose less in the integer division: size 3 at a step of 5
    // gives 7, not 6.
    const int32_t d = (e.Taille * Vue.Pas) / 2;
    // Comes before the geometry, which needs the height of this font to place the text.
    AffecterPolice(mode, e.Police);
    TGeometrieEntreBus g = GeometrieEntreBus(e.Sens, a1, a2, d, c.Font.Height);
    if (!g.Valide)
        return;
    // The elbow is taken from the model's own point, so the stroke bends where the document says
    // it does.
    g.Coude = GrilleToScreen(e.PointCoude());
    c.Polyline({PC(a1), PC(g.Coude), PC(a2)});
    if (mode == mdFantome)
        return;
    c.Brush.Style = bsClear;
    c.TextAlign = 0;
    c.TextOut(g.Texte.X, g.Texte.Y, e.Text);
}

void TChild::DessinerJonction(const TJonction& j, uint8_t mode)
{
    if (!DansFolio(j.Folio))
        return;
    TCanvas& c = Cv();
    AffecterPen(mode, Option.Couleur[coJonction]);
    AffecterBrush(mode, Option.Couleur[coJonction]);
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    const TPoint p = GrilleToScreen(j.GetPosition());
    // The dot is one grid step across: with a step of 10 it reaches 5 pixels around the junction.
    const int32_t r = Vue.Pas / 2;
    c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
}

// Draws strokes and text of a label. With dessous the text goes first, because in a pass under the
// first one drawn ends on top; otherwise it follows the strokes. With marque, a ghost of type 0
// also gets a cross at its anchor.
void TChild::DessinerLabel(const TLabele& l, uint8_t mode, bool marque, bool dessous)
{
    if (!DansFolio(l.Folio))
        return;
    TCanvas& c = Cv();
    // The other measures derive from this height: H of 24 gives v 12, q 6 and a pen of 2. The font
    // must be set before the frame's width is measured with it.
    const int32_t H = Conversion_100mm_ecran(l.Police.Haut * 3 / 4);
    c.Brush.Style = bsClear;
    AffecterPoliceDroite(c, l.Police, H);
    c.Pen.Width = H / 12;
    c.Pen.Style = psSolid;
    AffecterPen(mode, l.Police.Color);
    const TPoint p = GrilleToScreen(l.GetPosition());
    const int32_t v = H / 2, q = v / 2;
    const TGeometrieLabel g = GeometrieLabel(l.Tipe, p, v, q, LargeurCadreLabel(c, l), H);
    if (!g.Valide)
        return;
    auto texte = [&] {
        if (mode == mdEffacer)
            c.Font.Color = Option.Couleur[coFond];
        else if (mode == mdNormal)
            c.Font.Color = l.Police.Color;
        c.TextAlign = g.Align;
        c.TextOut(g.Texte.X, g.Texte.Y, l.Text);
    };
    // Under its strokes in a pass under, drawn before them.
    if (dessous && mode != mdFantome)
        texte();
    TracerTraitsLabel(c, g);
    if (l.Tipe == 0 && marque && mode == mdFantome) {
        const int32_t a = Vue.Pas;
        c.Pen.Width = 2;
        c.MoveTo(p.X - a, p.Y - a);
        c.LineTo(p.X + a, p.Y + a);
        c.MoveTo(p.X - a, p.Y + a);
        c.LineTo(p.X + a, p.Y - a);
    }
    if (mode == mdFantome || dessous)
        return;
    texte();
}

// Paints the labels from last to first under one another and skips those already hidden. False
// means that the caller must paint them all in the ordinary order.
bool TChild::DessinerLabelsDessous(const TListObjet& labels, const std::function<bool(const TObject*)>& dessine)
{
    // In number only: there the strokes are filled last first already, and
    // drawn under one another they keep those pixels.
    auto* qt = dynamic_cast<TCanvasQt*>(&Cv());
    // The pass is opened last in this chain, so when another condition fails there is none to
    // close.
    if (!qt || !qt->DessinEnNombre() || !qt->ImageQt() || !qt->DebutDessous())
        return false;
    TCanvas& c = *qt;
    int dernier = -1;
    for (int i = labels.Count() - 1; i >= 0 && !platform::InterruptionDemandee() && !qt->DessousRate(); --i) {
        const auto* l = dessine(labels.Items(i)) ? labels.Objet<TLabele>(i) : nullptr;
        if (!l || !DansFolio(l->Folio))
            continue;
        if (dernier < 0)
            dernier = i;
        // Its box as DessinerLabel frames it, from its text's estimate: a
        // label under the ink of those after it makes no font.
        const int32_t H = Conversion_100mm_ecran(l->Police.Haut * 3 / 4);
        AffecterPoliceDroite(c, l->Police, H);
        const int32_t v = H / 2;
        const TGeometrieLabel g = GeometrieLabel(l->Tipe, GrilleToScreen(l->GetPosition()), v, v / 2,
                                                 LargeurCadreLabel(c, *l), H);
        if (!g.Valide)
            continue;
        c.TextAlign = g.Align;
        // Without an estimate there is no box, and the label is drawn without being tested.
        std::optional<QRect> boite = qt->EncreTexteEstimee(g.Texte.X, g.Texte.Y, l->Text);
        // Half the pen plus 3 pixels around each stroke point: H of 48 gives 5. In 64 bits the
        // sums cannot overflow for labels far off the screen.
        const int64_t marge = std::max(H / 12, 1) / 2 + 3;
        for (const auto& trait : g.Traits)
            for (const TPoint& p : trait)
                if (boite)
                    boite = boite->united(BoiteDansEcran(p.X - marge, p.Y - marge, p.X + marge, p.Y + marge,
                                                         qt->Largeur(), qt->Hauteur()));
        if (boite && qt->CouvertDessous(*boite))
            continue;
        ++TextesTraces;
        DessinerLabel(*l, mdNormal, false, true);
    }
    if (!qt->FinDessous())
        return false;
    // The canvas as the last one leaves it, drawn again over its own pixels.
    if (dernier >= 0)
        DessinerLabel(*labels.Objet<TLabele>(dernier), mdNormal, false);
    return true;
}

// ---------------------------------------------------------------- symbols

void TChild::DessinerSymbole(const TSymbole& s, uint8_t mode)
{
    if (!DansFolio(s.Folio))
        return;
    TCanvas& c = Cv();
    // Lives until the routine returns, so the global drawing records are back in their former
    // state afterwards.
    TParamEcran param(*this, mode);
    if (mode == mdFantome) {
        // While a symbol follows the mouse its texts are left out: only the
        // inverted strokes come off again when the ghost is drawn twice.
        struct SansTextes {
            SansTextes() { ParamExtQBDR.SansTextes = true; }
            // Runs before the destructor of param, which then restores the whole record.
            ~SansTextes() { ParamExtQBDR.SansTextes = false; }
        } sansTextes;
        c.Pen.Mode = pmNot;
        DessinerSymboleExt(c, s, false, false);
        c.Pen.Mode = pmCopy;
        return;
    }
    c.Pen.Mode = pmCopy;
    DessinerSymboleExt(c, s, true, false);
}

// Draws one outline with the same screen records as a symbol; as a ghost it is inverted, so a
// second call removes it.
void TChild::DessinerContour(const TContour& co, uint8_t mode)
{
    TParamEcran param(*this, mode);
    TCanvas& c = Cv();
    c.Pen.Mode = mode == mdFantome ? pmNot : pmCopy;
    DessinerContourExt(c, co);
    c.Pen.Mode = pmCopy;
}

// The counterpart of DessinerContour for an arc: inverted as a ghost, copied otherwise, and the
// pen left in copy mode.
void TChild::DessinerArc(const TArc& a, uint8_t mode)
{
    TParamEcran param(*this, mode);
    TCanvas& c = Cv();
    c.Pen.Mode = mode == mdFantome ? pmNot : pmCopy;
    DessinerArcExt(c, a);
    c.Pen.Mode = pmCopy;
}

void TChild::DessinerVRE(const TVRE& v)
{
    if (!DansFolio(v.Folio))
        return;
    TCanvas& c = Cv();
    const int32_t couleur = v.Tipe == aver ? 0x00FF00 : 0x0000FF;
    c.Pen = TPen{couleur, 1, psSolid, pmCopy};
    c.Brush.Style = bsClear;
    c.TextAlign = 0;
    const TPoint p = GrilleToScreen(v.Pos);
    const int32_t a = Vue.Pas;
    c.Ellipse(p.X - a, p.Y - a, p.X + a, p.Y + a);
    // Starts from a default font, so neither the angle nor the style of the last text painted
    // reaches the marker.
    c.Font = platform::TFont{};
    c.Font.Height = 4 * a;
    c.Font.Style = platform::fsBold;
    c.Font.Color = couleur;
    // A check may leave a million markers, each its own number: drawn digit
    // by digit, from the ten digits the canvas keeps.
    EcrireNombreParChiffresGauche(c, p.X, p.Y, std::to_string(v.Num));
    // Half the number's height: the two lines, one under the other, are together as tall as the
    // number and stand three steps to its right.
    c.Font.Height = 2 * a;
    c.TextOut(p.X + 3 * a, p.Y, v.Text1);
    c.TextOut(p.X + 3 * a, p.Y + 2 * a, v.Text2);
}

// ---------------------------------------------------------------- pictures

void TChild::DessinerLogo(const TLogoDR& l, uint8_t mode)
{
    if (!DansFolio(l.Folio))
        return;
    TCanvas& c = Cv();
    const TPoint a = GrilleToScreen(l.Pos);
    const TPoint b = GrilleToScreen({l.Pos.X + l.L, l.Pos.Y + l.H});
    // The stored image is used only if the file was valid and the image is not empty; otherwise
    // the frame with the file name takes its place.
    if (l.FichierValide && l.Gra && !l.Gra->Vide()) {
        switch (mode) {
        // Erasing fills the picture's whole rectangle with the background.
        case mdEffacer:
            c.Brush.Style = bsSolid;
            c.Brush.Color = Option.Couleur[coFond];
            c.FillRect({a.X, a.Y, b.X, b.Y});
            break;
        case mdNormal:
        case mdBrille: CAO_DessinerLogo(c, {a.X, a.Y, b.X, b.Y}, *l.Gra, false); break;
        // Inverting a full image would be needless: its frame is enough to follow the mouse, and
        // comes off when drawn again.
        case mdFantome:
        case mdCadre: RectangleCadre(a.X, a.Y, b.X - a.X, b.Y - a.Y); break;
        default: break;
        }
        return;
    }
    // A picture whose file is missing: its frame and its file name.
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Style = bsClear;
    AffecterPen(mode, clBlack);
    c.Rectangle(a.X, a.Y, b.X, b.Y);
    // As for the other objects, a ghost has no text, which a second drawing could not remove.
    if (mode == mdFantome)
        return;
    c.Font = platform::TFont{};
    c.Font.Color = mode == mdEffacer ? Option.Couleur[coFond] : clBlack;
    // Centred on the anchor, hence the middle of the frame as the horizontal position.
    c.TextAlign = AlignCentre;
    c.TextOut((a.X + b.X) / 2, a.Y, ExtractFileName(l.Fichier) + " ?");
}
