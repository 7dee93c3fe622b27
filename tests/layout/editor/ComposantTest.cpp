// The component tools on the small board: placing named copies (mode 6),
// carrying a component with its connections and track ends through the move
// tool, and deleting it three ways with its undo.
#include "PetiteCarte.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"

namespace {

using namespace petite;

// A track from R1 pin 2 down and right: one segment leaving the pad, a second one free.
inline constexpr TPoint Coude{3556, 3556}, FinPiste{4572, 3556};

class Composant : public Outils {
protected:
    Composant()
    {
        Option.chevelu = false;
        Option.juxtaposition = true;
        Option.conf_delete = false;
    }
    std::unique_ptr<TTypon> AvecPiste()
    {
        auto t = Construire();
        t->LCom.GetComposant(0)->Champ(2).Text = "10k";
        t->LSeg.Add(new TSegment(R1_2, Coude, 0, 0, fCu, 50));
        t->LSeg.Add(new TSegment(Coude, FinPiste, 0, 0, fCu, 50));
        return t;
    }
    // A two-pin footprint "R" with its origin on pin 1.
    static std::unique_ptr<TComposant> ModeleR()
    {
        auto c = std::make_unique<TComposant>();
        c->Divers.Designator = "R";
        c->Origine = {0, 0};
        carte::Pad(*c, 1, {0, 0}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Pad(*c, 2, {1016, 0}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        return c;
    }
    TComposant* Nomme(const std::string& nom) { return Doc().LCom.ChercherNom(nom); }
};

TEST_F(Composant, PlacerNommeEtNumeroteLesCopies)
{
    TChild& w = Carte(std::make_unique<TTypon>(), "vide.pv5");
    w.EntrerPlacement(*ModeleR(), 300);
    ASSERT_EQ(w.Mode(), 6);
    EXPECT_EQ(w.MDIStateTag(), 300);
    Cliquer({2540, 2540});
    Cliquer({2540, 5080});
    ASSERT_EQ(Doc().LCom.Count(), 2);
    EXPECT_EQ(Doc().LCom.GetComposant(0)->Champ(1).Text, "R1");
    EXPECT_EQ(Doc().LCom.GetComposant(0)->Divers.ID, 1);
    EXPECT_EQ(Doc().LCom.GetComposant(1)->Champ(1).Text, "R2");
    EXPECT_EQ(Doc().LCom.GetComposant(1)->Divers.ID, 2);
    EXPECT_EQ(Doc().LCom.GetComposant(1)->GetPastille(1)->Pos, (TPoint{3556, 5080}));

    // A pad on another component's pad on a shared face: refused, the ghost stays.
    Cliquer({1524, 2540});
    EXPECT_TRUE(ABipe("Juxtaposition du composant"));
    EXPECT_EQ(Doc().LCom.Count(), 2);
    EXPECT_TRUE(w.OperationOuverte());

    // A right click turns the ghost about the pointer.
    Aller({7620, 2540});
    Appuyer({7620, 2540}, Qt::RightButton);
    Relacher({7620, 2540}, Qt::RightButton);
    Cliquer({7620, 2540});
    ASSERT_EQ(Doc().LCom.Count(), 3);
    EXPECT_EQ(Doc().LCom.GetComposant(2)->GetPastille(1)->Pos, (TPoint{7620, 3556}));

    // R1 deleted, the next copy is R1 again with ID 1.
    w.BtnSB(601, 28);
    Cliquer({2540, 2540});
    ASSERT_EQ(Doc().LCom.Count(), 2);
    w.EntrerPlacement(*ModeleR(), 300);
    Cliquer({10160, 2540});
    TComposant* r = Doc().LCom.GetComposant(2);
    EXPECT_EQ(r->Champ(1).Text, "R1");
    EXPECT_EQ(r->Divers.ID, 1);
}

TEST_F(Composant, LePlacementSurDesCMSDeFacesOpposeesEstPermis)
{
    auto t = std::make_unique<TTypon>();
    TComposant* u = carte::Composant(*t, "U1", "", 0, {0, 0});
    carte::Pad(*u, 1, {2540, 2540}, sfCu, {180, 180, fCarre}, {180, 180, fCarre});
    TChild& w = Carte(std::move(t), "cms.pv5");
    auto m = std::make_unique<TComposant>();
    m->Divers.Designator = "C";
    m->Origine = {0, 0};
    carte::Pad(*m, 1, {0, 0}, sfCo, {180, 180, fCarre}, {180, 180, fCarre});
    w.EntrerPlacement(*m, 300);
    Cliquer({2540, 2540});
    EXPECT_FALSE(ABipe("Juxtaposition du composant"));
    EXPECT_EQ(Doc().LCom.Count(), 2);
}

TEST_F(Composant, DeplacerEmporteConnexionsEtBoutsDePiste)
{
    TChild& w = Carte(AvecPiste());
    w.BtnSB(600, 21);
    // The grab puts the grabbed pad on the pointer (the pointer is already on it).
    Cliquer(R1_1);
    ASSERT_EQ(w.ComposantDeplace(), Nomme("R1"));
    EXPECT_TRUE(w.OperationOuverte());
    const TPoint dest{R1_1.X, R1_1.Y - 1016};
    Aller(dest);
    Cliquer(dest);
    EXPECT_EQ(w.ComposantDeplace(), nullptr);
    EXPECT_FALSE(w.OperationOuverte());
    TComposant* r1 = Nomme("R1");
    EXPECT_EQ(r1->GetPastille(0)->Pos, dest);
    EXPECT_EQ(r1->GetPastille(1)->Pos, (TPoint{3556, 1524}));
    // The connection's R1 end and the track's attached end follow; the far ends stay.
    const TGuide& g = *Doc().LGui.GetGuide(0);
    EXPECT_TRUE((g.A1 == TPoint{3556, 1524} && g.A2 == J1_1) || (g.A2 == TPoint{3556, 1524} && g.A1 == J1_1));
    const TSegment& s = *Doc().LSeg.GetSegment(0);
    EXPECT_TRUE(s.SurLesPoints({3556, 1524}, Coude));
    EXPECT_TRUE(Doc().LSeg.GetSegment(1)->SurLesPoints(Coude, FinPiste));
    ComparerAvecReference("composant_deplace.pv5");
}

TEST_F(Composant, AltLaissePistesEtClicDroitTourne)
{
    TChild& w = Carte(AvecPiste());
    w.BtnSB(600, 21);
    Aller(R1_1, Qt::NoButton, Qt::AltModifier);
    Appuyer(R1_1, Qt::LeftButton, Qt::AltModifier);
    Relacher(R1_1, Qt::LeftButton, Qt::AltModifier);
    ASSERT_NE(w.ComposantDeplace(), nullptr);
    // A quarter turn about the pointer: pin 2 goes below pin 1.
    Appuyer(R1_1, Qt::RightButton);
    Relacher(R1_1, Qt::RightButton);
    EXPECT_EQ(Nomme("R1")->GetPastille(1)->Pos, (TPoint{2540, 3556}));
    const TGuide& g = *Doc().LGui.GetGuide(0);
    EXPECT_TRUE(g.SurLesPoints({2540, 3556}, J1_1));
    Cliquer(R1_1);
    EXPECT_EQ(w.ComposantDeplace(), nullptr);
    EXPECT_TRUE(Doc().LSeg.GetSegment(0)->SurLesPoints(R1_2, Coude));
}

TEST_F(Composant, UnePoseJuxtaposeeGardeLeComposantEnMain)
{
    TChild& w = Carte();
    w.BtnSB(600, 21);
    Cliquer(R1_1);
    ASSERT_NE(w.ComposantDeplace(), nullptr);
    Aller(R2_1);
    Cliquer(R2_1);
    EXPECT_TRUE(ABipe("Juxtaposition du composant"));
    EXPECT_NE(w.ComposantDeplace(), nullptr);
    // A change of tool leaves it where it is, without the refusal.
    w.BtnSB(400, 1);
    EXPECT_EQ(w.ComposantDeplace(), nullptr);
    EXPECT_EQ(Nomme("R1")->GetPastille(0)->Pos, R2_1);
    EXPECT_FALSE(fenetre->SB->FantomeAffiche());
}

TEST_F(Composant, AvecCheveluLaPoseRefaitLesConnexions)
{
    Option.chevelu = true;
    TChild& w = Carte();
    w.BtnSB(600, 21);
    Cliquer(J1_1);
    const TPoint dest{7620, 2540};
    Aller(dest);
    Cliquer(dest);
    ASSERT_EQ(Doc().LGui.Count(), 1);
    EXPECT_TRUE(Doc().LGui.GetGuide(0)->SurLesPoints(R1_2, dest));
    EXPECT_TRUE(Doc().LGui.GetGuide(0)->Visible);
}

TEST_F(Composant, SupprimerSurQuestionPuisAnnuler)
{
    Option.conf_delete = true;
    TChild& w = Carte(AvecPiste());
    const auto avant = Lignes(Sauver());
    w.BtnSB(601, 28);
    sink.reponse = false;
    Cliquer(R1_1);
    ASSERT_FALSE(Questions().empty());
    EXPECT_EQ(Questions().back(), "Supprimer R1 (10k) ?");
    EXPECT_EQ(Lignes(Sauver()), avant);
    EXPECT_FALSE(w.Undo.Disponible);

    sink.reponse = true;
    Cliquer(R1_1);
    EXPECT_EQ(Nomme("R1"), nullptr);
    EXPECT_EQ(Doc().LGui.Count(), 0);
    EXPECT_EQ(Doc().LSeg.Count(), 0);
    w.Btn_Undo();
    EXPECT_EQ(Lignes(Sauver()), avant);
}

// Erasing an object paints it over in the background colour; what lay under
// it (the pads at a track's or a connection's ends, a component's outline)
// is painted again at once, as "Rafraîchir" would.
TEST_F(Composant, LaSuppressionRepeintCeQueLObjetCouvrait)
{
    Option.conf_delete = false;
    Option.btn_connexion = false;
    struct Cas {
        const char* nom;
        TPoint clic;
        Qt::MouseButton bouton;
    };
    const TPoint milieuGuide{(R1_2.X + J1_1.X) / 2, R1_2.Y};
    for (const Cas& k : {Cas{"piste", {R1_1.X, (R1_1.Y + R2_1.Y) / 2}, Qt::RightButton},
                         Cas{"connexion", milieuGuide, Qt::LeftButton}}) {
        SCOPED_TRACE(k.nom);
        auto t = Construire();
        // A wide track from R1's pin 1 down to R2's pin 1, over both pads.
        t->LSeg.Add(new TSegment(R1_1, R2_1, 0, 1, fCu, 150));
        TChild& w = Carte(std::move(t));
        const int segments = Doc().LSeg.Count(), guides = Doc().LGui.Count();
        w.BtnSB(601, 28);
        Cliquer(k.clic, k.bouton);
        ASSERT_EQ(Doc().LSeg.Count() + Doc().LGui.Count(), segments + guides - 1);
        // What the window shows once the pending painting is done, against
        // a full repaint of the document as it is now.
        w.SB->viewport()->repaint();
        const QImage apres = w.SB->Tampon().copy();
        EXPECT_EQ(apres, Rendu());
    }
}

TEST_F(Composant, LesTroisEntreesDuMenu)
{
    struct Cas {
        std::string entree;
        bool question;
        int segmentsRestants;
    };
    const Cas table[] = {
        {"Sup. le composant seul", false, 2},
        {"Sup. le composant + le dernier segment", true, 1},
        {"Sup. le composant +  les pistes reliées", true, 0},
    };
    for (const Cas& c : table) {
        Option.conf_delete = true;
        sink.reponse = true;
        sink.appels.clear();
        TChild& w = Carte(AvecPiste(), "menu.pv5");
        const auto avant = Lignes(Sauver());
        w.BtnSB(601, 28);
        ChoisirDansMenu(c.entree);
        Aller(R1_1);
        Appuyer(R1_1, Qt::RightButton);
        Relacher(R1_1, Qt::RightButton);
        ASSERT_EQ(menusOuverts.size(), 1u) << c.entree;
        EXPECT_EQ(menusOuverts.back(), "PpMenuSupCom");
        EXPECT_EQ(Nomme("R1"), nullptr) << c.entree;
        EXPECT_EQ(Doc().LGui.Count(), 0) << c.entree;
        EXPECT_EQ(Doc().LSeg.Count(), c.segmentsRestants) << c.entree;
        EXPECT_EQ(!Questions().empty(), c.question) << c.entree;
        w.Btn_Undo();
        EXPECT_EQ(Lignes(Sauver()), avant) << c.entree;
        menusOuverts.clear();

    }
}

} // namespace
