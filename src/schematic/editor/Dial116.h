#pragma once
// The rules-check and transfer parameters: the rule set and its switches,
// the footprints of the transfer, the SPICE netlist options and the sheets
// the check and the netlists cover.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TPorteeFeuilles;
class TSchema;

class TDlg116 : public QDialog {
    Q_OBJECT
public:
    TDlg116(QWidget* parent, TSchema& sch);

    TSchema* Sch;
    // The sheet set changed: it is stored at once, even on Cancel, so the
    // document changed and its last check no longer covers what will be written.
    bool PorteeModifiee = false;

    QTabWidget* Onglets;
    QRadioButton *VRE_RB1, *VRE_RB2, *PV_RB3, *PV_RB4;
    QCheckBox *VRE_CB1, *VRE_CB2, *CB600, *CB601, *CB602, *CB603, *CB604;
    TPorteeFeuilles* Portee;

    void OKClick();

private:
    void MajCB601();
};
