#pragma once
// The options dialog of the symbol editor: six pages over the options record
// and the suite's two symbol folders. OK stores the controls and writes the
// options and the suite folders; "Initialiser" resets both, files included.
#include <array>

#include "editing/DialogueOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TColorPanel;
class TSaisieNombre;

class TDlgOption : public TDialogueOptions {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    void FormShow() override;
    void BitBtn3Click() override;
    void OKClick();
    void RBWheel0Click();
    // "Parcourir..." beside folder 1 or 2.
    void Parcourir(QLabel* dossier) { ParcourirDossier(dossier); }
    // "Permutter les 2 dossiers".
    void Button2Click();

    // "Préférences"
    QCheckBox *CBHint, *CBConfirmer;
    // "Dossier"
    QLabel *LSym1, *LSym2;
    QPushButton *Button100, *Button1, *Button2;
    // "Couleurs"
    std::array<TColorPanel*, 7> ColorPanel{};
    // "Ouverture"
    QComboBox *CBoxAccro, *CBoxZoom;
    QCheckBox* CBRegle;
    // "Souris"
    std::array<QRadioButton*, 3> RBWheel{};
    TSaisieNombre* SNKZoom;
    QCheckBox *CBCentrer, *CBRelacher;
    // "Menu Edition"
    QCheckBox *CBConfirmerCopie, *CBNoirBlanc, *CBCarre;
    TSaisieNombre* SNCoef;

protected:
    TPageSouris m_souris{};
    TPageEdition m_edition{};
    void RAZOptionsProgramme() override;
    void EcrireOptionsProgramme() override;
    // The electronic symbols come first where the schematic program is installed.
    bool SymbolesElectroniquesDAbord() const override;
};
