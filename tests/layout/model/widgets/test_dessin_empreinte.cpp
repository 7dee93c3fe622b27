#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "layout/model/Composant.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

namespace {

QString Sortie()
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/layout";
    QDir().mkpath(d);
    return d;
}

// The Qt canvas strokes the outline of a shape through its right and bottom
// limits too, one pixel beyond the toolkit's; sizes are checked from the left
// and top edges, the far edges within that pixel.
void Verifier(const QRect& r, int gauche, int haut, int largeur, int hauteur)
{
    EXPECT_EQ(r.left(), gauche);
    EXPECT_EQ(r.top(), haut);
    EXPECT_NEAR(r.width(), largeur, 1) << r.width();
    EXPECT_NEAR(r.height(), hauteur, 1) << r.height();
    EXPECT_GE(r.width(), largeur);
    EXPECT_GE(r.height(), hauteur);
}

QRect Etendue(const QImage& im, QRgb couleur, QRect zone)
{
    QRect r;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF)) r |= QRect(x, y, 1, 1);
    return r;
}

int Compter(const QImage& im, QRgb couleur, QRect zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF)) ++n;
    return n;
}

TPastille* Pad(int32_t numero, TPoint pos, TDimPastille d)
{
    auto* p = new TPastille;
    p->Numero = numero;
    p->Pos = pos;
    p->Face = sfCuCo;
    p->FaceIdem = true;
    p->DimCu = d;
    p->DimCo = d;
    p->DimTP = {80, 80, fRonde};
    return p;
}

} // namespace

// A footprint drawn on an offscreen picture at 10 pixels per millimetre: the
// pads come out at their sizes, the holes in their own colour.
TEST(DessinEmpreinteImage, PastillesAuxBonnesTailles)
{
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.Decal = {20, 20};
    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCuCo;
    ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.ColorNo = clRed;
    ParamExtPV.Pastille.ColorTr = clYellow;
    ParamExtPV.Contour.FaceCo = clBlue;

    TComposant comp;
    comp.Divers.Face = fCuCo;
    // Pad 1 round 1.6 mm at (1000, 1000); pad 2 a 2 x 1 mm rectangle; pad 3
    // eccentric, its copper to the right of its hole.
    comp.LPa.Add(Pad(1, {1000, 1000}, {160, 160, fRonde}));
    comp.LPa.Add(Pad(2, {2000, 1000}, {200, 100, fRect}));
    comp.LPa.Add(Pad(3, {3000, 1000}, {300, 150, fExcRaG}));
    comp.LCo.Add(new TContour({500, 500}, {3500, 500}));
    comp.Champ(1).Text = "U1";
    comp.Champ(1).Pos = {500, 1500};
    comp.Champ(1).Police.Haut = 300;
    for (int i = 2; i <= 4; ++i) comp.Champ(i).Visible = false;

    QImage im(400, 240, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        TCanvasQt c(&im);
        DessinerComposantExt(c, comp, true, 0);
    }
    im.save(Sortie() + "/empreinte.png");

    // Pad 1: centre at device (120, 120), a disc of radius 8 with a hole of
    // radius 4 in the hole colour.
    const QRect zone1(100, 100, 40, 40);
    const QRect rouge = Etendue(im, qRgb(255, 0, 0), zone1);
    Verifier(rouge, 112, 112, 16, 16);
    const QRect trou = Etendue(im, qRgb(255, 255, 0), zone1);
    Verifier(trou, 116, 116, 8, 8);
    // A disc, not a square: about pi r^2 pixels (201) minus the hole (about 50).
    const int disque = Compter(im, qRgb(255, 0, 0), zone1) + Compter(im, qRgb(255, 255, 0), zone1);
    EXPECT_NEAR(disque, 201, 20);

    // Pad 2: 20 x 10 pixels around (220, 120).
    const QRect zone2(190, 100, 60, 40);
    Verifier(Etendue(im, qRgb(255, 0, 0), zone2), 210, 115, 20, 10);

    // Pad 3: from 3 pixels left of its centre (320) to 27 right; hole at half size.
    const QRect zone3(290, 90, 80, 60);
    Verifier(Etendue(im, qRgb(255, 0, 0), zone3), 317, 112, 30, 16);
    Verifier(Etendue(im, qRgb(255, 255, 0), zone3), 318, 118, 4, 4);

    // The outline in the component-side outline colour, the field below.
    EXPECT_GT(Compter(im, qRgb(0, 0, 255), QRect(60, 65, 300, 10)), 250);
    EXPECT_GT(Compter(im, qRgb(0, 0, 0), QRect(60, 160, 60, 60)), 20);
}
