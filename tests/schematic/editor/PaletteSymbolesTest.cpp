// The symbols palette, the library browser and the symbol dialogs, through
// their real widgets: list clicks and keys on the palette, symbols dragged
// onto the drawing area, the browser's boxes and buttons, the modify dialog
// answered by its own buttons; then the document is checked.
#include <chrono>

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial109.h"
#include "schematic/editor/Dial120.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/block.h"
#include "schematic/editor/uToolC.h"
#include "OutilsSupport.h"
#include "primitives/widgets/PanelControl.h"
#include "support/ComparaisonImages.h"

namespace essai_dr {
namespace {

// Rows come back in display order, so two readings of a list can be compared whole, order
// included.
std::vector<std::string> Lignes(const QListWidget* l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l->count(); ++i)
        r.push_back(l->item(i)->text().toStdString());
    return r;
}

// Two symbols count as equal here when Ecrire writes the same lines for both. A difference that
// Ecrire does not write goes unseen by the tests that compare this text.
std::string Texte(const TSymbole& s)
{
    platform::TStringList l;
    s.Ecrire(l);
    std::string r;
    for (int i = 0; i < l.Count(); ++i)
        r += l[i] + "\n";
    return r;
}

// Fixture for tests of the palette beside an open document. The palette asks for its window
// through a callback that returns `actif`, so a test switches or removes the active window by
// assigning that pointer, with no focus change needed.
class TestPalette : public TestOutils {
protected:
    TestPalette()
    {
        palette = std::make_unique<TToolC>();
        // The lambda reads `actif` at the time of the call, not now: it is still null here and
        // OuvrirActif sets it later.
        palette->ActiveChild = [this] { return actif; };
    }
    ~TestPalette() override
    {
        // Members would otherwise go in reverse order of declaration, the second window before the
        // palette. The explicit resets drop the palette first, while both windows its callback may
        // return still exist.
        palette.reset();
        autre.reset();
    }

    // Opens a working copy of a test document and points both the callback and the palette at it.
    // The document is marked unmodified at the end of the set-up, so a later Modifie() tells of
    // the test's own actions.
    TChild& OuvrirActif(const std::string& nom)
    {
        TChild& w = Ouvrir(Copie(nom));
        RepondreOK();
        Zoom2();
        w.FichierPropre();
        actif = &w;
        palette->Init(&w.Sch());
        return w;
    }
    // Gives the first row whose text begins with `debut`, or -1 when there is none. It is a prefix
    // match: "R1" would also find a row "R10". Passing -1 to setCurrentRow leaves no row selected,
    // so a misspelt name shows up as an action that did nothing.
    int Rangee(const std::string& debut) const
    {
        for (int i = 0; i < palette->LB->count(); ++i)
            if (palette->LB->item(i)->text().toStdString().rfind(debut, 0) == 0)
                return i;
        return -1;
    }
    // A drag of that source into the drawing area of `w`, dropped at `doc`:
    // whether the area accepted it.
    bool Glisser(TChild& w, const char* source, TPoint doc)
    {
        QMimeData donnees;
        // The data holds only the name of the source, "ToolC" or "Dlg100", not the symbol itself.
        // The row or file to drop must therefore be selected in that source before this call.
        donnees.setData(MimeSymbole, source);
        QWidget* v = w.SB->viewport();
        // The caller gives sheet coordinates; the events need a position on the drawing area.
        const TPoint e = w.GrilleToScreen(doc);
        const QPointF p(e.X, e.Y);
        QDragEnterEvent entree(p.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the events and the data can live on the stack and the
        // answer is ready on return.
        QApplication::sendEvent(v, &entree);
        // A refusal on entry ends the drag, with neither move nor drop sent. A return of true only
        // says that the entry was accepted; the effect of the drop is for the caller to check in
        // the document.
        if (!entree.isAccepted())
            return false;
        QDragMoveEvent survol(p.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &survol);
        QDropEvent depot(p, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &depot);
        return true;
    }
    // Names in the order of the symbol list, so a newly added symbol is expected at the end.
    std::vector<std::string> NomsSymboles(const TSchema& s) const
    {
        std::vector<std::string> r;
        for (int i = 0; i < s.ListS.Count(); ++i)
            r.push_back(s.ListS.Symbole(i)->Champ[1].Text);
        return r;
    }

    std::unique_ptr<TToolC> palette;
    std::unique_ptr<TChild> autre;
    // Not owned. Null stands for "no active window".
    TChild* actif = nullptr;
};

TEST_F(TestPalette, UnFolioSansNumeroPlusieursFoliosAvecNumeroEtTriParFeuille)
{
    OuvrirActif("alim_sur_fil.dr5");
    for (const std::string& l : Lignes(palette->LB))
        EXPECT_EQ(l.find(" - "), l.find_first_of('-') - 1) << l;
    EXPECT_EQ(palette->LB->count(), 3);
    EXPECT_FALSE(palette->SB1->isEnabled());
    EXPECT_TRUE(palette->SB4->isEnabled());

    OuvrirActif("plusieurs_folios.dr5");
    EXPECT_TRUE(palette->SB1->isEnabled());
    // Kept as the reference for the return to the visible sheet further down.
    const auto visibles = Lignes(palette->LB);
    for (const std::string& l : visibles)
        EXPECT_NE(l.substr(0, 2), "01") << "the visible sheet alone shows no numbers";
    // Sheets 1 and 3 chosen with SB1.
    palette->ChoisirFeuilles = [](TSetFolio& s) {
        // Sheet indices start at 0 while the rows show numbers from 1: {0, 2} gives the prefixes
        // "01 - " and "03 - ".
        s = TSetFolio{0, 2};
        return true;
    };
    // The click runs the callback above in place of a dialog. The callback fills the set and
    // returns true to accept it.
    palette->SB1->click();
    EXPECT_FALSE(palette->ShowFolioActif);
    palette->SB3->click();
    const auto parFeuille = Lignes(palette->LB);
    ASSERT_FALSE(parFeuille.empty());
    // The empty string sorts before all others, so the first row passes the order check without a
    // special case.
    std::string precedent;
    for (const std::string& l : parFeuille) {
        // Two digits and " - " make five characters. As the digits have a fixed width, comparing
        // them as text also compares the sheet numbers.
        const std::string f = l.substr(0, 5);
        EXPECT_TRUE(f == "01 - " || f == "03 - ") << l;
        EXPECT_LE(precedent, f) << "a sort by sheet groups the sheets";
        precedent = f;
    }
    // Sheet 3 alone while sheet 1 is visible still shows its number; SB2
    // comes back to the visible sheet without numbers.
    palette->ChoisirFeuilles = [](TSetFolio& s) {
        s = TSetFolio{2};
        return true;
    };
    palette->SB1->click();
    for (const std::string& l : Lignes(palette->LB))
        EXPECT_EQ(l.substr(0, 5), "03 - ");
    palette->SB2->click();
    EXPECT_EQ(Lignes(palette->LB), visibles);
    // A sheet change follows the visible sheet again.
    fenetre->ChangerFolio(2);
    palette->Init(&fenetre->Sch());
    for (const std::string& l : Lignes(palette->LB))
        EXPECT_NE(l.substr(0, 5), "03 - ");
}

TEST_F(TestPalette, DoubleClicEtSupprSansFenetreActiveNeFontRien)
{
    TChild& w = OuvrirActif("alim_sur_fil.dr5");
    // The palette keeps the rows filled by Init, so a row can still be selected; only the window
    // is gone. The double click and the key must both cope with a null answer from ActiveChild.
    actif = nullptr;
    palette->LB->setCurrentRow(0);
    palette->LBDblClick();
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(palette->LB, &suppr);
    EXPECT_EQ(dialogues["Dlg109"], 0);
    EXPECT_EQ(w.Sch().ListS.Count(), 3);
    EXPECT_FALSE(w.Modifie());
}

TEST_F(TestPalette, SupprEtModificationMarquentLeDocumentEtSAnnulent)
{
    TChild& w = OuvrirActif("alim_sur_fil.dr5");
    // Counted before the deletion, to show that the wires connected to the symbol are not removed
    // with it.
    const int fils = w.Sch().ListF.Count();
    const int gnd = Rangee("GND");
    ASSERT_GE(gnd, 0);
    palette->LB->setCurrentRow(gnd);
    QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(palette->LB, &suppr);
    EXPECT_EQ(NomsSymboles(w.Sch()), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(w.Sch().ListF.Count(), fils) << "the symbol goes alone, its wires stay";
    EXPECT_EQ(palette->LB->count(), 2) << "the palette is refilled";
    EXPECT_TRUE(w.Modifie());
    // The mark is cleared between the steps, so the check after the undo cannot pass on the mark
    // left by the deletion.
    w.FichierPropre();
    w.Btn_Undo();
    EXPECT_EQ(w.Sch().ListS.Count(), 3);
    EXPECT_TRUE(w.Modifie()) << "an undo changes the document";
    EXPECT_EQ(palette->LB->count(), 3);

    w.FichierPropre();
    palette->LB->setCurrentRow(Rangee("R1"));
    // The answer has to be registered before the double click, because the dialog opens and closes
    // inside that call. Returning true stands for OK, false for Cancel.
    Ensuite("Dlg109", [](QDialog& d) {
        auto& m = dynamic_cast<TDlg109&>(d);
        EXPECT_EQ(m.ChampActif, 1);
        m.Edit[2]->setText("47k");
        return true;
    });
    palette->LBDblClick();
    EXPECT_EQ(dialogues["Dlg109"], 1);
    EXPECT_TRUE(w.Modifie());
    // The row is looked up again by name because its position may have changed when the list was
    // refilled.
    EXPECT_EQ(palette->LB->item(Rangee("R1"))->text().toStdString(), "R1 - 47k");
}

TEST_F(TestPalette, GlisserDepuisLaPaletteNommeCommeLOutilEtRefuseUnAutreDocument)
{
    TChild& w = OuvrirActif("alim_sur_fil.dr5");
    palette->LB->setCurrentRow(Rangee("GND"));
    ASSERT_TRUE(Glisser(w, "ToolC", {6000, 2000}));
    // The first drop refilled the palette, so the row of R1 is searched again rather than
    // remembered.
    palette->LB->setCurrentRow(Rangee("R1"));
    ASSERT_TRUE(Glisser(w, "ToolC", {6000, 4000}));
    // The dropped GND keeps its name, which may occur twice, while the copy of R1 becomes R3 since
    // R1 and R2 are taken. The two new symbols follow the three of the file.
    EXPECT_EQ(NomsSymboles(w.Sch()), (std::vector<std::string>{"R1", "R2", "GND", "GND", "R3"}));
    EXPECT_EQ(w.Sch().ListS.Symbole(3)->Origine, (TPoint{6000, 2000}));
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(palette->LB->count(), 5);
    // A drop places its symbol once and leaves no tool armed and no ghost image on the drawing
    // area, unlike placing by click.
    EXPECT_FALSE(w.Valide());
    EXPECT_FALSE(w.SB->FantomeAffiche());

    // The palette shows this document: another document's window refuses it.
    autre = std::make_unique<TChild>(&cadre, false, "", Copie("un_folio.dr5", "autre.dr5"), mcOuvrir);
    autre->resize(700, 500);
    autre->show();
    QApplication::processEvents();
    palette->LB->setCurrentRow(0);
    EXPECT_FALSE(Glisser(*autre, "ToolC", {3000, 3000}));
    EXPECT_EQ(autre->Sch().ListS.Count(), 1);
}

// Keys typed in the palette go to the window's own handlers, each key to one
// handler only: Esc ends the tool without a beep after it; a key that the
// window does not use still beeps.
TEST_F(TestPalette, LesTouchesDeLaPaletteVontAUnSeulGestionnaire)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    // Hands a prototype to the window as the browser does on OK, which arms the placement tool,
    // mode 5.
    w.FermetureDlg100(*Resistance(), 0);
    ASSERT_EQ(w.Mode(), 5);
    // Like a real key press, the event carries its character as well as its key code. If the
    // window handled both, the key would end the tool and the character would then be reported as
    // unused.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(palette->LB, &echap);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.Valide());
    EXPECT_FALSE(StatutContient("Touche non active"));
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(palette->LB, &z);
    EXPECT_TRUE(StatutContient("Touche non active"));
}

// ---------------------------------------------------------------- browser

class TestNavigateur : public TestPalette {
protected:
    // The symbol folders are copied into the test's own home, so tests can add and rewrite files
    // without touching the shared data. The library path is set before the browser is built, so it
    // is in place however early the dialog reads it.
    TestNavigateur()
    {
        const auto bib = env.home / "symboles";
        for (const char* d : {"passif", "logique"}) {
            std::filesystem::create_directories(bib / d);
            for (const auto& f : std::filesystem::directory_iterator(Donnees(d)))
                std::filesystem::copy_file(f.path(), bib / d / f.path().filename());
        }
        OptionDossier.RepSym1 = bib.string() + "/";
        dlg = std::make_unique<TDlg100>();
        dlg->ActiveChild = [this] { return actif; };
    }
    // The browser goes before the base destructor drops the palette and the windows that its
    // callback can return.
    ~TestNavigateur() override { dlg.reset(); }

    // Selecting the folder also loads a symbol: the tests read dlg->S() and OldFile straight after
    // this call. The helper returns void because a fatal assertion requires it, and such a failure
    // leaves only the helper, not the test.
    void Choisir(const std::string& dossier)
    {
        const auto l = dlg->LBDir->findItems(QString::fromStdString(dossier), Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1);
        dlg->LBDir->setCurrentItem(l.first());
    }
    // Reads the file apart from the dialog and passes it through the same writer as Texte, which
    // gives a reference to compare with the symbol the browser holds.
    std::string TexteFichier(const std::string& chemin)
    {
        TSymbole s;
        s.LireFichier(chemin);
        return Texte(s);
    }

    std::unique_ptr<TDlg100> dlg;
};

TEST_F(TestNavigateur, MiroirAllerRetourEtRetablirRendentLeSymboleLu)
{
    Choisir("passif");
    ASSERT_TRUE(dlg->BtnOK->isEnabled());
    EXPECT_EQ(dlg->Abreviation, "C") << "the capitals of the file name, else its first letter";
    const std::string lu = TexteFichier(dlg->OldFile);
    EXPECT_EQ(Texte(dlg->S()), lu);

    dlg->CBmH->click();
    EXPECT_NE(Texte(dlg->S()), lu);
    EXPECT_TRUE(dlg->LabelMiroir->isVisibleTo(dlg.get()));
    // The second click has to undo the first exactly, down to the written text, or repeated
    // mirroring would slowly alter a symbol.
    dlg->CBmH->click();
    EXPECT_EQ(Texte(dlg->S()), lu);

    // Pin lengths, display flags: "Rétablir" reads the file again, the
    // checked mirror applied once more.
    dlg->findChild<QPushButton*>("Button2")->click();
    dlg->CB5->click();
    EXPECT_NE(Texte(dlg->S()), lu);
    dlg->CBmV->click();
    dlg->findChild<QPushButton*>("Button1")->click();
    // The expected symbol is made by hand: a fresh reading, then one mirror about its own origin.
    // A changed pin length or flag that outlived the reset would make the two texts differ.
    TSymbole attendu;
    attendu.LireFichier(dlg->OldFile);
    attendu.Miroir(attendu.Origine, false);
    EXPECT_EQ(Texte(dlg->S()), Texte(attendu));
}

TEST_F(TestNavigateur, LesPortesSeChoisissentAutomatiquementSaufDecocheEtUnFichierIlisibleGardeLeSymbole)
{
    Choisir("logique");
    ASSERT_TRUE(dlg->S().HasPorte());
    EXPECT_TRUE(dlg->UseNumPorteAuto);
    EXPECT_TRUE(dlg->CBNum->isChecked());
    EXPECT_FALSE(dlg->CoB1->isEnabled());
    dlg->CBNum->click();
    EXPECT_FALSE(dlg->UseNumPorteAuto);
    EXPECT_TRUE(dlg->CoB1->isEnabled());
    EXPECT_TRUE(dlg->Label17->isVisibleTo(dlg.get()));

    // A file that cannot be read: the reader's warning, the symbol kept.
    const std::string avant = Texte(dlg->S());
    {
        // Binary mode keeps the line ends and the bytes as written. The enclosing block closes the
        // stream, so the content is on disk before the browser reads it.
        std::ofstream f(env.home / "symboles" / "logique" / "casse.kmg", std::ios::binary);
        f << "<< Symbole Dravenel & Quobart>>\r\n\xA4#Autre\xA4\r\nabc\xB7\r\n";
    }
    // The folder itself has not changed, so its remembered index is cleared to make LBDirClick
    // list it again and show the new file.
    dlg->Old_Index_LBDir = -1;
    dlg->LBDirClick();
    const auto l = dlg->FLB->findItems("casse", Qt::MatchExactly);
    ASSERT_EQ(l.size(), 1);
    dlg->FLB->setCurrentItem(l.first());
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(Texte(dlg->S()), avant);
}

TEST_F(TestNavigateur, OKPlaceDansLaFenetreActiveEtLeModeSelectionNeTouchePasAuxFenetres)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    Choisir("passif");
    dlg->RB3->click();
    dlg->BtnOK->click();
    EXPECT_EQ(w.Mode(), 5);
    ASSERT_TRUE(w.Sym0);
    EXPECT_EQ(w.Sym0->Divers.Taille, 8) << "\"Grande\" doubles the symbol";

    // The tool and its prototype are removed first, so that mode 0 and the empty Sym0 at the end
    // prove that the second OK did not reach the window.
    w.TerminerMode(true);
    w.Sym0.reset();
    dlg->ModePlacerSymbole = false;
    dlg->IndiceBouton = 4;
    // Called after the button number is set, as the title is built from it.
    dlg->SetCaption(1);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Sélectionner un symbole - Bouton n° 4");
    dlg->BtnOK->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.Sym0);
}

TEST_F(TestNavigateur, UnFichierGlisseSurLaFeuilleEstNommeEtPlace)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    Choisir("passif");
    w.FirstDragDrop = true;
    ASSERT_TRUE(Glisser(w, "Dlg100", {6000, 4000}));
    // The document holds no capacitor yet, so the prefix C gets number 1.
    EXPECT_EQ(NomsSymboles(w.Sch()), (std::vector<std::string>{"R1", "C1"}));
    EXPECT_EQ(w.Sch().ListS.Symbole(1)->Origine, (TPoint{6000, 4000}));
    EXPECT_EQ(w.Sch().ListS.Symbole(1)->Folio, w.Sch().Dive.FActif);
}

// Placing by click follows the browser's gate choice: a part's free gates
// are used before a new part is named; unchecked, each click is a new part.
// The palette follows every placement, and "Modifier dès le placement" opens
// the modify dialog on the placed copy, its name field active.
TEST_F(TestNavigateur, LePlacementParClicChoisitLaPorteEtSuitLesOptions)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    Choisir("logique");
    // Four gates matter here: the three clicks below leave one free, which the unchecked case
    // needs.
    ASSERT_EQ(dlg->S().NombrePorte(), 4);
    dlg->BtnOK->click();
    ASSERT_EQ(w.Mode(), 5);
    // Starts at index 1 to leave out R1, which the file already holds, and joins the gate to the
    // name, as in "CI1[A]".
    auto noms = [&w] {
        std::vector<std::string> r;
        for (int i = 1; i < w.Sch().ListS.Count(); ++i) {
            const TSymbole& s = *w.Sch().ListS.Symbole(i);
            r.push_back(s.Champ[1].Text + s.TextePorteActive());
        }
        return r;
    };
    for (int32_t y : {1000, 3000, 5000})
        Clic({6000, y});
    EXPECT_EQ(noms(), (std::vector<std::string>{"CI1[A]", "CI1[B]", "CI1[C]"}));
    EXPECT_EQ(palette->LB->count(), 4) << "the palette lists each placed symbol";
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(dialogues["Dlg109"], 0);

    // Unchecked while the tool is still armed. Gate D of CI1 is free, yet the next click must name
    // a new part, CI2, so the window has to follow the box as it stands at the click, not as it
    // stood at OK.
    dlg->CBNum->click();
    Option.Sym.ModifierNow = true;
    Ensuite("Dlg109", [](QDialog& d) {
        auto& m = dynamic_cast<TDlg109&>(d);
        EXPECT_EQ(m.ChampActif, 1);
        // The name is already assigned when the dialog opens, so the user edits the final
        // designator and not the prototype's.
        EXPECT_EQ(m.Edit[1]->text().toStdString(), "CI2");
        m.Edit[2]->setText(QStringLiteral("4011B"));
        return true;
    });
    Clic({4000, 5000});
    EXPECT_EQ(dialogues["Dlg109"], 1);
    // R1, the three gates of CI1 and the new CI2 make five, which puts the new one at index 4.
    ASSERT_EQ(w.Sch().ListS.Count(), 5);
    const TSymbole& place = *w.Sch().ListS.Symbole(4);
    EXPECT_EQ(place.Champ[1].Text, "CI2");
    EXPECT_EQ(place.Champ[2].Text, "4011B");
    EXPECT_NE(w.Sym0->Champ[2].Text, "4011B") << "the prototype is not the placed copy";
    EXPECT_EQ(palette->LB->count(), 5);
    EXPECT_TRUE(w.Valide()) << "the tool stays armed after the dialog";
}

// A symbol saved again (by the symbol editor) while the browser holds it is
// read again: when its item is clicked, and when OK places it. A family
// folder made while the browser was hidden is listed when it shows again,
// the folder and the symbol chosen staying chosen.
TEST_F(TestNavigateur, UnSymboleReenregistreEstReluEtUnNouveauDossierApparait)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    Choisir("passif");
    const std::string chemin = dlg->OldFile;
    const std::string valeurLue = dlg->S().Champ[2].Text;
    auto reenregistrer = [&chemin](const std::string& valeur) {
        TSymbole s;
        s.LireFichier(chemin);
        s.Champ[2].Text = valeur;
        // Two quick writes may get the same file time and look like no change. Moving the time two
        // seconds past the previous one makes each rewrite visibly newer.
        const auto avant = std::filesystem::last_write_time(chemin);
        s.EcrireFichier(chemin, VersionProgramme);
        std::filesystem::last_write_time(chemin, avant + std::chrono::seconds(2));
    };
    reenregistrer("220nF");
    // The item is already current, and selecting it again would send no change signal, so the
    // click handler is called directly.
    dlg->FLBClick();
    EXPECT_EQ(dlg->S().Champ[2].Text, "220nF");
    // No click follows this rewrite: OK alone has to notice the newer file, otherwise "220nF"
    // would be placed.
    reenregistrer("1uF");
    dlg->BtnOK->click();
    ASSERT_TRUE(w.Sym0);
    EXPECT_EQ(w.Sym0->Champ[2].Text, "1uF");
    // Makes sure the data file did not hold this value from the start, in which case the check
    // above would prove nothing.
    EXPECT_NE(valeurLue, "1uF");

    const QString fichier = dlg->FLB->currentItem()->text();
    std::filesystem::create_directories(env.home / "symboles" / "actifs");
    dlg->hide();
    dlg->show();
    const auto dossiers = Lignes(dlg->LBDir);
    EXPECT_NE(std::find(dossiers.begin(), dossiers.end(), "actifs"), dossiers.end());
    ASSERT_TRUE(dlg->LBDir->currentItem());
    EXPECT_EQ(dlg->LBDir->currentItem()->text().toStdString(), "passif");
    ASSERT_TRUE(dlg->FLB->currentItem());
    EXPECT_EQ(dlg->FLB->currentItem()->text(), fichier);
    EXPECT_EQ(dlg->OldFile, chemin);
    dlg->hide();
}

// ---------------------------------------------------------------- TDlg109

TEST_F(TestPalette, ModifierUnSymboleAlimentationCIEtAnnulation)
{
    TChild& w = OuvrirActif("plusieurs_folios.dr5");
    TSymbole* gnd = nullptr;
    TSymbole* ci = nullptr;
    for (int i = 0; i < w.Sch().ListS.Count(); ++i) {
        TSymbole* s = w.Sch().ListS.Symbole(i);
        // No early exit: the last supply and the last integrated circuit of the list are the ones
        // used.
        if (s->IsAlim())
            gnd = s;
        if (s->IsCI())
            ci = s;
    }
    ASSERT_TRUE(gnd && ci);
    // A supply symbol is given a footprint on purpose, so that there is something for the dialog
    // to clear.
    gnd->Champ[3] = TChamp{};
    gnd->Champ[3].Text = "TO92";
    Ensuite("Dlg109", [](QDialog& d) {
        auto& m = dynamic_cast<TDlg109&>(d);
        EXPECT_FALSE(m.Edit[3]->isEnabled());
        EXPECT_EQ(m.Edit[3]->text().toStdString(), "Inutilisé: Alimentation");
        return true;
    });
    w.ModifierSymbole(*gnd, 1);
    // The dialog showed a notice in this box instead of the footprint. OK must store an empty
    // text, not the notice and not the old "TO92".
    EXPECT_EQ(gnd->Champ[3].Text, "");
    EXPECT_FALSE(gnd->Champ[3].Visible);
    EXPECT_FALSE(gnd->Champ[4].Visible);

    // Emptied so that the single message counted below belongs to the change of abbreviation.
    boite.messages.clear();
    Ensuite("Dlg109", [](QDialog& d) {
        dynamic_cast<TDlg109&>(d).Edit101->setText("U");
        return true;
    });
    w.ModifierSymbole(*ci, 2);
    EXPECT_EQ(ci->Divers.Designator, "U");
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("Son abréviation \"CI\" a été modifiée."), std::string::npos);

    // A font chosen, then Cancel: the saved file is byte for byte the same.
    ASSERT_TRUE(w.MenuFichierSauver());
    const std::string avant = SansVersion(Lire(w.Sch().FileName));
    // The font chooser is a replaceable global. The previous one is kept and put back after the
    // dialog, or later tests in the same process would get this fake.
    auto ancienne = EditerPoliceObjet;
    EditerPoliceObjet = [](QWidget*, TPolice& p, bool, bool, const std::string&) {
        p.Nom = "courier";
        p.Haut = 500;
        return true;
    };
    Ensuite("Dlg109", [](QDialog& d) {
        auto& m = dynamic_cast<TDlg109&>(d);
        m.Button[1]->click();
        EXPECT_EQ(m.Edit[1]->font().family().toStdString(), "courier");
        m.Edit[2]->setFocus();
        return false;
    });
    w.ModifierSymbole(*ci, 1);
    EditerPoliceObjet = ancienne;
    EXPECT_FALSE(w.Modifie());
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(SansVersion(Lire(w.Sch().FileName)), avant);
}

TEST_F(TestPalette, LOutilModifierOuvreLeDialogueDuSymboleSurLeChampClique)
{
    TChild& w = OuvrirActif("un_folio.dr5");
    fenetre->BtnSB(603, 8);
    Ensuite("Dlg109", [](QDialog& d) {
        auto& m = dynamic_cast<TDlg109&>(d);
        m.Edit[1]->setText("R9");
        return true;
    });
    Clic({2000, 2000});
    EXPECT_EQ(dialogues["Dlg109"], 1);
    EXPECT_EQ(w.Sch().ListS.Symbole(0)->Champ[1].Text, "R9");
    EXPECT_TRUE(w.Modifie());
}

// ---------------------------------------------------------------- TDlg120

class TestChoixEmpreinte : public TestFenetre {
protected:
    TestChoixEmpreinte()
    {
        const std::string base = std::string(SUITE_TEST_DATA) + "/layout/import/";
        OptionDossier.PV_RepEmp1 = base + "riroreraz1/";
        OptionDossier.PV_RepEmp2 = base + "riroreraz2/";
        DefinirJournal(&journal);
        symbole.LireFichier(Donnees("passif/condensateur.kmg"));
        symbole.Champ[1].Text = "C7";
        dlg = std::make_unique<TDlg120>();
    }
    ~TestChoixEmpreinte() override
    {
        // The dialog goes first, then the global journal pointer is cleared, because the recorder
        // it points to is a member and dies right after this body.
        dlg.reset();
        DefinirJournal(nullptr);
    }
    // Serves both lists. The folder has to be chosen before the footprint, since the second list
    // shows the content of the selected folder.
    void Choisir(QListWidget* l, const char* nom)
    {
        const auto i = l->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(i.size(), 1) << nom;
        l->setCurrentItem(i.first());
    }

    TJournalEnregistreur journal;
    TSymbole symbole;
    std::unique_ptr<TDlg120> dlg;
};

TEST_F(TestChoixEmpreinte, UnNomSeCherchePremierDossierDAbordEtJamaisALaRacine)
{
    const std::string r = TDlg120::RirorerazExiste("R400");
    EXPECT_NE(r.find("riroreraz1/discrets/R400.cps"), std::string::npos) << r;
    // The first folder has no DIP14, so the search goes on to the second.
    EXPECT_NE(TDlg120::RirorerazExiste("DIP14").find("riroreraz2/ci/DIP14.cps"), std::string::npos);
    const auto racine = env.home / "emp";
    // The root gets a subfolder and a footprint file beside it. Only subfolders are searched, so
    // the file is there but its name gives an empty result.
    std::filesystem::create_directories(racine / "sous");
    std::filesystem::copy_file(std::string(SUITE_TEST_DATA) + "/layout/import/riroreraz2/ci/DIP14.cps",
                               racine / "DIRECT.cps");
    OptionDossier.PV_RepEmp1 = racine.string();
    EXPECT_EQ(TDlg120::RirorerazExiste("DIRECT"), "");
}

TEST_F(TestChoixEmpreinte, OKRendLEmpreinteMontreeEtLesDifferencesVontAuJournal)
{
    // An earlier use left C200 selected in the lists.
    Choisir(dlg->LBDir, "discrets");
    Choisir(dlg->FLB, "C200");
    EXPECT_EQ(dlg->Choix(), "C200");
    dlg->S = &symbole;
    // Symbol and assigned footprint are set before show(), because the title and the footprint
    // displayed are worked out from them.
    dlg->Riroreraz = "DIP14";
    dlg->show();
    QApplication::processEvents();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Déjà affecté pour C7: DIP14");
    // Showing DIP14 leaves the old list selection in place, so Choix() has two candidates and must
    // return the one displayed.
    EXPECT_EQ(dlg->FLB->currentItem()->text().toStdString(), "C200");
    dlg->BtnOK->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->Choix(), "DIP14") << "the footprint shown, not the list's selection";
    // Pins 1 and 2 against fourteen pads: twelve pads without a pin.
    EXPECT_EQ(journal.Affichages, 1);
    int sansBroche = 0;
    // Each line that contains "14" adds one, as the comparison gives true or false. Only one such
    // line is required, so the exact wording of the journal stays free.
    for (const auto& l : journal.Lignes)
        sansBroche += l.Texte.find("14") != std::string::npos;
    EXPECT_GE(sansBroche, 1);
}

TEST_F(TestChoixEmpreinte, LeDialogueDeModificationPrendLeChoix)
{
    Choisir(dlg->LBDir, "discrets");
    TDlg109 m(symbole);
    bool vu = false;
    // The chooser answers with its own OK on the footprint it shows.
    m.ChoisirEmpreinte = [&](const std::string& actuel) {
        vu = true;
        EXPECT_EQ(actuel, "C0805");
        Choisir(dlg->FLB, "R400");
        dlg->S = &m.S;
        dlg->BtnOK->click();
        return dlg->Choix();
    };
    m.SB10->click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(m.Edit[3]->text().toStdString(), "R400");
    // The modify dialog was never confirmed, so the symbol still has the footprint read from its
    // file.
    EXPECT_EQ(symbole.Champ[3].Text, "C0805") << "nothing reaches the symbol before OK";
}

// ---------------------------------------------------------------- whole sheet

TEST_F(TestPalette, CopierToutRemplitLeBlocPressePapierEtUneFeuilleVideRefuse)
{
    OuvrirActif("un_folio.dr5");
    // The clipboard block is shared by all windows and outlives them, so what an earlier test left
    // there is removed before counting.
    BlockPressePapier().FreeObjetPointe();
    // Key code 0 with a text sends the command as a character, the way the window receives its
    // letter shortcuts.
    Touche(0, "W", {100, 100});
    EXPECT_TRUE(BlockPressePapier().Valide);
    EXPECT_EQ(BlockPressePapier().ListS.Count(), 1);
    EXPECT_NE(BlockPressePapier().ListS.Items(0), fenetre->Sch().ListS.Items(0)) << "the block holds copies";

    OuvrirActif("alim_sur_fil.dr5");
    // Every kind of object is removed, since a single one left would give the sheet an extent and
    // make the copy valid.
    fenetre->Sch().ListS.FreeObjetPointe();
    fenetre->Sch().ListF.FreeObjetPointe();
    fenetre->Sch().ListJ.FreeObjetPointe();
    fenetre->Sch().ListLa.FreeObjetPointe();
    fenetre->Sch().ListT.FreeObjetPointe();
    fenetre->Sch().ListDst.FreeObjetPointe();
    fenetre->Sch().ListDat.FreeObjetPointe();
    fenetre->Sch().ListZt.FreeObjetPointe();
    fenetre->Sch().ListLo.FreeObjetPointe();
    fenetre->Sch().ListE.FreeObjetPointe();
    // The palette still lists the symbols just freed; filling it again from the empty sheet drops
    // those rows.
    palette->Init(&fenetre->Sch());
    Touche(0, "W", {100, 100});
    EXPECT_TRUE(StatutContient("Taille non valide"));
    EXPECT_EQ(BlockPressePapier().ListS.Count(), 1) << "the earlier copy stays";
    BlockPressePapier().FreeObjetPointe();
}

// ---------------------------------------------------------------- looks

void Comparer(QWidget& w, const std::string& nom)
{
    w.show();
    QApplication::processEvents();
    essai::ComparerImage(w.grab().toImage(), Donnees("references/" + nom), "schematic_editor");
}

TEST_F(TestNavigateur, Apparences)
{
    OuvrirActif("plusieurs_folios.dr5");
    // Two sheets are chosen so that the reference image includes the sheet numbers.
    palette->ChoisirFeuilles = [](TSetFolio& s) {
        s = TSetFolio{0, 2};
        return true;
    };
    palette->SB1->click();
    // A fixed selection keeps the highlighted row the same from run to run.
    palette->LB->setCurrentRow(0);
    Comparer(*palette, "palette_symboles.png");

    Choisir("logique");
    Comparer(*dlg, "dlg100_normal.png");
    dlg->Button5->click();
    Comparer(*dlg, "dlg100_reduit.png");
    dlg->hide();

    TSymbole* ci = nullptr;
    for (int i = 0; i < fenetre->Sch().ListS.Count(); ++i)
        if (fenetre->Sch().ListS.Symbole(i)->IsCI())
            ci = fenetre->Sch().ListS.Symbole(i);
    ASSERT_TRUE(ci);
    TDlg109 m(*ci);
    // One reference image per page, from dlg109_0.png to dlg109_3.png. A change in the order of
    // the pages breaks these comparisons too.
    for (int i = 0; i < 4; ++i) {
        m.Pages->setCurrentIndex(i);
        Comparer(m, "dlg109_" + std::to_string(i) + ".png");
    }
    m.hide();

    const std::string base = std::string(SUITE_TEST_DATA) + "/layout/import/";
    OptionDossier.PV_RepEmp1 = base + "riroreraz1/";
    OptionDossier.PV_RepEmp2 = base + "riroreraz2/";
    TDlg120 choix;
    // Both are set before Comparer shows the dialog, which then displays the assigned footprint.
    choix.S = ci;
    choix.Riroreraz = "DIP14";
    Comparer(choix, "dlg120.png");
}

} // namespace
} // namespace essai_dr
