/*
 * Implements the two kinds of text placed on a schematic sheet: a single text, which carries a
 * second string for the title block and a field code, and a block of several lines. Both are built
 * from one line of the file and written back by EcrireChamps, and the column numbers in the
 * constructor must match the order of the writes. The extent of a single text is estimated from
 * its font, and that estimate serves both its bounding box and its rotation.
 */
#include "schematic/model/TexteSchema.h"

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"
#include "schematic/model/AgrandirPolice.h"
#include "schematic/model/EcritureLigne.h"

using platform::IntToStr;

namespace {

const TPolice PoliceTexteDefaut{"arial", 400, 0, 0, 0};

} // namespace

// The code is the index in the table: 0 is the sheet number, 6 the sheet name, 7 today's date.
// Texts store this code in the file, so an entry inserted in the middle would change the meaning
// of those already saved. A code outside the table gives an empty string.
std::string DescriptionChamp(int32_t code)
{
    static const char* const descriptions[NombreCodeChamp] = {
        "Feuille: Numéro de feuille",
        "Feuille: Numéro de feuille (sur 2 chiffres)",
        "Feuille: Numéro de feuille (sur 3 chiffres)",
        "Feuille: Nombre de feuille",
        "Feuille: Nombre de feuille (sur 2 chiffres)",
        "Feuille: Nombre de feuille (sur 3 chiffres)",
        "Feuille: Nom de la feuille",
        "Date: Date du jour ( jj/mm/aaaa )",
        "Date: Date du jour ( mm/aaaa )",
        "Date: Date du jour ( aaaa )",
        "Heure: Heure ( hhmm )",
        "Fichier: Nom complet + Chemin",
        "Fichier: Nom avec extension",
        "Fichier: Nom sans extension",
        "Date: Date de création ( jj/mm/aaaa )",
        "Date: Date de création ( mm/aaaa )",
        "Date: Date de création ( aaaa )",
    };
    return code >= 0 && code < NombreCodeChamp ? descriptions[code] : std::string();
}

// ---------------------------------------------------------------- TTexte

TTexte::TTexte(int32_t folio) : TCustomPFTexte(folio), Text{"Varnosti", ""}, Police(PoliceTexteDefaut) {}

TTexte::TTexte(int32_t folio, TPoint pos, const std::string& texte, const std::string& texteCartouche, int32_t align,
               const TPolice& police)
    : TCustomPFTexte(folio), Text{texte, texteCartouche}, Police(police), Align(align)
{
    Pos = pos;
}

// The position takes columns 0 and 1 and the font 6 to 10, which is why the field code is read at
// 11.
TTexte::TTexte(std::string_view ligne) : Police(PoliceTexteDefaut)
{
    TChampsEnPlace c(ligne);
    Pos = c.Point(0);
    Text[0] = c.Texte(2);
    Text[1] = c.Texte(3);
    Folio = c.Entier(4);
    Align = c.Entier(5);
    Police = c.Police(6);
    IsChamp = c.Entier(11);
}

TAncetre* TTexte::Dupliquer() const
{
    return DupliquerParAssign(*this, 0);
}

void TTexte::Agrandir(bool doubler)
{
    AgrandirAvecHauteur(Police.Haut, doubler, [&] { TCustomPFTexte::Agrandir(doubler); });
}

// The anchor turns about the centre, then the text switches between flat and upright, whatever the
// value of Angle; a text at another angle keeps it.
void TTexte::Tourner(TPoint Centre, int32_t Angle)
{
    TPoint p = Pos;
    TournerPoint(p, Centre, Angle);
    if (Police.Angle == 0) {
        const int64_t h = Police.Haut;
        switch (Align) {
        // A flat text becoming upright is shifted according to its alignment. With the turned
        // anchor at (1000, 500), a height of 200 and a length of 600, alignment 0 gives (800,
        // 1100) and alignment 2 gives (800, -100). The sums are done in 64 bits before being
        // brought back to 32.
        case 0: p = {platform::VersInt32(p.X - h), platform::VersInt32(int64_t(p.Y) + TailleX())}; break;
        case 2: p = {platform::VersInt32(p.X - h), platform::VersInt32(int64_t(p.Y) - TailleX())}; break;
        case 6: p = {platform::VersInt32(p.X - h), p.Y}; break;
        default: break;
        }
        Police.Angle = 90;
    } else if (Police.Angle == 90) {
        Police.Angle = 0;
    }
    Pos = p;
}

int32_t TTexte::TailleX() const
{
    // Estimated at the document height taken as pixels, then scaled back, so
    // that the length depends neither on the screen nor on a layout.
    platform::TFont police;
    police.Name = Police.Nom;
    police.Height = HauteurMesureTexte(Police.Haut, Text[0]);
    police.Style = Police.Style;
    const platform::TTailleTexte t = platform::EstimerTexte(police, Text[0]);
    // Avoids dividing by zero in the scaling below. An estimate 300 wide and 50 high, for a font
    // height of 200, gives 300 * 200 / 50 = 1200.
    if (t.Hauteur == 0) return 0;
    return EtendueTexteSaturee(double(t.Largeur) * Police.Haut / t.Hauteur);
}

// An upright text swaps length and height: at (100, 100), with length 600 and height 200, the far
// corner is (700, 300) when flat and (300, 700) when upright.
void TTexte::CalculerTaille(TTaille& T) const
{
    const int64_t l = TailleX();
    T.Xmin = Pos.X;
    T.Ymin = Pos.Y;
    if (Police.Angle == 90) {
        T.Xmax = platform::VersInt32(int64_t(Pos.X) + Police.Haut);
        T.Ymax = platform::VersInt32(Pos.Y + l);
    } else {
        T.Xmax = platform::VersInt32(Pos.X + l);
        T.Ymax = platform::VersInt32(int64_t(Pos.Y) + Police.Haut);
    }
}

// A code without description gives "{}".
std::string TTexte::TexteChamp() const
{
    return "{" + DescriptionChamp(IsChamp) + "}";
}

void TTexte::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(Pos).Champ(Text[0]).Champ(Text[1]).Entier(Folio).Entier(Align);
    EcrirePolice(e, Police);
    e.Entier(IsChamp).Entier(0);
}

std::string TTexte::TexteInfo() const
{
    std::string s = TexteFolio(Folio, 1) + ", " + TextePolice(Police) + ", " + TexteAlign(Align) + ", " + "isC="
                    + IntToStr(IsChamp) + ", " + "\"" + Text[0] + "\"";
    if (!Text[1].empty()) s += " \"" + Text[1] + "\"";
    return s;
}

void TListTexte::ConvertirTexteEnCartouche()
{
    for (int i = 0; i < Count(); ++i) Texte(i)->ConvertirEnCartouche();
}

// ---------------------------------------------------------------- TZoneTexte

TZoneTexte::TZoneTexte(int32_t folio) : TCustomPFTexte(folio), Police(PoliceTexteDefaut) {}

TZoneTexte::TZoneTexte(std::string_view ligne) : Police(PoliceTexteDefaut)
{
    SeparerData(ligne);
    Pos = ChampPoint(0);
    Folio = ChampEntier(2);
    Align = ChampEntier(3);
    Police = ChampPolice(4);
    // The number of lines is not stored: every field from column 10 on is one line of text.
    for (int i = 10; i < NombreChamps(); ++i) Line.push_back(ChampTexte(i));
}

TAncetre* TZoneTexte::Dupliquer() const
{
    return DupliquerParAssign(*this, 0);
}

void TZoneTexte::Agrandir(bool doubler)
{
    AgrandirAvecHauteur(Police.Haut, doubler, [&] { TCustomPFTexte::Agrandir(doubler); });
}

void TZoneTexte::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(Pos).Entiers({Folio, Align});
    EcrirePolice(e, Police);
    // This value fills column 9, between the font and the text. Without it the first line would
    // move to column 9, where the constructor does not look.
    e.Entier(0);
    for (const std::string& l : Line) e.Champ(l);
}

std::string TZoneTexte::TexteInfo() const
{
    std::string lignes;
    for (const std::string& l : Line) lignes += l + ", ";
    return TexteFolio(Folio, 1) + ", " + TextePolice(Police) + ", " + TexteAlign(Align) + ", " + "\"" + lignes + "\"";
}
