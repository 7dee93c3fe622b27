#include "platform/Polices.h"

#include <cctype>

namespace platform {
namespace {

std::string Minuscules(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Trailing blanks come from fixed-width name fields of old files.
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

} // namespace

bool EstPoliceVarnosti(std::string_view nom)
{
    return Minuscules(nom) == "varnosti cao";
}

std::string FamillePolice(std::string_view nom)
{
    const std::string n = Minuscules(nom);
    if (n == "arial" || n == "helvetica" || n == "arial narrow" || n == "varnosti cao" || n.empty())
        return "Liberation Sans";
    if (n == "times new roman" || n == "times")
        return "Liberation Serif";
    if (n == "courier new" || n == "courier")
        return "Liberation Mono";
    if (n.rfind("liberation", 0) == 0 || n.rfind("dejavu", 0) == 0)
        return std::string(nom);
    // Dialog fonts (MS Sans Serif, Tahoma, System...) and anything unknown.
    return "DejaVu Sans";
}

std::string FaceMetafichier(std::string_view nom)
{
    const std::string n = Minuscules(nom);
    if (n == "varnosti cao" || n.empty())
        return "Arial";
    return std::string(nom);
}

std::string TexteAffiche(std::string_view nomPolice, std::string_view texte)
{
    if (!EstPoliceVarnosti(nomPolice))
        return std::string(texte);
    std::string r;
    r.reserve(texte.size() + 4);
    for (size_t i = 0; i < texte.size(); ++i) {
        // U+00A3 is C2 A3 in UTF-8; U+03A9 is CE A9.
        if (static_cast<unsigned char>(texte[i]) == 0xC2 && i + 1 < texte.size()
            && static_cast<unsigned char>(texte[i + 1]) == 0xA3) {
            r += "\xCE\xA9";
            ++i;
        } else {
            r += texte[i];
        }
    }
    return r;
}

} // namespace platform
