#pragma once
// The sheet selector: the schematic's sheets to tick, for the commands that
// work on a set of sheets. The caller may forbid every sheet at once or more
// than one sheet.
#include <QDialog>

#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TSchema;

class TDlg115 : public QDialog {
    Q_OBJECT
public:
    TDlg115(QWidget* parent, const TSchema& sch);

    const TSchema* Sch;
    // In: the sheets ticked at show; out: the sheets ticked at OK.
    TSetFolio SetFolio;
    // The last sheet ticked, -1 for none.
    int32_t Folio = -1;
    bool AutoriserSelectionTous = true;
    bool InterdireMultiSelection = false;

    QLabel* Label1;
    QListWidget* CLB;
    QPushButton *Button1, *Button2;

    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Cocher(bool coche);
};

// The selector on `set`; false when cancelled (the set is then unchanged).
bool SelectionnerFeuilles(QWidget* parent, const TSchema& sch, TSetFolio& set);
