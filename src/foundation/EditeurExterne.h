#pragma once
// Opening a file in an outside program (the text editor of the options).
#include <string>

// Warns "Le fichier: ... est introuvable." when the file is missing. Otherwise
// programme is a command line (a program and its arguments, quoted as a shell
// would, never run through one) and the file is appended as its own argument;
// "Erreur d'éxécution : " + the command is shown when it cannot be started,
// and an empty or unreadable command says what to fix in the options.
void EditerFichier(const std::string& programme, const std::string& fichier);
