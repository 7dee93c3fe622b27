/*
 * Converts text between code page 850 and UTF-8 through iconv; the two public functions share
 * Convertir and differ in the direction and in how much input is skipped after a failure.
 */
#include "platform/CodecOem.h"

#include <algorithm>

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// Converts through the C library; a sequence it cannot convert becomes "?"
// and the conversion goes on past it.
std::string Convertir(const char* vers, const char* depuis, std::string_view entree, size_t pasErreur)
{
    // iconv_open takes the target encoding first. When the pair is not available, the input is
    // returned unchanged.
    iconv_t cd = iconv_open(vers, depuis);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(entree);
    std::string sortie;
    char tampon[512];
    char* in = const_cast<char*>(entree.data());
    size_t inReste = entree.size();
    while (inReste > 0) {
        char* out = tampon;
        size_t outReste = sizeof tampon;
        size_t r = iconv(cd, &in, &inReste, &out, &outReste);
        sortie.append(tampon, out - tampon);
        // E2BIG only means that tampon is full: its content is already appended and iconv has
        // moved in and inReste, so the next turn continues from there.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            sortie += '?';
            size_t saut = std::min(pasErreur, inReste);
            // Zero stands for UTF-8 input, where skipping a single byte would yield several "?"
            // for one character.
            if (pasErreur == 0) {
                // Skip one whole UTF-8 character.
                saut = 1;
                while (saut < inReste && (static_cast<unsigned char>(in[saut]) & 0xC0) == 0x80)
                    ++saut;
            }
            in += saut;
            inReste -= saut;
        }
    }
    iconv_close(cd);
    return sortie;
}

} // namespace

std::string OemVersUtf8(std::string_view octets)
{
    return Convertir("UTF-8", "CP850", octets, 1);
}

std::string Utf8VersOem(std::string_view texte)
{
    return Convertir("CP850", "UTF-8", texte, 0);
}

} // namespace platform
