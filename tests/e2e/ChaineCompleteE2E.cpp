// The whole chain on a small two-transistor design: a common-emitter stage
// (Q1) driving an emitter follower (Q2), its output coupled by C1 to the
// connector J1. The connector's footprint is drawn in Riroreraz's window and
// its symbol in Kolmerig's (helper programs of tests/e2e/programme: the
// editors' windows cannot share one test program), their name and value
// texts dragged next to the drawing, both saved into the suite's folders
// (on the board, the connector's name and value print next to its
// outline); the schematic, started from the template normal.dm5
// chosen in the new-file dialog and saved at once into the schematic folder,
// with the shipped symbols and the new one (chosen in the library browser
// and placed by a click), is made in a Dravenel window, passes its rules
// check, its SPICE netlist (the template's models) runs in
// ngspice with the expected operating point and its transfer file is
// handed over the socket to a running Plavirex, which imports it with the
// footprint folders, places the board on the routing grid, routes it at
// 100 % on two faces, passes its clearance check and saves it, all by its
// commands; its Gerber, drill, milling and PDF files are checked by gerbv,
// rs274 and pdfinfo (ChaineCompleteFabrication.cpp). Each program's picture
// goes to build/sorties_tests/chaine/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QPainter>
#include <QPixmap>
#include <QFile>

#include <QProcess>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ChaineCompleteFabrication.h"
#include "Ngspice.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Pastille.h"
#include "primitives/CustomA1A2.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "schematic/model/ConstructionReseau.h"
#include "schematic/editor/Child1.h"
#include "editing/TamponDessin.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial119.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/NetlistCIR.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/dialjournal.h"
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

// Where the short wire of Relier from that pin ends: away from the symbol's
// middle, up to the supply, down to the ground.
TPoint Bout(const TSymbole& sym, int i, const std::string& net)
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
    return bout;
}

// Each pin is joined by a short wire, away from the symbol's middle, to a
// label of its net, or to a power symbol for the supply and ground.
void Relier(TSchema& s, const Bibliotheque_& b, const TSymbole& sym, int i, const std::string& net)
{
    const TPoint pin = sym.Broche(i)->Pos, bout = Bout(sym, i, net);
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
// collector with 1k in its emitter (R3, from the quick palette: `r3` places
// it); C1 takes the output to J1 (placed apart, from the library browser).
// The shipped symbols bring their footprint names and simulation texts, the
// template's note the models they name.
TSymbole* SchemaDeuxTransistors(TSchema& s, const std::function<TSymbole*()>& r3)
{
    const Bibliotheque_ b;
    Partie(s, b, b.r, "R1", {0, 0}, {"VCC", "B1"}, "430k");
    Partie(s, b, b.r, "R2", {2500, 0}, {"VCC", "C1N"}, "1k");
    Partie(s, b, b.q, "Q1", {6500, -800}, {"C1N", "B1", "GND"}, "BC547");
    Partie(s, b, b.q, "Q2", {9500, -800}, {"VCC", "C1N", "OUT"}, "BC547");
    if (TSymbole* r = r3()) {
        r->Champ[2].Text = "1k";
        Relier(s, b, *r, 0, "OUT");
        Relier(s, b, *r, 1, "GND");
    }
    return Partie(s, b, b.c, "C1", {14500, 0}, {"OUT", "SORTIE"}, "100n");
}

// A click of that button (the left one by default) on the widget's point px.
void Cliquer(QWidget* v, QPoint px, Qt::MouseButton b = Qt::LeftButton)
{
    for (auto [type, bouton, tenus] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons()},
                                       std::tuple{QEvent::MouseButtonPress, b, Qt::MouseButtons(b)},
                                       std::tuple{QEvent::MouseButtonRelease, b, Qt::MouseButtons()}}) {
        QMouseEvent ev(type, QPointF(px), QPointF(v->mapToGlobal(px)), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(v, &ev);
    }
}

// A click on the sheet's point p.
void Cliquer(TChild& w, TPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    const TPoint e = w.GrilleToScreen(p);
    Cliquer(w.SB->viewport(), QPoint(e.X, e.Y), b);
}

// Esc on the sheet: the tool under way ends.
void Echap(TChild& w)
{
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.SB, &echap);
}

// "Fichier" › "Nouveau": in its dialog, a click on the template in the list
// of "Du modèle ( *.dm5 ) suivant:", then OK; the template's path, as the
// frame opens it.
std::string ChoisirModele(const QString& nom)
{
    TDlg119 nouveau(nullptr);
    nouveau.show();
    EXPECT_TRUE(nouveau.RB1->isChecked()) << "the dialog opens on the blank sheet";
    const auto trouves = nouveau.FLB->findItems(nom, Qt::MatchExactly);
    if (trouves.size() != 1) return {};
    Cliquer(nouveau.FLB->viewport(), nouveau.FLB->visualItemRect(trouves.front()).center());
    EXPECT_TRUE(nouveau.RB2->isChecked()) << "the click on the template chose it";
    for (QPushButton* b : nouveau.findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
    return nouveau.result() == QDialog::Accepted ? nouveau.Modele() : std::string();
}

// The connector drawn in Kolmerig, a terminal (on the board, no line in the
// simulation) that brings its footprint's name, chosen in the library
// browser's family and placed by a click with its pin 1, its reference
// point, on p; its value as the fields dialog fills it.
TSymbole* PlacerBorne(TChild& w, const std::string& famille, TPoint p)
{
    TDlg100 navigateur(&w);
    navigateur.ActiveChild = [&w] { return &w; };
    navigateur.ModePlacerSymbole = true;
    navigateur.show();
    navigateur.SB1->click();
    const auto trouvees = navigateur.LBDir->findItems(QString::fromStdString(famille), Qt::MatchContains);
    if (trouvees.isEmpty()) return nullptr;
    navigateur.LBDir->setCurrentItem(trouvees.front());
    navigateur.LBDirClick();
    if (!navigateur.BtnOK->isEnabled()) return nullptr;
    navigateur.BtnOK->click();
    const int avant = w.Sch().ListS.Count();
    Cliquer(w, p);
    Echap(w);
    if (w.Sch().ListS.Count() != avant + 1) return nullptr;
    TSymbole* j = w.Sch().ListS.GetSymbole(avant);
    j->Champ[2].Text = "bornier";
    return j;
}

QString LigneSuivante(QProcess& p, int attente = 10000)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(attente)) return {};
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
    EXPECT_EQ(borne.Champ[3].Text, "bornier_chaine") << "the footprint in field 3";
    EXPECT_EQ(borne.Broche(1)->Pos.Y - borne.Broche(0)->Pos.Y, 1000);

    // The schematic in a new Dravenel window, from the template chosen in the
    // new-file dialog, saved at once into the schematic folder. Most shipped
    // parts and their wires are put on the sheet by code (a mouse script per
    // pin would be long); R3 comes from the quick palette, the analysis text
    // from the text tool, the new connector from the library browser and its
    // wires from the wire tool, as the user places them; the checks, the
    // netlists and the hand-off are the window's own commands.
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    Option.CIR_Editeur = false;
    Option.CIR_ForHestrun = false;
    OptionDossier.DR_RepMod = SUITE_TEST_DATA "/../../data/bibliotheque/dr-modele/";
    OptionDossier.DR_RepSch = (env.home / "dr-schema").string() + "/";
    std::filesystem::create_directories(OptionDossier.DR_RepSch);
    const std::string modele = ChoisirModele("normal.dm5");
    ASSERT_EQ(modele, OptionDossier.DR_RepMod + "normal.dm5");
    TChild fenetre(nullptr, false, modele, "Schéma 0", mcDepuisModele);
    fenetre.resize(1000, 500);
    fenetre.show();
    std::string dossierPropose;
    fenetre.ChoisirFichierSauvegarde = [&dossierPropose](const std::string& dossier, const std::string&, int) {
        dossierPropose = dossier;
        return dossier + "etage.dr5";
    };
    ASSERT_TRUE(fenetre.MenuFichierSauver());
    EXPECT_EQ(dossierPropose, OptionDossier.DR_RepSch);
    TSchema& s = fenetre.Sch();
    ASSERT_EQ(s.ListFo.Count(), 1) << "the template's sheet";
    fenetre.Zoomer(2000, 26000, 2000, 6000, 0);
    // R3 from the quick palette (the left bar's "R"): turned a quarter by
    // the right button, placed by a click, Esc.
    OptionDossier.RepSym1 = SUITE_TEST_DATA "/../../data/bibliotheque/sym_electronic/";
    SchemaDeuxTransistors(s, [&]() -> TSymbole* {
        const int avant = s.ListS.Count();
        fenetre.Btn_Taille(301);
        const TPoint p{15000, 4400};
        Cliquer(fenetre, p, Qt::RightButton);
        Cliquer(fenetre, p);
        Echap(fenetre);
        EXPECT_EQ(s.ListS.Count(), avant + 1) << Lignes(journal);
        if (s.ListS.Count() != avant + 1) return nullptr;
        TSymbole* r = s.ListS.GetSymbole(avant);
        EXPECT_EQ(r->Champ[1].Text, "R3") << "named from its abbreviation";
        EXPECT_EQ(r->Broche(0)->Pos.X, r->Broche(1)->Pos.X) << "turned upright";
        return r;
    });
    // The analysis, with "Définir et placer un texte": the text in its
    // dialog, OK, a click on the sheet, Esc.
    fenetre.ExecuterDialogue = [](QDialog& d) {
        auto& texte = dynamic_cast<TDlg105&>(d);
        texte.Edit1->setText("|.op");
        texte.BitBtn1Click();
        return texte.result();
    };
    const int textes = s.ListT.Count();
    fenetre.Btn_Texte();
    Cliquer(fenetre, {4000, 5800});
    Echap(fenetre);
    fenetre.ExecuterDialogue = nullptr;
    ASSERT_EQ(s.ListT.Count(), textes + 1);
    EXPECT_EQ(s.ListT.Texte(textes)->Text[0], "|.op");
    OptionDossier.RepSym1 = (env.home / "symboles").string() + "/";
    TSymbole* j = PlacerBorne(fenetre, "essais", {19800, 3600});
    ASSERT_NE(j, nullptr) << Lignes(journal);
    EXPECT_EQ(j->Champ[1].Text, "J1") << "named from its abbreviation";
    EXPECT_EQ(j->Champ[3].Text, "bornier_chaine") << "its footprint from the symbol";
    EXPECT_EQ(j->Broche(0)->Pos, (TPoint{19800, 3600})) << "on the snapping grid where clicked";
    // Its name and value where they were dragged in Kolmerig, beside its
    // body (a new symbol puts them 25 mm away).
    for (int i : {1, 2}) {
        const TPoint f = j->Champ[static_cast<size_t>(i)].Pos, b = j->Broche(0)->Pos;
        EXPECT_LE(std::max(std::abs(f.X - b.X), std::abs(f.Y - b.Y)), 800)
            << "field " << i << " at " << f.X << "," << f.Y << ", pin 1 at " << b.X << "," << b.Y;
    }
    // Its wires with "Placer un fil", from the label of its net and from a
    // ground symbol: a click where each starts, and one on its pin, which
    // ends it.
    {
        const Bibliotheque_ b;
        const TPoint sortie = Bout(*j, 0, "SORTIE");
        Label(s, sortie, "SORTIE");
        const TSymbole* masse = Poser(s, b.gnd, 0, Bout(*j, 1, "GND"));
        const int fils = s.ListF.Count();
        fenetre.BtnSB(400, 1);
        for (auto [depart, arrivee] :
             {std::pair{sortie, j->Broche(0)->Pos}, std::pair{masse->Broche(0)->Pos, j->Broche(1)->Pos}}) {
            Cliquer(fenetre, depart);
            Cliquer(fenetre, arrivee);
        }
        Echap(fenetre);
        EXPECT_GE(s.ListF.Count(), fils + 2) << "the two wires";
    }

    // Rules check: no error, the transfer allowed.
    ParamVRE.Action = VRE_TRA;
    fenetre.MenuVRE();
    EXPECT_TRUE(s.ParamT.VerifOK) << Lignes(journal);
    // The picture: the window beside the journal window that shows the
    // check's report, as the user sees them.
    {
        TJournal vue;
        for (const auto& l : journal.Lignes) vue.Texte(l.Texte, l.Couleur, l.Style);
        vue.resize(420, 500);
        vue.show();
        const QPixmap schema = fenetre.grab(), rapport = vue.grab();
        QPixmap image(schema.width() + rapport.width(), std::max(schema.height(), rapport.height()));
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawPixmap(0, 0, schema);
        p.drawPixmap(schema.width(), 0, rapport);
        p.end();
        EXPECT_TRUE(image.save(SortieTests() + "/dravenel_schema.png"));
    }

    // SPICE netlist through ngspice, with the template's QNPN (BF=200,
    // VAF=100): Ib = (5 - 0.7) / 430k = 10 uA, Ic1 about 2 mA, Q1's collector
    // near 2.9 V, Q2's emitter a diode drop below it.
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0) FAIL() << "ngspice manque";
    fenetre.MenuCreerCIR();
    const std::string cir = OptionDossier.DR_RepSch + "etage.cir";
    ASSERT_TRUE(std::filesystem::exists(cir)) << Lignes(journal);
    const Simulation sim = LancerNgspice(cir);
    ASSERT_EQ(sim.code, 0) << sim.sortie;
    EXPECT_EQ(sim.sortie.find("rror"), std::string::npos) << sim.sortie;
    ASSERT_TRUE(sim.tensions.contains("c1n")) << sim.sortie;
    EXPECT_NEAR(sim.tensions.at("b1"), 0.7, 0.1);
    EXPECT_NEAR(sim.tensions.at("c1n"), 2.93, 0.2);
    EXPECT_NEAR(sim.tensions.at("out"), 2.25, 0.25);

    // The hand-off: the transfer file goes over the socket to a running
    // Plavirex, which imports it, puts the components on the routing step,
    // routes both faces, runs its clearance check and saves the board, each
    // by its own command (tests/e2e/programme/chaine_plavirex.cpp).
    const std::string tra = OptionDossier.PV_RepNet + "etage.tra";
    const std::string typons = (env.home / "typons").string(), fao = (env.home / "usinage").string();
    std::vector<std::string> messages, lignesPV, propositionsPdf, statuts;
    std::string drc, chemin;
    {
        QProcess plavirex;
        plavirex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plavirex.start(QStringLiteral(SUITE_BIN_DIR "/chaine_plavirex"),
                       {QString::fromStdString(OptionDossier.PV_RepEmp1), QString::fromStdString(OptionDossier.PV_RepEmp2),
                        QString::fromStdString(typons), QString::fromStdString(fao),
                        SortieTests() + "/plavirex_carte_routee.png"});
        ASSERT_EQ(LigneSuivante(plavirex, 60000), "pret"); // its frame built, slower under the sanitizers
        fenetre.MenuTransfertPV(true);
        ASSERT_TRUE(std::filesystem::exists(tra)) << Lignes(journal);
        EXPECT_NE(Lignes(journal).find("PLAVIREX est déjà activé\nEnvoi du nouveau fichier TRA"), std::string::npos)
            << Lignes(journal);
        // The whole layout half runs before its report: slow under the
        // sanitizers, hence the long wait.
        for (QString l = LigneSuivante(plavirex, 240000); l != "fin"; l = LigneSuivante(plavirex, 240000)) {
            ASSERT_FALSE(l.isEmpty()) << "chaine_plavirex ne répond plus";
            const std::string t = l.toStdString();
            if (t.starts_with("message ")) messages.push_back(t.substr(8));
            else if (t.starts_with("avertissement ")) ADD_FAILURE() << t;
            else if (t == "journal" || t.starts_with("journal ")) lignesPV.push_back(t.substr(std::min<size_t>(8, t.size())));
            else if (t.starts_with("drc ")) drc = t.substr(4);
            else if (t.starts_with("typon ")) chemin = t.substr(6);
            else if (t.starts_with("pdf ")) propositionsPdf.push_back(t.substr(4));
            else if (t.starts_with("statut ")) statuts.push_back(t.substr(7));
            else ADD_FAILURE() << t;
        }
        ASSERT_TRUE(plavirex.waitForFinished(30000));
        EXPECT_EQ(plavirex.exitCode(), 0);
    }
    auto contient = [](const std::vector<std::string>& v, const std::string& texte) {
        return std::any_of(v.begin(), v.end(), [&](const std::string& l) { return l.find(texte) != std::string::npos; });
    };
    std::string rapport;
    for (const auto& l : lignesPV) rapport += l + "\n";
    for (const auto& m : messages) rapport += "[" + m + "]\n";
    // The footprints found: the shipped ones and the one drawn above.
    EXPECT_TRUE(contient(lignesPV, "J1 : bornier_chaine-->OK")) << rapport;
    EXPECT_TRUE(contient(lignesPV, "J1-->" + empreinte)) << rapport;
    EXPECT_TRUE(contient(lignesPV, "-->Tous les composants sont au pas")) << rapport;
    EXPECT_TRUE(contient(messages, "Taux de reussite :100%")) << rapport;
    EXPECT_EQ(drc, "0") << "the clearance check found errors\n" << rapport;
    EXPECT_TRUE(contient(lignesPV, "Aucune erreur DRC")) << rapport;
    ASSERT_EQ(chemin, typons + "/etage.pv5") << rapport;
    // Each face printed to its own PDF file, named after the board and the
    // face, proposed in the board's folder, then in the folder chosen the
    // first time; the status line says where each went.
    EXPECT_EQ(propositionsPdf, (std::vector<std::string>{typons + "/etage-cuivre.pdf", fao + "/etage-composant.pdf"}));
    EXPECT_EQ(statuts, (std::vector<std::string>{"Impression enregistrée dans " + fao + "/etage-cuivre.pdf",
                                                 "Impression enregistrée dans " + fao + "/etage-composant.pdf"}));

    // The board as Plavirex saved it.
    TTypon typon;
    typon.NomFichier = chemin;
    typon.LireFichier();
    ASSERT_EQ(typon.LCom.Count(), 7) << rapport;
    std::vector<std::string> composants;
    for (int i = 0; i < typon.LCom.Count(); ++i) {
        const TComposant& c = *typon.LCom.GetComposant(i);
        composants.push_back(c.Champ(1).Text + " " + c.Champ(2).Text + " " + c.Champ(4).Text);
    }
    EXPECT_EQ(composants, (std::vector<std::string>{"R1 430k axial_10.16.cps", "R2 1k axial_10.16.cps",
                                                    "Q1 BC547 to92.cps", "Q2 BC547 to92.cps", "R3 1k axial_10.16.cps",
                                                    "C1 100n radial_5.08.cps", "J1 bornier bornier_chaine.cps"}));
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
    // The connector's name and value print on the silk-screen next to its
    // outline, where they were dragged in Riroreraz.
    for (int i = 0; i < typon.LCom.Count(); ++i) {
        const TComposant& c = *typon.LCom.GetComposant(i);
        if (c.Champ(1).Text != "J1") continue;
        ASSERT_GT(c.LCo.Count(), 0);
        QRect contour;
        for (int k = 0; k < c.LCo.Count(); ++k) {
            const auto* seg = dynamic_cast<const TCustomA1A2*>(c.LCo.Items(k));
            if (!seg) continue;
            contour |= QRect(QPoint(seg->A1.X, seg->A1.Y), QPoint(seg->A2.X, seg->A2.Y)).normalized();
        }
        for (int n : {1, 2}) {
            const TPoint f = c.Champ(n).Pos;
            const int dx = std::max({0, contour.left() - f.X, f.X - contour.right()});
            const int dy = std::max({0, contour.top() - f.Y, f.Y - contour.bottom()});
            EXPECT_LE(std::max(dx, dy), 600) << "field " << n << " at " << f.X << "," << f.Y << ", outline "
                                             << contour.left() << "," << contour.top() << " " << contour.right()
                                             << "," << contour.bottom();
        }
    }
    EXPECT_EQ(typon.LGui.Count(), 10);
    EXPECT_TRUE(relie("R1", 2, "Q1", 2));
    EXPECT_TRUE(relie("R2", 2, "Q1", 1));
    EXPECT_TRUE(relie("Q1", 1, "Q2", 2));
    EXPECT_TRUE(relie("C1", 2, "J1", 1));

    // Every component on the routing grid, every connection routed, copper
    // on both faces (the second pass routed what the first left), and the
    // clearance check of the saved board as clean as in the program.
    for (int i = 0; i < typon.LCom.Count(); ++i)
        EXPECT_TRUE(typon.LCom.GetComposant(i)->AuPasR(254)) << typon.LCom.GetComposant(i)->Champ(1).Text;
    int routees = 0;
    for (int i = 0; i < typon.LGui.Count(); ++i) routees += typon.LGui.GetGuide(i)->StateR != 0;
    EXPECT_EQ(routees, typon.LGui.Count()) << rapport;
    int parFace[2] = {0, 0};
    for (int i = 0; i < typon.LSeg.Count(); ++i) ++parFace[typon.LSeg.GetSegment(i)->Face == 0 ? 0 : 1];
    EXPECT_GT(parFace[0], 0);
    EXPECT_GT(parFace[1], 0);
    TListObjet pads, segments;
    EXPECT_FALSE(VerifierDRC(typon, 0.3, pads, segments));
    pads.Clear();
    segments.Clear();
    VerifierFabrication(typon, QString::fromStdString(fao), SortieTests());
}
