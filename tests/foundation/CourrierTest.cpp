/*
 * Mails a document by packing it into a zip in the temporary folder and handing that archive to
 * xdg-email. A script in the test's own bin folder replaces xdg-email, writes down its arguments
 * and exits with a code the test picks, so both the command line and the handling of each failure
 * can be checked. The result also stays readable after the call through DernierMessageCourrier and
 * CauseDernierCourrier, which keep their state between calls.
 */
#include "foundation/Courrier.h"
#include "platform/ZipDll.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/Unzip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A mail client stand-in: xdg-email records its arguments, one a line.
struct Courrier : essai::EnvironnementTemporaire {
    // CODE_XDG sets the script's exit code, 0 when it is not defined. Each argument goes on its
    // own line, so the trace shows how they were split.
    Courrier()
    {
        trace = racine / "xdg-email.txt";
        Programme("xdg-email", "printf '%s\\n' \"$@\" > '" + trace.string() + "'\nexit ${CODE_XDG:-0}");
        doc = racine / "cartes/alim.pv5";
        essai::EcrireTout(doc, "carte alim\r\n");
    }
    fs::path trace, doc;
    essai::BoiteEnregistree boite;
};

} // namespace

TEST(Courrier, DocumentZippeEtJointAuMessage)
{
    Courrier c;
    // An archive left by an earlier mailing: its entries must not be mailed again.
    const fs::path archive = c.racine / "tmp/alim.zip";
    essai::EcrireTout(c.racine / "vieux.txt", "vieux");
    platform::TZipParams p;
    p.ZipFilename = archive.string();
    // Names are stored without their folder, so the old archive holds a plain vieux.txt beside
    // which a new entry could simply have been added.
    p.JunkDir = true;
    p.FileData.push_back({(c.racine / "vieux.txt").string()});
    ASSERT_EQ(platform::ZipDllExec(p), 1);

    MailZipFile(c.doc.string());
    EXPECT_TRUE(c.boite.messages.empty()) << (c.boite.messages.empty() ? "" : c.boite.messages[0].texte);
    // The whole trace is compared, so an extra argument or another order fails the test as well.
    EXPECT_EQ(essai::LireTout(c.trace), "--utf8\n--subject\nFichier:alim.pv5\n--attach\n" + archive.string() + "\n");
    ASSERT_TRUE(essai::ZipValide(archive.string()));
    // A single entry proves that the archive was made anew and the old vieux.txt is gone.
    EXPECT_EQ(essai::EntreesZip(archive.string()), std::vector<std::string>{"alim.pv5"});
    EXPECT_EQ(essai::ContenuEntree(archive.string(), "alim.pv5"), "carte alim\r\n");
    EXPECT_EQ(DernierMessageCourrier(), "Cas 13 - Tout est OK");
}

TEST(Courrier, EchecDuClientMontreLeDernierMessage)
{
    Courrier c;
    // Exit code 2 of xdg-email stands for a file that was not found, which the warning turns into
    // its own text.
    c.Definir("CODE_XDG", "2");
    MailZipFile(c.doc.string());
    ASSERT_EQ(c.boite.messages.size(), 1u);
    EXPECT_EQ(c.boite.messages[0].texte, "Erreur 2 - Fichier joint non trouvé. Message non envoyé.\n"
                                         "Le fichier joint est introuvable.");
    EXPECT_EQ(c.boite.messages[0].icone, platform::IconeMessage::Avertissement);
}

// The warning says what is missing: the mail program itself, or a mail client.
TEST(Courrier, SansXdgEmailOuSansClientLeMessageDitLequel)
{
    const std::string envoiImpossible = "Erreur 5 - Message non envoyé..\n";
    {
        Courrier c;
        // The script is present but reports 3, so the advice is to choose a mail client, not to
        // install the program.
        c.Definir("CODE_XDG", "3");
        MailZipFile(c.doc.string());
        ASSERT_EQ(c.boite.messages.size(), 1u);
        EXPECT_EQ(c.boite.messages[0].texte, envoiImpossible +
                                                 "Aucun logiciel de courrier n'est configuré : choisissez un client "
                                                 "de messagerie par défaut dans les préférences du bureau.");
    }
    {
        Courrier c;
        fs::remove(c.racine / "bin/xdg-email");
        // PATH is reduced to the test's bin folder, now without the script, so that an xdg-email
        // installed on the machine is not found instead.
        c.Definir("PATH", (c.racine / "bin").string());
        MailZipFile(c.doc.string());
        ASSERT_EQ(c.boite.messages.size(), 1u);
        EXPECT_EQ(c.boite.messages[0].texte, envoiImpossible +
                                                 "Le programme xdg-email est introuvable : installez xdg-utils pour "
                                                 "envoyer un fichier par courrier.");
    }
    {
        Courrier c;
        MailZipFile(c.doc.string());
        EXPECT_TRUE(c.boite.messages.empty());
        // The cause left by the failure just above must be cleared by a successful mailing.
        EXPECT_EQ(CauseDernierCourrier(), "");
    }
}

TEST(Courrier, DocumentIntrouvableNiZipNiMessage)
{
    Courrier c;
    MailZipFile((c.racine / "absent.pv5").string());
    // The document is checked first: when it does not exist, neither the archive nor the mail
    // program is reached.
    EXPECT_FALSE(fs::exists(c.trace));
    EXPECT_FALSE(fs::exists(c.racine / "tmp/absent.zip"));
    ASSERT_EQ(c.boite.messages.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(c.boite.messages[0].texte.rfind("Le fichier " + (c.racine / "absent.pv5").string(), 0), 0u);
}

TEST(Courrier, TextesDesResultats)
{
    Courrier c;
    // Code 11 comes first to set a known text, since the last message may still hold that of an
    // earlier test. Code 4 has no text and so must leave it in place.
    NoterResultatMapi(11);
    EXPECT_EQ(DernierMessageCourrier(), "Erreur 2 - Fichier joint non trouvé. Message non envoyé.");
    NoterResultatMapi(4);
    EXPECT_EQ(DernierMessageCourrier(), "Erreur 2 - Fichier joint non trouvé. Message non envoyé.")
        << "a result without text keeps the previous one";
    NoterResultatMapi(21);
    EXPECT_EQ(DernierMessageCourrier(), "Erreur 1 - Problème fichier joint. Message non envoyé.");
}

// The archive lies in a folder every user reads: it is no more readable than
// the document it carries (its permissions, and its group where it may be
// given), even where an earlier mailing left a readable one, and libzip
// leaves no file of its own beside it.
TEST(Courrier, LArchiveALesDroitsEtLeGroupeDuDocument)
{
    // Giving a file to an arbitrary group takes root, so the group is checked only when the tests
    // run as root.
    const bool administrateur = ::geteuid() == 0;
    for (const mode_t mode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        Courrier c;
        ASSERT_EQ(::chmod(c.doc.c_str(), mode), 0);
        if (administrateur) {
            // An owner of -1 leaves the owner as it is and changes the group alone.
            ASSERT_EQ(::chown(c.doc.c_str(), uid_t(-1), 8765), 0);
        }
        const fs::path archive = c.racine / "tmp/alim.zip";
        essai::EcrireTout(archive, "vieux");
        // The old archive is readable by all, wider than both tested modes, so permissions simply
        // kept from it would show up below.
        ASSERT_EQ(::chmod(archive.c_str(), 0644), 0);
        MailZipFile(c.doc.string());
        EXPECT_TRUE(c.boite.messages.empty()) << (c.boite.messages.empty() ? "" : c.boite.messages[0].texte);
        struct stat st {};
        ASSERT_EQ(::stat(archive.c_str(), &st), 0);
        // The mask drops the file type bits, leaving the permissions to compare with the
        // document's.
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (administrateur) {
            EXPECT_EQ(st.st_gid, 8765u);
        }
        EXPECT_EQ(essai::ContenuEntree(archive.string(), "alim.pv5"), "carte alim\r\n");
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(archive.parent_path())) noms.push_back(e.path().filename().string());
        // The folder must hold the archive and nothing else, which would reveal a temporary file
        // left by the zip library.
        EXPECT_EQ(noms, std::vector<std::string>{"alim.zip"});
    }
}
