// The tools that change existing tracks: inserting an angle (mode 2), the
// track branches of the generic move and delete tools (dragging a corner or a
// segment, deleting an angle, a segment or a whole track) and the width
// change by segment, track or net (mode 4).
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <vector>

#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "foundation/MessageSink.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Figure.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"


// A drag runs through three calls: the press fills SegmentsAttaches and sets
// Modes.OperationOuverte, each move rewrites the A2 ends and refreshes the ghost, and the release
// draws the result and resets that state. Deletions take objects out of the document's lists and
// hand them to an undo record. The popup menus act on SegmentChoisi, which the press leaves
// behind, so their handlers check that it is still in LSeg. Code that frees an object calls
// OublierObjet first, so that no selection, highlight or undo record keeps a dangling pointer.
void TChild::CreerMenusPiste()
{
    // The window is the parent of both menus, so Qt destroys them with it.
    PpMenuSupPiste = new QMenu(this);
    PpMenuSupPiste->setObjectName(QStringLiteral("PpMenuSupPiste"));
    connect(PpMenuSupPiste->addAction(QStringLiteral("Piste")), &QAction::triggered, this,
            [this] { Proteger([this] { PPSupPiste_1Click(); }); });
    connect(PpMenuSupPiste->addAction(QStringLiteral("Segment")), &QAction::triggered, this,
            [this] { Proteger([this] { PPSupPiste_2Click(); }); });
    PpMenuSelectionL = new QMenu(this);
    PpMenuSelectionL->setObjectName(QStringLiteral("PpMenuSelectionL"));
    const char* entrees[] = {"Réseau", "Piste", "Segment"};
    // The lambda copies tag, so each entry keeps its own number: 1 for the net, 2 for the track, 3
    // for the segment, the cases PpSectionLClick switches on.
    for (int tag = 1; tag <= 3; ++tag)
        connect(PpMenuSelectionL->addAction(QString::fromUtf8(entrees[tag - 1])), &QAction::triggered, this,
                [this, tag] { Proteger([this, tag] { PpSectionLClick(tag); }); });
}

// Opens the menu 50 pixels left of the pointer and 20 above it: a pointer at (300, 200) gives
// (250, 180). The OuvrirMenu hook, when set, replaces the blocking exec call.
void TChild::AfficherMenuOutil(QMenu& menu)
{
    const QPoint p = QCursor::pos() + QPoint(-50, -20);
    if (OuvrirMenu)
        OuvrirMenu(menu, p);
    else
        menu.exec(p);
}

// With conf_delete off this answers yes without asking. The caller passes the text without its
// question mark, which is added here.
bool TChild::ConfirmerSuppression(const std::string& texte)
{
    return !Option.conf_delete || MessageSink().Question(texte + " ?");
}

// ---------------------------------------------------------------- ghost of dragged segments

void TChild::AfficherFantomeSegments()
{
    SB->EffacerFantome();
    // The ghost's closure owns copies by value, so it still draws the same shapes after this call
    // returns, whatever becomes of the segments themselves.
    std::vector<TSegment> copies;
    if (m_dragCorps && SegmentChoisi)
        copies.push_back(*SegmentChoisi);
    for (int i = 0; i < SegmentsAttaches.Count(); ++i)
        if (const auto* s = SegmentsAttaches.Objet<TSegment>(i))
            copies.push_back(*s);
    SB->AfficherFantome([this, copies](platform::TCanvas&) {
        for (const TSegment& s : copies)
            DessinerSegment(s, mdFantome);
    });
}

// Common end of both drags. The final drawing reads m_dragCorps and SegmentsAttaches, so they are
// reset only after it.
void TChild::TerminerGlisser()
{
    SB->EffacerFantome();
    SB->Dessiner([this](platform::TCanvas&) {
        if (m_dragCorps && SegmentChoisi)
            DessinerSegment(*SegmentChoisi, mdNormal);
        for (int i = 0; i < SegmentsAttaches.Count(); ++i)
            if (const auto* s = SegmentsAttaches.Objet<TSegment>(i))
                DessinerSegment(*s, mdNormal);
    });
    SegmentsAttaches.Clear();
    m_dragCorps = false;
    Modes.OperationOuverte = false;
}

// ---------------------------------------------------------------- insert angle (mode 2)

void TChild::MouseDownAng(uint8_t shift, int32_t x, int32_t y)
{
    if (shift == ssGauche) {
        TPositionSD code = pNul;
        TSegment* s = ChercherSegment(x, y, code);
        // Only a hit between the two ends can be split; at an end there is a corner already.
        if (!s || code != pEntre) {
            Buzzer("il n'y a pas de piste ici");
            return;
        }
        // Asked before anything changes, so a refusal leaves the segment whole and still drawn.
        if (!PeutAjouter({.Segments = 1}))
            return;
        const TPoint p = Grille(x, y);
        // The erase must use the old ends, hence its place before A2 moves.
        SB->Dessiner([this, s](platform::TCanvas&) { DessinerSegment(*s, mdEffacer); });
        // The new half runs from the click to the old A2 and the picked segment is shortened to
        // the click. With (0,0)-(100,0) cut at (40,0), s becomes (0,0)-(40,0) and moitie
        // (40,0)-(100,0). Net, track, face and width are the same on both.
        auto* moitie = new TSegment(p, s->A2, s->Reseau, s->Piste, s->Face, s->Largeur);
        s->A2 = p;
        m_zoduv->LSeg.Add(moitie);
        Modes.OperationOuverte = true;
        PointPrecedent = p;
        m_dragCorps = false;
        // Run once both halves are in LSeg, so that the search can find them. The moves write only
        // A2, and so rely on each collected segment having its end at p in A2.
        ChercherSegmentsAuPoint(p, SegmentsAttaches);
        AfficherFantomeSegments();
    } else if (shift == ssDroit) {
        AfficherMenuPopup();
    }
}

// While the left button drags, the ghost is redrawn only when the grid point changes. Otherwise
// the move just shows whether a click here would find a segment to split.
void TChild::MouseMoveAng(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    if (Modes.OperationOuverte && (shift & ssGauche)) {
        if (p != PointPrecedent) {
            for (int i = 0; i < SegmentsAttaches.Count(); ++i)
                SegmentsAttaches.Objet<TSegment>(i)->A2 = p;
            PointPrecedent = p;
            AfficherFantomeSegments();
        }
        return;
    }
    TPositionSD code = pNul;
    Curseur(ChercherSegment(x, y, code) && code == pEntre ? crOK : 0);
}

void TChild::MouseUpAng(uint8_t, int32_t, int32_t)
{
    if (Modes.OperationOuverte)
        TerminerGlisser();
}

// ---------------------------------------------------------------- drag a corner or a segment

void TChild::MouseDownDepPi(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    TSegment* s = SegmentChoisi;
    if (!s)
        return;
    Modes.OperationOuverte = true;
    if (CodeChoisi == pBout1 || CodeChoisi == pBout2) {
        // The first move always acts.
        PointPrecedent = {0, 0};
        // RefAngle keeps the corner's starting place for the whole drag: the axis lock is measured
        // from it, not from the last position.
        RefAngle = CodeChoisi == pBout1 ? s->A1 : s->A2;
        m_dragCorps = false;
        ChercherSegmentsAuPoint(RefAngle, SegmentsAttaches);
    } else {
        PointPrecedent = p;
        m_dragCorps = true;
        // Dragging the body moves the picked segment whole, while the attached ones follow by
        // their A2 end alone and so stretch or turn.
        ChercherSegmentsAttaches(*s, SegmentsAttaches);
    }
    // The segments are erased at their starting place before the ghost appears; the first move
    // would lose those coordinates.
    SB->Dessiner([this](platform::TCanvas&) {
        if (m_dragCorps)
            DessinerSegment(*SegmentChoisi, mdEffacer);
        for (int i = 0; i < SegmentsAttaches.Count(); ++i)
            DessinerSegment(*SegmentsAttaches.Objet<TSegment>(i), mdEffacer);
    });
    AfficherFantomeSegments();
}

void TChild::MouseMoveDepPi(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    if (!Modes.OperationOuverte || p == PointPrecedent)
        return;
    if (!m_dragCorps) {
        // A corner takes an absolute position: every attached segment gets the same end point, so
        // they stay joined.
        const TPoint q = VerrouillerAxes(p, RefAngle, shift);
        for (int i = 0; i < SegmentsAttaches.Count(); ++i)
            SegmentsAttaches.Objet<TSegment>(i)->A2 = q;
    } else {
        // The body moves by steps from the last grid point: from (100,50) to (110,50) d is (10,0),
        // added to both the segment and the attached ends. That is why PointPrecedent must follow
        // each move.
        const TPoint d = VerrouillerAxes({p.X - PointPrecedent.X, p.Y - PointPrecedent.Y}, {0, 0}, shift);
        SegmentChoisi->Deplacer(d);
        for (int i = 0; i < SegmentsAttaches.Count(); ++i) {
            TSegment* s = SegmentsAttaches.Objet<TSegment>(i);
            s->A2 = {s->A2.X + d.X, s->A2.Y + d.Y};
        }
    }
    PointPrecedent = p;
    AfficherFantomeSegments();
}

void TChild::MouseUpDepPi(uint8_t, int32_t, int32_t)
{
    if (Modes.OperationOuverte)
        TerminerGlisser();
}

// ---------------------------------------------------------------- deletions

void TChild::SupprimerAngle(uint8_t shift, TSegment* s, TPositionSD code)
{
    if (shift & ssDroit) {
        SupprimerPisteEntiere(true, s);
        return;
    }
    TTypon& d = *m_zoduv;
    // The corner is copied before the search, so the search does not depend on the ends of s.
    const TPoint coin = code == pBout1 ? s->A1 : s->A2;
    ChercherSegmentsAuPoint(coin, SegmentsAttaches);
    const int n = SegmentsAttaches.Count();
    // Removing a corner can join two segments at most; with three or more there is no single line
    // to put in their place.
    if (n >= 3) {
        SegmentsAttaches.Clear();
        Buzzer("Suppresion impossible: trop d'angles ici");
        return;
    }
    // A free end has nothing to join, so its segment simply goes.
    if (n == 1) {
        TUndo& u = Undo.ValiderUndo(0);
        u.ListS.Add(s);
        SB->Dessiner([this, s](platform::TCanvas&) { DessinerSegment(*s, mdEffacer); });
        d.LSeg.Remove(s);
    } else if (n == 2) {
        TSegment* s1 = SegmentsAttaches.Objet<TSegment>(0);
        TSegment* s2 = SegmentsAttaches.Objet<TSegment>(1);
        TUndo& u = Undo.ValiderUndo(1);
        u.ListS.Add(s1);
        u.ListS.Add(s2);
        d.LSeg.Remove(s1);
        d.LSeg.Remove(s2);
        // The merged segment joins the two far ends, relying on the search having put the shared
        // corner in A2. Far ends (0,0) and (10,10) around a corner at (10,0) give (0,0)-(10,10).
        // Net, track, face and width come from s2.
        auto* fusion = new TSegment(s1->A1, s2->A1, s2->Reseau, s2->Piste, s2->Face, s2->Largeur);
        SB->Dessiner([&](platform::TCanvas&) {
            DessinerSegment(*s1, mdEffacer);
            DessinerSegment(*s2, mdEffacer);
            DessinerSegment(*fusion, mdNormal);
        });
        d.LSeg.Add(fusion);
        // The record names the replacement along with the two segments it replaced, though the
        // document holds it.
        u.ListS.Add(fusion);
    }
    // When no segment was found no record was opened, and Record(1) would then be that of an
    // earlier edit.
    if (n == 1 || n == 2)
        Undo.Record(1).NoterPistesVidees(d);
    SegmentsAttaches.Clear();
    NettoyerSurbrillance();
}

void TChild::MouseDownSupPi(uint8_t shift)
{
    if (!SegmentChoisi) {
        if (shift & ssGauche)
            Buzzer("il n'y a pas de piste ici");
        else if (shift == ssDroit)
            AfficherMenuPopup();
        return;
    }
    if (shift & ssGauche)
        AfficherMenuOutil(*PpMenuSupPiste);
    else if (shift & ssDroit)
        SupprimerPisteEntiere(true, SegmentChoisi);
}

void TChild::PPSupPiste_1Click()
{
    // The menu may act after the segment has left the document, so the pointer is looked up in the
    // list before it is read.
    if (!SegmentChoisi || m_zoduv->LSeg.IndexOf(SegmentChoisi) < 0)
        return;
    SupprimerPisteEntiere(true, SegmentChoisi);
    NettoyerSurbrillance();
}

void TChild::PPSupPiste_2Click()
{
    TSegment* s = SegmentChoisi;
    if (!s || m_zoduv->LSeg.IndexOf(s) < 0)
        return;
    if (Option.conf_delete && !MessageSink().Question("Supprimer le segment ?"))
        return;
    // The downstream part takes a new number: an overflow must come before
    // anything changes.
    m_zoduv->LSeg.GetNewNumeroPiste();
    SB->Dessiner([this, s](platform::TCanvas&) { DessinerSegment(*s, mdEffacer); });
    m_zoduv->LSeg.CouperPiste(*s);
    // The segment is not freed: the record takes it, and SegmentChoisi is cleared because it is no
    // longer on the board.
    TUndo& u = Undo.ValiderUndo(2);
    u.ListS.Add(s);
    u.NoterPistesVidees(*m_zoduv);
    SegmentChoisi = nullptr;
    NettoyerSurbrillance();
}

// Removes a track with its vias and, if asked for and enabled by btn_connexion, puts connections
// between the pads it linked. Refusing the question leaves everything untouched.
void TChild::SupprimerPisteEntiere(bool restaurer, TSegment* s)
{
    if (Option.conf_delete && !MessageSink().Question("Supprimer la piste ?"))
        return;
    TTypon& d = *m_zoduv;
    const int32_t n = s->Piste;
    SB->Dessiner([this, n](platform::TCanvas&) { DessinerPiste(n, mdEffacer); });
    TUndo& u = Undo.ValiderUndo(2);
    // Walking down keeps the remaining indices right while entries are deleted. A via belongs to
    // the track when its Divers.ReserveI holds the track number.
    for (int i = d.LCom.Count() - 1; i >= 0; --i) {
        TComposant* c = d.LCom.GetComposant(i);
        if (!c || !c->IsTraverse() || c->Divers.ReserveI != n)
            continue;
        SB->Dessiner([this, c](platform::TCanvas&) { DessinerComposant(*c, mdEffacer, 2, true); });
        u.ListC.Add(c);
        d.LCom.Delete(i);
    }
    if (restaurer && Option.btn_connexion) {
        struct TNote {
            const TPastille* Pastille;
            int32_t ID;
        };
        // The pads are noted while the segments are still in LSeg; after SupprimerPiste there
        // would be no ends left to look under.
        std::vector<TNote> notes;
        for (int i = 0; i < d.LSeg.Count(); ++i) {
            const TSegment* t = d.LSeg.GetSegment(i);
            if (!t || t->Piste != n)
                continue;
            for (const TPoint& bout : {t->A1, t->A2}) {
                int32_t id = 0;
                if (const TPastille* pa = d.PastilleSousPoint(bout, t->Largeur / 2, t->Face, id))
                    notes.push_back({pa, id});
            }
        }
        // Each noted pad is linked to the next one. Pads A, A, B, C give A-B and B-C, the A-A pair
        // being skipped as it would have no length. Writing k + 1 < size also keeps an empty list
        // from wrapping below zero.
        for (size_t k = 0; k + 1 < notes.size(); ++k) {
            const TNote& a = notes[k];
            const TNote& b = notes[k + 1];
            if (a.Pastille->Pos == b.Pastille->Pos)
                continue;
            auto* g = new TGuide(a.Pastille->Pos, b.Pastille->Pos);
            g->Num1 = a.Pastille->Numero;
            g->ID1 = a.ID;
            g->Face1 = a.Pastille->Face;
            g->Num2 = b.Pastille->Numero;
            g->ID2 = b.ID;
            g->Face2 = b.Pastille->Face;
            g->SetFaceVisible(CV.Face);
            d.LGui.Add(g);
            u.ListG.Add(g);
            SB->Dessiner([this, g](platform::TCanvas&) { DessinerGuide(*g, mdNormal); });
        }
    }
    // This adds the segments to Record(1), which is the record opened above as u, so one undo step
    // holds vias, connections and segments.
    SupprimerPiste(n, true);
    u.NoterPistesVidees(d);
    if (SegmentChoisi && d.LSeg.IndexOf(SegmentChoisi) < 0)
        SegmentChoisi = nullptr;
}

// Takes the track's segments out of the document. With garderPourUndo a record must already be
// open to receive them; without it they are forgotten everywhere, then freed.
void TChild::SupprimerPiste(int32_t piste, bool garderPourUndo)
{
    TListSeg& l = m_zoduv->LSeg;
    for (int i = l.Count() - 1; i >= 0; --i) {
        TSegment* s = l.GetSegment(i);
        if (!s || s->Piste != piste)
            continue;
        // Delete only detaches the segment, which is still used just below.
        l.Delete(i);
        if (garderPourUndo)
            Undo.Record(1).ListS.Add(s);
        else
            OublierObjet(s), delete s;
    }
    NettoyerSurbrillance();
}

// Drops from the highlight lists what the document no longer holds, so it has to run after a
// removal, not before.
void TChild::NettoyerSurbrillance()
{
    m_zoduv->GarderPresents(BrilleSegment, BrillePastille, BrillePlan);
}

// ---------------------------------------------------------------- width (mode 4)

void TChild::MouseDownLargeur(uint8_t shift, int32_t x, int32_t y)
{
    TPositionSD code = pNul;
    TSegment* s = ChercherSegment(x, y, code);
    if (!s) {
        if (shift == ssDroit)
            AfficherMenuPopup();
        else if (shift & ssGauche)
            Buzzer("il n'y a pas de piste ici");
        return;
    }
    SegmentChoisi = s;
    CodeChoisi = code;
    // SelectionL values 0, 1 and 2 stand for tags 1, 2 and 3 and apply the width at once. With
    // another value, or with the right button, the menu asks.
    if (shift == ssGauche && SelectionL >= 0 && SelectionL <= 2) {
        PpSectionLClick(SelectionL + 1);
        return;
    }
    if (shift == ssGauche || shift == ssDroit) {
        SB->Dessiner([this, s](platform::TCanvas&) { DessinerSegment(*s, mdBrille); });
        AfficherMenuOutil(*PpMenuSelectionL);
    }
}

void TChild::MouseMoveLargeur(uint8_t, int32_t x, int32_t y)
{
    TPositionSD code = pNul;
    Curseur(ChercherSegment(x, y, code) ? crOK : 0);
}

void TChild::PpSectionLClick(int tag)
{
    TTypon& d = *m_zoduv;
    TSegment* s = SegmentChoisi;
    if (!s || d.LSeg.IndexOf(s) < 0)
        return;
    // Erased at the old width before the change, since an erase at a narrower new width would
    // leave the edges on screen.
    auto elargir = [this](TSegment& t) {
        DessinerSegment(t, mdEffacer);
        t.Largeur = Largeur;
        DessinerSegment(t, mdNormal);
    };
    switch (tag) {
    case 1: {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor on each way out, including the early return below and
        // an exception.
        struct Fin {
            ~Fin() { QApplication::restoreOverrideCursor(); }
        } fin;
        // The figure list tidies the segments first; the picked one may be
        // a duplicate it frees, in which case its twin carries the net.
        const TSegment reference = *s;
        // OublierObjet clears m_segmentSuivi if Init frees this segment, which is how the lines
        // after it learn that s is dead. The copy in reference was taken earlier because s could
        // not be read by then.
        m_segmentSuivi = s;
        TListFigure figures;
        figures.Init(d.LSeg, d.LCom, nullptr, 2, false, false, false, &d.LPlanM);
        s = m_segmentSuivi;
        m_segmentSuivi = nullptr;
        if (!s)
            s = d.LSeg.ChercherDouble(reference);
        SegmentChoisi = s;
        if (!s)
            return;
        TListObjet segments;
        figures.SegmentsDuReseau(*s, segments);
        SB->Dessiner([&](platform::TCanvas&) {
            for (int i = 0; i < segments.Count(); ++i)
                if (auto* t = segments.Objet<TSegment>(i))
                    elargir(*t);
        });
        break;
    }
    case 2:
        SB->Dessiner([&](platform::TCanvas&) {
            // The whole track is erased first, so no erase falls on a segment already redrawn at
            // the new width.
            DessinerPiste(s->Piste, mdEffacer);
            for (int i = 0; i < d.LSeg.Count(); ++i)
                if (TSegment* t = d.LSeg.GetSegment(i); t && t->Piste == s->Piste) {
                    t->Largeur = Largeur;
                    DessinerSegment(*t, mdNormal);
                }
        });
        break;
    case 3:
        SB->Dessiner([&](platform::TCanvas&) { elargir(*s); });
        break;
    default:
        break;
    }
}

// Must be called before an object is freed: it clears the pointers to it held by the selection,
// the highlights, the drag, the route and the undo records. Null is ignored.
void TChild::OublierObjet(TObject* objet)
{
    if (!objet)
        return;
    // Remove is repeated until it finds nothing, so an object listed twice leaves no second entry.
    for (TListObjet* l : {static_cast<TListObjet*>(&BrilleSegment), static_cast<TListObjet*>(&BrillePastille),
                          static_cast<TListObjet*>(&BrillePlan), static_cast<TListObjet*>(&SegmentsAttaches)})
        while (l->Remove(objet) >= 0) {
        }
    if (SegmentChoisi == objet)
        SegmentChoisi = nullptr;
    if (m_segmentSuivi == objet)
        m_segmentSuivi = nullptr;
    if (m_choixSegment == objet)
        m_choixSegment = nullptr;
    if (m_choixGuide == objet)
        m_choixGuide = nullptr;
    OublierObjetEdition(objet);
    // A layer change rebuilds the connections, even during a route.
    while (ListeGuideRoute.Remove(objet) >= 0) {
    }
    if (GuideRoute == objet)
        GuideRoute = nullptr;
    // A record may name a document object (a merged segment, the connections
    // that replaced a track): it is marked gone, never looked at again.
    for (int i = 1; i <= TAnneauAnnulation<TUndo>::Taille; ++i)
        Undo.Record(i).Oublier(objet);
}
