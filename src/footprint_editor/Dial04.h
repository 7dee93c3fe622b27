#pragma once
// "Renuméroter les pastilles": the first number the renumbering tool gives;
// the entry is remembered in the options file.
#include "editing/DialogueTrait.h"

class TSaisieNombre;

class TDlg04 : public TDialogueMemorise {
    Q_OBJECT
public:
    explicit TDlg04(QWidget* parent = nullptr);
    TSaisieNombre* SN1;
    void OKClick();
};
