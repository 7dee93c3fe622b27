#pragma once
// A request to end the program (a signal) that came while the GUI thread is
// busy painting: the paint loops look at it between objects and give up the
// paint, so that the event loop gets the request and closes the frame,
// however heavy the document. Set from a signal handler, hence lock-free.
namespace platform {

void DemanderInterruption();
void AnnulerInterruption();
bool InterruptionDemandee();

} // namespace platform
