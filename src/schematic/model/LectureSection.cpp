/*
 * Finds one line of a named section by position, testing every line up to it so that a short
 * section never yields a following section's line.
 */
#include "schematic/model/LectureSection.h"

const std::string_view* LigneSection(const TVueLignes& source, std::string_view cle, int k, int* indice)
{
    const int entete = source.ChercherEntete(cle);
    if (entete < 0) return nullptr;
    const int i = entete + 1 + k;
    if (i >= source.Count()) return nullptr;
    for (int j = entete + 1; j <= i; ++j)
        if (EstEnteteSection(source[j])) return nullptr;
    if (indice) *indice = i;
    return &source.Lignes()[static_cast<size_t>(i)];
}
