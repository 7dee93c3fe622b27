// Command 520 opens the Gerber dialog on the active layout and its origin;
// the digit counts chosen there come back at the next start.
#include <gtest/gtest.h>

#include <QPushButton>
#include <tuple>

#include "EssaiPV.h"
#include "layout/editor/Child.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dial119.h"
#include "primitives/widgets/SaisieNombre.h"

TEST(CommandeGerber, OuvreLeDialogueEtLesChiffresSurviventAuRedemarrage)
{
    essai_pv::Monde monde;
    LireOptionPerso();
    {
        essai_pv::Cadre cadre;
        cadre.mdi->ChildMenu(1);
        TChild* c = cadre.mdi->ChildActif();
        ASSERT_TRUE(c);
        c->Zoduv().Div->Origine = {1234, 5678};
        bool vu = false;
        c->ExecuterDialogue = [&](QDialog& d) {
            auto* dlg = dynamic_cast<TDlg119*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            vu = true;
            EXPECT_EQ(&dlg->Typon, &c->Zoduv());
            EXPECT_EQ(dlg->Origine, TPoint(1234, 5678));
            dlg->FormShow();
            dlg->SNg->SetValeurI(4);
            dlg->SNd->SetValeurI(5);
            dlg->BitBtn1->click();
            return dlg->result();
        };
        cadre.mdi->ChildMenu(520);
        EXPECT_TRUE(vu);
    }
    Option = TOption{};
    LireOptionPerso();
    EXPECT_EQ(Option.Gerber.g_formatG, 4);
    EXPECT_EQ(Option.Gerber.g_formatD, 5);
}

// A plane computed before a track moved: the export offers to compute it
// again first, so that the files do not lay the old plane over the new
// copper; a plane that matches its copper asks nothing.
TEST(CommandeGerber, PlansPerimesRecalculesSurDemande)
{
    essai_pv::Monde monde;
    LireOptionPerso();
    essai_pv::Cadre cadre;
    cadre.mdi->ChildMenu(1);
    TChild* c = cadre.mdi->ChildActif();
    ASSERT_TRUE(c);
    TTypon& t = c->Zoduv();
    t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {7620, 2540}}));
    TSegment* piste = NouveauSegment({2540, 2540}, {7620, 2540}, 1, fCu, 40);
    t.LSeg.Add(piste);
    auto* plan = new TPlanMasse;
    plan->Face = sfCu;
    for (TPoint p : {TPoint{0, 0}, TPoint{10160, 0}, TPoint{10160, 7620}, TPoint{0, 7620}}) plan->Zone->LPt.AddPoint(p);
    t.LPlanM.Add(plan);
    plan->Calculer(t.LSeg, t.LCom);
    ASSERT_GT(plan->ListeSegment->Count(), 0);
    ASSERT_TRUE(plan->CalculAJour(t.LSeg, t.LCom));

    int dialogues = 0;
    c->ExecuterDialogue = [&](QDialog& d) {
        dialogues += dynamic_cast<TDlg119*>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    const std::string question = "Les pastilles ou les pistes ont changé depuis le calcul des plans de masse: "
                                 "exportés tels quels, les plans couvriraient le nouveau cuivre.\n\n"
                                 "Recalculer les plans de masse avant l'exportation ?";
    // In step: no question.
    cadre.mdi->ChildMenu(520);
    EXPECT_TRUE(monde.boite.messages.empty());
    EXPECT_EQ(dialogues, 1);

    // The track moved: "Non" exports the plane as it is, "Oui" computes it again.
    piste->A1.Y = piste->A2.Y = 5080;
    t.LCom.GetComposant(0)->Deplacer({0, 2540});
    for (auto [reponse, aJour] : {std::pair{platform::ReponseMessage::Non, false}, {platform::ReponseMessage::Oui, true}}) {
        monde.boite.messages.clear();
        monde.boite.reponses = {reponse};
        cadre.mdi->ChildMenu(520);
        ASSERT_EQ(monde.boite.messages.size(), 1u);
        EXPECT_EQ(monde.boite.messages[0].texte, question);
        EXPECT_EQ(plan->CalculAJour(t.LSeg, t.LCom), aJour);
    }
    EXPECT_EQ(dialogues, 3);
    EXPECT_TRUE(c->Modifie());
}

// A routed board whose main plane is tied to a pad with a thermal relief:
// each computation of that plane turns the tracks' segments round, which
// listed the same pieces in another order and made the export ask again
// after every recalculation. Asked once, the question stays away until the
// copper changes, and asking leaves the tracks as they are.
TEST(CommandeGerber, PlanPrincipalRecalculeNeRedemandePas)
{
    essai_pv::Monde monde;
    LireOptionPerso();
    const std::string chemin = (monde.env.home / "plan.pv5").string();
    {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
        t.LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}}));
        t.LCom.Add(NouveauComposant(3, "R3", {{12700, 2540}, {12700, 5080}}));
        TPastille* frein = t.LCom.GetComposant(0)->GetPastille(0);
        frein->Gerber = gFreinT1;
        frein->DGerber = 300;
        // Two tracks of two segments each, as the router lays them.
        for (auto [a, b, piste] : {std::tuple{TPoint{2540, 5080}, TPoint{5080, 2540}, 1},
                                   {TPoint{5080, 2540}, TPoint{7620, 2540}, 1},
                                   {TPoint{7620, 5080}, TPoint{10160, 2540}, 2},
                                   {TPoint{10160, 2540}, TPoint{12700, 2540}, 2}})
            t.LSeg.Add(NouveauSegment(a, b, piste, fCu, 40));
        TPlanMasse& plan = *t.PlanMasse;
        plan.Face = sfCuCo;
        plan.Mode = 2;
        plan.NomComposant = "R1";
        plan.NumPastille = 1;
        for (TPoint p : {TPoint{0, 0}, TPoint{15240, 0}, TPoint{15240, 7620}, TPoint{0, 7620}})
            plan.Zone->LPt.AddPoint(p);
        plan.Calculer(t.LSeg, t.LCom);
        t.NomFichier = chemin;
        t.EcrireFichier();
    }
    essai_pv::Cadre cadre;
    TChild* c = cadre.mdi->OuvrirDocument(chemin, gcOuvrir, false, true);
    ASSERT_TRUE(c);
    TTypon& t = c->Zoduv();
    int dialogues = 0;
    c->ExecuterDialogue = [&](QDialog& d) {
        dialogues += dynamic_cast<TDlg119*>(&d) != nullptr;
        return int(QDialog::Rejected); // Esc
    };
    // As read: the plane matches its copper, and asking changes nothing.
    const std::vector<TObject*> pistes(t.LSeg.Elements());
    cadre.mdi->ChildMenu(520);
    EXPECT_TRUE(monde.boite.messages.empty());
    EXPECT_EQ(t.LSeg.Elements(), pistes);
    EXPECT_FALSE(c->Modifie());

    // A track moved: asked once; "Oui" computes the plane again.
    t.LSeg.GetSegment(1)->A1.X += 20;
    monde.boite.reponses = {platform::ReponseMessage::Oui};
    cadre.mdi->ChildMenu(520);
    ASSERT_EQ(monde.boite.messages.size(), 1u);
    EXPECT_NE(monde.boite.messages[0].texte.find("Recalculer les plans de masse avant l'exportation ?"),
              std::string::npos);
    for (int fois = 0; fois < 2; ++fois) {
        monde.boite.messages.clear();
        cadre.mdi->ChildMenu(520);
        EXPECT_TRUE(monde.boite.messages.empty()) << fois;
    }
    EXPECT_EQ(dialogues, 4);
    // Saved and read again, the plane is still current.
    ASSERT_TRUE(c->MenuFichierSauver());
    auto lu = TTypon::Ouvrir(chemin);
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->PlanMasse->CalculAJour(lu->LSeg, lu->LCom));
}
