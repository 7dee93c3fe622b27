/*
 * Turns values into text: record lines for fonts and line styles, French names for codes and
 * colours, padded or split strings, dates and reals. The record writers come in pairs, the string
 * form running the stream form so that both give the same fields. The info texts are built from
 * the value-name functions and RealToStr further down. Nothing here keeps state between calls, and
 * a code without a name gives an empty text, except a colour, which falls back to its number.
 */
#include "foundation/Texte.h"

#include <cinttypes>
#include <cstdio>

#include "foundation/SectionTexte.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"

using platform::IntToStr;

namespace {

const std::string Sep(SeparateurChamp);

// The table's size is deduced, so adding a name needs no other change. An index past the end, or a
// null entry holding the place of an unnamed code, gives the empty text.
template <size_t N>
std::string Nom(const char* const (&table)[N], unsigned i)
{
    return i < N && table[i] ? table[i] : std::string();
}

} // namespace

// ---- Record lines

void EcrirePolice(TEcritureDocument& e, const TPolice& p)
{
    e.Champ(p.Nom.str()).Entiers({p.Haut, p.Angle, p.Color, p.Style});
}

void EcrireTraitStyle(TEcritureDocument& e, const TTraitStyle& t)
{
    e.Entiers({t.ColorT, t.Width, t.StyleL, t.StyleR, t.Rempli, t.ColorI});
}

std::string EcrirePolice(const TPolice& p)
{
    return LigneEcrite([&p](TEcritureDocument& e) { EcrirePolice(e, p); });
}

std::string EcrireTraitStyle(const TTraitStyle& t)
{
    return LigneEcrite([&t](TEcritureDocument& e) { EcrireTraitStyle(e, t); });
}

// ---- Info texts

std::string TextePolice(const TPolice& p)
{
    // Haut is in hundredths of a millimetre: 250 shows as 2.5 mm, RealToStr dropping the trailing
    // zero. The two escaped bytes are the degree sign in UTF-8.
    return p.Nom.str() + ", " + RealToStr(2, p.Haut / 100.0) + " " + "mm" + ", " + IntToStr(p.Angle) +
           "\xC2\xB0" + ", " + TexteColor(p.Color) + ", " + TexteFontStyles(p.Style);
}

std::string TextePoliceInfo(const TPolice& p)
{
    return "[ " + TextePolice(p) + " " + "]";
}

std::string TexteTraitStyle(const TTraitStyle& t)
{
    return "Couleur=" + IntToStr(t.ColorT) + ", " + "Epaisseur=" + IntToStr(t.Width) + ", " +
           "styleL=" + TexteStyloStyle(t.StyleL) + ", " + "styleR=" + TextePenStyle(t.StyleR);
}

std::string TextePoint(TPoint p)
{
    return "[" + IntToStr(p.X) + "," + IntToStr(p.Y) + "]";
}

// ---- Value names

std::string TexteStyloStyle(uint8_t s)
{
    static const char* const noms[] = {"Continu", "Pointillé fin", "Pointillé long",
                                       "Pointillé extra long", "Pointillé (largeur 1 pixel)",
                                       "Pointillé axe (largeur 1 pixel)"};
    // The top bit is masked off before the lookup, so 0x82 gives the same name as 2. The other
    // lookups by code below do the same.
    return Nom(noms, s & 0x7F);
}

std::string TextePenStyle(uint8_t s)
{
    // Code 1 has no name; its null entry keeps "pointillé" at 2 and "axe" at 3.
    static const char* const noms[] = {"continu", nullptr, "pointillé", "axe"};
    return Nom(noms, s & 0x7F);
}

std::string TexteBrushStyle(uint8_t s)
{
    static const char* const noms[] = {"Solide", "Vide", "Horizontal", "Vertical",
                                       "Diagonal 2", "Diagonal 1", "Quadrillage", "Quadrillage D"};
    return Nom(noms, s & 0x7F);
}

std::string TexteGenreBroche(uint8_t g)
{
    static const char* const noms[] = {"simple", "négation", "Horloge", "Horloge+négation",
                                       "alimentation"};
    return Nom(noms, g & 0x7F);
}

std::string TexteAlign(int32_t a)
{
    switch (a) {
    case 0: return "gauche";
    case 2: return "droit";
    case 6: return "centré";
    default: return {};
    }
}

std::string TexteBoolean(bool b, int kind)
{
    switch (kind) {
    case 1: return b ? "vrai" : "faux";
    case 2: return b ? "O" : "N";
    default: return {};
    }
}

std::string TexteFontStyles(uint8_t s)
{
    std::string r;
    // The separator goes in only before a second or later name: bold with underline gives
    // "gras+souligné".
    auto ajouter = [&r](const char* nom) {
        if (!r.empty()) r += "+";
        r += nom;
    };
    if (s & fsBold) ajouter("gras");
    if (s & fsItalic) ajouter("italique");
    if (s & fsUnderline) ajouter("souligné");
    return r;
}

std::string TexteColor(int32_t c)
{
    struct Couleur { int32_t valeur; const char* nom; };
    // Red is in the low byte and blue in the high one: 0x0000FF is "Rouge", 0xFF0000 "Bleu". Only
    // exact values match; 0x0000FE comes out as "254".
    static const Couleur couleurs[] = {
        {0x000000, "Noir"},       {0x000080, "Marron"},      {0x0000FF, "Rouge"},
        {0x008000, "Vert"},       {0x008080, "Vert olive"},  {0x00FF00, "Vert citron"},
        {0x00FFFF, "Jaune"},      {0x800000, "Bleu marine"}, {0x800080, "Violet"},
        {0x808000, "Canard"},     {0x808080, "Gris"},        {0xA4A0A0, "Gris moyen"},
        {0xC0C0C0, "Argent"},     {0xC0DCC0, "Vert menthe"}, {0xF0CAA6, "Bleu ciel"},
        {0xF0FBFF, "Crème"},      {0xFF0000, "Bleu"},        {0xFF00FF, "Fuchsia"},
        {0xFFFF00, "Eau"},        {0xFFFFFF, "Blanc"},
    };
    for (const Couleur& k : couleurs)
        if (k.valeur == c) return k.nom;
    return IntToStr(c);
}

// ---- Numbers and texts

std::string Texte2Chiffre(int32_t n)
{
    return (n < 10 ? "0" : "") + IntToStr(n);
}

std::string Texte3Chiffre(int32_t n)
{
    return (n < 10 ? "00" : n < 100 ? "0" : "") + IntToStr(n);
}

std::string TexteValeurNonNul(int32_t n, const std::string& label)
{
    return n != 0 ? label + ":" + IntToStr(n) : std::string();
}

std::string TextePtr(const void* p)
{
    char tampon[32];
    // At least eight upper-case hexadecimal digits, padded with zeros; a longer address is written
    // whole.
    std::snprintf(tampon, sizeof tampon, "%08" PRIXPTR, reinterpret_cast<uintptr_t>(p));
    return tampon;
}

std::string StringL(const std::string& texte, int largeur)
{
    // Counted in characters, not bytes, so that accented texts line up too. A text that fits is
    // padded to largeur + 1, which leaves at least one blank after it: "abc" with 5 gets three
    // blanks. A longer text comes back as it is, with no blank.
    const auto longueur = static_cast<int64_t>(platform::LongueurCaracteres(texte));
    if (longueur > largeur) return texte;
    return texte + std::string(static_cast<size_t>(largeur - longueur + 1), ' ');
}

std::string DernierChar(const std::string& texte)
{
    if (texte.empty()) return " ";
    // Decoded first, because the last byte of a UTF-8 text may be only part of a character.
    const std::u32string u = platform::Utf8VersUtf32(texte);
    return platform::Utf32VersUtf8(std::u32string_view(&u.back(), 1));
}

// Gives a position counted in characters from 1, so that 0 can mean absent: 'a' in "abca" gives 4.
int LastChar(char32_t c, const std::string& texte)
{
    const std::u32string u = platform::Utf8VersUtf32(texte);
    for (size_t i = u.size(); i > 0; --i)
        if (u[i - 1] == c) return static_cast<int>(i);
    return 0;
}

std::string GetMajuscule(const std::string& texte)
{
    // Keeps the capitals A to Z and the blanks: "Porte Logique" gives "P L". Accented capitals are
    // not kept. Only when nothing at all was kept does the first character, in upper case, stand
    // for the text: "abc" gives "A".
    const std::u32string u = platform::Utf8VersUtf32(texte);
    std::string r;
    for (char32_t c : u)
        if ((c >= U'A' && c <= U'Z') || c == U' ') r += static_cast<char>(c);
    if (r.empty() && !u.empty())
        r = platform::MajusculesTexte(platform::Utf32VersUtf8(std::u32string_view(u.data(), 1)));
    return r;
}

std::string GarderChiffre(const std::string& texte)
{
    std::string r;
    // Going byte by byte cannot split a character into false matches: every byte of a multi-byte
    // UTF-8 character is above the ASCII range.
    for (char c : texte)
        if (c == '-' || c == ',' || c == '.' || (c >= '0' && c <= '9')) r += c;
    return r;
}

// Splits at the first digit or minus sign: "R12" gives "R" and 12, "A-5" gives "A" and -5. On
// failure n is unchanged, but prefixe may not be: it is kept for an empty text, emptied when there
// is no number, and set to what precedes the number when the rest is refused, as "U" for "U1A".
bool DecomposeString(const std::string& texte, std::string& prefixe, int32_t& n)
{
    if (texte.empty()) return false;
    const size_t i = texte.find_first_of("-0123456789");
    if (i == std::string::npos) {
        prefixe.clear();
        return false;
    }
    prefixe = texte.substr(0, i);
    // The rest must be a plain integer: a sign and digits, no blanks or hex.
    const std::string_view reste = std::string_view(texte).substr(i);
    // The search starts after a leading minus, so a lone "-" finds no bad character and needs its
    // own test.
    const size_t chiffres = reste.find_first_not_of("0123456789", reste[0] == '-' ? 1 : 0);
    if (chiffres != std::string_view::npos || reste == "-") return false;
    int32_t v = 0;
    if (!platform::TryStrToInt(reste, v)) return false;
    n = v;
    return true;
}

std::string IncrementeString(const std::string& texte)
{
    std::string prefixe;
    int32_t n = 0;
    // A text that does not split into prefix and number is returned unchanged, so a caller looping
    // until the name is free must allow for that.
    if (!DecomposeString(texte, prefixe, n)) return texte;
    // In 64 bits: the name after R2147483647 is R2147483648, not an overflow.
    return prefixe + IntToStr(static_cast<int64_t>(n) + 1);
}

// ---- Dates

std::string Maintenant(std::time_t instant)
{
    std::tm t{};
    localtime_r(&instant, &t);
    char date[32], heure[32];
    std::strftime(date, sizeof date, "%d/%m/%Y", &t);
    std::strftime(heure, sizeof heure, "%H:%M:%S", &t);
    return std::string(date) + " à " + heure;
}

std::string Maintenant()
{
    return Maintenant(std::time(nullptr));
}

std::string DateDeCreation()
{
    return "Date de création: " + Maintenant();
}

// ---- Texts of the symbol editor

std::string MaxS(const std::string& a, const std::string& b)
{
    // The comparison goes byte by byte, not by number or alphabet: "R9" is greater than "R10", and
    // lower case comes after upper case.
    return a > b ? a : b;
}

std::string MinS(const std::string& a, const std::string& b)
{
    return a < b ? a : b;
}

bool DecomposeStringASlash(const std::string& texte, std::string& avant, std::string& apres)
{
    // Splits at the first backslash, which goes into neither part; later ones stay in apres.
    const size_t i = texte.find('\\');
    if (i == std::string::npos) {
        avant.clear();
        apres.clear();
        return false;
    }
    // avant must not be the same string as texte, since texte is read again for apres.
    avant = texte.substr(0, i);
    apres = texte.substr(i + 1);
    return true;
}

// ---- Reals

std::string RealToStr(uint8_t nbDecimale, double x)
{
    std::string s = platform::FormatFloatFixe(x, nbDecimale);
    // Zeros are dropped only after a decimal mark, otherwise "100" would become "1". The mark goes
    // too when nothing is left behind it: "3.00" gives "3". Trimming comes before the test for
    // "-0", which "-0.00" only then matches.
    if (s.find_first_of(".,") != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && (s.back() == '.' || s.back() == ',')) s.pop_back();
    }
    // A value that rounds to zero shows as "0", never "-0".
    if (s == "-0") s = "0";
    return s;
}
