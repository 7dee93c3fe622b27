#pragma once
// Which program of the suite is running and its version, stamped into every
// document header and the suite-wide settings file; and what the about box says
// of the system.
#include <cstdint>
#include <string>

// The program family: the symbol editor belongs to QB, the layout program and
// the footprint editor to PV, the schematic program to DR.
enum class TSoft : uint8_t { QB = 0, PV = 1, DR = 2 };

struct TVersion {
    uint8_t Haute = 0;  // major number
    uint8_t Basse = 0;  // minor number
    std::string Lettre; // at most one character appended to the minor number
};

// The running program's version and family, set once by InitVersion, which
// every program calls first.
extern TVersion VersionProgramme;
extern TSoft SoftProgramme;

// QB gives version 1.4, PV and DR 5.2; Lettre is empty.
void InitVersion(TSoft soft);

// "5·2·": the version line of document headers and of the settings file.
std::string TexteVersionFichier(const TVersion& V);
// "V5.2 Win. 95,98,Me,XP,NT4,2000".
std::string TexteVersionInfo(const TVersion& V);

// The author text of document headers: 13 characters, the same in every
// program and every document.
std::string Auteur();

// The system families on which printing and clipboard code choose their ways.
enum class TVersionWindows : uint8_t {
    WIN95 = 0,
    WIN98 = 1,
    WIN32s = 2,
    WINNT351 = 3,
    WINNT4 = 4,
    WIN2000 = 5,
    WINError = 6,
};

// What a Windows system reports of its version.
struct TInfoVersionSysteme {
    enum TPlateforme { Win32s, Windows9x, WindowsNT, Autre };
    TPlateforme Plateforme = Autre;
    uint32_t Majeur = 0;
    uint32_t Mineur = 0;
};

// The family of a reported version: Win32s; the 9x family gives WIN98 above
// 4.0, else WIN95; the NT family WINNT351, WINNT4, WIN2000 for majors 3, 4, 5
// and WINError for any other; any other platform WINError.
TVersionWindows VersionWindowsDe(const TInfoVersionSysteme& info);
// The family of the running system: this is never Windows, so WINError.
TVersionWindows GetVersionWindows();

// The running system's version: major.minor.build.extra, from the kernel
// release ("6.1.0-18-amd64" gives "6.1.0.18-amd64"); empty when unknown.
std::string TexteVersionWindows();
// The same from a kernel release text.
std::string TexteVersionDepuisRelease(const std::string& release);

// The processor type the system reports for x86-64 (AMD64 and Intel 64).
inline constexpr uint32_t TypeX8664 = 8664;
// The name of a processor type as the system reports it (386, 486, 586, 4000,
// 21064, TypeX8664), "Inconnu" for any other.
std::string TexteProcesseur(uint32_t type);
// The name of the processor of a machine as the kernel names it ("x86_64",
// "aarch64", "i686" ...): the x86 machines map to their types, 64-bit ARM is
// "ARM 64 bits", any other "Inconnu".
std::string TexteProcesseurMachine(const std::string& machine);
// The running processor's name.
std::string GetTexteProcesseur();

// The build number of a file version packed as two 32-bit words (the fourth
// number, the low 16 bits of the least significant word).
uint32_t NumeroBuildDe(uint32_t versionHaute, uint32_t versionBasse);
// The executable's build number, set when it was built: the commit count of
// its sources, or the build day when they were no git checkout.
uint32_t GetNumeroBuild();

// The Linux distribution's name, from os-release ("Debian GNU/Linux 12
// (bookworm)"): PRETTY_NAME, else NAME and VERSION, else "Linux".
std::string NomDistribution();
std::string NomDistributionDepuis(const std::string& osRelease);
// The kernel's name and release: "Noyau Linux 6.1.0-18-amd64".
std::string TexteNoyau();
