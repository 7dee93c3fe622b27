#include "platform/Interruption.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_interruption{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

} // namespace

void DemanderInterruption() { g_interruption.store(true, std::memory_order_relaxed); }

void AnnulerInterruption() { g_interruption.store(false, std::memory_order_relaxed); }

bool InterruptionDemandee() { return g_interruption.load(std::memory_order_relaxed); }

} // namespace platform
