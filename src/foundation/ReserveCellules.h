#pragma once
// Memory for the small objects a document holds by the ten thousand (track
// segments, pads, outline segments). The C library's allocator adds sixteen
// bytes to each of them and its bookkeeping is a fair share of the time a
// large board takes to read; here they are cut out of slabs of 64 KiB, each
// cell the size of one object. The slabs are cut out of regions of 2 MiB,
// past the first two advised for huge pages, which the system fills with
// one fault each instead of 512. A slab whose objects are all freed goes back to a depot
// shared by the reserves (but the last one of its size, kept for the next):
// the next document takes its memory there, already in place, whatever
// kind of object it holds. Only a region all of whose slabs are back, past
// 64 MiB of such regions, goes back to the system, in one piece.
//
// The documents and their objects belong to the thread that reads and edits
// them: a reserve takes no lock.
#include <cstddef>
#include <new>

class TReserveCellules {
public:
    // Cells of `taille` bytes aligned to `alignement`, a power of two. A cell
    // is rounded up to its alignment only, so that the next one stays aligned,
    // and to at least a pointer, which a free cell holds.
    constexpr TReserveCellules(size_t taille, size_t alignement)
        : m_alignement(alignement < alignof(void*) ? alignof(void*) : alignement),
          m_taille(((taille < sizeof(void*) ? sizeof(void*) : taille) + m_alignement - 1) & ~(m_alignement - 1))
    {
    }
    TReserveCellules(const TReserveCellules&) = delete;
    TReserveCellules& operator=(const TReserveCellules&) = delete;

    // A cell of the reserve's size; raises std::bad_alloc when the system
    // has no slab to give.
    void* Prendre();
    // Gives back a cell that Prendre gave.
    void Rendre(void* p) noexcept;
    // How many slabs the reserve holds (for the tests).
    size_t NombreBlocs() const { return m_blocs; }
    // How many regions the reserves hold from the system (for the tests).
    static size_t RegionsSysteme();

    struct TBloc;   // a slab's header
    struct TRegion; // a region's bookkeeping
    class TDepot;   // the slabs no reserve holds

private:
    static TDepot& Depot();
    void Detacher(TBloc* b) noexcept;
    void Attacher(TBloc* b) noexcept;

    size_t m_alignement;
    size_t m_taille;
    TBloc* m_ouverts = nullptr; // slabs with a free cell
    size_t m_blocs = 0;
};

// Brings in the pages that lie wholly inside [debut, debut + octets) in one
// call to the system rather than one fault each as they are first written,
// where the system can (elsewhere nothing happens). Their bytes are
// unchanged: for memory about to be filled, such as the room a list reserved.
void AmenerPages(void* debut, size_t octets) noexcept;

// Class-specific allocation through a reserve of the class's own size: put
// RESERVE_CELLULES(T) in the class body and define T's reserve in one source
// file with RESERVE_CELLULES_DEFINIR(T). A derived class of another size
// falls back on the ordinary allocator, as the sized delete tells them apart.
// Under AddressSanitizer every object is allocated on its own, so that a use
// after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define RESERVE_CELLULES_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESERVE_CELLULES_ASAN
#endif
#endif
#if defined(RESERVE_CELLULES_ASAN)
#define RESERVE_CELLULES(T)
#define RESERVE_CELLULES_DEFINIR(T)
#else
#define RESERVE_CELLULES(T)                                                                                    \
    static TReserveCellules& Reserve();                                                                        \
    static void* operator new(std::size_t n)                                                                   \
    {                                                                                                          \
        return n == sizeof(T) ? Reserve().Prendre() : ::operator new(n);                                       \
    }                                                                                                          \
    static void operator delete(void* p, std::size_t n) noexcept                                               \
    {                                                                                                          \
        if (n == sizeof(T)) Reserve().Rendre(p);                                                               \
        else ::operator delete(p);                                                                             \
    }
#define RESERVE_CELLULES_DEFINIR(T)                                                                            \
    TReserveCellules& T::Reserve()                                                                             \
    {                                                                                                          \
        static constinit TReserveCellules r(sizeof(T), alignof(T));                                            \
        return r;                                                                                              \
    }
#endif
