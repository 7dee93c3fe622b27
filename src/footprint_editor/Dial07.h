#pragma once
// "Définir le placement": the copper faces of every pad of the footprint.
#include <QDialog>

class QRadioButton;
class TComposant;

class TDlg07 : public QDialog {
    Q_OBJECT
public:
    TDlg07(TComposant& c, QWidget* parent = nullptr);

    QRadioButton *RB1, *RB2, *RB3, *RB4;
    void FormShow();
    void OKClick();

private:
    TComposant& C;
};
