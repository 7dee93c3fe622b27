// A footprint saved by the editor's window, as the two other programs take
// it: the layout model's netlist import places it with its pads and guides,
// and the schematic model checks a symbol's pins against its pad numbers.
#include "Support.h"
#include "foundation/Journal.h"
#include "layout/model/Guide.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "schematic/model/Symbole.h"

namespace {

// Saves a footprint through the editor's window, then feeds the file to the models of the two
// other programs. Sauver writes it into a family folder and points the global footprint option at
// the parent folder. The first test writes a small netlist naming that footprint and compares the
// imported components with the source data; the second reads the saved file and checks symbol pins
// against its pad numbers. Sauver must run before either model looks for the footprint.
class AutresProgrammes : public essai::TestFenetreRZ {
protected:
    // essai.cps saved through the window into a family folder of a fresh
    // footprint folder, where the import looks for footprints.
    std::string Sauver()
    {
        const std::filesystem::path dossier = env.racine / "empreintes";
        std::filesystem::create_directories(dossier / "divers");
        TChild& w = Ouvrir(Copie("essai.cps"));
        const std::string chemin = (dossier / "divers" / "essai.cps").string();
        // The save dialog is replaced by a fixed answer, and message boxes answer Oui, so the save
        // runs unattended.
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return chemin; };
        boite.reponseParDefaut = platform::ReponseMessage::Oui;
        EXPECT_TRUE(w.MenuFichierSauverSous());
        OptionDossier.PV_RepEmp1 = dossier.string() + "/";
        OptionDossier.PV_RepEmp2 = "";
        return chemin;
    }
};

TEST_F(AutresProgrammes, LImportDuCircuitPlaceLEmpreinteSauvee)
{
    Sauver();
    // The one-byte field separator of the netlist; a UTF-8 literal of the same character would
    // write two bytes.
    const std::string S = "\xB7";
    const std::string tra = (env.racine / "essai.tra").string();
    {
        // Binary mode keeps the explicit CR LF endings as written on every platform.
        std::ofstream f(tra, std::ios::binary);
        for (const std::string& l :
             {tra, std::string("\xA4#Version\xA4"), "5" + S + "2" + S, "Varnosti Labs" + S + "Varnosti" + S,
              std::string("\xA4#Reseaux\xA4"), "1" + S + "R1" + S + "1" + S + "0" + S + "A" + S,
              "1" + S + "R2" + S + "2" + S + "0" + S + S, "2" + S + "R1" + S + "12" + S + "0" + S + "B" + S,
              "2" + S + "R2" + S + "12" + S + "0" + S + S, std::string("\xA4#NombreReseaux\xA4"), "2" + S,
              std::string("\xA4#Symbole\xA4"),
              "R1" + S + "10k" + S + "essai" + S + "essai" + S + "1000" + S + "2000" + S + "1" + S + "0" + S + "0" + S +
                  "0" + S,
              "R2" + S + "22k" + S + "essai" + S + "essai" + S + "3000" + S + "2000" + S + "1" + S + "0" + S + "0" + S +
                  "0" + S,
              std::string("\xA4#NombreSymbole\xA4"), "2" + S, std::string("\xA4#Parametre\xA4"), "1" + S + "0" + S,
              std::string("\xA4#FIN\xA4")})
            f << l << "\r\n";
    }
    TJournalEnregistreur journal;
    // The recording journal is installed before the import so that a refusal can be explained in
    // the assertion's text.
    TJournalTemporaire installe{journal};
    TTypon t;
    TImportNetlist imp;
    imp.Zoduv = &t;
    imp.Fichier1 = tra;
    std::string lignes;
    // The lambda runs only when the assertion fails, since gtest evaluates the streamed message
    // only then.
    ASSERT_TRUE(imp.Importer()) << [&] {
        for (const auto& l : journal.Lignes)
            lignes += l.Texte + "\n";
        return lignes;
    }();
    ASSERT_EQ(t.LCom.Count(), 2);
    TComposant modele;
    // The reference is the original data file, not the saved copy, so a loss in either the save or
    // the import shows up.
    modele.LireFichier(essai::Donnees("essai.cps"));
    for (int k = 0; k < 2; ++k) {
        const TComposant& c = *t.LCom.GetComposant(k);
        // Must be fatal: the loop below indexes both pad lists with the same i.
        ASSERT_EQ(c.LPa.Count(), modele.LPa.Count());
        for (int i = 0; i < c.LPa.Count(); ++i) {
            const TPastille& p = *c.GetPastille(i);
            const TPastille& m = *modele.GetPastille(i);
            EXPECT_EQ(p.Numero, m.Numero);
            EXPECT_EQ(p.DimCu, m.DimCu);
            EXPECT_EQ(p.Face, m.Face);
            // The two components stand at different places on the board, so positions are compared
            // relative to each origin.
            EXPECT_EQ(p.Pos.X - c.Origine.X, m.Pos.X - modele.Origine.X);
            EXPECT_EQ(p.Pos.Y - c.Origine.Y, m.Pos.Y - modele.Origine.Y);
        }
    }
    ASSERT_EQ(t.LGui.Count(), 2);
    std::vector<std::pair<int32_t, int32_t>> numeros;
    for (int i = 0; i < t.LGui.Count(); ++i)
        numeros.push_back({t.LGui.GetGuide(i)->Num1, t.LGui.GetGuide(i)->Num2});
    // One guide per two-pad net: net 1 joins pad 1 of R1 to pad 2 of R2, net 2 joins pad 12 of
    // both.
    EXPECT_EQ(numeros, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {12, 12}}));
}

TEST_F(AutresProgrammes, LeSchemaVerifieLesBrochesContreLesPastilles)
{
    TComposant sauve;
    // Reads back the file the window has just written, so the pad numbers are those that survived
    // the save.
    sauve.LireFichier(Sauver());
    std::vector<int32_t> numeros;
    for (int i = 0; i < sauve.LPa.Count(); ++i)
        numeros.push_back(sauve.GetPastille(i)->Numero);
    TSymbole s;
    // Pins 1, 2 and 12 each have a pad of that number.
    for (int32_t n : {1, 2, 12}) {
        auto* b = new TBroche;
        b->Num = std::to_string(n);
        s.LBr.Add(b);
    }
    std::vector<std::string> messages;
    EXPECT_TRUE(s.RirorerazValide(numeros, messages));
    // Pin 3 is the only one without a pad, so exactly one warning is expected, naming it.
    auto* b = new TBroche;
    b->Num = "3";
    s.LBr.Add(b);
    EXPECT_FALSE(s.RirorerazValide(numeros, messages));
    EXPECT_EQ(messages, (std::vector<std::string>{"Avertissement: La broche 3 n'a pas de pastille de même numéro"}));
}

} // namespace
