#pragma once
// The window manager's close of one of our windows (its close button, Alt+F4)
// reaches the event loop only: while the GUI thread paints a heavy document
// the close waits for the end of the paint, seconds later. A thread of its
// own watches, through the X server's record extension, the close requests
// the server hands to this program; one seen while a paint is under way
// makes the paints give up (InterruptionDemandee) so that the event loop
// delivers the close at once. The same watch sees the keys and wheel
// notches that reach the program while a paint runs and that the event loop
// has not taken yet: the paint gives up and is begun again at the view they
// make (DemanderReprise), so that input during a paint is taken together.
// Once the close was handled (the frame closed, or its question answered
// "Annuler") the paints are whole again.
//
// The display lost, the watch just ends: the end of the program is left to
// the main thread, which sees its own connection go.
//
// X11 only; elsewhere, or with a server without the extension, nothing is
// watched and a close waits for the paint as before.
namespace platform {

// Starts the watch once the application exists (later calls do nothing).
void SurveillerFermetures();

} // namespace platform
