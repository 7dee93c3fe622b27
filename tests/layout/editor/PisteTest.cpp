// The new-track tool driven by simulated mouse and key events on the small
// board: the elbow of the rubber band, the start and the end on pads, the
// via (C), the strap (S) and the finish on the nearest pad (T), and the
// refusals while a track is being drawn.
#include "PetiteCarte.h"
#include "layout/model/Composant.h"
#include "layout/model/Segment.h"

namespace {

using namespace petite;

class Piste : public Outils {
protected:
    TChild& Mode1(bool piste45)
    {
        Option.piste45 = piste45;
        TChild& w = Carte();
        w.BtnSB(400, 1);
        return w;
    }
};

TEST_F(Piste, LeCoudeSuitLeSecteurEtSonHistoire)
{
    TChild& w = Mode1(true);
    const TPoint a{7620, 5080};
    Cliquer(a);
    ASSERT_TRUE(w.OperationOuverte());
    struct Pas {
        TPoint d;     // pointer from the anchor
        TPoint coude; // expected elbow from the anchor
    };
    // Both flags false at the start: vertical part first in the vertical
    // sector, diagonal first in the horizontal one. Touching the horizontal
    // axis makes the horizontal part come first until the pointer has been in
    // the vertical sector; having been in the horizontal sector makes the
    // diagonal come first in the vertical one until the vertical axis is touched.
    const Pas table[] = {
        {{254, 1016}, {0, 762}},     {{1016, 254}, {254, 254}}, {{1016, 0}, {0, 0}},
        {{1016, 254}, {762, 0}},     {{254, 1016}, {254, 254}}, {{1016, 254}, {254, 254}},
        {{1016, 0}, {0, 0}},         {{1016, 254}, {762, 0}},   {{0, 1016}, {0, 0}},
        {{254, 1016}, {0, 762}},     {{-1016, -254}, {-254, -254}},
    };
    int n = 0;
    for (const Pas& p : table) {
        Aller({a.X + p.d.X, a.Y + p.d.Y});
        EXPECT_EQ(w.PisteMem1.A1, a) << n;
        EXPECT_EQ(w.PisteMem1.A2, (TPoint{a.X + p.coude.X, a.Y + p.coude.Y})) << "pas " << n;
        EXPECT_EQ(w.PisteMem2.A2, (TPoint{a.X + p.d.X, a.Y + p.d.Y})) << n;
        ++n;
    }
}

TEST_F(Piste, DePastilleEnPastilleSansCoude)
{
    TChild& w = Mode1(false);
    // Near R1.1 but not on its centre: the track starts on the centre and goes on.
    Aller(R1_1);
    Souris(QEvent::MouseMove, Ecran(R1_1) + QPoint(2, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.NumeroCurseur, 5);
    Souris(QEvent::MouseButtonPress, Ecran(R1_1) + QPoint(2, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(w.PisteMem1.A1, R1_1);
    Cliquer({2540, 3302});
    EXPECT_EQ(NbSegments(), 1);
    // A second click on the anchor appends nothing and does not end the track.
    Cliquer({2540, 3302});
    EXPECT_EQ(NbSegments(), 1);
    EXPECT_TRUE(w.OperationOuverte());
    // A click exactly on a pad centre ends it.
    Cliquer(R2_1);
    EXPECT_EQ(NbSegments(), 2);
    EXPECT_FALSE(w.OperationOuverte());
    // Another track ended by the right button: the rubber band is dropped.
    Cliquer(R1_2);
    Cliquer({4572, 2540});
    Aller({4572, 3556});
    Cliquer({4572, 3556}, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(NbSegments(), 3);
    EXPECT_NE(Seg(2)->Piste, Seg(0)->Piste);
    ComparerAvecReference("piste_droite.pv5");
}

TEST_F(Piste, DePastilleEnPastilleAvecCoude)
{
    TChild& w = Mode1(true);
    Cliquer(R1_2);
    Aller({4318, 3048});
    Cliquer({4318, 3048});
    // Elbow first in the list, then the first part.
    EXPECT_EQ(NbSegments(), 2);
    EXPECT_TRUE(w.OperationOuverte());
    Aller({4826, 3048});
    Cliquer(J1_2);
    EXPECT_FALSE(w.OperationOuverte());
    ComparerAvecReference("piste_coude.pv5");
}

TEST_F(Piste, CtrlIgnoreLesPastillesAuDepart)
{
    TChild& w = Mode1(false);
    w.ChangerAccro(2); // 0.635 mm
    const QPoint pres = Ecran(R1_1) + QPoint(3, 0);
    Souris(QEvent::MouseMove, pres, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    Souris(QEvent::MouseButtonPress, pres, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(w.OperationOuverte());
    EXPECT_NE(w.PisteMem1.A1, R1_1);
    EXPECT_EQ(w.PisteMem1.A1, w.Grille(pres.x(), pres.y()));
}

TEST_F(Piste, TraverseeChangeDeFace)
{
    TChild& w = Mode1(false);
    const int avant = Doc().LCom.Count();
    Cliquer({7620, 5080});
    Aller({8128, 5080});
    Touche(Qt::Key_C);
    ASSERT_EQ(Doc().LCom.Count(), avant + 1);
    const TComposant* via = Doc().LCom.GetComposant(avant);
    EXPECT_TRUE(via->IsTraverse());
    EXPECT_EQ(via->LPa.GetPastille(0)->Pos, (TPoint{8128, 5080}));
    EXPECT_EQ(via->LPa.GetPastille(0)->DimCu.L, Option.tra_dia);
    EXPECT_EQ(via->LPa.GetPastille(0)->DimTP.L, Option.tra_dtp);
    EXPECT_EQ(w.Face, 1);
    EXPECT_EQ(cadre.face, 1);
    EXPECT_EQ(w.PisteMem1.Face, 1);
    EXPECT_EQ(NbSegments(), 1);
    // A click, then C without a move: a zero-length segment at the second via.
    Cliquer({8128, 5588});
    Touche(Qt::Key_C);
    EXPECT_EQ(Doc().LCom.Count(), avant + 2);
    EXPECT_EQ(w.Face, 0);
    int nuls = 0;
    for (int i = 0; i < NbSegments(); ++i)
        nuls += Seg(i)->IsPoint();
    EXPECT_EQ(nuls, 1);
    // C on a pad changes the face without a via.
    Aller(R2_2);
    Touche(Qt::Key_C);
    EXPECT_EQ(Doc().LCom.Count(), avant + 2);
    EXPECT_EQ(w.Face, 1);
    // Every component keeps an ID of its own.
    std::set<int32_t> ids;
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        ids.insert(Doc().LCom.GetComposant(i)->Divers.ID);
    EXPECT_EQ(static_cast<int>(ids.size()), Doc().LCom.Count());
    // Both vias carry the track's number.
    EXPECT_EQ(Doc().LCom.GetComposant(avant)->Divers.ReserveI, w.NumeroPiste);
}

TEST_F(Piste, TraverseeRefuseeQuandLAutreFaceEstCachee)
{
    TChild& w = Mode1(false);
    w.ChangerCouches({true, false, true, true, true});
    Cliquer({7620, 5080});
    Aller({8128, 5080});
    const int composants = Doc().LCom.Count(), segments = NbSegments();
    Touche(Qt::Key_C);
    EXPECT_TRUE(ABipe("le côté composant n'est pas visible"));
    EXPECT_EQ(Doc().LCom.Count(), composants);
    EXPECT_EQ(NbSegments(), segments);
    EXPECT_EQ(w.Face, 0);
    EXPECT_TRUE(w.OperationOuverte());
}

TEST_F(Piste, DeuxStrapsPuisUnePisteSurLeurBout)
{
    TChild& w = Mode1(false);
    const int avant = Doc().LCom.Count();
    for (int k = 1; k <= 2; ++k) {
        const TPoint p{7620, 2540 + 1016 * k}, q{8636, 2540 + 1016 * k};
        Cliquer({7112, p.Y});
        Aller(p);
        Touche(Qt::Key_S);
        EXPECT_TRUE(w.StrapEnCours);
        EXPECT_TRUE(w.OperationOuverte());
        // Clicks are ignored while the strap is placed.
        const int segments = NbSegments();
        Cliquer({8128, p.Y});
        EXPECT_EQ(NbSegments(), segments);
        Aller(q);
        Touche(Qt::Key_S);
        EXPECT_FALSE(w.StrapEnCours);
        ASSERT_EQ(Doc().LCom.Count(), avant + k);
        const TComposant* s = Doc().LCom.GetComposant(avant + k - 1);
        EXPECT_TRUE(s->IsStrap());
        EXPECT_EQ(s->Champ(1).Text, "strap" + std::to_string(k));
        // A new track starts on the strap's end pad.
        EXPECT_TRUE(w.OperationOuverte());
        EXPECT_EQ(w.PisteMem1.A1, q);
        Cliquer(q, Qt::RightButton);
    }
    // No strap over a pad.
    Cliquer({7112, 2540});
    Aller(J1_1);
    Touche(Qt::Key_S);
    EXPECT_TRUE(ABipe("Juxtaposition du composant"));
    EXPECT_FALSE(w.StrapEnCours);
}

TEST_F(Piste, TFinitSurLaPastilleLaPlusProche)
{
    TChild& w = Mode1(true);
    Cliquer({2540, 5588});
    Aller({2794, 4572});
    Touche(Qt::Key_T);
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(NbSegments(), 1);
    EXPECT_EQ(Seg(0)->A1, (TPoint{2540, 5588}));
    EXPECT_EQ(Seg(0)->A2, R2_1);
}

TEST_F(Piste, SauverPendantUnePisteEstRefuse)
{
    TChild& w = Mode1(false);
    const std::string avant = essai::Lire(Doc().NomFichier);
    Cliquer({7620, 5080});
    Cliquer({8128, 5080});
    EXPECT_FALSE(w.CommandeSauver());
    EXPECT_TRUE(ABipe("Terminer l'opération en cours"));
    EXPECT_EQ(essai::Lire(Doc().NomFichier), avant);
    EXPECT_TRUE(w.OperationOuverte());
    Cliquer({8636, 5080});
    EXPECT_EQ(NbSegments(), 2);
    Cliquer({8636, 5080}, Qt::RightButton);
    EXPECT_TRUE(w.CommandeSauver());
    EXPECT_NE(essai::Lire(Doc().NomFichier), avant);
}

TEST_F(Piste, NumeroDePisteEpuise)
{
    auto t = Construire();
    t->LSeg.Add(new TSegment({254, 254}, {508, 254}, 0, 2147483647, 0, 100));
    Option.piste45 = false;
    TChild& w = Carte(std::move(t));
    w.BtnSB(400, 1);
    Cliquer({7620, 5080});
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(NbSegments(), 1);
    ASSERT_FALSE(sink.appels.empty());
    bool averti = false;
    for (const auto& a : sink.appels)
        averti |= a.genre == TMessageSinkEnregistreur::Genre::Avertissement;
    EXPECT_TRUE(averti);
    EXPECT_FALSE(w.SB->FantomeAffiche());
}

} // namespace
