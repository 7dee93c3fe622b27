/*
 * Edits the model line a symbol gives the simulator, with its parameters in a grid of four
 * columns. FormShow copies the symbol into the controls, the two buttons only add or remove grid
 * rows, and OKClick checks the rows before it rebuilds the symbol's list. Nothing reaches the
 * symbol before that, so Cancel loses only what was typed.
 */
#include "symbol_editor/Dial13.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/GrilleTexte.h"

TDlg13::TDlg13(TSymbole& symbole, QWidget* parent) : QDialog(parent), S(symbole)
{
    setObjectName("Dlg13");
    setWindowTitle("Paramètres Hestrun");
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Paramètres pour le simulateur Hestrun"));
    l->addWidget(new QLabel("Chaine à ajouter"));
    Edit1 = Nomme(new QLineEdit, "Edit1");
    l->addWidget(Edit1);
    l->addWidget(new QLabel("Liste des paramètres"));
    ST = TableSansEntetes("ST", 4);
    const int largeurs[] = {30, 90, 271, 90};
    for (int c = 0; c < 4; ++c)
        ST->setColumnWidth(c, largeurs[c]);
    l->addWidget(ST);
    Button1 = Nomme(new QPushButton("Ajouter"), "Button1");
    Button2 = Nomme(new QPushButton("Supprimer"), "Button2");
    RangeeAGauche(l, {Button1, Button2});
    BoutonsDialogue(this, l, "Dlg_Param_Hestrun", [this] { OKClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    resize(520, 360);
    FormShow();
}

void TDlg13::FormShow()
{
    Edit1->setText(QString::fromStdString(S.ChaineHestrun));
    // Row 0 holds the titles, so parameter i sits in row i + 1 and a symbol without parameters
    // still has one row.
    ST->setRowCount(S.LHe.Count() + 1);
    const char* titres[] = {"N°", "Chaîne", "Nom", "Valeur"};
    for (int c = 0; c < 4; ++c)
        DefinirCellule(*ST, c, 0, titres[c], true);
    for (int i = 0; i < S.LHe.Count(); ++i)
        if (const THestrun* h = S.Hestrun(i)) {
            DefinirCellule(*ST, 0, i + 1, std::to_string(i + 1), true);
            DefinirCellule(*ST, 1, i + 1, h->Chaine, false);
            DefinirCellule(*ST, 2, i + 1, h->Nom, false);
            DefinirCellule(*ST, 3, i + 1, h->Valeur, false);
        }
    EditionSelonLignes();
}

void TDlg13::EditionSelonLignes()
{
    // With the title row alone there is nothing to edit. Each change in the number of rows has to
    // be followed by this call.
    ST->setEditTriggers(ST->rowCount() > 1 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TDlg13::Button1Click()
{
    const int r = ST->rowCount();
    ST->setRowCount(r + 1);
    // The new row's index is also its number because of the title row: with two parameters the
    // grid has 3 rows, and the new row 3 is numbered 3.
    DefinirCellule(*ST, 0, r, std::to_string(r), true);
    for (int c = 1; c < 4; ++c)
        DefinirCellule(*ST, c, r, "", false);
    EditionSelonLignes();
}

void TDlg13::Button2Click()
{
    // Removes the last row, not the selected one, so the numbers stay continuous. The title row is
    // never removed.
    if (ST->rowCount() > 1) ST->setRowCount(ST->rowCount() - 1);
    EditionSelonLignes();
}

bool TDlg13::OKClick()
{
    const std::string ligne = Edit1->text().toStdString();
    for (int r = 1; r < ST->rowCount(); ++r) {
        // The search is for an exact piece of text, case included: with the line "R=%1", the
        // placeholder "%1" passes and "%2" is refused. "%1" would also be found inside "%10".
        const std::string chaine = TexteCellule(*ST, 1, r);
        // A netlist line of the model replaces nothing in the text.
        if (!chaine.empty() && chaine != TSymbole::ChaineLigneCir && ligne.find(chaine) == std::string::npos) {
            platform::MessageAvertissement("Le paramètre " + chaine + " est défini dans la liste des paramètres,\n"
                                           + " mais est absent dans la chaîne à ajouter.");
            return false;
        }
    }
    // Reached only when every row has passed. The old parameters are freed and the list is built
    // again from the grid, which holds its own copy of the texts.
    S.LHe.FreeObjetPointe();
    S.ChaineHestrun = ligne;
    for (int r = 1; r < ST->rowCount(); ++r) {
        const std::string chaine = TexteCellule(*ST, 1, r);
        // A row without a placeholder is dropped, even if it has a name or a value.
        if (chaine.empty()) continue;
        auto* h = new THestrun;
        h->Chaine = chaine;
        h->Nom = TexteCellule(*ST, 2, r);
        h->Valeur = TexteCellule(*ST, 3, r);
        S.LHe.Add(h);
    }
    accept();
    return true;
}
