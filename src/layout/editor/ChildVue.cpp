// The view of a layout window: conversions, zoom, scrolling, the page frame on
// screen, the remembered views, the fit, the snap, grid and width steps and
// the coordinate read-out.
#include <QAction>
#include <QMenu>
#include <array>

#include "editing/Accrochage.h"
#include "editing/EtendueTextes.h"
#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/ObjetExact.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolW.h"
#include "layout/model/Composant.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"

using platform::Round;
using platform::TCanvas;

namespace {

// ChangerLargeur indexes this table directly, so IndexLargeur only has a meaning through its
// order: index 4 selects 60. A value inserted in the middle shifts all the indexes after it.
inline constexpr std::array<int32_t, 24> LargeursPiste = {20,  30,  40,  50,  60,  70,  80,  90,
                                                          100, 110, 120, 130, 140, 150, 160, 180,
                                                          200, 220, 250, 300, 350, 400, 450, 500};

// The page starts 7.62 mm from the document origin on both axes.
inline constexpr int32_t DebutPage = 762;

} // namespace

// Turns a window point into a document point rounded to a step that depends on kind: 1000 for 2, 1
// for 3 (in effect no snapping), 254 for 5, and the current snap step Accro for the rest.
TPoint TChild::Grille(int32_t x, int32_t y, int kind) const
{
    const double pas = kind == 2 ? 1000 : kind == 3 ? 1 : kind == 5 ? 254 : Accro;
    return Vue.Grille(x, y, pas);
}

// The order matters: SetScroller reads DimPageEcran, which CalculerDimPageEcran has to refresh
// first, and the page corners are converted with the scroll positions already back at zero.
void TChild::InitialiserVue()
{
    SB->SetPositionH(0);
    SB->SetPositionV(0);
    CalculerDimPageEcran();
    SetScroller();
}

// False means AppliquerZoom did not take the zoom; nothing is redrawn then, and callers use the
// result to skip the steps that depend on the new zoom, such as restoring scroll positions or
// remembering the view.
bool TChild::ChangerZoom(bool afficherCaption, bool garderCentre, double zoom)
{
    if (!AppliquerZoom(zoom, afficherCaption, garderCentre, 254))
        return false;
    Rafraichir();
    return true;
}

void TChild::SetScroller()
{
    // The scrolled area is the page on screen plus six Pas on each axis. The last value grows with
    // the zoom: at zoom 2 it is Round(2 * 50) = 100.
    SB->SetScroller(Vue.Pas * 6 + DimPageEcran.X, Vue.Pas * 6 + DimPageEcran.Y, Round(Vue.Zoom * 10 * 5));
}

// Caches the page and margin corners in screen coordinates. AfficherPosition compares screen
// points with these margins, so they must come from the same view as the point. With a page 21000
// wide and a right margin of 500, the right edge is converted from 21762 and the margin from
// 21262.
void TChild::CalculerDimPageEcran()
{
    const T1Feuille& f = *m_zoduv->Div->Feuille;
    const int32_t w = f.DimPage.X, h = f.DimPage.Y;
    PageTL = GrilleToScreen({DebutPage, DebutPage});
    PageBR = GrilleToScreen({DebutPage + w, DebutPage + h});
    DimPageEcran = {PageBR.X - PageTL.X, PageBR.Y - PageTL.Y};
    MargeTL = GrilleToScreen({DebutPage + f.MargeG, DebutPage + f.MargeH});
    MargeBR = GrilleToScreen({DebutPage + w - f.MargeD, DebutPage + h - f.MargeB});
}

void TChild::Btn_VuePr()
{
    // Mode and tag are read before TerminerMode ends the tool, as they are needed below to start
    // it again.
    const int mode = Modes.Mode, tag = Modes.Tag;
    const bool fini = TerminerMode(false);
    TVueMemo v;
    if (!Vue.VuePrecedente(v)) {
        ::Buzzer("Plus de vue précédente");
    } else if (ChangerZoom(true, false, v.Zoom)) {
        // The remembered positions only fit the remembered zoom, so they are set after ChangerZoom
        // has succeeded.
        SB->SetPositionH(v.H);
        SB->SetPositionV(v.V);
        if (m_cadre)
            m_cadre->SetBtnZoomCaption(Vue.Zoom);
    }
    if (fini && mode != 0)
        BtnSB(tag, mode);
}

// Fits the view to the extent of the model enlarged by the texts, whose drawn size the model's
// extent alone does not give. The 508 handed to AjusterVue is 5.08 mm in document units. The view
// is remembered only when the fit succeeds.
void TChild::Btn_VueEntier()
{
    TTaille r;
    m_zoduv->CalculerTaille(r);
    auto ajuster = [this](const TTaille& e) {
        return AjusterVue(e, 508, [this](double zoom) { return ChangerZoom(true, false, zoom); });
    };
    // The components' fields and the texts as they are shown (a mirrored
    // text keeps the box of the extent).
    auto textes = [this](TCanvas& c) {
        DessinerSur(c, [this] {
            const TTypon& d = *m_zoduv;
            for (int i = 0; i < d.LCom.Count(); ++i)
                if (const auto* co = ObjetExact<TComposant>(d.LCom, i); co && co->IsVisibleT(CV))
                    for (int n = 1; n <= 4; ++n)
                        if (co->Champ(n).Visible)
                            DessinerChamp(co->Champ(n), mdNormal);
            for (int i = 0; i < d.LTexte.Count(); ++i)
                if (const auto* t = d.LTexte.Objet<TTexteT>(i))
                    DessinerTexte(*t, mdNormal, 0, true);
        });
    };
    // A board too large or too small for the zoom limits keeps the view.
    if (AjusterAvecTextes(*SB, Vue, r, textes, ajuster))
        MemoriserVue();
}

// Scrolls by the distance between the point and the middle of the window: a point at x = 700 in a
// window 1000 wide moves the horizontal position by 200. The view is not remembered here; that is
// left to the caller.
void TChild::CentrerSurPoint(TPoint p)
{
    const TPoint e = GrilleToScreen(p);
    const int32_t dh = e.X - SB->ClientLargeur() / 2, dv = e.Y - SB->ClientHauteur() / 2;
    SB->SetPositionH(SB->PositionH() + dh);
    SB->SetPositionV(SB->PositionV() + dv);
    Rafraichir();
}

void TChild::ChoisirZoom(double zoom)
{
    if (ChangerZoom(false, true, zoom))
        MemoriserVue();
}

void TChild::ChangerAccro(int index, bool redessiner)
{
    // The line chosen may stand for one of the two user steps, hence the options passed along with
    // the index.
    Accro = PasAccroLigne(index, Option.accro1, Option.accro2);
    IndexAccro = index;
    if (m_cadre)
        m_cadre->SetBtnAccroCaption(index);
    // The rulers' subdivisions (and the user grids) follow the snap step.
    if (redessiner)
        Rafraichir();
}

void TChild::ChangerGrille(int index)
{
    PasGrille = PasGrilleLigne(index, Option.grille1, Option.grille2);
    IndexGrille = index;
    if (m_cadre)
        m_cadre->SetBtnGrilleCaption(index);
    Rafraichir();
}

// An index outside the table leaves the width, the index and the button as they were, so the three
// stay in agreement.
void TChild::ChangerLargeur(int index)
{
    if (index < 0 || index >= static_cast<int>(LargeursPiste.size()))
        return;
    Largeur = LargeursPiste[static_cast<size_t>(index)];
    IndexLargeur = index;
    if (m_cadre)
        m_cadre->SetBtnLargeur(index);
}

void TChild::ChangerUnite(uint8_t unite)
{
    Unite = unite;
    DessinerGrille(false, true);
    AfficherDistanceReference();
    // The menu entries carry 0, 1 or 2 as data. A unit without an entry gives -1, which matches
    // none of them and so unticks all three; entries with a greater number are left alone.
    const int coche = unite == uPas ? 0 : unite == uMm ? 1 : unite == uCm ? 2 : -1;
    for (QAction* a : PpMenuRegle->actions())
        if (!a->isSeparator() && a->data().toInt() <= 2)
            a->setChecked(a->data().toInt() == coche);
}

// The text is measured from reference, while the margin test uses the screen point only, edges
// included. horsMarge stays false when the caller or the option turns the test off.
void TChild::AfficherPosition(TPoint p, TPoint reference, bool verifierMarge, int32_t ecranX, int32_t ecranY,
                              std::string& x, std::string& y, bool& horsMarge) const
{
    horsMarge = false;
    if (verifierMarge && Option.marge)
        horsMarge = !(ecranX >= MargeTL.X && ecranX <= MargeBR.X && ecranY >= MargeTL.Y && ecranY <= MargeBR.Y);
    x = TexteCoordonnee(p.X - reference.X, Unite, Accro);
    y = TexteCoordonnee(p.Y - reference.Y, Unite, Accro);
}

void TChild::AfficherPositionSouris()
{
    std::string x, y;
    bool hors = false;
    const TPoint e = GrilleToScreen(PointSouris);
    AfficherPosition(PointSouris, m_zoduv->Div->Origine, true, e.X, e.Y, x, y, hors);
    if (m_cadre)
        m_cadre->AfficherPositionSouris(x, y, hors);
    if (!CoordonneesAffichees())
        return;
    ToolW->AfficherPaire(1, x, y, hors);
    // The second pair is measured from Origine2. This call resets hors, which is harmless because
    // the first pair has already been shown with it.
    AfficherPosition(PointSouris, m_zoduv->Div->Origine2, false, e.X, e.Y, x, y, hors);
    ToolW->AfficherPaire(2, x, y);
}

void TChild::AfficherDistanceReference()
{
    if (!CoordonneesAffichees())
        return;
    std::string x, y;
    bool hors = false;
    // The third pair is the position of Origine2 seen from Origine. With the margin test off, the
    // zero screen coordinates are not used.
    AfficherPosition(m_zoduv->Div->Origine2, m_zoduv->Div->Origine, false, 0, 0, x, y, hors);
    ToolW->AfficherPaire(3, x, y);
}

// Zooms when Sou_Aw is 1, scrolls when it is 2 and ignores the wheel otherwise. A delta of zero
// counts as backward. With Sou_Kz at 2, a zoom of 1 becomes 2 forward and 0.5 backward.
void TChild::FormMouseWheel(int delta, int32_t x, int32_t y)
{
    if (Option.Sou_Aw == 1) {
        const double z = delta < 1 ? Vue.Zoom / Option.Sou_Kz : Vue.Zoom * Option.Sou_Kz;
        // Read before the zoom changes, since the same pixel would give another document point
        // afterwards; kind 3 keeps it from jumping to the snap grid.
        const TPoint p = Grille(x, y, 3);
        ZoomerSurSouris(
            z, Option.Sou_Zo, [this](double zoom, bool garderCentre) { return ChangerZoom(true, garderCentre, zoom); },
            [&] { CentrerSurPoint(p); });
    } else if (Option.Sou_Aw == 2) {
        const int32_t d = delta < 1 ? SB->Increment() : -SB->Increment();
        if (AxeRouletteHorizontal)
            SB->SetPositionH(SB->PositionH() + d);
        else
            SB->SetPositionV(SB->PositionV() + d);
        Rafraichir();
    }
}
