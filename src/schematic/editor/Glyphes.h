#pragma once
// The pictures of the schematic frame's commands, drawn here (16 x 16, the
// bottom-left pixel's colour standing for transparent).
#include <QImage>

struct TCommande;

QImage GlypheCommandeDR(const TCommande& c);
