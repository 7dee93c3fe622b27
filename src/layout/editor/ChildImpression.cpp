// The page setup and print commands of a layout window.
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/widgets/Dial104.h"
#include "layout/output/widgets/Dial116.h"

// Runs the page setup and print dialogs and passes the drawing options to the output side through
// the shared OptionDessinPV. RemplirOptionDessinPV copies them from Option before the print dialog
// opens and again after the colours may have changed; on return, the smoothing choice alone
// travels back to Option.
void RemplirOptionDessinPV()
{
    for (size_t i = 0; i < OptionDessinPV.ncolor.size(); ++i) OptionDessinPV.ncolor[i] = Option.ncolor[i];
    OptionDessinPV.largeur1 = Option.largeur1;
    OptionDessinPV.largeur2 = Option.largeur2;
    OptionDessinPV.texte_rapide = Option.texte_rapide;
    OptionDessinPV.exp_wmf = Option.exp_wmf;
    OptionDessinPV.exp_emf = Option.exp_emf;
    OptionDessinPV.exp_nb = Option.exp_nb;
    OptionDessinPV.exp_con = Option.exp_con;
    OptionDessinPV.exp_bla = Option.exp_bla;
    OptionDessinPV.arrondir_angle = Option.arrondir_angle;
}

void TChild::MenuPage()
{
    TDlg104 dlg(*Zoduv().Div->Feuille, this);
    if (Executer(dlg) != QDialog::Accepted) return;
    FichierSale();
    CalculerDimPageEcran();
    Rafraichir(true);
}

void TChild::MenuImprimer()
{
    RemplirOptionDessinPV();
    bool modifie = false;
    {
        // The inner block destroys the dialog before arrondir_angle is read back below; modifie is
        // declared outside it because the callback sets it by reference.
        TDlg116 dlg(Zoduv(), this);
        dlg.Executer = [this](QDialog& d) { return Executer(d); };
        dlg.MarquerModifie = [this, &modifie] {
            modifie = true;
            FichierSale();
        };
        dlg.ChangerTitre = [this] { return MenuTitre(); };
        dlg.ChoisirCouleurs = [this] {
            // Without a TMDI frame no option page opens, but the copy is still refreshed.
            if (auto* cadre = dynamic_cast<TMDI*>(Cadre())) cadre->MenuOption(3);
            RemplirOptionDessinPV();
            return true;
        };
        Executer(dlg);
    }
    // The dialog hands the smoothing choice back when it closes.
    Option.arrondir_angle = OptionDessinPV.arrondir_angle;
    if (modifie) CalculerDimPageEcran();
    Rafraichir(modifie);
}
