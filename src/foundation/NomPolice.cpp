#include "foundation/NomPolice.h"

#include <cstring>
#include <mutex>
#include <ostream>
#include <unordered_set>

#include "platform/HachageCle.h"

namespace {

struct TTableNoms {
    std::mutex verrou;
    platform::TEnsembleCle<std::string> noms;
    const std::string* vide;
    const std::string* arial;

    TTableNoms() {
        vide = &*noms.emplace().first;
        arial = &*noms.emplace("arial").first;
    }
};

// Never destroyed: names may still be read while other statics are torn down.
TTableNoms& Table() {
    static TTableNoms* table = new TTableNoms;
    return *table;
}

} // namespace

TNomPolice::TNomPolice() noexcept : m_nom(Table().vide) {}

const std::string* TNomPolice::Interner(std::string_view nom) {
    TTableNoms& t = Table();
    // Compared in place: nearly every field of a document is in the default
    // font, and a library call per field shows in the reading of a board.
    if (nom.size() == 5 && std::memcmp(nom.data(), "arial", 5) == 0)
        return t.arial;
    if (nom.empty())
        return t.vide;
    // A board assigns the same name field after field: skip the lock then.
    thread_local const std::string* dernier = nullptr;
    if (dernier && dernier->size() == nom.size() && std::memcmp(dernier->data(), nom.data(), nom.size()) == 0)
        return dernier;
    std::lock_guard verrou(t.verrou);
    auto it = t.noms.find(nom);
    if (it == t.noms.end())
        it = t.noms.emplace(nom).first;
    dernier = &*it;
    return dernier;
}

std::ostream& operator<<(std::ostream& os, TNomPolice nom) { return os << nom.str(); }
