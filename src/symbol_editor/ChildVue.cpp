// The view of a symbol window: conversions, zoom, scrolling, the remembered
// views, the fit, the snap row, the unit, the wheel, the 4 mm grid and the
// rulers with their popup menu.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "editing/PixelsGrille.h"
#include "editing/FenetreVue.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Regle.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Declare.h"
#include "symbol_editor/Option.h"

using platform::Round;

namespace {

// The grid pitch, 1/100 mm, whatever the snap step.
inline constexpr int32_t PasGrille = 400;

} // namespace

TPoint TChild::Grille(int32_t x, int32_t y, int kind) const
{
    // Kind 3 is the finest pitch, 1/100 mm, and kind 4 the fixed 4 mm grid; any other value uses
    // the current snap step.
    const double pas = kind == 3 ? 1 : kind == 4 ? PasGrille : Accro;
    return Vue.Grille(x, y, pas);
}

bool TChild::ChangerZoom(double zoom, bool afficherCaption, bool garderCentre)
{
    return TVueFenetre<TChild>::ChangerZoom(*this, zoom, afficherCaption, garderCentre, 1);
}

void TChild::SetScroller()
{
    // The scroll step grows with the zoom: a zoom of 2 gives 50. At a zoom of 0.01 the product
    // 0.25 rounds to 0, and the lower bound raises it to 1 so that scrolling still moves.
    const int32_t increment = std::clamp(Round(Vue.Zoom * 5 * 5), 1, 32767);
    SB->SetScroller(Round(LargeurSurface * Echelle()), Round(HauteurSurface * Echelle()), increment);
}

void TChild::Rafraichir()
{
    SB->Invalider();
    SetScroller();
    MajRegles();
}

void TChild::Btn_VuePr()
{
    // A view picked by the user cancels the fit left pending by AjusterALOuverture.
    m_ajusterEnAttente = false;
    TVueFenetre<TChild>::VuePrecedente(*this);
}

void TChild::Btn_VueEntier()
{
    TTaille r;
    m_sym->CalculerTaille(r, true);
    // The symbol's computed extent is passed along with a callback that draws it, so the fit can
    // also take account of texts.
    TVueFenetre<TChild>::Ajuster(*this, r, 100, TextesSymbole());
}

TDessinTextes TChild::TextesSymbole()
{
    // DessinerSymbole draws on the current canvas, so DessinerSur directs it to the one received.
    // The callback holds this window and must not outlive it.
    return [this](platform::TCanvas& c) { DessinerSur(c, [this] { DessinerSymbole(); }); };
}

void TChild::AjusterALOuverture()
{
    Btn_VueEntier();
    // Set after the fit, which is thus made at once and also remains pending.
    m_ajusterEnAttente = true;
}

void TChild::ChoisirZoom(double zoom)
{
    m_ajusterEnAttente = false;
    // The view is remembered only if the zoom really changed.
    if (ChangerZoom(zoom, false, true))
        MemoriserVP();
}

void TChild::ChangerAccro(int index)
{
    // The index is bounded before it is used in the table of steps: 9 becomes 5.
    IndexAccro = std::clamp(index, 0, 5);
    Accro = PasAccroSymbole[IndexAccro];
    if (m_cadre)
        m_cadre->SetBtnAccroCaption(IndexAccro);
    // The rulers' subdivisions follow the snap step.
    MajRegles();
}

void TChild::ChangerUnite(uint8_t unite)
{
    // Any value other than 1 means millimetres.
    Unite = unite == 1 ? 1 : 0;
    MajRegles();
    for (QAction* a : PpMenuRegle->actions()) {
        const int t = a->data().toInt();
        // The unit entries carry tags 1 and 2, one more than the unit they stand for; the other
        // entries of the menu keep their state.
        if (t == 1 || t == 2)
            a->setChecked(t == Unite + 1);
    }
}

void TChild::AfficherPosition(TPoint p)
{
    if (!m_cadre)
        return;
    auto texte = [this](int32_t v) {
        // Coordinates are in 1/100 mm and shown relative to the reference: a distance of 1250 is
        // 12.5 mm or 1.25 cm.
        return Unite == 0 ? RealToStr(3, v / 100.0) + " mm" : RealToStr(2, v / 1000.0) + " cm";
    };
    m_cadre->AfficherPositionSouris(texte(p.X - Origine.X), texte(p.Y - Origine.Y));
}

void TChild::FormMouseWheel(int delta, int32_t x, int32_t y)
{
    TVueFenetre<TChild>::Roulette(*this, Option.Souris, delta, x, y);
}

// ---------------------------------------------------------------- grid and rulers

void TChild::DessinerGrille(bool dessinerGrille, bool majRegles)
{
    if (Vue.Zoom <= 0)
        return;
    // Pixels between grid lines: at 5 pixels per mm, 400 * 5 / 100 = 20. The floor of 2 keeps the
    // number of points bounded at small zooms.
    const double e = std::max(PasGrille * Echelle() / 100, 2.0);
    const int32_t W = std::min(SB->ClientLargeur(), Round(LargeurSurface * Echelle()));
    const int32_t H = std::min(SB->ClientHauteur(), Round(HauteurSurface * Echelle()));
    // The 4 mm line nearest the view's top-left corner, on screen.
    const TPoint P = Grille(0, 0, 4);
    const TPoint O = GrilleToScreen(P);
    // The two extra lines cover rounding and a first line that lies off the corner: 1000 pixels at
    // 20 per line give 52.
    const int32_t ni = Round(W / e) + 2, nj = Round(H / e) + 2;
    if (dessinerGrille)
        TPixelsGrille(Cv(), Option.Couleur[coGrille]).Semer(O, e, 0, ni, 0, nj);
    if (!majRegles || !ReglesVisibles())
        return;
    const TPoint Z = GrilleToScreen(Origine);
    const int32_t largeurRV = RV->isHidden() ? 0 : RV->width();
    const double diviseur = Unite == 0 ? 100 : 1000;
    RH->SetTexteZoneLibre(Unite == 0 ? "mm" : "cm");
    auto remplir = [&](TCustomRegle* r, int32_t decalage, int32_t positionZ, int32_t debut, int32_t org, int32_t n) {
        r->SetEcart(static_cast<float>(e));
        r->SetDecalage(decalage);
        // Subdivisions per 4 mm interval: a snap step of 100 gives 4.
        r->SetNbDivSec(Round(static_cast<double>(PasGrille) / Accro));
        r->SetPositionZ(positionZ);
        r->Texte.clear();
        // With the reference on the grid, labels keep to fixed distances from it while scrolling.
        // The values are then multiples of 400, and those divisible by 64 are multiples of 1600,
        // so one line in four is labelled, every 16 mm. Otherwise every fourth line is counted
        // from the first one in view. Above 20 pixels per interval, every line gets its label.
        const bool surGrille = IntegerAuPas(org, PasGrille);
        for (int32_t i = 0; i <= n; ++i) {
            const int64_t c = int64_t(debut) + int64_t(PasGrille) * i - org;
            std::string t;
            if (e > 20 || (surGrille ? c % 64 == 0 : i % 4 == 0))
                t = RealToStr(2, c / diviseur);
            // Lines without a label push an empty string, so that the index in Texte stays the
            // index of the line.
            r->Texte.push_back(t);
        }
        r->Refresh();
    };
    // Only the horizontal ruler is shifted by the width of the vertical one, as in SBMouseMove.
    remplir(RH, largeurRV + O.X, largeurRV + Z.X, P.X, Origine.X, ni);
    remplir(RV, O.Y, Z.Y, P.Y, Origine.Y, nj);
}

void TChild::MPopupRegleClick(int tag)
{
    switch (tag) {
    case 1: ChangerUnite(0); break;
    case 2: ChangerUnite(1); break;
    default: ClicRegle(tag); break;
    }
}

void TChild::DessinerOrigine(uint8_t mode, int laquelle)
{
    platform::TCanvas& c = Cv();
    const TPoint doc = laquelle == 1 ? Origine : laquelle == 2 ? m_sym->Origine : m_sym->RefCroise.Tableau.Pos;
    const char* const label = laquelle == 1 ? "Rep." : laquelle == 2 ? "Sym." : "Tab.";
    const TPoint o = GrilleToScreen(doc);
    const int32_t s = Vue.Pas;
    // A ghost inverts the pixels beneath it, so drawing it twice restores them; erasing paints in
    // the background colour instead.
    c.Pen = platform::TPen{mode == mdEffacer ? Option.Couleur[coFond] : Option.Couleur[coOrigine], 2,
                           platform::psSolid, mode == mdFantome ? platform::pmNot : platform::pmCopy};
    // Reach of the cross along each axis: a step of 10 pixels gives 14, well outside the circle of
    // radius 5.
    const int32_t d = Round(s * 1.4142135623730951);
    c.MoveTo(o.X - d, o.Y + d);
    c.LineTo(o.X + d, o.Y - d);
    c.MoveTo(o.X - d, o.Y - d);
    c.LineTo(o.X + d, o.Y + d);
    c.Brush.Style = platform::bsClear;
    c.Ellipse(o.X - s / 2, o.Y - s / 2, o.X + s / 2, o.Y + s / 2);
    c.SetPixel(o.X, o.Y, Option.Couleur[coGrille]);
    // As with pin names, the ghost has no text.
    if (mode == mdFantome)
        return;
    c.Font = platform::TFont{};
    c.Font.Name = "arial";
    // The label is 1.5 mm high in the document, so it scales with the zoom.
    c.Font.Height = Conversion_100mm_ecran(150);
    c.Font.Style = platform::fsItalic;
    c.Font.Color = c.Pen.Color;
    c.TextAlign = 0;
    c.TextOut(o.X + s, o.Y - s / 2, label);
}
