// The connection tools on the small board: a new connection between two pads
// (mode 9) and routing a connection by hand (mode 10) with its net
// highlighted, its ends, its refusals and its abandon.
#include "PetiteCarte.h"

#include <QCheckBox>

#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/output/widgets/Dial114.h"

namespace {

using namespace petite;

// Plays the two connection tools by clicks and keys on the small board and checks the document
// after each step. Drawing a connection takes a click on each of two pads, while routing starts on
// an existing connection and adds segments until a pad, a key or the right button ends it.
// OperationOuverte() tells whether such an operation is pending, and the guide's StateR and
// Visible tell whether it ended as routed.
class Connexion : public Outils {
protected:
    TGuide& Guide(int i = 0) { return *Doc().LGui.GetGuide(i); }
    // The default argument builds a fresh board for each call. A test that needs another board
    // changes it first and passes it in, since ownership moves to the window.
    TChild& Routage(std::unique_ptr<TTypon> t = Construire())
    {
        TChild& w = Carte(std::move(t));
        w.BtnSB(406, 10);
        return w;
    }
};

TEST_F(Connexion, NouvelleConnexionEntreDeuxPastilles)
{
    TChild& w = Carte();
    w.BtnSB(405, 9);
    Cliquer({7620, 4572});
    EXPECT_TRUE(ABipe("il n'y a pas de pastille ici"));
    EXPECT_FALSE(w.OperationOuverte());
    Cliquer(R2_1);
    EXPECT_TRUE(w.OperationOuverte());
    Aller({4318, 3556});
    // The free end of the pending connection follows the pointer until the second pad is clicked.
    EXPECT_EQ(w.GuideMem.A2, (TPoint{4318, 3556}));
    Cliquer(J1_2);
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(Doc().LGui.Count(), 2);
    const TGuide& g = Guide(1);
    EXPECT_EQ(g.A1, R2_1);
    EXPECT_EQ(g.A2, J1_2);
    // Ends are stored in click order, each as a component ID and a pad number besides its
    // position: R2 pin 1 gives 2 and 1, J1 pin 2 gives 3 and 2.
    EXPECT_EQ(g.ID1, 2);
    EXPECT_EQ(g.Num1, 1);
    EXPECT_EQ(g.ID2, 3);
    EXPECT_EQ(g.Num2, 2);
    EXPECT_EQ(g.Face1, sfCuCo);
    EXPECT_EQ(g.Face2, sfCuCo);
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.StateR, 0);
    // The right button drops a connection begun.
    Cliquer(R1_1);
    Cliquer(R1_1, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(Doc().LGui.Count(), 2);
}

// Connections drawn by hand, then one routing run with a second pass: the
// run reports what both passes routed, not the empty second pass alone.
TEST_F(Connexion, ConnexionsDessineesPuisRouteesEnDeuxPasses)
{
    TDlg114 dlg114;
    dlg114.ChB1->setChecked(true);
    TChild& w = Carte();
    w.BtnSB(405, 9);
    // The board already has one connection, so these three pairs bring the count to 4. Each pair
    // takes its own two clicks, even where it starts on the pad the previous one ended on.
    for (auto [a, b] : {std::pair{R1_1, R2_1}, std::pair{R2_1, R2_2}, std::pair{R2_2, J1_2}}) {
        Cliquer(a);
        Cliquer(b);
    }
    ASSERT_EQ(Doc().LGui.Count(), 4);
    w.MenuRouterUnEssai();
    ASSERT_EQ(boite.Textes().size(), 1u);
    // Pass 1 routes all 4, which leaves pass 2 with 0/0. The totals add both passes, 4 + 0, and so
    // still read 4 routed and 100%.
    EXPECT_EQ(boite.Textes()[0], "Essai terminé avec succès.\n\nConnexions:\n - Total: 4\n - A router: 4\n"
                                 " - Routée(s): 4\n - Non routée(s): 0\n\nTaux de reussite :100%\n\n"
                                 "Passe 1 (face cuivre): 4/4\nPasse 2 (face composant): 0/0");
    for (int i = 0; i < Doc().LGui.Count(); ++i) EXPECT_EQ(Guide(i).StateR, 1) << i;
}

TEST_F(Connexion, RouterJusquAUnePastille)
{
    // With piste45 off each click here lays a single segment, which the counts of 1 and then 2
    // rely on.
    Option.piste45 = false;
    TChild& w = Routage();
    Cliquer({7620, 4572});
    EXPECT_TRUE(ABipe("il n'y a pas de connexion ici"));
    // This point is on the connection, 254 from R1_2 at (3556, 2540). The route starts from that
    // end and the other end, J1_1, becomes the target.
    Cliquer({3810, 2540});
    ASSERT_TRUE(w.OperationOuverte());
    EXPECT_EQ(w.GuideRoute, &Guide());
    EXPECT_EQ(w.PisteMem1.A1, R1_2);
    EXPECT_EQ(w.ListePastilleRoute.Count(), 2);
    EXPECT_EQ(w.PastilleCible->Pos, J1_1);
    EXPECT_TRUE(CouleurPres(J1_1, Option.ncolor[13]));
    EXPECT_TRUE(CouleurPres(R1_2, Option.ncolor[15]));
    Aller({4064, 3302});
    // While routing, GuideMem shows what is left to do, from the pointer to the target pad.
    EXPECT_EQ(w.GuideMem.A1, (TPoint{4064, 3302}));
    EXPECT_EQ(w.GuideMem.A2, J1_1);
    Cliquer({4064, 3302});
    EXPECT_EQ(NbSegments(), 1);
    // Saving waits for the route.
    EXPECT_FALSE(w.CommandeSauver());
    EXPECT_TRUE(ABipe("Terminer l'opération en cours"));
    Cliquer(J1_1);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(NbSegments(), 2);
    // Reaching the target marks the connection as routed, hides it, and empties the lists that
    // held the highlighted net.
    EXPECT_EQ(Guide().StateR, 1);
    EXPECT_FALSE(Guide().Visible);
    EXPECT_EQ(w.ListePastilleRoute.Count(), 0);
    EXPECT_EQ(w.ListeGuideRoute.Count(), 0);
    EXPECT_FALSE(CouleurPres(J1_1, Option.ncolor[13]));
    EXPECT_TRUE(w.CommandeSauver());
}

TEST_F(Connexion, BoutonDroitSansGuideFaitGardeLaPiste)
{
    Option.piste45 = false;
    Option.guide_fait = false;
    TChild& w = Routage();
    Cliquer({3810, 2540});
    Cliquer({3810, 3302});
    // With guide_fait off, the right button ends the route where it stands: the segment laid is
    // kept, but the connection stays visible and unrouted.
    Cliquer({3810, 3302}, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(NbSegments(), 1);
    EXPECT_EQ(Guide().StateR, 0);
    EXPECT_TRUE(Guide().Visible);
}

TEST_F(Connexion, EchapAbandonneLaPisteEtSesTraversees)
{
    Option.piste45 = false;
    TChild& w = Routage();
    const int composants = Doc().LCom.Count();
    Cliquer({3810, 2540});
    Cliquer({3810, 3302});
    Aller({4318, 3302});
    Touche(Qt::Key_C);
    EXPECT_EQ(Doc().LCom.Count(), composants + 1);
    Cliquer({4318, 3810});
    // C added a component at (4318, 3302) and a segment leading to it, so the three segments end
    // at (3810, 3302), (4318, 3302) and (4318, 3810).
    EXPECT_EQ(NbSegments(), 3);
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(ABipe("La piste n'est pas terminée"));
    // Escape must take back the component added by C along with the segments, and leave the
    // connection as it was before the route.
    EXPECT_EQ(NbSegments(), 0);
    EXPECT_EQ(Doc().LCom.Count(), composants);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_EQ(Guide().StateR, 0);
    EXPECT_TRUE(Guide().Visible);
}

TEST_F(Connexion, TFinitLaRouteSurLaPastilleLaPlusProche)
{
    Option.piste45 = false;
    TChild& w = Routage();
    Cliquer({3810, 2540});
    Aller({4826, 2794});
    // T needs no click on the pad: the pointer is only near J1_1, and the single segment ends
    // exactly on it.
    Touche(Qt::Key_T);
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(NbSegments(), 1);
    EXPECT_EQ(Seg(0)->A2, J1_1);
    EXPECT_EQ(Guide().StateR, 1);
}

TEST_F(Connexion, ConnexionVersUnIDAbsent)
{
    auto t = Construire();
    // No component has ID 99. The connection is still found by its line, but its pad is not, so
    // the route must be refused before GuideRoute is set.
    t->LGui.GetGuide(0)->ID2 = 99;
    TChild& w = Routage(std::move(t));
    Cliquer({3810, 2540});
    EXPECT_TRUE(ABipe("il n'y a pas de pastille ici"));
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(w.GuideRoute, nullptr);
}

} // namespace
