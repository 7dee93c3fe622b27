// What the searches of the window find under a point: list order among
// overlapping objects, part codes of drawings, strict and inclusive
// tolerances, hidden pins, zero-length wires and other sheets.
#include "OutilsSupport.h"

using namespace essai_dr;

namespace {

class Chercher : public TestOutils {
protected:
    // R1 doubled (body 1600..2400 x 1800..2200, pins at 800 and 3200), two
    // crossing wires, a rectangle, a label, a zero-length wire, a wire and a
    // label on the second sheet.
    TChild& Fenetre()
    {
        TChild& w = FenetreResistance();
        TSchema& s = w.Sch();
        s.ListS.Symbole(0)->Agrandir(true);
        s.ListS.Symbole(0)->Positionner({2000, 2000});
        s.ListF.Add(new TFilBus({1000, 5000}, {3000, 5000}, fil, 0));
        s.ListF.Add(new TFilBus({2000, 4000}, {2000, 6000}, fil, 0));
        s.ListF.Add(new TFilBus({7000, 7000}, {7000, 7000}, fil, 0));
        s.ListF.Add(new TFilBus({1000, 9000}, {3000, 9000}, fil, 0));
        s.ListDst.Add(new TDessinDsT(0, ::rect, {4000, 4000}, {6000, 5000}, TTraitStyle{}));
        s.ListLa.Add(new TLabele({8000, 8000}, "N", la_sim, 300));
        s.InsererUnFolio(1, "Feuille 2");
        s.ListF.Add(new TFilBus({1000, 7000}, {3000, 7000}, fil, 1));
        auto* autre = new TLabele({5000, 7000}, "M", la_sim, 300);
        autre->Folio = 1;
        s.ListLa.Add(autre);
        return w;
    }
};

} // namespace

TEST_F(Chercher, FilsEtLabels)
{
    TChild& w = Fenetre();
    uint8_t code = 0;
    // Crossing wires: the first of the list.
    EXPECT_EQ(w.ChercherFil({2000, 5000}, code), w.Sch().ListF.Fil(0));
    EXPECT_EQ(code, pEntre);
    EXPECT_EQ(w.ChercherFil({2000, 4000}, code), w.Sch().ListF.Fil(1));
    EXPECT_EQ(code, pBout1);
    // Never a zero-length wire.
    EXPECT_EQ(w.ChercherFil({7000, 7000}, code), nullptr);
    // A wire exactly Accro div 2 away is found; a label exactly 100 away is not.
    ASSERT_EQ(w.Accro, 200);
    EXPECT_EQ(w.ChercherFil({2000, 9100}, code), w.Sch().ListF.Fil(3));
    EXPECT_EQ(w.ChercherFil({2000, 9101}, code), nullptr);
    EXPECT_EQ(w.ChercherLabel({8100, 8000}), nullptr);
    EXPECT_EQ(w.ChercherLabel({8099, 8000}), w.Sch().ListLa.Label(0));
    // Other sheets are never searched.
    EXPECT_EQ(w.ChercherFil({2000, 7000}, code), nullptr);
    EXPECT_EQ(w.ChercherLabel({5000, 7000}), nullptr);
    w.ChangerFolio(1);
    EXPECT_NE(w.ChercherFil({2000, 7000}, code), nullptr);
    EXPECT_NE(w.ChercherLabel({5000, 7000}), nullptr);
    EXPECT_EQ(w.ChercherFil({2000, 5000}, code), nullptr);
}

TEST_F(Chercher, CotesEtCoinsDUnRectangle)
{
    TChild& w = Fenetre();
    struct Cas {
        TPoint p;
        int code; // -1: not found
    };
    const Cas cas[] = {
        {{5000, 4500}, -1}, {{4000, 4500}, 5}, {{5000, 5000}, 6}, {{6000, 4500}, 7}, {{5000, 4000}, 8},
        {{4000, 4000}, 9},  {{4000, 5000}, 10}, {{6000, 5000}, 11}, {{6000, 4000}, 12}, {{4050, 4500}, -1},
    };
    for (const Cas& c : cas) {
        uint8_t code = 0, genre = 9;
        TDessinDsT* d = w.ChercherDessinDst(c.p, code, genre);
        if (c.code < 0) {
            EXPECT_EQ(d, nullptr) << c.p.X << "," << c.p.Y;
            continue;
        }
        ASSERT_NE(d, nullptr) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(code, c.code) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(genre, ::rect);
    }
}

TEST_F(Chercher, SymbolesSurLesContoursUniquement)
{
    TChild& w = Fenetre();
    TSymbole* r = w.Sch().ListS.Symbole(0);
    int32_t champ = 0;
    const TPoint milieu{2000, 2000};
    Option.Sym.DetectS = true;
    EXPECT_EQ(w.ChercherSymbole(milieu, {-100, -100}, false, champ), nullptr);
    EXPECT_EQ(champ, -1);
    // On the outline, on a pin's stroke.
    EXPECT_EQ(w.ChercherSymbole({2000, 1800}, {-100, -100}, false, champ), r);
    EXPECT_EQ(w.ChercherSymbole({1200, 2000}, {-100, -100}, false, champ), r);
    Option.Sym.DetectS = false;
    EXPECT_EQ(w.ChercherSymbole(milieu, {-100, -100}, false, champ), r);
    // A field is found on its text only when fields are asked for.
    const TChamp& nom = r->Champ[1];
    const TChild::TRectEcran re = w.RectangleTexte(w.GrilleToScreen(nom.Pos), nom.Text, nom.Police, nom.Align);
    const TPoint dedans{(re.L + re.R) / 2, (re.T + re.B) / 2};
    Option.Sym.DetectS = true;
    EXPECT_EQ(w.ChercherSymbole({0, 0}, dedans, false, champ), nullptr);
    EXPECT_EQ(w.ChercherSymbole({0, 0}, dedans, true, champ), r);
    EXPECT_EQ(champ, 1);
}

TEST_F(Chercher, BrocheDAlimentationCachee)
{
    TChild& w = Fenetre();
    TSymbole* r = w.Sch().ListS.Symbole(0);
    r->Broche(0)->Genre = static_cast<uint8_t>(TGenreBroche::alim);
    int32_t index = -1;
    EXPECT_EQ(w.ChercherBroche({800, 2000}, false, index), r->Broche(0));
    EXPECT_EQ(index, 0);
    r->Divers.AfficherAlim = false;
    EXPECT_EQ(w.ChercherBroche({800, 2000}, false, index), nullptr);
    // The other pin, a plain one, stays.
    EXPECT_EQ(w.ChercherBroche({3200, 2000}, false, index), r->Broche(1));
    // The tip test is strict (Accro div 2 away misses), the stroke only with the body.
    EXPECT_EQ(w.ChercherBroche({3300, 2000}, false, index), nullptr);
    EXPECT_EQ(w.ChercherBroche({3299, 2000}, false, index), r->Broche(1));
    EXPECT_EQ(w.ChercherBroche({2800, 2000}, false, index), nullptr);
    EXPECT_EQ(w.ChercherBroche({2800, 2000}, true, index), r->Broche(1));
}

TEST_F(Chercher, OrdreDesOutilsDInformation)
{
    TChild& w = Fenetre();
    Option.Sym.DetectS = false;
    // The pin's stroke lies in the body's rectangle: the pin wins.
    const TTrouve t = w.Chercher(ordre_recherche::Renseigner, {1600, 2000}, {-100, -100});
    ASSERT_TRUE(t);
    EXPECT_EQ(t.Quoi, TRecherche::BrocheAvecCorps);
    EXPECT_EQ(t.Symbole, w.Sch().ListS.Symbole(0));
    const TTrouve c = w.Chercher(ordre_recherche::Renseigner, {2000, 5000}, {-100, -100});
    EXPECT_EQ(c.Quoi, TRecherche::Fil);
    EXPECT_FALSE(w.Chercher(ordre_recherche::Renseigner, {5000, 4500}, {-100, -100}));
}
