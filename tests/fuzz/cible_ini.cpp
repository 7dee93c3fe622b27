// INI files: the options, the toolbar layout and the registry stand-in all
// read through this reader; every section and key is then looked up.
#include "Cible.h"

#include "platform/IniFile.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.ini");
    fuzz::Essayer([&] {
        platform::TMemIniFile ini(chemin);
        platform::TStringList sections;
        ini.ReadSections(sections);
        for (const std::string& s : sections.Lignes()) {
            platform::TStringList cles;
            ini.ReadSection(s, cles);
            for (const std::string& c : cles.Lignes()) {
                ini.ReadInteger(s, c, 0);
                ini.ReadFloat(s, c, 0);
                ini.ReadBool(s, c, false);
            }
        }
        ini.Texte();
    });
    return 0;
}
