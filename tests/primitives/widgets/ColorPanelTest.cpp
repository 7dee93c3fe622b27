/*
 * Tests the custom colours that TMaColorDialog keeps in colorperso.ini and the click that makes a
 * TColorPanel open a colour dialog. Both dialogs are modal, so RepondreAuDialogue must be called
 * before the action that opens one. Qt's custom colours are shared by the whole program, so the
 * tests set them to known values to see what the constructor changes.
 */
#include "primitives/widgets/MaColorDialog.h"
#include "support/EnvironnementTemporaire.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next modal colour dialog: picks couleur and presses OK, or
// cancels when couleur is negative.
void RepondreAuDialogue(platform::TColor couleur, bool* vu = nullptr)
{
    // Captured by copy because this function returns before the timer fires. The bool behind vu
    // belongs to the caller and must still exist then.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (vu)
            *vu = true;
        if (couleur < 0) {
            d->reject();
        } else {
            d->setCurrentColor(VersQColor(couleur));
            d->accept();
        }
    });
}

} // namespace

TEST(ColorPanel, SansFichierLesCouleursParDefautSontEcrites)
{
    essai::EnvironnementTemporaire env;
    const auto fichier = env.home / ".config/caopvdr/colorperso.ini";
    {
        TMaColorDialog d;
        EXPECT_EQ(d.IniFile, fichier.string());
        EXPECT_TRUE(d.CustomColors.empty());
        EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
        QColorDialog::setCustomColor(2, QColor(0x12, 0x34, 0x56));
        RepondreAuDialogue(-1);
        EXPECT_FALSE(d.Execute());
        // Cancelling gives up the chosen colour only: all 16 custom colours are still collected.
        ASSERT_EQ(d.CustomColors.size(), 16u);
    }
    const std::string texte = essai::LireTout(fichier);
    EXPECT_NE(texte.find("[ColorPerso]"), std::string::npos);
    EXPECT_NE(texte.find("nColor0=ColorA=ffffff"), std::string::npos) << texte;
    // The hexadecimal digits run blue, green, red: 12 34 56 is stored as 563412. Index 2 goes with
    // letter C, and 15 with P.
    EXPECT_NE(texte.find("nColor2=ColorC=563412"), std::string::npos) << texte;
    EXPECT_NE(texte.find("nColor15=ColorP=ffffff"), std::string::npos) << texte;
}

TEST(ColorPanel, UneSeuleCleEstLueParSaLettre)
{
    essai::EnvironnementTemporaire env;
    essai::EcrireTout(env.home / ".config/caopvdr/colorperso.ini", "[ColorPerso]\r\nnColor3=ColorD=0000ff\r\n");
    // Black at first, so that finding white afterwards shows that a slot without a key is reset.
    QColorDialog::setCustomColor(0, Qt::black);
    TMaColorDialog d;
    EXPECT_EQ(d.CustomColors, std::vector<std::string>{"ColorD=0000ff"});
    // Read in the same blue, green, red order, 0000ff is pure red; letter D puts it in slot 3.
    EXPECT_EQ(QColorDialog::customColor(3), QColor(255, 0, 0));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
}

TEST(ColorPanel, UnClicOuvreLeDialogue)
{
    essai::EnvironnementTemporaire env;
    TColorPanel p;
    p.SetColor(0x00FF00);
    int changements = 0;
    p.OnChange = [&](QObject* s) {
        EXPECT_EQ(s, &p);
        ++changements;
    };
    p.show();
    bool vu = false;
    RepondreAuDialogue(0x0000FF, &vu);
    QTest::mouseClick(&p, Qt::LeftButton);
    EXPECT_TRUE(vu);
    EXPECT_EQ(p.Color(), 0x0000FF);
    EXPECT_EQ(changements, 1);

    // Cancel: colour kept, no OnChange.
    RepondreAuDialogue(-1);
    QTest::mouseClick(&p, Qt::LeftButton);
    EXPECT_EQ(p.Color(), 0x0000FF);
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(255, 0, 0));

    // Disabled: no dialog.
    p.setEnabled(false);
    vu = false;
    RepondreAuDialogue(0x00FFFF, &vu);
    QTest::mouseClick(&p, Qt::LeftButton);
    // With no dialog to run an event loop, the queued answer is still waiting. It runs here, finds
    // no modal widget and leaves vu false.
    QApplication::processEvents();
    EXPECT_FALSE(vu);
    EXPECT_EQ(p.Color(), 0x0000FF);
}
