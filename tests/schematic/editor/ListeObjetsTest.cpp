// The object list through the window's command: its tree, its text exports
// and the delete-by-number that follows the tree's numbering.
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include "Support.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial107.h"
#include "schematic/editor/Dial110.h"
#include "schematic/editor/Dial111.h"
#include "schematic/model/ConstructionReseau.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

// Fixture for tests that run on a real window. A test builds a schematic, opens it through Sauver,
// then lets Liste run the command and inspects the dialog from inside a callback. Dialogs go
// through the ExecuterDialogue hooks, so nothing waits for a user.
class ListeObjets : public TestFenetre {
protected:
    // The window gets the document read back from the file, not s itself. Pointers to objects must
    // therefore be taken from the returned window's Sch().
    TChild& Sauver(TSchema& s, const std::string& nom)
    {
        s.FileName = (env.home / nom).string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }

    // Runs 341; agir works on the shown list.
    void Liste(TChild& c, const std::function<void(TDlg107&)>& agir)
    {
        // Must be set before MenuListeC, which calls it. It holds agir by reference, so it is only
        // meant to run during this call; the next Liste replaces it.
        c.ExecuterDialogue = [&](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg107&>(d);
            // A fixed date, set before the list is built, keeps the text identical from run to
            // run, as the comparison with a reference file needs.
            dlg.Date = [] { return std::string("Date de création: 01/02/2026 à 10:20:30"); };
            dlg.AfficherListe();
            // show() returns at once, so agir can then click, type and grab on a visible dialog.
            dlg.show();
            agir(dlg);
            dlg.accept();
            return int(QDialog::Accepted);
        };
        c.MenuListeC();
    }

    // Saves through TDlg111 with the given choices; the file written.
    static std::string SauverTXT(TDlg107& d, bool detaillee, bool grouper)
    {
        // This hook belongs to the list dialog and answers the dialog it opens in turn. Each call
        // installs it again, so one test can export with different choices.
        d.ExecuterDialogue = [&](QDialog& sous) {
            auto& t = dynamic_cast<TDlg111&>(sous);
            (detaillee ? t.RB1 : t.RB2)->setChecked(true);
            t.CB1->setChecked(grouper);
            t.CB2->setChecked(false);
            return int(QDialog::Accepted);
        };
        d.SB2Click();
        // The export's name comes from the document's, vre_exemple.dr5 giving vre_exemple.txt. Two
        // exports in one test share that path, so the text is read back straight away.
        return Lire(EffacerExtension(d.Fichier) + ".txt");
    }
};

} // namespace

// The detailed export of a small schematic, checked line by line by hand:
// UTF-8, CRLF, one tab per level.
TEST_F(ListeObjets, ListeDetailleeDeReference)
{
    TChild& c = Ouvrir(Copie("vre_exemple.dr5"));
    std::string texte;
    Liste(c, [&](TDlg107& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Liste des objets / Feuille: 1. ");
        texte = SauverTXT(d, true, false);
        // The picture is only written for viewing; no check depends on it.
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg107.png");
    });
    // The temporary folder of the test, as the reference names it.
    for (size_t p; (p = texte.find(env.home.string() + "/")) != std::string::npos;)
        texte.replace(p, env.home.string().size() + 1, "<dossier>");
    const std::string reference = Donnees("liste_detaillee.txt");
    // In approval mode the reference is rewritten first, so the comparison below reads back what
    // was just written and cannot reveal a change. Binary mode keeps the CRLF as they are.
    if (essai::Approuver())
        std::ofstream(reference, std::ios::binary) << texte;
    EXPECT_EQ(texte, Lire(reference));
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Création du fichier: " + (env.home / "vre_exemple.txt").string());
    EXPECT_FALSE(c.Modifie());
}

TEST_F(ListeObjets, DocumentVide)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    TChild& c = Sauver(s, "vide.dr5");
    Liste(c, [](TDlg107& d) {
        std::vector<std::string> hauts;
        for (const TNoeud& n : d.Arbre.Enfants)
            hauts.push_back(n.Texte);
        // The first four headings are fixed here and the object kinds start at index 4, which is
        // why other tests read symbols at Enfants[4] and wires at Enfants[5].
        EXPECT_EQ(hauts, (std::vector<std::string>{"Fichier", "SCHEMA", "Transfert vers Plavirex", "FEUILLE: 1",
                                                   "SYMBOLE: 0", "FIl et BUS: 0", "JONCTION: 0", "LABEL: 0",
                                                   "ENTREE DE BUS: 0", "TEXTE: 0", "ZONE DE TEXTE: 0",
                                                   "DESSIN type DST: 0", "DESSIN type DAT: 0", "IMAGE: 0",
                                                   "Commande Hestrun: 0"}));
        EXPECT_EQ(d.TV->NombreHauts(), 15);
        // Eleven counts for the eleven kinds, the 15 headings less the first four; the empty
        // braces make all of them zero.
        EXPECT_EQ(d.Comptes(), (std::array<int32_t, 11>{}));
    });
}

// Two gates of U1 make one component with grouping, two symbols without.
TEST_F(ListeObjets, ListeDesSymbolesRegroupeLesPortes)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    for (int porte = 0; porte < 2; ++porte)
        reseau::Symbole(s, "U1", {{"1", {1000, porte * 2000}}, {"2", {2000, porte * 2000}}}, 0, "7400", "DIL14");
    reseau::Dipole(s, "R1", {5000, 5000}, 0, "10k");
    TChild& c = Sauver(s, "portes.dr5");
    Liste(c, [](TDlg107& d) {
        // The literal is cut before "e(s)" because a hexadecimal escape takes every hex digit that
        // follows, and e is one.
        EXPECT_EQ(SauverTXT(d, false, true), "Nom du fichier: PORTES.DR5\r\n"
                                             "Feuille(s) concern\xC3\xA9" "e(s): 1. \r\n"
                                             "\r\n"
                                             "Nombre de composant: 2\r\n"
                                             "\r\n"
                                             "0       U1         7400            DIL14           \r\n"
                                             "1       R1         10k             R0805           \r\n");
        const std::string sans = SauverTXT(d, false, false);
        EXPECT_NE(sans.find("Nombre de symbole: 3\r\n"), std::string::npos) << sans;
        // Ungrouped, the second gate takes number 1, which belonged to R1 in the grouped list.
        EXPECT_NE(sans.find("1       U1         7400"), std::string::npos) << sans;
    });
}

// Delete by number follows the tree's numbering over the chosen sheets; the
// object leaves the highlight lists and the document is marked.
TEST_F(ListeObjets, SupprimerSelonLaNumerotationDeLArbre)
{
    TSchema s;
    reseau::Feuilles(s, 2);
    // The second sheet's symbols go in first so that list position and tree number differ: A3 is
    // at position 5 but is number 3 on the first sheet. Using 3 as a position would delete A1.
    for (const char* nom : {"B1", "B2"})
        reseau::Dipole(s, nom, {1000, 1000}, 1);
    for (const char* nom : {"A0", "A1", "A2", "A3", "A4"})
        reseau::Dipole(s, nom, {1000, 1000}, 0);
    TChild& c = Sauver(s, "numeros.dr5");
    TSymbole* a3 = c.Sch().ListS.Symbole(5);
    ASSERT_EQ(a3->Champ[1].Text, "A3");
    c.LSymBrille.Add(a3);
    // The answer must be ready beforehand, since the confirmation is asked while the command runs.
    boite.reponses = {platform::ReponseMessage::Oui};
    Liste(c, [](TDlg107& d) {
        EXPECT_EQ(d.Arbre.Enfants[4].Enfants[3].Texte, "Symbole n° 3: A3, 10k");
        d.ExecuterDialogue = [](QDialog& sous) {
            auto& t = dynamic_cast<TDlg110&>(sous);
            // TabMax holds a count, not the last number: five symbols, so 4 is the highest
            // accepted.
            EXPECT_EQ(t.TabMax[1], 5);
            EXPECT_FALSE(t.RB[3]->isEnabled()) << "no junction";
            t.RB[1]->setChecked(true);
            t.SN1->E->setText("5");
            EXPECT_FALSE(t.SN1->ValeurValide(false)) << "numbers run from 0 to 4";
            t.SN1->SetValeurI(3);
            t.OKClick();
            // Returning the dialog's own result, rather than a fixed Accepted, means an OK that
            // did not close it would be seen as a cancel.
            return t.result();
        };
        d.SB1Click();
        // The tree is already up to date while the list is still open, down from five symbols to
        // four.
        EXPECT_EQ(d.Arbre.Enfants[4].Texte, "SYMBOLE: 4");
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Supprimer le symbole n° 3 ?");
    std::vector<std::string> restants;
    for (int i = 0; i < c.Sch().ListS.Count(); ++i)
        restants.push_back(c.Sch().ListS.Symbole(i)->Champ[1].Text);
    EXPECT_EQ(restants, (std::vector<std::string>{"B1", "B2", "A0", "A1", "A2", "A4"}));
    EXPECT_EQ(c.LSymBrille.Count(), 0);
    EXPECT_TRUE(c.Modifie());
}

TEST_F(ListeObjets, FeuillesChoisiesEtPointeurs)
{
    TSchema s;
    reseau::Feuilles(s, 2);
    reseau::Dipole(s, "R1", {1000, 1000}, 0);
    reseau::Fil(s, {0, 0}, {1000, 0}, 1);
    TChild& c = Sauver(s, "deux.dr5");
    Liste(c, [](TDlg107& d) {
        // Stands in for the sheet choice. Sheets count from 0 here and from 1 in the headings, so
        // {1} shows as "FEUILLE: 2" and leaves out R1, on sheet 0.
        d.ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{1};
            return true;
        };
        QTest::mouseClick(d.SB3, Qt::LeftButton);
        EXPECT_EQ(d.Arbre.Enfants[3].Texte, "FEUILLE: 2") << "every sheet is listed";
        EXPECT_EQ(d.Arbre.Enfants[4].Texte, "SYMBOLE: 0");
        EXPECT_EQ(d.Arbre.Enfants[5].Texte, "FIl et BUS: 1");
        QTest::mouseClick(d.Panel1, Qt::LeftButton);
        EXPECT_TRUE(d.windowTitle().endsWith(" avec pointeur"));
        // The search stops after the wire's number, so the test does not depend on the text that
        // follows.
        EXPECT_NE(d.Arbre.Enfants[5].Enfants[0].Texte.find("-->Fil,Bus  0: "), std::string::npos);
    });
}

// A symbol's lines are made when its line is opened, the detailed export the
// same before and after: the list of the document's bound holds one line per
// symbol, not thirty.
TEST_F(ListeObjets, LesLignesDUnSymboleSeFontALOuverture)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    for (const char* nom : {"R1", "R2", "R3"})
        reseau::Dipole(s, nom, {1000, 1000}, 0, "10k");
    TChild& c = Sauver(s, "ouverture.dr5");
    Liste(c, [](TDlg107& d) {
        // Kept by reference so that the checks after the opening see the lines added to the same
        // nodes.
        const TNoeud& symboles = d.Arbre.Enfants[4];
        ASSERT_EQ(symboles.Texte, "SYMBOLE: 3");
        for (const TNoeud& n : symboles.Enfants)
            EXPECT_TRUE(n.Enfants.empty() && n.AEnfants()) << n.Texte;
        // The export contains R2's lines although its node is still empty, so it does not rely on
        // what has been opened.
        const std::string avant = SauverTXT(d, true, false);
        EXPECT_NE(avant.find("\tSymbole n° 1: R2, 10k\r\n\t\tOrigine: "), std::string::npos) << avant;

        // Opened from the keyboard, as a user would.
        d.TV->expand(d.TV->Ligne({4}));
        // A path gives the row at each level: heading 4, then its second symbol, R2. The heading
        // is expanded first so that this row is visible to the keyboard.
        d.TV->setCurrentIndex(d.TV->Ligne({4, 1}));
        d.TV->setFocus();
        QTest::keyClick(d.TV, Qt::Key_Right);
        EXPECT_TRUE(d.TV->isExpanded(d.TV->Ligne({4, 1})));
        // rfind from position 0 can only match at the start, so this checks that the line begins
        // with "Origine: ".
        EXPECT_EQ(d.TV->Texte({4, 1, 0}).rfind("Origine: ", 0), 0u) << d.TV->Texte({4, 1, 0});
        EXPECT_FALSE(symboles.Enfants[1].Enfants.empty());
        EXPECT_TRUE(symboles.Enfants[0].Enfants.empty()) << "only the opened symbol's lines are made";
        EXPECT_EQ(SauverTXT(d, true, false), avant);
    });
}
