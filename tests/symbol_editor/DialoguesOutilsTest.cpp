// The dialogs of the drawing tools: the pin dialog, the arc dialog and the
// mini-drawing dialog; their pictures are kept as references.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Support.h"
#include "primitives/Arc.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/MiniDessin.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/dial05.h"

using namespace essai;

namespace {

// Fills a dialog's controls directly, calls OKClick, and checks both the dialog's result and the
// value written to the model. A refused entry must leave the model untouched and the dialog not
// accepted. Where a picture is compared, the dialog is first shown and its events processed.
class DialoguesOutils : public TestFenetreKG {};

QImage Image(QWidget& d)
{
    d.show();
    QApplication::processEvents();
    return d.grab().toImage();
}

TEST_F(DialoguesOutils, ArcRayonEnMillimetres)
{
    TArc a;
    a.Rayon = 1270;
    TDlg03 dlg(a);
    // The radius is held in hundredths of a millimetre and typed in millimetres: 1270 shows as
    // 12.7.
    EXPECT_EQ(dlg.SN3->E->text().toStdString(), "12.7");
    dlg.OKClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(a.Rayon, 1270);
    ComparerImage(Image(dlg), Donnees("dial03.png"), "symbol_editor");

    TDlg03 petit(a);
    // 0.005 mm is half of the smallest unit, so it is refused with one message and the radius
    // keeps 1270; 0.01 is exactly one unit and passes.
    petit.SN3->E->setText("0.005");
    petit.OKClick();
    EXPECT_NE(petit.result(), QDialog::Accepted);
    EXPECT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(a.Rayon, 1270);
    petit.SN3->E->setText("0.01");
    petit.OKClick();
    EXPECT_EQ(a.Rayon, 1);
}

TEST_F(DialoguesOutils, MiniDessinTailles)
{
    struct Cas {
        bool texte;
        const char* t;
        int dessin, hauteur;
        TPoint taille;
    } cas[] = {
        {false, "", 9, 5, {1600, 500}},
        {false, "", 1, 5, {500, 500}},
        {false, "", 4, 3, {300, 300}},
        {true, "", 0, 2, {0, 200}},
        {true, "ABC", 0, 0, {0, 0}},
    };
    for (const auto& c : cas) {
        TDlg05 dlg;
        dlg.FormShow();
        (c.texte ? dlg.RB2 : dlg.RB1)->setChecked(true);
        dlg.Edit1->setText(c.t);
        // Drawings count from 1 and the list from 0; the text cases, with drawing 0, thus select
        // nothing.
        dlg.CB1->setCurrentIndex(c.dessin - 1);
        dlg.SN1->SetValeurI(c.hauteur);
        dlg.OKClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.M->Taille, c.taille) << c.dessin << " " << c.hauteur;
    }
    // A text's width follows its measure: twice the text, twice the width.
    const int32_t un = LargeurTexteMiniDessin("0", 200), deux = LargeurTexteMiniDessin("00", 200);
    EXPECT_GT(un, 50);
    // One unit of difference is allowed for the rounding of each width.
    EXPECT_LE(std::abs(deux - 2 * un), 1);
    // The groups follow the kind.
    TDlg05 dlg;
    dlg.setWindowTitle("Modifier un mini dessin");
    dlg.M->Dessin = mdTexte;
    dlg.M->Text = "£ 1k";
    dlg.M->Taille = {0, 400};
    dlg.FormShow();
    EXPECT_TRUE(dlg.Edit1->isEnabled());
    EXPECT_FALSE(dlg.CB1->isEnabled());
    ComparerImage(Image(dlg), Donnees("dial05.png"), "symbol_editor");
}

TEST_F(DialoguesOutils, BrochePagesEtPoliceSansEgardALaCasse)
{
    TDlg01 dlg;
    TBroche b;
    b.Sens = droite;
    b.Long = 300;
    b.Nom = "CLK";
    b.Num = "3";
    b.Genre = 2;
    b.TypeE = 2;
    b.PoliceNom.Nom = "DEJAVU SANS";
    b.PoliceNum.Nom = "DejaVu Sans";
    dlg.B = &b;
    dlg.ActionMode = aModifier;
    dlg.FormShow();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Modifier une broche");
    EXPECT_TRUE(dlg.RB4->isChecked());
    EXPECT_TRUE(dlg.RBLong[3]->isChecked());
    // An index of 0 or more means the list found the font although the pin spells it in capitals.
    ASSERT_GE(dlg.Nom.CBox->currentIndex(), 0);
    ComparerImage(Image(dlg), Donnees("dial01_page1.png"), "symbol_editor");
    dlg.Pages->setCurrentIndex(1);
    ComparerImage(Image(dlg), Donnees("dial01_page2.png"), "symbol_editor");
    dlg.OKClick();
    // The stored spelling stays while no other font is picked.
    EXPECT_EQ(b.PoliceNom.Nom, "DEJAVU SANS");
    EXPECT_EQ(b.Sens, droite);
    EXPECT_EQ(b.Long, 300);
    EXPECT_EQ(b.Genre, 2);
    // b is declared after dlg and so destroyed before it; the pointer is cleared so that the
    // dialog does not outlive the pin it points to.
    dlg.B = nullptr;
}

} // namespace
