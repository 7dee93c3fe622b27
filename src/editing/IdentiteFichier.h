#pragma once
// What tells one state of a file on disk from another, and whether two paths
// name the same file. A window keeps its file's identity from its read or
// its last save: another program, or another copy of this one, that wrote the
// file meanwhile changed it (a new inode after a rename, another size or
// modification time to the nanosecond).
#include <cstdint>
#include <string>

struct TIdentiteFichier {
    bool existe = false;
    uint64_t peripherique = 0;
    uint64_t inode = 0;
    int64_t taille = 0;
    int64_t secondes = 0;
    int64_t nanosecondes = 0;

    bool operator==(const TIdentiteFichier&) const = default;
};

// The file as it stands now (its target, for a symbolic link); `existe` false
// when there is no ordinary file there.
TIdentiteFichier IdentiteFichier(const std::string& chemin);

// The path with symbolic links and "." and ".." resolved, made absolute; as
// far as it exists, the rest taken as written.
std::string CheminReel(const std::string& chemin);

// The two paths lead to the same file.
bool MemeFichier(const std::string& a, const std::string& b);
