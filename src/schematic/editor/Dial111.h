#pragma once
// What the object list saves as text: the whole tree, or the parts list.
#include <QDialog>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TDlg111 : public QDialog {
    Q_OBJECT
public:
    TDlg111(QWidget* parent, const std::string& feuilles);
    ~TDlg111() override;

    QRadioButton *RB1, *RB2;
    QCheckBox *CB1, *CB2;
};
