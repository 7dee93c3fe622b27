#include "primitives/Champs.h"

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

int32_t ChampEntier(int i)
{
    return platform::StrToInt(ListeData[i]);
}

uint8_t ChampOctet(int i)
{
    const int32_t v = ChampEntier(i);
    if (v < 0 || v > 255) throw platform::ERangeError("Valeur hors limites (" + std::to_string(v) + ")");
    return static_cast<uint8_t>(v);
}

bool ChampBooleen(int i)
{
    return ChampEntier(i) != 0;
}

std::string ChampTexte(int i)
{
    return std::string(ListeData[i]);
}

int NombreChamps()
{
    return ListeData.Count();
}

TPoint ChampPoint(int i)
{
    const int32_t x = ChampEntier(i);
    return {x, ChampEntier(i + 1)};
}

TPolice ChampPolice(int i)
{
    TPolice p;
    p.Nom = ChampTexte(i);
    p.Haut = ChampEntier(i + 1);
    p.Angle = ChampEntier(i + 2);
    p.Color = ChampEntier(i + 3);
    p.Style = ChampOctet(i + 4);
    return p;
}

TTraitStyle ChampTraitStyle(int i)
{
    TTraitStyle t;
    t.ColorT = ChampEntier(i);
    t.Width = ChampEntier(i + 1);
    t.StyleL = ChampOctet(i + 2);
    t.StyleR = ChampOctet(i + 3);
    t.Rempli = ChampOctet(i + 4);
    t.ColorI = ChampEntier(i + 5);
    return t;
}
