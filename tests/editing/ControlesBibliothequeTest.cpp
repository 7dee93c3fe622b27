// A library browser's two sizes: its controls take the size given, the small
// one with three quarters of the font, and the preview widens by the pages
// while they are hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ControlesBibliotheque.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"

namespace {

// The sizing function reads the controls through these member names, so they must stay as they
// are. Panel1 lies in the preview's viewport, and its geometry is measured from there.
struct NavigateurEssai : QDialog {
    TJppPageControl* PageControl1 = new TJppPageControl(this);
    QListWidget* LBDir = new QListWidget(this);
    QListWidget* FLB = new QListWidget(this);
    TScrollBoxPaint* SBP = new TScrollBoxPaint(this);
    QWidget* Panel1 = new QWidget(SBP->viewport());
    QPushButton* Taille = new QPushButton(this);
};

} // namespace

TEST(ControlesBibliotheque, GrandPuisPetitPuisPagesCachees)
{
    NavigateurEssai d;
    const double police = QApplication::font(&d).pointSizeF();

    // The three numbers are the pages' width, then the preview's width and height. The panel is a
    // square of the preview's width, 225 by 225.
    EXPECT_EQ(DimensionnerNavigateurDe(&d, d.Taille, true, {250, 225, 325}).pointSizeF(), police);
    EXPECT_EQ(d.PageControl1->width(), 250);
    EXPECT_EQ(d.LBDir->height(), 110);
    EXPECT_EQ(d.FLB->height(), 200);
    EXPECT_EQ(d.SBP->size(), QSize(225, 325));
    EXPECT_EQ(d.Panel1->geometry(), QRect(0, 0, 225, 225));
    EXPECT_EQ(d.Taille->text(), QStringLiteral("Taille -"));

    const QFont petite = DimensionnerNavigateurDe(&d, d.Taille, false, {188, 168, 243});
    EXPECT_DOUBLE_EQ(petite.pointSizeF(), police * 3 / 4);
    EXPECT_DOUBLE_EQ(d.font().pointSizeF(), police * 3 / 4);
    // Three quarters of 110 is 82.5, cut to 82; the 200 of the file list gives exactly 150.
    EXPECT_EQ(d.LBDir->height(), 82);
    EXPECT_EQ(d.FLB->height(), 150);
    EXPECT_EQ(d.SBP->size(), QSize(168, 243));
    EXPECT_EQ(d.Taille->text(), QStringLiteral("Taille +"));

    d.PageControl1->hide();
    DimensionnerNavigateurDe(&d, d.Taille, false, {188, 168, 243});
    // The hidden pages give their 188 to the preview, which becomes 168 + 188 = 356 wide; its
    // height does not change.
    EXPECT_EQ(d.SBP->size(), QSize(168 + 188, 243));
}
