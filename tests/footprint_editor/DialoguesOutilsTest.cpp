// The dialogs of the tools: the pad dialog and its scope dialog, the arc
// dialog; their pictures are kept as references.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Support.h"
#include "editing/Rond.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial03.h"
#include "footprint_editor/Dial09.h"
#include "primitives/Arc.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"

using namespace essai;

namespace {

// Fills the pad, scope and arc dialogs as a user would, then checks what OK writes to the object
// behind them. Most tests build a dialog directly on a local object; the last one goes through the
// window's pad tool and answers its modal dialog from a hook. Reference pictures are compared
// along the way, so the values entered before a picture are part of what it shows.
class DialoguesOutils : public TestFenetreRZ {};

// Events are processed after showing, so the layout and pending paints are done before the grab.
QImage Image(QDialog& d)
{
    d.show();
    QApplication::processEvents();
    return d.grab().toImage();
}

TEST_F(DialoguesOutils, ArcAnglesValidesEtRayonSelonLUnite)
{
    struct Cas {
        int debut, fin;
        const char* rayon;
        bool mm;
        // Equal angles give a full turn, so 90 and 90 become 0 and 360, and an end of 0 becomes
        // 360. A radius of 2.5 is stored as 250 in millimetres and as 635 (2.5 x 254) in the other
        // unit.
        int attDebut, attFin, attRayon;
    };
    const std::vector<Cas> cas = {
        {90, 90, "5", false, 0, 360, 1270},
        {45, 0, "5", false, 45, 360, 1270},
        {0, 90, "2.5", true, 0, 90, 250},
        {0, 90, "2.5", false, 0, 90, 635},
    };
    for (const Cas& k : cas) {
        TArc a;
        a.Rayon = 1270;
        TDlg03 dlg(a);
        dlg.SN1->SetValeurI(k.debut);
        dlg.SN2->SetValeurI(k.fin);
        // Typed before the unit is chosen: changing the unit must not convert the text, or 2.5
        // would end up as 635 in millimetres too.
        dlg.SN3->E->setText(k.rayon);
        (k.mm ? dlg.RB2 : dlg.RB1)->setChecked(true);
        dlg.OKClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(a.Debut, k.attDebut);
        EXPECT_EQ(a.Fin, k.attFin);
        EXPECT_EQ(a.Rayon, k.attRayon);
    }
}

TEST_F(DialoguesOutils, ArcPlusUnDemiEtPickers)
{
    TArc a;
    a.Rayon = 1270;
    TDlg03 dlg(a);
    // 1270 / 254 = 5 in the unit shown at opening.
    EXPECT_EQ(dlg.SN3->E->text().toStdString(), "5");
    dlg.Button[7]->click();
    EXPECT_EQ(dlg.SN3->E->text().toStdString(), "5.5");
    dlg.Button[3]->click();
    EXPECT_EQ(dlg.SN3->E->text().toStdString(), "3");
    dlg.SN3->E->setText("abc");
    dlg.Button[7]->click();
    // An entry that is not a number is left as typed, not replaced by a half.
    EXPECT_EQ(dlg.SN3->E->text().toStdString(), "abc");
    // A typed angle turns the picker; a picked one fills the entry.
    dlg.SN1->E->setText("135");
    EXPECT_EQ(dlg.Rond1->Angle(), 135);
    dlg.Rond2->SetAngle(270);
    EXPECT_EQ(dlg.SN2->E->text().toStdString(), "270");
    // Nothing reaches the arc before OK.
    EXPECT_EQ(a.Debut, 0);
    EXPECT_EQ(a.Rayon, 1270);
    // Puts a valid radius back in place of "abc" for the picture; the angles 135 and 270 stay in
    // it.
    dlg.SN3->SetValeurR(5);
    dlg.CB1->setCurrentIndex(1);
    ComparerImage(Image(dlg), Donnees("dial03.png"), "footprint_editor");
}

TEST_F(DialoguesOutils, PastilleTroisPagesEtPortee)
{
    TComposant c;
    c.Champ(1).Text = "DIL8";
    for (int n = 1; n <= 8; ++n) {
        auto* p = new TPastille;
        p->Numero = n;
        p->Pos = {n * 254, 0};
        p->Face = sfCuCo;
        p->FaceIdem = true;
        p->DimCu = p->DimCo = {160, 240, fRA};
        p->DimTP = {80, 80, fRonde};
        c.LPa.Add(p);
    }
    // The index starts at 0 and the numbers at 1, so this is pad 3, the number the texts below
    // show.
    TPastille* pa = c.GetPastille(2);
    TDlg01 dlg;
    dlg.Modification = true;
    dlg.Pa = pa;
    dlg.Co = &c;
    // The dialog edits Pref, a copy of the pad. All of these members are set before FormShow(),
    // which fills the controls.
    dlg.Pref->Assign(*pa);
    dlg.FormShow();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Modifier une pastille");
    EXPECT_EQ(dlg.Label2->text().toStdString(), "A la pastille 3 uniquement.");
    EXPECT_FALSE(dlg.GB2->isEnabled());
    EXPECT_EQ(dlg.SN1->Texte1(), "Largeur");
    EXPECT_EQ(dlg.SN5->Texte1(), "Diamètre");
    EXPECT_EQ(dlg.CBox11->count(), 15);
    EXPECT_EQ(dlg.CBox3->count(), 7);
    EXPECT_EQ(dlg.PanelCMS->text().toStdString(), "Normal");
    for (int page = 0; page < 3; ++page) {
        dlg.PageControl1->setCurrentIndex(page);
        ComparerImage(Image(dlg), Donnees("dial01_page" + std::to_string(page + 1) + ".png"), "footprint_editor");
    }
    // The SMD placement disables the box and the unused side, whatever the box holds.
    dlg.CB10->setChecked(false);
    dlg.CB10Click();
    dlg.RB101->click();
    EXPECT_FALSE(dlg.CB10->isEnabled());
    EXPECT_FALSE(dlg.GB2->isEnabled());
    EXPECT_EQ(dlg.GB2->title().toStdString(), "Côté composant ( n.u. car CMS )");
    EXPECT_EQ(dlg.PanelCMS->text().toStdString(), "CMS Cu");
    // The swatch's text stays readable on the dark green.
    {
        const QImage vu = dlg.PanelCMS->grab().toImage();
        int clairs = 0;
        // Counts the light pixels, above 200 on a scale of 255; dark text on the dark green would
        // leave almost none.
        for (int y = 0; y < vu.height(); ++y)
            for (int x = 0; x < vu.width(); ++x)
                clairs += qGray(vu.pixel(x, y)) > 200;
        EXPECT_GT(clairs, 10);
    }
    EXPECT_EQ(dlg.Pref->Face, sfCu);

    // The scope dialog offers the footprint's numbers.
    TDlg09 portee(dlg.SetPastilleCMS, "Placement CMS");
    EXPECT_EQ(portee.Label1->text().toStdString(), "Appliquer (Placement CMS)");
    EXPECT_EQ(portee.RB10->text().toStdString(), "A la pastille 3 uniquement");
    // The range starts as the lowest and highest pad numbers, 1 and 8, and stays disabled until
    // the range choice is checked.
    EXPECT_EQ(portee.SN10->GetValeurI(), 1);
    EXPECT_EQ(portee.SN11->GetValeurI(), 8);
    EXPECT_FALSE(portee.SN10->isEnabled());
    portee.RB12->setChecked(true);
    EXPECT_TRUE(portee.SN10->isEnabled());
    ComparerImage(Image(portee), Donnees("dial09.png"), "footprint_editor");
    // 12 is past the last pad, 8, so OK must not accept; the same dialog then takes 6.
    portee.SN11->E->setText("12");
    portee.OKClick();
    EXPECT_NE(portee.result(), QDialog::Accepted);
    portee.SN11->SetValeurI(6);
    portee.OKClick();
    EXPECT_EQ(portee.SetPastille.AQui, 2);
    EXPECT_EQ(portee.SetPastille.Max, 6);
}

TEST_F(DialoguesOutils, ProtoypeDeLOutilPastille)
{
    TChild& w = Ouvrir((env.home / "p.cps").string(), mcNouveau);
    // Stands in for the user while Btn_Pastille() runs its modal dialog. The cast to a reference
    // throws if another dialog is opened.
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg01&>(d);
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Placer une pastille");
        EXPECT_EQ(dlg.Label6->text().toStdString(), "A cette nouvelle pastille");
        EXPECT_FALSE(dlg.Button1->isEnabled());
        dlg.RB102->click();
        dlg.SN3->SetValeurR(1.5);
        dlg.OKClick();
        return dlg.result();
    };
    w.Btn_Pastille();
    EXPECT_EQ(w.Mode(), 2);
    EXPECT_EQ(w.PastilleMem->Face, sfCo);
    // 1.5 is stored in hundredths, as 150.
    EXPECT_EQ(w.PastilleMem->DimCo.L, 150);
    cadre.modal = nullptr;
    // A second press leaves the tool, and the prototype keeps the side chosen before.
    w.Btn_Pastille();
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_EQ(w.PastilleMem->Face, sfCo);
}

} // namespace
