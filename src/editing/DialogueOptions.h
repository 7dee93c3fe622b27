#pragma once
// What every program's options dialog does the same way: the window and its
// page control, the row of buttons under the pages, "Initialiser" (the
// program's options file and the suite-wide file deleted, then written anew
// from the defaults), the folder chooser behind "Parcourir..." and the
// storing on OK. Each program builds its own pages and says how its record is
// reset and written.
#include <QDialog>
#include <functional>
#include <string>

#include "editing/ControlesOption.h"

class QLabel;
class QVBoxLayout;
class TJppPageControl;

class TDialogueOptions : public QDialog {
    Q_OBJECT
public:
    // The confirmation of "Initialiser"; tests replace it.
    std::function<bool(const std::string&)> Question;
    // The folder chooser from a start folder, empty when cancelled; tests
    // replace it.
    std::function<std::string(const std::string&)> ChoisirDossier;

    TJppPageControl* Pages;

    // Fills every control from the options and the suite folders.
    virtual void FormShow() = 0;
    // "Initialiser": asks first; on Yes both files are deleted, the record
    // and the suite folders take their defaults, both files are written
    // again and the controls are filled anew.
    void Button7Click();
    // The help button: the program's topic on the options.
    virtual void BitBtn3Click() = 0;
    // "Parcourir..." beside a folder label: the chooser starts at the
    // label's folder and the label takes the folder chosen.
    void ParcourirDossier(QLabel* label);

protected:
    explicit TDialogueOptions(QWidget* owner);

    // The row under the pages, once the pages are built: Cancel, help and
    // "Initialiser" are connected here, OK by the program.
    TBoutonsOption BoutonsBas(const TNomsBoutonsOption& noms);
    // After OK has stored the controls: writes the program's options (and
    // the suite folders when the dialog edits them), then closes. A failed
    // write is reported and the dialog closes all the same: the record in
    // memory holds the choice.
    void Enregistrer(bool dossiers);

    // The program's record to its defaults, and its options file written.
    virtual void RAZOptionsProgramme() = 0;
    virtual void EcrireOptionsProgramme() = 0;
    // The order the suite's symbol folders take when they are reset.
    virtual bool SymbolesElectroniquesDAbord() const { return true; }

    QVBoxLayout* Principal;
};
