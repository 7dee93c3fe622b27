#pragma once
// "Saisir...": one line of text under a prompt the caller sets (the name of a
// new symbol sub-folder).
#include "editing/Dialogues.h"

class TDlg08 : public TDlgSaisir {
public:
    explicit TDlg08(QWidget* parent = nullptr) : TDlgSaisir("Dlg08", "Dlg_Saisir", parent) {}
};
