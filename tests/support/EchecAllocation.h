#pragma once
// Makes one chosen allocation fail, to check that a reader turns memory
// running out into its own error instead of letting std::bad_alloc escape or
// leaving half a document.
//
// This header replaces the global operator new and delete: include it in
// exactly one source file of a test executable. Under AddressSanitizer the
// sanitizer's own allocator is kept (Disponible is false) and the tests that
// use it skip.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <thread>

namespace echec_allocation {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Disponible = false;
#else
inline constexpr bool Disponible = true;
#endif

// Allocations still to succeed before the one that fails; negative: none fails.
inline std::atomic<long> Restantes{-1};
// Allocations made since the count was last reset.
inline std::atomic<long> Comptees{0};

// When set, the allocations of this thread neither fail nor count: the one
// that fails is made by another thread (a worker of the code under test).
inline std::atomic<bool> AilleursSeulement{false};
inline std::atomic<std::thread::id> FilEpargne{};

// The next allocation of exactly this many bytes fails (0: none): one buffer
// of known size, such as a routing grid, that the memory cannot hold.
inline std::atomic<std::size_t> TailleRefusee{0};

// The next n allocations succeed, the one after fails, the later ones succeed.
inline void Armer(long n) { Restantes = n; }
inline void RefuserTaille(std::size_t n) { TailleRefusee = n; }
// The same, counting only the allocations of other threads than the caller.
inline void ArmerAilleurs(long n)
{
    FilEpargne = std::this_thread::get_id();
    AilleursSeulement = true;
    Restantes = n;
}
inline void Desarmer()
{
    Restantes = -1;
    AilleursSeulement = false;
    TailleRefusee = 0;
}

// The number of allocations f makes.
template <class F>
long Compter(F&& f)
{
    Comptees = 0;
    f();
    return Comptees.load();
}

} // namespace echec_allocation

#if !defined(__SANITIZE_ADDRESS__)
// Kept out of line: once inlined, the compiler would see memory from new
// handed to free and warn of a mismatch that is not one.
[[gnu::noinline]] void* operator new(std::size_t n)
{
    ++echec_allocation::Comptees;
    if (echec_allocation::Restantes.load(std::memory_order_relaxed) >= 0
        && !(echec_allocation::AilleursSeulement.load() && std::this_thread::get_id() == echec_allocation::FilEpargne.load())
        && echec_allocation::Restantes.fetch_sub(1) == 0) {
        echec_allocation::Restantes = -1;
        throw std::bad_alloc();
    }
    if (n != 0 && echec_allocation::TailleRefusee.load(std::memory_order_relaxed) == n
        && echec_allocation::TailleRefusee.exchange(0) == n)
        throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
