/*
 * Keeps the process's current sink in a function-local static holder, built with a mute sink on
 * first use.
 */
#include "foundation/MessageSink.h"

#include "foundation/PuitsGlobal.h"

namespace {

TPuitsGlobal<TMessageSink>& Puits()
{
    static TMessageSinkMuet muet;
    static TPuitsGlobal<TMessageSink> puits(muet);
    return puits;
}

} // namespace

TMessageSink& MessageSink() { return Puits().Courant(); }

void DefinirMessageSink(TMessageSink* sink) { Puits().Installer(sink); }
