#pragma once
// What every program's options dialog does the same way: the window and its
// page control, the row of buttons under the pages, "Initialiser" (the
// program's options file and the suite-wide file deleted, then written anew
// from the defaults), the folder chooser behind "Parcourir..." and the
// storing on OK. Each program builds its own pages and says how its record is
// reset and written.
#include <QDialog>
#include <functional>
#include <initializer_list>
#include <string>

#include "editing/ControlesOption.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TSaisieNombre;

// How a program resets its options record and writes its options file.
struct TEnregistrementOptions {
    void (*RAZ)() = nullptr;
    void (*Ecrire)() = nullptr;
};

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
    explicit TDialogueOptions(QWidget* owner, TEnregistrementOptions enregistrement = {});

    // The row under the pages, once the pages are built: Cancel, help and
    // "Initialiser" are connected here, OK by the program.
    TBoutonsOption BoutonsBas(const TNomsBoutonsOption& noms);
    // The same, each button also kept where the program's form keeps it.
    struct TPlacesBoutons {
        QPushButton** OK;
        QPushButton** Annuler;
        QPushButton** Aide;
        QPushButton** Initialiser;
    };
    void BoutonsBas(const TNomsBoutonsOption& noms, const TPlacesBoutons& places);
    // After OK has stored the controls: writes the program's options (and
    // the suite folders when the dialog edits them), then closes. A failed
    // write is reported and the dialog closes all the same: the record in
    // memory holds the choice.
    void Enregistrer(bool dossiers);

    // A page of rows one under the other, under the tab `titre`: `remplir`
    // puts the page's controls in its column (the page is their parent),
    // then the room left stays empty under them, in a stretch of that factor.
    void AjouterPageColonne(const char* titre, const std::function<void(QWidget* page, QVBoxLayout* colonne)>& remplir,
                            int etirement = 0);

    // A group of folder lines on a "Dossiers" page, added to `disposition`:
    // each line a label and, beside it, a "Parcourir..." that changes that
    // label. The group's grid is returned for more controls.
    struct TLigneDossier {
        QLabel** Etiquette;
        const char* NomEtiquette;
        QPushButton** Bouton; // nullptr: the program keeps no pointer to it
        const char* NomBouton;
    };
    QGridLayout* GroupeDossiers(QWidget* page, QBoxLayout* disposition, const char* titre,
                                std::initializer_list<TLigneDossier> lignes);
    // The "Sauvegarde" page added to the pages, its boxes greying its
    // entries and its "Parcourir..." choosing the backup folder; each control
    // also kept where the program's form keeps it.
    struct TPlacesSauvegarde {
        QCheckBox** Auto;
        TSaisieNombre** Minute;
        QCheckBox** SAuto;
        QCheckBox** Creer;
        TSaisieNombre** Nombre;
        QCheckBox** UseRep;
        QLabel** Bak;
        QPushButton** Parcourir;
    };
    void AjouterPageSauvegarde(const TNomsSauvegarde& noms, const TPlacesSauvegarde& places);
    TPageSauvegarde m_sauvegarde{};

    // The program's record to its defaults, and its options file written:
    // by default through what the program gave the constructor.
    virtual void RAZOptionsProgramme();
    virtual void EcrireOptionsProgramme();
    // The order the suite's symbol folders take when they are reset.
    virtual bool SymbolesElectroniquesDAbord() const { return true; }

    QVBoxLayout* Principal;

private:
    TEnregistrementOptions m_enregistrement;
};
