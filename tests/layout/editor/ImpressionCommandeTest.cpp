// The page setup (command 10) and print (command 12) commands of the window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "layout/editor/Dial112.h"
#include "layout/output/widgets/Dial104.h"
#include "layout/output/widgets/Dial116.h"
#include "layout/editor/Support.h"

namespace {

// Plays the user of the page setup and print commands. Each test stores a lambda in the window's
// ExecuterDialogue, calls a menu command, and the lambda receives the dialog, works its widgets
// and returns its result. A button of the print dialog opens a second dialog through the same
// hook, so a lambda can be entered again while it runs and tells the dialogs apart by
// dynamic_cast. The checks then read the document's sheet, the modified flag and the global
// Option.
class CommandesImpression : public essai::TestFenetre {};

// Landscape, then OK or Cancel.
int PaysageEt(QDialog& d, bool ok)
{
    // Any other dialog is answered as cancelled, so an unexpected one fails a later check instead
    // of dereferencing null.
    auto* p = dynamic_cast<TDlg104*>(&d);
    if (!p) return QDialog::Rejected;
    p->RB5->click();
    QTest::mouseClick(ok ? p->BitBtn1 : p->BitBtn2, Qt::LeftButton);
    return p->result();
}

} // namespace

TEST_F(CommandesImpression, MiseEnPageModifieLeDocumentEtLePerimetreDeLaPage)
{
    TChild& w = Ouvrir(Copie("carte_essai.pv5"));
    ASSERT_FALSE(w.Modifie());
    const TPoint portrait = w.DimPageEcran;
    // Both passes choose landscape and only the button differs; Cancel goes first, while the
    // document is still unmodified.
    w.ExecuterDialogue = [](QDialog& d) { return PaysageEt(d, false); };
    w.MenuPage();
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(w.DimPageEcran, portrait);
    w.ExecuterDialogue = [](QDialog& d) { return PaysageEt(d, true); };
    w.MenuPage();
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(w.Zoduv().Div->Feuille->Orient, 1);
    EXPECT_EQ(w.Zoduv().Div->Feuille->DimPage, TPoint(29700, 21000));
    EXPECT_EQ(w.DimPageEcran, TPoint(portrait.Y, portrait.X));
}

TEST_F(CommandesImpression, ImprimerOuvreLeDialogueEtRendSesChoix)
{
    TChild& w = Ouvrir(Copie("carte_essai.pv5"));
    // Cleared first, so that finding it true afterwards proves the dialog set it.
    Option.arrondir_angle = false;
    std::string titre;
    w.ExecuterDialogue = [&](QDialog& d) {
        if (auto* p = dynamic_cast<TDlg116*>(&d)) {
            titre = p->windowTitle().toStdString();
            p->CB20->setChecked(true);
            // The page setup from the print dialog goes through the window's hook.
            QTest::mouseClick(p->Button2, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            return p->result();
        }
        // Reached by the nested call that the click on Button2 makes, before the outer call goes
        // on to BtnFermer.
        return PaysageEt(d, true);
    };
    w.MenuImprimer();
    EXPECT_EQ(titre, "Imprimer le typon  ( Aucune imprimante connectée )");
    EXPECT_TRUE(Option.arrondir_angle);
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(w.Zoduv().Div->Feuille->Orient, 1);
}

// The print dialog's title button edits the layout's own title, as command 360 does.
TEST_F(CommandesImpression, LeTitreSeChangeDepuisLeDialogueDImpression)
{
    TChild& w = Ouvrir(Copie("carte_essai.pv5"));
    bool boutonActif = false;
    w.ExecuterDialogue = [&](QDialog& d) {
        if (auto* t = dynamic_cast<TDlg112*>(&d)) {
            t->Edit1->setText("Carte d'essai v2");
            t->OK();
            return t->result();
        }
        if (auto* p = dynamic_cast<TDlg116*>(&d)) {
            p->RB9->click();
            boutonActif = p->Button5->isEnabled();
            QTest::mouseClick(p->Button5, Qt::LeftButton);
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            return p->result();
        }
        return int(QDialog::Rejected);
    };
    w.MenuImprimer();
    EXPECT_TRUE(boutonActif);
    EXPECT_EQ(w.Zoduv().Div->Feuille->Titre.Text, "Carte d'essai v2");
    EXPECT_TRUE(w.Modifie());
}
