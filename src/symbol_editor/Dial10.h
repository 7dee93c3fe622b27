#pragma once
// "Editer les broches": every pin of the symbol in a grid, one row a pin in
// the symbol's order, edited as short codes, reordered with the up and down
// buttons, and copied to a spreadsheet through the clipboard. A code that
// matches nothing leaves that field of the pin as it was.
#include <QDialog>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TSymbole;

class TDlg10 : public QDialog {
    Q_OBJECT
public:
    TDlg10(TSymbole& symbole, QWidget* parent = nullptr);

    TSymbole& S;
    // A move read the grid back and reordered the pins: Cancel keeps that.
    bool Deplace = false;
    // Row 0 the headers, column 0 the numbers: neither is edited.
    QTableWidget* ST;
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& texte);
    QLabel* Label1;
    QToolButton *SB1, *SB2, *SB3;

    void AfficherListe();
    // The grid read back into the pins.
    void LireListe();
    void SB1Click();
    void SB2Click();
    void SB3Click();
    void OKClick();
    // The grid as text for a spreadsheet: each cell followed by a tab, each
    // row by a line feed (the line end of text on this system's clipboard).
    std::string TexteTableur() const;
    // The help of the grid's column.
    static std::string AideColonne(int colonne);

private:
    // The text of a cell being edited written into the grid.
    void ValiderCellule();
    void Deplacer(int sens);
};
