#pragma once
// What the running program knows about itself: where its executable lies and
// the title it runs under (the name the other programs of the suite look for).
#include <string>

namespace platform {

// Full path of the running executable (read from the system at first use).
std::string CheminExecutable();
// Start-up code and tests may name another executable path.
void DefinirCheminExecutable(std::string chemin);

// The executable's folder, ending with "/": where the sibling programs and help live.
std::string DossierProgramme();

// The application title: the program's name in capitals ("PLAVIREX").
const std::string& TitreApplication();
void DefinirTitreApplication(std::string titre);

} // namespace platform
