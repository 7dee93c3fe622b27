#pragma once
// "Définir les caractéristiques": what the symbol shows, its special kind and
// pin technology, its maker's references, its comment and price.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TSaisieNombre;
class TSymbole;

class TDlg04 : public QDialog {
    Q_OBJECT
public:
    TDlg04(TSymbole& s, QWidget* parent = nullptr);

    TJppPageControl* Pages;
    QCheckBox *CB1, *CB2, *CB3;
    QComboBox* CBox1;
    QRadioButton *RB10, *RB20, *RB30;
    QLineEdit *Edit10, *Edit11, *Edit12, *Edit3;
    TSaisieNombre* SN1;
    QLabel *Label10, *Label13;

    void FormShow();
    void OKClick();

private:
    TSymbole& S;
};
