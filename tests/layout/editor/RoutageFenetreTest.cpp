// The autorouter commands of the layout window on a small board.
#include "Support.h"

#include <QRadioButton>
#include <cmath>
#include <optional>

#include "foundation/Journal.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Bordure.h"
#include "layout/model/LogoPV.h"
#include "layout/model/TexteT.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Typon.h"
#include "layout/output/EssaisRoutage.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial115.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/TailleFichierLimitee.h"
#include "support/ImagesTest.h"

namespace essai {

namespace fs = std::filesystem;
using platform::ReponseMessage;

class RoutageFenetre : public TestFenetre {
protected:
    RoutageFenetre() { DefinirJournal(&journal); }
    ~RoutageFenetre() override
    {
        fenetre.reset();
        DefinirJournal(nullptr);
    }

    // Three resistors joined in a chain, and a fourth off the routing pitch
    // joined to the third; a strap and a via that no connection uses.
    std::string Carte(bool horsPas = false)
    {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
        t.LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}}));
        t.LCom.Add(NouveauComposant(3, "R3", {{12700, 2540}, {12700, 5080}}));
        Relier(t, 1, 2, 2, 1);
        Relier(t, 2, 2, 3, 1);
        if (horsPas) {
            t.LCom.Add(NouveauComposant(4, "R4", {{20050, 2540}, {20050, 5080}}));
            Relier(t, 3, 2, 4, 1);
        }
        return AvecSpeciaux(t, {2540, 10160}, "carte.pv5");
    }
    // Five resistors in a chain, R2 with a third pad of no net (a click there
    // picks the component, not a track); a strap and a via as above.
    std::string CarteChaine()
    {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
        t.LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}, {7620, 7620}}));
        t.LCom.Add(NouveauComposant(3, "R3", {{12700, 2540}, {12700, 5080}}));
        t.LCom.Add(NouveauComposant(4, "R4", {{17780, 2540}, {17780, 5080}}));
        t.LCom.Add(NouveauComposant(7, "R5", {{22860, 2540}, {22860, 5080}}));
        for (int32_t i = 1; i <= 3; ++i) Relier(t, i, 2, i + 1, 1);
        Relier(t, 4, 2, 7, 1);
        return AvecSpeciaux(t, {2540, 12700}, "chaine.pv5");
    }
    static void Relier(TTypon& t, int32_t a, int32_t na, int32_t b, int32_t nb)
    {
        t.LGui.Add(NouveauGuide(a, na, b, nb, t.LCom.ComposantDeID(a)->GetPastille(na - 1)->Pos,
                                t.LCom.ComposantDeID(b)->GetPastille(nb - 1)->Pos));
    }
    // The strap S1 from p, the via V1 further right, then the board written
    // in the home under that name.
    std::string AvecSpeciaux(TTypon& t, TPoint p, const std::string& nom)
    {
        auto* strap = NouveauComposant(5, "S1", {p, {p.X + 2540, p.Y}}, "S");
        strap->Divers.Special = sStrap;
        t.LCom.Add(strap);
        auto* via = NouveauComposant(6, "V1", {{p.X + 7620, p.Y}}, "V");
        via->Divers.Special = sTraver;
        t.LCom.Add(via);
        t.NomFichier = (env.home / nom).string();
        t.EcrireFichier();
        return t.NomFichier;
    }
    std::vector<std::string> LignesJournal() const
    {
        std::vector<std::string> r;
        for (const auto& l : journal.Lignes) r.push_back(l.Texte);
        return r;
    }
    bool DansJournal(const std::string& ligne) const
    {
        const auto l = LignesJournal();
        return std::find(l.begin(), l.end(), ligne) != l.end();
    }
    // The series' dialog answered: limited to n trials (0: until 100 %),
    // each trial shown in this window or in a new one.
    void RepondreEssais(TChild& f, int n, bool nouvelleFenetre = false)
    {
        f.ExecuterDialogue = [n, nouvelleFenetre](QDialog& d) {
            auto* dlg = dynamic_cast<TDlg115*>(&d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return int(QDialog::Rejected);
            dlg->FormShow();
            if (n > 0) {
                dlg->RB1->setChecked(true);
                dlg->SN1->SetValeurI(n);
            } else {
                dlg->RB2->setChecked(true);
            }
            (nouvelleFenetre ? dlg->RB3 : dlg->RB4)->setChecked(true);
            dlg->OKClick();
            return dlg->result();
        };
    }

    TJournalEnregistreur journal;
};

TEST_F(RoutageFenetre, UnEssaiRouteEtSauveLaCarte)
{
    TChild& f = Ouvrir(Carte());
    f.MenuRouterUnEssai();
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Essai terminé avec succès.\n\nConnexions:\n - Total: 2\n - A router: 2\n"
                                 " - Routée(s): 2\n - Non routée(s): 0\n\nTaux de reussite :100%");
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Information);
    EXPECT_TRUE(f.Modifie());
    EXPECT_FALSE(DansJournal("Essais multiples de routage"));
    // The tracks show where the connections were.
    f.Btn_VueEntier();
    const QImage rendu = Rendu();
    if (const char* sortie = std::getenv("SUITE_ECRANS"))
        rendu.save(QString::fromStdString(std::string(sortie) + "/carte_routee.png"));
    ASSERT_TRUE(f.MenuFichierSauver());
    // The saved board: every connection routed and joined by copper.
    auto lu = TTypon::Ouvrir(f.Zoduv().NomFichier);
    ASSERT_TRUE(lu);
    ASSERT_GT(lu->LSeg.Count(), 0);
    ASSERT_EQ(lu->LGui.Count(), 2);
    for (int i = 0; i < lu->LGui.Count(); ++i) {
        const TGuide* g = lu->LGui.GetGuide(i);
        EXPECT_EQ(g->StateR, 1);
        TComposant* c = lu->LCom.ComposantDeID(g->ID1);
        TListObjet pads, segs;
        RechercheReseau().ChercherReseau(lu->LSeg, lu->LCom, *c, *c->GetPastille(g->Num1 - 1), pads, segs);
        const TPastille* autre = lu->LCom.ComposantDeID(g->ID2)->GetPastille(g->Num2 - 1);
        EXPECT_GE(pads.IndexOf(autre), 0) << i;
    }
}

// A run whose tracks would take the board past its bound of segments is
// refused with it: the board is given back, unmodified.
TEST_F(RoutageFenetre, UnEssaiQuiPasseUneBorneEstRefuse)
{
    TChild& f = Ouvrir(Carte());
    const TBorneEssai borne(TSerieTypon::Segments, 1);
    f.MenuRouterUnEssai();
    std::vector<std::string> avertissements;
    for (const auto& a : sink.appels)
        if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) avertissements.push_back(a.texte);
    EXPECT_EQ(avertissements, std::vector<std::string>{TexteBorneSerie(TSerieTypon::Segments)});
    EXPECT_TRUE(boite.Textes().empty());
    EXPECT_EQ(f.Zoduv().LSeg.Count(), 0);
    for (int i = 0; i < f.Zoduv().LGui.Count(); ++i) EXPECT_EQ(f.Zoduv().LGui.GetGuide(i)->StateR, 0) << i;
    EXPECT_FALSE(f.Modifie());
}

TEST_F(RoutageFenetre, UnEssaiAvecComposantIgnoreEtPistesExistantes)
{
    TDlg114 dlg114;
    dlg114.RB11->setChecked(true);
    dlg114.SN1->SetValeurR(2.54);
    TChild& f = Ouvrir(Carte(true));
    f.Zoduv().LSeg.Add(NouveauSegment({0, 0}, {254, 0}, 4));
    // Cancel keeps the tracks and routes nothing.
    boite.reponses = {ReponseMessage::Annuler};
    f.MenuRouterUnEssai();
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Il y a déjà des pistes.\n\nCliquer sur OK pour supprimer les "
                                                       "pistes existantes et continuer.\nSinon Annuler"});
    EXPECT_EQ(f.Zoduv().LSeg.Count(), 1);
    // OK removes them (no question about straps: the answer is no) and routes.
    boite.messages.clear();
    boite.reponses = {ReponseMessage::Ok, ReponseMessage::Non};
    f.MenuRouterUnEssai();
    ASSERT_EQ(boite.Textes().size(), 3u);
    EXPECT_EQ(boite.Textes()[1], "Supprimer les straps et les traversées éxistants ?");
    EXPECT_EQ(boite.Textes()[2], "Essai terminé avec succès.\n\nConnexions:\n - Total: 3\n - A router: 2\n"
                                 " - Routée(s): 2\n - Non routée(s): 0\n\nTaux de reussite :100%\n\nATTENTION: \n"
                                 "Nombre de composants non routés car non au pas de routage: 1");
    for (int i = 0; i < f.Zoduv().LSeg.Count(); ++i) EXPECT_NE(f.Zoduv().LSeg.GetSegment(i)->Piste, 4);
    EXPECT_EQ(f.Zoduv().LCom.Count(), 6);
}

// Every refusal of a run comes before the question about the existing
// tracks: answering OK to whatever would be asked, a refused run (one trial
// or a series) leaves the board's file as it was, byte for byte, and the
// window's document unmodified.
TEST_F(RoutageFenetre, UnRoutageRefuseLaisseLaCarteTelleQuelle)
{
    struct Cas {
        const char* nom;
        std::function<void(TTypon&)> preparer;
        std::string raison;
        bool ignorer = false; // off-pitch components ignored, 60 mm kept free around them
    };
    const std::vector<Cas> cas{
        {"sans connexion", [](TTypon& t) { t.LGui.FreeObjetPointe(); }, "Il n'y a pas de connexion à router."},
        {"ID en double", [](TTypon& t) { t.LCom.GetComposant(2)->Divers.ID = 2; }, "2 composants ont le même ID: 2"},
        {"texte", [](TTypon& t) { t.LTexte.Add(new TTexteT); }, "Il y a un ou plusieurs textes."},
        {"deux bordures",
         [](TTypon& t) {
             t.LBor.Add(new TBordure({0, 0}, {20000, 0}));
             t.LBor.Add(new TBordure({20000, 0}, {20000, 20000}));
         },
         "Bordure de carte non valide."},
        {"composant hors bordure",
         [](TTypon& t) {
             const TPoint c[4] = {{0, 0}, {10000, 0}, {10000, 20000}, {0, 20000}};
             for (int i = 0; i < 4; ++i) t.LBor.Add(new TBordure(c[i], c[(i + 1) % 4]));
         },
         "Un composant est hors des bordures"},
        {"hors pas", [](TTypon& t) { t.LCom.GetComposant(0)->Deplacer({50, 0}); },
         "Certains composants ne sont pas sur le pas de routage."},
        {"hors pas sans espace libre", [](TTypon& t) { t.LCom.GetComposant(0)->Deplacer({50, 0}); },
         std::string("Un composant non au pas de routage n'a pas l'espace libre demandé.") + "\n\n"
             + "Composant non au pas: " + "R1 / Valeur" + "\n" + "Composant dans cet espace: R2 / Valeur" + "\n"
             + "Espace libre demandé: 60mm",
         true},
        {"grille trop grande",
         [](TTypon& t) {
             const TPoint c[4] = {{-10000000, -10000000}, {10000000, -10000000}, {10000000, 10000000},
                                  {-10000000, 10000000}};
             for (int i = 0; i < 4; ++i) t.LBor.Add(new TBordure(c[i], c[(i + 1) % 4]));
         },
         "La grille de calcul est trop grande pour le routage"},
    };
    const std::string suite = std::string("\n\n") + "Le routage automatique est stoppé." + "\n\n"
                              + "Voir l'aide ( rubrique Conseils de routage ) pour plus d'informations.";
    for (const Cas& c : cas)
        for (const bool serie : {false, true}) {
            const std::string quoi = std::string(c.nom) + (serie ? " (essais multiples)" : " (un essai)");
            TDlg114 dlg114;
            dlg114.RB11->setChecked(c.ignorer);
            dlg114.RB10->setChecked(!c.ignorer);
            dlg114.SN1->SetValeurR(60);
            const std::string chemin = Carte();
            {
                auto t = TTypon::Ouvrir(chemin);
                ASSERT_TRUE(t);
                // Tracks of an earlier run, one connection routed.
                t->LSeg.Add(NouveauSegment({2540, 5080}, {7620, 2540}, 1, fCu, 100));
                t->LGui.GetGuide(0)->StateR = 1;
                t->LGui.GetGuide(0)->Visible = false;
                c.preparer(*t);
                t->EcrireFichier();
            }
            TChild& f = Ouvrir(chemin);
            ASSERT_TRUE(f.MenuFichierSauver()) << quoi;
            const std::string avant = Lire(chemin);
            sink.appels.clear();
            boite.messages.clear();
            boite.reponses = {ReponseMessage::Ok, ReponseMessage::Oui, ReponseMessage::Ok};
            bool dialogue = false;
            f.ExecuterDialogue = [&](QDialog&) {
                dialogue = true;
                return int(QDialog::Accepted);
            };
            if (serie) f.MenuEssaisMultiples();
            else f.MenuRouterUnEssai();
            std::vector<std::string> avertissements;
            for (const auto& a : sink.appels)
                if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) avertissements.push_back(a.texte);
            EXPECT_EQ(avertissements, std::vector<std::string>{c.raison + suite}) << quoi;
            EXPECT_TRUE(boite.messages.empty()) << quoi << ": " << boite.Textes()[0];
            EXPECT_FALSE(dialogue) << quoi;
            EXPECT_FALSE(f.Modifie()) << quoi;
            EXPECT_FALSE(fs::exists(env.home / "carte ORIGINAL.PV5")) << quoi;
            EXPECT_EQ(f.Zoduv().LSeg.Count(), 1) << quoi;
            ASSERT_TRUE(f.MenuFichierSauver()) << quoi;
            EXPECT_TRUE(Lire(chemin) == avant) << quoi;
        }
}

TEST_F(RoutageFenetre, AnnulerLeRoutageGardeStrapsEtTraversees)
{
    TChild& f = Ouvrir(Carte());
    f.MenuRouterUnEssai();
    ASSERT_GT(f.Zoduv().LSeg.Count(), 0);
    boite.messages.clear();
    // No to the first question: nothing changes.
    boite.reponses = {ReponseMessage::Non};
    f.MenuAnnulerRoutage(true);
    EXPECT_GT(f.Zoduv().LSeg.Count(), 0);
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Non};
    f.MenuAnnulerRoutage(true);
    EXPECT_EQ(boite.Textes()[1], "Toutes les pistes vont être supprimées.\n\nPoursuivre  ?");
    EXPECT_EQ(boite.Textes()[2], "Supprimer les straps et les traversées éxistants ?");
    EXPECT_EQ(f.Zoduv().LSeg.Count(), 0);
    EXPECT_EQ(f.Zoduv().LCom.Count(), 5);
    for (int i = 0; i < f.Zoduv().LGui.Count(); ++i) {
        EXPECT_EQ(f.Zoduv().LGui.GetGuide(i)->StateR, 0);
        EXPECT_TRUE(f.Zoduv().LGui.GetGuide(i)->Visible);
    }
    // Yes removes them.
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Oui};
    f.MenuAnnulerRoutage(true);
    EXPECT_EQ(f.Zoduv().LCom.Count(), 3);
}

TEST_F(RoutageFenetre, TroisEssaisEnregistresEtComparesDansLeJournal)
{
    const std::string chemin = Carte();
    TChild& f = Ouvrir(chemin);
    RepondreEssais(f, 3);
    std::vector<std::string> ouverts;
    f.OuvrirFenetreEssai = [&](const std::string& c) { ouverts.push_back(c); };
    boite.reponses = {ReponseMessage::Oui};
    f.MenuEssaisMultiples();
    for (const char* nom : {"carte ORIGINAL.PV5", "carte [Essai 01].pv5", "carte [Essai 02].pv5",
                            "carte [Essai 03].pv5"})
        EXPECT_TRUE(fs::exists(env.home / nom)) << nom;
    EXPECT_FALSE(fs::exists(env.home / "carte [Essai 04].pv5"));
    for (const char* l : {"Essai n° 01: 0/2-->100%", "Essai n° 02: 0/2-->100%", "Essai n° 03: 0/2-->100%",
                          "Nombre d'essais demandés terminés", "Nb d'essais réalisés: 3"})
        EXPECT_TRUE(DansJournal(l)) << l;
    // The best trial offered is the first of the equal ones, and opened.
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Opération terminée.\nVoulez vous ouvrir le meilleur essai ?\n("
                                     + (env.home / "carte [Essai 01].pv5").string() + ")\n(100%)");
    EXPECT_EQ(ouverts, std::vector<std::string>{(env.home / "carte [Essai 01].pv5").string()});
    EXPECT_TRUE(DansJournal("Ouverture du fichier:"));
    // The window keeps its own path, the last trial's tracks, marked modified.
    EXPECT_EQ(f.Zoduv().NomFichier, chemin);
    EXPECT_GT(f.Zoduv().LSeg.Count(), 0);
    EXPECT_TRUE(f.Modifie());
    auto essai = TTypon::Ouvrir((env.home / "carte [Essai 02].pv5").string());
    ASSERT_TRUE(essai);
    EXPECT_GT(essai->LSeg.Count(), 0);
}

TEST_F(RoutageFenetre, ModeCompletNeDemandeRien)
{
    TChild& f = Ouvrir(Carte());
    RepondreEssais(f, 0);
    f.MenuEssaisMultiples();
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_TRUE(DansJournal("Taux de reussite = 100%"));
    EXPECT_TRUE(fs::exists(env.home / "carte [Essai 01].pv5"));
    EXPECT_FALSE(fs::exists(env.home / "carte [Essai 02].pv5"));
}

// With a window per trial, each trial's board opens (its pictures checked)
// under the series' journal: the heading, the copy of the board as it was,
// every trial and the best one opened stay, in their order.
TEST_F(RoutageFenetre, UneFenetreParEssaiGardeLeJournalDeLaSerie)
{
    const std::string chemin = Carte();
    std::ofstream(env.home / "logo.bmp", std::ios::binary) << images_test::FaireBmp(20, 10, 24, false);
    {
        auto t = TTypon::Ouvrir(chemin);
        ASSERT_TRUE(t);
        auto* logo = new TLogoPV;
        logo->Fichier = "logo.bmp";
        logo->Pos = {20000, 20000};
        logo->L = 2000;
        logo->H = 1000;
        logo->Face = sfCu;
        t->LLogo.Add(logo);
        t->EcrireFichier();
    }
    TChild& f = Ouvrir(chemin);
    RepondreEssais(f, 3, true);
    std::vector<std::unique_ptr<TChild>> essais;
    f.OuvrirFenetreEssai = [&](const std::string& c) {
        essais.push_back(std::make_unique<TChild>(&cadre, true, c, gcOuvrir));
    };
    boite.reponses = {ReponseMessage::Oui};
    f.MenuEssaisMultiples();
    // Three trials, then the best one.
    ASSERT_EQ(essais.size(), 4u);
    const std::string premier = (env.home / "carte [Essai 01].pv5").string();
    EXPECT_EQ(essais[3]->Zoduv().NomFichier, premier);
    for (const auto& e : essais) {
        ASSERT_EQ(e->Zoduv().LLogo.Count(), 1);
        EXPECT_TRUE(e->Zoduv().LLogo.Logo(0)->FichierValide) << e->Zoduv().NomFichier;
    }
    const std::vector<std::string> attendues = {"PLAVIREX",
                                                "Essais multiples de routage",
                                                chemin,
                                                "Copie de sauvegarde du fichier",
                                                FichierOriginal(chemin),
                                                "Essai n° 01: 0/2-->100%",
                                                "Essai n° 02: 0/2-->100%",
                                                "Essai n° 03: 0/2-->100%",
                                                "Fin des essais.",
                                                "Nb d'essais réalisés: 3",
                                                "Taux de reussite maximum: Essai n° 1, 100%",
                                                "Ouverture du fichier:",
                                                premier};
    const std::vector<std::string> lignes = LignesJournal();
    EXPECT_EQ(lignes.front(), "PLAVIREX");
    EXPECT_EQ(lignes.back(), premier);
    auto suivante = lignes.begin();
    for (const std::string& a : attendues) {
        suivante = std::find(suivante, lignes.end(), a);
        ASSERT_NE(suivante, lignes.end()) << a;
    }
    // Every picture showed: the checks of the trials' boards added nothing.
    EXPECT_FALSE(DansJournal("     |  Vérification de la présence des fichiers images"));
}

TEST_F(RoutageFenetre, SansTitreLaSerieAttendUnNom)
{
    TChild& f = Ouvrir(Carte());
    f.SetSansTitre(true);
    f.ChoisirFichierSauvegarde = [](const std::string&, const std::string&) { return std::string(); };
    bool dialogue = false;
    f.ExecuterDialogue = [&](QDialog&) {
        dialogue = true;
        return int(QDialog::Rejected);
    };
    f.MenuEssaisMultiples();
    EXPECT_FALSE(dialogue);
    EXPECT_FALSE(fs::exists(env.home / "carte ORIGINAL.PV5"));
}

TEST_F(RoutageFenetre, EffacerLesFichiersDEssais)
{
    TChild& f = Ouvrir(Carte());
    for (const char* nom : {"carte ORIGINAL.PV5", "autre ORIGINAL.PV5"}) std::ofstream(env.home / nom) << "x";
    boite.reponses = {ReponseMessage::Oui};
    f.MenuEffacerEssais();
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "Effacer les fichiers créés lors des essais précédents ?\n\nDossier de recherche:\n"
                                      + env.home.string() + "/",
                                  "Aucun fichier à effacer."}));
    for (const char* nom : {"carte [Essai 01].pv5", "carte [Essai 12].PV5", "note [Essai 01].txt"})
        std::ofstream(env.home / nom) << "x";
    boite.messages.clear();
    // Our question, then the shell's own before it sends them to the trash.
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Oui};
    f.MenuEffacerEssais();
    EXPECT_EQ(boite.messages.size(), 2u);
    EXPECT_FALSE(fs::exists(env.home / "carte [Essai 01].pv5"));
    EXPECT_FALSE(fs::exists(env.home / "carte [Essai 12].PV5"));
    EXPECT_TRUE(fs::exists(env.home / "note [Essai 01].txt"));
    EXPECT_TRUE(fs::exists(env.home / "carte ORIGINAL.PV5"));
    EXPECT_TRUE(fs::exists(env.home / "carte.pv5"));
    // No: nothing is looked for.
    std::ofstream(env.home / "carte [Essai 02].pv5") << "x";
    boite.reponses = {ReponseMessage::Non};
    f.MenuEffacerEssais();
    EXPECT_TRUE(fs::exists(env.home / "carte [Essai 02].pv5"));
}

// "Effacer un objet" clicked on a board point, as the mouse gives it.
void CliquerEffacer(TChild& f, TPoint p, Qt::MouseButton bouton)
{
    f.BtnSB(601, 28);
    QWidget* zone = f.SB->viewport();
    const TPoint e = f.GrilleToScreen(p);
    const QPoint q(e.X, e.Y);
    auto envoyer = [&](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons tenus) {
        QMouseEvent ev(type, q, zone->mapToGlobal(q), b, tenus, Qt::NoModifier);
        QApplication::sendEvent(zone, &ev);
    };
    envoyer(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    envoyer(QEvent::MouseButtonPress, bouton, bouton);
    envoyer(QEvent::MouseButtonRelease, bouton, Qt::NoButton);
}

// A routed board, then the strap, R2 with its tracks and the track of R3 to
// R4 deleted (the track of R4 to R5 stays), then a command that replaces the routing: the undos give back
// the components and their connections, never a track of the routing that
// is gone (nor the strap when the straps went with it). A cancelled run
// keeps every undo.
TEST_F(RoutageFenetre, LAnnulationNeRendPasLesPistesDUnRoutageRemplace)
{
    Option.conf_delete = false;
    struct Cas {
        const char* nom;
        std::vector<ReponseMessage> reponses;
        std::function<void(TChild&)> lancer;
        bool remplace = true;
        bool strapRendu = true; // the deleted strap comes back with the second undo
    };
    const std::vector<Cas> cas{
        {"un essai",
         {ReponseMessage::Ok, ReponseMessage::Non, ReponseMessage::Ok},
         [](TChild& f) { f.MenuRouterUnEssai(); }},
        {"essais multiples gardés",
         {ReponseMessage::Ok, ReponseMessage::Non, ReponseMessage::Non},
         [this](TChild& f) {
             RepondreEssais(f, 2);
             f.MenuEssaisMultiples();
         }},
        {"annuler le routage, straps et traversées compris",
         {ReponseMessage::Oui, ReponseMessage::Oui},
         [](TChild& f) { f.MenuAnnulerRoutage(true); },
         true,
         false},
        {"un essai annulé", {ReponseMessage::Annuler}, [](TChild& f) { f.MenuRouterUnEssai(); },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TChild& f = Ouvrir(CarteChaine());
        boite.reponses = {ReponseMessage::Ok};
        f.MenuRouterUnEssai();
        ASSERT_GT(f.Zoduv().LSeg.Count(), 0);
        f.Btn_VueEntier();
        TTypon& d = f.Zoduv();
        CliquerEffacer(f, {2540, 12700}, Qt::LeftButton);
        ASSERT_EQ(d.LCom.ChercherNom("S1"), nullptr);
        CliquerEffacer(f, {7620, 7620}, Qt::LeftButton);
        ASSERT_EQ(d.LCom.ChercherNom("R2"), nullptr);
        ASSERT_EQ(f.Undo.Record(1).ListS.Count() > 0, true);
        // The longest segment of the track that reaches R4.
        const TSegment* piste = nullptr;
        for (int i = 0; i < d.LSeg.Count(); ++i)
            if (const TSegment* s = d.LSeg.GetSegment(i); s->A1 == TPoint{17780, 2540} || s->A2 == TPoint{17780, 2540})
                piste = s;
        ASSERT_NE(piste, nullptr);
        const TSegment* plusLong = nullptr;
        for (int i = 0; i < d.LSeg.Count(); ++i)
            if (const TSegment* s = d.LSeg.GetSegment(i); s->Piste == piste->Piste
                && (!plusLong || std::hypot(s->A2.X - s->A1.X, s->A2.Y - s->A1.Y)
                                     > std::hypot(plusLong->A2.X - plusLong->A1.X, plusLong->A2.Y - plusLong->A1.Y)))
                plusLong = s;
        const int pisteR4 = piste->Piste;
        CliquerEffacer(f, {(plusLong->A1.X + plusLong->A2.X) / 2, (plusLong->A1.Y + plusLong->A2.Y) / 2},
                       Qt::RightButton);
        for (int i = 0; i < d.LSeg.Count(); ++i) ASSERT_NE(d.LSeg.GetSegment(i)->Piste, pisteR4);
        ASSERT_EQ(f.Undo.Record(1).Quoi, 2);
        ASSERT_TRUE(f.Undo.Disponible);

        boite.messages.clear();
        boite.reponses.assign(c.reponses.begin(), c.reponses.end());
        c.lancer(f);
        EXPECT_TRUE(boite.reponses.empty());
        const std::vector<TObject*> pistes(d.LSeg.Elements());
        const int guides = d.LGui.Count();
        if (!c.remplace) {
            // The track deletion comes back first, as before the run.
            f.Btn_Undo();
            EXPECT_GT(d.LSeg.Count(), int(pistes.size()));
            fenetre.reset();
            continue;
        }
        EXPECT_TRUE(f.Undo.Disponible);
        f.Btn_Undo();
        // R2 and its two connections, none of its tracks.
        EXPECT_NE(d.LCom.ChercherNom("R2"), nullptr);
        EXPECT_EQ(d.LGui.Count(), guides + 2);
        EXPECT_EQ(d.LSeg.Elements(), pistes);
        EXPECT_EQ(f.Undo.Disponible, c.strapRendu);
        f.Btn_Undo();
        EXPECT_EQ(d.LCom.ChercherNom("S1") != nullptr, c.strapRendu);
        EXPECT_EQ(d.LSeg.Count(), int(pistes.size()));
        EXPECT_FALSE(f.Undo.Disponible);
        EXPECT_FALSE(cadre.annuler);
        fenetre.reset();
    }
}

// A trial whose file cannot be written (the disk full for anything larger
// than the board as it was) is a failed trial: its line says why, it is
// never offered, the series says why it stopped, and the board, its undo and
// its file are given back as after a failed run.
TEST_F(RoutageFenetre, UnEssaiQuiNePeutEtreEcritRendLaCarte)
{
    Option.conf_delete = false;
    for (const int echec : {1, 2}) {
        SCOPED_TRACE(echec);
        for (const char* nom : {"carte ORIGINAL.PV5", "carte [Essai 01].pv5", "carte [Essai 02].pv5"})
            fs::remove(env.home / nom);
        const std::string chemin = Carte();
        TChild& f = Ouvrir(chemin);
        boite.reponses = {ReponseMessage::Ok};
        f.MenuRouterUnEssai();
        f.Btn_VueEntier();
        // R3 deleted with its track: an undo that holds tracks.
        CliquerEffacer(f, {12700, 5080}, Qt::LeftButton);
        ASSERT_EQ(f.Zoduv().LCom.ChercherNom("R3"), nullptr);
        const int pistesUndo = f.Undo.Record(1).ListS.Count();
        ASSERT_GT(pistesUndo, 0);
        ASSERT_TRUE(f.MenuFichierSauver());
        const std::string fichier = Lire(chemin);
        const std::vector<TObject*> pistes(f.Zoduv().LSeg.Elements());
        ASSERT_FALSE(pistes.empty());

        RepondreEssais(f, 3, true);
        // The disk fills once the copy of the board as it was is written, or
        // once trial 1 is.
        std::optional<TTailleFichierLimitee> limite;
        struct AttenteArmee : TProgressionEnregistreur {
            std::function<void()> Pas;
            void TraiterMessages() override
            {
                if (Pas) Pas();
                TProgressionEnregistreur::TraiterMessages();
            }
        } attente;
        attente.Pas = [&] {
            if (echec == 1 && !limite && fs::exists(env.home / "carte ORIGINAL.PV5")) limite.emplace(512);
        };
        DefinirProgression(&attente);
        std::vector<std::string> ouverts;
        f.OuvrirFenetreEssai = [&](const std::string& c) {
            ouverts.push_back(c);
            if (!limite) limite.emplace(512);
        };
        journal.Lignes.clear();
        boite.messages.clear();
        boite.reponses = {ReponseMessage::Ok, ReponseMessage::Non, ReponseMessage::Ok, ReponseMessage::Non};
        f.MenuEssaisMultiples();
        limite.reset();
        DefinirProgression(&progression);
        EXPECT_FALSE(attente.Visible);

        const std::string essai = (env.home / ("carte [Essai 0" + std::to_string(echec) + "].pv5")).string();
        const std::string raison = "Impossible d'écrire le fichier " + essai + " : fichier trop grand";
        EXPECT_TRUE(DansJournal("Essai n° 0" + std::to_string(echec) + ": " + raison));
        EXPECT_TRUE(DansJournal("Erreur lors de l'enregistrement de l'essai"));
        EXPECT_TRUE(DansJournal("Nb d'essais réalisés: " + std::to_string(echec)));
        EXPECT_TRUE(DansJournal(echec == 1 ? "Taux de reussite maximum: 0%"
                                           : "Taux de reussite maximum: Essai n° 1, 100%"));
        EXPECT_FALSE(fs::exists(essai));
        EXPECT_EQ(ouverts.size(), size_t(echec - 1));
        std::vector<std::string> textes = boite.Textes();
        EXPECT_NE(std::find(textes.begin(), textes.end(), "Le fichier " + essai + " n'a pas pu être écrit:\n" + raison),
                  textes.end());
        // The best trial is offered only when one was written.
        const bool offert = std::any_of(textes.begin(), textes.end(), [](const std::string& t) {
            return t.find("Voulez vous ouvrir le meilleur essai ?") != std::string::npos;
        });
        EXPECT_EQ(offert, echec == 2);
        // No temporary file stays beside the board.
        for (const auto& e : fs::directory_iterator(env.home))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

        EXPECT_EQ(f.Zoduv().LSeg.Elements(), pistes);
        EXPECT_EQ(f.Zoduv().NomFichier, chemin);
        EXPECT_FALSE(f.Modifie());
        EXPECT_TRUE(f.Undo.Disponible);
        EXPECT_EQ(f.Undo.Record(1).ListS.Count(), pistesUndo);
        ASSERT_TRUE(f.MenuFichierSauver());
        EXPECT_TRUE(Lire(chemin) == fichier);
        fenetre.reset();
    }
}

TEST_F(RoutageFenetre, ParametresSurLeDocumentDeLaFenetre)
{
    TChild& f = Ouvrir(Carte(true));
    f.MenuParamRoutage(); // no dialog: nothing happens
    TDlg114 dlg114;
    TTypon* vu = nullptr;
    f.ExecuterDialogue = [&](QDialog& d) {
        EXPECT_EQ(&d, &dlg114);
        vu = dlg114.Zoduv;
        dlg114.RB22->setChecked(true);
        dlg114.OKClick();
        return dlg114.result();
    };
    f.MenuParamRoutage();
    EXPECT_EQ(vu, &f.Zoduv());
    EXPECT_EQ(dlg114.Zoduv, nullptr);
    EXPECT_TRUE(f.Modifie());
}

} // namespace essai
