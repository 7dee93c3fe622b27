#pragma once
// The options dialog of the footprint editor: seven pages over the options
// record and, read-only, the suite's two footprint folders. OK stores the
// controls and writes the options file; "Initialiser" resets the options and
// the suite folders, both files included.
#include <array>

#include "editing/DialogueOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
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
    void RBWheel1Click();

    // "Préférences"
    QCheckBox *CBHint, *CBConfirmer;
    // "Dossier"
    QLabel *LEmp1, *LEmp2;
    // "Couleurs"
    std::array<TColorPanel*, 6> ColorPanel{};
    // "Ouverture"
    QComboBox *CBoxGrille, *CBoxZoom, *CBoxAccro;
    QCheckBox* CBRegle;
    // "Souris"
    std::array<QRadioButton*, 3> RBWheel{};
    TSaisieNombre* SNKZoom;
    QCheckBox *CBCentrer, *CBRelacher;
    // "Menu Edition"
    QCheckBox *CBConfirmerCopie, *CBNoirBlanc;
    TSaisieNombre* SNCoef;
    // "Avancé"
    TSaisieNombre *SNGrille1, *SNGrille2, *SNAccro1, *SNAccro2;

protected:
    TPageSouris m_souris{};
    TPageEdition m_edition{};
    void RAZOptionsProgramme() override;
    void EcrireOptionsProgramme() override;
};
