// The files of a footprint window: opening, the ordered questions before a
// save, the clean-up of zero-length segments, failed reads and writes, and
// the shipped library saved back unchanged.
#include <functional>
#include <sys/stat.h>

#include "Support.h"
#include "support/AutresSortes.h"
#include "support/BoiteCurseur.h"
#include "layout/model/Pastille.h"

namespace {

using essai::Donnees;
using essai::Lire;
using essai::SansVersion;
using platform::ReponseMessage;

class Fichier : public essai::TestFenetreRZ {};

TEST_F(Fichier, OuvrirPuisSauverRedonneLesMemesOctets)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    EXPECT_FALSE(w.SansTitre());
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(w.NetPMax, 13) << "highest pad number 12";
    EXPECT_EQ(cadre.recents, std::vector<std::string>{w.Chemin()});
    boite.reponseParDefaut = ReponseMessage::Oui;
    // Marks the window as modified without changing the content, so that the bytes written can be
    // compared with the source.
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_FALSE(w.Modifie());
    // Both sides go through SansVersion(), which leaves the version out of the comparison.
    EXPECT_EQ(SansVersion(Lire(w.Chemin())), SansVersion(Lire(Donnees("essai.cps"))));
}

TEST_F(Fichier, ChaqueEmpreinteLivreeSeResauveALIdentique)
{
    const std::filesystem::path livree = std::filesystem::path(SUITE_TEST_DATA) / "../../data/bibliotheque/riroreraz";
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(livree)) {
        if (!e.is_regular_file())
            continue;
        // The copies all land in one folder under their bare names. Two subfolders may hold the
        // same name, hence the overwriting.
        const std::filesystem::path copie = env.home / e.path().filename();
        std::filesystem::copy_file(e.path(), copie, std::filesystem::copy_options::overwrite_existing);
        TChild& w = Ouvrir(copie.string());
        // Cleared after the opening, so that only what the save asks is counted.
        boite.messages.clear();
        boite.reponseParDefaut = ReponseMessage::Oui;
        ASSERT_TRUE(w.MenuFichierSauver()) << e.path();
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{}) << e.path() << ": no question for a shipped footprint";
        EXPECT_EQ(SansVersion(Lire(copie.string())), SansVersion(Lire(e.path().string()))) << e.path();
        ++n;
    }
    // Without this count an empty folder would pass, as the loop would check nothing.
    EXPECT_EQ(n, 24);
}

TEST_F(Fichier, NouvelleEmpreinteDemandeUnNomEtAnnulerLaLaisseOuverte)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    EXPECT_TRUE(w.SansTitre());
    // NetPMax is one more than the highest pad number, hence 1 when there is no pad.
    EXPECT_EQ(w.NetPMax, 1);
    int demandes = 0;
    // Replaces the file chooser. It checks the folder and name proposed, and its empty answer
    // means that the user cancelled.
    w.ChoisirFichierSauvegarde = [&](const std::string& dossier, const std::string& nom) {
        ++demandes;
        EXPECT_EQ(dossier, OptionDossier.PV_RepEmp1);
        EXPECT_EQ(nom, "Riroreraz 0");
        return std::string();
    };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(demandes, 1);
    // Cancelling must leave the window as it was: modified, untitled and under its first name.
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(w.SansTitre());
    EXPECT_EQ(w.Chemin(), "Riroreraz 0");
}

TEST_F(Fichier, LesTroisQuestionsDansLOrdreEtNonNEcritRien)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    const std::string chemin = (env.home / "vide.cps").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return chemin; };
    const std::vector<std::string> questions = {"Ce composant ne contient aucune pastille. \n\nPoursuivre  ?",
                                                "L'origine du composant n'est pas positionnée.\n\nPoursuivre  ?",
                                                "L'abréviation du composant n'est pas définie.\n\nPoursuivre  ?"};
    // Each round says No one question later: No, then Yes No, then Yes Yes No. The answers queued
    // match the questions expected, so none is left over for the next round.
    for (size_t non = 0; non < questions.size(); ++non) {
        boite.messages.clear();
        for (size_t i = 0; i < non; ++i)
            boite.reponses.push_back(ReponseMessage::Oui);
        boite.reponses.push_back(ReponseMessage::Non);
        EXPECT_FALSE(w.MenuFichierSauver());
        // The questions up to and including the refused one, and none after it.
        EXPECT_EQ(boite.Textes(), std::vector<std::string>(questions.begin(), questions.begin() + non + 1));
        EXPECT_FALSE(std::filesystem::exists(chemin));
    }
    boite.messages.clear();
    boite.reponseParDefaut = ReponseMessage::Oui;
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes(), questions);
    EXPECT_TRUE(std::filesystem::exists(chemin));
}

TEST_F(Fichier, DoublonsEtTrouTropGrandSontDemandes)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    TComposant& c = w.Com0();
    // The second pad takes the number of the first, and the first gets a drill as wide as 200, so
    // two separate questions are due.
    c.GetPastille(1)->Numero = 1;
    c.GetPastille(0)->DimTP = {200, 200, 0};
    // With No as the only answer, the duplicate question ends the save and the drill is never
    // mentioned. The second attempt says Yes to it and reaches the drill.
    boite.reponseParDefaut = ReponseMessage::Non;
    EXPECT_FALSE(w.MenuFichierSauver());
    ASSERT_EQ(boite.messages.size(), 1u);
    boite.messages.clear();
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Non};
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "Ce composant comporte 2 pastilles de même numéro.\n( 1 )\n\nPoursuivre  ?",
                                  "Ce composant comporte au moins une pastille ( 1 )\ndont le diamètre du trou de "
                                  "perçage est égal ou supérieur aux dimensions X ou Y.\n\nPoursuivre  ?"}));
}

TEST_F(Fichier, LesSegmentsDeLongueurNulleDisparaissentALaSauvegarde)
{
    TChild& w = Ouvrir(Copie("zero.cps"));
    ASSERT_EQ(w.Com0().LCo.Count(), 4);
    boite.reponseParDefaut = ReponseMessage::Oui;
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Suppression de 2 contour(s) de longueur nulle."});
    // The empty segments leave the window's own list as well as the file, which is read back below
    // to check the second half.
    EXPECT_EQ(w.Com0().LCo.Count(), 2);
    TComposant relu;
    relu.LireFichier(w.Chemin());
    EXPECT_EQ(relu.LCo.Count(), 2);
}

TEST_F(Fichier, UneEcritureImpossibleGardeLAncienFichierEtLaModification)
{
    const std::filesystem::path dossier = env.home / "lecture_seule";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "essai.cps").string();
    std::filesystem::copy_file(Donnees("essai.cps"), chemin);
    TChild& w = Ouvrir(chemin);
    w.Com0().Deplacer({254, 0});
    w.FichierSale();
    // A read-only folder stops anyone but root; for root the path becomes a
    // folder, which the written file cannot replace either.
    const bool root = ::geteuid() == 0;
    std::string garde = chemin;
    if (root) {
        std::filesystem::remove(chemin);
        std::filesystem::create_directory(chemin);
        // Under root the original is gone, so another copy inside the folder serves as the content
        // that must survive.
        garde = chemin + "/garde.cps";
        std::filesystem::copy_file(Donnees("essai.cps"), garde);
    } else {
        ::chmod(dossier.c_str(), 0500);
    }
    boite.reponseParDefaut = ReponseMessage::Oui;
    // The result is kept and the folder's rights are restored before the first check, so that a
    // failing check cannot leave a folder that resists deletion.
    const bool ecrit = w.MenuFichierSauver();
    ::chmod(dossier.c_str(), 0700);
    EXPECT_FALSE(ecrit);
    // After a failure the window must still count as modified, and saving must stay available in
    // the frame.
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(cadre.sauver);
    EXPECT_EQ(Lire(garde), Lire(Donnees("essai.cps")));
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_NE(boite.messages.back().texte.find(chemin), std::string::npos);
    EXPECT_EQ(cadre.recents.size(), 1u) << "only the opening listed it";
}

TEST_F(Fichier, UnFichierIlliblePreventEtNEstJamaisEcraseParUnVide)
{
    const std::string chemin = Copie("mauvais.cps");
    TChild& w = Ouvrir(chemin);
    ASSERT_EQ(boite.messages.size(), 1u);
    const std::string& m = boite.messages[0].texte;
    EXPECT_NE(m.find("mauvais.cps"), std::string::npos) << m;
    EXPECT_NE(m.find("ligne 15"), std::string::npos) << m;
    // Being untitled is what protects the file: a save then has to ask for a name and cannot write
    // the empty component over the unreadable original.
    EXPECT_TRUE(w.SansTitre());
    EXPECT_TRUE(cadre.recents.empty());
    EXPECT_EQ(w.Com0().LPa.Count(), 0);
    int demandes = 0;
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        ++demandes;
        return std::string();
    };
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(Lire(chemin), Lire(Donnees("mauvais.cps")));
}

// A footprint file cut short still reads, but saving it under its own name
// would replace it with less than it held: the window warns and asks for a
// name, and the cut file stays as it was.
TEST_F(Fichier, UnFichierCoupeSOuvreSansTitreEtNeSeRemplacePas)
{
    const std::string complet = Lire(Donnees("essai.cps"));
    // The sections come in order, so a later cut leaves more to read. The 4 contours precede the
    // three cuts, whereas the 3 pads are there only when the end mark alone is missing.
    const struct {
        const char* avant; // the file stops just before this section
        int contours, pastilles;
    } coupes[] = {{"\xA4#Arc\xA4", 4, 0}, {"\xA4#Pastille\xA4", 4, 0}, {"\xA4#FIN\xA4", 4, 3}};
    for (const auto& c : coupes) {
        SCOPED_TRACE(c.avant);
        const size_t p = complet.find(c.avant);
        ASSERT_NE(p, std::string::npos);
        const std::string chemin = (env.home / "coupé.cps").string();
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before it is read back. Truncation matters because each round reuses the name.
        std::ofstream(chemin, std::ios::binary | std::ios::trunc) << complet.substr(0, p);
        const std::string contenu = Lire(chemin);
        boite.messages.clear();
        TChild& w = Ouvrir(chemin);
        ASSERT_EQ(boite.messages.size(), 1u);
        // rfind() with position 0 can match only at the start, so this tests how the message
        // begins.
        EXPECT_EQ(boite.messages[0].texte.rfind("Le fichier " + chemin + " semble incomplet", 0), 0u)
            << boite.messages[0].texte;
        EXPECT_TRUE(w.SansTitre());
        EXPECT_EQ(w.Com0().LCo.Count(), c.contours) << "what the file holds is there";
        EXPECT_EQ(w.Com0().LPa.Count(), c.pastilles);

        const std::string choisi = (env.home / "réparé.cps").string();
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return choisi; };
        boite.reponseParDefaut = ReponseMessage::Oui;
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver());
        EXPECT_EQ(Lire(chemin), contenu);
        // The file saved under the new name is complete again, with its end mark, while the cut
        // one keeps its bytes.
        EXPECT_TRUE(Lire(choisi).ends_with("\r\n\xA4#FIN\xA4\r\n"));
        EXPECT_FALSE(w.SansTitre());
    }
    // The whole file says nothing.
    boite.messages.clear();
    EXPECT_FALSE(Ouvrir(Copie("essai.cps")).SansTitre());
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Fichier, UnFichierAbsentEstSignale)
{
    const std::string chemin = (env.home / "absent.cps").string();
    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Le fichier: " + chemin + "\n" + "est introuvable."});
    // The window keeps the path that was asked for, but a missing file must not enter the recent
    // list.
    EXPECT_EQ(w.Chemin(), chemin);
    EXPECT_TRUE(cadre.recents.empty());
}

TEST_F(Fichier, FermerModifieOuiPuisNonALaQuestionGardeLaFenetre)
{
    TChild& w = Ouvrir(Copie("essai.cps"));
    EXPECT_TRUE(w.FermetureAcceptee()) << "unmodified: nothing asked";
    EXPECT_TRUE(boite.messages.empty());
    w.Com0().LPa.FreeObjetPointe();
    w.FichierSale();
    // Yes to saving, then No to a question the save itself asks. The save is abandoned, so the
    // window must refuse to close or the changes would be lost.
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Non};
    EXPECT_FALSE(w.FermetureAcceptee());
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[0].texte, "Le fichier " + w.Chemin() +
                                           " à été modifié, mais pas sauvé.\n\nCe fichier doit il être sauvé ?\n");
    EXPECT_TRUE(w.Modifie());
}


// A box that waits for a click shows under the arrow, not the hourglass of
// the reading or writing that failed (the questions before the save
// included), and the hourglass is gone after it.
TEST_F(Fichier, LesBoitesDEchecSAffichentSansLeSablier)
{
    const std::filesystem::path dossier = env.home / "sablier";
    std::filesystem::create_directories(dossier);
    const std::string abime = (dossier / "abime.cps").string();
    {
        const std::string texte = Lire(Donnees("mauvais.cps"));
        // Written through a temporary stream, so the file is closed before the first case opens
        // it.
        std::ofstream(abime, std::ios::binary) << texte;
    }
    const std::vector<essai::TCasSablier> cas{
        {"fichier abîmé ouvert", [&] { Ouvrir(abime); }},
        {"sauver sur un dossier", [&] {
             const std::string chemin = (dossier / "bon.cps").string();
             std::filesystem::copy_file(Donnees("essai.cps"), chemin);
             TChild& w = Ouvrir(chemin);
             w.FichierSale();
             // A folder takes the file's place once the window is open. The reading has succeeded
             // by then and only the writing fails.
             std::filesystem::remove(chemin);
             std::filesystem::create_directory(chemin);
             EXPECT_FALSE(w.MenuFichierSauver());
         }}};
    essai::BoitesSansSablier(cas, 0);
}

// A document of another kind of the suite under this program's extension is
// refused with what it is, and a file cut in the middle of a line says which
// line lacks what; no window stands for either.
TEST_F(Fichier, UnFichierDUneAutreSorteOuCoupeEstRefuseEtLaisseIntact)
{
    // Shared by the two helpers below, which supply the paths: whatever the reason for the
    // refusal, the window has to be untitled and without pads.
    auto refuse = [&](const std::string& chemin) {
        TChild& w = Ouvrir(chemin);
        EXPECT_TRUE(w.LectureRefusee());
        EXPECT_TRUE(w.SansTitre());
        EXPECT_EQ(w.Com0().LPa.Count(), 0);
    };
    essai::AutresSortesRefusees(".cps", env.home, boite, refuse);
    essai::LigneCoupeeSignalee(Donnees("essai.cps"), "R?\xB7", (env.home / "coupé.cps").string(), boite, refuse);
}

} // namespace
