#pragma once
// The four editors' frames alike: a file is open in one window only, whether
// it comes again through "Fichier" > "Ouvrir" or from a second start, and a
// save never writes silently over the file changed on disk since the window
// read it. Each program's test gives its frame, how its open command is
// clicked and what its main hands a received path to; the cases are the same.
#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "editing/CadreBase.h"
#include "editing/Demarrage.h"
#include "editing/FenetreEdition.h"
#include "platform/qt/CanalLocal.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/EssaiModifie.h"
#include "toolbar/zbBarItem.h"

namespace essai {

struct TProgrammeDocuments {
    // The program's title, the name its channel listens under.
    std::string titre;
    // The extension the program's main lets through its channel ({}: any).
    std::string extension;
    // The name of the "Fichier" > "Ouvrir" item.
    std::string itemOuvrir;
    TCadreMDI* cadre = nullptr;
    BoiteEnregistree* boite = nullptr;
    // What the program's main hands a path received from a second start to.
    std::function<void(const std::string&)> recevoir;
};

// "Fichier" > "Ouvrir" clicked, the open dialog answering `fichier`.
inline void OuvrirParLeMenu(const TProgrammeDocuments& p, const std::string& fichier)
{
    p.cadre->ChoisirFichiers = [fichier](const std::string&) { return std::vector<std::string>{fichier}; };
    toolbar::TzbBarItem* item = p.cadre->Item(p.itemOuvrir);
    ASSERT_NE(item, nullptr) << p.itemOuvrir;
    item->OnClick(item);
    TraiterEvenements();
}

// A second start on this display with `fichier` on its command line: the
// path goes over the running copy's channel, as the program's main receives it.
inline void OuvrirParUnSecondDemarrage(const TProgrammeDocuments& p, const std::string& fichier)
{
    platform::TCanalLocal canal;
    ASSERT_TRUE(canal.Ecouter(p.titre));
    RecevoirDocuments(canal, *p.cadre, p.extension, p.recevoir);
    // From another thread, as another process: the answer needs this loop.
    const std::string titre = p.titre;
    auto envoi = std::async(std::launch::async, [titre, fichier] {
        platform::TCanalLocal emetteur;
        emetteur.DefinirDelai(5000);
        return emetteur.Envoyer(titre, {{platform::TMessageProgramme::Genre::Activer, {}},
                                        {platform::TMessageProgramme::Genre::Fichier, fichier}});
    });
    while (envoi.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(envoi.get());
    TraiterEvenements();
}

// `a` and `b`: two documents of the program in one folder of `racine`.
inline void VerifierUnDocumentUneFenetre(const TProgrammeDocuments& p, const std::filesystem::path& racine,
                                         const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    TCadreMDI& cadre = *p.cadre;
    const fs::path dossier = fs::path(a).parent_path();
    // Other spellings of `a`: through a folder link, through "..", a link
    // to the file itself.
    fs::create_directories(racine / "autre");
    fs::create_directory_symlink(dossier, racine / "lien");
    fs::create_symlink(a, racine / "autre" / ("lien" + fs::path(a).extension().string()));
    const std::string parLienDossier = (racine / "lien" / fs::path(a).filename()).string();
    const std::string parPointPoint = (racine / "autre" / ".." / "lien" / fs::path(a).filename()).string();
    const std::string parLienFichier = (racine / "autre" / ("lien" + fs::path(a).extension().string())).string();

    OuvrirParLeMenu(p, a);
    OuvrirParLeMenu(p, b);
    ASSERT_EQ(cadre.Documents().size(), 2u);
    TFenetreDocument* fa = cadre.Documents()[0];
    TFenetreDocument* fb = cadre.Documents()[1];
    ASSERT_EQ(cadre.DocumentActif(), fb);

    struct Cas {
        const char* comment;
        std::string chemin;
        bool secondDemarrage;
        bool reduite;
    };
    const std::vector<Cas> cas = {
        {"the same path, Fichier > Ouvrir", a, false, false},
        {"through a folder link, the window minimised", parLienDossier, false, true},
        {"through .., a second start", parPointPoint, true, false},
        {"a link to the file, a second start, the window minimised", parLienFichier, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.comment);
        if (c.reduite)
            cadre.SousFenetre(fa)->showMinimized();
        cadre.Activer(fb);
        TraiterEvenements();
        ASSERT_EQ(cadre.DocumentActif(), fb);
        if (c.secondDemarrage)
            OuvrirParUnSecondDemarrage(p, c.chemin);
        else
            OuvrirParLeMenu(p, c.chemin);
        ASSERT_EQ(cadre.Documents().size(), 2u) << "no second window on the same file";
        EXPECT_EQ(cadre.Documents()[0], fa);
        EXPECT_EQ(cadre.DocumentActif(), fa) << "the window that holds it comes to the front";
        EXPECT_FALSE(cadre.SousFenetre(fa)->isMinimized());
        EXPECT_EQ(fa->Chemin(), a);
    }
    // The other file, from a second start, is the other window.
    OuvrirParUnSecondDemarrage(p, b);
    EXPECT_EQ(cadre.Documents().size(), 2u);
    EXPECT_EQ(cadre.DocumentActif(), fb);
    EXPECT_TRUE(p.boite->messages.empty()) << p.boite->Textes().front();
}

// The ways a save is reached.
enum class TVoieSauvegarde { Sauver, SauverTous, FermerFenetre, Quitter };

// `chemin`: a document of the program, opened by `ouvrir`. For each way of
// saving and each answer, the window reads the file, saves it twice as usual
// (no question), then the file changes on disk before the next save: the
// question comes, No leaves the other program's bytes and the window
// modified, Yes writes the window's document.
inline void VerifierSauvegardeFichierChange(const TProgrammeDocuments& p, const std::string& chemin,
                                            const std::function<void(const std::string&)>& ouvrir)
{
    using platform::ReponseMessage;
    TCadreMDI& cadre = *p.cadre;
    const struct {
        const char* nom;
        TVoieSauvegarde voie;
    } voies[] = {{"Sauver", TVoieSauvegarde::Sauver},
                 {"Sauver tous", TVoieSauvegarde::SauverTous},
                 {"fermer la fenêtre", TVoieSauvegarde::FermerFenetre},
                 {"quitter", TVoieSauvegarde::Quitter}};
    for (const auto& v : voies)
        for (const bool oui : {false, true}) {
            SCOPED_TRACE(std::string(v.nom) + (oui ? ", Oui" : ", Non"));
            ouvrir(chemin);
            TraiterEvenements();
            ASSERT_EQ(cadre.Documents().size(), 1u);
            auto* w = qobject_cast<TFenetreEdition*>(cadre.Documents()[0]);
            ASSERT_NE(w, nullptr);
            p.boite->messages.clear();
            // Saved twice as usual, its backup copies with it: no question.
            for (int i = 0; i < 2; ++i) {
                w->FichierSale();
                w->Sauver();
                ASSERT_FALSE(w->Modifie()) << ::testing::PrintToString(p.boite->Textes());
            }
            ASSERT_TRUE(p.boite->messages.empty()) << p.boite->Textes().front();
            const std::string duDocument = LireTout(chemin);
            // Another program writes the file meanwhile.
            const std::string dehors = duDocument + "\r\n; modifié ailleurs\r\n";
            EcrireTout(chemin, dehors);
            w->FichierSale();
            const bool question = v.voie == TVoieSauvegarde::FermerFenetre || v.voie == TVoieSauvegarde::Quitter;
            if (question)
                p.boite->reponses.push_back(ReponseMessage::Oui); // "Sauver ce fichier ?"
            p.boite->reponses.push_back(oui ? ReponseMessage::Oui : ReponseMessage::Non);
            switch (v.voie) {
            case TVoieSauvegarde::Sauver: w->Sauver(); break;
            case TVoieSauvegarde::SauverTous: cadre.SauverTous(); break;
            case TVoieSauvegarde::FermerFenetre: cadre.SousFenetre(w)->close(); break;
            case TVoieSauvegarde::Quitter: cadre.close(); break;
            }
            TraiterEvenements();
            const std::vector<std::string> textes = p.boite->Textes();
            ASSERT_EQ(textes.size(), question ? 2u : 1u);
            EXPECT_EQ(textes.back(), TFenetreEdition::TexteFichierChange(chemin));
            EXPECT_EQ(p.boite->messages.back().boutons, platform::BoutonsMessage::OuiNon);
            if (!oui) {
                EXPECT_EQ(LireTout(chemin), dehors) << "No leaves the file as the other program wrote it";
                ASSERT_EQ(cadre.Documents().size(), 1u) << "the window stays with its changes";
                EXPECT_TRUE(w->Modifie());
                EXPECT_TRUE(cadre.isVisible());
                // Asked again at the next save, until it is answered Yes.
                p.boite->messages.clear();
                p.boite->reponses.push_back(ReponseMessage::Oui);
                w->Sauver();
                ASSERT_EQ(p.boite->Textes(), std::vector<std::string>{TFenetreEdition::TexteFichierChange(chemin)});
            }
            EXPECT_EQ(LireTout(chemin), duDocument) << "Yes writes the window's document";
            // The save just made is no outside change.
            if (!cadre.Documents().empty()) {
                p.boite->messages.clear();
                w->FichierSale();
                w->Sauver();
                EXPECT_TRUE(p.boite->messages.empty());
                EXPECT_EQ(LireTout(chemin), duDocument);
                for (TFenetreDocument* d : cadre.Documents())
                    d->FermerSansQuestion();
            }
            if (!cadre.isVisible())
                cadre.show();
            TraiterEvenements();
            ASSERT_TRUE(cadre.Documents().empty());
            p.boite->messages.clear();
        }
}

// A group of the process other than its own, which it may give a file; none
// when it is in no other (the administrator may give any).
inline std::optional<gid_t> GroupeDonnable()
{
    if (::geteuid() == 0)
        return gid_t(8765);
    std::vector<gid_t> groupes(size_t(std::max(::getgroups(0, nullptr), 0)));
    groupes.resize(size_t(std::max(::getgroups(int(groupes.size()), groupes.data()), 0)));
    for (const gid_t g : groupes)
        if (g != ::getegid())
            return g;
    return std::nullopt;
}

// `chemin`: a document of the program, opened by `ouvrir`; `copies`: the
// backup copies its save writes (none for the libraries' editors). The
// document is made private (0600; 0640 in another group where the process
// may give one), opened, then deleted on disk: its save writes it again
// with what it had, and its copies, over older readable ones, likewise.
inline void VerifierSauvegardeFichierSupprime(const TProgrammeDocuments& p, const std::string& chemin,
                                              const std::function<void(const std::string&)>& ouvrir,
                                              const std::vector<std::string>& copies = {})
{
    TCadreMDI& cadre = *p.cadre;
    const std::optional<gid_t> autreGroupe = GroupeDonnable();
    struct Cas {
        mode_t mode;
        std::optional<gid_t> groupe;
    };
    std::vector<Cas> cas = {{0600, std::nullopt}};
    if (autreGroupe)
        cas.push_back({0640, autreGroupe});
    const std::string original = LireTout(chemin);
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "mode 0" << std::oct << c.mode << std::dec << " group "
                                          << (c.groupe ? std::to_string(*c.groupe) : std::string("own")));
        EcrireTout(chemin, original);
        ASSERT_EQ(::chmod(chemin.c_str(), c.mode), 0);
        if (c.groupe) {
            ASSERT_EQ(::chown(chemin.c_str(), uid_t(-1), *c.groupe), 0);
        }
        struct stat lu {};
        ASSERT_EQ(::stat(chemin.c_str(), &lu), 0);
        ouvrir(chemin);
        TraiterEvenements();
        ASSERT_EQ(cadre.Documents().size(), 1u);
        auto* w = qobject_cast<TFenetreEdition*>(cadre.Documents()[0]);
        ASSERT_NE(w, nullptr);
        p.boite->messages.clear();
        // Deleted on disk (another program, the user in a shell); older
        // copies were left readable by all.
        std::filesystem::remove(chemin);
        for (const std::string& copie : copies) {
            std::filesystem::create_directories(std::filesystem::path(copie).parent_path());
            EcrireTout(copie, "ancienne copie");
            ASSERT_EQ(::chmod(copie.c_str(), 0644), 0);
        }
        w->FichierSale();
        w->Sauver();
        TraiterEvenements();
        EXPECT_TRUE(p.boite->messages.empty()) << p.boite->Textes().front();
        EXPECT_FALSE(w->Modifie());
        std::vector<std::string> ecrits = {chemin};
        ecrits.insert(ecrits.end(), copies.begin(), copies.end());
        for (const std::string& f : ecrits) {
            struct stat st {};
            ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
            EXPECT_EQ(st.st_mode & 07777, c.mode) << f;
            EXPECT_EQ(st.st_gid, lu.st_gid) << f;
            EXPECT_EQ(st.st_uid, lu.st_uid) << f;
            EXPECT_NE(LireTout(f), "ancienne copie") << f;
        }
        for (TFenetreDocument* d : cadre.Documents())
            d->FermerSansQuestion();
        TraiterEvenements();
        ASSERT_TRUE(cadre.Documents().empty());
    }
}

} // namespace essai
