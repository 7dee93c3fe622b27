// The tools that act on one existing object of the active sheet: move (with
// the wires attached to what moves), delete (into the undo ring) and the
// undo command. What a move carries leaves the buffer's paint once and moves
// as a ghost; every change to the document repaints the area in full, so the
// buffer then equals what a fresh paint gives.
#include <array>

#include "editing/BorneDocument.h"
#include "foundation/Geometrie.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/CurseursDR.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/Broche.h"
#include "schematic/model/connexion01.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

TPoint Plus(TPoint a, TPoint b)
{
    return {a.X + b.X, a.Y + b.Y};
}
TPoint Moins(TPoint a, TPoint b)
{
    return {a.X - b.X, a.Y - b.Y};
}

// The test is a range, so it relies on the side and corner codes being consecutive, from cote1 to
// angle4. The tests on angle1 further down also need the corners to come after the sides.
bool EstDessinRectangle(uint8_t code)
{
    return code >= cote1 && code <= angle4;
}

// A side or corner of a rectangle (A1 top-left, A2 bottom-right) to p.
void DeplacerCoteOuAngle(TPoint& a1, TPoint& a2, uint8_t code, TPoint p)
{
    // Corners two and four take one coordinate from each point. With A1 (0,0), A2 (200,100) and
    // angle2 dragged to (50,140), A1 becomes (50,0) and A2 (200,140), while the opposite corner
    // (200,0) stays put. Sides may cross during a drag: the order of A1 and A2 is only seen to at
    // the release, by Ordonner().
    switch (code) {
    case cote1: a1.X = p.X; break;
    case cote2: a2.Y = p.Y; break;
    case cote3: a2.X = p.X; break;
    case cote4: a1.Y = p.Y; break;
    case angle1: a1 = p; break;
    case angle2: a1.X = p.X; a2.Y = p.Y; break;
    case angle3: a2 = p; break;
    case angle4: a2.X = p.X; a1.Y = p.Y; break;
    default: break;
    }
}

} // namespace

// ---------------------------------------------------------------- move

void TChild::MouseDownDep(uint8_t shift, int32_t x, int32_t y)
{
    // A press either acts on the symbol already in hand or searches for an object to seize.
    // Seizing fills Dep, sets IndiceDep to the kind of move, gathers what follows in ListT1 and
    // ListT2, then calls DebutPorte. MouseMoveDep reads IndiceDep to know how to cast Dep.Objet
    // and the contents of ListT1, so these must be set together.
    const TPoint p = Grille(x, y, 0);
    TObjetDep& d = Dep;
    TSchema& s = Sch();
    // A symbol is carried from press to press, not with a button held: IndiceDep 60 with First()
    // false means one is in hand. The right button alone then turns it, the left button alone puts
    // it down, and other combinations leave it as it is.
    if (IndiceDep == 60 && !First()) {
        auto* sym = static_cast<TSymbole*>(d.Objet);
        if (shift == ssDroit) {
            // The turn is made about p, so a move not yet applied is caught up first; otherwise
            // the symbol would turn about a point it has not been carried to.
            if (p != Nw)
                MouseMoveDep(shift, x, y);
            EffacerFantome();
            // The attached ends turn with the symbol about the same point.
            sym->Tourner(p, 90);
            // For a symbol ListT1 holds TDeleteF records, not wires. A2 is the end that goes with
            // the symbol, and AutoConnect says that A1 goes with it too.
            for (int i = 0; i < ListT1.Count(); ++i) {
                auto* r = ListT1.Objet<TDeleteF>(i);
                TournerPoint(r->F->A2, p, 90);
                if (r->AutoConnect)
                    TournerPoint(r->F->A1, p, 90);
            }
            for (int i = 0; i < ListT2.Count(); ++i) {
                auto* e = ListT2.Objet<TEntreBus>(i);
                // The turn is worked out on a copy and handed over as a displacement: if it takes
                // A1 from (120,100) to (100,80), DeplacerA1 receives (-20,-20).
                TPoint a = e->A1;
                TournerPoint(a, p, 90);
                e->DeplacerA1(Moins(a, e->A1));
            }
            MontrerPorte();
        } else if (shift == ssGauche) {
            // A refused place changes nothing: the symbol stays in hand, and can be moved on and
            // put down elsewhere.
            if (Option.Sym.Juxta && s.ListS.JuxtaSymbole(*sym)) {
                ::Buzzer("Juxtaposition du symbole");
                return;
            }
            FinPorte();
            // The records in ListT1 were made by the wire search and are freed here, whereas
            // ListT2 points at the document's own bus entries and is only emptied.
            ListT1.FreeObjetPointe();
            ListT2.Clear();
            Valide() = false;
            First() = true;
            IndiceDep = 0;
            d = {};
        }
        return;
    }
    // The left bit is enough to count as a left press, even with other buttons or keys; everything
    // else searches in the right button's order.
    const bool gauche = shift & ssGauche;
    const TTrouve t = gauche ? Chercher(ordre_recherche::DeplacerGauche, p, {x, y})
                             : Chercher(ordre_recherche::DeplacerDroit, p, {x, y});
    if (!t) {
        RienSousLaSouris(shift);
        return;
    }
    // The text of a drawing moves with the left button alone, which is why MouseMoveSup gives no
    // right button hint over it.
    if (!gauche && t.Quoi == TRecherche::DessinDat && t.Code == ptext) {
        ::Buzzer("Bouton non actif actuellement");
        return;
    }
    // The last field, Droit, keeps the button of the press for the whole drag: MouseMoveDep reads
    // it to move a drawing whole instead of by one side or end.
    d = {t.Objet, t.Code, !gauche};
    // Nw is the last point already applied to the objects; each step moves them by the difference
    // between the mouse and Nw.
    Nw = p;
    Old = p;
    ListT1.Clear();
    ListT2.Clear();
    const int32_t folio = s.Dive.FActif;
    switch (t.Quoi) {
    case TRecherche::Fil:
    case TRecherche::Bus: {
        auto* f = static_cast<TFilBus*>(t.Objet);
        const bool estFil = t.Quoi == TRecherche::Fil;
        // Seized between its ends, a wire or bus moves whole and pulls along what touches either
        // end. Seized by an end, only that end moves, with what meets it there.
        if (t.Code == pEntre) {
            IndiceDep = estFil ? 10 : 40;
            if (estFil)
                s.ListF.ChercherFilSur2Bout(*f, ListT1);
            else
                s.ListF.ChercherBusSur2Bout(*f, ListT1);
        } else {
            // The drag of an end writes A2 only, so a wire seized by its first end is reversed
            // beforehand. The search on the next lines then starts from the right point, f->A2.
            if (t.Code == pBout1)
                f->Permutter();
            IndiceDep = estFil ? 11 : 41;
            if (estFil)
                s.ListF.ChercherFilSur1Point(folio, f, ListT1, f->A2);
            else
                s.ListF.ChercherBusSur1Point(folio, f, ListT1, f->A2);
        }
        break;
    }
    case TRecherche::Jonction:
    case TRecherche::Label: {
        IndiceDep = t.Quoi == TRecherche::Jonction ? 20 : 30;
        const TPoint pos = static_cast<TCustomPFPosition*>(t.Objet)->GetPosition();
        // The wires ending on the junction or label follow it. MouseMoveDep moves their A2, so the
        // search is relied on to leave the end at this point there.
        s.ListF.ChercherFilSur1Point(folio, nullptr, ListT1, pos);
        break;
    }
    case TRecherche::EntreBus: IndiceDep = t.Code == pBout1 ? 51 : t.Code == pBout2 ? 52 : 50; break;
    case TRecherche::SymboleSansChamp: {
        // Only a plain left press seizes a symbol.
        if (shift != ssGauche) {
            d = {};
            return;
        }
        auto* sym = static_cast<TSymbole*>(t.Objet);
        IndiceDep = 60;
        First() = false;
        Valide() = true;
        s.ListF.ChercherFilSurSymbole(*sym, ListT1);
        s.ListE.ChercherEntreBusSurSymbole(*sym, ListT2);
        DebutPorte();
        return;
    }
    case TRecherche::NumBroche: IndiceDep = 61; d.Code = 1; break;
    case TRecherche::NomBroche: IndiceDep = 62; d.Code = 2; break;
    // A field is moved through its symbol: Dep keeps the symbol as the object and the field's
    // index in Champ as the code.
    case TRecherche::Champ: IndiceDep = 70; d.Code = static_cast<uint8_t>(t.Champ); d.Objet = t.Symbole; break;
    case TRecherche::Texte:
    case TRecherche::TexteCartouche: IndiceDep = 100; break;
    case TRecherche::ZoneTexte: IndiceDep = 140; break;
    case TRecherche::Logo:
    case TRecherche::LogoCartouche: IndiceDep = 130; break;
    case TRecherche::DessinDst:
    case TRecherche::DessinDstCartouche: {
        auto* dst = static_cast<TDessinDsT*>(t.Objet);
        IndiceDep = dst->Tipe == lign ? 111 : 110;
        // As for a wire, the end seized must be A2, the one the drag writes. A right press moves
        // the line whole and needs no reversal.
        if (dst->Tipe == lign && t.Code == pBout1 && gauche)
            dst->Permutter();
        break;
    }
    case TRecherche::DessinDat: {
        auto* dat = static_cast<TDessinDaT*>(t.Objet);
        // The text is looked at first, since it moves alone whatever the type of drawing. Both
        // ends of an arrow have an index of their own, 122 for A1 and 123 for A2, so it is never
        // reversed here.
        if (t.Code == ptext)
            IndiceDep = 120;
        else if (dat->Tipe == fct)
            IndiceDep = 121;
        else if (dat->Tipe == flI)
            IndiceDep = 125;
        else
            IndiceDep = t.Code == pBout1 ? 122 : t.Code == pBout2 ? 123 : 124;
        break;
    }
    default: d = {}; return;
    }
    Valide() = true;
    DebutPorte();
}

// Applies one step of the move under way to the document's objects themselves, between taking the
// ghost off and showing it again. With nothing held it only updates the cursor and hints, 0xFF
// telling MouseMoveSup that the move tool is asking.
void TChild::MouseMoveDep(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    if (!Valide()) {
        MouseMoveSup(0xFF, x, y);
        return;
    }
    if (p == Nw)
        return;
    // The step counts from the last point applied, not from the press: from Nw (100,100), a mouse
    // at (150,100) gives (50,0), and the next one at (175,100) gives (25,0). Counting from the
    // press would add the first part twice.
    const TPoint delta = Moins(p, Nw);
    TObjetDep& d = Dep;
    const bool tenu = shift & (ssGauche | ssDroit);
    // The ghost goes before anything moves and comes back after, whatever
    // the step did.
    EffacerFantome();
    // A destructor does the showing because several cases below return early when the button is no
    // longer held, and the ghost taken off above must come back then too.
    struct Remontrer {
        TChild& w;
        ~Remontrer() { w.MontrerPorte(); }
    } remontrer{*this};
    // One absolute point suits followers that all meet at the point being dragged. ListT1 must
    // hold wires or buses here, which is so for every index but 60.
    auto suiveursA2 = [&](TPoint a) {
        for (int i = 0; i < ListT1.Count(); ++i)
            ListT1.Objet<TFilBus>(i)->A2 = a;
    };
    switch (IndiceDep) {
    case 60: {
        static_cast<TSymbole*>(d.Objet)->Deplacer(delta);
        for (int i = 0; i < ListT1.Count(); ++i) {
            auto* r = ListT1.Objet<TDeleteF>(i);
            r->F->A2 = Plus(r->F->A2, delta);
            if (r->AutoConnect)
                r->F->A1 = Plus(r->F->A1, delta);
        }
        for (int i = 0; i < ListT2.Count(); ++i)
            ListT2.Objet<TEntreBus>(i)->DeplacerA1(delta);
        break;
    }
    case 10:
    case 40:
        if (!tenu)
            return;
        static_cast<TFilBus*>(d.Objet)->Deplacer(delta);
        // The followers here touch two different ends, so each is shifted by the step; giving them
        // all the same point would gather them at one end.
        for (int i = 0; i < ListT1.Count(); ++i)
            ListT1.Objet<TFilBus>(i)->A2 = Plus(ListT1.Objet<TFilBus>(i)->A2, delta);
        break;
    case 11:
    case 41:
        if (!tenu)
            return;
        static_cast<TFilBus*>(d.Objet)->A2 = p;
        suiveursA2(p);
        break;
    case 20:
    case 30:
        if (!tenu)
            return;
        static_cast<TCustomPFPosition*>(d.Objet)->SetPosition(p);
        suiveursA2(p);
        break;
    case 50: static_cast<TEntreBus*>(d.Objet)->Deplacer(delta); break;
    case 51: static_cast<TEntreBus*>(d.Objet)->DeplacerA1(delta); break;
    case 52: static_cast<TEntreBus*>(d.Objet)->DeplacerA2(delta); break;
    case 61:
    case 62: {
        // A step refused here leaves Nw alone, so the distance is not lost: the next step made
        // with the left button down covers it as well.
        if (!(shift & ssGauche))
            return;
        auto* b = static_cast<TBroche*>(d.Objet);
        TPoint& pos = IndiceDep == 61 ? b->PosNum : b->PosNom;
        pos = Plus(pos, delta);
        break;
    }
    case 70: {
        auto* sym = static_cast<TSymbole*>(d.Objet);
        sym->Champ.at(d.Code).Pos = Plus(sym->Champ.at(d.Code).Pos, delta);
        break;
    }
    case 100:
    case 130:
    case 140: static_cast<TVisible*>(d.Objet)->Deplacer(delta); break;
    case 110:
    case 111: {
        auto* dst = static_cast<TDessinDsT*>(d.Objet);
        // A right press moves the shape whole, as does a line seized between its ends. Otherwise a
        // line has its seized end in A2 since the press, and a rectangle moves the side or corner
        // named by the code.
        if (d.Droit || (IndiceDep == 111 && d.Code == pEntre))
            dst->Deplacer(delta);
        else if (IndiceDep == 111)
            dst->A2 = p;
        else if (EstDessinRectangle(d.Code))
            DeplacerCoteOuAngle(dst->A1, dst->A2, d.Code, p);
        break;
    }
    case 120: static_cast<TDessinDaT*>(d.Objet)->PosT = Plus(static_cast<TDessinDaT*>(d.Objet)->PosT, delta); break;
    case 121:
    case 122:
    case 123:
    case 124:
    case 125: {
        auto* dat = static_cast<TDessinDaT*>(d.Objet);
        // Indices 124 and 125, an arrow seized between its ends and a current, move whole with
        // either button; the others do so only after a right press.
        if (IndiceDep >= 124 || d.Droit)
            dat->Deplacer(delta);
        else if (IndiceDep == 122)
            dat->A1 = p;
        else if (IndiceDep == 123)
            dat->A2 = p;
        else if (EstDessinRectangle(d.Code))
            DeplacerCoteOuAngle(dat->A1, dat->A2, d.Code, p);
        break;
    }
    default: return;
    }
    // Reached only when the step was applied, so that Nw keeps matching where the objects stand.
    Nw = p;
}

// The release ends every move but that of a symbol, which stays in hand until a left press puts it
// down in MouseDownDep.
void TChild::MouseUpDep(uint8_t, int32_t, int32_t)
{
    if (!Valide() || IndiceDep == 60)
        return;
    TObjetDep& d = Dep;
    // The ghost draws the objects as they stand when it is drawn, so it goes before Ordonner()
    // changes them.
    EffacerFantome();
    if (IndiceDep == 110 || IndiceDep == 111)
        static_cast<TDessinDsT*>(d.Objet)->Ordonner();
    else if (IndiceDep >= 121 && IndiceDep <= 125)
        static_cast<TDessinDaT*>(d.Objet)->Ordonner();
    FinPorte();
    ListT1.Clear();
    ListT2.Clear();
    Valide() = false;
    d = {};
}

// Lists in Porte what moves, notes the same pointers in Caches so that the paint leaves them out,
// then paints once and shows the ghost. The objects stay in the document's lists; Porte and Caches
// only point at them.
void TChild::DebutPorte()
{
    TUndo& p = Porte;
    p.ClearList();
    const TObjetDep& d = Dep;
    switch (IndiceDep) {
    case 60:
        p.ListS.Add(d.Objet);
        // The wire inside the record is what gets drawn, so it is listed and not the record.
        for (int i = 0; i < ListT1.Count(); ++i)
            p.ListF.Add(ListT1.Objet<TDeleteF>(i)->F);
        for (int i = 0; i < ListT2.Count(); ++i)
            p.ListE.Add(ListT2.Items(i));
        break;
    case 10:
    case 11:
    case 40:
    case 41:
        p.ListF.Add(d.Objet);
        p.ListF.Ajouter(ListT1);
        break;
    case 20:
    case 30:
        (IndiceDep == 20 ? p.ListJ : p.ListLa).Add(d.Objet);
        p.ListF.Ajouter(ListT1);
        break;
    case 50:
    case 51:
    case 52: p.ListE.Add(d.Objet); break;
    case 61:
    case 62:
        // A pin's text belongs to its symbol: the symbol is carried.
        for (int i = 0; i < Sch().ListS.Count(); ++i)
            if (Sch().ListS.Symbole(i)->LBr.IndexOf(d.Objet) >= 0)
                p.ListS.Add(Sch().ListS.Items(i));
        break;
    case 70: p.ListS.Add(d.Objet); break;
    // The index does not tell a text of the sheet from one of a title block: what the document's
    // list does not hold is taken to belong to a title block. Pictures and drawings without text
    // are sorted the same way.
    case 100: (Sch().ListT.IndexOf(d.Objet) >= 0 ? p.ListT : p.LCartTex).Add(d.Objet); break;
    case 140: p.ListZt.Add(d.Objet); break;
    case 130: (Sch().ListLo.IndexOf(d.Objet) >= 0 ? p.ListLo : p.LCartLog).Add(d.Objet); break;
    case 110:
    case 111: (Sch().ListDst.IndexOf(d.Objet) >= 0 ? p.ListDst : p.LCartDst).Add(d.Objet); break;
    // What is left is the drawings with text, indices 120 to 125.
    default: p.ListDat.Add(d.Objet); break;
    }
    Caches.clear();
    // Every list of Porte that the ghost draws has to be named here: an object missing from Caches
    // would stay painted at its old place while its ghost moves.
    for (const TListObjetV* l : {&p.ListS, &p.ListF, &p.ListJ, &p.ListLa, &p.ListE, &p.ListT, &p.ListDst, &p.ListDat,
                                 &p.ListLo, &p.ListZt, &p.LCartLog, &p.LCartTex, &p.LCartDst})
        for (int i = 0; i < l->Count(); ++i)
            Caches.insert(l->Items(i));
    // One paint without what moves; from now on each step is its ghost only.
    Rafraichir();
    MontrerPorte();
}

// Does nothing while Caches is empty, that is, while nothing is carried. The drawing function
// reads Porte each time it runs, so it follows the objects without a copy of them.
void TChild::MontrerPorte()
{
    if (Caches.empty())
        return;
    AfficherFantome([this] {
        const TUndo& p = Porte;
        DessinerListe(&p.ListLo, &p.ListS, &p.ListF, &p.ListE, &p.ListJ, &p.ListLa, &p.ListDst, &p.ListDat, &p.ListT,
                      &p.ListZt, mdFantome);
        // Title block objects are drawn by a second call, apart from those of the sheet; only
        // pictures, drawings without text and texts exist there.
        DessinerListe(&p.LCartLog, nullptr, nullptr, nullptr, nullptr, nullptr, &p.LCartDst, nullptr, &p.LCartTex,
                      nullptr, mdFantome);
    });
}

// The reverse of DebutPorte. Caches is emptied before the paint, or what has just been put down
// would be missing from it.
void TChild::FinPorte()
{
    if (Caches.empty())
        return;
    EffacerFantome();
    Porte.ClearList();
    Caches.clear();
    Rafraichir();
}

// ---------------------------------------------------------------- delete

bool TChild::OK(const std::string& description)
{
    // With confirmation turned off in the options nothing is asked here, but the question about a
    // net on several sheets is still put by MouseDownSup.
    if (!Option.ConfirmerDelete)
        return true;
    return platform::QuestionOuiNon("Supprimer " + description + " ?");
}

// Adds to fils the document's wires belonging to the net of fil, and to jonctions the junctions
// lying on them. Nothing is removed: both lists point at objects the document keeps.
void TChild::ChercherReseauFil(const TFilBus& fil, TListObjet& fils, TListObjet& jonctions)
{
    TSchema& s = Sch();
    {
        // Nets cross sheets through labels, power names and bus entries:
        // the search runs over the whole document.
        TListRech recherche;
        recherche.Init(s.ListS, s.ListF, s.ListE, s.ListLa, s.ListJ);
        TListObjet trouves;
        recherche.ChercherReseauFil(&fil, trouves);
        // The search's own zero-length wires die with it: only the
        // document's wires are kept.
        for (int i = 0; i < trouves.Count(); ++i)
            if (s.ListF.IndexOf(trouves.Items(i)) >= 0)
                fils.Add(trouves.Items(i));
    }
    // The junction search is a method of a wire list, so the wires are lent to a temporary one,
    // emptied again before it goes out of scope.
    TListFBu l;
    l.Ajouter(fils);
    l.ChercherJonctionSurLesFil(s.ListJ, jonctions);
    l.Clear();
}

// The way every deletion takes out of the document: the selection goes into a new undo record,
// then whatever still points at it is dropped. It returns false, with nothing changed, when the
// document owns none of the selection.
bool TChild::SupprimerDansUndo(const TUndo& selection)
{
    TSchema& s = Sch();
    // Only what the document still owns counts: an empty deletion opens no
    // record, so it never pushes the oldest kept deletion out of the ring.
    bool quelque = false;
    auto dans = [&](const TListObjetV& l, const TListObjet& doc) {
        for (int i = 0; i < l.Count() && !quelque; ++i)
            quelque = doc.IndexOf(l.Items(i)) >= 0;
    };
    dans(selection.ListS, s.ListS);
    dans(selection.ListF, s.ListF);
    dans(selection.ListJ, s.ListJ);
    dans(selection.ListLa, s.ListLa);
    dans(selection.ListE, s.ListE);
    dans(selection.ListT, s.ListT);
    dans(selection.ListDst, s.ListDst);
    dans(selection.ListDat, s.ListDat);
    dans(selection.ListLo, s.ListLo);
    dans(selection.ListZt, s.ListZt);
    // Title block objects belong to their sheet and not to the document's lists, so the sheets are
    // gone through until one owner is found.
    for (int f = 0; f < s.ListFo.Count() && !quelque; ++f) {
        const TFolio* fo = s.GetFolio(f);
        dans(selection.LCartLog, fo->LCartoucheLog);
        dans(selection.LCartTex, fo->LCartoucheTex);
        dans(selection.LCartDst, fo->LCartoucheDst);
    }
    if (!quelque)
        return false;
    TUndo& r = Undo.ValiderUndo(uAutre);
    r.Prendre(s, selection);
    // Nothing the window shows or searches may keep pointing at them.
    RetirerDesBrilles([&r](const TObject* o) { return r.Contient(o); });
    LFil.Clear();
    LJon.Clear();
    LLab.Clear();
    // The objects live on in the record, but no longer in the document, so the window must forget
    // this one as well.
    if (r.Contient(ObjetNiveau))
        ObjetNiveau = nullptr;
    Rafraichir();
    FichierSale();
    RafraichirPalette(m_sch.get());
    return true;
}

// Deletes what lies under the mouse, once confirmed. The button sets the extent: for a wire or
// bus, left takes the segment and right the whole net; for a symbol, left takes the attached wires
// and bus entries too and right leaves them.
void TChild::MouseDownSup(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    TSchema& s = Sch();
    const bool gauche = shift & ssGauche;
    const auto& ordre = ordre_recherche::Supprimer;
    size_t debut = 0;
    while (debut < ordre.size()) {
        const TTrouve t = Chercher(std::span(ordre).subspan(debut), p, {x, y});
        if (!t)
            break;
        // The next search starts after the kind just found: found at index 2 of the order, debut
        // becomes 3. A refused object's kind is thus not offered again, and the loop moves towards
        // its end.
        for (size_t k = debut; k < ordre.size(); ++k)
            if (ordre[k] == t.Quoi)
                debut = k + 1;
        TUndo sel;
        std::string description;
        switch (t.Quoi) {
        case TRecherche::ZoneTexte: description = "la zone de texte"; sel.ListZt.Add(t.Objet); break;
        case TRecherche::Texte: description = "le texte"; sel.ListT.Add(t.Objet); break;
        case TRecherche::DessinDat: description = "le dessin"; sel.ListDat.Add(t.Objet); break;
        case TRecherche::DessinDst: description = "le dessin"; sel.ListDst.Add(t.Objet); break;
        case TRecherche::Label: description = "le label"; sel.ListLa.Add(t.Objet); break;
        case TRecherche::Jonction: description = "la jonction"; sel.ListJ.Add(t.Objet); break;
        case TRecherche::EntreBus: description = "l'entrée de bus"; sel.ListE.Add(t.Objet); break;
        // For buses, wires and symbols the selection is left empty here, since it depends on the
        // button; it is filled after the confirmation.
        case TRecherche::Bus: description = "le bus"; break;
        case TRecherche::Fil: description = "le fil"; break;
        case TRecherche::SymboleSansChamp: {
            const auto* sym = static_cast<const TSymbole*>(t.Objet);
            // With "R1" and "10k" in these two fields, the question reads "Supprimer R1 (10k) ?".
            description = sym->Champ[1].Text + " (" + sym->Champ[2].Text + ")";
            break;
        }
        case TRecherche::Logo: description = "l'image"; sel.ListLo.Add(t.Objet); break;
        case TRecherche::TexteCartouche: description = "le texte (cartouche)"; sel.LCartTex.Add(t.Objet); break;
        case TRecherche::DessinDstCartouche: description = "le dessin (cartouche)"; sel.LCartDst.Add(t.Objet); break;
        case TRecherche::LogoCartouche: description = "l'image (cartouche)"; sel.LCartLog.Add(t.Objet); break;
        default: break;
        }
        if (!OK(description)) {
            // Refusing a text zone or a picture goes on to the kinds after it in the order, so an
            // object it covers can still be reached. Any other refusal ends the press.
            if (t.Quoi == TRecherche::ZoneTexte || t.Quoi == TRecherche::Logo)
                continue;
            return;
        }
        if (t.Quoi == TRecherche::Fil || t.Quoi == TRecherche::Bus) {
            auto* f = static_cast<TFilBus*>(t.Objet);
            if (gauche) {
                // The junctions on the segment are judged once it is gone.
                sel.ListF.Add(f);
                f->LabelSurLeFil(s.ListLa, sel.ListLa);
                // The junctions are gathered while the segment is still at hand, but JonctionUtile
                // is only asked after the deletion, when the segment no longer counts among the
                // document's wires.
                TListFBu seul;
                seul.Add(f);
                TListObjet jonctions;
                seul.ChercherJonctionSurLesFil(s.ListJ, jonctions);
                seul.Clear();
                if (!SupprimerDansUndo(sel))
                    return;
                TUndo inutiles;
                for (int i = 0; i < jonctions.Count(); ++i) {
                    auto* j = jonctions.Objet<TJonction>(i);
                    if (!s.ListF.JonctionUtile(j->GetPosition(), j->Folio))
                        inutiles.ListJ.Add(j);
                }
                // The junctions left without use join the record SupprimerDansUndo has just
                // opened, so a single undo brings them back with the segment. The paint made there
                // still showed them, hence another one below.
                Undo.Record(1).Prendre(s, inutiles);
                RetirerDesBrilles([&inutiles](const TObject* o) { return inutiles.ListJ.IndexOf(o) >= 0; });
                Rafraichir();
                return;
            }
            ChercherReseauFil(*f, sel.ListF, sel.ListJ);
            TListFBu fils;
            fils.Ajouter(sel.ListF);
            // The net was searched over the whole document, so it may reach sheets that are not
            // visible; the user is asked before those are touched. Answering no leaves everything
            // in place, as sel only points at the objects.
            const bool unFolio = fils.FilSurMemeFeuille();
            fils.Clear();
            if (!unFolio && !platform::QuestionOuiNon(
                                "Ce réseau s'étend sur sur plusieurs folios.\nEtes vous sur de vouloir poursuivre ?"))
                return;
            for (int i = 0; i < sel.ListF.Count(); ++i)
                sel.ListF.Objet<TFilBus>(i)->LabelSurLeFil(s.ListLa, sel.ListLa);
        } else if (t.Quoi == TRecherche::SymboleSansChamp) {
            auto* sym = static_cast<TSymbole*>(t.Objet);
            sel.ListS.Add(sym);
            if (gauche) {
                TListObjet enregistrements;
                s.ListF.ChercherFilSurSymbole(*sym, enregistrements);
                for (int i = 0; i < enregistrements.Count(); ++i)
                    sel.ListF.Add(enregistrements.Objet<TDeleteF>(i)->F);
                // Only the search's records are freed; the wires they named are in sel.ListF and
                // still belong to the document.
                enregistrements.FreeObjetPointe();
                s.ListE.ChercherEntreBusSurSymbole(*sym, sel.ListE);
            }
        }
        SupprimerDansUndo(sel);
        return;
    }
    // Reached when nothing was found, or when the zones and pictures found were refused and
    // nothing else lay beneath.
    RienSousLaSouris(shift);
}

// The cursor over an object found by the move, modify or delete search: the
// part under the mouse (an end, a corner, a side, a text) has its own.
int CurseurSurvol(const TTrouve& t)
{
    const bool bout = t.Code == pBout1 || t.Code == pBout2;
    switch (t.Quoi) {
    case TRecherche::ZoneTexte: return crZoneTexte;
    case TRecherche::Texte: return crTexte;
    case TRecherche::TexteCartouche: return crCarTexte;
    case TRecherche::NumBroche: return crBrocheNum;
    case TRecherche::NomBroche: return crBrocheNom;
    case TRecherche::Label: return crLabel;
    case TRecherche::Jonction: return crJonction;
    case TRecherche::EntreBus: return bout ? crEntreBusA : crEntreBus;
    case TRecherche::Bus: return bout ? crBusAngle : crBus;
    case TRecherche::Fil: return bout ? crFilAngle : crFil;
    case TRecherche::Champ: return crChamp;
    case TRecherche::SymboleSansChamp:
    case TRecherche::SymboleAvecChamp: return crSymbole;
    case TRecherche::Logo: return crImage;
    case TRecherche::LogoCartouche: return crCarLogo;
    case TRecherche::DessinDat: {
        const auto* d = static_cast<const TDessinDaT*>(t.Objet);
        // The text is tested before the corners, so that its code is never compared with angle1;
        // past it, a code from angle1 up is a corner and a lower one a side.
        if (d->Tipe == fct)
            return t.Code == ptext ? crDatFctTe : t.Code >= angle1 ? crDatFctAn : crDatFctLi;
        if (d->Tipe == flV)
            return t.Code == ptext ? crDatUTe : t.Code == pEntre ? crDatU : crDatUAn;
        return t.Code == ptext ? crDatITe : crDatI;
    }
    case TRecherche::DessinDst:
    case TRecherche::DessinDstCartouche: {
        const auto* d = static_cast<const TDessinDsT*>(t.Objet);
        const bool car = t.Quoi == TRecherche::DessinDstCartouche;
        if (d->Tipe == lign)
            return t.Code == pEntre ? (car ? crDstCarLi : crDstLi) : (car ? crDstCarLiAn : crDstLiAn);
        const bool angle = t.Code >= angle1;
        if (d->Tipe == rectA)
            return angle ? (car ? crDstCarRaAn : crDstRaAn) : (car ? crDstCarRaLi : crDstRaLi);
        return angle ? (car ? crDstCarReAn : crDstReAn) : (car ? crDstCarReLi : crDstReLi);
    }
    default: return 0;
    }
}

// The hover of the move tool (shift 0xFF) and of the delete tool: the cursor
// and the hints of the object under the mouse.
void TChild::MouseMoveSup(uint8_t shift, int32_t x, int32_t y)
{
    const bool deplacer = shift == 0xFF;
    const TPoint p = Grille(x, y, 0);
    // The move tool searches in the left button's order, so the cursor and hints describe what a
    // left press would find; a right press searches in its own order.
    const TTrouve t = deplacer ? Chercher(ordre_recherche::DeplacerGauche, p, {x, y})
                               : Chercher(ordre_recherche::Supprimer, p, {x, y});
    if (!t) {
        Curseur(0);
        if (deplacer)
            InfoMode("", "", "");
        else
            ::Info("");
        return;
    }
    const int curseur = CurseurSurvol(t);
    // The hints for the left button, the right button and the way out, in the order InfoMode takes
    // them.
    std::string bg = deplacer ? "Déplacer" : "", bd, esc;
    switch (t.Quoi) {
    case TRecherche::ZoneTexte: esc = deplacer ? "Fin" : ""; break;
    case TRecherche::SymboleSansChamp:
        if (deplacer) {
            // Both stages are announced at once, because MouseMoveDep no longer comes here while a
            // symbol is held. The right button only turns a symbol in hand; it does not seize one.
            bg = "Saisir/Poser";
            bd = "Tourner de 90°";
        }
        break;
    case TRecherche::Logo:
    case TRecherche::LogoCartouche: esc = deplacer ? "Fin" : ""; break;
    case TRecherche::DessinDat: {
        const auto* d = static_cast<const TDessinDaT*>(t.Objet);
        if (deplacer) {
            if (t.Code == ptext)
                bg = "Déplacer le texte";
            else if (d->Tipe == fct)
                bg = t.Code >= angle1 ? "Déplacer l'angle" : "Déplacer le coté";
            else if (d->Tipe == flV)
                bg = t.Code == pEntre ? "Déplacer la flèche" : "Déplacer l'angle";
            else
                bg = "Déplacer le courant";
            if (t.Code != ptext && d->Tipe != flV)
                bd = "Déplacer tout";
        }
        break;
    }
    case TRecherche::DessinDst:
    case TRecherche::DessinDstCartouche: {
        const auto* d = static_cast<const TDessinDsT*>(t.Objet);
        if (deplacer) {
            if (d->Tipe == lign)
                bg = t.Code == pEntre ? "Déplacer la ligne" : "Déplacer l'angle";
            else
                bg = t.Code >= angle1 ? "Déplacer l'angle" : "Déplacer le coté";
            bd = "Déplacer tout";
        }
        break;
    }
    default: break;
    }
    Curseur(curseur);
    if (deplacer) {
        InfoMode(bg, bd, esc);
        return;
    }
    switch (t.Quoi) {
    case TRecherche::Label:
    case TRecherche::Jonction:
    case TRecherche::EntreBus: InfoMode("Supprimer", "", "Fin"); break;
    // These hints must match what MouseDownSup does with each button, here and for the wires and
    // symbols below.
    case TRecherche::Bus: InfoMode("Supprimer le segment", "Supprimer le bus entier", "Fin"); break;
    case TRecherche::Fil: InfoMode("Supprimer le segment", "Supprimer le fil entier", "Fin"); break;
    case TRecherche::SymboleSansChamp: InfoMode("Supprimer aussi les fils", "Garder les fils", "Fin"); break;
    default: break;
    }
}

// ---------------------------------------------------------------- undo

void TChild::Btn_Undo()
{
    // The delete tool stays chosen across undos; only an open operation (a
    // held symbol) must end first.
    if (!Undo.Disponible || (OperationOuverte() && !TerminerPourCommande()))
        return;
    // Deletions given back past a bound of the file are refused, the record kept.
    if (const int a = Undo.IndexUndo; a >= 1 && a <= Undo.Taille && Undo.Record(a).Valide) {
        // What the record would give back is added up before anything is restored. If
        // CaracteresTextes gives 40 for the symbols and 15 for the texts, with nothing in the
        // other lists, the check is made on 55 characters. Pictures of the sheets and of the title
        // blocks count together.
        const TUndo& r = Undo.Record(a);
        int64_t caracteres = 0;
        for (const TListObjet* l : {&r.ListS, &r.ListLa, &r.ListE, &r.ListT, &r.ListDat, &r.ListZt, &r.LCartTex})
            caracteres += CaracteresTextes(*l);
        if (!AjoutAdmis(Sch().DepassementBorne({.Symboles = r.ListS.Count(),
                                                .Logos = r.ListLo.Count() + r.LCartLog.Count(),
                                                .Caracteres = caracteres})))
            return;
    }
    // Annuler picks the record, and the function passed to it puts that record's objects back into
    // the document.
    Undo.Annuler([this](TUndo& r) { return r.Retablir(Sch()); });
    Rafraichir();
    // The document changed, as by any other command.
    FichierSale();
    RafraichirPalette(m_sch.get());
}
