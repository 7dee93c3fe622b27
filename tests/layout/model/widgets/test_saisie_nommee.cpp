// The layout dialogs' one-call number entry.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "layout/model/widgets/SaisieNommee.h"

TEST(SaisieNommee, NommeeBorneeEtNegativeSeulementSousZero)
{
    // A rotation takes "-", a size does not: the minus key reaches the
    // entry only where the lower bound is below zero.
    struct Cas {
        double min;
        const char* frappe;
        const char* attendu;
    };
    for (const Cas c : {Cas{-360, "-90", "-90"}, Cas{0, "-90", "90"}}) {
        std::unique_ptr<TSaisieNombre> sn(
            SaisieNommee("SNRot", "Angle de rotation", "degrés", mLongint, c.min, 360, 90, 0));
        EXPECT_EQ(sn->objectName(), "SNRot");
        EXPECT_EQ(sn->Texte1(), "Angle de rotation");
        EXPECT_EQ(sn->Texte2(), "degrés");
        EXPECT_EQ(sn->Mode(), mLongint);
        EXPECT_EQ(sn->NbDecimale(), 0);
        EXPECT_EQ(sn->Min(), c.min);
        EXPECT_EQ(sn->Max(), 360);
        EXPECT_EQ(sn->VInc(), 90);
        EXPECT_EQ(sn->Negatif(), c.min < 0);
        sn->E->clear();
        QTest::keyClicks(sn->E, c.frappe);
        EXPECT_EQ(sn->E->text(), c.attendu) << c.min;
    }
}
