// The freedesktop trash: files/ holds the items, info/ one .trashinfo per item
// naming where it came from and when it was deleted.
#include "platform/OperationsShell.h"

#include "platform/DossiersUtilisateur.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string EncoderUrl(const std::string& chemin)
{
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : chemin) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

std::string DateLocale()
{
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    char tampon[32];
    std::strftime(tampon, sizeof tampon, "%Y-%m-%dT%H:%M:%S", &tm);
    return tampon;
}

// Claims a name in the trash by creating its info file exclusively, so two
// deletions never pick the same name.
bool ReserverNom(const fs::path& info, const std::string& base, const std::string& texte, std::string& nom)
{
    for (int i = 1; i < 10000; ++i) {
        nom = i == 1 ? base : base + "." + std::to_string(i);
        fs::path fichier = info / (nom + ".trashinfo");
        int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        bool ok = ::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            std::error_code ec;
            fs::remove(fichier, ec);
            return false;
        }
        std::error_code ec;
        if (!fs::exists(fs::path(info).parent_path() / "files" / nom, ec))
            return true;
        fs::remove(fichier, ec);
    }
    return false;
}

} // namespace

bool MettreALaCorbeille(const std::string& chemin)
{
    std::error_code ec;
    fs::path source = fs::absolute(chemin, ec);
    if (ec || !fs::exists(fs::symlink_status(source, ec)))
        return false;
    const fs::path corbeille = DossierDonneesUtilisateur() + "Trash";
    const fs::path files = corbeille / "files";
    const fs::path info = corbeille / "info";
    fs::create_directories(files, ec);
    fs::create_directories(info, ec);
    if (!fs::is_directory(files, ec) || !fs::is_directory(info, ec))
        return false;

    const std::string texte = "[Trash Info]\nPath=" + EncoderUrl(source.lexically_normal().string()) +
                              "\nDeletionDate=" + DateLocale() + "\n";
    std::string nom;
    if (!ReserverNom(info, source.filename().string(), texte, nom))
        return false;
    const fs::path cible = files / nom;
    fs::rename(source, cible, ec);
    if (ec == std::errc::cross_device_link) {
        // Another file system: copied into the trash, then removed here.
        ec.clear();
        fs::copy(source, cible, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (!ec) {
            // The copy in the trash is kept even when the original cannot be
            // removed entirely: nothing is lost, the deletion just fails.
            fs::remove_all(source, ec);
            return !ec;
        }
        std::error_code ec2;
        fs::remove_all(cible, ec2);
    }
    if (ec) {
        std::error_code ec2;
        fs::remove(info / (nom + ".trashinfo"), ec2);
        return false;
    }
    return true;
}

} // namespace platform
