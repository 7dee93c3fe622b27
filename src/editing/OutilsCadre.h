#pragma once
// The Tools menu that the four frames share: help, the about box, the web and
// mail links, and starting a sibling program of the suite from the program
// folder.
#include <string>

class QWidget;

// The program's help file: the program folder + the program's name in lower
// case + ".html" (read in the program's own help window).
std::string FichierAide(const std::string& titre);
// Shows the help file in the help window at a topic (the contents when the
// topic is empty); a missing help file is said in a warning.
void OuvrirFichierAide(const std::string& fichier, const std::string& sujet);
// Makes the dialogs' help buttons open this program's help file.
void InstallerAideProgramme(const std::string& titre);

// The shared about box, modal, for the program titled titre.
void MenuAPropos(QWidget* owner, const std::string& titre);

// A web page in the browser; no browser, or one that cannot start, is said in
// a warning.
void OuvrirPageWeb(const std::string& url);
// A mail link handed to the desktop's mail program.
void OuvrirLienMail(const std::string& adresse);

// The Tools menu's commands every frame has alike: 5100 help contents, 5200
// the about box, 5300 and 5400 the suite's and the program's web pages, 5500
// and 5600 the mail links. False for any other tag.
bool CommandeOutilsCommune(QWidget* owner, const std::string& titre, int tag);

// Starts the sibling program of that title (its name in capitals, "RIRORERAZ"):
// when it already runs, the user is told and nothing starts; otherwise its
// executable (the name in lower case, in the program folder) is started
// without arguments. False, after the warning path + ": Exécution impossible",
// when it cannot be started.
bool LancerProgrammeFrere(const std::string& titre);
// The sibling's executable is in the program folder.
bool ProgrammeFrerePresent(const std::string& titre);
// The sibling's name as the user reads it: "Plavirex" for "PLAVIREX".
std::string NomProgrammeFrere(const std::string& titre);
