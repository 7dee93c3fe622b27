// The two polygonal kinds drawn by hand in a layout window: ground planes,
// entered corner by corner (mode 7), and board borders, entered as chains
// (mode 8); their kinds in the generic move, delete, modify and information
// tools; the board outline dialog and the main ground plane's command.
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/MessageSink.h"
#include "layout/editor/Dial108.h"
#include "layout/editor/Dial122.h"
#include "layout/editor/Dial130.h"
#include "layout/editor/Option.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/model/Bordure.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"

using platform::TCanvas;

namespace {

// Greatest distance from the pointer to a side of a plane, in the units of the board's points, at
// which ChercherPlanMasse takes that side.
inline constexpr double ToleranceBordure = 127;
// Limit on hand-entered corners. Once 100 are in, the next click closes the plane, wherever it
// falls, instead of adding a corner.
inline constexpr int MaxAnglesPlan = 100;

// One line of a drag ghost, held as two end points so that it depends on no object of the board.
struct TTrait {
    TPoint A, B;
};

} // namespace

// ---------------------------------------------------------------- drawing

void TChild::DessinerCotePlan(TPoint p, TPoint q, bool inverse, uint8_t mode)
{
    TCanvas& c = Cv();
    // Called first: the complement below works on the colour it sets, and the width and style that
    // follow must have the last word.
    AffecterPen(mode, CouleurFaceCourante);
    // Over a filled plane the complement shows where the face colour would not.
    if (inverse)
        c.Pen.Color = ~c.Pen.Color & 0xFFFFFF;
    c.Pen.Width = 2;
    c.Pen.Style = platform::psSolid;
    const TPoint a = GrilleToScreen(p), b = GrilleToScreen(q);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

void TChild::DessinerSegmentOblique(const TSegment& s, uint8_t mode)
{
    TCanvas& c = Cv();
    AffecterPen(mode, Option.ncolor[13]);
    // Set after AffecterPen so that the border width and solid line hold in whatever mode is
    // drawn.
    c.Pen.Width = LargeurBordure;
    c.Pen.Style = platform::psSolid;
    const TPoint a = GrilleToScreen(s.A1), b = GrilleToScreen(s.A2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

// ---------------------------------------------------------------- finders

TPlanMasse* TChild::ChercherPlanMasse(int32_t x, int32_t y, TPositionSD& code, int& index)
{
    const TPoint p = Grille(x, y, 3);
    const TListPlanM& l = m_zoduv->LPlanM;
    // Goes from the end of the list, so where planes overlap the last one wins, and its inside
    // even comes before a corner of an earlier plane.
    for (int i = l.Count() - 1; i >= 0; --i) {
        // Planes without a zone, off the current face or not visible in the window are passed over
        // and cannot be picked.
        TPlanMasse* pm = l.GetPlan(i);
        if (!pm || !pm->Zone || !FaceDans(Face, pm->Face) || !pm->EstVisible(CV))
            continue;
        const TZoneCuivre& z = *pm->Zone;
        int coin = 0;
        // A corner also lies on two sides, and a side may border the inside, so the tests run from
        // the most precise to the widest. With the sides first, a corner could not be grabbed.
        if (z.PointSurAngleProche(p, Accro, coin)) {
            code = pBout1;
            index = coin;
            return pm;
        }
        const int n = z.Count();
        for (int k = 0; k < n && n >= 2; ++k) {
            // Side k joins corner k to the next, the last one returning to the first: with 4
            // corners, side 3 runs from corner 3 to corner 0. The index returned is that of the
            // side's first corner.
            const TPoint a = z.LPt.GetPoint(k), b = z.LPt.GetPoint((k + 1) % n);
            if (DistanceSegPointR(a, b, p) <= ToleranceBordure) {
                code = pEntre;
                index = k;
                return pm;
            }
        }
        if (z.PointDansZone(p)) {
            code = pDZone;
            index = 0;
            return pm;
        }
    }
    // Both outputs are set on failure too, so no code or index from an earlier search remains.
    code = pNul;
    index = 0;
    return nullptr;
}

void TChild::ChercherBorduresAuPoint(TPoint p, TListObjet& liste) const
{
    liste.Clear();
    const TListBor& l = m_zoduv->LBor;
    for (int i = 0; i < l.Count(); ++i) {
        TBordure* b = l.Bordure(i);
        // The match is exact: a border ending close to the point, but not on it, is not attached.
        if (!b || (b->A1 != p && b->A2 != p))
            continue;
        // The shared end is brought to A2, so a drag has only A2 to move. This turns the board's
        // own border: for p = (0,0), the border (0,0)-(10,0) becomes (10,0)-(0,0).
        if (b->A1 == p)
            PermutterPoint(b->A1, b->A2);
        liste.Add(b);
    }
}

void TChild::ChercherBorduresAttachees(const TBordure& b, TListObjet& liste) const
{
    liste.Clear();
    const TListBor& l = m_zoduv->LBor;
    for (int i = 0; i < l.Count(); ++i) {
        TBordure* o = l.Bordure(i);
        // The border itself is left out, as its drag moves it whole. The drag then moves A2 of
        // those listed here, so it counts on the shared end being A2.
        if (o && o != &b && o->TournerVersCommune(b))
            liste.Add(o);
    }
}

// ---------------------------------------------------------------- ground-plane tool (mode 7)

void TChild::AnnulerPlanMasse()
{
    SB->EffacerFantome();
    if (Modes.OperationOuverte && PlanMem->Zone) {
        const TZoneCuivre& z = *PlanMem->Zone;
        SB->Dessiner([&](TCanvas&) {
            // The corners entered so far form an open chain, so 4 corners give 3 sides and no
            // closing side is erased. m_planInverse has not changed since they were drawn, so the
            // colour is the same.
            for (int i = 0; i + 1 < z.Count(); ++i)
                DessinerCotePlan(z.LPt.GetPoint(i), z.LPt.GetPoint(i + 1), m_planInverse, mdEffacer);
        });
    }
    // Emptied only after the erasing above, which reads the corners.
    PlanMem->Zone->FreeObjetPointe();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
}

// ---------------------------------------------------------------- border tool (mode 8)

void TChild::FinBordure()
{
    // Only the pending border is dropped; those fixed by earlier clicks are already in the board's
    // list and stay.
    SB->EffacerFantome();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
}

// ---------------------------------------------------------------- edit and delete

void TChild::ModifierPlanMasse(TPlanMasse* p, uint8_t shift)
{
    if (!p)
        return;
    // The left button opens the plane's dialog; any other recomputes the plane with its present
    // settings.
    if (shift & ssGauche) {
        TDlg130 d(*m_zoduv, *p, this);
        d.Executer = [this](QDialog& q) { return Executer(q); };
        const bool ok = Executer(d) == QDialog::Accepted;
        // Settings may have been confirmed inside the dialog before it was cancelled, so a refused
        // dialog can still have changed the plane.
        if (ok || d.ParametresConfirmes()) {
            Rafraichir();
            FichierSale();
        }
    } else {
        ExecuterEnEntier(PartiesCalculPlan(p->Mode), [&] {
            // The redraw and the unsaved mark are part of the same callback, so they follow the
            // computation.
            m_zoduv->CalculerPlan(*p);
            Rafraichir();
            FichierSale();
        });
    }
}

void TChild::SupprimerPlanMasse(TPlanMasse* p)
{
    // Recorded for undo while the plane is still in the board's list; the next call erases it and
    // takes it out.
    Undo.ValiderUndo(3).ListPM.Add(p);
    RetirerObjetPlace(p, m_zoduv->LPlanM, [&](TCanvas&) { DessinerPlanMasse(*p, mdEffacer, 0, true); });
    NettoyerSurbrillance();
}

void TChild::SupprimerBordure(TBordure* b)
{
    // As for a plane, the undo record comes before the removal.
    Undo.ValiderUndo(3).ListBo.Add(b);
    RetirerObjetPlace(b, m_zoduv->LBor, [&](TCanvas&) { DessinerBordure(*b, mdEffacer); });
}

// ---------------------------------------------------------------- board outline and main plane

void TChild::MenuContourCarte()
{
    // The dialog may free the board outline a tool holds.
    if (RefuserOperation())
        return;
    TDlg108 d(*m_zoduv, this);
    // The dialog starts from the present origin, and its value reaches the board only through
    // ChangerOrigine after acceptance.
    d.Origine = m_zoduv->Div->Origine;
    if (Executer(d) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    ChangerOrigine(d.Origine, 1);
    Btn_VueEntier();
    Rafraichir();
    FichierSale();
}

void TChild::MenuPlanMassePrincipal()
{
    // Computing a plane tied to a pad tidies and renumbers the tracks.
    if (RefuserOperation())
        return;
    // The main plane takes its contour from the board outline. This comes before the dialog, which
    // is opened on that plane, and a failure leaves by the warning alone.
    if (!m_zoduv->CreerContourPlanPrincipal()) {
        MessageSink().Avertissement("Contour de carte non valide: \n(Contour non fermé sur lui même\nou Nombre de "
                                    "côté trop important)");
        return;
    }
    TDlg122 d(*m_zoduv, *m_zoduv->PlanMasse, false, this);
    ExecuterModification(d);
}

// ---------------------------------------------------------------- the tools' tables

void TChild::DefinirOutilsPlan()
{
    // One held plane and one held border serve every entry; the lists receive duplicates, so the
    // held objects can be reused at once. They must exist before the handlers below, which use
    // them without a test.
    PlanMem = std::make_unique<TPlanMasse>();
    BordureMem = std::make_unique<TBordure>();

    // ---- ground-plane tool (mode 7)
    auto elastique = [this] {
        // The side is captured by value, as P1 and P2 change with each click and move.
        const TPoint a = P1, b = P2;
        const bool inv = m_planInverse;
        SB->AfficherFantome([this, a, b, inv](TCanvas&) { DessinerCotePlan(a, b, inv, mdFantome); });
    };
    TOutil& outilPlan = *Modes.Outil(7);
    // Each left click adds a corner, and a click on a corner already entered closes the plane. Any
    // click without the left button abandons the whole entry.
    outilPlan.Bas = [this, elastique](uint8_t shift, int32_t x, int32_t y) {
        if (!(shift & ssGauche)) {
            AnnulerPlanMasse();
            return;
        }
        const TPoint p = Grille(x, y);
        TZoneCuivre& z = *PlanMem->Zone;
        // Without this test, clicking twice on the same spot would count as a click on an existing
        // corner and close the plane.
        if (!Modes.Premier && z.Count() > 0 && z.LPt.GetPoint(z.Count() - 1) == p) {
            Buzzer("Les angles sont confondus");
            return;
        }
        // Refused at its first corner on a board at its bound, and when it closes.
        if (Modes.Premier && !PeutAjouter({.PlansMasse = 1}))
            return;
        if (Modes.Premier) {
            z.FreeObjetPointe();
            // The face is stored as a set with one bit per face: face 0 gives 1, face 1 gives 2.
            PlanMem->Face = static_cast<TSetFace>(1 << Face);
            Modes.Premier = false;
            Modes.OperationOuverte = true;
            // Decided once, at the first corner, and kept for the whole entry so that the sides
            // are drawn and erased in the same colour.
            m_planInverse = m_zoduv->LPlanM.PointDansPlan(p, Face);
            P1 = P2 = p;
        }
        if (!z.LPt.PointExiste(p) && z.Count() < MaxAnglesPlan) {
            z.LPt.AddPoint(p);
            // The ghost goes before P2 changes; the side from the last corner to this one is then
            // drawn for good and P1 moves on to become the next anchor.
            SB->EffacerFantome();
            P2 = p;
            SB->Dessiner([this](TCanvas&) { DessinerCotePlan(P1, P2, m_planInverse, mdBrille); });
            P1 = P2;
            elastique();
            return;
        }
        // Reached by clicking an earlier corner too soon: A, B, then A again leaves a count of 2.
        // The entry stays open and its corners are kept.
        if (z.Count() < 3) {
            Buzzer("Un plan de masse se compose de 3 points minimum");
            return;
        }
        if (!PeutAjouter({.PlansMasse = 1}))
            return;
        // Only a warning: the plane is still made from the corners already entered, and the point
        // just clicked is not added.
        if (z.Count() >= MaxAnglesPlan)
            MessageSink().Avertissement("Le plan de masse comporte trop d'angles ( " + std::to_string(MaxAnglesPlan)
                                        + " max )");
        SB->EffacerFantome();
        // Taken again at closing, so the plane goes on the face current at the last click, even if
        // it changed during the entry.
        PlanMem->Face = static_cast<TSetFace>(1 << Face);
        PlanMem->Type = 1;
        SB->Dessiner([&](TCanvas&) {
            DessinerPlanMasse(*PlanMem, mdNormal, 0, true);
            const int n = z.Count();
            for (int i = 0; i < n; ++i)
                DessinerCotePlan(z.LPt.GetPoint(i), z.LPt.GetPoint((i + 1) % n), m_planInverse, mdNormal);
        });
        // Holding Ctrl on the closing click opens the dialog on the held plane before it is
        // copied, so its settings reach the board. The plane is added whatever the dialog returns.
        if (shift & ssCtrl) {
            TDlg130 d(*m_zoduv, *PlanMem, this);
            d.Executer = [this](QDialog& q) { return Executer(q); };
            Executer(d);
        }
        // The copy must be taken before the held zone is emptied below, and the sort puts the new
        // plane in its place by type.
        m_zoduv->LPlanM.Add(PlanMem->Dupliquer());
        m_zoduv->LPlanM.TrierSelonType();
        Modes.OperationOuverte = false;
        Modes.Premier = true;
        z.FreeObjetPointe();
    };
    outilPlan.Deplacer = [this, elastique](uint8_t, int32_t x, int32_t y) {
        const TPoint p = Grille(x, y);
        // P2 is the last point shown, so moves within the same grid step redraw nothing.
        if (!Modes.OperationOuverte || p == P2)
            return;
        SB->EffacerFantome();
        P2 = p;
        elastique();
    };
    outilPlan.Terminer = [this] {
        AnnulerPlanMasse();
        return true;
    };

    // ---- border tool (mode 8)
    auto fantomeBordure = [this] {
        // Copies the two ends, so the ghost does not depend on the held border, which the next
        // move or click changes.
        const TBordure b(BordureMem->A1, BordureMem->A2);
        SB->AfficherFantome([this, a1 = b.A1, a2 = b.A2](TCanvas&) { DessinerBordure(TBordure(a1, a2), mdFantome); });
    };
    TOutil& outilBordure = *Modes.Outil(8);
    outilBordure.Bas = [this, fantomeBordure](uint8_t shift, int32_t x, int32_t y) {
        if (shift == ssDroit) {
            if (Modes.OperationOuverte)
                FinBordure();
            else
                AfficherMenuPopup();
            return;
        }
        if (shift != ssGauche)
            return;
        const TPoint p = Grille(x, y);
        TBordure& b = *BordureMem;
        // Tested at each left click, the first included, so that a chain is not started on a board
        // with no room for another border.
        if (!PeutAjouter({.Bordures = 1}))
            return;
        // The first click only sets the anchor; from the second on, each click fixes one border.
        if (Modes.Premier) {
            b.A1 = b.A2 = p;
            Modes.Premier = false;
            Modes.OperationOuverte = true;
            fantomeBordure();
            return;
        }
        SB->EffacerFantome();
        SB->Dessiner([&](TCanvas&) { DessinerBordure(b, mdNormal); });
        // The finder works from screen coordinates, as for a pointer position, so the border's end
        // is converted back.
        const TPoint e = GrilleToScreen(b.A2);
        TPositionSD code = pNul;
        // Searched before the new border joins the list, or the search at its own end would find
        // it and every chain would stop after one border.
        const bool ferme = ChercherBordure(e.X, e.Y, code) != nullptr;
        m_zoduv->LBor.Add(b.Dupliquer());
        // With the 45-degree option the border may have ended short of the click, and the next one
        // starts from that real end so that the chain stays joined.
        b.A1 = Option.bordure45 ? b.A2 : p;
        b.A2 = b.A1;
        // The end met a border already on the board, so the chain is finished.
        if (ferme) {
            FinBordure();
            return;
        }
        fantomeBordure();
    };
    outilBordure.Deplacer = [this, fantomeBordure](uint8_t, int32_t x, int32_t y) {
        if (!Modes.OperationOuverte)
            return;
        const TPoint p = Grille(x, y);
        TBordure& b = *BordureMem;
        TPoint c = p;
        // Only the first leg, up to the elbow, becomes the border; the rest of the way to the
        // pointer is left for the next one.
        if (Option.bordure45)
            Ligne45(b.A1, p, c);
        // An unchanged end is skipped only while the ghost is on the screen; if something has
        // erased it, it is drawn again.
        if (c == b.A2 && SB->FantomeAffiche())
            return;
        SB->EffacerFantome();
        b.A2 = c;
        fantomeBordure();
    };
    outilBordure.Terminer = [this] {
        FinBordure();
        return true;
    };

    // ---- ghosts of drags: what is drawn is taken by value
    auto fantomeTraits = [this](std::vector<TTrait> traits, bool plan) {
        SB->AfficherFantome([this, traits, plan](TCanvas&) {
            for (const TTrait& t : traits)
                if (plan)
                    DessinerCotePlan(t.A, t.B, false, mdFantome);
                else
                    DessinerBordure(TBordure(t.A, t.B), mdFantome);
        });
    };
    auto traitsBordures = [this] {
        std::vector<TTrait> r;
        // The chosen border is added by itself only when held by its middle. Held by an end, it is
        // already among the attached ones.
        if (m_codeBordure == pEntre && m_choixBordure)
            r.push_back({m_choixBordure->A1, m_choixBordure->A2});
        for (int i = 0; i < m_borduresAttachees.Count(); ++i)
            if (const auto* b = m_borduresAttachees.Objet<TBordure>(i))
                r.push_back({b->A1, b->A2});
        return r;
    };
    // Locks a displacement rather than a position, hence the origin as reference.
    auto contraindre = [](uint8_t shift, TPoint& d) { d = VerrouillerAxes(d, {0, 0}, shift); };

    // ---- move: borders
    TGenreOutil bordDep;
    bordDep.Filtre = TDetection::Bordure;
    bordDep.Genre = 3;
    bordDep.Trouver = [this](uint8_t, int32_t x, int32_t y) {
        // The border and the part of it that was hit are kept in members, which the other handlers
        // of this drag read.
        m_choixBordure = ChercherBordure(x, y, m_codeBordure);
        return m_choixBordure != nullptr;
    };
    bordDep.Bas = [this, fantomeTraits, traitsBordures](uint8_t, int32_t x, int32_t y) {
        TBordure& b = *m_choixBordure;
        Modes.OperationOuverte = true;
        if (m_codeBordure != pEntre) {
            // The first move always acts.
            PointPrecedent = {0, 0};
            // Copied before the search below, which may swap the ends of this very border. The
            // search then lists it along with its neighbours, as its end is on that point.
            m_reference = m_codeBordure == pBout1 ? b.A1 : b.A2;
            ChercherBorduresAuPoint(m_reference, m_borduresAttachees);
        } else {
            PointPrecedent = Grille(x, y);
            ChercherBorduresAttachees(b, m_borduresAttachees);
        }
        // The borders about to move are erased and replaced by the ghost; Haut draws them back.
        SB->Dessiner([&](TCanvas&) {
            if (m_codeBordure == pEntre)
                DessinerBordure(b, mdEffacer);
            for (int i = 0; i < m_borduresAttachees.Count(); ++i)
                DessinerBordure(*m_borduresAttachees.Objet<TBordure>(i), mdEffacer);
        });
        fantomeTraits(traitsBordures(), false);
        return true;
    };
    bordDep.Deplacer = [this, fantomeTraits, traitsBordures, contraindre](uint8_t shift, int32_t x, int32_t y) {
        const TPoint p = Grille(x, y);
        if (p == PointPrecedent)
            return;
        SB->EffacerFantome();
        if (m_codeBordure != pEntre) {
            // The axis lock is measured from the corner's place at the start of the drag, not from
            // the previous move.
            const TPoint q = VerrouillerAxes(p, m_reference, shift);
            for (int i = 0; i < m_borduresAttachees.Count(); ++i)
                m_borduresAttachees.Objet<TBordure>(i)->A2 = q;
        } else if (m_choixBordure) {
            // A step from the last pointer position. With d = (5,0), a border (0,0)-(0,10) becomes
            // (5,0)-(5,10), and the neighbour's end at (0,10) follows to (5,10), so the outline
            // stays joined.
            TPoint d{p.X - PointPrecedent.X, p.Y - PointPrecedent.Y};
            contraindre(shift, d);
            m_choixBordure->Deplacer(d);
            for (int i = 0; i < m_borduresAttachees.Count(); ++i) {
                TBordure* b = m_borduresAttachees.Objet<TBordure>(i);
                b->A2 = {b->A2.X + d.X, b->A2.Y + d.Y};
            }
        }
        PointPrecedent = p;
        fantomeTraits(traitsBordures(), false);
    };
    // The borders were changed in place during the drag, so releasing only draws them where they
    // now stand.
    bordDep.Haut = [this](uint8_t, int32_t, int32_t) {
        SB->EffacerFantome();
        SB->Dessiner([this](TCanvas&) {
            if (m_codeBordure == pEntre && m_choixBordure)
                DessinerBordure(*m_choixBordure, mdNormal);
            for (int i = 0; i < m_borduresAttachees.Count(); ++i)
                DessinerBordure(*m_borduresAttachees.Objet<TBordure>(i), mdNormal);
        });
        // Cleared after the redraw, which still goes through this list.
        m_borduresAttachees.Clear();
        Modes.OperationOuverte = false;
        GenreDeplace = 0;
    };
    bordDep.Survol = [this] {
        if (m_codeBordure == pEntre) {
            Curseur(crBordureD);
            InfoMode("Déplacer la bordure", "", "");
        } else {
            Curseur(crBordureA);
            InfoMode("Déplacer l'angle", "", "");
        }
    };
    InsererGenre(GenresDeplacer, bordDep, OrdreDeplacer);

    // ---- move: ground planes
    auto trouverPlan = [this](uint8_t, int32_t x, int32_t y) {
        // Shared by the move, delete, modify and information kinds: each then acts on the plane,
        // part and index stored here.
        m_choixPlan = ChercherPlanMasse(x, y, m_codePlan, m_indexPlan);
        return m_choixPlan != nullptr;
    };
    auto traitsPlan = [this] {
        // For a corner, P1 is the corner and P2 and P3 its neighbours, giving two sides. For a
        // side, P1 and P2 are its ends and P3 and P4 the corners beyond them, giving three.
        if (m_codePlan == pBout1)
            return std::vector<TTrait>{{P1, P2}, {P1, P3}};
        return std::vector<TTrait>{{P3, P1}, {P1, P2}, {P2, P4}};
    };
    auto fantomePlan = [this] {
        // Unlike the line ghosts, this one holds the plane itself, so it must be erased before the
        // plane moves and shown again afterwards.
        TPlanMasse* p = m_choixPlan;
        SB->AfficherFantome([this, p](TCanvas&) {
            if (p)
                DessinerPlanMasse(*p, mdFantome, 0, true);
        });
    };
    TGenreOutil planDep;
    planDep.Filtre = TDetection::PlanMasse;
    planDep.Genre = 6;
    planDep.Trouver = trouverPlan;
    planDep.Bas = [this, fantomeTraits, traitsPlan, fantomePlan](uint8_t, int32_t x, int32_t y) {
        TPlanMasse& pm = *m_choixPlan;
        const TListPoint& l = pm.Zone->LPt;
        const int n = pm.Zone->Count();
        // Wraps in both directions, as % keeps the sign of a negative number: with n = 4, -1 gives
        // 3 and 5 gives 1.
        auto coin = [&](int i) { return l.GetPoint(((i % n) + n) % n); };
        PointPrecedent = Grille(x, y);
        Modes.OperationOuverte = true;
        if (m_codePlan == pBout1) {
            // P1 to P4 are copies; while a corner or side is dragged the plane keeps its old
            // shape, and only Haut writes the result.
            P1 = coin(m_indexPlan);
            P2 = coin(m_indexPlan - 1);
            P3 = coin(m_indexPlan + 1);
            m_reference = P1;
            fantomeTraits(traitsPlan(), true);
        } else if (m_codePlan == pEntre) {
            P1 = coin(m_indexPlan);
            P2 = coin(m_indexPlan + 1);
            P3 = coin(m_indexPlan - 1);
            P4 = coin(m_indexPlan + 2);
            fantomeTraits(traitsPlan(), true);
        } else {
            // Dragged whole, the plane itself moves with each step, so its normal drawing is
            // removed from the start.
            SB->Dessiner([&](TCanvas&) { DessinerPlanMasse(pm, mdEffacer, 0, true); });
            fantomePlan();
        }
        return true;
    };
    planDep.Deplacer = [this, fantomeTraits, traitsPlan, fantomePlan, contraindre](uint8_t shift, int32_t x,
                                                                                   int32_t y) {
        const TPoint p = Grille(x, y);
        if (p == PointPrecedent || !m_choixPlan)
            return;
        SB->EffacerFantome();
        if (m_codePlan == pBout1) {
            P1 = VerrouillerAxes(p, m_reference, shift);
            fantomeTraits(traitsPlan(), true);
        } else {
            TPoint d{p.X - PointPrecedent.X, p.Y - PointPrecedent.Y};
            contraindre(shift, d);
            if (m_codePlan == pEntre) {
                // Both ends of the side take the same step while P3 and P4 stay, so the two
                // neighbouring sides stretch.
                P1 = {P1.X + d.X, P1.Y + d.Y};
                P2 = {P2.X + d.X, P2.Y + d.Y};
                fantomeTraits(traitsPlan(), true);
            } else {
                m_choixPlan->Deplacer(d);
                fantomePlan();
            }
        }
        // The pointer's own position is kept, even when the axis lock held back part of the step.
        PointPrecedent = p;
    };
    planDep.Haut = [this](uint8_t, int32_t, int32_t) {
        SB->EffacerFantome();
        if (TPlanMasse* pm = m_choixPlan) {
            const int n = pm->Zone->Count();
            SB->Dessiner([&](TCanvas&) {
                if (m_codePlan != pDZone) {
                    // Erased with its old corners, before they are rewritten; afterwards the old
                    // shape could no longer be drawn.
                    DessinerPlanMasse(*pm, mdEffacer, 0, true);
                    if (TPointObjet* c = pm->Zone->GetPoint(m_indexPlan))
                        c->SetPoint(P1);
                    // The side's second end wraps like its display: for side 3 of 4 corners, P2
                    // goes to corner 0.
                    if (m_codePlan == pEntre)
                        if (TPointObjet* c = pm->Zone->GetPoint((m_indexPlan + 1) % n))
                            c->SetPoint(P2);
                }
                // Reached for a plane dragged whole too, which has already moved and only needs
                // drawing.
                DessinerPlanMasse(*pm, mdNormal, 0, true);
            });
        }
        Modes.OperationOuverte = false;
        GenreDeplace = 0;
    };
    planDep.Survol = [this] {
        if (m_codePlan == pBout1) {
            Curseur(crPlanA);
            InfoMode("Déplacer l'angle", "", "");
        } else if (m_codePlan == pEntre) {
            Curseur(crPlanD);
            InfoMode("Déplacer le bord", "", "");
        } else {
            Curseur(crPlan);
            InfoMode("Déplacer le plan de masse", "", "");
        }
    };
    InsererGenre(GenresDeplacer, planDep, OrdreDeplacer);

    // ---- delete
    AjouterGenreSupprimerConfirme(TDetection::Bordure, bordDep.Trouver, "Supprimer la bordure", crBordureGen,
                                  [this] { SupprimerBordure(m_choixBordure); });
    // Uses the same finder as the move, so the plane deleted is the one found under the pointer,
    // on the current face.
    AjouterGenreSupprimerConfirme(TDetection::PlanMasse, trouverPlan, "Supprimer le plan de masse", crPlan,
                                  [this] { SupprimerPlanMasse(m_choixPlan); });

    // ---- modify: the plane's dialog (left) or a new computation (right)
    TGenreOutil planMod;
    planMod.Filtre = TDetection::PlanMasse;
    planMod.Trouver = trouverPlan;
    planMod.Bas = [this](uint8_t shift, int32_t, int32_t) {
        TPlanMasse* p = m_choixPlan;
        // The button pressed is passed on, as it chooses between the dialog and the computation.
        ModifierPlanMasse(p, shift);
        m_zoduv->LPlanM.TrierSelonType();
        // The whole board again, in the planes' new order: the plane alone,
        // drawn last, would cover the pads and tracks lying on it.
        Rafraichir();
        return true;
    };
    planMod.Survol = [this] {
        Curseur(crPlan);
        InfoMode("Modifier le plan de masse", "Recalculer", "Fin");
    };
    InsererGenre(GenresModifier, planMod, OrdreModifier);

    // ---- information
    TGenreOutil planInfo;
    planInfo.Trouver = trouverPlan;
    // Relies on the finder having succeeded just before, since it reads the chosen plane without a
    // test.
    planInfo.Survol = [this] {
        Curseur(crPlan);
        ::Info("Plan de masse: " + m_choixPlan->TexteInfo());
    };
    GenresInfo.push_back(planInfo);
}
