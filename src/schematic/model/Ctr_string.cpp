/*
 * Keeps the texts in a vector searched from the front, so adding or finding one takes time in
 * proportion to the distinct texts held.
 */
#include "schematic/model/Ctr_string.h"

#include "platform/Conversions.h"

void TCtrString::AddNewString(const std::string& texte)
{
    for (TRecStr& r : ListR)
        if (platform::EgalSansCasse(r.Chaine, texte)) {
            // The first spelling stays: "Ab" then "AB" leaves "Ab" with a count of 2.
            ++r.Nombre;
            return;
        }
    ListR.emplace_back(texte, 1);
}

const TRecStr* TCtrString::GetString(const std::string& texte) const
{
    // The pointer aims into the vector, so a later AddNewString may leave it dangling.
    for (const TRecStr& r : ListR)
        if (platform::EgalSansCasse(r.Chaine, texte)) return &r;
    return nullptr;
}

std::string TCtrString::GetChaine(int i) const
{
    return i >= 0 && i < NbDeString() ? ListR[static_cast<size_t>(i)].Chaine : std::string();
}

int32_t TCtrString::GetNombre(int i) const
{
    return i >= 0 && i < NbDeString() ? ListR[static_cast<size_t>(i)].Nombre : -1;
}
