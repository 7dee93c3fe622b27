#pragma once
// "Placer un arc de cercle" / "Modifier un arc" of the symbol editor: the
// radius in millimetres.
#include "editing/DialogueArc.h"

class TDlg03 : public TDialogueArc {
    Q_OBJECT
public:
    TDlg03(TArc& arc, QWidget* parent = nullptr);
};
