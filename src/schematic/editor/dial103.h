#pragma once
// "Placer un label": the text, the shape and the font of a net label.
#include <QDialog>
#include <array>

#include "platform/qt/DeclarationsQt.h"

class TLabele;

class TDlg103 : public QDialog {
    Q_OBJECT
public:
    TDlg103(TLabele& label, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    // RB200 to RB208, in the order of their numbers.
    std::array<QRadioButton*, 9> RB{};
    QPushButton* BtnPolice;
    QLabel* PPolice;

    void FormShow();
    void BitBtn1Click();
    void BtnPoliceClick();

private:
    TLabele& L;
};
