#pragma once
// "Placer un arc de cercle" / "Modifier un arc": the start and end angles of
// an arc picked on two angle pickers or typed, its radius in millimetres, its
// style, and a preview. Nothing reaches the arc before OK.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TArc;
class TRond;
class TSaisieNombre;

class TDlg03 : public QDialog {
    Q_OBJECT
public:
    TDlg03(TArc& arc, QWidget* parent = nullptr);

    TArc& Ar;

    TRond* Rond1;
    TRond* Rond2;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    TSaisieNombre* SN3;
    QPushButton* Button[8]{}; // 1..6 the preset radii, 7 "+0.5"
    QComboBox* CB1;
    QLabel* Image1;

    void FormShow();
    void DessinerApercu();
    void OKClick();
};
