#pragma once
// A request to end the program (a signal) that came while the GUI thread is
// busy painting: the paint loops look at it between objects and give up the
// paint, so that the event loop gets the request and closes the frame,
// however heavy the document. Set from a signal handler, hence lock-free.
namespace platform {

void DemanderInterruption();
void AnnulerInterruption();
// Either request: the signal's, or a window's close (DemanderFermeture).
bool InterruptionDemandee();

// The window manager asked to close one of our windows while the GUI thread
// may be busy (see qt/FermetureSurveillee.h): the paints give up the same way
// until the close was handled. Set from another thread.
void DemanderFermeture();
void AnnulerFermeture();
bool FermetureDemandee();

// A paint is under way on the GUI thread (a close seen meanwhile makes it
// give up; one seen otherwise is left to the event loop alone).
void DebutPeinture();
void FinPeinture();
bool PeintureEnCours();

} // namespace platform
