#pragma once
// "Mise en page": the sheet of a layout (format and size, orientation,
// margins), checked against the connected printer. The sheet record is the
// document's; nothing is written into it before OK, so Cancel leaves it as it
// was.
#include <QDialog>
#include <cstdint>

#include "primitives/widgets/PagesMiseEnPage.h"

#include "platform/qt/DeclarationsQt.h"

class T1Feuille;

class TDlg104 : public QDialog, public TPagesMiseEnPage {
    Q_OBJECT
public:
    TDlg104(T1Feuille& Feuille, QWidget* parent = nullptr);

    T1Feuille& Feuille; // not owned
    bool SansImprimante = false;

    void FormShow();
    void RB1_2_3Click();
    void RB4_5Click();
    // Enables and fills the size entries for the chosen format and orientation.
    void ChampsFormat();
    // Tag 1 width / 2, 2 width x 2, 3 height / 2, 4 height x 2.
    void Button1Click(int Tag);
    // Stores the sheet and closes when every entry is valid and the sheet
    // suits the printer (or the user goes on); otherwise stays open.
    void OKClick();

    QTabWidget* PageControl1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

private:
    uint8_t FormatChoisi() const;
};
