/*
 * Implements a list of object pointers, its version for visible objects, and a string list that
 * finds section headers by name. The lists hold bare pointers: FreeObjetPointe and FreeDelete
 * destroy the objects, while Delete, Remove and Enlever only take them out, so two lists may share
 * the same objects. The visible list applies each geometric operation to its items through one
 * common loop, with a checked cast. The string list keeps an index of its headers, which is
 * dropped when its lines are replaced and rebuilt at the next search.
 */
#include "foundation/u_objet.h"

#include <algorithm>
#include <limits>

#include "foundation/SectionTexte.h"
#include "foundation/LignesFichier.h"
#include "foundation/ReserveCellules.h"
#include "platform/Conversions.h"

// Always throws, which is why the base methods below that have a result type return nothing.
void ErreurAbstraite(const char* operation)
{
    throw platform::EAbstractError(std::string("Appel d'une opération abstraite : ") + operation);
}

void TAncetre::Assign(const TAncetre&) { ErreurAbstraite("TAncetre.Assign"); }
// A derived class that can be copied must override this: TListObjetV::Dupliquer calls it on each
// item that is not null.
TAncetre* TAncetre::Dupliquer() const { ErreurAbstraite("TAncetre.Dupliquer"); }

void TVisible::Agrandir(bool) { ErreurAbstraite("TVisible.Agrandir"); }
bool TVisible::DansRectangle(TPoint, TPoint) const { ErreurAbstraite("TVisible.DansRectangle"); }
void TVisible::Deplacer(TPoint) { ErreurAbstraite("TVisible.Deplacer"); }
void TVisible::Miroir(TPoint, bool) { ErreurAbstraite("TVisible.Miroir"); }
void TVisible::Tourner(TPoint, int32_t) { ErreurAbstraite("TVisible.Tourner"); }

// ---------------------------------------------------------------- TListObjet

namespace {

[[noreturn]] void HorsLimites(int i)
{
    throw platform::ERangeError("Indice de liste hors limites (" + std::to_string(i) + ")");
}

} // namespace

TObject* TListObjet::Items(int i) const
{
    if (i < 0 || i >= Count()) HorsLimites(i);
    return m_items[static_cast<size_t>(i)];
}

void TListObjet::SetItems(int i, TObject* objet)
{
    if (i < 0 || i >= Count()) HorsLimites(i);
    m_items[static_cast<size_t>(i)] = objet;
}

int TListObjet::AddAgrandir(TObject* objet)
{
    // Indices and Count are ints, so the size must stay within 32 bits. The test comes before the
    // insertion, leaving the list unchanged when it throws.
    if (m_items.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw platform::EIntOverflow("Dépassement de capacité d'entier");
    m_items.push_back(objet);
    return Count() - 1;
}

void TListObjet::Insert(int i, TObject* objet)
{
    // Unlike the other checks, i equal to Count is allowed: it adds at the end.
    if (i < 0 || i > Count()) HorsLimites(i);
    m_items.insert(m_items.begin() + i, objet);
}

void TListObjet::Delete(int i)
{
    if (i < 0 || i >= Count()) HorsLimites(i);
    m_items.erase(m_items.begin() + i);
}

int TListObjet::Remove(TObject* objet)
{
    // Takes out the first entry only, without destroying the object; the index it had is returned,
    // or -1 when it was not there.
    const int i = IndexOf(objet);
    if (i >= 0) Delete(i);
    return i;
}

int TListObjet::IndexOf(const TObject* objet) const
{
    // Compares addresses, not contents; searching for nullptr finds the first empty entry.
    const auto it = std::find(m_items.begin(), m_items.end(), objet);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TListObjet::Exchange(int i, int j)
{
    if (i < 0 || i >= Count()) HorsLimites(i);
    if (j < 0 || j >= Count()) HorsLimites(j);
    std::swap(m_items[static_cast<size_t>(i)], m_items[static_cast<size_t>(j)]);
}

void TListObjet::Move(int ancien, int nouveau)
{
    // nouveau is the index the item has once moved, counted after its removal: in A B C D, Move(0,
    // 2) gives B C A D. Both indices are checked before the list changes, but equal ones return at
    // once, unchecked.
    if (ancien == nouveau) return;
    if (nouveau < 0 || nouveau >= Count()) HorsLimites(nouveau);
    TObject* o = Items(ancien);
    m_items.erase(m_items.begin() + ancien);
    m_items.insert(m_items.begin() + nouveau, o);
}

void TListObjet::Sort(const TComparaison& comparer)
{
    // Stable, so items that comparer finds equal keep their present order. Null entries are passed
    // to comparer as they are.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [&](TObject* a, TObject* b) { return comparer(a, b) < 0; });
}

void TListObjet::TrierSelonOrdre(int32_t)
{
    ErreurAbstraite("TListObjet.TrierSelonOrdre");
}

void TListObjet::FreeObjetPointe()
{
    // The list is emptied first so that a destructor that looks at this list
    // (or throws) never meets a freed item.
    std::vector<TObject*> items;
    items.swap(m_items);
    for (TObject* o : items) delete o;
}

void TListObjet::AmenerPlace(int n) noexcept
{
    const size_t debut = m_items.size();
    // Stops at the room already reserved, so nothing is allocated: with 10 items, a capacity of 16
    // and n = 20, only the 6 free places are handed on. A negative n counts as 0.
    const size_t fin = std::min(m_items.capacity(), debut + static_cast<size_t>(n > 0 ? n : 0));
    if (fin > debut) AmenerPages(m_items.data() + debut, (fin - debut) * sizeof(TObject*));
}

void TListObjet::FreeDelete(int i)
{
    // Items checks the index before anything is erased, and the entry leaves the list before the
    // destructor runs, so the destructor cannot meet itself there.
    TObject* o = Items(i);
    m_items.erase(m_items.begin() + i);
    delete o;
}

void TListObjet::Reprendre(TListObjet& L)
{
    // Without this test, taking over from itself would end by clearing the list.
    if (&L == this) return;
    // An empty list takes the other's storage without copying a pointer. Either way L ends empty,
    // and its objects are reachable from here alone as far as these two lists go.
    if (m_items.empty()) m_items.swap(L.m_items);
    else m_items.insert(m_items.end(), L.m_items.begin(), L.m_items.end());
    L.m_items.clear();
}

void TListObjet::Ajouter(const TListObjet& L)
{
    if (&L == this) {
        // Appending a list to itself doubles it.
        const std::vector<TObject*> copie = m_items;
        // Goes through a copy because a vector may not insert a range of its own elements: the
        // growth would invalidate the iterators being read.
        m_items.insert(m_items.end(), copie.begin(), copie.end());
        return;
    }
    // L keeps its items, so both lists now point to the same objects and only one of them may free
    // them.
    m_items.insert(m_items.end(), L.m_items.begin(), L.m_items.end());
}

void TListObjet::Enlever(const TListObjet& L)
{
    // Same result as looking up each item of L and deleting its first entry,
    // in one pass: an object that stands k times in L removes its first k
    // entries here. Removing a block from a long list stays linear.
    if (L.m_items.empty() || m_items.empty()) return;
    // Counts how many entries of each object remain to be removed. With A B A C A here and A A in
    // L, the first two A go and B C A is left.
    std::unordered_map<const TObject*, size_t> aEnlever;
    aEnlever.reserve(L.m_items.size());
    for (const TObject* o : L.m_items) ++aEnlever[o];
    size_t garde = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const auto it = aEnlever.find(m_items[i]);
        if (it != aEnlever.end() && it->second > 0) {
            --it->second;
            continue;
        }
        // garde never passes i, so the kept items slide down in place and in order.
        m_items[garde++] = m_items[i];
    }
    m_items.resize(garde);
}

int32_t TListObjet::GetIndiceSuivant(int32_t i) const
{
    const int32_t n = Count();
    // Walks the list as a ring and also takes n for the first place: with 4 items, 1 gives 2, 3
    // gives 0 and 4 gives 1.
    if (i == n - 1) return 0;
    if (i == n) return 1;
    return platform::AjouterVerifie(i, 1);
}

int32_t TListObjet::GetIndicePrecedent(int32_t i) const
{
    // The reverse walk: 0 leads to the last item, which is -1 when the list is empty, so the
    // result needs a check before it is used as an index.
    if (i == 0) return Count() - 1;
    return platform::SoustraireVerifie(i, 1);
}

// ---------------------------------------------------------------- TListObjetV

TVisible* TListObjetV::Visible(int i) const
{
    TObject* o = Items(i);
    // An empty entry is allowed and comes back as null; only an object of another kind is an
    // error.
    if (!o) return nullptr;
    auto* v = dynamic_cast<TVisible*>(o);
    if (!v)
        throw platform::EInvalidCast("Transtypage incorrect : l'élément " + std::to_string(i)
                                     + " de la liste n'est pas un objet visible");
    return v;
}

void TListObjetV::Dupliquer(TListObjet& Dest) const
{
    // By index and up to the count at the start: Dest may be this very list.
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TObject* o = Items(i);
        if (!o) {
            Dest.Add(nullptr);
            continue;
        }
        auto* a = dynamic_cast<TAncetre*>(o);
        // The copies made before such an item stay in Dest when this throws.
        if (!a)
            throw platform::EInvalidCast("Transtypage incorrect : l'élément " + std::to_string(i)
                                         + " de la liste ne peut pas être dupliqué");
        Dest.Add(a->Dupliquer());
    }
}

void TListObjetV::Assign(const TListObjet& Source)
{
    // Clearing first would otherwise lose the very items to be copied. Only pointers are copied,
    // so the objects are shared with Source.
    if (&Source == this) return;
    Clear();
    Ajouter(Source);
}

template <class F>
void TListObjetV::PourChaque(F operation)
{
    // Empty entries are skipped. An item that is not visible throws in the middle of the loop,
    // after the items before it have already been changed.
    for (int i = 0; i < Count(); ++i)
        if (TVisible* v = Visible(i)) operation(*v);
}

void TListObjetV::Deplacer(TPoint Delta)
{
    PourChaque([Delta](TVisible& v) { v.Deplacer(Delta); });
}

void TListObjetV::Tourner(TPoint Centre, int32_t Angle)
{
    PourChaque([=](TVisible& v) { v.Tourner(Centre, Angle); });
}

void TListObjetV::Miroir(TPoint Centre, bool surX)
{
    PourChaque([=](TVisible& v) { v.Miroir(Centre, surX); });
}

// ---------------------------------------------------------------- TStringListFile

void TStringListFile::LoadFromFile(const std::string& chemin, platform::EncodageFichier enc)
{
    // Dropped first, so that an exception while reading cannot leave an index that no longer fits
    // the lines.
    Invalider();
    if (enc != platform::EncodageFichier::Windows1252) {
        platform::TStringList::LoadFromFile(chemin, enc);
        return;
    }
    // Read into a local list and moved in at the end: if the reading throws, the lines already
    // held are untouched.
    std::vector<std::string> lignes;
    LireLignes1252(chemin, lignes);
    platform::TStringList::Lignes() = std::move(lignes);
}

void TStringListFile::DepuisOctets(std::string_view octets, platform::EncodageFichier enc)
{
    Invalider();
    if (enc != platform::EncodageFichier::Windows1252) {
        platform::TStringList::DepuisOctets(octets, enc);
        return;
    }
    std::vector<std::string> lignes;
    DecouperLignes1252(octets, lignes);
    platform::TStringList::Lignes() = std::move(lignes);
}

void TStringListFile::SupprimerLigneVide()
{
    Invalider();
    // Only lines of length zero go; one made of spaces stays.
    std::erase_if(platform::TStringList::Lignes(), [](const std::string& l) { return l.empty(); });
}

void TStringListFile::Indexer() const
{
    m_index.premiere.clear();
    const auto& lignes = Lignes();
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (!EstEnteteSection(lignes[i])) continue;
        // The first section of a name wins.
        m_index.premiere.try_emplace(LireSection(lignes[i]), static_cast<int>(i));
    }
    // The line count is what ChercherEntete compares to tell whether the index is still current.
    m_index.nombreLignes = Count();
}

int TStringListFile::ChercherEntete(std::string_view nom) const
{
    // An equal count does not prove that the lines are the same: one may have been replaced in
    // place. The line found is therefore read again, and if it no longer carries the name, a
    // second pass searches a fresh index.
    for (int essai = 0; essai < 2; ++essai) {
        if (m_index.nombreLignes != Count()) Indexer();
        const auto it = m_index.premiere.find(nom);
        // A missing name is not checked against the lines, so code that changes headers without
        // changing the count must call Invalider for new names to be found.
        if (it == m_index.premiere.end()) return -1;
        const int i = it->second;
        const std::string& ligne = Lignes()[static_cast<size_t>(i)];
        if (EstEnteteSection(ligne) && LireSection(ligne) == nom) return i;
        // The lines changed behind the index's back: index them again.
        Invalider();
    }
    return -1;
}
