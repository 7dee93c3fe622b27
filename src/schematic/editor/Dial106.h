#pragma once
// "Saisir...": the text of a function block or of a voltage or current arrow.
#include <QDialog>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TDessinDaT;

class TDlg106 : public QDialog {
    Q_OBJECT
public:
    TDlg106(TDessinDaT& dessin, const std::string& invite, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BtnPolice;
    QLabel* PPolice;

    void BitBtn1Click();

private:
    TDessinDaT& Dat;
};
