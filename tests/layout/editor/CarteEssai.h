#pragma once
// The test board of the layout window, built in code so that what it holds is
// readable here: a connector with a pad of every shape, a resistor whose pads
// differ between the faces, SMD parts on each side, tracks on both faces, a
// ground plane with its isolation pieces and thermal reliefs, an empty and a
// solid plane, texts on every face (one mirrored, one vertical), the board
// outline and two connections. carte_essai.pv5 in the test data is this board
// as the window saves it.
#include <memory>
#include <string>

#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/ZoneCuivre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace carte {

inline TPastille* Pad(TComposant& c, int32_t n, TPoint p, TSetFace face, TDimPastille cu, TDimPastille co,
                      TDimPastille trou = {80, 80, fRonde})
{
    auto* pad = new TPastille();
    pad->Pos = p;
    pad->Numero = n;
    pad->Face = face;
    pad->FaceIdem = face == sfCuCo && cu == co;
    pad->DimCu = cu;
    pad->DimCo = co;
    pad->DimTP = trou;
    c.LPa.Add(pad);
    return pad;
}

inline TComposant* Composant(TTypon& t, const std::string& nom, const std::string& valeur, uint8_t placement,
                             TPoint champ)
{
    auto* c = new TComposant();
    c->Divers.Face = placement;
    c->Divers.Designator = nom.substr(0, 1);
    c->Champ(1).Text = nom;
    c->Champ(1).Pos = champ;
    c->Champ(2).Text = valeur;
    c->Champ(2).Pos = {champ.X, champ.Y + 300};
    c->Champ(3).Visible = false;
    c->Champ(4).Visible = false;
    t.LCom.AddNew(c);
    return c;
}

inline void Rect(TComposant& c, TPoint a, TPoint b, uint8_t style = 0)
{
    auto ajouter = [&](TPoint p, TPoint q) {
        auto* s = new TContour(p, q, 0xFF0000);
        s->Style = static_cast<TStyloStyle>(style);
        c.LCo.Add(s);
    };
    ajouter(a, {b.X, a.Y});
    ajouter({b.X, a.Y}, b);
    ajouter(b, {a.X, b.Y});
    ajouter({a.X, b.Y}, a);
}

inline void Zone(TCustomZone& z, std::initializer_list<TPoint> points)
{
    for (TPoint p : points)
        z.LPt.Add(new TPointObjet(p));
}

inline std::unique_ptr<TTypon> Construire()
{
    auto t = std::make_unique<TTypon>();
    TTypon& d = *t;

    // A pad of every shape, through-hole, one shape on both faces.
    TComposant* j1 = Composant(d, "J1", "Formes", fCuCo, {1400, 1250});
    for (int f = 0; f <= 14; ++f) {
        const bool une = FormeUneTaille(static_cast<uint8_t>(f));
        const TDimPastille dim{200, une ? 200 : 140, static_cast<uint8_t>(f)};
        Pad(*j1, f + 1, {1500 + 450 * f, 1900}, sfCuCo, dim, dim);
    }
    Rect(*j1, {1200, 1650}, {8100, 2150});

    // Different shapes on each face.
    TComposant* r1 = Composant(d, "R1", "4,7 kohm", fCuCo, {2100, 2450});
    Pad(*r1, 1, {1778, 3048}, sfCuCo, {180, 180, fRonde}, {160, 160, fCarre});
    Pad(*r1, 2, {2794, 3048}, sfCuCo, {180, 180, fRonde}, {160, 160, fCarre});
    Rect(*r1, {1950, 2900}, {2620, 3200}, 1);
    auto* arc = new TArc();
    arc->Pos = {2286, 3048};
    arc->Rayon = 400;
    arc->Debut = 30;
    arc->Fin = 150;
    arc->Style = asExt;
    r1->LAr.Add(arc);

    // Surface-mount, copper side.
    TComposant* u1 = Composant(d, "U1", "CMS cuivre", fCu, {4100, 2500});
    for (int i = 0; i < 4; ++i)
        Pad(*u1, i + 1, {4064 + 254 * i, 3302}, sfCu, {100, 200, fRect}, {100, 200, fRect}, {0, 0, fRonde});
    Rect(*u1, {3950, 3100}, {4900, 3500}, 4);
    auto* zu1 = new TZoneDessin();
    Zone(*zu1, {{3950, 3100}, {4050, 3100}, {3950, 3200}});
    u1->LZo.Add(zu1);

    // Surface-mount, component side.
    TComposant* u2 = Composant(d, "U2", "CMS composants", fCo, {6100, 2500});
    for (int i = 0; i < 4; ++i)
        Pad(*u2, i + 1, {6096 + 254 * i, 3302}, sfCo, {120, 220, fRA}, {120, 220, fRA}, {0, 0, fRonde});
    Rect(*u2, {5950, 3100}, {6950, 3500}, 5);
    auto* arc2 = new TArc();
    arc2->Pos = {6350, 3600};
    arc2->Rayon = 150;
    arc2->Debut = 0;
    arc2->Fin = 180;
    arc2->Style = asPle;
    u2->LAr.Add(arc2);

    // Tracks: copper side, then component side, numbered in order.
    auto seg = [&](TPoint a, TPoint b, int32_t piste, uint8_t face, int32_t largeur) {
        d.LSeg.Add(new TSegment(a, b, 0, piste, face, largeur));
    };
    seg({1778, 3048}, {1778, 3556}, 0, fCu, 60);
    seg({1778, 3556}, {4064, 3556}, 0, fCu, 60);
    seg({4064, 3556}, {4064, 3302}, 0, fCu, 60);
    seg({2794, 3048}, {3048, 2794}, 1, fCu, 100);
    seg({3048, 2794}, {7000, 2794}, 1, fCu, 100);
    seg({2794, 3048}, {3302, 3556}, 2, fCo, 40);
    seg({3302, 3556}, {6096, 3556}, 2, fCo, 40);
    seg({6096, 3556}, {6096, 3302}, 2, fCo, 40);

    // The main plane on copper, computed: a cut along a track and around pads.
    TPlanMasse& pm = *d.PlanMasse;
    pm.Type = 0;
    pm.Face = sfCu;
    pm.Zone->FreeObjetPointe();
    Zone(*pm.Zone, {{1200, 3900}, {8800, 3900}, {8800, 5800}, {1200, 5800}});
    pm.ListeSegment->Add(new TPM_Segment({1500, 4200}, {4000, 4200}, fCu, 180));
    auto piece = [&](TPoint p, uint8_t forme, int32_t l, int32_t h, uint8_t gerber) {
        auto* q = new TPM_Pastille();
        q->Pos = p;
        q->PT = {60, 60, fRonde};
        q->Pm = {l, h, forme};
        q->Face = fCu;
        q->Gerber = gerber;
        pm.ListePastille->Add(q);
    };
    piece({5000, 4500}, fRonde, 360, 360, gFreinT1);
    piece({5800, 4500}, fCarre, 360, 360, gFreinT2);
    piece({6600, 4500}, fRect, 400, 260, gNone);
    piece({7400, 4500}, fOcto, 360, 360, gNone);

    // An empty plane and a solid one on the component side.
    auto* vide = new TPlanMasse();
    vide->Type = 2;
    vide->Face = sfCo;
    Zone(*vide->Zone, {{1400, 5000}, {3000, 5000}, {3000, 5600}, {1400, 5600}});
    d.LPlanM.Add(vide);
    auto* plein = new TPlanMasse();
    plein->Type = 1;
    plein->Face = sfCo;
    Zone(*plein->Zone, {{7600, 5000}, {8600, 5000}, {8600, 5600}, {7600, 5600}});
    d.LPlanM.Add(plein);

    // Texts on every face.
    auto texte = [&](TPoint p, const std::string& s, TSetFace face, int32_t angle, bool miroir, int32_t align) {
        auto* x = new TTexteT();
        x->Pos = p;
        x->Text = s;
        x->Police.Haut = 300;
        x->Police.Angle = angle;
        x->Face = face;
        x->EnMiroir = miroir;
        x->Align = align;
        x->Transp = true;
        d.LTexte.Add(x);
    };
    texte({4500, 4900}, "PLAVIREX", sfCo, 0, false, 0);
    texte({5200, 1250}, "CUIVRE", sfCu, 0, true, 0);
    texte({8400, 3800}, "Implantation", sfIm, 90, false, 0);

    // The board outline.
    CreerRectangleBordure({1000, 1000}, {9000, 6000}, d.LBor);

    // Two connections, one of them between the faces' SMD parts.
    auto* g1 = new TGuide({4318, 3302}, {6350, 3302});
    g1->ID1 = u1->Divers.ID;
    g1->Num1 = 2;
    g1->ID2 = u2->Divers.ID;
    g1->Num2 = 2;
    g1->Trait = 2;
    d.LGui.Add(g1);
    auto* g2 = new TGuide({1500, 1900}, {1778, 3048});
    g2->ID1 = j1->Divers.ID;
    g2->Num1 = 1;
    g2->ID2 = r1->Divers.ID;
    g2->Num2 = 1;
    d.LGui.Add(g2);
    return t;
}

} // namespace carte
