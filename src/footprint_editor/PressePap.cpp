#include "footprint_editor/PressePap.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>


#include "footprint_editor/Option.h"
#include "foundation/u_objet.h"
#include "layout/model/InterieurPastille.h"
#include "layout/model/Pastille.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/DessinEnNombre.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

namespace {

inline constexpr int32_t Blanc = 0xFFFFFF;

void Regler(double pas, TPoint origine, bool trous, bool numeros)
{
    const int32_t contour = Option.Couleur[coContour];
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = pas;
    ParamExtCAO.NB = Option.Edition.NoirBlanc;
    // The frame's top-left corner at the origin of the drawing.
    ParamExtCAO.Decal = {0, 0};
    const TPoint o = GrilleExt(origine);
    ParamExtCAO.Decal = {platform::SoustraireVerifie(0, o.X), platform::SoustraireVerifie(0, o.Y)};
    ParamExtCAO.CVdest = cvPP;
    ParamExtCAO.Trait = Option.Edition.CoefMulTrait;
    ParamExtCAO.MethodeV = 1;
    ParamExtCAO.Fond_Color = Blanc;
    ParamExtCAO.UseColorDuContour = false;
    ParamExtCAO.Contour.Couleur = contour;
    ParamExtCAO.Contour.Largeur = 20;

    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCuCo;
    ParamExtPV.FaceCMS = sfCu;
    ParamExtPV.Bordure = false;
    ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = trous;
    ParamExtPV.Pastille.Numero = numeros;
    ParamExtPV.Pastille.ColorNo = Option.Couleur[coPastille];
    ParamExtPV.Pastille.ColorCu = 0x008000;
    ParamExtPV.Pastille.ColorCo = 0x0000FF;
    ParamExtPV.Pastille.ColorTr = Blanc;
    ParamExtPV.Pastille.ColorNu = Option.Couleur[coNumero];
    ParamExtPV.Contour.FaceCu = contour;
    ParamExtPV.Contour.FaceCo = contour;
}

// On a picture drawn in number, which pads and which digits of their
// numbers the later pads leave in sight; empty where all are drawn. A
// hundred thousand large pads cover one another many times over: what the
// later ones cover whole is left out, which writes the very same pixels,
// and the digits left out would fill the canvas's batch of runs again and
// again. A number wider than its pad is looked at digit by digit.
struct TPastillesEnVue {
    std::vector<uint8_t> formes;
    // Per pad, where its digits' flags start in chiffres.
    std::vector<size_t> debuts;
    std::vector<uint8_t> chiffres;
    bool Vide() const { return formes.empty(); }
};

TPastillesEnVue PastillesEnVue(platform::TCanvas& c, const TListPas& pastilles)
{
    TPastillesEnVue r;
    auto* image = dynamic_cast<platform::TCanvasQt*>(&c);
    if (!image || !image->DessinEnNombre())
        return r;
    const int32_t largeur = image->Largeur(), hauteur = image->Hauteur();
    const QRect ecran(0, 0, largeur, hauteur);
    const double k = ParamExtCAO.Pas / 100.0;
    auto dansEcran = [&](int64_t l, int64_t t, int64_t r, int64_t b) {
        return platform::BoiteDansEcran(l, t, r, b, largeur, hauteur);
    };
    const platform::TFont police = image->Font;
    const int n = pastilles.Count();
    std::vector<std::pair<QRect, QRect>> formes(static_cast<size_t>(n));
    // Per pad the pixels its shape surely fills (no box), then one item per
    // digit (no shape): a pad hides the digits of the pads before it, not
    // its own.
    std::vector<std::pair<QRect, QRect>> chiffres;
    r.debuts.assign(static_cast<size_t>(n) + 1, 0);
    // Digits that are in sight whatever the pads after (a number written
    // whole, with its sign).
    std::vector<size_t> toujours;
    for (int i = 0; i < n; ++i) {
        const TPastille* p = pastilles.GetPastille(i);
        QRect couvert;
        TPoint centre;
        if (p) {
            centre = GrilleExt(p->Pos);
            const TBoitePastille boite = BoitePastille(*p, centre, k);
            formes[static_cast<size_t>(i)].first = dansEcran(boite.l, boite.t, boite.r, boite.b);
            if (const TDimPastille* d = DerniereFormePastilleExt(*p))
                if (const TInterieurPastille in = InterieurPastilleEchelle(*d, centre, k); !in.Vide())
                    couvert = QRect(QPoint(in.l, in.t), QPoint(in.r, in.b)).intersected(ecran);
        }
        formes[static_cast<size_t>(i)].second = couvert;
        chiffres.emplace_back(QRect(), couvert);
        r.debuts[static_cast<size_t>(i)] = chiffres.size();
        if (p && ParamExtPV.Pastille.Numero) {
            PoliceNumeroPastilleExt(c, *p);
            const int32_t haut = centre.Y - c.Font.Height / 2;
            const std::string numero = std::to_string(p->Numero);
            if (p->Numero < 0) {
                toujours.push_back(chiffres.size());
                chiffres.emplace_back();
            } else if (numero.size() == 1) {
                chiffres.emplace_back(image->EncreNombre(centre.X, haut, numero).intersected(ecran), QRect());
            } else {
                // Each digit where EcrireNombreParChiffres puts it: its left
                // edge after the digits before it in the whole number.
                const int32_t gauche = centre.X - c.TextWidth(numero) / 2;
                for (size_t j = 0; j < numero.size(); ++j) {
                    const std::string chiffre = numero.substr(j, 1);
                    const int32_t x = gauche + (j == 0 ? 0 : c.TextWidth(numero.substr(0, j)));
                    chiffres.emplace_back(
                        image->EncreNombre(x + c.TextWidth(chiffre) / 2, haut, chiffre).intersected(ecran), QRect());
                }
            }
        }
    }
    r.debuts[static_cast<size_t>(n)] = chiffres.size();
    image->Font = police;
    r.formes = platform::EnVueApres(formes, largeur, hauteur);
    r.chiffres = platform::EnVueApres(chiffres, largeur, hauteur);
    for (size_t j : toujours)
        r.chiffres[j] = 1;
    return r;
}

} // namespace

platform::TDessinExporte DessinPressePapier(const TListObjet& Zones, const TListObjet& Contours,
                                           const TListObjet& Arcs, TPoint Origine, TPoint Taille,
                                           const TListPas& Pastilles, bool Trous, bool Numeros)
{
    platform::TDessinExporte d;
    // A rectangle one line thin still frames the objects on that line.
    d.Largeur100mm = std::max(Taille.X, 1);
    d.Hauteur100mm = std::max(Taille.Y, 1);
    d.DessinerAuPas = [zones = &Zones, contours = &Contours, arcs = &Arcs, pastilles = &Pastilles, Trous, Numeros,
                       Origine](platform::TCanvas& c, double pas) {
        Regler(pas, Origine, Trous, Numeros);
        const auto* qt = dynamic_cast<const platform::TCanvasQt*>(&c);
        ParamExtPV.Pastille.ParChiffres = qt && qt->DessinEnNombre();
        for (int i = 0; i < zones->Count(); ++i)
            if (const auto* z = zones->Objet<TZoneDessin>(i)) DessinerZoneDessinExt(c, *z);
        for (int i = 0; i < contours->Count(); ++i)
            if (const auto* s = contours->Objet<TContour>(i)) DessinerContourExt(c, *s);
        for (int i = 0; i < arcs->Count(); ++i)
            if (const auto* a = arcs->Objet<TArc>(i)) DessinerArcExt(c, *a);
        const TPastillesEnVue enVue = PastillesEnVue(c, *pastilles);
        for (int i = 0; i < pastilles->Count(); ++i) {
            const TPastille* p = pastilles->GetPastille(i);
            if (!p)
                continue;
            if (enVue.Vide()) {
                DessinerPastilleExt(c, *p);
                continue;
            }
            if (enVue.formes[static_cast<size_t>(i)])
                DessinerFormesPastilleExt(c, *p);
            const uint8_t* debut = enVue.chiffres.data() + enVue.debuts[static_cast<size_t>(i)];
            const uint8_t* fin = enVue.chiffres.data() + enVue.debuts[static_cast<size_t>(i) + 1];
            if (std::find(debut, fin, uint8_t{1}) != fin)
                DessinerNumeroPastilleExt(c, *p, debut);
        }
    };
    d.Dessiner = [auPas = d.DessinerAuPas, pas = d.UnitesParMm](platform::TCanvas& c) { auPas(c, pas); };
    // As the footprint's paint counts them: a zone weighs its edges.
    d.Formes = static_cast<size_t>(Contours.Count()) + static_cast<size_t>(Arcs.Count())
               + static_cast<size_t>(Pastilles.Count());
    for (int i = 0; i < Zones.Count(); ++i)
        if (const auto* z = Zones.Objet<TZoneDessin>(i))
            d.Formes += static_cast<size_t>(std::max(z->Count(), 1));
    return d;
}

void PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string& Titre, TPoint Origine, TPoint Taille, const TListPas& Pastilles,
                            bool Trous, bool Numeros)
{
    (void)Titre;
    platform::CopierDessinPressePapiers(DessinPressePapier(Zones, Contours, Arcs, Origine, Taille, Pastilles, Trous,
                                                           Numeros));
}
