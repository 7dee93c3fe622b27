/*
 * Converts text between Windows-1252 bytes and UTF-8 or UTF-32, and measures or cuts UTF-8 text by
 * character. Strict decoding goes through LireUtf8, which checks one sequence and moves the
 * caller's index, while AjouterUtf8 does the encoding. The kHaut table serves both directions for
 * the bytes 0x80 to 0x9F: indexed when reading Windows-1252, searched when writing it.
 * Utf8VersCp1252 relies on AjouterCp1252, which makes room in the string and lets EncoderCp1252
 * fill it through a raw pointer. No state is kept between calls.
 */
#include "platform/Codec1252.h"

#include <array>

namespace platform {

namespace {

// 0x80..0x9F; the five undefined bytes keep their C1 code point so they round-trip.
constexpr std::array<char32_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length mark and the top bits, then six bits go in each following byte:
// U+20AC becomes E2 82 AC.
void AjouterUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns false (and advances by one) when invalid.
bool LireUtf8(std::string_view s, size_t& i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    }
    int n;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) { n = 1; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { n = 2; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { n = 3; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return false; }
    // n counts the bytes after the lead byte, so i + n is the last byte of the sequence and must
    // lie inside the text.
    if (i + n >= s.size()) { ++i; return false; }
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped on failure, so the byte that broke the sequence is read
        // again on its own: in E2 41 the "A" is kept.
        if ((b & 0xC0) != 0x80) { ++i; return false; }
        c = (c << 6) | (b & 0x3F);
    }
    // min rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    // Surrogates and values past U+10FFFF are not characters either.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return false; }
    i += n + 1;
    return true;
}

} // namespace

std::string Cp1252VersUtf8(std::string_view octets)
{
    std::string s;
    // Only a first guess, since a high byte grows to two or three bytes; the string still grows
    // when there are many.
    s.reserve(octets.size() + octets.size() / 8);
    for (char ch : octets) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) s += ch;
        else if (b < 0xA0) AjouterUtf8(s, kHaut[b - 0x80]);
        else AjouterUtf8(s, b);
    }
    return s;
}

int CodePointVers1252(char32_t c)
{
    // U+0080 to U+009F must go through the table, because Windows-1252 gives most of those bytes
    // to other characters. U+0081 is found at index 1 and gives 0x81, while U+0080 is absent and
    // gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t k = 0; k < kHaut.size(); ++k)
        if (kHaut[k] == c) return static_cast<int>(0x80 + k);
    return -1;
}

char* EncoderCp1252(std::string_view texte, char* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(texte.data());
    const size_t n = texte.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *out++ = static_cast<char>(b);
            ++i;
            continue;
        }
        // U+00A0 to U+00FF, which hold "·", "¤" and the accented letters,
        // are the same bytes in Windows-1252.
        if (i + 1 < n && (b == 0xC2 || b == 0xC3) && (p[i + 1] & 0xC0) == 0x80 && (b == 0xC3 || p[i + 1] >= 0xA0)) {
            *out++ = static_cast<char>(b == 0xC2 ? p[i + 1] : p[i + 1] + 0x40);
            // Both bytes are used up. After C2 the second byte is the result; after C3 it needs
            // 0x40 more: C3 A9 gives 0xE9.
            i += 2;
            continue;
        }
        char32_t c;
        if (!LireUtf8(texte, i, c)) {
            *out++ = '?';
            continue;
        }
        const int o = CodePointVers1252(c);
        *out++ = o < 0 ? '?' : static_cast<char>(o);
    }
    return out;
}

void AjouterCp1252(std::string& dest, std::string_view texte)
{
    // Written in place: the text can only shrink (no character takes more
    // than one byte in Windows-1252).
    const size_t debut = dest.size();
    // The write pointer is taken after this resize, which may move the buffer. For the same reason
    // texte must not be a view of dest.
    dest.resize(debut + texte.size());
    char* out = EncoderCp1252(texte, dest.data() + debut);
    dest.resize(static_cast<size_t>(out - dest.data()));
}

std::string Utf8VersCp1252(std::string_view texte)
{
    std::string s;
    AjouterCp1252(s, texte);
    return s;
}

bool EstUtf8Valide(std::string_view octets)
{
    size_t i = 0;
    char32_t c;
    while (i < octets.size())
        if (!LireUtf8(octets, i, c)) return false;
    return true;
}

std::u32string Utf8VersUtf32(std::string_view texte)
{
    std::u32string r;
    r.reserve(texte.size());
    size_t i = 0;
    while (i < texte.size()) {
        char32_t c;
        // i moves forward whether the sequence is valid or not, which is what ends the loop.
        r += LireUtf8(texte, i, c) ? c : U'\uFFFD';
    }
    return r;
}

std::string Utf32VersUtf8(std::u32string_view texte)
{
    std::string s;
    s.reserve(texte.size());
    for (char32_t c : texte) AjouterUtf8(s, c);
    return s;
}

size_t LongueurCaracteres(std::string_view texte)
{
    size_t n = 0;
    // Counts the bytes that are not continuation bytes, without validating the text: "été" has
    // five bytes and gives 3.
    for (char ch : texte)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

size_t FinDesCaracteres(std::string_view texte, size_t n)
{
    size_t i = 0;
    // Each turn takes one byte and the continuation bytes behind it: for "été" and n = 1 the
    // result is 2.
    for (size_t k = 0; k < n && i < texte.size(); ++k) {
        ++i;
        while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

} // namespace platform
