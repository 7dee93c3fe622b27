// The layout window's files: opening, saving through the window with the
// backup copies, the questions of the ".bak" files and of closing, and the
// guarded write.
#include <QCloseEvent>
#include <QFileDialog>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support.h"
#include "support/AutresSortes.h"
#include "support/ComparaisonImages.h"
#include "foundation/Backup.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/output/widgets/Dial119.h"
#include "editing/LigneStatut.h"
#include "support/BoiteCurseur.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/impression0.h"

using essai::Lire;
using essai::SansVersion;
using platform::ReponseMessage;

namespace {

class Fichier : public essai::TestFenetre {};

// The lines of the section named by its header line (Windows-1252), in order.
std::vector<std::string> Section(const std::string& texte, const std::string& entete)
{
    std::vector<std::string> r;
    std::istringstream in(texte);
    std::string l;
    bool dedans = false;
    while (std::getline(in, l)) {
        if (l.rfind("\xA4", 0) == 0) {
            dedans = l.rfind(entete, 0) == 0;
            continue;
        }
        if (dedans) r.push_back(l);
    }
    return r;
}

TEST_F(Fichier, OuvrirPuisSauverRedonneLeMemeFichier)
{
    const std::string chemin = Copie("carte_essai.pv5");
    const std::string origine = SansVersion(Lire(essai::Donnees("carte_essai.pv5")));
    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(w.Chemin(), chemin);
    EXPECT_FALSE(w.Modifie());
    EXPECT_FALSE(w.SansTitre());
    EXPECT_EQ(cadre.recents, std::vector<std::string>{chemin});
    w.FichierSale();
    EXPECT_TRUE(cadre.sauver);
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_FALSE(w.Modifie());
    EXPECT_FALSE(cadre.sauver);
    // The clean-up before each write keeps the order of the tracks, their
    // segments and the connections: the tidy file saved comes back byte for
    // byte, its copy numbered 0 too, and so after a second opening.
    EXPECT_EQ(SansVersion(Lire(chemin)), origine);
    EXPECT_EQ(Lire(CheminFichierBackup(chemin, "pv5", 0)), Lire(chemin));
    fenetre.reset();
    TChild& w2 = Ouvrir(chemin);
    w2.FichierSale();
    ASSERT_TRUE(w2.MenuFichierSauver());
    EXPECT_EQ(SansVersion(Lire(chemin)), origine);
}

// Saving an unchanged document again writes the same bytes, and the copy
// numbered 0 written by the same save is the file itself; duplicated
// connections go.
TEST_F(Fichier, DeuxSauvegardesEcriventLeMemeFichier)
{
    Option.bak_creer = false;
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);
    // The first connection again, its ends swapped: it joins the same pads.
    const TGuide& premier = *w.Zoduv().LGui.GetGuide(0);
    auto* double_ = new TGuide(premier.A2, premier.A1);
    double_->ID1 = premier.ID2;
    double_->Num1 = premier.Num2;
    double_->ID2 = premier.ID1;
    double_->Num2 = premier.Num1;
    w.Zoduv().LGui.Add(double_);
    const int guides = w.Zoduv().LGui.Count();
    ASSERT_TRUE(w.MenuFichierSauver());
    const std::string premiere = Lire(chemin);
    EXPECT_EQ(w.Zoduv().LGui.Count(), guides - 1);
    const std::string copie = Lire(CheminFichierBackup(chemin, "pv5", 0));
    EXPECT_EQ(copie, premiere);
    // The connections that remain keep their order from one write to the next.
    const std::vector<std::string> connexions = Section(premiere, "\xA4#Guide\xA4");
    EXPECT_EQ(static_cast<int>(connexions.size()), guides - 1);
    EXPECT_EQ(Section(copie, "\xA4#Guide\xA4"), connexions);
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(Lire(chemin), premiere);
    EXPECT_EQ(Lire(CheminFichierBackup(chemin, "pv5", 0)), copie);
}

TEST_F(Fichier, TroisSauvegardesLaissentLesCopiesNumerotees)
{
    Option.bak_creer = true;
    Option.bak_nom = 5;
    Option.bak_userep = false;
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);
    std::vector<size_t> segments;
    for (int i = 0; i < 3; ++i) {
        // Each save holds one more segment, so the copies can be told apart.
        w.Zoduv().LSeg.Add(new TSegment({100, 100 + 10 * i}, {500, 100 + 10 * i}, 0, 20 + i, fCu, 50));
        ASSERT_TRUE(w.MenuFichierSauver());
    }
    auto nbSegments = [](const std::string& f) {
        TTypon t;
        t.NomFichier = f;
        t.LireFichier();
        return t.LSeg.Count();
    };
    const int n = nbSegments(chemin);
    // Copy 0 is the document as just saved, copies 1 and 2 the two saves before.
    EXPECT_EQ(nbSegments(CheminFichierBackup(chemin, "pv5", 0)), n);
    EXPECT_EQ(nbSegments(CheminFichierBackup(chemin, "pv5", 1)), n - 1);
    EXPECT_EQ(nbSegments(CheminFichierBackup(chemin, "pv5", 2)), n - 2);
    EXPECT_FALSE(std::filesystem::exists(CheminFichierBackup(chemin, "pv5", 3)));

    // In the backup folder when asked.
    Option.bak_userep = true;
    std::filesystem::create_directories(OptionDossier.PV_RepBak);
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_TRUE(std::filesystem::exists(CheminFichierBackup(chemin, "pv5", 0, OptionDossier.PV_RepBak, true)));
}

TEST_F(Fichier, SansCopiesTournantesLaCopieZeroEstEcriteQuandMeme)
{
    Option.bak_creer = false;
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_TRUE(std::filesystem::exists(CheminFichierBackup(chemin, "pv5", 0)));
    EXPECT_FALSE(std::filesystem::exists(CheminFichierBackup(chemin, "pv5", 1)));
}

TEST_F(Fichier, SauverUnFichierBakDemandeDAbord)
{
    const std::string chemin = Copie("carte_essai.pv5", "carte-0-pv5.BAK");
    const std::string avant = Lire(chemin);
    TChild& w = Ouvrir(chemin);
    w.Zoduv().LSeg.Add(new TSegment({100, 100}, {500, 100}, 0, 30, fCu, 50));
    w.FichierSale();
    boite.reponses = {ReponseMessage::Non};
    EXPECT_FALSE(w.MenuFichierSauver());
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("Vous sauvegarder un fichier de sauvegarde BAK."), std::string::npos);
    EXPECT_NE(boite.messages[0].texte.find("Poursuivre  ?"), std::string::npos);
    EXPECT_EQ(Lire(chemin), avant);
    EXPECT_TRUE(w.Modifie());

    boite.reponses = {ReponseMessage::Oui};
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_NE(Lire(chemin), avant);
}

TEST_F(Fichier, UnNouveauDocumentDemandeUnNomEtSansNomNEcritRien)
{
    const std::string nom = "Zoduv 1";
    TChild& w = Ouvrir(nom, 400, 300, gcNouveau);
    EXPECT_TRUE(w.SansTitre());
    EXPECT_EQ(w.Chemin(), nom);
    w.FichierSale();
    int questions = 0;
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        ++questions;
        return std::string();
    };
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(w.Modifie());
    // No copy is written under the untitled name.
    EXPECT_TRUE(std::filesystem::is_empty(env.home) || !std::filesystem::exists(CheminFichierBackup(nom, "pv5", 0)));

    const std::string choisi = (env.home / "Nouvelle Carte.pv5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return choisi; };
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_FALSE(w.SansTitre());
    // The chosen name keeps its case.
    EXPECT_EQ(w.Chemin(), choisi);
    EXPECT_TRUE(std::filesystem::exists(choisi));
    EXPECT_TRUE(std::filesystem::exists(CheminFichierBackup(choisi, "pv5", 0)));
}

TEST_F(Fichier, UnNouveauDocumentPrendLesMargesDeLImprimante)
{
    // A PDF printer whose unprintable band is 6 mm across and 9 mm down.
    struct Imprimante {
        ~Imprimante() { platform::DefinirImprimante(nullptr); }
    } retirer;
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        QString::fromStdString((env.home / "sortie.pdf").string()), QPageSize(QPageSize::A4), QMarginsF(6, 9, 6, 9)));
    int32_t h = 0, b = 0, d = 0, g = 0;
    ASSERT_TRUE(AffecterMargeImprimante(h, b, d, g, false));
    // Qt rounds the page rectangle to whole points.
    EXPECT_NEAR(g, 600, 30);
    EXPECT_NEAR(h, 900, 30);
    TChild& w = Ouvrir("Zoduv 1", 400, 300, gcNouveau);
    const T1Feuille& f = *w.Zoduv().Div->Feuille;
    EXPECT_EQ(std::vector<int32_t>({f.MargeH, f.MargeB, f.MargeD, f.MargeG}), std::vector<int32_t>({h, b, d, g}));
    // Saved on the sheet line as they are.
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        return (env.home / "marges.pv5").string();
    };
    ASSERT_TRUE(w.MenuFichierSauver());
    TTypon relu;
    relu.NomFichier = (env.home / "marges.pv5").string();
    relu.LireFichier();
    EXPECT_EQ(relu.Div->Feuille->MargeG, g);
    EXPECT_EQ(relu.Div->Feuille->MargeH, h);
    fenetre.reset();
    platform::DefinirImprimante(nullptr);

    // Without a printer the margins are 0.
    TChild& sans = Ouvrir("Zoduv 2", 400, 300, gcNouveau);
    EXPECT_EQ(sans.Zoduv().Div->Feuille->MargeG, 0);
}

// "C&opier sur A:": the document is saved, then copied under its own name
// into the folder the user picks, which is proposed again the next time; the
// shell operation reports a failed copy, after which the save still stands.
TEST_F(Fichier, CopierSurUnDossierChoisi)
{
    namespace fs = std::filesystem;
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);
    const fs::path cle = env.home / "cle USB", autre = env.home / "autre";
    fs::create_directories(cle);
    // Folders where the file should go: the copy lands in the first and
    // meets the second, a folder it cannot replace.
    fs::create_directories(autre / "carte_essai.pv5" / "carte_essai.pv5");
    std::vector<std::string> proposes;
    std::string vers;
    bool attenteAuChoix = true;
    w.ExecuterDialogue = [&](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        proposes.push_back(f->directory().absolutePath().toStdString());
        attenteAuChoix = attenteAuChoix && !progression.Visible;
        if (proposes.size() == 1) {
            f->resize(640, 420);
            f->show();
            QApplication::processEvents();
            const QImage image = f->grab().toImage();
            EXPECT_GT(image.width(), 300);
            image.save(essai::DossierSortie("layout_editor") + "/copier_sur_choix_dossier.png");
            f->hide();
        }
        if (vers.empty())
            return int(QDialog::Rejected);
        f->setDirectory(QString::fromStdString(vers));
        return int(QDialog::Accepted);
    };

    // Chosen: saved first, then copied; the wait window showed meanwhile.
    w.Zoduv().Div->Origine = {1234, 5678};
    w.FichierSale();
    vers = cle.string();
    w.MenuCopierSurA();
    EXPECT_FALSE(w.Modifie());
    ASSERT_TRUE(fs::exists(cle / "carte_essai.pv5"));
    EXPECT_EQ(Lire((cle / "carte_essai.pv5").string()), Lire(chemin));
    EXPECT_NE(Lire(chemin).find("1234"), std::string::npos);
    EXPECT_EQ(progression.Caption, "Ecriture du fichier, un instant...");
    EXPECT_FALSE(progression.Visible);
    EXPECT_TRUE(attenteAuChoix);
    ASSERT_EQ(proposes.size(), 1u);
    // Without a medium mounted for the user, the home folder comes first.
    const char* utilisateur = std::getenv("USER");
    if (utilisateur && !fs::exists(fs::path("/media") / utilisateur) && !fs::exists(fs::path("/run/media") / utilisateur)) {
        EXPECT_EQ(fs::path(proposes[0]), fs::path(std::getenv("HOME")));
    }

    // The next time the same folder is proposed; Cancel copies nothing.
    fs::remove(cle / "carte_essai.pv5");
    w.FichierSale();
    vers.clear();
    w.MenuCopierSurA();
    ASSERT_EQ(proposes.size(), 2u);
    EXPECT_EQ(fs::path(proposes[1]), cle);
    EXPECT_FALSE(fs::exists(cle / "carte_essai.pv5"));
    EXPECT_FALSE(w.Modifie());

    // A copy that fails: the shell operation's message; the document was saved.
    w.Zoduv().Div->Origine = {4321, 8765};
    w.FichierSale();
    boite.messages.clear();
    vers = autre.string();
    w.MenuCopierSurA();
    EXPECT_FALSE(w.Modifie());
    EXPECT_NE(Lire(chemin).find("4321"), std::string::npos);
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_EQ(boite.messages.back().texte.rfind("Impossible de copier", 0), 0u) << boite.messages.back().texte;
    EXPECT_EQ(boite.messages.back().icone, platform::IconeMessage::Erreur);
    EXPECT_FALSE(progression.Visible);
}

// The program's own wait window, not a recorder: the copy's error box does
// not show over "Ecriture du fichier, un instant...", which is gone after.
TEST_F(Fichier, CopierSurAEchoueSansLAttenteSousLaBoite)
{
    namespace fs = std::filesystem;
    TChild& w = Ouvrir(Copie("carte_essai.pv5"));
    const fs::path autre = env.home / "autre";
    fs::create_directories(autre / "carte_essai.pv5" / "carte_essai.pv5");
    w.ExecuterDialogue = [&](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->setDirectory(QString::fromStdString(autre.string()));
        return int(QDialog::Accepted);
    };
    TWait attente;
    DefinirProgression(&attente);
    {
        essai::BoiteSurAttente surAttente([&attente] { return attente.isVisible(); });
        w.MenuCopierSurA();
        ASSERT_FALSE(surAttente.messages.empty());
        EXPECT_EQ(surAttente.messages.back().texte.rfind("Impossible de copier", 0), 0u);
        EXPECT_EQ(surAttente.attenteVisible, std::vector<bool>(surAttente.messages.size(), false));
        EXPECT_FALSE(attente.isVisible());
    }
    DefinirProgression(&progression);
    platform::DefinirBoiteMessage(&boite);
}

TEST_F(Fichier, FermerUnDocumentModifie)
{
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);

    // Not modified: closes without a question.
    {
        QCloseEvent e;
        QApplication::sendEvent(&w, &e);
        EXPECT_TRUE(e.isAccepted());
        EXPECT_TRUE(boite.messages.empty());
    }

    w.FichierSale();
    boite.reponses = {ReponseMessage::Annuler};
    {
        QCloseEvent e;
        QApplication::sendEvent(&w, &e);
        EXPECT_FALSE(e.isAccepted());
    }
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Le fichier " + chemin + " a été modifié, mais pas sauvé.\n\nSauver ce fichier ?");
    EXPECT_TRUE(w.Modifie());

    boite.reponses = {ReponseMessage::Non};
    {
        QCloseEvent e;
        QApplication::sendEvent(&w, &e);
        EXPECT_TRUE(e.isAccepted());
    }

    w.Zoduv().LSeg.Add(new TSegment({100, 100}, {500, 100}, 0, 30, fCu, 50));
    boite.reponses = {ReponseMessage::Oui};
    {
        QCloseEvent e;
        QApplication::sendEvent(&w, &e);
        EXPECT_TRUE(e.isAccepted());
    }
    EXPECT_FALSE(w.Modifie());
    EXPECT_NE(Lire(chemin), Lire(essai::Donnees("carte_essai.pv5")));
}

TEST_F(Fichier, UneEcritureEchoueeGardeCeQuiEtaitLaEtLeDrapeau)
{
    const std::string chemin = Copie("carte_essai.pv5");
    TChild& w = Ouvrir(chemin);
    w.Zoduv().LSeg.Add(new TSegment({100, 100}, {500, 100}, 0, 30, fCu, 50));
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
    // No backup copy claims a save that did not happen.
    EXPECT_FALSE(std::filesystem::exists(CheminFichierBackup(chemin, "pv5", 0)));
    for (const auto& e : std::filesystem::directory_iterator(env.home))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    // Closing then asks, and a failed save keeps the window.
    boite.reponses = {ReponseMessage::Oui};
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    EXPECT_FALSE(e.isAccepted());
}

TEST_F(Fichier, UnSauverSousEchoueGardeLeNomDeLaFenetreEtDuDocument)
{
    // A new board and an opened one, saved into a folder that does not
    // exist: the window keeps its name, its caption and its untitled flag,
    // and the next save goes where it went before.
    for (const bool nouveau : {true, false}) {
        SCOPED_TRACE(nouveau ? "nouveau" : "ouvert");
        TChild& w = nouveau ? Ouvrir("Zoduv 1", 400, 300, gcNouveau) : Ouvrir(Copie("carte_essai.pv5"));
        const std::string avant = w.Chemin();
        const std::string nomDocument = w.Zoduv().NomFichier;
        const std::string choisi = (env.home / "absent" / "autre.pv5").string();
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return choisi; };
        w.FichierSale();
        boite.messages.clear();
        EXPECT_FALSE(w.MenuFichierSauverSous());
        ASSERT_FALSE(boite.messages.empty());
        EXPECT_NE(boite.messages.back().texte.find("n'a pas pu être écrit"), std::string::npos);
        EXPECT_EQ(w.Chemin(), avant);
        EXPECT_EQ(w.windowTitle().toStdString(), avant);
        EXPECT_EQ(w.Zoduv().NomFichier, nomDocument);
        EXPECT_EQ(w.SansTitre(), nouveau);
        EXPECT_TRUE(w.Modifie());

        int demandes = 0;
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
            ++demandes;
            return std::string();
        };
        EXPECT_EQ(w.MenuFichierSauver(), !nouveau);
        EXPECT_EQ(demandes, nouveau ? 1 : 0);
        EXPECT_EQ(w.Modifie(), nouveau);
    }
}

TEST_F(Fichier, UneEcritureEchoueeFermeLAttenteAvantDeLeDire)
{
    // The box that tells the failure must not show over the wait window.
    essai::BoiteSurAttente surAttente(progression);
    TChild& w = Ouvrir("Zoduv 1", 400, 300, gcNouveau);
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        return (env.home / "absent" / "autre.pv5").string();
    };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauverSous());
    EXPECT_EQ(progression.Textes.back(), "Ecriture du fichier, un instant...");
    ASSERT_EQ(surAttente.messages.size(), 1u);
    EXPECT_NE(surAttente.messages[0].texte.find("n'a pas pu être écrit"), std::string::npos);
    EXPECT_EQ(surAttente.attenteVisible, std::vector<bool>{false});
    EXPECT_FALSE(progression.Visible);
}

TEST_F(Fichier, FichierAbsentOuAncienFormat)
{
    TChild& w = Ouvrir((env.home / "absent.pv5").string());
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_NE(avertissements[0].find("est introuvable."), std::string::npos);
    EXPECT_EQ(w.Zoduv().LCom.Count(), 0);
    EXPECT_TRUE(cadre.recents.empty());

    std::ofstream((env.home / "vieux.pv3").string()) << "x";
    TChild& v = Ouvrir((env.home / "vieux.pv3").string());
    EXPECT_EQ(v.Zoduv().LCom.Count(), 0);
    EXPECT_TRUE(cadre.recents.empty());
}

TEST_F(Fichier, UnFichierAbimeNAtteintPasLaFenetreEtNeSeraPasEcraseSansNom)
{
    const std::string chemin = (env.home / "abime.pv5").string();
    std::string texte = Lire(essai::Donnees("carte_essai.pv5"));
    const size_t p = texte.find("\xA4#Segment");
    ASSERT_NE(p, std::string::npos);
    texte.insert(texte.find('\n', p) + 1, "12x\xB7" "3\xB7\r\n");
    std::ofstream(chemin, std::ios::binary) << texte;
    TChild& w = Ouvrir(chemin);
    EXPECT_EQ(w.Zoduv().LCom.Count(), 0);
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_TRUE(w.SansTitre());
    w.ChoisirFichierSauvegarde = [](const std::string&, const std::string&) { return std::string(); };
    w.FichierSale();
    EXPECT_FALSE(w.MenuFichierSauver());
    EXPECT_EQ(Lire(chemin), texte);
}

TEST_F(Fichier, UnFichierCoupeSOuvreAvertiEtSansNomPourNePasEcraserLOriginal)
{
    const std::string chemin = (env.home / "coupe.pv5").string();
    std::string texte = Lire(essai::Donnees("carte_essai.pv5"));
    // Cut before its last line, the document's "#FIN".
    texte.resize(texte.rfind("\xA4#FIN\xA4"));
    std::ofstream(chemin, std::ios::binary) << texte;
    TChild& w = Ouvrir(chemin);
    EXPECT_GT(w.Zoduv().LCom.Count(), 0); // what the file holds is there
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].genre, TMessageSinkEnregistreur::Genre::Avertissement);
    EXPECT_EQ(sink.appels[0].texte.rfind("Le fichier " + chemin + " semble incomplet", 0), 0u) << sink.appels[0].texte;
    EXPECT_TRUE(w.SansTitre());

    // A save asks for a name: the cut file stays as it was.
    std::string propose;
    const std::string choisi = (env.home / "repare.pv5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string& nom) {
        propose = nom;
        return choisi;
    };
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(propose, chemin);
    EXPECT_EQ(Lire(chemin), texte);
    EXPECT_FALSE(w.SansTitre());
    EXPECT_EQ(w.Chemin(), choisi);
    EXPECT_TRUE(Lire(choisi).ends_with("\r\n\xA4#FIN\xA4\r\n"));
}

} // namespace

namespace {

class Annulation : public essai::TestFenetre {};

TEST_F(Annulation, LaSuppressionRevientEtLeBoutonSuit)
{
    TChild& w = Ouvrir(Copie("carte_essai.pv5"));
    TTypon& d = w.Zoduv();
    const int n = d.LSeg.Count();
    auto* s = d.LSeg.Objet<TSegment>(n - 1);
    TUndo& r = w.Undo.ValiderUndo(3);
    r.ListS.Add(s);
    d.LSeg.Remove(s);
    EXPECT_TRUE(cadre.annuler);
    w.Btn_Undo();
    EXPECT_EQ(d.LSeg.Count(), n);
    EXPECT_GE(d.LSeg.IndexOf(s), 0);
    EXPECT_FALSE(cadre.annuler);
    // The tracks are numbered again from 0 after the last undo.
    EXPECT_EQ(d.LSeg.Objet<TSegment>(0)->Piste, 0);

    // A corner merge whose merged segment left the document cannot come back.
    auto* a = new TSegment({0, 0}, {254, 0}, 0, 9, fCu, 50);
    auto* b = new TSegment({254, 0}, {508, 0}, 0, 9, fCu, 50);
    TUndo& fusion = w.Undo.ValiderUndo(1);
    fusion.ListS.Add(a);
    fusion.ListS.Add(b);
    auto* m = new TSegment({0, 0}, {508, 0}, 0, 9, fCu, 50); // not in the document
    fusion.ListS.Add(m);
    sink.appels.clear();
    w.Btn_Undo();
    EXPECT_EQ(d.LSeg.Count(), n);
    EXPECT_EQ(Statuts().back(), "Opération impossible suite à une optimisation");
    EXPECT_FALSE(cadre.annuler);
    // The record was dropped without freeing what it held.
    EXPECT_EQ(fusion.ListS.Count(), 0);
    delete a;
    delete b;
    delete m;
}

} // namespace

// A box that waits for a click shows under the arrow, not the hourglass of
// the work that failed, and the hourglass is gone after it: a damaged file
// opened, a save and a save-as that cannot be written, Gerber files that
// cannot be written (told through the program's own message sink).
TEST_F(Fichier, LesBoitesDEchecSAffichentSansLeSablier)
{
    const std::string abime = (env.home / "abime.pv5").string();
    std::string texte = Lire(essai::Donnees("carte_essai.pv5"));
    const size_t p = texte.find("\xA4#Segment");
    texte.insert(texte.find('\n', p) + 1, "12x\xB7" "3\xB7\r\n");
    std::ofstream(abime, std::ios::binary) << texte;
    const std::vector<essai::TCasSablier> cas{
        {"fichier abîmé ouvert", [&] { Ouvrir(abime); }},
        {"sauver sur un dossier",
         [&] {
             const std::string chemin = Copie("carte_essai.pv5");
             TChild& w = Ouvrir(chemin);
             std::filesystem::remove(chemin);
             std::filesystem::create_directory(chemin);
             w.FichierSale();
             EXPECT_FALSE(w.MenuFichierSauver());
         }},
        {"sauver sous dans un dossier absent",
         [&] {
             TChild& w = Ouvrir("Zoduv 1", 400, 300, gcNouveau);
             w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
                 return (env.home / "absent" / "autre.pv5").string();
             };
             w.FichierSale();
             EXPECT_FALSE(w.MenuFichierSauverSous());
         }},
        {"fichiers Gerber impossibles", [&] {
             TMessageSinkCadre programme(nullptr);
             DefinirMessageSink(&programme);
             const std::filesystem::path fao = env.home / "pas_un_dossier";
             std::ofstream(fao, std::ios::binary) << "x";
             const TOptionDossier avant = OptionDossier;
             OptionDossier.PV_RepFAO = fao.string() + "/";
             TTypon typon;
             typon.NomFichier = (env.home / "carte.pv5").string();
             TOptionGerber option;
             option.vector = std::string(SUITE_TEST_DATA) + "/layout/gerber_police.txt";
             {
                 TDlg119 dlg(typon, {0, 0}, option);
                 dlg.FormShow();
                 dlg.SB06->click();
             }
             OptionDossier = avant;
             DefinirMessageSink(&sink);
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
        EXPECT_EQ(w.Zoduv().LCom.Count(), 0);
    };
    essai::AutresSortesRefusees(".pv5", env.home, boite, refuse);
    essai::LigneCoupeeSignalee(essai::Donnees("complet.pv5"), "R1\xB7" "762", (env.home / "coupé.pv5").string(), boite, refuse);
}

namespace {

class FichierBorne : public essai::TestFenetre {};

// A board of more components than a layout may hold is refused with the
// line of its count: no window stands for it, and an open board stays as it
// was.
TEST_F(FichierBorne, PlusDeComposantsQuUnTyponNEnTientEstRefuse)
{
    const auto ouverte = std::make_unique<TChild>(&cadre, true, essai::Donnees("complet.pv5"), gcOuvrir);
    const int avant = ouverte->Zoduv().LCom.Count();
    ASSERT_GT(avant, 0);
    std::string texte = Lire(essai::Donnees("complet.pv5"));
    const std::string compte = "\xA4#NombreComposant\xA4\r\n3\xB7";
    ASSERT_NE(texte.find(compte), std::string::npos);
    texte.replace(texte.find(compte), compte.size(), "\xA4#NombreComposant\xA4\r\n200001\xB7");
    const std::string chemin = (env.home / "trop.pv5").string();
    std::ofstream(chemin, std::ios::binary) << texte;
    boite.messages.clear();
    TChild& w = Ouvrir(chemin);
    EXPECT_TRUE(w.LectureRefusee());
    EXPECT_TRUE(w.SansTitre());
    EXPECT_EQ(w.Zoduv().LCom.Count(), 0);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Fichier " + chemin + ", ligne 13 : Le nombre de composants ne peut d\u00E9passer 200000.");
    EXPECT_EQ(ouverte->Zoduv().LCom.Count(), avant);
    EXPECT_EQ(Lire(chemin), texte);
}

} // namespace
