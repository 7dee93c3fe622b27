#include "foundation/Version.h"

#include <cctype>
#include <sys/utsname.h>

TVersion VersionProgramme;
TSoft SoftProgramme = TSoft::PV;

void InitVersion(TSoft soft)
{
    SoftProgramme = soft;
    if (soft == TSoft::QB) {
        VersionProgramme.Haute = 1;
        VersionProgramme.Basse = 4;
    } else {
        VersionProgramme.Haute = 5;
        VersionProgramme.Basse = 2;
    }
    VersionProgramme.Lettre.clear();
}

std::string TexteVersionFichier(const TVersion& V)
{
    return std::to_string(V.Haute) + "·" + std::to_string(V.Basse) + "·";
}

std::string TexteVersionInfo(const TVersion& V)
{
    return "V" + std::to_string(V.Haute) + "." + std::to_string(V.Basse) + V.Lettre
           + " Win. 95,98,Me,XP,NT4,2000";
}

std::string Auteur()
{
    return "Varnosti Labs";
}

TVersionWindows VersionWindowsDe(const TInfoVersionSysteme& info)
{
    switch (info.Plateforme) {
    case TInfoVersionSysteme::Win32s:
        return TVersionWindows::WIN32s;
    case TInfoVersionSysteme::Windows9x:
        if (info.Majeur > 4 || (info.Majeur == 4 && info.Mineur != 0)) return TVersionWindows::WIN98;
        return TVersionWindows::WIN95;
    case TInfoVersionSysteme::WindowsNT:
        switch (info.Majeur) {
        case 3: return TVersionWindows::WINNT351;
        case 4: return TVersionWindows::WINNT4;
        case 5: return TVersionWindows::WIN2000;
        default: return TVersionWindows::WINError;
        }
    case TInfoVersionSysteme::Autre:
        break;
    }
    return TVersionWindows::WINError;
}

TVersionWindows GetVersionWindows()
{
    return VersionWindowsDe(TInfoVersionSysteme{});
}

std::string TexteVersionDepuisRelease(const std::string& release)
{
    // Up to three dotted numbers, then whatever follows as the "service pack".
    std::string nombres[3];
    size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        size_t debut = i;
        while (i < release.size() && std::isdigit(static_cast<unsigned char>(release[i]))) ++i;
        nombres[k] = release.substr(debut, i - debut);
        if (nombres[k].empty()) nombres[k] = "0";
        if (k < 2 && i < release.size() && release[i] == '.') ++i;
        else if (k < 2) {
            for (int m = k + 1; m < 3; ++m) nombres[m] = "0";
            break;
        }
    }
    std::string reste = release.substr(i);
    if (!reste.empty() && (reste[0] == '-' || reste[0] == '.' || reste[0] == '+')) reste.erase(0, 1);
    return nombres[0] + "." + nombres[1] + "." + nombres[2] + "." + reste;
}

std::string TexteVersionWindows()
{
    struct utsname u {};
    if (uname(&u) != 0) return "";
    return TexteVersionDepuisRelease(u.release);
}

std::string TexteProcesseur(uint32_t type)
{
    switch (type) {
    case 386: return "Intel 80386";
    case 486: return "Intel 80486";
    case 586: return "Intel Pentium";
    case 4000: return "MIPS R4000";
    case 21064: return "ALPHA 21064";
    default: return "Inconnu";
    }
}

std::string GetTexteProcesseur()
{
    struct utsname u {};
    if (uname(&u) != 0) return TexteProcesseur(0);
    const std::string m = u.machine;
    if (m == "i386") return TexteProcesseur(386);
    if (m == "i486") return TexteProcesseur(486);
    // The system reported every Pentium and later 32-bit processor as 586.
    if (m == "i586" || m == "i686") return TexteProcesseur(586);
    return TexteProcesseur(0);
}

uint32_t NumeroBuildDe(uint32_t /*versionHaute*/, uint32_t versionBasse)
{
    return versionBasse & 0xFFFFu;
}

uint32_t GetNumeroBuild()
{
    return 0;
}
