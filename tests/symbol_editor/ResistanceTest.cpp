// A resistor drawn with the symbol window's tools and saved by it is placed
// twice in the model's divider, whose simulation netlist ngspice then runs.
#include <QRadioButton>
#include <QLineEdit>

#include "../e2e/Ngspice.h"
#include "../schematic/model/SchemaExemple.h"
#include "SourisSupport.h"
#include "schematic/model/NetlistCIR.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial01.h"

using namespace essai;

namespace {

class Resistance : public TestSouris {};

TEST_F(Resistance, DessineeSauveeEtSimuleeDansLeDiviseur)
{
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0)
        FAIL() << "ngspice manque (scripts/packages.txt l'installe)";
    TChild& w = Nouvelle();
    const TPoint haut{2000, 1000}, bas{2000, 2000};
    // The body: a closed contour between the two pins' inner ends.
    w.BtnSB(402, 2);
    for (TPoint p : {TPoint{1850, 1300}, TPoint{2150, 1300}, TPoint{2150, 1700}, TPoint{1850, 1700}, TPoint{1850, 1300}})
        Clic(p);
    ASSERT_EQ(w.Sym().LZo.Count(), 1);
    // Pin 1 on top, its body downward; pin 2 below, its body upward; analogue, 3 mm.
    for (auto [num, p, sens] : {std::tuple{"1", haut, 0}, std::tuple{"2", bas, 1}}) {
        const std::string n = num;
        const int s = sens;
        cadre.modal = [n, s](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg01&>(d);
            (s == 0 ? dlg.RB1 : dlg.RB2)->setChecked(true);
            dlg.Num.Edit->setText(QString::fromStdString(n));
            dlg.Nom.Edit->setText("");
            dlg.RBLong[3]->setChecked(true);
            dlg.RBTypeE[1]->setChecked(true);
            dlg.OKClick();
            return d.result();
        };
        w.Btn_Broche();
        Bouger(p);
        Clic(p);
    }
    // The symbol's reference point on pin 1.
    w.BtnSB(602, 7);
    Clic(haut);
    QTest::keyClick(w.SB, Qt::Key_Escape);
    // The abbreviation and the simulator text come from the property dialogs.
    w.Sym().Divers.Designator = "R";
    w.Sym().ChaineHestrun = "<valeur>";
    const auto r = Sauve();
    ComparerImage(Rendu(), Donnees("resistance.png"), "symbol_editor");
    ASSERT_EQ(r->LBr.Count(), 2);
    EXPECT_EQ(r->Broche(0)->Num, "1");
    EXPECT_EQ(r->Broche(1)->Num, "2");
    EXPECT_EQ(r->Broche(0)->TypeE, analogique);
    EXPECT_EQ(r->Broche(0)->BoutCorps(), (TPoint{2000, 1300}));
    EXPECT_EQ(r->Broche(1)->BoutCorps(), (TPoint{2000, 1700}));
    EXPECT_EQ(r->Origine, haut);
    EXPECT_EQ(r->Divers.Designator, "R");

    TSchema s;
    reseau::SchemaDiviseur(s, r.get());
    const std::filesystem::path cir = env.home / "diviseur.cir";
    TJournalEnregistreur journal;
    const TJournalTemporaire j(journal);
    TOptionCIR options;
    options.CIR_ForHestrun = false;
    ASSERT_EQ(s.CreerCIR(cir.string(), false, options), 0);
    const Simulation sim = LancerNgspice(cir.string());
    ASSERT_EQ(sim.code, 0) << sim.sortie;
    ASSERT_TRUE(sim.tensions.contains("mid")) << sim.sortie;
    EXPECT_NEAR(sim.tensions.at("mid"), 2.5, 1e-6);
}

} // namespace
