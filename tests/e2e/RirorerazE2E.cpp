// Two real starts of the footprint editor: the second brings the first to the
// front and ends without a window, without reading or writing settings; the
// first keeps its window and its document.
#include <gtest/gtest.h>

#include <filesystem>

#include "DemarrageProgramme.h"
#include "foundation/Associations.h"

namespace {

const std::string Programme = SUITE_BIN_DIR "/riroreraz";

} // namespace

TEST(RirorerazE2E, LeSecondDemarrageConfieSonDocumentALaCopieEnCours)
{
    ASSERT_TRUE(std::filesystem::exists(Programme));
    essai::EnvironnementTemporaire env;
    AssocierExtension("cps", std::filesystem::canonical(Programme).string());
    const auto dossier = env.racine / "empreintes";
    std::filesystem::create_directories(dossier);
    const std::string premier = (dossier / "Premier.cps").string(), second = (dossier / "second.cps").string();
    for (const std::string& p : {premier, second})
        std::filesystem::copy_file(SUITE_TEST_DATA "/footprint/essai.cps", p);

    essai::TDemarrage un(Programme, {QString::fromStdString(premier)});
    ASSERT_TRUE(essai::ProgrammePret(env, "RIRORERAZ", "riroreraz"));
    const std::string optionsAvant = essai::LireTout(essai::FichierOptionsProgramme(env, "riroreraz"));

    essai::TDemarrage deux(Programme, {QString::fromStdString(second)});
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(deux.p.exitCode(), 0);
    EXPECT_EQ(essai::LireTout(essai::FichierOptionsProgramme(env, "riroreraz")), optionsAvant);
    EXPECT_EQ(un.p.state(), QProcess::Running);

    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(un.p.exitCode(), 0);
    // The second start ends and its document opens in the running copy, after
    // the first one, the case of both names kept.
    EXPECT_EQ(essai::FichierRecent(env, "riroreraz", 1), second);
    EXPECT_EQ(essai::FichierRecent(env, "riroreraz", 2), premier);
    EXPECT_EQ(essai::FichierRecent(env, "riroreraz", 3), "");
}
