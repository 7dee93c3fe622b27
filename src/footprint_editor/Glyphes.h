#pragma once
// The pictures of the footprint editor's commands and its named cursors, drawn
// here (16 x 16, the bottom-left pixel's colour standing for transparent).
#include <QImage>

struct TCommande;

QImage GlypheCommande(const TCommande& c);
// Loads the named cursors 5 to 17 into the screen's cursor table.
void ChargerCurseursRZ();
