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

const std::string& ChampTexte(int i)
{
    return ListeData[i];
}

int NombreChamps()
{
    return ListeData.Count();
}
