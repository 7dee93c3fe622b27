#pragma once
// The texts of the visible sheet's title block: each element's label beside
// the value it shows, the values editable.
#include <QDialog>

class QTableWidget;
class TListTexte;

class TDlg123 : public QDialog {
    Q_OBJECT
public:
    TDlg123(QWidget* parent, TListTexte& textes);

    TListTexte* LCartoucheTex;
    QTableWidget* ST;

    void OKClick();
};
