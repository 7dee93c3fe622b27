#pragma once
// "Saisir...": one line of text under a prompt the caller sets.
#include "editing/Dialogues.h"

class TDlg05 : public TDlgSaisir {
public:
    explicit TDlg05(QWidget* parent = nullptr) : TDlgSaisir("Dlg05", "dlg_Saisir", parent) {}
};
