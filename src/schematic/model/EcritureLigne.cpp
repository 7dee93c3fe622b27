/*
 * Each function returns one field with its separator attached, so a record line can be built by
 * plain concatenation.
 */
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
    // The separator is spelled out in these literals and must stay equal to SeparateurChamp.
    return b ? "1\u00B7" : "0\u00B7";
}

std::string EcrireTexte(const std::string& texte)
{
    std::string s = NettoyerChamp(texte);
    s += SeparateurChamp;
    return s;
}

