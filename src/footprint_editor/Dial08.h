#pragma once
// "Modifier un contour fermé": the colour and the inner style of a zone.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TZoneDessin;

class TDlg08 : public QDialog {
    Q_OBJECT
public:
    TDlg08(TZoneDessin& zone, QWidget* parent = nullptr);
    QRadioButton *RB1, *RB2;
    TColorPanel* ColorPanel1;
    QComboBox* CB1;
    void FormShow();
    void OKClick();

private:
    TZoneDessin& Zone;
};
