#pragma once
#include <string>

// Writes carte.tra, carte.cmp and carte.net of the test schematic into the
// folder (surface-mounted footprints with cms); false when a writer refused.
// The writers' journal lines go to journal.
bool EcrireNetlistsPourImport(const std::string& dossier, bool cms, std::string& journal);
