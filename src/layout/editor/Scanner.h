#pragma once
// The scanner behind the background picture: SANE's command-line program
// "scanimage", found on PATH, stands in for a TWAIN source manager.
#include <string>
#include <vector>

namespace scanner {

// scanimage is on PATH.
bool Disponible();
// The devices "scanimage -L" lists, by name.
std::vector<std::string> Sources();
// The device chosen with "Source..." for the program's later scans; empty:
// scanimage's default device.
std::string& SourceChoisie();
// Scans into a temporary file, converts the picture and writes it as a BMP at
// cible through a temporary file of its folder and a rename. False (nothing
// written) when there is no device, the scan fails or its picture cannot be read.
bool Acquerir(const std::string& cible);

} // namespace scanner
