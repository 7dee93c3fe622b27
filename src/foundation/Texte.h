#pragma once
// Font, field and line-style records with their record lines, and the small
// functions that turn values into the French texts shown in info lines, object
// lists and reports. Their wording is user-visible: reports print it as is.
// Lengths of texts are counted in characters, not UTF-8 bytes.
#include "foundation/EcritureDocument.h"
#include "foundation/NomPolice.h"
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "foundation/Types.h"
#include "platform/StylePolice.h"


// Font of a text.
struct TPolice {
    TNomPolice Nom = "arial";
    int32_t Haut = 300;  // character height, 1/100 mm
    int32_t Angle = 0;   // degrees
    int32_t Color = 0;   // TColor value 0x00BBGGRR
    uint8_t Style = 0;   // fsBold | fsItalic | fsUnderline | fsStrikeOut

    friend bool operator==(const TPolice&, const TPolice&) = default;
};
static_assert(sizeof(void*) != 8 || sizeof(TPolice) == 24);

// A named text field of a component or symbol.
// Members run from the widest down so that thousands of fields carry no padding.
struct TChamp {
    std::string Text;
    TPolice Police;
    TPoint Pos;          // anchor, relative to the owner's origin
    int32_t Align = 0;   // Windows text-align value: 0 left, 2 right, 6 centred
    bool Visible = true;

    friend bool operator==(const TChamp&, const TChamp&) = default;
};
static_assert(sizeof(void*) != 8 || sizeof(TChamp) == 72);

// The suite's own dash kinds of lines.
enum TStyloStyle : uint8_t { pSolid = 0, pPoint1 = 1, pPoint2 = 2, pPoint3 = 3, pDot = 4, pDashDot = 5 };

// Pin kind. Scoped because `clock` would collide with the C library's.
enum class TGenreBroche : uint8_t { simpl = 0, negat = 1, clock = 2, neglc = 3, alim = 4 };

// Line and fill style.
struct TTraitStyle {
    int32_t ColorT = 0;  // line colour
    int32_t Width = 0;   // line width
    uint8_t StyleL = 0;  // TStyloStyle
    uint8_t StyleR = 0;  // toolkit pen style: 0 solid, 2 dotted, 3 dash-dot
    uint8_t Rempli = 0;  // toolkit brush style
    int32_t ColorI = 0;  // fill colour

    friend bool operator==(const TTraitStyle&, const TTraitStyle&) = default;
};

// ---- Record lines: every field followed by "·"
// Nom·Haut·Angle·Color·Style·
std::string EcrirePolice(const TPolice& p);
void EcrirePolice(TEcritureDocument& e, const TPolice& p);
// ColorT·Width·StyleL·StyleR·Rempli·ColorI·
std::string EcrireTraitStyle(const TTraitStyle& t);
void EcrireTraitStyle(TEcritureDocument& e, const TTraitStyle& t);

// ---- Info texts
// "arial, 3 mm, 0°, Noir, gras"
std::string TextePolice(const TPolice& p);
std::string TextePoliceInfo(const TPolice& p);
std::string TexteTraitStyle(const TTraitStyle& t);
std::string TextePoint(TPoint p);

// ---- Value names. A value outside a table gives the empty text. The three
// style tables ignore the top bit of the byte, and so does the pin kind.
std::string TexteStyloStyle(uint8_t s);
std::string TextePenStyle(uint8_t s);
std::string TexteBrushStyle(uint8_t s);
std::string TexteGenreBroche(uint8_t g);
std::string TexteAlign(int32_t a);
// kind 1: "vrai"/"faux"; kind 2: "O"/"N"; any other kind: empty.
std::string TexteBoolean(bool b, int kind);
// Names of bold, italic and underline joined by "+"; strike-out has no name.
std::string TexteFontStyles(uint8_t s);
// French name of the sixteen toolkit colours and four extra ones, else decimal.
std::string TexteColor(int32_t c);

// ---- Numbers and texts
std::string Texte2Chiffre(int32_t n);
std::string Texte3Chiffre(int32_t n);
std::string TexteValeurNonNul(int32_t n, const std::string& label);
std::string TextePtr(const void* p);
// A text of at most `largeur` characters padded to largeur + 1 (the column and
// one separating blank); a longer text unchanged.
std::string StringL(const std::string& texte, int largeur);
// Last character of the text; a blank for the empty text.
std::string DernierChar(const std::string& texte);
// Position (from 1) of the last occurrence of c, 0 when absent.
int LastChar(char32_t c, const std::string& texte);
// The capitals A-Z and blanks of the text; without any, its first character
// in upper case.
std::string GetMajuscule(const std::string& texte);
// Only "-", digits, "," and ".".
std::string GarderChiffre(const std::string& texte);
// Splits at the first "-" or digit: true when the rest is an integer. Without
// such a character: false, prefix cleared. The empty text: false, nothing touched.
bool DecomposeString(const std::string& texte, std::string& prefixe, int32_t& n);
// The next numbered name: R12 gives R13, R-3 gives R-2; anything else unchanged.
std::string IncrementeString(const std::string& texte);

// ---- Dates
// Date and time of `instant` in local time: "25/12/2024 à 14:05:09".
std::string Maintenant(std::time_t instant);
std::string Maintenant();
std::string DateDeCreation();

// ---- Texts of the symbol editor
std::string MaxS(const std::string& a, const std::string& b);
std::string MinS(const std::string& a, const std::string& b);
// Splits at the first "\": false, both cleared, when there is none.
bool DecomposeStringASlash(const std::string& texte, std::string& avant, std::string& apres);

// ---- Reals
// X with `nbDecimale` decimals, "." as separator, trailing zeros and a trailing
// separator dropped: (2, 2.5) gives "2.5", (2, 100) "100", (3, 0.0004) "0".
std::string RealToStr(uint8_t nbDecimale, double x);
