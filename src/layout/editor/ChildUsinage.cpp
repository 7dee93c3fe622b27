// The drilling and isolation-milling commands of the layout window.
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dlg118.h"
#include "layout/output/widgets/Dlg125.h"
#include "platform/BoiteMessage.h"

void TChild::MenuFichierPercage()
{
    TTypon& t = *m_zoduv;
    if (t.LBor.Count() > 0) {
        TTaille r;
        t.CalculerRectBordure(r);
        // Drill files measure y upward from the origin: it belongs at the
        // least X and the greatest Y of the board.
        const TPoint coin{r.Xmin, r.Ymax};
        if (t.Div->Origine != coin
            && platform::QuestionOuiNon(std::string("L'origine n'est pas en bas à gauche du circuit.") + "\n"
                                        + "La placer automatiquement ?")) {
            // As the origin tool places it: the old mark erased, the new one
            // drawn, the coordinates shown from there.
            ChangerOrigine(coin, 1);
            FichierSale();
            // Gerber and milling files measure from the origin too: those
            // already written no longer match the holes.
            platform::MessageInformation(std::string("L'origine a été déplacée en bas à gauche du circuit.") + "\n"
                                         + "Les fichiers Gerber et de détourage écrits avant sont dans l'ancien "
                                         + "repère :" + "\n" + "générez-les de nouveau après le perçage.");
        }
    } else {
        platform::MessageInformation(std::string("Le circuit n'a pas de bordures.") + "\n"
                                     + "L'origine ne peut être positionnée automatiquement.");
    }
    TDlg118 dlg(t, t.Div->Origine, Option.magasin, this);
    dlg.Editeur = Option.editeur;
    dlg.SauverOptions = [] { EcrireOptionPerso(); };
    if (ExecuterDialogue) ExecuterDialogue(dlg);
    else dlg.exec();
}

void TChild::MenuDetourage()
{
    TDlg125 dlg(*m_zoduv, Option.fao, Option.magasin, this);
    dlg.Editeur = Option.editeur;
    if (ExecuterDialogue) ExecuterDialogue(dlg);
    else dlg.exec();
}
