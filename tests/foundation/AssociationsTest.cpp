#include "foundation/Associations.h"
#include "foundation/IconesProgrammes.h"
#include "platform/ProgrammeCourant.h"
#include "platform/Processus.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::RacineRegistre;
using platform::ReponseMessage;

namespace {

// Gives a test a temporary home, a recording message box and a made-up executable path.
struct Programme : essai::EnvironnementTemporaire {
    Programme()
    {
        // The real path is saved before it is replaced, for the destructor to restore.
        ancien = platform::CheminExecutable();
        // The folder name holds a space, so the tests show where the path is quoted: in the Exec
        // line of the desktop entry, but not in the registry command.
        exe = (racine / "suite cao/plavirex").string();
        platform::DefinirCheminExecutable(exe);
    }
    ~Programme() { platform::DefinirCheminExecutable(ancien); }
    std::string ancien, exe;
    essai::BoiteEnregistree boite;
};

} // namespace

TEST(Associations, QuestionPuisAssociationComplete)
{
    Programme p;
    p.boite.reponses = {ReponseMessage::Oui};
    VerifierExtensionAssocie(".pv5");
    ASSERT_EQ(p.boite.messages.size(), 1u);
    EXPECT_EQ(p.boite.messages[0].texte, "L'extension de fichier PV5 n'est pas associée à ce logiciel\n(" + p.exe +
                                             ")\n\nVoulez associer cette extension à ce logiciel ?");
    EXPECT_EQ(p.boite.messages[0].boutons, platform::BoutonsMessage::OuiNon);

    // The registry stand-in holds what Windows held.
    std::string v;
    // The registry is read along its chain: the extension names a class, pv5_file, and the open
    // command and the icon are stored under that class.
    platform::LireValeurRegistre(RacineRegistre::ClassesRoot, ".pv5", {}, v);
    EXPECT_EQ(v, "pv5_file");
    platform::LireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", {}, v);
    EXPECT_EQ(v, p.exe + " \"%1\"");
    platform::LireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\DefaultIcon", {}, v);
    EXPECT_EQ(v, p.exe);
    // The extension is accepted with or without its dot, and the program comes back without the
    // "%1" argument.
    EXPECT_EQ(LireExtensionAssocie("pv5"), p.exe);
    EXPECT_EQ(LireExtensionAssocie(".pv5"), p.exe);

    // The desktop learns it too, in the user's data folder.
    const fs::path donnees = p.home / ".local/share";
    const std::string entree = essai::LireTout(donnees / "applications/caopvdr-plavirex.desktop");
    EXPECT_NE(entree.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(entree.find("Name=Plavirex\n"), std::string::npos);
    // Quotes keep the path with its space as one argument, and %f is where the desktop puts the
    // opened file.
    EXPECT_NE(entree.find("Exec=\"" + p.exe + "\" %f\n"), std::string::npos) << entree;
    EXPECT_NE(entree.find("MimeType=application/x-caopvdr-pv5;\n"), std::string::npos);
    const std::string mime = essai::LireTout(donnees / "mime/packages/caopvdr-pv5.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-caopvdr-pv5\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.pv5\"/>"), std::string::npos);
    EXPECT_NE(mime.find("Document Plavirex"), std::string::npos);
    // globs2 is generated by update-mime-database, so it is checked only where that tool is
    // installed.
    if (!platform::TrouverProgramme("update-mime-database").empty()) {
        const std::string globs = essai::LireTout(donnees / "mime/globs2");
        EXPECT_NE(globs.find("application/x-caopvdr-pv5:*.pv5"), std::string::npos) << globs;
    }

    // Next start: associated, no question.
    VerifierExtensionAssocie("pv5");
    // The count is still the one from the first call: no second question was asked.
    EXPECT_EQ(p.boite.messages.size(), 1u);
}

TEST(Associations, NonNeChangeRienEtLaQuestionRevient)
{
    Programme p;
    p.boite.reponses = {ReponseMessage::Non};
    // A refusal stores nothing, neither in the registry nor as a desktop entry, so the next call
    // finds the extension unassociated and asks again.
    VerifierExtensionAssocie("dr5");
    EXPECT_EQ(LireExtensionAssocie("dr5"), "");
    EXPECT_FALSE(fs::exists(FichierEntreeBureau(p.exe)));
    VerifierExtensionAssocie("dr5");
    EXPECT_EQ(p.boite.messages.size(), 2u);
}

TEST(Associations, CommandeAvecProgrammeEntreGuillemetsOuAutreCasse)
{
    Programme p;
    // Registered by hand with the program in quotes: never equal, so asked each time.
    EcritRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", {}, "\"" + p.exe + "\" \"%1\"");
    VerifierExtensionAssocie("pv5");
    // The stored program begins with a quote and the running path does not, so the comparison
    // fails and the question comes.
    EXPECT_EQ(p.boite.messages.size(), 1u);
    // Another case is another program on this system.
    std::string autre = p.exe;
    // Just the last letter changes, plavirex to plavireX. The comparison respects case, so the
    // second check asks again and the count reaches 2.
    autre.back() = 'X';
    AssocierExtension("pv5", autre);
    EXPECT_EQ(LireExtensionAssocie("pv5"), autre);
    VerifierExtensionAssocie("pv5");
    EXPECT_EQ(p.boite.messages.size(), 2u);
}

TEST(Associations, UnProgrammeGardeSesAutresTypes)
{
    Programme p;
    AssocierExtension("pv5", p.exe);
    AssocierExtension("net", p.exe);
    // Registering pv5 a second time must neither repeat it in the MimeType line nor drop net; the
    // types keep the order in which they first came.
    AssocierExtension("pv5", p.exe);
    const std::string entree = essai::LireTout(FichierEntreeBureau(p.exe));
    EXPECT_NE(entree.find("MimeType=application/x-caopvdr-pv5;application/x-caopvdr-net;\n"), std::string::npos)
        << entree;
    // The program's icon is installed with its entry.
    EXPECT_NE(entree.find("Icon=" + FichierIconeBureau(p.exe) + "\n"), std::string::npos) << entree;
    EXPECT_EQ(essai::LireTout(FichierIconeBureau(p.exe)), IconeSvgProgramme("plavirex"));
    EXPECT_NE(IconeSvgProgramme("plavirex").find("<svg"), std::string::npos);
}
