#pragma once
// What every program does first, before its single-instance test: its title
// (what the other programs look for), the command line, Qt's own French
// texts for the standard dialogs, the message boxes, the printer, the help
// file and the icon of every window.
#include <functional>
#include <string>
#include <vector>

#include "foundation/Version.h"

#include "platform/qt/DeclarationsQt.h"

class TCadreMDI;

namespace platform {
class TCanalLocal;
class TImprimanteQt;
}

void PreparerApplication(QApplication& app, const std::string& titre, int argc, const char* const argv[]);

// Qt's own French texts (standard buttons, file dialogs), with the few its
// catalogue lacks; gives the translators installed, owned by the application.
std::vector<QTranslator*> InstallerTraductionsQt(QApplication& app);

// Where a print to a PDF file went, in the message panel of the program's
// frame: "Impression enregistrée dans " + the file. Each job clears it as it
// begins, so that a print that fails, or goes to a printer, leaves no word of
// the file an earlier one wrote.
void AnnoncerImpressions(platform::TImprimanteQt& imprimante);

// The program's own icon (by its title), drawn from its SVG picture at the
// sizes window systems ask for; a null icon for an unknown title.
QIcon IconeProgramme(const std::string& titre);

// What a program's start has of its own.
struct TDemarrage {
    std::string titre;
    TSoft soft;
    // Its documents' extension (".cps"), whose file association is checked.
    std::string extension;
    // The order of the default suite folders: electronic symbols first
    // (always, when not given).
    std::function<bool()> electroniqueDabord;
    // The document named on the command line, which a second start hands to
    // the running copy: true with its path when there is one this program
    // opens. Unset: an existing file of the program's extension (Parametre).
    std::function<bool(std::string& chemin)> document;
};

// A write past the file-size limit (ulimit -f) fails with EFBIG, as on a full
// disk, and is told by the usual messages, instead of the system ending the
// program (SIGXFSZ) with its unsaved work and a temporary file left behind.
// The signal is caught by a handler that does nothing rather than ignored:
// the programs the suite starts get the system's default back at their start.
// DemarrerProgramme does it first.
void IgnorerLimiteTailleFichier();

// Everything a start does before its frame: the version record, the
// application, the default suite folders, then the single-instance test (a
// second start hands its document to the running copy on this display, brings
// that copy to the front and ends there: no window, no settings read or
// written) and the file association. False when the start ends here (a second
// start, or an end request already came).
// A running copy that does not answer within a few seconds (stopped, hung) is
// not waited for any longer: the start says so and ends.
bool DemarrerProgramme(QApplication& app, int argc, const char* const argv[], const TDemarrage& programme,
                       platform::TCanalLocal& canal);

// What a second start hands the running copy opens there, as the command
// line's document does: ouvrir gets each path, once the frame is shown and
// while no long operation runs. With an extension, only an existing file of
// that extension (in any case) reaches ouvrir.
void RecevoirDocuments(platform::TCanalLocal& canal, QObject& cadre, const std::string& extension,
                       std::function<void(const std::string& chemin)> ouvrir);
// The frame comes up: a second start brings it to the front, an end request
// closes it, and it covers the primary screen, maximised. It owns the
// program's secondary windows, and its closing ends the program whatever of
// them is still open.
void MontrerCadre(TCadreMDI& cadre, platform::TCanalLocal& canal);

// The program's loop, once the start-up document is read. A stop request that
// came while the start-up was in a loop of its own (a message box about that
// document) has closed the frame already, and the quit that closing asks for
// is lost before the loop runs: the program then ends here (status 0) instead
// of waiting with no window.
int BouclePrincipale(QApplication& app, const TCadreMDI& cadre);
