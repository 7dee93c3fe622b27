#pragma once
// "Paramètres Hestrun": the model line the symbol gives the simulator and the
// list of its parameters, each a placeholder of that line with a name and a
// value. OK refuses a placeholder that the line does not hold and leaves the
// symbol unchanged.
#include <QDialog>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TSymbole;

class TDlg13 : public QDialog {
    Q_OBJECT
public:
    TDlg13(TSymbole& symbole, QWidget* parent = nullptr);

    TSymbole& S;
    QLineEdit* Edit1;
    QTableWidget* ST;
    QPushButton *Button1, *Button2;

    void FormShow();
    void Button1Click();
    void Button2Click();
    // True when the symbol took the line and the parameters.
    bool OKClick();

private:
    void EditionSelonLignes();
};
