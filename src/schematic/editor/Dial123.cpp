/*
 * Shows a title block's texts in a two-column grid, the label from Text[1] beside the value from
 * Text[0], and writes the values back on OK. Row i stands for text i both ways, so the list must
 * keep its order and length while the dialog is open.
 */
#include "schematic/editor/Dial123.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/GrilleValeurs.h"
#include "schematic/model/TexteSchema.h"

TDlg123::TDlg123(QWidget* parent, TListTexte& textes) : QDialog(parent), LCartoucheTex(&textes)
{
    auto* v = ColonneDialogue(this, "TDlg123", QStringLiteral("Editer le cartouche"));
    std::vector<std::pair<std::string, std::string>> lignes;
    for (int i = 0; i < textes.Count(); ++i)
        lignes.emplace_back(textes.Texte(i)->Text[1], textes.Texte(i)->Text[0]);
    ST = CreerGrilleValeurs(this, "ST", "Elément", "Valeur", lignes);
    v->addWidget(ST);
    AjouterBoutonsDialogue(this, v, "Dlg_Editer_Cartouche", [this] { OKClick(); });
}

// Until this runs, edits live only in the grid.
void TDlg123::OKClick()
{
    EcrireGrilleValeurs(ST, LCartoucheTex->Count(),
                        [this](int i, const std::string& valeur) { LCartoucheTex->Texte(i)->Text[0] = valeur; });
    accept();
}
