// The component tools of a layout window: placing copies of a footprint
// (mode 6), and the component kind of the generic move and delete tools:
// carrying a component with its connections and track ends, turning it,
// dropping it, and deleting it three ways into the undo ring.
#include <QMenu>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Guide.h"
#include "layout/model/ListeGuide.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/Segment.h"

namespace {

// Cursor number shown while a pad is under the pointer, shared by the move, delete and modify
// kinds below.
inline constexpr int crComposant = 12;

// Moves the carried object whole when both its ends sit on the component,
// otherwise only its attached end (A2).
template <class T>
void DeplacerAttache(T& objet, bool entier, TPoint d)
{
    // With d = (10, 0), a track from (0, 20) to (50, 20) held only by A2 becomes (0, 20) to (60,
    // 20): it stretches, and its far end stays on whatever it joins.
    if (entier) {
        objet.Deplacer(d);
    } else {
        objet.A2.X += d.X;
        objet.A2.Y += d.Y;
    }
}

// The same rule for a quarter turn: a whole object turns about centre, otherwise only A2 does and
// the other end stays put.
template <class T>
void TournerAttache(T& objet, bool entier, TPoint centre)
{
    if (entier)
        objet.Tourner(centre, 90);
    else
        TournerPoint(objet.A2, centre, 90);
}

// The segments and connections attached to a component, found without
// turning them (the carrying finders turn them so that A2 is the attached
// end): a deletion gives them back to undo exactly as they were.
std::vector<TSegment*> SegmentsSurComposant(const TListSeg& l, const TComposant& c)
{
    // The pointers are gathered before anything is removed, so callers can take them out of the
    // list without upsetting this index loop. The list keeps the objects; the vector only refers
    // to them.
    std::vector<TSegment*> r;
    for (int i = 0; i < l.Count(); ++i)
        if (TSegment* s = l.GetSegment(i);
            s && (c.PointSur(s->A1, s->Largeur, s->Face) || c.PointSur(s->A2, s->Largeur, s->Face)))
            r.push_back(s);
    return r;
}

// The same gathering for connections, where SurComposant answers nonzero for an attached one.
std::vector<TGuide*> GuidesSurComposant(const TListGui& l, const TComposant& c)
{
    std::vector<TGuide*> r;
    for (int i = 0; i < l.Count(); ++i)
        if (TGuide* g = l.GetGuide(i); g && g->SurComposant(c) != 0)
            r.push_back(g);
    return r;
}

} // namespace

// Fills tool 6 and adds a component kind to the move, delete and modify tools. Tools 6 and 21 must
// exist beforehand, with the old Abandonner of tool 21 already set because it is wrapped here. The
// track kind must also be registered already, since the delete kind is placed relative to it.
void TChild::DefinirOutilsComposant()
{
    // ---- placing (mode 6)
    TOutil& placer = *Modes.Outil(6);
    placer.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownPlacerCo(s, x, y); };
    placer.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMovePlacerCo(s, x, y); };
    // Copies already dropped belong to the board's list, so leaving the mode has only the ghost to
    // remove.
    placer.Terminer = [this] {
        SB->EffacerFantome();
        m_justePlace = false;
        return true;
    };

    // A pad near the pointer names the component; Shift reaches what lies underneath.
    auto trouver = [this](uint8_t shift, int32_t x, int32_t y) {
        if (shift & ssShift)
            return false;
        const TPastilleTrouvee t = ChercherPastille(x, y);
        // The finder passes its result to the press handlers through these two members. Each
        // search without Shift overwrites them, with a null component when no pad is near.
        m_choixComposant = t.Composant;
        m_choixPastilleComposant = t.Pastille;
        return t.Composant != nullptr;
    };

    // ---- move: the component comes first
    TGenreOutil dep;
    dep.Filtre = TDetection::Pastille;
    dep.Genre = 1;
    dep.Continu = true;
    // The finder is captured by value because the stored handler outlives this function's local
    // variables.
    dep.Trouver = [trouver](uint8_t shift, int32_t x, int32_t y) {
        // Only a left press grabs; hovering (no button) shows the hints.
        if (shift & (ssDroit | ssMilieu))
            return false;
        return trouver(shift, x, y);
    };
    // A press that grabs or turns reports true; one that drops reports false, because
    // PoserComposant has reset the pointer by then. A drop refused for overlap still reports true.
    dep.Bas = [this](uint8_t shift, int32_t x, int32_t y) {
        MouseDownDepComp(shift, x, y);
        return m_composantDeplace != nullptr;
    };
    dep.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveDepComp(s, x, y); };
    dep.Survol = [this] {
        Curseur(crComposant);
        InfoMode("Saisir/Poser", "Tourner de 90°", "\\ Shift: Ignorer pastille");
    };
    GenresDeplacer.insert(GenresDeplacer.begin(), dep);

    // A change of tool while a component is carried leaves it where it is.
    TOutil& outil21 = *Modes.Outil(21);
    // The previous handler is copied into the capture before the assignment replaces it. It runs
    // only when no component is carried.
    outil21.Abandonner = [this, ancien = outil21.Abandonner] {
        if (m_composantDeplace) {
            PoserComposant();
            return;
        }
        if (ancien)
            ancien();
    };

    // ---- delete: before the segments (text, border, connection, component, segment...)
    TGenreOutil sup;
    sup.Filtre = TDetection::Pastille;
    sup.Trouver = trouver;
    // Returns true even when the user declines the question or merely opens the menu, so the
    // result does not tell whether anything was deleted.
    sup.Bas = [this](uint8_t shift, int32_t, int32_t) {
        SupprimerComposantMenu(shift, m_choixComposant);
        return true;
    };
    sup.Survol = [this] {
        Curseur(crComposant);
        InfoMode("Supprimer les pistes reliées", "Supprimer selon menu", "\\ Shift: Ignorer pastille");
    };
    // Finds the first track kind. With text, border, connection, track, i is 3 and the component
    // goes between connection and track; with no track kind, i equals the size and the component
    // goes last.
    size_t i = 0;
    while (i < GenresSupprimer.size() && GenresSupprimer[i].Filtre != TDetection::Piste)
        ++i;
    GenresSupprimer.insert(GenresSupprimer.begin() + static_cast<std::ptrdiff_t>(i), sup);
    // The hover finders get the new entry at the same index as the kinds. The test keeps the
    // insertion position within the list, since inserting beyond the end is undefined.
    if (i <= m_survolSupprimer.size())
        m_survolSupprimer.insert(m_survolSupprimer.begin() + static_cast<std::ptrdiff_t>(i), trouver);

    // ---- modify: the component's dialogs
    TGenreOutil mod;
    mod.Filtre = TDetection::Pastille;
    mod.Trouver = trouver;
    mod.Bas = [this](uint8_t shift, int32_t, int32_t) {
        // Exact comparison: a left or right press combined with Ctrl or Alt is refused too.
        if (shift != ssGauche && shift != ssDroit)
            return false;
        ModifierComposant(m_choixComposant, m_choixPastilleComposant, shift, 1);
        return true;
    };
    mod.Survol = [this] {
        Curseur(crComposant);
        InfoMode("Modifier le composant", "Placement & position", "\\ Shift: Ignorer pastille");
    };
    GenresModifier.insert(GenresModifier.begin(), mod);

    // The window is the menu's parent, so Qt destroys them together. The actions take no
    // component: they find it through m_composantMenu, set just before the menu opens.
    PpMenuSupCom = new QMenu(this);
    PpMenuSupCom->setObjectName(QStringLiteral("PpMenuSupCom"));
    connect(PpMenuSupCom->addAction(QStringLiteral("Sup. le composant seul")), &QAction::triggered, this,
            [this] { Proteger([this] { PpMenuSupCom1Click(); }); });
    connect(PpMenuSupCom->addAction(QStringLiteral("Sup. le composant + le dernier segment")), &QAction::triggered,
            this, [this] { Proteger([this] { PpMenuSupCom2Click(); }); });
    connect(PpMenuSupCom->addAction(QStringLiteral("Sup. le composant +  les pistes reliées")), &QAction::triggered,
            this, [this] { Proteger([this] { PpMenuSupCom3Click(); }); });
}

// ---------------------------------------------------------------- placing

void TChild::EntrerPlacement(const TComposant& modele, int tag)
{
    BtnSB(tag, 6);
    // The mode change may not have taken place; the template is then left as it was.
    if (Modes.Mode != 6)
        return;
    ComposantMem->ClearFreeObjet(true);
    modele.DupliquerDans(*ComposantMem);
    Modes.OperationOuverte = true;
    // Premier makes the first mouse move position the template even if the pointer is still on the
    // last remembered grid point.
    Modes.Premier = true;
    m_justePlace = false;
}

void TChild::MouseMovePlacerCo(uint8_t, int32_t x, int32_t y)
{
    // After a drop has closed the operation the template is empty: nothing follows the mouse.
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = Grille(x, y);
    // Moves inside the same grid step change nothing, so the ghost is not redrawn for them.
    if (!Modes.Premier && p == PointPrecedent)
        return;
    SB->EffacerFantome();
    ComposantMem->Positionner(p);
    Modes.Premier = false;
    m_justePlace = false;
    PointPrecedent = p;
    // The ghost draws its own copy, because the template goes on changing while the ghost is still
    // displayed. The shared pointer frees that copy with the last drawing function holding it.
    auto copie = std::shared_ptr<TComposant>(ComposantMem->Dupliquer());
    SB->AfficherFantome([this, copie](platform::TCanvas&) { DessinerComposant(*copie, mdFantome, 2, true); });
}

void TChild::MouseDownPlacerCo(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    TComposant& c = *ComposantMem;
    if (shift == ssGauche) {
        // A click that comes before any move has no position yet, so the template is first brought
        // to the pointer.
        if (Modes.Premier)
            MouseMovePlacerCo(shift, x, y);
        if (!PeutAjouter({.Composants = 1, .Caracteres = c.CaracteresTextes()}))
            return;
        // A refusal leaves the operation open, and the user can click elsewhere. The test comes
        // before a new designator is written into the template.
        if (Option.juxtaposition && m_zoduv->LCom.JuxtaComposant(c)) {
            Buzzer("Juxtaposition du composant");
            return;
        }
        // Written into the template before both the drawing and the duplication, so the picture
        // and the stored component carry the same text.
        c.Champ(1).Text = GetNewDesignator(c.Divers.Designator);
        // The copy drawn in copy mode covers the ghost: it is not erased again.
        SB->EffacerFantome();
        SB->Dessiner([this](platform::TCanvas&) { DessinerComposant(*ComposantMem, mdNormal, 2, true); });
        // The board receives a duplicate and the template stays open, so each further click places
        // another copy with a fresh designator.
        m_zoduv->LCom.AddNew(c.Dupliquer());
        m_justePlace = true;
        if (m_cadre)
            m_cadre->RafraichirPalette(m_zoduv.get());
        // Relies on AddNew appending: with 5 components before the drop, the new one is at index
        // 5, which is Count() - 1.
        if (Option.modifier)
            ModifierComposant(m_zoduv->LCom.GetComposant(m_zoduv->LCom.Count() - 1), nullptr, ssGauche, 1);
    } else if (shift == ssDroit) {
        SB->EffacerFantome();
        m_justePlace = false;
        // The template itself is turned, so the copies placed afterwards keep the new orientation.
        c.Tourner(Grille(x, y), 90);
        auto copie = std::shared_ptr<TComposant>(c.Dupliquer());
        SB->AfficherFantome([this, copie](platform::TCanvas&) { DessinerComposant(*copie, mdFantome, 2, true); });
    }
}

// ---------------------------------------------------------------- move

void TChild::AfficherFantomeComposant()
{
    // Erasing comes first, so a call with nothing carried simply removes the ghost.
    SB->EffacerFantome();
    if (!m_composantDeplace)
        return;
    auto copie = std::shared_ptr<TComposant>(m_composantDeplace->Dupliquer());
    // Connections and segments are copied by value: the originals move at the next mouse step,
    // while the ghost must keep the shape it was drawn with.
    std::vector<TGuide> guides;
    for (int i = 0; i < m_deleteG.Count(); ++i)
        guides.push_back(*m_deleteG.Objet<TDeleteG>(i)->Guide);
    std::vector<TSegment> segments;
    for (int i = 0; i < m_deleteS.Count(); ++i)
        segments.push_back(*m_deleteS.Objet<TDeleteS>(i)->Segment);
    SB->AfficherFantome([this, copie, guides, segments](platform::TCanvas&) {
        for (const TGuide& g : guides)
            DessinerGuide(g, mdFantome);
        for (const TSegment& s : segments)
            DessinerSegment(s, mdFantome);
        DessinerComposant(*copie, mdFantome, 2, true);
    });
}

// Shifts by an offset, not to a position, and needs a carried component. The objects themselves
// move during the carry, which is why dropping has no coordinates to write.
void TChild::DeplacerComposantDe(TPoint d)
{
    m_composantDeplace->Deplacer(d);
    for (int i = 0; i < m_deleteG.Count(); ++i) {
        auto* r = m_deleteG.Objet<TDeleteG>(i);
        DeplacerAttache(*r->Guide, r->Entier, d);
    }
    for (int i = 0; i < m_deleteS.Count(); ++i) {
        auto* r = m_deleteS.Objet<TDeleteS>(i);
        DeplacerAttache(*r->Segment, r->Entier, d);
    }
}

// Component and attached ends turn about the same centre, so the ends stay on their pads.
void TChild::TournerComposantDeplace(TPoint centre)
{
    m_composantDeplace->Tourner(centre, 90);
    for (int i = 0; i < m_deleteG.Count(); ++i) {
        auto* r = m_deleteG.Objet<TDeleteG>(i);
        TournerAttache(*r->Guide, r->Entier, centre);
    }
    for (int i = 0; i < m_deleteS.Count(); ++i) {
        auto* r = m_deleteS.Objet<TDeleteS>(i);
        TournerAttache(*r->Segment, r->Entier, centre);
    }
}

void TChild::MouseDownDepComp(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    // With a component in hand, a left press drops it and a right press turns it about the snapped
    // pointer; otherwise the press tries to grab one.
    if (m_composantDeplace) {
        if (shift & ssGauche) {
            if (Option.juxtaposition && m_zoduv->LCom.JuxtaComposant(*m_composantDeplace)) {
                Buzzer("Juxtaposition du composant");
                return;
            }
            // When the connections are to be reduced, the drop skips its own drawing, and the
            // reduction then works from the final positions.
            PoserComposant(!Option.chevelu);
            if (Option.chevelu) {
                m_zoduv->ReduireConnexion();
                ReduireConnexionsAffichage();
            }
        } else if (shift & ssDroit) {
            TournerComposantDeplace(p);
            AfficherFantomeComposant();
        }
        return;
    }
    // Ctrl is accepted but changes nothing in this method; Alt leaves the tracks behind.
    if (shift != ssGauche && shift != (ssGauche | ssAlt) && shift != (ssGauche | ssCtrl)
        && shift != (ssGauche | ssAlt | ssCtrl))
        return;
    TComposant* c = m_choixComposant;
    TPastille* pa = m_choixPastilleComposant;
    if (!c || !pa)
        return;
    TTypon& d = *m_zoduv;
    m_composantDeplace = c;
    // Remembers which connections are visible before the marking and finding below, so that
    // PoserComposant can show the same ones again.
    m_guidesAffiches.Clear();
    for (int i = 0; i < d.LGui.Count(); ++i)
        if (TGuide* g = d.LGui.GetGuide(i); g && g->Visible)
            m_guidesAffiches.Add(g);
    SB->Dessiner([this, c](platform::TCanvas&) { DessinerComposant(*c, mdEffacer, 2, true); });
    MarquerConnexionsComposant(*c, false);
    // The finders turn what they collect so that A2 is the attached end; DeplacerAttache and
    // TournerAttache depend on it.
    d.LGui.ChercherGuideSurComposant(*c, m_deleteG);
    // Alt is read once, at the grab, and the answer holds until the drop.
    m_pistesSuivent = !(shift & ssAlt);
    if (m_pistesSuivent)
        d.LSeg.ChercherSegmentSurComposant(*c, m_deleteS);
    // Erasing uses the present coordinates, so it has to happen before the first shift below.
    SB->Dessiner([this](platform::TCanvas&) {
        for (int i = 0; i < m_deleteG.Count(); ++i)
            DessinerGuide(*m_deleteG.Objet<TDeleteG>(i)->Guide, mdEffacer);
        for (int i = 0; i < m_deleteS.Count(); ++i)
            DessinerSegment(*m_deleteS.Objet<TDeleteS>(i)->Segment, mdEffacer);
    });
    // The grabbed pad jumps onto the snapped pointer.
    DeplacerComposantDe({p.X - pa->Pos.X, p.Y - pa->Pos.Y});
    PointPrecedent = p;
    Modes.OperationOuverte = true;
    AfficherFantomeComposant();
}

void TChild::MouseMoveDepComp(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    if (!m_composantDeplace || p == PointPrecedent)
        return;
    const TPoint d = VerrouillerAxes({p.X - PointPrecedent.X, p.Y - PointPrecedent.Y}, {0, 0}, shift);
    // Updated even when the axis lock reduces the offset to zero: the next offset counts from
    // here, and the part held back is not added later.
    PointPrecedent = p;
    if (d.X == 0 && d.Y == 0)
        return;
    DeplacerComposantDe(d);
    AfficherFantomeComposant();
}

// Ends the carry at the current place and needs a carried component. With dessiner false the
// visibility flags are still restored, but nothing is drawn.
void TChild::PoserComposant(bool dessiner)
{
    TComposant* c = m_composantDeplace;
    TTypon& d = *m_zoduv;
    // Every connection is erased and the ones shown at the grab come back:
    // drawn here, or left to the repaint that follows (on a large board
    // erasing every connection costs as much as the repaint itself).
    auto poser = [&] {
        if (dessiner)
            DessinerComposant(*c, mdNormal, 2, true);
        for (int i = 0; i < d.LGui.Count(); ++i)
            if (TGuide* g = d.LGui.GetGuide(i)) {
                if (dessiner)
                    DessinerGuide(*g, mdEffacer);
                g->Visible = false;
            }
        // The list may have changed since the grab, so each remembered connection must still be in
        // it before its flag is set. The set avoids searching the whole list for every one.
        std::unordered_set<const TObject*> presents;
        for (int i = 0; i < d.LGui.Count(); ++i)
            presents.insert(d.LGui.Items(i));
        for (int i = 0; i < m_guidesAffiches.Count(); ++i)
            if (auto* g = m_guidesAffiches.Objet<TGuide>(i); g && presents.count(g)) {
                g->Visible = true;
                if (dessiner)
                    DessinerGuide(*g, mdNormal);
            }
        if (!dessiner)
            return;
        for (int i = 0; i < m_deleteG.Count(); ++i)
            DessinerGuide(*m_deleteG.Objet<TDeleteG>(i)->Guide, mdNormal);
        if (m_pistesSuivent)
            for (int i = 0; i < m_deleteS.Count(); ++i)
                DessinerSegment(*m_deleteS.Objet<TDeleteS>(i)->Segment, mdNormal);
    };
    if (dessiner) {
        SB->EffacerFantome();
        // The function captures local variables by reference, so it has to run before Dessiner
        // returns.
        SB->Dessiner([&](platform::TCanvas&) { poser(); });
    } else {
        SB->OublierFantome();
        poser();
    }
    m_guidesAffiches.Clear();
    // The records are released only now, because the drawing above still reads them.
    m_deleteG.FreeObjetPointe();
    m_deleteS.FreeObjetPointe();
    m_composantDeplace = nullptr;
    // With no choice left, MouseDownDepComp cannot grab again until a new search has found a pad.
    m_choixComposant = nullptr;
    Modes.OperationOuverte = false;
    GenreDeplace = 0;
    m_genreOperation = -1;
}

// ---------------------------------------------------------------- delete

void TChild::SupprimerComposantMenu(uint8_t shift, TComposant* c)
{
    if (!c)
        return;
    if (shift == ssGauche) {
        // With fields R1 and 10k, the question reads "Supprimer R1 (10k)".
        if (!ConfirmerSuppression("Supprimer " + c->Champ(1).Text + " (" + c->Champ(2).Text + ")"))
            return;
        // Called once, before the three steps, which all add to Undo.Record(1), so one undo entry
        // gathers the whole deletion. The component goes last, since the first two steps use it to
        // find what is attached.
        Undo.ValiderUndo(3);
        SupprimerPistesComposant(*c, false);
        SupprimerGuidesComposant(*c);
        SupprimerComposant(c);
    } else if (shift == ssDroit) {
        // The menu entry acts later, so the component is kept here until PrendreComposantMenu
        // collects it.
        m_composantMenu = c;
        AfficherMenuOutil(*PpMenuSupCom);
    }
}

// Hands over the component once and forgets it. The pointer is only compared with the board's
// list, so a component removed meanwhile gives null and the menu action does nothing.
TComposant* TChild::PrendreComposantMenu()
{
    TComposant* c = m_composantMenu;
    m_composantMenu = nullptr;
    return c && m_zoduv->LCom.IndexOf(c) >= 0 ? c : nullptr;
}

// Tracks stay on the board, but the attached connections go with the component. No question is
// asked on this path.
void TChild::PpMenuSupCom1Click()
{
    TComposant* c = PrendreComposantMenu();
    if (!c)
        return;
    Undo.ValiderUndo(3);
    SupprimerGuidesComposant(*c);
    SupprimerComposant(c);
}

void TChild::PpMenuSupCom2Click()
{
    TComposant* c = PrendreComposantMenu();
    if (!c)
        return;
    if (!ConfirmerSuppression("Supprimer " + c->Champ(1).Text + " (" + c->Champ(2).Text + ")"))
        return;
    Undo.ValiderUndo(3);
    SupprimerPistesComposant(*c, true);
    SupprimerGuidesComposant(*c);
    SupprimerComposant(c);
}

void TChild::PpMenuSupCom3Click()
{
    TComposant* c = PrendreComposantMenu();
    if (!c)
        return;
    // Takes the same path as a left click, which asks the question, opens the undo entry and
    // removes the whole tracks.
    SupprimerComposantMenu(ssGauche, c);
}

// If a track of five segments has one ending on the component, dernierSeulement takes that one
// segment; otherwise all five go. The caller must have opened the undo entry.
void TChild::SupprimerPistesComposant(TComposant& c, bool dernierSeulement)
{
    const std::vector<TSegment*> attaches = SegmentsSurComposant(m_zoduv->LSeg, c);
    if (dernierSeulement) {
        TUndo& u = Undo.Record(1);
        for (TSegment* s : attaches) {
            SB->Dessiner([this, s](platform::TCanvas&) { DessinerSegment(*s, mdEffacer); });
            // The segment moves from the board's list to the undo list as the same object, neither
            // copied nor freed.
            m_zoduv->LSeg.Remove(s);
            u.ListS.Add(s);
        }
        NettoyerSurbrillance();
        return;
    }
    // The set keeps each track number once: attached segments of tracks 4, 4 and 9 give two
    // deletions. Only numbers are used afterwards, since the segments leave with their track.
    std::set<int32_t> pistes;
    for (const TSegment* s : attaches)
        pistes.insert(s->Piste);
    for (int32_t n : pistes) {
        SB->Dessiner([this, n](platform::TCanvas&) { DessinerPiste(n, mdEffacer); });
        SupprimerPiste(n, true);
    }
}

void TChild::SupprimerGuidesComposant(TComposant& c)
{
    // Adds to the entry the caller has opened, so the connections come back in the same undo step
    // as the component.
    TUndo& u = Undo.Record(1);
    for (TGuide* g : GuidesSurComposant(m_zoduv->LGui, c)) {
        SB->Dessiner([this, g](platform::TCanvas&) { DessinerGuide(*g, mdEffacer); });
        m_zoduv->LGui.Remove(g);
        u.ListG.Add(g);
    }
}

void TChild::SupprimerComposant(TComposant* c)
{
    SB->Dessiner([this, c](platform::TCanvas&) { DessinerComposant(*c, mdEffacer, 2, true); });
    // The undo entry takes the component itself, so it must not be freed here.
    Undo.Record(1).ListC.Add(c);
    m_zoduv->LCom.Remove(c);
    // The choice must not keep naming a component that has left the board.
    if (m_choixComposant == c)
        m_choixComposant = nullptr, m_choixPastilleComposant = nullptr;
    NettoyerSurbrillance();
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}
