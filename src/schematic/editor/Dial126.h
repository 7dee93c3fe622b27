#pragma once
// A new sheet inserted before a chosen sheet; the objects of that sheet and
// the following ones move one sheet on.
#include "schematic/editor/Dial112.h"

class QComboBox;

class TDlg126 : public TDlg112 {
    Q_OBJECT
public:
    TDlg126(QWidget* parent, TSchema& sch);

    // The index of the inserted sheet (after OK).
    int32_t FolioInsere = -1;
    QComboBox* CBox;

    void OKClick() override;

protected:
    void showEvent(QShowEvent* e) override;
};
