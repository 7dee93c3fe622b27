#pragma once
// A text in one pointer-sized word, for the texts that objects held by the
// thousand carry and that are mostly empty or a few bytes long (a designator,
// a footprint type): a std::string takes 32 bytes for each of them.
//
// The word is all zeros for an empty text. A text of up to six bytes lives in
// the word itself: the first byte holds the tag bit (1) and the length, the
// bytes follow it, then a NUL, so that c_str() points into the object. A
// longer text is a pointer, its low bit 0, to a block from malloc holding the
// length, the bytes and a NUL.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class TTexteCourt {
public:
    // Bytes held in the word itself.
    static constexpr std::size_t MaxEnPlace = 6;

    TTexteCourt() noexcept = default;
    TTexteCourt(const TTexteCourt& Autre) { Copier(Autre); }
    TTexteCourt(TTexteCourt&& Autre) noexcept
    {
        std::memcpy(m_mot, Autre.m_mot, sizeof m_mot);
        std::memset(Autre.m_mot, 0, sizeof Autre.m_mot);
    }
    TTexteCourt(std::string_view Texte) { Ecrire(Texte); }
    TTexteCourt(const std::string& Texte) { Ecrire(Texte); }
    TTexteCourt(const char* Texte) { Ecrire(std::string_view(Texte)); }
    ~TTexteCourt() { Liberer(); }

    TTexteCourt& operator=(const TTexteCourt& Autre)
    {
        if (this != &Autre) assign(Autre.vue());
        return *this;
    }
    TTexteCourt& operator=(TTexteCourt&& Autre) noexcept
    {
        if (this != &Autre) {
            Liberer();
            std::memcpy(m_mot, Autre.m_mot, sizeof m_mot);
            std::memset(Autre.m_mot, 0, sizeof Autre.m_mot);
        }
        return *this;
    }
    TTexteCourt& operator=(std::string_view Texte) { return assign(Texte); }
    TTexteCourt& operator=(const std::string& Texte) { return assign(Texte); }
    TTexteCourt& operator=(const char* Texte) { return assign(std::string_view(Texte)); }

    // The text may lie inside this object's own bytes (x.assign(x)): the new
    // text is built aside before the old one is freed.
    TTexteCourt& assign(std::string_view Texte)
    {
        // Many of the texts a document holds are empty (pad names, most of
        // a component's notes): they are set without a call.
        if (Texte.empty()) {
            clear();
            return *this;
        }
        return Assigner(Texte);
    }
    void clear() noexcept
    {
        Liberer();
        std::memset(m_mot, 0, sizeof m_mot);
    }

    bool empty() const noexcept { return m_mot[0] == 0 && Bloc() == nullptr; }
    std::size_t size() const noexcept
    {
        if (EnPlace()) return static_cast<unsigned char>(m_mot[0]) >> 1;
        const char* b = Bloc();
        if (!b) return 0;
        std::size_t n;
        std::memcpy(&n, b, sizeof n);
        return n;
    }
    const char* data() const noexcept
    {
        if (EnPlace()) return m_mot + 1;
        const char* b = Bloc();
        // An empty text's word is all zeros: its first byte is the NUL.
        return b ? b + sizeof(std::size_t) : m_mot;
    }
    const char* c_str() const noexcept { return data(); }

    std::string_view vue() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return vue(); }
    std::string str() const { return std::string(vue()); }
    operator std::string() const { return str(); }

    friend bool operator==(const TTexteCourt& A, const TTexteCourt& B) noexcept
    {
        // A text is in place exactly when it has 1 to 6 bytes, and the word is
        // zero past its NUL: when either one is in place, the words tell.
        if (A.EnPlace() || B.EnPlace()) return std::memcmp(A.m_mot, B.m_mot, sizeof A.m_mot) == 0;
        return A.vue() == B.vue();
    }
    friend bool operator==(const TTexteCourt& A, std::string_view B) noexcept { return A.vue() == B; }
    friend bool operator==(const TTexteCourt& A, const std::string& B) noexcept { return A.vue() == B; }
    friend bool operator==(const TTexteCourt& A, const char* B) noexcept { return A.vue() == B; }
    friend auto operator<=>(const TTexteCourt& A, const TTexteCourt& B) noexcept { return A.vue() <=> B.vue(); }

    friend std::string operator+(const TTexteCourt& A, const TTexteCourt& B) { return Joindre(A.vue(), B.vue()); }
    friend std::string operator+(const TTexteCourt& A, std::string_view B) { return Joindre(A.vue(), B); }
    friend std::string operator+(const TTexteCourt& A, const std::string& B) { return Joindre(A.vue(), B); }
    friend std::string operator+(const TTexteCourt& A, const char* B) { return Joindre(A.vue(), B); }
    friend std::string operator+(std::string_view A, const TTexteCourt& B) { return Joindre(A, B.vue()); }
    friend std::string operator+(const std::string& A, const TTexteCourt& B) { return Joindre(A, B.vue()); }
    friend std::string operator+(const char* A, const TTexteCourt& B) { return Joindre(A, B.vue()); }
    // A chain of + keeps appending to the one string it builds.
    friend std::string operator+(std::string&& A, const TTexteCourt& B) { return std::move(A.append(B.vue())); }

    friend std::ostream& operator<<(std::ostream& Flux, const TTexteCourt& Texte);

private:
    static_assert(std::endian::native == std::endian::little,
                  "the tag bit must fall in the first byte, the low byte of the pointer");

    alignas(8) char m_mot[8] = {};

    bool EnPlace() const noexcept { return (m_mot[0] & 1) != 0; }
    const char* Bloc() const noexcept
    {
        const char* b;
        std::memcpy(&b, m_mot, sizeof b);
        return EnPlace() ? nullptr : b;
    }
    // Most texts hold no block: they are freed without a call.
    void Liberer() noexcept
    {
        if (Bloc()) LibererBloc();
    }
    void LibererBloc() noexcept;
    TTexteCourt& Assigner(std::string_view Texte);
    // Into a word that holds nothing.
    void Ecrire(std::string_view Texte);
    void Copier(const TTexteCourt& Autre);
    static std::string Joindre(std::string_view A, std::string_view B);
};
