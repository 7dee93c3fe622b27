// The symbol's own dialogs: the fields dialog with its paste buttons and
// font preview, the characteristics, the line and contour dialogs with their
// linked boxes, the contact and the renumbering entry.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Support.h"
#include "editing/LigneChampEdition.h"
#include "primitives/Contour.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial02.h"
#include "symbol_editor/Dial04.h"
#include "symbol_editor/Dial09.h"
#include "symbol_editor/Dial16.h"
#include "symbol_editor/dial06.h"

namespace {

// Opens each dialog on a local symbol, contour or contact, sets its controls, and reads the model
// again after OKClick. Values the dialog cannot show, such as a style or a kind outside its list,
// must come back unchanged. The clipboard and the keyboard focus belong to the whole application,
// so the tests that use them set them explicitly before each step.
class Dialogues : public essai::TestFenetreKG {};

TEST_F(Dialogues, ChampsFocusCollerEtStyles)
{
    TSymbole s;
    s.Champ[3].Text = "DIL8";
    // Fields 5 and 6 get styles that nobody touches in the dialog, to check at the end that
    // accepting it writes them back as they were.
    s.Champ[5].Police.Style = 3;
    s.Champ[6].Police.Style = 1;
    TDlg02 d(s, 3);
    d.show();
    QApplication::processEvents();
    // Fields count from 1 and lines from 0: asking for field 3 puts the focus in Lignes[2].
    EXPECT_EQ(QApplication::focusWidget(), d.Lignes[2]->Edit);

    QApplication::clipboard()->clear();
    d.CollerChamp(3);
    EXPECT_EQ(d.Lignes[2]->Edit->text(), "DIL8") << "an empty clipboard changes nothing";
    auto* image = new QMimeData;
    // An image alone makes the clipboard non-empty without giving it text, a different case from
    // the cleared one before.
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(image);
    d.CollerChamp(3);
    EXPECT_EQ(d.Lignes[2]->Edit->text(), "DIL8") << "no text, nothing";
    QApplication::clipboard()->setText("SO8");
    d.CollerChamp(4);
    EXPECT_EQ(d.Lignes[3]->Edit->text(), "SO8");

    // The preview: the suite's font at 10, any other in the dialog's own font.
    d.Lignes[0]->ChangerPolice("Varnosti CAO");
    EXPECT_EQ(d.Lignes[0]->Edit->font().pointSize(), 10);
    d.Lignes[0]->ChangerPolice("arial");
    EXPECT_EQ(d.Lignes[0]->Edit->font().family(), "DejaVu Sans");
    EXPECT_EQ(d.Lignes[0]->Edit->font().pointSize(), 8);

    d.Lignes[2]->CBGras->setChecked(true);
    d.Edit20->setText("CI");
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.Divers.Designator, "CI");
    EXPECT_EQ(s.Champ[4].Text, "SO8");
    // Ticking bold on the third line changes this field's style and no other.
    EXPECT_EQ(s.Champ[3].Police.Style, fsBold);
    EXPECT_EQ(s.Champ[5].Police.Style, 3);
    EXPECT_EQ(s.Champ[6].Police.Style, 1);
    essai::ComparerImage(d.grab().toImage(), essai::Donnees("dlg02.png"), "symbol_editor");
}

// The ohm button takes no focus: it serves the field edit the focus is in,
// and warns when the focus is on anything else of the dialog.
TEST_F(Dialogues, LeBoutonOhmSertLeChampQuiALeFocusSinonAvertit)
{
    TSymbole s;
    s.Champ[2].Text = "10k";
    s.Champ[2].Police.Nom = "varnosti cao";
    TDlg02 d(s, 1);
    d.show();
    QApplication::processEvents();
    // Both widgets sit on the line of field 2, so the focus being on the right line is not enough:
    // it has to be in the edit itself.
    for (QWidget* ailleurs : std::initializer_list<QWidget*>{d.Lignes[1]->CBVisible, d.Lignes[1]->CBoxAlign}) {
        ailleurs->setFocus();
        boite.messages.clear();
        QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Aucun champ actif."}) << ailleurs->objectName().toStdString();
    }
    // The refused clicks must not have put the sign into some other line.
    for (const auto& l : d.Lignes)
        EXPECT_EQ(l->Edit->text().count(QString::fromUtf8("Ω")), 0);
    // The focus is set before the click because the button serves whatever holds it at that
    // moment.
    d.Lignes[1]->Edit->setFocus();
    boite.messages.clear();
    QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{});
    // The edit shows the sign as the symbol will draw it; the field keeps the
    // suite font's character 163.
    EXPECT_EQ(d.Lignes[1]->Edit->text().toStdString(), "10kΩ");
    d.OKClick();
    EXPECT_EQ(s.Champ[2].Text, "10k£");
}

TEST_F(Dialogues, CaracteristiquesTechnologieEtSonde)
{
    TSymbole s;
    {
        TDlg04 d(s);
        EXPECT_TRUE(d.RB10->isChecked()) << "no pin: no technology";
        // With no pin to carry it, the technology chosen here is lost and the symbol still answers
        // tNone.
        d.RB30->setChecked(true);
        d.OKClick();
        EXPECT_EQ(s.Technologie(), tNone);
    }
    // Three pins sharing one technology let the dialog tick the matching button; the choice made
    // below must reach them, as the last pin shows.
    for (int i = 0; i < 3; ++i) {
        auto* b = new TBroche;
        b->Num = std::to_string(i);
        b->TypeT = cmos;
        s.LBr.Add(b);
    }
    TDlg04 d(s);
    EXPECT_TRUE(d.RB20->isChecked());
    d.CBox1->setCurrentIndex(7);
    d.RB30->setChecked(true);
    d.SN1->SetValeurR(12.5);
    d.Edit10->setText("Texas");
    d.OKClick();
    EXPECT_EQ(s.LBr.NbSondeD(), 3);
    EXPECT_EQ(s.Broche(2)->TypeT, ttl);
    // The price is kept in hundredths: 12.5 typed becomes 1250.
    EXPECT_EQ(s.Divers.Prix, 1250);
    EXPECT_EQ(s.RefConstr.Nom, "Texas");
    d.show();
    QApplication::processEvents();
    essai::ComparerImage(d.grab().toImage(), essai::Donnees("dlg04.png"), "symbol_editor");

    // A special kind outside the list shows no choice and is kept.
    s.Divers.Special = 9;
    TDlg04 e(s);
    EXPECT_EQ(e.CBox1->currentIndex(), -1);
    e.OKClick();
    EXPECT_EQ(s.Divers.Special, 9);
}

TEST_F(Dialogues, LesCasesLieesEtLeContact)
{
    TContour c({0, 0}, {100, 0}, 0xFF);
    // Style 6 has no entry in the dialog's list, so the list shows no choice, and accepting must
    // leave the 6 in place.
    c.Style = static_cast<TStyloStyle>(6);
    {
        TDlg09 d(&c, nullptr);
        EXPECT_EQ(d.CoB1->currentIndex(), -1);
        // Ticking the first box ticks the other two, but clearing it leaves them ticked: the link
        // works in one direction only.
        d.CBw1->setChecked(true);
        EXPECT_TRUE(d.CBw2->isChecked());
        EXPECT_TRUE(d.CBw3->isChecked());
        d.CBw1->setChecked(false);
        EXPECT_TRUE(d.CBw2->isChecked());
        EXPECT_TRUE(d.CBw3->isChecked());
        EXPECT_TRUE(d.OneCBCheck());
        d.SN1->SetValeurR(0.3);
        d.OKClick();
        // The width too is held in hundredths, so 0.3 gives 30.
        EXPECT_EQ(c.Width, 30);
        EXPECT_EQ(c.Style, 6) << "kept";
    }

    TContact ct;
    TDlg16 d(ct);
    EXPECT_EQ(d.CBox3->itemText(0).toStdString(), "Néant - (  )");
    EXPECT_EQ(d.CBox3->itemText(3).toStdString(), "Temporisé décalé - ( TD )");
    EXPECT_EQ(d.CBox2->itemText(2).toStdString(), "Contact N.C.");
    d.CBox3->setCurrentIndex(1);
    d.Edit1->setText("13-14");
    d.OKClick();
    // The contact's type is the index in the list, so entry 1 is stored as 1.
    EXPECT_EQ(ct.TypCta, 1);
    EXPECT_EQ(ct.Borne, "13-14");

    TDlg06 r;
    r.SN1->E->clear();
    r.OKClick();
    EXPECT_NE(r.result(), QDialog::Accepted) << "an empty entry is refused";
    // The same dialog is used again after the refusal: a corrected entry must be enough to accept
    // it.
    r.SN1->SetValeurI(40);
    r.OKClick();
    EXPECT_EQ(r.result(), QDialog::Accepted);
}

} // namespace
