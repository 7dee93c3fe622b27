#pragma once
// The toolkit's string list: an ordered list of text lines (UTF-8 in memory)
// that loads from and saves to a file.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class EncodageFichier {
    Windows1252, // documents and exports: Windows-1252, CRLF
    Utf8,        // the programs' own INI files: UTF-8, CRLF; reading also accepts Windows-1252
};

class TStringList {
public:
    TStringList() = default;
    virtual ~TStringList() = default;

    int Count() const { return static_cast<int>(m_lignes.size()); }
    bool Vide() const { return m_lignes.empty(); }

    // Range-checked access (ERangeError "Indice de liste hors limites (N)").
    const std::string& Get(int i) const;
    std::string& Get(int i);
    const std::string& operator[](int i) const { return Get(i); }
    std::string& operator[](int i) { return Get(i); }
    void Set(int i, std::string valeur) { Get(i) = std::move(valeur); }

    int Add(std::string ligne);
    void Insert(int i, std::string ligne);
    void Delete(int i);
    void Clear() { m_lignes.clear(); }
    void Reserve(size_t n) { m_lignes.reserve(n); }
    void AddStrings(const TStringList& autre);
    void Assign(const TStringList& autre) { m_lignes = autre.m_lignes; }
    // Exact-case search; -1 when absent.
    int IndexOf(std::string_view ligne) const;
    void Exchange(int i, int j);
    void Sort(); // byte order, stable

    // All lines joined, each followed by "\r\n" (the toolkit's Text).
    std::string Text() const;
    // Replaces the lines by the lines of a text (CRLF, LF or a lone CR end a line).
    void SetText(std::string_view texte);

    // Reads the whole file; the lines replace the current ones only on success.
    // Raises EFileError naming the file when it cannot be read.
    void LoadFromFile(const std::string& chemin, EncodageFichier enc = EncodageFichier::Windows1252);
    // Writes the whole list to a temporary file in the same folder, then renames
    // it over the target, so a failed save never destroys the previous file.
    // Raises EFileError naming the file when it cannot be written.
    void SaveToFile(const std::string& chemin, EncodageFichier enc = EncodageFichier::Windows1252) const;

    // The encoded bytes that SaveToFile writes.
    std::string Octets(EncodageFichier enc = EncodageFichier::Windows1252) const;
    // Replaces the lines by those of the encoded bytes.
    void DepuisOctets(std::string_view octets, EncodageFichier enc = EncodageFichier::Windows1252);

    const std::vector<std::string>& Lignes() const { return m_lignes; }
    std::vector<std::string>& Lignes() { return m_lignes; }

private:
    std::vector<std::string> m_lignes;
};

// Raises the list index error "Indice de liste hors limites (i)".
[[noreturn]] void IndiceHorsLimites(int i);

// The permissions, owner and group of a file, as a document window keeps
// those of the file it read or last wrote.
struct TProtectionFichier {
    bool connue = false;
    uint32_t mode = 0; // the permission bits (07777)
    uint32_t proprietaire = 0;
    uint32_t groupe = 0;

    bool operator==(const TProtectionFichier&) const = default;
};

// A file written piece by piece into a temporary file of its folder, which
// replaces the file only once complete and on disk (through a symbolic link,
// the file the link names): a failure, or an object let go before Valider,
// leaves the previous file as it was and no temporary file behind. The
// temporary file has the permissions, owner and group of the file it
// replaces (where the system lets them be given) from the start, so that
// whatever reaches the disk already has them; a new file has the usual ones.
// A copy of a document names the document as its modele: it takes the
// document's permissions, owner and group instead, new or replacing an older
// copy, so that a private document never gets a readable copy.
// A document deleted on disk while its window was open has no file left to
// give its protection: the window gives what it kept as retenue, which the
// document written where no file stands, or a copy of that document, takes
// as a copy takes its document's.
class TFichierAtomique {
public:
    explicit TFichierAtomique(const std::string& chemin, const std::string& modele = {},
                              const TProtectionFichier& retenue = {});
    ~TFichierAtomique();
    TFichierAtomique(const TFichierAtomique&) = delete;
    TFichierAtomique& operator=(const TFichierAtomique&) = delete;

    bool Ouvert() const { return m_fd >= 0; }
    void Ecrire(std::string_view octets);
    // Asks the disk to start on the bytes written since the last call,
    // without waiting for it.
    void CommencerDisque();
    // Waits for the bytes written so far to be on disk, so that the wait at
    // the end finds less left to do. It may run on another thread while
    // this one writes the file; a failure is kept and told by Valider.
    void AvancerDisque();
    // Waits for the bytes to be on disk and closes the temporary file, so
    // that several files can reach the disk before any replaces its copy.
    void Synchroniser();
    // Synchroniser for several files, their waits for the disk overlapping
    // (each on a thread of its own: the disk takes the files together).
    static void SynchroniserTous(std::span<TFichierAtomique* const> fichiers);
    // Puts the file in place; false on failure, told by Erreur. The older
    // copy is freed by the system on another thread, after the return.
    bool Valider();
    // Puts several files in place as one: either every one replaces its
    // older copy, or, when one cannot (its bytes not all written or kept by
    // the disk, a folder holding its name, a rename refused), no older copy
    // is replaced, those already replaced taking theirs back, and every
    // temporary file is removed. An older copy is exchanged with the new
    // file, or, on a file system that cannot exchange two names (FAT), moved
    // aside under a name of its own until the whole set is in place. The
    // index of the file that failed (its Erreur tells why), -1 when all are
    // in place. Null entries are skipped. Either way the folders are
    // synced: a rename is on disk when this returns.
    static int ValiderTous(std::span<TFichierAtomique* const> fichiers);
    // After ValiderTous failed: what the system did not let it undo (the
    // stick pulled out half-way), one French line a file, empty when every
    // older copy is back under its name and no new file stayed.
    static std::string NonRepris(std::span<TFichierAtomique* const> fichiers);
    // The system's error number of the first failure, 0 if none.
    int Erreur() const { return m_erreur; }

private:
    // What putting a file in place did, so that it can be undone.
    enum class TPose { Rien, Echange, Ecarte, Nouveau };
    void AttendreDisque();
    void Fermer();
    void Abandonner();
    int Poser(TPose& pose);
    void Retirer(TPose pose);
    void Terminer(TPose pose);

    std::string m_temporaire, m_final;
    // Where an older copy goes aside when the file system cannot exchange
    // names: a model ending in "XXXXXX" until it is used.
    std::string m_ecarte;
    int m_fd = -1;
    int m_erreur = 0;
    // What a failed set could not undo: the new file stayed in place, the
    // older copy stays under m_ecarte.
    bool m_resteEnPlace = false, m_ancienneEcartee = false;
    // The failure AvancerDisque met: the system tells a failure of the disk
    // to one wait only, and the wait at the end would not hear it again.
    std::atomic<int> m_erreurDisque{0};
    int64_t m_commence = 0, m_ecrits = 0;
};

// Writes bytes to a file through a temporary file in the same folder and a rename.
// Raises EFileError naming the file on failure; the previous file is then untouched.
// A copy of a document names it as modele, a document window gives the
// protection it kept as retenue (see TFichierAtomique).
void EcrireFichierAtomique(const std::string& chemin, std::string_view octets, const std::string& modele = {},
                           const TProtectionFichier& retenue = {});
// The largest file read whole: a larger one is refused rather than filling
// the memory (no document, setting file or picture comes near it).
inline constexpr uint64_t TailleFichierMax = uint64_t{1} << 30;
// The largest document read (layout, footprint, schematic, template, symbol).
// Its text is kept with a view of each line, so a file of the shortest lines
// costs some twelve times its size, and a byte above 0x7F three in the text:
// a larger file is refused before it is read. A board of 16,000 parts takes
// 15 MB.
inline constexpr uint64_t TailleDocumentMax = uint64_t{48} << 20;
// The largest file read into a list of strings, a line each, or of records
// (imports, settings): an empty line costs the size of a string.
inline constexpr uint64_t TailleListeMax = uint64_t{16} << 20;
// Opens a file for reading and gives its descriptor, which the caller closes.
// Only a regular file of at most limite bytes is opened: a folder, a device
// or a pipe named where a file is expected would block the program or never
// end. Raises EFileError naming the file otherwise.
int OuvrirFichierLecture(const std::string& chemin, uint64_t limite = TailleFichierMax);
// Reads a whole file; raises EFileError naming the file on failure, and for
// what OuvrirFichierLecture refuses or a file that grows past limite.
std::string LireFichierEntier(const std::string& chemin, uint64_t limite = TailleFichierMax);
// The first n bytes of a file (all of it when it is shorter), without reading
// the rest; raises EFileError as LireFichierEntier, a file over limite
// included.
std::string LireDebutFichier(const std::string& chemin, size_t n, uint64_t limite = TailleFichierMax);
// The UTF-8 text of encoded bytes, as TStringList::DepuisOctets reads them: a
// view of octets when they need no decoding, else of tampon, which then
// holds them decoded.
std::string_view TexteDepuisOctets(std::string_view octets, EncodageFichier enc, std::string& tampon);

} // namespace platform
