#include "editing/IdentiteFichier.h"

#include <filesystem>
#include <sys/stat.h>

TIdentiteFichier IdentiteFichier(const std::string& chemin)
{
    struct stat s {};
    // A folder or a device in its place is no document a save would replace:
    // the write itself fails and says so.
    if (chemin.empty() || ::stat(chemin.c_str(), &s) != 0 || !S_ISREG(s.st_mode))
        return {};
    TIdentiteFichier r;
    r.existe = true;
    r.peripherique = uint64_t(s.st_dev);
    r.inode = uint64_t(s.st_ino);
    r.taille = int64_t(s.st_size);
    r.secondes = int64_t(s.st_mtim.tv_sec);
    r.nanosecondes = int64_t(s.st_mtim.tv_nsec);
    r.protection = {true, uint32_t(s.st_mode & 07777), uint32_t(s.st_uid), uint32_t(s.st_gid)};
    return r;
}

std::string CheminReel(const std::string& chemin)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path absolu = fs::absolute(fs::path(chemin), ec);
    if (ec)
        return chemin;
    const fs::path reel = fs::weakly_canonical(absolu, ec);
    return (ec ? absolu.lexically_normal() : reel).string();
}

bool MemeFichier(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    if (CheminReel(a) == CheminReel(b))
        return true;
    // Two names of one file (a hard link, a folder mounted twice): the same
    // inode on the same device.
    const TIdentiteFichier ia = IdentiteFichier(a), ib = IdentiteFichier(b);
    return ia.existe && ib.existe && ia.peripherique == ib.peripherique && ia.inode == ib.inode;
}
