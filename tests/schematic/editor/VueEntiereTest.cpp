// The whole-schematic view fits the texts as drawn: the fields that stand
// above or below their symbols' bodies and pins are shown whole.
#include <QApplication>

#include "Support.h"
#include "schematic/model/Symbole.h"

using namespace essai_dr;

namespace {

class VueEntiere : public TestFenetre {};

TEST_F(VueEntiere, LesChampsDesSymbolesSontDansLaVue)
{
    // R1 stands above every body and pin of the sheet, R2's value below them.
    const bool garde = Option.IgnorerD;
    struct Cas {
        const char* nom;
        bool ignorerDessins;
    };
    for (const Cas& k : {Cas{"textes comptés", false}, Cas{"dessins et textes libres ignorés", true}}) {
        SCOPED_TRACE(k.nom);
        fenetre.reset();
        Option.IgnorerD = k.ignorerDessins;
        TChild& w = Ouvrir(Copie("alim_sur_fil.dr5"));
        w.Btn_VueEntier();
        const QImage image = Rendu();
        if (const char* d = std::getenv("SUITE_CAPTURES"))
            image.save(QString(d) + "/vue_entiere_dravenel_" + QString::number(k.ignorerDessins) + ".png");
        const int32_t lc = w.SB->ClientLargeur(), hc = w.SB->ClientHauteur();
        int champs = 0;
        for (int i = 0; i < w.Sch().ListS.Count(); ++i) {
            const TSymbole& s = *w.Sch().ListS.Symbole(i);
            for (int n = 1; n <= 8; ++n) {
                const TChamp& c = s.Champ[static_cast<size_t>(n)];
                if (!c.Visible || c.Text.empty())
                    continue;
                SCOPED_TRACE(c.Text);
                ++champs;
                // Top-aligned texts hang from their anchor.
                const TPoint a = w.GrilleToScreen(c.Pos);
                EXPECT_GE(a.Y, 0);
                EXPECT_LE(a.Y + w.Conversion_100mm_ecran(c.Police.Haut), hc);
                EXPECT_GE(a.X, 0);
                EXPECT_LE(a.X, lc);
            }
        }
        EXPECT_GE(champs, 5);
    }
    Option.IgnorerD = garde;
}

} // namespace
