#pragma once
// "Paramètres d'isolation" of a ground plane: its faces, whether it is free
// or tied to the net of a pad, and its clearances. In main plane mode
// ("Plan de masse principal") it works on the layout's main plane, computes
// it on OK and can demote it to an ordinary plane.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TPlanMasse;
class TSaisieNombre;
class TTypon;

class TDlg122 : public QDialog {
    Q_OBJECT
public:
    // modePlan false: main plane mode.
    TDlg122(TTypon& zoduv, TPlanMasse& plan, bool modePlan, QWidget* parent = nullptr);

    TTypon& Zoduv;
    TPlanMasse& PlanMasse;
    bool ModePlan;

    void FormShow();
    void Activer();
    void OK();

    TJppPageControl* Pages;
    QRadioButton *RB1, *RB2, *RB10, *RB11;
    QCheckBox *CB1, *CB2, *CB20;
    QComboBox* CBox1;
    TSaisieNombre *SN1, *SN2, *SN3;
};
