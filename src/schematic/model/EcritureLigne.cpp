#include "schematic/model/EcritureLigne.h"

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"

std::string EcrireEntier(int64_t v)
{
    std::string s = platform::IntToStr(v);
    s += SeparateurChamp;
    return s;
}

std::string EcrireBooleen(bool b)
{
    return b ? "1\u00B7" : "0\u00B7";
}

std::string EcrireTexte(const std::string& texte)
{
    std::string s = NettoyerChamp(texte);
    s += SeparateurChamp;
    return s;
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
