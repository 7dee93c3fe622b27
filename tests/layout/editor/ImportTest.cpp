// Windows created on a handed-over netlist or transfer file run the import
// dialog; the import command brings a transfer file into the open layout.
#include <QCheckBox>
#include <QLineEdit>

#include "CarteEssai.h"
#include "Support.h"
#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "layout/model/widgets/Dlg113.h"

namespace {

using namespace essai;

const std::string Import = std::string(SUITE_TEST_DATA) + "/layout/import/";

class ImportFenetre : public TestFenetre {
protected:
    ImportFenetre()
    {
        OptionDossier.PV_RepEmp1 = Import + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Import + "riroreraz2";
        OptionDossier.PV_RepNet = (env.home / "net/").string();
        std::filesystem::create_directories(env.home / "net");
        OptionDossier.PV_RepTyp = (env.home / "typon").string();
        std::filesystem::create_directories(env.home / "typon");
        cadre.modal = [this](QDialog& d) {
            auto* dlg = qobject_cast<TDlg113*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            vus.push_back({d.windowTitle().toStdString(), dlg->Format, dlg->Actualiser,
                           dlg->Edit1->text().toStdString(), dlg->Edit2->text().toStdString(),
                           dlg->CB2->isChecked()});
            if (!accepter)
                return int(QDialog::Rejected);
            if (dlg->Format == 0) {
                // The fixture's footprints are named through the correspondence file.
                dlg->CB1->setChecked(true);
                dlg->Edit3->setText(QString::fromStdString(Import + "standart.cor"));
            }
            dlg->BimpClick();
            return dlg->result();
        };
    }
    // The netlist fixtures copied into the netlist folder.
    std::string Netlist(const std::string& nom)
    {
        const std::filesystem::path d = env.home / "net" / nom;
        std::filesystem::copy_file(Import + nom, d, std::filesystem::copy_options::overwrite_existing);
        return d.string();
    }
    struct TVu {
        std::string titre;
        int format, actualiser;
        std::string edit1, edit2;
        bool cb2;
    };
    std::vector<TVu> vus;
    bool accepter = true;
    TJournalEnregistreur jou;
    TJournalTemporaire jouT{jou};
    std::string Journal() const
    {
        std::string r;
        for (const auto& l : jou.Lignes)
            r += l.Texte + "\n";
        return r;
    }
};

TEST_F(ImportFenetre, UnFichierDeTransfertOuvreUneFenetreDImport)
{
    const std::string tra = Netlist("essai.tra");
    TChild& w = Ouvrir(tra, 800, 600, gcTransfert);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].titre, "PLAVIREX / Importer une netlist / essai.tra");
    EXPECT_EQ(vus[0].format, 1);
    EXPECT_EQ(vus[0].actualiser, 0);
    EXPECT_EQ(vus[0].edit1, tra);
    EXPECT_EQ(w.Zoduv().LCom.Count(), 3);
    const std::string cible = (env.home / "typon" / "essai.pv5").string();
    EXPECT_EQ(w.Zoduv().NomFichier, cible);
    EXPECT_EQ(w.Chemin(), cible);
    EXPECT_FALSE(w.SansTitre());
    // Saved under that name at once.
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_TRUE(std::filesystem::exists(cible));
}

// Cancelled, a new layout or the update of one: the window tells the frame
// it has nothing to show, so that no board stands for the netlist.
TEST_F(ImportFenetre, UnImportAnnuleNeGardePasLaFenetre)
{
    accepter = false;
    Netlist("essai.cmp");
    const std::string cible = (env.home / "typon" / "essai.pv5").string();
    for (const bool actualiser : {false, true}) {
        SCOPED_TRACE(actualiser);
        if (actualiser) {
            TTypon t;
            carte::Composant(t, "R1", "1k", 3, {5080, 5080});
            t.NomFichier = cible;
            t.EcrireFichier();
        }
        const std::string avant = actualiser ? Lire(cible) : std::string();
        for (const int genre : {gcTransfert, gcNetlist}) {
            vus.clear();
            TChild& w = Ouvrir(Netlist(genre == gcTransfert ? "essai.tra" : "essai.net"), 800, 600, genre);
            ASSERT_EQ(vus.size(), 1u);
            EXPECT_TRUE(w.LectureRefusee());
            EXPECT_TRUE(w.SansTitre());
            fenetre.reset();
        }
        EXPECT_EQ(std::filesystem::exists(cible), actualiser);
        if (actualiser) {
            EXPECT_EQ(Lire(cible), avant);
        }
    }
}

TEST_F(ImportFenetre, UneNetlistDontLeTyponExisteLActualise)
{
    Netlist("essai.cmp");
    const std::string net = Netlist("essai.net");
    // A layout of that name already holds R1 (moved) and a component the netlist no longer has.
    const std::string cible = (env.home / "typon" / "essai.pv5").string();
    {
        TTypon t;
        TComposant* r1 = carte::Composant(t, "R1", "1k", 3, {5080, 5080});
        carte::Pad(*r1, 1, {5080, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Pad(*r1, 2, {6096, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Composant(t, "X9", "", 3, {0, 0});
        t.NomFichier = cible;
        t.EcrireFichier();
    }
    TChild& w = Ouvrir(net, 800, 600, gcNetlist);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].titre, "PLAVIREX / Importer une netlist / essai.net");
    EXPECT_EQ(vus[0].format, 0);
    EXPECT_EQ(vus[0].actualiser, 1);
    EXPECT_EQ(vus[0].edit1, (env.home / "net" / "essai.cmp").string());
    EXPECT_EQ(vus[0].edit2, net);
    EXPECT_TRUE(vus[0].cb2);
    EXPECT_EQ(w.Zoduv().NomFichier, cible);
    EXPECT_FALSE(w.SansTitre()) << Journal();
    TTypon& d = w.Zoduv();
    EXPECT_EQ(d.LCom.ChercherNom("X9"), nullptr);
    ASSERT_NE(d.LCom.ChercherNom("R1"), nullptr);
    EXPECT_EQ(d.LCom.ChercherNom("R1")->Champ(2).Text, "10k");
    // The layout's R1 stays where it was.
    EXPECT_EQ(d.LCom.ChercherNom("R1")->GetPastille(0)->Pos, (TPoint{5080, 5080}));
}

// The layout of the netlist's name could not be read whole: unreadable, the
// import builds a new board; cut short, it updates what was read, as its
// warning said "ouvert comme un nouveau document". Either way the board stays
// untitled: a save asks for a name, and cancelled writes nothing, neither the
// layout nor its copy 0.
TEST_F(ImportFenetre, UnTyponIllisibleOuCoupeLaisseLaCarteSansTitre)
{
    Netlist("essai.cmp");
    const std::string net = Netlist("essai.net");
    const std::string cible = (env.home / "typon" / "essai.pv5").string();
    std::string coupe;
    {
        TTypon t;
        TComposant* r1 = carte::Composant(t, "R1", "1k", 3, {5080, 5080});
        carte::Pad(*r1, 1, {5080, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Pad(*r1, 2, {6096, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        t.NomFichier = cible;
        t.EcrireFichier();
        coupe = Lire(cible);
        // Cut before its last line, the document's "#FIN".
        coupe.resize(coupe.rfind("\xA4#FIN\xA4"));
    }
    const struct {
        const char* nom;
        std::string contenu;
        int actualiser;
        bool averti;
    } cas[] = {
        {"illisible", "\xA4#Version\xA4\r\nabc\r\n", 0, false},
        {"coupé", coupe, 1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ofstream(cible, std::ios::binary | std::ios::trunc) << c.contenu;
        vus.clear();
        sink.appels.clear();
        TChild& w = Ouvrir(net, 800, 600, gcNetlist);
        ASSERT_EQ(vus.size(), 1u);
        EXPECT_EQ(vus[0].actualiser, c.actualiser);
        ASSERT_NE(w.Zoduv().LCom.ChercherNom("R1"), nullptr);
        EXPECT_EQ(w.Zoduv().LCom.ChercherNom("R1")->Champ(2).Text, "10k") << "imported";
        if (c.averti) {
            ASSERT_FALSE(sink.appels.empty());
            EXPECT_NE(sink.appels[0].texte.find("semble incomplet"), std::string::npos) << sink.appels[0].texte;
        }
        // Saving asks for a name instead of writing over the file.
        EXPECT_TRUE(w.SansTitre());
        // Named as the layout, never as the netlist: the save-as proposes
        // it, and cancelled writes nothing.
        EXPECT_EQ(w.Zoduv().NomFichier, cible);
        std::string propose;
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string& nom) {
            propose = nom;
            return std::string();
        };
        w.FichierSale();
        EXPECT_FALSE(w.MenuFichierSauver());
        EXPECT_EQ(ExtractFileName(propose), "essai.pv5");
        EXPECT_EQ(Lire(cible), c.contenu);
        EXPECT_FALSE(std::filesystem::exists(env.home / "typon" / "essai-0-pv5.bak"));
        EXPECT_FALSE(std::filesystem::exists(env.home / "bak" / "essai-0-pv5.bak"));
        fenetre.reset();
    }
}

TEST_F(ImportFenetre, LaCommandeImporterActualiseUnTyponQuiADesComposants)
{
    const std::string tra = Netlist("essai.tra");
    TChild& w = Ouvrir("Zoduv 0", 800, 600, gcNouveau);
    w.ExecuterDialogue = [&](QDialog& d) {
        auto* dlg = qobject_cast<TDlg113*>(&d);
        vus.push_back({"", dlg->Format, dlg->Actualiser, "", "", false});
        dlg->Edit1->setText(QString::fromStdString(tra));
        dlg->BimpClick();
        return dlg->result();
    };
    w.MenuImporterNetlist();
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].format, 1);
    EXPECT_EQ(vus[0].actualiser, 0);
    EXPECT_EQ(w.Zoduv().LCom.Count(), 3);
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(w.Zoduv().NomFichier, (env.home / "typon" / "essai.pv5").string());
    EXPECT_EQ(cadre.palette, &w.Zoduv());

    // Again, now that it holds components: an update.
    w.MenuImporterNetlist();
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[1].actualiser, 1);
    EXPECT_EQ(w.Zoduv().LCom.Count(), 3);
}

} // namespace
