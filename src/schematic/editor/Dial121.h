#pragma once
// Finding a symbol in the sorted list of the chosen sheets' symbols, or a
// label by its text. (The layout program's widgets, linked here, already
// hold a TDlg121: this one carries the program's mark.)
#include <QDialog>
#include <functional>

#include "schematic/model/AvecFolio.h"
#include "schematic/model/ListSym.h"

#include "platform/qt/DeclarationsQt.h"

class TLabele;
class TSchema;
class TSymbole;

class TDlg121DR : public QDialog {
    Q_OBJECT
public:
    TDlg121DR(QWidget* parent, TSchema& sch);
    ~TDlg121DR() override;

    TSchema* Sch;
    TSymbole* S = nullptr;
    TLabele* L = nullptr;
    TListSym ListS; // the listed symbols, not owned
    int32_t CodeDeTri = 1;
    TSetFolio SetFolio;

    QTabWidget* Onglets;
    QListWidget* LB;
    QToolButton *SB1, *SB2, *SB3, *SB4, *SB5;
    QCheckBox *CBSym, *CB10, *CBLab;
    QLineEdit* Edit1;

    // The sheet selector; tests replace it (false: cancelled).
    std::function<bool(TSetFolio& set)> ChoisirFeuilles;

    void RemplirListe();
    void OKClick();
};
