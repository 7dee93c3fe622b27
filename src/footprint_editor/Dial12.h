#pragma once
// "Rotation": the angle by which command 52 turns the whole footprint. The
// dialog lives as long as the program and remembers the angle last accepted in
// the options file.
#include <QDialog>

class TSaisieNombre;

class TDlg12 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg12(QWidget* parent = nullptr);
    // Stores the entries in the options file.
    ~TDlg12() override;

    TSaisieNombre* SN1;
    int32_t Angle() const;
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;
public:
    void reject() override;

private:
    int32_t m_accepte = 45;
    bool m_lu = false;
};

// The program's rotation dialog (created at start-up); a window made without
// one gets a dialog of its own for the time of the command.
void DefinirDlg12(TDlg12* dlg);
TDlg12* Dlg12Programme();
