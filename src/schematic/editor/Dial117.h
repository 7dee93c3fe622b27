#pragma once
// "Placer une entrée de bus": the name, the size of the elbow and the font.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TEntreBus;

class TDlg117 : public QDialog {
    Q_OBJECT
public:
    TDlg117(TEntreBus& entree, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QPushButton* BtnPolice;
    QLabel* PPolice;

    void FormShow();
    void BitBtn1Click();

private:
    TEntreBus& E;
};
