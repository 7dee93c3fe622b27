#pragma once
// "Modifier un contour" / "Modifier un arc": the thickness and the style of an
// outline segment or an arc, and whether the window applies them to every
// object of that kind.
#include "editing/DialogueTrait.h"

#include "platform/qt/DeclarationsQt.h"

class TArc;
class TContour;
class TSaisieNombre;

class TDlg11 : public TDialogueMemorise {
    Q_OBJECT
public:
    // One of contour and arc is given, the other is null.
    TDlg11(TContour* contour, TArc* arc, QWidget* parent = nullptr);
    TSaisieNombre* SN1;
    QComboBox* CoB1;
    QCheckBox *CB1, *CB2, *CB3;
    // The check boxes come back as they were; the width and style are the object's.
    void FormShow() override;
    void OKClick();

private:
    TContour* Contour;
    TArc* Arc;
};
