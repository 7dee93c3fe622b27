#pragma once
// The view commands of the footprint and symbol editors' document windows,
// written once: zoom with the frame's caption, centring on a point, the
// previous view, the fit, the wheel, the zoom rectangle's press and drag, and
// the rulers' bold and show/hide items. Each window gives its scale (the
// document units a step of the view keeps centred) and its options.
//
// What W provides (the template is its friend):
//   Vue (TVue), SB (drawing area), m_cadre (null without a frame, else
//   SetBtnZoomCaption), RH, RV, PpMenuRegle, m_regleGras, m_rectangleZoom,
//   Modes, SetScroller, Rafraichir, MajRegles, MemoriserVP, Grille,
//   Buzzer, MenuAction, AxeRouletteHorizontal.
#include <QAction>
#include <QMenu>
#include <cstdint>

#include "editing/EtendueTextes.h"
#include "editing/ModeOutil.h"
#include "editing/RectangleZoom.h"
#include "editing/TamponDessin.h"
#include "editing/Vue.h"
#include "foundation/Types.h"
#include "primitives/widgets/Regle.h"

template <class W>
struct TVueFenetre {
    // False (beeped) past the zoom's limits.
    static bool ChangerZoom(W& w, double zoom, bool afficherCaption, bool garderCentre, double pasCentre)
    {
        int32_t h = 0, v = 0;
        if (!w.Vue.ChangerZoom(zoom, garderCentre, pasCentre, h, v)) {
            w.Buzzer("Limite de zoom atteinte");
            return false;
        }
        if (afficherCaption && w.m_cadre)
            w.m_cadre->SetBtnZoomCaption(w.Vue.Zoom);
        w.SetScroller();
        if (garderCentre) {
            w.SB->SetPositionH(h);
            w.SB->SetPositionV(v);
        }
        w.Rafraichir();
        return true;
    }

    static void ZoomerSurCentre(W& w, TPoint p)
    {
        const TPoint e = w.GrilleToScreen(p);
        w.SB->SetPositionH(w.SB->PositionH() + e.X - w.SB->ClientLargeur() / 2);
        w.SB->SetPositionV(w.SB->PositionV() + e.Y - w.SB->ClientHauteur() / 2);
        w.Rafraichir();
    }

    static void VuePrecedente(W& w)
    {
        TVueMemo v;
        if (!w.Vue.VuePrecedente(v)) {
            w.Buzzer("Plus de vue précédente");
            return;
        }
        if (w.ChangerZoom(v.Zoom, true, false)) {
            w.SB->SetPositionH(v.H);
            w.SB->SetPositionV(v.V);
        }
    }

    // The view fitted to the document's extent r with a margin and, when
    // given, to the texts `textes` draws; then remembered.
    static void Ajuster(W& w, const TTaille& r, int32_t marge, const TDessinTextes& textes = nullptr)
    {
        if (AjusterSeul(w, r, marge, textes, true))
            w.MemoriserVP();
    }
    // The same fit, not remembered; false when refused (with a beep when bipe).
    static bool AjusterSeul(W& w, const TTaille& r, int32_t marge, const TDessinTextes& textes, bool bipe)
    {
        auto ajuster = [&w, marge, bipe](const TTaille& e) {
            TVue::TAjustement a;
            if (!w.Vue.Ajuster(e, marge, a)) {
                if (bipe)
                    w.Buzzer("Impossible de centrer le circuit");
                return false;
            }
            if (!w.ChangerZoom(a.Zoom, true, false))
                return false;
            w.SB->SetPositionH(a.H);
            w.SB->SetPositionV(a.V);
            return true;
        };
        return AjusterAvecTextes(*w.SB, w.Vue, r, textes, ajuster);
    }

    // The wheel as the options say: 1 zooms (about the mouse point or the
    // centre), 2 scrolls on the axis the middle button chose.
    template <class S>
    static void Roulette(W& w, const S& souris, int delta, int32_t x, int32_t y)
    {
        if (souris.ActionWheel == 1) {
            const double z = delta > 0 ? w.Vue.Zoom * souris.KZoom : w.Vue.Zoom / souris.KZoom;
            if (souris.Zoom) {
                const TPoint p = w.Grille(x, y, 3);
                if (w.ChangerZoom(z, true, false))
                    w.ZoomerSurCentre(p);
            } else {
                w.ChangerZoom(z, true, true);
            }
        } else if (souris.ActionWheel == 2) {
            const int32_t d = delta > 0 ? -w.SB->Increment() : w.SB->Increment();
            if (W::AxeRouletteHorizontal)
                w.SB->SetPositionH(w.SB->PositionH() + d);
            else
                w.SB->SetPositionV(w.SB->PositionV() + d);
            w.Rafraichir();
        }
    }

    // The zoom rectangle: a left press starts it, a right press opens the action popup.
    static void RectangleBas(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if (shift & ssGauche) {
            w.Modes.OperationOuverte = true;
            w.m_rectangleZoom.Commencer(*w.SB, x, y);
        } else if (shift & ssDroit) {
            w.MenuAction();
        }
    }

    static void RectangleDeplacer(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if ((shift & (ssGauche | ssDroit | ssMilieu)) != ssGauche || !w.Modes.OperationOuverte)
            return;
        w.m_rectangleZoom.Etendre(*w.SB, x, y);
    }

    // The rulers' popup: its "Gras" item (tag 3 unless the window says
    // otherwise) and its "Cacher" / "Afficher" item (tag 4).
    static void BasculerRegleGras(W& w, int tag = 3)
    {
        w.m_regleGras = !w.m_regleGras;
        for (QAction* a : w.PpMenuRegle->actions())
            if (!a->isSeparator() && a->data().toInt() == tag)
                a->setChecked(w.m_regleGras);
        w.RH->SetStyle(w.m_regleGras ? 1 : 0);
        w.RV->SetStyle(w.m_regleGras ? 1 : 0);
        w.RH->Refresh();
        w.RV->Refresh();
    }

    static void AfficherCacherRegle(W& w, int tag = 4)
    {
        const bool montrer = w.RH->isHidden();
        w.RH->setVisible(montrer);
        w.RV->setVisible(montrer);
        for (QAction* a : w.PpMenuRegle->actions())
            if (!a->isSeparator() && a->data().toInt() == tag)
                a->setText(montrer ? "Cacher" : "Afficher");
        w.MajRegles();
    }
};
