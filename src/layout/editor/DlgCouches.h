#pragma once
// "Couches visibles à l'écran": which layers the window draws. It edits a copy
// of the window's visible-layer record, which the window takes back after OK.
#include <QDialog>

#include "layout/editor/CasesCouches.h"
#include "layout/model/Faces.h"

class QCheckBox;

class TDlg102 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg102(QWidget* parent = nullptr);

    // In: the window's record; out (after OK): the boxes.
    TCV Couches;
    // Fills the boxes from Couches and enables the dependent ones.
    void Montrer();

    QCheckBox *CB1, *CB2, *CB11, *CB12, *CB13, *CB3, *CB5, *CB6, *CB14;

    void accept() override;

private:
    TCasesCouches Cases() const;
};
