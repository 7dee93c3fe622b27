#include "foundation/LignesFichier.h"

#include <cerrno>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "foundation/LignesDocument.h"
#include "foundation/ReserveCellules.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace {

// The UTF-8 bytes of each Windows-1252 byte, taken from the codec itself,
// packed so that one store writes any of them, and how many of them count;
// the line ends CR and LF are marked in the count's high bit.
struct TTable1252 {
    uint32_t utf8[256];
    uint8_t longueur[256];
    static constexpr uint8_t kFinLigne = 0x80;
    static constexpr uint8_t kOctets = 0x07;
    TTable1252()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string u = platform::Cp1252VersUtf8(std::string(1, static_cast<char>(b)));
            longueur[b] = static_cast<uint8_t>(u.size());
            if (b == '\n' || b == '\r') longueur[b] |= kFinLigne;
            utf8[b] = 0;
            std::memcpy(&utf8[b], u.data(), u.size());
        }
    }
};

const TTable1252& Table1252()
{
    static const TTable1252 table;
    return table;
}

// No Windows-1252 byte takes more than three bytes of UTF-8; the decoder
// stores four bytes for each of them.
constexpr size_t kExpansion = 3;
constexpr size_t kMarge = 8;

// Decodes [p, fin) to out, which has room for kExpansion bytes per byte plus
// kMarge, and gives the end of what was written. Documents hold a "·" every
// few bytes, so a test of each byte for ASCII goes the wrong way every few
// bytes: every byte takes the same store and step from the table instead.
char* Decoder(const char* p, const char* fin, char* out, const TTable1252& t)
{
    for (; p < fin; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        std::memcpy(out, &t.utf8[b], 4);
        out += t.longueur[b] & TTable1252::kOctets;
    }
    return out;
}

// Where the lines found are noted: the views of the lines and the indices
// of the header lines among them (those that start with "\u00A4").
struct TLignesNotees {
    std::vector<std::string_view>& lignes;
    std::vector<int32_t>& entetes;
};

// Notes the run of bytes [debutLigne, finLigne) of the decoded text as a
// line, unless it is empty (between the CR and LF of a pair, or a blank line).
[[gnu::always_inline]] inline void NoterLigne(char* finLigne, char*& debutLigne, TLignesNotees& notees)
{
    if (finLigne > debutLigne) {
        if (finLigne - debutLigne >= 2 && debutLigne[0] == '\xC2' && debutLigne[1] == '\xA4')
            notees.entetes.push_back(static_cast<int32_t>(notees.lignes.size()));
        notees.lignes.emplace_back(debutLigne, size_t(finLigne - debutLigne));
    }
    debutLigne = finLigne + 1;
}

// The same, adding to lignes a view of each run of bytes between line ends
// (CR or LF) in the decoded text, from debutLigne on: the document's lines
// without the empty ones, found in the pass that decodes them rather than in
// a second pass over the text.
char* DecoderEnLignes(const char* p, const char* fin, char* out, char*& debutLigne, TLignesNotees& lignes,
                      const TTable1252& t)
{
    for (; p < fin; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        const uint8_t l = t.longueur[b];
        if (l & TTable1252::kFinLigne) [[unlikely]]
            NoterLigne(out, debutLigne, lignes);
        std::memcpy(out, &t.utf8[b], 4);
        out += l & TTable1252::kOctets;
    }
    return out;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen bytes at a time with SSSE3, where the processor has it: ASCII stays,
// and A0 to FF (Latin-1, so "¤" and "·") become the two bytes of
// their UTF-8 in a few instructions; the sixteen bytes that hold any of 80 to 9F
// (characters of three bytes, rare in documents) go through the table.

// For each mask of the bytes of eight that take two bytes, the shuffle that
// keeps byte 2i (the byte itself or its lead byte) and, for those, byte
// 2i + 1 (its continuation byte) of their interleaving.
struct TMelanges {
    alignas(16) uint8_t ordre[256][16];
    uint8_t bits[256]; // how many bytes of eight take two
    TMelanges()
    {
        for (int m = 0; m < 256; ++m) {
            bits[m] = uint8_t(std::popcount(unsigned(m)));
            int k = 0;
            for (int i = 0; i < 8; ++i) {
                ordre[m][k++] = uint8_t(2 * i);
                if (m & (1 << i)) ordre[m][k++] = uint8_t(2 * i + 1);
            }
            while (k < 16) ordre[m][k++] = 0x80; // zero
        }
    }
};

const TMelanges& Melanges()
{
    static const TMelanges m;
    return m;
}

bool AvecSsse3()
{
    static const bool oui = __builtin_cpu_supports("ssse3");
    return oui;
}

// Decodes [p, fin) as DecoderEnLignes does (lignes null: as Decoder does).
// out needs the same room: sixteen bytes give at most thirty-two.
__attribute__((target("ssse3"))) char* DecoderSsse3(const char* p, const char* fin, char* out, char*& debutLigne,
                                                      TLignesNotees* lignes, const TTable1252& t)
{
    const TMelanges& melanges = Melanges();
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i moinsA0 = _mm_set1_epi8(static_cast<char>(0xA0));
    const __m128i moinsC0 = _mm_set1_epi8(static_cast<char>(0xBF));
    const __m128i c2 = _mm_set1_epi8(static_cast<char>(0xC2));
    const __m128i bas = _mm_set1_epi8(0x3F), haut = _mm_set1_epi8(static_cast<char>(0x80));
    while (fin - p >= 16) {
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Signed bytes: 80 to FF are negative, 80 to 9F below A0.
        const __m128i nonAscii = _mm_cmplt_epi8(o, _mm_setzero_si128());
        const __m128i troisOctets = _mm_and_si128(nonAscii, _mm_cmplt_epi8(o, moinsA0));
        if (_mm_movemask_epi8(troisOctets)) {
            out = lignes ? DecoderEnLignes(p, p + 16, out, debutLigne, *lignes, t) : Decoder(p, p + 16, out, t);
            p += 16;
            continue;
        }
        const unsigned deux = unsigned(_mm_movemask_epi8(nonAscii));
        const unsigned deuxBas = deux & 0xFFu, deuxHaut = deux >> 8;
        // Lead byte C2, or C3 from C0 on (the comparison gives -1 there).
        const __m128i c3 = _mm_and_si128(nonAscii, _mm_cmpgt_epi8(o, moinsC0));
        const __m128i tete = _mm_or_si128(_mm_and_si128(nonAscii, _mm_sub_epi8(c2, c3)), _mm_andnot_si128(nonAscii, o));
        const __m128i suite = _mm_or_si128(_mm_and_si128(o, bas), haut);
        const __m128i bas8 = _mm_shuffle_epi8(_mm_unpacklo_epi8(tete, suite),
                                              _mm_load_si128(reinterpret_cast<const __m128i*>(melanges.ordre[deuxBas])));
        const __m128i haut8 = _mm_shuffle_epi8(_mm_unpackhi_epi8(tete, suite),
                                               _mm_load_si128(reinterpret_cast<const __m128i*>(melanges.ordre[deuxHaut])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bas8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 + melanges.bits[deuxBas]), haut8);
        if (lignes) {
            unsigned fins = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(o, cr), _mm_cmpeq_epi8(o, lf))));
            while (fins) {
                const unsigned i = unsigned(__builtin_ctz(fins));
                // Where that byte landed: after i bytes and their continuations.
                const unsigned avant = deux & ((1u << i) - 1);
                NoterLigne(out + i + melanges.bits[avant & 0xFFu] + melanges.bits[avant >> 8], debutLigne, *lignes);
                fins &= fins - 1;
            }
        }
        out += 16 + melanges.bits[deuxBas] + melanges.bits[deuxHaut];
        p += 16;
    }
    return lignes ? DecoderEnLignes(p, fin, out, debutLigne, *lignes, t) : Decoder(p, fin, out, t);
}

bool AvecAvx2()
{
    static const bool oui = __builtin_cpu_supports("avx2");
    return oui;
}

// Thirty-two bytes at a time with AVX2, where the processor has it: the
// SSSE3 steps above on both halves of a register at once.
__attribute__((target("avx2,popcnt"))) char* DecoderAvx2(const char* p, const char* fin, char* out, char*& debutLigne,
                                                          TLignesNotees* lignes, const TTable1252& t)
{
    const TMelanges& melanges = Melanges();
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    const __m256i moinsA0 = _mm256_set1_epi8(static_cast<char>(0xA0));
    const __m256i moinsC0 = _mm256_set1_epi8(static_cast<char>(0xBF));
    const __m256i c2 = _mm256_set1_epi8(static_cast<char>(0xC2));
    const __m256i bas = _mm256_set1_epi8(0x3F), haut = _mm256_set1_epi8(static_cast<char>(0x80));
    const auto ordre = [&melanges](unsigned m) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(melanges.ordre[m]));
    };
    while (fin - p >= 32) {
        const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i nonAscii = _mm256_cmpgt_epi8(_mm256_setzero_si256(), o);
        if (_mm256_movemask_epi8(_mm256_and_si256(nonAscii, _mm256_cmpgt_epi8(moinsA0, o)))) {
            out = lignes ? DecoderEnLignes(p, p + 32, out, debutLigne, *lignes, t) : Decoder(p, p + 32, out, t);
            p += 32;
            continue;
        }
        const auto deux = static_cast<uint32_t>(_mm256_movemask_epi8(nonAscii));
        const unsigned d0 = deux & 0xFFu, d1 = (deux >> 8) & 0xFFu, d2 = (deux >> 16) & 0xFFu, d3 = deux >> 24;
        const __m256i c3 = _mm256_and_si256(nonAscii, _mm256_cmpgt_epi8(o, moinsC0));
        const __m256i tete =
            _mm256_or_si256(_mm256_and_si256(nonAscii, _mm256_sub_epi8(c2, c3)), _mm256_andnot_si256(nonAscii, o));
        const __m256i suite = _mm256_or_si256(_mm256_and_si256(o, bas), haut);
        // Each half of a register holds eight bytes of the input and their
        // continuations: bytes 0-7 and 16-23 below, 8-15 and 24-31 above.
        const __m256i bas8 = _mm256_shuffle_epi8(_mm256_unpacklo_epi8(tete, suite),
                                                 _mm256_inserti128_si256(_mm256_castsi128_si256(ordre(d0)), ordre(d2), 1));
        const __m256i haut8 = _mm256_shuffle_epi8(_mm256_unpackhi_epi8(tete, suite),
                                                  _mm256_inserti128_si256(_mm256_castsi128_si256(ordre(d1)), ordre(d3), 1));
        char* q = out;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm256_castsi256_si128(bas8));
        q += 8 + melanges.bits[d0];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm256_castsi256_si128(haut8));
        q += 8 + melanges.bits[d1];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm256_extracti128_si256(bas8, 1));
        q += 8 + melanges.bits[d2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm256_extracti128_si256(haut8, 1));
        if (lignes) {
            auto fins = static_cast<uint32_t>(
                _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(o, cr), _mm256_cmpeq_epi8(o, lf))));
            while (fins) {
                const unsigned i = unsigned(__builtin_ctz(fins));
                // Where that byte landed: after i bytes and their continuations.
                NoterLigne(out + i + __builtin_popcount(deux & ((1u << i) - 1)), debutLigne, *lignes);
                fins &= fins - 1;
            }
        }
        out += 32 + __builtin_popcount(deux);
        p += 32;
    }
    return DecoderSsse3(p, fin, out, debutLigne, lignes, t);
}

bool AvecVbmi2()
{
    static const bool oui = __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vbmi")
                            && __builtin_cpu_supports("avx512bw")
                            && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
    return oui;
}

// The byte indices that interleave two registers of 64 bytes a and b, from
// byte 32h of each: a[32h], b[32h], a[32h + 1], b[32h + 1] ...
struct TEntrelacements {
    alignas(64) uint8_t moitie[2][64];
    constexpr TEntrelacements() : moitie{}
    {
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < 32; ++i) {
                moitie[h][2 * i] = static_cast<uint8_t>(32 * h + i);
                moitie[h][2 * i + 1] = static_cast<uint8_t>(64 + 32 * h + i);
            }
    }
};
constexpr TEntrelacements kEntrelacements;

// Sixty-four bytes at a time where the processor has AVX-512 VBMI2, then
// thirty-two: each byte takes one or two places of the output. Each byte and
// its continuation byte are interleaved, and one compression per half of
// the input keeps every byte's first place and the second place of the
// bytes that take two. A line end at byte i of the input lands after i
// bytes and the continuations of those before it.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt"))) char*
DecoderVbmi2(const char* p, const char* fin, char* out, char*& debutLigne, TLignesNotees* lignes,
             const TTable1252& t)
{
    {
        const __m512i moinsA0 = _mm512_set1_epi8(static_cast<char>(0xA0));
        const __m512i moinsC0 = _mm512_set1_epi8(static_cast<char>(0xBF));
        const __m512i c2 = _mm512_set1_epi8(static_cast<char>(0xC2)), c3 = _mm512_set1_epi8(static_cast<char>(0xC3));
        const __m512i bas = _mm512_set1_epi8(0x3F), haut = _mm512_set1_epi8(static_cast<char>(0x80));
        const __m512i premiere = _mm512_load_si512(kEntrelacements.moitie[0]);
        const __m512i seconde = _mm512_load_si512(kEntrelacements.moitie[1]);
        constexpr uint64_t impairs = 0xAAAAAAAAAAAAAAAAu, pairs = 0x5555555555555555u;
        while (fin - p >= 64) {
            const __m512i o = _mm512_loadu_si512(p);
            // Signed bytes: 80 to 9F are below A0, and take three bytes.
            if (_mm512_cmplt_epi8_mask(o, moinsA0)) {
                out = lignes ? DecoderEnLignes(p, p + 64, out, debutLigne, *lignes, t) : Decoder(p, p + 64, out, t);
                p += 64;
                continue;
            }
            const uint64_t deux = _mm512_movepi8_mask(o);
            // Lead byte C2, or C3 from C0 on.
            const __m512i tete =
                _mm512_mask_blend_epi8(deux, o, _mm512_mask_blend_epi8(_mm512_cmpgt_epi8_mask(o, moinsC0), c2, c3));
            const __m512i suite = _mm512_or_si512(_mm512_and_si512(o, bas), haut);
            const auto deuxBas = static_cast<uint32_t>(deux);
            const __m512i bas32 = _mm512_maskz_compress_epi8(pairs | _pdep_u64(deuxBas, impairs),
                                                             _mm512_permutex2var_epi8(tete, premiere, suite));
            const __m512i haut32 = _mm512_maskz_compress_epi8(pairs | _pdep_u64(deux >> 32, impairs),
                                                              _mm512_permutex2var_epi8(tete, seconde, suite));
            _mm512_storeu_si512(out, bas32);
            _mm512_storeu_si512(out + 32 + __builtin_popcount(deuxBas), haut32);
            if (lignes) {
                const uint64_t fins = _mm512_cmpeq_epi8_mask(o, _mm512_set1_epi8('\r'))
                                      | _mm512_cmpeq_epi8_mask(o, _mm512_set1_epi8('\n'));
                for (uint64_t f = fins; f; f &= f - 1) {
                    const unsigned i = static_cast<unsigned>(__builtin_ctzll(f));
                    NoterLigne(out + i + __builtin_popcountll(_bzhi_u64(deux, i)), debutLigne, *lignes);
                }
            }
            out += 64 + __builtin_popcountll(deux);
            p += 64;
        }
    }

    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    const __m256i moinsA0 = _mm256_set1_epi8(static_cast<char>(0xA0));
    const __m256i moinsC0 = _mm256_set1_epi8(static_cast<char>(0xBF));
    const __m256i c2 = _mm256_set1_epi8(static_cast<char>(0xC2)), c3 = _mm256_set1_epi8(static_cast<char>(0xC3));
    const __m256i bas = _mm256_set1_epi8(0x3F), haut = _mm256_set1_epi8(static_cast<char>(0x80));
    constexpr uint64_t pairs = 0x5555555555555555u, impairs = 0xAAAAAAAAAAAAAAAAu;
    while (fin - p >= 32) {
        const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        // Signed bytes: 80 to 9F are below A0, and take three bytes.
        if (_mm256_cmplt_epi8_mask(o, moinsA0)) {
            out = lignes ? DecoderEnLignes(p, p + 32, out, debutLigne, *lignes, t) : Decoder(p, p + 32, out, t);
            p += 32;
            continue;
        }
        const __mmask32 deux = _mm256_movepi8_mask(o);
        // Lead byte C2, or C3 from C0 on.
        const __m256i tete = _mm256_mask_blend_epi8(deux, o, _mm256_mask_blend_epi8(_mm256_cmpgt_epi8_mask(o, moinsC0), c2, c3));
        const __m256i suite = _mm256_or_si256(_mm256_and_si256(o, bas), haut);
        // Two places per byte of the input, the second one used by the bytes
        // that take two; squeezed, they are the output's places.
        const uint64_t secondes = _pdep_u64(deux, impairs);
        const uint64_t places = pairs | secondes;
        const __m512i premiers = _mm512_maskz_expand_epi8(_pext_u64(pairs, places), _mm512_castsi256_si512(tete));
        const __m512i suites = _mm512_maskz_expand_epi8(
            _pext_u64(secondes, places), _mm512_castsi256_si512(_mm256_maskz_compress_epi8(deux, suite)));
        _mm512_storeu_si512(out, _mm512_or_si512(premiers, suites));
        if (lignes) {
            const __mmask32 fins = _mm256_cmpeq_epi8_mask(o, cr) | _mm256_cmpeq_epi8_mask(o, lf);
            for (uint64_t f = _pext_u64(_pdep_u64(fins, pairs), places); f; f &= f - 1)
                NoterLigne(out + __builtin_ctzll(f), debutLigne, *lignes);
        }
        out += 32 + __builtin_popcount(deux);
        p += 32;
    }
    return DecoderSsse3(p, fin, out, debutLigne, lignes, t);
}
#endif

// The widest way of decoding the tests allow (see LimiterDecodeur1252).
int g_niveauDecodeur = 3;

// Decodes [debut, fin) to dest with the widest instructions allowed, noting
// the lines when lignes is given; gives the end of what was written.
char* DecoderMorceau(const char* debut, const char* fin, char* dest, char*& debutLigne, TLignesNotees* lignes,
                     const TTable1252& t)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (g_niveauDecodeur >= 3 && AvecVbmi2()) return DecoderVbmi2(debut, fin, dest, debutLigne, lignes, t);
    if (g_niveauDecodeur >= 2 && AvecAvx2()) return DecoderAvx2(debut, fin, dest, debutLigne, lignes, t);
    if (g_niveauDecodeur >= 1 && AvecSsse3()) return DecoderSsse3(debut, fin, dest, debutLigne, lignes, t);
#endif
    return lignes ? DecoderEnLignes(debut, fin, dest, debutLigne, *lignes, t) : Decoder(debut, fin, dest, t);
}

struct TFichier {
    int fd;
    ~TFichier()
    {
        if (fd >= 0) ::close(fd);
    }
};

// One read of at most n bytes, made again when a signal cuts it short: the
// bytes read, 0 at the end of the file, -1 on a system error.
ssize_t LireMorceau(int fd, char* tampon, size_t n)
{
    ssize_t r;
    do {
        r = ::read(fd, tampon, n);
    } while (r < 0 && errno == EINTR);
    return r;
}

} // namespace

// Fills a TTexteDecode piece by piece, in one block sized from the file: half
// as much again holds a document, which has a "·" every few bytes; a text of
// more accented letters makes the block grow. The block keeps its size: cut
// down, the memory system would hand every read fresh pages, and touching
// them costs more than the whole decoding.
class TDecodeur1252 {
public:
    explicit TDecodeur1252(size_t tailleAttendue) : m_table(Table1252())
    {
        Reserver(tailleAttendue + tailleAttendue / 2 + kPiece * kExpansion + kMarge);
    }

    // Cuts the text into lines as it decodes it (see DecoderEnLignes).
    void NoterLignes(TLignesNotees* lignes) { m_lignes = lignes; }

    void Ajouter(std::string_view o)
    {
        // By pieces, so that the room kept for the worst case stays small.
        while (!o.empty()) {
            const std::string_view piece = o.substr(0, kPiece);
            o.remove_prefix(piece.size());
            const size_t besoin = m_taille + piece.size() * kExpansion + kMarge;
            if (besoin > m_capacite) Reserver(std::max(besoin, m_capacite * 2));
            const char* debut = piece.data();
            const char* const finPiece = debut + piece.size();
            char* const fin = DecoderMorceau(debut, finPiece, m_octets + m_taille, m_debutLigne, m_lignes, m_table);
            m_taille = size_t(fin - m_octets);
        }
    }

    void Terminer(TTexteDecode& texte)
    {
        if (m_lignes) NoterLigne(m_octets + m_taille, m_debutLigne, *m_lignes);
        texte.m_octets.reset(m_octets);
        texte.m_taille = m_taille;
        m_octets = nullptr;
    }

    ~TDecodeur1252() { std::free(m_octets); }
    TDecodeur1252(const TDecodeur1252&) = delete;
    TDecodeur1252& operator=(const TDecodeur1252&) = delete;

private:
    static constexpr size_t kPiece = 1 << 14;

    // The lines already seen point into the block: a block that must grow is
    // copied rather than reallocated, so that they can be moved over while
    // the old one still stands.
    void Reserver(size_t capacite)
    {
        auto* p = static_cast<char*>(std::malloc(capacite));
        if (!p) throw std::bad_alloc();
        if (m_octets) {
            std::memcpy(p, m_octets, m_taille);
            if (m_lignes)
                for (std::string_view& l : m_lignes->lignes) l = {p + (l.data() - m_octets), l.size()};
            m_debutLigne = p + (m_debutLigne - m_octets);
            std::free(m_octets);
        } else {
            m_debutLigne = p;
        }
        m_octets = p;
        m_capacite = capacite;
    }

    const TTable1252& m_table;
    TLignesNotees* m_lignes = nullptr;
    char* m_debutLigne = nullptr; // where the line being decoded starts
    char* m_octets = nullptr;
    size_t m_taille = 0;
    size_t m_capacite = 0;
};

void LimiterDecodeur1252(int niveau)
{
    g_niveauDecodeur = niveau;
}

int TTexteDecode::NumeroLigne(std::string_view ligne) const
{
    const std::string_view avant = Texte().substr(0, size_t(ligne.data() - m_octets.get()));
    int n = 1;
    for (size_t i = 0; i < avant.size(); ++i)
        if (avant[i] == '\n' || (avant[i] == '\r' && (i + 1 >= m_taille || m_octets.get()[i + 1] != '\n'))) ++n;
    return n;
}

namespace {

constexpr size_t kMorceau = 1 << 18;

// Reads the whole file piece by piece into the decoder. False on any system
// error and when the file has grown past limite.
bool Parcourir(int fd, TDecodeur1252& d, uint64_t limite)
{
    std::unique_ptr<char[]> tampon(new char[kMorceau]);
    uint64_t lus = 0;
    for (;;) {
        const ssize_t r = LireMorceau(fd, tampon.get(), kMorceau);
        if (r < 0) return false;
        if (r == 0) return true;
        lus += static_cast<uint64_t>(r);
        if (lus > limite) return false;
        d.Ajouter(std::string_view(tampon.get(), static_cast<size_t>(r)));
    }
}

} // namespace

void DecoderTexte1252(std::string_view octets, TTexteDecode& texte)
{
    TDecodeur1252 d(octets.size());
    d.Ajouter(octets);
    d.Terminer(texte);
}

namespace {

void Lire1252(const std::string& chemin, TTexteDecode& texte, TLignesNotees* lignes, uint64_t limite)
{
    // Only a regular file of at most limite bytes is opened (the platform's
    // error names the file and the reason otherwise).
    TFichier f{platform::OuvrirFichierLecture(chemin, limite)};
    struct stat st {};
    const size_t attendue = ::fstat(f.fd, &st) == 0 && st.st_size > 0 ? size_t(st.st_size) : 0;
    // Lines of records run to some 40 bytes: one guess saves most of the
    // list's growth.
    if (lignes) lignes->lignes.reserve(attendue / 32 + 16);
    {
        TDecodeur1252 d(attendue);
        d.NoterLignes(lignes);
        if (Parcourir(f.fd, d, limite)) {
            d.Terminer(texte);
            return;
        }
    }
    // The platform's reader names the file and the fault in its error.
    if (lignes) {
        lignes->lignes.clear();
        lignes->entetes.clear();
    }
    TDecodeur1252 d(attendue);
    d.NoterLignes(lignes);
    d.Ajouter(platform::LireFichierEntier(chemin, limite));
    d.Terminer(texte);
}

} // namespace

void LireTexte1252EnLignes(const std::string& chemin, TTexteDecode& texte, std::vector<std::string_view>& lignes,
                           std::vector<int32_t>& entetes)
{
    lignes.clear();
    entetes.clear();
    TLignesNotees notees{lignes, entetes};
    Lire1252(chemin, texte, &notees, platform::TailleDocumentMax);
}

namespace {

void VersLignes(const TTexteDecode& texte, std::vector<std::string>& lignes)
{
    std::vector<std::string> resultat;
    size_t n = 0;
    PourChaqueLigne(texte.Texte(), [&n](std::string_view) { ++n; });
    resultat.reserve(n);
    PourChaqueLigne(texte.Texte(), [&resultat](std::string_view l) { resultat.emplace_back(l); });
    lignes = std::move(resultat);
}

} // namespace

void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes)
{
    TTexteDecode texte;
    DecoderTexte1252(octets, texte);
    VersLignes(texte, lignes);
}

void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes)
{
    TTexteDecode texte;
    Lire1252(chemin, texte, nullptr, platform::TailleListeMax);
    VersLignes(texte, lignes);
}

// A stream reads in small pieces: the window it holds stays a small part
// of a large file.
constexpr size_t kMorceauFlux = 1 << 16;
// A window, grown by doubling, holds the decoded text of a document at most:
// the places of its marked lines fit in 32 bits.
static_assert(2 * (kExpansion * platform::TailleDocumentMax + (kExpansion + 1) * kMorceauFlux + kMarge)
              < uint64_t(1) << 32);

struct TFluxLignes1252::TEtat {
    explicit TEtat(std::vector<std::string_view>& lignes) : notees{lignes, entetes} {}
    TFichier fichier{-1};
    std::unique_ptr<char[]> brut{new char[kMorceauFlux]};
    std::vector<int32_t> entetes;
    TLignesNotees notees;
    bool fini = false;
};

TFluxLignes1252::TFluxLignes1252(const std::string& chemin) : m_etat(std::make_unique<TEtat>(m_lignes))
{
    m_etat->fichier.fd = platform::OuvrirFichierLecture(chemin, platform::TailleDocumentMax);
    struct stat st {};
    m_taille = ::fstat(m_etat->fichier.fd, &st) == 0 && st.st_size > 0 ? uint64_t(st.st_size) : 0;
    m_chemin = chemin;
    // The pieces of the file fill the raw buffer: its pages come in at once.
    AmenerPages(m_etat->brut.get(), size_t(std::min<uint64_t>(m_taille, kMorceauFlux)));
}

TFluxLignes1252::~TFluxLignes1252()
{
    std::free(m_texte);
}

void TFluxLignes1252::Remplir()
{
    TEtat& e = *m_etat;
    // What is still needed moves to the front: the line begun, or every
    // line given since Marquer.
    // A marked block that already starts the window stays where it is: moving
    // it onto itself at every piece would cost its size each time.
    const size_t garde = m_marque ? m_origine : m_debutLigne;
    if (garde > 0) {
        std::memmove(m_texte, m_texte + garde, m_rempli - garde);
        m_rempli -= garde;
        m_debutLigne -= garde;
        if (m_marque) {
            m_origine = 0;
            for (auto& [debut, longueur] : m_marquees) debut -= uint32_t(garde);
        }
    }
    const size_t besoin = m_rempli + kMorceauFlux * kExpansion + kMarge;
    if (besoin > m_capacite) {
        // The first window has room for the line begun and a block being
        // marked: grown at the second piece, it would be copied onto fresh
        // pages, a fault each, for nothing.
        const bool premiere = m_capacite == 0;
        const size_t capacite = std::max(besoin + (premiere ? kMorceauFlux : 0), m_capacite * 2);
        auto* p = static_cast<char*>(std::realloc(m_texte, capacite));
        if (!p) throw std::bad_alloc();
        m_texte = p;
        m_capacite = capacite;
        // A piece of a document decodes to little more than itself: the
        // pages it will fill come in at once.
        if (premiere) AmenerPages(m_texte, size_t(std::min<uint64_t>(m_taille, kMorceauFlux)) * 3 / 2);
    }
    m_lignes.clear();
    e.entetes.clear();
    m_prochaine = 0;
    // The platform's whole-file reader's words for the same faults.
    const ssize_t r = LireMorceau(e.fichier.fd, e.brut.get(), kMorceauFlux);
    if (r < 0) throw platform::EFileError("Erreur de lecture du fichier " + m_chemin);
    if (m_lus + uint64_t(r) > platform::TailleDocumentMax)
        throw platform::EFileError("Impossible d'ouvrir le fichier " + m_chemin + " : fichier trop grand");
    char* debutLigne = m_texte + m_debutLigne;
    if (r == 0) {
        // The last line may lack its end.
        NoterLigne(m_texte + m_rempli, debutLigne, e.notees);
        e.fini = true;
    } else {
        m_lus += uint64_t(r);
        char* const fin = DecoderMorceau(e.brut.get(), e.brut.get() + r, m_texte + m_rempli, debutLigne, &e.notees,
                                         Table1252());
        m_rempli = size_t(fin - m_texte);
    }
    m_debutLigne = size_t(debutLigne - m_texte);
}

bool TFluxLignes1252::SuivanteAutre(std::string_view& ligne)
{
    while (m_prochaine == m_lignes.size()) {
        if (m_etat->fini) return false;
        Remplir();
    }
    ligne = m_lignes[m_prochaine++];
    if (m_marque) m_marquees.emplace_back(uint32_t(ligne.data() - m_texte), uint32_t(ligne.size()));
    return true;
}

void TFluxLignes1252::Marquer()
{
    m_marque = true;
    m_marquees.clear();
    m_origine = m_prochaine < m_lignes.size() ? size_t(m_lignes[m_prochaine].data() - m_texte) : m_debutLigne;
}

void TFluxLignes1252::Marquees(std::vector<std::string_view>& dest) const
{
    dest.clear();
    dest.reserve(m_marquees.size());
    for (const auto& [debut, longueur] : m_marquees) dest.emplace_back(m_texte + debut, longueur);
}

void TFluxLignes1252::Demarquer()
{
    m_marque = false;
    m_marquees.clear();
}
