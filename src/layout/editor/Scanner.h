#pragma once
// The scanner behind the background picture: SANE's command-line program
// "scanimage", found on PATH, stands in for a TWAIN source manager. It runs
// as a child process while the wait window shows; Esc stops it.
#include <string>
#include <vector>

namespace scanner {

// How a run of scanimage ended.
struct TResultat {
    bool Reussi = false; // ran to its end without error
    bool Arrete = false; // stopped by the user (Esc)
    std::string Erreur;  // what it wrote on its error output, or why it failed
};

// scanimage is on PATH.
bool Disponible();
// The devices "scanimage -L" lists, by name; resultat (when given) tells why
// the list is empty.
std::vector<std::string> Sources(TResultat* resultat = nullptr);
// The device chosen with "Source..." for the program's later scans; empty:
// scanimage's default device.
std::string& SourceChoisie();
// Scans into a temporary file, converts the picture and writes it as a BMP at
// cible through a temporary file of its folder and a rename. Nothing is
// written unless it succeeds.
TResultat Acquerir(const std::string& cible);

} // namespace scanner
