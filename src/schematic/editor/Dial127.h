#pragma once
// Reordering the sheets: the sheets move from the current order on the left
// to the future order on the right; every object follows its sheet.
#include <QDialog>
#include <vector>

#include "schematic/model/Folio.h"

#include "platform/qt/DeclarationsQt.h"

class TSchema;

class TDlg127 : public QDialog {
    Q_OBJECT
public:
    TDlg127(QWidget* parent, TSchema& sch);
    ~TDlg127() override;

    TSchema* Sch;
    // Pointers to the schematic's sheets, not owned.
    TListFolio LAct, LFut;
    // After OK: the new index of each sheet, by its old index.
    std::vector<int32_t> NouvelIndice;

    QListWidget *LBAct, *LBFut;
    QToolButton *SBAdd, *SBSup, *SBAddTout, *SBSupTout, *SB4;

    void RemplirListe();
    void OKClick();

private:
    // Moves the selected sheets of `liste` (all of them with `tout`) from
    // `de` to the end of `vers`, in list order.
    static void Deplacer(QListWidget* liste, TListFolio& de, TListFolio& vers, bool tout);
};
