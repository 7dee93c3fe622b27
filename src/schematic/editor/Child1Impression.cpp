// The page setup command of the window.
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial104.h"
#include "schematic/model/Schema.h"

void TChild::MenuPage()
{
    if (!TerminerPourCommande())
        return;
    TDlg104 dlg(this, *m_sch);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    m_sch->CalculerDimFolio();
    FichierSale();
    CalculerDimPageEcran();
    Rafraichir(true);
}
