// Copies of the shared primitives: every field that Assign copies reaches the
// copy, through the primitive's own Assign and through its bases'.
#include <gtest/gtest.h>

#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/PointObjet.h"
#include "primitives/ZoneDessin.h"
#include "support/CopiesModele.h"

TEST(CopiesPrimitives, AssignAndDupliquerCarryEveryField)
{
    const std::vector<TCasCopie> cas = {
        CasCopie<TPointObjet>(
            "TPointObjet",
            [](TPointObjet& p) {
                p.X = 11;
                p.Y = -12;
            },
            [](TReleveChamps& r, const TPointObjet& p) { r(p.X)(p.Y); }),
        // Gr is written, never read back: a copy keeps its own.
        CasCopie<TContour>(
            "TContour",
            [](TContour& c) {
                c.A1 = {21, 22};
                c.A2 = {23, 24};
                c.Width = 25;
                c.Style = pDashDot;
                c.Color = 26;
                c.Gr = 27;
            },
            [](TReleveChamps& r, const TContour& c) { r(c.A1)(c.A2)(c.Width)(c.Style)(c.Color)(c.Gr); }, {5}),
        CasCopie<TArc>(
            "TArc",
            [](TArc& a) {
                a.Pos = {31, 32};
                a.Rayon = 33;
                a.Debut = 34;
                a.Fin = 35;
                a.Width = 36;
                a.Style = asPle;
                a.Color = 37;
                a.Gr = 38;
            },
            [](TReleveChamps& r, const TArc& a) {
                r(a.Pos)(a.Rayon)(a.Debut)(a.Fin)(a.Width)(a.Style)(a.Color)(a.Gr);
            },
            {7}),
    };
    const TZoneDessin autreClasse;
    for (const TCasCopie& c : cas) VerifierCopie(c, autreClasse);
}
