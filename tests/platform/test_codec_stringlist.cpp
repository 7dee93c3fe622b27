#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path DossierTemp()
{
    fs::path d = fs::temp_directory_path() / ("suite_platform_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(Codec1252, EveryByteRoundTrips)
{
    std::string tous;
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    const std::string utf8 = Cp1252VersUtf8(tous);
    EXPECT_TRUE(EstUtf8Valide(utf8));
    EXPECT_EQ(Utf8VersCp1252(utf8), tous);
    EXPECT_EQ(LongueurCaracteres(utf8), 256u);
}

TEST(Codec1252, KnownCharacters)
{
    struct Cas { std::string utf8; std::string cp; };
    const Cas cas[] = {
        {"·", "\xB7"}, {"¤", "\xA4"}, {"é", "\xE9"}, {"€", "\x80"}, {"œ", "\x9C"},
        {"’", "\x92"}, {"Ω", "?"}, {"中", "?"}, {"a\xFF" "b", "a?b"}, // invalid UTF-8 byte
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.cp) << c.utf8;
    }
    EXPECT_EQ(Cp1252VersUtf8("\xE9t\xE9"), "été");
    EXPECT_EQ(CodePointVers1252(U'€'), 0x80);
    EXPECT_EQ(CodePointVers1252(U'Ω'), -1);
}

TEST(Codec1252, EncodingAgreesWithCodePointMapping)
{
    // The encoder's quick path for U+00A0 to U+00FF must give what mapping
    // each code point gives, malformed sequences included ("?" per bad byte).
    const char* morceaux[] = {"a", "\xC2\xB7", "\xC2\xA4", "\xC3\xA9", "\xC3\xBF", "\xC2\x80", "\xC2\x81",
                              "\xC2\x9F", "\xE2\x82\xAC", "\xE2\x80\x94", "\xC2", "\xC3", "\xB7", "\x80",
                              "\xC2\x41", "\xE2\x82", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xCE\xA9", "\r\n"};
    uint32_t graine = 3;
    for (int k = 0; k < 5000; ++k) {
        std::string t;
        const int n = 1 + k % 12;
        for (int i = 0; i < n; ++i) {
            graine = graine * 1103515245u + 12345u;
            t += morceaux[(graine >> 16) % std::size(morceaux)];
        }
        std::string attendu;
        for (char32_t c : platform::Utf8VersUtf32(t)) {
            const int o = platform::CodePointVers1252(c);
            attendu += o < 0 ? '?' : static_cast<char>(o);
        }
        EXPECT_EQ(platform::Utf8VersCp1252(t), attendu) << t;
        std::string ajoute = "deja";
        platform::AjouterCp1252(ajoute, t);
        EXPECT_EQ(ajoute, "deja" + attendu);
    }
}

TEST(StringList, SetTextAcceptsEveryLineEnd)
{
    TStringList l;
    l.SetText("a\r\nb\nc\rd\r\n\r\ne");
    ASSERT_EQ(l.Count(), 6);
    EXPECT_EQ(l[0], "a");
    EXPECT_EQ(l[3], "d");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], "e");
    EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
}

TEST(StringList, IndexOutOfRangeRaisesRangeError)
{
    TStringList l;
    l.Add("x");
    EXPECT_THROW(l[1], ERangeError);
    EXPECT_THROW(l.Delete(-1), ERangeError);
    EXPECT_THROW(l.Insert(3, "y"), ERangeError);
    l.Insert(1, "y");
    EXPECT_EQ(l.Count(), 2);
}

TEST(StringList, SavesWindows1252WithCrlfAndReadsBack)
{
    const fs::path p = DossierTemp() / "doc.txt";
    TStringList l;
    l.Add("¤#Version¤");
    l.Add("5·2·é");
    l.SaveToFile(p.string());
    EXPECT_EQ(Octets(p), "\xA4#Version\xA4\r\n5\xB7" "2\xB7\xE9\r\n");
    TStringList r;
    r.LoadFromFile(p.string());
    EXPECT_EQ(r.Lignes(), l.Lignes());
}

TEST(StringList, Utf8FilesAlsoAcceptWindows1252)
{
    const fs::path p = DossierTemp() / "opt.ini";
    { std::ofstream f(p, std::ios::binary); f << "caf\xE9\r\n"; }
    TStringList r;
    r.LoadFromFile(p.string(), EncodageFichier::Utf8);
    EXPECT_EQ(r[0], "café");
    { std::ofstream f(p, std::ios::binary); f << "\xEF\xBB\xBF" "café\n"; }
    r.LoadFromFile(p.string(), EncodageFichier::Utf8);
    EXPECT_EQ(r[0], "café");
}

TEST(StringList, FailedLoadKeepsLinesAndFailedSaveKeepsOldFile)
{
    TStringList l;
    l.Add("garde");
    EXPECT_THROW(l.LoadFromFile("/nonexistent/dir/x.txt"), EFileError);
    EXPECT_EQ(l.Count(), 1);

    const fs::path d = DossierTemp() / "ro";
    fs::create_directories(d);
    const fs::path p = d / "doc.txt";
    l.SaveToFile(p.string());
    fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
    TStringList autre;
    autre.Add("nouveau");
    if (::geteuid() != 0) { // root ignores permissions
        EXPECT_THROW(autre.SaveToFile(p.string()), EFileError);
        EXPECT_EQ(Octets(p), "garde\r\n");
    }
    fs::permissions(d, fs::perms::owner_all);
    EXPECT_THROW(autre.SaveToFile((d / "absent" / "x.txt").string()), EFileError);
    // No temporary file is left behind.
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 1u);
}

// Several files brought to the disk together: each ends whole and in place,
// the one it replaces keeps its permissions, a new one gets those of the
// process's mask, and the mask itself is as it was (closing a file reads it
// by setting it, which the overlapping waits must not do at once).
TEST(StringList, FilesSynchronisedTogetherLandWholeWithTheirPermissions)
{
    const fs::path d = DossierTemp() / "ensemble";
    fs::create_directories(d);
    { std::ofstream f(d / "f0", std::ios::binary); f << "ancien"; }
    fs::permissions(d / "f0", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t masqueAvant = ::umask(022);
    std::vector<std::unique_ptr<platform::TFichierAtomique>> fichiers;
    std::vector<platform::TFichierAtomique*> liste;
    for (int i = 0; i < 6; ++i) {
        fichiers.push_back(std::make_unique<platform::TFichierAtomique>((d / ("f" + std::to_string(i))).string()));
        ASSERT_TRUE(fichiers.back()->Ouvert());
        fichiers.back()->Ecrire(std::string(size_t(1000 * (i + 1)), char('a' + i)));
        liste.push_back(i == 3 ? nullptr : fichiers.back().get()); // a place left empty is passed over
    }
    platform::TFichierAtomique::SynchroniserTous(liste);
    EXPECT_EQ(::umask(022), 022);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(fichiers[size_t(i)]->Valider()) << i;
        EXPECT_EQ(Octets(d / ("f" + std::to_string(i))), std::string(size_t(1000 * (i + 1)), char('a' + i)));
    }
    struct stat st {};
    ASSERT_EQ(::stat((d / "f0").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat((d / "f1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ::umask(masqueAvant);
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 6u); // no temporary file left
}

// Put in place as one set, files land all together or not at all: a name
// held by a folder, after a file that replaced its older copy and one that
// had none, sends both back (the older copy whole, with its permissions,
// the new name gone) and leaves no temporary file; the index names the file
// that failed and its error says why.
TEST(StringList, ASetLandsWholeOrLeavesEveryOlderFile)
{
    const fs::path d = DossierTemp() / "serie";
    fs::remove_all(d);
    fs::create_directories(d);
    { std::ofstream f(d / "a", std::ios::binary); f << "ancien a"; }
    fs::permissions(d / "a", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories(d / "c" / "dedans");
    auto ecrire = [&](const std::vector<std::string>& noms) {
        std::vector<std::unique_ptr<platform::TFichierAtomique>> fichiers;
        for (const auto& n : noms) {
            fichiers.push_back(std::make_unique<platform::TFichierAtomique>((d / n).string()));
            fichiers.back()->Ecrire("nouveau " + n);
        }
        return fichiers;
    };
    {
        auto fichiers = ecrire({"a", "b", "c"});
        std::vector<platform::TFichierAtomique*> liste{fichiers[0].get(), nullptr, fichiers[1].get(), fichiers[2].get()};
        EXPECT_EQ(platform::TFichierAtomique::ValiderTous(liste), 3);
        EXPECT_EQ(fichiers[2]->Erreur(), EISDIR);
    }
    EXPECT_EQ(Octets(d / "a"), "ancien a");
    struct stat st {};
    ASSERT_EQ(::stat((d / "a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(fs::exists(d / "b"));
    EXPECT_TRUE(fs::is_directory(d / "c" / "dedans"));
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 2u);

    fs::remove_all(d / "c");
    {
        auto fichiers = ecrire({"a", "b", "c"});
        std::vector<platform::TFichierAtomique*> liste{fichiers[0].get(), fichiers[1].get(), fichiers[2].get()};
        EXPECT_EQ(platform::TFichierAtomique::ValiderTous(liste), -1);
    }
    for (const char* nom : {"a", "b", "c"}) EXPECT_EQ(Octets(d / nom), std::string("nouveau ") + nom);
    ASSERT_EQ(::stat((d / "a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 3u);
}

// A file whose disk is asked to keep what is written so far, by another
// thread and over and over while this one writes it, lands whole.
TEST(StringList, FileKeptOnDiskByAnotherThreadWhileWrittenLandsWhole)
{
    const fs::path d = DossierTemp() / "garde";
    fs::create_directories(d);
    platform::TFichierAtomique fichier((d / "f").string());
    ASSERT_TRUE(fichier.Ouvert());
    std::atomic<bool> ecrit{false};
    std::atomic<int> gardes{0};
    std::thread disque([&] {
        while (!ecrit.load()) {
            fichier.AvancerDisque();
            ++gardes;
        }
    });
    std::string attendu;
    for (int i = 0; i < 64; ++i) {
        const std::string morceau(size_t(65536 + i), char('a' + i % 26));
        fichier.Ecrire(morceau);
        fichier.CommencerDisque();
        attendu += morceau;
    }
    ecrit = true;
    disque.join();
    EXPECT_GT(gardes.load(), 0);
    ASSERT_TRUE(fichier.Valider());
    EXPECT_TRUE(Octets(d / "f") == attendu);
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 1u);
}

TEST(StringList, AFolderOrAPipeIsReadWithoutTrustingItsSize)
{
    // A folder reports a size no file has: reading one used to ask for that
    // much memory and end the program.
    const fs::path d = DossierTemp() / "un_dossier.pv5";
    fs::create_directories(d);
    TStringList l;
    l.Add("garde");
    EXPECT_THROW(l.LoadFromFile(d.string()), EFileError);
    EXPECT_THROW(LireFichierEntier(d.string()), EFileError);
    EXPECT_EQ(l.Count(), 1);
    // A device or a pipe where a file is expected is refused at once: reading
    // /dev/zero would never end, opening a pipe no program writes to would
    // wait for ever.
    const fs::path tube = DossierTemp() / "tube.pv5";
    fs::remove(tube);
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    for (const std::string& chemin : {std::string("/dev/zero"), std::string("/dev/null"), tube.string()}) {
        try {
            LireFichierEntier(chemin);
            ADD_FAILURE() << chemin;
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Message(), "Impossible d'ouvrir le fichier " + chemin + " : ce n'est pas un fichier ordinaire");
        }
        EXPECT_THROW(l.LoadFromFile(chemin), EFileError);
    }
    EXPECT_EQ(l.Count(), 1);
    fs::remove(tube);
}

TEST(StringList, SavingThroughASymbolicLinkWritesTheFileItNames)
{
    const fs::path d = DossierTemp() / "lien";
    fs::create_directories(d);
    const fs::path cible = d / "vrai.pv5", lien = d / "lien.pv5";
    { std::ofstream f(cible, std::ios::binary); f << "ancien\r\n"; }
    fs::remove(lien);
    fs::create_symlink(cible, lien);
    TStringList l;
    l.Add("nouveau");
    l.SaveToFile(lien.string());
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Octets(cible), "nouveau\r\n");
    // A relative link is followed from its own folder.
    fs::remove(lien);
    fs::create_symlink("vrai.pv5", lien);
    l[0] = "encore";
    l.SaveToFile(lien.string());
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Octets(cible), "encore\r\n");
}

namespace {

size_t DescripteursOuverts()
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

} // namespace

// An older copy, large or small, is let go on another thread after the
// rename: the caller sees the new bytes whole, the permissions of the file
// replaced, a second name of the older file untouched and no temporary file,
// and no descriptor stays open once the saves are done.
TEST(StringList, AnOlderCopyIsReplacedWholeAndLetGo)
{
    const fs::path d = DossierTemp() / "grande_copie";
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string ancien(size_t(3) << 20, 'a'), autre(size_t(2) << 20, 'b'), petit(442, 'c');
    const fs::path seul = d / "seul.ge4", double_nom = d / "double.ge6", second = d / "second_nom";
    { std::ofstream f(seul, std::ios::binary); f << ancien; }
    fs::permissions(seul, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    { std::ofstream f(double_nom, std::ios::binary); f << ancien; }
    fs::create_hard_link(double_nom, second);
    const size_t avant = DescripteursOuverts();
    for (int tour = 0; tour < 5; ++tour) {
        const std::string& modele = tour % 3 == 0 ? ancien : tour % 3 == 1 ? autre : petit;
        const std::string nouveau = modele + std::to_string(tour);
        EcrireFichierAtomique(seul.string(), nouveau);
        EcrireFichierAtomique(double_nom.string(), nouveau);
        EXPECT_EQ(Octets(seul), nouveau);
        EXPECT_EQ(Octets(double_nom), nouveau);
    }
    EXPECT_EQ(Octets(second), ancien);
    struct stat st {};
    ASSERT_EQ(::stat(seul.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    EXPECT_EQ(n, 3u);
    // The older copies are closed on their threads shortly after.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (DescripteursOuverts() > avant && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
    EXPECT_EQ(DescripteursOuverts(), avant);
}

// A pipe or a device where the file goes is not opened to be let go: the
// save neither blocks on the pipe nor wakes the device, and replaces it.
TEST(StringList, SavingOverAPipeNeitherBlocksNorOpensIt)
{
    const fs::path d = DossierTemp() / "tube";
    fs::remove_all(d);
    fs::create_directories(d);
    const fs::path tube = d / "carte.ge1";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    EcrireFichierAtomique(tube.string(), std::string(size_t(2) << 20, 'x'));
    EXPECT_TRUE(fs::is_regular_file(tube));
    EXPECT_EQ(fs::file_size(tube), size_t(2) << 20);
}

// A save that fails says why in French, whatever the process's locale: the
// C library's own text ("Not a directory") would be English in a French
// message.
TEST(StringList, AFailedWriteSaysWhyInFrench)
{
    const fs::path d = DossierTemp() / "raisons";
    fs::remove_all(d);
    fs::create_directories(d / "dossier.dr5");
    std::ofstream(d / "fichier") << "x";
    const struct {
        fs::path chemin;
        const char* raison;
    } cas[] = {
        {d / "absent" / "a.dr5", "fichier ou dossier introuvable"},
        {d / "fichier" / "a.dr5", "un élément du chemin n'est pas un dossier"},
        {d / "dossier.dr5", "c'est un dossier"},
    };
    for (const auto& c : cas) {
        try {
            EcrireFichierAtomique(c.chemin.string(), "x");
            ADD_FAILURE() << c.chemin;
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Message(), "Impossible d'écrire le fichier " + c.chemin.string() + " : " + c.raison);
        }
    }
    EXPECT_TRUE(fs::is_directory(d / "dossier.dr5"));
    EXPECT_EQ(RaisonErreurSysteme(EACCES), "permission refusée");
    EXPECT_EQ(RaisonErreurSysteme(ENOSPC), "le disque est plein");
    // An unusual code keeps its number.
    EXPECT_EQ(RaisonErreurSysteme(EPROTO).rfind("erreur système " + std::to_string(EPROTO) + " (", 0), 0u);
}
