#pragma once
// "Paramètres de routage": every setting a routing run reads, on four pages.
// One dialog lives from the program's start to its end; the layout window's
// routing-parameter command hands it its document and shows it. Confirming it
// applies the chosen routing order to the document's connections.
#include <QDialog>

#include "layout/output/Routage.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg114 : public QDialog {
    Q_OBJECT
public:
    // Fills the lists and restores the stored control values.
    explicit TDlg114(QWidget* parent = nullptr);
    // Stores the control values.
    ~TDlg114() override;

    // The document of the window that opened the dialog last (not owned).
    TTypon* Zoduv = nullptr;

    // The settings as the controls hold them.
    TParamRoutage Parametres() const;

    // SN1 is enabled exactly while RB11 is checked.
    void RB11Click();
    // ChB1 is enabled exactly while RB2 is not checked.
    void RB2Click();
    // Sorts the document's connections as the routing order asks, then closes.
    void OKClick();

    QTabWidget* Pages;
    QComboBox* CB1;
    QComboBox* CB2;
    QComboBox* CB3;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QCheckBox* ChB1;
    QCheckBox* ChB10;
    QRadioButton* RB20;
    QRadioButton* RB21;
    QRadioButton* RB22;
    QRadioButton* RB10;
    QRadioButton* RB11;
    TSaisieNombre* SN1;
    QRadioButton* RB3;
    QRadioButton* RB4;

private:
    // Lists without a stored choice show the usual one.
    void ChoixParDefaut();
};

// The program's routing dialog (null before the start-up creates it and after exit).
extern TDlg114* Dlg114;
