#pragma once
// The screen's table of numbered cursors: each frame loads its named cursors
// under fixed numbers at creation, and the tools refer to them by number.
#include <QCursor>
#include <string>

void DefinirCurseur(int numero, const QCursor& curseur);
// The cursor of that number; the arrow when none was loaded.
QCursor Curseur(int numero);
bool CurseurDefini(int numero);

// A drawing cursor made here: a cross-hair with a small mark naming the tool
// (the letters of `marque`), hot spot at the centre of the cross.
QCursor CurseurDessin(const std::string& marque);
