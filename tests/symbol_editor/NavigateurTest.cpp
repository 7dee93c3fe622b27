// The symbol browser on a symbol folder made here: its lists, what a click
// reads, the preview's scale and grid, a damaged file, and its stored values.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "Support.h"
#include "editing/ControlesBibliotheque.h"
#include "primitives/Contour.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial100.h"

namespace essai {
namespace {

namespace fs = std::filesystem;

// Builds a small symbol folder in a temporary home, points the two symbol folder options at it and
// drives TDlg100 with simulated mouse events. A click on a folder fills the file list, and a click
// on a file loads the symbol returned by S(), sets the title and the scale Pas, and enables OK.
// The tests follow that path and compare pin counts, texts and pictures of the preview. The
// options must be set before a dialog is created, which the fixture's constructor ensures.
// Warnings are collected in boite instead of being shown.
class Navigateur : public TestFenetreKG {
protected:
    // Runs anew for each test. "Famille" mixes both cases of the extension with a damaged file and
    // a text file, "vide" stays empty, and "plat" has a file but no subfolder. The first option
    // ends with a slash and the second does not, so both spellings are used.
    Navigateur()
    {
        racine = env.home / "symboles";
        fs::create_directories(racine / "vide");
        fs::create_directories(racine / "Famille");
        fs::create_directories(racine / "autres");
        fs::create_directories(env.home / "plat");
        std::ofstream(env.home / "plat" / "seul.kmg") << "\n";
        Symbole(racine / "Famille" / "a.kmg", 1);
        Symbole(racine / "Famille" / "B.KMG", 2);
        std::ofstream(racine / "Famille" / "abime.kmg") << "ceci n'est pas un symbole\n";
        std::ofstream(racine / "Famille" / "note.txt") << "\n";
        TSymbole().EcrireFichier((racine / "autres" / "vide.kmg").string(), TVersion{});
        OptionDossier.RepSym1 = racine.string() + "/";
        OptionDossier.RepSym2 = (env.home / "plat").string();
    }

    // A square body with n pins on its left.
    static void Symbole(const fs::path& chemin, int n, int32_t cote = 1000)
    {
        TSymbole s;
        const TPoint coins[] = {{0, 0}, {cote, 0}, {cote, cote}, {0, cote}};
        for (int i = 0; i < 4; ++i) {
            auto* c = new TContour;
            c->A1 = coins[i];
            // The modulo closes the square: the fourth segment runs from corner 3 back to corner
            // 0.
            c->A2 = coins[(i + 1) % 4];
            s.LCo.Add(c);
        }
        for (int i = 0; i < n; ++i) {
            auto* b = new TBroche;
            b->Num = std::to_string(i + 1);
            b->Nom = "E" + std::to_string(i + 1);
            b->Sens = droite;
            b->Long = 300;
            // The length of 300 equals the distance from the pin's position to the body's edge at
            // x = 0. Pins are 200 apart: two of them sit at y = 200 and 400, and a fifth at 1000,
            // the corner of a body of the default size.
            b->Pos = {-300, 200 + 200 * i};
            s.LBr.Add(b);
        }
        s.EcrireFichier(chemin.string(), TVersion{});
    }

    static std::vector<std::string> Lignes(const QListWidget* l)
    {
        std::vector<std::string> r;
        for (int i = 0; i < l->count(); ++i)
            r.push_back(l->item(i)->text().toStdString());
        return r;
    }
    static void Cliquer(QListWidget* l, const std::string& texte, bool double_ = false)
    {
        const QList<QListWidgetItem*> t = l->findItems(QString::fromStdString(texte), Qt::MatchExactly);
        // Exactly one line must bear the text. A failed ASSERT leaves only this helper, not the
        // calling test, which goes on with the failure recorded.
        ASSERT_EQ(t.size(), 1) << texte;
        // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not
        // to the list itself.
        const QPoint p = l->visualItemRect(t.first()).center();
        if (double_)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    static QImage Apercu(TDlg100& d) { return d.SBP->viewport()->grab().toImage(); }
    static int PixelsNoirs(const QImage& i)
    {
        int n = 0;
        // The mask drops the alpha byte, so an opaque black pixel counts; any other shade, however
        // dark, does not.
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += (i.pixel(x, y) & 0xFFFFFF) == 0;
        return n;
    }

    fs::path racine;
};

TEST_F(Navigateur, DossiersTriesFichiersKmgDeToutesCassesEtLesCinqConseils)
{
    TDlg100 d;
    d.show();
    QApplication::processEvents();
    // The order ignores case: a plain byte comparison would put "Famille" before "autres".
    EXPECT_EQ(Lignes(d.LBDir), (std::vector<std::string>{"autres", "Famille", "vide"}));
    Cliquer(d.LBDir, "Famille");
    // The extension is matched in either case and removed from the line, and note.txt is left out.
    EXPECT_EQ(Lignes(d.FLB), (std::vector<std::string>{"a", "abime", "B"}));
    Cliquer(d.LBDir, "vide");
    EXPECT_TRUE(Lignes(d.FLB).empty());

    // Switches to the second folder, "plat". It has no subfolder, and the list shows five lines of
    // advice instead.
    d.SB2->click();
    EXPECT_EQ(Lignes(d.LBDir), (std::vector<std::string>{"Vérifier les options:", "- Onglet Dossier",
                                                         "- Dossier principal", "   des symboles",
                                                         "et relancer KOLMERIG"}));
    EXPECT_TRUE(Lignes(d.FLB).empty());
    // A line of advice is not a folder: clicking it must neither fill the file list nor raise a
    // message.
    Cliquer(d.LBDir, "- Onglet Dossier");
    EXPECT_TRUE(Lignes(d.FLB).empty());
    EXPECT_EQ(d.SB2->toolTip().toStdString(), OptionDossier.RepSym2);
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Navigateur, UnFichierCliqueDeuxFoisEstLuUneFoisLeDoubleClicLeRelit)
{
    TDlg100 d;
    d.show();
    Cliquer(d.LBDir, "Famille");
    Cliquer(d.FLB, "B");
    ASSERT_TRUE(d.BtnOK->isEnabled());
    // Two pins identify B.KMG, since a.kmg was written with one.
    EXPECT_EQ(d.S().LBr.Count(), 2);
    EXPECT_EQ(d.windowTitle().toStdString(), "Sélectionner un symbole: Famille\\B");
    EXPECT_EQ(d.Path, "Famille");
    EXPECT_EQ(d.Name, "B");
    // The file changes on disk: a second click does not read it again.
    Symbole(racine / "Famille" / "B.KMG", 5);
    Cliquer(d.FLB, "B");
    EXPECT_EQ(d.S().LBr.Count(), 2);
    // The double click reads the file even though it is already the current one, so the count goes
    // from 2 to the 5 pins now on disk.
    Cliquer(d.FLB, "B", true);
    EXPECT_EQ(d.S().LBr.Count(), 5);
    EXPECT_TRUE(boite.messages.empty());
}

TEST_F(Navigateur, UnFichierAbimeAvertitLaisseLApercuVideEtOKInactif)
{
    TDlg100 d;
    d.show();
    Cliquer(d.LBDir, "Famille");
    // A good symbol is loaded first so that there is something to clear: its pin and its four
    // segments must be gone after the failed read.
    Cliquer(d.FLB, "a");
    ASSERT_TRUE(d.BtnOK->isEnabled());
    Cliquer(d.FLB, "abime");
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("abime"), std::string::npos) << boite.messages[0].texte;
    EXPECT_FALSE(d.BtnOK->isEnabled());
    EXPECT_EQ(d.S().LBr.Count(), 0);
    EXPECT_EQ(d.S().LCo.Count(), 0);
    EXPECT_TRUE(d.Panel1->isVisible());
    // OK cannot hand back the damaged file.
    d.BtnOK->click();
    // Rejected is also a dialog's initial result, so this shows that the click on the disabled
    // button changed nothing.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    Cliquer(d.FLB, "a");
    EXPECT_TRUE(d.BtnOK->isEnabled());
}

TEST_F(Navigateur, UnSymboleVideATroisPixelsParMmEtUnPasDeGrilleTropFinNEstPasDessine)
{
    TDlg100 d;
    d.show();
    Cliquer(d.LBDir, "autres");
    Cliquer(d.FLB, "vide");
    ASSERT_TRUE(d.BtnOK->isEnabled());
    // An empty symbol has no extent to fit to the preview, and the scale is then 3.
    EXPECT_DOUBLE_EQ(d.Pas, 3.0);
    // 4 mm at 3 pixels per mm: the black points of the grid.
    EXPECT_GT(PixelsNoirs(Apercu(d)), 100);

    // 225 mm wide on 225 pixels: 0.6 pixel per mm, a grid step of 2 pixels.
    Symbole(racine / "autres" / "large.kmg", 0, 22500);
    // The file list was filled before large.kmg existed, so it is refilled by hand.
    RemplirFLB(d.FLB, (racine / "autres").string(), ".kmg");
    Cliquer(d.FLB, "large");
    // The 22500 units are 225 mm, and at this scale the 4 mm grid step is 4 x 0.6 = 2.4 pixels,
    // too fine to be drawn.
    EXPECT_DOUBLE_EQ(d.Pas, 0.6);
    EXPECT_EQ(PixelsNoirs(Apercu(d)), 0);
}

TEST_F(Navigateur, LesTroisGrillesAuClicDroitEtLeClicGaucheElargitLApercu)
{
    fs::copy_file(Donnees("Essai/croix.kmg"), racine / "Famille" / "croix.kmg");
    TDlg100 d;
    d.show();
    Cliquer(d.LBDir, "Famille");
    Cliquer(d.FLB, "croix");
    ASSERT_TRUE(d.BtnOK->isEnabled());
    // Pictures and buttons are listed in the order of the ModeGrille values 0, 1 and 2.
    const char* noms[] = {"dial100_point.png", "dial100_ligne.png", "dial100_pointille.png"};
    QRadioButton* boutons[] = {d.RB11, d.RB12, d.RB13};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(d.ModeGrille, m);
        EXPECT_TRUE(boutons[m]->isChecked());
        ComparerImage(Apercu(d), Donnees(noms[m]), "symbol_editor");
        // Each right click moves to the next grid; the third one wraps round to mPoint, as checked
        // after the loop.
        QTest::mouseClick(d.SBP->viewport(), Qt::RightButton, {}, {50, 50});
        QApplication::processEvents();
    }
    EXPECT_EQ(d.ModeGrille, mPoint);
    ComparerImage(d.grab().toImage(), Donnees("dial100.png"), "symbol_editor");

    const int largeur = d.SBP->width();
    QTest::mouseClick(d.SBP->viewport(), Qt::LeftButton, {}, {50, 50});
    QApplication::processEvents();
    EXPECT_TRUE(d.PageControl1->isHidden());
    // The preview gains exactly the width of the hidden page control, and the second left click
    // brings the control back.
    EXPECT_EQ(d.SBP->width(), largeur + d.PageControl1->width());
    QTest::mouseClick(d.SBP->viewport(), Qt::LeftButton, {}, {50, 50});
    EXPECT_FALSE(d.PageControl1->isHidden());
}

TEST_F(Navigateur, DejaSelectionneALOuvertureEtValeursGardees)
{
    {
        TDlg100 d;
        // Lower case on purpose: the folder and file are "Famille" and "B.KMG" on disk. Both are
        // found and selected, while the title keeps the spelling that was given.
        d.Path = "famille";
        d.Name = "b";
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.BtnOK->isEnabled());
        EXPECT_EQ(d.windowTitle().toStdString(), "Déjà sélectionné: famille\\b");
        ASSERT_NE(d.LBDir->currentItem(), nullptr);
        EXPECT_EQ(d.LBDir->currentItem()->text().toStdString(), "Famille");
        ASSERT_NE(d.FLB->currentItem(), nullptr);
        EXPECT_EQ(d.FLB->currentItem()->text().toStdString(), "B");
        EXPECT_EQ(d.S().LBr.Count(), 2);
        d.RB13->click();
        d.CB10->setChecked(true);
    }
    // The first dialog is destroyed by now, so the grid mode and the check box can only come from
    // the stored values.
    TDlg100 d;
    EXPECT_EQ(d.ModeGrille, mLigneP);
    EXPECT_TRUE(d.CB10->isChecked());
}

} // namespace
} // namespace essai
