#pragma once
// The outline tools of the footprint and symbol editors' document windows,
// written once: the segment chain, the closed contour and the arc placed from
// their prototypes, the hand, and the drags of the move tool on a segment, an
// arc, a closed contour and the corners they share. Each window keeps its own
// hit tests, hints and object kinds; it gives these tools its colours and mode
// numbers through TReglesTrace and the members below.
//
// What W provides (the template is its friend):
//   static constexpr TReglesTrace ReglesTrace;
//   std::optional<int32_t> CouleurTrace() const (the colour of new segments
//   and arcs, none: they keep their own); int32_t CouleurZone() const;
//   Modes (TModesOutil); SB (drawing area); DocumentBloc() (LCo, LAr, LZo);
//   Con1, Con2, Arc1, Z1 (the prototypes); C_mem, A_mem, Z_mem, LT, CodeDep,
//   Ind1, P1 to P4, Old, m_dernierPoint, m_mainPixel;
//   PointDoc, DessinerBuffer, Fantome, DessinerContour, DessinerArc,
//   DessinerZone, Dessiner1ContourZone, Chercher1Angle, Chercher2Angle,
//   Buzzer, Curseur, AfficherMenuPopup, Rafraichir, FermerZone,
//   AbandonnerZone (a closed contour given up).
#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>

#include "editing/ModeOutil.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

// What differs between the editors in these tools: mode numbers and cursors.
// The segment chain is mode 1 in both.
struct TReglesTrace {
    int ModeZone;    // the closed-contour tool
    int ModeArc;     // the arc tool
    int ModeMain;    // the hand
    int ModeZoom;    // the zoom rectangle
    int CurseurMain; // the hand's cursor while it drags
    int CurseurZoom; // the zoom tool's cursor
};

// The screen rectangle of a text anchored at pixel a: measured in the
// police's face at hauteur pixels, horizontal or turned a quarter; align 2
// ends the text at the anchor, 6 centres it, any other starts it there (a
// turned text reads upward: 0 ends it at the anchor). False for an empty text.
bool RectangleTexteEcran(platform::TCanvas& c, const std::string& texte, const TPolice& police, int32_t hauteur,
                         int align, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);

// The inverted frame of a text being dragged.
void TracerRectangleTexte(platform::TCanvas& c, QPoint coin1, QPoint coin2);

// When a closed contour's inside is asked, in the hit test below.
enum class TOrdreZone {
    CotesPuisInterieur, // every side first: a side is caught from inside as well as from outside
    InterieurApresChaqueCote, // after each side that misses: inside, only the first side is caught
};

// The closed contour of the list under p: for each one in order, its corner
// nearest p within half the snap step (code pBout1, indice that corner), else
// a side within tolerance (pEntre, indice that side) or p inside it (pDZone,
// indice 0), asked in the editor's order. Null (pNul) when none.
TZoneDessin* ChercherZoneListe(const TListObjet& zones, TPoint p, double pasAccro, double tolerance, TOrdreZone ordre,
                               TPositionSD& code, int& indice);

template <class W>
struct TOutilsTrace {
    static constexpr TReglesTrace R = W::ReglesTrace;
    static constexpr int MaxAnglesZone = 100;
    // The editors' drawing modes, numbered alike in both: ghost, erase, normal.
    static constexpr uint8_t mdFantome = 0, mdEffacer = 1, mdNormal = 2;

    static bool Seul(uint8_t shift, uint8_t bouton)
    {
        return (shift & (ssGauche | ssDroit | ssMilieu | ::ssAlt | ::ssCtrl)) == bouton;
    }

    // The chain, closed-contour, arc, hand and zoom tools of the window's
    // mode machine. The zoom rectangle is the window's own (MouseDownZoomZ,
    // MouseMoveZoomZ, MouseUpZoomZ).
    static void Definir(W& w)
    {
        TOutil contour;
        contour.BG = "Nouvel angle";
        contour.BD = "Terminer";
        contour.ESC = "Fin";
        contour.Bas = [&w](uint8_t s, int32_t x, int32_t y) { ContourBas(w, s, x, y); };
        contour.Deplacer = [&w](uint8_t, int32_t x, int32_t y) { ContourDeplacer(w, x, y); };
        contour.Terminer = [&w] { return ContourFin(w); };
        // The chain, the closed contour and the arc under way are the tool's
        // own copies until they are added to the document.
        contour.ObjetsPropres = true;
        w.Modes.Definir(1, contour);

        TOutil zone = contour;
        zone.Bas = [&w](uint8_t s, int32_t x, int32_t y) { ZoneBas(w, s, x, y); };
        zone.Deplacer = [&w](uint8_t, int32_t x, int32_t y) { ZoneDeplacer(w, x, y); };
        zone.Terminer = [&w] {
            w.AbandonnerZone();
            return true;
        };
        w.Modes.Definir(R.ModeZone, zone);

        TOutil arc;
        arc.BG = "Placer";
        arc.BD = "Tourner de 90°";
        arc.ESC = "Fin";
        arc.Bas = [&w](uint8_t s, int32_t, int32_t) { ArcBas(w, s); };
        arc.Deplacer = [&w](uint8_t, int32_t x, int32_t y) { ArcDeplacer(w, x, y); };
        arc.Terminer = [&w] {
            w.SB->EffacerFantome();
            return true;
        };
        arc.ObjetsPropres = true;
        w.Modes.Definir(R.ModeArc, arc);

        TOutil main;
        main.BG = "Glisser";
        main.ESC = "Fin";
        main.Bas = [&w](uint8_t s, int32_t x, int32_t y) { MainBas(w, s, x, y); };
        main.Deplacer = [&w](uint8_t s, int32_t x, int32_t y) { MainDeplacer(w, s, x, y); };
        main.Haut = [&w](uint8_t, int32_t, int32_t) { w.Curseur(0); };
        main.Consultation = true;
        w.Modes.Definir(R.ModeMain, main);

        TOutil zoom;
        zoom.BG = "Zoomer";
        zoom.ESC = "Fin";
        zoom.Curseur = R.CurseurZoom;
        zoom.Bas = [&w](uint8_t s, int32_t x, int32_t y) { w.MouseDownZoomZ(s, x, y); };
        zoom.Deplacer = [&w](uint8_t s, int32_t x, int32_t y) { w.MouseMoveZoomZ(s, x, y); };
        zoom.Haut = [&w](uint8_t s, int32_t x, int32_t y) { w.MouseUpZoomZ(s, x, y); };
        // The rectangle's drag ends with the release only.
        zoom.Terminer = [] { return false; };
        zoom.Abandonner = [&w] { w.SB->EffacerFantome(); };
        zoom.ObjetsPropres = true;
        zoom.Consultation = true;
        w.Modes.Definir(R.ModeZoom, zoom);
    }

    // ------------------------------------------------------------ segment chain

    static void ContourBas(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if (Seul(shift, ssGauche)) {
            const TPoint p = w.PointDoc(x, y, true);
            w.Modes.OperationOuverte = true;
            w.SB->EffacerFantome();
            if (w.Modes.Premier) {
                w.Modes.Premier = false;
                const std::optional<int32_t> couleur = w.CouleurTrace();
                *w.Con1 = couleur ? TContour(p, p, *couleur) : TContour(p, p);
                // No segment of this chain is placed yet.
                *w.Con2 = TContour();
            } else {
                w.Con1->A2 = p;
                w.Con2->Assign(*w.Con1);
                auto* s = static_cast<TContour*>(w.Con1->Dupliquer());
                w.DocumentBloc().LCo.Add(s);
                w.DessinerBuffer([&] { w.DessinerContour(*s, mdNormal); });
                w.Con1->A1 = p;
            }
            w.m_dernierPoint = p;
            w.Fantome([&w] { w.DessinerContour(*w.Con1, mdFantome); });
        } else if (Seul(shift, ssDroit)) {
            if (w.Modes.OperationOuverte)
                ContourFin(w);
            else
                w.AfficherMenuPopup();
        }
    }

    static void ContourDeplacer(W& w, int32_t x, int32_t y)
    {
        if (!w.Modes.OperationOuverte)
            return;
        const TPoint p = w.PointDoc(x, y, true);
        if (p == w.m_dernierPoint)
            return;
        w.m_dernierPoint = p;
        w.SB->EffacerFantome();
        w.Con1->A2 = p;
        w.Fantome([&w] { w.DessinerContour(*w.Con1, mdFantome); });
    }

    static bool ContourFin(W& w)
    {
        w.Modes.Premier = true;
        w.SB->EffacerFantome();
        w.Modes.OperationOuverte = false;
        // The rubber band may have crossed the last segment: it is drawn again.
        if (!w.Con2->IsPoint())
            w.DessinerBuffer([&w] { w.DessinerContour(*w.Con2, mdNormal); });
        return true;
    }

    // A command frees or replaces the document's segments while a chain is
    // drawn: the chain goes on from its last point, but the copy it keeps of
    // its last placed segment may be of one that is gone, and its end would
    // draw it back.
    static void OublierDocument(W& w) { *w.Con2 = TContour(); }

    // ------------------------------------------------------------ closed contour

    static void ZoneBas(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if (!Seul(shift, ssGauche)) {
            w.AbandonnerZone();
            return;
        }
        TZoneDessin& z1 = *w.Z1;
        const TPoint p = w.PointDoc(x, y, true);
        if (!w.Modes.Premier && z1.Count() > 0 && z1.GetPoint(z1.Count() - 1)->GetPoint() == p) {
            w.Buzzer("Les angles sont confondus");
            return;
        }
        if (w.Modes.Premier) {
            z1.FreeObjetPointe();
            z1.Color = w.CouleurZone();
            w.Modes.Premier = false;
            w.Modes.OperationOuverte = true;
            w.P1 = w.P2 = p;
        }
        int indice = 0;
        if (z1.PointSurAngle(p, indice) || z1.Count() >= MaxAnglesZone) {
            w.FermerZone();
            return;
        }
        w.SB->EffacerFantome();
        z1.Color = w.CouleurZone();
        z1.LPt.Add(new TPointObjet(p.X, p.Y));
        if (z1.Count() > 1)
            w.DessinerBuffer([&] { w.Dessiner1ContourZone(nullptr, w.P1, mdNormal, p); });
        w.P1 = w.P2 = p;
        w.Fantome([&w] { w.Dessiner1ContourZone(nullptr, w.P1, mdFantome, w.P2); });
    }

    static void ZoneDeplacer(W& w, int32_t x, int32_t y)
    {
        if (!w.Modes.OperationOuverte)
            return;
        const TPoint p = w.PointDoc(x, y, true);
        if (p == w.P2)
            return;
        w.SB->EffacerFantome();
        w.P2 = p;
        w.Fantome([&w] { w.Dessiner1ContourZone(nullptr, w.P1, mdFantome, w.P2); });
    }

    // Key F, a click on a corner already placed, or the corner limit.
    static void ZoneFermer(W& w)
    {
        if (w.Modes.Mode != R.ModeZone || !w.Modes.OperationOuverte)
            return;
        TZoneDessin& z1 = *w.Z1;
        if (z1.Count() <= 2) {
            w.Buzzer("Une zone se compose de 3 points minimum");
            return;
        }
        if (z1.Count() >= MaxAnglesZone)
            platform::MessageAvertissement("La zone comporte trop d'angles(" + std::to_string(MaxAnglesZone) +
                                           ") max.");
        w.SB->EffacerFantome();
        z1.Color = w.CouleurZone();
        auto* z = new TZoneDessin;
        z1.DupliquerDans(*z);
        w.DocumentBloc().LZo.Add(z);
        w.Modes.OperationOuverte = false;
        w.Modes.Premier = true;
        z1.FreeObjetPointe();
        w.Rafraichir();
    }

    // ------------------------------------------------------------ arc

    static void ArcDeplacer(W& w, int32_t x, int32_t y)
    {
        if (!w.Modes.OperationOuverte)
            return;
        const TPoint p = w.PointDoc(x, y, true);
        if (p == w.Old)
            return;
        w.SB->EffacerFantome();
        w.Arc1->Deplacer({p.X - w.Old.X, p.Y - w.Old.Y});
        w.Old = p;
        w.Fantome([&w] { w.DessinerArc(*w.Arc1, mdFantome); });
    }

    static void ArcBas(W& w, uint8_t shift)
    {
        if (!w.Modes.OperationOuverte)
            return;
        w.SB->EffacerFantome();
        if (Seul(shift, ssGauche)) {
            if (const std::optional<int32_t> couleur = w.CouleurTrace())
                w.Arc1->Color = *couleur;
            auto* a = static_cast<TArc*>(w.Arc1->Dupliquer());
            w.DocumentBloc().LAr.Add(a);
            w.DessinerBuffer([&] { w.DessinerArc(*a, mdNormal); });
        } else {
            w.Arc1->Anguler(90);
        }
        w.Fantome([&w] { w.DessinerArc(*w.Arc1, mdFantome); });
    }

    // ------------------------------------------------------------ hand

    static void MainBas(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if (Seul(shift, ssGauche)) {
            w.m_mainPixel = {x, y};
            w.Curseur(R.CurseurMain);
        } else if (Seul(shift, ssDroit)) {
            w.AfficherMenuPopup();
        }
    }

    static void MainDeplacer(W& w, uint8_t shift, int32_t x, int32_t y)
    {
        if (!Seul(shift, ssGauche))
            return;
        w.SB->SetPositionH(w.SB->PositionH() - (x - w.m_mainPixel.x()));
        w.SB->SetPositionV(w.SB->PositionV() - (y - w.m_mainPixel.y()));
        w.m_mainPixel = {x, y};
    }

    // ------------------------------------------------------------ move drags

    // A segment taken by its middle: it moves with the ends of its neighbours.
    static void CommencerDragContour(W& w, TContour* c)
    {
        w.C_mem = c;
        w.CodeDep = pEntre;
        w.LT.clear();
        w.Chercher2Angle(*c, w.LT);
        w.Modes.OperationOuverte = true;
        w.DessinerBuffer([&w] {
            w.DessinerContour(*w.C_mem, mdEffacer);
            for (TContour* o : w.LT)
                w.DessinerContour(*o, mdEffacer);
        });
        FantomeContour(w);
    }

    static void DragContour(W& w, TPoint p, TVerrous v)
    {
        TPoint d;
        CalculerDep(w.Old, p, v, d);
        if (d == TPoint{0, 0})
            return;
        w.SB->EffacerFantome();
        w.C_mem->Deplacer(d);
        for (TContour* s : w.LT)
            DeplacerPoint(s->A2, d);
        w.Old = p;
        FantomeContour(w);
    }

    // The segments meeting at p: their shared corner follows the mouse.
    static void CommencerDragAngle(W& w, TPoint p)
    {
        w.LT.clear();
        w.Chercher1Angle(p, w.LT);
        w.Modes.OperationOuverte = true;
        w.DessinerBuffer([&w] {
            for (TContour* s : w.LT)
                w.DessinerContour(*s, mdEffacer);
        });
        FantomeAngle(w);
    }

    static void DragAngle(W& w, TPoint p)
    {
        if (p == w.Old)
            return;
        w.SB->EffacerFantome();
        for (TContour* s : w.LT)
            s->A2 = p;
        w.Old = p;
        FantomeAngle(w);
    }

    // An arc taken by an end (its angle follows the mouse) or elsewhere (it moves).
    static void CommencerDragArc(W& w, TArc* a, TPositionSD code)
    {
        w.A_mem = a;
        w.CodeDep = code;
        w.Modes.OperationOuverte = true;
        w.DessinerBuffer([&] { w.DessinerArc(*a, mdEffacer); });
        w.Fantome([&w] { w.DessinerArc(*w.A_mem, mdFantome); });
    }

    static void DragArc(W& w, int32_t x, int32_t y, TPoint p, TVerrous v)
    {
        w.SB->EffacerFantome();
        if (w.CodeDep == pBout1 || w.CodeDep == pBout2) {
            const int32_t a = w.A_mem->GetAlpha(w.PointDoc(x, y, false));
            (w.CodeDep == pBout1 ? w.A_mem->Debut : w.A_mem->Fin) = a;
        } else {
            TPoint d;
            CalculerDep(w.Old, p, v, d);
            w.A_mem->Deplacer(d);
            w.Old = p;
        }
        w.Fantome([&w] { w.DessinerArc(*w.A_mem, mdFantome); });
    }

    // A closed contour taken by a corner, a side or its inside; origine gets
    // the taken corner, which the Alt and Ctrl locks hold the drag to.
    static void CommencerDragZone(W& w, TZoneDessin* z, TPositionSD code, int indice, TPoint& origine)
    {
        w.Z_mem = z;
        w.CodeDep = code;
        w.Ind1 = indice;
        w.Modes.OperationOuverte = true;
        if (code == pBout1) {
            w.P1 = z->GetPoint(indice)->GetPoint();
            w.P2 = z->PointAvant(indice)->GetPoint();
            w.P3 = z->PointApres(indice)->GetPoint();
            origine = w.P1;
        } else if (code == pEntre) {
            w.P1 = z->GetPoint(indice)->GetPoint();
            w.P2 = z->PointApres(indice)->GetPoint();
            w.P3 = z->PointAvant(indice)->GetPoint();
            w.P4 = z->GetPoint(z->LPt.GetIndiceSuivant(z->LPt.GetIndiceSuivant(indice)))->GetPoint();
        } else {
            w.DessinerBuffer([&] { w.DessinerZone(*z, mdEffacer); });
        }
        FantomeZone(w);
    }

    static void DragZone(W& w, TPoint p, TVerrous v, TPoint origine)
    {
        w.SB->EffacerFantome();
        if (w.CodeDep == pBout1) {
            w.P1 = p;
            LimiterDep(w.P1, origine, v);
        } else {
            TPoint d;
            CalculerDep(w.Old, p, v, d);
            w.Old = p;
            if (w.CodeDep == pEntre) {
                DeplacerPoint(w.P1, d);
                DeplacerPoint(w.P2, d);
            } else {
                w.Z_mem->Deplacer(d);
            }
        }
        FantomeZone(w);
    }

    // The release: a moved corner or side is written into the contour (a
    // whole contour moved as it went).
    static void FinDragZone(W& w)
    {
        if (w.CodeDep == pBout1) {
            w.Z_mem->GetPoint(w.Ind1)->SetPoint(w.P1);
        } else if (w.CodeDep == pEntre) {
            w.Z_mem->GetPoint(w.Ind1)->SetPoint(w.P1);
            w.Z_mem->PointApres(w.Ind1)->SetPoint(w.P2);
        }
    }

    static void FantomeZone(W& w)
    {
        if (w.CodeDep == pDZone) {
            w.Fantome([&w] { w.DessinerZone(*w.Z_mem, mdFantome); });
            return;
        }
        // The sides meeting the held corner, or the held side and its two neighbours.
        w.Fantome([&w] {
            w.Dessiner1ContourZone(w.Z_mem, w.P2, mdFantome, w.P1);
            w.Dessiner1ContourZone(w.Z_mem, w.P1, mdFantome, w.P3);
            if (w.CodeDep == pEntre)
                w.Dessiner1ContourZone(w.Z_mem, w.P2, mdFantome, w.P4);
        });
    }

private:
    static void FantomeContour(W& w)
    {
        w.Fantome([&w] {
            w.DessinerContour(*w.C_mem, mdFantome);
            for (TContour* o : w.LT)
                w.DessinerContour(*o, mdFantome);
        });
    }

    static void FantomeAngle(W& w)
    {
        w.Fantome([&w] {
            for (TContour* s : w.LT)
                w.DessinerContour(*s, mdFantome);
        });
    }
};
