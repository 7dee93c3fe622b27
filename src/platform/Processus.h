#pragma once
// Starting other programs, the stand-in for WinExec and ShellExecute. Arguments
// always go as a list straight to the program: no shell ever sees them, so a
// path with blanks, quotes or ";" stays one argument.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts the program and returns at once; the child lives on by itself (its
// exit is collected in the background). A program without "/" is searched on
// PATH. False when it cannot be started (missing, not executable).
bool DemarrerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                       const std::string& dossierTravail = {});
// The same, and fin is given the child's exit status (-1 when a signal ended
// it) once it ends. fin runs on the thread that waits for the child, never
// the caller's: a window hands it over to its own thread.
bool DemarrerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                       std::function<void(int statut)> fin);

// Runs the program to its end and returns its exit status, or -1 when it could
// not be started or was ended by a signal.
int ExecuterProgramme(const std::string& programme, const std::vector<std::string>& arguments);

// The full path of an executable found on PATH (or the path itself when it holds
// "/" and is executable); empty when none.
std::string TrouverProgramme(const std::string& nom);

// The program a Windows name stands for: "HESTRUN.EXE" (or a path ending so)
// becomes "hestrun" in the program folder when it is there, else the name as
// found on PATH; a name without ".exe" keeps its case. A path with "/" is kept.
std::string ProgrammeDeLaSuite(const std::string& nom);

// Splits a command text into its words the way a Windows command line reads:
// blanks separate words, double quotes group blanks into a word and are dropped.
std::vector<std::string> DecouperCommande(const std::string& commande);

// Splits a command line that a user typed (the text editor of the options, a
// machine driver) into its words as a POSIX shell would, without running one:
// blanks separate words; single quotes keep everything literally; double
// quotes keep blanks, a backslash there escaping only \ " $ and `; outside
// quotes a backslash takes the next character as it is. Nothing is expanded
// ($, *, ~, ;, | are ordinary characters). False, with mots left empty, when a
// quote is not closed or the line ends in a lone backslash.
bool DecouperLigneCommande(const std::string& ligne, std::vector<std::string>& mots);

enum class ResultatLancement {
    Demarre,   // the program runs
    Vide,      // the command line holds no word
    Malformee, // a quote is not closed
    Echec,     // the program is missing or cannot be started
};

// Starts the program a typed command line names, with the line's own arguments
// followed by each of ajouts as one argument of its own (a file with blanks or
// quotes stays whole). The first word goes through ProgrammeDeLaSuite, so
// "notepad.exe" or "hestrun" find the suite's stand-ins.
ResultatLancement LancerLigneCommande(const std::string& ligne, const std::vector<std::string>& ajouts,
                                      const std::string& dossierTravail = {});

} // namespace platform
