#pragma once
// Controls that several dialogs of the schematic program build alike.
class QBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// A flat tool button with its text and hint, named for the tests.
QToolButton* BoutonOutilDialogue(QWidget* parent, const char* nom, const char* texte, const char* aide);

// The "Police..." button beside the panel that shows the font, as a row
// added under l. The button is not a default button: Enter in the dialog's
// text still means OK.
void AjouterLignePolice(QWidget* parent, QBoxLayout* l, QPushButton*& bouton, QLabel*& panneau);
