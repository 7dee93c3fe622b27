#pragma once
// A copy of the layout or schematic drawing: on the clipboard, and beside the
// document as metafiles when the program's options ask for them.
#include <string>

#include "platform/qt/PressePapiers.h"

// The drawing on the clipboard; then, when `nomFichier` is given, written as
// "<name>.wmf" and "<name>.emf" (the name's extension replaced) as `wmf` and
// `emf` ask. A file that cannot be written is warned about through the
// message sink ("Impossible de créer le fichier "path" : reason"); the
// clipboard and the other file are kept.
void CopierEtEnregistrerDessin(const platform::TDessinExporte& d, const std::string& nomFichier, bool wmf, bool emf);
