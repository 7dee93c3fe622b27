#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AidesTest.h"
#include "AidesTypon.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/import/";

// The footprint folders of the fixtures, the journal recorded, a temporary
// folder for the variants of the netlist files.
class Import : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossiers = OptionDossier;
        OptionDossier.PV_RepEmp1 = Donnees + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Donnees + "riroreraz2";
        imp.Zoduv = &t;
    }
    void TearDown() override { OptionDossier = m_dossiers; }

    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> l;
        for (const auto& x : jou.Lignes) l.push_back(x.Texte);
        return l;
    }
    bool Contient(const std::string& ligne) const
    {
        const auto l = Lignes();
        return std::find(l.begin(), l.end(), ligne) != l.end();
    }
    // A copy of a fixture with some lines replaced.
    std::string Variante(const std::string& fixture, const std::vector<std::pair<std::string, std::string>>& remplacer)
    {
        platform::TStringList l;
        l.LoadFromFile(Donnees + fixture);
        for (std::string& x : l.Lignes())
            for (const auto& [de, vers] : remplacer)
                if (x == de) x = vers;
        const std::string chemin = (env.racine / fixture).string();
        l.SaveToFile(chemin);
        return chemin;
    }
    std::vector<std::string> Document() const
    {
        platform::TStringList l;
        t.Ecrire(l);
        return l.Lignes();
    }
    TComposant* Nomme(const std::string& nom) const
    {
        for (int i = 0; i < t.LCom.Count(); ++i)
            if (t.LCom.GetComposant(i)->Champ(1).Text == nom) return t.LCom.GetComposant(i);
        return nullptr;
    }
    static void Calay(TImportNetlist& i)
    {
        i.Format = 0;
        i.Fichier1 = Donnees + "essai.cmp";
        i.Fichier2 = Donnees + "essai.net";
        i.Fichier3 = Donnees + "standart.cor";
        i.UtiliserCorrespondance = true;
    }
    void Calay() { Calay(imp); }

    essai::EnvironnementTemporaire env;
    TJournalEnregistreur jou;
    TJournalTemporaire jouT{jou};
    TTypon t;
    TImportNetlist imp;

private:
    TOptionDossier m_dossiers;
};

std::string Guide(const TGuide& g)
{
    return std::to_string(g.ID1) + "." + std::to_string(g.Num1) + "-" + std::to_string(g.ID2) + "."
           + std::to_string(g.Num2);
}

std::vector<std::string> Guides(const TListGui& l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(Guide(*l.GetGuide(i)));
    return r;
}

} // namespace

TEST(LectureNetlist, Separateurs)
{
    EXPECT_EQ(SupprimerSeparateurFin("R1 \t,"), "R1");
    EXPECT_EQ(SupprimerSeparateurFin(" \t"), "");

    std::string a, b, c;
    SeparerLigneCMP("10k\tR1\tR400 \t", a, b, true, c);
    EXPECT_EQ(a + "|" + b + "|" + c, "10k|R1|R400");
    // A footprint name longer than 20 characters is cut, unless asked not to.
    SeparerLigneCMP("1µ, C1 ,CONDENSATEUR_CHIMIQUE_RADIAL", a, b, true, c);
    EXPECT_EQ(a + "|" + b + "|" + c, "1µ|C1|CONDENSATEUR_CHIMIQU");
    SeparerLigneCMP("1µ C1 CONDENSATEUR_CHIMIQUE_RADIAL", a, b, false, c);
    EXPECT_EQ(c, "CONDENSATEUR_CHIMIQUE_RADIAL");
    SeparerLigneCMP("ééééé ééé 0123456789012345678 9", a, b, true, c);
    EXPECT_EQ(c, "0123456789012345678"); // 20 characters, the blank dropped
    SeparerLigneCMP("seul", a, b, true, c);
    EXPECT_EQ(a + "|" + b + "|" + c, "seul||");

    SeparerPremierChamp("DIL14 \t DIP 14 ", a, b);
    EXPECT_EQ(a + "|" + b, "DIL14|DIP 14");
    SeparerPremierChamp("DIL14", a, b);
    EXPECT_EQ(a + "|" + b, "DIL14|");

    std::vector<std::string> f;
    SeparerChamps("/N1\tU1(1) R1(2);", f);
    EXPECT_EQ(f, (std::vector<std::string>{"/N1", "U1(1)", "R1(2)"}));
    f.clear();
    SeparerChamps("/N5\t;", f);
    EXPECT_EQ(f, std::vector<std::string>{"/N5"});
    f.clear();
    SeparerChamps("  ", f);
    EXPECT_TRUE(f.empty());

    std::string nom;
    int32_t n = 0;
    SeparerNomNumero("U12(14)", nom, n);
    EXPECT_EQ(nom + std::to_string(n), "U1214");
    SeparerNomNumero("U1(3", nom, n);
    EXPECT_EQ(n, 3);
    EXPECT_THROW(SeparerNomNumero("U1(a)", nom, n), platform::EConvertError);
    EXPECT_THROW(SeparerNomNumero("U1", nom, n), platform::EConvertError);
}

TEST(LectureNetlist, LignesDeSuite)
{
    platform::TStringList l;
    l.SetText("/N1\tU1(1) \nR1(2)\t\nC3(1);\n/N2\tU1(2)\nR1(1);\n");
    JoindreLignesNET(l);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], "/N1\tU1(1) R1(2)\tC3(1);");
    std::vector<std::string> f;
    SeparerChamps(l[0], f);
    EXPECT_EQ(f, (std::vector<std::string>{"/N1", "U1(1)", "R1(2)", "C3(1)"}));
    // Without a separator at the line's end, two pins run together.
    f.clear();
    SeparerChamps(l[1], f);
    EXPECT_EQ(f, (std::vector<std::string>{"/N2", "U1(2)R1(1)"}));
}

TEST(LectureNetlist, FichierTransfert)
{
    const TFichierTransfert t = LireFichierTransfert(Donnees + "essai.tra");
    ASSERT_EQ(t.Reseaux.size(), 5u);
    EXPECT_EQ(t.Reseaux[3].Reseau, 3);
    EXPECT_EQ(t.Reseaux[3].Symbole, "U1");
    EXPECT_EQ(t.Reseaux[3].Numero, 14);
    EXPECT_EQ(t.Reseaux[3].Genre, 4);
    EXPECT_EQ(t.Reseaux[3].Nom, "VCC");
    EXPECT_TRUE(t.AvecSymbole);
    ASSERT_EQ(t.Symboles.size(), 3u);
    EXPECT_EQ(t.Symboles[0].RirorerazCMS, "SO14");
    EXPECT_EQ(t.Symboles[0].Position, TPoint(1000, 2000));
    EXPECT_EQ(t.Symboles[0].Visible, (std::array<uint8_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ(t.UneFeuille, 1);
    EXPECT_EQ(t.UtiliserCMS, 0);
}

TEST_F(Import, TransfertSurUnNouveauTypon)
{
    imp.Fichier1 = Donnees + "essai.tra";
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    ASSERT_EQ(t.LCom.Count(), 3);
    TComposant* u1 = t.LCom.GetComposant(0);
    TComposant* r1 = t.LCom.GetComposant(1);
    TComposant* c3 = t.LCom.GetComposant(2);
    EXPECT_EQ(u1->Champ(1).Text, "U1");
    EXPECT_EQ(u1->Champ(2).Text, "74HC00");
    EXPECT_EQ(u1->Champ(4).Text, "dip14.cps");
    EXPECT_EQ(u1->LPa.Count(), 14);
    EXPECT_EQ(u1->Divers.NomType, "DIP");
    EXPECT_TRUE(u1->Champ(2).Visible);
    EXPECT_FALSE(u1->Champ(3).Visible);
    EXPECT_TRUE(u1->Champ(4).Visible);
    EXPECT_FALSE(r1->Champ(2).Visible);
    // The first footprint folder wins: R400 of two pads, not three.
    EXPECT_EQ(r1->LPa.Count(), 2);
    EXPECT_EQ(r1->Champ(4).Text, "r400.cps");
    EXPECT_EQ(u1->Divers.ID, 1);
    EXPECT_EQ(r1->Divers.ID, 2);
    EXPECT_EQ(c3->Divers.ID, 3);

    // Each net chains its pins in file order.
    EXPECT_EQ(Guides(t.LGui), (std::vector<std::string>{"1.1-2.2", "2.2-3.1", "1.14-2.1"}));
    const TGuide& g = *t.LGui.GetGuide(0);
    EXPECT_EQ(g.A1, u1->Pastille(0)->Pos);
    EXPECT_EQ(g.A2, r1->Pastille(1)->Pos);
    EXPECT_EQ(g.StateR, 0);
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(u1->Pastille(13)->Genre, TGenreBroche::alim);

    // The outline 10.16 mm around the components, the shown origin at its
    // bottom left.
    TTaille r;
    t.LCom.CalculerTaille(r);
    TTaille b;
    t.CalculerRectBordure(b);
    EXPECT_EQ(t.LBor.Count(), 4);
    EXPECT_EQ(b, (TTaille{r.Xmin - 1016, r.Ymin - 1016, r.Xmax + 1016, r.Ymax + 1016}));
    EXPECT_EQ(t.Div->Origine, TPoint(b.Xmin, b.Ymax));
    // The components were arranged from the origin of the sheet.
    EXPECT_GE(r.Xmin, 1270 + 1270);

    for (const std::string& l : std::vector<std::string>{"U1 : dip14-->OK", "R1 : R400-->OK", "Toutes les rirorerazs sont disponibles",
                          "Utilisation des rirorerazs classiques", "Connexion: br 1 de U1 à br 2 de R1",
                          "Processus terminé avec succès", "  -3 composant(s)", "  -2 réseau(x)",
                          "  -3 connexion(s)", "Nombre total d'rirorerazs :7", "3 dossiers trouvés:",
                          Donnees + "riroreraz2/ci-->4 rirorerazs"})
        EXPECT_TRUE(Contient(l)) << l;
    // The import lists no longer hold what the layout now owns.
    EXPECT_EQ(imp.ListeComposant.Count(), 0);
    EXPECT_EQ(imp.ListeGuide.Count(), 0);
}

TEST_F(Import, CalayAvecCorrespondances)
{
    Calay();
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    ASSERT_EQ(t.LCom.Count(), 3);
    EXPECT_EQ(t.LCom.GetComposant(0)->Champ(4).Text, "DIP14.CPS");
    EXPECT_EQ(t.LCom.GetComposant(2)->Champ(1).Text, "C3");
    EXPECT_EQ(t.LCom.GetComposant(2)->Champ(2).Text, "100n");
    // The net written over three lines gives two guides; the net of one pin none.
    EXPECT_EQ(Guides(t.LGui), (std::vector<std::string>{"1.1-2.2", "2.2-3.1", "1.14-2.1"}));
    for (const char* l : {"3 correspondances trouvées", "U1: DIP14-->OK", "Réseau n° 1 ( N1 )", "Réseau n° 2 ( N2 )",
                          "Connexion: br 2 de R1 à br 1 de C3", "  -2 réseau(x)", "  -3 connexion(s)"})
        EXPECT_TRUE(Contient(l)) << l;
    EXPECT_FALSE(Contient("Réseau n° 3 ( N3 )"));
}

TEST_F(Import, PlacementSurLaFeuilleOuUnCircuitFixe)
{
    imp.Fichier1 = Donnees + "essai.tra";
    imp.ModePlacement = 0;
    ASSERT_TRUE(imp.Importer());
    TTaille r, b;
    t.LCom.CalculerTaille(r);
    t.CalculerRectBordure(b);
    EXPECT_EQ(b, (TTaille{r.Xmin - 1016, r.Ymin - 1016, r.Xmax + 1016, r.Ymax + 1016}));

    // A fixed board: its outline from the origin, of the size entered.
    TTypon u;
    TImportNetlist fixe;
    fixe.Zoduv = &u;
    fixe.Fichier1 = Donnees + "essai.tra";
    fixe.ModePlacement = 1;
    fixe.Largeur = 60;
    fixe.Hauteur = 45.5;
    ASSERT_TRUE(fixe.Importer());
    u.CalculerRectBordure(b);
    // The sheet's margins are 0 here: the origin is (1270, 1270), moved by 1270.
    EXPECT_EQ(b, (TTaille{2540, 2540, 2540 + 6000, 2540 + 4550}));
    EXPECT_EQ(u.Div->Origine, TPoint(2540, 2540 + 4550));

    // Without automatic borders, none.
    TTypon v;
    TImportNetlist sans;
    sans.Zoduv = &v;
    sans.Fichier1 = Donnees + "essai.tra";
    sans.PlacerBordure = false;
    ASSERT_TRUE(sans.Importer());
    EXPECT_EQ(v.LBor.Count(), 0);
}

TEST_F(Import, PositionDesSymboles)
{
    imp.Fichier1 = Donnees + "essai.tra";
    imp.RespecterPosition = true;
    ASSERT_TRUE(imp.Importer());
    // At the symbol's position on the 2.54 mm grid.
    EXPECT_EQ(t.LCom.GetComposant(0)->Origine, TPoint(762, 1778));
    EXPECT_EQ(t.LCom.GetComposant(1)->Origine, TPoint(2794, 1778));
    EXPECT_FALSE(Contient("Information:"));

    // A schematic of several sheets: arranged in rows instead, and said so.
    TTypon u;
    TImportNetlist multi;
    multi.Zoduv = &u;
    multi.Fichier1 = Variante("essai.tra", {{"1·0·", "0·0·"}});
    multi.RespecterPosition = true;
    jou.Lignes.clear();
    ASSERT_TRUE(multi.Importer());
    EXPECT_TRUE(Contient("Information:"));
    EXPECT_TRUE(Contient("Position d'origine des symboles non respectée"));
    EXPECT_TRUE(Contient("car le schéma est sur plusieurs feuilles"));
    EXPECT_FALSE(multi.RespecterPosition);
    EXPECT_NE(u.LCom.GetComposant(0)->Origine, TPoint(762, 1778));
}

TEST_F(Import, CMSEtRirorerazsSansCasse)
{
    // The surface-mounted footprints: r0805.CPS found under the name r0805,
    // DIP14.cps under Dip14.
    imp.Fichier1 = Variante("essai.tra", {{"1·0·", "1·1·"},
                                          {"U1·74HC00·dip14·SO14·1000·2000·1·1·0·1·", "U1·74HC00·dip14·Dip14·1000·2000·1·1·0·1·"}});
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_TRUE(Contient("Utilisation des rirorerazs CMS"));
    EXPECT_TRUE(Contient("R1 : r0805-->OK"));
    EXPECT_EQ(t.LCom.GetComposant(0)->LPa.Count(), 14);
    EXPECT_EQ(t.LCom.GetComposant(0)->Champ(4).Text, "dip14.cps");
    EXPECT_EQ(t.LCom.GetComposant(1)->Champ(4).Text, "r0805.cps");
    EXPECT_EQ(t.LCom.GetComposant(1)->Pastille(0)->Face, sfCu);
}

// Every failure leaves the layout as it was and writes its error block.
TEST_F(Import, EchecsSansEffet)
{
    struct Cas {
        const char* nom;
        std::function<void(TImportNetlist&)> preparer;
        std::vector<std::string> erreur; // the lines after the banner
        std::vector<std::string> avant;  // lines expected before the block
    };
    const std::string tra = Donnees + "essai.tra";
    const std::string vide = (env.racine / "vide.tra").string();
    platform::TStringList().SaveToFile(vide);
    auto pasUnTransfert = [](const std::string& chemin) {
        return std::vector<std::string>{"Le fichier " + chemin + " n'est pas un fichier de transfert"};
    };
    // Calay files of no line, or of blank lines only (blanks, tabs, commas).
    const std::string cmpVide = (env.racine / "vide.cmp").string(), netVide = (env.racine / "vide.net").string();
    const std::string cmpBlanc = (env.racine / "blanc.cmp").string(), netBlanc = (env.racine / "blanc.net").string();
    for (const std::string& f : {cmpVide, netVide}) essai::EcrireTout(f, "");
    for (const std::string& f : {cmpBlanc, netBlanc}) essai::EcrireTout(f, "\r\n \t\r\n, \r\n\r\n");
    auto calayVide = [&](const std::string& cmp, const std::string& net) {
        return [&, cmp, net](TImportNetlist& i) {
            Calay(i);
            if (!cmp.empty()) i.Fichier1 = cmp;
            if (!net.empty()) i.Fichier2 = net;
        };
    };
    const std::string binaire = (env.racine / "binaire.net").string();
    {
        // Every byte but the separators of fields, as a picture or an archive holds them.
        std::string octets;
        for (int k = 0; k < 1024; ++k) {
            const char c = char((k * 37) & 0xFF);
            if (c != ' ' && c != '\t' && c != ',') octets += c;
        }
        essai::EcrireTout(binaire, octets);
    }
    const std::string schema = (env.racine / "schema.net").string();
    fs::copy_file(std::string(SUITE_TEST_DATA) + "/schematic/toutes_sortes.dr5", schema);
    auto illisible = [](const std::string& chemin) {
        return std::vector<std::string>{"Problème lors de la lecture du fichier", chemin};
    };
    const std::vector<Cas> cas = {
        {"tra absent", [&](TImportNetlist& i) { i.Fichier1 = Donnees + "absent.tra"; },
         {"Fichier non trouvé", Donnees + "absent.tra"}, {}},
        {"net illisible",
         [&](TImportNetlist& i) {
             Calay(i);
             i.Fichier2 = Donnees + "absent.net";
         },
         {"Problème lors de la lecture du fichier", Donnees + "absent.net"}, {}},
        {"cor illisible",
         [&](TImportNetlist& i) {
             Calay(i);
             i.Fichier3 = Donnees + "absent.cor";
         },
         {"Problème lors de la lecture du fichier", Donnees + "absent.cor"}, {}},
        {"correspondance absente",
         [&](TImportNetlist& i) {
             Calay(i);
             i.Fichier3 = Variante("standart.cor", {{"RES R400", "RESISTANCE R400"}});
         },
         {"Correspondance non trouvée dans le fichier COR", "RES"}, {}},
        {"riroreraz absent",
         [&](TImportNetlist& i) {
             i.Fichier1 = Variante("essai.tra", {{"C3·100n·C200·C200·5000·2000·1·1·0·0·",
                                                  "C3·100n·CINCONNU·C200·5000·2000·1·1·0·0·"}});
         },
         {"Nombre d'rirorerazs non disponibles: 1"}, {"C3 : CINCONNU-->NON DISPONIBLE"}},
        {"pastille calay absente",
         [&](TImportNetlist& i) {
             Calay(i);
             i.Fichier2 = Variante("essai.net", {{"/N2\tU1(14) R1(1);", "/N2\tU1(14) R1(9);"}});
         },
         {"PROBLEME: Pastille 9 de R1 non trouvée"}, {}},
        {"pastilles tra absentes",
         [&](TImportNetlist& i) {
             i.Fichier1 = Variante("essai.tra", {{"3·U1·14·4·VCC·", "3·U1·15·4·VCC·"}, {"3·R1·1·0··", "3·R7·1·0··"}});
         },
         {"Erreur d'analyse réseaux"}, {"Pastille 15 de U1 non trouvée", "Pastille 1 de R7 non trouvée"}},
        {"nombre mal formé",
         [&](TImportNetlist& i) { i.Fichier1 = Variante("essai.tra", {{"1·R1·2·0··", "1·R1·2x·0··"}}); },
         {"Fichier " + (env.racine / "essai.tra").string() + ", ligne 7 : '2x' n'est pas une valeur entière correcte"},
         {}},
        {"genre de broche hors limites",
         [&](TImportNetlist& i) { i.Fichier1 = Variante("essai.tra", {{"3·U1·14·4·VCC·", "3·U1·14·5·VCC·"}}); },
         {"Fichier " + (env.racine / "essai.tra").string() + ", ligne 9 : Genre de broche 5 hors limites"}, {}},
        {"champ manquant",
         [&](TImportNetlist& i) {
             i.Fichier1 = Variante("essai.tra", {{"R1·10k·R400·r0805·3000·2000·1·0·0·0·", "R1·10k·R400·r0805·3000·"}});
         },
         {"Fichier " + (env.racine / "essai.tra").string() + ", ligne 15 : Ligne incompl\u00E8te : 5 champs au lieu d'au moins 6"}, {}},
        {"riroreraz illisible",
         [&](TImportNetlist& i) {
             i.Fichier1 = Variante("essai.tra", {{"C3·100n·C200·C200·5000·2000·1·1·0·0·",
                                                  "C3·100n·casse·C200·5000·2000·1·1·0·0·"}});
         },
         {"Fichier " + Donnees + "riroreraz2/ci/CASSE.cps, ligne 19 : 'x12' n'est pas une valeur entière correcte"},
         {}},
        // Files the dialog may still hold as "Fichier TRA" after a change of
        // format: none has the components' section, and none may read as a
        // netlist without components, which would strip the board.
        {"cmp pris pour un tra", [&](TImportNetlist& i) { i.Fichier1 = Donnees + "essai.cmp"; },
         pasUnTransfert(Donnees + "essai.cmp"), {}},
        {"net pris pour un tra", [&](TImportNetlist& i) { i.Fichier1 = Donnees + "essai.net"; },
         pasUnTransfert(Donnees + "essai.net"), {}},
        {"fichier vide", [&](TImportNetlist& i) { i.Fichier1 = vide; }, pasUnTransfert(vide), {}},
        // A Calay file with nothing in it would read as a netlist of no
        // component, or of no connection: the board stripped or unwired.
        {"cmp vide", calayVide(cmpVide, ""), illisible(cmpVide), {}},
        {"net vide", calayVide("", netVide), illisible(netVide), {"U1: DIP14-->OK"}},
        {"cmp et net vides", calayVide(cmpVide, netVide), illisible(cmpVide), {}},
        {"cmp blanc", calayVide(cmpBlanc, ""), illisible(cmpBlanc), {}},
        {"net blanc", calayVide("", netBlanc), illisible(netBlanc), {}},
        // A connection file of lines none of which is a net: a transfer file
        // or a binary file given as the ".net" would read as a netlist whose
        // parts lost every connection.
        {"tra pris pour un net", calayVide("", tra), illisible(tra), {"U1: DIP14-->OK"}},
        {"binaire pris pour un net", calayVide("", binaire), illisible(binaire), {}},
        // One whose lines have fields enough names the line its first pin
        // stands on; a record written over several lines, the line of the pin.
        {"schéma pris pour un net", calayVide("", schema),
         {"Fichier " + schema + ", ligne 1 : '' n'est pas une valeur entière correcte"}, {}},
        {"broche sans numéro",
         [&](TImportNetlist& i) {
             Calay(i);
             i.Fichier2 = Variante("essai.net", {{"R1(2)\t", "R1(x)\t"}});
         },
         {"Fichier " + (env.racine / "essai.net").string() + ", ligne 5 : 'x' n'est pas une valeur entière correcte"},
         {"Réseau n° 1 ( N1 )"}},
    };
    for (const Cas& k : cas) {
        TTypon doc;
        doc.LCom.Add(NouveauComposant(5, "Q1", {{0, 0}, {254, 0}}));
        doc.LGui.Add(NouveauGuide(5, 1, 5, 2, {0, 0}, {254, 0}));
        doc.LSeg.Add(NouveauSegment({0, 0}, {254, 0}));
        platform::TStringList avant;
        doc.Ecrire(avant);
        for (int32_t actualiser : {0, 1}) {
            TImportNetlist i;
            i.Zoduv = &doc;
            i.Actualiser = actualiser;
            i.Fichier1 = tra;
            k.preparer(i);
            jou.Lignes.clear();
            EXPECT_FALSE(i.Importer()) << k.nom;
            platform::TStringList apres;
            doc.Ecrire(apres);
            EXPECT_EQ(apres.Lignes(), avant.Lignes()) << k.nom;
            EXPECT_EQ(i.ListeComposant.Count() + i.ListeGuide.Count() + i.ListeEmpNet.Count(), 0) << k.nom;

            const auto l = Lignes();
            const auto banniere = std::find(l.begin(), l.end(), "<<<   ERREUR RENCONTREE !  >>>");
            ASSERT_NE(banniere, l.end()) << k.nom;
            EXPECT_EQ(*(banniere - 1), std::string(52, '-')) << k.nom;
            std::vector<std::string> bloc(banniere + 1, l.end());
            ASSERT_GE(bloc.size(), 2u) << k.nom;
            // The elapsed time comes after the block, at the journal's fifth line.
            EXPECT_EQ(bloc.back(), std::string(52, '-')) << k.nom;
            EXPECT_EQ(bloc[bloc.size() - 2], "---> Le traitement est inachevé.") << k.nom;
            bloc.resize(bloc.size() - 2);
            EXPECT_EQ(bloc, k.erreur) << k.nom;
            for (const std::string& a : k.avant) EXPECT_TRUE(Contient(a)) << k.nom << ": " << a;
            const auto& brut = jou.Lignes[static_cast<size_t>(banniere - l.begin())];
            EXPECT_EQ(brut.Couleur, CouleurJournalRouge);
            EXPECT_EQ(brut.Style, fsBold);
        }
    }
}

// A schematic without any symbol still writes its components' section: its
// transfer file is one, and imports as no component.
TEST_F(Import, UnTransfertSansComposantEstImporte)
{
    platform::TStringList l;
    for (const char* x : {"C:\\Schemas\\vide.tra", "¤#Version¤", "5·2·", "¤#Reseaux¤", "¤#NombreReseaux¤", "0·",
                          "¤#Symbole¤", "¤#NombreSymbole¤", "0·", "¤#Parametre¤", "1·0·", "¤#FIN¤"})
        l.Add(x);
    imp.Fichier1 = (env.racine / "vide.tra").string();
    l.SaveToFile(imp.Fichier1);
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_TRUE(Contient("  -0 composant(s)"));
    EXPECT_EQ(t.LCom.Count(), 0);
}

// So does its Calay netlist: header lines and no component, no net.
TEST_F(Import, UneNetlistCalaySansComposantEstImportee)
{
    Calay();
    imp.Fichier1 = (env.racine / "vide.cmp").string();
    imp.Fichier2 = (env.racine / "vide.net").string();
    for (const std::string& f : {imp.Fichier1, imp.Fichier2})
        essai::EcrireTout(f, "- DRAVENEL\r\n- " + f + "\r\n- Date de création: 01/02/2024 à 10:00:00\r\n");
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_TRUE(Contient("  -0 composant(s)"));
    EXPECT_TRUE(Contient("  -0 réseau(x)"));
    EXPECT_EQ(t.LCom.Count(), 0);
}

TEST_F(Import, ActualisationDuTypon)
{
    // The layout: U1 (ID 5) and R1 (ID 7) joined by a routed track, R9 to
    // go, a strap whose ID 2 an imported component will take.
    TComposant* u1 = new TComposant;
    u1->LireFichier(Donnees + "riroreraz2/ci/DIP14.cps");
    u1->Divers.ID = 5;
    u1->Champ(1).Text = "U1";
    u1->Champ(2).Text = "7400";
    u1->Deplacer({10000, 10000});
    TComposant* r1 = new TComposant;
    r1->LireFichier(Donnees + "riroreraz1/discrets/R400.cps");
    r1->Divers.ID = 7;
    r1->Champ(1).Text = "R1";
    r1->Champ(2).Text = "10k";
    r1->Deplacer({20000, 10000});
    TComposant* r9 = NouveauComposant(9, "R9", {{30000, 30000}});
    auto* jp = new TComposant;
    jp->DefinirCommeStrap({0, 0}, {0, 1000}, 160, 80);
    jp->Divers.ID = 2;
    for (TComposant* c : {u1, r1, r9, jp}) t.LCom.Add(c);
    TGuide* route = NouveauGuide(5, 1, 7, 2, u1->Pastille(0)->Pos, r1->Pastille(1)->Pos);
    route->StateR = 1;
    route->Visible = false;
    t.LGui.Add(route);
    t.LGui.Add(NouveauGuide(9, 1, 2, 1));
    t.LGui.Add(NouveauGuide(2, 1, 2, 2)); // a guide of the strap
    t.LSeg.Add(NouveauSegment(u1->Pastille(0)->Pos, r1->Pastille(1)->Pos));
    const TPoint posU1 = u1->Origine;

    imp.Fichier1 = Donnees + "essai.tra";
    imp.Actualiser = 1;
    imp.ConserverStraps = true;
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());

    for (const char* l : {"U1-->éxiste déjà , valeur modifiée: 74HC00", "R1-->éxiste déjà", "C3-->Rajouté sur le typon",
                          "R9-->Supprimé du typon", "strap-->Supprimé du typon"})
        EXPECT_TRUE(Contient(l)) << l;
    // The strap kept, first, with a new ID; then the imported components.
    ASSERT_EQ(t.LCom.Count(), 4);
    EXPECT_EQ(t.LCom.GetComposant(0), jp);
    EXPECT_EQ(jp->Divers.ID, 4);
    TComposant* nu1 = Nomme("U1");
    ASSERT_NE(nu1, nullptr);
    EXPECT_EQ(nu1->Divers.ID, 1);
    EXPECT_EQ(nu1->Origine, posU1); // kept where it was
    EXPECT_EQ(nu1->Champ(2).Text, "74HC00");
    EXPECT_EQ(Nomme("R1")->Divers.ID, 2);
    EXPECT_EQ(Nomme("C3")->Divers.ID, 3);
    EXPECT_EQ(Nomme("C3")->Origine, imp.Origine);
    EXPECT_EQ(Nomme("R9"), nullptr);
    // No two components share an ID.
    std::vector<int32_t> ids;
    for (int i = 0; i < t.LCom.Count(); ++i) ids.push_back(t.LCom.GetComposant(i)->Divers.ID);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    // The connection routed before is still marked routed under its new IDs;
    // the strap's old guide did not lend its mark to R1.
    ASSERT_EQ(Guides(t.LGui), (std::vector<std::string>{"1.1-2.2", "2.2-3.1", "1.14-2.1"}));
    EXPECT_EQ(t.LGui.GetGuide(0)->StateR, 1);
    EXPECT_FALSE(t.LGui.GetGuide(0)->Visible);
    EXPECT_EQ(t.LGui.GetGuide(1)->StateR, 0);
    EXPECT_EQ(t.LSeg.Count(), 1);
    EXPECT_EQ(t.LBor.Count(), 0);
}

TEST_F(Import, ActualisationSansPistes)
{
    t.LCom.Add(NouveauComposant(1, "Q1", {{0, 0}}));
    t.LSeg.Add(NouveauSegment({0, 0}, {1000, 0}));
    TGuide* g = NouveauGuide(1, 1, 2, 2);
    g->StateR = 1;
    t.LGui.Add(g);
    Calay();
    imp.Actualiser = 1;
    imp.SupprimerPistes = true;
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_EQ(t.LSeg.Count(), 0);
    ASSERT_EQ(t.LGui.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.LGui.GetGuide(i)->StateR, 0);
    // Without any box to keep them, every former component is gone.
    EXPECT_EQ(t.LCom.Count(), 3);
    // The origin of an update: right of the former pads, on the grid.
    EXPECT_EQ(imp.Origine, TPoint(1270, 0));
}

// A new layout's sheet holds the printer's margins: the components are laid
// from the top-left margin, 12.7 mm in, on the grid.
TEST_F(Import, UnNouveauTyponPartDeSesMarges)
{
    TTypon m(TMargesImprimante{353, 353, 600, 600});
    imp.Zoduv = &m;
    imp.ModePlacement = 0;
    imp.PlacerBordure = false;
    imp.Fichier1 = Donnees + "essai.tra";
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_EQ(imp.Origine, TPoint(1778, 1524)); // 1870 and 1623 on the 2.54 mm grid
    TTaille r;
    m.LCom.CalculerTaille(r);
    EXPECT_GE(r.Xmin, 1778);
    EXPECT_GE(r.Ymin, 1524);
}

// An update of a layout without any pad starts from its sheet, as a new one would.
TEST_F(Import, ActualisationDUnTyponVide)
{
    imp.Fichier1 = Donnees + "essai.tra";
    imp.Actualiser = 1;
    ASSERT_TRUE(imp.Importer()) << ::testing::PrintToString(Lignes());
    EXPECT_EQ(imp.Origine, TPoint(1270, 1270));
    EXPECT_EQ(t.LCom.Count(), 3);
    EXPECT_TRUE(Contient("C3-->Rajouté sur le typon"));
}

// A netlist of more components than a layout may hold is refused before any
// footprint is looked up.
TEST_F(Import, PlusDeComposantsQuUnTyponNEnTientSontRefusesDAbord)
{
    t.LCom.Add(NouveauComposant(5, "Q1", {{0, 0}, {254, 0}}));
    platform::TStringList avant;
    t.Ecrire(avant);
    auto cmp = [&](int n, const std::string& emp) {
        std::string octets;
        for (int k = 0; k < n; ++k) octets += "10k\tR" + std::to_string(k) + "\t" + emp + "\r\n";
        const std::string chemin = (env.racine / "grand.cmp").string();
        essai::EcrireTout(chemin, octets);
        return chemin;
    };
    auto tra = [&](int n) {
        std::string octets = "C:\\grand.tra\r\n\xA4#Reseaux\xA4\r\n\xA4#Symbole\xA4\r\n";
        for (int k = 0; k < n; ++k) octets += "R" + std::to_string(k) + "\xB7" "10k\xB7R400\xB7R400\xB7" "0\xB7" "0\xB7" "1\xB7" "1\xB7" "0\xB7" "0\xB7\r\n";
        const std::string chemin = (env.racine / "grand.tra").string();
        essai::EcrireTout(chemin, octets);
        return chemin;
    };
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        std::vector<std::string> erreur;
    };
    const std::vector<Cas> cas = {
        {"cmp au-delà",
         [&] {
             imp.Format = 0;
             imp.Fichier1 = cmp(NombreComposantMax + 1, "R400");
             imp.Fichier2 = Donnees + "essai.net";
         },
         {"Le nombre de composants ne peut dépasser 200000.", (env.racine / "grand.cmp").string()}},
        {"tra au-delà", [&] { imp.Fichier1 = tra(NombreComposantMax + 1); },
         {"Le nombre de composants ne peut dépasser 200000.", (env.racine / "grand.tra").string()}},
    };
    for (const Cas& k : cas) {
        jou.Lignes.clear();
        k.preparer();
        EXPECT_FALSE(imp.Importer()) << k.nom;
        const auto l = Lignes();
        const auto banniere = std::find(l.begin(), l.end(), "<<<   ERREUR RENCONTREE !  >>>");
        ASSERT_NE(banniere, l.end()) << k.nom;
        EXPECT_EQ(std::vector<std::string>(banniere + 1, banniere + 1 + std::ptrdiff_t(k.erreur.size())), k.erreur)
            << k.nom;
        // No footprint was looked up.
        EXPECT_FALSE(Contient("R0: R400-->OK") || Contient("R0 : R400-->OK")) << k.nom;
        EXPECT_EQ(imp.ListeComposant.Count() + imp.ListeEmpNet.Count() + imp.ListeGuide.Count(), 0) << k.nom;
        platform::TStringList apres;
        t.Ecrire(apres);
        EXPECT_EQ(apres.Lignes(), avant.Lignes()) << k.nom;
    }
}

// An import whose result would pass a bound of the board is refused with
// the bound, nothing applied: what it adds counts with what the board keeps.
TEST_F(Import, ResultatAuDelaDUneBorneDuTyponRefuse)
{
    t.LCom.Add(NouveauComposant(5, "Q1", {{0, 0}, {254, 0}}));
    t.LCom.Add(NouveauComposant(6, "Q2", {{0, 0}, {254, 0}}));
    struct Cas {
        const char* nom;
        TSerieTypon serie;
        int32_t max;
        int actualiser;
        bool refuse;
    } cas[] = {
        // Three components added to two.
        {"ajout", TSerieTypon::Composants, 4, 0, true},
        // The outline's four borders.
        {"bordure", TSerieTypon::Bordures, 3, 0, true},
        // Three in place of the two.
        {"actualisation", TSerieTypon::Composants, 3, 1, false},
    };
    for (const Cas& k : cas) {
        const TBorneEssai borne(k.serie, k.max);
        const std::vector<std::string> avant = Document();
        jou.Lignes.clear();
        imp.Fichier1 = Donnees + "essai.tra";
        imp.Actualiser = k.actualiser;
        imp.PlacerBordure = true;
        EXPECT_EQ(imp.Importer(), !k.refuse) << k.nom;
        if (!k.refuse) continue;
        const auto l = Lignes();
        const auto banniere = std::find(l.begin(), l.end(), "<<<   ERREUR RENCONTREE !  >>>");
        ASSERT_NE(banniere, l.end()) << k.nom;
        EXPECT_EQ(*(banniere + 1), TexteBorneSerie(k.serie)) << k.nom;
        EXPECT_EQ(Document(), avant) << k.nom;
        EXPECT_EQ(imp.ListeComposant.Count() + imp.ListeGuide.Count() + imp.ListeBordure.Count(), 0) << k.nom;
    }
    EXPECT_EQ(t.LCom.Count(), 3);
}

// Thousands of components, each named once by a net: every component is
// found by its name and given its ID without going through the whole list
// again, and each footprint file is read once. Quadratic steps would take
// minutes here.
TEST_F(Import, MilliersDeComposantsEnTempsLineaire)
{
    constexpr int N = 20000;
    std::string cmp, net;
    for (int k = 0; k < N; ++k) {
        cmp += "10k\tR" + std::to_string(k) + "\tR400\r\n";
        if (k + 1 < N) net += "/N" + std::to_string(k) + "\tR" + std::to_string(k) + "(2) R" + std::to_string(k + 1) + "(1);\r\n";
    }
    imp.Format = 0;
    imp.Fichier1 = (env.racine / "milliers.cmp").string();
    imp.Fichier2 = (env.racine / "milliers.net").string();
    essai::EcrireTout(imp.Fichier1, cmp);
    essai::EcrireTout(imp.Fichier2, net);
    ASSERT_TRUE(imp.Importer());
    ASSERT_EQ(t.LCom.Count(), N);
    ASSERT_EQ(t.LGui.Count(), N - 1);
    for (int k = 0; k < N; k += 997) {
        const TComposant& c = *t.LCom.GetComposant(k);
        EXPECT_EQ(c.Divers.ID, k + 1);
        EXPECT_EQ(c.Champ(1).Text, "R" + std::to_string(k));
        EXPECT_EQ(c.LPa.Count(), 2);
        if (k + 1 < N) {
            EXPECT_EQ(Guide(*t.LGui.GetGuide(k)), std::to_string(k + 1) + ".2-" + std::to_string(k + 2) + ".1");
        }
    }
    // Each component owns its pads: the copies of one footprint share nothing.
    EXPECT_NE(t.LCom.GetComposant(0)->GetPastille(0), t.LCom.GetComposant(1)->GetPastille(0));
    EXPECT_TRUE(Contient("  -" + std::to_string(N - 1) + " réseau(x)"));
}
