#pragma once
// Reading the fields of a record line that SeparerData has just split into
// ListeData. A missing field raises the list index error, a malformed number
// EConvertError, a number out of its field's range ERangeError.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "foundation/Types.h"

// Field i as a 32-bit integer.
int32_t ChampEntier(int i);
// Field i as a count of what follows it: a negative one raises ERangeError
// "Nombre négatif (n)", so that a file claiming one is refused instead of
// read as holding nothing.
int32_t ChampNombre(int i);
// Refuses a polygon's line whose vertex count n leaves vertices unread: the
// vertices (x and y each) follow the first `avant` fields, then `apres`
// closing fields; a whole vertex beyond them raises ERangeError "Nombre de
// sommets 3 inférieur aux 4 sommets de la ligne", so that a file holding it
// is refused instead of losing it at the next save. A count beyond
// NombreSommetsPolygoneMax raises ERangeError TexteNombreSommetsPolygoneMax().
void RefuserSommetsHorsNombre(int32_t n, int avant, int apres);
// Field i as a coordinate, or as a size (width, height, diameter, radius),
// within the readers' bounds (CoordonneeMax, DimensionMax): one beyond
// raises ERangeError.
int32_t ChampCoordonnee(int i);
int32_t ChampDimension(int i);
// Field i as a one-byte code (style kinds): 0 to 255.
uint8_t ChampOctet(int i);
// Field i as a flag: 0 is false, any other integer true.
bool ChampBooleen(int i);
// Field i as it stands (a copy: the next split reuses the fields' memory).
std::string ChampTexte(int i);
// The field count.
int NombreChamps();
// Field i of the split line as a point: fields i and i + 1, coordinates.
TPoint ChampPoint(int i);
// Fields i to i + 4 as a font written by EcrirePolice; its height is a size.
TPolice ChampPolice(int i);
// Fields i to i + 5 as a line style written by EcrireTraitStyle.
TTraitStyle ChampTraitStyle(int i);

// Where the field that starts at p ends: at its "·", or at fin.
inline const char* FinDeChamp(const char* p, const char* fin)
{
    for (; p + 1 < fin; ++p)
        if (p[0] == '\xC2' && p[1] == '\xB7') return p;
    return fin;
}

// The field at p as it stands, when another field follows it (a "·" that
// ends the line opens none): p moved to that one. False otherwise, and for
// a field that may be longer than the readers take (the field reader
// tells).
inline bool TexteSuivi(const char*& p, const char* fin, std::string_view& texte)
{
    const char* const f = FinDeChamp(p, fin);
    if (fin - f <= 2 || static_cast<size_t>(f - p) > LongueurChampMax) return false;
    texte = {p, static_cast<size_t>(f - p)};
    p = f + 2;
    return true;
}

// The plain decimal fields from p on (at most nine digits after an optional
// "-", then "·" or fin), up to n of them, into v: how many were read, p
// moved past them and their separators. The records a document holds by the
// thousand are read through it first; where it stops short, TChampsEnPlace
// reads the line again and gives the value or the error of each field.
// With fewer chiffresMax, a field of more digits stops the run as a bad one
// does: the values read then lie within +-(10^chiffresMax - 1), so that a
// record's sizes and coordinates (ChiffresDimension, ChiffresCoordonnee)
// need no test of their bounds one by one; the rare longer value is left to
// the field reader, which tests it.
// The digits a field may have for all its values to lie within the
// coordinates' bounds, and within the sizes'.
inline constexpr int ChiffresCoordonnee = 7, ChiffresDimension = 6;
static_assert(9'999'999 <= CoordonneeMax && 999'999 <= DimensionMax);
template <int chiffresMax = 9>
[[gnu::always_inline]] inline int EntiersSimples(const char*& p, const char* fin, int32_t* v, int n)
{
    static_assert(chiffresMax >= 1 && chiffresMax <= 9);
    int k = 0;
    const char* q = p;
    while (k < n && q < fin) {
        const bool negatif = *q == '-';
        const char* const chiffres = q + negatif;
        const char* r = chiffres;
        uint32_t x = 0;
        if (fin - chiffres > chiffresMax + 1) [[likely]] {
            // One digit more than taken and a separator fit before the end:
            // the loop looks at no more bytes than that and needs no test of
            // the end, which saves a third of the work on every digit of the
            // document.
            int i = 0;
            for (; i <= chiffresMax; ++i) {
                const uint32_t c = uint32_t(static_cast<unsigned char>(chiffres[i])) - '0';
                if (c > 9) break;
                x = x * 10 + c;
            }
            r = chiffres + i;
            if (i == 0 || i > chiffresMax || r[0] != '\xC2' || r[1] != '\xB7') break;
            r += 2;
        } else {
            for (; r < fin; ++r) {
                const uint32_t c = uint32_t(static_cast<unsigned char>(*r)) - '0';
                if (c > 9) break;
                x = x * 10 + c;
            }
            if (r == chiffres || r - chiffres > chiffresMax) break;
            if (r != fin) {
                if (fin - r < 2 || r[0] != '\xC2' || r[1] != '\xB7') break;
                r += 2;
            }
        }
        v[k++] = negatif ? -static_cast<int32_t>(x) : static_cast<int32_t>(x);
        q = r;
    }
    p = q;
    return k;
}

namespace champs_detail {
// Whether EntiersEnSuite takes the processor's wide registers (see
// AutoriserEntiersLarges).
extern bool g_entiersLarges;
// chiffresMax is 6, 7 or 9.
int EntiersLarges(const char*& p, const char* fin, int32_t* v, int n, int chiffresMax = 9);
} // namespace champs_detail

// Whether every value of v[0 .. n) lies within bounds (CoordonneeMax or
// DimensionMax): the fast readings of a record take it as it stands only
// then, else the field reader names the value.
inline bool ValeursDansBornes(const int32_t* v, int n, int32_t max)
{
    bool oui = true;
    for (int k = 0; k < n; ++k) oui &= DansBornes(v[k], max);
    return oui;
}

// What EntiersSimples gives, values, count and cursor alike, for the runs of
// fields the records a document holds by the ten thousand begin with. Where
// the processor has AVX-512 (VBMI2), a window of 64 bytes is checked and
// converted at once, up to sixteen fields of up to eight digits: the digit
// loop above mispredicts once per field, which is most of what reading a
// track costs. Whatever the window does not settle goes through
// EntiersSimples.
template <int chiffresMax = 9>
[[gnu::always_inline]] inline int EntiersEnSuite(const char*& p, const char* fin, int32_t* v, int n)
{
    // A few fields are read quicker by the loop than a window is set up.
    if (n >= 6 && champs_detail::g_entiersLarges) return champs_detail::EntiersLarges(p, fin, v, n, chiffresMax);
    return EntiersSimples<chiffresMax>(p, fin, v, n);
}

// For the tests: false keeps EntiersEnSuite to EntiersSimples; true gives it
// back the wide registers, when the processor has them. Gives whether they
// are used.
bool AutoriserEntiersLarges(bool Oui);

// The fields of one record line read where they stand, for the records a
// large document holds by the thousand (tracks, pads, outlines): what
// SeparerData and the Champ... helpers above give, values and errors alike,
// without copying the line or cutting it up first. Fields are best taken in
// increasing order; the line must outlive the reader.
class TChampsEnPlace {
public:
    explicit TChampsEnPlace(std::string_view ligne) : m_ligne(ligne), m_p(ligne.data())
    {
        VerifierLongueurChamps(ligne);
    }

    // Field i as it stands in the line.
    std::string_view Champ(int i);
    int32_t Entier(int i)
    {
        // After a text field the cursor stands on it, one field behind.
        if (i != m_i) Aller(i);
        if (int32_t v; i == m_i && !m_fini && EntierSimple(v)) return v;
        return EntierComplet(i);
    }
    uint8_t Octet(int i)
    {
        const int32_t v = Entier(i);
        if (v < 0 || v > 255) [[unlikely]]
            HorsOctet(v);
        return static_cast<uint8_t>(v);
    }
    // Field i as a coordinate or a size within the readers' bounds.
    int32_t Coordonnee(int i) { return CoordonneeLue(Entier(i)); }
    int32_t Dimension(int i) { return DimensionLue(Entier(i)); }
    bool Booleen(int i) { return Entier(i) != 0; }
    std::string Texte(int i) { return std::string(Champ(i)); }
    TPoint Point(int i)
    {
        const int32_t x = Coordonnee(i);
        return {x, Coordonnee(i + 1)};
    }
    // Fields i to i + 4 as a font written by EcrirePolice.
    TPolice Police(int i);
    // The field count.
    int Count();

private:
    // The plain decimal field at the cursor (see EntiersSimples), the
    // cursor moved to the next field. False, the cursor unmoved, for anything
    // else.
    bool EntierSimple(int32_t& v)
    {
        const char* p = m_p;
        const char* const fin = m_ligne.data() + m_ligne.size();
        if (EntiersSimples(p, fin, &v, 1) == 0) return false;
        m_p = p;
        m_fini = p >= fin;
        ++m_i;
        return true;
    }
    int32_t EntierComplet(int i);
    [[noreturn]] static void HorsOctet(int32_t v);
    // Puts the cursor on field i; false when the line has no such field.
    bool Aller(int i);
    const char* FinChamp() const;

    std::string_view m_ligne;
    const char* m_p; // where field m_i starts
    int m_i = 0;
    bool m_fini = false; // the line has no field m_i
};
