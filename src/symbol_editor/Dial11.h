#pragma once
// "Modifier un contour fermé": the colour and inner style of a closed contour
// and whether the window applies them to more contours. The boxes are
// remembered in the options file.
#include "editing/DialogueTrait.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TZoneDessin;

class TDlg11 : public TDialogueMemorise {
    Q_OBJECT
public:
    TDlg11(TZoneDessin& zone, QWidget* parent = nullptr);

    TColorPanel* ColorPanel;
    QCheckBox *CBc1, *CBc2;
    QComboBox* CB1;
    QCheckBox* CBs;

    void FormShow() override;
    void OKClick();
    bool OneCBCheck() const;

private:
    TZoneDessin& Zone;
};
