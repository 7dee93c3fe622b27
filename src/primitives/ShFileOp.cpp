/*
 * Packs the object's settings and file list into a single call to the platform's shell operation,
 * then keeps the interrupted flag for Aborted and returns the success flag.
 */
#include "primitives/ShFileOp.h"

#include "platform/OperationsShell.h"

bool TShFileOP::Execute()
{
    // A list of "a", "" and "b" passes on two paths.
    std::vector<std::string> sources;
    for (const auto& s : fFromList.Lignes()) {
        if (!s.empty())
            sources.push_back(s);
    }
    platform::TOptionsShell o;
    o.annulable = Options & shAllowUndo;
    o.fichiersSeuls = Options & shFilesOnly;
    o.sansConfirmation = Options & shNoConfirmation;
    o.sansConfirmationDossier = Options & shNoConfirmMkDir;
    o.renommerSiCollision = Options & shRenameOnCollision;
    o.silencieux = Options & shSilent;
    o.progressionSimple = Options & shSimpleProgress;
    platform::OperationShell op = platform::OperationShell::Copie;
    switch (Operation) {
    case shCopy: op = platform::OperationShell::Copie; break;
    case shDelete: op = platform::OperationShell::Suppression; break;
    case shMove: op = platform::OperationShell::Deplacement; break;
    case shRename: op = platform::OperationShell::Renommage; break;
    }
    auto r = platform::OperationFichiersShell(op, sources, Destination, o, Title);
    fAborted = r.interrompu;
    // The list is emptied on failure as well, so a caller that wants to retry must set
    // KeepFilesList beforehand.
    if (!KeepFilesList)
        fFromList.Clear();
    return r.succes;
}
