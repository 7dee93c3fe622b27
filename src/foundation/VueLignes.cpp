#include "foundation/VueLignes.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <utility>

#include "foundation/SectionTexte.h"

namespace {

// Under this many lines a search reads the lines rather than build an index.
constexpr size_t kLignesSansIndex = 64;

// The key of the hash: drawn from the system once per process, so that a
// file cannot be made against it.
struct TCleHachage {
    uint64_t mot[4];
};

TCleHachage TirerCle()
{
    TCleHachage cle{};
    auto* octets = reinterpret_cast<unsigned char*>(cle.mot);
    size_t lus = 0;
    while (lus < sizeof cle.mot) {
        const ssize_t n = ::getrandom(octets + lus, sizeof cle.mot - lus, 0);
        if (n > 0) {
            lus += size_t(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (lus < sizeof cle.mot) {
        // A system without getrandom: the clock and where this process was
        // laid out in memory are as unknown to a file made elsewhere.
        uint64_t graine = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
                          ^ uint64_t(reinterpret_cast<uintptr_t>(&cle)) ^ (uint64_t(::getpid()) << 32);
        for (uint64_t& m : cle.mot) {
            graine += 0x9E3779B97F4A7C15u;
            uint64_t z = graine;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            m ^= z ^ (z >> 31);
        }
    }
    return cle;
}

const TCleHachage& Cle()
{
    static const TCleHachage cle = TirerCle();
    return cle;
}

std::atomic<THachageNomSection> HachageEssai{nullptr};

// The high and low halves of the full product folded together: each bit of
// the result depends on every bit of both.
inline uint64_t Melanger(uint64_t a, uint64_t b)
{
    __extension__ using U128 = unsigned __int128;
    const U128 p = U128(a) * b;
    return uint64_t(p) ^ uint64_t(p >> 64);
}

} // namespace

void RemplacerHachageNomSection(THachageNomSection hachage)
{
    HachageEssai.store(hachage, std::memory_order_relaxed);
}

size_t HacherNomSection(std::string_view nom)
{
    if (const THachageNomSection essai = HachageEssai.load(std::memory_order_relaxed)) [[unlikely]]
        return essai(nom);
    const TCleHachage& cle = Cle();
    // Section names are short: their first and last eight bytes and their
    // length are the whole name up to sixteen bytes, in a few instructions.
    uint64_t a = 0, b = 0;
    if (nom.size() >= 8) {
        std::memcpy(&a, nom.data(), 8);
        std::memcpy(&b, nom.data() + nom.size() - 8, 8);
        // A longer one has its middle folded in too, through the key: a file
        // can hold any number of names that differ only there.
        for (size_t i = 8; i + 8 < nom.size(); i += 8) {
            uint64_t m;
            std::memcpy(&m, nom.data() + i, 8);
            a = Melanger(a ^ cle.mot[2], m ^ cle.mot[3]);
        }
    } else if (!nom.empty()) {
        std::memcpy(&a, nom.data(), nom.size());
    }
    return static_cast<size_t>(Melanger(a ^ cle.mot[0], b ^ cle.mot[1] ^ (nom.size() * 0x9E3779B97F4A7C15u)));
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
    if (m_table.empty()) m_table.assign(16, -1);
    const size_t masque = m_table.size() - 1;
    size_t h = hache & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque) {
        const int32_t j = m_table[h];
        if (j < 0) {
            m_table[h] = ligne;
            if (++m_places * 2 > m_table.size()) Agrandir(lignes);
            return -1;
        }
        if (LireSectionVue(lignes[size_t(j)]) == nom) return j;
    }
    const auto [premiere, nouveau] = m_debordes.try_emplace(nom, ligne);
    return nouveau ? -1 : premiere->second;
}

int32_t TPremieresLignes::Chercher(const std::vector<std::string_view>& lignes, std::string_view nom,
                                   size_t hache) const
{
    if (m_table.empty()) return -1;
    const size_t masque = m_table.size() - 1;
    size_t h = hache & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque) {
        const int32_t j = m_table[h];
        if (j < 0) return -1;
        if (LireSectionVue(lignes[size_t(j)]) == nom) return j;
    }
    const auto debord = m_debordes.find(nom);
    return debord == m_debordes.end() ? -1 : debord->second;
}

void TPremieresLignes::Agrandir(const std::vector<std::string_view>& lignes)
{
    std::vector<int32_t> anciennes(m_table.size() * 2, -1);
    anciennes.swap(m_table);
    std::map<std::string_view, int32_t> debordes;
    debordes.swap(m_debordes);
    m_places = 0;
    for (const int32_t j : anciennes)
        if (j >= 0) Placer(lignes, j);
    for (const auto& [nom, j] : debordes) Placer(lignes, j);
}

void TPremieresLignes::Placer(const std::vector<std::string_view>& lignes, int32_t ligne)
{
    const std::string_view nom = LireSectionVue(lignes[size_t(ligne)]);
    const size_t masque = m_table.size() - 1;
    size_t h = HacherNomSection(nom) & masque;
    for (size_t sonde = 0; sonde < SondesNomSectionMax; ++sonde, h = (h + 1) & masque)
        if (m_table[h] < 0) {
            m_table[h] = ligne;
            ++m_places;
            return;
        }
    m_debordes.emplace(nom, ligne);
}
