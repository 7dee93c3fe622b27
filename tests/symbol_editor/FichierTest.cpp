// The files of a symbol window: opening and saving back the same bytes, the
// ordered questions before a save, the clean-up of zero-length segments,
// failed reads and writes, and the guards of the property commands.
#include <functional>
#include <sys/stat.h>

#include "Support.h"
#include "support/AutresSortes.h"
#include "support/BoiteCurseur.h"
#include "primitives/Contour.h"

namespace {

using essai::Donnees;
using essai::Lire;
using essai::SansVersion;
using platform::ReponseMessage;

// Adds nothing to the window fixture. The tests share one pattern: open a file, mark it modified
// with FichierSale, save through the menu command, then read the questions asked from boite and
// the bytes from disk.
class Fichier : public essai::TestFenetreKG {};

TEST_F(Fichier, OuvrirPuisSauverRedonneLesMemesOctets)
{
    for (const char* nom : {"Essai/toutes_sortes.kmg", "Essai/croix.kmg", "Essai/liste.kmg"}) {
        // Works on a copy, so the save can't touch the reference file that the result is compared
        // with below.
        TChild& w = Ouvrir(Copie(nom));
        EXPECT_FALSE(w.SansTitre());
        EXPECT_FALSE(w.Modifie());
        EXPECT_EQ(cadre.recents.back(), w.Chemin());
        boite.messages.clear();
        boite.reponseParDefaut = ReponseMessage::Oui;
        // Marks the document modified without changing its content, so the save has a reason to
        // write and the bytes must still come out the same.
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver()) << nom;
        EXPECT_FALSE(w.Modifie());
        // The library "Essai" and the name keep their case.
        EXPECT_EQ(w.Sym().Divers.Path, "Essai");
        EXPECT_EQ(SansVersion(Lire(w.Chemin())), SansVersion(Lire(Donnees(nom)))) << nom;
    }
}

// Every symbol a fresh install holds, opened in the window and saved: no
// question asked, the same bytes back, the library named as its folder.
TEST_F(Fichier, ChaqueSymboleLivreSeResauveALIdentique)
{
    // Climbs two levels from the test data folder to reach the library that ships with the
    // programs.
    const std::filesystem::path livree =
        std::filesystem::path(SUITE_TEST_DATA).parent_path().parent_path() / "data/bibliotheque/sym_electronic";
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(livree)) {
        if (!e.is_regular_file())
            continue;
        SCOPED_TRACE(e.path().string());
        // Keeps the path below the library root, because the symbol's library name is expected to
        // be that of the folder holding the file.
        const std::filesystem::path copie = env.home / std::filesystem::relative(e.path(), livree);
        std::filesystem::create_directories(copie.parent_path());
        std::filesystem::copy_file(e.path(), copie, std::filesystem::copy_options::overwrite_existing);
        TChild& w = Ouvrir(copie.string());
        EXPECT_FALSE(w.Modifie());
        EXPECT_EQ(w.Sym().Divers.Path, copie.parent_path().filename().string());
        boite.messages.clear();
        boite.reponseParDefaut = ReponseMessage::Oui;
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver());
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{}) << "no question for a shipped symbol";
        EXPECT_EQ(SansVersion(Lire(copie.string())), SansVersion(Lire(e.path().string())));
        ++n;
    }
    // Guards against a loop that passes because it found nothing. Adding or removing a shipped
    // symbol means changing this number.
    EXPECT_EQ(n, 11);
}

// Each pass refuses one question later than the one before. A refusal must stop the save at once:
// no later question, no file, and the document still modified.
TEST_F(Fichier, NouveauSymboleLesTroisQuestionsDansLOrdreEtNonNEcritRien)
{
    TChild& w = Ouvrir("Symbole 0", mcNouveau);
    EXPECT_TRUE(w.SansTitre());
    const std::string chemin = (env.home / "vide.kmg").string();
    int demandes = 0;
    w.ChoisirFichierSauvegarde = [&](const std::string& dossier, const std::string& nom) {
        ++demandes;
        EXPECT_EQ(dossier, OptionDossier.RepSym1);
        EXPECT_EQ(nom, "Symbole 0");
        return chemin;
    };
    const std::vector<std::string> questions = {"L'origine du symbole n'a pas été positionnée.\n\nPoursuivre  ?",
                                                "L'abréviation du symbole n'est pas définie.\n\nPoursuivre  ?",
                                                "Ce symbole ne comporte aucune broche.\n\nPoursuivre  ?"};
    // For non = 2 the queue holds Oui, Oui, Non, so all three questions appear and the last one
    // stops the save. Each pass uses up its whole queue, so no answer spills into the next.
    for (size_t non = 0; non < questions.size(); ++non) {
        boite.messages.clear();
        for (size_t i = 0; i < non; ++i)
            boite.reponses.push_back(ReponseMessage::Oui);
        boite.reponses.push_back(ReponseMessage::Non);
        w.FichierSale();
        EXPECT_FALSE(w.MenuFichierSauver());
        EXPECT_EQ(boite.Textes(), std::vector<std::string>(questions.begin(), questions.begin() + non + 1));
        EXPECT_FALSE(std::filesystem::exists(chemin));
        EXPECT_TRUE(w.Modifie());
    }
    // The file name is asked for before the questions and kept even when one is refused, so the
    // three later saves don't ask again.
    EXPECT_EQ(demandes, 1) << "titled from the first save-as on, whatever the answers";
    boite.messages.clear();
    boite.reponseParDefaut = ReponseMessage::Oui;
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes(), questions);
    EXPECT_TRUE(std::filesystem::exists(chemin));
    EXPECT_FALSE(w.SansTitre());
}

TEST_F(Fichier, ChaqueQuestionASaCondition)
{
    TChild& w = Ouvrir((env.home / "q.kmg").string(), mcNouveau);
    // With a title the save goes straight to the window's path; an untitled window would ask for a
    // file name first.
    w.SetSansTitre(false);
    TSymbole& s = w.Sym();
    // An origin and an abbreviation are given so that their two questions stay silent and only the
    // conditions tested here speak.
    s.Origine = {0, 0};
    s.Divers.Designator = "U";
    // A digital probe without pins passes the probe question, not the pin one.
    s.Divers.Special = sSondeD;
    boite.reponseParDefaut = ReponseMessage::Oui;
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Ce symbole ne comporte aucune broche.\n\nPoursuivre  ?"});

    // Two pins share the number 3 for the duplicate question. The second then loses its length and
    // the third its electrical type, so that one symbol raises each of the remaining questions.
    for (const char* num : {"3", "7", "3"}) {
        auto* b = new TBroche;
        b->Num = num;
        b->TypeE = sondeD;
        b->Long = 100;
        s.LBr.Add(b);
    }
    s.Broche(1)->Long = 0;
    s.Broche(2)->TypeE = eNone;
    // The two names differ only in the case of the first letter and must count as the same linked
    // symbol.
    for (const char* nom : {"contact", "Contact"}) {
        auto* r = new TRefCroise;
        r->Fichier = {"relais", nom};
        s.LRe.Add(r);
    }
    boite.messages.clear();
    EXPECT_TRUE(w.MenuFichierSauver());
    const auto t = boite.Textes();
    // The indexes below also fix the order of the questions, so a new check in the save shifts
    // those that follow it.
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0], "Ce symbole comporte 2 broches de même numéro.\n( 3 )\n\nPoursuivre  ?");
    auto commence = [](const std::string& t, const std::string& debut) { return t.rfind(debut, 0) == 0; };
    EXPECT_TRUE(commence(t[1], "Certaines broches sont de longueurs nulles.")) << t[1];
    EXPECT_TRUE(commence(t[2], "Ce symbole comporte des symboles liés,\nmais l'origine du tableau")) << t[2];
    EXPECT_TRUE(commence(t[3], "Ce symbole comporte des broches dont le type électrique")) << t[3];
    EXPECT_TRUE(commence(t[4], "Ce symbole est une sonde logique mais")) << t[4];
    EXPECT_NE(t[5].find("Plusieurs fois le même symbole"), std::string::npos);
}

TEST_F(Fichier, LesSegmentsDeLongueurNulleDisparaissentALaSauvegarde)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    TSymbole& s = w.Sym();
    const int avant = s.LCo.Count();
    s.LCo.Add(new TContour({100, 100}, {100, 100}, 0));
    s.LCo.Add(new TContour({300, 100}, {300, 100}, 0));
    boite.reponseParDefaut = ReponseMessage::Oui;
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(boite.Textes().back(), "Suppression de 2 contour(s) de longueur nulle.");
    // The clean-up acts on the open symbol, not just on what is written: the two added segments
    // are gone from the list, and the file matches the original again.
    EXPECT_EQ(s.LCo.Count(), avant);
    EXPECT_EQ(SansVersion(Lire(w.Chemin())), SansVersion(Lire(Donnees("Essai/croix.kmg"))));

    // During a drag the save is refused before anything is freed.
    w.Modes.Mode = 15;
    // The state of a drag is set by hand, with no mouse event behind it, so it also has to be
    // cleared by hand at the end: no release will do it.
    w.Modes.OperationOuverte = true;
    s.LCo.Add(new TContour({100, 100}, {100, 100}, 0));
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(DernierStatut(), "Terminer l'opération en cours");
    // The zero-length segment is still in the list. The refusal must come before the clean-up,
    // since a drag may hold a pointer to a segment that the clean-up would free.
    EXPECT_EQ(s.LCo.Count(), avant + 1);
    w.Modes.OperationOuverte = false;
}

TEST_F(Fichier, UneEcritureImpossibleGardeLAncienFichierEtLaModification)
{
    const std::filesystem::path dossier = env.home / "Essai";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "croix.kmg").string();
    std::filesystem::copy_file(Donnees("Essai/croix.kmg"), chemin);
    TChild& w = Ouvrir(chemin);
    // Moves the symbol so that its content really differs from the file; otherwise an overwritten
    // file would look the same as a kept one.
    w.Sym().Deplacer({100, 0});
    w.FichierSale();
    // Root isn't stopped by permission bits, so the failure is made another way: a directory takes
    // the file's name, and no file can be opened or renamed onto it. Other users get a folder
    // without write permission. In both cases garde names the file that must survive.
    const bool root = ::geteuid() == 0;
    std::string garde = chemin;
    if (root) {
        std::filesystem::remove(chemin);
        std::filesystem::create_directory(chemin);
        garde = chemin + "/garde.kmg";
        std::filesystem::copy_file(Donnees("Essai/croix.kmg"), garde);
    } else {
        ::chmod(dossier.c_str(), 0500);
    }
    boite.reponseParDefaut = ReponseMessage::Oui;
    // The result is kept and checked only after the permissions are restored, so a failed check
    // can't leave behind a folder that the clean-up is unable to empty.
    const bool ecrit = w.MenuFichierSauver();
    ::chmod(dossier.c_str(), 0700);
    EXPECT_FALSE(ecrit);
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(cadre.sauver);
    EXPECT_EQ(Lire(garde), Lire(Donnees("Essai/croix.kmg")));
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_NE(boite.messages.back().texte.find(chemin), std::string::npos);
    EXPECT_EQ(cadre.recents.size(), 1u) << "only the opening listed it";
}

TEST_F(Fichier, UnFichierIllisibleOuAbsent)
{
    const std::filesystem::path chemin = env.home / "mauvais.kmg";
    {
        std::string texte = Lire(Donnees("Essai/croix.kmg"));
        // The reference point's x is no number.
        const size_t p = texte.find("\xA4#Autre\xA4\r\n");
        ASSERT_NE(p, std::string::npos);
        // The section marker is 10 bytes long: two 0xA4 bytes, the six characters of #Autre, and
        // the line end. The letter therefore lands at the very start of the next line.
        texte.insert(p + 10, "x");
        std::ofstream(chemin, std::ios::binary) << texte;
    }
    const std::string avant = Lire(chemin.string());
    TChild& w = Ouvrir(chemin.string());
    ASSERT_EQ(boite.messages.size(), 1u);
    const std::string& m = boite.messages[0].texte;
    EXPECT_NE(m.find("mauvais.kmg"), std::string::npos) << m;
    EXPECT_NE(m.find("ligne"), std::string::npos) << m;
    // An unreadable file leaves an empty, untitled window that is not listed among the recent
    // files. Without a title, a save can't write that empty symbol over the damaged file.
    EXPECT_TRUE(w.SansTitre());
    EXPECT_TRUE(cadre.recents.empty());
    EXPECT_EQ(w.Sym().LBr.Count(), 0);
    // The chooser gives no name, as when the user cancels, so the save stops there and the damaged
    // file keeps its bytes.
    w.ChoisirFichierSauvegarde = [](const std::string&, const std::string&) { return std::string(); };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(Lire(chemin.string()), avant);

    boite.messages.clear();
    const std::string absent = (env.home / "absent.kmg").string();
    TChild& a = Ouvrir(absent);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Le fichier: " + absent + "\n" + "est introuvable."});
    EXPECT_EQ(a.Chemin(), absent);
    // Unlike an unreadable file, a missing one leaves the window titled with the path asked for:
    // there is no content at that path to lose. It still isn't added to the recent files.
    EXPECT_FALSE(a.SansTitre());
    EXPECT_TRUE(cadre.recents.empty());
}

// A symbol file cut short still reads, but saving it under its own name
// would replace it with less than it held: the window warns and asks for a
// name, and the cut file stays as it was.
TEST_F(Fichier, UnFichierCoupeSOuvreSansTitreEtNeSeRemplacePas)
{
    const std::string complet = Lire(Donnees("Essai/croix.kmg"));
    // Each cut falls just before a section marker, so the lines that remain are whole. The
    // outline's four segments come before the pins: the first cut loses both pins, the other two
    // keep them.
    const struct {
        const char* avant; // the file stops just before this section
        int broches;
    } coupes[] = {{"\xA4#Broche\xA4", 0}, {"\xA4#RefCroise\xA4", 2}, {"\xA4#FIN\xA4", 2}};
    for (const auto& c : coupes) {
        const size_t p = complet.find(c.avant);
        ASSERT_NE(p, std::string::npos) << c.avant;
        const std::string chemin = (env.home / "coupé.kmg").string();
        // The same path serves all three passes, so the file is truncated before each new version
        // is written.
        std::ofstream(chemin, std::ios::binary | std::ios::trunc) << complet.substr(0, p);
        const std::string contenu = Lire(chemin);
        boite.messages.clear();
        TChild& w = Ouvrir(chemin);
        ASSERT_EQ(boite.messages.size(), 1u) << c.avant;
        EXPECT_EQ(boite.messages[0].texte.rfind("Le fichier " + chemin + " semble incomplet", 0), 0u)
            << boite.messages[0].texte;
        EXPECT_TRUE(w.SansTitre()) << c.avant;
        EXPECT_EQ(w.Sym().LCo.Count(), 4) << "what the file holds is there";
        EXPECT_EQ(w.Sym().LBr.Count(), c.broches) << c.avant;

        const std::string choisi = (env.home / "réparé.kmg").string();
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return choisi; };
        boite.reponseParDefaut = ReponseMessage::Oui;
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver()) << c.avant;
        EXPECT_EQ(Lire(chemin), contenu) << c.avant;
        // The end marker shows that the file written under the new name is complete, even though
        // it was built from a cut one.
        EXPECT_TRUE(Lire(choisi).ends_with("\r\n\xA4#FIN\xA4\r\n")) << c.avant;
        EXPECT_FALSE(w.SansTitre());
    }
    // The whole file says nothing.
    boite.messages.clear();
    // The counterpart: the same symbol with its end marker opens titled and without a message, so
    // the warning depends on the cut alone.
    EXPECT_FALSE(Ouvrir(Copie("Essai/croix.kmg")).SansTitre());
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Fichier, FermerModifieEtAnnulerGardeLaFenetre)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    // An unmodified window closes without a question. The first message checked below is the one
    // raised after the change, which also confirms this silence.
    EXPECT_TRUE(w.FermetureAcceptee());
    w.FichierSale();
    boite.reponses = {ReponseMessage::Annuler};
    EXPECT_FALSE(w.FermetureAcceptee());
    EXPECT_EQ(boite.messages[0].texte,
              "Le fichier " + w.Chemin() + " à été modifié, mais pas sauvé.\n\nCe fichier doit il être sauvé ?\n");
    // Annuler neither saves nor discards: the window stays open with its change pending.
    EXPECT_TRUE(w.Modifie());
}

TEST_F(Fichier, LesGardesDesCommandesDeProprietes)
{
    TChild& w = Ouvrir("Symbole 0", mcNouveau);
    EXPECT_FALSE(w.Btn_EditerBr());
    EXPECT_FALSE(w.Btn_Porte());
    // Twenty-one pins are one more than a gate may have. The earlier refusals came from the empty
    // symbol; now editing the pins is allowed, and the gate command fails on its limit instead.
    for (int i = 0; i < 21; ++i) {
        auto* b = new TBroche;
        b->Num = std::to_string(i + 1);
        w.Sym().LBr.Add(b);
    }
    EXPECT_TRUE(w.Btn_EditerBr());
    EXPECT_FALSE(w.Btn_Porte());
    // Three messages for four commands: the one that succeeded said nothing.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Ce symbole ne comporte aucune broche.",
                                                        "Il n'y a pas de broche non alimentation.\n\nOpération "
                                                        "impossible.",
                                                        "Une porte ne peut avoir plus de 20 broches."}));
    // A hidden field is made invisible without a dialog.
    w.Sym().Champ[2].Visible = true;
    w.Btn_Champ(2, true);
    EXPECT_FALSE(w.Sym().Champ[2].Visible);
    EXPECT_TRUE(w.Modifie());
}


// A box that waits for a click shows under the arrow, not the hourglass of
// the reading or writing that failed (the questions before the save
// included), and the hourglass is gone after it.
TEST_F(Fichier, LesBoitesDEchecSAffichentSansLeSablier)
{
    const std::filesystem::path dossier = env.home / "sablier";
    std::filesystem::create_directories(dossier);
    const std::string abime = (dossier / "abime.kmg").string();
    {
        std::string texte = Lire(Donnees("Essai/croix.kmg"));
        // The reference point's x is no number.
        texte.insert(texte.find("\xA4#Autre\xA4\r\n") + 10, "x");
        std::ofstream(abime, std::ios::binary) << texte;
    }
    // Each case is a label and an action that must end in a failure box: one fails while reading,
    // the other while writing. The actions capture by reference, so they can only be run inside
    // this test.
    const std::vector<essai::TCasSablier> cas{
        {"fichier abîmé ouvert", [&] { Ouvrir(abime); }},
        {"sauver sur un dossier", [&] {
             const std::string chemin = (dossier / "bon.kmg").string();
             std::filesystem::copy_file(Donnees("Essai/croix.kmg"), chemin);
             // The file is sound when opened. Only afterwards does a directory take its place, so
             // the failure comes from the save and not from the reading.
             TChild& w = Ouvrir(chemin);
             w.FichierSale();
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
    // Run by both helpers on each file they prepare: the reading is refused, the window is left
    // untitled, and no pin from the file gets into the symbol.
    auto refuse = [&](const std::string& chemin) {
        TChild& w = Ouvrir(chemin);
        EXPECT_TRUE(w.LectureRefusee());
        EXPECT_TRUE(w.SansTitre());
        EXPECT_EQ(w.Sym().LBr.Count(), 0);
    };
    essai::AutresSortesRefusees(".kmg", env.home, boite, refuse);
    // A cut in the middle of a line is treated more strictly than one between two sections: there
    // the symbol opened with what it still held, here the whole reading is refused.
    essai::LigneCoupeeSignalee(Donnees("Essai/croix.kmg"), "Valeur\xB7", (env.home / "coupé.kmg").string(), boite, refuse);
}

} // namespace
