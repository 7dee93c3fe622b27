// The layout window's Gerber command.
#include "foundation/OptionDossier.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dial119.h"

void TChild::MenuGerber()
{
    TTypon& d = Zoduv();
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
