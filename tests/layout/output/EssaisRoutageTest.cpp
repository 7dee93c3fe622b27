// Series of routing trials saved beside the document.
#include <gtest/gtest.h>

#include <filesystem>

#include "CartesRoutage.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "layout/output/EssaisRoutage.h"
#include "support/EnvironnementTemporaire.h"

namespace {

using namespace routage;
namespace fs = std::filesystem;

class EssaisRoutage : public ::testing::Test {
protected:
    EssaisRoutage()
    {
        DefinirMessageSink(&messages);
        DefinirJournal(&journal);
        DefinirProgression(&progression);
        site.Sauver = [this](std::string&) {
            sauves.push_back(t->NomFichier);
            ordres.emplace_back(t->LGui.Elements());
            t->EcrireFichier();
            return true;
        };
        site.Graine = [](int32_t n) { return uint32_t(1000 + n); };
    }
    ~EssaisRoutage() override
    {
        DefinirProgression(nullptr);
        DefinirJournal(nullptr);
        DefinirMessageSink(nullptr);
    }
    // Four resistors in a row, each joined to the next.
    void Carte()
    {
        t = std::make_unique<TTypon>();
        for (int32_t i = 1; i <= 4; ++i)
            t->LCom.Add(NouveauComposant(i, "R" + std::to_string(i), {{i * 5080, 2540}, {i * 5080, 7620}}));
        for (int32_t i = 1; i < 4; ++i) Relier(*t, i, 2, i + 1, 1);
        Relier(*t, 1, 1, 4, 1);
        t->NomFichier = (env.home / "carte.pv5").string();
    }
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> r;
        for (const auto& l : journal.Lignes) r.push_back(l.Texte);
        return r;
    }
    bool Contient(const std::string& ligne) const
    {
        const auto l = Lignes();
        return std::find(l.begin(), l.end(), ligne) != l.end();
    }

    essai::EnvironnementTemporaire env;
    TMessageSinkEnregistreur messages;
    TJournalEnregistreur journal;
    TProgressionEnregistreur progression;
    std::unique_ptr<TTypon> t;
    TSiteEssais site;
    std::vector<std::string> sauves;
    std::vector<std::vector<TObject*>> ordres;
};

TEST_F(EssaisRoutage, TroisEssaisLimitesEcrivantLeursFichiers)
{
    Carte();
    // A track of an earlier run, which the window removes once the copy of
    // the board as it was is written.
    t->LSeg.Add(NouveauSegment({0, 0}, {254, 0}));
    size_t retireApres = 0;
    site.RetirerRoutage = [&] {
        retireApres = sauves.size();
        t->LSeg.FreeObjetPointe();
    };
    const std::vector<TObject*> ordre(t->LGui.Elements());
    std::vector<std::string> apres;
    site.ApresEssai = [&](const std::string& f) { apres.push_back(f); };
    const TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 3}, site);
    const std::string base = (env.home / "carte").string();
    EXPECT_EQ(sauves, (std::vector<std::string>{base + " ORIGINAL.PV5", base + " [Essai 01].pv5",
                                                base + " [Essai 02].pv5", base + " [Essai 03].pv5"}));
    for (const std::string& f : sauves) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_EQ(apres, std::vector<std::string>(sauves.begin() + 1, sauves.end()));
    EXPECT_EQ(t->NomFichier, base + ".pv5");
    // Trial 1 keeps the document's order; the later ones are shuffled.
    EXPECT_EQ(ordres[1], ordre);
    EXPECT_NE(ordres[2], ordre);
    for (const char* l : {"Essai n° 01: 0/4-->100%", "Essai n° 02: 0/4-->100%", "Essai n° 03: 0/4-->100%",
                          "Nombre d'essais demandés terminés", "Nb d'essais réalisés: 3",
                          "Taux de reussite maximum: Essai n° 1, 100%", "Copie de sauvegarde du fichier",
                          "Nombre de connexion(s): 4"})
        EXPECT_TRUE(Contient(l)) << l;
    EXPECT_FALSE(Contient("Arrêt par Touche ESC "));
    // Equal best rates: the first is kept.
    EXPECT_EQ(b.Meilleur, 1);
    EXPECT_EQ(b.MeilleurFichier, base + " [Essai 01].pv5");
    EXPECT_EQ(b.Realises, 3);
    EXPECT_EQ(b.Fin, TBilanEssais::Termines);
    EXPECT_EQ(progression.Caption, "Essais multiples de routage");
    EXPECT_EQ(progression.Max, 3);
    EXPECT_EQ(progression.Position, 3);
    EXPECT_FALSE(progression.Visible);
    // The saved trial holds its tracks and its routed guides.
    auto lu = TTypon::Ouvrir(base + " [Essai 02].pv5");
    ASSERT_TRUE(lu);
    EXPECT_GT(lu->LSeg.Count(), 0);
    for (int i = 0; i < lu->LGui.Count(); ++i) EXPECT_EQ(lu->LGui.GetGuide(i)->StateR, 1);
    auto original = TTypon::Ouvrir(base + " ORIGINAL.PV5");
    ASSERT_TRUE(original);
    EXPECT_EQ(original->LSeg.Count(), 1);
    EXPECT_EQ(retireApres, 1u);
}

// With a second pass every trial reports what both passes routed: a trial
// whose copper pass did everything is at 100 %, not at the empty second
// pass's 0/0.
TEST_F(EssaisRoutage, DeuxPassesRapporteesEnsemble)
{
    Carte();
    TParamRoutage p;
    p.DeuxiemePasse = true;
    const TBilanEssais b = LancerEssais(*t, p, TOptionsEssais{true, 2}, site);
    EXPECT_TRUE(Contient("Essai n° 01: 0/4-->100% (cuivre 0/4, composant 0/0)"));
    EXPECT_TRUE(Contient("Essai n° 02: 0/4-->100% (cuivre 0/4, composant 0/0)"));
    EXPECT_EQ(b.Meilleur, 1);
    EXPECT_EQ(b.MeilleurTaux, 100);
}

// Under the heading "(non routées / à router --> % reussite)" each trial
// gives the connections left unrouted, not those routed: with one connection
// of four walled in, 1/4 at 75 %, and with a second pass each face likewise.
TEST_F(EssaisRoutage, LesChiffresSontCeuxDeLEnTete)
{
    for (const bool deuxPasses : {false, true}) {
        Carte();
        // The pad of R2 that R1 must reach, walled in on the copper face.
        Plan(*t, {{8890, 1270}, {11430, 1270}, {11430, 3810}, {8890, 3810}}, sfCu);
        TParamRoutage p;
        p.DeuxiemePasse = deuxPasses;
        journal.Lignes.clear();
        LancerEssais(*t, p, TOptionsEssais{true, 2}, site);
        EXPECT_TRUE(Contient("   (non routées / à router --> % reussite)"));
        if (deuxPasses) {
            // The component face, where the wall is not, takes it up.
            EXPECT_TRUE(Contient("Essai n° 01: 0/4-->100% (cuivre 1/4, composant 0/1)"));
        } else {
            EXPECT_TRUE(Contient("Essai n° 01: 1/4-->75%"));
            EXPECT_TRUE(Contient("Essai n° 02: 1/4-->75%"));
        }
    }
}

TEST_F(EssaisRoutage, ModeCompletSArreteAuPremierCentPourCent)
{
    Carte();
    const TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{false, 0}, site);
    EXPECT_EQ(b.Realises, 1);
    EXPECT_EQ(b.Fin, TBilanEssais::Reussite);
    EXPECT_TRUE(Contient("Taux de reussite = 100%"));
    EXPECT_FALSE(Contient("Nombre d'essais demandés terminés"));
    EXPECT_EQ(progression.Textes.back(), "Essai n° 01");
}

TEST_F(EssaisRoutage, EchapPendantLeDeuxiemeEssai)
{
    Carte();
    site.Sauver = [this](std::string&) {
        sauves.push_back(t->NomFichier);
        t->EcrireFichier();
        // Esc comes inside the router's run of trial 2.
        if (sauves.size() == 2) progression.ArreterApres = progression.Pompages + 3;
        return true;
    };
    const TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 5}, site);
    EXPECT_EQ(b.Realises, 2);
    EXPECT_EQ(b.Fin, TBilanEssais::Echap);
    ASSERT_EQ(sauves.size(), 3u);
    EXPECT_TRUE(fs::exists(env.home / "carte [Essai 02].pv5"));
    EXPECT_FALSE(fs::exists(env.home / "carte [Essai 03].pv5"));
    EXPECT_TRUE(Contient("Essai n° 02: 0/4-->100%"));
    EXPECT_TRUE(Contient("Arrêt par Touche ESC "));
    EXPECT_FALSE(Contient("Nombre d'essais demandés terminés"));
    ArretCalcul = false;
}

// A guide whose end lost its pad: the refresh frees it before the trials copy
// the guides, so that no trial brings back a freed guide.
TEST_F(EssaisRoutage, GuideSansPastilleLibereAvantLaCopie)
{
    Carte();
    TGuide* perdu = NouveauGuide(1, 1, 99, 1, {5080, 2540}, {40000, 40000});
    t->LGui.Insert(1, perdu);
    const TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 3}, site);
    EXPECT_EQ(b.Realises, 3);
    EXPECT_EQ(t->LGui.Count(), 4);
    EXPECT_TRUE(Contient("Essai n° 03: 0/4-->100%"));
}

TEST_F(EssaisRoutage, ErreurDeRoutageEtSauvegardeRatee)
{
    Carte();
    t->LGui.FreeObjetPointe(); // every run is refused
    TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 3}, site);
    EXPECT_EQ(b.Realises, 1);
    EXPECT_EQ(b.Fin, TBilanEssais::Erreur);
    EXPECT_TRUE(Contient("Erreur lors du routage"));
    // The failed trial is neither scored nor saved.
    EXPECT_TRUE(Contient("Essai n° 01: Erreur lors du routage"));
    EXPECT_TRUE(Contient("Taux de reussite maximum: 0%"));
    EXPECT_EQ(b.Meilleur, 0);
    EXPECT_EQ(b.MeilleurFichier, t->NomFichier);
    EXPECT_EQ(sauves.size(), 1u);

    // Without the original copy no trial replaces the document's tracks.
    Carte();
    t->LSeg.Add(NouveauSegment({0, 0}, {254, 0}));
    site.Sauver = [](std::string&) { return false; };
    b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 3}, site);
    EXPECT_EQ(b.Realises, 0);
    EXPECT_EQ(b.Fin, TBilanEssais::Sauvegarde);
    EXPECT_EQ(t->LSeg.Count(), 1);
}

// A trial whose file cannot be written is a failed trial: its line says
// why, it is never the best, the series stops and says why, and the
// document is left for the caller to give back.
TEST_F(EssaisRoutage, UnEssaiQuiNePeutEtreEcritEstUnEchec)
{
    const std::string raison = "Impossible d'écrire le fichier X : le disque est plein";
    for (const int echec : {1, 2}) {
        SCOPED_TRACE(echec);
        Carte();
        journal.Lignes.clear();
        sauves.clear();
        site.Sauver = [&](std::string& r) {
            sauves.push_back(t->NomFichier);
            if (sauves.size() == size_t(echec) + 1) {
                r = raison;
                return false;
            }
            return true;
        };
        std::vector<std::string> apres;
        site.ApresEssai = [&](const std::string& f) { apres.push_back(f); };
        const TBilanEssais b = LancerEssais(*t, TParamRoutage{}, TOptionsEssais{true, 3}, site);
        const std::string base = (env.home / "carte").string();
        EXPECT_EQ(b.Realises, echec);
        EXPECT_EQ(b.Fin, TBilanEssais::Sauvegarde);
        EXPECT_EQ(sauves.size(), size_t(echec) + 1);
        EXPECT_EQ(apres.size(), size_t(echec) - 1);
        const std::string ligne = "Essai n° 0" + std::to_string(echec) + ": ";
        EXPECT_TRUE(Contient(ligne + raison));
        EXPECT_FALSE(Contient(ligne + "0/4-->100%"));
        EXPECT_TRUE(Contient("Erreur lors de l'enregistrement de l'essai"));
        EXPECT_FALSE(Contient("Nombre d'essais demandés terminés"));
        EXPECT_TRUE(Contient("Nb d'essais réalisés: " + std::to_string(echec)));
        if (echec == 1) {
            EXPECT_EQ(b.Meilleur, 0);
            EXPECT_EQ(b.MeilleurFichier, base + ".pv5");
            EXPECT_TRUE(Contient("Taux de reussite maximum: 0%"));
        } else {
            EXPECT_EQ(b.Meilleur, 1);
            EXPECT_EQ(b.MeilleurFichier, base + " [Essai 01].pv5");
            EXPECT_TRUE(Contient("Taux de reussite maximum: Essai n° 1, 100%"));
        }
        EXPECT_EQ(t->NomFichier, base + ".pv5");
        EXPECT_FALSE(progression.Visible);
    }
}

TEST(FichiersEssais, Noms)
{
    EXPECT_EQ(FichierOriginal("/a/b/carte.pv5"), "/a/b/carte ORIGINAL.PV5");
    EXPECT_EQ(FichierEssai("/a/b/carte.pv5", 7), "/a/b/carte [Essai 07].pv5");
    EXPECT_EQ(FichierEssai("/a/b/carte.pv5", 12), "/a/b/carte [Essai 12].pv5");
    EXPECT_EQ(FichierEssai("/a/b/carte.pv5", 500), "/a/b/carte [Essai 500].pv5");
}

} // namespace
