// The block tools and the internal clipboard driven by the mouse on windows
// without a frame, checked through the footprints the windows then save.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>

#include "SourisSupport.h"
#include "support/MetafichierAilleurs.h"
#include "footprint_editor/Block.h"
#include "layout/model/ListeComposant.h"
#include "support/ComparaisonImages.h"
#include "platform/qt/DessinEnNombre.h"

namespace essai {
namespace {

class BlocSouris : public TestSourisBlocs {
protected:
    // A pad numbered 1 at (254, 254) and a segment (254, 254)-(762, 254).
    TChild& AvecObjets()
    {
        TChild& w = Nouvelle();
        auto* p = new TPastille(*w.PastilleMem);
        p->Pos = {254, 254};
        p->Numero = 1;
        w.Com0().LPa.Add(p);
        w.Com0().LCo.Add(new TContour({254, 254}, {762, 254}));
        return w;
    }

    void Echap() { QTest::keyClick(fenetre->SB, Qt::Key_Escape); }

    static std::vector<TPoint> Pads(TComposant& c)
    {
        std::vector<TPoint> r;
        for (int i = 0; i < c.LPa.Count(); ++i)
            r.push_back(c.LPa.GetPastille(i)->Pos);
        return r;
    }
    static std::vector<std::pair<TPoint, TPoint>> Segments(TComposant& c)
    {
        std::vector<std::pair<TPoint, TPoint>> r;
        for (int i = 0; i < c.LCo.Count(); ++i)
            r.emplace_back(Segment(c, i)->A1, Segment(c, i)->A2);
        return r;
    }
};

using Seg = std::pair<TPoint, TPoint>;

TEST_F(BlocSouris, UneCopieTourneeParUnClicDroitSePoseTourneeDUnQuart)
{
    TChild& w = AvecObjets();
    w.BtnSB(700, 15);
    Glisser({0, 0}, {1016, 1016});
    Clic({1016, 1016}, Qt::RightButton);
    Bouger({2032, 1016});
    Clic({2032, 1016});
    Echap();
    auto c = Sauve();
    // Turned about the handle (508, 508), then carried by (1016, 0).
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{254, 254}, {1778, 254}}));
    EXPECT_EQ(Segments(*c), (std::vector<Seg>{{{254, 254}, {762, 254}}, {{1778, 254}, {1778, 762}}}));
    EXPECT_EQ(w.Mode(), 0);
}

TEST_F(BlocSouris, LeFantomeDuBlocPorteSeVoitEtNeLaissePasDeTrace)
{
    TChild& w = AvecObjets();
    w.Com0().LCo.Add(new TContour({254, 762}, {762, 762}));
    w.ChangerZoom(4, false, false);
    const QImage avant = Rendu().copy();
    w.BtnSB(700, 15);
    Glisser({0, 0}, {1016, 1016});
    Bouger({1524, 1778});
    const QImage porte = w.SB->Tampon().copy();
    ComparerImage(porte, Donnees("bloc_porte.png"), "footprint_editor");
    Bouger({2032, 2032});
    Echap();
    EXPECT_EQ(w.SB->Tampon().copy(), avant);
}

// A block of pads by the ten thousand, drawn in number: small pads piled at
// seven places, a large pad on top of each. The ghost of a block copy inverts the
// union of its pads, which the seven on top make alone; it goes without a
// trace, and the pile carried and put down is moved whole.
TEST_F(BlocSouris, UnePileDePastillesAuFantomeDesSeulesPastillesDuDessus)
{
    constexpr int Places = 7;
    auto pile = [this](int nombre) -> TChild& {
        TChild& w = Nouvelle();
        w.MDIState.NumP = false;
        w.MDIState.TrouP = false;
        for (int k = 0; k < nombre; ++k) {
            auto* p = new TPastille(*w.PastilleMem);
            p->Pos = {254 + 127 * (k % Places), 254 + 64 * (k % Places % 2)};
            p->Numero = k + 1;
            // Pads of a third of the size under pads of three times the size.
            const bool dessus = k >= nombre - Places;
            for (TDimPastille* d : {&p->DimCu, &p->DimCo, &p->DimTP}) {
                d->L = dessus ? d->L * 3 : d->L / 3;
                d->H = dessus ? d->H * 3 : d->H / 3;
            }
            w.Com0().LPa.Add(p);
        }
        w.ChangerZoom(4, false, false);
        return w;
    };
    // The pixels the ghost of the whole footprint's block copy inverts.
    auto fantome = [this](TChild& w) {
        const QImage avant = Rendu().copy();
        w.BtnSB(700, 15);
        Glisser({0, 0}, {2032, 2032});
        const QImage porte = w.SB->Tampon().copy();
        EXPECT_EQ(porte.size(), avant.size());
        QImage inverses(avant.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < avant.height(); ++y)
            for (int x = 0; x < avant.width(); ++x)
                inverses.setPixel(x, y, avant.pixel(x, y) != porte.pixel(x, y) ? 0xFFFFFFFF : 0xFF000000);
        Echap();
        EXPECT_EQ(w.SB->Tampon().copy(), avant);
        return inverses;
    };
    const QImage dessus = fantome(pile(Places));
    const int nombre = static_cast<int>(platform::FormesDessinEnNombre) + Places;
    TChild& w = pile(nombre);
    const QImage tous = fantome(w);
    int inverses = 0;
    for (int y = 0; y < dessus.height(); ++y)
        for (int x = 0; x < dessus.width(); ++x)
            inverses += dessus.pixelColor(x, y).value() != 0;
    EXPECT_GT(inverses, 1000);
    EXPECT_EQ(tous, dessus);

    w.BtnSB(700, 16);
    Glisser({0, 0}, {2032, 2032});
    Bouger({2540, 2286});
    Clic({2540, 2286});
    auto c = Sauve();
    ASSERT_EQ(c->LPa.Count(), nombre);
    for (int k = 0; k < nombre; k += 997)
        EXPECT_EQ(c->LPa.GetPastille(k)->Pos, (TPoint{254 + 127 * (k % Places) + 508, 254 + 64 * (k % Places % 2) + 254}))
            << k;
}

// A block of zones whose edges pass the number mode's count: small squares
// under larger ones at seven places. The ghost of a block copy, turned a
// quarter by a right click, inverts the union of the zones, which the seven
// on top make alone, drawn by the painter or in number; it goes without a
// trace.
TEST_F(BlocSouris, UnePileDeZonesAuFantomeTourneDesSeulesZonesDuDessus)
{
    constexpr int Places = 7;
    auto pile = [this](int nombre) -> TChild& {
        TChild& w = Nouvelle();
        for (int k = 0; k < nombre; ++k) {
            const int32_t cote = k >= nombre - Places ? 240 : 80;
            const TPoint o{254 + 254 * (k % Places) - cote / 2, 508 + 127 * (k % Places % 2) - cote / 2};
            auto* z = new TZoneDessin;
            for (TPoint d : {TPoint{0, 0}, TPoint{cote, 0}, TPoint{cote, cote}, TPoint{0, cote}})
                z->LPt.Add(new TPointObjet(o.X + d.X, o.Y + d.Y));
            w.Com0().LZo.Add(z);
        }
        w.ChangerZoom(4, false, false);
        return w;
    };
    auto fantome = [this](TChild& w) {
        const QImage avant = Rendu().copy();
        w.BtnSB(700, 15);
        Glisser({0, 0}, {2032, 1270});
        Clic({2032, 1270}, Qt::RightButton);
        const QImage porte = w.SB->Tampon().copy();
        EXPECT_EQ(porte.size(), avant.size());
        QImage inverses(avant.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < avant.height(); ++y)
            for (int x = 0; x < avant.width(); ++x)
                inverses.setPixel(x, y, avant.pixel(x, y) != porte.pixel(x, y) ? 0xFFFFFFFF : 0xFF000000);
        Echap();
        EXPECT_EQ(w.SB->Tampon().copy(), avant);
        return inverses;
    };
    const QImage dessus = fantome(pile(Places));
    const QImage tous = fantome(pile(static_cast<int>(platform::FormesDessinEnNombre) / 4 + Places));
    int inverses = 0;
    for (int y = 0; y < dessus.height(); ++y)
        for (int x = 0; x < dessus.width(); ++x)
            inverses += dessus.pixelColor(x, y).value() != 0;
    EXPECT_GT(inverses, 1000);
    EXPECT_EQ(tous, dessus);
}

TEST_F(BlocSouris, DeuxPosesDonnentDeuxJeuxIndependants)
{
    TChild& w = AvecObjets();
    w.BtnSB(700, 15);
    Glisser({0, 0}, {1016, 1016});
    Bouger({1016, 2032});
    Clic({1016, 2032});
    Bouger({1016, 3048});
    Clic({1016, 3048});
    Echap();
    ASSERT_EQ(w.Com0().LPa.Count(), 3);
    // The second set deleted with the block delete tool: the third stays.
    w.BtnSB(702, 17);
    Glisser({0, 1016}, {1270, 2032});
    Echap();
    auto c = Sauve();
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{254, 254}, {254, 2286}}));
    EXPECT_EQ(Segments(*c), (std::vector<Seg>{{{254, 254}, {762, 254}}, {{254, 2286}, {762, 2286}}}));
    // The block copy's own duplicates went when the copy ended.
    EXPECT_EQ(BlockTravail().NombreObjets(), 0);
}

TEST_F(BlocSouris, EchapPendantUnDeplacementRemetLeBlocEnPlace)
{
    TChild& w = AvecObjets();
    w.BtnSB(701, 16);
    Glisser({0, 0}, {1016, 1016});
    Bouger({2032, 2032});
    EXPECT_EQ(w.Com0().LPa.GetPastille(0)->Pos, (TPoint{1270, 1270}));
    Echap();
    auto c = Sauve();
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{254, 254}}));
    EXPECT_EQ(Segments(*c), (std::vector<Seg>{{{254, 254}, {762, 254}}}));
}

TEST_F(BlocSouris, UnDeplacementPoseReste_AltGardeX)
{
    TChild& w = AvecObjets();
    w.BtnSB(701, 16);
    Glisser({0, 0}, {1016, 1016});
    Bouger({2032, 2032}, Qt::NoButton, Qt::AltModifier);
    Clic({2032, 2032}, Qt::LeftButton, Qt::AltModifier);
    Echap();
    (void)w;
    auto c = Sauve();
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{254, 1270}}));
}

TEST_F(BlocSouris, SuppressionSansConfirmationPuisUneAnnulationRendTout)
{
    TChild& w = AvecObjets();
    Option.ConfirmerDelete = false;
    w.BtnSB(702, 17);
    Glisser({1016, 1016}, {0, 0}); // drawn from bottom right to top left
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_EQ(w.Com0().LPa.Count() + w.Com0().LCo.Count(), 0);
    EXPECT_TRUE(cadre.annuler);
    w.Btn_Undo();
    auto c = Sauve();
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{254, 254}}));
    EXPECT_EQ(Segments(*c), (std::vector<Seg>{{{254, 254}, {762, 254}}}));
}

TEST_F(BlocSouris, SuppressionConfirmeeCompteLesObjetsEtNonNeSupprimeRien)
{
    TChild& w = AvecObjets();
    Option.ConfirmerDelete = true;
    w.BtnSB(702, 17);
    boite.reponses = {platform::ReponseMessage::Non};
    Glisser({0, 0}, {1016, 1016});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Supprimer: \n\nContour: 1\nPastille: 1\nArc: 0\nContour fermé: 0\n");
    EXPECT_EQ(w.Com0().LPa.Count() + w.Com0().LCo.Count(), 2);
    EXPECT_FALSE(cadre.annuler);
}

TEST_F(BlocSouris, UnSegmentDontUnBoutSortNEstPasPris)
{
    TChild& w = AvecObjets();
    w.BtnSB(702, 17);
    Glisser({0, 0}, {508, 508});
    EXPECT_EQ(w.Com0().LPa.Count(), 0);
    EXPECT_EQ(w.Com0().LCo.Count(), 1);
}

// Here Esc ends "Copier une partie" even while its rectangle is drawn:
// the rectangle goes and nothing is copied.
TEST_F(BlocSouris, EchapPendantLeRectangleDeLaCopieVersLePressePapiersTermineLeMode)
{
    TChild& w = AvecObjets();
    w.MenuCopierBlock();
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({0, 0}));
    Bouger({1016, 1016}, Qt::LeftButton);
    Echap();
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.SB->FantomeAffiche());
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px({1016, 1016}));
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 0);
    EXPECT_EQ(Bips(), 0);
}

TEST_F(BlocSouris, UneCoupeColleeDeuxFoisDonneDeuxCopiesHorsAnnulation)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    w.MenuCouperBlock();
    Glisser({0, 0}, {1016, 1016});
    EXPECT_EQ(w.Com0().LPa.Count() + w.Com0().LCo.Count(), 0);
    EXPECT_TRUE(cadre.coller);
    EXPECT_FALSE(cadre.annuler);
    w.MenuCollerBlock();
    Bouger({2540, 2540});
    Clic({2540, 2540});
    Bouger({5080, 2540});
    Clic({5080, 2540});
    Echap();
    auto c = Sauve();
    // The handle (508, 508) brought to the mouse at the first move.
    EXPECT_EQ(Pads(*c), (std::vector<TPoint>{{2286, 2286}, {4826, 2286}}));
    EXPECT_EQ(c->LCo.Count(), 2);
    w.Btn_Undo();
    EXPECT_EQ(w.Com0().LPa.Count(), 2);
}

TEST_F(BlocSouris, CopierUnRectangleVideBipeEtVideLePressePapiers)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    w.MenuCopierBlock();
    Glisser({0, 0}, {1016, 1016});
    EXPECT_TRUE(cadre.coller);
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 2);
    Glisser({2540, 2540}, {3048, 3048});
    EXPECT_EQ(DernierStatut(), "Ce bloc est vide");
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 0);
    EXPECT_FALSE(cadre.coller);
    // A paste with nothing to paste places nothing.
    w.MenuCollerBlock();
    Bouger({2540, 2540});
    Clic({2540, 2540});
    EXPECT_EQ(w.Com0().LPa.Count(), 1);
}

TEST_F(BlocSouris, UnePartieCopieeDansUneFenetreSeColleDansUneAutre)
{
    TChild& a = AvecObjets();
    Option.Edition.Confirmer = true;
    a.MenuCopierBlock();
    Glisser({0, 0}, {1016, 1016});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Cette partie est copiée"}));
    auto premiere = std::move(fenetre);
    TChild& b = Ouvrir((env.home / "b.cps").string(), mcNouveau);
    b.MenuCollerBlock();
    Bouger({1016, 1016});
    Clic({1016, 1016});
    Echap();
    EXPECT_EQ(Pads(b.Com0()), (std::vector<TPoint>{{762, 762}}));
    EXPECT_EQ(Pads(premiere->Com0()), (std::vector<TPoint>{{254, 254}}));
    premiere.reset();
}

// A block carried in window A; window B takes the working block: A's move is
// ended as Esc would end it; after B closed, a move in A changes nothing.
TEST_F(BlocSouris, UnBlocPrisDansUneAutreFenetreTermineLOperationDeLaPremiere)
{
    TChild& a = AvecObjets();
    a.BtnSB(701, 16);
    Glisser({0, 0}, {1016, 1016});
    Bouger({2032, 2032});
    auto fa = std::move(fenetre);
    TChild& b = Ouvrir((env.home / "b.cps").string(), mcNouveau);
    auto* p = new TPastille(*b.PastilleMem);
    p->Pos = {508, 508};
    b.Com0().LPa.Add(p);
    b.BtnSB(701, 16);
    Glisser({0, 0}, {1016, 1016});
    EXPECT_EQ(a.Mode(), 0);
    EXPECT_EQ(Pads(a.Com0()), (std::vector<TPoint>{{254, 254}}));
    fa->SBMouseMove(0, 300, 300);
    EXPECT_EQ(Pads(b.Com0()), (std::vector<TPoint>{{508, 508}}));
    fenetre.reset();
    fa->SBMouseMove(0, 400, 400);
    EXPECT_EQ(Pads(a.Com0()), (std::vector<TPoint>{{254, 254}}));
    EXPECT_EQ(BlockTravail().NombreObjets(), 0);
    fenetre = std::move(fa);
}

// Esc on a rectangle begun in window B leaves the copies that window A carries.
TEST_F(BlocSouris, UnRectangleAbandonneAilleursLaisseLeBlocPorte)
{
    TChild& a = AvecObjets();
    a.BtnSB(700, 15);
    Glisser({0, 0}, {1016, 1016});
    auto fa = std::move(fenetre);
    TChild& b = Ouvrir((env.home / "b.cps").string(), mcNouveau);
    b.BtnSB(700, 15);
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({0, 0}));
    Echap();
    EXPECT_EQ(BlockTravail().NombreObjets(), 2);
    fenetre.reset();
    fenetre = std::move(fa);
    Bouger({2032, 1016});
    Clic({2032, 1016});
    EXPECT_EQ(Pads(a.Com0()), (std::vector<TPoint>{{254, 254}, {1270, 254}}));
}

TEST_F(BlocSouris, LeDessinDuPressePapiersRemplaceLeTexteEtGardeLaTailleDuBloc)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    QGuiApplication::clipboard()->setText("avant");
    w.MenuCopierBlock();
    Glisser({0, 0}, {2540, 1270});
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->hasText());
    EXPECT_TRUE(m->hasFormat("image/emf"));
    EXPECT_TRUE(m->hasFormat("image/svg+xml"));
    const QByteArray svg = m->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("width=\"25.4mm\"")) << svg.left(400).toStdString();
}

// The frame of an enhanced metafile's header (rclFrame), in hundredths of a millimetre.
std::array<int32_t, 4> CadreEmf(const QByteArray& emf)
{
    std::array<int32_t, 4> r{};
    if (emf.size() >= 40) std::memcpy(r.data(), emf.constData() + 24, 16);
    return r;
}

TEST_F(BlocSouris, LeMetafichierDuPressePapiersSeLitAilleursEtGardeLaLargeurDuBloc)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    w.MenuCopierBlock();
    Glisser({0, 0}, {2540, 1270});
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    const QByteArray emf = m->data("image/emf");
    const auto cadre = CadreEmf(emf);
    EXPECT_NEAR(cadre[2] - cadre[0], 2540, 1);
    EXPECT_NEAR(cadre[3] - cadre[1], 1270, 1);
    LireEmfAilleurs(emf, env.home);
}

TEST_F(BlocSouris, EnNoirEtBlancLeDessinNeGardeQueDuNoirEtDuBlanc)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    Option.Edition.NoirBlanc = true;
    w.MDIState.TrouP = true;
    w.MenuCopierBlock();
    Glisser({0, 0}, {1016, 1016});
    const QImage im = QGuiApplication::clipboard()->mimeData()->imageData().value<QImage>();
    ASSERT_FALSE(im.isNull());
    int noirs = 0, autres = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            // The picture is smoothed: edges of black on white are grey, never coloured.
            const bool gris = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            noirs += gris && qRed(p) == 0;
            autres += !gris;
        }
    EXPECT_GT(noirs, 0);
    EXPECT_EQ(autres, 0);
}

TEST_F(BlocSouris, UnDessinQueLeMetafichierNePeutTenirEstSignaleEtNeChangeRien)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    w.Com0().LCo.Add(new TContour({-1000000000, 0}, {1000000000, 0}));
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    ASSERT_TRUE(w.SauverFichier());
    const std::string avant = Lire(w.Chemin());
    QGuiApplication::clipboard()->setText("avant");
    boite.messages.clear();
    w.MenuCopierBlock();
    const TPoint a = w.GrilleToScreen({-1100000000, -1000}), b = w.GrilleToScreen({1100000000, 1000});
    w.SBMouseDown(ssGauche, a.X, a.Y);
    w.SBMouseMove(ssGauche, b.X, b.Y);
    w.SBMouseUp(ssGauche, b.X, b.Y);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Avertissement);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "avant");
    EXPECT_EQ(BlockPressePapier().NombreObjets(), 0);
    EXPECT_FALSE(cadre.coller);
    ASSERT_TRUE(w.SauverFichier());
    EXPECT_EQ(SansVersion(Lire(w.Chemin())), SansVersion(avant));
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// A footprint at its bound of pads: the pad tool, a paste, a block copy and
// the undo of a deletion each add pads; each is refused at once with the
// bound's message, nothing added, and what was in hand stays there.
TEST_F(BlocSouris, ALaBorneDesPastillesRienNAjouteDePastille)
{
    TChild& w = AvecObjets();
    Option.Edition.Confirmer = false;
    // The others far off the view, so that the window draws little.
    for (int k = w.Com0().LPa.Count(); k < NombrePastilleMax; ++k) {
        auto* p = new TPastille(*w.PastilleMem);
        p->Pos = {5'000'000, 5'000'000};
        p->Numero = k + 1;
        w.Com0().LPa.Add(p);
    }
    const std::vector<std::string> borne{TexteNombrePastilleMax()};
    auto inchange = [&](const char* route) {
        EXPECT_EQ(Messages(), borne) << route;
        EXPECT_EQ(w.Com0().LPa.Count(), NombrePastilleMax) << route;
        EXPECT_EQ(w.Com0().LCo.Count(), 1) << route;
        boite.messages.clear();
    };

    w.Btn_PastillePrecedente();
    Bouger({2540, 2540});
    Clic({2540, 2540});
    inchange("outil pastille");
    Echap();

    w.MenuCopierBlock();
    Glisser({0, 0}, {1016, 1016});
    w.MenuCollerBlock();
    Bouger({2540, 2540});
    Clic({2540, 2540});
    inchange("coller la partie");
    Echap();

    w.BtnSB(700, 15);
    Glisser({0, 0}, {1016, 1016});
    Bouger({2540, 2540});
    Clic({2540, 2540});
    inchange("copie de bloc");
    Echap();

    // A pad deleted, one placed in its stead: its undo would make one too many.
    w.SupprimerPastille(w.Com0().GetPastille(0));
    w.Btn_PastillePrecedente();
    Bouger({2540, 2540});
    Clic({2540, 2540});
    Echap();
    ASSERT_EQ(w.Com0().LPa.Count(), NombrePastilleMax);
    boite.messages.clear();
    w.Btn_Undo();
    inchange("annuler la suppression");
}

} // namespace
} // namespace essai
