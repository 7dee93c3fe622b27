// The layout window's Gerber command.
#include <string>
#include <vector>

#include "foundation/OptionDossier.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dial119.h"
#include "platform/BoiteMessage.h"

// The planes whose pieces no longer match the copper: written as they are,
// their old cut-outs would lie over the new copper and short it to the plane.
bool TChild::RecalculerPlansPerimes()
{
    TTypon& d = Zoduv();
    std::vector<TPlanMasse*> perimes;
    if (d.PlanMasse && !d.PlanMasse->EstVide() && !d.PlanMasse->CalculAJour(d.LSeg, d.LCom))
        perimes.push_back(d.PlanMasse);
    for (int i = 0; i < d.LPlanM.Count(); ++i)
        if (TPlanMasse* p = d.LPlanM.GetPlan(i); p && !p->CalculAJour(d.LSeg, d.LCom)) perimes.push_back(p);
    if (perimes.empty()) return false;
    if (!platform::QuestionOuiNon(std::string("Les pastilles ou les pistes ont changé depuis le calcul des plans de "
                                              "masse: exportés tels quels, les plans couvriraient le nouveau cuivre.")
                                  + "\n\n" + "Recalculer les plans de masse avant l'exportation ?"))
        return false;
    uint32_t parties = 0;
    for (const TPlanMasse* p : perimes) parties |= PartiesCalculPlan(p->Mode);
    ExecuterEnEntier(parties, [&] {
        for (TPlanMasse* p : perimes) d.CalculerPlan(*p);
        Rafraichir();
        FichierSale();
    });
    return true;
}

void TChild::MenuGerber()
{
    TTypon& d = Zoduv();
    // An operation under way may hold the planes: they are left as they are.
    if (!OperationTientObjets()) RecalculerPlansPerimes();
    TDlg119 dlg(d, d.Div->Origine, Option.Gerber, this);
    dlg.largeur1 = Option.largeur1;
    dlg.largeur2 = Option.largeur2;
    dlg.Editeur = Option.editeur;
    dlg.FichierIni = GetFichierIni(0);
    dlg.EnregistrerOptions = [] { EcrireOptionPerso(); };
    if (ExecuterDialogue)
        ExecuterDialogue(dlg);
    else
        dlg.exec();
}
