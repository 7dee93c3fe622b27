#pragma once
// A counter of distinct texts, in the order they first came, letter case
// aside: how many times each linked symbol file occurs among a master's
// linked symbols.
#include <cstdint>
#include <string>
#include <vector>

struct TRecStr {
    TRecStr(std::string chaine, int32_t nombre) : Chaine(std::move(chaine)), Nombre(nombre) {}
    std::string Chaine;
    int32_t Nombre = 0;
};

class TCtrString {
public:
    // A text already counted (case aside) counts once more; a new one is
    // appended with a count of 1.
    void AddNewString(const std::string& texte);
    bool IsDansListe(const std::string& texte) const { return GetString(texte) != nullptr; }
    // The item of that text (case aside), or none.
    const TRecStr* GetString(const std::string& texte) const;
    // Empty past the end.
    std::string GetChaine(int i) const;
    // -1 past the end.
    int32_t GetNombre(int i) const;
    int NbDeString() const { return static_cast<int>(ListR.size()); }

    std::vector<TRecStr> ListR;
};
