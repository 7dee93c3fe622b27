// The drilling and milling commands of the layout window.
#include "Support.h"

#include "layout/model/Typon.h"
#include "layout/output/widgets/Dlg118.h"
#include "layout/output/widgets/Dlg125.h"

namespace essai {

// Runs the drilling and milling menu commands on a copy of a sample board. ExecuterDialogue is
// replaced by a lambda that inspects the dialog and returns Rejected, so nothing waits for a user,
// while the answers to message boxes come from boite.reponses. The drilling test is one sequence
// on one window: each call starts from the origin and borders the previous steps left.
class Usinage : public TestFenetre {};

TEST_F(Usinage, PercageProposeLOrigineEnBasAGauche)
{
    TChild& f = Ouvrir(Copie("carte_essai.pv5"));
    TTypon& t = f.Zoduv();
    ASSERT_GT(t.LBor.Count(), 0);
    TTaille r;
    t.CalculerRectBordure(r);
    // Y grows downwards on the board, so the bottom left corner pairs Xmin with Ymax.
    const TPoint coin{r.Xmin, r.Ymax};
    // With the origin already on the corner the command would have nothing to ask, and the No and
    // Yes steps below would test nothing.
    ASSERT_NE(t.Div->Origine, coin);
    TPoint donnee{-1, -1};
    TMagasin* magasin = nullptr;
    f.ExecuterDialogue = [&](QDialog& d) {
        auto* dlg = dynamic_cast<TDlg118*>(&d);
        EXPECT_NE(dlg, nullptr);
        if (dlg) {
            donnee = dlg->Origine;
            magasin = &dlg->Magasin;
        }
        return int(QDialog::Rejected);
    };
    // No: the origin stays, the dialog opens all the same.
    boite.reponses = {platform::ReponseMessage::Non};
    const TPoint avant = t.Div->Origine;
    f.MenuFichierPercage();
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{
                                  "L'origine n'est pas en bas à gauche du circuit.\nLa placer automatiquement ?"});
    EXPECT_EQ(donnee, avant);
    // Compared by address: the dialog must work on the Option.magasin object itself, not on a copy
    // with equal contents.
    EXPECT_EQ(magasin, &Option.magasin);
    // Yes: moved, the user told that the files written before are in the
    // old frame, and asked no more.
    boite.messages.clear();
    boite.reponses = {platform::ReponseMessage::Oui};
    f.MenuFichierPercage();
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"L'origine n'est pas en bas à gauche du circuit.\nLa placer automatiquement ?",
                                        "L'origine a été déplacée en bas à gauche du circuit.\nLes fichiers Gerber et "
                                        "de détourage écrits avant sont dans l'ancien repère :\ngénérez-les de "
                                        "nouveau après le perçage."}));
    EXPECT_EQ(t.Div->Origine, coin);
    EXPECT_EQ(donnee, coin);
    EXPECT_TRUE(f.Modifie());
    // Emptied so that the next call is judged alone: the origin now sits on the corner, hence no
    // question.
    boite.messages.clear();
    f.MenuFichierPercage();
    EXPECT_TRUE(boite.messages.empty());
    // Without borders the user is told and the dialog still opens.
    t.LBor.FreeObjetPointe();
    // Back to a value no origin here has, so that finding coin again proves the dialog opened this
    // time too.
    donnee = {-1, -1};
    f.MenuFichierPercage();
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{
                                  "Le circuit n'a pas de bordures.\nL'origine ne peut être positionnée automatiquement."});
    EXPECT_EQ(donnee, coin);
}

TEST_F(Usinage, DetourageTravailleSurLesOptions)
{
    TChild& f = Ouvrir(Copie("carte_essai.pv5"));
    f.ExecuterDialogue = [&](QDialog& d) {
        auto* dlg = dynamic_cast<TDlg125*>(&d);
        EXPECT_NE(dlg, nullptr);
        if (dlg) {
            // Same address check as for drilling, here on Option.fao.
            EXPECT_EQ(&dlg->Option, &Option.fao);
        }
        return int(QDialog::Rejected);
    };
    f.MenuDetourage();
}

} // namespace essai
