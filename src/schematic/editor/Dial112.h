#pragma once
// A new sheet at the end of the schematic, blank or copying the visible
// sheet's title block, reference frame and page settings. The insert dialog
// (Dial126) is the same form with a position.
#include <QDialog>
#include <cstdint>

#include "platform/qt/DeclarationsQt.h"

class TFolio;
class TSchema;

class TDlg112 : public QDialog {
    Q_OBJECT
public:
    TDlg112(QWidget* parent, TSchema& sch);
    ~TDlg112() override;

    TSchema* Sch;
    // The index of the new sheet (after OK).
    int32_t Folio = -1;

    QLineEdit* Edit1;
    QRadioButton *RB1, *RB2;
    QLabel* Label1;
    QGroupBox* GBCadre;
    QCheckBox *CB1, *CB2, *CB3;

    virtual void OKClick();

protected:
    // insertion: the insert dialog's form, which keeps no values.
    TDlg112(QWidget* parent, TSchema& sch, bool insertion);
    void showEvent(QShowEvent* e) override;
    // What RB2 copies from the source onto the new sheet of that index; then
    // the sheet's working area and frame are built.
    void Copier(const TFolio* source, TFolio& cible, int32_t indice) const;
    QVBoxLayout* Corps;

private:
    void RBClick();
    bool m_insertion;
};
