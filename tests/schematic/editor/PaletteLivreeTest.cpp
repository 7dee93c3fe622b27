// The quick palette of a fresh install: the schematic starts from the shipped
// template and each of the eleven default buttons places its shipped symbol;
// the placed symbols and the whole template sheet are kept as reference images.
#include <filesystem>

#include "EssaiDR.h"
#include "OutilsSupport.h"

#include "foundation/OptionDossier.h"
#include "support/ComparaisonImages.h"
#include "schematic/editor/DialOption.h"

using namespace essai_dr;

namespace {

const std::filesystem::path Livree =
    std::filesystem::path(SUITE_TEST_DATA).parent_path().parent_path() / "data" / "bibliotheque";

class PaletteLivree : public TestOutils {};

} // namespace

TEST_F(PaletteLivree, OnzeBoutonsPlacentLeursSymboles)
{
    fenetre = std::make_unique<TChild>(&cadre, true, (Livree / "dr-modele" / "normal.dm5").string(), "Schéma 0",
                                       mcDepuisModele);
    fenetre->resize(823 + fenetre->SB->verticalScrollBar()->sizeHint().width(),
                    623 + fenetre->SB->horizontalScrollBar()->sizeHint().height());
    fenetre->show();
    QApplication::processEvents();
    RepondreOK();
    Zoom2();
    TChild& w = *fenetre;
    ASSERT_EQ(w.Sch().ListFo.Count(), 1);
    EXPECT_TRUE(w.SansTitre());
    const int dejaLa = w.Sch().ListS.Count();

    TOption defaut;
    RAZOptionPerso(defaut);
    Option.Btn = defaut.Btn;
    Option.TailleSymbole = 2;
    OptionDossier.RepSym1 = (Livree / "sym_electronic").string() + "/";
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(Option.Btn[static_cast<size_t>(i)].Fichier);
        avertissements.clear();
        w.Btn_Taille(301 + i);
        ASSERT_TRUE(avertissements.empty()) << avertissements.front();
        ASSERT_EQ(w.Mode(), 5);
        Clic({2000 + 1600 * (i % 4), 1800 + 1400 * (i / 4)});
        Echap();
    }
    std::vector<std::string> noms;
    for (int i = dejaLa; i < w.Sch().ListS.Count(); ++i)
        noms.push_back(w.Sch().ListS.Symbole(i)->Champ[1].Text);
    EXPECT_EQ(noms, (std::vector<std::string>{"R1", "XP1", "C1", "D1", "Q1", "Q2", "GND", "VCC", "VDD", "J1", "D2"}));
    essai::ComparerImage(Rendu(), std::string(SUITE_TEST_DATA) + "/schematic/references/palette_livree.png",
                         "schematic_editor");
    TamponCommeRepeint();
    // The whole sheet: frame, title block and the note of the simulation models.
    w.ChangerZoom(false, false, 0.5);
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.CalculerDimPageEcran();
    essai::ComparerImage(Rendu(), std::string(SUITE_TEST_DATA) + "/schematic/references/modele_normal.png",
                         "schematic_editor");
}
