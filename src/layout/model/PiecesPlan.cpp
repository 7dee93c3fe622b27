/*
 * Holds the two kinds of cut in a ground plane, a widened track and a widened pad, with their
 * record lines. TPlanMasse builds them from board objects or from saved lines; a piece copies what
 * it needs and keeps no link to its pad.
 */
#include "layout/model/PiecesPlan.h"

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

TPM_Segment::TPM_Segment(std::string_view Ligne)
{
    TChampsEnPlace c(Ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Face = c.Octet(4);
    Largeur = c.Dimension(5);
}

TPM_Segment* TPM_Segment::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

std::string TPM_Segment::TexteInfo() const
{
    return "Largeur=" + TexteMm(Largeur) + ", " + "Face=" + TexteFace(Face) + ", " + TCustomA1A2::TexteInfo();
}

void TPM_Segment::EcrireChamps(TEcritureDocument& e) const
{
    // The closing 0 is a seventh field that the constructor does not read.
    e.Entiers({A1.X, A1.Y, A2.X, A2.Y, Face, Largeur, 0});
}

TPM_Pastille::TPM_Pastille(const TPastille& Pad, uint8_t F, int32_t Marge)
{
    Pos = Pad.Pos;
    PT = Pad.DimTP;
    // Replaces the width alone; the drill's H and shape stay.
    if (Pad.DGerber != 0) PT.L = Pad.DGerber;
    TDimPastille d;
    Pad.DimFace(F, d);
    // Marge is added once to the full width, so it must already count both sides: 200 with a Marge
    // of 200 gives 400, 100 more on each side.
    Pm.L = platform::AjouterVerifie(d.L, Marge);
    Pm.H = platform::AjouterVerifie(d.H, Marge);
    Face = F;
    Gerber = Pad.Gerber;
    if (FormeExcentree(d.Forme)) {
        Pm.Forme = d.Forme <= fExcReH ? fRect : fRA;
        // Uses the copper size d, not the widened Pm: with L 200 and the hole on the left, the
        // centre moves 80 in X.
        DeplacerPoint(Pos, GetDecalageForme(d));
    } else {
        Pm.Forme = d.Forme;
    }
}

TPM_Pastille::TPM_Pastille(std::string_view Ligne)
{
    TChampsEnPlace c(Ligne);
    Pos = c.Point(0);
    PT = {c.Dimension(2), c.Dimension(3), c.Octet(4)};
    Pm = {c.Dimension(5), c.Dimension(6), c.Octet(7)};
    Face = c.Octet(8);
    Gerber = c.Octet(9);
}

TPM_Pastille* TPM_Pastille::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TPM_Pastille::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({Pos.X, Pos.Y, PT.L, PT.H, PT.Forme, Pm.L, Pm.H, Pm.Forme, Face, Gerber, 0});
}

std::string TPM_Pastille::TexteInfo() const
{
    return "Pos=" + TextePoint(Pos) + ", " + "PT.Forme=" + TexteForme(PT.Forme) + ", " + "PT.L=" + TexteMm(PT.L) + ", "
           + "PT.H=" + TexteMm(PT.H) + ", " + "Pm.Forme=" + TexteForme(Pm.Forme) + ", " + "Pm.L=" + TexteMm(Pm.L) + ", "
           + "Pm.H=" + TexteMm(Pm.H) + ", " + "Face=" + TexteFace(Face) + ", " + "Gerber=" + TexteGerber(Gerber);
}

std::string TexteTypePlan(int32_t t)
{
    switch (t) {
    case 0: return "isolant";
    case 1: return "plein";
    case 2: return "vide";
    default: return {};
    }
}
