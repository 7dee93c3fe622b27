#include "foundation/ReserveCellules.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <new>

namespace {
constexpr size_t kBloc = size_t(1) << 16;
// A region is one huge page of the processor: advised for huge pages, its
// memory comes in with one fault instead of 512.
constexpr size_t kRegion = size_t(2) << 20;
constexpr size_t kBlocsParRegion = kRegion / kBloc;
// The first regions keep small pages: a huge page is resident whole, and a
// process holding a few thousand objects (a footprint, a small board) would
// hold megabytes it never uses.
constexpr size_t kRegionsPetitesPages = 2;
// The empty regions kept for the next document, at the most (64 MiB); one
// more goes back to the system.
constexpr size_t kRegionsGardees = 32;
} // namespace

// A region of the system's memory, cut into slabs.
struct TReserveCellules::TRegion {
    char* debut = nullptr;
    size_t neufs = 0;  // slabs handed out at least once, from the start
    size_t libres = 0; // of those, the slabs back in the depot
};

// A slab starts with this header; its cells follow, from the first multiple
// of their alignment. A cell's slab is found by rounding its address down to the
// slab size, which is also the slabs' alignment. A slab in the depot keeps its
// header, its links then chaining the depot's slabs.
struct TReserveCellules::TBloc {
    TBloc* precedent = nullptr; // among the slabs with a free cell, or in the depot
    TBloc* suivant = nullptr;
    void* libres = nullptr;     // cells given back, chained through their first bytes
    size_t neuves = 0;          // cells never given yet start here (an offset)
    size_t vivantes = 0;
    bool ouvert = false;        // in the list of slabs with a free cell
    TRegion* region = nullptr;
};

// The slabs of every reserve come from one depot: freed by the reserve of
// one kind of object, a slab serves the next kind that needs one, and the
// memory a document held is there for the next document without the system
// giving it again page by page. The depot is the only thing the reserves
// share: it takes a lock, once a slab.
class TReserveCellules::TDepot {
public:
    TBloc* Prendre()
    {
        std::lock_guard verrou(m_verrou);
        if (TBloc* b = m_libres) {
            TRegion* r = b->region;
            if (r->libres == r->neufs && r != m_courante) --m_regionsVides;
            Delier(b);
            --r->libres;
            return b;
        }
        if (!m_courante || m_courante->neufs == kBlocsParRegion) m_courante = NouvelleRegion();
        TRegion* r = m_courante;
        char* memoire = r->debut + r->neufs++ * kBloc;
#ifdef MADV_POPULATE_WRITE
        // The slab's pages in one call rather than one fault each, where
        // the region does not come in as one huge page (a system without
        // it ignores the advice: the pages then come as they are touched).
        ::madvise(memoire, kBloc, MADV_POPULATE_WRITE);
#endif
        auto* b = new (memoire) TBloc;
        b->region = r;
        return b;
    }

    void Rendre(TBloc* b) noexcept
    {
        std::lock_guard verrou(m_verrou);
        TRegion* r = b->region;
        b->libres = nullptr;
        b->precedent = nullptr;
        b->suivant = m_libres;
        if (m_libres) m_libres->precedent = b;
        m_libres = b;
        ++r->libres;
        if (r->libres == r->neufs && r != m_courante && ++m_regionsVides > kRegionsGardees) {
            // The region goes back in one piece.
            for (size_t i = 0; i < r->neufs; ++i) Delier(reinterpret_cast<TBloc*>(r->debut + i * kBloc));
            ::munmap(r->debut, kRegion);
            delete r;
            --m_regions;
            --m_regionsVides;
        }
    }

    size_t Regions()
    {
        std::lock_guard verrou(m_verrou);
        return m_regions;
    }

private:
    void Delier(TBloc* b) noexcept
    {
        if (b->precedent) b->precedent->suivant = b->suivant;
        else m_libres = b->suivant;
        if (b->suivant) b->suivant->precedent = b->precedent;
        b->precedent = b->suivant = nullptr;
    }

    TRegion* NouvelleRegion()
    {
        // Twice the size, to cut an aligned region out of it.
        void* p = ::mmap(nullptr, 2 * kRegion, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto adresse = reinterpret_cast<uintptr_t>(p);
        const uintptr_t debut = (adresse + kRegion - 1) & ~uintptr_t(kRegion - 1);
        if (debut > adresse) ::munmap(p, debut - adresse);
        if (const uintptr_t fin = adresse + 2 * kRegion; fin > debut + kRegion)
            ::munmap(reinterpret_cast<void*>(debut + kRegion), fin - debut - kRegion);
        auto* r = new TRegion;
        r->debut = reinterpret_cast<char*>(debut);
        // Where the system refuses, the region keeps its small pages.
        if (m_regions >= kRegionsPetitesPages) ::madvise(r->debut, kRegion, MADV_HUGEPAGE);
        ++m_regions;
        return r;
    }

    std::mutex m_verrou;
    TBloc* m_libres = nullptr; // slabs of no reserve
    TRegion* m_courante = nullptr; // where the slabs never handed out are taken
    size_t m_regions = 0;
    size_t m_regionsVides = 0; // regions all of whose slabs are in the depot, the current one aside
};

TReserveCellules::TDepot& TReserveCellules::Depot()
{
    static constinit TDepot depot;
    return depot;
}

size_t TReserveCellules::RegionsSysteme() { return Depot().Regions(); }

void AmenerPages(void* debut, size_t octets) noexcept
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<uintptr_t>(debut);
    const uintptr_t premier = (a + page - 1) & ~(page - 1), fin = (a + octets) & ~(page - 1);
    if (fin > premier) ::madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_POPULATE_WRITE);
#else
    (void)debut;
    (void)octets;
#endif
}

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
        b = Depot().Prendre();
        b->libres = nullptr;
        b->neuves = (sizeof(TBloc) + m_alignement - 1) & ~(m_alignement - 1);
        b->vivantes = 0;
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
    // An empty slab goes back to the depot unless it is the only one left to
    // take from.
    if (b->vivantes == 0 && (b->precedent || b->suivant)) {
        Detacher(b);
        Depot().Rendre(b);
        --m_blocs;
    }
}
