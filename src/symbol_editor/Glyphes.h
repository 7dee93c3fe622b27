#pragma once
// The pictures of the symbol editor's commands and its named cursors, drawn
// here.
#include <QImage>

struct TCommande;

QImage GlypheCommande(const TCommande& c);
// Loads the named cursors 5 to 21 into the screen's cursor table.
void ChargerCurseursKG();
