// The drill dialog: file names, the magazine grid, ".mag" files, the
// magazine list, the files written and the two outside programs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>

#include "foundation/OptionDossier.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dlg118.h"
#include "platform/Codec1252.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// Drives the drilling dialog with simulated clicks and keystrokes on a small board in a temporary
// folder, then checks the widgets, the tool magazine in memory, the files written and the recorded
// messages. The fixture points the global folder options at that folder and restores them
// afterwards, and its helpers open the dialog and type into it. The dialog works on the fixture's
// own magazine, so a test can see when a typed value reaches it: some buttons read the grid first,
// others use what memory already holds. Callbacks answer the file choices, and a shell script
// takes the place of the outside programs.
std::string S(const QString& q) { return q.toStdString(); }

// Each test gets a fresh fixture, so changes to the magazine, the board and the messages do not
// carry over. The global OptionDossier would, which is why it is copied and put back.
class Dialogue118 : public ::testing::Test {
protected:
    Dialogue118()
    {
        dossiers = OptionDossier;
        // The trailing slash belongs to the value, since file names are appended to it directly.
        fao = (env.racine / "fao").string() + "/";
        fs::create_directories(fao);
        OptionDossier.PV_RepFAO = fao;
        magasin = MagasinDefaut();
        // The space matters: the proposed .exl name keeps it, while the .iso name turns it into an
        // underscore.
        typon.NomFichier = (env.racine / "ma carte.pv5").string();
        // 0.80 mm at 10 mm right of and 5 mm above the origin, and a 7 mm hole.
        auto* c = NouveauComposant(1, "R1", {{1000, 0}, {3000, 0}});
        // Index 1 is the second pad, at x = 3000; the first keeps its 0.80 mm hole. The copper is
        // widened to 9 mm so that it still surrounds the 7 mm hole, which no magazine tool is
        // large enough to drill.
        c->GetPastille(1)->DimCu = c->GetPastille(1)->DimCo = {900, 900, fRonde};
        c->GetPastille(1)->DimTP = {700, 700, fRonde};
        typon.LCom.Add(c);
    }
    ~Dialogue118() override { OptionDossier = dossiers; }

    // The origin {0, 500} puts the pad at {1000, 0} at X = (1000 - 0) / 100 = 10 mm and Y = (500 -
    // 0) / 100 = 5 mm. The caller owns the dialog, which must not outlive the fixture, because it
    // uses the fixture's magazine and counter.
    std::unique_ptr<TDlg118> Ouvrir()
    {
        auto d = std::make_unique<TDlg118>(typon, TPoint{0, 500}, magasin);
        d->SauverOptions = [this] { ++sauvegardes; };
        d->show();
        return d;
    }

    // Types a text into a grid cell as the user does: edit, keys, Enter.
    static void Saisir(QTableWidget* g, int ligne, int colonne, const QString& texte)
    {
        g->setCurrentCell(ligne, colonne);
        g->editItem(g->item(ligne, colonne));
        auto* e = g->viewport()->findChild<QLineEdit*>();
        // The cell's editor is a line edit created inside the viewport. A failed assertion leaves
        // this helper only; the calling test goes on.
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, texte);
        QTest::keyClick(e, Qt::Key_Return);
        // The delegate commits and closes on a queued call, then the editor is
        // deleted later: both done before the next cell.
        QCoreApplication::processEvents();
        // Outside a running event loop processEvents leaves deferred deletions pending, and
        // findChild could then return this old editor for the next cell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(g->viewport()->findChild<QLineEdit*>(), nullptr);
    }

    // Empties the entry before typing, so an empty text leaves it blank, which the tests use as an
    // invalid number. No Enter is sent.
    static void Taper(TSaisieNombre* n, const QString& texte)
    {
        n->E->selectAll();
        n->E->del();
        QTest::keyClicks(n->E, texte);
    }

    // Declared first, so the temporary folder exists before the other members and is destroyed
    // after them.
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TOptionDossier dossiers;
    std::string fao;
    TMagasin magasin;
    TTypon typon;
    int sauvegardes = 0;
};

TEST_F(Dialogue118, NomsProposesEtContenuDuDialogue)
{
    auto d = Ouvrir();
    EXPECT_EQ(d->windowTitle().toStdString(), "Fichier de percage");
    EXPECT_EQ(S(d->Edit1->text()), fao + "ma carte.exl");
    EXPECT_EQ(S(d->Edit10->text()), fao + "ma_carte.iso");
    // No machine program comes with the suite: nothing is proposed.
    EXPECT_EQ(S(d->Edit2->text()), "");
    EXPECT_EQ(S(d->Edit11->text()), "");
    ASSERT_EQ(d->Grille->rowCount(), 30);
    // A row is the tool number minus one: row 3 is T4, whose 80 hundredths of a millimetre are
    // shown as 0.8.
    EXPECT_EQ(S(d->Grille->item(3, 0)->text()), "4");
    EXPECT_EQ(S(d->Grille->item(3, 1)->text()), "0.8");
    EXPECT_EQ(S(d->Grille->item(12, 2)->text()), "60");
    EXPECT_EQ(S(d->Grille->item(25, 1)->text()), "0");
    EXPECT_EQ(d->SN1->GetValeurR(), 1);
    EXPECT_EQ(d->SN2->GetValeurR(), 3);
    const char* onglets[] = {"Zulmar", "Charlyrobot", "Options communes"};
    for (int i = 0; i < 3; ++i) {
        d->PageControl1->setCurrentIndex(i);
        EXPECT_EQ(S(d->PageControl1->tabText(i)), onglets[i]);
        const QImage ecran = d->grab().toImage();
        EXPECT_FALSE(ecran.isNull());
        // Screenshots are saved only when this variable names a folder; the checks do not depend
        // on them.
        if (const char* sortie = std::getenv("SUITE_ECRANS"))
            ecran.save(QString::fromStdString(std::string(sortie) + "/dlg118_" + std::to_string(i) + ".png"));
    }
}

TEST_F(Dialogue118, GrilleActualiserEtAnnuler)
{
    auto d = Ouvrir();
    Saisir(d->Grille, 3, 1, "0,8");   // a comma is no decimal point: unchanged
    // In binary floating point 2.3 * 100 falls just under 230, so a plain truncation would store
    // 229.
    Saisir(d->Grille, 13, 1, "2.3");  // stored as 230 hundredths exactly
    Saisir(d->Grille, 4, 2, "55");
    Saisir(d->Grille, 5, 2, "rapide"); // unchanged
    // The grid already shows 55 in this cell while the magazine still holds 100.
    EXPECT_EQ(magasin.p_O_vite[4], 100) << "nothing is read before Actualiser";
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    EXPECT_EQ(magasin.p_O_diam[3], 80);
    EXPECT_EQ(magasin.p_O_diam[13], 230);
    EXPECT_EQ(magasin.p_O_vite[4], 55);
    EXPECT_EQ(magasin.p_O_vite[5], 100);
    // Cancel keeps the magazine read, not the heights typed.
    Taper(d->SN1, "7");
    QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(magasin.p_O_vite[4], 55);
    EXPECT_EQ(magasin.p_zp, 1);
    EXPECT_EQ(sauvegardes, 0);
}

TEST_F(Dialogue118, OKAvecProfondeurVideRemetLesHauteurs)
{
    // Heights other than 1 and 3, so that a return to the defaults can be told from keeping the
    // old values.
    magasin.p_zp = 5;
    magasin.p_zs = 6;
    auto d = Ouvrir();
    // One blank height resets both: p_zp goes back to 1 although only SN2 was emptied. The other
    // fields are still stored and the options saved.
    Taper(d->SN2, "");
    d->Edit2->setText("/opt/zulmar");
    d->CB1->setChecked(true);
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(magasin.p_zp, 1);
    EXPECT_EQ(magasin.p_zs, 3);
    EXPECT_EQ(magasin.p_zulmar, "/opt/zulmar");
    EXPECT_TRUE(magasin.p_comment);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_TRUE(boite.messages.empty()) << "OK validates without messages";
}

TEST_F(Dialogue118, FichierInfoListeLesValeursEnMemoire)
{
    auto d = Ouvrir();
    // Changed after the dialog filled its grid, so a list built from the grid would miss these
    // values.
    magasin.p_O_diam[29] = 1234;
    magasin.p_O_vite[29] = 7;
    Saisir(d->Grille, 0, 1, "9"); // not read: the list shows the previous value
    QTest::mouseClick(d->Button5, Qt::LeftButton);
    const std::string chemin = fao + "magasin.txt";
    ASSERT_EQ(boite.Textes(), std::vector<std::string>{"Création du fichier: " + chemin});
    platform::TStringList l;
    l.LoadFromFile(chemin, platform::EncodageFichier::Utf8);
    ASSERT_EQ(l.Count(), 34);
    // The path and the date differ from run to run, so fixed words replace them before the
    // comparison with the reference. The count asserted above makes these indexes valid.
    l[2] = "CHEMIN";
    l[3] = "DATE";
    platform::TStringList attendu;
    attendu.LoadFromFile(std::string(SUITE_TEST_DATA) + "/layout/percage/magasin.txt", platform::EncodageFichier::Utf8);
    EXPECT_EQ(l.Octets(), attendu.Octets());
}

// The lists people read in the text editor are UTF-8 like the journal and
// the analysis report: the tool magazine list and the comparison report. The
// reader of such files takes an older one, written in Windows-1252, as well.
TEST_F(Dialogue118, RapportsPourLesGensEnUtf8)
{
    const std::string donnees = std::string(SUITE_TEST_DATA) + "/layout/comparaison/";
    struct Cas {
        const char* rapport;
        // Called inside the loop, after SCOPED_TRACE, so that a failure while writing is reported
        // under the name of its report.
        std::function<std::string()> ecrire; // gives the file written
        std::string ligne;                   // a line with accented letters
    };
    const std::vector<Cas> cas{
        {"magasin des outils",
         [&] {
             auto d = Ouvrir();
             QTest::mouseClick(d->Button5, Qt::LeftButton);
             return fao + "magasin.txt";
         },
         "FAO \\ Fichier de perçage \\ magasin des outils"},
        {"comparaison",
         [&] {
             const std::string cop = (env.racine / "ma carte.cop").string();
             // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
             // returning void.
             EXPECT_TRUE(EcrireComparaison(donnees + "schema.tra", donnees + "typon.trc", cop));
             return cop;
         },
         ">->- Composants dont la valeur à changée -<-<"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rapport);
        const std::string fichier = c.ecrire();
        const std::string octets = essai::LireTout(fichier);
        EXPECT_TRUE(platform::EstUtf8Valide(octets));
        // Finding the text together with CR LF checks the accented letters and the line ending at
        // once.
        EXPECT_NE(octets.find(c.ligne + "\r\n"), std::string::npos);
        platform::TStringList lu;
        lu.LoadFromFile(fichier, platform::EncodageFichier::Utf8);
        ASSERT_GT(lu.Count(), 4);
        // The same report as an older version wrote it.
        const std::string ancien = (env.racine / "ancien.txt").string();
        lu.SaveToFile(ancien, platform::EncodageFichier::Windows1252);
        // Guards the test itself: if these bytes were valid UTF-8, the next load would not
        // exercise the fallback. The single byte for "ç" followed by a plain letter, for example,
        // is not valid UTF-8.
        ASSERT_FALSE(platform::EstUtf8Valide(essai::LireTout(ancien)));
        platform::TStringList relu;
        relu.LoadFromFile(ancien, platform::EncodageFichier::Utf8);
        EXPECT_EQ(relu.Lignes(), lu.Lignes());
    }
}

TEST_F(Dialogue118, OuvrirEtSauverUnMagasin)
{
    const std::string mag = (env.racine / "cinq.mag").string();
    {
        platform::TMemIniFile ini(mag);
        for (int n = 1; n <= 5; ++n) {
            // Keys count from 1 and the arrays from 0: p_O_diam5 = 1005 lands in p_O_diam[4] and
            // shows as 10.05 in row 4.
            ini.WriteFloat("Usinage", "p_O_diam" + std::to_string(n), 1000 + n);
            ini.WriteInteger("Usinage", "p_O_vite" + std::to_string(n), n);
        }
        // The values stay in memory until this call writes the file that the dialog will open.
        ini.UpdateFile();
    }
    // Neither tool is in the file. Starting from 1 shows that loading overwrites them instead of
    // leaving them alone.
    magasin.p_O_diam[7] = 1;
    magasin.p_O_diam[22] = 1;
    auto d = Ouvrir();
    std::string dossierOuvert;
    // Takes the place of the file dialog: it notes the starting folder and returns the chosen
    // path.
    d->ChoisirOuvrir = [&](const std::string& dossier, const std::string&) {
        dossierOuvert = dossier;
        return mag;
    };
    QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(dossierOuvert, fao);
    EXPECT_EQ(magasin.p_O_diam[4], 1005);
    EXPECT_EQ(magasin.p_O_diam[7], 120) << "tools 6 to 20 take their defaults";
    EXPECT_EQ(magasin.p_O_diam[22], 0) << "tools 21 to 30 take 0";
    EXPECT_EQ(S(d->Grille->item(4, 1)->text()), "10.05");

    std::string propose;
    const std::string sortie = (env.racine / "sortie.mag").string();
    d->ChoisirSauver = [&](const std::string& p, const std::string&) {
        propose = p;
        return sortie;
    };
    Saisir(d->Grille, 1, 1, "0.65");
    QTest::mouseClick(d->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(propose, fao + "ma carte.mag");
    platform::TMemIniFile lu(sortie);
    // Row 1 is tool 2, and 0.65 mm is stored as 65 hundredths. Button4 was not clicked.
    EXPECT_EQ(lu.ReadFloat("Usinage", "p_O_diam2", 0), 65) << "the grid is read before saving";
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(lu.ReadInteger("Usinage", "p_O_vite30", -1), 0);
}

TEST_F(Dialogue118, CreerLesFichiers)
{
    auto d = Ouvrir();
    QTest::mouseClick(d->SB1, Qt::LeftButton);
    platform::TStringList exl;
    exl.LoadFromFile(fao + "ma carte.exl");
    EXPECT_EQ(exl[2], "(" + fao + "ma carte.exl)");
    EXPECT_EQ(exl[5], "T4");
    // The .exl coordinates are thousandths of an inch: 10 / 25.4 = 0.3937 gives 394 and 5 / 25.4 =
    // 0.1969 gives 197.
    EXPECT_EQ(exl[6], "X394Y197");
    ASSERT_EQ(boite.Textes(), std::vector<std::string>{
                                  "1 trou(s) plus grand(s) que tous les outils du magasin ne sont pas dans le fichier."});
    boite.messages.clear();
    // A tool of speed 0: no ISO file.
    Saisir(d->Grille, 3, 2, "0");
    QTest::mouseClick(d->SB10, Qt::LeftButton);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"La vitesse de l'outil T4 est nulle.\nLe fichier n'est pas créé."});
    EXPECT_FALSE(fs::exists(fao + "ma_carte.iso"));
    boite.messages.clear();
    Saisir(d->Grille, 3, 2, "100");
    // An invalid height stops the creation with the entry's own message.
    Taper(d->SN1, "");
    QTest::mouseClick(d->SB10, Qt::LeftButton);
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(fao + "ma_carte.iso"));
    boite.messages.clear();
    Taper(d->SN1, "2");
    QTest::mouseClick(d->SB10, Qt::LeftButton);
    platform::TStringList iso;
    iso.LoadFromFile(fao + "ma_carte.iso");
    // The same hole as in the .exl file, here in millimetres. Z2 is the height just typed in SN1,
    // used without validating the dialog.
    EXPECT_EQ(iso[7], "G0 X10 Y5");
    EXPECT_EQ(iso[8], "G0 Z2");
    // A folder that does not exist: the reason is given, nothing is half written.
    boite.messages.clear();
    d->Edit10->setText(QString::fromStdString(fao + "absent/x.iso"));
    QTest::mouseClick(d->SB10, Qt::LeftButton);
    ASSERT_FALSE(boite.messages.empty());
    // rfind from position 0 tests the start of the text only, as the reason that follows comes
    // from the system.
    EXPECT_EQ(boite.messages[0].texte.rfind("Impossible de créer le fichier \"" + fao + "absent/x.iso\" : ", 0), 0u);
}

TEST_F(Dialogue118, ProgrammesExterieurs)
{
    auto d = Ouvrir();
    // The stand-ins write their folder and arguments where the test reads them.
    const fs::path trace = env.racine / "trace.txt";
    const fs::path dossierZ = env.racine / "zulmar";
    fs::create_directories(dossierZ);
    const fs::path zulmar = dossierZ / "zulmar";
    // The script writes to a temporary name and then renames it, so once the trace exists it is
    // complete. "$#" gives the argument count, which shows how the command line was split.
    essai::EcrireTout(zulmar, "#!/bin/sh\n{ pwd; echo \"$#:$*\"; } > '" + trace.string() + ".tmp'\nmv '" + trace.string()
                                  + ".tmp' '" + trace.string() + "'\n");
    fs::permissions(zulmar, fs::perms::owner_all);
    d->Edit2->setText(QString::fromStdString(zulmar.string()));
    QTest::mouseClick(d->SB3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(trace); }, 10000));
    // The first line shows that SB3 starts the program in the program's own folder, the second
    // that it passes no argument.
    EXPECT_EQ(essai::LireTout(trace), dossierZ.string() + "\n0:\n");
    EXPECT_TRUE(boite.messages.empty());
    // A trace left in place would end the next wait at once, with the old content.
    fs::remove(trace);

    // The driver: the ISO file as its one argument.
    QTest::mouseClick(d->SB10, Qt::LeftButton);
    d->Edit11->setText(QString::fromStdString(zulmar.string()));
    QTest::mouseClick(d->B23, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(trace); }, 10000));
    // Unlike SB3, the driver runs in the current folder of the test.
    EXPECT_EQ(essai::LireTout(trace), fs::current_path().string() + "\n1:" + fao + "ma_carte.iso\n");
    fs::remove(trace);

    // A command line with quoted arguments: split as a shell would, the ISO
    // file appended as its own last argument.
    d->Edit11->setText(QString::fromStdString("'" + zulmar.string() + "' -p \"port série\""));
    QTest::mouseClick(d->B23, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(trace); }, 10000));
    // The count of 3 proves that "port série" stayed one argument; the joined text alone could not
    // show it.
    EXPECT_EQ(essai::LireTout(trace), fs::current_path().string() + "\n3:-p port série " + fao + "ma_carte.iso\n");

    // From here each click adds one message, and the list at the end checks them in this order.
    boite.messages.clear();
    d->Edit2->setText("/absent/Zulmar.exe");
    QTest::mouseClick(d->SB3, Qt::LeftButton);
    d->Edit10->setText(QString::fromStdString(fao + "absent.iso"));
    QTest::mouseClick(d->B23, Qt::LeftButton);
    // This file does not exist either, yet the message is about the space: the name is checked
    // before the file is looked for.
    d->Edit10->setText(QString::fromStdString(fao + "a b.iso"));
    QTest::mouseClick(d->B23, Qt::LeftButton);
    const fs::path nonExecutable = env.racine / "texte";
    essai::EcrireTout(nonExecutable, "rien");
    // Back to an ISO file that exists, so that only the command can be at fault.
    d->Edit10->setText(QString::fromStdString(fao + "ma_carte.iso"));
    d->Edit11->setText(QString::fromStdString(nonExecutable.string()));
    QTest::mouseClick(d->B23, Qt::LeftButton);
    // Empty commands say which option to fill.
    d->Edit2->setText("  ");
    QTest::mouseClick(d->SB3, Qt::LeftButton);
    d->Edit11->setText("");
    QTest::mouseClick(d->B23, Qt::LeftButton);
    d->Edit11->setText("pilote \"non fermé");
    QTest::mouseClick(d->B23, Qt::LeftButton);
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "Fichier non trouvé: /absent/Zulmar.exe\nIl faut le créer.",
                                  "Fichier non trouvé: " + fao + "absent.iso\nIl faut le créer.",
                                  fao + "a b.iso: \nLe nom du fichier ne doit pas contenir d'espace.",
                                  nonExecutable.string() + ": Exécution impossible",
                                  "Aucun programme de perçage n'est indiqué : renseignez « Ligne de commande: "
                                  "Zulmar.exe » dans l'onglet « Zulmar ».",
                                  "Aucune commande de pilote n'est indiquée : renseignez « Ligne de commande: » "
                                  "dans l'onglet « Charlyrobot ».",
                                  "pilote \"non fermé: Exécution impossible\nUn guillemet de la ligne de "
                                  "commande n'est pas fermé.",
                              }));
}

} // namespace
