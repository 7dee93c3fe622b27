#pragma once
// The shell's file operation (copy, move, rename, delete of a list of files) on
// std::filesystem, with the shell's questions asked through the message box and
// deletion to the freedesktop trash when undo is allowed. Each source is one
// path; the last component may hold the wildcards * and ?.
#include <string>
#include <vector>

namespace platform {

enum class OperationShell { Copie, Suppression, Deplacement, Renommage };

struct TOptionsShell {
    bool annulable = false;             // deletion goes to the trash
    bool fichiersSeuls = false;         // wildcards match files only
    bool sansConfirmation = false;      // every question answered Yes
    bool sansConfirmationDossier = false; // folders created without asking
    bool renommerSiCollision = false;   // a copy onto an existing name gets a new name
    bool silencieux = false;            // no progress shown
    bool progressionSimple = false;
};

struct TResultatShell {
    bool succes = false;    // everything asked was done
    bool interrompu = false; // the user stopped it (No or Cancel to a question)
};

TResultatShell OperationFichiersShell(OperationShell operation, const std::vector<std::string>& sources,
                                      const std::string& destination, const TOptionsShell& options,
                                      const std::string& titre);

// Moves a file or folder to the user's trash ($XDG_DATA_HOME/Trash), with the
// information the desktop needs to put it back. False when it could not.
bool MettreALaCorbeille(const std::string& chemin);

} // namespace platform
