#pragma once
// The help button of every dialog opens the program's help at a fixed topic
// keyword. The program installs the opener of its help file at start-up;
// until then a clear message says that help is not available.
#include <functional>
#include <string>

void DefinirOuvreurAide(std::function<void(const std::string& sujet)> ouvreur);
void OuvrirAide(const std::string& sujet);

// F1 anywhere in the program: in a dialog it does what the dialog's "Aide"
// button does (so each dialog keeps its one topic), elsewhere it opens the
// help's contents. Installed once, on the application.
void InstallerToucheAide();
