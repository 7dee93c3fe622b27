// The view of a schematic window: conversions, zoom, scrolling, the page on
// screen, the per-sheet view memory, the whole-schematic and whole-sheet
// views, the wheel, the grid, the rulers and the position read-out.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "editing/EtendueTextes.h"
#include "editing/PasZoom.h"
#include "editing/PixelsGrille.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Regle.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"

using namespace platform;

// Kind selects the step in document units, where 100 units are 1 mm: 1 gives 4 mm, 2 gives 0.5 mm,
// 3 gives 0.1 mm. Other kinds fall back to the current snap Accro.
TPoint TChild::Grille(int32_t x, int32_t y, int kind) const
{
    const double pas = kind == 1 ? 400 : kind == 2 ? 50 : kind == 3 ? 10 : Accro;
    return Vue.Grille(x, y, pas);
}

// The product is taken in 64 bits so that a large v cannot overflow. At zoom 1, 400 units (4 mm)
// give 400 * 5 / 100 = 20 pixels.
int32_t TChild::Conversion_100mm_ecran(int32_t v) const
{
    return Round(static_cast<double>(int64_t(v) * 5) / 100 * Vue.Zoom);
}

// Returns false without redrawing when AppliquerZoom refuses the zoom. PageEcran is recomputed
// here only with garderCentre. ChangerVue, Zoomer and ZoomerSurCentre set the scroll position
// afterwards and recompute it themselves.
bool TChild::ChangerZoom(bool majListe, bool garderCentre, double zoom)
{
    if (!AppliquerZoom(zoom, majListe, garderCentre, 50))
        return false;
    // The page on screen moved with the scroll position.
    if (garderCentre)
        CalculerDimPageEcran();
    Rafraichir(true);
    return true;
}

void TChild::ChangerAccro(int index, bool regles)
{
    // An index outside 0 to 3 takes the nearest end, so 7 becomes 3 and the table access stays in
    // range.
    index = std::clamp(index, 0, 3);
    Accro = TabAccro[static_cast<size_t>(index)];
    IndexAccro = index;
    if (m_cadre)
        m_cadre->SetBtnAccroCaption(index);
    DessinerGrille(false, regles);
}

void TChild::ChangerUnite(TUnite u)
{
    Unite = u;
    DessinerGrille(false, true);
    // Tags 11 to 13 are the units, as in MPopupregleClick. Other menu entries keep their check
    // marks.
    for (QAction* a : PpMenuRegle->actions()) {
        const int t = a->data().toInt();
        if (t >= 11 && t <= 13)
            a->setChecked((t == 11 && u == uMm) || (t == 12 && u == uCm) || (t == 13 && u == uRe));
    }
}

// PageEcran is a cache in pixels that depends on both zoom and scroll, so it has to be recomputed
// after either changes. Without an active sheet or a positive zoom the old values stay.
void TChild::CalculerDimPageEcran()
{
    const TFolio* f = m_sch->FolioActif();
    if (!f || Vue.Zoom <= 0)
        return;
    PageEcran.A1 = GrilleToScreen(OrigineFolio);
    PageEcran.A2 = GrilleToScreen({OrigineFolio.X + f->DimPage.X, OrigineFolio.Y + f->DimPage.Y});
    PageEcran.Dim = {PageEcran.A2.X - PageEcran.A1.X, PageEcran.A2.Y - PageEcran.A1.Y};
    PageEcran.MaHG = GrilleToScreen(f->PosMargeHG());
    PageEcran.MaBD = GrilleToScreen(f->PosMargeBD());
    PageEcran.CadreHG = GrilleToScreen(f->PosOrigineCadreHG());
    PageEcran.CadreBD = GrilleToScreen(f->PosOrigineCadreBD());
}

void TChild::SetScroller()
{
    // The page plus 8 mm; the arrows move by 5 mm.
    const int32_t pas = std::clamp(Round(PasReal() * 5), 1, 32767);
    // Uses PageEcran.Dim, so the page must have been recomputed for the current zoom first. The
    // lower bound of 1 pixel keeps the arrows moving at very small zooms.
    SB->SetScroller(Vue.Pas * 8 + PageEcran.Dim.X, Vue.Pas * 8 + PageEcran.Dim.Y, pas);
}

void TChild::MemoriserVueOld()
{
    // Index returns to 0 with each recorded view, so the next Btn_VuePr starts again from Old[0].
    if (TFolio* f = m_sch->FolioActif()) {
        f->Vue.Index = 0;
        f->DecalerVue({SB->PositionH(), SB->PositionV(), Vue.Zoom});
    }
}

void TChild::MemoriserVueAct()
{
    if (TFolio* f = m_sch->FolioActif())
        f->Vue.Act = {SB->PositionH(), SB->PositionV(), Vue.Zoom};
}

// Fits the view to an extent, counting what the textes callback draws. The order matters:
// AjusterVue settles zoom and scroll, then the page is recomputed, and only then is the view
// recorded, so the memory holds the final position.
void TChild::Zoomer(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, int32_t marge,
                    const TDessinTextes& textes)
{
    // A zoom out of the limits leaves the view and its memory as they were.
    auto ajuster = [this, marge](const TTaille& e) {
        return AjusterVue(e, marge, [this](double zoom) { return ChangerZoom(true, false, zoom); });
    };
    if (!AjusterAvecTextes(*SB, Vue, TTaille{xmin, ymin, xmax, ymax}, textes, ajuster))
        return;
    CalculerDimPageEcran();
    MemoriserVueOld();
    Rafraichir();
}

void TChild::Btn_VueEntier()
{
    TTaille r;
    const bool sansTextes = Option.IgnorerD;
    // Without an extent to show, the view and its memory stay untouched and a message is given.
    if (!m_sch->CalculerTaille(r, sansTextes)) {
        ::Buzzer("Impossible de centrer le circuit");
        return;
    }
    // Fields and pin names of the symbols and the labels count always; free
    // texts, drawings and text zones as the shapes of the extent do.
    Zoomer(r.Xmin, r.Xmax, r.Ymin, r.Ymax, 100, [this, sansTextes](TCanvas& c) {
        const TSchema& s = *m_sch;
        DessinerSur(c, [&] {
            DessinerListe(nullptr, &s.ListS, nullptr, nullptr, nullptr, &s.ListLa, nullptr,
                          sansTextes ? nullptr : &s.ListDat, sansTextes ? nullptr : &s.ListT,
                          sansTextes ? nullptr : &s.ListZt, mdNormal);
        });
    });
}

void TChild::Btn_VueFeu()
{
    const TFolio* f = m_sch->FolioActif();
    if (!f)
        return;
    // The page starts 4 mm in from the document origin: up to its size alone,
    // the margin would leave its far edges out of the view.
    Zoomer(0, OrigineFolio.X + f->DimPage.X, 0, OrigineFolio.Y + f->DimPage.Y, 600);
}

void TChild::Btn_VuePr()
{
    // Mode and tag are copied before TerminerMode, because the interrupted tool is started again
    // from them once it has been ended.
    const int mode = Modes.Mode, tag = Modes.Tag;
    TerminerMode(false);
    if (mode != 0)
        BtnSB(tag, mode);
    TFolio* f = m_sch->FolioActif();
    if (!f)
        return;
    // Index counts the steps back: 1 shows Old[0] and 3 shows Old[2]. A fourth step gives the
    // message and puts Index back to 3, so further calls stay at that limit.
    ++f->Vue.Index;
    if (f->Vue.Index >= 4) {
        ::Buzzer("Plus de vue précédente");
        f->Vue.Index = 3;
        return;
    }
    f->Vue.Act = f->Vue.Old[static_cast<size_t>(f->Vue.Index - 1)];
    // ChangerVue does not itself call MemoriserVueOld, which would reset Index and stop repeated
    // calls from going further back.
    ChangerVue(f->Vue.Act.Zoom, f->Vue.Act.H, f->Vue.Act.V);
}

void TChild::ChangerVue(double zoom, int32_t h, int32_t v)
{
    // The zoom comes first because h and v are scroll positions recorded at that zoom.
    ChangerZoom(true, false, zoom);
    SB->SetPositionH(h);
    SB->SetPositionV(v);
    CalculerDimPageEcran();
    if (m_cadre)
        m_cadre->SetBtnZoomCaption(Vue.Zoom);
    Rafraichir();
}

// Scrolls without changing the zoom. In a client area 800 pixels wide, a point now at pixel 500
// moves the scroll by 500 - 400 = 100, which brings it to the middle.
void TChild::ZoomerSurCentre(TPoint p)
{
    const TPoint e = GrilleToScreen(p);
    SB->SetPositionH(SB->PositionH() + e.X - SB->ClientLargeur() / 2);
    SB->SetPositionV(SB->PositionV() + e.Y - SB->ClientHauteur() / 2);
    CalculerDimPageEcran();
    Rafraichir();
}

void TChild::ChoisirZoom(double zoom)
{
    if (ChangerZoom(false, false, zoom))
        MemoriserVueOld();
}

// p is the document position to print, while x and y are the same pointer in pixels, compared with
// PageEcran. Level 1 means inside the chosen zone, 2 or 3 outside it depending on
// Option.Souris.Rouge. Without the warning both levels stay 1 and the ruler cursors keep their
// colours.
void TChild::AfficherPosition(TPoint p, int32_t x, bool avertir, int32_t y)
{
    int niveauX = 1, niveauY = 1;
    if (avertir && Option.Souris.Avertir) {
        TPoint a{0, 0}, b{0, 0};
        bool zone = true;
        switch (Option.Souris.ActionAvertir) {
        case 0: a = PageEcran.A1, b = PageEcran.A2; break;
        case 1: a = PageEcran.MaHG, b = PageEcran.MaBD; break;
        case 2: a = PageEcran.CadreHG, b = PageEcran.CadreBD; break;
        default: zone = false; break;
        }
        const int dehors = Option.Souris.Rouge ? 3 : 2;
        if (zone) {
            // The axes are judged separately and the borders count as inside, so a pointer beyond
            // the right edge alone changes only the horizontal level.
            niveauX = x >= a.X && x <= b.X ? 1 : dehors;
            niveauY = y >= a.Y && y <= b.Y ? 1 : dehors;
        }
        RH->SetColorCurseur(niveauX == 1 ? 65280 : 255);
        RV->SetColorCurseur(niveauY == 1 ? 65280 : 255);
    }
    // Lengths are read from the document's chosen origin: 2500 units to its right is 2.5 cm or 25
    // mm. The sheet's reference cells come from p itself.
    const TPoint o = m_sch->Dive.Origine;
    std::string tx, ty;
    switch (Unite) {
    case uCm:
        tx = RealToStr(2, (p.X - o.X) / 1000.0) + " cm";
        ty = RealToStr(2, (p.Y - o.Y) / 1000.0) + " cm";
        break;
    case uRe:
        if (const TFolio* f = m_sch->FolioActif()) {
            tx = f->PositionH(p);
            ty = f->PositionV(p);
        }
        break;
    default:
        tx = RealToStr(3, (p.X - o.X) / 100.0) + " mm";
        ty = RealToStr(3, (p.Y - o.Y) / 100.0) + " mm";
        break;
    }
    if (m_cadre)
        m_cadre->AfficherPositionSouris(tx, ty, niveauX, niveauY);
}

void TChild::FormMouseWheel(int delta, int32_t x, int32_t y)
{
    if (Option.Souris.ActionWheel == 1) {
        // A delta of 0 counts as zooming out, like a negative one.
        const double z = delta <= 0 ? Vue.Zoom / Option.Souris.KZoom : Vue.Zoom * Option.Souris.KZoom;
        if (Option.Souris.Zoom) {
            // The point under the pointer is read before the zoom changes, since the same pixel
            // stands for another document point afterwards. It is centred only if the zoom was
            // accepted.
            const TPoint p = Grille(x, y, 2);
            if (ChangerZoom(true, false, z))
                ZoomerSurCentre(p);
        } else {
            ChangerZoom(true, true, z);
        }
    } else if (Option.Souris.ActionWheel == 2) {
        const int32_t d = delta > 0 ? -SB->Increment() : SB->Increment();
        if (AxeRouletteHorizontal)
            SB->SetPositionH(SB->PositionH() + d);
        else
            SB->SetPositionV(SB->PositionV() + d);
        CalculerDimPageEcran();
        Rafraichir();
    }
}

// ---------------------------------------------------------------- grid and rulers

namespace {

bool SansFraction(double v)
{
    return v == std::trunc(v);
}

} // namespace

// Recomputes the page first, because DessinerGrille limits its drawing area by PageEcran.Dim.
void TChild::MajRegles()
{
    if (Vue.Zoom > 0) {
        CalculerDimPageEcran();
        DessinerGrille(false, true);
    }
}

// Sows the grid points and fills both rulers, each on request. The rulers have two forms: lengths
// measured from the document origin, or the reference cells of the active sheet when the unit is
// uRe.
void TChild::DessinerGrille(bool points, bool regles)
{
    if (Vue.Zoom <= 0 || !m_sch->FolioActif())
        return;
    const int32_t W = std::min(SB->ClientLargeur(), Vue.Pas * 8 + PageEcran.Dim.X);
    const int32_t H = std::min(SB->ClientHauteur(), Vue.Pas * 8 + PageEcran.Dim.Y);
    // Pixels between two grid points 4 mm apart, held to at least 2 so that the divisions by e
    // below give a bounded count of points and labels.
    const double e = std::max(400 * PasReal() / 100, 2.0);
    const TPoint P = Grille(0, 0, 1);
    const TPoint O = GrilleToScreen(P);

    if (points && m_canvas)
        TPixelsGrille(*m_canvas, Option.Couleur[coGrille]).Semer(O, e, 0, Round(W / e) + 2, 0, Round(H / e) + 2);
    if (!regles || !ReglesVisibles())
        return;

    const TPoint origine = m_sch->Dive.Origine;
    const TPoint Z = GrilleToScreen(origine);
    // The horizontal ruler also spans the width of the vertical one, so its positions are shifted
    // by that width. The vertical ruler needs no shift.
    const int32_t largeurRV = RV->width();
    if (Unite != uRe) {
        const double diviseur = Unite == uMm ? 100 : 1000;
        RH->SetTexteZoneLibre(Unite == uMm ? "mm" : "cm");
        auto remplir = [&](TCustomRegle* r, int32_t decalage, int32_t positionZ, int32_t debut, int32_t org,
                           int32_t etendue) {
            r->SetModeGrad(mGSur);
            r->SetSens(srCroissant);
            r->SetEcart(static_cast<float>(e));
            r->SetDecalage(decalage);
            r->SetNbDivSec(Round(400.0 / Accro));
            r->SetPositionZ(positionZ);
            r->Texte.clear();
            const bool surPas = IntegerAuPas(org, 400);
            const int32_t n = Round(etendue / e) + 2;
            for (int32_t i = 0; i <= n; ++i) {
                const int64_t c = int64_t(debut) + int64_t(400) * i - org;
                std::string t;
                // Above 20 pixels each graduation gets its label. Closer ones keep one in four:
                // with the origin on the 4 mm grid, those at multiples of 64 * 25 = 1600 units
                // from it, otherwise every fourth from the first shown. The rest get an empty
                // text, so that texts and graduations stay in step.
                if (e > 20 || (surPas ? SansFraction(c / 64.0 / 25.0) : SansFraction(i / 4.0)))
                    t = RealToStr(2, c / diviseur);
                r->Texte.push_back(t);
            }
            r->Refresh();
        };
        remplir(RH, largeurRV + O.X, largeurRV + Z.X, P.X, origine.X, W);
        remplir(RV, O.Y, Z.Y, P.Y, origine.Y, H);
        return;
    }

    // Cells of the sheet's reference rulers.
    const TFolio* f = m_sch->FolioActif();
    const TPoint L = GrilleToScreen(Grille(0, 0, 3));
    // A visible scroll bar takes 16 pixels from the area. This moves the far corner R and the
    // start of a ruler that counts from the far end.
    const int32_t v = SB->verticalScrollBar()->isVisible() ? 16 : 0;
    const int32_t h = SB->horizontalScrollBar()->isVisible() ? 16 : 0;
    const TPoint R = GrilleToScreen(Grille(SB->width() - v, SB->height() - h, 3));
    RH->SetTexteZoneLibre("rep.");
    auto remplir = [&](TCustomRegle* r, const TCadreRepere& c, int32_t decalageRegle, int32_t positionZ, int32_t l,
                       int32_t cadreHG, int32_t cadreBD, int32_t rr, int32_t barre, int32_t etendue) {
        r->SetModeGrad(mGCen);
        r->SetNbDivSec(0);
        r->SetPositionZ(positionZ);
        r->Texte.clear();
        const double k = c.DimA * PasReal() / 100;
        r->SetEcart(static_cast<float>(k));
        if (k <= 0) {
            // A ruler without cells has no labels.
            r->Refresh();
            return;
        }
        int32_t decalage = 0, premier = 1;
        if (c.Sens == sCroissant) {
            r->SetSens(srCroissant);
            // o is the part of the frame scrolled out before the visible edge. With o = 130 and
            // cells of k = 50 pixels, n = 2 cells are fully hidden and the third is cut, so the
            // labels start at cell 4, 50 - 30 = 20 pixels in.
            const int32_t o = l - cadreHG;
            if (o <= 0) {
                decalage = decalageRegle + cadreHG;
            } else {
                const int32_t n = static_cast<int32_t>(std::trunc(o / k));
                decalage = decalageRegle + Round(k - (o - n * k));
                premier = n + 2;
            }
        } else {
            r->SetSens(srDecroissant);
            // The same reckoning from the far edge of the frame, as this ruler numbers its cells
            // backwards. With the edge 30 pixels inside the view and a 16 pixel scroll bar, the
            // offset is 16 + 30 = 46.
            const int32_t o = cadreBD - rr;
            if (o <= 0) {
                decalage = barre - o;
            } else {
                const int32_t n = static_cast<int32_t>(std::trunc(o / k));
                decalage = barre + Round(k - (o - n * k));
                premier = n + 2;
            }
        }
        r->SetDecalage(decalage);
        const int32_t dernier = premier + Round((etendue - decalage) / k);
        // Numbering starts at 1 in both styles. A ruler of neither digits nor letters still gets
        // an empty text per cell.
        for (int32_t n = premier; n <= dernier; ++n)
            r->Texte.push_back(c.Repere == tChiffre ? std::to_string(n) : c.Repere == tLettre ? GetLettreRepere(n) : "");
        r->Refresh();
    };
    remplir(RH, f->CH, largeurRV, largeurRV + Z.X, L.X, PageEcran.CadreHG.X, PageEcran.CadreBD.X, R.X, v, W);
    remplir(RV, f->CG, 0, Z.Y, L.Y, PageEcran.CadreHG.Y, PageEcran.CadreBD.Y, R.Y, h, H);
}

void TChild::MPopupregleClick(int tag)
{
    switch (tag) {
    case 11: ChangerUnite(uMm); break;
    case 12: ChangerUnite(uCm); break;
    case 13: ChangerUnite(uRe); break;
    case 14: BasculerRegleGras(); break;
    case 15: AfficherCacherRegle(); break;
    default: break;
    }
}
