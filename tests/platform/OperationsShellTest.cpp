/*
 * Runs copy, move, rename and delete requests on real files in a temporary tree, and checks the
 * result flags, what is left on disk and the wording of the messages. Each test builds a fresh
 * Dossiers, queues answers in the recording box when a question is expected, calls Faire, then
 * reads the disk and the box. An answer has to be queued before the call that asks for it. Steps
 * within a test work on the files left by the steps before them, so their order matters.
 */
#include "platform/OperationsShell.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;
using essai::EcrireTout;
using essai::LireTout;

namespace {

// Three source files with different contents, so that a file landing under the wrong name shows.
// One name holds a semicolon, and d.bak falls outside the *.pv5 pattern the tests use. The box is
// not passed to the operation; it only has to live as long as the fixture.
struct Dossiers : essai::EnvironnementTemporaire {
    Dossiers()
    {
        src = racine / "src";
        dst = racine / "dst";
        EcrireTout(src / "a.pv5", "A");
        EcrireTout(src / "b;c.pv5", "BC");
        EcrireTout(src / "d.bak", "D");
        // The destination must exist beforehand. One source copied onto a missing path takes that
        // path as its new name, so without this line a.pv5 would become a file called dst instead
        // of dst/a.pv5.
        fs::create_directories(dst);
    }
    // Sources may be full paths or patterns such as "*.pv5". Deletions pass {} as dest, which
    // becomes an empty string. Without an explicit o the default options apply, and the operation
    // may ask questions.
    TResultatShell Faire(OperationShell op, std::vector<std::string> sources, const fs::path& dest,
                         TOptionsShell o = {})
    {
        return OperationFichiersShell(op, sources, dest.string(), o, "Essai");
    }
    fs::path src, dst;
    essai::BoiteEnregistree boite;
};

// Turns off the general confirmation only. Creating a missing folder has its own option,
// sansConfirmationDossier, and error messages are still shown.
TOptionsShell SansQuestions()
{
    TOptionsShell o;
    o.sansConfirmation = true;
    return o;
}

} // namespace

TEST(OperationsShell, CopieDansUnDossierEtCheminAvecPointVirgule)
{
    Dossiers d;
    auto r = d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string(), (d.src / "b;c.pv5").string()}, d.dst);
    EXPECT_TRUE(r.succes);
    EXPECT_EQ(LireTout(d.dst / "a.pv5"), "A");
    EXPECT_EQ(LireTout(d.dst / "b;c.pv5"), "BC") << "a path holding ';' stays one path";
    EXPECT_TRUE(fs::exists(d.src / "a.pv5"));
    EXPECT_TRUE(d.boite.messages.empty());
}

TEST(OperationsShell, CollisionQuestionOuNouveauNom)
{
    Dossiers d;
    // The old content differs from the source's "A", so reading the file back tells which of the
    // two survived.
    EcrireTout(d.dst / "a.pv5", "ancien");
    // No: the existing file stays.
    d.boite.reponses = {ReponseMessage::Non};
    auto r = d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string()}, d.dst);
    // Answering No counts both as not successful and as interrupted; a caller that needs to tell a
    // refusal from an error has to look at interrompu.
    EXPECT_FALSE(r.succes);
    EXPECT_TRUE(r.interrompu);
    EXPECT_EQ(LireTout(d.dst / "a.pv5"), "ancien");
    ASSERT_EQ(d.boite.messages.size(), 1u);
    EXPECT_EQ(d.boite.messages[0].texte,
              "Ce dossier contient déjà un fichier nommé « a.pv5 ».\n\nVoulez-vous remplacer le fichier existant ?");

    // Rename on collision: a copy beside it.
    TOptionsShell o;
    // The same copy is run twice with this option. The first finds a.pv5 taken and writes "Copie
    // de a.pv5"; the second finds both names taken and goes on to "Copie (2) de a.pv5". The
    // existing file is not touched.
    o.renommerSiCollision = true;
    EXPECT_TRUE(d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string()}, d.dst, o).succes);
    EXPECT_TRUE(d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string()}, d.dst, o).succes);
    EXPECT_EQ(LireTout(d.dst / "a.pv5"), "ancien");
    EXPECT_EQ(LireTout(d.dst / "Copie de a.pv5"), "A");
    EXPECT_EQ(LireTout(d.dst / "Copie (2) de a.pv5"), "A");

    // Yes replaces.
    d.boite.reponses = {ReponseMessage::Oui};
    // The default options are back here, so the collision is put as a question again and the
    // queued Yes answers it.
    EXPECT_TRUE(d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string()}, d.dst).succes);
    EXPECT_EQ(LireTout(d.dst / "a.pv5"), "A");
}

TEST(OperationsShell, CopieVersUnNomEtDossierACreer)
{
    Dossiers d;
    // One source onto a name: the copy takes that name.
    EXPECT_TRUE(d.Faire(OperationShell::Copie, {(d.src / "a.pv5").string()}, d.dst / "copie.pv5").succes);
    EXPECT_EQ(LireTout(d.dst / "copie.pv5"), "A");
    // Several sources into a missing folder: asked first.
    d.boite.reponses = {ReponseMessage::Non};
    // The pattern matches a.pv5 and b;c.pv5, and two files cannot share one name, so "neuf" can
    // only mean a folder. Refusing must not leave an empty folder behind.
    auto r = d.Faire(OperationShell::Copie, {(d.src / "*.pv5").string()}, d.dst / "neuf");
    EXPECT_TRUE(r.interrompu);
    EXPECT_FALSE(fs::exists(d.dst / "neuf"));
    TOptionsShell o;
    // This option silences only the question about the new folder. No collision can arise, because
    // that folder starts empty.
    o.sansConfirmationDossier = true;
    EXPECT_TRUE(d.Faire(OperationShell::Copie, {(d.src / "*.pv5").string()}, d.dst / "neuf", o).succes);
    EXPECT_EQ(LireTout(d.dst / "neuf/b;c.pv5"), "BC");
    EXPECT_FALSE(fs::exists(d.dst / "neuf/d.bak"));
}

TEST(OperationsShell, DeplacementEtRenommage)
{
    Dossiers d;
    EXPECT_TRUE(d.Faire(OperationShell::Deplacement, {(d.src / "a.pv5").string()}, d.dst).succes);
    EXPECT_FALSE(fs::exists(d.src / "a.pv5"));
    EXPECT_EQ(LireTout(d.dst / "a.pv5"), "A");

    // Works on the file the move above has just put into dst.
    EXPECT_TRUE(d.Faire(OperationShell::Renommage, {(d.dst / "a.pv5").string()}, d.dst / "z.pv5").succes);
    EXPECT_EQ(LireTout(d.dst / "z.pv5"), "A");

    // Renaming onto an existing name is refused; both files stay.
    EXPECT_FALSE(d.Faire(OperationShell::Renommage, {(d.src / "d.bak").string()}, d.dst / "z.pv5").succes);
    EXPECT_EQ(LireTout(d.dst / "z.pv5"), "A");
    EXPECT_EQ(LireTout(d.src / "d.bak"), "D");
    // The refusal is an error message, not a question, so no answer is queued for it.
    EXPECT_EQ(d.boite.messages.back().icone, IconeMessage::Erreur);
}

TEST(OperationsShell, SourceAbsenteSignalee)
{
    Dossiers d;
    // Even with confirmations off, a missing source must be reported, and only once.
    auto r = d.Faire(OperationShell::Copie, {(d.src / "absent.pv5").string()}, d.dst, SansQuestions());
    EXPECT_FALSE(r.succes);
    ASSERT_EQ(d.boite.messages.size(), 1u);
    EXPECT_EQ(d.boite.messages[0].texte, "Impossible de copier « absent.pv5 » : le fichier est introuvable.");
}

TEST(OperationsShell, SuppressionVersLaCorbeilleApresConfirmation)
{
    Dossiers d;
    // Two sources give the wording with a count, "ces 2 éléments"; a single one is named instead,
    // as the permanent deletion test shows.
    const std::vector<std::string> deux{(d.src / "a.pv5").string(), (d.src / "d.bak").string()};
    TOptionsShell o;
    // This flag sends the files to the trash. Without it they are deleted for good.
    o.annulable = true;

    d.boite.reponses = {ReponseMessage::Non};
    auto r = d.Faire(OperationShell::Suppression, deux, {}, o);
    EXPECT_TRUE(r.interrompu);
    EXPECT_TRUE(fs::exists(d.src / "a.pv5"));
    EXPECT_EQ(d.boite.messages.back().texte, "Voulez-vous vraiment envoyer ces 2 éléments dans la Corbeille ?");

    d.boite.reponses = {ReponseMessage::Oui};
    r = d.Faire(OperationShell::Suppression, deux, {}, o);
    EXPECT_TRUE(r.succes);
    EXPECT_FALSE(fs::exists(d.src / "a.pv5"));
    EXPECT_FALSE(fs::exists(d.src / "d.bak"));
    // The freedesktop trash layout: files/ holds the item itself, and info/ holds a record of the
    // same name plus ".trashinfo".
    const fs::path corbeille = d.home / ".local/share/Trash";
    EXPECT_EQ(LireTout(corbeille / "files/a.pv5"), "A");
    const std::string info = LireTout(corbeille / "info/a.pv5.trashinfo");
    // The record must carry the full original path, which is what a restore needs. The comparison
    // stops after "DeletionDate=" because the time changes from run to run.
    EXPECT_NE(info.find("[Trash Info]\nPath=" + (d.src / "a.pv5").string() + "\nDeletionDate="), std::string::npos)
        << info;

    // A second item of the same name gets its own place in the trash.
    EcrireTout(d.src / "a.pv5", "A2");
    // SansQuestions does not set annulable, and without it this file would be deleted instead of
    // reaching the trash, hence options of its own.
    EXPECT_TRUE(d.Faire(OperationShell::Suppression, {(d.src / "a.pv5").string()}, {}, [] {
                     TOptionsShell o;
                     o.annulable = true;
                     o.sansConfirmation = true;
                     return o;
                 }())
                    .succes);
    // The item trashed first keeps its name and content; the newcomer takes the suffix, so a.pv5
    // becomes a.pv5.2.
    EXPECT_EQ(LireTout(corbeille / "files/a.pv5"), "A");
    EXPECT_EQ(LireTout(corbeille / "files/a.pv5.2"), "A2");
}

TEST(OperationsShell, SuppressionDefinitiveSansAnnulation)
{
    Dossiers d;
    d.boite.reponses = {ReponseMessage::Oui};
    // The pattern is resolved before the question is asked: it matches one file, so the text names
    // d.bak and not "*.bak".
    auto r = d.Faire(OperationShell::Suppression, {(d.src / "*.bak").string()}, {});
    EXPECT_TRUE(r.succes);
    EXPECT_EQ(d.boite.messages.back().texte, "Voulez-vous vraiment supprimer « d.bak » ?");
    EXPECT_FALSE(fs::exists(d.src / "d.bak"));
    EXPECT_FALSE(fs::exists(d.home / ".local/share/Trash/files/d.bak"));
    EXPECT_TRUE(fs::exists(d.src / "a.pv5"));
}

TEST(OperationsShell, UnDossierNommeAvecSonSeparateurFinalEstLeDossierLuiMeme)
{
    // "dossier/" used to stand for the folder's content: copied or moved, its
    // files were spilled into the destination instead of a folder of that name.
    Dossiers d;
    EcrireTout(d.src / "plan" / "p.pv5", "P");
    auto r = d.Faire(OperationShell::Copie, {(d.src / "plan").string() + "/"}, d.dst, SansQuestions());
    EXPECT_TRUE(r.succes);
    EXPECT_EQ(LireTout(d.dst / "plan" / "p.pv5"), "P");
    EXPECT_FALSE(fs::exists(d.dst / "p.pv5"));

    // Unlike dst above, "ailleurs" does not exist yet, so the folder takes that name and p.pv5
    // ends up directly in it, not in ailleurs/plan. Two final separators must count like one.
    r = d.Faire(OperationShell::Deplacement, {(d.src / "plan").string() + "//"}, d.racine / "ailleurs",
                SansQuestions());
    EXPECT_TRUE(r.succes);
    EXPECT_EQ(LireTout(d.racine / "ailleurs" / "p.pv5"), "P") << "one source onto a new name is renamed";
    EXPECT_FALSE(fs::exists(d.src / "plan"));
}
