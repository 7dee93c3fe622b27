#include "layout/model/LigneChamps.h"

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"

std::string ChampI(int64_t v) { return platform::IntToStr(v) + "\u00B7"; }

std::string ChampT(const std::string& texte) { return NettoyerChamp(texte) + "\u00B7"; }
