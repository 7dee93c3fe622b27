#pragma once
// Helpers shared by the programs' windows: a tool window's place kept in an INI
// file, the cursor and colours of grids and status panels, the guard before an
// ohm sign is typed and the edits that show it, the alignment choices of a
// combo box, and the folder chooser.
#include <QCursor>
#include <string>

#include "platform/IniFile.h"

#include "platform/qt/DeclarationsQt.h"

// Writes the window's "Left", "Top", "Width" and "Height" into the section.
void SavePositionForm(const QWidget* fenetre, platform::TMemIniFile& ini, const std::string& section);
// When the section exists, reads them back (defaults 555, 170, 178, 100); when
// not, the window keeps its bounds. A place no longer on a screen is brought
// inside the work area of the screen the window lands on, its size cut to it
// when larger; a place on a screen is kept as stored, the window manager's
// frame where it was. False when nothing was stored or when the place stored
// was not wholly on today's screens.
bool ReadPositionForm(QWidget* fenetre, const platform::TMemIniFile& ini, const std::string& section);

// The cursor over a grid cell: the hand over the first column of a data row,
// the arrow elsewhere (the title row is row 0, data rows count from 1).
Qt::CursorShape CurseurCelluleGrille(int colonne, int ligne);
// Sets that cursor for the mouse at (x, y) in the grid's coordinates.
void SetCursorStringGrid(QTableView* grille, int x, int y);

// Colours a status panel: 1 plain black on the button face, 2 bold red on the
// button face, 3 bold black on RGB(233, 89, 73); other levels change nothing.
void SetPanelAlerte(QWidget* panneau, int niveau);

// The check before an ohm sign goes into an edit box: only boxes tagged 1 to 4
// (their "Tag" property) may hold it, in the suite's font "Varnosti CAO"; the
// user may agree to that font (changing it is left to the caller).
bool IsPoliceCAOVarnosti(const QLineEdit* edit);

// The edits of the texts that may hold the ohm sign. In the suite's font an
// edit shows the character "£" as "Ω", as the canvas and the printouts draw
// it, while the text given to it and read back keeps "£" (the byte the files
// hold). Once followed, an edit turns its signs over when its font changes to
// or from the suite's font.
void SuivrePoliceVarnosti(QLineEdit* edit);
// The edit shows texte as its font draws it.
void SetTexteVarnosti(QLineEdit* edit, const std::string& texte);
// The edit's text as the document stores it.
std::string TexteVarnosti(const QLineEdit* edit);
// The ohm sign at the end of the edit's text, the cursor after it (the edit
// is in the suite's font).
void AjouterSigneOhm(QLineEdit* edit);

// Appends "droit", "centré", "gauche".
void RemplirCBoxAlign(QComboBox* combo);

// The folder chooser, starting at the folder part of chemin: the chosen folder
// followed by "/", or chemin unchanged when cancelled.
std::string SelectionnerDir(const std::string& chemin);
