#pragma once
// "Appliquer les modifications": to which pads and components one kind of
// pad change of the component dialog applies.
#include <string>

#include "layout/model/Composant.h"
#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TDlg127 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg127(QWidget* parent = nullptr);

    TSetPastille SetP;
    std::string Libelle;

    void FormShow() override;
    void RBClick();
    void OK();

    QLabel* Label6;
    QRadioButton* RB10;
    QRadioButton* RB11;
    QRadioButton* RB12;
    QRadioButton* RB13;
    QRadioButton* RB14;
    QRadioButton* RB15;
    TSaisieNombre* SN10;
    TSaisieNombre* SN11;
};
