#include "foundation/MessageSink.h"

namespace {
TMessageSinkMuet g_muet;
TMessageSink* g_sink = nullptr;
} // namespace

TMessageSink& MessageSink() { return g_sink ? *g_sink : g_muet; }

void DefinirMessageSink(TMessageSink* sink) { g_sink = sink; }
