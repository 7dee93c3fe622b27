#pragma once
// A read-only list of text lines that are views into text kept elsewhere: the
// decoded file a document is read from, or the strings of a string list. The
// readers walk documents through it, so that taking a section or a block out
// of a file copies no text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

// A hash of a section name for the tables of names the readers look
// headers up in: every byte of the name counts, and a key drawn once per
// process is folded in, so that no file can hold names made beforehand to
// fall on one place of those tables.
size_t HacherNomSection(std::string_view nom);
// How many places of such a table a name is looked for in before the table
// looks it up in order among the names that found those places taken: names
// that hash alike cost a search in a tree, never a walk over one another.
inline constexpr size_t SondesNomSectionMax = 8;

// There for the tests that prove the worst case: while set, HacherNomSection
// gives what hachage gives (every name alike, for one); nullptr puts the
// keyed hash back.
using THachageNomSection = size_t (*)(std::string_view nom);
void RemplacerHachageNomSection(THachageNomSection hachage);

// The first line of each section name among header lines, for the tables the
// readers look names up in: open addressing over the line numbers, kept at
// most half full; a name whose SondesNomSectionMax places are all taken is
// set aside in an ordered map, and places are never freed until all are
// placed again, so such a name finds them taken for as long as it is looked
// for. The lines are given at each call: the table holds their numbers, each
// with the low half of its name's hash, so that a probe and a growth read the
// line only when the hashes agree: a block of millions of names would
// otherwise cost a miss of the cache for every place it meets taken.
class TPremieresLignes {
public:
    // Forgets the names; the room is kept.
    void Vider()
    {
        m_table.clear();
        m_debordes.clear();
        m_places = 0;
    }
    bool Vide() const { return m_table.empty(); }
    // -1 when nom, the name of the header at ligne of lignes, was not in yet,
    // and now is; else the line where it first stood. hache is
    // HacherNomSection(nom).
    int32_t Noter(const std::vector<std::string_view>& lignes, std::string_view nom, int32_t ligne, size_t hache);
    // The first line of nom, or -1.
    int32_t Chercher(const std::vector<std::string_view>& lignes, std::string_view nom, size_t hache) const;

private:
    // Twice the room, every name placed again, those set aside too.
    void Agrandir(const std::vector<std::string_view>& lignes);
    struct TPlace {
        int32_t ligne = -1; // -1 for a free place
        uint32_t empreinte = 0;
    };
    // Puts the first line of a name not in yet, empreinte the low half of its hash.
    void Placer(const std::vector<std::string_view>& lignes, int32_t ligne, uint32_t empreinte);

    std::vector<TPlace> m_table;
    std::map<std::string_view, int32_t> m_debordes;
    size_t m_places = 0; // the names in m_table
};

class TVueLignes {
public:
    TVueLignes() = default;
    // Views of the lines of a string list, which must outlive this list and
    // stay unchanged while it is read.
    TVueLignes(const platform::TStringList& lignes); // NOLINT: lets every reader take a string list too

    int Count() const { return static_cast<int>(m_lignes.size()); }
    // Range-checked, with the string list's error.
    std::string_view operator[](int i) const
    {
        if (i < 0 || i >= Count()) platform::IndiceHorsLimites(i);
        return m_lignes[static_cast<size_t>(i)];
    }
    const std::vector<std::string_view>& Lignes() const { return m_lignes; }

    void Clear();
    void Reserve(size_t n) { m_lignes.reserve(n); }
    void Add(std::string_view ligne);
    // Takes lignes as its lines; lignes is left empty, with the storage of
    // the lines replaced.
    void Remplacer(std::vector<std::string_view>&& lignes);
    // The same, given the indices of its header lines in increasing order.
    void Remplacer(std::vector<std::string_view>&& lignes, std::vector<int32_t>&& entetes);
    // Replaces the lines by lines [debut, fin) of source.
    void Assign(const TVueLignes& source, int debut, int fin);
    // The same, then ajout as the last line; the header lines are noted at
    // once.
    void AssignBloc(const TVueLignes& source, int debut, int fin, std::string_view ajout);

    // The header line of the first section named nom, or -1.
    int ChercherEntete(std::string_view nom) const;
    // ChercherEntete for each name at once: entetes[k] for noms[k]. A block
    // reads several sections, and a short list is then walked only once.
    void ChercherEntetes(std::span<const std::string_view> noms, std::span<int> entetes) const;
    // The first header line after entete, or Count(): where the section whose
    // header stands at entete ends.
    int FinSection(int entete) const;
    // The indices of the header lines, in increasing order.
    const std::vector<int32_t>& Entetes() const;

private:
    void Indexer() const;
    void Oublier();

    std::vector<std::string_view> m_lignes;
    // The header lines of a long list, first of a name kept; built when
    // first searched. A short list (a block) is scanned.
    mutable TPremieresLignes m_index;
    mutable bool m_indexe = false;
    // Found when first asked for, unless the loader noted them as it cut
    // the lines.
    mutable std::vector<int32_t> m_entetes;
    mutable bool m_entetesConnus = false;
};
