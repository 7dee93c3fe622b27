// The full paint of a board on the window's own canvas, which draws repeated
// shapes, tracks and small texts from what it kept of earlier drawings, gives
// exactly the pixels of a canvas on a painter lent by the caller, which draws
// every call in place and leaves out nothing (neither what is drawn twice nor
// what lies off the drawing area): at fit, at zoom 1, 4 and 8.
#include <set>

#include "Support.h"
#include "support/ComparaisonImages.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "primitives/Contour.h"

namespace {

using namespace platform;

// Components of every pad shape and placement, connections, tracks of
// several widths on both faces, a text: a small copy of the board of the
// paint benchmark.
void Generer(TTypon& d)
{
    static const uint8_t formes[] = {fRonde, fRect, fRA, fCarre, fEli, fHexa, fOcto, fExcReG, fExcRaH, fExcReB};
    uint32_t graine = 4321;
    auto hasard = [&graine](int32_t n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
    };
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 12; ++i) {
            auto* c = new TComposant();
            const int k = j * 12 + i;
            c->Divers.Face = k % 9 == 4 ? fMixte : k % 11 == 5 ? fCu : fCuCo;
            c->Champ(1).Text = "U" + std::to_string(k + 1);
            const int32_t x = 2000 + i * 800, y = 2000 + j * 700;
            c->Champ(1).Pos = {x, y - 250};
            c->Champ(2).Text = k % 2 ? "74HC00" : "10k";
            c->Champ(2).Pos = {x, y + 550};
            for (int p = 0; p < 8; ++p) {
                auto* pad = new TPastille();
                pad->Pos = {x + (p % 4) * 127 + 50, y + (p / 4) * 300};
                pad->Numero = p + 1 + (k % 5 == 0 ? 10 : 0);
                pad->Face = p == 7 ? sfCu : sfCuCo;
                pad->FaceIdem = (k + p) % 3 != 0;
                const int32_t l = 80 + 20 * hasard(6);
                pad->DimCu = {l, 60 + 20 * hasard(6), formes[hasard(10)]};
                pad->DimCo = pad->FaceIdem ? pad->DimCu : TDimPastille{l + 40, l, formes[hasard(10)]};
                pad->DimTP = {40, 40, fRonde};
                c->LPa.Add(pad);
            }
            const TPoint a{x, y - 80}, b{x + 480, y + 380};
            c->LCo.Add(new TContour(a, {b.X, a.Y}, 0xFF0000));
            c->LCo.Add(new TContour({b.X, a.Y}, b, 0xFF0000));
            c->LCo.Add(new TContour(b, {a.X, b.Y}, 0xFF0000));
            c->LCo.Add(new TContour({a.X, b.Y}, a, 0xFF0000));
            d.LCom.AddNew(c);
        }
    // Connections across the board, one of them of a single point.
    for (int k = 0; k < 300; ++k) {
        const TComposant* ca = d.LCom.GetComposant(hasard(96));
        const TComposant* cb = d.LCom.GetComposant(k == 7 ? 0 : hasard(96));
        const TPastille* pa = ca->LPa.GetPastille(hasard(8));
        const TPastille* pb = k == 7 ? pa : cb->LPa.GetPastille(hasard(8));
        auto* g = new TGuide(pa->Pos, pb->Pos);
        g->ID1 = ca->Divers.ID;
        g->Num1 = pa->Numero;
        g->ID2 = cb->Divers.ID;
        g->Num2 = pb->Numero;
        g->Trait = k % 10 == 3 ? 2 : 0;
        d.LGui.Add(g);
    }
    for (int t = 0; t < 150; ++t) {
        TPoint p{2000 + hasard(9600), 2000 + hasard(5600)};
        for (int s = 0; s < 10; ++s) {
            TPoint q = p;
            const int32_t l = 127 * (1 + hasard(8));
            switch (hasard(4)) {
            case 0: q.X += l; break;
            case 1: q.Y += l; break;
            case 2: q.X += l; q.Y += l; break;
            default: q.X -= l; q.Y += l; break;
            }
            d.LSeg.Add(new TSegment(p, q, 0, t, static_cast<uint8_t>(t % 2), 20 + 20 * (t % 4)));
            p = q;
        }
    }
    auto* texte = new TTexteT();
    texte->Text = "Carte d'essai";
    texte->Pos = {3000, 1500};
    texte->Police.Haut = 150;
    d.LTexte.Add(texte);
}

class PeintureIdentique : public essai::TestFenetre {
protected:
    QImage Peindre(TChild& w, bool prete, int fois)
    {
        QImage im(w.SB->ClientLargeur(), w.SB->ClientHauteur(), QImage::Format_RGB32);
        im.fill(Qt::white);
        auto peindre = [&](TCanvas& c) {
            for (int k = 0; k < fois; ++k) {
                c.Brush = TBrush{Option.ncolor[0], bsSolid};
                c.FillRect({0, 0, im.width(), im.height()});
                w.SBPaint(c);
            }
        };
        if (prete) {
            // The plain way: every call drawn in place, nothing left out.
            w.PeintureEconome = false;
            QPainter p(&im);
            TCanvasQt c(&p);
            peindre(c);
            w.PeintureEconome = true;
        } else {
            TCanvasQt c(&im);
            peindre(c);
        }
        return im;
    }
};

TEST_F(PeintureIdentique, APleineCarteEtAuxZooms1Et8)
{
    TChild& w = Ouvrir("Zoduv 1", 1200, 700, gcNouveau);
    Generer(w.Zoduv());
    const std::vector<std::pair<std::string, std::function<void()>>> vues = {
        {"ajustee", [&] { w.Btn_VueEntier(); }},
        {"zoom1", [&] { w.ChangerZoom(false, false, 1); w.CentrerSurPoint({6000, 4500}); }},
        {"zoom8", [&] { w.ChangerZoom(false, false, 8); w.CentrerSurPoint({4100, 2700}); }},
        // All four edges of the area cut through the board.
        {"zoom4", [&] { w.ChangerZoom(false, false, 4); w.CentrerSurPoint({7000, 4800}); }},
    };
    for (const auto& [nom, vue] : vues) {
        vue();
        // The second paint of the own canvas comes from what the first kept.
        const QImage propre = Peindre(w, false, 2);
        const QImage pret = Peindre(w, true, 1);
        propre.save(essai::DossierSortie("peinture_identique") + "/" + QString::fromStdString(nom) + ".png");
        ASSERT_EQ(propre.size(), pret.size());
        int differents = 0, dessines = 0;
        const QRgb fond = propre.pixel(0, 0);
        for (int y = 0; y < propre.height(); ++y)
            for (int x = 0; x < propre.width(); ++x) {
                differents += propre.pixel(x, y) != pret.pixel(x, y);
                dessines += propre.pixel(x, y) != fond;
            }
        EXPECT_EQ(differents, 0) << nom;
        // Enough drawn that the comparison means something.
        EXPECT_GT(dessines, propre.width() * propre.height() / 50) << nom;
    }
}

} // namespace

namespace {

int PixelsDifferents(const QImage& a, const QImage& b)
{
    const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
    if (p.size() != q.size())
        return p.width() * p.height() + 1;
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            n += p.pixel(x, y) != q.pixel(x, y);
    return n;
}

// Exactly the same pixels, the reference written anew on approval.
void ComparerExactement(const QImage& rendu, const std::string& nom)
{
    const std::string reference = essai::Donnees("outils/" + nom);
    rendu.save(essai::DossierSortie("peinture_identique") + "/" + QString::fromStdString(nom));
    if (essai::Approuver()) {
        rendu.save(QString::fromStdString(reference));
        return;
    }
    const QImage attendu(QString::fromStdString(reference));
    ASSERT_FALSE(attendu.isNull()) << reference;
    EXPECT_EQ(PixelsDifferents(rendu, attendu), 0) << nom;
}

} // namespace

// A component carried across the board at fit, with its connections that
// cross the board and a track on each pad: the picture at a step (the
// component's inverted ghost, its connections and track ends following) and
// after the drop keep the pixels approved before the ghost's long thin lines
// were inverted in place; with the connections rebuilt at the drop, the
// repaint that follows is the full paint of the board.
TEST_F(PeintureIdentique, UnComposantPorteGardeSesPixels)
{
    TChild& w = Ouvrir("Zoduv 1", 1200, 700, gcNouveau);
    TTypon& d = w.Zoduv();
    Generer(d);
    TComposant& c = *d.LCom.GetComposant(5 * 12 + 4);
    for (int i = 0; i < c.LPa.Count(); ++i) {
        const TPoint p = c.LPa.GetPastille(i)->Pos;
        d.LSeg.Add(new TSegment(p, {p.X, i < 4 ? p.Y - 300 : p.Y + 300}, 0, d.LSeg.GetNewNumeroPiste(), 0, 40));
    }
    w.Btn_VueEntier();
    w.BtnSB(600, 21);
    QApplication::processEvents();
    auto porter = [&](int pas) {
        const TPoint depart = w.GrilleToScreen(c.LPa.GetPastille(0)->Pos);
        w.SBMouseMove(0, depart.X, depart.Y);
        w.SBMouseDown(ssGauche, depart.X, depart.Y);
        w.SBMouseUp(ssGauche, depart.X, depart.Y);
        TPoint p = depart;
        for (int i = 0; i < 6; ++i) {
            p.X += pas;
            p.Y += pas / 2;
            w.SBMouseMove(0, p.X, p.Y);
        }
        return p;
    };
    auto poser = [&](TPoint p) {
        w.SBMouseDown(ssGauche, p.X, p.Y);
        w.SBMouseUp(ssGauche, p.X, p.Y);
        ASSERT_EQ(w.ComposantDeplace(), nullptr);
    };

    Option.chevelu = false;
    TPoint p = porter(9);
    ASSERT_TRUE(w.SB->FantomeAffiche());
    ComparerExactement(w.SB->Tampon(), "composant_porte.png");
    poser(p);
    ComparerExactement(w.SB->Tampon(), "composant_pose.png");

    Option.chevelu = true;
    p = porter(-7);
    ComparerExactement(w.SB->Tampon(), "composant_porte_chevelu.png");
    poser(p);
    QApplication::processEvents();
    EXPECT_EQ(PixelsDifferents(w.SB->Tampon(), Peindre(w, false, 1)), 0);
}

// Pads by the hundred thousand draw only the numbers a later pad of the face
// leaves in sight: a number wholly under a later pad is left out, one half
// under it, or under an earlier pad, or clear of every pad is drawn.
TEST_F(PeintureIdentique, NumerosCachesParLesPastillesSuivantes)
{
    TChild& w = Ouvrir("Zoduv 1", 1200, 700, gcNouveau);
    TTypon& d = w.Zoduv();
    auto composant = [&d] {
        auto* c = new TComposant();
        c->Divers.Face = fCuCo;
        d.LCom.AddNew(c);
        return c;
    };
    auto pastille = [](TComposant* c, TPoint pos, int32_t taille, uint8_t forme, int numero) {
        auto* p = new TPastille();
        p->Pos = pos;
        p->Numero = numero;
        p->Face = sfCuCo;
        p->FaceIdem = true;
        p->DimCu = p->DimCo = {taille, taille, forme};
        p->DimTP = {taille / 4, taille / 4, fRonde};
        c->LPa.Add(p);
        return p;
    };
    TComposant* premier = composant();
    const TPastille* dessous = pastille(premier, {5000, 5000}, 200, fRect, 1);
    const TPastille* aMoitie = pastille(premier, {9000, 5000}, 1000, fRonde, 4);
    // Under a pad twice its size: its digit's ink is covered, though not a
    // box of the digit's cells (as wide as high, a cell below).
    const TPastille* sousPlusGrande = pastille(premier, {8000, 2000}, 300, fRect, 6);
    TComposant* second = composant();
    const TPastille* plusGrande = pastille(second, {8000, 2000}, 600, fCarre, 7);
    const TPastille* dessus = pastille(second, {5000, 5000}, 3000, fRect, 2);
    const TPastille* aCote = pastille(second, {9500, 5000}, 1000, fRonde, 5);
    const TPastille* seule = pastille(second, {2000, 8000}, 300, fOcto, 3);
    w.Btn_VueEntier();
    const auto canvas = TCanvasQt::SurNouvelleImage(w.SB->ClientLargeur(), w.SB->ClientHauteur());
    std::unordered_set<const TPastille*> visibles;
    w.DessinerSur(*canvas, [&] { visibles = w.NumerosVisibles({premier, second}, 0); });
    EXPECT_EQ(visibles, (std::unordered_set<const TPastille*>{aMoitie, dessus, aCote, seule, plusGrande}));
    EXPECT_FALSE(visibles.count(dessous));
    EXPECT_FALSE(visibles.count(sousPlusGrande));
    // Closer, the pads on the right leave the screen, and the ink of the
    // large pad's number: those numbers, in sight before, are not drawn.
    w.ChangerZoom(false, false, 8);
    w.CentrerSurPoint({2000, 8000});
    w.DessinerSur(*canvas, [&] { visibles = w.NumerosVisibles({premier, second}, 0); });
    std::set<int> numeros;
    for (const TPastille* p : visibles)
        numeros.insert(p->Numero);
    EXPECT_EQ(numeros, (std::set<int>{seule->Numero}));
}

// Pads by the tens of thousand (the number mode), each with a number wider
// than itself and a hole, of every shape, on one face or both with two
// shapes: drawn from the last to the first, each under the others, they give
// the very pixels of the same pads drawn in order, at fit and closer.
TEST_F(PeintureIdentique, PastillesDessousCommeDansLOrdre)
{
    TChild& w = Ouvrir("Zoduv 1", 1200, 700, gcNouveau);
    TTypon& d = w.Zoduv();
    static const uint8_t formes[] = {fRonde, fRect, fRA, fCarre, fEli, fHexa, fOcto, fExcReG, fExcRaH, fExcReB};
    uint32_t graine = 777;
    auto hasard = [&graine](int32_t n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
    };
    for (int k = 0; k < 26; ++k) {
        auto* c = new TComposant();
        c->Divers.Face = fCuCo;
        for (int i = 0; i < 2000; ++i) {
            auto* p = new TPastille();
            p->Pos = {hasard(16000), hasard(11000)};
            p->Numero = k * 2000 + i + 1;
            p->Face = sfCuCo;
            p->FaceIdem = i % 3 != 0;
            p->DimCu = {3000 + hasard(4000), 2000 + hasard(3000), formes[hasard(10)]};
            p->DimCo = p->FaceIdem ? p->DimCu : TDimPastille{p->DimCu.H, p->DimCu.L, formes[hasard(10)]};
            p->DimTP = {1500, 1500, fRonde};
            c->LPa.Add(p);
        }
        d.LCom.AddNew(c);
    }
    w.CV.Past_Trou = true;
    w.CV.Past_Num = true;
    for (const int zoom : {0, 1}) {
        if (zoom == 0) {
            w.Btn_VueEntier();
        } else {
            w.ChangerZoom(false, false, zoom);
            w.CentrerSurPoint({8000, 5500});
        }
        w.PastillesDessous = true;
        const QImage dessous = Peindre(w, false, 1);
        w.PastillesDessous = false;
        const QImage ordre = Peindre(w, false, 1);
        w.PastillesDessous = true;
        EXPECT_EQ(PixelsDifferents(dessous, ordre), 0) << zoom;
        EXPECT_NE(dessous.pixel(dessous.width() / 2, dessous.height() / 2), dessous.pixel(0, 0)) << zoom;
    }
}
