#include "platform/StringList.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>
#include <vector>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/Codec1252.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"

namespace platform {

void IndiceHorsLimites(int i)
{
    throw ERangeError("Indice de liste hors limites (" + std::to_string(i) + ")");
}

const std::string& TStringList::Get(int i) const
{
    if (i < 0 || i >= Count()) IndiceHorsLimites(i);
    return m_lignes[static_cast<size_t>(i)];
}

std::string& TStringList::Get(int i)
{
    if (i < 0 || i >= Count()) IndiceHorsLimites(i);
    return m_lignes[static_cast<size_t>(i)];
}

int TStringList::Add(std::string ligne)
{
    m_lignes.push_back(std::move(ligne));
    return Count() - 1;
}

void TStringList::Insert(int i, std::string ligne)
{
    if (i < 0 || i > Count()) IndiceHorsLimites(i);
    m_lignes.insert(m_lignes.begin() + i, std::move(ligne));
}

void TStringList::Delete(int i)
{
    if (i < 0 || i >= Count()) IndiceHorsLimites(i);
    m_lignes.erase(m_lignes.begin() + i);
}

void TStringList::AddStrings(const TStringList& autre)
{
    m_lignes.insert(m_lignes.end(), autre.m_lignes.begin(), autre.m_lignes.end());
}

int TStringList::IndexOf(std::string_view ligne) const
{
    for (size_t i = 0; i < m_lignes.size(); ++i)
        if (m_lignes[i] == ligne) return static_cast<int>(i);
    return -1;
}

void TStringList::Exchange(int i, int j)
{
    std::swap(Get(i), Get(j));
}

void TStringList::Sort()
{
    std::stable_sort(m_lignes.begin(), m_lignes.end());
}

std::string TStringList::Text() const
{
    size_t n = 0;
    for (const auto& l : m_lignes) n += l.size() + 2;
    std::string s;
    s.reserve(n);
    for (const auto& l : m_lignes) {
        s += l;
        s += "\r\n";
    }
    return s;
}

void TStringList::SetText(std::string_view texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    const size_t n = texte.size();
    size_t i = 0;
    while (i < n) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.emplace_back(texte.substr(debut, i - debut));
            if (c == '\r' && i + 1 < n && texte[i + 1] == '\n') ++i;
            debut = ++i;
        } else {
            ++i;
        }
    }
    if (debut < n) lignes.emplace_back(texte.substr(debut));
    m_lignes = std::move(lignes);
}

std::string TStringList::Octets(EncodageFichier enc) const
{
    if (enc != EncodageFichier::Windows1252) return Text();
    // Each line encoded straight into the file's bytes: no copy of the whole
    // text in between.
    size_t n = 0;
    for (const auto& l : m_lignes) n += l.size() + 2;
    std::string s;
    s.reserve(n);
    for (const auto& l : m_lignes) {
        AjouterCp1252(s, l);
        s += "\r\n";
    }
    return s;
}

std::string_view TexteDepuisOctets(std::string_view octets, EncodageFichier enc, std::string& tampon)
{
    if (enc == EncodageFichier::Windows1252) {
        tampon = Cp1252VersUtf8(octets);
        return tampon;
    }
    std::string_view corps = octets;
    if (corps.size() >= 3 && corps.substr(0, 3) == "\xEF\xBB\xBF") corps.remove_prefix(3);
    if (EstUtf8Valide(corps)) return corps;
    tampon = Cp1252VersUtf8(corps);
    return tampon;
}

void TStringList::DepuisOctets(std::string_view octets, EncodageFichier enc)
{
    std::string tampon;
    SetText(TexteDepuisOctets(octets, enc, tampon));
}

void TStringList::LoadFromFile(const std::string& chemin, EncodageFichier enc)
{
    const std::string octets = LireFichierEntier(chemin, TailleListeMax);
    DepuisOctets(octets, enc);
}

void TStringList::SaveToFile(const std::string& chemin, EncodageFichier enc) const
{
    EcrireFichierAtomique(chemin, Octets(enc));
}

int OuvrirFichierLecture(const std::string& chemin, uint64_t limite)
{
    // Opened without waiting: opening a pipe that no program writes to would
    // otherwise block until one does.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EFileError("Impossible d'ouvrir le fichier " + chemin);
    struct stat st {};
    std::string raison;
    if (::fstat(fd, &st) != 0) raison = RaisonErreurSysteme(errno);
    else if (S_ISDIR(st.st_mode)) raison = "c'est un dossier";
    else if (!S_ISREG(st.st_mode)) raison = "ce n'est pas un fichier ordinaire";
    else if (static_cast<uint64_t>(st.st_size) > limite) raison = "fichier trop grand";
    else if (const int drapeaux = ::fcntl(fd, F_GETFL); drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0)
        raison = RaisonErreurSysteme(errno);
    if (!raison.empty()) {
        ::close(fd);
        throw EFileError("Impossible d'ouvrir le fichier " + chemin + " : " + raison);
    }
    return fd;
}

namespace {

// Reads from fd (closed on the way out) until its end or more than `limite`
// bytes: a file that grows past the limit is refused rather than filling the
// memory, unless `couper` asks for its first `limite` bytes only.
std::string LireDescripteur(int fd, const std::string& chemin, size_t limite, bool couper)
{
    struct stat st {};
    std::string octets;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) octets.reserve(std::min(static_cast<size_t>(st.st_size), limite));
    char tampon[65536];
    while (!couper || octets.size() < limite) {
        const size_t voulu = couper ? std::min(sizeof tampon, limite - octets.size()) : sizeof tampon;
        const ssize_t r = ::read(fd, tampon, voulu);
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw EFileError("Erreur de lecture du fichier " + chemin);
        }
        if (r == 0) break;
        if (octets.size() + static_cast<size_t>(r) > limite) {
            ::close(fd);
            throw EFileError("Impossible d'ouvrir le fichier " + chemin + " : fichier trop grand");
        }
        octets.append(tampon, static_cast<size_t>(r));
    }
    ::close(fd);
    return octets;
}

} // namespace

std::string LireFichierEntier(const std::string& chemin, uint64_t limite)
{
    // Read to the end rather than trusting the size the system gives: some
    // files report none, and a file may change while it is read.
    return LireDescripteur(OuvrirFichierLecture(chemin, limite), chemin, size_t(limite), false);
}

std::string LireDebutFichier(const std::string& chemin, size_t n, uint64_t limite)
{
    return LireDescripteur(OuvrirFichierLecture(chemin, limite), chemin, n, true);
}

namespace {

// Creates a file of a name that was free: the six "X" that end Modele become
// letters until one is. The mode goes to the system with the creation, which
// applies the process's mask as to any new file (without touching the mask,
// which other threads may be reading). The descriptor, or -1 with errno.
int CreerFichierUnique(std::string& Modele, mode_t Mode)
{
    static std::atomic<uint64_t> compteur{0};
    static constexpr char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const size_t debut = Modele.size() - 6;
    const uint64_t graine = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
                            ^ (uint64_t(::getpid()) << 32);
    for (int essai = 0; essai < 256; ++essai) {
        // splitmix64: names far apart for neighbouring counts.
        uint64_t z = graine + (compteur.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        for (size_t i = 0; i < 6; ++i, z /= 62) Modele[debut + i] = lettres[z % 62];
        const int fd = ::open(Modele.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

TFichierAtomique::TFichierAtomique(const std::string& chemin, const std::string& modele,
                                   const TProtectionFichier& retenue)
{
    namespace fs = std::filesystem;
    // A document reached through a symbolic link is saved into the file the
    // link names: replacing the link itself would leave that file unchanged.
    const fs::path cible = FichierNomme(chemin);
    fs::path dossier = cible.parent_path();
    if (dossier.empty()) dossier = ".";
    // Every name made before the temporary file: nothing can fail once it
    // exists, which would leave it behind.
    const std::string base = "." + cible.filename().string();
    std::string nom = (dossier / (base + ".tmpXXXXXX")).string();
    std::string ecarte = (dossier / (base + ".ancXXXXXX")).string();
    std::string final = cible.string();
    struct stat ancienne {};
    const bool remplace = ::stat(final.c_str(), &ancienne) == 0 && !S_ISDIR(ancienne.st_mode);
    // A copy has its document's protection, not that of the older copy it
    // replaces (written before the document was made private), nor the
    // usual one; its set-id bits, which mean nothing on a document, stay off.
    struct stat document {};
    bool copie = !modele.empty() && ::stat(modele.c_str(), &document) == 0 && S_ISREG(document.st_mode);
    // The document gone from the disk: it, written again where no file
    // stands, or its copy takes what it had when its window read or last
    // wrote it, with the same care as a copy of a private document.
    if (!copie && retenue.connue && (!modele.empty() || !remplace)) {
        document = {};
        document.st_mode = mode_t(S_IFREG | (retenue.mode & 07777));
        document.st_uid = uid_t(retenue.proprietaire);
        document.st_gid = gid_t(retenue.groupe);
        copie = true;
    }
    if (copie) document.st_mode &= ~mode_t(S_ISUID | S_ISGID);
    const struct stat* protection = copie ? &document : remplace ? &ancienne : nullptr;
    // A copy is its owner's alone until it is in the document's group: a
    // file opened meanwhile would read whatever is written to it later.
    m_fd = CreerFichierUnique(nom, protection ? protection->st_mode & (copie ? 0700 : 0777) : 0666);
    if (m_fd < 0) {
        m_erreur = errno;
        return;
    }
    m_temporaire = std::move(nom);
    m_ecarte = std::move(ecarte);
    m_final = std::move(final);
    // The file replaced (or the document copied) gives its owner, group and
    // permissions: given now, they reach the disk with the first of its
    // bytes, so that no crash can leave the file in place with the temporary
    // file's. The owner first: giving it clears the set-id bits the
    // permissions then give back. A system that refuses (an owner that is
    // not us, a FAT stick) leaves what it gives.
    struct stat nouvelle {};
    if (protection && ::fstat(m_fd, &nouvelle) == 0) {
        const struct stat& p = *protection;
        if ((nouvelle.st_uid != p.st_uid || nouvelle.st_gid != p.st_gid)
            && ::fchown(m_fd, p.st_uid, p.st_gid) != 0 && nouvelle.st_gid != p.st_gid) {
            if (::fchown(m_fd, uid_t(-1), p.st_gid) != 0) {
                // A group we are not in: the folder's stays.
            }
        }
        mode_t mode = p.st_mode & 07777;
        // The group's rights are the document's group's: a copy left in
        // another group (one we are not in) gives that group none.
        if (copie && (::fstat(m_fd, &nouvelle) != 0 || nouvelle.st_gid != p.st_gid)) mode &= ~mode_t(S_IRWXG);
        if (::fchmod(m_fd, mode) != 0) {
            // A file system without permissions (FAT): the mount's stay.
        }
    }
}

TFichierAtomique::~TFichierAtomique() { Abandonner(); }

void TFichierAtomique::Ecrire(std::string_view octets)
{
    while (m_fd >= 0 && m_erreur == 0 && !octets.empty()) {
        const ssize_t r = ::write(m_fd, octets.data(), octets.size());
        if (r < 0) {
            if (errno != EINTR) m_erreur = errno;
            continue;
        }
        octets.remove_prefix(static_cast<size_t>(r));
        m_ecrits += r;
    }
}

void TFichierAtomique::CommencerDisque()
{
    if (m_fd < 0 || m_erreur != 0 || m_ecrits == m_commence) return;
    // Nothing waited for here: a failure of the disk is told by the wait.
    ::sync_file_range(m_fd, m_commence, m_ecrits - m_commence, SYNC_FILE_RANGE_WRITE);
    m_commence = m_ecrits;
}

void TFichierAtomique::AvancerDisque()
{
    if (m_fd < 0 || m_erreurDisque.load() != 0) return;
    if (::fdatasync(m_fd) != 0) {
        int aucune = 0;
        m_erreurDisque.compare_exchange_strong(aucune, errno);
    }
}

void TFichierAtomique::Synchroniser()
{
    AttendreDisque();
    Fermer();
}

void TFichierAtomique::AttendreDisque()
{
    if (m_erreur == 0) m_erreur = m_erreurDisque.load();
    if (m_fd >= 0 && m_erreur == 0 && ::fsync(m_fd) != 0) m_erreur = errno;
}

void TFichierAtomique::Fermer()
{
    if (m_fd < 0) return;
    if (::close(m_fd) != 0 && m_erreur == 0) m_erreur = errno;
    m_fd = -1;
}

void TFichierAtomique::SynchroniserTous(std::span<TFichierAtomique* const> fichiers)
{
    const auto n = std::count_if(fichiers.begin(), fichiers.end(), [](TFichierAtomique* f) { return f != nullptr; });
    // A single file waits here: a thread would only add its start.
    std::vector<std::thread> fils;
    for (TFichierAtomique* f : fichiers) {
        if (!f) continue;
        if (n < 2) {
            f->AttendreDisque();
            continue;
        }
        try {
            fils.emplace_back([f] { f->AttendreDisque(); });
        } catch (const std::exception&) {
            f->AttendreDisque(); // no thread (or no memory for one) to be had: this one waits
        }
    }
    for (std::thread& t : fils) t.join();
    for (TFichierAtomique* f : fichiers)
        if (f) f->Fermer();
}

namespace {

// A reference to the older copy at Chemin that keeps its pages alive past
// the rename, when it holds any, so that the system frees them elsewhere:
// freeing takes milliseconds for a file of a few megabytes, and up to a
// millisecond or two for one under a megabyte when the disk has just been
// asked to keep other files, which the caller need not wait for; -1 if not.
// A path reference opens nothing: a pipe or a device named there is neither
// waited for nor woken.
int RetenirCopie(const std::string& Chemin)
{
    const int fd = ::open(Chemin.c_str(), O_PATH | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return -1;
    struct stat st {};
    // Another name of the file would keep its pages anyway.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size > 0) return fd;
    ::close(fd);
    return -1;
}

// Drops the last reference to a replaced file, which frees its pages: on a
// thread of its own that nobody waits for (it touches nothing but that
// descriptor), or here when no thread can be had.
void LibererCopie(int Fd)
{
    if (Fd < 0) return;
    try {
        std::thread([Fd] { ::close(Fd); }).detach();
    } catch (const std::exception&) {
        ::close(Fd);
    }
}

} // namespace

namespace {

// The folder a rename changes, which the disk keeps only when the folder
// itself is synced.
std::string DossierDe(const std::string& Chemin)
{
    const std::string d = std::filesystem::path(Chemin).parent_path().string();
    return d.empty() ? "." : d;
}

// 0 when the folder's entries are on disk, else the system's error number.
int SynchroniserDossier(const std::string& Dossier)
{
    const int fd = ::open(Dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int erreur = 0;
    // A file system that keeps no folder apart (EINVAL) has nothing more to do.
    if (::fsync(fd) != 0 && errno != EINVAL) erreur = errno;
    ::close(fd);
    return erreur;
}

} // namespace

int TFichierAtomique::Poser(TPose& pose)
{
    struct stat st {};
    const bool existe = ::lstat(m_final.c_str(), &st) == 0;
    // A folder would be exchanged with the file as readily as a file.
    if (existe && S_ISDIR(st.st_mode)) return EISDIR;
    if (existe) {
        // Exchanged, the older copy keeps the temporary name until the whole
        // set is in place, and can take its own name back.
        if (::renameat2(AT_FDCWD, m_temporaire.c_str(), AT_FDCWD, m_final.c_str(), RENAME_EXCHANGE) == 0) {
            pose = TPose::Echange;
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOENT) return errno;
        // A file system that cannot exchange two names (FAT, where
        // manufacturing files often go): the older copy is moved aside under
        // a name of its own, from where it can come back. The name is taken
        // by an empty file first, which the move replaces, so that no file
        // of the user's is ever replaced by it.
        if (errno != ENOENT) {
            const int fd = CreerFichierUnique(m_ecarte, 0600);
            if (fd < 0) return errno;
            ::close(fd);
            if (std::rename(m_final.c_str(), m_ecarte.c_str()) != 0) {
                const int erreur = errno;
                std::remove(m_ecarte.c_str());
                return erreur;
            }
            if (std::rename(m_temporaire.c_str(), m_final.c_str()) != 0) {
                const int erreur = errno;
                if (std::rename(m_ecarte.c_str(), m_final.c_str()) != 0) m_ancienneEcartee = true;
                return erreur;
            }
            pose = TPose::Ecarte;
            return 0;
        }
    }
    if (std::rename(m_temporaire.c_str(), m_final.c_str()) != 0) return errno;
    pose = TPose::Nouveau;
    return 0;
}

void TFichierAtomique::Retirer(TPose pose)
{
    switch (pose) {
    case TPose::Echange:
        if (::renameat2(AT_FDCWD, m_temporaire.c_str(), AT_FDCWD, m_final.c_str(), RENAME_EXCHANGE) != 0) {
            // The older copy stays under the temporary name, which must then
            // not be removed.
            std::swap(m_ecarte, m_temporaire);
            m_temporaire.clear();
            m_ancienneEcartee = m_resteEnPlace = true;
        }
        break;
    case TPose::Ecarte:
        // The older copy takes its name back over the new file, which goes.
        if (std::rename(m_ecarte.c_str(), m_final.c_str()) != 0) m_ancienneEcartee = m_resteEnPlace = true;
        m_temporaire.clear();
        break;
    case TPose::Nouveau:
        if (std::rename(m_final.c_str(), m_temporaire.c_str()) != 0) {
            m_temporaire.clear();
            m_resteEnPlace = true;
        }
        break;
    case TPose::Rien:
        break;
    }
}

void TFichierAtomique::Terminer(TPose pose)
{
    // The older copy, now under another name, goes; its pages are freed
    // elsewhere.
    const std::string* ancienne =
        pose == TPose::Echange ? &m_temporaire : pose == TPose::Ecarte ? &m_ecarte : nullptr;
    if (ancienne) {
        const int copie = RetenirCopie(*ancienne);
        std::remove(ancienne->c_str());
        LibererCopie(copie);
    }
    m_temporaire.clear();
}

std::string TFichierAtomique::NonRepris(std::span<TFichierAtomique* const> fichiers)
{
    std::string texte;
    for (const TFichierAtomique* f : fichiers) {
        if (!f || !(f->m_resteEnPlace || f->m_ancienneEcartee)) continue;
        if (!texte.empty()) texte += "\n";
        texte += f->m_final;
        if (f->m_resteEnPlace) texte += f->m_ancienneEcartee ? " a été remplacé" : " a été écrit";
        else texte += " manque";
        if (f->m_ancienneEcartee) texte += " ; sa version précédente est conservée sous le nom " + f->m_ecarte;
    }
    return texte;
}

bool TFichierAtomique::Valider()
{
    TFichierAtomique* const soi = this;
    return ValiderTous({&soi, 1}) < 0;
}

int TFichierAtomique::ValiderTous(std::span<TFichierAtomique* const> fichiers)
{
    // All the files reach the disk before any replaces its older copy: a
    // failure to write or keep one is known before the first rename.
    SynchroniserTous(fichiers);
    int echec = -1;
    for (size_t i = 0; i < fichiers.size() && echec < 0; ++i)
        if (TFichierAtomique* f = fichiers[i]; f && (f->m_erreur != 0 || f->m_temporaire.empty())) {
            if (f->m_erreur == 0) f->m_erreur = EBADF; // never opened, or already put in place
            echec = int(i);
        }
    // Everything the renames and their undoing need is made before the
    // first: from there on nothing may fail but the system's calls.
    std::vector<TPose> poses(fichiers.size(), TPose::Rien);
    std::vector<std::string> dossiers;
    std::vector<size_t> dossierDe(fichiers.size(), 0);
    for (size_t i = 0; i < fichiers.size(); ++i)
        if (fichiers[i]) {
            std::string d = DossierDe(fichiers[i]->m_final);
            const auto p = std::find(dossiers.begin(), dossiers.end(), d);
            dossierDe[i] = size_t(p - dossiers.begin());
            if (p == dossiers.end()) dossiers.push_back(std::move(d));
        }
    for (size_t i = 0; i < fichiers.size() && echec < 0; ++i)
        if (TFichierAtomique* f = fichiers[i])
            if (const int erreur = f->Poser(poses[i]); erreur != 0) {
                f->m_erreur = erreur;
                echec = int(i);
            }
    for (size_t d = 0; d < dossiers.size() && echec < 0; ++d)
        if (const int erreur = SynchroniserDossier(dossiers[d]); erreur != 0)
            for (size_t i = 0; i < fichiers.size() && echec < 0; ++i)
                if (fichiers[i] && dossierDe[i] == d) {
                    fichiers[i]->m_erreur = erreur;
                    echec = int(i);
                }
    if (echec < 0) {
        for (size_t i = 0; i < fichiers.size(); ++i)
            if (fichiers[i]) fichiers[i]->Terminer(poses[i]);
        return -1;
    }
    bool remis = false;
    for (size_t i = fichiers.size(); i-- > 0;)
        if (poses[i] != TPose::Rien) {
            fichiers[i]->Retirer(poses[i]);
            remis = true;
        }
    if (remis)
        for (const std::string& d : dossiers) SynchroniserDossier(d);
    for (TFichierAtomique* f : fichiers)
        if (f) f->Abandonner();
    return echec;
}

void TFichierAtomique::Abandonner()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporaire.empty()) std::remove(m_temporaire.c_str());
    m_temporaire.clear();
}

void EcrireFichierAtomique(const std::string& chemin, std::string_view octets, const std::string& modele,
                           const TProtectionFichier& retenue)
{
    TFichierAtomique fichier(chemin, modele, retenue);
    fichier.Ecrire(octets);
    if (!fichier.Valider())
        throw EFileError("Impossible d'écrire le fichier " + chemin + " : " + RaisonErreurSysteme(fichier.Erreur()));
}

} // namespace platform
