// "&Personnaliser..." of the layout program: the customizing form opens on its
// bars, and closing the frame while it is open keeps what was changed there.
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "EssaiPV.h"
#include "layout/editor/CadreMDI.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarManager.h"

using namespace essai_pv;
using namespace toolbar;

TEST(Personnaliser, LeFormulaireSOuvreEtLeCadreFermeEcritLaDisposition)
{
    Monde monde;
    std::string barre;
    {
        Cadre cadre;
        TMDI& mdi = *cadre.mdi;
        mdi.MenuAffichageClick(1200);
        Traiter();
        TzbBarCustomizingForm* f = zbBarCustomizingForm();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(mdi.Manager()->IsCustomizing());
        EXPECT_EQ(f->Pages()->currentIndex(), 0);
        EXPECT_EQ(f->Pages()->tabText(0), " Barre ");
        // The first bar hidden from its row's box.
        TCheckListBox* l = f->BarsList();
        const QRect r = l->visualItemRect(l->item(0));
        barre = l->item(0)->text().toStdString();
        ASSERT_TRUE(mdi.Manager()->BarByCaption(barre)->Visible());
        Cadre::Souris(l->viewport(), QEvent::MouseButtonPress, QPoint(r.left() + l->RowHeight() / 2, r.center().y()),
                      Qt::LeftButton);
        EXPECT_FALSE(mdi.Manager()->BarByCaption(barre)->Visible());
        // The frame closes with the form open: the form goes first, the mode ends.
        cadre.Fermer();
        EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    }
    Cadre cadre;
    ASSERT_NE(cadre.mdi->Manager()->BarByCaption(barre), nullptr);
    EXPECT_FALSE(cadre.mdi->Manager()->BarByCaption(barre)->Visible());
    EXPECT_FALSE(cadre.mdi->Manager()->IsCustomizing());
}
