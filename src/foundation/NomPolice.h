#pragma once
// The name of a font, kept once per process. Every text field of every
// component and symbol holds a font name, nearly always the same few, so a
// field stores a pointer to a shared, never freed copy instead of its own
// string. Two names are equal exactly when their pointers are.
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

class TNomPolice {
public:
    // The empty name.
    TNomPolice() noexcept;
    TNomPolice(std::string_view nom) : m_nom(Interner(nom)) {}
    TNomPolice(const std::string& nom) : m_nom(Interner(nom)) {}
    TNomPolice(const char* nom) : m_nom(Interner(nom)) {}

    TNomPolice& operator=(std::string_view nom) { m_nom = Interner(nom); return *this; }
    TNomPolice& operator=(const std::string& nom) { m_nom = Interner(nom); return *this; }
    TNomPolice& operator=(const char* nom) { m_nom = Interner(nom); return *this; }

    operator const std::string&() const noexcept { return *m_nom; }
    const std::string& str() const noexcept { return *m_nom; }
    const char* c_str() const noexcept { return m_nom->c_str(); }
    const char* data() const noexcept { return m_nom->data(); }
    std::size_t size() const noexcept { return m_nom->size(); }
    bool empty() const noexcept { return m_nom->empty(); }

    friend bool operator==(TNomPolice a, TNomPolice b) noexcept { return a.m_nom == b.m_nom; }
    friend bool operator==(TNomPolice a, std::string_view b) noexcept { return *a.m_nom == b; }
    friend bool operator==(TNomPolice a, const std::string& b) noexcept { return *a.m_nom == b; }
    friend bool operator==(TNomPolice a, const char* b) noexcept { return *a.m_nom == b; }
    // Alphabetical, as the strings compare.
    friend std::strong_ordering operator<=>(TNomPolice a, TNomPolice b) noexcept {
        return a.m_nom == b.m_nom ? std::strong_ordering::equal : *a.m_nom <=> *b.m_nom;
    }

private:
    const std::string* m_nom;
    static const std::string* Interner(std::string_view nom);
};

std::ostream& operator<<(std::ostream& os, TNomPolice nom);
