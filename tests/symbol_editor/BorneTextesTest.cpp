// A symbol window whose texts hold as many characters as its file may hold:
// the pin tool, a paste and the undo of a deletion each add text and are
// refused with the bound's message, the symbol as it was.
#include <algorithm>

#include "SourisSupport.h"

#include "primitives/BornesDessin.h"
#include "schematic/model/CaracteresTextes.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/block.h"

namespace essai {
namespace {

class BorneTextes : public TestSourisBlocs {
protected:
    BorneTextes()
    {
        Option.ConfirmerDelete = false;
        Option.Edition.Confirmer = false;
    }
    void Echap() { QTest::keyClick(fenetre->SB, Qt::Key_Escape); }
};

TEST_F(BorneTextes, ALaBorneRienNAjouteDeTexte)
{
    TChild& w = Nouvelle();
    // A bound of some fields' worth, the same code as at the real one.
    const TBorneCaracteresEssai essai(200'000);
    const int64_t borne = BorneCaracteresTextes();
    TSymbole& s = w.Sym();
    auto* b = new TBroche;
    b->Sens = gauche;
    b->Long = 400;
    b->Pos = {600, 600};
    b->Num = "1";
    b->Nom = "A";
    b->ReplacerNom();
    b->ReplacerNum();
    s.LBr.Add(b);
    // The others far off the view, so that the window draws little; the
    // last one takes the symbol exactly to the bound.
    for (int k = 0; const int64_t reste = borne - s.NombreCaracteresTextes(); ++k) {
        auto* p = new TBroche;
        p->Pos = {5'000'000, 5'000'000 + 400 * k};
        p->Num = "n";
        p->Nom.assign(size_t(std::min<int64_t>(reste - 1, 9999)), 'a');
        s.LBr.Add(p);
    }
    const int broches = s.LBr.Count();
    const std::vector<std::string> message{TexteNombreCaracteresTextesMax()};
    auto inchange = [&](const char* route, int64_t manque = 0) {
        const int64_t total = borne - manque;
        EXPECT_EQ(Messages(), message) << route;
        EXPECT_EQ(s.LBr.Count(), broches) << route;
        EXPECT_EQ(s.LMd.Count(), 0) << route;
        EXPECT_EQ(s.NombreCaracteresTextes(), total) << route;
        boite.messages.clear();
    };

    cadre.modal = [](QDialog& d) {
        dynamic_cast<TDlg01&>(d).OKClick();
        return d.result();
    };
    w.Btn_Broche();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    inchange("outil broche");
    Echap();

    w.MenuCopierBlock();
    Glisser({0, 0}, {1200, 1200});
    w.MenuCollerBlock();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    inchange("coller la partie");
    Echap();

    // A pin deleted, then one added in its stead: its undo would pass the bound.
    w.SupprimerBroche(w.Sym().Broche(0));
    auto* autre = new TBroche;
    autre->Pos = {5'000'000, 4'000'000};
    autre->Num = "Z";
    s.LBr.Add(autre);
    boite.messages.clear();
    w.Btn_Undo();
    inchange("annuler la suppression", 1);
}

} // namespace
} // namespace essai
