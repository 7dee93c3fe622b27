#pragma once
// The pictures of the layout frame's commands, drawn here (16 x 16, the
// bottom-left pixel's colour standing for transparent).
#include <QImage>
#include <cstdint>

// palette: the tool palettes' command of that Tag; otherwise the menus'.
QImage GlypheCommande(bool palette, int tag);
// The 17 x 17 glyph of the face button: the face's colour, a silver line
// along the bottom and right edges.
QImage GlypheFace(int32_t couleur);
// The object tree's node pictures (16 x 16, transparent outside the drawing):
// 0 and 8 component, 1 pad, 2 plane, 3 connection, 4 segment, 5 text,
// 6 outline, 7 border, 9 board, 10 picture.
QImage ImageArbre(int index);
