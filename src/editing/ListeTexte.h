#pragma once
// The object lists of the layout and schematic programs saved as text files
// beside the document, for a person to read in an editor.
#include <string>
#include <vector>

// The lines written to `chemin` in UTF-8 (an editor keeps the accents). A
// failure shows the warning `echec` followed by the reason, leaves any earlier
// file as it was, and answers false.
bool EcrireListeTexte(const std::vector<std::string>& lignes, const std::string& chemin, const std::string& echec);
