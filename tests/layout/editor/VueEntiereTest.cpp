// The whole-circuit view fits the components' fields as they are drawn: a
// reference far above its pads, a value far to the right, are shown whole.
#include "CarteEssai.h"
#include "Support.h"
#include "editing/FenetreOutilsTrace.h"

namespace {

// Builds a one-component board per case, fits the view to it, then measures both fields in screen
// pixels against the client area.
class VueEntiere : public essai::TestFenetre {};

TEST_F(VueEntiere, LesChampsDesComposantsSontDansLaVue)
{
    struct Cas {
        const char* nom;
        TPoint reference, valeur;
    };
    // The pads lie at Y 5080, X 5080 and 6350. The first reference is 4080 above them (5080 -
    // 1000), the second value 3150 right of the last pad (9500 - 6350), so a fit on pads alone
    // would cut them off.
    const std::vector<Cas> cas = {
        {"référence au-dessus", {5080, 1000}, {5080, 5400}},
        {"valeur loin à droite", {5080, 4700}, {9500, 5080}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        fenetre.reset();
        TChild& w = Ouvrir("Zoduv 1", 800, 600, gcNouveau);
        TComposant* c = carte::Composant(w.Zoduv(), "R1", "RESISTANCE-10K", 3, k.reference);
        c->Champ(2).Pos = k.valeur;
        carte::Pad(*c, 1, {5080, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Pad(*c, 2, {6350, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        w.Btn_VueEntier();
        const QImage image = Rendu();
        // The picture is kept only when SUITE_CAPTURES names a folder; k refers into cas, so the
        // pointer difference is the case index, 0 or 1.
        if (const char* d = std::getenv("SUITE_CAPTURES"))
            image.save(QString(d) + "/vue_entiere_plavirex_" + QString::number(&k - cas.data()) + ".png");
        for (int n = 1; n <= 2; ++n) {
            const TChamp& f = c->Champ(n);
            SCOPED_TRACE(f.Text);
            int32_t l = 0, t = 0, r = 0, b = 0;
            // Must stop on failure: the rectangle left at zeros would pass all four bounds below.
            ASSERT_TRUE(RectangleTexteEcran(*w.SB->GetCanvas(), f.Text, f.Police,
                                            w.Conversion_100mm_ecran(f.Police.Haut), f.Align,
                                            w.GrilleToScreen(f.Pos), l, t, r, b));
            EXPECT_GE(l, 0);
            EXPECT_GE(t, 0);
            EXPECT_LE(r, w.SB->ClientLargeur());
            EXPECT_LE(b, w.SB->ClientHauteur());
        }
    }
}

} // namespace
