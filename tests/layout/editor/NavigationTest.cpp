// The marking tools on the small board: origin and reference, information on
// hover, the connections of a component and of a net, the routed marks and
// the connection visibility commands.
#include "PetiteCarte.h"
#include "layout/model/Bordure.h"
#include "layout/model/Guide.h"

namespace {

using namespace petite;

// Fixture for tools driven by BtnSB and mouse clicks on the small board. The helper boards are
// completed before Carte takes them over, since the layout belongs to the window from then on.
class Navigation : public Outils {
protected:
    TChild& CarteAvecPisteEtBordure()
    {
        auto t = Construire();
        t->LSeg.Add(new TSegment(R2_1, R2_2, 0, 1, 0, 100));
        // The border runs along y = 6096 from x = 1016 to 9144, so the hover point {5080, 6096}
        // falls on its middle: (1016 + 9144) / 2 = 5080.
        t->LBor.Add(new TBordure({1016, 6096}, {9144, 6096}));
        return Carte(std::move(t));
    }
    // Dereferences connection 0 without a check, so a board holding at least one connection must
    // be open first.
    TGuide& Guide() { return *Doc().LGui.GetGuide(0); }
};

TEST_F(Navigation, OrigineEtReference)
{
    TChild& w = Carte();
    w.BtnSB(500, 5);
    Cliquer(R1_1);
    EXPECT_EQ(Doc().Div->Origine, R1_1);
    EXPECT_EQ(cadre.posX, "0 pas");
    EXPECT_EQ(cadre.posY, "0 pas");
    Cliquer(J1_2, Qt::RightButton);
    EXPECT_EQ(Doc().Div->Origine2, J1_2);
    // The right click sets the second point and must leave the origin of the left click where it
    // was.
    EXPECT_EQ(Doc().Div->Origine, R1_1);
    EXPECT_EQ(cadre.menus, 0);
}

TEST_F(Navigation, InformationAuSurvol)
{
    TChild& w = CarteAvecPisteEtBordure();
    w.BtnSB(1100, 20);
    struct Cas {
        TPoint p;
        int curseur;
        std::string debut;
    };
    const Cas cas[] = {
        {R1_1, 12, "Pastille: Num=1"},
        {{3048, 4064}, 6, "Segment: "},
        {{4318, 2540}, 8, "Connexion: "},
        {{5080, 6096}, 9, "Bordure: "},
        {{7620, 4572}, 0, ""},
    };
    for (const Cas& c : cas) {
        Aller(c.p);
        EXPECT_EQ(w.NumeroCurseur, c.curseur) << c.debut;
        EXPECT_EQ(DernierStatut().substr(0, c.debut.size()), c.debut);
        // With an empty prefix, substr(0, 0) equals it whatever the status says, so the empty spot
        // needs the whole text compared.
        if (c.debut.empty()) {
            EXPECT_EQ(DernierStatut(), "");
        }
    }
}

TEST_F(Navigation, ConnexionsDUnComposantEtDUnReseau)
{
    TChild& w = Carte();
    // Hidden first, so that a click which shows the connection can be told from one which does
    // nothing: R2_1 leaves it hidden, R1_1 brings it back.
    Guide().Visible = false;
    w.BtnSB(820, 23);
    Cliquer(R2_1);
    EXPECT_FALSE(Guide().Visible);
    Cliquer(R1_1);
    EXPECT_TRUE(Guide().Visible);
    Guide().Visible = false;
    w.BtnSB(821, 24);
    Aller(J1_1);
    EXPECT_EQ(w.NumeroCurseur, 5);
    Cliquer(J1_1);
    EXPECT_TRUE(Guide().Visible);
}

TEST_F(Navigation, MarquesRouteEtNonRoute)
{
    TChild& w = Carte();
    w.BtnSB(822, 25);
    Aller({4318, 2540});
    EXPECT_EQ(w.NumeroCurseur, 5);
    Cliquer({4318, 2540});
    EXPECT_EQ(Guide().StateR, 1);
    // The expected status is built from the connection's own text, which leaves the suffix as the
    // part under test.
    const std::string texte = Doc().TexteGuide(Guide());
    EXPECT_EQ(DernierStatut(), texte + ": Routé");
    w.BtnSB(823, 26);
    Cliquer({4318, 2540}, Qt::RightButton);
    EXPECT_EQ(Guide().StateR, 0);
    EXPECT_EQ(DernierStatut(), texte + ": Non routé");
    Cliquer({7620, 4572});
    EXPECT_TRUE(ABipe("il n'y a pas de connexion ici"));
}

TEST_F(Navigation, CommandesDeVisibiliteDesConnexions)
{
    auto t = Construire();
    auto* g = new TGuide(R2_2, J1_2);
    // Marked routed and added after the board's own connection, so it becomes index 1. Command 825
    // must then show connection 0 and leave this one hidden, while 820 and 810 treat both alike.
    g->StateR = 1;
    t->LGui.Add(g);
    TChild& w = Carte(std::move(t));
    TGuide& a = *Doc().LGui.GetGuide(0);
    TGuide& b = *Doc().LGui.GetGuide(1);
    w.AfficherConnexions(820);
    EXPECT_FALSE(a.Visible);
    EXPECT_FALSE(b.Visible);
    w.AfficherConnexions(825);
    EXPECT_TRUE(a.Visible);
    EXPECT_FALSE(b.Visible);
    w.AfficherConnexions(810);
    EXPECT_TRUE(a.Visible);
    EXPECT_TRUE(b.Visible);
}

} // namespace
