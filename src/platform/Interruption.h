#pragma once
// A request to end the program (a signal) that came while the GUI thread is
// busy painting: the paint loops look at it between objects and give up the
// paint, so that the event loop gets the request and closes the frame,
// however heavy the document. Set from a signal handler, hence lock-free.
namespace platform {

void DemanderInterruption();
void AnnulerInterruption();
// Any request: the signal's, a window's close (DemanderFermeture), or, while
// a paint is under way, input that changes the view (DemanderReprise).
bool InterruptionDemandee();

// The window manager asked to close one of our windows while the GUI thread
// may be busy (see qt/FermetureSurveillee.h): the paints give up the same way
// until the close was handled. Set from another thread.
void DemanderFermeture();
void AnnulerFermeture();
bool FermetureDemandee();

// A wheel notch or a key reached the program while a paint was under way: the
// paint gives up, its half-drawn buffer is not shown, and it is begun again
// once the input was applied, so that notches and keys that come during a
// paint are taken together. Set from another thread; each paint forgets an
// older word when it begins (DebutPeinture), and RepriseFaite takes it.
void DemanderReprise();
bool RepriseDemandee();
// The word taken by the paint that gave up: true when there was one; the
// paint is then waiting to be begun again (PeintureEnCoursOuReprise) until
// the next paint begins.
bool RepriseFaite();

// The event loop took a key or a wheel notch (the display's watch tells it);
// EntreeRecente: one was taken within the last ms milliseconds.
void EntreePrise();
bool EntreeRecente(int ms);

// A paint is under way on the GUI thread (a close seen meanwhile makes it
// give up; one seen otherwise is left to the event loop alone).
void DebutPeinture();
void FinPeinture();
bool PeintureEnCours();
// A paint is under way, or one given up for input waits to be begun again:
// a close seen then must make that next paint give up too, since the event
// loop may begin it before it delivers the close.
bool PeintureEnCoursOuReprise();

} // namespace platform
