// The keyboard of a layout window: the arrows and Esc, the one-letter
// commands at the mouse's point with the net search of W and X, and the
// highlight sets those commands fill.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <unordered_set>

#include "editing/Accrochage.h"
#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Figure.h"
#include "layout/model/Pastille.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Regle.h"

using namespace platform;

namespace {

// The highest indexes the keys reach: the user grid and snap steps lie
// beyond and stay with the frame's lists.
constexpr int LargeurMaxTouche = 23;
// The keys that raise an index test it as strictly below the limit before adding one. From 11 the
// key 4 reaches 12, and at 12 it does nothing.
constexpr int GrilleMaxTouche = 12;
constexpr int AccroMaxTouche = 13;

// Restores the arrow cursor however the search ends.
struct TSablier {
    // Qt stacks override cursors, so this push needs exactly one matching restore. Tying the pair
    // to an object's lifetime covers early returns and exceptions as well.
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSablier() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Returns true when the key is consumed here and false to leave it to the rest of the window. The
// key code goes first to FormKeyDown, and only a key it declines is tried as text by FormKeyPress.
bool TChild::Touche(QKeyEvent* e)
{
    // A command now would free or move what the search's figures point to.
    if (m_reseauEnCours) {
        // During a search Escape only raises the stop flag. Every other key is swallowed, so no
        // command runs underneath.
        if (e->key() == Qt::Key_Escape)
            ArretCalcul = true;
        return true;
    }
    // The verdict comes back in m_toucheTraitee, not as a return value, so it must be read before
    // another key is handled.
    FormKeyDown(e->key(), e->modifiers());
    if (m_toucheTraitee)
        return true;
    // Alt with a letter belongs to the frame's menus, Tab to the focus chain.
    if (e->text().isEmpty() || (e->modifiers() & Qt::AltModifier) || e->key() == Qt::Key_Tab
        || e->key() == Qt::Key_Backtab)
        return false;
    Proteger([&] { FormKeyPress(e->text()); });
    return true;
}

// Handles keys known by their code. A plain arrow scrolls the view, while an arrow with a modifier
// or a mouse button held shifts the document itself.
void TChild::FormKeyDown(int key, Qt::KeyboardModifiers modificateurs)
{
    // Taken as handled from the start. The two exits that decline the key lower the flag again, so
    // a refused arrow move still counts as consumed.
    m_toucheTraitee = true;
    const bool fleche = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool modif = modificateurs & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modif || QApplication::mouseButtons() != Qt::NoButton) {
        // Shift with a character key leaves here unhandled, which lets characters typed with
        // Shift, such as '*' on many keyboards, reach FormKeyPress.
        if (!fleche) {
            m_toucheTraitee = false;
            return;
        }
        // An open tool's ghost and reference points would no longer match
        // the moved objects.
        if (Modes.OperationOuverte) {
            ::Buzzer("Terminer l'opération en cours");
            return;
        }
        // One press moves by 254 document units along one axis. Y grows downwards, so Up gives {0,
        // -254}.
        const TPoint d = key == Qt::Key_Left    ? TPoint{-254, 0}
                         : key == Qt::Key_Up    ? TPoint{0, -254}
                         : key == Qt::Key_Right ? TPoint{254, 0}
                                                : TPoint{0, 254};
        m_zoduv->Deplacer(d);
        // The move is a change of the document: closing must offer to save it.
        FichierSale();
        Rafraichir();
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        if (!TerminerMode(true))
            ::Buzzer("Terminer l'opération en cours");
        // Raised even when the current mode refused to end, so Escape also asks a running
        // calculation to stop.
        ArretCalcul = true;
        return;
    case Qt::Key_Left: SB->SetPositionH(SB->PositionH() - SB->Increment()); break;
    case Qt::Key_Right: SB->SetPositionH(SB->PositionH() + SB->Increment()); break;
    case Qt::Key_Up: SB->SetPositionV(SB->PositionV() - SB->Increment()); break;
    case Qt::Key_Down: SB->SetPositionV(SB->PositionV() + SB->Increment()); break;
    // Declining the key makes Touche go on to its text, which is how the letter and digit commands
    // are reached.
    default: m_toucheTraitee = false; return;
    }
    Rafraichir();
}

// Runs the command of one typed character. Commands that need a place take it from the mouse
// pointer at the time of the key press, not from the last click.
void TChild::FormKeyPress(const QString& texte)
{
    if (texte.isEmpty() || Vue.Zoom <= 0)
        return;
    // A key press brings no pointer position of its own here, so the global cursor is mapped to
    // the viewport, the frame in which the finders below expect their pixels.
    const QPoint souris = SB->viewport()->mapFromGlobal(QCursor::pos());
    const TPoint P = Grille(souris.x(), souris.y(), 3);
    // Only the first code point counts, in upper case, so 'w' and 'W' give the same command.
    const char32_t k = QChar::toUpper(texte.toUcs4().value(0));
    // It has a name so that it lives until the method returns and spans the whole command. An
    // unnamed temporary would end on this very line.
    const TGeste geste(*this);
    switch (k) {
    case ' ': Rafraichir(); break;
    case '*': Btn_VueEntier(); break;
    case '+':
    case '-':
        ToucheZoom(
            Vue.Zoom, k == '+', Option.Sou_Zo,
            [this](double z, bool garderCentre) { return ChangerZoom(true, garderCentre, z); },
            [&] { CentrerSurPoint(P); }, [](const std::string& t) { ::Buzzer(t); });
        break;
    case '1':
        if (IndexLargeur > 0)
            ChangerLargeur(IndexLargeur - 1);
        break;
    case '2':
        if (IndexLargeur < LargeurMaxTouche)
            ChangerLargeur(IndexLargeur + 1);
        break;
    case '4':
        if (IndexGrille < GrilleMaxTouche)
            ChangerGrille(IndexGrille + 1);
        break;
    case '5':
        // Beyond the limit the key does nothing, so a user grid step is not left by accident. At
        // index 13 neither 4 nor 5 acts, while at 12 this key goes to 11.
        if (IndexGrille > 0 && IndexGrille <= GrilleMaxTouche)
            ChangerGrille(IndexGrille - 1);
        break;
    case '7':
        if (IndexAccro < AccroMaxTouche)
            ChangerAccro(IndexAccro + 1);
        break;
    case '8':
        if (IndexAccro > 0 && IndexAccro <= AccroMaxTouche)
            ChangerAccro(IndexAccro - 1);
        break;
    case 'A':
        // Only draws the pads of kind alim in routing mode. They are not added to BrillePastille,
        // so no highlight set remembers them.
        SB->Dessiner([this](TCanvas&) {
            for (int i = 0; i < m_zoduv->LCom.Count(); ++i)
                if (const auto* c = m_zoduv->LCom.Objet<TComposant>(i))
                    for (int j = 0; j < c->LPa.Count(); ++j)
                        if (const auto* p = c->LPa.Objet<TPastille>(j); p && p->Genre == TGenreBroche::alim)
                            DessinerPastille(*p, mdRoutage);
        });
        break;
    case 'B': MenuEffacerSurbrillance(); break;
    case 'C':
        if (Modes.OperationOuverte && (Modes.Mode == 1 || Modes.Mode == 10)) {
            FichierSale();
            PlacerTraversee();
        }
        break;
    case 'D': MenuDetection(); break;
    case 'E': CentrerSurPoint(P); break;
    case 'F': {
        TPositionSD code = pNul;
        const TSegment* s = ChercherSegment(souris.x(), souris.y(), code);
        if (!s)
            break;
        const int32_t piste = s->Piste;
        // Worked out before the loop, because the loop also changes the picked segment. The whole
        // track takes the face opposite to that segment: 0 gives 1, and any other value gives 0.
        const uint8_t face = s->Face == 0 ? 1 : 0;
        SB->Dessiner([&](TCanvas&) {
            for (int i = 0; i < m_zoduv->LSeg.Count(); ++i)
                if (TSegment* t = m_zoduv->LSeg.GetSegment(i); t && t->Piste == piste) {
                    t->Face = face;
                    DessinerSegment(*t, mdNormal);
                }
        });
        FichierSale();
        break;
    }
    case 'I': {
        TBmpFond& fond = *m_zoduv->Div->BmpFond;
        if (fond.NameOK(m_zoduv->NomFichier)) {
            fond.Visible = !fond.Visible;
            Rafraichir();
        }
        break;
    }
    case 'K': {
        if (RefuserOperation())
            break;
        ExecuterEnEntier(PartiesCalculPlan(m_zoduv->PlanMasse->Mode), [this] {
            // Only a result of 0 counts as a new plane. Otherwise the view is not redrawn and the
            // document is not marked as changed.
            if (m_zoduv->CalculerPlan(*m_zoduv->PlanMasse) == 0) {
                Rafraichir();
                FichierSale();
            }
        });
        break;
    }
    // Restarts the walk through the tracks made with M: L, M, M shows track 0, then track 1.
    case 'L': m_pisteM = 0; break;
    case 'M':
        // Must come before the listing, which empties the set without redrawing and would leave
        // the previous track lit on the screen.
        EffacerBrilleSegment();
        ListerSegmentsPiste(m_pisteM);
        SB->Dessiner([this](TCanvas&) { DessinerBrilleSegment(true); });
        ::Info("net=" + IntToStr(m_pisteM) + ", " + "nb=" + IntToStr(BrilleSegment.Count()));
        ++m_pisteM;
        break;
    case 'N': Btn_NewCo(); break;
    case 'O':
    case 'Q':
        // The origins are saved with the document and drive its outputs.
        ChangerOrigine(Grille(souris.x(), souris.y()), k == 'O' ? 1 : 2);
        FichierSale();
        break;
    case 'P': Journal().Afficher(); break;
    case 'R':
        // isHidden reads the rulers' own state, not whether they can be seen at the moment. The
        // vertical ruler then copies the horizontal one, so the two cannot drift apart.
        RH->setVisible(RH->isHidden());
        RV->setVisible(!RH->isHidden());
        if (ReglesVisibles())
            DessinerGrille(false, true);
        break;
    case 'S':
        if (Modes.OperationOuverte && (Modes.Mode == 1 || Modes.Mode == 10))
            FichierSale();
        ToucheStrap();
        break;
    case 'T':
        if (Modes.OperationOuverte && (Modes.Mode == 1 || Modes.Mode == 10)) {
            FichierSale();
            FinPisteSurPastille();
        }
        break;
    case 'W': ChercherReseauSouris(souris.x(), souris.y(), 1); break;
    case 'X': ChercherReseauSouris(souris.x(), souris.y(), 2); break;
    case 'Z': MenuReduireConnexions(); break;
    default: ::Buzzer("Touche non active"); break;
    }
}

// ---------------------------------------------------------------- net search

void TChild::ChercherReseauSouris(int32_t x, int32_t y, int32_t modeSegment)
{
    // The figure list tidies and renumbers the tracks.
    if (RefuserOperation())
        return;
    TTypon& d = *m_zoduv;
    const TPastilleTrouvee pa = ChercherPastille(x, y);
    TSegment* s = nullptr;
    // A pad under the mouse takes precedence. A segment is looked for only without one, so the
    // search starts from a single object.
    if (!pa.Pastille) {
        TPositionSD code = pNul;
        s = ChercherSegment(x, y, code);
        if (!s) {
            ::Buzzer("il n'y a pas d'objet ici");
            return;
        }
    }
    IJournal& journal = Journal();
    journal.EffacerTout();
    journal.SetEnTete("PLAVIREX", "Recherche d'un reseau");
    TSablier sablier;
    // Keeps m_reseauEnCours raised for as long as the search lasts, which makes Touche hold back
    // commands. The destructor lowers it on each way out, including the early return below.
    struct TEnCours {
        bool& b;
        explicit TEnCours(bool& x) : b(x) { b = true; }
        ~TEnCours() { b = false; }
    } enCours(m_reseauEnCours);
    // Declared outside the block because they outlive the figures. The highlights and the journal
    // are filled from them once the figure list is gone.
    TListObjet segments, plans, composants, pastilles;
    int32_t straps = 0;
    {
        TListFigure figures;
        // The tidying may free the picked segment as a duplicate: its twin
        // then carries the net.
        const TSegment reference = s ? *s : TSegment();
        // Registers the picked segment for the duration of Init. If it comes back null, the
        // segment was freed and s must not be dereferenced, hence the copy taken beforehand to
        // find its twin.
        m_segmentSuivi = s;
        figures.Init(d.LSeg, d.LCom, this, modeSegment, true, false, false, &d.LPlanM);
        if (s && !m_segmentSuivi)
            s = d.LSeg.ChercherDouble(reference);
        m_segmentSuivi = nullptr;
        // Neither the segment nor a twin remains and there is no pad, so nothing is left to start
        // from. The guards restore the cursor and the flag.
        if (!pa.Pastille && !s)
            return;
        figures.ChercherReseau(s, pa.Composant, straps, &plans, &composants, &pastilles, segments, pa.Pastille);
    }

    const int nbPastilles = pastilles.Count();
    std::string info = "Segment: " + IntToStr(segments.Count()) + ", " + "Pastille" + ": " + IntToStr(nbPastilles)
                       + ", " + "Plan de masse" + ": " + IntToStr(plans.Count());
    if (straps != 0)
        info += ", " + std::string("Strap") + ": " + IntToStr(straps);
    ::Info(info);

    // Adds the found objects not yet in the set, skipping nulls. The insertion itself tells
    // whether the object is new, which also removes repeats within the found list: {a, b} joined
    // with {b, c, c} gives {a, b, c}.
    auto joindre = [](TListObjetV& ensemble, const TListObjet& trouves) {
        std::unordered_set<const TObject*> deja;
        for (int i = 0; i < ensemble.Count(); ++i)
            deja.insert(ensemble.Items(i));
        for (int i = 0; i < trouves.Count(); ++i)
            if (TObject* o = trouves.Items(i); o && deja.insert(o).second)
                ensemble.Add(o);
    };
    joindre(BrilleSegment, segments);
    joindre(BrillePastille, pastilles);
    // Segments and pads pile up from one search to the next, but the planes shown are those of the
    // latest search alone.
    BrillePlan.Clear();
    joindre(BrillePlan, plans);
    BrilleSegmentOn = BrillePastilleOn = BrillePlanOn = true;
    SB->Dessiner([this](TCanvas&) {
        DessinerBrilleSegment(true);
        DessinerBrillePastille(true);
        DessinerBrillePlan(true);
    });

    journal.StopTime();
    journal.Texte("Pastille: " + IntToStr(nbPastilles), CouleurJournalNoir, ::fsBold);
    for (int i = 0; i < nbPastilles; ++i) {
        const auto* p = pastilles.Objet<TPastille>(i);
        // The component list runs parallel to the pad list: entry i owns pad i. A missing
        // component gives an empty name.
        const auto* c = composants.Objet<TComposant>(i);
        if (p)
            journal.Texte("Pastille " + IntToStr(p->Numero) + " de " + (c ? c->Champ(1).Text : std::string()));
    }
    // The lists only point into the document.
    segments.Clear();
    plans.Clear();
    composants.Clear();
    pastilles.Clear();
    journal.AfficherFin();
    journal.Afficher();
}

// Draws the document object a figure was made from, either a segment or a pad. A figure with
// neither source draws nothing.
void TChild::DessinerFigureBrille(const TFigure& figure)
{
    SB->Dessiner([&](TCanvas& c) {
        if (const TSegment* s = figure.SegmentSource()) {
            c.Pen.Mode = pmCopy;
            c.Pen.Style = psSolid;
            c.Pen.Color = Option.ncolor[13];
            // 254 units span Vue.Pas pixels, so with Pas at 10 a width of 508 gives 20 pixels. The
            // cast keeps the fraction until the rounding.
            c.Pen.Width = Round(static_cast<double>(Vue.Pas) * s->Largeur / 254);
            const TPoint a = GrilleToScreen(s->A1), b = GrilleToScreen(s->A2);
            c.MoveTo(a.X, a.Y);
            c.LineTo(b.X, b.Y);
        } else if (const TPastille* p = figure.PastilleSource()) {
            DessinerPastille(*p, mdBrille);
        }
    });
}

// ---------------------------------------------------------------- highlights

void TChild::MenuEffacerSurbrillance()
{
    EffacerBrilleSegment();
    EffacerBrillePastille();
    EffacerBrillePlan();
}

// The flag goes down first, then the segments are redrawn without highlight, and only then is the
// set emptied. Clearing earlier would lose the list of what to redraw.
void TChild::EffacerBrilleSegment()
{
    BrilleSegmentOn = false;
    SB->Dessiner([this](TCanvas&) { DessinerBrilleSegment(false); });
    BrilleSegment.Clear();
}

void TChild::EffacerBrillePastille()
{
    BrillePastilleOn = false;
    SB->Dessiner([this](TCanvas&) { DessinerBrillePastille(false); });
    BrillePastille.Clear();
}

void TChild::EffacerBrillePlan()
{
    BrillePlanOn = false;
    SB->Dessiner([this](TCanvas&) { DessinerBrillePlan(false); });
    BrillePlan.Clear();
}

// Adds to the pads already lit, without repeats or nulls, then redraws the whole set. The set
// holds plain pointers into the document and owns nothing.
void TChild::AjouterBrillePastille(const TListObjet& pastilles)
{
    for (int i = 0; i < pastilles.Count(); ++i)
        if (TObject* p = pastilles.Items(i); p && BrillePastille.IndexOf(p) < 0)
            BrillePastille.Add(p);
    BrillePastilleOn = true;
    SB->Dessiner([this](TCanvas&) { DessinerBrillePastille(true); });
}

// Replaces the set with the segments of one track and draws nothing. An unused track number simply
// leaves it empty, which M reports as nb=0.
void TChild::ListerSegmentsPiste(int32_t piste)
{
    BrilleSegment.Clear();
    for (int i = 0; i < m_zoduv->LSeg.Count(); ++i)
        if (TSegment* s = m_zoduv->LSeg.GetSegment(i); s && s->Piste == piste)
            BrilleSegment.Add(s);
}
