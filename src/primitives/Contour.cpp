#include "primitives/Contour.h"

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"

TContour::TContour(std::string_view ligne)
{
    SeparerData(ligne);
    A1 = {ChampEntier(0), ChampEntier(1)};
    A2 = {ChampEntier(2), ChampEntier(3)};
    Width = ChampEntier(4);
    Style = static_cast<TStyloStyle>(ChampOctet(5));
    Color = ChampEntier(6);
    Gr = 0;
}

void TContour::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TContour>(Source);
    TCustomA1A2::Assign(s);
    Width = s.Width;
    Style = s.Style;
    Color = s.Color;
}

TAncetre* TContour::Dupliquer() const
{
    auto* c = new TContour;
    c->Assign(*this);
    return c;
}

std::string TContour::TexteInfo() const
{
    return TCustomA1A2::TexteInfo() + ", " + "épaisseur=" + RealToStr(2, Width / 100.0) + "mm" + ", "
           + TexteStyloStyle(Style);
}

std::string TContour::EcrireFichier() const
{
    return LigneEntiers({A1.X, A1.Y, A2.X, A2.Y, Width, Style, Color, Gr, 0});
}

bool TContour::ToutDansRectangle(TPoint P1, TPoint P2) const
{
    return PointDansRectangleHV(A1, P1, P2) && PointDansRectangleHV(A2, P1, P2);
}
