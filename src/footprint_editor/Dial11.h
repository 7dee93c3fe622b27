#pragma once
// "Modifier un contour" / "Modifier un arc": the thickness and the style of an
// outline segment or an arc, and whether the window applies them to every
// object of that kind.
#include <QDialog>

class QCheckBox;
class QComboBox;
class TArc;
class TContour;
class TSaisieNombre;

class TDlg11 : public QDialog {
    Q_OBJECT
public:
    // One of contour and arc is given, the other is null.
    TDlg11(TContour* contour, TArc* arc, QWidget* parent = nullptr);
    // Stores the entries in the options file.
    ~TDlg11() override;
    TSaisieNombre* SN1;
    QComboBox* CoB1;
    QCheckBox *CB1, *CB2, *CB3;
    void FormShow();
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TContour* Contour;
    TArc* Arc;
};
