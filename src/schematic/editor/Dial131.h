#pragma once
// "Placer une zone de texte": the lines, the font and the alignment of a
// text zone.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TZoneTexte;

class TDlg131 : public QDialog {
    Q_OBJECT
public:
    TDlg131(TZoneTexte& zone, QWidget* parent = nullptr);

    QPlainTextEdit* Memo;
    QPushButton* BtnPolice;
    QLabel* PPolice;
    QComboBox* CBo;
    QPushButton* Button2;
    QPushButton* Button3;

    void FormShow();
    void BitBtn1Click();

private:
    TZoneTexte& Zt;
};
