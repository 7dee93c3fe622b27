#pragma once
// "Modifier un contour fermé": the colour and inner style of a closed contour
// and whether the window applies them to more contours. The boxes are
// remembered in the options file.
#include <QDialog>

class QCheckBox;
class QComboBox;
class TColorPanel;
class TZoneDessin;

class TDlg11 : public QDialog {
    Q_OBJECT
public:
    TDlg11(TZoneDessin& zone, QWidget* parent = nullptr);
    ~TDlg11() override;

    TColorPanel* ColorPanel;
    QCheckBox *CBc1, *CBc2;
    QComboBox* CB1;
    QCheckBox* CBs;

    void FormShow();
    void OKClick();
    bool OneCBCheck() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TZoneDessin& Zone;
};
