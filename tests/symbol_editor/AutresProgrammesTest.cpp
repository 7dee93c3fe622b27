// A symbol saved by the editor's window, as the schematic program takes it:
// placed on a sheet, written in a schematic and read back with the same
// symbol block, its pins wired one net each in the transfer file, and its
// library file found whatever the letter case of its folder.
#include <map>
#include <set>

#include "Support.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "platform/StringList.h"
#include "schematic/model/FilBus.h"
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

} // namespace
