#pragma once
// Wire numbering: a label with a generated name on the wires of every net
// that has none, at the middle of its wires or at their ends, over the
// chosen sheets; the existing labels can be deleted first.
#include <QDialog>
#include <functional>

#include "schematic/model/NetlistCalay.h"

#include "platform/qt/DeclarationsQt.h"

class TPorteeFeuilles;
class TSaisieNombre;
class TSchema;

class TDlg133 : public QDialog {
    Q_OBJECT
public:
    TDlg133(QWidget* parent, TSchema& sch);
    ~TDlg133() override;

    TSchema* Sch;
    TOptionNum ONum;

    QTabWidget* Onglets;
    QRadioButton *RB1, *RB2, *RB10, *RB11;
    QCheckBox *CB1, *CB2, *CB3, *CB400, *CB410;
    TSaisieNombre *SN10, *SN400;
    QPushButton* Button2;
    QLabel* PPolice;
    TPorteeFeuilles* Portee;

    // Deletes the labels of the chosen sheets; the window also takes them out
    // of its highlight lists.
    std::function<void(const TSetFolio& set)> EffacerLabels;

    void OKClick();

private:
    void SetControle();
};
