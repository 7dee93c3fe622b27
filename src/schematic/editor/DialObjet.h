#pragma once
// What the object property dialogs of the schematic program share: the
// OK / Cancel / help row and the font button that edits the object's font at
// once (a font chosen stays even when the object dialog is cancelled).
#include <functional>
#include <string>

#include "foundation/Texte.h"

#include "platform/qt/DeclarationsQt.h"

// Adds the OK, Cancel and help buttons; OK runs `ok`, which accepts the
// dialog or leaves it open.
QPushButton* AjouterBoutonsDialogue(QDialog* d, QBoxLayout* l, const char* aide, std::function<void()> ok);

// The font dialog on `police`; false when cancelled. Tests replace it.
extern std::function<bool(QWidget* parent, TPolice& police, bool orientation, bool couleur, const std::string& texte)>
    EditerPoliceObjet;

// The title-block box of the text, picture and line-style dialogs as it was
// at their last OK, for every window: new texts and pictures go into the
// visible sheet's title block while it is set.
extern bool AvecCartouche;

class TSchema;
// The value a field code shows now on the visible sheet (codes 0 to 13) or
// the frozen creation date (14 to 16).
std::string TexteDuChamp(const TSchema& sch, int32_t code);
