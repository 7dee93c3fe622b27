// The colour and font-name combos.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDatabase>
#include <QPainter>

#include "Galerie.h"
#include "platform/Conversions.h"
#include "toolbar/zbBarColorCombo.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarFontNameCombo.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

int Refuser(QDialog&)
{
    return QDialog::Rejected;
}
int AccepterVert(QDialog& d)
{
    if (auto* c = dynamic_cast<QColorDialog*>(&d))
        c->setCurrentColor(QColor(0, 200, 0));
    return QDialog::Accepted;
}

TEST(Couleurs, CouleursEtIndexEnTable)
{
    Galerie g; // the unit's shared texts and dialogs
    TzbBarColorCombo c(nullptr);
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.Color(), 0u);
    EXPECT_EQ(c.Items().size(), 16u);
    EXPECT_EQ(c.Items()[4], "Bleu");
    EXPECT_EQ(c.Items()[12], "Bleu");
    EXPECT_EQ(c.ColorOfIndex(4), 0x800000u);
    EXPECT_EQ(c.ColorOfIndex(12), 0xFF0000u);
    struct Cas {
        const char* nom;
        bool automatique;
        TColor couleur;
        int index;
    };
    const Cas cas[] = {
        {"rouge", false, clRed, 9},
        {"rouge avec l'entrée automatique", true, clRed, 10},
        {"une couleur hors table", false, 0x123456, -1},
        {"la couleur automatique, même si la table la contient", true, 0x000000, 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        c.SetShowAutoColor(k.automatique);
        c.SetColor(0xABCDEF);
        c.SetColor(k.couleur);
        EXPECT_EQ(c.ItemIndex(), k.index);
        EXPECT_EQ(c.Color(), k.couleur);
    }
    // With the automatic colour set to black, black is the automatic entry.
    c.SetShowAutoColor(true);
    c.SetAutoColor(0x000000);
    c.SetColor(0xFFFFFF);
    c.SetColor(0x000000);
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_EQ(c.Items()[0], "(automatique)");
    // The list's length follows only from its own default.
    c.SetShowAutoColor(false);
    EXPECT_EQ(c.DropDownCount(), 16);
    c.SetDropDownCount(10);
    c.SetShowAutoColor(true);
    EXPECT_EQ(c.DropDownCount(), 10);
    // Picking an entry sets the colour.
    c.SetItemIndex(3);
    EXPECT_EQ(c.Color(), 0x008000u);

    // A custom colour shows the custom text with its swatch.
    c.SetColor(0x123456);
    EXPECT_EQ(c.ItemText(-1), "(personalisé)");
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        c.DrawItem(p, -1, QRect(0, 0, 120, 20), 0);
    }
    EXPECT_EQ(image.pixel(15, 10), qRgb(0x56, 0x34, 0x12));

    // The dots button: 25 pixels in a 30-pixel-high combo wider than 50.
    EXPECT_EQ(zbBarColorButtonWidth(QRect(0, 0, 51, 30)), 25);
    EXPECT_EQ(zbBarColorButtonWidth(QRect(0, 0, 50, 30)), 0);

    // Cancelling the dialog changes nothing; confirming sets the colour.
    zbBarSetDialogRunner(Refuser);
    c.DoClick();
    EXPECT_EQ(c.Color(), 0x123456u);
    zbBarSetDialogRunner(AccepterVert);
    c.DoClick();
    EXPECT_EQ(c.Color(), 0x00C800u);
    zbBarSetDialogRunner(nullptr);
}

TEST(Polices, FamillesEtNomLePlusProche)
{
    Galerie g;
    auto* f = dynamic_cast<TzbBarFontNameCombo*>(g.Item("Polices"));
    ASSERT_NE(f, nullptr);
    const auto& familles = f->Items();
    ASSERT_FALSE(familles.empty());
    EXPECT_TRUE(std::is_sorted(familles.begin(), familles.end(), [](const std::string& a, const std::string& b) {
        return platform::ComparerSansCasse(a, b) < 0;
    }));
    // Each family once; the marks follow the database.
    EXPECT_EQ(std::adjacent_find(familles.begin(), familles.end()), familles.end());
    for (int i = 0; i < static_cast<int>(familles.size()); ++i)
        EXPECT_EQ(f->IsTrueType(i), QFontDatabase::isSmoothlyScalable(QString::fromStdString(familles[i])));
    auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("Polices"));
    ASSERT_NE(ctl, nullptr);
    Clic(g.BarreGalerie(), ctl);
    ASSERT_TRUE(f->CurItemLink());
    std::string premiere;
    for (const std::string& n : familles)
        if (n.rfind("Liberation", 0) == 0 && premiere.empty())
            premiere = n;
    if (!premiere.empty()) {
        f->SetText("Lib");
        EXPECT_EQ(f->Text(), premiere);
    }
    const std::string avant = f->Text();
    // A name whose first character begins no family (fonts named "Z..." may be installed).
    f->SetText("#Zzz");
    EXPECT_EQ(f->Text(), avant);
    f->SetText("");
    EXPECT_EQ(f->Text(), "");
}

} // namespace
} // namespace essai_fenetres

#include <QListWidget>

#include "toolbar/zbBarImageCombo.h"

namespace essai_fenetres {
namespace {

int g_ligne = -1;
int ChoisirLigne(QDialog& d)
{
    auto* l = d.findChild<QListWidget*>();
    if (!l || g_ligne < 0)
        return QDialog::Rejected;
    l->setCurrentRow(g_ligne);
    return QDialog::Accepted;
}

TEST(Images, ImagesDesEntreesEtDialogue)
{
    Galerie g;
    TCustomImageList images(nullptr);
    images.SetSize(24, 24);
    for (int i = 0; i < 3; ++i) {
        QImage im(24, 24, QImage::Format_RGB32);
        im.fill(QColor(60 * i, 0, 200));
        images.Add(im);
    }
    TzbBarImageCombo c(nullptr);
    c.SetItems({"Un", "Deux", "Trois", "Quatre"});
    // "ImageIndexes" shorter than the entries: the rest keep no picture.
    c.ReadImageIndexes({2, 0});
    EXPECT_EQ(c.WriteImageIndexes(), (std::vector<int>{2, 0, -1, -1}));
    c.SetImages(&images);
    // An entry without picture draws none (the row keeps the background).
    QImage dessin(100, 30, QImage::Format_RGB32);
    dessin.fill(Qt::white);
    {
        QPainter p(&dessin);
        p.setBrush(Qt::white);
        c.DrawItem(p, 2, QRect(0, 0, 100, 30), 0);
    }
    EXPECT_EQ(dessin.pixel(10, 5), qRgb(255, 255, 255));
    {
        QPainter p(&dessin);
        p.setBrush(Qt::white);
        c.DrawItem(p, 0, QRect(0, 0, 100, 30), 0);
    }
    EXPECT_EQ(dessin.pixel(10, 5), qRgb(120, 0, 200));
    // Without text the drop-down is exactly as wide as the pictures + 2, plus the frame.
    c.SetShowText(false);
    EXPECT_EQ(c.GetDropDownWidth(), 24 + 2 + 4);
    int h = 0;
    c.MeasureItem(0, h);
    EXPECT_GE(h, 24 + 2);

    // The selection dialog: Cancel keeps the index, OK takes the chosen line.
    c.SetItemIndex(1);
    zbBarSetDialogRunner(ChoisirLigne);
    g_ligne = -1;
    c.DoClick();
    EXPECT_EQ(c.ItemIndex(), 1);
    g_ligne = 3;
    c.DoClick();
    EXPECT_EQ(c.ItemIndex(), 3);
    zbBarSetDialogRunner(nullptr);
    c.SetImages(nullptr);
}

TEST(Images, UnTriGardeAChaqueEntreeSonImage)
{
    TzbBarImageCombo c(nullptr);
    c.SetItems({"Un", "Deux", "Trois", "Quatre"});
    c.ReadImageIndexes({0, 1, 2});
    c.SetSorted(true);
    EXPECT_EQ(c.Items(), (std::vector<std::string>{"Deux", "Quatre", "Trois", "Un"}));
    EXPECT_EQ(c.WriteImageIndexes(), (std::vector<int>{1, -1, 2, 0}));
}

} // namespace
} // namespace essai_fenetres
