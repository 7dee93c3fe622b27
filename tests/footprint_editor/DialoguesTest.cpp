// The footprint's own dialogs: fields, characteristics, placement, rotation.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Support.h"
#include "editing/LigneChampEdition.h"
#include "footprint_editor/Dial02.h"
#include "footprint_editor/Dial06.h"
#include "footprint_editor/Dial07.h"
#include "footprint_editor/Dial12.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"

namespace {

using platform::ReponseMessage;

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
    c.Champ(2).Align = 8;
    c.Champ(1).Police.Nom = "arial";
    {
        TDlg02 dlg(c);
        dlg.resize(900, 260);
        dlg.show();
        QApplication::processEvents();
        essai::ComparerImage(dlg.grab().toImage(), essai::Donnees("champs.png"), "footprint_editor");
        EXPECT_EQ(dlg.Lignes[1]->CBoxPolice->currentIndex(), -1);
        EXPECT_EQ(dlg.Lignes[1]->CBoxAlign->currentIndex(), -1);
        EXPECT_EQ(dlg.Lignes[3]->Edit->text().toStdString(), "10k£");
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

    // The ohm sign then Cancel: the text stays, the font changed.
    boite.messages.clear();
    boite.reponses = {ReponseMessage::Oui};
    {
        TDlg02 dlg(c);
        dlg.SpeedButton1Click(dlg.Lignes[0]->Edit);
        EXPECT_EQ(dlg.Lignes[0]->Edit->text().toStdString(), "R1£");
        dlg.reject();
    }
    ASSERT_EQ(boite.messages.size(), 1u) << "the font question";
    EXPECT_EQ(c.Champ(1).Text, "R1");
    EXPECT_EQ(c.Champ(1).Police.Nom, "varnosti cao");
}

TEST_F(Dialogues, CaracteristiquesRefusentUnPrixVide)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    c.Divers.Special = 5;
    TDlg06 dlg(c);
    EXPECT_EQ(dlg.CBox1->currentIndex(), -1) << "the ground-plane kind is not offered";
    dlg.Edit1->setText("Vishay");
    dlg.SN1->findChild<QLineEdit*>()->setText("");
    dlg.OKClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(c.Divers.Fabriquant, "");
    dlg.SN1->SetValeurR(1.25);
    dlg.OKClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(c.Divers.Prix, 125);
    EXPECT_EQ(c.Divers.Fabriquant, "Vishay");
    EXPECT_EQ(c.Divers.Special, 5);
}

TEST_F(Dialogues, PlacementMixteNeChangeAucunePastille)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    c.SetDiversFace();
    ASSERT_EQ(c.Divers.Face, fMixte);
    {
        TDlg07 dlg(c);
        EXPECT_TRUE(dlg.RB4->isChecked());
        EXPECT_FALSE(dlg.RB4->isEnabled());
        dlg.OKClick();
    }
    EXPECT_EQ(c.GetPastille(2)->Face, sfCu);
    EXPECT_EQ(c.GetPastille(0)->Face, sfCuCo);
    TDlg07 dlg(c);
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
        dlg.show();
        dlg.SN1->SetValeurI(120);
        dlg.reject();
        EXPECT_EQ(dlg.Angle(), 30);
    }
    TDlg12 apres;
    apres.show();
    EXPECT_EQ(apres.SN1->GetValeurI(), 30);
}

} // namespace
