// The whole chain on a small two-transistor design: a common-emitter stage
// (Q1) driving an emitter follower (Q2), its output coupled by C1 to the
// connector J1. The connector's footprint is drawn in Riroreraz's window and
// its symbol in Kolmerig's (helper programs of tests/e2e/programme: the
// editors' windows cannot share one test program), both saved into the
// suite's folders; the schematic, with them and the shipped symbols, is made
// in a Dravenel window, passes its rules check, its SPICE netlist runs in
// ngspice with the expected operating point and its transfer file is
// imported with the footprint folders; the board is placed on the routing
// grid, routed at 100 % on two faces, passes the clearance check and is shown
// in Plavirex's window; its Gerber, drill, milling and PDF files are checked
// by gerbv, rs274 and pdfinfo (ChaineCompleteFabrication.cpp). Each program's
// picture goes to build/sorties_tests/chaine/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <QProcess>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChaineCompleteFabrication.h"
#include "Ngspice.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "layout/output/Routage.h"
#include "schematic/model/ConstructionReseau.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/NetlistCIR.h"
#include "platform/qt/CanvasQt.h"
#include "support/EnvironnementTemporaire.h"

namespace {

using namespace reseau;

const std::string Bibliotheque = SUITE_TEST_DATA "/../../data/bibliotheque/riroreraz";

QString SortieTests()
{
    const QString s = QString(SUITE_BIN_DIR) + "/../sorties_tests/chaine";
    QDir().mkpath(s);
    return s;
}

const std::string Symboles = SUITE_TEST_DATA "/../../data/bibliotheque/sym_electronic/Hestrun - Générique/";

// The shipped symbols the design uses, read once.
struct Bibliotheque_ {
    TSymbole r, c, q, vcc, gnd;
    Bibliotheque_()
    {
        r.LireFichier(Symboles + "R (Résistance).kmg");
        c.LireFichier(Symboles + "C (Condensateur).kmg");
        q.LireFichier(Symboles + "Q NPN (T bipolaire).kmg");
        vcc.LireFichier(Symboles + "VCC.kmg");
        gnd.LireFichier(Symboles + "VGND.kmg");
    }
};

// A copy of a symbol put on the sheet with its pin `broche` on p.
TSymbole* Poser(TSchema& s, const TSymbole& modele, int broche, TPoint p)
{
    auto* sym = static_cast<TSymbole*>(modele.Dupliquer());
    sym->Folio = 0;
    const TPoint b = sym->Broche(broche)->Pos;
    sym->Positionner({sym->Origine.X + p.X - b.X, sym->Origine.Y + p.Y - b.Y});
    s.ListS.Add(sym);
    return sym;
}

// Each pin is joined by a short wire, away from the symbol's middle, to a
// label of its net, or to a power symbol for the supply and ground.
void Relier(TSchema& s, const Bibliotheque_& b, const TSymbole& sym, int i, const std::string& net)
{
    TPoint milieu{0, 0};
    for (int k = 0; k < sym.LBr.Count(); ++k) {
        milieu.X += sym.Broche(k)->Pos.X / sym.LBr.Count();
        milieu.Y += sym.Broche(k)->Pos.Y / sym.LBr.Count();
    }
    const TPoint pin = sym.Broche(i)->Pos;
    const int32_t dx = pin.X - milieu.X, dy = pin.Y - milieu.Y;
    TPoint bout = pin;
    if (net == "VCC") bout.Y -= 600;
    else if (net == "GND") bout.Y += 600;
    else if (std::abs(dx) >= std::abs(dy)) bout.X += dx < 0 ? -600 : 600;
    else bout.Y += dy < 0 ? -600 : 600;
    if (bout.X != pin.X && (net == "VCC" || net == "GND")) bout.X = pin.X;
    Fil(s, pin, bout);
    if (net == "VCC") Poser(s, b.vcc, 0, bout)->Champ[2].Text = "5";
    else if (net == "GND") Poser(s, b.gnd, 0, bout);
    else Label(s, bout, net);
}

TSymbole* Partie(TSchema& s, const Bibliotheque_& b, const TSymbole& modele, const std::string& nom, TPoint p,
                 const std::vector<std::string>& nets, const std::string& valeur)
{
    TSymbole* sym = Poser(s, modele, 0, {p.X + 3000, p.Y + 4000}); // inside the sheet's frame
    sym->Champ[1].Text = nom;
    sym->Champ[2].Text = valeur;
    for (size_t i = 0; i < nets.size(); ++i) Relier(s, b, *sym, static_cast<int>(i), nets[i]);
    return sym;
}

// Q1: 430k base bias, 1k collector load, emitter grounded; Q2 follows Q1's
// collector with 1k in its emitter; C1 takes the output to J1. The shipped
// symbols bring their footprint names and simulation texts.
void SchemaDeuxTransistors(TSchema& s, const TSymbole& borne)
{
    if (s.ListFo.Count() == 0) Feuilles(s, 1);
    const Bibliotheque_ b;
    Partie(s, b, b.r, "R1", {0, 0}, {"VCC", "B1"}, "430k");
    Partie(s, b, b.r, "R2", {2500, 0}, {"VCC", "C1N"}, "1k");
    Partie(s, b, b.q, "Q1", {6500, -800}, {"C1N", "B1", "GND"}, "BC547");
    Partie(s, b, b.q, "Q2", {9500, -800}, {"VCC", "C1N", "OUT"}, "BC547");
    Partie(s, b, b.r, "R3", {12000, 0}, {"OUT", "GND"}, "1k");
    Partie(s, b, b.c, "C1", {14500, 0}, {"OUT", "SORTIE"}, "100n");
    // The connector drawn in Kolmerig, a terminal: on the board, no line in
    // the simulation. Pin 1 on its reference point, pin 2 1000 below.
    auto* j = Poser(s, borne, 0, {19800, 3500});
    j->Champ[1].Text = "J1";
    j->Champ[2].Text = "bornier";
    j->Champ[3].Text = "bornier_chaine";
    j->Champ[4].Text = "bornier_chaine";
    Relier(s, b, *j, 0, "SORTIE");
    Relier(s, b, *j, 1, "GND");
    Commande(s, "|.model QNPN NPN(BF=100)");
    Commande(s, "|.op");
}

QString LigneSuivante(QProcess& p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(10000)) return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}

std::string Lignes(const TJournalEnregistreur& j)
{
    std::string r;
    for (const auto& l : j.Lignes) r += l.Texte + "\n";
    return r;
}

class ChaineComplete : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dossiers = OptionDossier;
        m_vre = ParamVRE;
        ParamVRE = TParamVRE{};
        OptionDossier.PV_RepNet = env.home.string() + "/";
        OptionDossier.PV_RepEmp1 = Bibliotheque;
        OptionDossier.PV_RepEmp2 = (env.home / "empreintes").string();
        std::filesystem::create_directories(OptionDossier.PV_RepEmp2);
    }
    void TearDown() override
    {
        OptionDossier = m_dossiers;
        ParamVRE = m_vre;
    }

    essai::EnvironnementTemporaire env;
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};

private:
    TOptionDossier m_dossiers;
    TParamVRE m_vre;
};

} // namespace

TEST_F(ChaineComplete, DuSchemaALaCarteFabriquee)
{
    // The connector's footprint, drawn in Riroreraz's window and saved into
    // a family of the suite's second footprint folder (the import looks in
    // the families, the sub-folders, of each footprint folder).
    std::filesystem::create_directories(OptionDossier.PV_RepEmp2 + "/essais");
    const std::string empreinte = OptionDossier.PV_RepEmp2 + "/essais/bornier_chaine.cps";
    {
        QProcess riroreraz;
        riroreraz.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        riroreraz.start(QStringLiteral(SUITE_BIN_DIR "/chaine_riroreraz"),
                        {QString::fromStdString(empreinte), SortieTests() + "/riroreraz_empreinte.png"});
        ASSERT_TRUE(riroreraz.waitForFinished(30000));
        EXPECT_EQ(riroreraz.exitCode(), 0);
        EXPECT_EQ(riroreraz.readAllStandardOutput().trimmed(), "fin");
        ASSERT_TRUE(std::filesystem::exists(empreinte));
    }

    // The connector's symbol, drawn in Kolmerig's window and saved into a
    // family of the suite's first symbol folder.
    std::filesystem::create_directories(env.home / "symboles" / "essais");
    const std::string symbole = (env.home / "symboles" / "essais" / "borne_chaine.kmg").string();
    {
        QProcess kolmerig;
        kolmerig.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kolmerig.start(QStringLiteral(SUITE_BIN_DIR "/chaine_kolmerig"),
                       {QString::fromStdString(symbole), SortieTests() + "/kolmerig_symbole.png"});
        ASSERT_TRUE(kolmerig.waitForFinished(30000));
        EXPECT_EQ(kolmerig.exitCode(), 0);
        EXPECT_EQ(kolmerig.readAllStandardOutput().trimmed(), "fin");
    }
    TSymbole borne;
    borne.LireFichier(symbole);
    ASSERT_EQ(borne.LBr.Count(), 2);
    EXPECT_EQ(borne.Divers.Special, sBorne);
    EXPECT_EQ(borne.Broche(1)->Pos.Y - borne.Broche(0)->Pos.Y, 1000);

    // The schematic in a new Dravenel window. Its parts are put on the sheet
    // by code (a mouse script per pin would be long): the checks, the
    // netlists and the hand-off are the window's own commands.
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    Option.CIR_Editeur = false;
    Option.CIR_ForHestrun = false;
    const std::string document = (env.home / "etage.dr5").string();
    TChild fenetre(nullptr, false, "", document, mcNouveau);
    fenetre.resize(1000, 500);
    fenetre.show();
    TSchema& s = fenetre.Sch();
    SchemaDeuxTransistors(s, borne);
    fenetre.Zoomer(2000, 26000, 2000, 6000, 0);

    // Rules check: no error, the transfer allowed.
    ParamVRE.Action = VRE_TRA;
    fenetre.MenuVRE();
    EXPECT_TRUE(s.ParamT.VerifOK) << Lignes(journal);
    fenetre.grab().save(SortieTests() + "/dravenel_schema.png");

    // SPICE netlist through ngspice: Ib = (5 - 0.7) / 430k = 10 uA, Ic1 = 1 mA,
    // Q1's collector near 4 V, Q2's emitter a diode drop below it.
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0) FAIL() << "ngspice manque";
    fenetre.MenuCreerCIR();
    const std::string cir = (env.home / "etage.cir").string();
    ASSERT_TRUE(std::filesystem::exists(cir)) << Lignes(journal);
    const Simulation sim = LancerNgspice(cir);
    ASSERT_EQ(sim.code, 0) << sim.sortie;
    ASSERT_TRUE(sim.tensions.contains("c1n")) << sim.sortie;
    EXPECT_NEAR(sim.tensions.at("b1"), 0.7, 0.1);
    EXPECT_NEAR(sim.tensions.at("c1n"), 3.95, 0.2);
    EXPECT_NEAR(sim.tensions.at("out"), 3.25, 0.25);

    // Transfer file, imported with the shipped footprints.
    // The hand-off: a running layout program (the suite's single-instance
    // stand-in, which prints what it is sent) gets the transfer file's path
    // over its socket.
    const std::string tra = OptionDossier.PV_RepNet + "etage.tra";
    {
        QProcess plavirex;
        plavirex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plavirex.start(QStringLiteral(SUITE_BIN_DIR "/essai_instance"), {"PLAVIREX"});
        ASSERT_EQ(LigneSuivante(plavirex), "pret");
        fenetre.MenuTransfertPV(true);
        ASSERT_TRUE(std::filesystem::exists(tra)) << Lignes(journal);
        EXPECT_EQ(LigneSuivante(plavirex).toStdString(), "fichier " + tra);
        EXPECT_TRUE(plavirex.waitForFinished(10000));
    }
    TTypon typon;
    TImportNetlist imp;
    imp.Zoduv = &typon;
    imp.Format = 1;
    imp.Fichier1 = tra;
    ASSERT_TRUE(imp.Importer()) << Lignes(journal);
    ASSERT_EQ(typon.LCom.Count(), 7) << Lignes(journal);
    std::vector<std::string> composants;
    for (int i = 0; i < typon.LCom.Count(); ++i) {
        const TComposant& c = *typon.LCom.GetComposant(i);
        composants.push_back(c.Champ(1).Text + " " + c.Champ(2).Text + " " + c.Champ(4).Text);
    }
    EXPECT_EQ(composants, (std::vector<std::string>{"R1 430k axial_10.16.cps", "R2 1k axial_10.16.cps",
                                                    "Q1 BC547 to92.cps", "Q2 BC547 to92.cps", "R3 1k axial_10.16.cps",
                                                    "C1 100n radial_5.08.cps", "J1 bornier bornier_chaine.cps"}));
    const std::string lignes = Lignes(journal);
    EXPECT_NE(lignes.find("J1 : bornier_chaine-->OK"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find("J1-->" + empreinte), std::string::npos) << lignes;
    // The connections on the right pads: Q1's base (pin 2) to R1's pin 2.
    auto id = [&](const std::string& nom) {
        for (int i = 0; i < typon.LCom.Count(); ++i)
            if (typon.LCom.GetComposant(i)->Champ(1).Text == nom) return typon.LCom.GetComposant(i)->Divers.ID;
        return -1;
    };
    auto relie = [&](const std::string& a, int na, const std::string& b, int nb) {
        for (int i = 0; i < typon.LGui.Count(); ++i) {
            const TGuide& g = *typon.LGui.GetGuide(i);
            if ((g.ID1 == id(a) && g.Num1 == na && g.ID2 == id(b) && g.Num2 == nb) ||
                (g.ID1 == id(b) && g.Num1 == nb && g.ID2 == id(a) && g.Num2 == na))
                return true;
        }
        return false;
    };
    EXPECT_EQ(typon.LGui.Count(), 10);
    EXPECT_TRUE(relie("R1", 2, "Q1", 2));
    EXPECT_TRUE(relie("R2", 2, "Q1", 1));
    EXPECT_TRUE(relie("Q1", 1, "Q2", 2));
    EXPECT_TRUE(relie("C1", 2, "J1", 1));

    // Placement on the routing grid (the routing dialog's "force to the
    // pitch"), then routing on both faces: the copper face first, what is
    // left on the component face.
    for (int i = 0; i < typon.LCom.Count(); ++i) {
        TComposant& c = *typon.LCom.GetComposant(i);
        c.ForcerAuPas(254);
        EXPECT_TRUE(c.AuPasR(254)) << c.Champ(1).Text;
    }
    TParamRoutage routage;
    routage.Largeur = 60;
    routage.Ecart = 254;
    routage.DeuxiemePasse = true;
    TResultatRoutage resultat;
    ASSERT_TRUE(LancerRoutage(typon, routage, resultat, false)) << Lignes(journal);
    int routees = 0;
    for (int i = 0; i < typon.LGui.Count(); ++i) routees += typon.LGui.GetGuide(i)->StateR != 0;
    EXPECT_EQ(routees, typon.LGui.Count()) << Lignes(journal);
    // Both faces carry copper: the second pass routed what the first left.
    int parFace[2] = {0, 0};
    for (int i = 0; i < typon.LSeg.Count(); ++i) ++parFace[typon.LSeg.GetSegment(i)->Face == 0 ? 0 : 1];
    EXPECT_GT(parFace[0], 0);
    EXPECT_GT(parFace[1], 0);

    // The clearance check finds nothing at 0.3 mm.
    TListObjet pads, segments;
    EXPECT_FALSE(VerifierDRC(typon, 0.3, pads, segments)) << Lignes(journal);
    pads.Clear();
    segments.Clear();
    typon.NomFichier = (env.home / "etage.pv5").string();
    typon.EcrireFichier();
    {
        // The routed board in Plavirex's window.
        QProcess plavirex;
        plavirex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plavirex.start(QStringLiteral(SUITE_BIN_DIR "/chaine_plavirex"),
                       {QString::fromStdString(typon.NomFichier), SortieTests() + "/plavirex_carte_routee.png"});
        ASSERT_TRUE(plavirex.waitForFinished(30000));
        EXPECT_EQ(plavirex.exitCode(), 0);
        EXPECT_EQ(plavirex.readAllStandardOutput().trimmed(), "fin");
    }
    FabriquerCarte(typon, SortieTests());
}
