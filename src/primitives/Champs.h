#pragma once
// Reading the fields of a record line that SeparerData has just split into
// ListeData. A missing field raises the list index error, a malformed number
// EConvertError, a number out of its field's range ERangeError.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Texte.h"
#include "foundation/Types.h"

// Field i as a 32-bit integer.
int32_t ChampEntier(int i);
// Field i as a one-byte code (style kinds): 0 to 255.
uint8_t ChampOctet(int i);
// Field i as a flag: 0 is false, any other integer true.
bool ChampBooleen(int i);
// Field i as it stands (a copy: the next split reuses the fields' memory).
std::string ChampTexte(int i);
// The field count.
int NombreChamps();
// Field i of the split line as a point: fields i and i + 1.
TPoint ChampPoint(int i);
// Fields i to i + 4 as a font written by EcrirePolice.
TPolice ChampPolice(int i);
// Fields i to i + 5 as a line style written by EcrireTraitStyle.
TTraitStyle ChampTraitStyle(int i);

// The fields of one record line read where they stand, for the records a
// large document holds by the thousand (tracks, pads, outlines): what
// SeparerData and the Champ... helpers above give, values and errors alike,
// without copying the line or cutting it up first. Fields are best taken in
// increasing order; the line must outlive the reader.
class TChampsEnPlace {
public:
    explicit TChampsEnPlace(std::string_view ligne) : m_ligne(ligne), m_p(ligne.data()) {}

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
    bool Booleen(int i) { return Entier(i) != 0; }
    std::string Texte(int i) { return std::string(Champ(i)); }
    TPoint Point(int i)
    {
        const int32_t x = Entier(i);
        return {x, Entier(i + 1)};
    }
    // Fields i to i + 4 as a font written by EcrirePolice.
    TPolice Police(int i);
    // The field count.
    int Count();

private:
    // The plain decimal field at the cursor (at most nine digits after an
    // optional "-", then "·" or the end of the line), the cursor moved to
    // the next field. False, the cursor unmoved, for anything else.
    bool EntierSimple(int32_t& v)
    {
        const char* p = m_p;
        const char* const fin = m_ligne.data() + m_ligne.size();
        const bool negatif = p < fin && *p == '-';
        p += negatif;
        const char* const chiffres = p;
        uint32_t n = 0;
        while (p < fin && p - chiffres < 10) {
            const auto c = static_cast<uint32_t>(static_cast<unsigned char>(*p) - '0');
            if (c > 9) break;
            n = n * 10 + c;
            ++p;
        }
        if (p == chiffres || p - chiffres > 9) return false;
        if (p == fin) {
            m_fini = true;
        } else if (fin - p >= 2 && p[0] == '\xC2' && p[1] == '\xB7') {
            m_p = p + 2;
            m_fini = m_p >= fin;
        } else {
            return false;
        }
        ++m_i;
        v = negatif ? -static_cast<int32_t>(n) : static_cast<int32_t>(n);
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
