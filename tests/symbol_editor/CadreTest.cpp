// The symbol editor's frame: its items with and without a window, new and
// opened windows, the recent files, closing, the palettes, the guards of the
// property commands and the keys its shortcuts take, driven through the
// frame's own commands.
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <fstream>
#include <set>

#include "Support.h"
#include "editing/ZoneMDI.h"
#include "platform/IniFile.h"
#include "platform/ProgrammeCourant.h"
#include "platform/StringList.h"
#include "primitives/Contour.h"
#include "support/AutresSortes.h"
#include "support/ComparaisonImages.h"
#include "support/ChampEnorme.h"
#include "support/EssaiCadreBibliotheque.h"
#include "support/UnDocumentUneFenetre.h"
#include "symbol_editor/CadreMDI.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial08.h"
#include "symbol_editor/Dial15.h"
#include "symbol_editor/TableCommandes.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"

using namespace toolbar;
using platform::ReponseMessage;

namespace {

// Drives the main window by command name: a test on this fixture builds the frame with Creer,
// triggers items through Cliquer, then reads the child windows, the enabled items, the recorded
// messages and the global options. File choosers, dialogs and yes/no questions are functions
// assigned to the frame or to a window, and message answers are queued in boite.reponses, so a
// test sets them before the click that needs them. Option and OptionDossier are globals shared
// with the frame, which is why the constructor resets them. Destroying the frame with mdi.reset()
// shows what it writes on leaving, and Creer can then build another.
class Cadre : public essai::TestCadreBibliotheque<TMDI> {
protected:
    Cadre() : TestCadreBibliotheque("kolmerig", "KOLMERIG")
    {
        InitVersion(TSoft::QB);
        // The defaults are filled first and copied into OptionDossier afterwards; the other way
        // round, the working folders would keep what an earlier test left in these globals.
        RAZOptionDossier(OptionDossierDefaut, false);
        OptionDossier = OptionDossierDefaut;
        RAZOptionPerso(Option);
    }
    // Each call copies the same cross symbol under another name, so the files differ by path
    // alone. The returned path is compared as it stands with Chemin() and with the recent list.
    std::string Kmg(const std::string& nom) { return CopieDans("symboles", essai::Donnees("Essai/croix.kmg"), nom); }
    std::set<std::string> Sections(const std::string& fichier) const
    {
        // A new reader is built on each call, so the answer follows what is in the file at that
        // moment and not an earlier reading. The set drops the order, since the callers ask only
        // whether a section is there or how many share a prefix.
        platform::TMemIniFile ini(fichier);
        platform::TStringList l;
        ini.ReadSections(l);
        return {l.Lignes().begin(), l.Lignes().end()};
    }
};

TEST(TableCommandesKG, ChaqueNomEstUniqueEtChaqueTagAUneRoute)
{
    std::set<std::string> noms;
    // Tags are gathered per route because a number has to be unique only within its route.
    // insert().second is false for a value already present, which makes the duplicate itself the
    // failure and prints its name.
    std::map<TRoute, std::set<int>> tags;
    for (const TCommande& c : CommandesKG()) {
        EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
        EXPECT_TRUE(tags[c.route].insert(c.tag).second) << c.nom << " " << c.tag;
    }
    // Whole sets are compared, so a command added to one of these four routes, or taken from it,
    // fails here until the list is brought up to date.
    EXPECT_EQ(tags[TRoute::Document], (std::set<int>{1000, 1100, 1200, 1300, 1400, 1500, 1600}));
    EXPECT_EQ(tags[TRoute::Outils], (std::set<int>{5000, 5100, 5200, 5700, 5800}));
    EXPECT_EQ(tags[TRoute::Fenetre], (std::set<int>{4000, 4100, 4200, 4300, 4400}));
    EXPECT_EQ(tags[TRoute::Affichage], (std::set<int>{3200, 3300, 3400, 3500}));
    EXPECT_EQ(NomCommandeKG(700), "zbBB700");
}

TEST_F(Cadre, SansFenetreSeulesLesCommandesSansDocument)
{
    TMDI& m = Creer();
    EXPECT_EQ(m.ZoneMDI()->Nom(), "KOLMERIG");
    // The set is exact: an item enabled by mistake without a document fails as surely as one
    // missing.
    EXPECT_EQ(ItemsActifs(), (std::set<std::string>{"ComFichierNouveau", "ComFichierOuvrir", "ComFichierQuitter",
                                                    "MO5000", "MO5100", "MO5200", "zbBarListItemFenetre"}));
    essai::ComparerImage(m.grab().toImage(), essai::Donnees("cadre_vide.png"), "symbol_editor");
    Cliquer("ComFichierNouveau");
    ASSERT_EQ(m.Childs().size(), 1u);
    EXPECT_EQ(m.Childs()[0]->Chemin(), "Symbole 0");
    EXPECT_TRUE(ItemsActifs().count("zbBB304"));
    EXPECT_TRUE(ItemsActifs().count("Com51"));
    EXPECT_FALSE(ItemsActifs().count("ComEdition62")) << "paste waits for a block";
    // Numbering starts at 0 and must go on past 255: the next two symbols take 255 and 256, and
    // the second of them is Childs()[2]. A counter kept in one byte would have gone back to 0.
    m.Ctr = 255;
    Cliquer("ComFichierNouveau");
    Cliquer("ComFichierNouveau");
    EXPECT_EQ(m.Childs()[2]->Chemin(), "Symbole 256");
    // A right click on the empty frame makes a new symbol too.
    emit m.ZoneMDI()->fondAppuye(Qt::RightButton);
    // Pending events are run before counting, so a window whose creation was put off is counted
    // too.
    QApplication::processEvents();
    EXPECT_EQ(m.Childs().size(), 4u);
    for (TChild* c : m.Childs())
        m.SousFenetre(c)->close();
    QApplication::processEvents();
    // With its last window closed the frame is back in the state without a document, so an item
    // enabled by the first new symbol has to be off again.
    EXPECT_FALSE(ItemsActifs().count("zbBB304"));
}

TEST_F(Cadre, TroisFichiersAjustesPuisLeDossierEtLesRecents)
{
    TMDI& m = Creer();
    const std::string a = Kmg("A.kmg"), b = Kmg("b.kmg"), c = Kmg("C.kmg");
    std::string dossierDemande;
    // Takes the place of the file chooser and keeps the folder the frame proposes, so the test can
    // check both the files opened and where the chooser would have started.
    m.ChoisirFichiers = [&](const std::string& d) {
        dossierDemande = d;
        return std::vector<std::string>{a, b, c};
    };
    Cliquer("ComFichierOuvrir");
    EXPECT_EQ(dossierDemande, OptionDossier.RepSym1);
    ASSERT_EQ(m.Childs().size(), 3u);
    // Asking for the whole view again must leave the zoom alone, which shows that each window was
    // already fitted when it opened, and not only the one in front.
    for (TChild* w : m.Childs()) {
        const double ajuste = w->Zoom();
        w->Btn_VueEntier();
        EXPECT_DOUBLE_EQ(w->Zoom(), ajuste) << w->Chemin();
    }
    // Each opened file goes to the head of the list, so a, b, c opened in that order read c, b, a.
    EXPECT_EQ(Option.Liste, (TListeRecents{c, b, a}));
    // A path already listed trades places with the first one instead of pushing the others down:
    // from {c, b, a}, opening a gives {a, b, c}, then b gives {b, a, c}, then c gives {c, a, b}.
    // Moving to the front would have given {c, b, a}.
    Cliquer("ComFichierOuvrir");
    EXPECT_EQ(dossierDemande, (env.racine / "symboles").string() + "/");
    // Opened again: a, b, c each became first in turn.
    EXPECT_EQ(Option.Liste, (TListeRecents{c, a, b}));
    // The second recent file opened again becomes the first, the first second.
    Cliquer("MenuF2");
    EXPECT_EQ(Option.Liste, (TListeRecents{a, c, b}));
    EXPECT_EQ(m.Item("MenuF1")->Caption(), a);
    // Each file stays in its one window, the last one asked for in front.
    EXPECT_EQ(m.Childs().size(), 3u);
    // Childs() keeps the order of opening, so index 0 is still the window of a, the file MenuF2
    // asked for.
    EXPECT_EQ(m.ChildActif(), m.Childs()[0]);
}

// A symbol whose value field's position begins with megabytes of letters:
// "Fichier" > "Ouvrir" refuses it at once, naming the file and the line, and
// the symbol already open stays as it was.
// "Ouvrir" of a document of another kind of the suite: refused with its
// name and what it is, no window.
TEST_F(Cadre, OuvrirUnFichierDUneAutreSorteLeRefuseEnLeNommant)
{
    TMDI& m = Creer();
    essai::AutresSortesOuvertesRefusees(".kmg", env.racine, boite, [&](const std::string& chemin) {
        // The path is captured by value: the chooser stays assigned to the frame after this
        // callback has returned, when the parameter is gone.
        m.ChoisirFichiers = [chemin](const std::string&) { return std::vector<std::string>{chemin}; };
        Cliquer("ComFichierOuvrir");
        QApplication::processEvents();
        EXPECT_TRUE(m.Childs().empty());
    });
}

TEST_F(Cadre, UnChampEnormeEstRefuseSansFigerLeProgramme)
{
    TMDI& m = Creer();
    const std::string bon = Kmg("bon.kmg");
    TChild* ouverte = m.OuvrirDocument(bon);
    ASSERT_NE(ouverte, nullptr);
    // The pin count is taken before the refused opening, to compare the open symbol with itself
    // afterwards.
    const int broches = ouverte->Sym().LBr.Count();
    essai::ChampEnormeRefuse(essai::Donnees("Essai/croix.kmg"), "\nValeur\xB7",
                             (env.racine / "symboles" / "abîmé.kmg").string(), boite, [&](const std::string& chemin) {
                                 m.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{chemin}; };
                                 Cliquer("ComFichierOuvrir");
                                 // An ASSERT in a lambda leaves only the lambda. It still protects
                                 // the next line, which would read Childs()[0] of an empty list.
                                 ASSERT_EQ(m.Childs().size(), 1u);
                                 EXPECT_EQ(m.Childs()[0], ouverte);
                                 EXPECT_EQ(ouverte->Chemin(), bon);
                                 EXPECT_EQ(ouverte->Sym().LBr.Count(), broches);
                                 EXPECT_FALSE(ouverte->Modifie());
                             });
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Cadre, FermerAvecDeuxFenetresModifieesEtAnnuler)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Kmg("premier.kmg"));
    m.OuvrirDocument(Kmg("second.kmg"));
    for (TChild* c : m.Childs())
        c->FichierSale();
    // A single answer is queued for two modified windows: Cancel at the first question has to stop
    // the whole closing, so the second window is never asked about and both stay open. The
    // question names second.kmg, the window opened last.
    boite.reponses = {ReponseMessage::Annuler};
    m.close();
    QApplication::processEvents();
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("second.kmg"), std::string::npos);
    EXPECT_EQ(m.Childs().size(), 2u);
    EXPECT_TRUE(m.isVisible());
}

TEST_F(Cadre, InitialiserLesPalettesGardeLesOptions)
{
    std::string fichier;
    {
        TMDI& m = Creer();
        fichier = m.FichierBarres();
        EXPECT_EQ(fichier, GetFichierIni(FichierIniOptions));
        // Destroying the frame is what makes it write its bars; the count further down reads them
        // from the file.
        mdi.reset();
    }
    {
        platform::TMemIniFile ini(fichier);
        // A section that has nothing to do with the bars, put there to see that the reset leaves
        // it alone.
        ini.WriteInteger("Dlg09", "SN1", 3);
        ini.UpdateFile();
    }
    // Counts the sections whose name begins with "MDI."; rfind with position 0 can match only at
    // the start, and the comparison adds 0 or 1.
    auto barres = [&] {
        int n = 0;
        for (const std::string& s : Sections(fichier))
            n += s.rfind("MDI.", 0) == 0;
        return n;
    };
    // Without bars in the file at this point, the zero expected after the reset would prove
    // nothing.
    ASSERT_GT(barres(), 0);
    {
        TMDI& m = Creer();
        // A hidden bar is a visible difference from the designed layout: were it saved in spite of
        // the reset, the last check would find it still hidden.
        m.Manager()->Bars()->GetItem(5)->SetVisible(false);
        m.Question = [](const std::string&) { return false; };
        Cliquer("Com3400");
        EXPECT_EQ(barres(), 0);
        // The same destruction that wrote the bars the first time must not write them now, or the
        // reset would be undone on leaving.
        mdi.reset();
    }
    const auto s = Sections(fichier);
    for (const char* garde : {"Couleur", "Old_Fichier", "Preference", "Dlg09"})
        EXPECT_TRUE(s.count(garde)) << garde;
    EXPECT_EQ(barres(), 0) << "not written at exit";
    TMDI& m = Creer();
    EXPECT_TRUE(m.Manager()->Bars()->GetItem(5)->Visible()) << "the designed bars";
}

TEST_F(Cadre, GardesEtRaccourcisDesCommandes)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    Cliquer("zbBB702");
    EXPECT_EQ(boite.Textes().back(), "Ce symbole ne comporte aucune broche.");
    // Twenty-one pins, one more than the twenty a gate accepts, so the refusal is met just past
    // its limit.
    for (int i = 0; i < 21; ++i) {
        auto* b = new TBroche;
        b->Num = std::to_string(i + 1);
        c->Sym().LBr.Add(b);
    }
    Cliquer("zbBB703");
    EXPECT_EQ(boite.Textes().back(), "Une porte ne peut avoir plus de 20 broches.");

    // F1 is the shortcut of 55: the bars take it before the window.
    c->Sym().Broche(0)->Pos = {1000, 1000};
    // The pin name is put far from its pin, at the origin while the pin is at 1000, 1000. F1 must
    // move it, and the display option read next must not change: this tells command 55 from one
    // that would show or hide the names.
    c->Sym().Broche(0)->PosNom = {0, 0};
    const bool noms = c->Sym().Divers.AfficherNomBroche;
    c->SB->setFocus();
    // The pointer away from the bars, where F1 would ask for an item's help.
    QCursor::setPos(m.mapToGlobal(QPoint(640, 500)));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(c->SB, &f1);
    EXPECT_EQ(c->Sym().Divers.AfficherNomBroche, noms);
    EXPECT_NE(c->Sym().Broche(0)->PosNom, (TPoint{0, 0}));
}

// The relay-diagram program is not part of the suite: its command stays
// disabled and says why; the schematic program, there but unable to start,
// is said so when clicked.
TEST_F(Cadre, QuobartAbsentEtNouveauDossier)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its permissions change. Both steps come before Creer, so the frame finds the program in
    // place.
    std::ofstream(dossierProgramme / "dravenel") << "rien";
    // Read and write without execute: the file exists, which leaves the item enabled, but starting
    // it fails.
    std::filesystem::permissions(dossierProgramme / "dravenel", std::filesystem::perms::owner_read
                                                                   | std::filesystem::perms::owner_write);
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    EXPECT_FALSE(m.Item("MO5700")->Enabled());
    EXPECT_EQ(m.Item("MO5700")->Hint(), "Quobart n'est pas installé");
    ASSERT_TRUE(m.Item("MO5800")->Enabled());
    Cliquer("MO5800");
    EXPECT_EQ(boite.Textes(),
              std::vector<std::string>{(dossierProgramme / "dravenel").string() + ": Exécution impossible"});
    // The final slash matters: the new folder's name is appended to this string as it is, in the
    // messages expected below too.
    OptionDossier.RepSym1 = (env.racine / "symboles").string() + "/";
    std::filesystem::create_directories(OptionDossier.RepSym1);
    std::string saisie;
    // Stands in for the dialog's run. saisie is captured by reference, so changing it before a
    // click changes what is typed; the cast to a reference throws if another dialog is shown.
    m.ExecuterDialogue = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg08&>(d);
        EXPECT_EQ(dlg.Label1->text().toStdString(), "Nom du nouveau dossier symbole:");
        dlg.Edit1->setText(QString::fromStdString(saisie));
        return int(QDialog::Accepted);
    };
    // An empty name, the parent folder and a name with a separator: none of them names a new
    // folder directly under RepSym1.
    for (const char* mauvais : {"", "..", "a/b"}) {
        saisie = mauvais;
        Cliquer("ComFichierDossier");
        EXPECT_EQ(boite.Textes().back(), "Echec à la création de:\n" + OptionDossier.RepSym1 + mauvais);
    }
    saisie = "Relais";
    Cliquer("ComFichierDossier");
    EXPECT_EQ(boite.Textes().back(), "Dossier:\n" + OptionDossier.RepSym1 + "Relais\ncréé avec succès.");
    EXPECT_TRUE(std::filesystem::is_directory(OptionDossier.RepSym1 + "Relais"));
}

} // namespace

TEST_F(Cadre, OutilsDeLaPaletteEtAnnulerLaSuppression)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    Cliquer("zbBB400");
    EXPECT_EQ(c->Mode(), 1);
    EXPECT_EQ(c->Tag(), 400);
    c->ExecuterDialogue = [](QDialog& d) {
        dynamic_cast<TDlg01&>(d).OKClick();
        return d.result();
    };
    // Accepting the pin dialog leads to mode 9 with the tag back at 0, whereas tool 400 keeps its
    // own number as tag.
    Cliquer("zbBB405");
    EXPECT_EQ(c->Mode(), 9);
    EXPECT_EQ(c->Tag(), 0);
    // The contour is put straight into the symbol, not drawn, so the deletion below is the one
    // thing there is to undo.
    auto* s = new TContour({400, 400}, {1200, 400});
    c->Sym().LCo.Add(s);
    Cliquer("zbBB801");
    EXPECT_EQ(c->Mode(), 3);
    EXPECT_FALSE(m.Item("zbBB803")->Enabled());
    c->SupprimerContour(s);
    EXPECT_TRUE(m.Item("zbBB803")->Enabled());
    // Undoing gives the contour back and uses up the stored deletion, so the item goes off again.
    Cliquer("zbBB803");
    EXPECT_EQ(c->Sym().LCo.Count(), 1);
    EXPECT_FALSE(m.Item("zbBB803")->Enabled());
}

TEST_F(Cadre, LesReferencesCroiseesEtLaListeDesObjetsOuvrentLeurDialogue)
{
    TMDI& m = Creer();
    Cliquer("ComFichierNouveau");
    TChild* c = m.ChildActif();
    ASSERT_NE(c, nullptr);
    std::vector<std::string> vus;
    c->ExecuterDialogue = [&](QDialog& d) {
        vus.push_back(d.objectName().toStdString() + ": " + d.windowTitle().toStdString());
        // qobject_cast gives null for any other dialog, so the object list falls through and
        // returns its untouched result, while the cross references are filled in and accepted.
        if (auto* r = qobject_cast<TDlg15*>(&d)) {
            r->RB20->click();
            r->OKClick();
        }
        return d.result();
    };
    Cliquer("zbBB705");
    EXPECT_TRUE(c->Sym().RefCroise.Contact.Plusieur);
    EXPECT_TRUE(c->Modifie());
    Cliquer("Com57");
    EXPECT_EQ(vus, (std::vector<std::string>{"Dlg15: Références croisées", "Dlg12: Liste des objets"}));
}

namespace {

// Gathers what the shared document checks need to drive this program. The frame and the box are
// kept by address and the opener captures the frame by reference, so both must outlive the
// returned value.
essai::TProgrammeDocuments DocumentsKG(essai::BoiteEnregistree& boite, TMDI& m)
{
    // As the program's main opens what a second start hands over.
    return {"KOLMERIG", ".kmg", "ComFichierOuvrir", &m, &boite, [&m](const std::string& c) {
                m.OuvrirDocument(c);
                m.RetablirTitre();
            }};
}

} // namespace

// Two windows on one symbol undo each other's saves: the symbol opened again
// brings its window to the front.
TEST_F(Cadre, UnSymboleUneFenetre)
{
    TMDI& m = Creer();
    essai::VerifierUnDocumentUneFenetre(DocumentsKG(boite, m), env.racine, Kmg("a.kmg"), Kmg("b.kmg"));
}

TEST_F(Cadre, UnSymboleChangeSurLeDisqueDemandeAvantSauvegarde)
{
    TMDI& m = Creer();
    // A shipped symbol: its save asks nothing of its own.
    const std::string a = CopieDans(
        "symboles", std::string(SUITE_TEST_DATA) + "/../../data/bibliotheque/sym_electronic/optique/led.kmg", "a.kmg");
    essai::VerifierSauvegardeFichierChange(DocumentsKG(boite, m), a,
                                           [&m](const std::string& c) { m.OuvrirDocument(c); });
}

// A private symbol deleted on disk while open is written again private.
TEST_F(Cadre, UnSymboleSupprimeSurLeDisqueGardeSesDroits)
{
    TMDI& m = Creer();
    const std::string a = CopieDans(
        "symboles", std::string(SUITE_TEST_DATA) + "/../../data/bibliotheque/sym_electronic/optique/led.kmg", "a.kmg");
    essai::VerifierSauvegardeFichierSupprime(DocumentsKG(boite, m), a,
                                             [&m](const std::string& c) { m.OuvrirDocument(c); });
}
