#pragma once
// "Renuméroter une broche": the number the renumbering tool starts from; the
// entry is remembered in the options file.
#include <QDialog>

class TSaisieNombre;

class TDlg06 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg06(QWidget* parent = nullptr);
    // Stores the entry in the options file.
    ~TDlg06() override;
    TSaisieNombre* SN1;
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;
};
