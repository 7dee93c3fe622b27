/*
 * Reads an outline stroke from a record line, copies and describes it, and writes it back with its
 * first seven fields in the order the constructor takes them. Gr stays with its own object:
 * reading sets it to 0, and copying leaves it alone.
 */
#include "primitives/Contour.h"

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

RESERVE_CELLULES_DEFINIR(TContour)

TContour::TContour(std::string_view ligne)
{
    int32_t v[7];
    const char* p = ligne.data();
    // The unsigned cast turns a negative style into a huge number, so one test covers 0 to 255.
    if (EntiersEnSuite(p, p + ligne.size(), v, 7) == 7 && static_cast<uint32_t>(v[5]) <= 255
        && ValeursDansBornes(v, 4, CoordonneeMax) && DansBornes(v[4], DimensionMax)) [[likely]] {
        A1 = {v[0], v[1]};
        A2 = {v[2], v[3]};
        Width = v[4];
        Style = static_cast<TStyloStyle>(v[5]);
        Color = v[6];
        Gr = 0;
        return;
    }
    // Starts again from field 0, so a refused line gets its exact value or error.
    TChampsEnPlace c(ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Width = c.Dimension(4);
    Style = static_cast<TStyloStyle>(c.Octet(5));
    Color = c.Entier(6);
    Gr = 0;
}

void TContour::Assign(const TAncetre& Source)
{
    // Set aside so that whatever the copy does to Gr is undone.
    const int32_t gr = Gr;
    AssignerParCopie(*this, Source);
    Gr = gr;
}

TAncetre* TContour::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

std::string TContour::TexteInfo() const
{
    return TCustomA1A2::TexteInfo() + ", " + "épaisseur=" + RealToStr(2, Width / 100.0) + "mm" + ", "
           + TexteStyloStyle(Style);
}

void TContour::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({A1.X, A1.Y, A2.X, A2.Y, Width, Style, Color, Gr, 0});
}

bool TContour::ToutDansRectangle(TPoint P1, TPoint P2) const
{
    return PointDansRectangleHV(A1, P1, P2) && PointDansRectangleHV(A2, P1, P2);
}
