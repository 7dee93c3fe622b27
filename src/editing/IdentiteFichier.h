#pragma once
// What tells one state of a file on disk from another, and whether two paths
// name the same file. A window keeps its file's identity from its read or
// its last save: another program, or another copy of this one, that wrote the
// file meanwhile changed it (a new inode after a rename, another size or
// modification time to the nanosecond). It also keeps the file's
// permissions, owner and group, which the window gives the file it writes
// when the file was deleted meanwhile.
#include <cstdint>
#include <string>

#include "platform/StringList.h"

struct TIdentiteFichier {
    bool existe = false;
    uint64_t peripherique = 0;
    uint64_t inode = 0;
    int64_t taille = 0;
    int64_t secondes = 0;
    int64_t nanosecondes = 0;
    platform::TProtectionFichier protection;

    // The same state of the file's content: a change of its permissions
    // alone is no change of what a window would write over.
    bool operator==(const TIdentiteFichier& autre) const
    {
        return existe == autre.existe && peripherique == autre.peripherique && inode == autre.inode
               && taille == autre.taille && secondes == autre.secondes && nanosecondes == autre.nanosecondes;
    }
};

// The file as it stands now (its target, for a symbolic link); `existe` false
// when there is no ordinary file there.
TIdentiteFichier IdentiteFichier(const std::string& chemin);

// The path with symbolic links and "." and ".." resolved, made absolute; as
// far as it exists, the rest taken as written.
std::string CheminReel(const std::string& chemin);

// The two paths lead to the same file.
bool MemeFichier(const std::string& a, const std::string& b);
