#pragma once
// Roots of every document object and the lists that hold them.
//
// A list never owns what it holds: clearing, deleting from or destroying a list
// frees nothing. Whoever owns the objects frees them, as a rule through
// FreeObjetPointe on the list that holds them before destroying the list.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/Types.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

// The root of every object a list may hold, so that FreeObjetPointe can free
// any item through its own destructor.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

// Raises the abstract-call error naming the class and operation.
[[noreturn]] void ErreurAbstraite(const char* operation);

// Root of document objects: copy and duplicate.
class TAncetre : public TObject {
public:
    // Copies the state of another object of the same class (or a descendant)
    // into this one. Concrete classes check the source's class with
    // SourceDeClasse and raise the invalid-cast error otherwise.
    virtual void Assign(const TAncetre& Source);
    // A deep copy: owned sub-objects are duplicated, not shared. The caller owns
    // the result.
    virtual TAncetre* Dupliquer() const;
};

// The source of an Assign seen as the receiver's class T; raises EInvalidCast
// when it is of another class.
template <class T>
const T& SourceDeClasse(const TAncetre& Source)
{
    const T* s = dynamic_cast<const T*>(&Source);
    if (!s)
        throw platform::EInvalidCast(std::string("Transtypage incorrect : un objet ")
                                     + typeid(Source).name() + " ne peut pas être copié dans un objet "
                                     + typeid(T).name());
    return *s;
}

// The Assign of a class that copies every data member it and its bases hold,
// none of them owning what it points to: the source's class is checked, then
// the class's own copy assignment copies the lot, so a member added later is
// copied without anyone having to remember it. A class that leaves a member
// out (an owner, a cache, a mark, a field written but never read back) or
// holds sub-objects to duplicate writes its Assign by hand.
template <class T>
void AssignerParCopie(T& cible, const TAncetre& Source)
{
    cible = SourceDeClasse<T>(Source);
}

// Root of objects that are drawn and edited: every operation of a block.
class TVisible : public TAncetre {
public:
    // true doubles every coordinate and length (overflow-checked), false halves
    // them rounding toward zero.
    virtual void Agrandir(bool doubler);
    // Whether the object counts as inside the rectangle of the two corners,
    // given in any order, borders included.
    virtual bool DansRectangle(TPoint P1, TPoint P2) const;
    virtual void Deplacer(TPoint Delta);
    // surX: x' = 2*Centre.X - x; otherwise y' = 2*Centre.Y - y.
    virtual void Miroir(TPoint Centre, bool surX);
    // Turns by Angle whole degrees about Centre.
    virtual void Tourner(TPoint Centre, int32_t Angle);
};

// Ordered list of object references; holds null entries too. Index errors
// raise ERangeError, index arithmetic EIntOverflow.
class TListObjet : public TObject {
public:
    using TComparaison = std::function<int(TObject*, TObject*)>;

    TListObjet() = default;
    // A list is a container of shared references: copying one by accident would
    // hide who frees its items, so copies go through Ajouter or Assign.
    TListObjet(const TListObjet&) = delete;
    TListObjet& operator=(const TListObjet&) = delete;
    ~TListObjet() override = default;

    // Sort code declared with the list, free for the sorting lists' use.
    int32_t CodeDeTri = 0;

    int Count() const { return static_cast<int>(m_items.size()); }
    TObject* operator[](int i) const { return Items(i); }
    TObject* Items(int i) const;
    void SetItems(int i, TObject* objet);
    // The item at i seen as class T (null stays null); EInvalidCast when it is
    // of another class.
    template <class T>
    T* Objet(int i) const
    {
        TObject* o = Items(i);
        if (!o) return nullptr;
        T* t = dynamic_cast<T*>(o);
        if (!t)
            throw platform::EInvalidCast(std::string("Transtypage incorrect : élément ")
                                         + std::to_string(i) + " de la liste");
        return t;
    }
    TObject* First() const { return Items(0); }
    TObject* Last() const { return Items(Count() - 1); }

    [[gnu::always_inline]] int Add(TObject* objet)
    {
        // Within the room reserved, as a reader fills a list, without a call
        // (always inline: a reader's one pass is too large for the compiler
        // to inline it otherwise).
        if (m_items.size() < m_items.capacity() && m_items.size() < static_cast<size_t>(INT32_MAX)) [[likely]] {
            m_items.push_back(objet);
            return Count() - 1;
        }
        return AddAgrandir(objet);
    }
    void Insert(int i, TObject* objet);
    void Delete(int i);
    // Deletes the first entry of this object; its former index or -1.
    int Remove(TObject* objet);
    int IndexOf(const TObject* objet) const;
    void Exchange(int i, int j);
    void Move(int ancien, int nouveau);
    void Clear() { m_items.clear(); }
    // Stable sort by a comparison giving <0, 0 or >0.
    void Sort(const TComparaison& comparer);
    const std::vector<TObject*>& Elements() const { return m_items; }

    // Sorting lists pick one of their comparisons by the code.
    virtual void TrierSelonOrdre(int32_t code);

    // Frees every non-null item, then empties the list.
    void FreeObjetPointe();
    // Frees the item at i and deletes its entry.
    void FreeDelete(int i);
    // Appends L's items in L's order (the same objects, nulls included).
    void Ajouter(const TListObjet& L);
    // Makes room for n more items: Ajouter of at most n items then cannot
    // fail, so a reader can hand over what it read all or nothing.
    void Reserver(int n) { m_items.reserve(m_items.size() + static_cast<size_t>(n > 0 ? n : 0)); }
    // Brings in the memory of the room Reserver made for the next n items
    // (see AmenerPages): a long list read from a file then takes its pages
    // in a few calls rather than one fault each.
    void AmenerPlace(int n) noexcept;
    // Appends L's items in L's order and empties L. An empty list takes L's
    // storage instead of a copy of it, which cannot fail; otherwise room
    // made with Reserver beforehand keeps it from failing.
    void Reprendre(TListObjet& L);
    // For each item of L in order, deletes the first entry of the same object
    // here; absent items are ignored; nothing is freed.
    void Enlever(const TListObjet& L);
    // Next index round the list: Count-1 gives 0, Count gives 1, else i+1.
    int32_t GetIndiceSuivant(int32_t i) const;
    // Previous index round the list: 0 gives Count-1, else i-1.
    int32_t GetIndicePrecedent(int32_t i) const;

private:
    int AddAgrandir(TObject* objet);

    std::vector<TObject*> m_items;
};

// A list of TVisible objects (TAncetre objects suffice for Dupliquer).
class TListObjetV : public TListObjet {
public:
    // Appends to Dest, in order, each item's Dupliquer; Dest keeps its earlier
    // items. A null item gives a null entry, so Dest stays parallel to this list.
    void Dupliquer(TListObjet& Dest) const;
    // Empties this list without freeing its items, then holds Source's items:
    // afterwards exactly one of the two lists' owners may free them.
    void Assign(const TListObjet& Source);
    // The same operation on every item in list order; null items are skipped.
    void Deplacer(TPoint Delta);
    void Tourner(TPoint Centre, int32_t Angle);
    void Miroir(TPoint Centre, bool surX);

private:
    TVisible* Visible(int i) const;
    // Calls the operation on every non-null item in list order.
    template <class F>
    void PourChaque(F operation);
};

// The text list every document is loaded into before its sections are read.
//
// It keeps an index of its section headers, built on the first look-up, so
// that fetching every section of a document costs time linear in its size.
// Every operation of this class that changes the lines drops the index; a
// look-up also checks the line count and the header it found, which catches
// changes made through a plain TStringList reference in all but contrived cases.
class TStringListFile : public platform::TStringList {
public:
    TStringListFile() = default;
    TStringListFile(const TStringListFile& autre) : platform::TStringList(autre) {}
    TStringListFile& operator=(const TStringListFile& autre)
    {
        Invalider();
        platform::TStringList::operator=(autre);
        return *this;
    }

    // Deletes every line of length 0; a line of blanks stays.
    void SupprimerLigneVide();

    // The header line of the first section named nom, or -1.
    int ChercherEntete(std::string_view nom) const;
    // Drops the header index; call it after changing the lines through a plain
    // TStringList reference.
    void Invalider() const { m_index.nombreLignes = -1; }

    // The changing operations of the base list, dropping the index.
    const std::string& Get(int i) const { return platform::TStringList::Get(i); }
    std::string& Get(int i) { Invalider(); return platform::TStringList::Get(i); }
    const std::string& operator[](int i) const { return Get(i); }
    std::string& operator[](int i) { return Get(i); }
    void Set(int i, std::string valeur) { Invalider(); platform::TStringList::Set(i, std::move(valeur)); }
    int Add(std::string ligne) { Invalider(); return platform::TStringList::Add(std::move(ligne)); }
    void Insert(int i, std::string ligne) { Invalider(); platform::TStringList::Insert(i, std::move(ligne)); }
    void Delete(int i) { Invalider(); platform::TStringList::Delete(i); }
    void Clear() { Invalider(); platform::TStringList::Clear(); }
    void AddStrings(const platform::TStringList& autre) { Invalider(); platform::TStringList::AddStrings(autre); }
    void Assign(const platform::TStringList& autre) { Invalider(); platform::TStringList::Assign(autre); }
    void Exchange(int i, int j) { Invalider(); platform::TStringList::Exchange(i, j); }
    void Sort() { Invalider(); platform::TStringList::Sort(); }
    void SetText(std::string_view texte) { Invalider(); platform::TStringList::SetText(texte); }
    // As the base list's, Windows-1252 files being decoded line by line
    // straight into the list: documents are read far more often than written.
    void LoadFromFile(const std::string& chemin,
                      platform::EncodageFichier enc = platform::EncodageFichier::Windows1252);
    void DepuisOctets(std::string_view octets,
                      platform::EncodageFichier enc = platform::EncodageFichier::Windows1252);
    const std::vector<std::string>& Lignes() const { return platform::TStringList::Lignes(); }
    std::vector<std::string>& Lignes() { Invalider(); return platform::TStringList::Lignes(); }

private:
    // The first header line of each name, and the line count it was built for
    // (-1: to be built). In order: the names are the file's, and a hash
    // table of a fixed hash can be filled with names made to collide.
    struct TIndexSections {
        std::map<std::string, int, std::less<>> premiere;
        int nombreLignes = -1;
    };
    void Indexer() const;
    mutable TIndexSections m_index;
};
