#pragma once
// Number conversions and checked arithmetic with the toolkit's semantics.
// Reals are always written and read with "." whatever the locale.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A field of a file as a message quotes it: whole when it has at most
// LongueurCitation characters, else its first LongueurCitation characters
// and "…", never cut inside a character. A damaged file may hold a field of
// megabytes, and the message box and the journal lay out a line of that size
// for minutes; a hundred characters show what is wrong with it.
inline constexpr size_t LongueurCitation = 100;
std::string CiterChamp(std::string_view champ);

// Strict decimal integer: optional leading blanks, optional sign, digits; also "$" hex.
// Raises EConvertError "'TEXT' n'est pas une valeur entière correcte" otherwise,
// and ERangeError naming the text when it does not fit in 32 bits.
int32_t StrToInt(std::string_view texte);
int64_t StrToInt64(std::string_view texte);
int32_t StrToIntDef(std::string_view texte, int32_t defaut);
bool TryStrToInt(std::string_view texte, int32_t& valeur);

// Strict real with "." as decimal separator (optional exponent).
// Raises EConvertError "'TEXT' n'est pas une valeur en virgule flottante correcte".
double StrToFloat(std::string_view texte);
bool TryStrToFloat(std::string_view texte, double& valeur);

std::string IntToStr(int64_t valeur);
// The toolkit's text of a real: at most 15 significant digits, "." separator,
// no exponent for ordinary magnitudes ("2.5", "0.1", "-3", "1E20" for large
// ones). A value that needs more digits (1/3) does not read back exactly.
std::string FloatToStr(double valeur);
// Fixed decimals ("%.Nf" with "."), rounding ties to even.
std::string FormatFloatFixe(double valeur, int decimales);

// Round to nearest, ties to even (the toolkit's Round). Raises EIntOverflow
// when the result does not fit in 32 bits (or is NaN).
int32_t Round(double valeur);
int64_t Round64(double valeur);
// Truncation toward zero, range-checked like Round.
int32_t Trunc(double valeur);

// Overflow-checked 32-bit arithmetic, raising EIntOverflow "Dépassement de capacité d'entier".
int32_t AjouterVerifie(int32_t a, int32_t b);
int32_t SoustraireVerifie(int32_t a, int32_t b);
int32_t MultiplierVerifie(int32_t a, int32_t b);
int32_t NegationVerifiee(int32_t a);
// A 64-bit value narrowed to 32 bits, raising EIntOverflow when it does not fit.
int32_t VersInt32(int64_t valeur);

// Case-insensitive comparisons and case changes on UTF-8 texts (Latin-1 letters included).
std::string MajusculesTexte(std::string_view texte);
std::string MinusculesTexte(std::string_view texte);
bool EgalSansCasse(std::string_view a, std::string_view b);
int ComparerSansCasse(std::string_view a, std::string_view b);
// The text without the blanks and control characters at its ends: a copy,
// or a view of texte.
std::string Trim(std::string_view texte);
std::string_view SansBlancs(std::string_view texte);

} // namespace platform
