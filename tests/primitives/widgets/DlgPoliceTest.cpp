/*
 * Drives the font dialog as a user would: the font goes in through Police before show(), the
 * controls are checked, then typing and clicking change them and the result is read back from
 * Police. Heights are in hundredths of the typed size, so 300 shows as "3" and "2.5" comes back as
 * 250. Accepting goes through the BitBtn1 button or a direct call to Valider, and Preparer refills
 * a dialog that is already shown. The last test puts a font on a plain label with no dialog.
 */
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(DlgPolice, LeDialoguePrendEtRendLaPolice)
{
    TDlgPolice d;
    EXPECT_EQ(d.windowTitle(), "Police");
    d.Police = TPolice{"arial", 300, 0, 0x0000FF, static_cast<uint8_t>(fsBold | fsUnderline | fsStrikeOut)};
    d.ShowCouleur = true;
    d.show();
    EXPECT_EQ(d.ComboBox1->currentText(), "Arial"); // the documents' name, found without case
    EXPECT_TRUE(d.CB1->isChecked());
    EXPECT_FALSE(d.CB2->isChecked());
    EXPECT_TRUE(d.CB3->isChecked());
    EXPECT_EQ(d.SN1->E->text(), "3");
    EXPECT_TRUE(d.RB1->isChecked());
    EXPECT_FALSE(d.RB1->isEnabled()); // orientation not offered
    EXPECT_EQ(d.ColorPanel1->Color(), 0x0000FF);
    EXPECT_EQ(d.LabelP->text(), "Exemple Test Varnosti");
    EXPECT_TRUE(d.LabelP->font().bold());

    d.SN1->E->clear();
    QTest::keyClicks(d.SN1->E, "2.5");
    // A check box reacts only over its box and caption, so the click lands 5 pixels from the left
    // edge; the centre of a wide widget could miss both.
    QTest::mouseClick(d.CB2, Qt::LeftButton, {}, QPoint(5, d.CB2->height() / 2));
    EXPECT_TRUE(d.LabelP->font().italic());
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Police.Haut, 250);
    EXPECT_EQ(d.Police.Nom, "Arial");
    EXPECT_EQ(d.Police.Style, fsBold | fsItalic | fsUnderline); // strike-out cleared
    EXPECT_EQ(d.Police.Angle, 0);
    EXPECT_EQ(d.Police.Color, 0x0000FF);
}

TEST(DlgPolice, TailleRefuseeLeDialogueResteOuvert)
{
    essai::BoiteEnregistree boite;
    TDlgPolice d;
    d.show();
    d.SN1->E->clear();
    // 0.5 lies under the lower bound of 1, so the click must yield one message and leave the
    // dialog open.
    QTest::keyClicks(d.SN1->E, "0.5");
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "La valeur \"Taille\"\rn'est pas valide: Nombre hors limite.\r( De 1 à 255 )");
}

TEST(DlgPolice, FaceAbsenteEtOrientationImposee)
{
    TDlgPolice d;
    // Read before the unknown face is set: this first entry is the fallback the dialog must
    // select, and Valider then writes it into Police.Nom in place of the unknown name.
    const QString premiere = d.ComboBox1->itemText(0);
    d.Police = TPolice{"Police Inexistante", 500, 90, 0, 0};
    d.Texte = "R1 10k£";
    d.ShowOrientation = false;
    d.ShowCouleur = false;
    d.show();
    EXPECT_EQ(d.ComboBox1->currentText(), premiere);
    EXPECT_TRUE(d.RB2->isChecked());
    EXPECT_FALSE(d.RB2->isEnabled());
    EXPECT_FALSE(d.ColorPanel1->isEnabled());
    EXPECT_EQ(d.LabelP->text(), "R1 10k£");
    d.Valider();
    EXPECT_EQ(d.Police.Nom, premiere.toStdString());
    // The angle survives although the disabled radio buttons gave no way to choose it.
    EXPECT_EQ(d.Police.Angle, 90);
    EXPECT_EQ(d.Police.Haut, 500);

    // The suite's own face shows its ohm sign.
    d.Police.Nom = "varnosti cao";
    // Valider has just put the fallback name in Police, so the face is set again and the controls
    // refilled by hand. The same Texte now shows £ as Ω.
    d.Preparer();
    EXPECT_EQ(d.LabelP->text(), "R1 10kΩ");
}

TEST(DlgPolice, SetPanelPolice)
{
    QLabel panneau;
    TPolice p{"arial", 250, 0, 0x008000, fsItalic};
    SetPanelPolice(&panneau, p);
    EXPECT_EQ(panneau.text().toStdString(), TextePoliceInfo(p));
    EXPECT_TRUE(panneau.font().italic());
    // The font keeps the name "arial"; only the face used for display is Liberation Sans.
    EXPECT_EQ(panneau.font().family(), "Liberation Sans");
    EXPECT_EQ(panneau.palette().color(QPalette::WindowText), QColor(0, 128, 0));
}
