// The common dialogs every program opens show their texts whole, at the
// default font and at a larger desktop font (pictures in
// sorties_tests/dialogues/commun).
#include <QLabel>
#include <memory>

#include "foundation/Version.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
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

// A floor under a dialog's width set on the dialog itself wins over its
// layout: the dialog stays at the floor and scroll arrows cover the last
// tabs. Set on its column, the dialog grows to its tab row.
TEST(DialoguesCommunsLisibles, UnPlancherDeLargeurLaisseLesOngletsEntiers)
{
    const auto dialogue = [](bool surLaColonne) {
        auto d = std::make_unique<QDialog>();
        QVBoxLayout* v = ColonneDialogue(d.get(), "Onglets");
        auto* pages = OngletsDialogue<TJppPageControl>(d.get(), v);
        for (const char* titre : {"Orientation", "Face", "Riroreraz", "Pas de routage", "Avancé", "Encore un"})
            PageOnglet(pages, QString::fromUtf8(titre))->addWidget(new QLabel("x"));
        if (surLaColonne)
            LargeurAuMoins(v, 200);
        else
            d->setMinimumWidth(200);
        return d;
    };
    for (const int points : essai::TaillesPolice) {
        const essai::TPoliceApplication police(points);
        const auto surLeDialogue = dialogue(false);
        const auto coupes = essai::TextesCoupes(*surLeDialogue, "commun", "plancher-dialogue");
        ASSERT_EQ(coupes.size(), 1u) << essai::Decrire(coupes);
        EXPECT_EQ(coupes[0].Texte, "Orientation | Face | Riroreraz | Pas de routage | Avancé | Encore un");
        const auto surLaColonne = dialogue(true);
        EXPECT_TRUE(essai::TextesCoupes(*surLaColonne, "commun", "plancher-colonne").empty());
        EXPECT_GT(surLaColonne->width(), 200);
    }
}
