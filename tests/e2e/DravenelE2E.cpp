// Two real starts of the schematic program: the second brings the first to
// the front and ends without a window and without passing its document on;
// the first keeps its windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "DemarrageProgramme.h"
#include "foundation/Associations.h"

namespace {

const std::string Programme = SUITE_BIN_DIR "/dravenel";

std::filesystem::path FichierOptions(const essai::EnvironnementTemporaire& env)
{
    return essai::FichierOptionsProgramme(env, "dravenel");
}

using Dravenel = essai::TDemarrage;

} // namespace

TEST(DravenelE2E, LeSecondDemarrageConfieSonDocumentALaCopieEnCours)
{
    ASSERT_TRUE(std::filesystem::exists(Programme));
    essai::EnvironnementTemporaire env;
    AssocierExtension("dr5", std::filesystem::canonical(Programme).string());
    const auto dossier = env.racine / "schemas";
    std::filesystem::create_directories(dossier);
    const std::string premier = (dossier / "alim.dr5").string(), second = (dossier / "ampli.dr5").string();
    for (const std::string& p : {premier, second})
        std::filesystem::copy_file(SUITE_TEST_DATA "/schematic/un_folio.dr5", p);

    Dravenel un(Programme, {QString::fromStdString(premier)});
    ASSERT_TRUE(essai::ProgrammePret(env, "DRAVENEL", "dravenel"));
    const std::string optionsAvant = essai::LireTout(FichierOptions(env));

    Dravenel deux(Programme, {QString::fromStdString(second)});
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(deux.p.exitCode(), 0);
    EXPECT_EQ(essai::LireTout(FichierOptions(env)), optionsAvant) << "the second start writes no settings";
    EXPECT_EQ(un.p.state(), QProcess::Running);

    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(un.p.exitCode(), 0);
    // The second start ends and its document opens in the running copy, after
    // the first one, the case of both names kept.
    EXPECT_EQ(essai::FichierRecent(env, "dravenel", 1), second);
    EXPECT_EQ(essai::FichierRecent(env, "dravenel", 2), premier);
    EXPECT_EQ(essai::FichierRecent(env, "dravenel", 3), "");
}
