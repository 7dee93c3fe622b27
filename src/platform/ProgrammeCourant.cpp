/*
 * Holds the running program's executable path and title in globals for the whole process.
 */
#include "platform/ProgrammeCourant.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace platform {

namespace {
std::mutex g_verrou;
std::string g_cheminExe;
std::string g_titre;
}

std::string CheminExecutable()
{
    std::lock_guard<std::mutex> garde(g_verrou);
    // A failed read leaves the path empty, so the next call tries again. A path set beforehand is
    // never overwritten.
    if (g_cheminExe.empty()) {
        std::error_code ec;
        auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec)
            g_cheminExe = p.string();
    }
    return g_cheminExe;
}

void DefinirCheminExecutable(std::string chemin)
{
    std::lock_guard<std::mutex> garde(g_verrou);
    g_cheminExe = std::move(chemin);
}

std::string DossierProgramme()
{
    std::string exe = CheminExecutable();
    auto pos = exe.rfind('/');
    if (pos == std::string::npos)
        return {};
    // The slash is kept because callers append a file name directly: "/opt/suite/hestrun" gives
    // "/opt/suite/".
    return exe.substr(0, pos + 1);
}

const std::string& TitreApplication()
{
    return g_titre;
}

void DefinirTitreApplication(std::string titre)
{
    g_titre = std::move(titre);
}

} // namespace platform
