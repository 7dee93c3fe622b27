#pragma once
// "Définir les champs" of the two library editors: the four field rows, the
// abbreviation and the ohm button. Each editor gives its document's fields,
// its ohm button's caption and its own controls (the footprint's type, the
// symbol's paste buttons), adds the dialog's buttons with its help topic and
// fills the dialog.
#include <QDialog>

#include "editing/LigneChampEdition.h"

#include "platform/qt/DeclarationsQt.h"

struct TChamp;

class TDialogueChamps : public QDialog {
    Q_OBJECT
public:
    TLignesChamps Lignes;
    QLineEdit* Edit20;
    QPushButton* SpeedButton1;

    // Appends the ohm sign to the focused field edit (the edit given in tests).
    void SpeedButton1Click(QLineEdit* edit = nullptr);
    // The rows' heights checked, then the abbreviation, the editor's own
    // texts and the four fields stored; the dialog closes.
    void OKClick();

protected:
    TDialogueChamps(QWidget* parent, const char* captionOhm);

    // Field 1 to 4 of the document.
    virtual TChamp& Champ(int numero) = 0;
    // The abbreviation and the editor's own texts into the document.
    virtual void LireDivers() = 0;
    // The focused text edit of the dialog, null when the focus is elsewhere.
    virtual QLineEdit* EditActif() const;

    // The dialog's column, the rows' grid and the grid under it, for the
    // editor's controls.
    QVBoxLayout* Disposition;
    QGridLayout* Grille;
    QGridLayout* Divers;
};
