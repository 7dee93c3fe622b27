// The RS274-D generation: four layer files without aperture definitions and
// the aperture list a photoplotter operator loads by hand.
#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"

namespace {

// RS274-D apertures carry no offset and no macro: an eccentric pad is
// flashed at the centre of its copper, and a rounded rectangle becomes the
// oval or the rectangle the user chose, so the list can name every pad.
void FormeRS274D(const TPastille& P, const TDimPastille& Dim, int32_t Conversion, TDimPastille& D, TPoint& Centre)
{
    D = Dim;
    Centre = P.Pos;
    // The centre is moved while D.Forme still names the eccentric shape, because the lines below
    // replace it with a centred one and the offset could no longer be worked out from D.
    if (FormeExcentree(D.Forme)) DeplacerPoint(Centre, GetDecalageForme(D));
    if (D.Forme == fRA || (D.Forme >= fExcRaG && D.Forme <= fExcRaH))
        D.Forme = Conversion == 1 ? fRect : fEli;
    else if (D.Forme >= fExcReG && D.Forme <= fExcReH)
        D.Forme = fRect;
}

} // namespace

// Each ApertureD or ApertureDForme call gives the code to select, and Commencer empties the
// aperture list beforehand, so the operator's list can only be written after the last item. Files
// 0 to 3 are copper, component side, holes and silkscreen; the other two stay empty.
TFichiersGerber TGenerateurGerber::GenererRS274D()
{
    Journal().EffacerTout();
    Journal().SetEnTete("PLAVIREX", "Création de fichier Gerber");
    TFichiersGerber r;
    auto& F = r.Fichiers;
    Commencer(0);
    r.PoliceChargee = Police.Chargee();
    for (int f = 0; f < 4; ++f) F[f].Ligne("G90*");

    for (int i = 0; i < m_typon.LSeg.Count(); ++i) {
        const TSegment* s = m_typon.LSeg.GetSegment(i);
        if (!s) continue;
        const int32_t code = ApertureD(fRonde, s->Largeur, s->Largeur);
        // The face doubles as the file index, so fCu and fCo must stay 0 and 1, the files the pads
        // below go to. The test keeps other faces from indexing the array.
        if (s->Face == fCu || s->Face == fCo) EcrireSegment(0, *s, F[s->Face], code);
    }

    auto flash = [&](const TPastille& p, const TDimPastille& dim, TTamponGerber& L) {
        TDimPastille d;
        TPoint centre;
        FormeRS274D(p, dim, m_param.D.ConversionArrondi, d, centre);
        EcrireFlash(centre, ApertureDForme(d), L);
    };
    for (int i = 0; i < m_typon.LCom.Count(); ++i) {
        const TComposant* c = m_typon.LCom.GetComposant(i);
        if (!c) continue;
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TPastille* p = c->LPa.GetPastille(j);
            if (!p) continue;
            switch (p->FaceDessin()) {
            case fCu: flash(*p, p->DimCu, F[0]); break;
            case fCo: flash(*p, p->DimCo, F[1]); break;
            case fCuCo:
                flash(*p, p->DimCu, F[0]);
                flash(*p, p->DimCo, F[1]);
                break;
            default: break;
            }
            // The hole stays at the pad's own position, while the copper flash may have been moved
            // to the centre of an eccentric shape.
            EcrireTrou(p->Pos, ApertureDForme(p->DimTP), F[2]);
        }
        for (int j = 0; j < c->LCo.Count(); ++j)
            if (const auto* s = dynamic_cast<const TContour*>(c->LCo.Element(j)))
                EcrireSegment(0, *s, F[3], ApertureD(fRonde, s->Width, s->Width));
        for (int j = 0; j < c->LAr.Count(); ++j)
            if (const auto* a = c->LAr.Objet<TArc>(j)) EcrireArc(*a, ApertureD(fRonde, a->Width, a->Width), F[3]);
        EcrireChamps(0, *c, F[3]);
    }

    const int32_t codeBordure = ApertureD(fRonde, LargeurBordure(), LargeurBordure());
    for (int i = 0; i < m_typon.LBor.Count(); ++i) {
        const TBordure* b = m_typon.LBor.Bordure(i);
        if (!b) continue;
        // The silkscreen file gets the border whatever the option says; the two copper files and
        // the hole file get it only when the box is ticked.
        for (int f = 0; f < 4; ++f)
            if (f == 3 || m_param.D.Bordure) EcrireSegment(0, *b, F[f], codeBordure);
    }

    EcrireTextesLibres(0, F);

    for (int f = 0; f < 4; ++f) F[f].Ligne("M02*");
    EcrireListeAperture(r.ListeAperture);
    // The flags come from the apertures really requested, so they are read once everything has
    // been written.
    for (const auto& a : Apertures) {
        r.Arrondi |= a->Forme == fRA;
        r.Excentre |= FormeExcentree(a->Forme);
    }
    return r;
}
