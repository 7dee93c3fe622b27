#pragma once
// A request to end the program from outside (the session ending, SIGTERM or
// SIGINT) closes the main frame as the "Quitter" command does: the documents
// are asked about their changes and the options and the bar layout are
// written, instead of the process vanishing with them.
class QWidget;

// Installs the handlers for the frame; the last call wins. Called first
// without a frame, a request that comes before the frame exists is kept until
// the event loop runs and then closes the frame given by then.
void InstallerArretPropre(QWidget* cadre);

// An end request came before the frame existed: the start-up ends (status 0)
// instead of building the frame.
bool ArretDemande();
