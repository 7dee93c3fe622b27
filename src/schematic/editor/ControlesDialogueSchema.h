#pragma once
// Controls that several dialogs of the schematic program build alike.
#include "platform/qt/DeclarationsQt.h"

// A flat tool button with its text and hint, named for the tests.
QToolButton* BoutonOutilDialogue(QWidget* parent, const char* nom, const char* texte, const char* aide);

// The "Police..." button beside the panel that shows the font, as a row
// added under l. The button is not a default button: Enter in the dialog's
// text still means OK.
void AjouterLignePolice(QWidget* parent, QBoxLayout* l, QPushButton*& bouton, QLabel*& panneau);

// The title-block choice of the text, drawing and picture dialogs: the box
// and its two lines of explanation, added under l.
void CreerChoixCartouche(QWidget* parent, QBoxLayout* l, QCheckBox*& caseCartouche, QLabel*& ligne1, QLabel*& ligne2);

// What the choice says of the object: its wording as the box offers to take
// it out of the sheet's title block (enlever) or to put it in.
struct TTextesCartouche {
    const char* Enlever;
    const char* PasEfface;
    const char* PlusIntegre;
    const char* Integrer;
    const char* SeraIntegre;
};
// The box unchecked, with the texts of the way it goes.
void TexterChoixCartouche(QCheckBox* caseCartouche, QLabel* ligne1, QLabel* ligne2, bool enlever,
                          const TTextesCartouche& textes);

class TListObjet;
class TObject;
// What OK does with the object while the box is checked: opened from the
// sheet (action mode 1) it moves from the sheet's list into the title block's,
// opened from the title block (mode 2) it moves back; one no longer in the
// list it was opened from stays where it is. True when it entered the title
// block.
bool RangerSelonCartouche(int actionMode, TListObjet& feuille, TListObjet& cartouche, TObject& objet);
