#pragma once
// The row of buttons that ends the routing dialogs: OK (default, runs ok),
// Annuler (rejects) and Aide (opens the help topic).
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

void AjouterBoutonsDialogue(QDialog& dialogue, QBoxLayout& layout, const std::string& sujetAide,
                            const std::function<void()>& ok);
