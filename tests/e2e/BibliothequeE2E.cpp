// A first circuit made only of what a fresh install holds: the schematic
// starts from the shipped template, its parts are the shipped symbols; it
// passes the rules check in simulation mode, its simulation netlist runs in
// ngspice, and its transfer file imports into a layout with every footprint
// found among the shipped ones. Pictures of the symbols, the footprints and
// the imported board are kept as reference images.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/ConstructionReseau.h"
#include "schematic/model/Folio.h"
#include "schematic/model/NetlistCIR.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "support/ComparaisonImages.h"

namespace fs = std::filesystem;

namespace {

const fs::path Livree = fs::path(SUITE_TEST_DATA).parent_path().parent_path() / "data" / "bibliotheque";
const fs::path Symboles = Livree / "sym_electronic";

std::string Reference(const std::string& nom)
{
    return (fs::path(SUITE_TEST_DATA) / "e2e" / "bibliotheque" / nom).string();
}

struct Sortie {
    int code = -1;
    std::string texte;
    std::map<std::string, double> tensions;
};

Sortie Ngspice(const std::string& cir)
{
    Sortie r;
    // The path is ours (a temporary folder): no user text reaches the shell.
    FILE* p = popen(("ngspice -b '" + cir + "' 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> tampon{};
    while (fgets(tampon.data(), static_cast<int>(tampon.size()), p)) r.texte += tampon.data();
    const int statut = pclose(p);
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    std::istringstream lignes(r.texte);
    for (std::string l; std::getline(lignes, l);) {
        std::istringstream champs(l);
        std::string nom, valeur, reste;
        if (!(champs >> nom >> valeur) || (champs >> reste)) continue;
        try {
            size_t lu = 0;
            const double v = std::stod(valeur, &lu);
            if (lu == valeur.size() && valeur.find('e') != std::string::npos) r.tensions[nom] = v;
        } catch (const std::exception&) {
        }
    }
    return r;
}

// A shipped symbol placed with its origin at p.
TSymbole* Placer(TSchema& s, const std::string& fichier, const std::string& nom, TPoint p, const std::string& valeur = "")
{
    auto* sym = new TSymbole;
    sym->LireFichier((Symboles / (fichier + ".kmg")).string());
    if (!nom.empty()) sym->Champ[1].Text = nom;
    if (!valeur.empty()) sym->Champ[2].Text = valeur;
    sym->Positionner(p);
    s.ListS.Add(sym);
    return sym;
}

// Each pin, in pin order, gets a short wire outward ending on a label that
// names its net: nets join by name, without crossings or junctions.
void Relier(TSchema& s, const TSymbole& sym, std::initializer_list<const char*> reseaux)
{
    ASSERT_EQ(static_cast<int>(reseaux.size()), sym.LBr.Count()) << sym.Champ[1].Text;
    int j = 0;
    for (const char* reseau : reseaux) {
        const TBroche& b = *sym.Broche(j++);
        TPoint bout = b.Pos;
        switch (b.Sens) {
        case gauche: bout.X -= 600; break;
        case droite: bout.X += 600; break;
        case haut: bout.Y -= 600; break;
        default: bout.Y += 600; break;
        }
        reseau::Fil(s, b.Pos, bout);
        reseau::Label(s, bout, reseau);
    }
}

// R1 and C1 hold the base of Q1, which switches the LED and R2 from VCC; D1
// clamps the base, the trimmer XP1 divides VCC, J1 is a test point.
void Circuit(TSchema& s)
{
    Relier(s, *Placer(s, "Hestrun - Générique/VCC", "", {3000, 3000}), {"VCC"});
    Relier(s, *Placer(s, "Hestrun - Générique/R (Résistance)", "R1", {6000, 4000}, "10k"), {"VCC", "B"});
    Relier(s, *Placer(s, "Hestrun - Générique/R (Résistance)", "R2", {6000, 7000}, "470"), {"VCC", "A"});
    Relier(s, *Placer(s, "Hestrun - Générique/C (Condensateur)", "C1", {6000, 10000}), {"B", "GND"});
    Relier(s, *Placer(s, "Hestrun - Générique/D (Diode)", "D1", {10000, 4000}), {"GND", "B"});
    Relier(s, *Placer(s, "optique/led", "D2", {10000, 7000}), {"A", "K"});
    Relier(s, *Placer(s, "Hestrun - Générique/Q NPN (T bipolaire)", "Q1", {14000, 7000}, "BC547"), {"K", "B", "GND"});
    Relier(s, *Placer(s, "résistance/potentiomètre", "XP1", {14000, 12000}), {"VCC", "W", "GND"});
    Relier(s, *Placer(s, "connecteur/pastille simple", "J1", {10000, 12000}), {"A"});
    Relier(s, *Placer(s, "Hestrun - Générique/VGND", "", {3000, 12000}), {"GND"});
    reseau::Commande(s, "|.op");
}

std::string Alertes(const TListObjet& alertes)
{
    std::string r;
    for (int i = 0; i < alertes.Count(); ++i)
        r += alertes.Objet<TVRE>(i)->Text1 + " " + alertes.Objet<TVRE>(i)->Text2 + "\n";
    return r;
}

class BibliothequeLivree : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossiers = OptionDossier;
        m_dossier = fs::temp_directory_path()
                    / ("bibliotheque_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dossier);
        fs::create_directories(m_dossier);
    }
    void TearDown() override
    {
        OptionDossier = m_dossiers;
        ParamVRE = m_vre;
        fs::remove_all(m_dossier);
    }

    std::string JournalTexte() const
    {
        std::string r;
        for (const auto& l : journal.Lignes) r += l.Texte + "\n";
        return r;
    }

    TJournalEnregistreur journal;
    TJournalTemporaire journalT{journal};
    fs::path m_dossier;

private:
    TOptionDossier m_dossiers;
    TParamVRE m_vre = ParamVRE;
};

} // namespace

TEST_F(BibliothequeLivree, PremierCircuitSimuleEtTransfere)
{
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0) FAIL() << "ngspice manque (scripts/packages.txt l'installe)";

    // "Nouveau" makes the schematic from the template.
    TSchema s;
    s.FileName = (Livree / "dr-modele" / "normal.dm5").string();
    s.LireFichier();
    ASSERT_EQ(s.ListFo.Count(), 1);
    s.FileName = (m_dossier / "essai.dr5").string();
    Circuit(s);

    TListObjet alertes;
    int32_t avertissements = -1, erreurs = -1;
    ParamVRE.Action = VRE_CIR;
    s.LancerVRE(alertes, avertissements, erreurs);
    EXPECT_EQ(erreurs, 0) << Alertes(alertes);
    EXPECT_EQ(avertissements, 0) << Alertes(alertes);
    alertes.FreeObjetPointe();

    const std::string cir = (m_dossier / "essai.cir").string();
    TOptionCIR options;
    options.CIR_ForHestrun = false;
    EXPECT_EQ(s.CreerCIR(cir, false, options), 0) << JournalTexte();
    const Sortie r = Ngspice(cir);
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(r.texte.find("rror"), std::string::npos) << r.texte;
    ASSERT_TRUE(r.tensions.contains("b") && r.tensions.contains("k") && r.tensions.contains("a")) << r.texte;
    EXPECT_NEAR(r.tensions.at("vcc"), 5.0, 1e-6);
    // The transistor conducts: its base one junction up, its collector near
    // ground, and the LED lit by some 5 to 10 mA.
    EXPECT_GT(r.tensions.at("b"), 0.55);
    EXPECT_LT(r.tensions.at("b"), 0.8);
    EXPECT_LT(r.tensions.at("k"), 0.4);
    const double courantLed = (5.0 - r.tensions.at("a")) / 470;
    EXPECT_GT(courantLed, 0.005) << r.texte;
    EXPECT_LT(courantLed, 0.01) << r.texte;
    EXPECT_NEAR(r.tensions.at("w"), 2.5, 0.01);

    const std::string tra = (m_dossier / "essai.tra").string();
    ASSERT_TRUE(s.CreerTRA(tra)) << JournalTexte();

    OptionDossier.PV_RepEmp1 = (Livree / "riroreraz").string() + "/";
    OptionDossier.PV_RepEmp2.clear();
    journal.Lignes.clear();
    TTypon typon;
    TImportNetlist imp;
    imp.Zoduv = &typon;
    imp.Format = 1;
    imp.Fichier1 = tra;
    ASSERT_TRUE(imp.Importer()) << JournalTexte();
    EXPECT_EQ(JournalTexte().find("introuvable"), std::string::npos) << JournalTexte();
    std::map<std::string, std::pair<std::string, int>> composants;
    for (int i = 0; i < typon.LCom.Count(); ++i) {
        const TComposant& c = *typon.LCom.GetComposant(i);
        composants[c.Champ(1).Text] = {c.Champ(4).Text, c.LPa.Count()};
    }
    const std::map<std::string, std::pair<std::string, int>> attendus = {
        {"C1", {"radial_5.08.cps", 2}}, {"D1", {"diode_10.16.cps", 2}},    {"D2", {"led_5mm.cps", 2}},
        {"J1", {"pastille_simple.cps", 1}}, {"Q1", {"to92.cps", 3}},      {"R1", {"axial_10.16.cps", 2}},
        {"R2", {"axial_10.16.cps", 2}},  {"XP1", {"ajustable_2.54.cps", 3}},
    };
    EXPECT_EQ(composants, attendus) << JournalTexte();
    // Each net's pins are chained by connection guides: VCC 3 pins (the
    // power symbol has no footprint), B 4, GND 4, A 3, K 2; W alone.
    EXPECT_EQ(typon.LGui.Count(), 2 + 3 + 3 + 2 + 1);

    // The board as imported, pads and outlines, for a look.
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 8;
    ParamExtCAO.Trait = 1;
    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCuCo | sfIm;
    ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.ColorNo = 0x0000C0;
    ParamExtPV.Pastille.ColorTr = 0xFFFFFF;
    ParamExtPV.Contour.FaceCo = 0x808000;
    TTaille t;
    typon.LCom.GetComposant(0)->CalculerTaille(t);
    for (int i = 1; i < typon.LCom.Count(); ++i) {
        TTaille u;
        typon.LCom.GetComposant(i)->CalculerTaille(u);
        t = {std::min(t.Xmin, u.Xmin), std::min(t.Ymin, u.Ymin), std::max(t.Xmax, u.Xmax), std::max(t.Ymax, u.Ymax)};
    }
    ParamExtCAO.Decal = {-(t.Xmin - 500) * 8 / 100, -(t.Ymin - 700) * 8 / 100};
    QImage carte((t.Xmax - t.Xmin + 1000) * 8 / 100, (t.Ymax - t.Ymin + 1200) * 8 / 100, QImage::Format_RGB32);
    carte.fill(Qt::white);
    {
        platform::TCanvasQt c(&carte);
        for (int i = 0; i < typon.LCom.Count(); ++i) DessinerComposantExt(c, *typon.LCom.GetComposant(i), true, 0);
    }
    essai::ComparerImage(carte, Reference("carte_importee.png"), "e2e");
}

// The eleven symbols of the quick palette and every shipped footprint, drawn
// by the routines that draw them in the programs.
// The same circuit on the blank sheet that "Nouveau" proposes first, without
// the template's note: the shipped symbols bring their own models, and the
// netlist of the two ways of starting simulates alike.
TEST_F(BibliothequeLivree, SurUneFeuilleViergeLeCircuitSimuleAussi)
{
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0) FAIL() << "ngspice manque (scripts/packages.txt l'installe)";

    TSchema s;
    s.ListFo.Add(new TFolio("Feuille 1", 0, 3));
    s.CalculerDimFolio();
    s.CalculerCadreRepere();
    s.FileName = (m_dossier / "vierge.dr5").string();
    Circuit(s);
    ASSERT_EQ(s.ListZt.Count(), 0);

    const std::string cir = (m_dossier / "vierge.cir").string();
    TOptionCIR options;
    options.CIR_ForHestrun = false;
    EXPECT_EQ(s.CreerCIR(cir, false, options), 0) << JournalTexte();
    const Sortie r = Ngspice(cir);
    ASSERT_EQ(r.code, 0) << r.texte;
    EXPECT_EQ(r.texte.find("rror"), std::string::npos) << r.texte;
    ASSERT_TRUE(r.tensions.contains("b") && r.tensions.contains("a") && r.tensions.contains("w")) << r.texte;
    EXPECT_GT(r.tensions.at("b"), 0.55);
    EXPECT_LT(r.tensions.at("b"), 0.8);
    EXPECT_NEAR(r.tensions.at("w"), 2.5, 0.01);

    // Started from the template, whose note holds the same models: each model
    // is defined once.
    TSchema m;
    m.FileName = (Livree / "dr-modele" / "normal.dm5").string();
    m.LireFichier();
    m.FileName = (m_dossier / "modele.dr5").string();
    Circuit(m);
    const std::string cirModele = (m_dossier / "modele.cir").string();
    EXPECT_EQ(m.CreerCIR(cirModele, false, options), 0) << JournalTexte();
    std::ifstream f(cirModele);
    int qnpn = 0, pot = 0;
    for (std::string l; std::getline(f, l);) {
        qnpn += l.starts_with(".model QNPN");
        pot += l.starts_with(".subckt POT");
    }
    EXPECT_EQ(qnpn, 1);
    EXPECT_EQ(pot, 1);
}

TEST_F(BibliothequeLivree, PlanchesDesSymbolesEtDesEmpreintes)
{
    const char* const palette[] = {
        "Hestrun - Générique/R (Résistance)", "résistance/potentiomètre", "Hestrun - Générique/C (Condensateur)",
        "Hestrun - Générique/D (Diode)", "Hestrun - Générique/Q NPN (T bipolaire)",
        "Hestrun - Générique/Q PNP (T bipolaire)", "Hestrun - Générique/VGND", "Hestrun - Générique/VCC",
        "Hestrun - Générique/VDD", "connecteur/pastille simple", "optique/led"};
    QImage planche(1100, 560, QImage::Format_RGB32);
    planche.fill(Qt::white);
    {
        platform::TCanvasQt c(&planche);
        ParamExtQBDR.Mini_Color = 0x008080;
        ParamExtQBDR.Broche.Color = 0x0000FF;
        ParamExtQBDR.Broche.Carre = true;
        for (int i = 0; i < 11; ++i) {
            TSymbole s;
            s.LireFichier((Symboles / (std::string(palette[i]) + ".kmg")).string());
            ParamExtCAO = TParamExtCAO{};
            ParamExtCAO.Pas = 8;
            ParamExtCAO.Trait = 1;
            ParamExtCAO.UseColorDuContour = true;
            ParamExtCAO.Decal = {40 + 260 * (i % 4), 60 + 180 * (i / 4)};
            DessinerSymboleExt(c, s, true, false);
        }
    }
    essai::ComparerImage(planche, Reference("symboles_palette.png"), "e2e");
    // Something was drawn in each of the eleven cells.
    for (int i = 0; i < 11; ++i) {
        int encre = 0;
        for (int y = 40 + 180 * (i / 4); y < 200 + 180 * (i / 4) && y < planche.height(); ++y)
            for (int x = 20 + 260 * (i % 4); x < 270 + 260 * (i % 4) && x < planche.width(); ++x)
                encre += planche.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(encre, 50) << palette[i];
    }

    std::vector<fs::path> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(Livree / "riroreraz"))
        if (e.is_regular_file()) fichiers.push_back(e.path());
    std::sort(fichiers.begin(), fichiers.end());
    QImage empreintes(1200, 200 * static_cast<int>((fichiers.size() + 5) / 6), QImage::Format_RGB32);
    empreintes.fill(Qt::white);
    {
        platform::TCanvasQt c(&empreintes);
        ParamExtPV = TParamExtPV{};
        ParamExtPV.Face = sfCuCo | sfIm;
        ParamExtPV.Champ = true;
        ParamExtPV.Pastille.Trou = true;
        ParamExtPV.Pastille.Numero = true;
        ParamExtPV.Pastille.ColorNo = 0x0000C0;
        ParamExtPV.Pastille.ColorCu = 0x0000C0;
        ParamExtPV.Pastille.ColorTr = 0xFFFFFF;
        ParamExtPV.Contour.FaceCo = 0x808000;
        ParamExtPV.Contour.FaceCu = 0x808000;
        for (size_t i = 0; i < fichiers.size(); ++i) {
            TComposant comp;
            comp.LireFichier(fichiers[i].string());
            comp.Champ(1).Text = fichiers[i].stem().string();
            ParamExtCAO = TParamExtCAO{};
            ParamExtCAO.Pas = 6;
            ParamExtCAO.Trait = 1;
            ParamExtCAO.Decal = {static_cast<int32_t>(200 * (i % 6)) - 10,
                                 static_cast<int32_t>(200 * (i / 6)) - 10};
            DessinerComposantExt(c, comp, true, 0);
        }
    }
    essai::ComparerImage(empreintes, Reference("empreintes.png"), "e2e");
}
