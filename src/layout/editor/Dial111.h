#pragma once
// "Sauver la liste dans un fichier TXT": what the layout's list file holds
// (the tree as shown, or the components), and whether the text editor opens it.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TDlg111 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg111(QWidget* parent = nullptr);
    ~TDlg111() override;

    void RBClick();

    QRadioButton *RB1, *RB2, *RB3;
    QCheckBox *CB1, *CB2;
};
