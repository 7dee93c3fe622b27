#pragma once
// The numbered backup copies kept after each save: copy 0 is the newest. Before
// a save writes its new copy 0, CreerFichierBackup shifts the series by one.
#include <cstdint>
#include <string>

// The path of copy n of a document: its path without extension, "-", n, "-",
// suffix, ".bak" (alim.pv5, "pv5", 0 gives alim-0-pv5.bak). With inFolder and an
// existing folder, the copy lies in that folder under the same file name. A
// path that is a symbolic link stands for the file the link names.
std::string CheminFichierBackup(const std::string& chemin, const std::string& suffixe, int32_t n,
                                const std::string& dossier = {}, bool inFolder = false);

// Shifts the copies: for n from count - 1 down to 0, an existing copy n replaces
// copy n + 1. Afterwards copies 1 to count hold what 0 to count - 1 held, and the
// caller writes the new copy 0. Each copy takes the permissions and group of
// the document at chemin. A copy that fails leaves the previous copy n + 1 in
// place; nothing is reported.
void CreerFichierBackup(const std::string& chemin, const std::string& suffixe,
                        const std::string& dossier, bool inFolder, int32_t count);
