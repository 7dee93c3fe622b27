#pragma once
// Walking the lines of one section of a loaded document, with read errors
// naming the line they came from.
#include <functional>
#include <string>
#include <string_view>

#include "foundation/SectionTexte.h"
#include "foundation/u_objet.h"
#include "platform/Erreurs.h"
#include "schematic/model/EcritureLigne.h"

// Calls lire(line, k) for the k-th line of the first section named cle, up to
// the next header or the end of the list. An error raised by lire is raised
// again with the line's place in front. False when there is no such section.
template <class F>
bool PourLignesSection(const TVueLignes& source, std::string_view cle, const TLieuLigne& lieu, F&& lire)
{
    const int entete = source.ChercherEntete(cle);
    if (entete < 0) return false;
    const auto& lignes = source.Lignes();
    int k = 0;
    for (int i = entete + 1; i < static_cast<int>(lignes.size()) && !EstEnteteSection(lignes[static_cast<size_t>(i)]);
         ++i, ++k) {
        try {
            lire(lignes[static_cast<size_t>(i)], k);
        } catch (const std::exception&) {
            if (lieu) RelancerEnLigne(lieu(i));
            throw;
        }
    }
    return true;
}

// A section of one record line per object of class T; nothing for an empty list.
template <class T>
void EcrireListe(TEcritureDocument& e, std::string_view cle, const TListObjet& liste)
{
    EcrireSectionListe<T>(e, cle, liste);
}

// Each line of the section becomes one object of class T added to the list.
template <class T>
void LireListe(const TVueLignes& lignes, std::string_view cle, TListObjet& liste, const TLieuLigne& lieu)
{
    PourLignesSection(lignes, cle, lieu, [&liste](std::string_view l, int) { liste.Add(new T(std::string_view(l))); });
}

// The line of the section named cle at position k (0 the first after its
// header), or null when the section is missing or shorter.
const std::string_view* LigneSection(const TVueLignes& source, std::string_view cle, int k, int* indice = nullptr);
