#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row as the dialogs use it: names given or left out, OK default or not,
// and each button doing its one thing.
TEST(BoutonsOKAnnulerAide, NomsDefautEtActions)
{
    std::vector<std::string> sujets;
    DefinirOuvreurAide([&sujets](const std::string& s) { sujets.push_back(s); });
    struct Cas {
        TNomsOKAnnulerAide noms;
        bool okParDefaut;
        const char* attendus[3];
    };
    const Cas cas[] = {
        {{}, true, {"BitBtn1", "BitBtn2", "BitBtn3"}},
        {{"BOK", "BAnnuler", "BitBtn3"}, false, {"BOK", "BAnnuler", "BitBtn3"}},
        {{nullptr, nullptr, nullptr}, true, {"", "", ""}},
    };
    for (const Cas& c : cas) {
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        const TBoutonsOKAnnulerAide b = LigneOKAnnulerAide(l, c.noms, c.okParDefaut);
        int oks = 0;
        RelierOKAnnulerAide(&d, b, "dlg_essai", [&oks] { ++oks; });
        EXPECT_EQ(b.OK->objectName().toStdString(), c.attendus[0]);
        EXPECT_EQ(b.Annuler->objectName().toStdString(), c.attendus[1]);
        EXPECT_EQ(b.Aide->objectName().toStdString(), c.attendus[2]);
        EXPECT_EQ(b.OK->text(), "OK");
        EXPECT_EQ(b.Annuler->text(), "Annuler");
        EXPECT_EQ(b.Aide->text(), "Aide");
        EXPECT_EQ(b.OK->isDefault(), c.okParDefaut);
        // The three sit at the right of one row, in that order.
        auto* ligne = qobject_cast<QHBoxLayout*>(l->itemAt(0)->layout());
        ASSERT_NE(ligne, nullptr);
        ASSERT_EQ(ligne->count(), 4);
        EXPECT_NE(ligne->itemAt(0)->spacerItem(), nullptr);
        EXPECT_EQ(ligne->itemAt(1)->widget(), b.OK);
        EXPECT_EQ(ligne->itemAt(3)->widget(), b.Aide);

        d.show();
        sujets.clear();
        QTest::mouseClick(b.Aide, Qt::LeftButton);
        EXPECT_EQ(sujets, std::vector<std::string>{"dlg_essai"});
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(b.OK, Qt::LeftButton);
        EXPECT_EQ(oks, 1); // OK decides itself whether the dialog closes
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(b.Annuler, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    DefinirOuvreurAide(nullptr);
}

// Without an OK action the caller wires OK itself: a click before it does so
// does nothing (and does not throw an empty call).
TEST(BoutonsOKAnnulerAide, OKLaisseAuDialogue)
{
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    const TBoutonsOKAnnulerAide b = LigneOKAnnulerAide(l);
    RelierOKAnnulerAide(&d, b, "dlg_essai", nullptr);
    d.show();
    QTest::mouseClick(b.OK, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    QObject::connect(b.OK, &QPushButton::clicked, &d, &QDialog::accept);
    QTest::mouseClick(b.OK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
