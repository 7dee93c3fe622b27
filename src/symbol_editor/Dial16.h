#pragma once
// "Ajouter un contact" / "Modifier un contact" (the caller sets the caption):
// one contact of a cross reference.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TContact;

class TDlg16 : public QDialog {
    Q_OBJECT
public:
    TDlg16(TContact& ct, QWidget* parent = nullptr);
    QComboBox *CBox2, *CBox3;
    QLineEdit* Edit1;
    void FormShow();
    void OKClick();

private:
    TContact& Ct;
};
