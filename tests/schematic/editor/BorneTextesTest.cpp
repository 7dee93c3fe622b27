// A schematic window holding texts of as many characters as its file may
// hold: the text and text zone tools are refused with the bound's message,
// nothing placed.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "OutilsSupport.h"

#include "primitives/BornesDessin.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial131.h"

using namespace essai_dr;

namespace {

class BorneTextes : public TestOutils {};

TEST_F(BorneTextes, ALaBorneLesOutilsDeTexteNePosentRien)
{
    TChild& w = FenetreVide();
    // A bound of some fields' worth, the same code as at the real one.
    const TBorneCaracteresEssai essai(200'000);
    const int64_t borne = BorneCaracteresTextes();
    TSchema& s = w.Sch();
    // Texts far off the view, so that the window draws little; the last one
    // takes the document exactly to the bound.
    while (const int64_t reste = borne - s.NombreCaracteresTextes()) {
        auto* t = new TTexte(0);
        t->Pos = {5'000'000, 5'000'000};
        t->Text[0].assign(size_t(std::min<int64_t>(reste, 10000)), 'a');
        s.ListT.Add(t);
    }
    const int textes = s.ListT.Count();
    Ensuite("Dlg105", [](QDialog& d) {
        static_cast<TDlg105&>(d).Edit1->setText(QStringLiteral("X"));
        return true;
    });
    Ensuite("Dlg131", [](QDialog& d) {
        static_cast<TDlg131&>(d).Memo->setPlainText(QStringLiteral("Y"));
        return true;
    });
    struct {
        const char* outil;
        void (TChild::*bouton)();
    } const outils[] = {{"texte", &TChild::Btn_Texte}, {"zone de texte", &TChild::Btn_ZoneT}};
    for (const auto& o : outils) {
        SCOPED_TRACE(o.outil);
        boite.messages.clear();
        (w.*o.bouton)();
        Bouger({3000, 3000});
        Clic({3000, 3000});
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TexteNombreCaracteresTextesMax()});
        EXPECT_EQ(s.ListT.Count(), textes);
        EXPECT_EQ(s.ListZt.Count(), 0);
        EXPECT_EQ(s.NombreCaracteresTextes(), borne);
        Clic({3000, 3000}, Qt::RightButton);
    }

    // A text of the document made one character longer in its dialog: OK
    // says the bound and the dialog stays open, the text unchanged; as long
    // as it was, OK closes it.
    TTexte& premier = *s.ListT.Texte(0);
    const std::string avant = premier.Text[0];
    for (const auto& [nouveau, accepte] : {std::pair{avant + "b", false}, std::pair{std::string(avant.size(), 'c'), true}}) {
        boite.messages.clear();
        bool ouvert = false;
        ExecuterDialogueTexte(premier, s, 0, &w, [&](QDialog& d) {
            static_cast<TDlg105&>(d).Edit1->setText(QString::fromStdString(nouveau));
            static_cast<TDlg105&>(d).BitBtn1Click();
            ouvert = d.result() != QDialog::Accepted;
            return d.result();
        });
        EXPECT_EQ(ouvert, !accepte) << nouveau.size();
        EXPECT_EQ(boite.Textes(), accepte ? std::vector<std::string>{} : std::vector<std::string>{TexteNombreCaracteresTextesMax()});
        EXPECT_EQ(premier.Text[0], accepte ? nouveau : avant);
        EXPECT_EQ(s.NombreCaracteresTextes(), borne);
    }
}

} // namespace
