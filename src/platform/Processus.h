#pragma once
// Starting other programs, the stand-in for WinExec and ShellExecute. Arguments
// always go as a list straight to the program: no shell ever sees them, so a
// path with blanks, quotes or ";" stays one argument.
#include <string>
#include <vector>

namespace platform {

// Starts the program and returns at once; the child lives on by itself (its
// exit is collected in the background). A program without "/" is searched on
// PATH. False when it cannot be started (missing, not executable).
bool DemarrerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                       const std::string& dossierTravail = {});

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

} // namespace platform
