// The footprint's own dialogs: fields, characteristics, placement, rotation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Support.h"
#include "editing/LigneChampEdition.h"
#include "footprint_editor/Dial02.h"
#include "footprint_editor/Dial04.h"
#include "footprint_editor/Dial06.h"
#include "footprint_editor/Dial07.h"
#include "footprint_editor/Dial08.h"
#include "footprint_editor/Dial11.h"
#include "footprint_editor/Dial12.h"
#include "platform/Conversions.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"

namespace {

using platform::ReponseMessage;

// Checks how the footprint's dialogs treat values they cannot show, refuse bad input and remember
// what was accepted. A test puts a value in the model, opens the dialog on it, acts on its
// controls, then reads the model after OK or Cancel. Message boxes are answered and recorded by
// the fixture's boite, so a test clears it before counting again. The fixtures set the executable
// path to the editor's program and restore it at the end.
class Dialogues : public essai::TestFenetreRZ {
protected:
    Dialogues()
    {
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((env.racine / "programmes" / "riroreraz").string());
    }
    ~Dialogues() override { platform::DefinirCheminExecutable(ancienExe); }
    std::string ancienExe;
};

TEST_F(Dialogues, ChampsPoliceAbsenteAlignementInconnuEtOhm)
{
    TChild& w = Ouvrir(Copie("toutes_formes.cps"));
    TComposant& c = w.Com0();
    c.Champ(2).Police.Nom = "Police Inexistante";
    // Neither the font nor this alignment is in its list. Each shows as no selection (-1), and OK
    // must write the old value back, not an empty one.
    c.Champ(2).Align = 8;
    c.Champ(1).Police.Nom = "arial";
    {
        TDlg02 dlg(c);
        // A fixed size keeps the picture comparable.
        dlg.resize(900, 260);
        dlg.show();
        QApplication::processEvents();
        essai::ComparerImage(dlg.grab().toImage(), essai::Donnees("champs.png"), "footprint_editor");
        EXPECT_EQ(dlg.Lignes[1]->CBoxPolice->currentIndex(), -1);
        EXPECT_EQ(dlg.Lignes[1]->CBoxAlign->currentIndex(), -1);
        // Field 4 holds "10k£" in the suite's font: its edit shows the ohm sign.
        EXPECT_EQ(dlg.Lignes[3]->Edit->text().toStdString(), "10kΩ");
        // The ohm sign is refused in the abbreviation.
        dlg.SpeedButton1Click(dlg.Edit20);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Le symbole ohm ne peut s'utiliser dans ce champ."});
        EXPECT_EQ(dlg.Edit20->text().toStdString(), "T");
        dlg.Lignes[0]->Edit->setText("R1");
        dlg.OKClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(c.Champ(1).Text, "R1");
    EXPECT_EQ(c.Champ(1).Police.Nom, "arial") << "the stored spelling stays";
    EXPECT_EQ(c.Champ(2).Police.Nom, "Police Inexistante");
    EXPECT_EQ(c.Champ(2).Align, 8);
    EXPECT_EQ(c.Champ(2).Police.Angle, 90);
    EXPECT_EQ(c.Champ(4).Police.Nom, "varnosti cao");
    EXPECT_EQ(c.Champ(4).Text, "10k£") << "the shown sign goes back as the stored byte";

    // The ohm sign then Cancel: the text stays, the font changed.
    boite.messages.clear();
    // Answers the question asked because field 1 is in arial, a font without the ohm sign.
    boite.reponses = {ReponseMessage::Oui};
    {
        TDlg02 dlg(c);
        dlg.SpeedButton1Click(dlg.Lignes[0]->Edit);
        EXPECT_EQ(dlg.Lignes[0]->Edit->text().toStdString(), "R1Ω");
        // The button writes the font to the footprint at once while the text waits for OK, so
        // Cancel drops only the text.
        dlg.reject();
    }
    ASSERT_EQ(boite.messages.size(), 1u) << "the font question";
    EXPECT_EQ(c.Champ(1).Text, "R1");
    EXPECT_EQ(c.Champ(1).Police.Nom, "varnosti cao");
}

// The ohm button takes no focus: it serves the field edit the focus is in,
// and warns when the focus is on anything else of the dialog.
TEST_F(Dialogues, LeBoutonOhmSertLeChampQuiALeFocusSinonAvertit)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    c.Champ(2).Text = "10k";
    // The field already has the font with the ohm sign, so the click below must raise no question.
    c.Champ(2).Police.Nom = "varnosti cao";
    TDlg02 dlg(c);
    dlg.show();
    QApplication::processEvents();
    // The list type is spelled out because the two widgets have different classes.
    for (QWidget* ailleurs : std::initializer_list<QWidget*>{dlg.Lignes[1]->CBVisible, dlg.Lignes[1]->CBoxAlign}) {
        ailleurs->setFocus();
        boite.messages.clear();
        // A real mouse click, so that the button finds its target through the focus; a button that
        // took the focus would lose it.
        QTest::mouseClick(dlg.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Aucun champ actif."});
    }
    for (const auto& l : dlg.Lignes)
        EXPECT_EQ(l->Edit->text().count(QString::fromUtf8("Ω")), 0);
    dlg.Lignes[1]->Edit->setFocus();
    boite.messages.clear();
    QTest::mouseClick(dlg.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{});
    EXPECT_EQ(dlg.Lignes[1]->Edit->text().toStdString(), "10kΩ");
    // Another font shows the character as that font draws it, the suite's
    // font again as the ohm sign; the text stored follows the font chosen.
    QComboBox* police = dlg.Lignes[1]->CBoxPolice;
    // This match ignores case, so the spelling of the font in the list does not matter.
    police->setCurrentIndex(police->findText("Arial", Qt::MatchFixedString));
    EXPECT_EQ(dlg.Lignes[1]->Edit->text().toStdString(), "10k£");
    police->setCurrentIndex(police->findText("Varnosti CAO", Qt::MatchFixedString));
    EXPECT_EQ(dlg.Lignes[1]->Edit->text().toStdString(), "10kΩ");
    dlg.OKClick();
    // The edit showed the ohm sign, but the footprint keeps the character that this font draws as
    // one.
    EXPECT_EQ(c.Champ(2).Text, "10k£");
    EXPECT_TRUE(platform::EgalSansCasse(c.Champ(2).Police.Nom.str(), "varnosti cao"));
}

TEST_F(Dialogues, CaracteristiquesRefusentUnPrixVide)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    // A kind outside the list: nothing is selected, and OK must leave the 5 in place.
    c.Divers.Special = 5;
    TDlg06 dlg(c);
    EXPECT_EQ(dlg.CBox1->currentIndex(), -1) << "the ground-plane kind is not offered";
    dlg.Edit1->setText("Vishay");
    dlg.SN1->findChild<QLineEdit*>()->setText("");
    dlg.OKClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(boite.messages.size(), 1u);
    // A refused OK stores nothing at all, not even the manufacturer, which was valid.
    EXPECT_EQ(c.Divers.Fabriquant, "");
    dlg.SN1->SetValeurR(1.25);
    dlg.OKClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The price is kept in hundredths: 1.25 gives 125.
    EXPECT_EQ(c.Divers.Prix, 125);
    EXPECT_EQ(c.Divers.Fabriquant, "Vishay");
    EXPECT_EQ(c.Divers.Special, 5);
}

TEST_F(Dialogues, PlacementMixteNeChangeAucunePastille)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    // Works out the overall placement from the pads; pad 0 is on both sides and pad 2 on one,
    // hence mixed.
    c.SetDiversFace();
    ASSERT_EQ(c.Divers.Face, fMixte);
    {
        TDlg07 dlg(c);
        EXPECT_TRUE(dlg.RB4->isChecked());
        // Mixed can be shown but not chosen, so OK without another choice must leave each pad its
        // own side.
        EXPECT_FALSE(dlg.RB4->isEnabled());
        dlg.OKClick();
    }
    EXPECT_EQ(c.GetPastille(2)->Face, sfCu);
    EXPECT_EQ(c.GetPastille(0)->Face, sfCuCo);
    TDlg07 dlg(c);
    // A real choice, on the other hand, is applied to all the pads.
    dlg.RB2->setChecked(true);
    dlg.OKClick();
    for (int i = 0; i < c.LPa.Count(); ++i)
        EXPECT_EQ(c.GetPastille(i)->Face, sfCu);
}

TEST_F(Dialogues, RotationGardeLAngleAccepteApresUnRedemarrage)
{
    {
        TDlg12 dlg;
        dlg.show();
        EXPECT_EQ(dlg.SN1->GetValeurI(), 45);
        dlg.SN1->SetValeurI(30);
        dlg.OKClick();
        // The same dialog is shown again and cancelled at 120: the angle accepted before, 30, must
        // survive.
        dlg.show();
        dlg.SN1->SetValeurI(120);
        dlg.reject();
        EXPECT_EQ(dlg.Angle(), 30);
    }
    // A new dialog, made after the first is destroyed, plays the part of the restart: its 30
    // cannot come from the old object.
    TDlg12 apres;
    apres.show();
    EXPECT_EQ(apres.SN1->GetValeurI(), 30);
}

} // namespace

namespace {

// Same setup as the fixture above, for the small dialogs of zones, contours, arcs and renumbering.
class PetitsDialogues : public essai::TestFenetreRZ {
protected:
    PetitsDialogues()
    {
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((env.racine / "programmes" / "riroreraz").string());
    }
    ~PetitsDialogues() override { platform::DefinirCheminExecutable(ancienExe); }
    std::string ancienExe;
};

TEST_F(PetitsDialogues, ContourFermeDefautEtStyleHorsListe)
{
    TZoneDessin z;
    z.ColorDef = false;
    z.Color = 0x00FF00;
    // The list has 8 entries, 0 to 7, so 9 selects none and must come through OK unchanged.
    z.Style = 9;
    {
        TDlg08 dlg(z);
        EXPECT_TRUE(dlg.RB2->isChecked());
        EXPECT_EQ(dlg.CB1->currentIndex(), -1);
        EXPECT_EQ(dlg.CB1->count(), 8);
        dlg.RB1->setChecked(true);
        dlg.OKClick();
    }
    EXPECT_TRUE(z.ColorDef);
    EXPECT_EQ(z.Color, 0) << "\"Défaut\" stores colour 0 whatever the panel shows";
    EXPECT_EQ(z.Style, 9);
    TDlg08 dlg(z);
    // The zone now has the default colour, so this dialog opens on the other choice; the panel's
    // handler is called by hand to play a colour being picked.
    dlg.ColorPanel1->OnChange(dlg.ColorPanel1);
    EXPECT_TRUE(dlg.RB2->isChecked()) << "a colour chosen means a colour of its own";
}

TEST_F(PetitsDialogues, ContourDeStyle6GardeSonStyleEtLesCasesSontRetenues)
{
    TContour s({0, 0}, {100, 0});
    // The list has 6 entries, 0 to 5, so 6 is the first value past its end.
    s.Style = static_cast<TStyloStyle>(6);
    s.Width = 25;
    {
        TDlg11 dlg(&s, nullptr);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Modifier un contour");
        EXPECT_EQ(dlg.CoB1->count(), 6);
        EXPECT_EQ(dlg.CoB1->currentIndex(), -1);
        EXPECT_EQ(dlg.CB3->text().toStdString(), "Appliquer à tous les contours");
        dlg.SN1->SetValeurR(0.4);
        dlg.CB3->setChecked(true);
        dlg.OKClick();
    }
    EXPECT_EQ(s.Style, 6);
    // Unlike the style, the width was changed: 0.4 is stored as 40 hundredths.
    EXPECT_EQ(s.Width, 40);
    TArc a;
    a.Style = asPle;
    // Now the arc is given and the contour is null. This is a new dialog on another kind of
    // object, so the box found checked can only have been remembered from the one before.
    TDlg11 dlg(nullptr, &a);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Modifier un arc");
    EXPECT_EQ(dlg.CoB1->currentText().toStdString(), "Plein");
    EXPECT_TRUE(dlg.CB3->isChecked()) << "the check boxes keep their state between uses";
}

TEST_F(PetitsDialogues, RenumerotationRetientLeNumero)
{
    {
        TDlg04 dlg;
        dlg.show();
        dlg.SN1->SetValeurI(20);
        // The number is remembered on OK; the first dialog is gone when the second one opens with
        // 20.
        dlg.OKClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    TDlg04 dlg;
    dlg.show();
    EXPECT_EQ(dlg.SN1->GetValeurI(), 20);
}

} // namespace
