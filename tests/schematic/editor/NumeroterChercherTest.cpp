// Wire numbering and the find dialog, driven through the window's commands.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Support.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial121.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/editor/dial133.h"
#include "schematic/model/ConstructionReseau.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

// Clicks 6 pixels from the left edge, at mid-height, where a check box or radio button has its
// indicator. The default target of mouseClick is the centre of the widget, which can fall beyond
// the end of a short text, where Qt does not count the click.
void CliquerNumeroter(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

class Numeroter : public TestFenetre {
protected:
    // Two sheets: on sheet 1 R1 between a wire to GND and a wire labelled
    // "VCC", and R2 with two unlabelled wires; on sheet 2 one labelled wire.
    TChild& Document()
    {
        // Every wire of this schematic is 2000 long, which LongueurMinimaleEtNumeroInitial relies
        // on. Sheet indexes start at 0, so the calls with a last argument of 1 build the second
        // sheet.
        TSchema s;
        reseau::Feuilles(s, 2);
        reseau::Dipole(s, "R1", {4000, 4000});
        reseau::Fil(s, {2000, 4000}, {4000, 4000});
        reseau::Label(s, {3000, 4000}, "VCC");
        reseau::Fil(s, {5000, 4000}, {7000, 4000});
        reseau::Alim(s, "GND", {7000, 4000});
        reseau::Dipole(s, "R2", {4000, 8000});
        reseau::Fil(s, {2000, 8000}, {4000, 8000});
        reseau::Fil(s, {5000, 8000}, {5000, 10000});
        reseau::Fil(s, {2000, 4000}, {2000, 6000}, 1);
        reseau::Label(s, {2000, 5000}, "vcc", 1);
        reseau::Label(s, {2000, 4000}, "VCC", 1);
        s.ParamT.FUnique = true;
        s.FileName = (env.home / "num.dr5").string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }

    // The texts come in list order, so front() is the oldest label left on that sheet: a typed one
    // if it survived, otherwise the first one numbering added.
    std::vector<std::string> Labels(const TChild& c, int32_t folio) const
    {
        std::vector<std::string> r;
        for (int i = 0; i < c.Sch().ListLa.Count(); ++i)
            if (c.Sch().ListLa.Label(i)->Folio == folio)
                r.push_back(c.Sch().ListLa.Label(i)->Text);
        return r;
    }

    int Numeroter133(TChild& c, const std::function<void(TDlg133&)>& agir)
    {
        return AvecDialogue<TDlg133>(c, &TChild::MenuNumeroterLabel, agir);
    }
    int Chercher(TChild& c, const std::function<void(TDlg121DR&)>& agir)
    {
        return AvecDialogue<TDlg121DR>(c, &TChild::Btn_Chercher, agir);
    }
};

} // namespace

TEST_F(Numeroter, NumeroteLesReseauxSansLabel)
{
    TChild& c = Document();
    const int r = Numeroter133(c, [](TDlg133& d) {
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg133.png");
        d.OKClick();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    const std::vector<std::string> l = Labels(c, 0);
    EXPECT_GT(l.size(), 1u);
    EXPECT_EQ(l.front(), "VCC");
    EXPECT_NE(std::find(l.begin(), l.end(), "N1"), l.end());
    EXPECT_EQ(Labels(c, 1), (std::vector<std::string>{"vcc", "VCC"})) << "only the visible sheet";
    EXPECT_TRUE(c.Modifie());
}

// "Effacer ... puis ne pas renuméroter" answered Yes: the sheet's labels go,
// typed ones too, and none is added; they also leave the highlight lists.
TEST_F(Numeroter, EffacerSansRenumeroter)
{
    TChild& c = Document();
    // Label 0 is the VCC typed on sheet 1, which is about to be deleted. The highlight list holds
    // a pointer to it, which would be left dangling if the deletion did not clear the list too.
    c.LLabBrille.Add(c.Sch().ListLa.Label(0));
    boite.reponses = {platform::ReponseMessage::Oui};
    Numeroter133(c, [](TDlg133& d) {
        CliquerNumeroter(d.CB400);
        d.Onglets->setCurrentIndex(2);
        CliquerNumeroter(d.CB410);
        d.OKClick();
    });
    EXPECT_TRUE(Labels(c, 0).empty());
    EXPECT_EQ(Labels(c, 1).size(), 2u);
    EXPECT_EQ(c.LLabBrille.Count(), 0);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Supprimer tous les numéros déjà éxistants, puis ne pas renuméroter ?");
}

// No to the first question, Yes to the second: deleted once, then numbered.
TEST_F(Numeroter, EffacerPuisRenumeroter)
{
    TChild& c = Document();
    // The replies are used in order, No then Yes. With both boxes ticked, No to deleting without
    // renumbering leads on to the second question.
    boite.reponses = {platform::ReponseMessage::Non, platform::ReponseMessage::Oui};
    Numeroter133(c, [](TDlg133& d) {
        d.Onglets->setCurrentIndex(2);
        CliquerNumeroter(d.CB400);
        CliquerNumeroter(d.CB410);
        d.OKClick();
    });
    ASSERT_EQ(boite.messages.size(), 2u);
    const std::vector<std::string> l = Labels(c, 0);
    EXPECT_FALSE(l.empty());
    EXPECT_EQ(std::find(l.begin(), l.end(), "VCC"), l.end()) << "the typed label went first";
    // The deletion comes before the numbering, so the first label found on the sheet is a new one.
    EXPECT_EQ(l.front(), "N1");
}

TEST_F(Numeroter, LongueurMinimaleEtNumeroInitial)
{
    TChild& c = Document();
    TOptionNum lu;
    Numeroter133(c, [&](TDlg133& d) {
        CliquerNumeroter(d.RB11);
        EXPECT_FALSE(d.CB1->isEnabled());
        EXPECT_TRUE(d.SN10->Enabled());
        // The tenths are dropped: 20.4 mm gives 2000 hundredths, not 2040. The wires of sheet 1
        // are exactly 2000 long, so finding the label "7" below also shows that a wire at the
        // limit is still numbered.
        d.SN10->SetValeurR(20.4);
        CliquerNumeroter(d.RB1);
        d.SN400->SetValeurI(7);
        d.OKClick();
        // Copied while the dialog still exists and after OKClick, so that the options can be
        // checked once the command has returned.
        lu = d.ONum;
    });
    EXPECT_EQ(lu.FilCourt.Longueur, 2000);
    EXPECT_TRUE(lu.FilCourt.Ignorer);
    EXPECT_FALSE(lu.MilieuFil);
    EXPECT_FALSE(lu.LabelN);
    EXPECT_EQ(lu.NbInitial, 7);
    EXPECT_EQ(lu.Police.Color, 0xFF0000);
    EXPECT_EQ(lu.SetFolio, TSetFolio{0});
    const std::vector<std::string> l = Labels(c, 0);
    EXPECT_NE(std::find(l.begin(), l.end(), "7"), l.end());
}

TEST_F(Numeroter, MilieuSansDirectionRefuse)
{
    TChild& c = Document();
    const size_t avant = c.Sch().ListLa.Count();
    const int r = Numeroter133(c, [](TDlg133& d) {
        // The two clicks leave the middle placement without a wire direction. OKClick then keeps
        // the dialog open, and as the function ends there the command returns Rejected.
        CliquerNumeroter(d.CB1);
        CliquerNumeroter(d.CB2);
        d.OKClick();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(r, QDialog::Rejected);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Il faut sélectionner les fils horizontaux ou verticaux");
    EXPECT_EQ(size_t(c.Sch().ListLa.Count()), avant);
    EXPECT_FALSE(c.Modifie());
}

// The scope button comes back from the last use, with the set it gives.
TEST_F(Numeroter, LaPorteeRestaureeDonneSesFeuilles)
{
    TChild& c = Document();
    // This first dialog is left without OKClick, and the second one still finds the scope button
    // checked: the choice is remembered even when nothing was numbered.
    Numeroter133(c, [](TDlg133& d) {
        d.Onglets->setCurrentIndex(1);
        CliquerNumeroter(d.Portee->RB110);
    });
    Numeroter133(c, [](TDlg133& d) {
        EXPECT_TRUE(d.Portee->RB110->isChecked());
        EXPECT_EQ(d.Portee->SetFolio, (TSetFolio{0, 1}));
    });
}

// ---------------------------------------------------------------- find

TEST_F(Numeroter, ListeDesSymbolesAvecOuSansFeuille)
{
    TChild& c = Document();
    // Added to the open schematic on the second sheet, so the first list, which covers the visible
    // sheet, has three entries: GND, R1 and R2.
    reseau::Dipole(c.Sch(), "R3", {4000, 9000}, 1, "1k");
    Chercher(c, [](TDlg121DR& d) {
        ASSERT_EQ(d.LB->count(), 3);
        EXPECT_EQ(d.LB->item(0)->text(), "GND -  - ");
        EXPECT_EQ(d.LB->item(1)->text(), "R1 - 10k - ");
        d.ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{1};
            return true;
        };
        QTest::mouseClick(d.SB1, Qt::LeftButton);
        ASSERT_EQ(d.LB->count(), 1);
        // A list over chosen sheets puts the sheet number first, counted from 1 on two digits:
        // index 1 becomes "02".
        EXPECT_EQ(d.LB->item(0)->text(), "02 - R3 - 1k - ");
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg121.png");
    });
}

TEST_F(Numeroter, ChercherUnSymbole)
{
    TChild& c = Document();
    reseau::Dipole(c.Sch(), "A9", {4000, 9000}, 1, "1k");
    Chercher(c, [](TDlg121DR& d) {
        d.OKClick();
        EXPECT_TRUE(d.isVisible()) << "no selection";
        d.ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{0, 1};
            return true;
        };
        QTest::mouseClick(d.SB1, Qt::LeftButton);
        // A9 was added last and lies on the second sheet, yet it precedes GND and R1, so the order
        // follows neither the sheets nor the insertion.
        EXPECT_EQ(d.LB->item(0)->text(), "02 - A9 - 1k - ") << "sorted by name";
        d.LB->setCurrentRow(0);
        d.OKClick();
    });
    EXPECT_EQ(boite.messages[0].texte, "Aucun symbole sélectionné.");
    EXPECT_EQ(c.Sch().Dive.FActif, 1);
    ASSERT_EQ(c.LSymBrille.Count(), 1);
    EXPECT_EQ(static_cast<TSymbole*>(c.LSymBrille.Items(0))->Champ[1].Text, "A9");
}

// A label search is case-sensitive, goes to the first label of that name,
// highlights every label of that name and, when asked, its net.
TEST_F(Numeroter, ChercherUnLabel)
{
    TChild& c = Document();
    Chercher(c, [](TDlg121DR& d) {
        d.Onglets->setCurrentIndex(1);
        // The schematic has "VCC" and "vcc" but no "Vcc"; a search that ignored case would find
        // one of them and close the dialog.
        d.Edit1->setText("Vcc");
        d.OKClick();
        EXPECT_TRUE(d.isVisible());
        d.Edit1->setText("vcc");
        CliquerNumeroter(d.CB10);
        d.OKClick();
    });
    EXPECT_EQ(boite.messages[0].texte, "Le label \" Vcc \" est introuvable.");
    EXPECT_EQ(c.Sch().Dive.FActif, 1);
    ASSERT_EQ(c.LLabBrille.Count(), 1);
    EXPECT_EQ(static_cast<TLabele*>(c.LLabBrille.Items(0))->Text, "vcc");
    // One wire per sheet: "vcc" and "VCC" sit on the same wire of sheet 2, and "VCC" also names a
    // wire of sheet 1.
    EXPECT_EQ(c.LFilBrille.Count(), 2) << "its net, joined to sheet 1 by the label VCC";

    Chercher(c, [](TDlg121DR& d) {
        EXPECT_TRUE(d.CBLab->isEnabled());
        d.Onglets->setCurrentIndex(1);
        d.Edit1->setText("VCC");
        // Asks for the old highlights to be emptied first. Without it the "vcc" of the first
        // search would stay beside the two "VCC" and the count would be 3. CB10 is not clicked
        // again, since a second click would untick it.
        CliquerNumeroter(d.CBLab);
        d.OKClick();
    });
    EXPECT_EQ(c.Sch().Dive.FActif, 0) << "the first VCC lies on sheet 1";
    EXPECT_EQ(c.LLabBrille.Count(), 2);
    EXPECT_EQ(c.LFilBrille.Count(), 2) << "emptied, then the net again (the box is remembered)";
}

TEST_F(Numeroter, SansSymboleRienACherche)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    s.FileName = (env.home / "vide.dr5").string();
    s.EcrireFichier();
    TChild& c = Ouvrir(s.FileName);
    bool ouvert = false;
    // Records whether a dialog was run and returns 0, the value of Rejected, so that one opened by
    // mistake fails the test instead of waiting for a user.
    c.ExecuterDialogue = [&](QDialog&) {
        ouvert = true;
        return 0;
    };
    c.Btn_Chercher();
    EXPECT_FALSE(ouvert);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Aucun symbole sur ce schéma.");
}
