// The tools that connect: wires (cut at the symbols they cross, with their
// junctions), buses, junctions, net labels and bus entries with their
// repetition key. Every document change repaints the area in full, so the
// buffer always equals what a fresh paint gives and the tool's ghost is put
// back on top of it.
#include <QDialog>
#include <climits>

#include "editing/BorneDocument.h"
#include "editing/TamponDessin.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Child1OutilsClic.h"
#include "schematic/editor/CurseursDR.h"
#include "schematic/editor/Dial117.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/dial103.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

// The two ends of a leg, small enough to be copied by value into the ghost's drawing closure.
struct TTrait {
    TPoint A, B;
};

} // namespace

// When ExecuterDialogue is set it answers in place of the modal loop. Callers compare the result
// with QDialog::Accepted, so it must return the same codes as exec().
int TChild::ExecuterDlg(QDialog& d)
{
    return ExecuterDialogue ? ExecuterDialogue(d) : d.exec();
}

// ---------------------------------------------------------------- wires

namespace {

// The closure holds copies of the ends, type and sheet, never references to f1 or f2: the tools go
// on changing or replacing Fil1 and Fil2 while the ghost may still be redrawn. A second leg is
// drawn with the type and sheet of the first.
void MontrerFils(TChild& w, const TFilBus& f1, const TFilBus* f2)
{
    const TFilBus a(f1.A1, f1.A2, f1.Tipe, f1.Folio);
    const TTrait b = f2 ? TTrait{f2->A1, f2->A2} : TTrait{f1.A2, f1.A2};
    const uint8_t tipe = f1.Tipe;
    const int32_t folio = f1.Folio;
    const TTrait ta{a.A1, a.A2};
    const bool deux = f2 != nullptr;
    w.AfficherFantome([&w, ta, b, tipe, folio, deux] {
        w.DessinerFilBus(TFilBus(ta.A, ta.B, tipe, folio), mdFantome);
        if (deux)
            w.DessinerFilBus(TFilBus(b.A, b.B, tipe, folio), mdFantome);
    });
}

} // namespace

// The first press opens two zero-length legs. Each later press either ends the wire on a pin, wire
// or junction, placing both legs, or, in empty space, places the first leg only and goes on from
// the corner.
void TChild::MouseDownNewFi(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicOutilTraceSchema(*this, shift, [this] { FinFil(); }))
        return;
    const TPoint p = Grille(x, y, 0);
    // A press without a move to the point first (keyboard-driven pointers)
    // still ends the legs where the press is.
    if (!First() && Fil2 && Fil2->A2 != p)
        MouseMoveNewFi(0, x, y);
    Valide() = true;
    Nw = p;
    int32_t index = -1;
    const bool broche = ChercherBroche(p, false, index) != nullptr;
    uint8_t code = 0;
    const bool connexion = ChercherFil(p, code) != nullptr || ChercherJonction(p) != nullptr;
    const int32_t n = CompterFil_Bout(p);
    // The ends are counted before the new legs are placed. One end alone (n = 1) is simply
    // prolonged; in the middle of a wire (n = 0) or where two ends already meet (n = 2) the new
    // wire makes a branch, which needs a junction. A pin never gets one.
    const bool jonction = !broche && connexion && n != 1;
    const int32_t folio = Sch().Dive.FActif;
    bool place = false;
    if (First()) {
        First() = false;
        Fil1 = std::make_unique<TFilBus>(p, p, fil, folio);
        Fil2 = std::make_unique<TFilBus>(p, p, fil, folio);
        if (jonction)
            PlacerUneJonction(p);
        MontrerFils(*this, *Fil1, Fil2.get());
        if (jonction)
            Rafraichir();
        return;
    }
    // The ghost goes before the document changes, since the closing branch shows no new one and
    // the repaint would otherwise put the old legs back.
    EffacerFantome();
    if (broche || connexion) {
        if (Fil1->A1 != Fil1->A2) {
            // A duplicate is handed over because the callee takes ownership, while Fil1 stays with
            // its unique_ptr.
            PlacerFilCouperParSymbole(static_cast<TFilBus*>(Fil1->Dupliquer()));
            place = true;
        }
        if (Fil2->A1 != Fil2->A2) {
            PlacerFilCouperParSymbole(static_cast<TFilBus*>(Fil2->Dupliquer()));
            place = true;
        }
        First() = true;
        Valide() = false;
        if (jonction)
            PlacerUneJonction(p);
    } else {
        if (Fil1->A1 != Fil1->A2) {
            PlacerFilCouperParSymbole(static_cast<TFilBus*>(Fil1->Dupliquer()));
            place = true;
        }
        // Only the first leg was kept, so both legs restart at the corner and not at the press.
        // With a start at (0,0), a press at (30,20) and a corner at (30,0), the wire (0,0)-(30,0)
        // is placed and the next legs leave from (30,0).
        Fil1->A1 = Fil1->A2;
        Fil2 = std::make_unique<TFilBus>(Fil1->A1, Fil1->A2, fil, folio);
        MontrerFils(*this, *Fil1, Fil2.get());
    }
    // The search for T contacts runs once all the legs are in ListF, so that it sees their cut
    // pieces too. A junction that AddNew refuses has no owner and is deleted here.
    if (place) {
        TListObjet nouvelles;
        Sch().ListF.PlacerJonctionSiFilEnT(folio, Sch().ListJ, nouvelles);
        for (int i = 0; i < nouvelles.Count(); ++i) {
            auto* j = nouvelles.Objet<TJonction>(i);
            if (!Sch().ListJ.AddNew(j))
                delete j;
        }
    }
    Rafraichir();
}

void TChild::MouseMoveNewFi(uint8_t, int32_t x, int32_t y)
{
    Old = Grille(x, y, 0);
    // Nw is the last grid point handled, so the ghost is rebuilt only when the pointer reaches
    // another one. The corner e is the end of the first leg and the start of the second, which
    // keeps them joined.
    if (Valide() && Fil1 && Fil2 && Old != Nw) {
        EffacerFantome();
        TPoint e;
        Ligne90(Fil1->A1, Old, e);
        Fil1->A2 = e;
        Fil2->A1 = e;
        Fil2->A2 = Old;
        MontrerFils(*this, *Fil1, Fil2.get());
        Nw = Old;
    }
    // The cursor announces what a press would do: a wire end that stands alone gives crOK, while a
    // wire's middle or an end shared by two wires gives crJonction, in line with the count made in
    // MouseDownNewFi.
    int32_t index = -1;
    uint8_t code = 0;
    int curseur = 0;
    if (ChercherBroche(Old, false, index))
        curseur = crBroche;
    else if (ChercherJonction(Old))
        curseur = crOK;
    else if (ChercherFil(Old, code))
        curseur = (code == pBout1 || code == pBout2) && CompterFil_Bout(Old) < 2 ? crOK : crJonction;
    Curseur(curseur);
}

// Legs already placed stay in the document. Fil1 and Fil2 stay allocated, and it is Valide() being
// false that stops the moves from drawing them.
void TChild::FinFil()
{
    EffacerFantome();
    First() = true;
    Valide() = false;
}

// Takes ownership of f: it either enters ListF whole, with 0 returned, or is replaced by its
// pieces and deleted, with their number returned. Callers must not use f afterwards.
int32_t TChild::PlacerFilCouperParSymbole(TFilBus* f)
{
    LFil.Clear();
    ListT1.Clear();
    Sch().ListS.CouperFilSiSymbole(*f, ListT1, LFil);
    const int32_t n = LFil.Count();
    if (n == 0) {
        Sch().ListF.Add(f);
        return 0;
    }
    for (int i = 0; i < n; ++i)
        Sch().ListF.Add(LFil.Items(i));
    delete f;
    LFil.Clear();
    ListT1.Clear();
    return n;
}

// Does nothing if the active sheet already has a junction at p, so the wire tool can call it
// without testing. It does not repaint; that is left to the caller.
void TChild::PlacerUneJonction(TPoint p)
{
    int32_t index = -1;
    const int32_t folio = Sch().Dive.FActif;
    if (Sch().ListJ.PointSurJonction(p, index, folio))
        return;
    auto* j = new TJonction(p);
    j->Folio = folio;
    Sch().ListJ.Add(j);
}

// ---------------------------------------------------------------- buses

void TChild::MouseDownNewBu(uint8_t shift, int32_t x, int32_t y)
{
    // A bus has one leg per press and no closing point: pins and wires are not looked at, and the
    // chain goes on until FinBus.
    if (!ClicOutilTraceSchema(*this, shift, [this] { FinBus(); }))
        return;
    Valide() = true;
    Nw = Grille(x, y, 0);
    if (First()) {
        First() = false;
        Fil1 = std::make_unique<TFilBus>(Nw, Nw, bus, Sch().Dive.FActif);
        MontrerFils(*this, *Fil1, nullptr);
        return;
    }
    EffacerFantome();
    // A second press without a move leaves a zero-length leg, which is not added.
    if (Fil1->A1 != Fil1->A2)
        Sch().ListF.Add(Fil1->Dupliquer());
    // The next leg starts from the end of the placed one, which Ligne45 may have set away from the
    // pointer.
    Fil1->A1 = Fil1->A2;
    MontrerFils(*this, *Fil1, nullptr);
    Rafraichir();
}

void TChild::MouseMoveNewBu(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    if (!Valide() || !Fil1 || p == Nw)
        return;
    Nw = p;
    EffacerFantome();
    TPoint e;
    Ligne45(Fil1->A1, Nw, e, EtatCoude());
    Fil1->A2 = e;
    MontrerFils(*this, *Fil1, nullptr);
}

void TChild::FinBus()
{
    EffacerFantome();
    First() = true;
    Valide() = false;
}

// ---------------------------------------------------------------- junctions and labels

void TChild::PlacerJonctionAuPoint(TPoint p)
{
    int32_t index = -1;
    if (ChercherBroche(p, false, index)) {
        platform::MessageAvertissement("Inutile de placer une jonction sur une broche.");
        return;
    }
    // PlacerUneJonction would skip a duplicate silently; testing here lets the user be told.
    if (ChercherJonction(p)) {
        platform::MessageAvertissement("Il y a déja une jonction ici.");
        return;
    }
    PlacerUneJonction(p);
    Rafraichir();
}

void TChild::MouseDownNewJo(uint8_t shift, int32_t x, int32_t y)
{
    if (PressionGaucheSinonMenu(shift))
        PlacerJonctionAuPoint(Grille(x, y, 0));
}

void TChild::MouseMoveNewJo(uint8_t, int32_t x, int32_t y)
{
    uint8_t code = 0;
    Curseur(ChercherFil(Grille(x, y, 2), code) ? crOK : 0);
}

void TChild::MouseDownNewLa(uint8_t shift, int32_t x, int32_t y)
{
    if (PressionGaucheSinonMenu(shift))
        PlacerUnLabel(Grille(x, y, 0));
}

// The point is checked before the dialog opens, so no text is typed for a place that would be
// refused. OldNameLabel changes only once a label is accepted, and is offered as the next one's
// text.
void TChild::PlacerUnLabel(TPoint p)
{
    const int32_t folio = Sch().Dive.FActif;
    if (Sch().ListLa.PointSurLabel(p, folio)) {
        platform::MessageAvertissement("Il y a déja un label ici.");
        return;
    }
    if (Sch().ListF.CroisementFilAuPoint(p, Sch().ListJ, folio)) {
        platform::MessageAvertissement("Il y a un croisement de fil ici.");
        return;
    }
    auto l = std::make_unique<TLabele>(p, OldNameLabel, la_sim, 400);
    l->Police.Color = Option.Couleur[coLabel];
    TDlg103 dlg(*l, this);
    // The limit is tested after the dialog because it depends on the characters typed. On cancel
    // or refusal the unique_ptr frees the label.
    if (ExecuterDlg(dlg) != QDialog::Accepted || !AjoutAdmis(Sch().DepassementBorne({.Caracteres = CaracteresTextes(*l)})))
        return;
    l->SetPosition(p);
    l->Folio = folio;
    OldNameLabel = l->Text;
    Sch().ListLa.Add(l.release());
    Rafraichir();
}

// ---------------------------------------------------------------- bus entries

void TChild::MouseDownNewEn(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicOutilTraceSchema(*this, shift, [this] { FinEntreBus(); }))
        return;
    const TPoint p = Grille(x, y, 0);
    const int32_t folio = Sch().Dive.FActif;
    if (First()) {
        int32_t index = -1;
        if (!ChercherBroche(p, false, index)) {
            platform::MessageAvertissement("Une entrée de bus doit débuter sur une broche.");
            return;
        }
        // Index of the symbol that owns the pin, kept for the second press, which takes the text
        // size from it.
        Ind1 = index;
        First() = false;
        Valide() = true;
        Fil1 = std::make_unique<TFilBus>(p, p, fil, folio);
        MontrerFils(*this, *Fil1, nullptr);
        return;
    }
    if (Fil1->A2 != p)
        MouseMoveNewEn(0, x, y);
    // The tool is reset before any message or dialog, so each way out leaves it ready for a new
    // entry, and moves received meanwhile cannot alter Fil1.
    First() = true;
    Valide() = false;
    if (Fil1->A1 == Fil1->A2) {
        EffacerFantome();
        platform::MessageAvertissement("Une entrée de bus ne peut avoir une longueur nulle.");
        return;
    }
    const TSymbole* s = Sch().ListS.Symbole(Ind1);
    // Falls back to 4 if the symbol is not found. The font height follows from it: a size of 4
    // gives 400.
    const int32_t taille = s ? s->Divers.Taille : 4;
    auto e = std::make_unique<TEntreBus>(Fil1->A1, Fil1->A2, IncrementeString(OldNameEntreBus), taille);
    e->Police = PoliceDefautDR;
    e->Police.Haut = taille * 100;
    e->Police.Color = Option.Couleur[coTexteEntreBus];
    TDlg117 dlg(*e, this);
    const bool ok = ExecuterDlg(dlg) == QDialog::Accepted;
    EffacerFantome();
    if (!ok || !AjoutAdmis(Sch().DepassementBorne({.Caracteres = CaracteresTextes(*e)})))
        return;
    e->Folio = folio;
    e->Ajuster();
    // The order matters: the previous entry moves to Ent2 before Ent1 takes the new one. Both are
    // copies, so they do not depend on the entry in ListE. Setting Ctr to 0 makes the next
    // repetition work out its step again from this pair.
    Ent2.reset(Ent1 ? static_cast<TEntreBus*>(Ent1->Dupliquer()) : nullptr);
    Ent1.reset(static_cast<TEntreBus*>(e->Dupliquer()));
    RepeatEn.Ctr = 0;
    OldNameEntreBus = e->Text;
    Sch().ListE.Add(e.release());
    Rafraichir();
}

void TChild::MouseMoveNewEn(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    int32_t index = -1;
    uint8_t code = 0;
    if (!Valide() || !Fil1) {
        Curseur(ChercherBroche(p, false, index) ? crOK : 0);
        return;
    }
    if (Fil1->A2 != p) {
        EffacerFantome();
        // Only the leg from the pin to the corner is kept, so the entry is a single segment whose
        // end may differ from the pointer.
        TPoint e;
        Ligne90(Fil1->A1, p, e);
        Fil1->A2 = e;
        MontrerFils(*this, *Fil1, nullptr);
    }
    Curseur(ChercherBus(p, code) ? crOK : 0);
}

void TChild::FinEntreBus()
{
    EffacerFantome();
    Valide() = false;
    First() = true;
}

// Places one more entry, going on from the last two placed by hand. The step is worked out while
// Ctr is 0, then reused, Ctr counting the copies made.
void TChild::RepeterEntreBus()
{
    if (RepeatEn.Ctr == 0 && !(Ent1 && Ent2 && Ent2->Repeter(*Ent1, RepeatEn))) {
        ::Buzzer("Placement automatique impossible");
        return;
    }
    // Offsets are taken from Ent1, not from the previous copy. With Ent1->A1 at (100,200), IncX 0
    // and IncY 40, the copies start at (100,240), then (100,280). With Ini 5 and IncV 1, their
    // numbers are 6, then 7. The 64-bit sums let the range test see an overflow.
    const int64_t ctr = int64_t(RepeatEn.Ctr) + 1;
    const int64_t dx = ctr * RepeatEn.IncX, dy = ctr * RepeatEn.IncY;
    const int64_t v[5] = {Ent1->A1.X + dx, Ent1->A1.Y + dy, Ent1->A2.X + dx, Ent1->A2.Y + dy,
                          ctr * RepeatEn.IncV + RepeatEn.Ini};
    // Repeated past what a coordinate or a number holds: refused like any
    // other impossible repetition rather than wrapped around.
    for (int64_t x : v)
        if (x < INT32_MIN || x > INT32_MAX) {
            ::Buzzer("Placement automatique impossible");
            return;
        }
    const std::string nom = RepeatEn.Fixe + std::to_string(v[4]);
    if (!AjoutAdmis(Sch().DepassementBorne({.Caracteres = NombreCaracteres(nom)})))
        return;
    // The counter advances only after every check has passed, so a refused repetition does not
    // skip a position or a number.
    RepeatEn.Ctr = static_cast<int32_t>(ctr);
    auto* e = new TEntreBus({int32_t(v[0]), int32_t(v[1])}, {int32_t(v[2]), int32_t(v[3])}, nom, RepeatEn.Taille);
    e->Sens = RepeatEn.Sens;
    // A repeated entry shows its name like the entry it repeats.
    e->Police = Ent1->Police;
    // The copy goes on the sheet now active, which may not be that of Ent1.
    e->Folio = Sch().Dive.FActif;
    Sch().ListE.Add(e);
    FichierSale();
    Rafraichir();
}
