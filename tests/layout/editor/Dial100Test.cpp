// The footprint browser on a hand-made footprint tree: folders, loading,
// mirroring, placement sides, the damaged file, the preview and its grid,
// and placing from its OK or by a drag onto a window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "CarteEssai.h"
#include "PetiteCarte.h"
#include "layout/editor/Dial100.h"
#include "layout/model/Composant.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "support/ComparaisonImages.h"

namespace {

using namespace petite;

// A footprint "R" of two pads 10.16 mm apart with an outline, or a long one
// (200 mm) whose preview is too small for a grid.
void EcrireEmpreinte(const std::filesystem::path& chemin, const std::string& type, int32_t longueur = 1016)
{
    TComposant c;
    c.Divers.Designator = "R";
    c.Divers.NomType = type;
    c.Divers.Face = 3;
    c.Champ(1).Text = "Nom";
    c.Champ(2).Text = type;
    c.Origine = {0, 0};
    carte::Pad(c, 1, {0, 0}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
    carte::Pad(c, 2, {longueur, 0}, sfCuCo, {180, 180, fCarre}, {180, 180, fCarre});
    carte::Rect(c, {-100, -200}, {longueur + 100, 300});
    c.EcrireFichier(chemin.string());
}

class Navigateur : public Outils {
protected:
    Navigateur()
    {
        Option.juxtaposition = true;
        racine = env.home / "emp";
        std::filesystem::create_directories(racine / "zeta");
        std::filesystem::create_directories(racine / "Alpha");
        std::filesystem::create_directories(racine / ".cache");
        EcrireEmpreinte(racine / "Alpha" / "r400.cps", "RES");
        EcrireEmpreinte(racine / "Alpha" / "MAJ.CPS", "MAJ");
        EcrireEmpreinte(racine / "Alpha" / "long.cps", "LONG", 20000);
        std::ofstream(racine / "Alpha" / "casse.cps") << "\xA4#Version\xA4\r\n5\xB7" "1\xB7\r\n\xA4#Autre\xA4\r\nx\xB7y\r\n";
        std::ofstream(racine / "Alpha" / "lisezmoi.txt") << "rien";
        EcrireEmpreinte(racine / "zeta" / "c200.cps", "CAP");
        OptionDossier.PV_RepEmp1 = racine.string();
        OptionDossier.PV_RepEmp2 = (env.home / "vide").string();
        std::filesystem::create_directories(env.home / "vide");
        dlg = std::make_unique<TDlg100>();
        // A click on the first folder lists it and chooses its first file.
        dlg->LBDir->setCurrentRow(0);
        dlg->OnPlacer = [this] {
            ++placements;
            if (fenetre)
                fenetre->FermetureDlg100();
        };
        dlg->OnFermer = [this] {
            if (fenetre)
                fenetre->TerminerMode(true);
        };
    }
    ~Navigateur() override { dlg.reset(); }

    std::vector<std::string> Entrees(QListWidget* l) const
    {
        std::vector<std::string> r;
        for (int i = 0; i < l->count(); ++i)
            r.push_back(l->item(i)->text().toStdString());
        return r;
    }
    void Choisir(const std::string& fichier)
    {
        const auto trouves = dlg->FLB->findItems(QString::fromStdString(fichier), Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1);
        // As a click: a new row chooses its file, the current one is chosen again.
        if (dlg->FLB->currentItem() != trouves[0])
            dlg->FLB->setCurrentItem(trouves[0]);
        else
            dlg->FLBClick();
    }
    std::filesystem::path racine;
    std::unique_ptr<TDlg100> dlg;
    int placements = 0;
};

TEST_F(Navigateur, DossiersTriesEtConseilsSansSousDossier)
{
    EXPECT_EQ(Entrees(dlg->LBDir), (std::vector<std::string>{"Alpha", "zeta"}));
    // The upper-case extension counts, other files do not.
    EXPECT_EQ(Entrees(dlg->FLB), (std::vector<std::string>{"casse", "long", "MAJ", "r400"}));
    dlg->SB2Click();
    EXPECT_EQ(Entrees(dlg->LBDir), (std::vector<std::string>{"Vérifier les options:", "- onglet Dossier",
                                                             "- Dossier principal", "   des rirorerazs",
                                                             "et relancer PLAVIREX"}));
    // Clicking an advice line loads nothing.
    dlg->LBDir->setCurrentRow(1);
    EXPECT_EQ(Entrees(dlg->FLB).size(), 4u);
}

// The advice lines over the empty preview are read whole at both sizes,
// even with a font wider than the usual one.
TEST_F(Navigateur, LesConseilsTiennentDansLApercu)
{
    const QFont avant = QApplication::font();
    QFont large = avant;
    large.setPointSizeF(large.pointSizeF() * 1.5);
    QApplication::setFont(large);
    for (int taille = 0; taille < 2; ++taille) {
        dlg->Button1Click();
        const QMargins m = dlg->Panel1->layout()->contentsMargins();
        const int place = dlg->Panel1->width() - m.left() - m.right();
        for (const QLabel* l : dlg->Panel1->findChildren<QLabel*>())
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), place)
                << l->text().toStdString() << (dlg->Grand ? " (grand)" : " (petit)");
    }
    QApplication::setFont(avant);
}

TEST_F(Navigateur, ChargerMiroirEtPlacement)
{
    // The damaged file was the first one: its error, nothing loaded.
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_NE(boite.Textes()[0].find("casse.cps"), std::string::npos) << boite.Textes()[0];
    EXPECT_FALSE(dlg->Charge());
    EXPECT_FALSE(dlg->BtnOK->isEnabled());

    Choisir("MAJ");
    ASSERT_TRUE(dlg->Charge());
    EXPECT_TRUE(dlg->BtnOK->isEnabled());
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Placer un composant: Nom / MAJ");
    EXPECT_EQ(dlg->NomCourt, "Alpha\\MAJ");
    EXPECT_EQ(dlg->Composant().GetPastille(1)->Pos, (TPoint{1016, 0}));

    // The placement buttons change the pads' faces; clicking the loaded file keeps that.
    dlg->RB21->setChecked(true);
    dlg->CB_Click();
    EXPECT_EQ(dlg->Composant().GetPastille(0)->Face, sfCu);
    EXPECT_TRUE(dlg->Label12->isVisibleTo(dlg.get()));
    Choisir("MAJ");
    EXPECT_EQ(dlg->Composant().GetPastille(0)->Face, sfCu);

    // The damaged file: its error, the previous footprint stays.
    Choisir("casse");
    EXPECT_EQ(boite.Textes().size(), 2u);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Placer un composant: Nom / MAJ");
    EXPECT_EQ(dlg->Composant().GetPastille(0)->Face, sfCu);

    // A mirror is kept by a click on the same file; every new file arrives mirrored.
    dlg->CB1->setChecked(true);
    dlg->CB1Click();
    EXPECT_EQ(dlg->Composant().GetPastille(1)->Pos, (TPoint{-1016, 0}));
    Choisir("MAJ");
    EXPECT_EQ(dlg->Composant().GetPastille(1)->Pos, (TPoint{-1016, 0}));
    Choisir("r400");
    EXPECT_EQ(dlg->Composant().GetPastille(1)->Pos, (TPoint{-1016, 0}));
    EXPECT_EQ(dlg->Composant().GetPastille(0)->Face, sfCuCo);
    dlg->CB1->setChecked(false);
    dlg->CB1Click();

    // A double click reads the file again and acts as OK.
    dlg->RB22->setChecked(true);
    dlg->CB_Click();
    dlg->FLB_DoubleClic();
    EXPECT_EQ(dlg->Composant().GetPastille(0)->Face, sfCuCo);
    EXPECT_EQ(placements, 1);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(Navigateur, OKPlaceDesCopiesNommees)
{
    TChild& w = Carte(std::make_unique<TTypon>(), "vide.pv5");
    w.Btn_Composant();
    EXPECT_TRUE(dlg->isVisible());
    Choisir("r400");
    dlg->OK();
    EXPECT_FALSE(dlg->isVisible());
    ASSERT_EQ(w.Mode(), 6);
    EXPECT_EQ(w.MDIStateTag(), 300);
    Cliquer({2540, 2540});
    Cliquer({2540, 5080});
    ASSERT_EQ(Doc().LCom.Count(), 2);
    EXPECT_EQ(Doc().LCom.GetComposant(0)->Champ(1).Text, "R1");
    EXPECT_EQ(Doc().LCom.GetComposant(1)->Champ(1).Text, "R2");
    EXPECT_EQ(Doc().LCom.GetComposant(1)->Divers.ID, 2);
    // "Fermer" ends the tool.
    dlg->BitBtn2Click();
    EXPECT_EQ(w.Mode(), 0);
}

TEST_F(Navigateur, GlisserDeposerSurUneFenetre)
{
    TChild& w = Carte();
    Choisir("r400");
    const int avant = Doc().LCom.Count();
    const TPoint ecran = w.GrilleToScreen({7620, 5080});
    ASSERT_TRUE(w.SBDragOver(sgNavigateur, ecran.X, ecran.Y));
    EXPECT_TRUE(w.OperationOuverte());
    const TPoint e2 = w.GrilleToScreen({10160, 5080});
    EXPECT_TRUE(w.SBDragOver(sgNavigateur, e2.X, e2.Y));
    w.SBDragDrop(e2.X, e2.Y);
    ASSERT_EQ(Doc().LCom.Count(), avant + 1);
    TComposant* c = Doc().LCom.GetComposant(avant);
    EXPECT_EQ(c->Champ(1).Text, "R3");
    EXPECT_EQ(c->GetPastille(0)->Pos, (TPoint{10160, 5080}));
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(cadre.palette, &Doc());
    // A click in the placing mode afterwards places nothing empty.
    const int apres = Doc().LCom.Count();
    w.BtnSB(300, 6);
    Cliquer({12700, 5080});
    EXPECT_EQ(Doc().LCom.Count(), apres);

    // Dropped on R1's pad: refused, no ghost left, the next drag starts afresh.
    const QImage propre = Rendu();
    const TPoint r1 = w.GrilleToScreen(R1_1);
    ASSERT_TRUE(w.SBDragOver(sgNavigateur, r1.X, r1.Y));
    w.SBDragDrop(r1.X, r1.Y);
    EXPECT_TRUE(ABipe("Juxtaposition du composant"));
    EXPECT_EQ(Doc().LCom.Count(), apres);
    EXPECT_EQ(w.SB->Tampon(), propre);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_TRUE(w.SBDragOver(sgNavigateur, ecran.X, ecran.Y));
    w.DragDropNonAcheve();
    EXPECT_EQ(w.SB->Tampon(), propre);
}

TEST_F(Navigateur, UnOutilQuiTientSonObjetRefuseLeGlisser)
{
    TChild& w = Carte();
    Choisir("r400");
    // A component carried by the move tool keeps the drag out.
    w.BtnSB(600, 21);
    Cliquer(R1_1);
    ASSERT_NE(w.ComposantDeplace(), nullptr);
    const TPoint e = w.GrilleToScreen({7620, 7620});
    EXPECT_FALSE(w.SBDragOver(sgNavigateur, e.X, e.Y));
    EXPECT_NE(w.ComposantDeplace(), nullptr);
}

TEST_F(Navigateur, ApercuGrilleEtTailles)
{
    dlg->show();
    QApplication::processEvents();
    Choisir("r400");
    auto gris = [](const QImage& im) {
        long n = 0;
        for (int j = 0; j < im.height(); ++j)
            for (int i = 0; i < im.width(); ++i)
                if ((im.pixel(i, j) & 0xFFFFFF) == 0x808080)
                    ++n;
        return n;
    };
    auto noirs = [](const QImage& im) {
        long n = 0;
        for (int j = 0; j < im.height(); ++j)
            for (int i = 0; i < im.width(); ++i)
                if ((im.pixel(i, j) & 0xFFFFFF) == 0)
                    ++n;
        return n;
    };
    const char* styles[] = {"points", "lignes", "pointilles"};
    for (int taille = 0; taille < 2; ++taille) {
        for (int s = 0; s < 3; ++s) {
            QRadioButton* rb = s == 0 ? dlg->RB1 : s == 1 ? dlg->RB2 : dlg->RB3;
            rb->setChecked(true);
            dlg->RB1Click();
            const QImage im = dlg->SBP->Tampon().copy();
            EXPECT_EQ(im.width(), taille == 0 ? 233 : 174);
            if (s == 0)
                EXPECT_GT(noirs(im), 20);
            else
                EXPECT_GT(gris(im), 200);
            essai::ComparerImage(dlg->grab().toImage(),
                                 essai::Donnees(std::string("navigateur/") + (taille ? "petit_" : "grand_") + styles[s]
                                                + ".png"),
                                 "layout_editor");
        }
        dlg->Button1Click();
    }
    EXPECT_EQ(dlg->Button1->text().toStdString(), "Taille -");

    // A click on the preview widens it over the hidden pages; a right click cycles the grid.
    dlg->RB1->setChecked(true);
    dlg->RB1Click();
    dlg->SBPMouseDown(16);
    EXPECT_EQ(dlg->StyleGrille, 1);
    EXPECT_TRUE(dlg->RB2->isChecked());
    dlg->SBPMouseDown(8);
    EXPECT_TRUE(dlg->PageControl1->isHidden());
    EXPECT_GT(dlg->SBP->Tampon().width(), 233);
    dlg->SBPMouseDown(8);
    EXPECT_FALSE(dlg->PageControl1->isHidden());

    // No grid when 2.54 mm is 2 pixels or less.
    Choisir("long");
    EXPECT_EQ(gris(dlg->SBP->Tampon()), 0);
}

} // namespace
