#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "platform/DossiersUtilisateur.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"
#include "support/BoiteEnregistree.h"
#include "support/CoutLineaire.h"
#include "support/EnvironnementTemporaire.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMdiArea>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A document window: records the journal lines handed to it and what input
// reached it.
class TFenetreDoc : public QWidget, public IClicJournal {
public:
    void ClickDansJournal(const std::string& ligne) override { Clics.push_back(ligne); }
    std::vector<std::string> Clics;
    int Souris = 0;
    int Touches = 0;
    int Peintures = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++Souris; }
    void keyPressEvent(QKeyEvent*) override { ++Touches; }
    void paintEvent(QPaintEvent*) override { ++Peintures; }
};

// A clock the tests move by hand (days).
struct Horloge {
    double t = 45000.5;
    void Avancer(double secondes) { t += secondes / 86400.0; }
};

std::vector<std::string> Lignes(const TJournal& j)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < j.NombreLignes(); ++i)
        v.push_back(j.Ligne(static_cast<int>(i)));
    return v;
}

// A point on a line's text, the line scrolled into view first.
QPoint PointLigne(TJournal& j, int index)
{
    j.RE->MontrerLigne(size_t(index));
    const QRect r = j.RE->RectangleCurseur({size_t(index), 0});
    EXPECT_FALSE(r.isNull()) << index;
    return r.center() + QPoint(10, 0);
}

// A long operation as the model writes one: it knows only the journal and
// progress sinks and the stop flag. pas is called after each step.
int OperationLongue(int n, const std::function<void(int)>& pas)
{
    ArretCalcul = false;
    Journal().EffacerTout();
    Journal().SetEnTete("PLAVIREX", "Analyse DRC");
    Journal().Titre("Contrôle des isolements");
    Progression().ShowWithBar("Contrôle en cours", true);
    Progression().SetMax(n);
    int i = 0;
    for (; i < n && !ArretCalcul; ++i) {
        Journal().Texte("Avertissement n°" + std::to_string(i + 1) + ": piste trop proche", CouleurJournalRouge);
        pas(i);
        Progression().Inc();
    }
    Journal().Texte(ArretCalcul ? "Calcul interrompu" : "Calcul terminé", CouleurJournalVert, fsBold);
    Journal().StopTime();
    Progression().Hide();
    Journal().AfficherFin();
    Journal().Afficher();
    return i;
}

} // namespace

TEST(Journal, TitresEtCouleurs)
{
    TJournal j;
    j.Titre("A");
    EXPECT_EQ(Lignes(j), (std::vector<std::string>{"     |  ", "     |  A", "     |  ", ""}));
    EXPECT_EQ(j.CouleurLigne(1), CouleurJournalBleu);
    EXPECT_EQ(j.StyleLigne(1), fsBold);
    EXPECT_EQ(j.CouleurLigne(3), CouleurJournalNoir);
    EXPECT_EQ(j.StyleLigne(3), 0);
    j.EffacerTout();
    EXPECT_EQ(j.NombreLignes(), 0u);
    j.Titre("A", "B");
    EXPECT_EQ(Lignes(j), (std::vector<std::string>{"     |  ", "     |  A", "     |  B", "     |  ", ""}));
    j.EffacerTout();
    j.SousTitre("S1", "S2");
    EXPECT_EQ(Lignes(j), (std::vector<std::string>{"", ">> S1", ">> S2", ""}));
    j.Texte("erreur", CouleurJournalRouge, fsBold);
    j.Texte("succès", CouleurJournalVert);
    EXPECT_EQ(j.CouleurLigne(4), CouleurJournalRouge);
    EXPECT_EQ(j.StyleLigne(4), fsBold);
    EXPECT_EQ(j.CouleurLigne(5), CouleurJournalVert);
    EXPECT_EQ(j.StyleLigne(5), 0);
    EXPECT_EQ(j.windowTitle(), "Journal");
}

TEST(Journal, EnTeteEtDureeDuCalcul)
{
    TWait wait;
    Horloge h;
    wait.Horloge = [&] { return h.t; };
    TProgressionTemporaire p(wait);
    TJournal j;
    j.SetFichierJournal("/tmp/essai/journal.txt");
    j.SetEnTete("PLAVIREX", "Analyse DRC");
    EXPECT_DOUBLE_EQ(wait.TimeDebut, h.t);
    j.Titre("Contrôle");
    j.Texte("ligne");
    h.Avancer(65);
    j.StopTime();
    const auto l = Lignes(j);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], "PLAVIREX");
    EXPECT_EQ(l[1], "Analyse DRC");
    EXPECT_EQ(l[2], "/tmp/essai/journal.txt");
    EXPECT_EQ(l[3].rfind("Date de création: ", 0), 0u) << l[3];
    EXPECT_EQ(l[4], "Durée du calcul: 00h01mn05s");
    EXPECT_EQ(l[5], "     |  ");
    EXPECT_EQ(l[9], "ligne");

    // A journal shorter than a header gets the duration at its end.
    j.EffacerTout();
    j.Texte("a");
    j.Texte("b");
    j.StopTime();
    EXPECT_EQ(Lignes(j), (std::vector<std::string>{"a", "b", "Durée du calcul: 00h01mn05s"}));
    j.EffacerTout();
    j.StopTime();
    EXPECT_EQ(j.NombreLignes(), 1u);
}

TEST(Journal, CopierTout)
{
    TJournal j;
    QGuiApplication::clipboard()->setText("avant");
    j.CopierTout();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    j.Texte("a");
    j.Texte("b", CouleurJournalRouge);
    QTest::mouseClick(j.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\rb\r");
}

TEST(Journal, UnClicVaALaFenetreQuiAEcritTantQuElleExiste)
{
    TJournal j;
    j.show();
    j.Texte("Avertissement n°1: piste trop proche", CouleurJournalRouge);
    j.Texte("Erreur fatale n°2: broche non reliée", CouleurJournalRouge);
    auto* doc = new TFenetreDoc;
    j.Child = doc;
    TexteCommun.clear();

    QTest::mouseClick(j.RE->viewport(), Qt::LeftButton, {}, PointLigne(j, 1));
    ASSERT_EQ(doc->Clics.size(), 1u);
    EXPECT_EQ(doc->Clics[0], "Erreur fatale n°2: broche non reliée");
    EXPECT_EQ(TexteCommun, doc->Clics[0]);

    // Below the last line the caret sits on the empty last line: nothing.
    QTest::mouseClick(j.RE->viewport(), Qt::LeftButton, {}, QPoint(10, j.RE->viewport()->height() - 5));
    EXPECT_EQ(doc->Clics.size(), 1u);

    delete doc;
    EXPECT_EQ(j.Child, nullptr);
    QTest::mouseClick(j.RE->viewport(), Qt::LeftButton, {}, PointLigne(j, 0));
    EXPECT_EQ(TexteCommun, "Avertissement n°1: piste trop proche");
}

TEST(Journal, EchapArreteLeCalcul)
{
    TJournal j;
    j.show();
    for (QWidget* cible : {static_cast<QWidget*>(&j), static_cast<QWidget*>(j.RE)}) {
        ArretCalcul = false;
        QTest::keyClick(cible, Qt::Key_Escape);
        EXPECT_TRUE(ArretCalcul);
    }
    ArretCalcul = false;
}

TEST(Journal, FermerCacheEtToujoursVisible)
{
    TJournal j;
    j.show();
    QTest::mouseClick(j.CB1, Qt::LeftButton, {}, QPoint(5, j.CB1->height() / 2));
    EXPECT_TRUE(j.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(j.isVisible());
    QTest::mouseClick(j.CB1, Qt::LeftButton, {}, QPoint(5, j.CB1->height() / 2));
    EXPECT_FALSE(j.windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(j.BtnF, Qt::LeftButton);
    EXPECT_FALSE(j.isVisible());
    j.Texte("x");
    QTest::mouseClick(j.Button1, Qt::LeftButton);
    EXPECT_EQ(j.NombreLignes(), 0u);
}

TEST(Journal, DispositionAuRedimensionnement)
{
    TJournal j;
    j.show();
    j.resize(500, 400);
    EXPECT_EQ(j.RE->width(), 500 - 2 * j.RE->x());
    EXPECT_EQ(j.RE->height(), 400 - j.Panel1->height() - 24);
    EXPECT_EQ(j.Panel1->x(), (500 - j.Panel1->width()) / 2);
    EXPECT_EQ(j.Panel1->y(), j.RE->y() + j.RE->height() + 8);
}

TEST(Journal, SOuvreDansLaZoneDeTravailDuCadre)
{
    // A frame with a band of bars above its MDI area, as the programs have.
    QWidget cadre;
    cadre.setGeometry(100, 50, 1000, 700);
    auto* zone = new QMdiArea(&cadre);
    zone->setGeometry(0, 80, 1000, 600);
    cadre.show();
    TJournal j;
    j.Afficher();
    const QRect travail(zone->mapToGlobal(QPoint(0, 0)), zone->size());
    EXPECT_TRUE(travail.contains(j.frameGeometry())) << "not over the frame's title bar or its bars";
    // In the top-right corner (the window frame is known only once shown).
    EXPECT_LE(travail.right() - j.frameGeometry().right(), 20);
    EXPECT_EQ(j.frameGeometry().top(), travail.top() + 10);
    // Once placed, it stays where the user leaves it.
    j.hide();
    j.move(200, 300);
    j.Afficher();
    EXPECT_EQ(j.pos(), QPoint(200, 300));
}

TEST(Journal, UneLigneLongueSeLitEntiere)
{
    TJournal j;
    j.show();
    j.Texte("Avertissement n°1: piste trop proche de la pastille U3.14 sur la face cuivre", CouleurJournalRouge);
    j.Texte("ligne suivante");
    QApplication::processEvents();
    // The list scrolls only vertically: the whole line lies inside it, its
    // end on a row below its start.
    const TListeJournal::TPosition fin{0, int(QString::fromStdString(j.Ligne(0)).size())};
    const QRect rectFin = j.RE->RectangleCurseur(fin);
    EXPECT_LE(rectFin.right(), j.RE->viewport()->width());
    EXPECT_GT(rectFin.top(), j.RE->RectangleCurseur({0, 0}).bottom());
    EXPECT_LT(rectFin.bottom(), j.RE->RectangleCurseur({1, 0}).top());
    EXPECT_EQ(j.RE->horizontalScrollBar()->maximum(), 0);
    // Still one journal line, and a click on its second row hands the whole of it.
    EXPECT_EQ(j.NombreLignes(), 2u);
    TFenetreDoc doc;
    j.Child = &doc;
    QTest::mouseClick(j.RE->viewport(), Qt::LeftButton, {}, rectFin.center() - QPoint(5, 0));
    ASSERT_EQ(doc.Clics.size(), 1u);
    EXPECT_EQ(doc.Clics[0], j.Ligne(0));
}

TEST(Journal, SauverEcritEnUtf8PuisOuvreLEditeur)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournal j;
    const auto chemin = env.racine / "journal.txt";
    j.SetFichierJournal(chemin.string());
    env.Programme("editeur", "exit 0");
    j.Editeur = [] { return std::string("editeur"); };
    int dialogues = 0;
    j.ChoisirFichier = [&](const std::string&) { ++dialogues; return std::string(); };
    j.Texte("Résistance R1");
    j.Texte("");
    QTest::mouseClick(j.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(essai::LireTout(chemin), "R\xC3\xA9sistance R1\r\n\r\n");
    EXPECT_EQ(dialogues, 0);
    EXPECT_TRUE(boite.messages.empty()) << boite.Textes()[0];
}

// An installed program's folder is not the user's: the journal goes to the
// suite's folder in the home, in UTF-8, and the editor opens it there.
TEST(Journal, DossierDuProgrammeEnLectureSeule)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const TOptionDossier avant = OptionDossier;
    const fs::path programme = env.racine / "programme";
    fs::create_directories(programme);
    fs::permissions(programme, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Permissions do not hold root back: a folder no one can write then.
    OptionDossier.RepExe = platform::DossierInscriptible(programme.string()) ? "/proc/" : programme.string() + "/";
    const fs::path trace = env.racine / "editeur.txt";
    env.Programme("editeur", "printf '%s' \"$2\" > '" + trace.string() + "'");
    TJournal j;
    OptionDossier = avant;
    const std::string attendu = platform::DossierPersonnel() + platform::NomDossierSuite + "/journal.txt";
    EXPECT_EQ(j.FichierJournal(), attendu);
    j.Editeur = [] { return std::string("editeur -n"); };
    j.ChoisirFichier = [&](const std::string&) -> std::string { ADD_FAILURE() << "dialogue"; return {}; };
    j.Texte("Résistance R1 : 4,7 kΩ");
    j.Texte("Fin à 12 h");
    QTest::mouseClick(j.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(essai::LireTout(attendu), "Résistance R1 : 4,7 kΩ\r\nFin à 12 h\r\n");
    EXPECT_TRUE(boite.messages.empty()) << boite.Textes()[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(trace) && fs::file_size(trace) > 0; }, 10000));
    EXPECT_EQ(essai::LireTout(trace), attendu);

    // A path in a folder the user cannot write moves there too.
    fs::remove(attendu);
    j.SetFichierJournal("/proc/journal.txt");
    j.Sauver();
    EXPECT_TRUE(fs::exists(attendu));
    EXPECT_EQ(j.FichierJournal(), attendu);
    fs::permissions(programme, fs::perms::owner_all);
}

TEST(Journal, SauverDansUnDossierAbsentPasseParLeDialogue)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournal j;
    const std::string absent = (env.racine / "absent" / "journal.txt").string();
    j.SetFichierJournal(absent);
    env.Programme("editeur", "exit 0");
    j.Editeur = [] { return std::string("editeur"); };
    j.Texte("a");

    // Cancelled: nothing written, and the editor is asked for the old path,
    // which it reports missing.
    std::string propose;
    j.ChoisirFichier = [&](const std::string& p) { propose = p; return std::string(); };
    j.Sauver();
    EXPECT_EQ(propose, "journal.txt");
    EXPECT_EQ(j.FichierJournal(), absent);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Le fichier: " + absent + "\nest introuvable.");

    // Confirmed: the chosen path is kept for the rest of the run.
    const std::string choisi = (env.racine / "ailleurs.txt").string();
    j.ChoisirFichier = [&](const std::string&) { return choisi; };
    j.Sauver();
    EXPECT_EQ(j.FichierJournal(), choisi);
    EXPECT_EQ(essai::LireTout(choisi), "a\r\n");
    EXPECT_EQ(boite.messages.size(), 1u);
}

TEST(Journal, OperationLongueArreteeParEchap)
{
    TJournal journal;
    TWait wait;
    Horloge h;
    wait.Horloge = [&] { return h.t; };
    TJournalTemporaire j(journal);
    TProgressionTemporaire p(wait);
    TFenetreDoc doc;
    doc.resize(200, 100);
    doc.show();
    journal.Child = &doc;
    const int peinturesAvant = doc.Peintures;

    const int faits = OperationLongue(1000, [&](int i) {
        h.Avancer(1);
        if (i == 2) {
            // What the user does while it runs: clicks in the document, types,
            // tries to close it; the document also needs repainting.
            QCoreApplication::postEvent(&doc, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(&doc, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
            QCoreApplication::postEvent(&doc, new QCloseEvent);
            doc.update();
        }
        if (i == 5)
            QCoreApplication::postEvent(&wait, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });

    EXPECT_EQ(faits, 6);
    EXPECT_TRUE(ArretCalcul);
    EXPECT_EQ(wait.PB->value(), 6);
    EXPECT_EQ(wait.windowTitle(), "Contrôle en cours");
    EXPECT_FALSE(wait.isVisible());
    EXPECT_TRUE(journal.isVisible());
    // Only painting got through.
    EXPECT_EQ(doc.Souris, 0);
    EXPECT_EQ(doc.Touches, 0);
    EXPECT_TRUE(doc.isVisible());
    EXPECT_GT(doc.Peintures, peinturesAvant);

    const auto l = Lignes(journal);
    ASSERT_EQ(l.size(), 4u + 1 + 4 + 6 + 1);
    EXPECT_EQ(l[4], "Durée du calcul: 00h00mn06s");
    EXPECT_EQ(l.back(), "Calcul interrompu");

    // The line of a finding reaches the document window.
    QTest::mouseClick(journal.RE->viewport(), Qt::LeftButton, {}, PointLigne(journal, 9));
    ASSERT_EQ(doc.Clics.size(), 1u);
    EXPECT_EQ(doc.Clics[0], "Avertissement n°1: piste trop proche");
    ArretCalcul = false;
}

// The journal and the wait window left on screen do not keep the program
// running once its frame has closed: the event loop ends as with the frame
// alone (a running copy left without a frame would also turn every later
// start away as a second start).
TEST(Journal, NeRetientPasLeProgrammeApresLaFermetureDuCadre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QWidget cadre;
    TJournal journal;
    TWait wait;
    cadre.show();
    journal.show();
    wait.show();
    QTimer::singleShot(0, &cadre, [&cadre] { cadre.close(); });
    bool retenu = false;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&retenu] {
        retenu = true;
        QApplication::quit();
    });
    garde.start(5000);
    QApplication::exec();
    EXPECT_FALSE(retenu);
}

TEST(Journal, LesLignesAjouteesMontrentLaDerniere)
{
    TJournal j;
    j.resize(367, 200);
    j.show();
    for (int i = 0; i < 120; ++i)
        j.Texte("Ligne " + std::to_string(i));
    j.Afficher();
    // The verdict written after the summary was shown, as a refused netlist does.
    j.LigneVide();
    j.Texte("Fichier CIR non créé: la vérification des règles électriques a relevé des erreurs",
            CouleurJournalRouge, fsBold);
    QTest::qWait(50);
    QScrollBar* barre = j.RE->verticalScrollBar();
    EXPECT_GT(barre->maximum(), 0);
    EXPECT_EQ(barre->value(), barre->maximum()) << "the last line is out of sight";
    // A line inserted at the top still leaves the view on the last one.
    barre->setValue(0);
    j.Inserer(0, "En tête");
    QTest::qWait(50);
    EXPECT_EQ(barre->value(), barre->maximum());
}

// Lines written one after another without the event loop turning (an import
// writing its findings) read back, draw and save as they were written, and go
// into the list laid out in view only.
TEST(Journal, UneRafaleDeLignesGardeSesLignesEtNeSeMetEnPageQuUneFois)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournal j;
    j.resize(367, 300);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    const int64_t misesEnPage = j.RE->MisesEnPage();

    struct Attendu { std::string texte; int32_t couleur; uint8_t style; };
    std::vector<Attendu> attendus;
    const auto ecrire = [&](const std::string& s, int32_t c, uint8_t st) {
        j.Texte(s, c, st);
        attendus.push_back({s, c, st});
    };
    j.Titre("Import", "Calay");
    for (const char* t : {"     |  ", "     |  Import", "     |  Calay", "     |  "})
        attendus.push_back({t, CouleurJournalBleu, fsBold});
    attendus.push_back({"", CouleurJournalNoir, 0});
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) {
        const int genre = i % 4;
        const std::string s = "R" + std::to_string(i) + " : MODULE" + std::to_string(i) + "-->NON DISPONIBLE";
        if (genre == 0) ecrire(s, CouleurJournalRouge, fsBold);
        else if (genre == 1) ecrire(s, CouleurJournalVert, 0);
        else if (genre == 2) ecrire(s, CouleurJournalNoir, fsBold | fsItalic);
        else ecrire("", CouleurJournalNoir, 0);
    }
    j.Inserer(2, "inséré", CouleurJournalRouge);
    attendus.insert(attendus.begin() + 2, {"inséré", CouleurJournalRouge, 0});
    ecrire("Erreur finale", CouleurJournalRouge, fsBold);

    const auto verifier = [&](const char* quand) {
        ASSERT_EQ(j.NombreLignes(), attendus.size()) << quand;
        for (size_t i : {size_t{0}, size_t{1}, size_t{2}, size_t{5}, size_t{6}, size_t{7}, size_t{8},
                         attendus.size() / 2, attendus.size() - 1}) {
            EXPECT_EQ(j.Ligne(int(i)), attendus[i].texte) << quand << " " << i;
            EXPECT_EQ(j.CouleurLigne(int(i)), attendus[i].couleur) << quand << " " << i;
            EXPECT_EQ(j.StyleLigne(int(i)), attendus[i].style) << quand << " " << i;
        }
    };
    verifier("pendant la rafale");
    EXPECT_EQ(j.RE->MisesEnPage(), misesEnPage) << "lines laid out as they came";

    // The burst ends at the next turn of the event loop: the last line in
    // view, and only the lines in view laid out.
    QTest::qWait(50);
    verifier("après la rafale");
    QScrollBar* barre = j.RE->verticalScrollBar();
    EXPECT_EQ(barre->value(), barre->maximum());
    EXPECT_LT(j.RE->MisesEnPage() - misesEnPage, 200);
    // What the window shows: the last line, red.
    const QImage image = j.RE->viewport()->grab().toImage();
    bool rouge = false;
    for (int y = 0; y < image.height() && !rouge; ++y)
        for (int x = 0; x < image.width() && !rouge; ++x) {
            const QColor c = image.pixelColor(x, y);
            rouge = c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(rouge);

    // Saved as written, whether the burst has ended or not.
    const auto chemin = env.racine / "journal.txt";
    j.SetFichierJournal(chemin.string());
    env.Programme("editeur", "exit 0");
    j.Editeur = [] { return std::string("editeur"); };
    j.Texte("après", CouleurJournalVert);
    attendus.push_back({"après", CouleurJournalVert, 0});
    std::string texte;
    for (const auto& a : attendus) texte += a.texte + "\r\n";
    j.Sauver();
    EXPECT_EQ(essai::LireTout(chemin), texte);
    verifier("après la sauvegarde");
}

namespace {

// A journal on screen with the given lines, all black.
void Remplir(TJournal& j, const std::vector<std::string>& lignes)
{
    for (const auto& l : lignes)
        j.Texte(l);
    j.resize(367, 300);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QTest::qWait(10);
}

QString Presse()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

// What the user selects with the mouse and the keyboard is what "Copier
// sélection" and Ctrl+C put on the clipboard: lines joined by a line feed.
TEST(Journal, SelectionALaSourisEtAuClavier)
{
    TJournal j;
    Remplir(j, {"alpha beta", "gamma", "delta epsilon"});
    QWidget* vue = j.RE->viewport();
    const auto point = [&](size_t ligne, int colonne) {
        return j.RE->RectangleCurseur({ligne, colonne}).center() + QPoint(1, 0);
    };

    // Dragged from inside the first line to inside the third.
    QTest::mousePress(vue, Qt::LeftButton, {}, point(0, 6));
    QMouseEvent glisse(QEvent::MouseMove, point(2, 5), vue->mapToGlobal(point(2, 5)), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(vue, &glisse);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, point(2, 5));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(j.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Presse(), "beta\ngamma\ndelta");

    // Shift+click moves the end of the selection, the start stays.
    QTest::mouseClick(vue, Qt::LeftButton, Qt::ShiftModifier, point(1, 2));
    j.CopierSelection();
    EXPECT_EQ(Presse(), "beta\nga");

    // The keyboard: a click puts the caret, Shift+End and Shift+Down extend.
    QTest::mouseClick(vue, Qt::LeftButton, {}, point(1, 0));
    j.RE->setFocus();
    QTest::keyClick(j.RE, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(j.RE, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(j.RE, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Presse(), "gamma\ndelta epsilon");

    // A double click takes a word; a plain click takes the selection away.
    QTest::mouseDClick(vue, Qt::LeftButton, {}, point(2, 8));
    j.CopierSelection();
    EXPECT_EQ(Presse(), "epsilon");
    QTest::mouseClick(vue, Qt::LeftButton, {}, point(0, 1));
    QGuiApplication::clipboard()->setText("inchangé");
    j.CopierSelection();
    EXPECT_EQ(Presse(), "inchangé");

    // Everything, up to the empty line after the last.
    QTest::keyClick(j.RE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(j.RE, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Presse(), "alpha beta\ngamma\ndelta epsilon\n");
}

// Accented and non-Latin characters are counted as the user sees them, and a
// line given with line breaks in it becomes several lines, as in a text list.
TEST(Journal, CaracteresEtSautsDeLigne)
{
    TJournal j;
    Remplir(j, {"Résistance Ω 4,7 kΩ"});
    j.Texte("premier\nsecond\r\ntroisième", CouleurJournalRouge);
    j.Inserer(1, "a\nb");
    EXPECT_EQ(Lignes(j), (std::vector<std::string>{"Résistance Ω 4,7 kΩ", "a", "b", "premier", "second", "",
                                                   "troisième"}));
    EXPECT_EQ(j.CouleurLigne(6), CouleurJournalRouge);
    QTest::qWait(10);
    j.RE->MontrerLigne(0);
    const auto point = [&](int colonne) { return j.RE->RectangleCurseur({0, colonne}).center() + QPoint(1, 0); };
    QTest::mousePress(j.RE->viewport(), Qt::LeftButton, {}, point(11));
    QMouseEvent glisse(QEvent::MouseMove, point(12), j.RE->viewport()->mapToGlobal(point(12)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(j.RE->viewport(), &glisse);
    QTest::mouseRelease(j.RE->viewport(), Qt::LeftButton, {}, point(12));
    j.CopierSelection();
    EXPECT_EQ(Presse(), "Ω");

    // Copied with their colours and styles for a word processor.
    QTest::keyClick(j.RE, Qt::Key_A, Qt::ControlModifier);
    j.CopierSelection();
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains("<span style=\"color:#ff0000\">troisième</span>")) << html.toStdString();
    EXPECT_TRUE(html.startsWith("<span style=\"color:#000000\">Résistance Ω 4,7 kΩ</span><br>")) << html.toStdString();
    j.Texte("a < b", CouleurJournalVert, fsBold);
    j.RE->selectAll();
    j.CopierSelection();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().endsWith(
        "<br><span style=\"color:#008000;font-weight:bold\">a &lt; b</span>"))
        << QGuiApplication::clipboard()->mimeData()->html().toStdString();
}

// The list scrolls by the wheel, the keys and the bar, and shows the lines
// of the place it scrolled to: a red line among black ones shows only when
// it is in view.
TEST(Journal, DefilementMontreLesLignesDeLaPlace)
{
    TJournal j;
    std::vector<std::string> lignes;
    for (int i = 0; i < 2000; ++i)
        lignes.push_back("ligne " + std::to_string(i));
    Remplir(j, lignes);
    j.Inserer(1000, "LIGNE ROUGE", CouleurJournalRouge, fsBold);
    j.AfficherFin();
    QScrollBar* barre = j.RE->verticalScrollBar();
    const auto rouge = [&] {
        const QImage image = j.RE->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_EQ(barre->value(), barre->maximum());
    EXPECT_FALSE(rouge());

    // The bar to the red line.
    barre->setValue(998);
    EXPECT_TRUE(rouge());
    // Three lines a notch of the wheel.
    QWheelEvent roue(QPointF(20, 20), j.RE->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(j.RE->viewport(), &roue);
    EXPECT_EQ(barre->value(), 1001);
    EXPECT_FALSE(rouge());

    // Ctrl+Home, then pages down: the caret drags the view with it.
    j.RE->setFocus();
    QTest::keyClick(j.RE, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(barre->value(), 0);
    const int page = barre->pageStep();
    EXPECT_GT(page, 3);
    for (int i = 0; i < 1000 / page + 1; ++i)
        QTest::keyClick(j.RE, Qt::Key_PageDown);
    EXPECT_TRUE(rouge());
    EXPECT_GE(j.RE->Curseur().Ligne, 1000u);
    QTest::keyClick(j.RE, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(barre->value(), barre->maximum());
    EXPECT_EQ(j.RE->Curseur().Ligne, j.NombreLignes());

    // The last line sits at the bottom, whole.
    const QRect derniere = j.RE->RectangleCurseur({j.NombreLignes() - 1, 0});
    ASSERT_FALSE(derniere.isNull());
    EXPECT_LE(derniere.bottom(), j.RE->viewport()->height());
    // Cleared, the list starts again at its top.
    j.EffacerTout();
    QTest::qWait(10);
    EXPECT_EQ(barre->value(), 0);
    EXPECT_EQ(barre->maximum(), 0);
}

// A report of many lines costs in proportion to its lines, written, shown at
// its end and saved: only the lines in view are laid out.
TEST(Journal, CoutLineaireEnLignes)
{
    essai::EnvironnementTemporaire env;
    const auto rapport = [&](int n) {
        TJournal j;
        j.resize(367, 300);
        j.SetFichierJournal((env.racine / "journal.txt").string());
        j.Editeur = [] { return std::string("true"); };
        j.SetEnTete("DRAVENEL", "Vérification des règles électriques (VRE)");
        for (int i = 0; i < n; ++i)
            j.Texte(std::to_string(i + 1) + ": F0: Erreur fatale n°:" + std::to_string(i + 1) + " : Fil oblique",
                    CouleurJournalRouge);
        j.StopTime();
        j.Afficher();
        QApplication::processEvents();
        j.RE->viewport()->grab();
        j.Sauver();
        EXPECT_LT(j.RE->MisesEnPage(), 400);
    };
    const double rapportDurees = essai::RapportDurees([&] { rapport(20000); }, [&] { rapport(200000); });
    EXPECT_LT(rapportDurees, 40.0);
}
