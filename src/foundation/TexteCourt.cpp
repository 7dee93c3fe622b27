/*
 * Holds the parts of the short text that touch the heap or build whole strings; the inline methods
 * call them only when the text at hand calls for it.
 */
#include "foundation/TexteCourt.h"

#include <cstdlib>
#include <new>
#include <ostream>

void TTexteCourt::LibererBloc() noexcept
{
    std::free(const_cast<char*>(Bloc()));
}

void TTexteCourt::Ecrire(std::string_view Texte)
{
    const std::size_t n = Texte.size();
    if (n == 0) return;
    if (n <= MaxEnPlace) {
        // Three bytes store 3 << 1 | 1 = 7. Bytes past the text stay untouched, so the word must
        // arrive zeroed: they supply the NUL.
        m_mot[0] = static_cast<char>(n << 1 | 1);
        std::memcpy(m_mot + 1, Texte.data(), n);
        return;
    }
    char* b = static_cast<char*>(std::malloc(sizeof n + n + 1));
    if (!b) throw std::bad_alloc();
    std::memcpy(b, &n, sizeof n);
    std::memcpy(b + sizeof n, Texte.data(), n);
    b[sizeof n + n] = '\0';
    std::memcpy(m_mot, &b, sizeof b);
}

void TTexteCourt::Copier(const TTexteCourt& Autre)
{
    if (Autre.Bloc())
        Ecrire(Autre.vue());
    else
        std::memcpy(m_mot, Autre.m_mot, sizeof m_mot);
}

TTexteCourt& TTexteCourt::Assigner(std::string_view Texte)
{
    // If malloc fails here, the old text is still whole.
    TTexteCourt nouveau(Texte);
    return *this = std::move(nouveau);
}

std::string TTexteCourt::Joindre(std::string_view A, std::string_view B)
{
    std::string r;
    r.reserve(A.size() + B.size());
    r.append(A).append(B);
    return r;
}

std::ostream& operator<<(std::ostream& Flux, const TTexteCourt& Texte) { return Flux << Texte.vue(); }
