// The page setup and print commands of the window.
#include "schematic/editor/Child1.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Dial104.h"
#include "schematic/editor/Dial114.h"
#include "schematic/model/Schema.h"

void TChild::MenuPage()
{
    CommandeParDialogue<TDlg104>([this](TDlg104&) {
        m_sch->CalculerDimFolio();
        FichierSale();
        CalculerDimPageEcran();
        Rafraichir(true);
    });
}

void TChild::Btn_Print()
{
    // A tool that won't release the document stops the command here, before the texts are updated
    // or the dialog is built.
    if (!TerminerPourCommande())
        return;
    m_sch->ActualiserTexteChamp();
    TDlg114 dlg(this, *m_sch);
    dlg.ExecuterDialogue = [this](QDialog& d) { return ExecuterDlg(d); };
    dlg.OuvrirOptions = [this](int page) { return m_cadre && m_cadre->OuvrirOptions(page); };
    dlg.MarquerModifie = [this] { FichierSale(); };
    ExecuterDlg(dlg);
    // The dialog's result is ignored: the view is recomputed and repainted even after a cancel,
    // since its callbacks may already have changed options or the document.
    CalculerDimPageEcran();
    Rafraichir(true);
}
