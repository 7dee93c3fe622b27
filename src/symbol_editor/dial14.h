#pragma once
// "Définir les portes": for a symbol holding several identical gates, the pin
// number that each pin of the first gate (the reference) has in every gate.
// OK checks every cell before it replaces the symbol's gates, so a refused
// cell leaves them as they were.
#include <QDialog>
#include <cstdint>

#include "platform/qt/DeclarationsQt.h"

class TSymbole;

class TDlg14 : public QDialog {
    Q_OBJECT
public:
    TDlg14(TSymbole& symbole, QWidget* parent = nullptr);

    TSymbole& S;
    bool First = true;
    int32_t NbBrocheparPorte = 0;
    int32_t NBPorte = 0;
    QLabel* Label2;
    QTableWidget* ST;
    QPushButton *Button1, *Button2;

    void FormShow();
    // The grid for NBPorte gates; remplir: the gates' numbers from the symbol,
    // else the gate columns keep what they hold.
    void TailleGrille(bool remplir);
    void Button1Click();
    void Button2Click();
    // True when the symbol took the gates.
    bool OKClick();
};
