#pragma once
// "Définir les caractéristiques": maker, picture, comment, price and special
// kind of a footprint.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TComposant;
class TSaisieNombre;

class TDlg06 : public QDialog {
    Q_OBJECT
public:
    TDlg06(TComposant& c, QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3;
    TSaisieNombre* SN1;
    QComboBox* CBox1;
    void FormShow();
    void OKClick();

private:
    TComposant& C;
};
