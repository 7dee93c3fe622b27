// Files of the schematic window: reading and writing the same bytes, the
// numbered backups and copy 0, Save As, the ".bak" question, the close
// question and a file that fails to read.
#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include "Support.h"
#include "support/AutresSortes.h"
#include "foundation/Backup.h"
#include "foundation/Journal.h"
#include "platform/BoiteMessage.h"
#include "support/BoiteCurseur.h"

using namespace essai_dr;
using platform::ReponseMessage;

namespace {

class Fichier : public TestFenetre {};

bool Existe(const std::string& p)
{
    return std::filesystem::exists(p);
}

} // namespace

TEST_F(Fichier, OuvrirPuisSauverDonneLesMemesOctets)
{
    for (const char* nom : {"un_folio.dr5", "plusieurs_folios.dr5"}) {
        SCOPED_TRACE(nom);
        const std::string chemin = Copie(nom);
        TChild& w = Ouvrir(chemin);
        EXPECT_FALSE(w.SansTitre());
        EXPECT_FALSE(w.Modifie());
        ASSERT_TRUE(w.MenuFichierSauver());
        EXPECT_FALSE(w.Modifie());
        EXPECT_EQ(SansVersion(Lire(chemin)), SansVersion(Lire(Donnees(nom))));
        EXPECT_EQ(cadre.recents.back(), chemin);
    }
}

TEST_F(Fichier, TroisSauvegardesLaissentTroisCopiesLaZeroEnDernier)
{
    Option.Bak.Creer = true;
    Option.Bak.Nombre = 3;
    const std::string chemin = Copie("un_folio.dr5");
    TChild& w = Ouvrir(chemin);
    auto copie = [&](int n) { return CheminFichierBackup(chemin, "dr5", n); };
    for (int i = 0; i < 3; ++i) {
        w.Sch().Dive.Origine = {1000 + 100 * i, 400};
        ASSERT_TRUE(w.MenuFichierSauver());
    }
    EXPECT_TRUE(Existe(copie(0)));
    EXPECT_TRUE(Existe(copie(1)));
    EXPECT_TRUE(Existe(copie(2)));
    EXPECT_FALSE(Existe(copie(3)));
    EXPECT_NE(Lire(copie(0)).find("1200\xB7" "400\xB7"), std::string::npos);
    EXPECT_EQ(SansVersion(Lire(copie(0))), SansVersion(Lire(chemin)));

    // Without the numbered series only copy 0 is kept.
    const std::string autre = Copie("un_folio.dr5", "autre.dr5");
    Option.Bak.Creer = false;
    TChild w2(&cadre, true, "", autre, mcOuvrir);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w2.MenuFichierSauver());
    EXPECT_TRUE(Existe(CheminFichierBackup(autre, "dr5", 0)));
    EXPECT_FALSE(Existe(CheminFichierBackup(autre, "dr5", 1)));
}

// The copies of a private schematic are private: each copy of the series,
// shifted or new, has the document's permissions and group, whatever the
// older copies had.
TEST_F(Fichier, LesCopiesOntLesDroitsEtLeGroupeDuSchema)
{
    const bool administrateur = ::geteuid() == 0;
    Option.Bak.Creer = true;
    Option.Bak.Nombre = 3;
    for (const mode_t mode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        const std::string chemin = Copie("un_folio.dr5");
        auto copie = [&](int n) { return CheminFichierBackup(chemin, "dr5", n); };
        ASSERT_EQ(::chmod(chemin.c_str(), mode), 0);
        if (administrateur) {
            ASSERT_EQ(::chown(chemin.c_str(), uid_t(-1), 8765), 0);
        }
        for (int n : {0, 1}) {
            essai::EcrireTout(copie(n), "ancienne copie");
            ASSERT_EQ(::chmod(copie(n).c_str(), 0644), 0);
        }
        TChild& w = Ouvrir(chemin);
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver());
        for (int n : {0, 1, 2}) {
            struct stat st {};
            ASSERT_EQ(::stat(copie(n).c_str(), &st), 0) << n;
            EXPECT_EQ(st.st_mode & 07777, mode) << n;
            if (administrateur) {
                EXPECT_EQ(st.st_gid, 8765u) << n;
            }
        }
        EXPECT_EQ(SansVersion(Lire(copie(0))), SansVersion(Lire(chemin)));
        fenetre.reset();
    }
}

TEST_F(Fichier, UnDocumentSansTitreDemandeUnNom)
{
    TChild& w = Ouvrir("Schéma 0", mcNouveau);
    EXPECT_TRUE(w.SansTitre());
    ASSERT_EQ(w.Sch().ListFo.Count(), 1);
    EXPECT_EQ(w.Sch().ListFo.Folio(0)->Nom, "Feuille 1");

    // Cancelled: nothing is written, not even copy 0.
    int demandes = 0;
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int filtre) {
        ++demandes;
        EXPECT_EQ(filtre, 1);
        return std::string();
    };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(w.Modifie());
    EXPECT_FALSE(Existe((env.home / "Schéma 0-0-dr5.bak").string()));
    EXPECT_FALSE(Existe(OptionDossier.DR_RepSch + "Schéma 0"));

    // A name typed without extension takes the filter's.
    const std::string choisi = (env.home / "nouveau").string();
    w.ChoisirFichierSauvegarde = [&](const std::string& dossier, const std::string&, int) {
        EXPECT_EQ(dossier, OptionDossier.DR_RepSch);
        return choisi;
    };
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_TRUE(Existe(choisi + ".dr5"));
    EXPECT_TRUE(Existe((env.home / "nouveau-0-dr5.bak").string()));
    EXPECT_FALSE(w.SansTitre());
    EXPECT_EQ(w.Chemin(), choisi + ".dr5");
}

TEST_F(Fichier, UnModeleRecoitLExtensionDm5)
{
    TChild& w = Ouvrir("Modèle 0", mcNouveauModele);
    EXPECT_EQ(w.TypeDuFichier, tfModele);
    w.ChoisirFichierSauvegarde = [&](const std::string& dossier, const std::string&, int filtre) {
        EXPECT_EQ(filtre, 2);
        EXPECT_EQ(dossier, OptionDossier.DR_RepMod);
        return (env.home / "gabarit").string();
    };
    ASSERT_TRUE(w.MenuFichierSauverSous());
    EXPECT_TRUE(Existe((env.home / "gabarit.dm5").string()));
}

TEST_F(Fichier, UnBakOuvertEnModele5PoseLaQuestionBak)
{
    const std::string chemin = Copie("un_folio.dr5", "copie-0-dr5.bak");
    const std::string avant = Lire(chemin);
    TChild& w = Ouvrir(chemin, mcOuvrirModele);
    EXPECT_EQ(w.TypeDuFichier, tfModele);
    EXPECT_FALSE(w.SansTitre());
    boite.reponses = {ReponseMessage::Non};
    EXPECT_FALSE(w.MenuFichierSauver());
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Vous sauvegarder un fichier de sauvegarde BAK.\n\nIl est conseillé de ne pas modifier ce fichier BAK "
              "initial\net de sauvegarder vos modifications dans un autre fichier.\n( Menu Fichier - Sauvegarder "
              "sous )\n\nPoursuivre  ?");
    EXPECT_EQ(Lire(chemin), avant);
}

TEST_F(Fichier, QuestionDeFermeture)
{
    const std::string chemin = Copie("un_folio.dr5");
    TChild& w = Ouvrir(chemin);
    w.FichierSale();
    const std::string question = "Le fichier " + chemin + " a été modifié, mais pas sauvé.\n\nSauver ce fichier ?";

    boite.reponses = {ReponseMessage::Annuler};
    EXPECT_FALSE(w.FermetureAcceptee());
    EXPECT_EQ(boite.messages.back().texte, question);

    // Yes, then a cancelled Save As (the document is untitled): the window
    // and its changes stay.
    w.SetSansTitre(true);
    w.ChoisirFichierSauvegarde = [](const std::string&, const std::string&, int) { return std::string(); };
    boite.reponses = {ReponseMessage::Oui};
    EXPECT_FALSE(w.FermetureAcceptee());
    EXPECT_TRUE(w.Modifie());

    boite.reponses = {ReponseMessage::Non};
    EXPECT_TRUE(w.FermetureAcceptee());
}

TEST_F(Fichier, UnFichierIlliseLaisseLaFenetreSansTitre)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    const std::string bon = "2000\xB7" "2000\xB7";
    const size_t p = contenu.find(bon);
    ASSERT_NE(p, std::string::npos);
    contenu.replace(p, bon.size(), "20x0\xB7" "2000\xB7");
    const std::string chemin = (env.home / "abime.dr5").string();
    std::ofstream(chemin, std::ios::binary) << contenu;

    TChild& w = Ouvrir(chemin);
    ASSERT_FALSE(boite.messages.empty());
    const std::string& erreur = boite.messages.front().texte;
    EXPECT_NE(erreur.find("abime.dr5"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("ligne"), std::string::npos) << erreur;
    EXPECT_TRUE(w.SansTitre());
    EXPECT_TRUE(cadre.recents.empty());
    EXPECT_EQ(w.Sch().ListS.Count(), 0);

    int demandes = 0;
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) {
        ++demandes;
        return std::string();
    };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(Lire(chemin), contenu);
}

TEST_F(Fichier, UnFichierCoupeSOuvreAvertiEtSansNom)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    contenu.resize(contenu.rfind("\xA4#FIN\xA4")); // its last line gone
    const std::string chemin = (env.home / "coupe.dr5").string();
    std::ofstream(chemin, std::ios::binary) << contenu;

    TChild& w = Ouvrir(chemin);
    EXPECT_GT(w.Sch().ListS.Count(), 0); // what the file holds is there
    int avertissements = 0;
    for (const auto& a : sink.appels)
        if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) {
            ++avertissements;
            EXPECT_EQ(a.texte.rfind("Le fichier " + chemin + " semble incomplet", 0), 0u) << a.texte;
        }
    EXPECT_EQ(avertissements, 1);
    EXPECT_TRUE(w.SansTitre());

    // A save asks for a name and leaves the cut file as it was.
    const std::string choisi = (env.home / "repare.dr5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return choisi; };
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(Lire(chemin), contenu);
    EXPECT_FALSE(w.SansTitre());
    EXPECT_TRUE(Lire(choisi).ends_with("\r\n\xA4#FIN\xA4\r\n"));
}

TEST_F(Fichier, FichierAssocie)
{
    const std::string chemin = Copie("un_folio.dr5");
    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(w.FichierAssocie(".cir"), (env.home / "un_folio.cir").string());
    TChild nouveau(&cadre, false, "", "Schéma 3", mcNouveau);
    EXPECT_EQ(nouveau.FichierAssocie(".cir"), OptionDossier.DR_RepSch + "Schéma 3.cir");
}

// Mail sends only what was just written: nothing after a cancelled Save As,
// the saved file itself otherwise.
TEST_F(Fichier, LEnvoiParMailSuitUneSauvegardeReussie)
{
    const auto trace = env.racine / "xdg-email.txt";
    env.Programme("xdg-email", "printf '%s\\n' \"$@\" > '" + trace.string() + "'");
    TChild& w = Ouvrir("Schéma 0", mcNouveau);
    w.ChoisirFichierSauvegarde = [](const std::string&, const std::string&, int) { return std::string(); };
    w.FichierSale();
    w.MenuEnvoyerMail();
    EXPECT_FALSE(Existe(trace.string()));

    const std::string choisi = (env.home / "envoi.dr5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return choisi; };
    w.MenuEnvoyerMail();
    ASSERT_TRUE(Existe(choisi));
    EXPECT_FALSE(w.Modifie());
    ASSERT_TRUE(Existe(trace.string()));
    EXPECT_NE(Lire(trace.string()).find("Fichier:envoi.dr5"), std::string::npos) << Lire(trace.string());
}

// A failed write warns, keeps what was there and the modified flag, and
// leaves no copy 0 claiming a save that did not happen; closing then keeps
// the window.
TEST_F(Fichier, UneEcritureEchoueeGardeCeQuiEtaitLaEtLeDrapeau)
{
    const std::string chemin = Copie("un_folio.dr5");
    TChild& w = Ouvrir(chemin);
    w.FichierSale();
    // The path now names a folder: the file written beside it cannot replace it.
    std::filesystem::remove(chemin);
    std::filesystem::create_directory(chemin);
    std::ofstream(chemin + "/garde.txt") << "garde";
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(cadre.sauver);
    EXPECT_EQ(Lire(chemin + "/garde.txt"), "garde");
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_NE(boite.messages.back().texte.find("n'a pas pu être écrit"), std::string::npos);
    EXPECT_FALSE(Existe(CheminFichierBackup(chemin, "dr5", 0)));
    for (const auto& e : std::filesystem::directory_iterator(env.home))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    boite.reponses = {ReponseMessage::Oui};
    EXPECT_FALSE(w.FermetureAcceptee());
    EXPECT_TRUE(w.Modifie());
}

// A save-as that cannot be written (a folder that does not exist, a "folder"
// that is a file) leaves the window and the document their former name, so
// that the next save goes where it went before; the wait window is gone
// before the error box shows.
TEST_F(Fichier, UnSauverSousEchoueGardeLeNomDeLaFenetreEtDuDocument)
{
    essai::BoiteSurAttente surAttente(progression);
    std::ofstream((env.home / "fichier").string()) << "x";
    for (const bool nouveau : {true, false})
        for (const char* dossier : {"absent", "fichier"}) {
            SCOPED_TRACE(std::string(nouveau ? "nouveau, " : "ouvert, ") + dossier);
            TChild& w = nouveau ? Ouvrir("Schéma 0", mcNouveau) : Ouvrir(Copie("un_folio.dr5"));
            const std::string avant = w.Chemin();
            const std::string nomDocument = w.Sch().FileName;
            const std::string choisi = (env.home / dossier / "autre.dr5").string();
            w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return choisi; };
            w.FichierSale();
            cadre.recents.clear();
            surAttente.messages.clear();
            surAttente.attenteVisible.clear();
            EXPECT_FALSE(w.MenuFichierSauverSous());
            ASSERT_EQ(surAttente.messages.size(), 1u);
            EXPECT_NE(surAttente.messages[0].texte.find("n'a pas pu être écrit"), std::string::npos);
            EXPECT_EQ(surAttente.attenteVisible, std::vector<bool>{false});
            EXPECT_FALSE(progression.Visible);
            EXPECT_EQ(w.Chemin(), avant);
            EXPECT_EQ(w.windowTitle().toStdString(), avant);
            EXPECT_EQ(w.Sch().FileName, nomDocument);
            EXPECT_EQ(w.SansTitre(), nouveau);
            EXPECT_TRUE(w.Modifie());
            EXPECT_TRUE(cadre.recents.empty());
            EXPECT_FALSE(Existe(choisi));

            int demandes = 0;
            w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) {
                ++demandes;
                return std::string();
            };
            EXPECT_EQ(w.MenuFichierSauver(), !nouveau);
            EXPECT_EQ(demandes, nouveau ? 1 : 0);
            EXPECT_EQ(w.Modifie(), nouveau);
        }
}

// A slightly damaged document opens, mended, with what was mended in the
// journal after the picture check, which the journal brings forward.
TEST_F(Fichier, UnDocumentLegerementAbimeSOuvreReparePuisLeJournalLeDit)
{
    TJournalEnregistreur journal;
    const TJournalTemporaire j(journal);
    struct Cas {
        const char* fixture;
        int feuilles;
        const char* reparation;
    };
    for (const Cas& c : {Cas{"feuille_active_perdue.dr5", 1, "Feuille active 2 hors limites"},
                         Cas{"porte_active_perdue.dr5", 2, "Symbole IC1: porte active 8 hors limites"}}) {
        SCOPED_TRACE(c.fixture);
        journal.Lignes.clear();
        journal.Affichages = 0;
        const std::string chemin = Copie(c.fixture);
        TChild& w = Ouvrir(chemin);
        EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
        EXPECT_FALSE(w.SansTitre());
        EXPECT_EQ(w.Sch().ListFo.Count(), c.feuilles);
        EXPECT_EQ(w.Sch().ListS.Count(), 13);
        EXPECT_EQ(w.Sch().Dive.FActif, 0);
        ASSERT_GE(journal.Lignes.size(), 2u);
        const auto& fin = journal.Lignes;
        EXPECT_EQ(fin[fin.size() - 2].Texte, "Document réparé à la lecture: " + chemin);
        EXPECT_NE(fin.back().Texte.find(c.reparation), std::string::npos) << fin.back().Texte;
        EXPECT_GE(journal.Affichages, 1);
    }
}

// A box that waits for a click shows under the arrow, not the hourglass of
// the reading or writing that failed, and the hourglass is gone after it:
// a damaged file opened, a save and a save-as that cannot be written.
TEST_F(Fichier, LesBoitesDEchecSAffichentSansLeSablier)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    const std::string bon = "2000\xB7" "2000\xB7";
    contenu.replace(contenu.find(bon), bon.size(), "20x0\xB7" "2000\xB7");
    const std::string abime = (env.home / "abime.dr5").string();
    std::ofstream(abime, std::ios::binary) << contenu;
    const std::vector<essai::TCasSablier> cas{
        {"fichier abîmé ouvert", [&] { Ouvrir(abime); }},
        {"sauver sur un dossier",
         [&] {
             const std::string chemin = Copie("un_folio.dr5");
             TChild& w = Ouvrir(chemin);
             std::filesystem::remove(chemin);
             std::filesystem::create_directory(chemin);
             w.FichierSale();
             EXPECT_FALSE(w.MenuFichierSauver());
         }},
        {"sauver sous dans un dossier absent", [&] {
             TChild& w = Ouvrir(Copie("un_folio.dr5", "autre.dr5"));
             w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) {
                 return (env.home / "absent" / "x.dr5").string();
             };
             w.FichierSale();
             EXPECT_FALSE(w.MenuFichierSauverSous());
         }}};
    essai::BoitesSansSablier(cas);
}

// A document of another kind of the suite under this program's extension is
// refused with what it is, and a file cut in the middle of a line says which
// line lacks what; no window stands for either.
TEST_F(Fichier, UnFichierDUneAutreSorteOuCoupeEstRefuseEtLaisseIntact)
{
    auto refuse = [&](const std::string& chemin) {
        TChild& w = Ouvrir(chemin);
        EXPECT_TRUE(w.LectureRefusee());
        EXPECT_TRUE(w.SansTitre());
        EXPECT_EQ(w.Sch().ListS.Count(), 0);
    };
    essai::AutresSortesRefusees(".dr5", env.home, boite, refuse);
    essai::LigneCoupeeSignalee(Donnees("un_folio.dr5"), "R1\xB7" "1800", (env.home / "coupé.dr5").string(), boite, refuse);
}

// A NUL byte inside a damaged field is shown where it stands: the message
// goes on after it, up to the end.
// A file counting more symbols than a document may hold is refused at its
// count, before any symbol is made; the window opens on nothing.
TEST_F(Fichier, TropDeSymbolesSontRefusesAuNombre)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    const std::string nombre = "\xA4#NombreSymbole\xA4\r\n";
    const size_t p = contenu.find(nombre);
    ASSERT_NE(p, std::string::npos);
    const size_t debut = p + nombre.size();
    contenu.replace(debut, contenu.find('\r', debut) - debut, "200001\xB7");
    const std::string chemin = (env.home / "trop.dr5").string();
    std::ofstream(chemin, std::ios::binary) << contenu;
    const int ligne = int(std::count(contenu.begin(), contenu.begin() + long(debut), '\n')) + 1;

    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Fichier " + chemin + ", ligne " + std::to_string(ligne)
                                                       + " : Le nombre de symboles ne peut d\u00E9passer 200000."});
    EXPECT_TRUE(w.LectureRefusee());
    EXPECT_TRUE(w.SansTitre());
    EXPECT_EQ(w.Sch().ListS.Count(), 0);
    EXPECT_EQ(w.Sch().ListFo.Count(), 1);
    EXPECT_EQ(Lire(chemin), contenu);
}

// A file holding more pictures than a document may is refused at the first
// beyond; the window opens on nothing and the file stays as it was.
TEST_F(Fichier, TropDeLogosSontRefusesALeurLigne)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    const std::string entete = "\xA4#Parametre\xA4\r\n";
    const size_t p = contenu.find(entete);
    ASSERT_NE(p, std::string::npos);
    std::string logos = "\xA4#Logo\xA4\r\n";
    for (int32_t i = 0; i <= NombreLogoMax; ++i) logos += "1000\xB7" "1000\xB7" "500\xB7" "500\xB7" "absent.bmp\xB7" "0\xB7" "0\xB7" "0\xB7\r\n";
    contenu.insert(p, logos);
    const std::string chemin = (env.home / "trop_logos.dr5").string();
    std::ofstream(chemin, std::ios::binary) << contenu;
    const int ligne = int(std::count(contenu.begin(), contenu.begin() + long(p), '\n')) + 2 + NombreLogoMax;

    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Fichier " + chemin + ", ligne " + std::to_string(ligne)
                                                       + " : Le nombre de logos ne peut d\u00E9passer 10000."});
    EXPECT_TRUE(w.LectureRefusee());
    EXPECT_TRUE(w.SansTitre());
    EXPECT_EQ(w.Sch().NombreLogos(), 0);
    EXPECT_EQ(w.Sch().ListFo.Count(), 1);
    EXPECT_EQ(Lire(chemin), contenu);
}

TEST_F(Fichier, UnOctetNulDansUnChampSeVoitDansLeMessage)
{
    std::string contenu = Lire(Donnees("un_folio.dr5"));
    const std::string bon = "R1\xB7" "1800\xB7";
    const size_t p = contenu.find(bon);
    ASSERT_NE(p, std::string::npos);
    contenu.replace(p, bon.size(), std::string("R1\xB7" "1\0x\xB7", 7));
    const std::string chemin = (env.home / "nul.dr5").string();
    std::ofstream(chemin, std::ios::binary) << contenu;
    const int ligne = int(std::count(contenu.begin(), contenu.begin() + long(p), '\n')) + 1;

    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Fichier " + chemin + ", ligne " + std::to_string(ligne)
                                                       + " : '1\\0x' n'est pas une valeur enti\u00E8re correcte"});
    EXPECT_TRUE(w.LectureRefusee());
}
