#include "platform/Interruption.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {
namespace {

std::atomic<bool> g_interruption{false};
std::atomic<bool> g_fermeture{false};
std::atomic<bool> g_reprise{false};
// A paint gave up for input and is asked again behind it: until it begins,
// a close the display's watch sees must still make it give up.
std::atomic<bool> g_repriseAttendue{false};
std::atomic<int> g_peintures{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
// When the event loop last took a key or a notch (ms of the steady clock).
std::atomic<int64_t> g_entreePrise{INT64_MIN / 2};

int64_t Maintenant()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void DemanderInterruption() { g_interruption.store(true, std::memory_order_relaxed); }

void AnnulerInterruption() { g_interruption.store(false, std::memory_order_relaxed); }

bool InterruptionDemandee()
{
    // Input gives up paints only: a word that came late, once its paint was
    // over, must not cut a print or a measure that walks the same objects.
    return g_interruption.load(std::memory_order_relaxed) || g_fermeture.load(std::memory_order_relaxed) ||
           (g_reprise.load(std::memory_order_relaxed) && g_peintures.load(std::memory_order_relaxed) > 0);
}

void DemanderFermeture() { g_fermeture.store(true, std::memory_order_relaxed); }

void AnnulerFermeture() { g_fermeture.store(false, std::memory_order_relaxed); }

bool FermetureDemandee() { return g_fermeture.load(std::memory_order_relaxed); }

void DemanderReprise() { g_reprise.store(true, std::memory_order_relaxed); }

bool RepriseDemandee() { return g_reprise.load(std::memory_order_relaxed); }

bool RepriseFaite()
{
    // Only this thread takes the word back: the paint is known to be waiting
    // before the word goes, so that the watch never sees neither.
    if (!g_reprise.load(std::memory_order_relaxed))
        return false;
    g_repriseAttendue.store(true, std::memory_order_relaxed);
    g_reprise.store(false, std::memory_order_relaxed);
    return true;
}

void EntreePrise() { g_entreePrise.store(Maintenant(), std::memory_order_relaxed); }

bool EntreeRecente(int ms) { return Maintenant() - g_entreePrise.load(std::memory_order_relaxed) < ms; }

void DebutPeinture()
{
    // Input seen before this paint began was applied before it: only what
    // comes while it runs makes it give up.
    if (g_peintures.fetch_add(1, std::memory_order_relaxed) == 0) {
        g_reprise.store(false, std::memory_order_relaxed);
        g_repriseAttendue.store(false, std::memory_order_relaxed);
    }
}

void FinPeinture() { g_peintures.fetch_sub(1, std::memory_order_relaxed); }

bool PeintureEnCours() { return g_peintures.load(std::memory_order_relaxed) > 0; }

bool PeintureEnCoursOuReprise()
{
    return PeintureEnCours() || g_reprise.load(std::memory_order_relaxed) ||
           g_repriseAttendue.load(std::memory_order_relaxed);
}

} // namespace platform
