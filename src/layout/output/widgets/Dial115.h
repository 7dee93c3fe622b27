#pragma once
// "Essais multiples de routage": how many routing trials to run and how to
// show them. Made by the multi-trial command for each use.

#include "layout/output/EssaisRoutage.h"
#include "primitives/widgets/DialoguePremierAffichage.h"

class QRadioButton;
class TSaisieNombre;

class TDlg115 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg115(QWidget* parent = nullptr);
    // Stores the control values.
    ~TDlg115() override;

    // Restores the stored control values.
    void FormShow() override;
    // Stays open while a limited count is not a valid number.
    void OKClick();

    // What the series takes from the controls.
    TOptionsEssais Options() const;
    // "Ouvrir une fenêtre à chaque essai".
    bool NouvelleFenetre() const;

    QRadioButton* RB1;
    TSaisieNombre* SN1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QRadioButton* RB4;
};
