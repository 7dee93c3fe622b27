#pragma once
// "Renuméroter les symboles": every symbol of the chosen sheets takes its
// abbreviation and a running number per abbreviation, in the order of the
// symbol list; integrated circuits ("CI") of one value may share a circuit
// number and take its successive gates.
#include <QDialog>

#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TPorteeFeuilles;
class TSchema;

// The renumbering itself. ci: integrated circuits are renumbered too;
// optimiser: circuits of one value share a number, gate after gate.
void RenumeroterSymboles(TSchema& Sch, const TSetFolio& SetFolio, bool ci, bool optimiser);

class TDlg113 : public QDialog {
    Q_OBJECT
public:
    TDlg113(QWidget* parent, TSchema& sch);
    // Stores the control values.
    ~TDlg113() override;

    TSchema* Sch;
    TPorteeFeuilles* Portee;
    QCheckBox* CB1;
    QRadioButton *RB10, *RB11;

    void CB1Click();
    void OKClick();
};
