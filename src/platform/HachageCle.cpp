#include "platform/HachageCle.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace platform {

namespace {

struct TCleProcessus {
    uint64_t mot[8];
};

TCleProcessus TirerCleProcessus()
{
    TCleProcessus cle{};
    auto* octets = reinterpret_cast<unsigned char*>(cle.mot);
    size_t lus = 0;
    while (lus < sizeof cle.mot) {
        const ssize_t n = ::getrandom(octets + lus, sizeof cle.mot - lus, 0);
        if (n > 0) {
            lus += size_t(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (lus < sizeof cle.mot) {
        // A system without getrandom: the clock and where this process was
        // laid out in memory are as unknown to a file made elsewhere.
        uint64_t graine = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
                          ^ uint64_t(reinterpret_cast<uintptr_t>(&cle)) ^ (uint64_t(::getpid()) << 32);
        for (uint64_t& m : cle.mot) {
            graine += 0x9E3779B97F4A7C15u;
            uint64_t z = graine;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            m ^= z ^ (z >> 31);
        }
    }
    // An odd multiplier never loses a bit of what it multiplies.
    for (uint64_t& m : cle.mot) m |= 1;
    return cle;
}

const TCleProcessus& CleProcessus()
{
    static const TCleProcessus cle = TirerCleProcessus();
    return cle;
}

// The high and low halves of the full product folded together: each bit of
// the result depends on every bit of both.
inline uint64_t PlierProduit(uint64_t a, uint64_t b)
{
    __extension__ using U128 = unsigned __int128;
    const U128 p = U128(a) * b;
    return uint64_t(p) ^ uint64_t(p >> 64);
}

} // namespace

uint64_t HacherOctets(std::string_view texte)
{
    const TCleProcessus& cle = CleProcessus();
    // Names are short: their first and last eight bytes and their length are
    // the whole name up to sixteen bytes, in a few instructions.
    uint64_t a = 0, b = 0;
    if (texte.size() >= 8) {
        std::memcpy(&a, texte.data(), 8);
        std::memcpy(&b, texte.data() + texte.size() - 8, 8);
        // A longer one has its middle folded in too, through the key: a file
        // can hold any number of names that differ only there.
        for (size_t i = 8; i + 8 < texte.size(); i += 8) {
            uint64_t m;
            std::memcpy(&m, texte.data() + i, 8);
            a = PlierProduit(a ^ cle.mot[2], m ^ cle.mot[3]);
        }
    } else if (!texte.empty()) {
        std::memcpy(&a, texte.data(), texte.size());
    }
    return PlierProduit(a ^ cle.mot[0], b ^ cle.mot[1] ^ (texte.size() * 0x9E3779B97F4A7C15u));
}

uint64_t HacherEntier(uint64_t valeur)
{
    const TCleProcessus& cle = CleProcessus();
    return PlierProduit(valeur ^ cle.mot[4], cle.mot[5]);
}

uint64_t HacherEntiers(uint64_t a, uint64_t b)
{
    const TCleProcessus& cle = CleProcessus();
    // Two rounds rather than one product of both: a product of two numbers
    // the file chose has many factorings alike.
    return PlierProduit(PlierProduit(a ^ cle.mot[4], cle.mot[5]) ^ b ^ cle.mot[6], cle.mot[7]);
}

} // namespace platform
