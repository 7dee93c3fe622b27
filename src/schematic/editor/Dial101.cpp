/*
 * Fills a grid from the sheet names and, on OK, hands each row's text back to the sheet of the
 * same index.
 */
#include "schematic/editor/Dial101.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/GrilleValeurs.h"
#include "schematic/model/Folio.h"

TDlg101::TDlg101(QWidget* parent, TListFolio& folios) : QDialog(parent), ListFo(&folios)
{
    auto* v = ColonneDialogue(this, "TDlg101", QStringLiteral("Changer les noms"));
    std::vector<std::pair<std::string, std::string>> lignes;
    // The current name fills both columns, so a row left unedited gives its sheet the same name.
    for (int i = 0; i < folios.Count(); ++i)
        lignes.emplace_back(folios.Folio(i)->Nom, folios.Folio(i)->Nom);
    SG = CreerGrilleValeurs(this, "SG", "ancien nom", "nouveau nom", lignes);
    v->addWidget(SG);
    AjouterBoutonsDialogue(this, v, "Dlg_Changer_Les_Noms", [this] { OKClick(); });
}

void TDlg101::OKClick()
{
    EcrireGrilleValeurs(SG, ListFo->Count(), [this](int i, const std::string& nom) { ListFo->Folio(i)->Nom = nom; });
    accept();
}
