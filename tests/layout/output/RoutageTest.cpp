// Routing runs on small hand-made boards and on generated ones.
#include <gtest/gtest.h>

#include <random>

#include "CartesRoutage.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "support/CoutLineaire.h"

namespace {

using namespace routage;

const std::string Suite = std::string("\n\n") + "Le routage automatique est stoppé." + "\n\n"
                          + "Voir l'aide ( rubrique Conseils de routage ) pour plus d'informations.";

struct Sinks {
    Sinks()
    {
        DefinirMessageSink(&messages);
        DefinirJournal(&journal);
        DefinirProgression(&progression);
    }
    ~Sinks()
    {
        DefinirProgression(nullptr);
        DefinirJournal(nullptr);
        DefinirMessageSink(nullptr);
    }
    std::vector<std::string> Avertissements() const
    {
        std::vector<std::string> r;
        for (const auto& a : messages.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) r.push_back(a.texte);
        return r;
    }
    bool JournalContient(const std::string& texte) const
    {
        for (const auto& l : journal.Lignes)
            if (l.Texte.find(texte) != std::string::npos) return true;
        return false;
    }
    TMessageSinkEnregistreur messages;
    TJournalEnregistreur journal;
    TProgressionEnregistreur progression;
};

// Two resistors side by side and a transistor: R1.2-R2.1, R2.2-Q3.1, Q3.3-R1.1.
std::unique_ptr<TTypon> TroisComposants()
{
    auto t = std::make_unique<TTypon>();
    t->LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
    t->LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}}));
    t->LCom.Add(NouveauComposant(3, "Q3", {{12700, 2540}, {12700, 3048}, {12700, 3556}}, "Q"));
    Relier(*t, 1, 2, 2, 1);
    Relier(*t, 2, 2, 3, 1);
    Relier(*t, 3, 3, 1, 1);
    return t;
}

TEST(Routage, UneCarteRouteeEntierement)
{
    Sinks s;
    auto t = TroisComposants();
    for (bool avec45 : {false, true}) {
        t->LSeg.FreeObjetPointe();
        for (int i = 0; i < t->LGui.Count(); ++i) t->LGui.GetGuide(i)->StateR = 0;
        TParamRoutage p;
        p.Permettre45 = avec45;
        TResultatRoutage r;
        ASSERT_TRUE(LancerRoutage(*t, p, r, true));
        EXPECT_EQ(r.Total, 3);
        EXPECT_EQ(r.ARouter, 3);
        EXPECT_EQ(r.Routees, 3);
        EXPECT_EQ(r.NonRoutees, 0);
        EXPECT_EQ(r.Ignores, 0);
        EXPECT_EQ(s.progression.Caption, "Recherche sur la face: cuivre...");
        EXPECT_FALSE(s.progression.Visible);
        ASSERT_GT(t->LSeg.Count(), 0);
        for (int i = 0; i < t->LSeg.Count(); ++i) {
            const TSegment* g = t->LSeg.GetSegment(i);
            EXPECT_EQ(g->Face, 0);
            EXPECT_EQ(g->Largeur, 100);
            // Every track is on the 2.54 mm pitch.
            EXPECT_EQ(g->A1.X % 254, 0);
            EXPECT_EQ(g->A2.Y % 254, 0);
            if (!avec45) {
                EXPECT_TRUE(g->A1.X == g->A2.X || g->A1.Y == g->A2.Y);
            }
        }
        VerifierRoutage(*t, r, avec45 ? "45" : "90");
    }
    // The journal sections and the wait window of an interactive run.
    EXPECT_TRUE(s.JournalContient("Debut du routage"));
    EXPECT_TRUE(s.JournalContient("Fin du routage"));
    EXPECT_TRUE(s.Avertissements().empty());
}

TEST(Routage, RefusAvecLeurTexteEtPistesInchangees)
{
    struct Cas {
        const char* nom;
        std::function<void(TTypon&, TParamRoutage&)> preparer;
        std::string raison;
    };
    const std::vector<Cas> cas{
        {"sans connexion", [](TTypon& t, TParamRoutage&) { t.LGui.FreeObjetPointe(); },
         "Il n'y a pas de connexion à router."},
        {"ID en double", [](TTypon& t, TParamRoutage&) { t.LCom.GetComposant(2)->Divers.ID = 2; },
         "2 composants ont le même ID: 2"},
        {"texte", [](TTypon& t, TParamRoutage&) { t.LTexte.Add(new TTexteT); }, "Il y a un ou plusieurs textes."},
        {"deux bordures",
         [](TTypon& t, TParamRoutage&) {
             t.LBor.Add(new TBordure({0, 0}, {20000, 0}));
             t.LBor.Add(new TBordure({20000, 0}, {20000, 20000}));
         },
         "Bordure de carte non valide."},
        {"composant hors bordure", [](TTypon& t, TParamRoutage&) { Bordure(t, {0, 0}, {12700, 10000}); },
         "Un composant est hors des bordures"},
        {"hors pas",
         [](TTypon& t, TParamRoutage&) { t.LCom.GetComposant(0)->Deplacer({50, 0}); },
         "Certains composants ne sont pas sur le pas de routage."},
        {"hors pas sans espace libre",
         [](TTypon& t, TParamRoutage& p) {
             t.LCom.GetComposant(0)->Deplacer({50, 0});
             p.IgnorerHorsPas = true;
             p.EspaceLibre = 60;
         },
         std::string("Un composant non au pas de routage n'a pas l'espace libre demandé.") + "\n\n"
             + "Composant non au pas: R1 / Valeur\n" + "Composant dans cet espace: R2 / Valeur\n" + "Espace libre demandé: 60mm"},
        {"grille trop grande", [](TTypon& t, TParamRoutage&) { Bordure(t, {-10000000, -10000000}, {10000000, 10000000}); },
         "La grille de calcul est trop grande pour le routage"},
    };
    for (const Cas& c : cas) {
        Sinks s;
        auto t = TroisComposants();
        t->LSeg.Add(NouveauSegment({0, 0}, {2540, 0}, 7));
        TParamRoutage p;
        c.preparer(*t, p);
        TResultatRoutage r;
        EXPECT_FALSE(LancerRoutage(*t, p, r, true)) << c.nom;
        EXPECT_EQ(s.Avertissements(), std::vector<std::string>{c.raison + Suite}) << c.nom;
        ASSERT_EQ(t->LSeg.Count(), 1) << c.nom;
        EXPECT_EQ(t->LSeg.GetSegment(0)->Piste, 7);
        for (int i = 0; i < t->LGui.Count(); ++i) EXPECT_EQ(t->LGui.GetGuide(i)->StateR, 0) << c.nom;
        EXPECT_FALSE(s.progression.Visible) << c.nom;
        if (c.raison.rfind("Certains", 0) == 0) {
            EXPECT_TRUE(s.JournalContient("R1")) << "the journal report";
        }
    }
}

TEST(Routage, GrilleSansBordureEtBordureNegative)
{
    Sinks s;
    auto t = TroisComposants();
    TParamRoutage p;
    TResultatRoutage r;
    {
        TRoutage run(*t, p);
        ASSERT_TRUE(run.RouterFace(0, 0, r, false)) << (s.Avertissements().empty() ? "" : s.Avertissements()[0]);
        // Pads from (2540, 2540) to (12700, 5080), plus 25.4 mm, the origin on the pitch.
        EXPECT_EQ(run.Origine, TPoint(0, 0));
        EXPECT_EQ(run.ColonneMax, (12700 + 2540) / 254);
        EXPECT_EQ(run.LigneMax, (5080 + 2540) / 254);
    }
    t->Deplacer({-10160, -10160});
    Bordure(*t, {-9000, -9000}, {5000, -3000});
    for (int i = 0; i < t->LGui.Count(); ++i) t->LGui.GetGuide(i)->StateR = 0;
    t->LSeg.FreeObjetPointe();
    TRoutage run(*t, p);
    ASSERT_TRUE(run.RouterFace(0, 0, r, false)) << (s.Avertissements().empty() ? "" : s.Avertissements()[0]);
    EXPECT_EQ(run.Origine, TPoint(-9144, -9144)); // downward onto the pitch
    EXPECT_EQ(run.ColonneMax, 56);                // (5000 + 9144) / 254 rounded
    EXPECT_EQ(run.LigneMax, 24);                  // (-3000 + 9144) / 254 rounded
    EXPECT_EQ(run.VersGrilleX(2540 - 10160), 6);
    EXPECT_EQ(run.VersTyponX(6), -7620);
    EXPECT_EQ(run.VersGrilleY(-3000), 24);
    EXPECT_EQ(r.Routees, 3);
    VerifierRoutage(*t, r, "negative");
}

TEST(Routage, ConnexionImpossibleSignalee)
{
    Sinks s;
    auto t = TroisComposants();
    // Q3 walled in by a ground plane outline of the copper face.
    Plan(*t, {{11430, 1270}, {13970, 1270}, {13970, 4826}, {11430, 4826}}, sfCu);
    TResultatRoutage r;
    ASSERT_TRUE(LancerRoutage(*t, TParamRoutage{}, r, false));
    EXPECT_EQ(r.ARouter, 3);
    EXPECT_EQ(r.Routees, 1);
    EXPECT_EQ(r.NonRoutees, 2);
    EXPECT_EQ(t->LGui.GetGuide(0)->StateR, 1);
    for (int i : {1, 2}) {
        EXPECT_EQ(t->LGui.GetGuide(i)->StateR, 0);
        EXPECT_TRUE(t->LGui.GetGuide(i)->Visible);
    }
    VerifierRoutage(*t, r, "walled");
    // On the component face the plane is no wall.
    t->LSeg.FreeObjetPointe();
    for (int i = 0; i < t->LGui.Count(); ++i) t->LGui.GetGuide(i)->StateR = 0;
    TParamRoutage p;
    p.Face = 1;
    ASSERT_TRUE(LancerRoutage(*t, p, r, false));
    EXPECT_EQ(r.Routees, 3);
}

TEST(Routage, ComposantHorsPasIgnore)
{
    Sinks s;
    auto t = TroisComposants();
    t->LCom.Add(NouveauComposant(4, "C4", {{20050, 2540}, {20050, 5080}}, "C"));
    Relier(*t, 4, 1, 2, 2);
    TParamRoutage p;
    p.IgnorerHorsPas = true;
    p.EspaceLibre = 2.54;
    TResultatRoutage r;
    TRoutage run(*t, p);
    ASSERT_TRUE(run.RouterFace(0, 0, r, true));
    EXPECT_EQ(r.Ignores, 1);
    EXPECT_EQ(r.Total, 4);
    EXPECT_EQ(r.ARouter, 3);
    EXPECT_EQ(r.Routees, 3);
    EXPECT_EQ(t->LGui.GetGuide(3)->StateR, 0); // its guide left alone
    EXPECT_TRUE(t->LGui.GetGuide(3)->Visible);
    // Four walls around its pads grown by 2.54 mm; its pads are no obstacle.
    int murs = 0;
    for (const TSeg& m : run.Segments) murs += m.Drapeau == 0;
    EXPECT_EQ(murs, 4);
    EXPECT_EQ(run.Segments[0].x1, run.VersGrilleX(20050 - 254));
    for (const TPast& q : run.Pastilles) EXPECT_NE(q.x, run.VersGrilleX(20050));
    EXPECT_TRUE(s.JournalContient("Composants ignorés car non au pas de routage"));
    EXPECT_TRUE(s.JournalContient("C4"));
}

// The free space around an ignored component is looked for on the routed
// face: a surface-mount part on the other face takes no room there.
TEST(Routage, EspaceLibreSurLaFaceRouteeSeulement)
{
    for (const bool cms_autre_face : {true, false}) {
        Sinks s;
        auto t = TroisComposants();
        t->LCom.Add(NouveauComposant(4, "C4", {{20050, 2540}, {20050, 5080}}, "C"));
        t->LCom.Add(NouveauComposant(5, "U5", {{20066, 3810}, {20066, 4318}}, "U"));
        for (int k = 0; k < 2; ++k)
            t->LCom.GetComposant(4)->GetPastille(k)->Face = cms_autre_face ? sfCo : sfCu;
        TParamRoutage p;
        p.IgnorerHorsPas = true;
        p.EspaceLibre = 2.54;
        TResultatRoutage r;
        EXPECT_EQ(LancerRoutage(*t, p, r, false), cms_autre_face);
        if (cms_autre_face) {
            EXPECT_TRUE(s.Avertissements().empty()) << s.Avertissements()[0];
            EXPECT_EQ(r.Routees, 3);
        } else {
            ASSERT_EQ(s.Avertissements().size(), 1u);
            EXPECT_NE(s.Avertissements()[0].find("Composant dans cet espace: U5"), std::string::npos);
        }
    }
}

// With a second pass, a component face without the free space refuses the
// run before the copper face lays a track: nothing of the run is left.
TEST(Routage, DeuxiemePasseRefuseeAvantLaPremiere)
{
    Sinks s;
    auto t = TroisComposants();
    t->LCom.Add(NouveauComposant(4, "C4", {{20050, 2540}, {20050, 5080}}, "C"));
    t->LCom.Add(NouveauComposant(5, "U5", {{20066, 3810}, {20066, 4318}}, "U"));
    for (int k = 0; k < 2; ++k) t->LCom.GetComposant(4)->GetPastille(k)->Face = sfCo;
    TParamRoutage p;
    p.IgnorerHorsPas = true;
    p.EspaceLibre = 2.54;
    p.DeuxiemePasse = true;
    TResultatRoutage r;
    EXPECT_FALSE(VerifierRoutage(*t, p));
    EXPECT_FALSE(LancerRoutage(*t, p, r, true));
    ASSERT_EQ(s.Avertissements().size(), 2u);
    EXPECT_NE(s.Avertissements()[1].find("Composant dans cet espace: U5"), std::string::npos);
    EXPECT_EQ(t->LSeg.Count(), 0);
    for (int i = 0; i < t->LGui.Count(); ++i) EXPECT_EQ(t->LGui.GetGuide(i)->StateR, 0);
    EXPECT_FALSE(s.JournalContient("Debut du routage"));
    // Without the second pass the copper face routes.
    p.DeuxiemePasse = false;
    EXPECT_TRUE(LancerRoutage(*t, p, r, false));
    EXPECT_EQ(r.Routees, 3);
}

TEST(Routage, NumerotationParReseauOuParConnexion)
{
    Sinks s;
    for (bool parReseau : {true, false}) {
        auto t = std::make_unique<TTypon>();
        t->LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 7620}}));
        t->LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 7620}}));
        t->LCom.Add(NouveauComposant(3, "R3", {{12700, 2540}, {12700, 7620}}));
        Relier(*t, 1, 1, 2, 1);
        Relier(*t, 2, 1, 3, 1);
        Relier(*t, 1, 2, 3, 2);
        TParamRoutage p;
        p.PisteParReseau = parReseau;
        TResultatRoutage r;
        ASSERT_TRUE(LancerRoutage(*t, p, r, false));
        ASSERT_EQ(r.Routees, 3);
        std::set<int32_t> haut, bas;
        for (int i = 0; i < t->LSeg.Count(); ++i) {
            const TSegment* g = t->LSeg.GetSegment(i);
            (g->A1.Y < 5000 ? haut : bas).insert(g->Piste);
        }
        if (parReseau) {
            EXPECT_EQ(haut, std::set<int32_t>{1}); // the first net
            EXPECT_EQ(bas, std::set<int32_t>{2});
        } else {
            EXPECT_EQ(haut.size(), 2u); // one number per connection
            EXPECT_EQ(bas.size(), 1u);
        }
    }
}

TEST(Routage, DeuxiemePasseNumeroteApresLaPremiere)
{
    Sinks s;
    auto t = TroisComposants();
    // Two component-side surface pads: that guide routes in the second pass.
    t->LCom.Add(NouveauComposant(4, "U4", {{2540, 10160}, {12700, 10160}}, "U"));
    for (int k = 0; k < 2; ++k) t->LCom.GetComposant(3)->GetPastille(k)->Face = sfCo;
    Relier(*t, 4, 1, 4, 2);
    TParamRoutage p;
    p.DeuxiemePasse = true;
    p.PisteParReseau = false;
    TResultatRoutage r;
    ASSERT_TRUE(LancerRoutage(*t, p, r, false));
    int32_t maxCuivre = 0, minComposant = 1 << 30;
    int composant = 0;
    for (int i = 0; i < t->LSeg.Count(); ++i) {
        const TSegment* g = t->LSeg.GetSegment(i);
        if (g->Face == 0) maxCuivre = std::max(maxCuivre, g->Piste);
        else {
            ++composant;
            minComposant = std::min(minComposant, g->Piste);
        }
    }
    EXPECT_GT(composant, 0);
    EXPECT_EQ(minComposant, maxCuivre + 1);
    // The record holds both passes: three on the copper face, the fourth,
    // which the copper face could not hold, on the component face.
    EXPECT_EQ(r.ARouter, 4);
    EXPECT_EQ(r.Routees, 4);
    EXPECT_EQ(r.NonRoutees, 0);
    ASSERT_EQ(r.NbPasses, 2);
    EXPECT_EQ(TextePassesRoutage(r), "Passe 1 (face cuivre): 3/3\nPasse 2 (face composant): 1/1");
    for (int i = 0; i < t->LGui.Count(); ++i) EXPECT_EQ(t->LGui.GetGuide(i)->StateR, 1);
}

// A second pass counts the connections the first one left once, whether it
// finds nothing more to do or routes them.
TEST(Routage, DeuxPassesCompteesEnsemble)
{
    struct Cas {
        const char* nom;
        bool mur; // Q3 walled in on the copper face
        int32_t routees1, arouter2, routees2;
    };
    for (const Cas& c : {Cas{"all on copper", false, 3, 0, 0}, Cas{"two left for the component face", true, 1, 2, 2}}) {
        Sinks s;
        auto t = TroisComposants();
        if (c.mur) Plan(*t, {{11430, 1270}, {13970, 1270}, {13970, 4826}, {11430, 4826}}, sfCu);
        TParamRoutage p;
        p.DeuxiemePasse = true;
        TResultatRoutage r;
        ASSERT_TRUE(LancerRoutage(*t, p, r, false)) << c.nom;
        EXPECT_EQ(r.Total, 3) << c.nom;
        EXPECT_EQ(r.ARouter, 3) << c.nom;
        EXPECT_EQ(r.Routees, 3) << c.nom;
        EXPECT_EQ(r.NonRoutees, 0) << c.nom;
        EXPECT_EQ(TauxReussite(r.NonRoutees, r.ARouter), 100) << c.nom;
        ASSERT_EQ(r.NbPasses, 2) << c.nom;
        EXPECT_EQ(r.Passes[0].ARouter, 3) << c.nom;
        EXPECT_EQ(r.Passes[0].Routees, c.routees1) << c.nom;
        EXPECT_EQ(r.Passes[1].ARouter, c.arouter2) << c.nom;
        EXPECT_EQ(r.Passes[1].Routees, c.routees2) << c.nom;
        VerifierRoutage(*t, r, c.nom);
    }
}

TEST(Routage, GuidesDejaRoutesEtPisteManuelle)
{
    Sinks s;
    auto t = TroisComposants();
    t->LGui.GetGuide(1)->StateR = 1;
    t->LGui.GetGuide(1)->Visible = false;
    // A hand-drawn track across the way from R1.2 to R2.1: no obstacle.
    t->LSeg.Add(NouveauSegment({5080, 0}, {5080, 10160}, 9, fCu, 100));
    TParamRoutage p;
    p.Permettre45 = false;
    TResultatRoutage r;
    ASSERT_TRUE(LancerRoutage(*t, p, r, false));
    EXPECT_EQ(r.Total, 3);
    EXPECT_EQ(r.ARouter, 2);
    EXPECT_EQ(r.Routees, 2);
    EXPECT_EQ(t->LGui.GetGuide(1)->StateR, 1);
    EXPECT_FALSE(t->LGui.GetGuide(1)->Visible);
    // The track from R1.2 to R2.1 crosses the hand-drawn one.
    bool croise = false;
    for (int i = 1; i < t->LSeg.Count(); ++i) {
        const TSegment* g = t->LSeg.GetSegment(i);
        croise |= std::min(g->A1.X, g->A2.X) < 5080 && std::max(g->A1.X, g->A2.X) > 5080;
    }
    EXPECT_TRUE(croise);
}

// A net with an isolated pad in the middle of its order: the pads after it
// may join it, and only guides whose two ends the copper joins count routed.
TEST(Routage, IlotsDuReseauNeComptentPasPourRoutes)
{
    std::vector<TPast> pads{TPast(2, 2, 0.5, 0.5, 0, 1, 1), TPast(20, 2, 0.5, 0.5, 0, 1, 255),
                            TPast(4, 2, 0.5, 0.5, 0, 1, 1), TPast(22, 2, 0.5, 0.5, 0, 1, 1)};
    std::vector<TSeg> segs{TSeg(2, 4, 2, 2, 0.5, 1, 1, 1), TSeg(20, 22, 2, 2, 0.5, 1, 1, 2)};
    const auto ilot = IlotsCuivre(pads, segs, 0);
    EXPECT_EQ(ilot[0], ilot[2]);
    EXPECT_EQ(ilot[1], ilot[3]);
    EXPECT_NE(ilot[0], ilot[1]);
    // A pad in the middle of a path belongs to it.
    pads.push_back(TPast(3, 2, 0.5, 0.5, 0, 1, 1));
    EXPECT_EQ(IlotsCuivre(pads, segs, 0)[4], IlotsCuivre(pads, segs, 0)[0]);
}

// 1.8 mm square pads on the 2.54 mm pitch with a 0.6 mm track: a diagonal
// step beside a pad of another net would pass 0.22 mm from its corner. The
// routed boards keep 0.3 mm from every pad (the layout's clearance check).
TEST(Routage, DiagonalesSansFrolerLeCoinDUnePastilleCarree)
{
    Sinks s;
    constexpr int32_t P = 254;
    struct Cas {
        const char* nom;
        TPoint a, b;                   // the two pads of the net
        std::vector<TPoint> obstacles; // pads of no net
    };
    const Cas cas[] = {
        // The pads diagonal neighbours, the obstacle beside both.
        {"voisins", {4 * P, 5 * P}, {5 * P, 6 * P}, {{5 * P, 5 * P}}},
        // A long diagonal run whose step (6,6)-(7,7) grazes the pad at (7,6).
        {"diagonale longue", {2 * P, 2 * P}, {12 * P, 12 * P}, {{7 * P, 6 * P}}},
        // Obstacles on both sides of the diagonal run.
        {"deux cotes", {2 * P, 2 * P}, {12 * P, 12 * P}, {{7 * P, 6 * P}, {9 * P, 10 * P}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "R1", {c.a, c.b}));
        int32_t id = 1;
        for (TPoint o : c.obstacles) {
            ++id;
            t.LCom.Add(NouveauComposant(id, "R" + std::to_string(id), {o}));
        }
        for (int i = 0; i < t.LCom.Count(); ++i)
            for (int k = 0; k < t.LCom.GetComposant(i)->LPa.Count(); ++k) {
                TPastille* pad = t.LCom.GetComposant(i)->GetPastille(k);
                pad->DimCu = {180, 180, fCarre};
                pad->DimCo = {180, 180, fCarre};
            }
        Relier(t, 1, 1, 1, 2);
        TParamRoutage p;
        p.Largeur = 60;
        p.Ecart = 254;
        p.Permettre45 = true;
        TResultatRoutage r;
        ASSERT_TRUE(LancerRoutage(t, p, r, false));
        EXPECT_EQ(r.Routees, 1);
        VerifierRoutage(t, r, c.nom);
        TListObjet pads, segments;
        EXPECT_FALSE(VerifierDRC(t, 0.3, pads, segments));
        pads.Clear();
        segments.Clear();
    }
}

TEST(Routage, InvariantsSurCartesGenerees)
{
    Sinks s;
    struct Cas {
        const char* nom;
        TPoint depart;
        int bordure; // 0 none, 1 tight on the right and bottom, 2 with a plane larger than it
    };
    const std::vector<Cas> cas{{"libre", {2540, 2540}, 0},
                               {"bordure serree", {2540, 2540}, 1},
                               {"negative", {-40640, -30480}, 1},
                               {"plan plus grand", {2540, 2540}, 2}};
    int total = 0;
    for (unsigned graine = 1; graine <= 3; ++graine)
        for (const Cas& c : cas)
            for (int face : {0, 1})
                for (bool avec45 : {false, true}) {
                    auto t = CarteGeneree(graine, 14, c.depart, 40 * 254);
                    if (c.bordure) {
                        TTaille rp{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
                        for (int i = 0; i < t->LCom.Count(); ++i)
                            for (int k = 0; k < t->LCom.GetComposant(i)->LPa.Count(); ++k) {
                                const TPoint q = t->LCom.GetComposant(i)->GetPastille(k)->Pos;
                                rp = {std::min(rp.Xmin, q.X), std::min(rp.Ymin, q.Y), std::max(rp.Xmax, q.X),
                                      std::max(rp.Ymax, q.Y)};
                            }
                        // Pads within 2.54 mm of the right and bottom edges.
                        Bordure(*t, {rp.Xmin - 1000, rp.Ymin - 1000}, {rp.Xmax + 200, rp.Ymax + 230});
                        if (c.bordure == 2)
                            Plan(*t, {{rp.Xmin - 5000, rp.Ymin - 5000}, {rp.Xmax + 5000, rp.Ymin - 5000},
                                      {rp.Xmax + 5000, rp.Ymax + 5000}, {rp.Xmin - 5000, rp.Ymax + 5000}},
                                 sfCuCo);
                    }
                    TParamRoutage p;
                    p.Face = face;
                    p.Permettre45 = avec45;
                    p.Pas = 127;
                    TResultatRoutage r;
                    const std::string nom = std::string(c.nom) + " graine " + std::to_string(graine) + " face "
                                            + std::to_string(face) + (avec45 ? " 45" : " 90");
                    ASSERT_TRUE(LancerRoutage(*t, p, r, false)) << nom;
                    EXPECT_GT(r.Routees, 0) << nom;
                    VerifierRoutage(*t, r, nom);
                    total += r.Routees;
                }
    EXPECT_GT(total, 0);
    EXPECT_TRUE(s.Avertissements().empty());
}

TEST(Routage, FormeRoutageEtListes)
{
    const std::vector<std::pair<uint8_t, uint8_t>> formes{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 0},
                                                          {6, 0}, {7, 7}, {11, 7}, {8, 8}, {12, 8}, {9, 9},
                                                          {13, 9}, {10, 10}, {14, 10}, {15, 0}, {128 + 1, 1}};
    for (auto [f, attendu] : formes) EXPECT_EQ(FormeRoutage(f), attendu) << int(f);
    EXPECT_EQ(PasRoutage(2), 63.5);
    EXPECT_EQ(PasRoutage(-1), 254);
    EXPECT_EQ(EcartRoutage(3), 31.75);
    EXPECT_EQ(EcartRoutage(7), 254);
    EXPECT_EQ(LargeurRoutage(0), 20);
    EXPECT_EQ(LargeurRoutage(23), 500);
    EXPECT_EQ(LargeurRoutage(-1), 100);
}

} // namespace

namespace {

// Each pad's island as comparing every pair of records of a net finds it:
// records of one island share a number, those of two islands do not.
std::vector<size_t> IlotsParPaires(const std::vector<TPast>& Pads, const std::vector<TSeg>& Segs)
{
    const size_t np = Pads.size(), n = np + Segs.size();
    std::vector<size_t> parent(n);
    for (size_t i = 0; i < n; ++i) parent[i] = i;
    auto racine = [&](size_t i) {
        while (parent[i] != i) i = parent[i];
        return i;
    };
    auto sur = [](int64_t x, int64_t y, const TSeg& s) {
        const int64_t ux = s.x2 - s.x1, uy = s.y2 - s.y1, vx = x - s.x1, vy = y - s.y1;
        const int64_t p = ux * vx + uy * vy;
        return ux * vy - uy * vx == 0 && p >= 0 && p <= ux * ux + uy * uy;
    };
    for (size_t a = 0; a < Segs.size(); ++a) {
        const TSeg& s = Segs[a];
        if (s.Drapeau != 1 || s.Reseau == 0) continue;
        for (size_t p = 0; p < np; ++p)
            if (Pads[p].Reseau == s.Reseau && sur(Pads[p].x, Pads[p].y, s)) parent[racine(p)] = racine(np + a);
        for (size_t b = 0; b < Segs.size(); ++b) {
            const TSeg& t = Segs[b];
            if (b == a || t.Drapeau != 1 || t.Reseau != s.Reseau) continue;
            if (sur(s.x1, s.y1, t) || sur(s.x2, s.y2, t)) parent[racine(np + a)] = racine(np + b);
        }
    }
    std::vector<size_t> r(np);
    for (size_t i = 0; i < np; ++i) r[i] = racine(i);
    return r;
}

// The same partition of the pads, whatever the numbers.
void MemesIlots(const std::vector<size_t>& a, const std::vector<size_t>& b, uint32_t graine)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = i + 1; j < a.size(); ++j)
            ASSERT_EQ(a[i] == a[j], b[i] == b[j]) << "graine " << graine << " pastilles " << i << ", " << j;
}

} // namespace

// Random paths of a few nets, straight and at 45°, touching end to middle,
// with walls: the islands found through the grid of paths are those of
// every pair compared.
TEST(Routage, IlotsCommeParPaires)
{
    for (uint32_t graine = 1; graine <= 20; ++graine) {
        std::mt19937 alea(graine);
        auto de = [&](int n) { return int32_t(alea() % uint32_t(n)); };
        std::vector<TPast> pads;
        std::vector<TSeg> segs;
        for (int k = 0; k < 6; ++k) segs.emplace_back(de(30), de(30), de(30), de(30), 0.5, 0, 0, 0); // walls
        for (int k = 0; k < 60; ++k) {
            const int32_t x = de(30), y = de(30), l = de(8), d = de(4);
            const int32_t dx = d == 1 ? 0 : l, dy = d == 0 ? 0 : (d == 3 ? -l : l);
            segs.emplace_back(x, x + dx, y, y + dy, 0.5, 1 + de(3), 1, k + 1);
        }
        for (int k = 0; k < 40; ++k) pads.emplace_back(de(30), de(30), 0.5, 0.5, 0, de(4), 1);
        MemesIlots(IlotsCuivre(pads, segs, 6), IlotsParPaires(pads, segs), graine);
    }
}

namespace {

// A board of n two-pad components on the routing pitch, every pair of
// neighbours joined by a guide, and every tenth component off the pitch,
// ignored with room around it.
std::unique_ptr<TTypon> Rangee(int n)
{
    auto t = std::make_unique<TTypon>();
    for (int i = 0; i < n; ++i) {
        const int32_t x = (i % 200) * 5080 + (i % 10 == 9 ? 50 : 0), y = (i / 200) * 2540;
        t->LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i + 1), {{x, y}, {x + 1270, y}}));
    }
    for (int i = 0; i + 1 < n; i += 2)
        if (i % 10 < 8) Relier(*t, i + 1, 2, i + 2, 1);
    return t;
}

} // namespace

// The checks before a run, the guide ends found on their pads and the copper
// islands cost what the board holds, not its square: IDs counted once, pads
// indexed by centre and by place.
TEST(Routage, PreparationEnTempsLineaire)
{
    Sinks s;
    TParamRoutage p;
    p.IgnorerHorsPas = true;
    p.EspaceLibre = 0.5;
    auto petite = Rangee(1500), grande = Rangee(12000);
    auto verifier = [&](TTypon& t) {
        TRoutage r(t, p);
        EXPECT_TRUE(r.Verifier(0));
    };
    EXPECT_LT(essai::RapportDurees([&] { verifier(*petite); }, [&] { verifier(*grande); }), 32);
    auto router = [&](TTypon& t) {
        // Each round routes the whole board again.
        t.LSeg.FreeObjetPointe();
        for (int i = 0; i < t.LGui.Count(); ++i) t.LGui.GetGuide(i)->StateR = 0;
        TResultatRoutage r;
        ASSERT_TRUE(LancerRoutage(t, p, r, false));
        EXPECT_GT(r.ARouter, 0);
        EXPECT_EQ(r.Routees, r.ARouter);
    };
    EXPECT_LT(essai::RapportDurees([&] { router(*petite); }, [&] { router(*grande); }), 32);
    EXPECT_TRUE(s.Avertissements().empty());

    // One net of thousands of pads: its copper islands found through the
    // paths around each end.
    std::vector<TPast> pads;
    std::vector<TSeg> segs;
    auto reseau = [&](int n) {
        pads.clear();
        segs.clear();
        for (int i = 0; i < n; ++i) {
            pads.emplace_back(2 * i, 0, 0.5, 0.5, 0, 1, 1);
            segs.emplace_back(2 * i, 2 * i + 2, 0, 0, 0.5, 1, 1, 1);
        }
    };
    auto ilots = [&](int n) {
        reseau(n);
        return [&, n] {
            reseau(n);
            const auto r = IlotsCuivre(pads, segs, 0);
            EXPECT_EQ(r.front(), r.back());
        };
    };
    EXPECT_LT(essai::RapportDurees(ilots(4000), ilots(32000)), 32);
}

// Esc during a one-trial run stops it before a track is laid: the journal
// says so, no warning box comes, the wait window goes.
TEST(Routage, EchapArreteLEssai)
{
    Sinks s;
    auto t = Rangee(400);
    t->LSeg.Add(NouveauSegment({0, -5000}, {2540, -5000}, 7));
    TParamRoutage p;
    p.IgnorerHorsPas = true;
    p.EspaceLibre = 0.5;
    // A second passes at each reading of the clock: the run lets the events
    // through at each of its readings, Esc comes at the twentieth.
    double jours = 0;
    s.progression.Horloge = [&jours] { return jours += 1.0 / 86400; };
    s.progression.ArreterApres = 20;
    TResultatRoutage r;
    EXPECT_FALSE(LancerRoutage(*t, p, r, true));
    EXPECT_TRUE(ArretCalcul);
    EXPECT_TRUE(s.JournalContient("Arrêt par Touche ESC "));
    EXPECT_TRUE(s.Avertissements().empty());
    EXPECT_FALSE(s.progression.Visible);
    ASSERT_EQ(t->LSeg.Count(), 1);
    EXPECT_EQ(t->LSeg.GetSegment(0)->Piste, 7);

    // A trial of a series runs whole: it looks at no Esc.
    s.progression.ArreterApres = 0;
    ArretCalcul = true;
    EXPECT_TRUE(LancerRoutage(*t, p, r, false));
    EXPECT_GT(r.Routees, 0);
    ArretCalcul = false;
}
