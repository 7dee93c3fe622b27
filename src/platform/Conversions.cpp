/*
 * Reads and writes numbers as text, rounds and computes with range checks, and changes case,
 * compares and trims UTF-8 text. The 32-bit integer readers first try LireEntierSimple and fall
 * back on LireEntier, which also handles blanks, "+" and hexadecimal. The "Try" functions report
 * failure by returning false, while the throwing readers turn it into an exception that quotes the
 * text through CiterChamp. Checked arithmetic and rounding report a result out of range through
 * Depassement. Case changes work byte by byte on ASCII text and go through UTF-32 for the rest.
 */
#include "platform/Conversions.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Codec1252.h"
#include "platform/Erreurs.h"

namespace platform {

namespace {

[[noreturn]] void PasEntier(std::string_view texte)
{
    throw EConvertError("'" + CiterChamp(texte) + "' n'est pas une valeur entière correcte");
}

[[noreturn]] void PasReel(std::string_view texte)
{
    throw EConvertError("'" + CiterChamp(texte) + "' n'est pas une valeur en virgule flottante correcte");
}

[[noreturn]] void HorsEntiers(std::string_view texte)
{
    throw ERangeError("'" + CiterChamp(texte) + "' est hors de l'intervalle des entiers autorisés");
}

[[noreturn]] void Depassement()
{
    throw EIntOverflow("Dépassement de capacité d'entier");
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// Parses like the toolkit's Val: leading blanks, sign, decimal digits or "$"/"0x" hex.
// Returns false on a malformed text; sets hors when the digits do not fit in 64 bits.
bool LireEntier(std::string_view t, int64_t& valeur, bool& hors)
{
    hors = false;
    size_t i = 0;
    while (i < t.size() && EstBlanc(t[i])) ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negatif = t[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, a lone sign or a lone prefix such as "$" has no digit and is malformed.
    if (i >= t.size()) return false;
    uint64_t v = 0;
    // The magnitude is built unsigned, and a negative number may go one further:
    // 9223372036854775808 fits only behind a "-".
    const uint64_t limite = negatif ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    // Each remaining character must be a digit of the base, so a trailing blank makes the text
    // malformed: "12 " is refused.
    for (; i < t.size(); ++i) {
        const char c = t[i];
        unsigned d;
        if (c >= '0' && c <= '9') d = unsigned(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
        else return false;
        // The rest of the text must still be checked for a bad character
        // once the value is known not to fit.
        if (!hors && (__builtin_mul_overflow(v, uint64_t(base), &v) || __builtin_add_overflow(v, uint64_t(d), &v)
                      || v > limite))
            hors = true;
    }
    // True here means well formed, not usable: valeur is left unset, so callers must test hors
    // before reading it.
    if (hors) return true;
    // Subtracting in unsigned arithmetic also handles a magnitude of 2^63, which could not be
    // negated as a signed value.
    valeur = negatif ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
    return true;
}

// The plain decimal integer that nearly every field of a document holds:
// at most nine digits with at most a leading "-", which always fits. False
// for anything else (blanks, "+", hexadecimal, more digits), which the full
// parser then takes.
inline bool LireEntierSimple(std::string_view t, int32_t& valeur)
{
    const char* p = t.data();
    const char* const fin = p + t.size();
    const bool negatif = p < fin && *p == '-';
    p += negatif;
    // Nine digits reach 999999999 at most, below the 32-bit limit, so the loop needs no overflow
    // test.
    if (p == fin || fin - p > 9) return false;
    uint32_t v = 0;
    for (; p < fin; ++p) {
        // A character below "0" wraps to a huge unsigned value, so the single comparison with 9
        // rejects characters on both sides of the digits.
        const auto chiffre = static_cast<uint32_t>(static_cast<unsigned char>(*p) - '0');
        if (chiffre > 9) return false;
        v = v * 10 + chiffre;
    }
    valeur = negatif ? -static_cast<int32_t>(v) : static_cast<int32_t>(v);
    return true;
}

} // namespace

std::string CiterChamp(std::string_view champ)
{
    // The end found equals the size when the text has at most LongueurCitation characters. With
    // 101 letters "a" it is 100, and the ellipsis replaces the last one.
    const size_t fin = FinDesCaracteres(champ, LongueurCitation);
    if (fin == champ.size()) return std::string(champ);
    return std::string(champ.substr(0, fin)) + "\u2026";
}

int64_t StrToInt64(std::string_view texte)
{
    int64_t v = 0;
    bool hors = false;
    if (!LireEntier(texte, v, hors)) PasEntier(texte);
    if (hors) HorsEntiers(texte);
    return v;
}

int32_t StrToInt(std::string_view texte)
{
    if (int32_t simple; LireEntierSimple(texte, simple)) return simple;
    // StrToInt64 throws for a malformed text or one beyond 64 bits. A value such as 3000000000
    // passes it and is refused by the 32-bit test below.
    const int64_t v = StrToInt64(texte);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        HorsEntiers(texte);
    return static_cast<int32_t>(v);
}

bool TryStrToInt(std::string_view texte, int32_t& valeur)
{
    if (LireEntierSimple(texte, valeur)) return true;
    int64_t v = 0;
    bool hors = false;
    if (!LireEntier(texte, v, hors) || hors) return false;
    // valeur is written on success only, so a caller's earlier value survives a failure.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    valeur = static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntDef(std::string_view texte, int32_t defaut)
{
    int32_t v;
    // The default stands in for a malformed text and for a number outside 32 bits alike.
    return TryStrToInt(texte, v) ? v : defaut;
}

bool TryStrToFloat(std::string_view texte, double& valeur)
{
    size_t a = 0, b = texte.size();
    while (a < b && EstBlanc(texte[a])) ++a;
    while (b > a && EstBlanc(texte[b - 1])) --b;
    std::string_view t = texte.substr(a, b - a);
    if (t.empty()) return false;
    // Only digits, one ".", sign and exponent: no "inf", "nan" or hex floats.
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    size_t chiffres = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++chiffres; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++chiffres; }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." get past this test
    // and "." does not.
    if (chiffres == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exp = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++exp; }
        // An exponent mark needs at least one digit: "1e" and "1e+" are refused.
        if (exp == 0) return false;
    }
    if (i != t.size()) return false;
    std::string_view corps = t;
    // std::from_chars accepts a leading "-" but not a leading "+".
    if (!corps.empty() && corps[0] == '+') corps.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(corps.data(), corps.data() + corps.size(), v);
    // The syntax is already checked, so what can still fail here is the magnitude: "1e999" is
    // refused and valeur stays untouched.
    if (r.ec != std::errc() || r.ptr != corps.data() + corps.size() || !std::isfinite(v)) return false;
    valeur = v;
    return true;
}

double StrToFloat(std::string_view texte)
{
    double v = 0;
    // A well-formed number too large for a double gets the same message as a malformed one.
    if (!TryStrToFloat(texte, v)) PasReel(texte);
    return v;
}

std::string IntToStr(int64_t valeur)
{
    return std::to_string(valeur);
}

std::string FloatToStr(double valeur)
{
    // These texts are for display: TryStrToFloat does not read them back.
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
    // to_chars ignores the C locale, which Qt sets from the environment: under
    // a French locale printf would write "2,5" into documents.
    char tampon[64];
    // The general format drops trailing zeros and switches to an exponent from 1e15 up and below
    // 0.0001. With 15 digits the text stays far shorter than tampon, so r.ec is not tested.
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    std::string s(tampon, r.ptr);
    // The toolkit writes exponents as "1E20" and "1E-5".
    const auto e = s.find('e');
    // Rebuilds the exponent without its "+" and leading zeros: "1e+20" becomes "1E20" and "1e-05"
    // becomes "1E-5".
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        bool neg = false;
        if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
            neg = exp[0] == '-';
            exp.erase(0, 1);
        }
        while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
        s = mant + "E" + (neg ? "-" : "") + exp;
    }
    if (s == "-0") s = "0";
    return s;
}

std::string FormatFloatFixe(double valeur, int decimales)
{
    if (decimales < 0) decimales = 0;
    // The bound keeps the text inside tampon: the largest double has 309 digits before the point,
    // which with a sign, the point and 17 decimals makes 328 characters.
    if (decimales > 17) decimales = 17;
    if (!std::isfinite(valeur)) return FloatToStr(valeur);
    // Rounds the exact binary value like printf, but always with "." whatever the locale.
    char tampon[512];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
    if (r.ec != std::errc()) return FloatToStr(valeur);
    std::string s(tampon, r.ptr);
    // Drops the sign of a value that rounds to zero: -0.001 with two decimals gives "-0.00", then
    // "0.00".
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

int64_t Round64(double valeur)
{
    if (!std::isfinite(valeur)) Depassement();
    // nearbyint follows the current rounding mode, which by default sends ties to even: 2.5 gives
    // 2 and 3.5 gives 4.
    const double r = std::nearbyint(valeur);
    // The upper bound is excluded because 2^63 does not fit, whereas -2^63 does. The largest
    // int64_t has no exact double, so the test cannot be written with it.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) Depassement();
    return static_cast<int64_t>(r);
}

int32_t Round(double valeur)
{
    // The screens round every coordinate they draw. Well within the range,
    // adding 1.5 x 2^52 lands where doubles are whole numbers, so the
    // addition itself rounds to the nearest, ties to even, as nearbyint does
    // but without its library call keeping the rounding flags.
    if (valeur > -1e9 && valeur < 1e9) {
        constexpr double kEntiers = 6755399441055744.0;
        // The sum must be rounded before the subtraction. Under compiler options that let
        // floating-point terms be regrouped, kEntiers would cancel out and the cast would
        // truncate: 2.7 would give 2 instead of 3.
        return static_cast<int32_t>((valeur + kEntiers) - kEntiers);
    }
    // NaN fails both comparisons above and so arrives here, along with infinities and large
    // values.
    if (!std::isfinite(valeur)) Depassement();
    const double r = std::nearbyint(valeur);
    // The range is tested after rounding: 2147483647.4 is accepted, while 2147483647.5 rounds to
    // 2147483648 and raises.
    if (r < -2147483648.0 || r > 2147483647.0) Depassement();
    return static_cast<int32_t>(r);
}

int32_t Trunc(double valeur)
{
    if (!std::isfinite(valeur)) Depassement();
    // The fraction goes before the range test, so -2147483648.9 still fits.
    const double r = std::trunc(valeur);
    if (r < -2147483648.0 || r > 2147483647.0) Depassement();
    return static_cast<int32_t>(r);
}

int32_t AjouterVerifie(int32_t a, int32_t b)
{
    int32_t r;
    // The builtin reports the overflow instead of causing it: signed overflow in a plain a + b is
    // undefined, and testing the sum afterwards would be too late.
    if (__builtin_add_overflow(a, b, &r)) Depassement();
    return r;
}

int32_t SoustraireVerifie(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) Depassement();
    return r;
}

int32_t MultiplierVerifie(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) Depassement();
    return r;
}

int32_t NegationVerifiee(int32_t a)
{
    // The smallest value is the only one without an opposite: 2147483648 does not fit in 32 bits.
    if (a == std::numeric_limits<int32_t>::min()) Depassement();
    return -a;
}

int32_t VersInt32(int64_t valeur)
{
    if (valeur < std::numeric_limits<int32_t>::min() || valeur > std::numeric_limits<int32_t>::max())
        Depassement();
    return static_cast<int32_t>(valeur);
}

namespace {

char32_t Majuscule(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // Latin-1 capitals sit 32 below their small letters, except that 0xF7 is the division sign.
    // The capital of 0xFF lies outside Latin-1, so the switch handles it with the other
    // Windows-1252 letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0xFF: return 0x178;
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

char32_t Minuscule(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    // Mirrors Majuscule: 0xD7 is the multiplication sign, and 0xDF, which has no single capital in
    // Latin-1, stays out of both ranges.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

bool EstAscii(std::string_view t)
{
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

std::string MajusculesTexte(std::string_view texte)
{
    if (EstAscii(texte)) {
        std::string s(texte);
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return s;
    }
    // Letters beyond ASCII span several bytes, so they are changed as code points: "é" (C3 A9)
    // becomes "É" (C3 89).
    std::u32string u = Utf8VersUtf32(texte);
    for (auto& c : u) c = Majuscule(c);
    return Utf32VersUtf8(u);
}

std::string MinusculesTexte(std::string_view texte)
{
    if (EstAscii(texte)) {
        std::string s(texte);
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return s;
    }
    std::u32string u = Utf8VersUtf32(texte);
    for (auto& c : u) c = Minuscule(c);
    return Utf32VersUtf8(u);
}

int ComparerSansCasse(std::string_view a, std::string_view b)
{
    const std::string ma = MajusculesTexte(a), mb = MajusculesTexte(b);
    // The order is that of the UTF-8 bytes of the upper-case texts, not of a dictionary: "É" comes
    // after "Z".
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    // Two ASCII texts of different lengths differ whatever their case: a key
    // looked up among a section's many others is not compared through two
    // upper-case copies each time.
    if (EstAscii(a) && EstAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
            if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
            if (x != y) return false;
        }
        return true;
    }
    return MajusculesTexte(a) == MajusculesTexte(b);
}

std::string_view SansBlancs(std::string_view texte)
{
    // The cast matters where char is signed: the bytes of accented letters would be negative,
    // count as below a space and be trimmed away.
    size_t a = 0, b = texte.size();
    while (a < b && static_cast<unsigned char>(texte[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(texte[b - 1]) <= ' ') --b;
    return texte.substr(a, b - a);
}

std::string Trim(std::string_view texte)
{
    return std::string(SansBlancs(texte));
}

} // namespace platform
