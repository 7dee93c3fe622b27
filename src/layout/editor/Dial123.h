#pragma once
// "Trou de perçage": the hole sizes in use, and one hole shape and size for
// every pad of every component. Pads whose hole is then not smaller than
// their copper are listed in the journal; the holes are kept all the same.
#include <QDialog>

#include "layout/model/Pastille.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg123 : public QDialog {
    Q_OBJECT
public:
    TDlg123(TTypon& zoduv, QWidget* parent = nullptr);
    ~TDlg123() override;

    TTypon& Zoduv;
    TDimPastille DimTP; // the hole the controls describe

    void CB1Click();
    void CBox1Change();
    void OKClick();

    QPlainTextEdit* Memo;
    QCheckBox* CB1;
    QLabel* Label1;
    QComboBox* CBox1;
    TSaisieNombre *SN1, *SN2;

private:
    void LireDim();
};
