// The symbol placement tool: designators, power and prefix-less symbols,
// juxtaposition, wires cut under a new symbol, the turn and the mirror of
// the prototype, and the quick palette.
#include <array>
#include <filesystem>

#include "OutilsSupport.h"

#include "EssaiDR.h"
#include "foundation/OptionDossier.h"
#include "schematic/editor/Dial105.h"

#include <QLineEdit>

using namespace essai_dr;

namespace {

class OutilsSymbole : public TestOutils {
protected:
    std::vector<std::string> Noms()
    {
        std::vector<std::string> r;
        for (int i = 0; i < fenetre->Sch().ListS.Count(); ++i)
            r.push_back(fenetre->Sch().ListS.Symbole(i)->Champ[1].Text);
        return r;
    }
    void Armer(const TSymbole& s) { fenetre->FermetureDlg100(s, 0); }
};

} // namespace

TEST_F(OutilsSymbole, DesignateursLibres)
{
    TChild& w = FenetreResistance();
    auto r3 = Resistance();
    r3->Champ[1].Text = "R3";
    r3->Deplacer({0, 2000});
    w.Sch().ListS.Add(r3.release());
    Armer(*Resistance());
    EXPECT_EQ(w.Mode(), 5);
    EXPECT_EQ(Statuts().back(), "BG: Placer \\ BD: Tourner de 90° \\ M,m:Mirroir H & V \\ ESC: Fin");
    for (int i = 0; i < 3; ++i)
        Clic({6000, 1000 + 1200 * i});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R1", "R3", "R2", "R4", "R5"}));
    // The tool keeps the prototype in hand; the prototype itself is never placed.
    EXPECT_TRUE(w.Valide());
    EXPECT_EQ(w.Sch().ListS.Symbole(2)->Origine, (TPoint{6000, 1000}));
    Echap();
    TamponCommeRepeint();
}

TEST_F(OutilsSymbole, AlimentationEtPrefixeVideGardentLeurNom)
{
    FenetreResistance();
    auto alim = Resistance();
    alim->LBr.FreeDelete(1);
    alim->Broche(0)->Genre = static_cast<uint8_t>(TGenreBroche::alim);
    alim->Champ[1].Text = "VCC";
    ASSERT_TRUE(alim->IsAlim());
    Armer(*alim);
    Clic({6000, 1000});
    auto sansPrefixe = Resistance();
    sansPrefixe->Divers.Designator.clear();
    sansPrefixe->Champ[1].Text = "X?";
    Armer(*sansPrefixe);
    Clic({6000, 4000});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R1", "VCC", "X?"}));
}

TEST_F(OutilsSymbole, JuxtapositionInterdite)
{
    TChild& w = FenetreResistance();
    Armer(*Resistance());
    // Origin at 3200: the left pin lands on R1's right pin.
    Clic({3200, 2000});
    EXPECT_EQ(Statuts().back(), "Juxtaposition du symbole");
    EXPECT_EQ(w.Sch().ListS.Count(), 1);
    Clic({3400, 2000});
    EXPECT_EQ(w.Sch().ListS.Count(), 2);
    Option.Sym.Juxta = false;
    Clic({4600, 2000});
    EXPECT_EQ(w.Sch().ListS.Count(), 3);
}

TEST_F(OutilsSymbole, FilCoupeSousLeSymbole)
{
    TChild& w = FenetreResistance();
    w.Sch().ListF.Add(new TFilBus({400, 5000}, {4000, 5000}, fil, 0));
    Armer(*Resistance());
    Clic({2000, 5000});
    std::vector<std::pair<int32_t, int32_t>> pieces;
    for (int i = 0; i < w.Sch().ListF.Count(); ++i) {
        const TFilBus& f = *w.Sch().ListF.Fil(i);
        EXPECT_EQ(f.A1.Y, 5000);
        EXPECT_EQ(f.A2.Y, 5000);
        pieces.push_back({std::min(f.A1.X, f.A2.X), std::max(f.A1.X, f.A2.X)});
    }
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<std::pair<int32_t, int32_t>>{{400, 1400}, {2600, 4000}}));
}

TEST_F(OutilsSymbole, ToursEtMiroirsSansTrace)
{
    TChild& w = FenetreResistance();
    Armer(*Resistance());
    Clic({6000, 1000});
    // A right click right after a placement turns the prototype and leaves
    // no inverted image on the placed copy.
    Clic({6000, 1000}, Qt::RightButton);
    EXPECT_EQ(w.Sym0->Broche(0)->Pos.X, 6000);
    Echap();
    TamponCommeRepeint();

    // M on a placed symbol mirrors it and marks the document.
    w.FichierPropre();
    TSymbole* r1 = w.Sch().ListS.Symbole(0);
    const TPoint avant = r1->Broche(0)->Pos;
    Touche(Qt::Key_M, QStringLiteral("m"), {2000, 2000});
    EXPECT_EQ(r1->Broche(0)->Pos, (TPoint{4000 - avant.X, avant.Y}));
    EXPECT_TRUE(w.Modifie());
    Touche(Qt::Key_M, QStringLiteral("m"), {7000, 5000});
    EXPECT_EQ(Statuts().back(), "il n'y a pas de symbole ici");
}

TEST_F(OutilsSymbole, PaletteRapide)
{
    TChild& w = FenetreResistance();
    // A palette entry written on Windows: "\" and another case.
    const std::filesystem::path dossier = env.home / "symboles" / "Hestrun - Générique";
    std::filesystem::create_directories(dossier);
    Resistance()->EcrireFichier((dossier / "r (résistance).kmg").string(), VersionProgramme);
    OptionDossier.RepSym1 = (env.home / "symboles").string() + "/";
    Option.Btn[0].Fichier = "Hestrun - Générique\\R (Résistance)";
    Option.TailleSymbole = 2;
    w.Btn_Taille(301);
    ASSERT_EQ(w.Mode(), 5);
    ASSERT_TRUE(w.Sym0);
    Clic({6000, 1000});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R1", "R2"}));
    // A missing file leaves the tool as it was.
    Option.Btn[1].Fichier = "absent";
    avertissements.clear();
    w.Btn_Taille(302);
    EXPECT_EQ(w.Mode(), 5);
    ASSERT_EQ(avertissements.size(), 1u);
    // The size button cycles 1, 2, 3.
    w.Btn_Taille(312);
    EXPECT_EQ(Option.TailleSymbole, 3);
    w.Btn_Taille(312);
    EXPECT_EQ(Option.TailleSymbole, 1);
}

// A small circuit drawn with the tools, as the user sees it.
TEST_F(OutilsSymbole, UnPetitCircuit)
{
    TChild& w = FenetreResistance();
    auto r = Resistance();
    r->Tourner({2000, 2000}, 90);
    Armer(*r);
    Clic({4000, 3000});
    Echap();
    w.BtnSB(400, 1);
    Clic({2600, 2000});
    Bouger({2800, 2000});
    Bouger({4000, 2400});
    Clic({4000, 2400});
    Clic({1400, 2000});
    Bouger({1200, 2000});
    Bouger({600, 4000});
    Clic({600, 4000});
    Bouger({800, 4000});
    Bouger({4000, 4000});
    Clic({4000, 4000});
    Clic({4000, 3600});
    Bouger({4200, 3600});
    Bouger({6000, 3600});
    Clic({6000, 3600});
    Clic({6000, 3600}, Qt::RightButton);
    Echap();
    w.BtnSB(403, 3);
    Clic({6000, 3600});
    Echap();
    Ensuite("Dlg105", [](QDialog& d) {
        static_cast<TDlg105&>(d).Edit1->setText(QStringLiteral("Diviseur"));
        return true;
    });
    w.Btn_Texte();
    Bouger({1000, 5000});
    Clic({1000, 5000});
    Echap();
    TamponCommeRepeint();
    Rendu().save(QString::fromStdString(DossierCaptures() + "/petit_circuit.png"));
    // A corner click fixes the first leg only; a click on a pin ends the
    // wire with both legs; the T the last wire makes gets its dot.
    const std::vector<std::array<int32_t, 4>> attendus = {{2600, 2000, 4000, 2000}, {4000, 2000, 4000, 2400},
                                                          {1400, 2000, 600, 2000},  {600, 2000, 600, 4000},
                                                          {600, 4000, 600, 3600},   {600, 3600, 4000, 3600}};
    ASSERT_EQ(static_cast<size_t>(w.Sch().ListF.Count()), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        const TFilBus& f = *w.Sch().ListF.Fil(static_cast<int>(i));
        EXPECT_EQ((std::array<int32_t, 4>{f.A1.X, f.A1.Y, f.A2.X, f.A2.Y}), attendus[i]) << i;
    }
    ASSERT_EQ(w.Sch().ListJ.Count(), 1);
    EXPECT_EQ(w.Sch().ListJ.Jonction(0)->GetPosition(), (TPoint{600, 3600}));
    EXPECT_EQ(w.Sch().ListLa.Count(), 1);
    EXPECT_EQ(w.Sch().ListT.Count(), 1);
}
