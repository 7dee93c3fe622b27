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

namespace {

// The text with each two-byte UTF-8 sequence `de` replaced by `vers` in the
// suite's font; any other font's text as it is.
std::string Remplacer(std::string_view nomPolice, std::string_view texte, const char* de, const char* vers)
{
    if (!EstPoliceVarnosti(nomPolice))
        return std::string(texte);
    std::string r;
    r.reserve(texte.size() + 4);
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == de[0] && i + 1 < texte.size() && texte[i + 1] == de[1]) {
            r += vers;
            ++i;
        } else {
            r += texte[i];
        }
    }
    return r;
}

// U+00A3 is C2 A3 in UTF-8; U+03A9 is CE A9.
constexpr const char* Livre = "\xC2\xA3";
constexpr const char* Ohm = "\xCE\xA9";

} // namespace

std::string TexteAffiche(std::string_view nomPolice, std::string_view texte)
{
    return Remplacer(nomPolice, texte, Livre, Ohm);
}

std::string TexteStocke(std::string_view nomPolice, std::string_view texte)
{
    return Remplacer(nomPolice, texte, Ohm, Livre);
}

} // namespace platform
