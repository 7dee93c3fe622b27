#pragma once
// How much drawing a footprint, a symbol or a board may hold: far above any
// real design, and what a window still draws within seconds however the
// drawing lies (edges crossing the whole sheet, circles by the million).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The vertices of one polygon (a drawing zone, a ground plane's outline).
inline constexpr int32_t NombreSommetsPolygoneMax = 100000;
// "Le nombre de sommets d'un polygone ne peut dépasser 100000."
std::string TexteNombreSommetsPolygoneMax();
// The outline segments, the arcs and the drawing zones of one footprint or
// symbol, each.
inline constexpr int32_t NombreDessinsMax = 100000;
// The characters of all the texts of one document together (board texts,
// fields, pin names, labels, text zones, drawings' texts): each is laid out
// when the whole document is shown, and tens of millions cannot be in
// seconds.
inline constexpr int64_t NombreCaracteresTextesMax = 4000000;
// "Le nombre de caractères des textes ne peut dépasser 4000000."
std::string TexteNombreCaracteresTextesMax();
// The bound every reader, writer and edit of the four programs applies:
// NombreCaracteresTextesMax but while a TBorneCaracteresEssai lives.
int64_t BorneCaracteresTextes();
// For the tests: while it lives, the characters' bound is Max (reader,
// writer and editor alike), so that it is tried on a few short texts.
class TBorneCaracteresEssai {
public:
    explicit TBorneCaracteresEssai(int64_t Max);
    ~TBorneCaracteresEssai();
    TBorneCaracteresEssai(const TBorneCaracteresEssai&) = delete;
    TBorneCaracteresEssai& operator=(const TBorneCaracteresEssai&) = delete;

private:
    int64_t m_avant;
};
// The characters of a text held in UTF-8 (its code points): the bytes that
// do not continue a character. Inline: the readers count every field they
// read, and a call per field cost more than the count.
inline int64_t NombreCaracteres(std::string_view Texte)
{
    // Eight bytes at a time: a continuation byte has its high bit set and
    // the next one clear. Fields are short, and a vectorised loop costs more
    // to enter than to run on them.
    constexpr uint64_t hauts = 0x8080808080808080u;
    const char* p = Texte.data();
    size_t reste = Texte.size();
    int64_t suites = 0;
    while (reste > 0) {
        uint64_t m = 0;
        const size_t k = reste < 8 ? reste : 8;
        std::memcpy(&m, p, k);
        // One bit a continuation byte, summed by a multiplication (no
        // population count instruction is assumed).
        suites += int64_t((((m & ~(m << 1) & hauts) >> 7) * 0x0101010101010101u) >> 56);
        p += k;
        reste -= k;
    }
    return int64_t(Texte.size()) - suites;
}
