// Files put in place as one set on a file system that cannot exchange two
// names, and the permissions a replaced file keeps. The system's rename,
// exchange and sync are stood in for here: by default they do what the
// system does; a test makes the exchange fail as on a FAT stick (EINVAL), or
// a given rename fail, and sees what reaches the disk's sync.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "support/TailleFichierLimitee.h"

namespace fs = std::filesystem;
using platform::TFichierAtomique;

namespace {

struct TSystemeSimule {
    std::mutex verrou;
    bool sansEchange = false;      // RENAME_EXCHANGE refused with EINVAL, as vfat does
    int echangeRefuse = 0;         // the exchange of that rank (from 1) fails with EIO
    int echanges = 0;              // exchanges asked for
    std::map<std::string, int> renommagesRefuses; // new name -> rank (from 1) of the rename towards it refused (EIO)
    std::map<std::string, int> renommages;        // new name -> renames towards it so far
    std::map<std::string, mode_t> modesSynchronises; // file -> its mode when the disk was first asked to keep it
};

TSystemeSimule& Systeme()
{
    static TSystemeSimule s;
    return s;
}

// Puts the stand-in back as the system is, whatever a test left.
class Simulation {
public:
    Simulation() { Remettre(); }
    ~Simulation() { Remettre(); }

private:
    static void Remettre()
    {
        TSystemeSimule& s = Systeme();
        std::lock_guard verrou(s.verrou);
        s.sansEchange = false;
        s.echangeRefuse = 0;
        s.echanges = 0;
        s.renommagesRefuses.clear();
        s.renommages.clear();
        s.modesSynchronises.clear();
    }
};

bool Refuser(const char* nouveau)
{
    TSystemeSimule& s = Systeme();
    std::lock_guard verrou(s.verrou);
    const int rang = ++s.renommages[nouveau];
    const auto it = s.renommagesRefuses.find(nouveau);
    return it != s.renommagesRefuses.end() && it->second == rang;
}

void NoterSynchronisation(int fd)
{
    struct stat st {};
    char lien[64], chemin[4096];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(lien, chemin, sizeof chemin - 1);
    if (n <= 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    TSystemeSimule& s = Systeme();
    std::lock_guard verrou(s.verrou);
    s.modesSynchronises.try_emplace(std::string(chemin, size_t(n)), st.st_mode & 07777);
}

} // namespace

extern "C" int renameat2(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau,
                         unsigned int drapeaux) noexcept
{
    if (drapeaux & RENAME_EXCHANGE) {
        TSystemeSimule& s = Systeme();
        std::lock_guard verrou(s.verrou);
        ++s.echanges;
        if (s.sansEchange) {
            errno = EINVAL;
            return -1;
        }
        if (s.echanges == s.echangeRefuse) {
            errno = EIO;
            return -1;
        }
    }
    return int(::syscall(SYS_renameat2, ancienDossier, ancien, nouveauDossier, nouveau, drapeaux));
}

extern "C" int rename(const char* ancien, const char* nouveau) noexcept
{
    if (Refuser(nouveau)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_renameat2, AT_FDCWD, ancien, AT_FDCWD, nouveau, 0));
}

extern "C" int fsync(int fd)
{
    NoterSynchronisation(fd);
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    NoterSynchronisation(fd);
    return int(::syscall(SYS_fdatasync, fd));
}

namespace {

class FichierAtomique : public testing::Test {
protected:
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("suite_atomique_" + std::to_string(::getpid()) + "_"
                     + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    fs::path Chemin(const std::string& nom) const { return dossier / nom; }
    void Poser(const std::string& nom, const std::string& octets, mode_t mode = 0640) const
    {
        std::ofstream(Chemin(nom), std::ios::binary) << octets;
        ::chmod(Chemin(nom).c_str(), mode);
    }
    std::string Octets(const std::string& nom) const
    {
        std::ifstream f(Chemin(nom), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    mode_t Mode(const std::string& nom) const
    {
        struct stat st {};
        return ::stat(Chemin(nom).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    std::vector<std::string> Noms() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dossier)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // The set's files, each given "nouveau " + its name.
    std::vector<std::unique_ptr<TFichierAtomique>> Ecrire(const std::vector<std::string>& noms) const
    {
        std::vector<std::unique_ptr<TFichierAtomique>> fichiers;
        for (const auto& n : noms) {
            fichiers.push_back(std::make_unique<TFichierAtomique>(Chemin(n).string()));
            fichiers.back()->Ecrire("nouveau " + n);
        }
        return fichiers;
    }
    static std::vector<TFichierAtomique*> Liste(const std::vector<std::unique_ptr<TFichierAtomique>>& fichiers)
    {
        std::vector<TFichierAtomique*> l;
        for (const auto& f : fichiers) l.push_back(f.get());
        return l;
    }

    fs::path dossier;
    Simulation simulation;
};

} // namespace

// On a file system that cannot exchange names, a set failing half-way puts
// every older file back whole, with its permissions, and removes the new
// names, whether the failure is a folder where a file goes or a rename the
// system refuses once the older copy is aside; no file is left under
// another name. A set that goes through leaves nothing but its files.
TEST_F(FichierAtomique, ASetFailingHalfWayWithoutExchangeLeavesEveryOlderFile)
{
    Systeme().sansEchange = true;
    Poser("a.ge1", "ancien a", 0640);
    Poser("c.ge3", "ancien c", 0604);
    fs::create_directories(Chemin("d.ge4") / "dedans");
    const struct {
        const char* cas;
        std::string refuse; // the rename towards this name refused
        int indice;
        int erreur;
    } cas[] = {
        {"a folder holds a name", "", 3, EISDIR},
        {"the new file cannot take the name", Chemin("c.ge3").string(), 2, EIO},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Systeme().renommages.clear();
        if (!c.refuse.empty()) Systeme().renommagesRefuses[c.refuse] = 1;
        {
            auto fichiers = Ecrire({"a.ge1", "b.ge2", "c.ge3", "d.ge4"});
            const auto liste = Liste(fichiers);
            EXPECT_EQ(TFichierAtomique::ValiderTous(liste), c.indice);
            EXPECT_EQ(fichiers[size_t(c.indice)]->Erreur(), c.erreur);
            EXPECT_EQ(TFichierAtomique::NonRepris(liste), "");
        }
        EXPECT_EQ(Octets("a.ge1"), "ancien a");
        EXPECT_EQ(Mode("a.ge1"), 0640u);
        EXPECT_EQ(Octets("c.ge3"), "ancien c");
        EXPECT_EQ(Mode("c.ge3"), 0604u);
        EXPECT_EQ(Noms(), (std::vector<std::string>{"a.ge1", "c.ge3", "d.ge4"}));
    }
    EXPECT_GT(Systeme().echanges, 0);
    Systeme().renommagesRefuses.clear();

    fs::remove_all(Chemin("d.ge4"));
    {
        auto fichiers = Ecrire({"a.ge1", "b.ge2", "c.ge3", "d.ge4"});
        EXPECT_EQ(TFichierAtomique::ValiderTous(Liste(fichiers)), -1);
    }
    for (const char* nom : {"a.ge1", "b.ge2", "c.ge3", "d.ge4"}) EXPECT_EQ(Octets(nom), std::string("nouveau ") + nom);
    EXPECT_EQ(Mode("a.ge1"), 0640u);
    EXPECT_EQ(Mode("c.ge3"), 0604u);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"a.ge1", "b.ge2", "c.ge3", "d.ge4"}));
}

// When the system will not let a file be put back (the stick pulled out),
// the set says which files stayed new and where their older copies are
// kept, and never removes an older copy: with and without exchange.
TEST_F(FichierAtomique, WhatCouldNotBeUndoneIsNamedAndNoOlderCopyIsLost)
{
    for (const bool sansEchange : {true, false}) {
        SCOPED_TRACE(sansEchange ? "without exchange" : "with exchange");
        fs::remove_all(dossier);
        fs::create_directories(Chemin("c.ge3"));
        Poser("a.ge1", "ancien a.ge1");
        Poser("b.ge2", "ancien b.ge2");
        Systeme().sansEchange = sansEchange;
        // Without exchange, a's older copy cannot come back over the new
        // file (the second rename towards a); with it, the first exchange
        // back (b's, the third) fails.
        Systeme().renommages.clear();
        if (sansEchange) Systeme().renommagesRefuses[Chemin("a.ge1").string()] = 2;
        else Systeme().echangeRefuse = Systeme().echanges + 3;
        std::string texte;
        {
            auto fichiers = Ecrire({"a.ge1", "b.ge2", "c.ge3"});
            const auto liste = Liste(fichiers);
            EXPECT_EQ(TFichierAtomique::ValiderTous(liste), 2);
            texte = TFichierAtomique::NonRepris(liste);
        }
        const std::string reste = sansEchange ? "a.ge1" : "b.ge2", remis = sansEchange ? "b.ge2" : "a.ge1";
        EXPECT_EQ(Octets(reste), "nouveau " + reste);
        EXPECT_EQ(Octets(remis), "ancien " + remis);
        std::vector<std::string> noms = Noms();
        std::erase(noms, "a.ge1");
        std::erase(noms, "b.ge2");
        std::erase(noms, "c.ge3");
        ASSERT_EQ(noms.size(), 1u); // the older copy, under the name the text gives
        EXPECT_EQ(Octets(noms[0]), "ancien " + reste);
        EXPECT_EQ(texte, Chemin(reste).string() + " a été remplacé ; sa version précédente est conservée sous le nom "
                             + Chemin(noms[0]).string());
        Systeme().renommagesRefuses.clear();
        Systeme().echangeRefuse = 0;
    }
}

// A file written over an older one has the older one's permissions (and
// owner and group, where the process may give them) before the disk is
// first asked to keep any of its bytes: a crash can never leave the file
// in place with a temporary file's 0600. A new file has those of the mask.
TEST_F(FichierAtomique, TheReplacedFilesPermissionsAreThereBeforeItsBytesReachTheDisk)
{
    Poser("carte.pv5", "ancien", 0640);
    const bool administrateur = ::geteuid() == 0;
    if (administrateur) {
        ASSERT_EQ(::chown(Chemin("carte.pv5").c_str(), 4321, 8765), 0);
    }
    const mode_t masque = ::umask(027);
    {
        TFichierAtomique remplace(Chemin("carte.pv5").string());
        TFichierAtomique nouveau(Chemin("neuf.pv5").string());
        remplace.Ecrire(std::string(100000, 'x'));
        nouveau.Ecrire("y");
        remplace.AvancerDisque();
        TFichierAtomique* const liste[] = {&remplace, &nouveau};
        EXPECT_EQ(TFichierAtomique::ValiderTous(liste), -1);
    }
    ::umask(masque);
    std::map<std::string, mode_t> synchronises = Systeme().modesSynchronises;
    int temporaires = 0;
    for (const auto& [chemin, mode] : synchronises) {
        const std::string nom = fs::path(chemin).filename().string();
        if (nom.rfind(".carte.pv5.tmp", 0) == 0) {
            EXPECT_EQ(mode, 0640u) << chemin;
            ++temporaires;
        } else if (nom.rfind(".neuf.pv5.tmp", 0) == 0) {
            EXPECT_EQ(mode, 0640u) << chemin; // 0666 under the mask 027
            ++temporaires;
        }
    }
    EXPECT_GE(temporaires, 2);
    EXPECT_EQ(Octets("carte.pv5"), std::string(100000, 'x'));
    EXPECT_EQ(Mode("carte.pv5"), 0640u);
    EXPECT_EQ(Mode("neuf.pv5"), 0640u);
    if (administrateur) {
        struct stat st {};
        ASSERT_EQ(::stat(Chemin("carte.pv5").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 8765u);
    }
}

// A copy of a document (a backup, a routing trial, the archive of a mailing)
// has the document's permissions, and its owner and group where the process
// may give them, before the disk is first asked to keep any of its bytes:
// new, or over an older copy made while the document was readable.
TEST_F(FichierAtomique, ACopyHasTheDocumentsProtectionFromItsFirstByte)
{
    const bool administrateur = ::geteuid() == 0;
    const mode_t masque = ::umask(022);
    const struct {
        const char* cas;
        mode_t document;
        bool ancienneCopie; // an older copy of mode 0644 is there
    } cas[] = {
        {"0600, new copy", 0600, false},
        {"0600, over a readable older copy", 0600, true},
        {"0640, new copy", 0640, false},
        {"0640, over a readable older copy", 0640, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        Systeme().modesSynchronises.clear();
        Poser("carte.pv5", "document", c.document);
        if (administrateur) {
            ASSERT_EQ(::chown(Chemin("carte.pv5").c_str(), 4321, 8765), 0);
        }
        if (c.ancienneCopie) {
            Poser("carte-0-pv5.bak", "ancienne copie", 0644);
            Poser("carte ORIGINAL.PV5", "ancienne copie", 0644);
        }
        const std::string document = Chemin("carte.pv5").string();
        {
            TFichierAtomique copie(Chemin("carte-0-pv5.bak").string(), document);
            copie.Ecrire(std::string(100000, 'x'));
            copie.AvancerDisque();
            EXPECT_TRUE(copie.Valider());
        }
        platform::EcrireFichierAtomique(Chemin("carte ORIGINAL.PV5").string(), "copie", document);
        int temporaires = 0;
        for (const auto& [chemin, mode] : Systeme().modesSynchronises)
            if (fs::path(chemin).filename().string().find(".tmp") != std::string::npos) {
                EXPECT_EQ(mode, c.document) << chemin;
                ++temporaires;
            }
        EXPECT_GE(temporaires, 2);
        for (const char* nom : {"carte-0-pv5.bak", "carte ORIGINAL.PV5"}) {
            EXPECT_EQ(Mode(nom), c.document) << nom;
            if (administrateur) {
                struct stat st {};
                ASSERT_EQ(::stat(Chemin(nom).c_str(), &st), 0);
                EXPECT_EQ(st.st_uid, 4321u) << nom;
                EXPECT_EQ(st.st_gid, 8765u) << nom;
            }
        }
        EXPECT_EQ(Octets("carte-0-pv5.bak"), std::string(100000, 'x'));
        EXPECT_EQ(Mode("carte.pv5"), c.document);
        EXPECT_EQ(Noms(), (std::vector<std::string>{"carte ORIGINAL.PV5", "carte-0-pv5.bak", "carte.pv5"}));
    }
    // A document that is gone gives nothing: the copy is a new file.
    fs::remove(Chemin("carte.pv5"));
    fs::remove(Chemin("carte-0-pv5.bak"));
    platform::EcrireFichierAtomique(Chemin("carte-0-pv5.bak").string(), "copie", Chemin("carte.pv5").string());
    EXPECT_EQ(Mode("carte-0-pv5.bak"), 0644u);
    ::umask(masque);
}

// A document deleted on disk while its window was open: its window gives
// the protection it kept of it, which the document written where no file
// stands, and a copy of the missing document, take from their first byte.
// A file in place, or a document there to copy, still gives its own.
TEST_F(FichierAtomique, ADocumentGoneTakesTheProtectionItsWindowKept)
{
    const bool administrateur = ::geteuid() == 0;
    const mode_t masque = ::umask(022);
    const platform::TProtectionFichier retenue{true, 0640, 4321, 8765};
    const struct {
        const char* cas;
        const char* fichier;   // the file written
        const char* modele;    // its document, for a copy
        const char* present;   // a file of mode 0644 there before, or null
        bool retenueDonnee;
        mode_t attendu;
        bool deLaRetenue;      // owner and group are the kept ones
    } cas[] = {
        {"the document written again", "carte.pv5", "", nullptr, true, 0640, true},
        {"its copy, the document gone", "carte-0-pv5.bak", "carte.pv5", nullptr, true, 0640, true},
        {"its copy over a readable older one, the document gone", "carte-0-pv5.bak", "carte.pv5", "carte-0-pv5.bak",
         true, 0640, true},
        {"a file in place gives its own", "carte.pv5", "", "carte.pv5", true, 0644, false},
        {"a document there gives its own", "carte-0-pv5.bak", "modele.pv5", "modele.pv5", true, 0644, false},
        {"nothing kept: a new file", "carte.pv5", "", nullptr, false, 0644, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        Systeme().modesSynchronises.clear();
        if (c.present)
            Poser(c.present, "present", 0644);
        const std::string modele = *c.modele ? Chemin(c.modele).string() : std::string();
        {
            TFichierAtomique f(Chemin(c.fichier).string(), modele,
                               c.retenueDonnee ? retenue : platform::TProtectionFichier{});
            f.Ecrire(std::string(100000, 'x'));
            f.AvancerDisque();
            EXPECT_TRUE(f.Valider());
        }
        for (const auto& [chemin, mode] : Systeme().modesSynchronises)
            if (fs::path(chemin).filename().string().find(".tmp") != std::string::npos) {
                EXPECT_EQ(mode, c.attendu) << chemin;
            }
        EXPECT_EQ(Mode(c.fichier), c.attendu);
        struct stat st {};
        ASSERT_EQ(::stat(Chemin(c.fichier).c_str(), &st), 0);
        if (administrateur && c.deLaRetenue) {
            EXPECT_EQ(st.st_uid, 4321u);
            EXPECT_EQ(st.st_gid, 8765u);
        } else if (!c.deLaRetenue) {
            EXPECT_EQ(st.st_uid, ::geteuid());
        }
    }
    // A group the process cannot give leaves the group no rights: the
    // folder's group must not read a private document.
    if (!administrateur) {
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        platform::EcrireFichierAtomique(Chemin("carte.pv5").string(), "x", {}, {true, 0640, ::geteuid(), 8765});
        EXPECT_EQ(Mode("carte.pv5"), 0600u);
    }
    ::umask(masque);
}

// Past the file-size limit a write fails as on a full disk (the signal that
// would end the process not acted on, as in the programs): a file, and a
// set of files of which one is too large, keep their older copies whole,
// the error is EFBIG told in French, and no temporary file stays.
TEST_F(FichierAtomique, PastTheFileSizeLimitTheOlderFilesStayAndNoTemporaryFileIsLeft)
{
    Poser("carte.pv5", "ancienne carte");
    Poser("carte.ge1", "ancien ge1");
    Poser("carte.ge2", "ancien ge2");
    int erreur = 0, echec = -2;
    std::string message;
    {
        essai::TTailleFichierLimitee limite(4096);
        TFichierAtomique fichier(Chemin("carte.pv5").string());
        fichier.Ecrire(std::string(3000, 'a'));
        fichier.Ecrire(std::string(3000, 'b'));
        EXPECT_FALSE(fichier.Valider());
        erreur = fichier.Erreur();
        try {
            platform::EcrireFichierAtomique(Chemin("carte.pv5").string(), std::string(5000, 'c'));
        } catch (const platform::Exception& e) {
            message = e.what();
        }
        TFichierAtomique ge1(Chemin("carte.ge1").string()), ge2(Chemin("carte.ge2").string()),
            ge3(Chemin("carte.ge3").string());
        ge1.Ecrire("nouveau ge1");
        ge2.Ecrire(std::string(8192, 'g'));
        ge3.Ecrire("nouveau ge3");
        TFichierAtomique* const liste[] = {&ge1, &ge2, &ge3};
        echec = TFichierAtomique::ValiderTous(liste);
    }
    EXPECT_EQ(erreur, EFBIG);
    EXPECT_EQ(message, "Impossible d'écrire le fichier " + Chemin("carte.pv5").string() + " : fichier trop grand");
    EXPECT_EQ(echec, 1);
    EXPECT_EQ(Octets("carte.pv5"), "ancienne carte");
    EXPECT_EQ(Octets("carte.ge1"), "ancien ge1");
    EXPECT_EQ(Octets("carte.ge2"), "ancien ge2");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"carte.ge1", "carte.ge2", "carte.pv5"}));
}
