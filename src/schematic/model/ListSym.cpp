/*
 * Answers questions about a list of symbols, and also weeds out repeated names, sorts the list and
 * cuts a wire where symbols sit on it. The queries scan the list from the start and keep nothing
 * between calls, so they follow edits to the symbols at once, at a cost growing with the list.
 * Tests of contact compare exact pin positions, and the code reads a symbol's name from Champ[1].
 */
#include "schematic/model/ListSym.h"

#include <set>

#include "foundation/Journal.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "schematic/model/FilBus.h"

// The match is exact, case included, whereas SupprimerNomDuplique and sort code 1 ignore case:
// with R1 in the list, r1 is reported as absent here.
bool TListSym::NomExiste(const std::string& Nom) const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->Champ[1].Text == Nom) return true;
    return false;
}

// The index is checked before Liste is cleared, so a refused call leaves the caller's list as it
// was. Liste receives the symbols themselves, not copies.
void TListSym::CreerListeChamp(int32_t index, const std::string& Texte, TListObjet& Liste) const
{
    if (index < 1 || index > 8)
        throw platform::ERangeError("Numéro de champ hors limites (" + platform::IntToStr(index) + ")");
    Liste.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->Champ[static_cast<size_t>(index)].Text == Texte) Liste.Add(Symbole(i));
}

bool TListSym::PorteLibre(int32_t Porte) const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->Divers.PorteActive == Porte) return false;
    return true;
}

// One symbol of another size is enough to refuse; an empty list is accepted.
bool TListSym::ChangerTailleOK() const
{
    for (int i = 0; i < Count(); ++i) {
        const uint8_t t = Symbole(i)->Divers.Taille;
        if (t != 2 && t != 4 && t != 8) return false;
    }
    return true;
}

// Counts pins, not symbols: two visible pins of one symbol at P count for two.
int32_t TListSym::NombreDeBrocheAuPoint(TPoint P, int32_t Folio) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TSymbole* s = Symbole(i);
        if (s->Folio != Folio) continue;
        for (int j = 0; j < s->LBr.Count(); ++j)
            if (s->BrocheVisible(*s->Broche(j)) && s->Broche(j)->Pos == P) ++n;
    }
    return n;
}

// No sheet is given, so a symbol of any sheet can answer.
bool TListSym::PointSurBroche(TPoint P) const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->PointSur(P)) return true;
    return false;
}

bool TListSym::JuxtaSymbole(const TSymbole& S) const
{
    for (int i = 0; i < Count(); ++i) {
        const TSymbole* autre = Symbole(i);
        // S is left out by address, not by name: a copy of S with visible pins at the same places
        // on the same sheet counts as touching it.
        if (autre == &S || autre->Folio != S.Folio) continue;
        for (int a = 0; a < S.LBr.Count(); ++a) {
            const TBroche& ba = *S.Broche(a);
            if (!S.BrocheVisible(ba)) continue;
            for (int b = 0; b < autre->LBr.Count(); ++b) {
                const TBroche& bb = *autre->Broche(b);
                if (autre->BrocheVisible(bb) && ba.Pos == bb.Pos) return true;
            }
        }
    }
    return false;
}

// Members of Bloc that also belong to this list are compared with one another, so two of them
// touching is enough for true.
bool TListSym::JuxtaBloc(const TListObjet& Bloc) const
{
    for (int i = 0; i < Bloc.Count(); ++i)
        if (JuxtaSymbole(*Bloc.Objet<TSymbole>(i))) return true;
    return false;
}

bool TListSym::HasMasse() const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->IsAlimGND()) return true;
    return false;
}

bool TListSym::HasAlimCMOS() const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->IsAlimCMOS()) return true;
    return false;
}

bool TListSym::HasSymboleCMOS() const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->Technologie() == cmos) return true;
    return false;
}

bool TListSym::HasSymboleAnalogique() const
{
    for (int i = 0; i < Count(); ++i)
        if (Symbole(i)->IsAnalogique()) return true;
    return false;
}

// V takes the last supply voltage that can be read, and the result is the last supply whose text
// cannot. With supplies reading 5, unreadable, then 12, V ends at 12 and the second symbol is
// returned. Null means that no supply failed, which includes having none; V then keeps the
// caller's value.
TSymbole* TListSym::TensionAlimCMOS(double& V) const
{
    TSymbole* r = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TSymbole* s = Symbole(i);
        if (!s->IsAlimCMOS()) continue;
        double v;
        if (platform::TryStrToFloat(GarderChiffre(s->Champ[2].Text), v)) V = v;
        else r = s;
    }
    return r;
}

void TListSym::InitNoeudBroche()
{
    for (int i = 0; i < Count(); ++i) Symbole(i)->LBr.AffecterNoeud("");
}

void TListSym::SupprimerNomDuplique()
{
    struct SansCasse {
        bool operator()(const std::string& a, const std::string& b) const { return platform::ComparerSansCasse(a, b) < 0; }
    };
    std::set<std::string, SansCasse> noms;
    std::vector<bool> garder(static_cast<size_t>(Count()), true);
    bool retire = false;
    // Walking backwards keeps the last symbol of each name: R1, R2, r1 becomes R2, r1.
    for (int i = Count() - 1; i >= 0; --i) {
        const std::string& nom = Symbole(i)->Champ[1].Text;
        if (!noms.insert(nom).second) {
            garder[static_cast<size_t>(i)] = false;
            retire = true;
            Journal().Texte("( Doublon: " + nom + " )");
        }
    }
    if (!retire) return;
    // The pointers are copied out first because Clear empties the list; adding them back in
    // increasing order keeps the survivors' sequence. This relies on Clear leaving the objects
    // alive.
    const std::vector<TObject*> avant = Elements();
    Clear();
    for (size_t k = 0; k < avant.size(); ++k)
        if (garder[k]) Add(avant[k]);
}

// Symboles receives each symbol with a pin lying on the wire and along its axis, even when no
// piece is then produced. Fil itself is not changed: the pieces are new objects added to Fils.
void TListSym::CouperFilSiSymbole(const TFilBus& Fil, TListObjet& Symboles, TListObjet& Fils) const
{
    const bool horizontal = Fil.IsHorizontal();
    if (!horizontal && !Fil.IsVertical()) return;
    TListBro broches;
    for (int i = 0; i < Count(); ++i) {
        TSymbole* s = Symbole(i);
        if (s->Folio != Fil.Folio) continue;
        bool pris = false;
        for (int j = 0; j < s->LBr.Count(); ++j) {
            TBroche* b = s->Broche(j);
            const bool axe = horizontal ? (b->Sens == gauche || b->Sens == droite) : (b->Sens == haut || b->Sens == bas);
            TPositionSD pos;
            if (axe && Fil.PointSurHV(b->Pos, pos)) {
                broches.Add(b);
                pris = true;
            }
        }
        if (pris) Symboles.Add(s);
    }
    if (broches.Count() < 2 || broches.HasBrocheLongueurNulle()) return;
    // The wire's ends in the order of the sort: left then right, or top then bottom.
    TPoint debut = Fil.A1, fin = Fil.A2;
    if (horizontal ? fin.X < debut.X : fin.Y < debut.Y) std::swap(debut, fin);
    uint8_t versDebut, versFin;
    if (horizontal) {
        broches.ClasserDeGaucheADroite();
        versDebut = gauche;
        versFin = droite;
    } else {
        broches.ClasserDeBasEnHaut();
        versDebut = haut;
        versFin = bas;
    }
    // A piece is kept where pins face outwards to a wire end or face each other across a gap. On a
    // horizontal wire from 0 to 100 with pins at 20 left, 40 right, 60 left and 80 right, the
    // pieces are 0 to 20, 40 to 60 and 100 to 80; the stretches 20 to 40 and 60 to 80 vanish.
    const int n = broches.Count();
    if (broches.Broche(0)->Sens == versDebut) Fils.Add(new TFilBus(debut, broches.Broche(0)->Pos, fil, Fil.Folio));
    for (int k = 0; k + 1 < n; ++k)
        if (broches.Broche(k)->Sens == versFin && broches.Broche(k + 1)->Sens == versDebut)
            Fils.Add(new TFilBus(broches.Broche(k)->Pos, broches.Broche(k + 1)->Pos, fil, Fil.Folio));
    if (broches.Broche(n - 1)->Sens == versFin) Fils.Add(new TFilBus(fin, broches.Broche(n - 1)->Pos, fil, Fil.Folio));
}

void TListSym::TrierSelonOrdre(int32_t code)
{
    // Compares rather than subtracts, so no difference can overflow. An unknown code leaves the
    // order alone.
    auto cmp = [](int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; };
    switch (code) {
    case 1:
        Sort([](TObject* a, TObject* b) {
            return platform::ComparerSansCasse(static_cast<TSymbole*>(a)->Champ[1].Text,
                                               static_cast<TSymbole*>(b)->Champ[1].Text);
        });
        break;
    case 2:
        Sort([cmp](TObject* a, TObject* b) { return cmp(static_cast<TSymbole*>(a)->Folio, static_cast<TSymbole*>(b)->Folio); });
        break;
    case 3:
        Sort([cmp](TObject* a, TObject* b) {
            return cmp(static_cast<TSymbole*>(a)->LBr.Count(), static_cast<TSymbole*>(b)->LBr.Count());
        });
        break;
    default: break;
    }
}
