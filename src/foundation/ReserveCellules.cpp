#include "foundation/ReserveCellules.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
constexpr size_t kBloc = size_t(1) << 16;
} // namespace

// A slab starts with this header; its cells follow, from the first multiple
// of their alignment. A cell's slab is found by rounding its address down to the
// slab size, which is also the slabs' alignment.
struct TReserveCellules::TBloc {
    TBloc* precedent = nullptr; // among the slabs with a free cell
    TBloc* suivant = nullptr;
    void* libres = nullptr;     // cells given back, chained through their first bytes
    size_t neuves = 0;          // cells never given yet start here (an offset)
    size_t vivantes = 0;
    bool ouvert = false;        // in the list of slabs with a free cell
};

void TReserveCellules::Attacher(TBloc* b) noexcept
{
    b->precedent = nullptr;
    b->suivant = m_ouverts;
    if (m_ouverts) m_ouverts->precedent = b;
    m_ouverts = b;
    b->ouvert = true;
}

void TReserveCellules::Detacher(TBloc* b) noexcept
{
    if (b->precedent) b->precedent->suivant = b->suivant;
    else m_ouverts = b->suivant;
    if (b->suivant) b->suivant->precedent = b->precedent;
    b->precedent = b->suivant = nullptr;
    b->ouvert = false;
}

void* TReserveCellules::Prendre()
{
    TBloc* b = m_ouverts;
    if (!b) {
        void* memoire = std::aligned_alloc(kBloc, kBloc);
        if (!memoire) throw std::bad_alloc();
        b = new (memoire) TBloc;
        b->neuves = (sizeof(TBloc) + m_alignement - 1) & ~(m_alignement - 1);
        ++m_blocs;
        Attacher(b);
    }
    void* p = nullptr;
    if (b->libres) {
        p = b->libres;
        b->libres = *static_cast<void**>(p);
    } else {
        p = reinterpret_cast<char*>(b) + b->neuves;
        b->neuves += m_taille;
    }
    ++b->vivantes;
    if (!b->libres && b->neuves + m_taille > kBloc) Detacher(b);
    return p;
}

void TReserveCellules::Rendre(void* p) noexcept
{
    if (!p) return;
    auto* b = reinterpret_cast<TBloc*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t(kBloc - 1));
    *static_cast<void**>(p) = b->libres;
    b->libres = p;
    --b->vivantes;
    if (!b->ouvert) Attacher(b);
    // An empty slab goes back unless it is the only one left to take from.
    if (b->vivantes == 0 && (b->precedent || b->suivant)) {
        Detacher(b);
        b->~TBloc();
        std::free(b);
        --m_blocs;
    }
}
