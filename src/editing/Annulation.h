#pragma once
// The ring of the last ten deletions of a document window, which the command
// "Annuler la suppression" gives back one after the other. Only deletions are
// recorded. Record 1 is the newest; a new deletion shifts the records down and
// the one that falls off the tenth place is discarded (its objects freed).
//
// A record R holds the deleted objects in lists of its own and provides:
//   bool Valide; uint8_t Quoi; static constexpr uint8_t QuoiVide;
//   void Assign(const R&)  - takes the other record's objects, shared;
//   void Vider()           - empties its lists without freeing;
//   void Liberer()         - frees the objects it owns and empties its lists.
// Each deleted object belongs to exactly one record: a record handed on by
// Assign is emptied (record 1) or overwritten before anything frees it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

template <class R>
class TAnneauAnnulation {
public:
    static constexpr int Taille = 10;

    TAnneauAnnulation()
    {
        for (auto& r : m_records)
            r = std::make_unique<R>();
    }
    // The objects still held by the ring go with it.
    ~TAnneauAnnulation()
    {
        for (auto& r : m_records)
            if (r->Valide)
                r->Liberer();
    }
    TAnneauAnnulation(const TAnneauAnnulation&) = delete;
    TAnneauAnnulation& operator=(const TAnneauAnnulation&) = delete;

    // Record i, 1 to 10.
    R& Record(int i) { return *m_records.at(static_cast<size_t>(i - 1)); }
    const R& Record(int i) const { return *m_records.at(static_cast<size_t>(i - 1)); }

    // The record the next undo gives back.
    int IndexUndo = 1;
    // An undo is available (the frame's undo command is enabled).
    bool Disponible = false;
    // Told when Disponible changes.
    std::function<void(bool)> OnDisponible;

    // A new deletion: record 10 discarded, the others shifted down, record 1
    // emptied and made valid with the kind; the caller then hands it the
    // objects it removes from the document.
    R& ValiderUndo(uint8_t quoi)
    {
        Record(Taille).Liberer();
        for (int i = Taille; i >= 2; --i)
            Record(i).Assign(Record(i - 1));
        R& r1 = Record(1);
        r1.Quoi = quoi;
        r1.Vider();
        r1.Valide = true;
        IndexUndo = 1;
        SetDisponible(true);
        return r1;
    }

    enum class TResultat { Rien, Restaure, Echec };
    // Gives back record IndexUndo through `restaurer` (false: it could not be
    // given back). Either way the record is emptied without freeing and made
    // invalid; the index moves to the next older record when that one is
    // valid, otherwise the undo becomes unavailable and `fin` runs.
    TResultat Annuler(const std::function<bool(R&)>& restaurer, const std::function<void()>& fin = {})
    {
        const int a = IndexUndo;
        if (a < 1 || a > Taille || !Record(a).Valide)
            return TResultat::Rien;
        R& r = Record(a);
        const bool ok = restaurer(r);
        r.Vider();
        r.Valide = false;
        r.Quoi = R::QuoiVide;
        if (a < Taille && Record(a + 1).Valide) {
            IndexUndo = a + 1;
        } else {
            SetDisponible(false);
            if (fin)
                fin();
        }
        return ok ? TResultat::Restaure : TResultat::Echec;
    }

    // A command took from the document what some deletions would be given
    // back into (a routing run replaced the tracks): `retirer` frees those
    // objects from each record the undos can still reach and says whether the
    // record holds anything left to give back. The records left empty drop
    // out of the chain, the others keep their order, so that the next undo
    // goes on with the newest deletion that is left.
    void Retirer(const std::function<bool(R&)>& retirer)
    {
        const int debut = IndexUndo;
        if (debut < 1 || debut > Taille || !Record(debut).Valide)
            return;
        int fin = debut;
        while (fin <= Taille && Record(fin).Valide)
            ++fin;
        for (int i = debut; i < fin; ++i) {
            R& r = Record(i);
            if (!retirer(r)) {
                r.Vider();
                r.Valide = false;
                r.Quoi = R::QuoiVide;
            }
        }
        std::stable_partition(m_records.begin() + (debut - 1), m_records.begin() + (fin - 1),
                              [](const std::unique_ptr<R>& r) { return r->Valide; });
        if (!Record(debut).Valide)
            SetDisponible(false);
    }

private:
    void SetDisponible(bool d)
    {
        Disponible = d;
        if (OnDisponible)
            OnDisponible(d);
    }

    std::array<std::unique_ptr<R>, Taille> m_records;
};
