// The grid and the rulers of a layout window, the ruler popup, and the three
// highlight sets drawn over the document.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "editing/Accrochage.h"
#include "editing/PixelsGrille.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Pastille.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Regle.h"

using namespace platform;

namespace {

// A ruler label: at most 2 decimals, trailing zeros dropped.
std::string Etiquette(double v)
{
    return RealToStr(2, v);
}

bool Entier(double v)
{
    return v == std::trunc(v);
}

} // namespace

bool TChild::ReglesVisibles() const
{
    return !RH->isHidden();
}

void TChild::DessinerGrille(bool dessinerGrille, bool majRegles)
{
    if (Vue.Zoom <= 0)
        return;
    const double zoom = Vue.Zoom;
    double g = PasGrille * zoom * 10 / 254;
    if (g < 2)
        g = 2;
    double a = 254;
    int kind = 5;
    if (IndexGrille >= 7 && IndexGrille <= 12) {
        a = 1000;
        kind = 2;
    } else if (IndexGrille >= 13) {
        a = Round(Accro);
        kind = 0;
    }
    const TPoint R = Grille(0, 0, kind);
    const TPoint Rs = GrilleToScreen(R);
    const double E = a * zoom * 10 / 254;
    const int32_t W = std::min(SB->ClientLargeur(), PageBR.X);
    const int32_t H = std::min(SB->ClientHauteur(), PageBR.Y);

    if (majRegles && ReglesVisibles() && E > 0) {
        const double diviseur = Unite == uMm ? 100 : Unite == uCm ? 1000 : 254;
        RH->SetTexteZoneLibre(Unite == uMm ? "mm" : Unite == uCm ? "cm" : "pas");
        const TPoint origine = m_zoduv->Div->Origine;
        const TPoint O = GrilleToScreen(origine);
        const int32_t largeurRV = RV->width();
        const int32_t nbDiv = std::max(0, Round(a / Accro));
        auto remplir = [&](TCustomRegle* regle, int32_t ref, int32_t refDoc, int32_t org, int32_t etendue,
                           int32_t decalage) {
            regle->SetEcart(static_cast<float>(E));
            const int32_t premier = -Round(ref / E);
            const int32_t dernier = premier + Round(etendue / E) + 1;
            regle->SetDecalage(Round(premier * E) + ref + decalage);
            regle->SetNbDivSec(nbDiv);
            regle->Texte.clear();
            const bool surPas = IntegerAuPas(org, a);
            for (int32_t k = premier; k <= dernier; ++k) {
                const double v = a * k + refDoc - org;
                std::string t;
                if (E > 20)
                    t = Etiquette(v / diviseur);
                else if (surPas ? Entier(v / 16) : Entier(k / 8.0))
                    t = Etiquette(v / diviseur);
                regle->Texte.push_back(t);
            }
            regle->Refresh();
        };
        RH->SetPositionZ(largeurRV + O.X);
        remplir(RH, Rs.X, R.X, origine.X, W, largeurRV);
        RV->SetPositionZ(O.Y);
        remplir(RV, Rs.Y, R.Y, origine.Y, H, 0);
    }

    if (!dessinerGrille)
        return;
    TCanvas& c = Cv();
    const int32_t i0 = -Round(Rs.X / g), i1 = i0 + Round(W / g) + 1;
    const int32_t j0 = -Round(Rs.Y / g), j1 = j0 + Round(H / g) + 1;
    const TColor couleur = Option.ncolor[3];
    if (GrilleL) {
        c.Pen = TPen{couleur, 1, psSolid, pmCopy};
        const int32_t ch = SB->ClientHauteur(), cw = SB->ClientLargeur();
        for (int32_t i = i0; i <= i1; ++i) {
            const int32_t x = Round(i * g) + Rs.X;
            c.MoveTo(x, 0);
            c.LineTo(x, ch);
        }
        for (int32_t j = j0; j <= j1; ++j) {
            const int32_t y = Round(j * g) + Rs.Y;
            c.MoveTo(0, y);
            c.LineTo(cw, y);
        }
        return;
    }
    TPixelsGrille pixels(c, couleur);
    const bool croix = g >= 30;
    for (int32_t j = j0; j <= j1; ++j) {
        const int32_t y = Round(j * g) + Rs.Y;
        for (int32_t i = i0; i <= i1; ++i) {
            const int32_t x = Round(i * g) + Rs.X;
            if (croix)
                pixels.Croix(x, y);
            else
                pixels.Poser(x, y);
        }
    }
}

// ---------------------------------------------------------------- ruler popup

void TChild::MPopupRegleClick(int tag)
{
    switch (tag) {
    case 0: ChangerUnite(uPas); break;
    case 1: ChangerUnite(uMm); break;
    case 2: ChangerUnite(uCm); break;
    case 3: {
        m_regleGras = !m_regleGras;
        for (QAction* act : PpMenuRegle->actions())
            if (act->data().toInt() == 3 && !act->isSeparator())
                act->setChecked(m_regleGras);
        RH->SetStyle(m_regleGras ? 1 : 0);
        RV->SetStyle(m_regleGras ? 1 : 0);
        RH->Refresh();
        RV->Refresh();
        break;
    }
    case 4: AfficherCacherRegle(); break;
    default: break;
    }
}

void TChild::AfficherCacherRegle()
{
    RH->setVisible(RH->isHidden());
    RV->setVisible(RV->isHidden());
    QAction* cacher = nullptr;
    for (QAction* act : PpMenuRegle->actions())
        if (!act->isSeparator() && act->data().toInt() == 4)
            cacher = act;
    if (!RH->isHidden()) {
        if (cacher)
            cacher->setText("Cacher");
        DessinerGrille(false, true);
    } else if (cacher) {
        cacher->setText("Afficher");
    }
}

// ---------------------------------------------------------------- highlights

void TChild::DessinerBrilleSegment(bool on)
{
    const auto c1 = Option.ncolor[1], c2 = Option.ncolor[2];
    if (on)
        Option.ncolor[1] = Option.ncolor[2] = Option.ncolor[13];
    for (int i = 0; i < BrilleSegment.Count(); ++i)
        if (const auto* s = BrilleSegment.Objet<TSegment>(i))
            DessinerSegment(*s, mdNormal);
    Option.ncolor[1] = c1;
    Option.ncolor[2] = c2;
}

void TChild::DessinerBrillePastille(bool on)
{
    for (int i = 0; i < BrillePastille.Count(); ++i)
        if (const auto* p = BrillePastille.Objet<TPastille>(i))
            DessinerPastille(*p, on ? mdBrille : mdNormal);
}

void TChild::DessinerBrillePlan(bool on)
{
    for (int i = 0; i < BrillePlan.Count(); ++i)
        if (const auto* p = BrillePlan.Objet<TPlanMasse>(i))
            DessinerPlanMasse(*p, on ? mdBrille : mdNormal, 0, true);
}
