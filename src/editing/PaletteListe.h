#pragma once
// The palettes of a document's placed objects ("Composants" in the layout
// program, "Symboles" in the schematic program): a row of small buttons over a
// list in the suite's font, whose entries open, delete or are dragged into a
// document window. The list names objects of the document, which commands
// elsewhere may free: an entry is used only once it is found again there.
#include <functional>
#include <initializer_list>

#include "platform/qt/DeclarationsQt.h"

class TListObjet;

// A button of the row: flat and never taking the focus from the list.
QToolButton* BoutonPalette(const char* nom, const char* texte, const char* indice, bool bascule = false);

// The row of buttons on top, the list "LB" filling the rest; the list's
// events pass through the palette's event filter.
QListWidget* DisposerPalette(QWidget& palette, std::initializer_list<QToolButton*> boutons);

// A key pressed in the list: Delete runs `supprimer`; the arrows move in the
// list (false: the list takes them); any other key goes to `transmettre`, the
// palette's own key handling, which hands it to the active document window.
bool ToucheListePalette(QKeyEvent* k, const std::function<void()>& supprimer,
                        const std::function<void(QKeyEvent*)>& transmettre);

// The entry of that row (of the palette's list `entrees`) still belongs to the
// document's list: compared by address, since the entry may name a freed object.
bool EntreeDansDocument(const TListObjet& entrees, int rangee, const TListObjet& document);

// Drags the selected entry, its data of that MIME type naming the palette
// ("ToolC") as the source; `nonAcheve` when it ended over nothing.
void GlisserDepuisPalette(QListWidget& liste, const char* mime, const std::function<void()>& nonAcheve);
