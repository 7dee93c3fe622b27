#pragma once
// "Changer la largeur des pistes": one width from the editor's width table
// for every track of the copper side, of the component side or of both,
// after a question.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TTypon;

class TDlg132 : public QDialog {
    Q_OBJECT
public:
    TDlg132(TTypon& zoduv, QWidget* parent = nullptr);

    TTypon& Zoduv;
    // Closes in every case; the widths change only on Yes (then Accepted).
    void BitBtn1Click();

    QComboBox* CBL;
    QRadioButton *RB1, *RB2, *RB3;
};
