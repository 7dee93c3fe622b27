// The block tools and the internal clipboard driven by the mouse on symbol
// windows without a frame, checked through the symbols the windows then save.
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include "SourisSupport.h"
#include "support/MetafichierAilleurs.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/block.h"

namespace essai {
namespace {

using Seg = std::pair<TPoint, TPoint>;

class BlocSouris : public TestSourisBlocs {
protected:
    BlocSouris()
    {
        Option.ConfirmerDelete = false;
        Option.Edition.Confirmer = false;
    }

    // A pin pointing left whose tip (600, 600) lies 400 away from its body
    // end, and a segment (600, 600)-(1000, 600).
    TChild& AvecObjets()
    {
        TChild& w = Nouvelle();
        auto* b = new TBroche;
        b->Sens = gauche;
        b->Long = 400;
        b->Pos = {600, 600};
        b->Num = "1";
        b->Nom = "A";
        b->ReplacerNom();
        b->ReplacerNum();
        w.Sym().LBr.Add(b);
        w.Sym().LCo.Add(new TContour({600, 600}, {1000, 600}));
        return w;
    }

    void Echap() { QTest::keyClick(fenetre->SB, Qt::Key_Escape); }

    static std::vector<TPoint> Broches(const TSymbole& s)
    {
        std::vector<TPoint> r;
        for (int i = 0; i < s.LBr.Count(); ++i)
            r.push_back(s.LBr.Objet<TBroche>(i)->Pos);
        return r;
    }
    static std::vector<Seg> Segments(const TSymbole& s)
    {
        std::vector<Seg> r;
        for (int i = 0; i < s.LCo.Count(); ++i)
            r.emplace_back(Segment(s, i)->A1, Segment(s, i)->A2);
        return r;
    }
    // Every object's record line, in the symbol's order: the geometry and
    // everything else the file keeps.
    static std::vector<std::string> Lignes(const TSymbole& s)
    {
        std::vector<std::string> r;
        for (const TListObjet* l : {static_cast<const TListObjet*>(&s.LCo), static_cast<const TListObjet*>(&s.LAr),
                                    static_cast<const TListObjet*>(&s.LZo), static_cast<const TListObjet*>(&s.LBr),
                                    static_cast<const TListObjet*>(&s.LMd)})
            for (int i = 0; i < l->Count(); ++i)
                if (auto* o = dynamic_cast<const TAvecPosition*>(l->Items(i)))
                    r.push_back(std::to_string(o->Pos.X) + "," + std::to_string(o->Pos.Y));
                else if (auto* c = dynamic_cast<const TContour*>(l->Items(i)))
                    r.push_back(std::to_string(c->A1.X) + "," + std::to_string(c->A1.Y) + "-"
                                + std::to_string(c->A2.X) + "," + std::to_string(c->A2.Y));
                else if (auto* z = dynamic_cast<const TZoneDessin*>(l->Items(i)))
                    for (int k = 0; k < z->Count(); ++k)
                        r.push_back("z" + std::to_string(z->GetPoint(k)->GetPoint().X) + ","
                                    + std::to_string(z->GetPoint(k)->GetPoint().Y));
        return r;
    }
};

// What a rectangle takes: pins, arcs and mini drawings by their position, a
// segment by both ends, a closed contour by all its vertices.
TEST_F(BlocSouris, LaSelectionSuitLesReglesDeChaqueObjet)
{
    TChild& w = AvecObjets();
    w.Sym().LCo.Add(new TContour({800, 800}, {2400, 800})); // one end out
    auto* z = new TZoneDessin;
    for (TPoint p : {TPoint{200, 1000}, TPoint{800, 1000}, TPoint{800, 1400}})
        z->LPt.Add(new TPointObjet(p.X, p.Y));
    w.Sym().LZo.Add(z);
    auto* zHors = new TZoneDessin;
    for (TPoint p : {TPoint{200, 1600}, TPoint{800, 1600}, TPoint{800, 2400}})
        zHors->LPt.Add(new TPointObjet(p.X, p.Y));
    w.Sym().LZo.Add(zHors);
    auto* a = new TArc;
    a->Pos = {1000, 1000};
    a->Rayon = 1500; // far beyond the rectangle: its centre decides
    a->Debut = 0;
    a->Fin = 90;
    w.Sym().LAr.Add(a);
    auto* m = new TMiniDessin;
    m->Dessin = mdTrigger;
    m->Pos = {1200, 1200};
    m->Taille = {2000, 2000};
    w.Sym().LMd.Add(m);
    // A second pin has its tip inside and its body end 2000 away, outside
    // whichever side the body lies.
    auto* b2 = new TBroche;
    b2->Sens = droite;
    b2->Long = 2000;
    b2->Pos = {1400, 400};
    w.Sym().LBr.Add(b2);
    w.BtnSB(902, 13);
    Glisser({0, 0}, {1600, 1600});
    auto s = Sauve();
    EXPECT_EQ(Segments(*s), (std::vector<Seg>{{{800, 800}, {2400, 800}}}));
    ASSERT_EQ(s->LZo.Count(), 1);
    EXPECT_EQ(Zone(*s, 0)->GetPoint(2)->GetPoint(), (TPoint{800, 2400}));
    EXPECT_EQ(s->LAr.Count(), 0);
    EXPECT_EQ(s->LMd.Count(), 0);
    EXPECT_EQ(s->LBr.Count(), 0);
}

TEST_F(BlocSouris, LeFantomeDuBlocPorteSeVoitEtNeLaissePasDeTrace)
{
    TChild& w = AvecObjets();
    w.Sym().LCo.Add(new TContour({600, 1000}, {1000, 1000}));
    w.ChangerZoom(4, false, false);
    const QImage avant = Rendu().copy();
    w.BtnSB(900, 12);
    Glisser({0, 0}, {1200, 1200});
    Bouger({1800, 2000});
    ComparerImage(w.SB->Tampon().copy(), Donnees("bloc_porte.png"), "symbol_editor");
    Bouger({2400, 2400});
    Echap();
    EXPECT_EQ(w.SB->Tampon().copy(), avant);
}

TEST_F(BlocSouris, TroisClicsApresUneCopieDeBlocDonnentTroisCopies)
{
    TChild& w = AvecObjets();
    w.BtnSB(900, 12);
    Glisser({0, 0}, {1200, 1200});
    for (int i = 1; i <= 3; ++i) {
        Bouger({1200, 1200 + 1000 * i});
        Clic({1200, 1200 + 1000 * i});
    }
    Echap();
    auto s = Sauve();
    EXPECT_EQ(Broches(*s), (std::vector<TPoint>{{600, 600}, {600, 1600}, {600, 2600}, {600, 3600}}));
    EXPECT_EQ(s->LCo.Count(), 4);
    // The block copy's own duplicates went when the copy ended.
    EXPECT_EQ(BlockTravail().NombreObjets(), 0);
}

TEST_F(BlocSouris, EchapPendantUnDeplacementRemetLesObjets)
{
    TChild& w = AvecObjets();
    w.BtnSB(901, 14);
    Glisser({0, 0}, {1200, 1200});
    Bouger({2200, 3200});
    EXPECT_EQ(w.Sym().LBr.Objet<TBroche>(0)->Pos, (TPoint{1600, 2600}));
    Echap();
    auto s = Sauve();
    EXPECT_EQ(Broches(*s), (std::vector<TPoint>{{600, 600}}));
    EXPECT_EQ(Segments(*s), (std::vector<Seg>{{{600, 600}, {1000, 600}}}));
}

TEST_F(BlocSouris, QuatreQuartsDeTourRamenentChaqueGenreDObjet)
{
    TChild& w = AvecObjets();
    auto* a = new TArc;
    a->Pos = {800, 1000};
    a->Rayon = 200;
    a->Debut = 0;
    a->Fin = 90;
    w.Sym().LAr.Add(a);
    auto* z = new TZoneDessin;
    for (TPoint p : {TPoint{200, 1000}, TPoint{600, 1000}, TPoint{600, 1400}})
        z->LPt.Add(new TPointObjet(p.X, p.Y));
    w.Sym().LZo.Add(z);
    auto* m = new TMiniDessin;
    m->Dessin = mdTrigger;
    m->Pos = {1000, 1200};
    m->Taille = {200, 200};
    w.Sym().LMd.Add(m);
    const std::vector<std::string> avant = Lignes(*Sauve());
    w.BtnSB(901, 14);
    Glisser({0, 0}, {1600, 1600});
    for (int i = 0; i < 4; ++i)
        Clic({1600, 1600}, Qt::RightButton);
    Clic({1600, 1600});
    Echap();
    EXPECT_EQ(Lignes(*Sauve()), avant);
}

TEST_F(BlocSouris, SuppressionConfirmeeCompteChaqueGenreEtNonNeChangeRien)
{
    TChild& w = AvecObjets();
    Option.ConfirmerDelete = true;
    w.BtnSB(902, 13);
    boite.reponses = {platform::ReponseMessage::Non};
    Glisser({0, 0}, {1200, 1200});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Supprimer: \n\nContour: 1\nArc: 0\nContour fermé: 0\nBroche: 1\nMini-Dessin: 0\n");
    EXPECT_EQ(w.Sym().LBr.Count() + w.Sym().LCo.Count(), 2);
    // Yes: one undo brings the whole block back.
    boite.reponses = {platform::ReponseMessage::Oui};
    Glisser({0, 0}, {1200, 1200});
    EXPECT_EQ(w.Sym().LBr.Count() + w.Sym().LCo.Count(), 0);
    w.Btn_Undo();
    auto s = Sauve();
    EXPECT_EQ(Broches(*s), (std::vector<TPoint>{{600, 600}}));
    EXPECT_EQ(s->LCo.Count(), 1);
}

// Esc while the rectangle of "Copier une partie" is drawn leaves the mode:
// the release still copies. Another command chosen then drops the rectangle.
TEST_F(BlocSouris, EchapPendantLeRectangleDeLaCopieVersLePressePapiersGardeLeMode)
{
    TChild& w = AvecObjets();
    w.MenuCopierBlock();
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({0, 0}));
    Bouger({1200, 1200}, Qt::LeftButton);
    Echap();
    EXPECT_EQ(w.Mode(), 19);
    EXPECT_TRUE(w.SB->FantomeAffiche());
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px({1200, 1200}));
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 2);
    EXPECT_TRUE(cadre.coller);
    EXPECT_FALSE(w.SB->FantomeAffiche());
    Echap(); // no rectangle now
    EXPECT_EQ(w.Mode(), 0);

    BlockPressePapier().Vider();
    w.MenuCopierBlock();
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({0, 0}));
    Bouger({1200, 1200}, Qt::LeftButton);
    w.BtnSB(400, 1);
    EXPECT_EQ(w.Mode(), 1);
    EXPECT_FALSE(w.SB->FantomeAffiche());
    EXPECT_FALSE(w.SequenceBloc.Operation());
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px({1200, 1200}));
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 0);
}

// The drawing of a copied part is the rectangle the user drew, its corner at
// the drawing's origin, whatever the extent of the objects taken.
TEST_F(BlocSouris, LeDessinDUnePartieCopieeEstCadreParLeRectangle)
{
    AvecObjets();
    Option.Edition.Confirmer = false;
    fenetre->MenuCopierBlock();
    Glisser({0, 0}, {2000, 1600});
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->data("image/svg+xml").contains("width=\"20mm\" height=\"16mm\""))
        << m->data("image/svg+xml").left(400).toStdString();
    const QImage im = QImage::fromData(m->data("image/png"));
    ASSERT_FALSE(im.isNull());
    im.save(DossierSortie("symbol_editor") + "/partie_cadree.png");
    // The pin's tip, the leftmost object, at 6 mm from the frame's edge.
    int gauche = im.width();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 200) gauche = std::min(gauche, x);
    EXPECT_NEAR(gauche, im.width() * 6 / 20, 3) << im.width();
    // The objects are back where they were taken.
    ASSERT_EQ(BlockPressePapier().LBr.Count(), 1);
    EXPECT_EQ(BlockPressePapier().LBr.Objet<TBroche>(0)->Pos, (TPoint{600, 600}));
}

TEST_F(BlocSouris, DeuxCoupesLaissentLaPremierePartieHorsDuSymboleEtDuPressePapiers)
{
    TChild& w = AvecObjets();
    w.Sym().LCo.Add(new TContour({2000, 2000}, {2400, 2000}));
    EXPECT_FALSE(cadre.coller);
    w.MenuCollerBlock(); // nothing to paste yet
    EXPECT_FALSE(w.SequenceBloc.Operation());
    w.MenuCouperBlock();
    Glisser({0, 0}, {1200, 1200});
    EXPECT_TRUE(cadre.coller);
    Glisser({1800, 1800}, {2600, 2600});
    EXPECT_EQ(w.Sym().LBr.Count() + w.Sym().LCo.Count(), 0);
    // The clipboard holds the second part only; the first was freed.
    EXPECT_EQ(BlockPressePapier().LBr.Count(), 0);
    EXPECT_EQ(BlockPressePapier().LCo.Count(), 1);
    w.MenuCollerBlock();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    Echap();
    auto s = Sauve();
    EXPECT_EQ(s->LBr.Count(), 0);
    // The handle (2200, 2200) of the second rectangle brought under the mouse.
    EXPECT_EQ(Segments(*s), (std::vector<Seg>{{{2800, 2800}, {3200, 2800}}}));
}

TEST_F(BlocSouris, UnePartieCopieeDansUneFenetreSeColleDansUneAutre)
{
    TChild& a = AvecObjets();
    Option.Edition.Confirmer = true;
    a.MenuCopierBlock();
    Glisser({0, 0}, {1200, 1200});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Cette partie est copiée"}));
    EXPECT_TRUE(cadre.coller);
    auto premiere = std::move(fenetre);
    TChild& b = Ouvrir((env.home / "b.kmg").string(), mcNouveau);
    for (int i = 1; i <= 8; ++i)
        b.Sym().Champ[static_cast<size_t>(i)].Visible = false;
    b.MenuCollerBlock();
    Bouger({2600, 2600});
    Clic({2600, 2600});
    Echap();
    // The handle (600, 600) brought under the mouse.
    EXPECT_EQ(Broches(b.Sym()), (std::vector<TPoint>{{2600, 2600}}));
    EXPECT_EQ(Broches(premiere->Sym()), (std::vector<TPoint>{{600, 600}}));
    premiere.reset();
    // The clipboard's copies outlive the window they came from.
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 2);
}

// A block carried in window A; window B takes the working block: A's move is
// ended as Esc would end it, and B's closing leaves A's symbol alone.
TEST_F(BlocSouris, UnBlocPrisDansUneAutreFenetreTermineLOperationDeLaPremiere)
{
    TChild& a = AvecObjets();
    a.BtnSB(901, 14);
    Glisser({0, 0}, {1200, 1200});
    Bouger({2200, 2200});
    auto fa = std::move(fenetre);
    TChild& b = Ouvrir((env.home / "b.kmg").string(), mcNouveau);
    b.Sym().LCo.Add(new TContour({400, 400}, {800, 400}));
    b.BtnSB(901, 14);
    Glisser({0, 0}, {1200, 1200});
    EXPECT_EQ(a.Mode(), 0);
    EXPECT_EQ(Broches(a.Sym()), (std::vector<TPoint>{{600, 600}}));
    fenetre.reset();
    fa->SBMouseMove(0, 400, 400);
    EXPECT_EQ(Broches(a.Sym()), (std::vector<TPoint>{{600, 600}}));
    EXPECT_EQ(BlockTravail().NombreObjets(), 0);
    fenetre = std::move(fa);
}

TEST_F(BlocSouris, LeMetafichierDUnePartieCopieeSeLitAilleurs)
{
    TChild& w = AvecObjets();
    w.MenuCopierBlock();
    Glisser({0, 0}, {1200, 1200});
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    const QByteArray emf = m->data("image/emf");
    ASSERT_FALSE(emf.isEmpty());
    LireEmfAilleurs(emf, env.home);
    // The window's symbol is untouched and the clipboard holds copies.
    EXPECT_EQ(Broches(w.Sym()), (std::vector<TPoint>{{600, 600}}));
    EXPECT_NE(BlockPressePapier().LBr.Items(0), w.Sym().LBr.Items(0));
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// A symbol at its bound of pins: the pin tool, its repetition (key R), a
// paste, a block copy and the undo of a deletion each add pins; each is
// refused at once with the bound's message, nothing added.
TEST_F(BlocSouris, ALaBorneDesBrochesRienNAjouteDeBroche)
{
    TChild& w = AvecObjets();
    // The others far off the view, so that the window draws little.
    for (int k = w.Sym().LBr.Count(); k < NombreBrocheMax; ++k) {
        auto* b = new TBroche;
        b->Pos = {5'000'000, 5'000'000 + 400 * (k % 2)};
        b->Num = std::to_string(k + 1);
        w.Sym().LBr.Add(b);
    }
    const std::vector<std::string> borne{TexteNombreBrocheMax()};
    auto inchange = [&](const char* route) {
        EXPECT_EQ(Messages(), borne) << route;
        EXPECT_EQ(w.Sym().LBr.Count(), NombreBrocheMax) << route;
        EXPECT_EQ(w.Sym().LCo.Count(), 1) << route;
        boite.messages.clear();
    };

    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg01&>(d);
        dlg.OKClick();
        return d.result();
    };
    w.Btn_Broche();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    inchange("outil broche");
    Echap();

    // Two pins placed a step apart: R would place the third.
    TBroche a, b;
    for (auto [p, num, y] : {std::tuple{&a, "A1", 1000}, std::tuple{&b, "A3", 1400}}) {
        p->Num = num;
        p->Nom = "D";
        p->Pos = {500, y};
        p->Sens = droite;
        p->Long = 300;
    }
    w.BrochePlacee(a);
    w.BrochePlacee(b);
    w.FormKeyDown(0);
    w.FormKeyPress('R');
    inchange("répétition");

    w.MenuCopierBlock();
    Glisser({0, 0}, {1200, 1200});
    w.MenuCollerBlock();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    inchange("coller la partie");
    Echap();

    w.BtnSB(900, 12);
    Glisser({0, 0}, {1200, 1200});
    Bouger({3000, 3000});
    Clic({3000, 3000});
    inchange("copie de bloc");
    Echap();

    // A pin deleted, then one added in its stead: its undo would make one too many.
    w.SupprimerBroche(w.Sym().Broche(0));
    auto* autre = new TBroche;
    autre->Pos = {5'000'000, 4'000'000};
    w.Sym().LBr.Add(autre);
    boite.messages.clear();
    w.Btn_Undo();
    inchange("annuler la suppression");
}

} // namespace
} // namespace essai
