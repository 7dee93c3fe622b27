// The window's rules check with its markers and journal link, and the
// transfer, Calay and SPICE netlists written through the window's commands.
// The program folder is an empty temporary one: nothing is ever started.
#include <QAbstractTextDocumentLayout>
#include <QTest>

#include "Support.h"
#include "foundation/Version.h"
#include "platform/ProgrammeCourant.h"
#include "platform/StringList.h"
#include "primitives/widgets/dialjournal.h"
#include "schematic/model/ConstructionReseau.h"
#include "schematic/model/VRE.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

class Transfert : public TestFenetre {
protected:
    Transfert() : m_exe(platform::CheminExecutable()), m_journal(journal), m_param(ParamVRE)
    {
        std::filesystem::create_directories(env.racine / "prog");
        platform::DefinirCheminExecutable((env.racine / "prog" / "dravenel").string());
        InitVersion(TSoft::DR);
        OptionDossier.PV_RepNet = (env.home / "net").string() + "/";
        Option.CIR_Editeur = false;
        ParamVRE = TParamVRE{};
    }
    ~Transfert() override
    {
        fenetre.reset();
        ParamVRE = m_param;
        platform::DefinirCheminExecutable(m_exe);
    }

    int LigneJournal(const std::string& debut) const
    {
        for (size_t i = 0; i < journal.NombreLignes(); ++i)
            if (journal.Ligne(int(i)).starts_with(debut))
                return int(i);
        return -1;
    }
    bool JournalContient(const std::string& ligne) const { return LigneJournal(ligne) >= 0; }
    std::string TexteJournal() const
    {
        std::string t;
        for (size_t i = 0; i < journal.NombreLignes(); ++i)
            t += journal.Ligne(int(i)) + "\n";
        return t;
    }

    // The written file with the netlist folder replaced as in the references.
    std::string Normalise(const std::string& fichier) const
    {
        platform::TStringList l;
        l.LoadFromFile(fichier);
        std::string texte;
        const std::string dossier = OptionDossier.PV_RepNet;
        for (std::string ligne : l.Lignes()) {
            for (size_t p; (p = ligne.find(dossier)) != std::string::npos;)
                ligne.replace(p, dossier.size(), "<dossier>");
            if (const size_t p = ligne.find("Date de création: "); p != std::string::npos)
                ligne = ligne.substr(0, p) + "<date>";
            texte += ligne + "\n";
        }
        return texte;
    }

    std::string Net(const std::string& nom) const { return OptionDossier.PV_RepNet + nom; }

    // Clicks the journal line as the user would.
    void CliquerLigne(int index)
    {
        journal.RE->MontrerLigne(size_t(index));
        const QRect r = journal.RE->RectangleCurseur({size_t(index), 0});
        QTest::mouseClick(journal.RE->viewport(), Qt::LeftButton, {}, r.center() + QPoint(4, 0));
    }

    TJournal journal;

private:
    std::string m_exe;
    TJournalTemporaire m_journal;
    TParamVRE m_param;
};

int CompterCouleur(const QImage& image, QRgb couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

std::vector<std::string> Messages(const TListObjet& l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) {
        const TVRE* v = l.Objet<TVRE>(i);
        r.push_back(std::to_string(v->Folio) + ":" + std::to_string(v->Num) + ":" + v->Msg());
    }
    return r;
}

} // namespace

// Findings become green and red markers on their sheets; a finding's journal
// line brings its sheet and centres the view on it; key C takes them away.
TEST_F(Transfert, VerificationMarquesEtLienDuJournal)
{
    TChild& c = Ouvrir(Copie("vre_exemple.dr5"));
    c.Sch().ParamT.SetF = TSetFolio{0, 1};
    c.MenuVRE();
    ASSERT_EQ(c.ListVRE.Count(), 3) << testing::PrintToString(Messages(c.ListVRE));
    EXPECT_FALSE(c.Sch().ParamT.VerifOK);
    EXPECT_EQ(journal.Child, &c);
    EXPECT_EQ(journal.Ligne(1), "Vérification des règles électriques (VRE)");

    c.Zoomer(2000, 9000, 3000, 11000, 0);
    const QImage marques = Rendu();
    EXPECT_GT(CompterCouleur(marques, qRgb(0, 255, 0)), 20) << "the warning's green marker";
    EXPECT_GT(CompterCouleur(marques, qRgb(255, 0, 0)), 20) << "the error's red marker";
    essai::ComparerImage(marques, Donnees("references/vre_marques.png"), "schematic_editor");

    // The finding of sheet 2, clicked in the journal.
    int index = -1;
    for (int i = 0; i < c.ListVRE.Count(); ++i)
        if (c.ListVRE.Objet<TVRE>(i)->Folio == 1)
            index = i;
    ASSERT_GE(index, 0);
    const int ligne = LigneJournal(std::to_string(index + 1) + ": ");
    ASSERT_GE(ligne, 0);
    // Sheet 2 keeps a close view, which the click brings back with the sheet.
    c.ChangerFolio(1);
    c.ChoisirZoom(4);
    c.ChangerFolio(0);
    CliquerLigne(ligne);
    EXPECT_EQ(c.Sch().Dive.FActif, 1);
    const TPoint p = c.GrilleToScreen(c.ListVRE.Objet<TVRE>(index)->Pos);
    const QSize zone = c.SB->viewport()->size();
    EXPECT_NEAR(p.X, zone.width() / 2, 2);
    EXPECT_NEAR(p.Y, zone.height() / 2, 2);

    // A line numbered 0 or past the findings goes nowhere.
    const int h = c.SB->PositionH(), v = c.SB->PositionV();
    c.ClickDansJournal("0: F0: Avertissement n°:1 : Broche non reliée:2 de R3");
    c.ClickDansJournal("4: F0: Avertissement n°:1 : Broche non reliée:2 de R3");
    EXPECT_EQ(c.Sch().Dive.FActif, 1);
    EXPECT_EQ(c.SB->PositionH(), h);
    EXPECT_EQ(c.SB->PositionV(), v);

    c.ChangerFolio(0);
    c.Zoomer(2000, 9000, 3000, 11000, 0);
    const QImage avant = Rendu();
    c.SB->setFocus();
    QTest::keyClick(c.SB, Qt::Key_C);
    EXPECT_EQ(c.ListVRE.Count(), 0) << "every sheet's findings go, not only the visible one's";
    const QImage sans = Rendu();
    sans.save(essai::DossierSortie("schematic_editor") + "/vre_sans_marques.png");
    EXPECT_EQ(CompterCouleur(sans, qRgb(0, 255, 0)), 0);
    EXPECT_LT(CompterCouleur(sans, qRgb(255, 0, 0)), CompterCouleur(avant, qRgb(255, 0, 0)));
}

// Findings on sheets past the eighth are cleared like the others: a second
// check finds the same findings instead of merging them with stale ones.
TEST_F(Transfert, VerificationDesFeuillesLointainesDeuxFois)
{
    TSchema s;
    reseau::Feuilles(s, 12);
    for (int32_t f : {8, 9}) {
        reseau::Dipole(s, "", {4000, 4000}, f);
        reseau::Fil(s, {3000, 4000}, {4000, 4000}, f);
        reseau::Fil(s, {5000, 4000}, {6000, 4000}, f);
        reseau::Alim(s, "GND", {3000, 4000}, f);
        reseau::Alim(s, "GND", {6000, 4000}, f);
    }
    s.ParamT.SetF = TSetFolio{8, 9};
    s.FileName = (env.home / "douze.dr5").string();
    s.EcrireFichier();
    TChild& c = Ouvrir(s.FileName);
    c.MenuVRE();
    const std::vector<std::string> premiere = Messages(c.ListVRE);
    ASSERT_EQ(premiere.size(), 2u) << testing::PrintToString(premiere);
    c.MenuVRE();
    EXPECT_EQ(Messages(c.ListVRE), premiere);
}

// "Créer une netlist - Format TRA" writes the reference transfer file into
// the netlist folder and starts nothing; a second transfer without a change
// runs no second check.
TEST_F(Transfert, NetlistTRAUneSeuleVerification)
{
    TChild& c = Ouvrir(Copie("reseaux_exemple.dr5", "exemple.dr5"));
    c.MenuTransfertPV(false);
    ASSERT_TRUE(std::filesystem::exists(Net("exemple.tra"))) << TexteJournal();
    EXPECT_EQ(Normalise(Net("exemple.tra")), Lire(Donnees("reseaux_exemple.tra")));
    EXPECT_TRUE(JournalContient("Vérification des règles électriques (VRE)"));
    EXPECT_EQ(LigneJournal("Lancement de PLAVIREX"), -1);
    EXPECT_EQ(LigneJournal("Activation de PLAVIREX"), -1);
    EXPECT_TRUE(journal.isVisible());

    std::filesystem::remove(Net("exemple.tra"));
    c.MenuTransfertPV(false);
    EXPECT_TRUE(std::filesystem::exists(Net("exemple.tra")));
    EXPECT_FALSE(JournalContient("Vérification des règles électriques (VRE)")) << "the check passed and nothing changed";
    EXPECT_EQ(journal.Ligne(1), "Transfert vers Plavirex");

    // A change asks for a new check.
    c.FichierSale();
    c.MenuTransfertPV(false);
    EXPECT_TRUE(JournalContient("Vérification des règles électriques (VRE)"));
}

// A check passed under the simulation rules (a SPICE netlist, or the
// document saved after one) leaves the probes in the rule set's action: the
// transfer still leaves the voltage probe and the initial condition out.
TEST_F(Transfert, TransfertApresVerificationSimulation)
{
    TChild& c = Ouvrir(Copie("reseaux_exemple.dr5", "exemple.dr5"));
    c.Sch().ParamT.VerifOK = true;
    ParamVRE.Action = VRE_CIR;
    c.MenuTransfertPV(false);
    EXPECT_FALSE(JournalContient("Vérification des règles électriques (VRE)"));
    EXPECT_EQ(Normalise(Net("exemple.tra")), Lire(Donnees("reseaux_exemple.tra")));
    EXPECT_EQ(ParamVRE.Action, VRE_TRA);
}

// The SPICE netlist goes beside the document, after a check under the
// simulation rules; a passed check serves the next netlist.
TEST_F(Transfert, NetlistSpiceABCoteDuDocument)
{
    Option.CIR_ForHestrun = false;
    TChild& c = Ouvrir(Copie("reseaux_diviseur.dr5", "diviseur.dr5"));
    c.MenuCreerCIR();
    ASSERT_TRUE(std::filesystem::exists(env.home / "diviseur.cir")) << TexteJournal();
    EXPECT_TRUE(c.Sch().ParamT.VerifOK);
    EXPECT_TRUE(JournalContient("Vérification des règles électriques (VRE)"));
    EXPECT_TRUE(JournalContient("Rq: VRE pour simulation, les règles sont: "));
    c.MenuTransfertPV(false);
    EXPECT_FALSE(JournalContient("Vérification des règles électriques (VRE)"));
    EXPECT_TRUE(std::filesystem::exists(Net("diviseur.tra")));
}

TEST_F(Transfert, NetlistCalayEgaleAuxReferences)
{
    TChild& c = Ouvrir(Copie("reseaux_exemple.dr5", "exemple.dr5"));
    c.MenuCreerCalay();
    EXPECT_EQ(Normalise(Net("exemple.net")), Lire(Donnees("reseaux_exemple.net")));
    EXPECT_EQ(Normalise(Net("exemple.cmp")), Lire(Donnees("reseaux_exemple.cmp")));
    EXPECT_TRUE(boite.messages.empty());
}

// A check with errors writes no netlist of any kind.
TEST_F(Transfert, VerificationEchoueeRienNEstEcrit)
{
    TChild& c = Ouvrir(Copie("vre_exemple.dr5"));
    c.MenuTransfertPV(true);
    c.MenuCreerCalay();
    c.MenuCreerCIR();
    c.MenuTransfertHestrun();
    EXPECT_FALSE(std::filesystem::exists(OptionDossier.PV_RepNet + "vre_exemple.tra"));
    EXPECT_FALSE(std::filesystem::exists(OptionDossier.PV_RepNet + "vre_exemple.net"));
    EXPECT_FALSE(std::filesystem::exists(env.home / "vre_exemple.cir"));
    EXPECT_EQ(LigneJournal("Lancement de"), -1);
    EXPECT_GT(c.ListVRE.Count(), 0);
}

// A netlist folder that cannot be written: a warning, no exception.
TEST_F(Transfert, DossierNetlistImpossible)
{
    std::ofstream(env.home / "fichier") << "x";
    OptionDossier.PV_RepNet = (env.home / "fichier").string() + "/";
    TChild& c = Ouvrir(Copie("reseaux_exemple.dr5", "exemple.dr5"));
    c.MenuTransfertPV(true);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_TRUE(boite.messages[0].texte.starts_with("Impossible d'écrire le fichier ")) << boite.messages[0].texte;
    EXPECT_EQ(LigneJournal("Lancement de"), -1);
}

// A SPICE netlist that is not written says why in a message box and at the
// end of the journal, and the netlist of an earlier run is renamed so that
// neither the user nor the simulator takes it for the current one.
TEST_F(Transfert, NetlistSpiceRefuseeDitPourquoiEtEcarteLAncienne)
{
    struct Cas {
        const char* fixture;
        bool sansFil;
        const char* raison;
    };
    for (const Cas& k : {Cas{"vre_exemple.dr5", false, "la vérification des règles électriques a relevé des erreurs"},
                         Cas{"reseaux_diviseur.dr5", true, "aucune liaison dans ce schéma"}}) {
        SCOPED_TRACE(k.fixture);
        boite.messages.clear();
        TChild& c = Ouvrir(Copie(k.fixture));
        if (k.sansFil) {
            c.Sch().ListF.FreeObjetPointe();
            c.Sch().ParamT.VerifOK = true;
        }
        const std::string cir = c.FichierAssocie(".cir");
        std::ofstream(cir) << "* netlist d'hier\n.end\n";
        c.MenuTransfertHestrun();

        EXPECT_FALSE(std::filesystem::exists(cir));
        EXPECT_EQ(Lire(cir + ".ancien"), "* netlist d'hier\n.end\n");
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_EQ(boite.messages[0].texte, "Le fichier CIR n'a pas été créé: " + std::string(k.raison) + ".\n"
                                               + "L'ancien fichier " + cir + " a été renommé en " + cir + ".ancien.\n"
                                               + "Consulter le Journal pour plus de détails.");
        EXPECT_FALSE(JournalContient("Processus terminé avec succès"));
        EXPECT_EQ(journal.Ligne(int(journal.NombreLignes()) - 1),
                  "L'ancien fichier " + cir + " a été renommé en " + cir + ".ancien.");
        EXPECT_EQ(LigneJournal("Lancement de"), -1);
    }
}

// A netlist written in place of an earlier one leaves nothing beside it.
TEST_F(Transfert, NetlistSpiceRemplaceLAncienneSansRienLaisser)
{
    Option.CIR_ForHestrun = false;
    TChild& c = Ouvrir(Copie("reseaux_diviseur.dr5", "diviseur.dr5"));
    const std::string cir = c.FichierAssocie(".cir");
    std::ofstream(cir) << "* netlist d'hier\n.end\n";
    c.MenuCreerCIR();
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_NE(Lire(cir).find("R1 VCC MID"), std::string::npos) << Lire(cir);
    EXPECT_FALSE(std::filesystem::exists(cir + ".ancien"));
    EXPECT_TRUE(JournalContient("Processus terminé avec succès"));
}
