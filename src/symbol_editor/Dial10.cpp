/*
 * Edits all the pins of a symbol in a grid. Row 0 holds the titles and row i + 1 holds pin i, a
 * shift that every method here keeps to. AfficherListe copies the pins into the grid and LireListe
 * copies the grid back. Text still being typed is in neither, so ValiderCellule must run before
 * the grid is read. Moving a pin also writes the edits back, without waiting for OK.
 */
#include "symbol_editor/Dial10.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

#include "editing/Dialogues.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/GrilleTexte.h"

namespace {

// The codes of columns 2 to 6, each at the index of its field value.
const std::array<std::vector<std::string>, 5> Codes{{
    {"H", "B", "D", "G"},
    {"S", "N", "H", "HN", "A"},
    {"E", "S", "N"},
    {"N", "A", "D", "CO", "SO"},
    {},
}};
// The titles of the grid's header row.
const char* const Titres[7] = {"Numéro", "Nom", "Orientation", "Dessin", "T. Fonc.", "T. Elec.", "Longueur"};
// The lengths in millimetres the length column accepts.
const std::vector<std::string> Longueurs{"0", "1", "2", "3", "4", "6", "8"};

// The index of the code in upper case, -1 when none matches.
int Code(const std::vector<std::string>& codes, const std::string& cellule)
{
    // Case is ignored but the rest must match exactly: "hn" finds "HN", while "H " finds nothing.
    const std::string c = platform::MajusculesTexte(cellule);
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == c) return static_cast<int>(i);
    return -1;
}

std::string Texte(const std::vector<std::string>& codes, int valeur)
{
    // A value outside the table gives an empty cell. Code finds no match for an empty text, so
    // LireListe then leaves that field of the pin as it was.
    return valeur >= 0 && valeur < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(valeur)] : "";
}

QToolButton* Bouton(const char* nom, const char* texte, const char* aide)
{
    auto* b = new QToolButton;
    b->setObjectName(nom);
    b->setText(QString::fromUtf8(texte));
    b->setToolTip(QString::fromUtf8(aide));
    return b;
}

} // namespace

TDlg10::TDlg10(TSymbole& symbole, QWidget* parent) : QDialog(parent), S(symbole)
{
    setObjectName("Dlg10");
    setWindowTitle("Editer les broches");
    auto* l = new QVBoxLayout(this);
    ST = TableSansEntetes("ST", 7);
    ST->setFont(QFont(QStringLiteral("varnosti cao"), 9));
    const int largeurs[7] = {55, 115, 70, 70, 70, 70, 70};
    // Adds up the widths as the grid reports them, for the size of the dialog set below.
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        LargeurColonne(*ST, c, largeurs[c], Titres[c]);
        total += ST->columnWidth(c);
    }
    l->addWidget(ST);
    Label1 = Nomme(new QLabel("( Cliquer dans une case )"), "Label1");
    l->addWidget(Label1);
    SB1 = Bouton("SB1", "▲", "Monter ( modifier l'ordre )");
    SB2 = Bouton("SB2", "▼", "Descendre ( modifier l'ordre )");
    SB3 = Bouton("SB3", "Copier vers un tableur", "Copier vers un tableur");
    RangeeAGauche(l, {SB1, SB2, SB3});
    BoutonsDialogue(this, l, "Dlg_Editer", [this] { OKClick(); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(SB3, &QToolButton::clicked, this, [this] { SB3Click(); });
    connect(ST, &QTableWidget::cellClicked, this,
            [this](int, int col) { Label1->setText(QString::fromStdString(AideColonne(col))); });
    // Wide enough to show every column.
    const QMargins m = l->contentsMargins();
    resize(std::max(560, total + 2 * ST->frameWidth() + ST->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ST)
                             + m.left() + m.right()),
           360);
    AfficherListe();
}

std::string TDlg10::Cells(int col, int row) const
{
    return TexteCellule(*ST, col, row);
}

void TDlg10::SetCells(int col, int row, const std::string& texte)
{
    // The title row and the pin number column are the cells flagged by the last argument;
    // LireListe reads neither of them back.
    DefinirCellule(*ST, col, row, texte, row == 0 || col == 0);
}

std::string TDlg10::AideColonne(int colonne)
{
    switch (colonne) {
    case 1: return "Nom de la broche";
    case 2: return "Orientation: H: Haut  B: Bas  G: Gauche   D: Droite";
    case 3: return "Dessin: S: Simple   N: Négation   H: Horloge  HN: Horloge+négation   A: Alimentation";
    case 4: return "Type fonctionnel: E: Entrée   S: Sortie   N: Neutre";
    case 5: return "Type électrique: N: Aucun  A: Analogique  D: Digital  CO: Digital CO  SO: Sonde Digitale";
    case 6: return "Longueur: 0, 1, 2, 3, 4, 6 ou 8 (mm)";
    default: return "( Cliquer dans une case )";
    }
}

void TDlg10::AfficherListe()
{
    // One row more than there are pins, for the titles.
    ST->setRowCount(S.LBr.Count() + 1);
    for (int c = 0; c < 7; ++c)
        SetCells(c, 0, Titres[c]);
    for (int i = 0; i < S.LBr.Count(); ++i) {
        const TBroche* b = S.Broche(i);
        if (!b) continue;
        const int r = i + 1;
        SetCells(0, r, b->Num);
        SetCells(1, r, b->Nom);
        SetCells(2, r, Texte(Codes[0], b->Sens));
        SetCells(3, r, Texte(Codes[1], b->Genre));
        SetCells(4, r, Texte(Codes[2], b->TypeF));
        SetCells(5, r, Texte(Codes[3], b->TypeE));
        SetCells(6, r, std::to_string(b->Long / 100));
    }
}

void TDlg10::LireListe()
{
    // Follows the current order of the pins, so the grid must not have been left behind by an
    // exchange; Deplacer refills it straight after one.
    for (int i = 0; i < S.LBr.Count() && i + 1 < ST->rowCount(); ++i) {
        TBroche* b = S.Broche(i);
        if (!b) continue;
        const int r = i + 1;
        b->Nom = Cells(1, r);
        // An unknown code is dropped without a message and the pin keeps its value. "d" stores 2,
        // the index of "D"; "X" stores nothing.
        if (const int v = Code(Codes[0], Cells(2, r)); v >= 0) b->Sens = static_cast<uint8_t>(v);
        if (const int v = Code(Codes[1], Cells(3, r)); v >= 0) b->Genre = static_cast<uint8_t>(v);
        if (const int v = Code(Codes[2], Cells(4, r)); v >= 0) b->TypeF = static_cast<uint8_t>(v);
        if (const int v = Code(Codes[3], Cells(5, r)); v >= 0) b->TypeE = static_cast<uint8_t>(v);
        // The match comes first, so std::stoi only receives one of the seven listed numbers and
        // cannot throw. "4" becomes 400; "5" is not listed and leaves the length alone.
        if (Code(Longueurs, Cells(6, r)) >= 0)
            b->ChangerLongueur(std::stoi(Cells(6, r)) * 100);
    }
}

void TDlg10::ValiderCellule()
{
    // The arrow and copy buttons do not take the focus, so a cell still being
    // typed in has not written its text into the grid yet.
    const QModelIndex index = ST->currentIndex();
    // While a cell is being edited, indexWidget returns its editor, whose text the delegate then
    // writes into the model. With no current cell or no open editor there is nothing to do.
    if (QWidget* editeur = index.isValid() ? ST->indexWidget(index) : nullptr)
        ST->itemDelegateForIndex(index)->setModelData(editeur, ST->model(), index);
}

void TDlg10::Deplacer(int sens)
{
    // Read before the current cell is cleared below. The title row gives -1 and no current cell
    // gives -2, both refused by the bounds test.
    const int i = ST->currentRow() - 1;
    ValiderCellule();
    // Saves every edit in the pins before they change places, since AfficherListe will overwrite
    // the grid from them.
    LireListe();
    // Set ahead of the bounds test, so it is also true when the pin could not move; the edits have
    // reached the pins by then anyway.
    Deplace = true;
    // The cell being typed in is left; what it held was read above.
    ST->setCurrentItem(nullptr);
    // With row 2 current and sens -1, i is 1 and j is 0: the first two pins change places and row
    // 1 becomes current, so repeated clicks carry the same pin along.
    const int j = i + sens;
    if (i < 0 || j < 0 || j >= S.LBr.Count()) return;
    S.LBr.Exchange(i, j);
    AfficherListe();
    ST->setCurrentCell(j + 1, 1);
}

void TDlg10::SB1Click()
{
    Deplacer(-1);
}

void TDlg10::SB2Click()
{
    Deplacer(1);
}

// Puts a tab after each cell, the last one included, and a newline after each row. The titles come
// out as the first line.
std::string TDlg10::TexteTableur() const
{
    std::string t;
    for (int r = 0; r < ST->rowCount(); ++r) {
        for (int c = 0; c < ST->columnCount(); ++c)
            t += Cells(c, r) + "\t";
        t += "\n";
    }
    return t;
}

void TDlg10::SB3Click()
{
    // Brings the text being typed into the copy. The pins are not updated, so the clipboard gets
    // the cells as they stand, unknown codes included.
    ValiderCellule();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(TexteTableur()));
}

void TDlg10::OKClick()
{
    // Must precede LireListe, or the cell still open would be saved with its old text.
    ValiderCellule();
    LireListe();
    accept();
}
