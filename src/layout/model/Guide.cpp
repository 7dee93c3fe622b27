/*
 * Reads a connection from a line of fields, writes it back in the same order, and compares,
 * describes or renumbers its two ends. An end is known by its component ID and pad number
 * together, and the comparisons rest on that pair, not on the points A1 and A2. SetFaceVisible
 * derives Affiche and Trait from the faces shown; neither is saved, so both start from fixed
 * values after a read.
 */
#include "layout/model/Guide.h"

#include <utility>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/Pastille.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

using platform::IntToStr;

TGuide::TGuide(std::string_view Ligne)
{
    TChampsEnPlace c(Ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
    Reseau = c.Entier(4);
    StateR = c.Octet(5);
    Visible = c.Booleen(6);
    Num1 = c.Entier(7);
    ID1 = c.Entier(8);
    Face1 = c.Octet(9);
    Num2 = c.Entier(10);
    ID2 = c.Entier(11);
    Face2 = c.Octet(12);
    Trait = 0;
    Affiche = true;
}

TGuide* TGuide::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TGuide::Permutter()
{
    TCustomA1A2::Permutter();
    std::swap(ID1, ID2);
    std::swap(Num1, Num2);
    std::swap(Face1, Face2);
}

void TGuide::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({A1.X, A1.Y, A2.X, A2.Y, Reseau, StateR, Visible, Num1, ID1, Face1, Num2, ID2, Face2, 0});
}

// An end counts when it has C's ID and C still has a pad of its number. The two bits add up: a
// link between two pads of C gives 1 | 2 = 3.
int32_t TGuide::SurComposant(const TComposant& C) const
{
    int32_t r = 0;
    if (ID1 == C.Divers.ID && C.PastilleExiste(Num1)) r |= 1;
    if (ID2 == C.Divers.ID && C.PastilleExiste(Num2)) r |= 2;
    return r;
}

bool TGuide::SurPastille(const TComposant& C, const TPastille& Pad) const
{
    return (ID1 == C.Divers.ID && Num1 == Pad.Numero) || (ID2 == C.Divers.ID && Num2 == Pad.Numero);
}

// With the first end on a shown face and the second on a hidden one, Affiche is true and Trait 2;
// with both hidden, Affiche is false and Trait 0.
void TGuide::SetFaceVisible(TSetFace Faces)
{
    const bool a = (Face1 & Faces) != 0;
    const bool c = (Face2 & Faces) != 0;
    Affiche = a || c;
    Trait = a == c ? 0 : 2;
}

// The ends are tested apart, without an else, because a link may join two pads of one component.
void TGuide::ChangerIDComposant(int32_t Ancien, int32_t Nouveau)
{
    if (ID1 == Ancien) ID1 = Nouveau;
    if (ID2 == Ancien) ID2 = Nouveau;
}

// Ends (5, 1) and (7, 2) match (7, 2) and (5, 1) through the crossed test. Net, faces and routed
// state play no part.
bool TGuide::MemeGuide(const TGuide& o) const
{
    const bool direct = ID1 == o.ID1 && Num1 == o.Num1 && ID2 == o.ID2 && Num2 == o.Num2;
    const bool croise = ID1 == o.ID2 && Num1 == o.Num2 && ID2 == o.ID1 && Num2 == o.Num1;
    return direct || croise;
}

bool TGuide::ExtremiteCommune(const TGuide& o) const
{
    auto meme = [](int32_t ia, int32_t na, int32_t ib, int32_t nb) { return ia == ib && na == nb; };
    return meme(ID1, Num1, o.ID1, o.Num1) || meme(ID1, Num1, o.ID2, o.Num2) || meme(ID2, Num2, o.ID1, o.Num1)
           || meme(ID2, Num2, o.ID2, o.Num2);
}

std::string TGuide::TexteInfoNom(const std::string& Nom1, const std::string& Nom2) const
{
    auto bout = [](int32_t num, const std::string& nom, int32_t id, TSetFace f) {
        return IntToStr(num) + " de " + nom + " " + "(" + "ID=" + IntToStr(id) + ", " + TexteSetFace(f) + ")";
    };
    return bout(Num1, Nom1, ID1, Face1) + ", " + bout(Num2, Nom2, ID2, Face2) + ", " + "vis="
           + TexteBoolean(Visible, 2) + ", " + "cms=" + TexteBoolean(Affiche, 2) + ", " + "res=" + IntToStr(Reseau)
           + ", " + "sr=" + TexteStateR(StateR) + ", " + "trait=" + TextePenStyle(Trait) + ", "
           + TCustomA1A2::TexteInfo() + ", ";
}

std::string TGuide::TexteCourt(const std::string& Nom1, const std::string& Nom2) const
{
    return IntToStr(Num1) + " de " + Nom1 + " " + "(" + "ID=" + IntToStr(ID1) + ")" + " <--> " + IntToStr(Num2)
           + " de " + Nom2 + " " + "(" + "ID=" + IntToStr(ID2) + ")" + ", " + "Res=" + IntToStr(Reseau);
}
