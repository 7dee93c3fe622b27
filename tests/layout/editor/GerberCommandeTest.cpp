// Command 520 opens the Gerber dialog on the active layout and its origin;
// the digit counts chosen there come back at the next start.
#include <gtest/gtest.h>

#include <QPushButton>

#include "EssaiPV.h"
#include "layout/editor/Child.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dial119.h"
#include "primitives/widgets/SaisieNombre.h"

TEST(CommandeGerber, OuvreLeDialogueEtLesChiffresSurviventAuRedemarrage)
{
    essai_pv::Monde monde;
    LireOptionPerso();
    {
        essai_pv::Cadre cadre;
        cadre.mdi->ChildMenu(1);
        TChild* c = cadre.mdi->ChildActif();
        ASSERT_TRUE(c);
        c->Zoduv().Div->Origine = {1234, 5678};
        bool vu = false;
        c->ExecuterDialogue = [&](QDialog& d) {
            auto* dlg = dynamic_cast<TDlg119*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            vu = true;
            EXPECT_EQ(&dlg->Typon, &c->Zoduv());
            EXPECT_EQ(dlg->Origine, TPoint(1234, 5678));
            dlg->FormShow();
            dlg->SNg->SetValeurI(4);
            dlg->SNd->SetValeurI(5);
            dlg->BitBtn1->click();
            return dlg->result();
        };
        cadre.mdi->ChildMenu(520);
        EXPECT_TRUE(vu);
    }
    Option = TOption{};
    LireOptionPerso();
    EXPECT_EQ(Option.Gerber.g_formatG, 4);
    EXPECT_EQ(Option.Gerber.g_formatD, 5);
}
