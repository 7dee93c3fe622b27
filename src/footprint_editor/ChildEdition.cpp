// The tools that act on one object of the footprint - move (8), modify (7)
// and delete (5) -, the hit tests they share, and the undo of deletions.
#include <QCheckBox>
#include <algorithm>
#include <cmath>

#include "editing/AnglesContour.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial03.h"
#include "footprint_editor/Dial08.h"
#include "footprint_editor/Dial11.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

// In document units, for arcs, segments and zones; with a snap step of 254 it is half a step.
// Fields are tested against their rectangle in pixels, and pads through PastilleProche, so neither
// depends on it.
inline constexpr double Tolerance = 127;
// Cursor numbers handed to Indiquer with the hint's text; Curseur(0) is used when there is nothing
// under the pointer.
inline constexpr int crAngle = 6, crContour = 7, crPastille = 8, crArc = 9, crArcAngle = 10, crRef = 11,
                     crZone = 12, crZoneAngle = 13, crZoneContour = 14;

} // namespace

using TOutilsTraceRZ = TOutilsTrace<TChild>;

// Delete and modify act entirely on the press, so they define no release. The handlers capture
// this window and must not be called after it is gone.
void TChild::DefinirOutilsEdition()
{
    TOutil supprimer;
    supprimer.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownSupprimer(s, x, y); };
    supprimer.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveSupprimer(s, x, y); };
    Modes.Definir(5, supprimer);

    TOutil modifier;
    modifier.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownModifier(s, x, y); };
    modifier.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveModifier(s, x, y); };
    Modes.Definir(7, modifier);

    TOutil deplacer;
    deplacer.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownDeplacer(s, x, y); };
    deplacer.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveDeplacer(s, x, y); };
    // Has to come before Definir, since it fills in the release and abandon handlers of the tool
    // being registered.
    FinirAuRelachement(deplacer);
    Modes.Definir(8, deplacer);
}

void TChild::FinirAuRelachement(TOutil& outil)
{
    outil.Haut = [this](uint8_t s, int32_t x, int32_t y) { MouseUpDeplacer(s, x, y); };
    outil.Terminer = [] { return false; };
    // MouseUpDeplacer ignores its arguments, so zeros will do: the object stays at the last place
    // the drag gave it. With no drag open the call returns at once.
    outil.Abandonner = [this] { MouseUpDeplacer(0, 0, 0); };
    // A drag under way: a command freeing objects waits for its release
    // without asking its question first.
    outil.TravailEnCours = [] { return true; };
}

// ---------------------------------------------------------------- hit tests

bool TChild::RectangleChamp(int i, TPoint origine, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    // The rectangle is built around the pixel origin passed in, not around the field's own Pos.
    // The drag relies on this to frame the text at a place not yet stored in the field.
    const TChamp& f = m_com0->Champ(i);
    return RectangleTexteEcran(Cv(), f.Text, f.Police, Conversion_100mm_ecran(f.Police.Haut), f.Align, origine, l, t,
                               r, b);
}

// Hidden fields cannot be hit. Where two fields overlap, the lower number wins, and the edges of
// the rectangle count as inside.
int TChild::ChercherChamp(int32_t x, int32_t y)
{
    for (int i = 1; i <= 4; ++i) {
        const TChamp& f = m_com0->Champ(i);
        if (!f.Visible)
            continue;
        int32_t l = 0, t = 0, r = 0, b = 0;
        if (RectangleChamp(i, GrilleToScreen(f.Pos), l, t, r, b) && x >= l && x <= r && y >= t && y <= b)
            return i;
    }
    return 0;
}

TArc* TChild::ChercherArc(TPoint p, TPositionSD& code) const
{
    TArc* trouve = nullptr;
    double tol = Tolerance;
    for (int i = 0; i < m_com0->LAr.Count(); ++i) {
        auto* a = m_com0->LAr.Objet<TArc>(i);
        // A fresh code for each arc: one that misses cannot overwrite the code of the arc already
        // found.
        TPositionSD c = pNul;
        // Each hit narrows the distance, so the last arc that reports one is the nearest.
        if (a && a->PointSur(p, c, tol)) {
            trouve = a;
            code = c;
        }
    }
    if (!trouve)
        code = pNul;
    return trouve;
}

TContour* TChild::ChercherContour(TPoint p, TPositionSD& code) const
{
    // A miss gives a null pointer, which the cast passes on as null.
    return dynamic_cast<TContour*>(m_com0->LCo.Chercher(p, Tolerance, code));
}

TZoneDessin* TChild::ChercherZone(TPoint p, TPositionSD& code, int& indice) const
{
    // The code returned decides what the move tool does: pBout1 takes a vertex, pEntre a side, and
    // anything else the whole zone.
    return ChercherZoneListe(m_com0->LZo, p, Accro, Tolerance, TOrdreZone::CotesPuisInterieur, code, indice);
}

// ---------------------------------------------------------------- move (8)

void TChild::MouseMoveDeplacer(uint8_t shift, int32_t x, int32_t y)
{
    if (Modes.OperationOuverte && GlisserAGauche(shift)) {
        const TPoint p = PointDoc(x, y, true);
        const TVerrous v = VerrousGlisser(shift);
        // IndiceDep is set by the press: 1 a pad, 2 a segment or one of its ends, 3 an arc, 4 a
        // field, 5 a zone.
        switch (IndiceDep) {
        case 1: {
            TPoint q = p;
            // The limit is measured from where the pad stood at the press, not from its last step,
            // so a locked direction stays locked for the whole drag.
            LimiterDep(q, Origine_Dep, v);
            // Small pointer moves often snap to the same point, and then nothing needs redrawing.
            if (q == P_mem->Pos)
                return;
            // The ghost is drawn from P_mem itself, so the old one is removed while Pos still
            // matches it. The pad really moves at each step, which is why the release has no
            // position to write for it.
            SB->EffacerFantome();
            P_mem->Pos = q;
            Fantome([this] { DessinerPastille(*P_mem, mdFantome, false); });
            return;
        }
        case 2:
            // CodeDep keeps which part was pressed: between the ends the whole segment slides,
            // otherwise only the corner follows.
            if (CodeDep == pEntre) {
                TOutilsTraceRZ::DragContour(*this, p, v);
            } else {
                TPoint q = p;
                LimiterDep(q, Origine_Dep, v);
                TOutilsTraceRZ::DragAngle(*this, q);
            }
            return;
        case 3: TOutilsTraceRZ::DragArc(*this, x, y, p, v); return;
        case 4: {
            // Unlike a pad, the field keeps its Pos during the drag: only the frame is drawn at
            // Nw, and MouseUpDeplacer stores Nw in the field.
            if (!SuivreAncre(x, y, Origine_Dep, v))
                return;
            const TPoint e = GrilleToScreen(Nw);
            int32_t l = 0, t = 0, r = 0, b = 0;
            RectangleChamp(Ind1, e, l, t, r, b);
            FantomeRectangleTexte(l, t, r, b);
            return;
        }
        case 5: TOutilsTraceRZ::DragZone(*this, p, v, Origine_Dep); return;
        default: return;
        }
    }
    // The hint of what a press would take.
    const TPoint p = PointDoc(x, y, false);
    // Fields are tested with the raw pixels, the other objects with the unsnapped document point;
    // a snapped point could fall beside a small object under the pointer.
    if (ChercherChamp(x, y)) {
        Indiquer(crRef, "Déplacer le champ");
        return;
    }
    if (m_com0->PastilleProche(p)) {
        Indiquer(crPastille, "Déplacer la pastille");
        return;
    }
    TPositionSD code = pNul;
    if (ChercherArc(p, code)) {
        if (code == pEntre)
            Indiquer(crArc, "Deplacer l'arc");
        else
            Indiquer(crArcAngle, "Modifier l'arc");
        return;
    }
    if (ChercherContour(p, code)) {
        if (code == pEntre)
            Indiquer(crContour, "Déplacer le contour");
        else
            Indiquer(crAngle, "Déplacer l'angle");
        return;
    }
    int indice = 0;
    if (ChercherZone(p, code, indice)) {
        if (code == pBout1)
            Indiquer(crZoneAngle, "Déplacer l'angle");
        else if (code == pEntre)
            Indiquer(crZoneContour, "Déplacer le côté");
        else
            Indiquer(crZone, "Déplacer le contour fermé");
        return;
    }
    Curseur(0);
}

// Origine_Dep is the fixed point from which MouseMoveDeplacer limits the corner's travel. The
// parameter is a copy, so it holds even if the segment end it was read from changes.
void TChild::CommencerDragAngle(TPoint p)
{
    Nw = p;
    Old = {0, 0};
    Origine_Dep = p;
    TOutilsTraceRZ::CommencerDragAngle(*this, p);
}

// The first object found in the hint's order is taken, and IndiceDep with its companion state
// (Ind1, P_mem, C_mem, CodeDep) tells the move and the release what is being dragged. The hit
// tests use the unsnapped point p, while the drags start from the snapped point s.
void TChild::MouseDownDeplacer(uint8_t shift, int32_t x, int32_t y)
{
    if (!PressionGlisser(shift))
        return;
    const TPoint p = PointDoc(x, y, false);
    const TPoint s = PointDoc(x, y, true);
    // Cleared first, so a press that finds nothing leaves no kind from an earlier drag.
    IndiceDep = 0;
    if (const int i = ChercherChamp(x, y)) {
        IndiceDep = 4;
        Ind1 = i;
        TChamp& f = m_com0->Champ(i);
        // The field is erased from the buffer before its frame appears, so the old text does not
        // stay visible under the drag.
        DessinerBuffer([&] { DessinerChamp(f, mdEffacer); });
        const TPoint e = GrilleToScreen(f.Pos);
        // The grab point relative to the anchor, in pixels: a press at x 130 on an anchor at 100
        // keeps 30, the gap between the pointer and the text's anchor.
        Decal = {x - e.X, y - e.Y};
        Nw = Old = s;
        Origine_Dep = f.Pos;
        // Replaces the snapped point set just above. The release writes Nw into the field, so a
        // click without any movement must put back the exact original position, even one off the
        // snap grid.
        Nw = f.Pos;
        int32_t l = 0, t = 0, r = 0, b = 0;
        RectangleChamp(i, e, l, t, r, b);
        Modes.OperationOuverte = true;
        FantomeRectangleTexte(l, t, r, b);
        return;
    }
    if (TPastille* pa = m_com0->PastilleProche(p)) {
        IndiceDep = 1;
        P_mem = pa;
        Old = s;
        Origine_Dep = pa->Pos;
        Modes.OperationOuverte = true;
        // The erasure includes the number when numbers are shown, or it would stay behind; the
        // ghost that follows is drawn without it.
        DessinerBuffer([&] { DessinerPastille(*pa, mdEffacer, MDIState.NumP); });
        Fantome([this] { DessinerPastille(*P_mem, mdFantome, false); });
        return;
    }
    TPositionSD code = pNul;
    if (TArc* a = ChercherArc(p, code)) {
        IndiceDep = 3;
        Old = s;
        TOutilsTraceRZ::CommencerDragArc(*this, a, code);
        return;
    }
    if (TContour* c = ChercherContour(p, code)) {
        IndiceDep = 2;
        C_mem = c;
        CodeDep = code;
        if (code == pEntre) {
            Old = s;
            TOutilsTraceRZ::CommencerDragContour(*this, c);
        } else {
            // The end that was hit becomes the corner to drag, and the other segments meeting at
            // that point go with it.
            CommencerDragAngle(code == pBout1 ? c->A1 : c->A2);
        }
        return;
    }
    int indice = 0;
    if (TZoneDessin* z = ChercherZone(p, code, indice)) {
        IndiceDep = 5;
        Nw = Old = s;
        if (code == pBout1)
            Nw = {0, 0};
        TOutilsTraceRZ::CommencerDragZone(*this, z, code, indice, Origine_Dep);
        return;
    }
    Buzzer("il n'y a pas d'objet ici");
}

// Also called when the tool is abandoned, hence the early return when no drag is open and the
// unused arguments. Only a field and a zone have something left to finish here; pads, segments and
// arcs go straight to FinDeplacement.
void TChild::MouseUpDeplacer(uint8_t, int32_t, int32_t)
{
    if (!Modes.OperationOuverte)
        return;
    SB->EffacerFantome();
    switch (IndiceDep) {
    case 4: m_com0->Champ(Ind1).Pos = Nw; break;
    case 5: TOutilsTraceRZ::FinDragZone(*this); break;
    default: break;
    }
    FinDeplacement();
}

// ---------------------------------------------------------------- modify (7)

void TChild::MouseMoveModifier(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    if (ChercherChamp(x, y))
        Indiquer(crRef, "Modifier le champ");
    else if (m_com0->PastilleProche(p))
        Indiquer(crPastille, "Modifier la pastille");
    else if (ChercherArc(p, code))
        Indiquer(crArc, "Modifier l'épaisseur", "Modifier les dimensions");
    else if (ChercherContour(p, code))
        Indiquer(crContour, "Modifier le contour");
    else if (ChercherZone(p, code, indice))
        Indiquer(crZone, "Modifier le contour fermé");
    else
        Curseur(0);
}

// Each search gives null when the button does not suit that object, which lets the chain go on. A
// right click on a pad lying over an arc therefore skips the pad and opens the arc's dimensions; a
// right click that meets no arc opens the action popup.
void TChild::MouseDownModifier(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, false);
    const bool gauche = BoutonSeul(shift, ssGauche);
    const bool droit = BoutonSeul(shift, ssDroit);
    TPositionSD code = pNul;
    int indice = 0;
    // One click opens one dialog: the first object found, in the hint's order.
    if (gauche && ChercherChamp(x, y)) {
        Btn_Champ();
    } else if (TPastille* pa = gauche ? m_com0->PastilleProche(p) : nullptr) {
        ModifierPastille(pa);
    } else if (TArc* a = (gauche || droit) ? ChercherArc(p, code) : nullptr) {
        ModifierArc(a, shift);
    } else if (TContour* s = gauche ? ChercherContour(p, code) : nullptr) {
        ModifierContour(s);
    } else if (TZoneDessin* z = gauche ? ChercherZone(p, code, indice) : nullptr) {
        ModifierZoneDessin(z);
    } else if (droit) {
        AfficherMenuPopup();
    }
}

// The dialog gets the pad, its footprint and a copy of the pad in Pref, all before FormShow is
// called. A cancelled dialog returns before the footprint is marked as changed.
void TChild::ModifierPastille(TPastille* p)
{
    TDlg01 dlg(this);
    dlg.Modification = true;
    dlg.Creation = false;
    dlg.Pa = p;
    dlg.Co = m_com0.get();
    dlg.Pref->Assign(*p);
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted)
        return;
    m_com0->SetDiversFace();
    ApresChangement();
}

void TChild::ModifierZoneDessin(TZoneDessin* z)
{
    TDlg08 dlg(*z, this);
    if (Executer(dlg) != QDialog::Accepted)
        return;
    ApresChangement();
}

void TChild::ModifierContour(TContour* s)
{
    // A repaint replaces the old drawing: no copy of the segment is kept.
    TDlg11 dlg(s, nullptr, this);
    if (Executer(dlg) != QDialog::Accepted)
        return;
    // CB1 spreads this segment's width to all segments, CB2 to all arcs, and CB3 its style to the
    // segments only. With CB3 ticked alone, the width call receives two false flags and does no
    // more than repaint.
    if (dlg.CB1->isChecked() || dlg.CB2->isChecked() || dlg.CB3->isChecked()) {
        if (dlg.CB3->isChecked())
            ModifierContourStyle(s->Style);
        ModifierTousWidth(s->Width, dlg.CB1->isChecked(), dlg.CB2->isChecked());
    }
    ApresChangement();
}

// A left click alone edits width and style, with the same three boxes as for a segment, except
// that CB3 spreads the style to the arcs. Any other button state edits the dimensions, and a false
// result there means there is nothing to record.
void TChild::ModifierArc(TArc* a, uint8_t shift)
{
    if (BoutonSeul(shift, ssGauche)) {
        TDlg11 dlg(nullptr, a, this);
        if (Executer(dlg) != QDialog::Accepted)
            return;
        if (dlg.CB3->isChecked())
            ModifierArcStyle(a->Style);
        if (dlg.CB1->isChecked() || dlg.CB2->isChecked())
            ModifierTousWidth(a->Width, dlg.CB1->isChecked(), dlg.CB2->isChecked());
    } else if (!ModifierDimensionsArc<TDlg03>(*a)) {
        return;
    }
    ApresChangement();
}

// Every object of the chosen kinds takes the width, whatever it had before, and the old widths are
// not kept. The lists hold objects by base type, so a null result from Objet is skipped.
void TChild::ModifierTousWidth(int32_t width, bool contours, bool arcs)
{
    if (contours)
        for (int i = 0; i < m_com0->LCo.Count(); ++i)
            if (auto* s = m_com0->LCo.Objet<TContour>(i))
                s->Width = width;
    if (arcs)
        for (int i = 0; i < m_com0->LAr.Count(); ++i)
            if (auto* a = m_com0->LAr.Objet<TArc>(i))
                a->Width = width;
    Rafraichir();
}

void TChild::ModifierContourStyle(TStyloStyle style)
{
    for (int i = 0; i < m_com0->LCo.Count(); ++i)
        if (auto* s = m_com0->LCo.Objet<TContour>(i))
            s->Style = style;
    Rafraichir();
}

void TChild::ModifierArcStyle(TArcStyle style)
{
    for (int i = 0; i < m_com0->LAr.Count(); ++i)
        if (auto* a = m_com0->LAr.Objet<TArc>(i))
            a->Style = style;
    Rafraichir();
}

// ---------------------------------------------------------------- delete (5)

void TChild::MouseMoveSupprimer(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    if (m_com0->PastilleProche(p))
        Indiquer(crPastille, "Supprimer la pastille");
    else if (ChercherArc(p, code))
        Indiquer(crArc, "Supprimer l'arc");
    else if (ChercherContour(p, code))
        Indiquer(crContour, "Supprimer le contour");
    else if (ChercherZone(p, code, indice))
        Indiquer(crZone, "Supprimer le contour fermé");
    else
        Curseur(0);
}

// Refusing the question ends the click: the object underneath is not proposed in turn. The
// Supprimer methods move the object into the undo record's list of its kind, so the pointer found
// here is not used afterwards.
void TChild::MouseDownSupprimer(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicGauche(shift))
        return;
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    // Only the first object found is asked about.
    if (TPastille* pa = m_com0->PastilleProche(p)) {
        if (ConfirmerObjet("la pastille"))
            SupprimerPastille(pa);
    } else if (TArc* a = ChercherArc(p, code)) {
        if (ConfirmerObjet("l'arc"))
            SupprimerArc(a);
    } else if (TContour* s = ChercherContour(p, code)) {
        if (ConfirmerObjet("le contour"))
            SupprimerContour(s);
    } else if (TZoneDessin* z = ChercherZone(p, code, indice)) {
        if (ConfirmerObjet("la zone"))
            SupprimerZone(z);
    } else {
        Buzzer("Pas d'objet ici");
    }
}

// The first function puts the record's objects back into the footprint's four lists. The second
// gives the text of the limit that the returning pads would exceed, empty when they fit: pads
// added since the deletion may have taken their room. Only pads count towards that limit here.
void TChild::Btn_Undo()
{
    AnnulerSuppression<TUndo>(
        Undo, [this](TUndo& r) { r.Retablir(m_com0->LCo, m_com0->LAr, m_com0->LPa, m_com0->LZo); },
        [this](const TUndo& r) { return m_com0->DepassementBorne(r.LPa.Count()); });
}
