#pragma once
// The bounds a document's file puts on its series (pads, pins, symbols,
// pictures, sheets), seen from an editor: an edit that would take a series
// past its bound is refused at once, before anything is applied, so that no
// window comes to hold what its own file could not hold.
#include <string>

#include "platform/BoiteMessage.h"

// `depassement` is the document's DepassementBorne for what the edit adds:
// empty, the edit goes on; else its message is said and the edit refused.
inline bool AjoutAdmis(const std::string& depassement)
{
    if (depassement.empty()) return true;
    platform::MessageAvertissement(depassement);
    return false;
}
