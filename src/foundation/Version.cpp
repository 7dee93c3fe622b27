/*
 * Keeps the running program's version and family in two globals, and turns version numbers, system
 * identification and os-release contents into display texts. InitVersion fills the globals; the
 * formatting functions take the version as a parameter instead of reading them. The system queries
 * are thin wrappers that fetch data from uname or a file and pass it to a function working on
 * plain arguments, so the parsing can run on any input. A failed query yields a fallback text or
 * an empty one, not an error.
 */
#include "foundation/Version.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/utsname.h>

TVersion VersionProgramme;
// Until InitVersion runs, the family reads PV while the version reads 0.0.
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
    // to_string promotes the 8-bit numbers to int, so 5 is written as a digit and not as a
    // character code.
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
        // Within major 4 the minor number decides: 4.0 gives WIN95, 4.10 gives WIN98.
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
    // A default record carries Autre, which leads to WINError.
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
        // A missing number counts as 0, so the result has three numbers even for an empty release.
        if (nombres[k].empty()) nombres[k] = "0";
        // A dot is consumed only between numbers; one after the third stays for the removal below.
        if (k < 2 && i < release.size() && release[i] == '.') ++i;
        else if (k < 2) {
            // The numbering stopped early: "6.1-rc2" fills the third number with 0 and ends as
            // "6.1.0.rc2".
            for (int m = k + 1; m < 3; ++m) nombres[m] = "0";
            break;
        }
    }
    std::string reste = release.substr(i);
    // Only one separator goes, since the return line adds its own dot.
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
    case TypeX8664: return "x86-64";
    default: return "Inconnu";
    }
}

std::string TexteProcesseurMachine(const std::string& m)
{
    if (m == "i386") return TexteProcesseur(386);
    if (m == "i486") return TexteProcesseur(486);
    // The system reported every Pentium and later 32-bit processor as 586.
    if (m == "i586" || m == "i686") return TexteProcesseur(586);
    if (m == "x86_64" || m == "amd64") return TexteProcesseur(TypeX8664);
    // The system has no processor type for 64-bit ARM.
    if (m == "aarch64" || m == "arm64") return "ARM 64 bits";
    // No case matches 0, so this gives "Inconnu".
    return TexteProcesseur(0);
}

std::string GetTexteProcesseur()
{
    struct utsname u {};
    if (uname(&u) != 0) return TexteProcesseur(0);
    return TexteProcesseurMachine(u.machine);
}

uint32_t NumeroBuildDe(uint32_t /*versionHaute*/, uint32_t versionBasse)
{
    // The upper half is dropped: 0x00020015 gives 21.
    return versionBasse & 0xFFFFu;
}

uint32_t NumeroBuildGenere();

uint32_t GetNumeroBuild()
{
    return NumeroBuildGenere();
}

std::string NomDistributionDepuis(const std::string& osRelease)
{
    std::map<std::string, std::string> cles;
    size_t debut = 0;
    while (debut < osRelease.size()) {
        size_t fin = osRelease.find('\n', debut);
        if (fin == std::string::npos)
            fin = osRelease.size();
        const std::string ligne = osRelease.substr(debut, fin - debut);
        // After a last line without a newline this lies past the end, which stops the loop.
        debut = fin + 1;
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos || ligne.starts_with('#'))
            continue;
        std::string valeur = ligne.substr(egal + 1);
        // Shell quoting: one pair of quotes around the value, backslash escapes inside.
        if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front()) {
            const char q = valeur.front();
            std::string v;
            for (size_t i = 1; i + 1 < valeur.size(); ++i) {
                // Only double quotes have escapes. The bound keeps the closing quote from being
                // taken as an escaped character: a backslash right before it is copied as is.
                if (q == '"' && valeur[i] == '\\' && i + 2 < valeur.size())
                    ++i;
                v += valeur[i];
            }
            valeur = v;
        }
        // A repeated key keeps its last value.
        cles[ligne.substr(0, egal)] = valeur;
    }
    // Indexing adds an empty entry for an absent key, so absent and empty values fall through
    // alike.
    if (!cles["PRETTY_NAME"].empty())
        return cles["PRETTY_NAME"];
    std::string nom = cles["NAME"].empty() ? std::string("Linux") : cles["NAME"];
    if (!cles["VERSION"].empty())
        nom += " " + cles["VERSION"];
    return nom;
}

std::string NomDistribution()
{
    // The first file that opens settles the answer; the second is not consulted even when the
    // first names nothing.
    for (const char* chemin : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream f(chemin, std::ios::binary);
        if (!f)
            continue;
        std::stringstream s;
        s << f.rdbuf();
        return NomDistributionDepuis(s.str());
    }
    return "Linux";
}

std::string TexteNoyau()
{
    struct utsname u {};
    if (uname(&u) != 0)
        return "Noyau Linux";
    return std::string("Noyau ") + u.sysname + " " + u.release;
}
