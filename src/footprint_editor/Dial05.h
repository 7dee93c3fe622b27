#pragma once
// "Saisir...": one line of text under a prompt the caller sets.
#include <QDialog>

class QLabel;
class QLineEdit;

class TDlg05 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg05(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
};
