// The tool modes of a footprint window and the tools that create objects:
// outline chains, closed contours, arcs and pads, corner insertion, the two
// origins, pad renumbering and the hand. Every tool reaches the footprint
// through the window, so a mouse sequence runs the same with or without a frame.
#include <QCursor>
#include <QScrollBar>
#include <algorithm>

#include "editing/BorneDocument.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial03.h"
#include "footprint_editor/Dial04.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// Cursor number MouseMoveNumeroter asks for while a pad is within reach; it passes 0 elsewhere.
inline constexpr int crOK = 5;

} // namespace

using TOutilsTraceRZ = TOutilsTrace<TChild>;

// ---------------------------------------------------------------- dispatch

void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    // The snapped point serves only the position display and the rulers; the tools do not receive
    // it.
    const TPoint p = Grille(x, y);
    AfficherPosition(p);
    // The rulers point at the snapped point, where a click would place.
    if (ReglesVisibles()) {
        const TPoint e = GrilleToScreen(p);
        // The horizontal position has the vertical ruler's width added to it, the vertical one
        // takes no such offset.
        RH->SetPosition(e.X + RV->width());
        RV->SetPosition(e.Y);
    }
    // The active tool gets the raw mouse position, because its handler chooses between the snapped
    // and the exact point when it calls PointDoc.
    Modes.SourisDeplacer(shift, x, y);
}

// Each tool is filled in as a local TOutil, then registered under its mode number, the same number
// that BtnSB takes for the pad tool. The handlers capture this window, so they must not be called
// once it is gone.
void TChild::DefinirOutils()
{
    // The chain (1), the closed contour (4), the arc (12), the hand (14) and
    // the zoom rectangle (9).
    TOutilsTraceRZ::Definir(*this);

    TOutil pastille;
    pastille.BG = "Placer";
    pastille.BD = "Tourner de 90°";
    pastille.ESC = "Fin";
    pastille.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownPastille(s, x, y); };
    pastille.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMovePastille(s, x, y); };
    // Leaving the mode removes the ghost, which would otherwise stay on the drawing with no tool
    // to move it.
    pastille.Terminer = [this] {
        SB->EffacerFantome();
        return true;
    };
    // The pad under way is the tool's own copy until it is added.
    pastille.ObjetsPropres = true;
    Modes.Definir(2, pastille);

    TOutil angle;
    angle.BG = "Insérer";
    angle.ESC = "Fin";
    angle.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownAngle(s, x, y); };
    angle.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveAngle(s, x, y); };
    // The new corner is dragged like an object of the move tool.
    FinirAuRelachement(angle);
    Modes.Definir(6, angle);

    TOutil origineC;
    origineC.BG = "Placer l'origine du composant";
    origineC.ESC = "Fin";
    origineC.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownOrigine(s, x, y, false); };
    Modes.Definir(10, origineC);
    // The copy keeps the ESC caption; only the left-button caption and the click handler differ
    // between the two origin tools.
    TOutil origineR = origineC;
    origineR.BG = "Placer l'origine du repère";
    origineR.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownOrigine(s, x, y, true); };
    Modes.Definir(11, origineR);

    TOutil numeroter;
    numeroter.BG = "Renuméroter";
    numeroter.ESC = "Fin";
    numeroter.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNumeroter(s, x, y); };
    numeroter.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNumeroter(s, x, y); };
    numeroter.Entree = [this] { EntrerNumeroter(); };
    Modes.Definir(13, numeroter);

    DefinirOutilsEdition();
    DefinirOutilsBloc();

    Modes.ApresTerminer = [this] { MDIState.Tag = 0; };
    // These members point at objects of the footprint or hold tool state about them. They are
    // reset without deleting anything here, so that no tool goes on using an object the document
    // has dropped.
    Modes.OublierDocument = [this] {
        TOutilsTraceRZ::OublierDocument(*this);
        C_mem = nullptr;
        P_mem = nullptr;
        A_mem = nullptr;
        Z_mem = nullptr;
        LT.clear();
    };
}

// ---------------------------------------------------------------- closed contour (4)

void TChild::FermerZone()
{
    TOutilsTraceRZ::ZoneFermer(*this);
}

// Drops the contour under way. Its sides are drawn again in erase mode from consecutive points:
// four points give three sides, and a single point gives none, hence the count test.
void TChild::AbandonnerZone()
{
    SB->EffacerFantome();
    if (Z1->Count() > 1)
        DessinerBuffer([this] {
            Cv().Pen.Width = 2;
            for (int i = 1; i < Z1->Count(); ++i)
                Dessiner1ContourZone(nullptr, Z1->GetPoint(i - 1)->GetPoint(), mdEffacer, Z1->GetPoint(i)->GetPoint());
        });
    // Must come after the drawing above, which still reads the points of Z1.
    Z1->FreeObjetPointe();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    // Whatever the sides covered comes back.
    Rafraichir();
}

// ---------------------------------------------------------------- arc (12)

void TChild::Btn_Arc()
{
    CommencerArc<TDlg03>(1270);
}

// ---------------------------------------------------------------- pad (2)

void TChild::Btn_Pastille()
{
    PastilleMem->FaceIdem = true;
    TDlg01 dlg(this);
    // The dialog edits its own copy, so cancelling leaves the dimensions held in PastilleMem as
    // they were.
    dlg.Pref->Assign(*PastilleMem);
    dlg.Creation = true;
    dlg.Modification = false;
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 2);
    PastilleMem->Assign(*dlg.Pref);
    m_com0->SetDiversFace();
}

void TChild::MouseMovePastille(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, true);
    // The ghost already stands on this grid point, so redrawing it is spared. Once a pad is placed
    // OperationOuverte is false, and the next move draws a ghost even at the same point.
    if (Modes.OperationOuverte && p == PastilleMem->Pos)
        return;
    SB->EffacerFantome();
    PastilleMem->Pos = p;
    Modes.OperationOuverte = true;
    Fantome([this] { DessinerPastille(*PastilleMem, mdFantome, false); });
}

void TChild::MouseDownPastille(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, true);
    if (BoutonSeul(shift, ssGauche)) {
        if (m_com0->PastilleAuPoint(p)) {
            platform::MessageAvertissement("Il y a déjà une pastille ici !");
            return;
        }
        // Asked for one more object before anything is created or erased, so a refusal leaves the
        // ghost and the footprint untouched.
        if (!AjoutAdmis(m_com0->DepassementBorne(1)))
            return;
        SB->EffacerFantome();
        // The footprint receives a duplicate; PastilleMem stays the model for the next pads, with
        // its rotation.
        auto* n = PastilleMem->Dupliquer();
        n->Numero = NetPMax;
        n->Pos = p;
        m_com0->LPa.Add(n);
        DessinerBuffer([&] { DessinerPastille(*n, mdNormal, MDIState.NumP); });
        // The counter moves on only after a pad is really added: with NetPMax at 5 the pad gets 5
        // and the next one 6, while a refused click uses up no number.
        ++NetPMax;
        Modes.OperationOuverte = false;
    } else if (BoutonSeul(shift, ssDroit)) {
        // Read before the ghost is erased, since afterwards the answer would be lost. Without a
        // ghost on screen the pad still turns, but nothing is drawn.
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        PastilleMem->Tourner(PastilleMem->Pos, 90);
        if (ghost)
            Fantome([this] { DessinerPastille(*PastilleMem, mdFantome, false); });
    }
}

// ---------------------------------------------------------------- corner insertion (6)

void TChild::MouseMoveAngle(uint8_t shift, int32_t x, int32_t y)
{
    // While the new corner is being dragged with the left button, moves go to the move tool;
    // otherwise only the cursor follows what lies under the mouse.
    if (Modes.OperationOuverte && BoutonSeul(shift, ssGauche)) {
        MouseMoveDeplacer(shift, x, y);
        return;
    }
    CurseurCorpsContour(x, y);
}

void TChild::MouseDownAngle(uint8_t shift, int32_t x, int32_t y)
{
    TPoint p;
    // The new segment is a fresh one: thickness 20, solid.
    auto suite = [](TPoint a, const TContour& s) { return new TContour(a, s.A2); };
    // The cut is tried only on a left click, and p is used only if it succeeded. The callback
    // builds the second part, from the point it is given to the old end A2: for a segment from
    // (0,0) to (100,0) and a point (40,0), that is (40,0) to (100,0).
    if (!ClicGauche(shift) || !CouperContour(x, y, p, suite))
        return;
    IndiceDep = 2;
    CodeDep = pBout2;
    CommencerDragAngle(p);
}

// ---------------------------------------------------------------- origins (10, 11)

void TChild::MouseDownOrigine(uint8_t shift, int32_t x, int32_t y, bool reference)
{
    const TPoint p = PointDoc(x, y, true);
    // Other bits of shift are masked out. The right button swaps the roles: in mode 10, gauche and
    // reference are then both false, so they are equal and the reference moves.
    const bool gauche = (shift & (ssGauche | ssDroit)) == ssGauche;
    // Mode 11 moves the reference with the left button, mode 10 the footprint's origin.
    ChangerOrigine(p, gauche == reference);
}

void TChild::ChangerOrigine(TPoint p, bool reference)
{
    // The reference belongs to the window, the other origin to the footprint, where SauverFichier
    // looks at it before a save.
    if (reference)
        Origine = p;
    else
        m_com0->Origine = p;
    // The old mark goes with a repaint; the rulers follow the reference.
    Rafraichir();
}

// ---------------------------------------------------------------- renumbering (13)

void TChild::EntrerNumeroter()
{
    TDlg04 dlg(this);
    if (Executer(dlg) == QDialog::Accepted) {
        // Renumbering needs the numbers in view, so they are switched on, and the frame's buttons
        // follow when there is a frame.
        if (!MDIState.NumP) {
            MDIState.NumP = true;
            if (m_cadre)
                m_cadre->SetBoutonsAffichage(MDIState.GrilleL, MDIState.NumP, MDIState.TrouP);
            Rafraichir();
        }
        NbDepart = dlg.SN1->GetValeurI();
    } else {
        // Cancelling the dialog does not leave the mode; numbering simply starts at 1.
        NbDepart = 1;
    }
    NbActuel = NbDepart;
}

void TChild::MouseMoveNumeroter(uint8_t, int32_t x, int32_t y)
{
    // Same search with the same unsnapped point as the click, so the cursor announces what a click
    // would find.
    Curseur(m_com0->PastilleProche(PointDoc(x, y, false)) ? crOK : 0);
}

void TChild::MouseDownNumeroter(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssGauche)) {
        TPastille* p = m_com0->PastilleProche(PointDoc(x, y, false));
        if (!p) {
            Buzzer("il n'y a pas de pastille ici");
            return;
        }
        // With NbActuel at 7 this pad becomes 7 and the next click gives 8. Another pad may
        // already bear that number; SauverFichier asks about duplicates.
        p->Numero = NbActuel++;
        Rafraichir();
    } else if (BoutonSeul(shift, ssDroit)) {
        // The right button restarts the count from the chosen first number; pads already
        // renumbered keep theirs.
        NbActuel = NbDepart;
    }
}
