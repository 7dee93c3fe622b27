#pragma once
// Renaming the sheets: one row per sheet, the old name beside the new one.
#include <QDialog>

class QTableWidget;
class TListFolio;

class TDlg101 : public QDialog {
    Q_OBJECT
public:
    TDlg101(QWidget* parent, TListFolio& folios);

    TListFolio* ListFo;
    QTableWidget* SG;

    void OKClick();
};
