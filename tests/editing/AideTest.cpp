// The help files shipped beside the programs: every topic keyword the code
// opens, and every one the programs' dialogs are meant to open, has its
// section; the help buttons and F1 show it in the program's help window.
#include "editing/OutilsCadre.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/FenetreAide.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const fs::path Sources = fs::path(SUITE_TEST_DATA).parent_path().parent_path();
const std::vector<std::string> Programmes = {"plavirex", "dravenel", "riroreraz", "kolmerig"};

std::string Lire(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::set<std::string> Ancres(const std::string& html)
{
    std::set<std::string> r;
    static const std::regex id(R"(\bid="([^"]+)\")");
    for (std::sregex_iterator i(html.begin(), html.end(), id), fin; i != fin; ++i)
        r.insert((*i)[1]);
    return r;
}

// The programs whose help a source file's topics belong to: the shared layers
// serve all four.
std::vector<std::string> ProgrammesDe(const fs::path& source)
{
    const std::string rel = fs::relative(source, Sources / "src").generic_string();
    if (rel.starts_with("layout/"))
        return {"plavirex"};
    if (rel.starts_with("schematic/"))
        return {"dravenel"};
    if (rel.starts_with("footprint_editor/"))
        return {"riroreraz"};
    if (rel.starts_with("symbol_editor/"))
        return {"kolmerig"};
    return Programmes;
}

// Topics the programs' dialogs open, those not written yet included; the
// sources are searched as well, so a new help button cannot miss its section.
const std::map<std::string, std::vector<std::string>> RubriquesAttendues = {
    {"plavirex",
     {"LesOptions", "Dlg_Police", "Dlg_Essais", "Dlg_ParamRoutage", "dlg_netlist", "dlg_AnalyserTypon",
      "dlg_detection", "dlg_placer_comp", "Dlg_Modif_Placement", "dlg_ImageAP", "Dlg_Appliq_Modif",
      "dlg_modif_composant", "dlg_pastille", "dlg_Self", "dlg_rc", "Dlg_Sauver_TXT", "Dlg_Supprimer",
      "dlg_liste", "Dlg_Editer", "dlg_contour", "Dlg_ModifierTypon", "Dlg_PlacerImage", "dlg_texte",
      "dlg_titre", "Dlg_PlanMasse_Parametre", "Dlg_PlanMasse_Type", "Dlg_ChangerLargeur", "Dlg_TrouP",
      "dlg_couche", "dlg_imprimer", "dlg_page", "dlg_percage", "Dlg_Detourage", "dlg_Gerber"}},
    {"dravenel",
     {"Options", "Dlg_Police", "dlg_imprimer", "Dlg_MiseEnPage", "Dlg_placer_Symbole", "Dlg_ChoisirEmp",
      "dlg_modif_symbole", "dlg_renumeroter", "Dlg_Hestrun", "dlg_num_schema", "Dlg_Modif_schema",
      "Dlg_Cadre_Repere", "Dlg_Changer_Les_Noms", "Dlg_ClasserFeuille", "Dlg_Editer_Cartouche",
      "Dlg_InsererFeuille", "Dlg_NouveauFichier", "Dlg_Nouvelle_Feuille", "Dlg_Selec_F", "Dlg_Definir_Label",
      "Dlg_EntreBus", "Dlg_Inserer_Champ", "Dlg_Saisir", "Dlg_Style_Trait", "Dlg_Texte", "Dlg_Zone_Texte",
      "Dlg_image", "Dlg_Chercher", "dlg_supprimer_objets", "dlg_transfert", "dlg_liste_objets",
      "dlg_sauver_txt", "Dlg_Editer"}},
    {"riroreraz",
     {"LesOptions", "Dlg_Police", "Dlg_ModifPastille", "Dlg_NewPastille", "Dlg_App_Modif", "Dlg_Arc",
      "Dlg_champ", "Dlg_renum", "dlg_Saisir", "Dlg_carac", "Dlg_CMS", "dlg_contour_ferme", "Dlg_contour",
      "Dlg_Rotation", "Dlg_Liste_Objet"}},
    {"kolmerig",
     {"Options", "Dlg_Police", "Dlg_broche", "Dlg_cercle", "Dlg_champ", "Dlg_Saisir", "Dlg_carac",
      "Dlg_renum", "Dlg_Modif_contour", "dlg_contour_ferme", "Dlg_Contact", "Dlg_minidessin",
      "Dlg_Selection_Symbole", "Dlg_RefC", "Dlg_Editer", "Dlg_Param_Hestrun", "Dlg_porte",
      "Dlg_ListeObjet"}},
};

// The topic keywords written as literals in the calls of a source text: the
// help opener itself and the helpers that make a dialog's help button (their
// topic is the last argument before the OK action, or the second of the
// input dialog). A choice between two topics gives both.
std::vector<std::string> Rubriques(const std::string& texte)
{
    static const std::regex appel(R"(\b(OuvrirAide|BoutonsDialogue|AjouterBoutonsDialogue|TDlgSaisir)\(([^;{\[]*))");
    static const std::regex litteral(R"re("([^"]*)")re");
    std::vector<std::string> r;
    for (std::sregex_iterator i(texte.begin(), texte.end(), appel), fin; i != fin; ++i) {
        std::vector<std::string> args(1);
        int profondeur = 0;
        for (const char c : (*i)[2].str()) {
            if (c == '(')
                ++profondeur;
            if (c == ')' && --profondeur < 0)
                break;
            if (c == ',' && profondeur == 0)
                args.emplace_back();
            else
                args.back() += c;
        }
        while (args.size() > 1 && args.back().find_first_not_of(" \t\r\n") == std::string::npos)
            args.pop_back();
        // A declaration's default values are no topics.
        if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.find(" = ") != std::string::npos; }))
            continue;
        const std::string nom = (*i)[1];
        const std::string& sujet = nom == "OuvrirAide" ? args.front()
                                   : nom == "TDlgSaisir" ? args[std::min<size_t>(1, args.size() - 1)]
                                                         : args.back();
        for (std::sregex_iterator j(sujet.begin(), sujet.end(), litteral); j != fin; ++j)
            r.push_back((*j)[1]);
    }
    return r;
}

} // namespace

TEST(AideFichiers, LesRubriquesSontLuesDansChaqueFormeDAppel)
{
    EXPECT_EQ(Rubriques("OuvrirAide(\"A\");\nOuvrirAide(sujet);\nOuvrirAide(m ? \"B\" : \"C\");"),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Rubriques("BoutonsDialogue(this, l, \"Dlg_champ\", [this] { OKClick(); });\n"
                        "QPushButton* ok = BoutonsDialogue(this, v, \"BitBtn1\", \"Dlg_Editer\");\n"
                        "AjouterBoutonsDialogue(this, Corps, insertion ? \"D\" : \"E\",\n [this] { OKClick(); });\n"
                        "AjouterBoutonsDialogue(*this, *principal, \"F\", [this] { OKClick(); });\n"
                        "TDlg08() : TDlgSaisir(\"Dlg08\", \"Dlg_Saisir\", parent) {}\n"
                        "QPushButton* BoutonsDialogue(QDialog* d, const char* sujet, const char* texteOK = \"OK\")"),
              (std::vector<std::string>{"Dlg_champ", "Dlg_Editer", "D", "E", "F", "Dlg_Saisir"}));
}

TEST(AideFichiers, ChaqueRubriqueOuverteParLeCodeASaSection)
{
    std::map<std::string, std::set<std::string>> parProgramme;
    int appels = 0;
    for (const auto& e : fs::recursive_directory_iterator(Sources / "src")) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        for (const auto& sujet : Rubriques(Lire(e.path()))) {
            ++appels;
            for (const auto& prg : ProgrammesDe(e.path()))
                parProgramme[prg].insert(sujet);
        }
    }
    // The search itself must see the help buttons that exist today, those of
    // the symbol editor's dialogs included.
    ASSERT_GE(appels, 50);
    EXPECT_TRUE(parProgramme["plavirex"].count("LesOptions"));
    EXPECT_TRUE(parProgramme["dravenel"].count("Options"));
    EXPECT_TRUE(parProgramme["kolmerig"].count("Dlg_Police"));
    for (const char* s : {"Options", "Dlg_champ", "Dlg_renum", "Dlg_Saisir", "Dlg_carac", "dlg_contour_ferme",
                          "Dlg_Contact", "Dlg_Modif_contour"})
        EXPECT_TRUE(parProgramme["kolmerig"].count(s)) << s;

    for (const auto& [prg, sujets] : parProgramme) {
        const auto ancres = Ancres(Lire(Sources / "data/aide" / (prg + ".html")));
        for (const auto& s : sujets)
            EXPECT_TRUE(ancres.count(s)) << prg << ".html n'a pas de section " << s;
    }
    for (const auto& [prg, sujets] : RubriquesAttendues) {
        const auto ancres = Ancres(Lire(Sources / "data/aide" / (prg + ".html")));
        for (const auto& s : sujets)
            EXPECT_TRUE(ancres.count(s)) << prg << ".html n'a pas de section " << s;
    }
}

// A message that sends the user to a topic by its title ("Voir l'aide
// ( rubrique X )") finds a section of that title; the routing advice explains
// every reason the router stops for.
TEST(AideFichiers, LesRubriquesNommeesDansLesMessagesExistent)
{
    static const std::regex renvoi(R"re(rubrique ([^)"]*[^ )"]) ?\))re");
    static const std::regex titre(R"re(<h2 id="([^"]+)">(?:<a name="[^"]*"></a>)?([^<]+)</h2>)re");
    std::map<std::string, std::string> sections; // title -> section text
    const std::string html = Lire(Sources / "data/aide/plavirex.html");
    std::vector<std::pair<std::string, size_t>> debuts;
    for (std::sregex_iterator i(html.begin(), html.end(), titre), fin; i != fin; ++i)
        debuts.emplace_back((*i)[2], static_cast<size_t>(i->position()));
    for (size_t k = 0; k < debuts.size(); ++k) {
        const size_t fin = k + 1 < debuts.size() ? debuts[k + 1].second : html.size();
        sections[debuts[k].first] = html.substr(debuts[k].second, fin - debuts[k].second);
    }
    int renvois = 0;
    for (const auto& e : fs::recursive_directory_iterator(Sources / "src" / "layout")) {
        if (e.path().extension() != ".cpp")
            continue;
        const std::string texte = Lire(e.path());
        for (std::sregex_iterator i(texte.begin(), texte.end(), renvoi), fin; i != fin; ++i) {
            ++renvois;
            EXPECT_TRUE(sections.count((*i)[1])) << e.path() << " renvoie à la rubrique absente " << (*i)[1];
        }
    }
    EXPECT_GE(renvois, 1);
    ASSERT_TRUE(sections.count("Conseils de routage"));
    const std::string& conseils = sections["Conseils de routage"];
    for (const char* raison :
         {"Il n'y a pas de connexion à router.", "2 composants ont le même ID", "Il y a un ou plusieurs textes.",
          "Certains composants ne sont pas sur le pas de routage.",
          "Un composant non au pas de routage n'a pas l'espace libre demandé.", "Bordure de carte non valide.",
          "Un composant est hors des bordures", "La grille de calcul est trop grande pour le routage"})
        EXPECT_NE(conseils.find(raison), std::string::npos) << raison;
    // The summary leads to it.
    EXPECT_NE(html.find("href=\"#Conseils_routage\""), std::string::npos);
}

TEST(AideFichiers, LiensInternesAncresUniquesEtCopieAupresDesProgrammes)
{
    static const std::regex id(R"(\bid="([^"]+)\")");
    static const std::regex lien(R"(href="#([^"]+)\")");
    for (const auto& prg : Programmes) {
        const std::string html = Lire(Sources / "data/aide" / (prg + ".html"));
        ASSERT_FALSE(html.empty()) << prg;
        EXPECT_NE(html.find("<html lang=\"fr\">"), std::string::npos) << prg;
        std::multiset<std::string> ids;
        for (std::sregex_iterator i(html.begin(), html.end(), id), fin; i != fin; ++i)
            ids.insert((*i)[1]);
        for (const auto& a : ids)
            EXPECT_EQ(ids.count(a), 1u) << prg << ": ancre en double " << a;
        for (std::sregex_iterator i(html.begin(), html.end(), lien), fin; i != fin; ++i)
            EXPECT_TRUE(ids.count((*i)[1])) << prg << ": lien vers une ancre absente " << (*i)[1];
        // The programs open the copy the build puts beside them.
        EXPECT_EQ(Lire(fs::path(SUITE_BIN_DIR) / (prg + ".html")), html) << prg;
    }
}

namespace {

fs::path CapturesAide()
{
    const char* d = std::getenv("SUITE_CAPTURES");
    const fs::path captures = d ? fs::path(d) : fs::temp_directory_path() / "suite_captures";
    fs::create_directories(captures);
    return captures;
}

// Whether the heading that carries the anchor is in view.
bool AncreVisible(QTextBrowser* b, const QString& ancre)
{
    for (QTextBlock bloc = b->document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(ancre)) {
                QTextCursor c(bloc);
                return b->viewport()->rect().contains(b->cursorRect(c).center());
            }
    return false;
}

QPushButton* BoutonAideDe(QWidget* dlg)
{
    for (auto* b : dlg->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Aide"))
            return b;
    return nullptr;
}

} // namespace

TEST(AideFichiers, F1EtBoutonAideMontrentLaRubriqueDansLaFenetreDAide)
{
    const fs::path captures = CapturesAide(); // before the temporary folders move TMPDIR
    essai::EnvironnementTemporaire env;
    // No outside program may be started for help: a browser stand-in leaves a trace.
    const fs::path trace = env.racine / "navigateur-lance";
    env.Programme("xdg-open", "touch '" + trace.string() + "'");
    InstallerAideProgramme("PLAVIREX");
    const QUrl fichier = QUrl::fromLocalFile(QString::fromStdString((fs::path(SUITE_BIN_DIR) / "plavirex.html").string()));

    TDlgPolice dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(&dlg, Qt::Key_F1);
    TFenetreAide* aide = FenetreAideExistante();
    ASSERT_TRUE(aide);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->Sujet(), "Dlg_Police");
    EXPECT_EQ(aide->Navigateur()->source().adjusted(QUrl::RemoveFragment), fichier);
    EXPECT_EQ(aide->windowTitle(), QStringLiteral("Aide de Plavirex")) << "the word Aide once";
    EXPECT_TRUE(AncreVisible(aide->Navigateur(), QStringLiteral("Dlg_Police")));
    aide->grab().save(QString::fromStdString((captures / "fenetre_aide_Dlg_Police.png").string()));

    // The contents, then the dialog's button again: back at the topic.
    QTest::mouseClick(aide->BoutonSommaire, Qt::LeftButton);
    EXPECT_EQ(aide->Sujet(), "");
    EXPECT_EQ(aide->Navigateur()->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(BoutonAideDe(&dlg));
    QTest::mouseClick(BoutonAideDe(&dlg), Qt::LeftButton);
    EXPECT_EQ(aide->Sujet(), "Dlg_Police");
    EXPECT_EQ(FenetreAideExistante(), aide);
    dlg.hide();

    // Outside a dialog F1 opens the contents.
    QMainWindow cadre;
    cadre.show();
    QApplication::setActiveWindow(&cadre);
    QTest::keyClick(&cadre, Qt::Key_F1);
    EXPECT_EQ(aide->Sujet(), "");
    EXPECT_EQ(aide->Navigateur()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(fs::exists(trace));
    aide->close();
    DefinirOuvreurAide(nullptr);
}

// Opened from a modal dialog the help becomes that dialog's window (a window
// outside it would take no click while the dialog runs), and stays open when
// the dialog closes.
TEST(AideFichiers, AideDUnDialogueModalRestOuverteApresLui)
{
    essai::EnvironnementTemporaire env;
    InstallerAideProgramme("PLAVIREX");
    TDlgPolice dlg;
    QWidget* parentPendant = reinterpret_cast<QWidget*>(1);
    bool visiblePendant = false;
    QTimer::singleShot(0, &dlg, [&] {
        QApplication::setActiveWindow(&dlg);
        QTest::keyClick(&dlg, Qt::Key_F1);
        if (TFenetreAide* a = FenetreAideExistante()) {
            parentPendant = a->parentWidget();
            visiblePendant = a->isVisible();
        }
        dlg.reject();
    });
    QApplication::setActiveWindow(&dlg);
    dlg.exec();
    TFenetreAide* aide = FenetreAideExistante();
    ASSERT_TRUE(aide);
    EXPECT_EQ(parentPendant, &dlg);
    EXPECT_TRUE(visiblePendant);
    EXPECT_EQ(aide->parentWidget(), nullptr);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->Sujet(), "Dlg_Police");
    aide->close();
    DefinirOuvreurAide(nullptr);
}

// Links inside the help stay in the window, with back and forward; a web link
// goes to the browser.
TEST(AideFichiers, LiensPrecedentSuivantEtLienWeb)
{
    essai::EnvironnementTemporaire env;
    const fs::path page = env.racine / "aide.html";
    std::string corps = "<html><body><p><a href=\"#b\">vers b</a> <a href=\"https://exemple.fr/x\">le site</a></p>";
    for (int i = 0; i < 200; ++i)
        corps += "<p>ligne " + std::to_string(i) + "</p>";
    corps += "<h2 id=\"b\">Rubrique b</h2>";
    for (int i = 0; i < 200; ++i)
        corps += "<p>suite " + std::to_string(i) + "</p>";
    essai::EcrireTout(page, corps + "</body></html>");

    TFenetreAide aide;
    std::vector<std::string> externes;
    aide.OuvrirLienExterne = [&](const std::string& u) { externes.push_back(u); };
    ASSERT_TRUE(aide.Afficher(page.string(), ""));
    QTextBrowser* b = aide.Navigateur();
    EXPECT_FALSE(aide.BoutonPrecedent->isEnabled());
    auto cliquer = [&](const QString& texte) {
        QTextCursor c = b->document()->find(texte);
        ASSERT_FALSE(c.isNull());
        c.setPosition(c.selectionStart() + 1);
        QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->cursorRect(c).center());
    };
    cliquer(QStringLiteral("vers b"));
    EXPECT_EQ(aide.Sujet(), "b");
    EXPECT_TRUE(AncreVisible(b, QStringLiteral("b")));
    ASSERT_TRUE(aide.BoutonPrecedent->isEnabled());
    QTest::mouseClick(aide.BoutonPrecedent, Qt::LeftButton);
    EXPECT_EQ(aide.Sujet(), "");
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(aide.BoutonSuivant->isEnabled());
    QTest::mouseClick(aide.BoutonSuivant, Qt::LeftButton);
    EXPECT_EQ(aide.Sujet(), "b");

    QTest::mouseClick(aide.BoutonSommaire, Qt::LeftButton);
    cliquer(QStringLiteral("le site"));
    EXPECT_EQ(externes, (std::vector<std::string>{"https://exemple.fr/x"}));
    EXPECT_EQ(b->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(QString::fromStdString(page.string())));

    EXPECT_FALSE(aide.Afficher((env.racine / "absente.html").string(), "x"));
}

// The links of "Outils" > "Internet": whatever stops a link from opening is
// said, a missing xdg-open as soon as the command runs, an xdg-open that
// finds nothing to open the link with (its exit status 3, "no method
// available") once it has ended; the interface is not held while it runs.
TEST(AideFichiers, LiensInternetQuiNOuvrentRienLeDisent)
{
    const std::string web = "https://www.varnosti.example/plavirex";
    const std::string mail = "mailto:contact@varnosti.example";
    const std::string sansCourrier = "Impossible d'ouvrir le lien: " + mail;
    struct Cas {
        int tag;
        const char* xdgOpen; // the stand-in's exit status; nullptr: no xdg-open at all
        std::vector<std::string> messages;
    };
    const std::vector<Cas> cas{
        {5400, "0", {}},
        {5400, "3", {"Explorateur non trouvé\n" + web}},
        {5400, nullptr,
         {"Aucun navigateur ne peut être lancé pour ouvrir :\n" + web + "\n\n"
          "Installez xdg-utils (xdg-open) et choisissez un navigateur par défaut."}},
        {5500, "0", {}},
        {5500, "3",
         {sansCourrier + "\nAucun logiciel de courrier ne l'a pris en charge : choisissez un client de "
                         "messagerie par défaut dans les préférences du bureau."}},
        {5500, nullptr, {sansCourrier}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.tag) + " xdg-open " + (c.xdgOpen ? c.xdgOpen : "absent"));
        essai::EnvironnementTemporaire env;
        essai::BoiteEnregistree boite;
        const fs::path trace = env.racine / "lien";
        if (c.xdgOpen) {
            // Slow enough that a wait for it would be seen.
            env.Programme("xdg-open", "sleep 0.3; printf '%s' \"$1\" > '" + trace.string() + "'; exit " + c.xdgOpen);
        } else {
            env.Definir("PATH", (env.racine / "bin").string());
        }
        QElapsedTimer montre;
        montre.start();
        ASSERT_TRUE(CommandeOutilsCommune(nullptr, "PLAVIREX", c.tag));
        EXPECT_LT(montre.elapsed(), 250) << "the command waited for xdg-open";
        if (c.xdgOpen) {
            EXPECT_TRUE(boite.messages.empty()) << "said before xdg-open ended";
            QTRY_VERIFY_WITH_TIMEOUT(fs::exists(trace), 5000);
            EXPECT_EQ(essai::LireTout(trace), c.tag == 5400 ? web : mail);
            // The end reaped, its report handed to this thread and shown.
            if (c.messages.empty())
                QTest::qWait(300);
            else
                QTRY_VERIFY_WITH_TIMEOUT(!boite.messages.empty(), 5000);
        }
        EXPECT_EQ(boite.Textes(), c.messages);
        for (const auto& m : boite.messages)
            EXPECT_EQ(m.icone, platform::IconeMessage::Avertissement);
    }
}

// Two pages as a browser-less renderer shows them, kept for a look.
TEST(AideFichiers, RenduDeDeuxPages)
{
    const char* d = std::getenv("SUITE_CAPTURES");
    const fs::path captures = d ? fs::path(d) : fs::temp_directory_path() / "suite_captures";
    fs::create_directories(captures);
    for (const auto& [prg, ancre] : std::vector<std::pair<std::string, std::string>>{
             {"plavirex", "dlg_Gerber"}, {"dravenel", "Sommaire"}}) {
        QTextBrowser b;
        b.resize(820, 640);
        b.setSource(QUrl::fromLocalFile(QString::fromStdString((Sources / "data/aide" / (prg + ".html")).string())));
        b.show();
        b.scrollToAnchor(QString::fromStdString(ancre));
        QImage image = b.grab().toImage();
        image.save(QString::fromStdString((captures / ("aide_" + prg + ".png")).string()));
        EXPECT_FALSE(b.document()->toPlainText().isEmpty());
        if (ancre != "Sommaire") {
            EXPECT_GT(b.verticalScrollBar()->value(), 0) << "l'ancre " << ancre << " n'a pas été trouvée";
        }
    }
}
