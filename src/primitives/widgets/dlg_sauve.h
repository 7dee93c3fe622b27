#pragma once
// Every dialog's memory of its last entries: its input controls are stored in
// the program's options file under a section named after the form, one key
// per control named after it, and restored when the dialog opens again.
// Kinds, tested in this order: check box, radio button, combo box, list box,
// number entry (integer or real by its mode), single-line edit, colour panel.
// A control without a name, and the parts inside a recognised control (the
// edit of a number entry), take no part.
#include <string>

class QWidget;

// Stores every recognised control of the form; creates the file and the
// section when needed. False when the file could not be written (the dialog
// closes all the same: losing remembered entries is no reason to fail).
bool EcrireDlgControle(QWidget* form, const std::string& fichierIni);
// For a dialog's destructor, where an exception would end the program: the
// entries of the dialog's options file, and a failure (memory running out)
// told once instead of escaping.
void EcrireDlgControleEnFermant(QWidget* form) noexcept;
// Restores the controls that have a key in the form's section, through their
// own setters (a number entry ignores a value outside its bounds); a check box
// whose state changes, or a radio button that becomes checked, reports a
// click as the user's would. Nothing happens without the file or the section.
void LireDlgControle(QWidget* form, const std::string& fichierIni);
// The file exists and holds a section named after the form.
bool ExisteDlgControle(QWidget* form, const std::string& fichierIni);
