/*
 * Edits a symbol's gates in a grid with one row per pin and one column per gate, after a column of
 * pin names. FormShow takes the gate count from the symbol and fills the grid; the two buttons
 * change NBPorte and have TailleGrille rebuild the columns around the text already typed. The
 * symbol itself is written by OKClick, which reads the grid back in two passes, first checking,
 * then replacing.
 */
#include "symbol_editor/dial14.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "editing/Dialogues.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "schematic/model/Broche.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/GrilleTexte.h"

TDlg14::TDlg14(TSymbole& symbole, QWidget* parent) : QDialog(parent), S(symbole)
{
    setObjectName("Dlg14");
    setWindowTitle("Définir les portes");
    auto* l = new QVBoxLayout(this);
    Label2 = Nomme(new QLabel, "Label2");
    RangeeAGauche(l, {new QLabel("Nombre :"), Label2});
    ST = TableSansEntetes("ST", 0);
    l->addWidget(ST);
    Button1 = Nomme(new QPushButton("&Ajouter une porte"), "Button1");
    Button2 = Nomme(new QPushButton("&Supprimer une porte"), "Button2");
    RangeeAGauche(l, {Button1, Button2});
    BoutonsDialogue(this, l, "Dlg_porte", [this] { OKClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    resize(520, 400);
    FormShow();
}

void TDlg14::FormShow()
{
    First = true;
    NBPorte = S.LPo.Count();
    // A gate's table holds NombreSlotPorte pins; the window refuses more.
    NbBrocheparPorte = std::min<int32_t>(S.NombreBroche(), NombreSlotPorte);
    TailleGrille(true);
}

// Row 0 and column 0 hold the titles, so pin r is in row r and gate c in column c, while the
// tables behind them count from 0.
void TDlg14::TailleGrille(bool remplir)
{
    // What the gate columns hold, kept across a rebuild.
    std::map<std::pair<int, int>, std::string> tape;
    // Read before the table is resized, since shrinking it drops cells. Column 1 is left out
    // because it is refilled from the pins' own numbers.
    if (!remplir)
        for (int c = 2; c < ST->columnCount(); ++c)
            for (int r = 1; r < ST->rowCount(); ++r)
                tape[{c, r}] = TexteCellule(*ST, c, r);
    Label2->setText(QString::number(NBPorte));
    ST->setRowCount(NbBrocheparPorte + 1);
    // Without gates the name and reference columns still show, but editing is switched off on the
    // next line.
    ST->setColumnCount(NBPorte > 0 ? NBPorte + 1 : 2);
    ST->setEditTriggers(NBPorte > 0 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    DefinirCellule(*ST, 0, 0, "Nom", true);
    DefinirCellule(*ST, 1, 0, "P1 (ref)", true);
    for (int c = 2; c < ST->columnCount(); ++c)
        DefinirCellule(*ST, c, 0, "P" + std::to_string(c), true);
    int r = 0;
    for (int i = 0; i < S.LBr.Count() && r < NbBrocheparPorte; ++i) {
        const TBroche* b = S.Broche(i);
        // Supply pins belong to no gate and take no row, so r counts the pins kept and can lag
        // behind i.
        if (!b || b->EstAlim()) continue;
        ++r;
        const bool nie = b->Genre == static_cast<uint8_t>(TGenreBroche::negat)
                         || b->Genre == static_cast<uint8_t>(TGenreBroche::neglc);
        DefinirCellule(*ST, 0, r, b->Nom + (nie ? " not" : ""), true);
        DefinirCellule(*ST, 1, r, b->Num, false);
        for (int c = 2; c < ST->columnCount(); ++c) {
            std::string texte;
            if (remplir) {
                // Column 3, row 5 shows Table[4] of S.Porte(2); a missing gate leaves the cell
                // empty.
                if (const TPorte* p = S.Porte(c - 1)) texte = std::to_string(p->Table[static_cast<size_t>(r - 1)]);
            } else if (auto it = tape.find({c, r}); it != tape.end()) {
                texte = it->second;
            }
            DefinirCellule(*ST, c, r, texte, false);
        }
    }
    First = false;
}

void TDlg14::Button1Click()
{
    // The first click creates the reference and a second gate together, so the count goes 0, 2, 3
    // and so on.
    NBPorte = NBPorte == 0 ? 2 : NBPorte + 1;
    TailleGrille(false);
}

// Goes down as 3, 2, 0. The rebuild looks up saved text by column, so the entries of a removed
// last column are not put back.
void TDlg14::Button2Click()
{
    if (NBPorte == 0) return;
    // The reference gate alone is no gate.
    NBPorte = NBPorte <= 2 ? 0 : NBPorte - 1;
    TailleGrille(false);
}

// With no gates both loops run zero times, and OK simply clears the symbol's gates.
bool TDlg14::OKClick()
{
    // Every cell first: a refused one leaves the symbol's gates as they were.
    for (int c = 1; c <= NBPorte; ++c)
        for (int r = 1; r <= NbBrocheparPorte; ++r) {
            int32_t v = 0;
            const std::string texte = TexteCellule(*ST, c, r);
            if (!platform::TryStrToInt(texte, v)) {
                platform::MessageAvertissement("\"" + texte + "\" n'est pas une valeur valide");
                // Qt takes the row first, unlike the cell helpers here, which take the column
                // first.
                ST->setCurrentCell(r, c);
                return false;
            }
        }
    // From here on nothing can be refused: the texts read below have passed the check above.
    S.LPo.FreeObjetPointe();
    for (int c = 1; c <= NBPorte; ++c) {
        auto* p = new TPorte;
        for (int r = 1; r <= NbBrocheparPorte; ++r)
            p->Table[static_cast<size_t>(r - 1)] = platform::StrToInt(TexteCellule(*ST, c, r));
        // The list takes the new gate; the FreeObjetPointe call above releases it at the next OK.
        S.LPo.Add(p);
    }
    // The reader refuses an active gate beyond the gate table.
    if (S.Divers.PorteActive >= S.LPo.Count()) S.Divers.PorteActive = 0;
    accept();
    return true;
}
