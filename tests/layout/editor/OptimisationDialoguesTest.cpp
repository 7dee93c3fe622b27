// The whole-layout dialogs of the Optimisation menu through their commands,
// on a small board: track widths, drill holes, the object list with its
// deletion and list file, the table of all components, and the layout
// operations; then their pictures, kept as reference images.
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QPushButton>

#include "EditionCarte.h"
#include "foundation/Journal.h"
#include "layout/editor/Dial107.h"
#include "layout/editor/Dial110.h"
#include "layout/editor/Dial111.h"
#include "layout/editor/Dial117.h"
#include "layout/editor/Dial123.h"
#include "layout/editor/Dial124.h"
#include "layout/editor/Dial132.h"
#include "layout/model/widgets/Dlg121.h"
#include "primitives/widgets/Dial_police.h"
#include "layout/model/Bordure.h"
#include "layout/model/LogoPV.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "platform/Codec1252.h"
#include "platform/StringList.h"
#include "primitives/widgets/CAOGrid.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"

namespace {

using namespace petite;
using platform::ReponseMessage;

constexpr TPoint V1{4064, 3556};

// R1, a one-pad via V1, R2 and J1 in that order; a copper track from R1 to
// J1, a component-side track from R2; a text, the four borders of a board
// and two pictures.
std::unique_ptr<TTypon> Plaque()
{
    auto t = std::make_unique<TTypon>();
    // The insertion order fixes the indices the tests rely on: R1 is 0, V1 is 1, R2 is 2 and J1 is
    // 3, with 2 + 1 + 2 + 2 = 7 pads. Adding a component elsewhere than at the end would shift
    // them.
    TComposant* r1 = Piece(*t, "R1", {R1_1, R1_2});
    TComposant* v1 = Piece(*t, "V1", {V1});
    TComposant* r2 = Piece(*t, "R2", {R2_1, R2_2});
    TComposant* j1 = Piece(*t, "J1", {J1_1, J1_2});
    // R1 and R2 share a value but not a component file, so grouping by value joins them and
    // grouping by type keeps them apart.
    r1->Champ(2).Text = "10k";
    r2->Champ(2).Text = "10k";
    j1->Champ(2).Text = "CONN";
    // This mark makes V1 count as a crossing, and it is what the lists that leave vias out go by.
    v1->Divers.Special = sTraver;
    r1->Divers.NomFichier = "res.cps";
    r2->Divers.NomFichier = "res2.cps";
    j1->Divers.NomFichier = "conn.cps";
    v1->Divers.NomFichier = "via.cps";
    // Field 4 is filled for R1 alone, which is why the file column of the component list shows a
    // name on its row and blanks on the others.
    r1->Champ(4).Text = "res.cps";
    // The two tracks differ in side and in width, 50 on copper and 60 on the component side, so a
    // test can tell which one a command touched.
    t->LSeg.Add(new TSegment(R1_2, J1_1, 0, 1, fCu, 50));
    t->LSeg.Add(new TSegment(R2_2, {5080, 4064}, 0, 2, fCo, 60));
    auto* x = new TTexteT();
    x->Text = "Essai";
    x->Pos = {2540, 5080};
    t->LTexte.Add(x);
    // The sides are 6350 - 1270 = 5080 units long, which the information box reports as 5.08 cm.
    CreerRectangleBordure({1270, 1270}, {6350, 6350}, t->LBor);
    for (int i = 0; i < 2; ++i) {
        auto* l = new TLogoPV();
        l->Pos = {2000 + 500 * i, 5500};
        l->L = 300;
        l->H = 200;
        t->LLogo.Add(l);
    }
    return t;
}

// Runs menu commands whose modal dialogs are answered by a handler instead of a user. Repondre
// answers the dialog class under test, autre the dialogs it opens in turn, boite the message
// boxes, and the recorder keeps the journal lines.
class Optimisation : public Edition {
protected:
    Optimisation() { DefinirJournal(&journal); }
    // Detaches the recorder before the member itself is destroyed, so the global journal is not
    // left pointing at it.
    ~Optimisation() override { DefinirJournal(nullptr); }

    TChild& Ouvrir()
    {
        TChild& w = Carte(Plaque(), "plaque.pv5");
        // Drops what opening the board may have written, so the lines read later come from the
        // command under test.
        journal.Lignes.clear();
        return w;
    }
    // The window's next modal dialog of that class is set by remplir, which
    // gives the result (a click on a button of it, as the user's).
    template <class D>
    void Repondre(std::function<void(D&)> remplir)
    {
        // The handler stays in place until the next Repondre, so a command run twice gets the same
        // answer twice. It reads autre at the time of the call, which lets a test set it before or
        // after. The result is whatever the clicked button left in the dialog: a refused OK
        // therefore still gives Rejected.
        fenetre->ExecuterDialogue = [this, remplir](QDialog& q) {
            if (auto* d = dynamic_cast<D*>(&q)) {
                remplir(*d);
                return q.result();
            }
            return autre ? autre(q) : int(QDialog::Rejected);
        };
    }
    // Clicks a button of the dialog found by name.
    static void Cliquer(QWidget& d, const char* nom)
    {
        auto* b = d.findChild<QAbstractButton*>(nom);
        // ASSERT leaves this helper and not the test that called it, so after a missing button the
        // caller goes on with the failure recorded.
        ASSERT_NE(b, nullptr) << nom;
        b->click();
    }
    std::vector<std::string> Journal() const
    {
        std::vector<std::string> r;
        for (const auto& l : journal.Lignes)
            r.push_back(l.Texte);
        return r;
    }
    // The file as read back, the temporary home's path replaced by "HOME".
    std::string LireSansHome(const std::string& chemin)
    {
        std::string s = essai::Lire(chemin);
        const std::string home = env.home.string();
        // Searches again from the start after each replacement and stops when the path no longer
        // occurs. This needs a home path that is not empty and does not occur inside the text
        // "HOME".
        for (size_t p; (p = s.find(home)) != std::string::npos;)
            s.replace(p, home.size(), "HOME");
        return s;
    }
    void ComparerFichier(const std::string& obtenu, const std::string& nom)
    {
        const std::string chemin = essai::Donnees("outils/" + nom);
        // In approval mode the text obtained becomes the new reference and nothing is compared.
        if (essai::Approuver()) {
            std::ofstream(chemin, std::ios::binary) << obtenu;
            return;
        }
        EXPECT_EQ(obtenu, essai::Lire(chemin)) << nom;
    }

    std::function<int(QDialog&)> autre;
    TJournalEnregistreur journal;
};

// ---------------------------------------------------------------- widths and holes

TEST_F(Optimisation, LargeurDesPistesCoteCuivreSeulementApresLaQuestion)
{
    TChild& w = Ouvrir();
    Option.dem9 = 10; // 1.2 mm is selected at show
    Repondre<TDlg132>([](TDlg132& d) {
        EXPECT_EQ(d.CBL->count(), 24);
        EXPECT_EQ(d.CBL->currentText().toStdString(), "1.2 mm");
        EXPECT_EQ(d.CBL->itemText(0).toStdString(), "0.2 mm");
        // Entry 0 is 0.2 mm, entry 8 is 1.0 mm and entry 10 is 1.2 mm, a step of 0.1 mm over this
        // range. Entry 8 is picked because it differs from the preselected one, so the question
        // proves that the choice was read.
        d.CBL->setCurrentIndex(8);
        EXPECT_TRUE(d.RB1->isChecked());
        Cliquer(d, "BitBtn1");
    });
    boite.reponses = {ReponseMessage::Non};
    w.MenuLargeurPistes();
    EXPECT_EQ(boite.Textes(),
              std::vector<std::string>{"Mettre les pistes côté cuivre à la largeur sélectionnée: 1.0 mm ?"});
    EXPECT_EQ(Seg(0)->Largeur, 50);
    EXPECT_FALSE(w.Modifie());

    // The handler from above still applies and picks 1.0 mm again; only the answer to the question
    // changes. Widths are held in hundredths of a millimetre, so 1.0 mm becomes 100.
    boite.reponses = {ReponseMessage::Oui};
    w.MenuLargeurPistes();
    EXPECT_EQ(Seg(0)->Largeur, 100);
    EXPECT_EQ(Seg(1)->Largeur, 60); // component side keeps its width
    EXPECT_TRUE(w.Modifie());

    struct Cas {
        // A pointer to member lets each case name the radio button to tick before any dialog
        // exists.
        QRadioButton* TDlg132::*bouton;
        const char* question;
        int32_t cuivre, composant;
    };
    // The cases run one after the other on the same board. The first expects copper still at 100
    // from the step above while the component side goes to 20; the second then brings copper to 20
    // as well.
    for (Cas c : {Cas{&TDlg132::RB2, "Mettre les pistes côté composants à la largeur sélectionnée: 0.2 mm ?", 100, 20},
                  Cas{&TDlg132::RB3, "Mettre TOUTES les pistes à la largeur sélectionnée: 0.2 mm ?", 20, 20}}) {
        // Emptied for each case, so the comparison below sees this case's question alone.
        boite.messages.clear();
        Repondre<TDlg132>([c](TDlg132& d) {
            d.CBL->setCurrentIndex(0);
            (d.*c.bouton)->setChecked(true);
            Cliquer(d, "BitBtn1");
        });
        boite.reponses = {ReponseMessage::Oui};
        w.MenuLargeurPistes();
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.question});
        EXPECT_EQ(Seg(0)->Largeur, c.cuivre);
        EXPECT_EQ(Seg(1)->Largeur, c.composant);
    }
}

TEST_F(Optimisation, TrouDePercageUnifieEtAvertissement)
{
    TChild& w = Ouvrir();
    std::string memo;
    Repondre<TDlg123>([&](TDlg123& d) {
        memo = d.Memo->toPlainText().toStdString();
        // Unticked, OK changes nothing and leaves the layout unmarked.
        Cliquer(d, "OK");
    });
    w.MenuTrouPercage();
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(memo.rfind("Actuellement: ", 0), 0u) << memo;
    // Seven holes are the pads of the four components: 2 + 1 + 2 + 2.
    EXPECT_NE(memo.find("Forme: Ronde\n7 trou(s) de 0.8 mm"), std::string::npos) << memo;
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(journal.Lignes.empty());

    Repondre<TDlg123>([&](TDlg123& d) {
        EXPECT_FALSE(d.SN1->isEnabled());
        d.CB1->click();
        EXPECT_TRUE(d.SN1->isEnabled());
        d.CBox1->setCurrentIndex(0);
        // 3 mm is stored as 300, and a round hole has the same value in both directions, hence the
        // {300, 300, fRonde} expected on the pads below.
        d.SN1->SetValeurR(3);
        Cliquer(d, "OK");
    });
    w.MenuTrouPercage();
    EXPECT_TRUE(w.Modifie());
    // Every pad is 1.8 mm: each one is listed, and the 3 mm hole kept.
    const auto l = Journal();
    // The seven pads and the warning above them already make eight lines; a shorter journal would
    // also make the indexed reads below invalid.
    ASSERT_GE(l.size(), 8u);
    const auto avert = std::find(l.begin(), l.end(), "Avertissement: Trou de perçage > Taille: ");
    ASSERT_NE(avert, l.end());
    // Comparing from the warning to the end checks three things at once: each pad is named, they
    // come in component then pad order, and nothing is written after them.
    EXPECT_EQ(std::vector<std::string>(avert + 1, l.end()),
              (std::vector<std::string>{"Pastille 1 de R1", "Pastille 2 de R1", "Pastille 1 de V1", "Pastille 1 de R2",
                                        "Pastille 2 de R2", "Pastille 1 de J1", "Pastille 2 de J1"}));
    EXPECT_EQ(l[0], "PLAVIREX");
    EXPECT_EQ(l[1], "Diamètre des trous de perçage");
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        for (int j = 0; j < Doc().LCom.GetComposant(i)->LPa.Count(); ++j)
            EXPECT_EQ(Doc().LCom.GetComposant(i)->GetPastille(j)->DimTP, (TDimPastille{300, 300, fRonde}));

    // An oval hole needs a valid height too: the dialog stays open.
    Repondre<TDlg123>([&](TDlg123& d) {
        // click() toggles, so a box that is already ticked must be left alone or it would be
        // switched off.
        if (!d.CB1->isChecked())
            d.CB1->click();
        // This shape brings up the second entry, SN2. The text is typed into its inner line edit,
        // since the entry's own setter takes a number and could not hold "abc".
        d.CBox1->setCurrentIndex(4);
        EXPECT_FALSE(d.SN2->isHidden());
        d.SN2->findChild<QLineEdit*>()->setText("abc");
        Cliquer(d, "OK");
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    boite.messages.clear();
    w.MenuTrouPercage();
    EXPECT_FALSE(boite.messages.empty()); // the entry's own message
    // The refused dialog must leave the pads with the round hole set just before.
    EXPECT_EQ(Doc().LCom.GetComposant(0)->GetPastille(0)->DimTP.Forme, fRonde);
}

// ---------------------------------------------------------------- object list

TEST_F(Optimisation, ListeDesObjetsTexteDetailleEtPointeurs)
{
    TChild& w = Ouvrir();
    std::string titre;
    // Answers the options dialog opened by SB2. With CB2 unticked the command announces the
    // created file in a message, and that message is checked below.
    autre = [&](QDialog& q) {
        if (auto* d = dynamic_cast<TDlg111*>(&q)) {
            d->RB1->setChecked(true);
            EXPECT_FALSE(d->CB1->isEnabled());
            d->CB2->setChecked(false);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    Repondre<TDlg107>([&](TDlg107& d) {
        // A fixed date keeps the written file equal to its reference from one run to the next.
        d.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
        d.AfficherListe();
        EXPECT_EQ(d.windowTitle().toStdString(), "Liste des composants");
        EXPECT_EQ(d.TV->NombreHauts(), 10);
        // The file is written before the switch to pointer mode, whose lines carry addresses that
        // differ between runs.
        d.SB2->click();
        // The pointer mode: each segment line starts with its address.
        d.Panel->click();
        titre = d.windowTitle().toStdString();
        EXPECT_EQ(d.TV->Texte({4}), "SEGMENT: 2");
        EXPECT_NE(d.TV->Texte({4, 0}).find(" ---> Segment 0: "), std::string::npos);
    });
    w.MenuListeObjet();
    EXPECT_EQ(titre, "Liste des composants avec pointeur");
    const std::string chemin = (env.home / "plaque.txt").string();
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Création du fichier: " + chemin});
    std::string texte = LireSansHome(chemin);
    // The version that wrote the layout is the program's, whatever its number.
    const std::string v = "Circuit cr\xC3\xA9\xC3\xA9 avec la version:  ";
    const size_t p = texte.find(v);
    ASSERT_NE(p, std::string::npos);
    // Replaces what stands between the label and the end of its line: the start is p + v.size(),
    // and the length is the distance from p to the next line break less the label. Both count
    // bytes, so the accented letters in the label do no harm.
    texte.replace(p + v.size(), texte.find("\r\n", p) - p - v.size(), "VERSION");
    ComparerFichier(texte, "liste_objets.txt");
    EXPECT_FALSE(w.Modifie());
}

TEST_F(Optimisation, ListeDesComposantsNumeroteSansTrou)
{
    TChild& w = Ouvrir();
    Doc().Div->Feuille->Titre.Text = "Plaque";
    struct Cas {
        bool sansPastilles, avecFichier;
        std::vector<std::string> corps;
    };
    // In the first case the via is left out and the rows are still numbered 0, 1, 2, although R2
    // and J1 are components 2 and 3. In the second the via takes row 1 with blank columns. The
    // trailing blanks belong to the expected text.
    for (const Cas& c : {Cas{true, false,
                             {"0     R1              10k                  ", "1     R2              10k                  ",
                              "2     J1              CONN                 "}},
                         Cas{false, true,
                             {"0     R1              10k                  res.cps              ",
                              "1     V1                                                        ",
                              "2     R2              10k                                       ",
                              "3     J1              CONN                                      "}}}) {
        autre = [&](QDialog& q) {
            // The cast to a reference throws if another kind of dialog turns up, so an unexpected
            // one cannot be answered by mistake.
            auto& d = dynamic_cast<TDlg111&>(q);
            (c.sansPastilles ? d.RB3 : d.RB2)->setChecked(true);
            d.CB1->setChecked(c.avecFichier);
            d.CB2->setChecked(true);
            return int(QDialog::Accepted);
        };
        std::string ouvert;
        Repondre<TDlg107>([&](TDlg107& d) {
            d.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
            // Takes the place of the editor launch and keeps the path it was given.
            d.Editer = [&](const std::string& f) { ouvert = f; };
            d.SB2->click();
        });
        w.MenuListeObjet();
        const std::string chemin = (env.home / "plaque.txt").string();
        EXPECT_EQ(ouvert, chemin); // ticked: the editor, no message
        // The count in the heading is that of the rows listed, 3 without the via and 4 with it.
        // The literal is cut after \xA9 because a hexadecimal escape takes in every hex digit that
        // follows, and the "a" of "ation" is one.
        std::string attendu = "PLAVIREX\r\nListe des composants\r\n" + chemin + "\r\nNombre de composant: " +
                              std::to_string(c.corps.size()) + "\r\nDate de cr\xC3\xA9" +
                              "ation: 01/02/2026 10:20:30\r\nTitre du typon: Plaque\r\n\r\n\r\n";
        for (const std::string& l : c.corps)
            attendu += l + "\r\n";
        EXPECT_EQ(essai::Lire(chemin), attendu);
    }
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Optimisation, SuppressionParNumero)
{
    TChild& w = Ouvrir();
    // Highlights the very segment that is deleted later, so the deletion has to take it out of
    // this list too; otherwise the list would keep a pointer to a freed object.
    w.BrilleSegment.Add(Seg(1));
    // "Image" is held to the picture count - 1, whatever the borders.
    int etape = 0;
    // The same handler serves two openings of the number dialog, and etape tells them apart: first
    // the picture, then the segment.
    autre = [&](QDialog& q) {
        auto& d = dynamic_cast<TDlg110&>(q);
        if (etape++ == 0) {
            EXPECT_FALSE(d.SN1->isEnabled());
            EXPECT_TRUE(d.RB[6]->isEnabled());
            d.RB[6]->setChecked(true);
            EXPECT_EQ(d.SN1->Max(), 1);
            // 3 lies above the maximum of 1, and typing it as text gets past any limit the setter
            // may apply.
            d.SN1->findChild<QLineEdit*>()->setText("3");
            Cliquer(d, "BitBtn1");
            EXPECT_EQ(d.result(), QDialog::Rejected); // out of range: stays open
            d.SN1->SetValeurI(0);
            Cliquer(d, "BitBtn1");
            return d.result();
        }
        d.RB[1]->setChecked(true);
        d.SN1->SetValeurI(1);
        Cliquer(d, "BitBtn1");
        return d.result();
    };
    Repondre<TDlg107>([&](TDlg107& d) {
        d.AfficherListe();
        d.SB1->click(); // the picture, answered No
        EXPECT_EQ(d.Zoduv.LLogo.Count(), 2);
        d.SB1->click(); // the component-side segment, Yes
        EXPECT_EQ(d.TV->Texte({4}), "SEGMENT: 1");
    });
    // Consumed in this order: Ok closes the message about the value out of range, Non keeps
    // picture 0 and Oui deletes segment 1.
    boite.reponses = {ReponseMessage::Ok, ReponseMessage::Non, ReponseMessage::Oui};
    w.MenuListeObjet();
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0].rfind("La valeur \"Supprimer l'élément n°\"", 0), 0u); // the entry's own message
    // The first message comes from the entry and is matched by its beginning only, so the two
    // questions are compared apart from it.
    EXPECT_EQ(std::vector<std::string>(textes.begin() + 1, textes.end()),
              (std::vector<std::string>{"Supprimer l'image n° 0?", "Supprimer le segment n° 1?"}));
    EXPECT_EQ(NbSegments(), 1);
    EXPECT_EQ(w.BrilleSegment.Count(), 0);
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(cadre.palettes, 1);

    // A kind without objects cannot be chosen.
    Doc().LLogo.FreeObjetPointe();
    etape = 0;
    autre = [&](QDialog& q) {
        auto& d = dynamic_cast<TDlg110&>(q);
        EXPECT_FALSE(d.RB[6]->isEnabled());
        EXPECT_FALSE(d.RB[6]->isChecked());
        EXPECT_TRUE(d.RB[0]->isEnabled());
        return int(QDialog::Rejected);
    };
    Repondre<TDlg107>([](TDlg107& d) { d.SB1->click(); });
    w.MenuListeObjet();
}

// ---------------------------------------------------------------- all components

TEST_F(Optimisation, TableDeTousLesComposants)
{
    TChild& w = Ouvrir();
    // Prices are held in hundredths: 125 shows as 1.25, and 2.5 typed in the table comes back as
    // 250.
    Doc().LCom.GetComposant(0)->Divers.Prix = 125;
    std::vector<std::string> lignes;
    Repondre<TDlg117>([&](TDlg117& d) {
        d.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
        TCAOGrid& g = *d.ST;
        // One heading row and four components, so grid row n is component n - 1: row 1 is R1 and
        // row 3 is R2.
        ASSERT_EQ(g.RowCount(), 5);
        EXPECT_EQ(g.Cells(0, 1), "R1");
        EXPECT_EQ(g.Cells(6, 1), "1.25");
        EXPECT_TRUE(g.GetBoolCells(1, 1));
        g.SetCells(2, 1, "R10");
        g.SetBoolCells(3, 1, false);
        // Not a number: the price read back is 0 and the 125 set above is lost.
        g.SetCells(6, 1, "abc");
        g.SetCells(6, 3, "2.5");
        g.SetCells(5, 3, "résistance");
        // The list page: the edits reach the components first.
        d.JPP->setCurrentIndex(1);
        // Column 0 still shows the old name after the switch, although column 2 was edited and R1
        // is already R10 in the layout.
        EXPECT_EQ(g.Cells(0, 1), "R1");
        for (const TLigneRiche& l : d.Lignes)
            lignes.push_back(l.Texte);
        Cliquer(d, "BitBtn2");
    });
    w.MenuEditerTousComposants();
    const TComposant& r1 = *Doc().LCom.GetComposant(0);
    EXPECT_EQ(r1.Champ(1).Text, "R10");
    EXPECT_FALSE(r1.Champ(2).Visible);
    EXPECT_EQ(r1.Divers.Prix, 0);
    EXPECT_EQ(Doc().LCom.GetComposant(2)->Divers.Prix, 250);
    EXPECT_EQ(Doc().LCom.GetComposant(2)->Divers.NomType, "résistance");
    // Written by the page switch, then cancelled: kept, and the layout marked.
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(cadre.palettes, 1);
    // Names sort as text, so R10 comes before R2. The type shown is the component file without its
    // extension, "res" for "res.cps", and the via does not appear.
    EXPECT_EQ(lignes, (std::vector<std::string>{"PLAVIREX", "Liste des composants",
                                                "Date de création: 01/02/2026 10:20:30", "", "Fichier:",
                                                Doc().NomFichier, "", "", "J1\t\t1 x conn", "", "R10\t\t1 x res",
                                                "R2\t\t1 x res2"}));
}

TEST_F(Optimisation, ListeRegroupeeCopieEtSauvegardes)
{
    Ouvrir();
    // Built directly rather than through the menu, so the test can click, rebuild and save several
    // times without a modal loop.
    TDlg117 d(Doc());
    d.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
    auto groupes = [&] {
        d.AfficherListe();
        std::vector<std::string> r;
        // The first seven lines are the heading: program, title, date, a blank, "Fichier:", the
        // path and another blank. The groups start at index 7.
        for (size_t i = 7; i < d.Lignes.size(); ++i)
            r.push_back(d.Lignes[i].Texte);
        return r;
    };
    d.CB1->setChecked(false);
    d.CB2->setChecked(false);
    EXPECT_EQ(groupes(), (std::vector<std::string>{"J1: 1 x conn", "R1: 1 x res", "R2: 1 x res2"}));
    // Grouping goes by value from here on: R1 and R2 both hold 10k and merge into "R1, R2: 2 x
    // 10k", where the type kept them on two lines.
    d.RB1->click();
    EXPECT_EQ(groupes(), (std::vector<std::string>{"J1: 1 x CONN", "R1, R2: 2 x 10k"}));
    d.CB3->click(); // the via comes back, in name order
    // Puts a blank line before each group, which is why the expected list alternates with empty
    // strings.
    d.CB2->click();
    EXPECT_EQ(groupes(), (std::vector<std::string>{"", "J1: 1 x CONN", "", "R1, R2: 2 x 10k", "", "V1: 1 x "}));
    // Copies the lines as they now stand; the clipboard and the text file are both checked against
    // this copy.
    const std::vector<std::string> texte = [&] {
        std::vector<std::string> r;
        for (const TLigneRiche& l : d.Lignes)
            r.push_back(l.Texte);
        return r;
    }();
    EXPECT_EQ(d.Lignes[5].Couleur, CouleurJournalBleu);
    EXPECT_TRUE(d.Lignes[5].Gras);
    EXPECT_EQ(d.RE->toPlainText().toStdString().find("PLAVIREX\nListe des composants\n"), 0u);

    d.BitBtn4->click();
    QString attendu;
    // Each line ends with a lone carriage return on the clipboard, the last one included, whereas
    // the text file uses CR LF.
    for (const std::string& l : texte)
        attendu += QString::fromStdString(l) + '\r';
    EXPECT_EQ(QApplication::clipboard()->text(), attendu);

    // The two saves, and a target that cannot be written.
    const std::string txt = (env.home / "liste.txt").string(), rtf = (env.home / "liste.rtf").string();
    std::vector<std::string> filtres;
    std::string cible = txt;
    // Stands in for the file chooser and notes the filter and the proposed name. It captures cible
    // by reference, so changing that variable redirects the next save.
    d.ChoisirFichier = [&](const std::string& filtre, const std::string& propose) {
        filtres.push_back(filtre + "|" + propose);
        return cible;
    };
    EXPECT_TRUE(d.Sauver(false));
    std::string attenduTxt;
    for (const std::string& l : texte)
        attenduTxt += l + "\r\n"; // UTF-8: a person's editor shows it as it stands
    EXPECT_EQ(essai::Lire(txt), attenduTxt);
    cible = rtf;
    EXPECT_TRUE(d.Sauver(true));
    EXPECT_EQ(essai::Lire(rtf), TexteRTF(d.Lignes));
    // Two entries, one for each save so far: the proposed name is that of the layout with its
    // extension changed to the format's.
    EXPECT_EQ(filtres, (std::vector<std::string>{"Fichier texte TXT (*.txt)|" + (env.home / "plaque.txt").string(),
                                                 "Fichier formaté RTF (*.rtf)|" + (env.home / "plaque.rtf").string()}));
    // The folder "absent" is never created, so the file cannot be opened. Sauver must then return
    // false and name the path in a single message.
    cible = (env.home / "absent" / "liste.rtf").string();
    EXPECT_FALSE(d.Sauver(true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Erreur lors de l'écriture du fichier\r" + cible});
}

// The list's rich-text file as a word processor reads it: LibreOffice Writer
// converts it to plain text with the list's lines, and to HTML with the
// file's title and path in bold blue.
TEST_F(Optimisation, ListeRtfLueParLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (Debian package libreoffice-writer, in scripts/packages.txt): "
                        "the RTF file was not read by a word processor";
    Ouvrir();
    TDlg117 d(Doc());
    d.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
    d.CB2->setChecked(true);
    d.AfficherListe();
    const QString dossier = QString::fromStdString((env.home / "lo").string());
    QDir().mkpath(dossier);
    const std::string rtf = (env.home / "lo" / "liste.rtf").string();
    d.ChoisirFichier = [&](const std::string&, const std::string&) { return rtf; };
    ASSERT_TRUE(d.Sauver(true));
    // Runs one conversion to the end, allowing up to three minutes, and returns the error output
    // so that a failed comparison can show it. The result lands in the same folder under the name
    // of the RTF file with the new extension.
    auto convertir = [&](const QString& filtre) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", dossier); // a profile of its own, thrown away afterwards
        p.setProcessEnvironment(e);
        p.start(soffice, {"--headless", "--convert-to", filtre, "--outdir", dossier, QString::fromStdString(rtf)});
        EXPECT_TRUE(p.waitForFinished(180000));
        return p.readAllStandardError().toStdString();
    };

    const std::string erreurs = convertir("txt:Text (encoded):UTF8");
    std::string texte = essai::Lire((env.home / "lo" / "liste.txt").string());
    // The converter may put a UTF-8 byte order mark first; its three bytes would make the first
    // line differ.
    if (texte.starts_with("\xEF\xBB\xBF"))
        texte = texte.substr(3);
    platform::TStringList lu;
    lu.SetText(texte);
    std::vector<std::string> attendu;
    for (const TLigneRiche& l : d.Lignes)
        attendu.push_back(l.Texte);
    // More lines than the heading alone has, so the comparison covers some components too.
    ASSERT_GT(attendu.size(), 8u);
    EXPECT_EQ(lu.Lignes(), attendu) << erreurs;

    convertir("html:HTML (StarWriter)");
    // Each line is a paragraph; its text with the tags taken out finds it.
    const QString html = QString::fromUtf8(essai::Lire((env.home / "lo" / "liste.html").string())).simplified();
    // Cuts the page at each "<p", skips the rest of that opening tag, removes the inner tags and
    // compares what is left with the escaped line. It returns the piece with its tags, so colour
    // and bold can be looked for, or an empty string when no paragraph matches.
    auto paragraphe = [&](const std::string& ligne) {
        for (const QString& p : html.split("<p", Qt::SkipEmptyParts)) {
            QString t = p.mid(p.indexOf('>') + 1);
            t.remove(QRegularExpression("<[^>]*>"));
            if (t.trimmed() == QString::fromStdString(ligne).toHtmlEscaped()) return p;
        }
        return QString();
    };
    for (const std::string& ligne : {std::string("Fichier:"), Doc().NomFichier}) {
        const QString p = paragraphe(ligne);
        EXPECT_TRUE(p.contains("color=\"#0000ff\"", Qt::CaseInsensitive)) << ligne << "\n" << html.toStdString();
        EXPECT_TRUE(p.contains("<b>" + QString::fromStdString(ligne).toHtmlEscaped() + "</b>")) << ligne;
    }
    const QString titre = paragraphe("PLAVIREX");
    // An empty paragraph would pass both negative checks below, so it has to be ruled out first.
    ASSERT_FALSE(titre.isEmpty());
    EXPECT_FALSE(titre.contains("#0000ff", Qt::CaseInsensitive));
    EXPECT_FALSE(titre.contains("<b>"));
}

TEST_F(Optimisation, AucunComposantAEditer)
{
    TChild& w = Carte(std::make_unique<TTypon>(), "vide.pv5");
    bool ouvert = false;
    // Only notes that the dialog came up: on an empty layout the command must stop at its message
    // before that.
    Repondre<TDlg117>([&](TDlg117&) { ouvert = true; });
    w.MenuEditerTousComposants();
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Aucun composant à éditer"});
}

// ---------------------------------------------------------------- modify layout

TEST_F(Optimisation, ModifierLeTyponQuestionEtFaces)
{
    TChild& w = Ouvrir();
    std::string question;
    Repondre<TDlg124>([&](TDlg124& d) {
        d.CB1->setChecked(true);
        d.CB10->setChecked(true);
        d.CB12->setChecked(true);
        // Taken from the dialog before OK, then compared with the message box, so the text built
        // and the text shown must agree.
        question = d.TexteQuestion();
        Cliquer(d, "BitBtn1");
    });
    boite.reponses = {ReponseMessage::Non};
    w.MenuModifierTypon();
    EXPECT_EQ(question, "Le typon va subir les opérations demandées:\r\r"
                        " - Retournement horizontal, par rapport à l'origine\r"
                        " - Effacer le côté cuivre ( piste + plan de masse )\r"
                        " - Copier le côté cuivre sur le côté composant\r"
                        "\r\rPoursuivre  ?");
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{question});
    // After No the board still has its two tracks, which the next step starts from.
    EXPECT_EQ(NbSegments(), 2);
    EXPECT_FALSE(w.Modifie());

    // Copper deleted, then the (now empty) copper side copied: nothing reaches
    // the component side.
    Repondre<TDlg124>([&](TDlg124& d) {
        // Set explicitly, so that this step does not depend on how the box starts.
        d.CB1->setChecked(false);
        d.CB10->setChecked(true);
        d.CB12->setChecked(true);
        Cliquer(d, "BitBtn1");
    });
    boite.reponses = {ReponseMessage::Oui};
    w.MenuModifierTypon();
    // Deletion has to come before the copy: two tracks less the copper one leave one, and copying
    // an empty side adds none. In the other order the copper track would survive as a copy and two
    // would remain.
    ASSERT_EQ(NbSegments(), 1);
    EXPECT_EQ(Seg(0)->Face, fCo);
    EXPECT_EQ(Seg(0)->Largeur, 60);
    EXPECT_TRUE(w.Modifie());

    // Nothing checked: closes without a question.
    boite.messages.clear();
    Repondre<TDlg124>([&](TDlg124& d) {
        // Unticks them one by one whatever their starting state, since a single box left on would
        // bring up the question.
        for (QCheckBox* c : d.findChildren<QCheckBox*>())
            c->setChecked(false);
        Cliquer(d, "BitBtn1");
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    w.MenuModifierTypon();
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Optimisation, ModifierLeTyponMiroirAutourDeLOrigine)
{
    TChild& w = Ouvrir();
    Doc().Div->Origine = {2540, 2540};
    Repondre<TDlg124>([&](TDlg124& d) {
        d.CB1->setChecked(true);
        Cliquer(d, "BitBtn1");
    });
    boite.reponses = {ReponseMessage::Oui};
    w.MenuModifierTypon();
    // The mirror changes x around the origin and keeps y: 2540 - (3556 - 2540) = 1524 for the
    // track's start, and 2540 - (5080 - 2540) = 0 for the first pad of J1.
    EXPECT_EQ(Seg(0)->A1, (TPoint{2540 - (3556 - 2540), 2540}));
    EXPECT_EQ(Doc().LCom.GetComposant(3)->GetPastille(0)->Pos, (TPoint{2540 - (5080 - 2540), 2540}));
}

TEST_F(Optimisation, SauverLesRirorerazs)
{
    TChild& w = Ouvrir();
    TComposant* v1 = Doc().LCom.GetComposant(1);
    // Three awkward names for the saves below: an empty one for the via, one holding a path
    // separator for R2, and for J1 a file name that already has its extension.
    v1->Champ(1).Text = "";
    Doc().LCom.GetComposant(2)->Champ(1).Text = "R/2";
    Doc().LCom.GetComposant(3)->Champ(4).Text = "conn.cps";
    const auto dossier = env.home / "emp";
    std::filesystem::create_directories(dossier);
    Repondre<TDlg124>([&](TDlg124& d) {
        // The field as on first use, empty: no folder (not the root), the
        // same warning, and no file tried (each one tried has its journal line).
        EXPECT_TRUE(d.Edit1->text().isEmpty());
        Cliquer(d, "Button1");
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{": Ce dossier n'existe pas"});
        EXPECT_TRUE(journal.Lignes.empty());
        boite.messages.clear();
        // A missing folder: a warning, nothing written.
        d.Edit1->setText(QString::fromStdString((env.home / "absent").string()));
        Cliquer(d, "Button1");
        // The expected path ends with "/" although the field had none, because the dialog
        // completes the folder name before checking it.
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{(env.home / "absent").string() + "/" +
                                                            ": Ce dossier n'existe pas"});
        EXPECT_TRUE(journal.Lignes.empty());
        d.Edit1->setText(QString::fromStdString(dossier.string()));
        // This choice names the files after the components: R1 and J1 give their own name plus
        // ".cps", and R/2 is refused because of its slash.
        d.RB1->setChecked(true);
        Cliquer(d, "Button1");
        Cliquer(d, "BitBtn2");
    });
    w.MenuModifierTypon();
    EXPECT_TRUE(std::filesystem::exists(dossier / "R1.cps"));
    EXPECT_TRUE(std::filesystem::exists(dossier / "1.cps")); // the empty name: its index
    EXPECT_TRUE(std::filesystem::exists(dossier / "J1.cps"));
    const auto l = Journal();
    EXPECT_NE(std::find(l.begin(), l.end(), "R/2-->R/2: Nom de fichier non valide"), l.end());
    // One failure out of four components, the one with the slash.
    EXPECT_NE(std::find(l.begin(), l.end(), "1 fichier(s) non créé(s)"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "J1-->" + (dossier / "J1.cps").string()), l.end());
    EXPECT_FALSE(w.Modifie());

    // The netlist's file names: no second extension; a read-only target
    // fails alone.
    journal.Lignes.clear();
    // Starts from an empty folder, so files left by the first save cannot satisfy the checks of
    // the second.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    std::filesystem::create_directories(dossier / "res.cps"); // cannot be replaced by a file
    Repondre<TDlg124>([&](TDlg124& d) {
        // The separator is already there this time, and the path in the journal must not get a
        // second one.
        d.Edit1->setText(QString::fromStdString(dossier.string() + "/"));
        d.RB3->setChecked(true);
        Cliquer(d, "Button1");
        Cliquer(d, "BitBtn2");
    });
    w.MenuModifierTypon();
    EXPECT_TRUE(std::filesystem::exists(dossier / "conn.cps"));
    // The via has no file name in field 4, so its index is used again, here without any extension.
    EXPECT_TRUE(std::filesystem::exists(dossier / "1"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "conn.cps.cps"));
    // Stays false when the line is missing and also when it has another colour, so the one check
    // at the end covers both.
    bool rouge = false;
    for (const auto& x : journal.Lignes)
        if (x.Texte == "R1-->" + (dossier / "res.cps").string() + ": Erreur lors de l'écriture du fichier")
            rouge = x.Couleur == CouleurJournalRouge;
    EXPECT_TRUE(rouge);
}

TEST_F(Optimisation, PasDeRoutage)
{
    TChild& w = Ouvrir();
    // J1 off the half step by 10: it can be put on it.
    Doc().DeplacerComposant(*Doc().LCom.GetComposant(3), {10, 0}, false);
    Repondre<TDlg124>([&](TDlg124& d) {
        EXPECT_EQ(d.CBox1->currentIndex(), 0);
        // Entry 1 is the half step, which the journal gives as 1.270mm.
        d.CBox1->setCurrentIndex(1);
        Cliquer(d, "Button4");
        Cliquer(d, "BitBtn2");
    });
    w.MenuModifierTypon();
    const auto l = Journal();
    EXPECT_EQ(l[0], "PLAVIREX");
    EXPECT_EQ(l[1], "Routage automatique");
    // Compares the last 35 characters, the length of the expected text, and asks for a longer line
    // because something else precedes it there.
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const std::string& x) {
        return x.size() > 35 && x.substr(x.size() - 35) == "Mise des composants au pas: 1.270mm";
    }));
    EXPECT_NE(std::find(l.begin(), l.end(), "R1:  OK"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "J1:  Mis au pas"), l.end());
    EXPECT_EQ(l.back(), "-->Tous les composants sont au pas");
    // The shift of 10 made above is undone and J1 is back on its exact point.
    EXPECT_EQ(Doc().LCom.GetComposant(3)->GetPastille(0)->Pos, J1_1);
    // Cancelled after components moved: the layout is marked all the same.
    EXPECT_TRUE(w.Modifie());

    // The check also says its result in a box over the dialog (the journal may
    // open behind it): everything on the half step, then J1 moved off it.
    journal.Lignes.clear();
    boite.messages.clear();
    Repondre<TDlg124>([&](TDlg124& d) {
        d.CBox1->setCurrentIndex(1);
        Cliquer(d, "Button3");
        Doc().DeplacerComposant(*Doc().LCom.GetComposant(3), {10, 0}, false);
        Cliquer(d, "Button3");
        Cliquer(d, "BitBtn2");
    });
    w.MenuModifierTypon();
    EXPECT_FALSE(journal.Lignes.empty());
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"-->Tous les composants sont au pas",
                                                        "-->Composants posant problème:  1\n(Le détail est dans le "
                                                        "journal)"}));
}

// ---------------------------------------------------------------- commands without a dialog

TEST_F(Optimisation, NomsCachesEtMontresEtStyleDesValeurs)
{
    TChild& w = Ouvrir();
    // The via is hidden beforehand to show that command 311 does not bring back an earlier state:
    // it makes the name of each component visible, this one too.
    Doc().LCom.GetComposant(1)->Champ(1).Visible = false; // hidden one by one before
    w.MenuTypon(312);
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        EXPECT_FALSE(Doc().LCom.GetComposant(i)->Champ(1).Visible) << i;
    // The value field keeps its own visibility when names are hidden.
    EXPECT_TRUE(Doc().LCom.GetComposant(0)->Champ(2).Visible);
    EXPECT_TRUE(w.Modifie());
    w.MenuTypon(311);
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        EXPECT_TRUE(Doc().LCom.GetComposant(i)->Champ(1).Visible) << i;

    // Field 2 of every component gets the chosen font, whatever it had.
    Doc().LCom.GetComposant(2)->Champ(2).Police = TPolice{"courier", 1000, 90, 0xFF, fsBold};
    std::string titre;
    Repondre<TDlgPolice>([&](TDlgPolice& d) {
        titre = d.windowTitle().toStdString();
        EXPECT_EQ(d.Police.Nom, "varnosti cao");
        EXPECT_TRUE(d.ShowOrientation);
        EXPECT_TRUE(d.ShowCouleur);
        d.Police.Haut = 250;
        d.Police.Color = 0x00FF00;
        d.Preparer();
        d.Valider();
    });
    w.MenuTypon(323);
    EXPECT_EQ(titre, "Modifier toutes les valeurs");
    // R2 had a bold font at 90 degrees. Style and angle must be 0 on it as well, which shows that
    // the whole font is replaced and not just the height and colour changed in the dialog.
    for (int i = 0; i < Doc().LCom.Count(); ++i) {
        const TPolice& f = Doc().LCom.GetComposant(i)->Champ(2).Police;
        EXPECT_EQ(f.Haut, 250) << i;
        EXPECT_EQ(f.Color, 0x00FF00) << i;
        EXPECT_EQ(f.Style, 0) << i;
        EXPECT_EQ(f.Angle, 0) << i;
    }
}

TEST_F(Optimisation, RenumeroterDemandeAvant)
{
    TChild& w = Ouvrir();
    boite.reponses.push_back(ReponseMessage::Non);
    w.MenuTypon(313);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"TOUT les composants vont être SYSTEMATIQUEMENT renuméroter.\r"
                                                       "(R1,R2,R3... C1,C2...)\r\rContinuer ?"});
    EXPECT_FALSE(w.Modifie());
}

TEST_F(Optimisation, SegmentsObliquesAuDelaDe45Et5Degres)
{
    auto t = std::make_unique<TTypon>();
    // 45.49995 and 45.60003 degrees.
    t->LSeg.Add(new TSegment({100000, 100000}, {170091, 171325}, 0, 1, fCu, 50));
    // Rises 71447 over 69966 and is the one segment expected in the highlight, while its neighbour
    // at 45.49995 degrees passes. The limit therefore lies between the two.
    t->LSeg.Add(new TSegment({100000, 200000}, {169966, 271447}, 0, 2, fCu, 50));
    // A vertical segment, drawn towards smaller y, must pass as well.
    t->LSeg.Add(new TSegment({300000, 100000}, {300000, 50000}, 0, 3, fCu, 50));
    TChild& w = Carte(std::move(t), "obliques.pv5");
    w.MenuTypon(343);
    EXPECT_TRUE(boite.messages.empty());
    ASSERT_EQ(w.BrilleSegment.Count(), 1);
    // Identified by its track number, 2 for the second segment added.
    EXPECT_EQ(w.BrilleSegment.Objet<TSegment>(0)->Piste, 2);
    EXPECT_TRUE(w.BrilleSegmentOn);

    TChild& droit = Carte(Plaque(), "droite.pv5");
    droit.MenuTypon(343);
    // No message came from the first board, so this is the only text recorded: the command either
    // highlights or speaks.
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Tous les segments sont horizontaux, verticaux ou à 45°."});
    EXPECT_EQ(droit.BrilleSegment.Count(), 0);
    EXPECT_FALSE(droit.BrilleSegmentOn);
}

TEST_F(Optimisation, InformationsSurLeTypon)
{
    TChild& w = Ouvrir();
    w.Btn_Info();
    ASSERT_EQ(boite.messages.size(), 1u);
    // Two tracks of 15.24 mm: 3.048 cm, shown with at most one decimal.
    EXPECT_EQ(boite.messages[0].texte, "Ce typon contient:\r\rComposant: 4\r - Contour: 0\r - Arc: 0\r - Pastille: 7"
                                       "\r - Contour fermé: 0\rPiste: 2\r - Segment: 2\rBordure: 4\rPlan de masse: 0"
                                       "\rTexte: 1\rImage: 2\r\rConnexion: 0 dont 0 non routées"
                                       "\rLongueur des pistes: 3 cm\rTraversée: 1\r\rDim. maxi: 5.08 cm x 5.08 cm");
    TChild& vide = Carte(std::make_unique<TTypon>(), "vide.pv5");
    boite.messages.clear();
    vide.Btn_Info();
    ASSERT_EQ(boite.messages.size(), 1u);
    const std::string& t = boite.messages[0].texte;
    // What follows the last carriage return is the size line; an empty layout has no extent to
    // measure.
    EXPECT_EQ(t.substr(t.rfind('\r') + 1), "Dimensions non calculables");
}

// The commands that free, merge or rebuild objects wait for a carried block
// to be put down; the analysis shows what its check found.
TEST_F(Optimisation, CommandesRefuseesPendantUnDeplacementEtAnalyse)
{
    TChild& w = Ouvrir();
    w.BtnSB(701, 15);
    Aller({2000, 2000});
    Appuyer({2000, 2000});
    Aller({4500, 4600}, Qt::LeftButton);
    // Releasing the button after the drag does not end the operation: the block stays carried,
    // which is the state the commands below must refuse.
    Relacher({4500, 4600});
    ASSERT_TRUE(w.OperationOuverte());
    bool ouvert = false;
    Repondre<TDlg121>([&](TDlg121&) { ouvert = true; });
    for (int tag : {341, 343, 344, 364}) {
        // Cleared for each command, so a beep left by the previous one cannot count for this one.
        sink.appels.clear();
        w.MenuTypon(tag);
        EXPECT_TRUE(ABipe("Terminer l'opération en cours")) << tag;
    }
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(Doc().LSeg.Count(), 2);
    // Escape drops the carried block, and the analysis further down can then run.
    Touche(Qt::Key_Escape);
    ASSERT_FALSE(w.OperationOuverte());

    // Earlier highlights go; the check's findings are shown.
    w.BrilleSegment.Add(Doc().LSeg.GetSegment(1));
    TPastille* pad = Doc().LCom.GetComposant(0)->GetPastille(0);
    Repondre<TDlg121>([&](TDlg121& d) {
        // The segment highlighted just before must not have leaked into the dialog's findings.
        EXPECT_EQ(d.SegmentsDRC.Count(), 0);
        d.SegmentsDRC.Add(Doc().LSeg.GetSegment(0));
        d.PastillesDRC.Add(pad);
        // Tells the command that there are findings to show. The handler clicks no button, so they
        // are highlighted without the dialog having been accepted.
        d.ResultatDRC = true;
    });
    w.MenuTypon(364);
    ASSERT_EQ(w.BrilleSegment.Count(), 1);
    EXPECT_EQ(w.BrilleSegment.Items(0), Doc().LSeg.GetSegment(0));
    EXPECT_EQ(w.BrillePastille.Count(), 1);
    EXPECT_TRUE(w.BrilleSegmentOn);
    EXPECT_TRUE(w.BrillePastilleOn);
}

// Mail sends only what was just written: nothing after a cancelled Save As,
// the saved file zipped otherwise.
TEST_F(Optimisation, EnvoiParMailApresUneSauvegarde)
{
    const auto trace = env.racine / "xdg-email.txt";
    env.Programme("xdg-email", "printf '%s\\n' \"$@\" > '" + trace.string() + "'");
    // Qualified because the fixture's own Ouvrir, which takes no argument, hides the inherited
    // one.
    TChild& w = essai::TestFenetre::Ouvrir("Zoduv 1", 400, 300, gcNouveau);
    // An empty name is what a cancelled Save As returns.
    w.ChoisirFichierSauvegarde = [](const std::string&, const std::string&) { return std::string(); };
    // Marks the new layout as changed, so the mail command has something to save first.
    w.FichierSale();
    w.MenuEnvoyerMail();
    EXPECT_FALSE(std::filesystem::exists(trace));

    const std::string choisi = (env.home / "envoi.pv5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return choisi; };
    w.MenuEnvoyerMail();
    ASSERT_TRUE(std::filesystem::exists(choisi));
    EXPECT_FALSE(w.Modifie());
    ASSERT_TRUE(std::filesystem::exists(trace));
    const std::string args = essai::Lire(trace.string());
    EXPECT_NE(args.find("Fichier:envoi.pv5"), std::string::npos) << args;
    EXPECT_NE(args.find("envoi.zip"), std::string::npos) << args;
}

// ---------------------------------------------------------------- pictures

class CapturesOptimisation : public Optimisation {
protected:
    // The widget is shown and pending events are processed before the picture is taken, so that
    // its layout is settled when it is drawn.
    void Capturer(QWidget& w, const std::string& nom)
    {
        w.show();
        QApplication::processEvents();
        const QImage rendu = w.grab().toImage();
        essai::ComparerImage(rendu, essai::Donnees("outils/" + nom), "layout_editor");
    }
};

TEST_F(CapturesOptimisation, Dialogues)
{
    Ouvrir();
    // The temporary home changes from run to run; the pictures show the path.
    Doc().NomFichier = "/travail/typons/plaque.pv5";
    TDlg107 d107(Doc());
    d107.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
    d107.AfficherListe();
    d107.TV->expandAll();
    Capturer(d107, "dlg107.png");
    // The counts match the board, in the order of the radio buttons: 4 components first, 2
    // segments next, and 2 pictures last at index 6.
    TDlg110 d110({4, 2, 1, 1, 0, 4, 2});
    Capturer(d110, "dlg110.png");
    TDlg111 d111;
    Capturer(d111, "dlg111.png");
    TDlg117 d117(Doc());
    d117.Date = [] { return std::string("Date de création: 01/02/2026 10:20:30"); };
    d117.AfficherListe();
    Capturer(d117, "dlg117_1.png");
    d117.JPP->setCurrentIndex(1);
    Capturer(d117, "dlg117_2.png");
    TDlg124 d124(Doc(), TCV{});
    for (int i = 0; i < d124.Pages->count(); ++i) {
        d124.Pages->setCurrentIndex(i);
        // Pages count from 0 and the reference images from 1, so page 0 is compared with
        // dlg124_1.png.
        Capturer(d124, "dlg124_" + std::to_string(i + 1) + ".png");
    }
    TDlg132 d132(Doc());
    Capturer(d132, "dlg132.png");
    TDlg123 d123(Doc());
    // Ticked so that the picture shows the entries enabled.
    d123.CB1->click();
    Capturer(d123, "dlg123.png");
}

} // namespace
