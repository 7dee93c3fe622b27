/*
 * Checks the version code with tables of inputs and expected results: program version and its
 * texts, the Windows family chosen from platform and numbers, and system, processor and
 * distribution names. Most functions take their input as an argument, so foreign systems can be
 * tried on one host. InitVersion instead writes the globals SoftProgramme and VersionProgramme,
 * which the first test reads back. The calls without arguments ask the host itself, so they are
 * compared with uname or only loosely checked.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "foundation/Version.h"
#include "platform/Codec1252.h"

TEST(Version, ProgramVersionsAndTheirTexts)
{
    struct Cas { TSoft soft; int haute, basse; const char* fichier; const char* info; };
    for (const Cas& k : {Cas{TSoft::QB, 1, 4, "1·4·", "V1.4 Win. 95,98,Me,XP,NT4,2000"},
                         Cas{TSoft::PV, 5, 2, "5·2·", "V5.2 Win. 95,98,Me,XP,NT4,2000"},
                         Cas{TSoft::DR, 5, 2, "5·2·", "V5.2 Win. 95,98,Me,XP,NT4,2000"}}) {
        // Plants a leftover letter, so the empty Lettre expected below can only come from
        // InitVersion resetting it.
        VersionProgramme.Lettre = "z";
        InitVersion(k.soft);
        EXPECT_EQ(SoftProgramme, k.soft);
        EXPECT_EQ(VersionProgramme.Haute, k.haute);
        EXPECT_EQ(VersionProgramme.Basse, k.basse);
        EXPECT_EQ(VersionProgramme.Lettre, "");
        EXPECT_EQ(TexteVersionFichier(VersionProgramme), k.fichier);
        EXPECT_EQ(TexteVersionInfo(VersionProgramme), k.info);
    }
    EXPECT_EQ(TexteVersionInfo(TVersion{12, 30, "b"}), "V12.30b Win. 95,98,Me,XP,NT4,2000");
    // The file text drops the letter and ends each number with a middle dot, while the info text
    // above keeps the letter.
    EXPECT_EQ(TexteVersionFichier(TVersion{255, 0, "b"}), "255·0·");
    EXPECT_EQ(platform::LongueurCaracteres(Auteur()), 13u);
}

TEST(Version, SystemFamilies)
{
    using P = TInfoVersionSysteme;
    struct Cas { P::TPlateforme p; uint32_t majeur, mineur; TVersionWindows famille; };
    // For Windows9x only 4.0 is WIN95 here; higher numbers, even 5.0, fall to WIN98. For NT, 5.1
    // still counts as WIN2000, but 6 and 10 give WINError.
    const Cas cas[] = {
        {P::Win32s, 3, 1, TVersionWindows::WIN32s},
        {P::Windows9x, 4, 0, TVersionWindows::WIN95},
        {P::Windows9x, 4, 10, TVersionWindows::WIN98},
        {P::Windows9x, 4, 90, TVersionWindows::WIN98},
        {P::Windows9x, 5, 0, TVersionWindows::WIN98},
        {P::WindowsNT, 3, 51, TVersionWindows::WINNT351},
        {P::WindowsNT, 4, 0, TVersionWindows::WINNT4},
        {P::WindowsNT, 5, 1, TVersionWindows::WIN2000},
        {P::WindowsNT, 6, 0, TVersionWindows::WINError},
        {P::WindowsNT, 10, 0, TVersionWindows::WINError},
        {P::Autre, 5, 0, TVersionWindows::WINError},
    };
    for (const auto& k : cas)
        EXPECT_EQ(VersionWindowsDe({k.p, k.majeur, k.mineur}), k.famille) << k.majeur << "." << k.mineur;
    EXPECT_EQ(GetVersionWindows(), TVersionWindows::WINError);
}

TEST(Version, SystemAndProcessorTexts)
{
    struct Cas { const char* release; const char* texte; };
    // Only the first dash becomes a dot. Absent numbers are filled with 0, and the text ends in a
    // dot when nothing follows the third number: "5.10" gives "5.10.0."
    for (const Cas& k : {Cas{"6.1.0-18-amd64", "6.1.0.18-amd64"}, Cas{"5.10", "5.10.0."},
                         Cas{"6.8.12", "6.8.12."}, Cas{"", "0.0.0."}})
        EXPECT_EQ(TexteVersionDepuisRelease(k.release), k.texte) << k.release;
    EXPECT_FALSE(TexteVersionWindows().empty());

    struct Proc { uint32_t type; const char* nom; };
    for (const Proc& k : {Proc{386, "Intel 80386"}, Proc{486, "Intel 80486"}, Proc{586, "Intel Pentium"},
                          Proc{4000, "MIPS R4000"}, Proc{21064, "ALPHA 21064"}, Proc{8664, "x86-64"},
                          Proc{0, "Inconnu"}})
        EXPECT_EQ(TexteProcesseur(k.type), k.nom) << k.type;
    struct Machine { const char* machine; const char* nom; };
    for (const Machine& k : {Machine{"x86_64", "x86-64"}, Machine{"aarch64", "ARM 64 bits"},
                             Machine{"i686", "Intel Pentium"}, Machine{"i386", "Intel 80386"},
                             Machine{"riscv64", "Inconnu"}, Machine{"", "Inconnu"}})
        EXPECT_EQ(TexteProcesseurMachine(k.machine), k.nom) << k.machine;
    // The about box of this machine names its processor.
    struct utsname u {};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(GetTexteProcesseur(), TexteProcesseurMachine(u.machine));
    // Other machines may rightly be "Inconnu", so a known name is demanded for these two only.
    if (std::string(u.machine) == "x86_64" || std::string(u.machine) == "aarch64") {
        EXPECT_NE(GetTexteProcesseur(), "Inconnu") << u.machine;
    }

    // A file version 5.2.0.7.
    EXPECT_EQ(NumeroBuildDe((5u << 16) | 2u, (0u << 16) | 7u), 7u);
    EXPECT_GT(GetNumeroBuild(), 0u);
}

TEST(Version, NomDeLaDistribution)
{
    struct Cas {
        const char* texte;
        const char* nom;
    };
    // PRETTY_NAME wins over NAME; without it NAME and VERSION are joined by a space. Quotes of
    // both kinds are stripped, escaped quotes restored, and an empty text falls back to "Linux".
    for (const Cas& c : {Cas{"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION=\"12\"\n",
                             "Debian GNU/Linux 12 (bookworm)"},
                         Cas{"# commentaire\nNAME=Fedora\nVERSION='39 (Workstation)'\n", "Fedora 39 (Workstation)"},
                         Cas{"PRETTY_NAME=\"Dit \\\"x\\\"\"\n", "Dit \"x\""},
                         Cas{"", "Linux"}})
        EXPECT_EQ(NomDistributionDepuis(c.texte), c.nom) << c.texte;
}
