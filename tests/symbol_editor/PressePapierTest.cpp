// A block of a symbol drawn onto the clipboard: the metafile another program
// reads, the objects' own colours or black and white, the pin squares by the
// option, and the block left where it was.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <set>
#include <sstream>

#include "Support.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/MiniDessin.h"
#include "symbol_editor/block.h"
#include "symbol_editor/pressepap.h"

using namespace essai;

namespace {

// The symbol holds one filled zone, one contour, one arc, one mini drawing and two pins. The zone,
// contour and arc each have their own pure colour, so a colour missing from the recorded calls
// points to the kind of object that was lost.
class PressePapier : public TestFenetreKG {
protected:
    PressePapier()
    {
        auto* z = new TZoneDessin;
        for (TPoint p : {TPoint{1000, 1000}, TPoint{2000, 1000}, TPoint{2000, 2000}})
            z->LPt.Add(new TPointObjet(p.X, p.Y));
        z->Color = 0x0000FF;
        z->ColorDef = false;
        z->Style = 0;
        sym.LZo.Add(z);
        sym.LCo.Add(new TContour({1000, 1000}, {3000, 1000}, 0x00FF00));
        auto* a = new TArc;
        a->Pos = {2000, 2000};
        a->Rayon = 500;
        a->Fin = 180;
        a->Color = 0xFF0000;
        sym.LAr.Add(a);
        auto* m = new TMiniDessin;
        m->Dessin = mdTrigger;
        m->Pos = {2500, 1500};
        m->Taille = {400, 400};
        sym.LMd.Add(m);
        // Two pins, at y 1200 and 1800: this is the 2 by which the square counts must differ.
        for (int y : {1200, 1800}) {
            auto* b = new TBroche;
            b->Sens = gauche;
            b->Long = 400;
            b->Pos = {600, y};
            b->Num = "1";
            b->Nom = "E";
            // Geometrie reads the positions of the name and number too, so both labels are placed
            // before the pin joins the symbol.
            b->ReplacerNom();
            b->ReplacerNum();
            sym.LBr.Add(b);
        }
    }

    // Draws the symbol on a recording canvas and keeps the distinct pen colours. Text calls are
    // left out, so a pen that is merely current when text is written does not count.
    std::set<int32_t> Couleurs()
    {
        platform::TCanvasEnregistreur c;
        DessinerPressePapier(c, sym.LZo, sym.LCo, sym.LAr, sym, sym.LBr, sym.LMd, 4);
        std::set<int32_t> r;
        for (const auto& a : c.Appels())
            if (a.Nom != "TextOut")
                r.insert(a.Pen.Color);
        return r;
    }
    // Counts every recorded rectangle, whatever drew it, so only the difference between two counts
    // says something about the pin squares.
    size_t Carres()
    {
        platform::TCanvasEnregistreur c;
        DessinerPressePapier(c, sym.LZo, sym.LCo, sym.LAr, sym, sym.LBr, sym.LMd, 4);
        return c.AppelsNommes("Rectangle").size();
    }

    TSymbole sym;
};

TEST_F(PressePapier, CouleursPropresOuNoirEtBlancEtCarresDesBroches)
{
    const auto c = Couleurs();
    // Each own colour must be present; further colours are tolerated here.
    for (int32_t couleur : {0x0000FF, 0x00FF00, 0xFF0000, Option.Couleur[coMiniDessin], Option.Couleur[coBroche]})
        EXPECT_TRUE(c.count(couleur)) << std::hex << couleur;
    Option.Edition.NoirBlanc = true;
    // Here the whole set is compared: one pen left in colour would add an element beside 0 and
    // fail.
    EXPECT_EQ(Couleurs(), std::set<int32_t>{0});
    Option.Edition.NoirBlanc = false;
    Option.Edition.Carre = true;
    const size_t avec = Carres();
    Option.Edition.Carre = false;
    EXPECT_EQ(Carres() + 2, avec);
}

TEST_F(PressePapier, LeMetafichierEstLuParEmf2svgEtLeBlocRevient)
{
    TBlock bloc;
    ASSERT_TRUE(bloc.Creer(sym, {0, 0}, {5000, 5000}, 100));
    // 1 contour + 1 arc + 1 zone + 2 pins + 1 mini drawing = 6, so the rectangle took in the whole
    // symbol.
    EXPECT_EQ(bloc.NombreObjets(), 6) << bloc.LCo.Count() << bloc.LAr.Count() << bloc.LZo.Count() << bloc.LBr.Count()
                                      << bloc.LMd.Count();
    const TPoint avant = bloc.LCo.Objet<TContour>(0)->A1;
    // A known text goes in first, so the metafile found afterwards can only come from this copy.
    QGuiApplication::clipboard()->setText("avant");
    ASSERT_TRUE(CopierBlockDansPressePapier(bloc, sym, "bloc", {0, 0}, {5000, 5000}));
    EXPECT_EQ(bloc.LCo.Objet<TContour>(0)->A1, avant);
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m->hasFormat("image/emf"));
    const QByteArray emf = m->data("image/emf");
    if (QStandardPaths::findExecutable("emf2svg-conv").isEmpty())
        GTEST_SKIP() << "emf2svg-conv absent";
    const QString f = QString::fromStdString((env.home / "bloc.emf").string());
    const QString svg = QString::fromStdString((env.home / "bloc.svg").string());
    QFile e(f);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.write(emf);
    // Closing flushes the buffered bytes to disk before the converter, a separate process, opens
    // the file.
    e.close();
    QProcess p;
    p.start("emf2svg-conv", {"-i", f, "-o", svg});
    // False if the converter could not start or still runs after 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_TRUE(s.readAll().contains("<svg"));
    bloc.Clear();
}

TEST_F(PressePapier, UnDessinQuiDebordeEstRefuseSansRienCopier)
{
    TBlock bloc;
    // Wider than the coordinates of the metafile's frame.
    auto* loin = new TContour({-2000000000, 0}, {2000000000, 0});
    sym.LCo.Add(loin);
    ASSERT_TRUE(bloc.Creer(sym, {-2000000000, 0}, {2000000000, 5000}, 100));
    // The marker that must still be there after the refusal.
    QGuiApplication::clipboard()->setText("avant");
    EXPECT_FALSE(CopierBlockDansPressePapier(bloc, sym, "bloc", {-2000000000, 0}, {2000000000, 5000}));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "avant");
    EXPECT_EQ(loin->A2, (TPoint{2000000000, 0}));
    // One warning among the recorded messages is enough; its wording is not checked.
    bool averti = false;
    for (const auto& a : sink.appels)
        averti |= a.genre == TMessageSinkEnregistreur::Genre::Avertissement;
    EXPECT_TRUE(averti);
    bloc.Clear();
}

// Writes the block's coordinates, arc angles and pin sides as one string, kind by kind and in list
// order, so two states compare with a single equality. The contour of the fixture gives "1000,1000
// 3000,1000 ".
std::string Geometrie(const TBlock& b)
{
    std::ostringstream r;
    auto p = [&](TPoint q) { r << q.X << "," << q.Y << " "; };
    for (int i = 0; i < b.LCo.Count(); ++i)
        p(b.LCo.Objet<TContour>(i)->A1), p(b.LCo.Objet<TContour>(i)->A2);
    for (int i = 0; i < b.LAr.Count(); ++i) {
        const auto* a = b.LAr.Objet<TArc>(i);
        p(a->Pos);
        r << a->Debut << "-" << a->Fin << " ";
    }
    for (int i = 0; i < b.LZo.Count(); ++i)
        for (int k = 0; k < b.LZo.Objet<TZoneDessin>(i)->Count(); ++k)
            p(b.LZo.Objet<TZoneDessin>(i)->GetPoint(k)->GetPoint());
    for (int i = 0; i < b.LBr.Count(); ++i) {
        const auto* br = b.LBr.Objet<TBroche>(i);
        p(br->Pos), p(br->PosNom), p(br->PosNum);
        // The cast makes the side print as a number; a byte-sized type would be streamed as a
        // character.
        r << int(br->Sens) << " ";
    }
    for (int i = 0; i < b.LMd.Count(); ++i)
        p(b.LMd.Objet<TMiniDessin>(i)->Pos), p(b.LMd.Objet<TMiniDessin>(i)->Taille);
    return r.str();
}

TEST_F(PressePapier, QuatreQuartsDeTourRamenentLeBloc)
{
    TBlock bloc;
    ASSERT_TRUE(bloc.Creer(sym, {0, 0}, {5000, 5000}, 100));
    bloc.Dupliquer();
    const std::string avant = Geometrie(bloc);
    bloc.Tourner(bloc.PMilieu);
    // Without this check a Tourner that did nothing would pass the final comparison.
    EXPECT_NE(Geometrie(bloc), avant);
    // One turn above and three here make four quarters, a full circle. The strings must match
    // exactly, so a rounding error of one unit in any turn shows.
    for (int i = 0; i < 3; ++i)
        bloc.Tourner(bloc.PMilieu);
    EXPECT_EQ(Geometrie(bloc), avant);
    bloc.FreeObjetPointe();
}

} // namespace
