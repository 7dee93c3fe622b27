/*
 * Answers geometric questions about wires, buses, junctions, labels and bus entries by walking the
 * lists from start to end. Wire queries filter on kind and sheet, then compare end points or ask
 * PointSurHV where a point lies. Several searches fill a caller's list with pointers to objects
 * that remain in this one, and some turn a wire with Permutter so that the touching end comes
 * second. A caller must therefore not rely on the order of A1 and A2 across such a search.
 */
#include "schematic/model/connexion.h"

#include <vector>

#include "foundation/Geometrie.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

bool EstFil(const TFilBus& f, int32_t Folio)
{
    return f.Tipe == fil && f.Folio == Folio;
}

bool ABout(const TFilBus& f, TPoint P)
{
    return MemePoint(f.A1, P) || MemePoint(f.A2, P);
}

// Excludes both ends: only a point between them gives pEntre.
bool StrictementDedans(const TFilBus& f, TPoint P)
{
    TPositionSD code;
    return f.PointSurHV(P, code) && code == pEntre;
}

bool Sur(const TFilBus& f, TPoint P)
{
    TPositionSD code;
    return f.PointSurHV(P, code);
}

} // namespace

void TListFBu::VerifierValidite()
{
    // Goes backwards because Delete shifts the later wires down; forwards, the wire after a
    // deleted one would be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (MemePoint(Fil(i)->A1, Fil(i)->A2)) Delete(i);
}

int32_t TListFBu::NombreDeFil_Bout(TPoint P, int32_t Folio) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (EstFil(*Fil(i), Folio) && ABout(*Fil(i), P)) ++n;
    return n;
}

int32_t TListFBu::NombreDeFil_Entre(TPoint P, int32_t Folio) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        if (EstFil(f, Folio) && f.HoriVerti() && StrictementDedans(f, P)) ++n;
    }
    return n;
}

// A wire passing through needs a second one passing or an end touching it: c = 1 with b = 1 is a
// T, c = 2 a crossing. With ends only, two make a plain corner and three are needed.
bool TListFBu::JonctionUtile(TPoint P, int32_t Folio) const
{
    const int32_t b = NombreDeFil_Bout(P, Folio);
    const int32_t c = NombreDeFil_Entre(P, Folio);
    if (c > 0) return c >= 2 || b >= 1;
    return b >= 3;
}

bool TListFBu::CroisementFilAuPoint(TPoint P, const TListJon& Jonctions, int32_t Folio) const
{
    int32_t n = 0;
    // Stops at the second wire, since two are enough for a crossing.
    for (int i = 0; i < Count() && n < 2; ++i)
        if (EstFil(*Fil(i), Folio) && StrictementDedans(*Fil(i), P)) ++n;
    int32_t index;
    return n >= 2 && !Jonctions.PointSurJonction(P, index, Folio);
}

bool TListFBu::PointSurFilHV(TPoint P, int32_t Folio, TPositionSD& Code) const
{
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        // Code comes from the first matching wire in list order; later wires through P are not
        // looked at.
        if (EstFil(f, Folio) && f.HoriVerti() && f.PointSurHV(P, Code)) return true;
    }
    return false;
}

bool TListFBu::PointSurBusHV(TPoint P, int32_t Folio) const
{
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        if (f.Tipe == bus && f.Folio == Folio && f.HoriVerti() && Sur(f, P)) return true;
    }
    return false;
}

bool TListFBu::FilEnI(const TFilBus& F, TPoint& P) const
{
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        // F is excluded by its address, so it must be the list's own object: a copy would be
        // compared with its original.
        if (&f != &F && EstFil(f, F.Folio) && F.CoupantEnIAvec(f, P)) return true;
    }
    return false;
}

bool TListFBu::FilEnTSansJonction(const TFilBus& F, const TListJon& Jonctions, TPoint& P) const
{
    int32_t index;
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        // A T that already has a junction is passed over and the search goes on. P may have been
        // written for it, so P counts only when the result is true.
        if (&f != &F && EstFil(f, F.Folio) && F.CoupantEnTAvec(f, P) && !Jonctions.PointSurJonction(P, index, F.Folio))
            return true;
    }
    return false;
}

void TListFBu::PlacerJonctionSiFilEnT(int32_t Folio, const TListJon& Jonctions, TListObjet& Nouvelles) const
{
    TSetFolio set;
    set.Inclure(Folio); // raises the range error outside 0 to 255
    TListFBu fils;
    TListJon jonctions;
    GarderSelonFolio(fils, set);
    Jonctions.GarderSelonFolio(jonctions, set);
    for (int i = 0; i < fils.Count(); ++i) {
        const TFilBus& f = *fils.Fil(i);
        if (f.Tipe != fil) continue;
        TPoint P;
        // At most one junction per wire is placed in a call, at the first T found without one.
        if (!fils.FilEnTSansJonction(f, jonctions, P)) continue;
        auto* j = new TJonction(P);
        j->Folio = Folio;
        // The new junction also joins the working list, so that wires examined later see it and
        // the same T does not get a second one. The caller receives it through Nouvelles; the
        // Jonctions list itself is not changed.
        jonctions.Add(j);
        Nouvelles.Add(j);
    }
}

bool TListFBu::JonctionSurFil(const TJonction& J) const
{
    for (int i = 0; i < Count(); ++i)
        if (EstFil(*Fil(i), J.Folio) && Sur(*Fil(i), J.GetPosition())) return true;
    return false;
}

bool TListFBu::LabelSurFil(const TLabele& L) const
{
    for (int i = 0; i < Count(); ++i)
        if (EstFil(*Fil(i), L.Folio) && Sur(*Fil(i), L.GetPosition())) return true;
    return false;
}

void TListFBu::ChercherJonctionSurLesFil(const TListJon& Jonctions, TListObjet& Liste) const
{
    for (int i = 0; i < Jonctions.Count(); ++i)
        if (JonctionSurFil(*Jonctions.Jonction(i))) Liste.Add(Jonctions.Jonction(i));
}

TFilBus* TListFBu::BrocheToFil(const TBroche& B, int32_t Folio) const
{
    // Only an end at the pin counts; a wire passing over it is not returned.
    for (int i = 0; i < Count(); ++i)
        if (EstFil(*Fil(i), Folio) && ABout(*Fil(i), B.Pos)) return Fil(i);
    return nullptr;
}

void TListFBu::ChercherFilSurUneBroche(const TSymbole& S, const TBroche& B, TListObjet& Liste) const
{
    // Wider than BrocheToFil: it takes buses too, and any point along the wire.
    for (int i = 0; i < Count(); ++i)
        if (Fil(i)->Folio == S.Folio && Sur(*Fil(i), B.Pos)) Liste.Add(Fil(i));
}

void TListFBu::ChercherFilSurSymbole(const TSymbole& S, TListObjet& Liste) const
{
    for (int i = 0; i < Count(); ++i) {
        TFilBus* f = Fil(i);
        if (!EstFil(*f, S.Folio)) continue;
        const bool a = S.PointSur(f->A1);
        const bool b = S.PointSur(f->A2);
        if (!a && !b) continue;
        if (a && b) {
            // true marks a wire with both ends on the symbol, false one with a single end there.
            // Each entry is a new TDeleteF, not the wire itself.
            Liste.Add(new TDeleteF(true, f));
            continue;
        }
        // Turned so that the end on the symbol comes second.
        if (a) f->Permutter();
        Liste.Add(new TDeleteF(false, f));
    }
}

void TListFBu::ChercherSur1Point(int32_t Folio, const TFilBus* Sauf, uint8_t Tipe, TListObjet& Liste, TPoint P) const
{
    for (int i = 0; i < Count(); ++i) {
        TFilBus* f = Fil(i);
        if (f == Sauf || f->Tipe != Tipe || f->Folio != Folio || !ABout(*f, P)) continue;
        // Turned so that the end at P is the second one for every object listed. A null Sauf
        // excludes nothing.
        if (MemePoint(f->A1, P)) f->Permutter();
        Liste.Add(f);
    }
}

void TListFBu::ChercherFilSur1Point(int32_t Folio, const TFilBus* Sauf, TListObjet& Liste, TPoint P) const
{
    ChercherSur1Point(Folio, Sauf, fil, Liste, P);
}

void TListFBu::ChercherBusSur1Point(int32_t Folio, const TFilBus* Sauf, TListObjet& Liste, TPoint P) const
{
    ChercherSur1Point(Folio, Sauf, bus, Liste, P);
}

void TListFBu::ChercherFilSur2Bout(const TFilBus& F, TListObjet& Liste) const
{
    Liste.Clear();
    // The ends are read before the search, which may turn neighbours but never F.
    const TPoint a1 = F.A1, a2 = F.A2;
    ChercherFilSur1Point(F.Folio, &F, Liste, a1);
    // A wire that shares both ends with F is found by both searches, so it is listed twice.
    ChercherFilSur1Point(F.Folio, &F, Liste, a2);
}

void TListFBu::ChercherBusSur2Bout(const TFilBus& B, TListObjet& Liste) const
{
    Liste.Clear();
    // Copied for the same reason as in ChercherFilSur2Bout.
    const TPoint a1 = B.A1, a2 = B.A2;
    ChercherBusSur1Point(B.Folio, &B, Liste, a1);
    ChercherBusSur1Point(B.Folio, &B, Liste, a2);
}

bool TListFBu::FilSurMemeFeuille() const
{
    // An empty list or a single wire gives true, and Fil(0) is read only when there are at least
    // two.
    for (int i = 1; i < Count(); ++i)
        if (Fil(i)->Folio != Fil(0)->Folio) return false;
    return true;
}

namespace {

// The facing pin pairs of the symbol, freed with this object.
struct TPaires : TListObjet {
    explicit TPaires(const TSymbole& S) { S.Chercher2BrFaceAFace(*this); }
    // The pairs are freed here, so a reference from Paire must not outlive this object.
    ~TPaires() override { FreeObjetPointe(); }
    const T2Broche& Paire(int i) const { return *Objet<T2Broche>(i); }
};

} // namespace

bool TListFBu::ChercherFilSousSymbole(const TSymbole& S, TListObjet& Liste) const
{
    const TPaires paires(S);
    bool trouve = false;
    for (int i = 0; i < Count(); ++i) {
        TFilBus* f = Fil(i);
        if (f->Folio != S.Folio) continue;
        for (int k = 0; k < paires.Count(); ++k)
            if (f->CoupleBrSurFil(paires.Paire(k))) {
                Liste.Add(f);
                trouve = true;
                // One matching pair is enough; without the break a wire under several pairs would
                // be listed more than once.
                break;
            }
    }
    return trouve;
}

void TListFBu::CouperFilSousSymbole(const TSymbole& S)
{
    const TPaires paires(S);
    // New pieces wait here until the walk is over, so the list does not grow under it and they are
    // not compared with the pairs in this call.
    std::vector<TFilBus*> nouveaux;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TFilBus* f = Fil(i);
        if (f->Folio != S.Folio) continue;
        for (int k = 0; k < paires.Count(); ++k)
            if (f->CoupleBrSurFil(paires.Paire(k)))
                if (TFilBus* morceau = f->CouperFilAvec2Br(paires.Paire(k))) nouveaux.push_back(morceau);
    }
    for (TFilBus* f : nouveaux) Add(f);
}

// ---------------------------------------------------------------- TListEntB

void TListEntB::ChercherEntreBusSurSymbole(const TSymbole& S, TListObjet& Liste) const
{
    // Only A1, the pin end of a bus entry, is tested.
    for (int i = 0; i < Count(); ++i)
        if (Entree(i)->Folio == S.Folio && S.PointSur(Entree(i)->A1)) Liste.Add(Entree(i));
}

TEntreBus* TListEntB::BrocheToEntreBus(const TBroche& B, int32_t Folio) const
{
    for (int i = 0; i < Count(); ++i)
        if (Entree(i)->Folio == Folio && MemePoint(Entree(i)->A1, B.Pos)) return Entree(i);
    return nullptr;
}

// Counts over all sheets in the list and includes E itself when it is there, so a name used once
// gives 1.
int32_t TListEntB::NombreEntreBusDeMemeNom(const TEntreBus& E) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Entree(i)->Text == E.Text) ++n;
    return n;
}

// Counts like NombreEntreBusDeMemeNom: the label itself is included when it is in Labels.
int32_t NombreLabelDeMemeNom(const TLabele& Label, const TListLab& Labels)
{
    int32_t n = 0;
    for (int i = 0; i < Labels.Count(); ++i)
        if (Labels.Label(i)->Text == Label.Text) ++n;
    return n;
}
