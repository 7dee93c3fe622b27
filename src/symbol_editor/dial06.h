#pragma once
// "Renuméroter une broche": the number the renumbering tool starts from; the
// entry is remembered in the options file.
#include "editing/DialogueTrait.h"

class TSaisieNombre;

class TDlg06 : public TDialogueMemorise {
    Q_OBJECT
public:
    explicit TDlg06(QWidget* parent = nullptr);
    TSaisieNombre* SN1;
    void OKClick();
};
