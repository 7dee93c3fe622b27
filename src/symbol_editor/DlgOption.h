#pragma once
// The options dialog of the symbol editor: six pages over the options record
// and the suite's two symbol folders. OK stores the controls and writes the
// options and the suite folders; "Initialiser" resets both, files included.
#include "editing/DialogueOptionsBibliotheque.h"

#include "platform/qt/DeclarationsQt.h"

class TDlgOption : public TDialogueOptionsBibliotheque {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    void FormShow() override;
    void BitBtn3Click() override;
    void OKClick();
    // "Parcourir..." beside folder 1 or 2.
    void Parcourir(QLabel* dossier) { ParcourirDossier(dossier); }
    // "Permutter les 2 dossiers".
    void Button2Click();

    // "Dossier"
    QLabel *LSym1, *LSym2;
    QPushButton *Button100, *Button1, *Button2;
    // "Menu Edition", after the shared rows
    QCheckBox* CBCarre;

protected:
    // The electronic symbols come first where the schematic program is installed.
    bool SymbolesElectroniquesDAbord() const override;
};
