#pragma once
// "Modifier un contour" / "Modifier un arc": the thickness, style and colour
// of an outline segment or an arc, and whether the window applies them to
// more objects of the symbol. The boxes are remembered in the options file.
#include "editing/DialogueTrait.h"

#include "platform/qt/DeclarationsQt.h"

class TArc;
class TColorPanel;
class TContour;
class TSaisieNombre;

class TDlg09 : public TDialogueMemorise {
    Q_OBJECT
public:
    // One of contour and arc is given, the other is null.
    TDlg09(TContour* contour, TArc* arc, QWidget* parent = nullptr);

    TSaisieNombre* SN1;
    QCheckBox *CBw1, *CBw2, *CBw3;
    QComboBox* CoB1;
    QCheckBox* CBs;
    TColorPanel* ColorPanel;
    QCheckBox *CBc1, *CBc2, *CBc3;

    // The boxes come back as they were; the width, style and colour are the object's.
    void FormShow() override;
    void OKClick();
    // Some "Appliquer" box is checked.
    bool OneCBCheck() const;

private:
    TContour* Contour;
    TArc* Arc;
};
