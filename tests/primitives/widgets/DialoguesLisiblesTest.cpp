// The common dialogs every program opens show their texts whole, at the
// default font and at a larger desktop font (pictures in
// sorties_tests/dialogues/commun).
#include "foundation/Version.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/dialinfo.h"
#include "support/TextesCoupes.h"

TEST(DialoguesCommunsLisibles, ToutesLesFenetresMontrentLeursTextesEntiers)
{
    TVersion version;
    version.Haute = 5;
    version.Basse = 2;
    const std::vector<essai::TCasDialogue> table = {
        {"Police", [](const essai::TMesure& m) {
             TDlgPolice d;
             d.ShowOrientation = true;
             m(d);
         }},
        {"Couleur", [](const essai::TMesure& m) {
             TMaColorDialog d;
             m(d);
         }},
        {"A propos", [&](const essai::TMesure& m) {
             TDlgInfo d(nullptr, version, "PLAVIREX");
             m(d);
         }},
    };
    essai::VerifierDialogues("commun", table);
}
