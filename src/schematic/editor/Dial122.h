#pragma once
// "Modifier le schéma": halves or doubles the visible sheet's sizes, turns the
// whole schematic by 90 degrees about its origin, gives every symbol one
// colour; and writes every symbol of the schematic to a ".kmg" file of a
// chosen folder.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSchema;

class TDlg122 : public QDialog {
    Q_OBJECT
public:
    TDlg122(QWidget* parent, TSchema& sch);
    // Stores the control values.
    ~TDlg122() override;

    TSchema* Sch;
    // An operation was applied.
    bool FichierSale = false;
    // The folder picker; tests replace it.
    std::function<std::string(const std::string& depart)> ChoisirDossier;

    QCheckBox *CB1, *CB2, *CB3, *CB4;
    TColorPanel* ColorPanel1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2;
    QRadioButton *RB1, *RB2, *RB3;

    void OKClick();
    void Button1Click();
    void Button2Click();
};
