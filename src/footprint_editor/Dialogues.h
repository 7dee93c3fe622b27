#pragma once
// What the footprint editor's dialogs are made of: a named number entry and
// the row of OK, Cancel and help buttons.
#include <functional>
#include <string>

class QBoxLayout;
class QDialog;
class TSaisieNombre;

// A number entry between min and max (real with 2 decimals, or integer).
TSaisieNombre* EntreeNombre(const char* nom, const char* texte, const char* unite, double min, double max, double inc,
                            bool reel);
// OK runs ok (which accepts the dialog when its checks pass), Cancel rejects,
// "Aide" opens the help topic.
void BoutonsDialogue(QDialog* d, QBoxLayout* disposition, const std::string& sujetAide, std::function<void()> ok);
