// A symbol saved by the editor's window, as the schematic program takes it:
// placed on a sheet, written in a schematic and read back with the same
// symbol block, its pins wired one net each in the transfer file, and its
// library file found whatever the letter case of its folder.
#include <QLineEdit>
#include <QTableWidget>
#include <fstream>
#include <map>
#include <set>

#include "Support.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "platform/StringList.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/NetlistCIR.h"
#include "symbol_editor/Dial13.h"
#include "symbol_editor/GrilleTexte.h"
#include "symbol_editor/dial14.h"
#include "schematic/model/Folio.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

namespace {

class AutresProgrammes : public essai::TestFenetreKG {
protected:
    std::string Sauver()
    {
        TChild& w = Ouvrir(Copie("Essai/toutes_sortes.kmg"));
        boite.reponseParDefaut = platform::ReponseMessage::Oui;
        w.FichierSale();
        EXPECT_TRUE(w.MenuFichierSauver());
        return w.Chemin();
    }
};

// The point a wire from the tip of b ends at, away from the body.
TPoint Dehors(const TBroche& b)
{
    const TPoint p = b.Pos;
    switch (b.Sens) {
    case haut: return {p.X, p.Y - 400};
    case bas: return {p.X, p.Y + 400};
    case droite: return {p.X + 400, p.Y};
    default: return {p.X - 400, p.Y};
    }
}

TEST_F(AutresProgrammes, PlaceCableEcritEtRelu)
{
    const std::string chemin = Sauver();
    auto* sym = new TSymbole;
    sym->LireFichier(chemin);
    EXPECT_EQ(sym->PathName(), "Essai\\toutes_sortes");
    sym->Champ[1].Text = "U1";
    sym->Deplacer({10000, 10000});

    TSchema s;
    s.ListFo.Add(new TFolio("F1", 0, 0));
    s.ParamT.FUnique = true;
    s.ParamT.FActif = 0;
    TSetFolio set;
    set.Inclure(0);
    s.ParamT.SetF = set;
    s.ListS.Add(sym);
    int cables = 0;
    for (int i = 0; i < sym->LBr.Count(); ++i) {
        const TBroche& b = *sym->Broche(i);
        if (b.EstAlim())
            continue;
        s.ListF.Add(new TFilBus(b.Pos, Dehors(b), fil, 0));
        ++cables;
    }
    ASSERT_EQ(cables, 16);

    // The transfer file: one net per wired pin, the pins by their numbers.
    const TParamVRE avant = ParamVRE;
    ParamVRE = TParamVRE{};
    ParamVRE.Action = VRE_TRA;
    TJournalEnregistreur journal;
    const std::string tra = (env.home / "essai.tra").string();
    {
        const TJournalTemporaire j(journal);
        ASSERT_TRUE(s.CreerTRA(tra));
    }
    TStringListFile l;
    l.LoadFromFile(tra);
    platform::TStringList reseaux;
    ASSERT_TRUE(GetSection("#Reseaux", l, reseaux));
    std::map<std::string, std::string> reseauDe;
    std::set<std::string> nets;
    for (const std::string& ligne : reseaux.Lignes()) {
        SeparerData(ligne);
        const auto& c = ListeData.Lignes();
        ASSERT_GE(c.size(), 3u);
        EXPECT_EQ(c[1], "U1");
        reseauDe[c[2]] = c[0];
        nets.insert(c[0]);
    }
    ParamVRE = avant;
    EXPECT_EQ(nets.size(), 16u);
    for (const char* n : {"1", "2", "3", "4", "13", "14", "15", "16"})
        EXPECT_TRUE(reseauDe.count(n)) << n;

    // Written in a schematic and read back: the same symbol block.
    s.FileName = (env.home / "essai.dr5").string();
    s.EcrireFichier();
    TSchema relu;
    relu.FileName = s.FileName;
    relu.LireFichier();
    ASSERT_EQ(relu.ListS.Count(), 1);
    platform::TStringList a, b;
    sym->Ecrire(a);
    relu.ListS.Symbole(0)->Ecrire(b);
    EXPECT_EQ(a.Lignes(), b.Lignes());

    // The library's folder given in another case still finds the file.
    const std::string autre = OptionDossier.RepSym1 + "essai/TOUTES_SORTES.kmg";
    EXPECT_EQ(TrouverFichierSansCasse(autre), chemin);
}

// A two-gate symbol whose gates and simulator model were set in the dialogs,
// saved by the window, placed at its second gate: the transfer file names the
// second gate's pins and the netlist line carries the model with its values.
TEST_F(AutresProgrammes, LesPortesEtLeModeleVontAuTransfertEtALaNetliste)
{
    TChild& w = Ouvrir((env.home / "porte2.kmg").string(), mcNouveau);
    for (int i = 0; i < 2; ++i) {
        auto* b = new TBroche;
        b->Num = std::to_string(i + 1);
        b->Nom = i == 0 ? "E" : "S";
        b->Sens = i == 0 ? gauche : droite;
        b->Long = 400;
        b->Pos = {i == 0 ? 1000 : 3000, 1000};
        w.Sym().LBr.Add(b);
    }
    cadre.modal = [](QDialog& d) {
        if (auto* g = dynamic_cast<TDlg14*>(&d)) {
            g->Button1Click();
            DefinirCellule(*g->ST, 2, 1, "3", false);
            DefinirCellule(*g->ST, 2, 2, "4", false);
            return g->OKClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        auto& h = dynamic_cast<TDlg13&>(d);
        h.Edit1->setText("XMOD %a %b");
        h.Button1Click();
        h.Button1Click();
        DefinirCellule(*h.ST, 1, 1, "%a", false);
        DefinirCellule(*h.ST, 3, 1, "10k", false);
        DefinirCellule(*h.ST, 1, 2, "%b", false);
        DefinirCellule(*h.ST, 3, 2, "rapide", false);
        return h.OKClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    ASSERT_TRUE(w.Btn_Porte());
    w.Btn_Hestrun();
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    ASSERT_TRUE(w.SauverFichier());

    auto* sym = new TSymbole;
    sym->LireFichier(w.Chemin());
    ASSERT_EQ(sym->LPo.Count(), 2);
    sym->ChangerPorte(1);
    sym->Divers.PorteActive = 1;
    sym->Champ[1].Text = "U1";
    TSchema s;
    s.ListFo.Add(new TFolio("F1", 0, 0));
    s.ParamT.FUnique = true;
    s.ParamT.FActif = 0;
    TSetFolio set;
    set.Inclure(0);
    s.ParamT.SetF = set;
    s.ListS.Add(sym);
    for (int i = 0; i < sym->LBr.Count(); ++i)
        s.ListF.Add(new TFilBus(sym->Broche(i)->Pos, Dehors(*sym->Broche(i)), fil, 0));

    const TParamVRE avant = ParamVRE;
    ParamVRE = TParamVRE{};
    ParamVRE.Action = VRE_TRA;
    TJournalEnregistreur journal;
    const std::string tra = (env.home / "porte2.tra").string();
    {
        const TJournalTemporaire j(journal);
        ASSERT_TRUE(s.CreerTRA(tra));
    }
    ParamVRE = avant;
    TStringListFile l;
    l.LoadFromFile(tra);
    platform::TStringList reseaux;
    ASSERT_TRUE(GetSection("#Reseaux", l, reseaux));
    std::set<std::string> broches;
    for (const std::string& ligne : reseaux.Lignes()) {
        SeparerData(ligne);
        ASSERT_GE(ListeData.Lignes().size(), 3u);
        broches.insert(ListeData.Lignes()[2]);
    }
    EXPECT_EQ(broches, (std::set<std::string>{"3", "4"}));

    const std::string cir = (env.home / "porte2.cir").string();
    {
        const TJournalTemporaire j(journal);
        s.CreerCIR(cir, true, TOptionCIR{});
    }
    EXPECT_NE(essai::Lire(cir).find("XMOD 10k rapide"), std::string::npos) << essai::Lire(cir);
}

} // namespace
