#pragma once
// Opening a file in an outside program (the text editor of the options).
#include <string>

// Warns "Le fichier: ... est introuvable." when the file is missing; otherwise
// starts programme with the file as its one argument, and warns
// "Erreur d'éxécution : " + the command when it cannot be started.
void EditerFichier(const std::string& programme, const std::string& fichier);
