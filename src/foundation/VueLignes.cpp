#include "foundation/VueLignes.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <utility>

#include "foundation/SectionTexte.h"
#include "platform/HachageCle.h"

namespace {

// Under this many lines a search reads the lines rather than build an index.
constexpr size_t kLignesSansIndex = 64;

std::atomic<THachageNomSection> HachageEssai{nullptr};

} // namespace

void RemplacerHachageNomSection(THachageNomSection hachage)
{
    HachageEssai.store(hachage, std::memory_order_relaxed);
}

size_t HacherNomSection(std::string_view nom)
{
    if (const THachageNomSection essai = HachageEssai.load(std::memory_order_relaxed)) [[unlikely]]
        return essai(nom);
    return static_cast<size_t>(platform::HacherOctets(nom));
}

namespace {

// Whether l is the header of the section nom. A header is "¤" (two bytes),
// the name and one more character (one to four bytes): the length alone
// tells most lines apart before the name is taken out.
bool EstEnteteDe(std::string_view l, std::string_view nom)
{
    // The name stands just after the two bytes of "\u00A4": its last byte
    // tells most headers of other names apart before it is taken out.
    return l.size() >= nom.size() + 3 && l.size() <= nom.size() + 6 
           && (nom.empty() || l[1 + nom.size()] == nom.back()) && EstEnteteSection(l) && LireSectionVue(l) == nom;
}

} // namespace

TVueLignes::TVueLignes(const platform::TStringList& lignes)
{
    m_lignes.reserve(lignes.Lignes().size());
    for (const std::string& l : lignes.Lignes()) m_lignes.emplace_back(l);
}

void TVueLignes::Oublier()
{
    m_indexe = false;
    m_entetesConnus = false;
}

void TVueLignes::Clear()
{
    m_lignes.clear();
    Oublier();
}

void TVueLignes::Add(std::string_view ligne)
{
    m_lignes.push_back(ligne);
    Oublier();
}

void TVueLignes::Remplacer(std::vector<std::string_view>&& lignes)
{
    // The caller's vector gets this list's storage back, emptied: a reader
    // that hands block after block over through one vector allocates it once.
    m_lignes.swap(lignes);
    lignes.clear();
    Oublier();
}

void TVueLignes::Remplacer(std::vector<std::string_view>&& lignes, std::vector<int32_t>&& entetes)
{
    Remplacer(std::move(lignes));
    m_entetes.swap(entetes);
    entetes.clear();
    m_entetesConnus = true;
}

const std::vector<int32_t>& TVueLignes::Entetes() const
{
    if (!m_entetesConnus) {
        m_entetes.clear();
        for (size_t i = 0; i < m_lignes.size(); ++i)
            if (EstEnteteSection(m_lignes[i])) m_entetes.push_back(static_cast<int32_t>(i));
        m_entetesConnus = true;
    }
    return m_entetes;
}

int TVueLignes::FinSection(int entete) const
{
    const auto& e = Entetes();
    const auto suivante = std::upper_bound(e.begin(), e.end(), entete);
    return suivante == e.end() ? Count() : *suivante;
}

void TVueLignes::Assign(const TVueLignes& source, int debut, int fin)
{
    if (&source == this) {
        m_lignes.erase(m_lignes.begin() + fin, m_lignes.end());
        m_lignes.erase(m_lignes.begin(), m_lignes.begin() + debut);
    } else {
        m_lignes.assign(source.m_lignes.begin() + debut, source.m_lignes.begin() + fin);
    }
    Oublier();
}

void TVueLignes::AssignBloc(const TVueLignes& source, int debut, int fin, std::string_view ajout)
{
    if (&source == this) {
        Assign(source, debut, fin);
        Add(ajout);
        return;
    }
    // Room for the last line comes with the others: added past a full
    // vector, it would double a block of millions of lines while the old
    // copy is still held. What the vector held is dropped, not moved over.
    if (const size_t n = size_t(fin - debut) + 1; m_lignes.capacity() < n) {
        m_lignes.clear();
        m_lignes.reserve(n);
    }
    Assign(source, debut, fin);
    m_lignes.push_back(ajout);
    // A block is read section by section: its headers are noted while its
    // lines are at hand.
    m_entetes.clear();
    for (size_t i = 0; i < m_lignes.size(); ++i)
        if (EstEnteteSection(m_lignes[i])) m_entetes.push_back(static_cast<int32_t>(i));
    m_entetesConnus = true;
}

void TVueLignes::Indexer() const
{
    // Sized by the names as they come: a file of many blocks has far fewer
    // names than headers, the blocks' own sections repeating theirs.
    m_index.Vider();
    // The names met lately, one per hash value: the sections inside blocks
    // repeat theirs in every block, and are told placed already without a
    // look into the table.
    struct TRecent {
        std::string_view nom;
        size_t hache = 0;
    };
    TRecent recents[64];
    for (const int32_t i : Entetes()) {
        const std::string_view nom = LireSectionVue(m_lignes[size_t(i)]);
        const size_t hache = HacherNomSection(nom);
        TRecent& recent = recents[(hache >> 7) % std::size(recents)];
        if (recent.hache == hache && recent.nom.data() && recent.nom == nom) continue;
        recent = {nom, hache};
        // The first section of a name wins.
        m_index.Noter(m_lignes, nom, i, hache);
    }
    m_indexe = true;
}

void TVueLignes::ChercherEntetes(std::span<const std::string_view> noms, std::span<int> entetes) const
{
    if (m_lignes.size() >= kLignesSansIndex) {
        for (size_t k = 0; k < noms.size(); ++k) entetes[k] = ChercherEntete(noms[k]);
        return;
    }
    std::fill(entetes.begin(), entetes.end(), -1);
    size_t restants = noms.size();
    for (size_t h = 0, n = Entetes().size(); h < n && restants > 0; ++h) {
        const auto i = static_cast<size_t>(m_entetes[h]);
        const std::string_view nom = LireSectionVue(m_lignes[i]);
        for (size_t k = 0; k < noms.size(); ++k)
            if (entetes[k] < 0 && nom == noms[k]) {
                entetes[k] = static_cast<int>(i);
                --restants;
            }
    }
}

int TVueLignes::ChercherEntete(std::string_view nom) const
{
    if (m_lignes.size() < kLignesSansIndex) {
        for (size_t i = 0; i < m_lignes.size(); ++i)
            if (EstEnteteDe(m_lignes[i], nom)) return static_cast<int>(i);
        return -1;
    }
    if (!m_indexe) Indexer();
    return m_index.Chercher(m_lignes, nom, HacherNomSection(nom));
}

int32_t TPremieresLignes::Noter(const std::vector<std::string_view>& lignes, std::string_view nom, int32_t ligne,
                                size_t hache)
{
    if (m_table.empty()) m_table.resize(16);
    const auto empreinte = static_cast<uint32_t>(hache);
    const size_t masque = m_table.size() - 1;
    size_t h = hache & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque) {
        const TPlace p = m_table[h];
        if (p.ligne < 0) {
            m_table[h] = {ligne, empreinte};
            if (++m_places * 2 > m_table.size()) Agrandir(lignes);
            return -1;
        }
        if (p.empreinte == empreinte && LireSectionVue(lignes[size_t(p.ligne)]) == nom) return p.ligne;
    }
    const auto [premiere, nouveau] = m_debordes.try_emplace(nom, ligne);
    return nouveau ? -1 : premiere->second;
}

int32_t TPremieresLignes::Chercher(const std::vector<std::string_view>& lignes, std::string_view nom,
                                   size_t hache) const
{
    if (m_table.empty()) return -1;
    const auto empreinte = static_cast<uint32_t>(hache);
    const size_t masque = m_table.size() - 1;
    size_t h = hache & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque) {
        const TPlace p = m_table[h];
        if (p.ligne < 0) return -1;
        if (p.empreinte == empreinte && LireSectionVue(lignes[size_t(p.ligne)]) == nom) return p.ligne;
    }
    const auto debord = m_debordes.find(nom);
    return debord == m_debordes.end() ? -1 : debord->second;
}

void TPremieresLignes::Agrandir(const std::vector<std::string_view>& lignes)
{
    // A table holds at most a place per line, far fewer than 2^32: the low
    // half of the hash is all its places are chosen by.
    std::vector<TPlace> anciennes(m_table.size() * 2);
    anciennes.swap(m_table);
    std::map<std::string_view, int32_t> debordes;
    debordes.swap(m_debordes);
    m_places = 0;
    for (const TPlace& p : anciennes)
        if (p.ligne >= 0) Placer(lignes, p.ligne, p.empreinte);
    for (const auto& [nom, j] : debordes) Placer(lignes, j, static_cast<uint32_t>(HacherNomSection(nom)));
}

void TPremieresLignes::Placer(const std::vector<std::string_view>& lignes, int32_t ligne, uint32_t empreinte)
{
    const size_t masque = m_table.size() - 1;
    size_t h = empreinte & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque)
        if (m_table[h].ligne < 0) {
            m_table[h] = {ligne, empreinte};
            ++m_places;
            return;
        }
    m_debordes.emplace(LireSectionVue(lignes[size_t(ligne)]), ligne);
}
