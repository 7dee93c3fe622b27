#pragma once
// What the two library editors' dialogs are made of: a named number entry,
// the row of OK, Cancel and help buttons, and the one-line input dialog.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

// A number entry between min and max (real with 2 decimals, or integer).
TSaisieNombre* EntreeNombre(const char* nom, const char* texte, const char* unite, double min, double max, double inc,
                            bool reel);
// OK runs ok (which accepts the dialog when its checks pass), Cancel rejects,
// "Aide" opens the help topic.
void BoutonsDialogue(QDialog* d, QBoxLayout* disposition, const std::string& sujetAide, std::function<void()> ok);

// "Saisir...": one line of text under a prompt the caller sets.
class TDlgSaisir : public QDialog {
    Q_OBJECT
public:
    // nom: the form's name; aide: its help topic.
    TDlgSaisir(const char* nom, const std::string& aide, QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
};
