/*
 * Implements sets of sheets, the texts that name them, and the per-sheet operations of object
 * lists. Indices count from 0 and the texts add 1. The lists hold plain pointers: filtering shares
 * the objects with another list, while EffacerFolio also frees them, through one common helper.
 */
#include "schematic/model/AvecFolio.h"

#include "foundation/Geometrie.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

#include <vector>

using platform::IntToStr;

void TSetFolio::Inclure(int32_t i)
{
    // Tested before the cast, which would turn a negative index into a huge one.
    if (i < 0 || i > 255)
        throw platform::ERangeError("Indice de feuille hors limites (" + IntToStr(i) + ")");
    m_bits.set(static_cast<size_t>(i));
}

int32_t GetFolioSuivant(const TSetFolio& set, int32_t courant)
{
    if (set.Vide()) return -1;
    // Any negative start is raised to 0. With the set {2, 5}, 2 gives 5, and 5 gives 5 again since
    // nothing follows.
    for (int32_t i = courant + 1 < 0 ? 0 : courant + 1; i <= NombreFolioMax; ++i)
        if (set.Contient(i)) return i;
    return courant;
}

int32_t GetFolioPrecedent(const TSetFolio& set, int32_t courant)
{
    if (set.Vide()) return -1;
    // A start above 256 is brought down to 255, so members 251 to 255 can be found here although
    // GetFolioSuivant stops at 250.
    for (int32_t i = courant - 1 > 255 ? 255 : courant - 1; i >= 0; --i)
        if (set.Contient(i)) return i;
    return courant;
}

int32_t NombreElement(const TSetFolio& set)
{
    int32_t n = 0;
    // Members 251 to 255 are not counted: a set holding only 252 gives 0 and yet is not empty.
    for (int32_t i = 0; i <= NombreFolioMax; ++i)
        if (set.Contient(i)) ++n;
    return n;
}

std::string TexteSetFolio(const TSetFolio& set)
{
    std::string s;
    for (int32_t i = 0; i <= NombreFolioMax; ++i)
        if (set.Contient(i)) s += IntToStr(i + 1) + ", ";
    // Turns the last comma into a full stop and keeps the space: "1, 3, " becomes "1, 3. ". A
    // non-empty text has at least three characters, so the position exists.
    if (!s.empty()) s[s.size() - 2] = '.';
    return s;
}

std::string TitreAvecInfoFolio(const std::string& titre, const TSetFolio& set)
{
    return titre + " " + "/" + " " + "Feuille" + ": " + TexteSetFolio(set);
}

std::string TexteFolio(int32_t indice, int32_t style)
{
    // Widened before adding 1, so that the largest 32-bit index does not overflow.
    const int64_t n = int64_t(indice) + 1;
    const std::string t = IntToStr(n);
    switch (style) {
    // Pads to two digits: index 8 gives "09" and index 9 gives "10".
    case 0: return n >= 0 && n < 10 ? "0" + t : t;
    case 1: return "F=" + t;
    case 2: return "Fo=" + t;
    case 3: return "Folio " + t;
    case 12: return "Fe=" + t;
    case 13: return "Feuille " + t;
    case 14: return "( Feuille " + t + " )";
    default: return {};
    }
}

// ---------------------------------------------------------------- TCustomPFPosition

TCustomPFPosition::TCustomPFPosition(int32_t folio) : TAvecFolio(folio), FPosition(std::make_unique<TPosition>()) {}

void TCustomPFPosition::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TCustomPFPosition>(Source);
    TAvecFolio::Assign(s);
    // Copies the point's value; each object keeps its own FPosition.
    SetPosition(s.GetPosition());
}

void TCustomPFPosition::Agrandir(bool doubler) { FPosition->Agrandir(doubler); }
bool TCustomPFPosition::DansRectangle(TPoint P1, TPoint P2) const { return FPosition->DansRectangle(P1, P2); }
void TCustomPFPosition::Deplacer(TPoint Delta) { FPosition->Deplacer(Delta); }
void TCustomPFPosition::Miroir(TPoint Centre, bool surX) { FPosition->Miroir(Centre, surX); }
void TCustomPFPosition::Tourner(TPoint Centre, int32_t Angle) { FPosition->Tourner(Centre, Angle); }

// ---------------------------------------------------------------- TListObjetAF

void TListObjetAF::GarderSelonFolio(TListObjet& Liste, const TSetFolio& Set) const
{
    // Liste must not be this same list, which would be emptied before it is read.
    Liste.Clear();
    for (int i = 0; i < Count(); ++i) {
        TAvecFolio* o = ObjetAF(i);
        if (o && Set.Contient(o->Folio)) Liste.Add(o);
    }
}

void TListObjetAF::ChangerDeFolio(int32_t ancien, int32_t nouveau)
{
    for (int i = 0; i < Count(); ++i) {
        TAvecFolio* o = ObjetAF(i);
        // Successive calls add up: moving 1 to 2 and then 2 to 3 sends the objects of both sheets
        // to 3, so shifting sheets upwards has to start from the highest.
        if (o && o->Folio == ancien) o->Folio = nouveau;
    }
}

int32_t TListObjetAF::NombreObjet(int32_t folio) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i) {
        TAvecFolio* o = ObjetAF(i);
        if (o && o->Folio == folio) ++n;
    }
    return n;
}

namespace {

// Frees the items that match, from the last to the first, then keeps the
// others in their order; one pass, so that clearing a large sheet stays linear.
template <class F>
int32_t EffacerSi(TListObjetAF& liste, F correspond)
{
    // This copy keeps the order and the pointers for rebuilding the list after Clear.
    const std::vector<TObject*> avant = liste.Elements();
    // Every item is checked before any is freed: a stray item of another class
    // raises the cast error with the list untouched.
    for (int k = 0; k < liste.Count(); ++k) liste.ObjetAF(k);
    std::vector<bool> efface(avant.size(), false);
    int32_t n = 0;
    // The test precedes the decrement, so the unsigned index ends at 0 and an empty list skips the
    // loop.
    for (size_t k = avant.size(); k-- > 0;) {
        // A null entry stays null here, is not matched and goes back into the list with the kept
        // items.
        auto* o = static_cast<TAvecFolio*>(dynamic_cast<TAvecFolio*>(avant[k]));
        if (o && correspond(*o)) {
            // The flag is what the rebuild reads, as avant[k] no longer points to an object after
            // the delete. Until Clear runs, liste still holds the freed pointers, so correspond
            // must look only at the object it is given.
            efface[k] = true;
            delete o;
            ++n;
        }
    }
    // When nothing matches, the list is not rebuilt.
    if (n == 0) return 0;
    liste.Clear();
    for (size_t k = 0; k < avant.size(); ++k)
        if (!efface[k]) liste.Add(avant[k]);
    return n;
}

} // namespace

int32_t TListObjetAF::EffacerFolio(int32_t folio)
{
    return EffacerSi(*this, [folio](const TAvecFolio& o) { return o.Folio == folio; });
}

int32_t TListObjetAF::EffacerFolio(const TSetFolio& Set)
{
    // One pass serves the whole set, however many sheets it holds.
    return EffacerSi(*this, [&Set](const TAvecFolio& o) { return Set.Contient(o.Folio); });
}

void TListObjetAF::ChangerTousDeFolio(int32_t folio)
{
    for (int i = 0; i < Count(); ++i)
        if (TAvecFolio* o = ObjetAF(i)) o->Folio = folio;
}
