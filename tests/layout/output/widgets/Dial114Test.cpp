// The routing parameter and trial-option dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial115.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace {

// Drives the two dialogs with real clicks and checks what they hand back. The helpers find a
// button by its caption, click an indicator and capture a window; the tests use them on freshly
// built dialogs. The tests of stored values build a dialog in an inner block, let it be destroyed,
// then build a second one in the same environment and read the values back. The sorting test also
// gives the dialog a board, whose connection list OK reorders.
std::string S(const QString& q) { return q.toStdString(); }

// The caption must match exactly, accents included. Without a match the result is null, and the
// callers pass it straight to the click, so a renamed caption breaks them there.
QPushButton* Bouton(QDialog& d, const char* texte)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == texte) return b;
    return nullptr;
}

// A click on the box of a radio button or a check box.
void Cocher(QWidget* w)
{
    // Pending layout and show events run first, so that the height read for the click point is the
    // final one.
    QApplication::processEvents();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

// The capture is made and checked on every run, but written only when SUITE_ECRANS names a folder.
// The result of the save is not checked.
void Ecran(QWidget& w, const std::string& nom)
{
    const QImage ecran = w.grab().toImage();
    EXPECT_FALSE(ecran.isNull());
    if (const char* sortie = std::getenv("SUITE_ECRANS"))
        ecran.save(QString::fromStdString(std::string(sortie) + "/" + nom + ".png"));
}

// A new fixture is built for each test, and its members outlive the dialogs declared in the test
// body.
class Dialogues114 : public ::testing::Test {
protected:
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
};

TEST_F(Dialogues114, PagesListesEtControlesDependants)
{
    TDlg114 d;
    // The constructor publishes the dialog through the global pointer, which is null again once
    // the dialog is destroyed.
    EXPECT_EQ(Dlg114, &d);
    EXPECT_EQ(S(d.windowTitle()), "Paramètres de routage");
    ASSERT_EQ(d.CB1->count(), 24);
    EXPECT_EQ(S(d.CB1->itemText(0)), "0.2");
    EXPECT_EQ(S(d.CB1->itemText(11)), "1.3");
    EXPECT_EQ(S(d.CB1->itemText(23)), "5");
    // Nothing stored yet: 1 mm, the whole pitch, a gap of one pitch.
    EXPECT_EQ(S(d.CB1->currentText()), "1");
    EXPECT_EQ(d.CB2->currentIndex(), 0);
    EXPECT_EQ(d.CB3->currentIndex(), 0);
    EXPECT_EQ(S(d.CB3->itemText(3)), " un 1/8 pas (0.317mm)");
    const TParamRoutage p = d.Parametres();
    // Lengths come back in hundredths of a millimetre: the entry "1" gives 100, and the whole
    // pitch of 2.54 mm gives 254.
    EXPECT_EQ(p.Largeur, 100);
    EXPECT_EQ(p.Pas, 254);
    EXPECT_EQ(p.Ecart, 254);
    EXPECT_TRUE(p.Permettre45);
    EXPECT_FALSE(p.IgnorerHorsPas);
    EXPECT_EQ(p.EspaceLibre, 5);
    EXPECT_TRUE(p.PisteParReseau);
    EXPECT_EQ(p.Face, 0);
    EXPECT_FALSE(p.DeuxiemePasse);

    d.show();
    const char* pages[] = {"Paramètre", "Router sur", "Option", "Avancé"};
    ASSERT_EQ(d.Pages->count(), 4);
    for (int i = 0; i < 4; ++i) {
        d.Pages->setCurrentIndex(i);
        EXPECT_EQ(S(d.Pages->tabText(i)), pages[i]);
        QApplication::processEvents();
        Ecran(d, "dlg114_" + std::to_string(i));
    }
    // The free space only for ignored components; the second pass only from the copper face.
    EXPECT_FALSE(d.SN1->Enabled());
    // The loop above ended on the last page, so this click lands on a page that is showing.
    Cocher(d.RB11);
    EXPECT_TRUE(d.SN1->Enabled());
    Cocher(d.RB10);
    EXPECT_FALSE(d.SN1->Enabled());
    d.Pages->setCurrentIndex(1);
    EXPECT_TRUE(d.ChB1->isEnabled());
    Cocher(d.RB2);
    EXPECT_FALSE(d.ChB1->isEnabled());
    EXPECT_EQ(d.Parametres().Face, 1);
    Cocher(d.RB1);
    EXPECT_TRUE(d.ChB1->isEnabled());
}

TEST_F(Dialogues114, OKTrieLesConnexionsSelonLOrdreChoisi)
{
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{0, 0}, {5000, 0}, {1000, 0}, {3000, 0}}));
    // Added as 5000, 1000, 3000: neither rising nor falling, so both sorts have to move something.
    TGuide* longue = NouveauGuide(1, 1, 1, 2, {0, 0}, {5000, 0});
    TGuide* courte = NouveauGuide(1, 1, 1, 3, {0, 0}, {1000, 0});
    TGuide* moyenne = NouveauGuide(1, 1, 1, 4, {0, 0}, {3000, 0});
    for (TGuide* g : {longue, courte, moyenne}) t.LGui.Add(g);
    TDlg114 d;
    d.Zoduv = &t;
    d.show();
    d.Pages->setCurrentIndex(2);
    Cocher(d.RB21);
    QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.LGui.Elements(), (std::vector<TObject*>{courte, moyenne, longue}));
    // OK closed the dialog, so it is shown again before each further choice.
    d.show();
    Cocher(d.RB22);
    QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
    EXPECT_EQ(t.LGui.Elements(), (std::vector<TObject*>{longue, moyenne, courte}));
    // "Ordre de création" keeps the order the last sort left.
    d.show();
    Cocher(d.RB20);
    QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
    EXPECT_EQ(t.LGui.Elements(), (std::vector<TObject*>{longue, moyenne, courte}));
    // Cancel sorts nothing.
    d.show();
    // This choice would put the shortest first, so an unchanged list proves that Cancel did not
    // sort.
    Cocher(d.RB21);
    QTest::mouseClick(Bouton(d, "Annuler"), Qt::LeftButton);
    EXPECT_EQ(t.LGui.Elements(), (std::vector<TObject*>{longue, moyenne, courte}));
    t.LGui.FreeObjetPointe();
}

TEST_F(Dialogues114, ValeursRetrouveesAuDemarrageSuivant)
{
    {
        // This dialog is never shown nor accepted, so its values must be kept without OK.
        TDlg114 d;
        d.CB1->setCurrentIndex(3);
        d.CB2->setCurrentIndex(2);
        d.CB3->setCurrentIndex(3);
        d.RB2->click();
        d.ChB10->setChecked(false);
        d.RB22->click();
        d.RB11->click();
        d.SN1->SetValeurR(2.5);
        d.RB4->click();
    }
    EXPECT_EQ(Dlg114, nullptr);
    TDlg114 d;
    EXPECT_EQ(d.CB1->currentIndex(), 3);
    EXPECT_TRUE(d.RB22->isChecked());
    EXPECT_TRUE(d.SN1->Enabled());
    EXPECT_FALSE(d.ChB1->isEnabled());
    const TParamRoutage p = d.Parametres();
    // Index 3 is 0.5 mm, hence 50. The pitch is a quarter of 254, 63.5, and the gap an eighth,
    // 31.75.
    EXPECT_EQ(p.Largeur, 50);
    EXPECT_EQ(p.Pas, 63.5);
    EXPECT_EQ(p.Ecart, 31.75);
    EXPECT_EQ(p.Face, 1);
    EXPECT_FALSE(p.Permettre45);
    EXPECT_TRUE(p.IgnorerHorsPas);
    EXPECT_EQ(p.EspaceLibre, 2.5);
    EXPECT_FALSE(p.PisteParReseau);
}

TEST_F(Dialogues114, EssaisNombreInvalideGardeLeDialogueOuvert)
{
    {
        TDlg115 d;
        d.show();
        EXPECT_EQ(S(d.windowTitle()), "Essais multiples de routage");
        EXPECT_TRUE(d.RB1->isChecked());
        EXPECT_TRUE(d.RB4->isChecked());
        EXPECT_EQ(d.SN1->GetValeurI(), 5);
        Ecran(d, "dlg115");
        // Writing into the inner edit puts in raw text, as typing would, including an empty one.
        auto* edit = d.SN1->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        for (const char* texte : {"", "900"}) {
            edit->setText(texte);
            QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << texte;
            EXPECT_NE(d.result(), QDialog::Accepted) << texte;
        }
        EXPECT_FALSE(boite.messages.empty());
        // Until 100 %: the count is not read.
        Cocher(d.RB2);
        Cocher(d.RB3);
        QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.Options().Limite);
        // Nombre is 500 here, neither the initial 5 nor the refused 900.
        EXPECT_EQ(d.Options().Nombre, 500);
        EXPECT_TRUE(d.NouvelleFenetre());
        // Changed after OK was accepted, yet the next dialog shows 12: the count is not stored by
        // OK alone.
        edit->setText("12");
    }
    TDlg115 d;
    d.show();
    EXPECT_TRUE(d.RB2->isChecked());
    EXPECT_TRUE(d.RB3->isChecked());
    EXPECT_EQ(d.SN1->GetValeurI(), 12);
    Cocher(d.RB1);
    EXPECT_TRUE(d.Options().Limite);
    EXPECT_EQ(d.Options().Nombre, 12);
}

} // namespace
