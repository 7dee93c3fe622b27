// The block tools of the layout window driven by the mouse: rectangles drawn
// with the left button held, the carried block, its drops, and the saved file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstring>
#include <set>

#include "BlocCarte.h"
#include "PetiteCarte.h"
#include "support/ComparaisonImages.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/Option.h"

namespace {

using bloc::Coin1;
using bloc::Coin2;

class BlocOutils : public petite::Outils {
protected:
    BlocOutils()
    {
        Option.exp_confi = false;
        Option.chevelu = false;
        BlocOutilProgramme().Clear();
        BlocPressePapierProgramme().FreeObjetPointe();
    }
    ~BlocOutils() override { BlocPressePapierProgramme().FreeObjetPointe(); }
    TChild& Bloc() { return Carte(bloc::ConstruireBloc(), "bloc.pv5"); }
    // The rubber rectangle from one corner to the other, left button held.
    void Rectangle(TPoint a, TPoint b)
    {
        Aller(a);
        Appuyer(a);
        Aller({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, Qt::LeftButton);
        Aller(b, Qt::LeftButton);
        Relacher(b);
    }
    std::set<int32_t> Ids()
    {
        std::set<int32_t> r;
        for (int i = 0; i < Doc().LCom.Count(); ++i)
            r.insert(Doc().LCom.GetComposant(i)->Divers.ID);
        return r;
    }
    // Each connection joins pads of the components its ends name.
    void ConnexionsSurLeursPastilles()
    {
        for (int i = 0; i < Doc().LGui.Count(); ++i) {
            const TGuide* g = Doc().LGui.GetGuide(i);
            const TComposant* c1 = Doc().LCom.ComposantDeID(g->ID1);
            const TComposant* c2 = Doc().LCom.ComposantDeID(g->ID2);
            ASSERT_TRUE(c1 && c2) << i;
            EXPECT_TRUE(c1->PastilleAuPoint(g->A1)) << i;
            EXPECT_TRUE(c2->PastilleAuPoint(g->A2)) << i;
        }
    }
};

TEST_F(BlocOutils, CopyLeavesCrossingObjectsOutAndEachClickStampsAnotherCopy)
{
    TChild& w = Bloc();
    w.BtnSB(700, 14);
    Rectangle(Coin1, Coin2);
    EXPECT_TRUE(w.Selection.PhaseTransport);
    // A stamp on the block's own place puts pads on pads: refused, still carried.
    Appuyer(Coin2);
    Relacher(Coin2);
    EXPECT_TRUE(ABipe("Juxtaposition d'un des composants"));
    EXPECT_EQ(Doc().LCom.Count(), 4);
    for (TPoint p : {TPoint{Coin2.X, Coin2.Y + 5080}, TPoint{Coin2.X + 5080, Coin2.Y + 5080}}) {
        Aller(p);
        Appuyer(p);
        Relacher(p);
    }
    Touche(Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_EQ(Doc().LCom.Count(), 10);
    EXPECT_EQ(Ids().size(), 10u);
    EXPECT_EQ(Doc().LSeg.Count(), 4); // the crossing track stays home
    EXPECT_EQ(Doc().LGui.Count(), 4);
    std::set<int32_t> pistes;
    for (int i = 0; i < Doc().LSeg.Count(); ++i)
        pistes.insert(Seg(i)->Piste);
    EXPECT_EQ(pistes.size(), 4u);
    ConnexionsSurLeursPastilles();
    ComparerAvecReference("bloc_copie.pv5");
}

TEST_F(BlocOutils, MoveStretchesCrossingObjectsAndTakesTheMainPlane)
{
    TChild& w = Bloc();
    w.BtnSB(701, 15);
    Rectangle(Coin1, Coin2);
    // While carried the block's objects are the document's: removals wait.
    EXPECT_TRUE(w.OperationTientObjets());
    const TPoint d{Coin2.X + 1016, Coin2.Y + 508};
    Aller(d);
    Appuyer(d);
    Relacher(d);
    EXPECT_FALSE(w.Selection.Operation);
    const TSegment* traverse = nullptr;
    for (int i = 0; i < NbSegments(); ++i)
        if (Seg(i)->Piste == 1) traverse = Seg(i);
    ASSERT_TRUE(traverse);
    EXPECT_EQ(traverse->A1, (TPoint{6000, 4064})); // the outer end stays
    EXPECT_EQ(traverse->A2, (TPoint{bloc::R2_2.X + 1016, bloc::R2_2.Y + 508}));
    const TPointObjet* p = Doc().PlanMasse->Zone->GetPoint(0);
    EXPECT_EQ((TPoint{p->X, p->Y}), (TPoint{2100 + 1016, 2100 + 508}));
    ComparerAvecReference("bloc_deplace.pv5");
}

TEST_F(BlocOutils, EscapeDuringAMoveBringsTheBlockHomeKeepingItsTurn)
{
    TChild& w = Bloc();
    const std::string avant = Sauver();
    w.BtnSB(701, 15);
    Rectangle(Coin1, Coin2);
    const TPoint centre = BlocOutilProgramme().PMilieu;
    Aller({Coin2.X + 2540, Coin2.Y});
    Appuyer({Coin2.X + 2540, Coin2.Y}, Qt::RightButton);
    Relacher({Coin2.X + 2540, Coin2.Y}, Qt::RightButton);
    Touche(Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 0);
    TPoint pad = bloc::R1_1;
    TournerPoint(pad, centre, 90);
    EXPECT_EQ(Doc().LCom.GetComposant(0)->LPa.GetPastille(0)->Pos, pad);
    // The main plane follows moves only: back where it was, unturned.
    const TPointObjet* p = Doc().PlanMasse->Zone->GetPoint(0);
    EXPECT_EQ((TPoint{p->X, p->Y}), (TPoint{2100, 2100}));
    EXPECT_NE(Sauver(), avant);
}

TEST_F(BlocOutils, DeleteAsksWithTheCountsRemovesWholeAndUndoGivesBack)
{
    TChild& w = Bloc();
    Option.conf_delete = true;
    const auto avant = petite::Lignes(Sauver());
    w.BtnSB(702, 16);
    sink.reponse = false;
    Rectangle(Coin1, Coin2);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0], "Supprimer: \n\nComposant: 3\nPiste: 2\nContour: 2\nBordure: 0\nPlan de masse: 1"
                              "\nTexte: 1\nImage: 1 ?");
    EXPECT_EQ(Doc().LCom.Count(), 4);
    sink.reponse = true;
    Rectangle(Coin1, Coin2);
    EXPECT_EQ(Doc().LCom.Count(), 1);
    EXPECT_EQ(NbSegments(), 0);
    EXPECT_EQ(Doc().LGui.Count(), 0);
    EXPECT_EQ(Doc().LTexte.Count() + Doc().LPlanM.Count() + Doc().LLogo.Count(), 0);
    w.TerminerMode(true);
    w.Btn_Undo();
    EXPECT_EQ(Doc().LCom.Count(), 4);
    // Gathering turned the crossing track and connection round; nothing else changed.
    EXPECT_EQ(petite::Lignes(Sauver()).size(), avant.size());
    EXPECT_EQ(NbSegments(), 2);
    EXPECT_EQ(Doc().LGui.Count(), 2);
}

TEST_F(BlocOutils, EmptyRectangleWarnsAndKeepsTheClipboard)
{
    TChild& w = Bloc();
    w.MenuCopierBlock();
    Rectangle(Coin1, Coin2);
    ASSERT_TRUE(BlocPressePapierProgramme().Valide);
    EXPECT_TRUE(cadre.items);
    const int avant = BlocPressePapierProgramme().ListC.Count();
    for (int mode : {14, 15, 16, 17, 19}) {
        w.BtnSB(0, mode);
        Rectangle({7000, 500}, {8000, 1500});
        EXPECT_TRUE(ABipe("Ce bloc est vide")) << mode;
        EXPECT_FALSE(w.OperationOuverte()) << mode;
        sink.appels.clear();
    }
    EXPECT_TRUE(BlocPressePapierProgramme().Valide);
    EXPECT_EQ(BlocPressePapierProgramme().ListC.Count(), avant);
}

TEST_F(BlocOutils, CopyToClipboardPutsAPictureOfTheRectanglesSize)
{
    TChild& w = Bloc();
    QApplication::clipboard()->clear();
    Option.exp_confi = true;
    w.MenuCopierBlock();
    Rectangle(Coin1, Coin2);
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_EQ(boite.messages.back().texte, "Cette partie est copiée");
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    // The metafile: its frame (1/100 mm, bytes 24 to 39) is the rectangle's
    // size with its low corner at the origin, and an outside reader takes it.
    ASSERT_TRUE(m->hasFormat("image/emf"));
    const QByteArray emf = m->data("image/emf");
    ASSERT_GE(emf.size(), 88);
    auto lire32 = [&](int i) {
        int32_t v = 0;
        std::memcpy(&v, emf.constData() + i, 4);
        return v;
    };
    EXPECT_EQ(lire32(24), 0);
    EXPECT_EQ(lire32(28), 0);
    // The corners come from the mouse, within a pixel (0.254 mm at zoom 1).
    EXPECT_NEAR(lire32(32), Coin2.X - Coin1.X, 26);
    EXPECT_NEAR(lire32(36), Coin2.Y - Coin1.Y, 26);
    // The clipboard block is a copy: the document's objects are not in it.
    EXPECT_TRUE(BlocPressePapierProgramme().Proprietaire);
    EXPECT_FALSE(BlocPressePapierProgramme().ReferenceDocument(Doc()));
    EXPECT_EQ(Doc().LCom.Count(), 4);

    if (QStandardPaths::findExecutable("emf2svg-conv").isEmpty())
        GTEST_SKIP() << "emf2svg-conv is not installed (Debian package emf2svg, in scripts/packages.txt): "
                        "the metafile was not read by an outside reader";
    const QString chemin = essai::DossierSortie("layout_editor") + "/bloc_presse_papier.emf";
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(emf);
    f.close();
    QFile::remove(chemin + ".svg");
    QProcess p;
    p.start("emf2svg-conv", {"-i", chemin, "-o", chemin + ".svg"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile svg(chemin + ".svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray texte = svg.readAll();
    // The reader sizes its picture in the metafile's device pixels; through
    // the device's size in millimetres (header bytes 72 to 87) that is the
    // rectangle's size, within the mouse's pixel and the reader's rounding.
    const QRegularExpressionMatch taille =
        QRegularExpression(R"re(<svg[^>]* width="([0-9.]+)" height="([0-9.]+)")re").match(QString::fromUtf8(texte));
    ASSERT_TRUE(taille.hasMatch()) << texte.left(300).toStdString();
    const double mmParPixelX = static_cast<double>(lire32(80)) / lire32(72);
    const double mmParPixelY = static_cast<double>(lire32(84)) / lire32(76);
    EXPECT_NEAR(taille.captured(1).toDouble() * mmParPixelX, (Coin2.X - Coin1.X) / 100.0, 1.5 * mmParPixelX);
    EXPECT_NEAR(taille.captured(2).toDouble() * mmParPixelY, (Coin2.Y - Coin1.Y) / 100.0, 1.5 * mmParPixelY);
}

TEST_F(BlocOutils, CutThenPasteTwiceGivesFreshIdsWithJoinedConnections)
{
    TChild& w = Bloc();
    w.MenuCouperBlock();
    Rectangle(Coin1, Coin2);
    EXPECT_EQ(Doc().LCom.Count(), 1);
    EXPECT_EQ(NbSegments(), 0); // the crossing track went with the cut
    ASSERT_TRUE(BlocPressePapierProgramme().Valide);
    w.MenuCollerBlock();
    EXPECT_EQ(w.Mode(), 18);
    for (TPoint p : {TPoint{3048, 3048}, TPoint{3048, 8128}}) {
        Aller(p);
        Appuyer(p);
        Relacher(p);
    }
    Touche(Qt::Key_Escape);
    EXPECT_EQ(Doc().LCom.Count(), 7);
    EXPECT_EQ(Ids().size(), 7u);
    ConnexionsSurLeursPastilles();
    // The pasted tracks: two per paste, each paste its own numbers.
    EXPECT_EQ(NbSegments(), 4);
    ComparerAvecReference("bloc_coupe_colle.pv5");
}

TEST_F(BlocOutils, AnotherWindowTakingTheBlockSendsACarriedMoveHome)
{
    TChild& a = Bloc();
    const std::string avant = Sauver();
    a.BtnSB(701, 15);
    Rectangle(Coin1, Coin2);
    Aller({Coin2.X + 2540, Coin2.Y + 2540});
    ASSERT_TRUE(a.Selection.PhaseTransport);

    // Window B gathers into the working block (an empty rectangle will do).
    TChild b(&cadre, false, "", gcNouveau);
    b.resize(400, 300);
    b.show();
    b.BtnSB(701, 15);
    b.SBMouseDown(ssGauche, 10, 10);
    b.SBMouseMove(ssGauche, 30, 30);
    b.SBMouseUp(ssGauche, 30, 30);
    EXPECT_FALSE(a.Selection.Operation);
    EXPECT_EQ(a.Mode(), 0);
    EXPECT_EQ(Sauver(), avant);
}

TEST_F(BlocOutils, CutDropsItsObjectsFromTheHighlightsBeforeTheNextCopyFreesThem)
{
    TChild& w = Bloc();
    for (int i = 0; i < NbSegments(); ++i)
        w.BrilleSegment.Add(Seg(i));
    w.BrilleSegmentOn = true;
    w.MenuCouperBlock();
    Rectangle(Coin1, Coin2);
    EXPECT_EQ(w.BrilleSegment.Count(), 0);
    // The copy frees the cut objects; the repaint with the highlights on must not meet them.
    Aller(bloc::J1Bloc_1);
    w.MenuCopierBlock();
    Rectangle({6000, 2000}, {6600, 3300});
    ASSERT_EQ(BlocPressePapierProgramme().ListC.Count(), 1);
    Rendu();
}

TEST_F(BlocOutils, RubberRectangleGoesWithItsReleaseAndTheCarriedCopyIsAGhost)
{
    TChild& w = Bloc();
    ASSERT_TRUE(w.ChangerZoom(true, false, 2));
    w.CentrerSurPoint({4064, 3556});
    QApplication::processEvents();
    const QImage avant = Rendu();
    w.BtnSB(700, 14);
    Aller(Coin1);
    Appuyer(Coin1);
    Aller({4000, 4100}, Qt::LeftButton);
    essai::ComparerImage(Rendu(), essai::Donnees("outils/bloc_rectangle.png"), "layout_editor");
    Aller(Coin2, Qt::LeftButton);
    Relacher(Coin2);
    // The rectangle is gone; the carried copy lies inverted over its original.
    Aller({Coin2.X + 762, Coin2.Y + 508});
    essai::ComparerImage(Rendu(), essai::Donnees("outils/bloc_copie_portee.png"), "layout_editor");
    Touche(Qt::Key_Escape);
    EXPECT_EQ(Rendu(), avant);
}

} // namespace
