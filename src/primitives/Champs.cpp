#include "primitives/Champs.h"

#include <cstdlib>

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

int32_t ChampEntier(int i)
{
    return platform::StrToInt(ListeData[i]);
}

namespace {

uint8_t OctetVerifie(int32_t v)
{
    if (v < 0 || v > 255) throw platform::ERangeError("Valeur hors limites (" + std::to_string(v) + ")");
    return static_cast<uint8_t>(v);
}

} // namespace

uint8_t ChampOctet(int i)
{
    return OctetVerifie(ChampEntier(i));
}

bool ChampBooleen(int i)
{
    return ChampEntier(i) != 0;
}

std::string ChampTexte(int i)
{
    return std::string(ListeData[i]);
}

int NombreChamps()
{
    return ListeData.Count();
}

TPoint ChampPoint(int i)
{
    const int32_t x = ChampEntier(i);
    return {x, ChampEntier(i + 1)};
}

namespace {

// The fields of ListeData, read as a TChampsEnPlace reads its line.
struct TChampsListe {
    std::string Texte(int i) { return ChampTexte(i); }
    int32_t Entier(int i) { return ChampEntier(i); }
    uint8_t Octet(int i) { return ChampOctet(i); }
};

template <class Champs>
TPolice LirePolice(Champs& c, int i)
{
    TPolice p;
    p.Nom = c.Texte(i);
    p.Haut = c.Entier(i + 1);
    p.Angle = c.Entier(i + 2);
    p.Color = c.Entier(i + 3);
    p.Style = c.Octet(i + 4);
    return p;
}

} // namespace

TPolice ChampPolice(int i)
{
    TChampsListe c;
    return LirePolice(c, i);
}

const char* TChampsEnPlace::FinChamp() const
{
    return FinDeChamp(m_p, m_ligne.data() + m_ligne.size());
}

bool TChampsEnPlace::Aller(int i)
{
    if (i < 0) return false;
    if (i < m_i) {
        m_p = m_ligne.data();
        m_i = 0;
        m_fini = false;
    }
    // As SeparerData cuts: a separator that ends the line opens no field.
    const char* const fin = m_ligne.data() + m_ligne.size();
    while (m_i < i && !m_fini) {
        const char* q = FinChamp();
        if (q == fin || q + 2 >= fin) m_fini = true;
        else m_p = q + 2;
        ++m_i;
    }
    return !m_fini;
}

std::string_view TChampsEnPlace::Champ(int i)
{
    if (!Aller(i)) platform::IndiceHorsLimites(i);
    return {m_p, static_cast<size_t>(FinChamp() - m_p)};
}

int32_t TChampsEnPlace::EntierComplet(int i)
{
    return platform::StrToInt(Champ(i));
}

void TChampsEnPlace::HorsOctet(int32_t v)
{
    OctetVerifie(v);
    std::abort(); // OctetVerifie has raised for any value out of range
}

TPolice TChampsEnPlace::Police(int i)
{
    return LirePolice(*this, i);
}

int TChampsEnPlace::Count()
{
    // The fields from the cursor on, counted where they stand: the cursor
    // stays, and the fields before it are not read again.
    if (m_fini) return m_i;
    const char* const fin = m_ligne.data() + m_ligne.size();
    int n = m_i + 1;
    for (const char* q = m_p; q + 1 < fin; ++q)
        if (q[0] == '\xC2' && q[1] == '\xB7') {
            // As SeparerData cuts: a separator that ends the line opens no field.
            if (q + 2 >= fin) break;
            ++n;
            ++q;
        }
    return n;
}

TTraitStyle ChampTraitStyle(int i)
{
    TTraitStyle t;
    t.ColorT = ChampEntier(i);
    t.Width = ChampEntier(i + 1);
    t.StyleL = ChampOctet(i + 2);
    t.StyleR = ChampOctet(i + 3);
    t.Rempli = ChampOctet(i + 4);
    t.ColorI = ChampEntier(i + 5);
    return t;
}
