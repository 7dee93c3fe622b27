#pragma once
// A string grid in which chosen columns hold yes/no values shown as check
// boxes: a click or a key toggles a box, the other columns are ordinary
// editable text cells, and the whole table can go to the clipboard as
// tab-separated text for a spreadsheet, the boxes written "O" and "N".
// Like the toolkit's string grid, the first rows and columns can be fixed
// (titles): grey, neither selected nor edited.
#include <QImage>
#include <QPoint>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

enum TNatureCol { nString = 0, nBool = 1, nNone = 2 };

// The boxes of one column, one per row; rows past the end read false and
// ignore writes.
class TListBoolCell {
public:
    explicit TListBoolCell(int lignes) : m_cases(static_cast<size_t>(std::max(lignes, 0)), false) {}
    void SetCell(int ligne, bool valeur);
    bool GetCell(int ligne) const;
    int Count() const { return static_cast<int>(m_cases.size()); }

private:
    std::vector<bool> m_cases;
};

// The images of an empty box ("CB1") and a ticked one ("CB2"), 12 x 12.
const QImage& ImageCB(bool coche);

class TCAOGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TCAOGrid(QWidget* parent = nullptr);
    ~TCAOGrid() override;

    // The string grid.
    int ColCount() const { return columnCount(); }
    void SetColCount(int n) { setColumnCount(n); }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int n) { setRowCount(n); }
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int n);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int n);
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& texte);
    bool EstFixe(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

    // Column kinds: n text columns, then the grid's column count.
    void SetNombreColonne(int n);
    int NombreColonne() const { return static_cast<int>(FColonne.size()); }
    // A column without descriptor is not changed and reads nNone.
    void SetColonne(int i, TNatureCol nature);
    TNatureCol GetColonne(int i) const;
    bool IsColonneBool(int i) const { return GetColonne(i) == nBool; }

    // One cell list per box column, all false, sized to the current rows.
    void InitBoolCell();
    void ClearAll();
    // Columns without a cell list ignore writes and read false.
    void SetBoolCells(int col, int row, bool valeur);
    bool GetBoolCells(int col, int row) const;
    // Toggles the box at CaseActive.
    void InverseBoolCell();
    // Every box column written as "O"/"N" into its text cells, then the whole
    // table as text: cells followed by a tab, rows by a carriage return.
    void CopierVersTableur();
    // The text CopierVersTableur puts on the clipboard.
    std::string TexteTableur();

    bool CaseIsBool = false;
    QPoint CaseActive{0, 0}; // (column, row)

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void Selectionner(int col, int row);

    int m_fixedCols = 1;
    int m_fixedRows = 1;
    std::vector<TNatureCol> FColonne;
    std::vector<std::unique_ptr<TListBoolCell>> FBoolColonne;
};
