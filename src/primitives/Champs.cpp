#include "primitives/Champs.h"

#include <algorithm>
#include <cstdlib>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/BornesDessin.h"

int32_t ChampEntier(int i)
{
    return platform::StrToInt(ListeData[i]);
}

int32_t ChampCoordonnee(int i)
{
    return CoordonneeLue(ChampEntier(i));
}

int32_t ChampDimension(int i)
{
    return DimensionLue(ChampEntier(i));
}

int32_t ChampNombre(int i)
{
    const int32_t n = ChampEntier(i);
    if (n < 0) throw platform::ERangeError("Nombre n\u00E9gatif (" + platform::IntToStr(n) + ")");
    return n;
}

std::string TexteNombreSommetsPolygoneMax()
{
    // Worded as the readers' other count bounds.
    return "Le nombre de sommets d'un polygone ne peut d\u00E9passer " + platform::IntToStr(NombreSommetsPolygoneMax) + ".";
}

std::string TexteNombreCaracteresTextesMax()
{
    return "Le nombre de caract\u00E8res des textes ne peut d\u00E9passer " +
           platform::IntToStr(int32_t(NombreCaracteresTextesMax)) + ".";
}

namespace {
int64_t g_borneCaracteres = NombreCaracteresTextesMax;
} // namespace

int64_t BorneCaracteresTextes() { return g_borneCaracteres; }

TBorneCaracteresEssai::TBorneCaracteresEssai(int64_t Max) : m_avant(g_borneCaracteres) { g_borneCaracteres = Max; }

TBorneCaracteresEssai::~TBorneCaracteresEssai() { g_borneCaracteres = m_avant; }

void RefuserSommetsHorsNombre(int32_t n, int avant, int apres)
{
    // Before a vertex is read: a polygon of millions of points is refused at
    // once, not after its points were all kept.
    if (n > NombreSommetsPolygoneMax) throw platform::ERangeError(TexteNombreSommetsPolygoneMax());
    const int64_t sommets = (int64_t(NombreChamps()) - avant - apres) / 2;
    if (sommets <= n) return;
    throw platform::ERangeError("Nombre de sommets " + platform::IntToStr(n) + " inf\u00E9rieur aux "
                                + platform::IntToStr(sommets) + " sommets de la ligne");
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
    const int32_t x = ChampCoordonnee(i);
    return {x, ChampCoordonnee(i + 1)};
}

namespace {

// The fields of ListeData, read as a TChampsEnPlace reads its line.
struct TChampsListe {
    std::string Texte(int i) { return ChampTexte(i); }
    int32_t Entier(int i) { return ChampEntier(i); }
    uint8_t Octet(int i) { return ChampOctet(i); }
    int32_t Dimension(int i) { return ChampDimension(i); }
};

template <class Champs>
TPolice LirePolice(Champs& c, int i)
{
    TPolice p;
    p.Nom = c.Texte(i);
    p.Haut = c.Dimension(i + 1);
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
    if (!Aller(i)) ChampManquant(i, Count());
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
    t.Width = ChampDimension(i + 1);
    t.StyleL = ChampOctet(i + 2);
    t.StyleR = ChampOctet(i + 3);
    t.Rempli = ChampOctet(i + 4);
    t.ColorI = ChampEntier(i + 5);
    return t;
}

namespace champs_detail {

namespace {

bool AvecEntiersLarges()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // Asked during the program's static set-up, perhaps before the runtime
    // has looked at the processor itself.
    __builtin_cpu_init();
    static const bool oui = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi")
                            && __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2");
    return oui;
#else
    return false;
#endif
}

} // namespace

bool g_entiersLarges = AvecEntiersLarges();

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

// The constant registers of EntiersLarges: the byte indices, field k's
// eight bytes (field k is converted in bytes 8k to 8k + 7), each byte's place
// in those eight counted from the last one, and the weights that join digits
// into pairs and pairs into groups of four.
struct TRegistresEntiers {
    alignas(64) int8_t indices[64];
    alignas(64) int8_t champ[64];
    alignas(64) int8_t place[64];
    alignas(64) int8_t dizaines[64];
    alignas(64) int16_t centaines[32];
    alignas(64) int32_t bas32[16];
    constexpr TRegistresEntiers() : indices{}, champ{}, place{}, dizaines{}, centaines{}, bas32{}
    {
        for (int i = 0; i < 16; ++i) bas32[i] = (2 * i) % 16;
        for (int i = 0; i < 64; ++i) {
            indices[i] = static_cast<int8_t>(i);
            champ[i] = static_cast<int8_t>(i / 8);
            place[i] = static_cast<int8_t>(i % 8 - 7);
            dizaines[i] = static_cast<int8_t>(i % 2 ? 1 : 10);
        }
        for (int i = 0; i < 32; ++i) centaines[i] = static_cast<int16_t>(i % 2 ? 1 : 100);
    }
};
constexpr TRegistresEntiers kRegistres;

} // namespace

// The first eight fields whose digits end at the bits of fins and start at
// those of debuts, in the window o, as eight 32-bit values: each field's
// digits gathered, right-aligned, into eight bytes of their own, then joined
// by multiply-adds; a "-" before a field's first digit negates it.
[[gnu::always_inline]] inline __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi2,popcnt")))
__m256i ConvertirChamps(__m512i o, uint64_t fins, uint64_t debuts, uint64_t moins)
{
    const __m512i indices = _mm512_load_si512(kRegistres.indices);
    const __m512i champ = _mm512_load_si512(kRegistres.champ);
    const __m512i ou = _mm512_add_epi8(_mm512_permutexvar_epi8(champ, _mm512_maskz_compress_epi8(fins, indices)),
                                       _mm512_load_si512(kRegistres.place));
    const __m512i depuis = _mm512_permutexvar_epi8(champ, _mm512_maskz_compress_epi8(debuts, indices));
    const __m512i chiffres = _mm512_maskz_sub_epi8(_mm512_cmpge_epi8_mask(ou, depuis), _mm512_permutexvar_epi8(ou, o),
                                                   _mm512_set1_epi8('0'));
    const __m512i quatre = _mm512_madd_epi16(_mm512_maddubs_epi16(chiffres, _mm512_load_si512(kRegistres.dizaines)),
                                             _mm512_load_si512(kRegistres.centaines));
    __m512i valeurs =
        _mm512_add_epi64(_mm512_mul_epu32(quatre, _mm512_set1_epi64(10000)), _mm512_srli_epi64(quatre, 32));
    const auto negatifs = static_cast<__mmask8>(_pext_u64(debuts & (moins << 1), debuts));
    valeurs = _mm512_mask_sub_epi64(valeurs, negatifs, _mm512_setzero_si512(), valeurs);
    // The low halves gathered by a permutation: a narrowing store under a
    // mask takes many more steps on some processors.
    return _mm512_castsi512_si256(_mm512_permutexvar_epi32(_mm512_load_si512(kRegistres.bas32), valeurs));
}

// Each window of 64 bytes from the cursor (fewer at the line's end, read
// through a mask, so no byte past the line is touched) is classed in bit
// masks: digits, "-", and the two bytes of "·". A byte is in order when it
// is a digit in a run of at most eight, a "-" that opens a field before a
// digit, or a "·" after a digit; the fields whose "·" (or the line's end)
// comes before the first byte out of order are complete, and the first
// sixteen of them are converted, eight at a time (see ConvertirChamps): a
// pad's sixteen numbers take one window. A window that completes no field
// (a field of nine digits, anything else) leaves the rest of the line to
// EntiersSimples, which stops where it must.
// GCC 12 takes the undefined registers its own intrinsics start from for
// values used before being set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <int chiffresMax>
[[gnu::always_inline]] inline __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi2,popcnt"))) int
Fenetres(const char*& p, const char* fin, int32_t* v, int n)
{
    // A window converts fields of up to eight digits.
    constexpr int enFenetre = std::min(chiffresMax, 8);
    int k = 0;
    const char* q = p;
    while (k < n && q < fin) {
        const auto reste = static_cast<size_t>(fin - q);
        const unsigned w = reste < 64 ? static_cast<unsigned>(reste) : 64u;
        const uint64_t dans = w == 64 ? ~uint64_t(0) : (uint64_t(1) << w) - 1;
        const __m512i o = _mm512_maskz_loadu_epi8(dans, q);
        const uint64_t chiffre =
            _mm512_cmplt_epu8_mask(_mm512_sub_epi8(o, _mm512_set1_epi8('0')), _mm512_set1_epi8(10)) & dans;
        const uint64_t moins = _mm512_cmpeq_epi8_mask(o, _mm512_set1_epi8('-'));
        const uint64_t c2 = _mm512_cmpeq_epi8_mask(o, _mm512_set1_epi8('\xC2'));
        const uint64_t b7 = _mm512_cmpeq_epi8_mask(o, _mm512_set1_epi8('\xB7'));
        const uint64_t sepC2 = c2 & (b7 >> 1) & (chiffre << 1);
        const uint64_t sepB7 = b7 & (sepC2 << 1);
        const uint64_t signe = moins & ((sepB7 << 1) | 1) & (chiffre >> 1);
        // Digits that begin a run longer than a window takes: runs of two,
        // four (and eight), then of one digit more, from two that overlap.
        uint64_t suite = chiffre;
        int longueur = 1;
        while (2 * longueur <= enFenetre + 1) {
            suite &= suite >> longueur;
            longueur *= 2;
        }
        if (longueur < enFenetre + 1) suite &= suite >> (enFenetre + 1 - longueur);
        const uint64_t horsOrdre = ~((chiffre & ~suite) | signe | sepC2 | sepB7) & dans;
        const unsigned x = horsOrdre ? static_cast<unsigned>(__builtin_ctzll(horsOrdre)) : w;
        const uint64_t avant = x == 64 ? ~uint64_t(0) : (uint64_t(1) << x) - 1;
        unsigned complets = static_cast<unsigned>(__builtin_popcountll(sepB7 & avant));
        // The last field of the line needs no "·".
        if (x == reste && (chiffre >> (x - 1) & 1)) ++complets;
        const int lus = static_cast<int>(std::min({complets, static_cast<unsigned>(n - k), 16u}));
        if (lus == 0) {
            const int m = EntiersSimples<chiffresMax>(q, fin, v + k, n - k);
            p = q;
            return k + m;
        }
        const uint64_t fins = chiffre & ~(chiffre >> 1);
        const uint64_t debuts = chiffre & ~(chiffre << 1);
        const int premiers = std::min(lus, 8);
        _mm256_mask_storeu_epi32(v + k, static_cast<__mmask8>((1u << premiers) - 1),
                                 ConvertirChamps(o, fins, debuts, moins));
        // The next eight from the same window: the ends and starts of the
        // first eight left out.
        if (lus > 8) {
            constexpr uint64_t apresHuit = ~uint64_t(0xFF);
            _mm256_mask_storeu_epi32(
                v + k + 8, static_cast<__mmask8>((1u << (lus - 8)) - 1),
                ConvertirChamps(o, _pdep_u64(apresHuit, fins), _pdep_u64(apresHuit, debuts), moins));
        }
        // Past the last field read and its "·", or to the line's end.
        const auto dernier = static_cast<unsigned>(__builtin_ctzll(_pdep_u64(uint64_t(1) << (lus - 1), fins)));
        q += std::min<size_t>(dernier + 3, reste);
        k += lus;
    }
    p = q;
    return k;
}

__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi2,popcnt"))) int
EntiersLarges(const char*& p, const char* fin, int32_t* v, int n, int chiffresMax)
{
    switch (chiffresMax) {
    case 6: return Fenetres<6>(p, fin, v, n);
    case 7: return Fenetres<7>(p, fin, v, n);
    default: return Fenetres<9>(p, fin, v, n);
    }
}
#pragma GCC diagnostic pop
#else
int EntiersLarges(const char*& p, const char* fin, int32_t* v, int n, int chiffresMax)
{
    switch (chiffresMax) {
    case 6: return EntiersSimples<6>(p, fin, v, n);
    case 7: return EntiersSimples<7>(p, fin, v, n);
    default: return EntiersSimples<9>(p, fin, v, n);
    }
}
#endif

} // namespace champs_detail

bool AutoriserEntiersLarges(bool Oui)
{
    champs_detail::g_entiersLarges = Oui && champs_detail::AvecEntiersLarges();
    return champs_detail::g_entiersLarges;
}
