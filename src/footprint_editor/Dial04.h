#pragma once
// "Renuméroter les pastilles": the first number the renumbering tool gives.
#include <QDialog>

class TSaisieNombre;

class TDlg04 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg04(QWidget* parent = nullptr);
    // Stores the entry in the options file.
    ~TDlg04() override;
    TSaisieNombre* SN1;
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;
};
