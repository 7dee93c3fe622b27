/*
 * Reads, copies, turns and writes the small drawings of a symbol. The constructor fills the fields
 * from a record line, and EcrireChamps writes them in the same order, with three more numbers at
 * the end.
 */
#include "schematic/model/MiniDessin.h"

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/EcritureLigne.h"

std::string TexteMicroDessin(uint8_t d)
{
    static const char* const noms[] = {"Texte", "Trigger", "Triangle >", "Triangle <", "OU logique",
                                       "Collecteur ouvert", "3 états", "Analogique", "Numérique", "Ampli. infinie"};
    return d < 10 ? noms[d] : std::string();
}

TMiniDessin::TMiniDessin(std::string_view ligne)
{
    SeparerData(ligne);
    Dessin = ChampOctet(0);
    // A point takes two fields: Pos uses 1 and 2, Taille 3 and 4.
    Pos = ChampPoint(1);
    Taille = ChampPoint(3);
    Text = ChampTexte(5);
}

void TMiniDessin::Assign(const TAncetre& Source)
{
    // The copy may overwrite the whole object, so both values are set aside and put back after it.
    const int32_t gr = Gr, fo = Fo;
    AssignerParCopie(*this, Source);
    Gr = gr;
    Fo = fo;
}

TAncetre* TMiniDessin::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TMiniDessin::Agrandir(bool doubler)
{
    AgrandirPoints(doubler, Pos, Taille);
}

void TMiniDessin::Tourner(TPoint Centre, int32_t Angle)
{
    TPoint p = Pos;
    TournerPoint(p, Centre, Angle);
    // With a width of 30, a corner turned to X = 100 ends at 70; Taille is not changed.
    p.X = platform::SoustraireVerifie(p.X, Taille.X);
    Pos = p;
}

void TMiniDessin::EcrireChamps(TEcritureDocument& e) const
{
    e.Entier(Dessin).Point(Pos).Point(Taille).Champ(Text).Entier(Gr).Entier(Fo).Entier(0);
}

std::string TMiniDessin::TexteInfo() const
{
    std::string s = TexteMicroDessin(Dessin) + ", " + "Pos=" + TextePoint(Pos) + ", " + "Taille=" + TextePoint(Taille);
    if (Dessin == mdTexte) s += ", " + Text;
    return s;
}
