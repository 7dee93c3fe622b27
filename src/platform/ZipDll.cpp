/*
 * Builds or trims a zip archive in memory and puts it on disk only once the whole run has
 * succeeded. ZipDllExec loads the old bytes, opens them with libzip and hands the archive to
 * Ajouter or Supprimer. Adding first expands the specs through Collecte, so that the totals can be
 * announced before the first file. One Etat follows the run: Appeler raises its cancel flag, and
 * the loops and libzip's callbacks read it. Real compression takes place in zip_close, after which
 * PoserArchive writes the result.
 */
#include "platform/ZipDll.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fnmatch.h>
#include <set>
#include <system_error>
#include <zip.h>

#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

struct Element {
    fs::path chemin;
    std::string entree; // name in the archive ("/" separators, folders end with "/")
    bool dossier = false;
    uint64_t taille = 0;
};

bool Joker(const std::string& nom)
{
    return nom.find_first_of("*?") != std::string::npos;
}

bool Cache(const fs::path& p)
{
    std::string nom = p.filename().string();
    return !nom.empty() && nom[0] == '.';
}

// Expands the caller's specs into a list of elements with unique entry names. It keeps a reference
// to the parameters, which must outlive it.
class Collecte {
public:
    Collecte(const TZipParams& p, fs::path base) : m_p(p), m_base(std::move(base)) {}

    void Spec(const std::string& spec)
    {
        fs::path s(spec);
        if (s.is_relative())
            s = m_base / s;
        const std::string motif = s.filename().string();
        std::error_code ec;
        if (Joker(motif)) {
            ParMotif(s.parent_path(), motif);
        } else if (fs::is_directory(s, ec)) {
            // A folder named outright is taken even when hidden, as the hidden test applies only
            // to what a walk or a pattern finds. Without Recurse its content stays out.
            AjouterDossier(s);
            if (m_p.Recurse)
                Parcourir(s, {});
        } else if (fs::is_regular_file(s, ec)) {
            Ajouter(s, false);
        }
    }

    std::vector<Element> elements;

private:
    void ParMotif(const fs::path& dossier, const std::string& motif)
    {
        std::error_code ec;
        if (!m_p.Recurse) {
            // With the error_code overloads, a folder that cannot be opened gives an empty loop
            // instead of an exception.
            for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
                if (Correspond(it->path(), motif) && it->is_regular_file(ec))
                    Ajouter(it->path(), false);
            }
            return;
        }
        Parcourir(dossier, motif);
    }

    // Everything under dossier (every file when motif is empty), in name order.
    void Parcourir(const fs::path& dossier, const std::string& motif)
    {
        std::error_code ec;
        // Sorting through a set makes the order independent of the file system's. It also closes
        // the folder before going down, so a deep tree does not pile up open folders.
        std::set<fs::path> enfants;
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
            enfants.insert(it->path());
        for (const auto& e : enfants) {
            // Skipping a hidden folder here leaves out its whole subtree.
            if (Cache(e) && !m_p.SystemFiles)
                continue;
            std::error_code ec2;
            if (fs::is_symlink(e, ec2) && fs::is_directory(e, ec2))
                continue; // a link back up would never end
            if (fs::is_directory(e, ec2)) {
                // With a pattern, folders are walked whatever their name and get no entry of their
                // own; only the files are matched.
                if (motif.empty())
                    AjouterDossier(e);
                Parcourir(e, motif);
            } else if (fs::is_regular_file(e, ec2) && (motif.empty() || Correspond(e, motif))) {
                Ajouter(e, false);
            }
        }
    }

    // Without FNM_PERIOD, * also matches a leading dot, hence the separate test for hidden names.
    // The match is case-sensitive.
    bool Correspond(const fs::path& p, const std::string& motif) const
    {
        if (Cache(p) && !m_p.SystemFiles)
            return false;
        return fnmatch(motif.c_str(), p.filename().c_str(), 0) == 0;
    }

    // Leaves out only the folder's own entry; the files found inside it are still collected.
    void AjouterDossier(const fs::path& p)
    {
        if (!m_p.NoDirEntries && !m_p.JunkDir)
            Ajouter(p, true);
    }

    void Ajouter(const fs::path& p, bool dossier)
    {
        Element e;
        e.chemin = p;
        e.dossier = dossier;
        if (m_p.JunkDir) {
            e.entree = p.filename().string();
        } else {
            // With base /home/a, /home/a/docs/x.txt becomes docs/x.txt. /srv/y.txt would give
            // ../../srv/y.txt, so it falls back to its path without the root, srv/y.txt.
            fs::path rel = p.lexically_relative(m_base);
            if (rel.empty() || *rel.begin() == "..")
                rel = p.relative_path();
            e.entree = rel.generic_string();
        }
        if (dossier)
            e.entree += "/";
        // The first element to claim a name keeps it. Overlapping specs thus add a file once, and
        // with JunkDir the second of two files with the same name is dropped.
        if (e.entree.empty() || e.entree == "/" || !m_noms.insert(e.entree).second)
            return;
        std::error_code ec;
        e.taille = dossier ? 0 : fs::file_size(p, ec);
        elements.push_back(std::move(e));
    }

    const TZipParams& m_p;
    fs::path m_base;
    std::set<std::string> m_noms;
};

// State of one run: total is the number of bytes announced, faits those already reported, and
// annule stays true once set.
struct Etat {
    TZipParams* p = nullptr;
    uint64_t total = 0;
    uint64_t faits = 0;
    bool annule = false;
};

// Single way out to the caller's function. Without one it returns 0 and the run goes on; an answer
// of -1 sets annule, which the callers test afterwards.
int32_t Appeler(Etat& e, int32_t action, int64_t taille, const std::string& msg = {},
                int32_t erreur = 0, TZCallBackStruct* sortie = nullptr)
{
    if (!e.p->ZCallbackFunc)
        return 0;
    TZCallBackStruct cb;
    cb.Caller = e.p->Caller;
    cb.Version = e.p->Version;
    cb.ActionCode = action;
    cb.Size = taille;
    cb.Msg = msg;
    cb.ErrorCode = erreur;
    int32_t r = e.p->ZCallbackFunc(cb);
    // Copied after the call, because the caller writes its answer, such as a password, into the
    // same record.
    if (sortie)
        *sortie = cb;
    if (r == -1)
        e.annule = true;
    return r;
}

void Progression(zip_t*, double fraction, void* etat)
{
    auto& e = *static_cast<Etat*>(etat);
    if (e.annule)
        return;
    uint64_t cible = static_cast<uint64_t>(fraction * static_cast<double>(e.total));
    if (cible > e.faits) {
        int64_t pas = static_cast<int64_t>(cible - e.faits);
        e.faits = cible;
        Appeler(e, ZipActionProgression, pas);
    }
}

// Polled by libzip during zip_close; a non-zero answer makes zip_close fail, and the archive is
// then discarded.
int Annuler(zip_t*, void* etat)
{
    return static_cast<Etat*>(etat)->annule ? 1 : 0;
}

std::string TexteErreur(zip_t* za)
{
    return zip_strerror(za);
}

// Returns the number of elements handled, 0 when there is nothing to do or the caller cancels, and
// -1 with p.Erreur set on failure. ZipDllExec discards the archive for 0 and -1 alike.
int32_t Ajouter(zip_t* za, TZipParams& p, Etat& etat, const fs::path& base)
{
    Collecte c(p, base);
    for (const auto& f : p.FileData)
        c.Spec(f.FileSpec);

    // Files whose entry is as new as them are left alone with Update or Freshen.
    std::vector<const Element*> retenus;
    for (const auto& e : c.elements) {
        zip_int64_t idx = zip_name_locate(za, e.entree.c_str(), 0);
        // Tested before Update, so Freshen wins when both are set and new names are left out.
        if (p.Freshen && idx < 0)
            continue;
        if ((p.Update || p.Freshen) && idx >= 0 && !e.dossier) {
            zip_stat_t st;
            std::error_code ec;
            auto t = fs::last_write_time(e.chemin, ec);
            // When either time cannot be read, the file is taken and its entry replaced. An odd
            // time is stored rounded down: a file at 101 has an entry at 100, and 101 <= 100 + 1
            // leaves it alone, while 102 replaces it.
            if (!ec && zip_stat_index(za, idx, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
                auto secondes = std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::file_clock::to_sys(t).time_since_epoch()).count();
                // DOS times count in steps of two seconds.
                if (secondes <= static_cast<long long>(st.mtime) + 1)
                    continue;
            }
        }
        // These pointers aim into c.elements, which must not grow from here on.
        retenus.push_back(&e);
    }
    if (retenus.empty())
        return 0;

    for (const auto* e : retenus)
        etat.total += e->taille;
    Appeler(etat, ZipActionNombreFichiers, static_cast<int64_t>(retenus.size()));
    Appeler(etat, ZipActionTotalOctets, static_cast<int64_t>(etat.total));

    // A local copy, so a password obtained from the caller serves the following files without
    // changing p.
    std::string motDePasse = p.ZipPassword;
    int32_t nombre = 0;
    for (const auto* e : retenus) {
        if (etat.annule)
            return 0;
        Appeler(etat, ZipActionDebutFichier, 0, e->entree);
        if (etat.annule)
            return 0;
        zip_int64_t idx;
        if (e->dossier) {
            // A folder already in the archive keeps its entry, yet still counts as handled.
            idx = zip_name_locate(za, e->entree.c_str(), 0);
            if (idx < 0)
                idx = zip_dir_add(za, e->entree.c_str(), ZIP_FL_ENC_GUESS);
        } else {
            zip_source_t* src = zip_source_file(za, e->chemin.c_str(), 0, -1);
            if (!src) {
                p.Erreur = "Impossible de lire " + e->chemin.string() + " : " + TexteErreur(za);
                return -1;
            }
            idx = zip_file_add(za, e->entree.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
            if (idx < 0) {
                // libzip owns the source only once zip_file_add succeeds; after a failure it must
                // be freed here.
                zip_source_free(src);
            } else {
                // Level 12 is brought down to 9, the highest deflate level; 0 or less stores the
                // file as it is.
                zip_set_file_compression(za, idx, p.Level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                         static_cast<zip_uint32_t>(p.Level > 0 ? std::min(p.Level, 9) : 0));
                if (p.Encrypt) {
                    if (motDePasse.empty()) {
                        TZCallBackStruct reponse;
                        Appeler(etat, ZipActionMotDePasse, 1, e->entree, 0, &reponse);
                        if (reponse.ErrorCode == 1)
                            motDePasse = reponse.Msg;
                    }
                    if (!motDePasse.empty())
                        zip_file_set_encryption(za, idx, ZIP_EM_TRAD_PKWARE, motDePasse.c_str());
                }
            }
        }
        if (idx < 0) {
            p.Erreur = "Impossible d'ajouter " + e->entree + " : " + TexteErreur(za);
            return -1;
        }
        ++nombre;
        // Sent once the entry is queued. Its bytes are read and compressed later, in zip_close,
        // which is when the progress reports come.
        Appeler(etat, ZipActionFichierFait, 0, e->entree);
    }
    return nombre;
}

int32_t Supprimer(zip_t* za, TZipParams& p, Etat& etat)
{
    int32_t nombre = 0;
    zip_int64_t n = zip_get_num_entries(za, 0);
    // zip_delete only marks an entry, so indexes and n stay valid while the loop moves forward.
    for (zip_int64_t i = 0; i < n && !etat.annule; ++i) {
        const char* nom = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        if (!nom)
            continue;
        for (const auto& f : p.FileData) {
            // The whole entry name is matched, and with no flags * crosses "/": "*.txt" also
            // deletes docs/a.txt.
            if (fnmatch(f.FileSpec.c_str(), nom, 0) == 0) {
                Appeler(etat, ZipActionDebutFichier, 0, nom);
                if (zip_delete(za, static_cast<zip_uint64_t>(i)) == 0) {
                    ++nombre;
                    Appeler(etat, ZipActionFichierFait, 0, nom);
                }
                // An entry matched by several specs is deleted and counted once.
                break;
            }
        }
    }
    return nombre;
}

// What the in-memory archive holds once libzip has written it; false when
// it could not be read back.
bool LireSource(zip_source_t* source, std::string& octets)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    octets.resize(size_t(st.size));
    if (st.size == 0) return true;
    if (zip_source_open(source) != 0) return false;
    zip_uint64_t lus = 0;
    // A read may return fewer bytes than asked for, hence the loop; stopping short of the
    // announced size makes the result false.
    while (lus < st.size) {
        const zip_int64_t n = zip_source_read(source, octets.data() + lus, st.size - lus);
        if (n <= 0) break;
        lus += zip_uint64_t(n);
    }
    zip_source_close(source);
    return lus == st.size;
}

// Puts the archive libzip wrote in memory in place through the atomic writer,
// as every file the suite writes: it keeps the owner, group and permissions
// of the archive it replaces (which its maker gave those of the document it
// carries) from its first byte on. libzip's own writing would give its
// temporary file the process's group, and leave it behind when the program
// is killed. An archive left with no entry goes, as libzip would remove it.
bool PoserArchive(zip_source_t* source, TZipParams& p)
{
    std::string octets;
    if (!LireSource(source, octets)) {
        p.Erreur = "Impossible d'écrire " + p.ZipFilename + " : " + zip_error_strerror(zip_source_error(source));
        return false;
    }
    if (octets.empty()) {
        std::error_code ec;
        fs::remove(p.ZipFilename, ec);
        return true;
    }
    TFichierAtomique fichier(p.ZipFilename);
    fichier.Ecrire(octets);
    if (fichier.Valider()) return true;
    p.Erreur = "Impossible d'écrire " + p.ZipFilename + " : " + RaisonErreurSysteme(fichier.Erreur());
    return false;
}

} // namespace

int32_t ZipDllExec(TZipParams& p)
{
    p.Erreur.clear();
    std::error_code ec;
    fs::path base = fs::current_path(ec);
    // A DossierBase that is not a folder is ignored in favour of the current folder.
    if (!p.DossierBase.empty() && fs::is_directory(p.DossierBase, ec))
        base = p.DossierBase;

    // The archive is read and rewritten in memory (see PoserArchive).
    std::string ancienne;
    if (fs::exists(p.ZipFilename, ec)) {
        try {
            ancienne = LireFichierEntier(p.ZipFilename);
        } catch (const Exception& e) {
            p.Erreur = e.what();
            return 0;
        }
    }
    zip_error_t err;
    zip_error_init(&err);
    // The 0 means libzip neither copies nor frees these bytes: ancienne must live until the
    // archive is closed or discarded. When there was no file it is empty, and ZIP_CREATE starts a
    // new archive.
    zip_source_t* source = zip_source_buffer_create(ancienne.data(), ancienne.size(), 0, &err);
    zip_t* za = source ? zip_open_from_source(source, ZIP_CREATE, &err) : nullptr;
    if (!za) {
        p.Erreur = "Impossible d'ouvrir " + p.ZipFilename + " : " + zip_error_strerror(&err);
        zip_error_fini(&err);
        // A failed open leaves the source to the caller.
        if (source) zip_source_free(source);
        return 0;
    }
    zip_error_fini(&err);
    // Kept past the archive's closing, which leaves the new bytes in it.
    zip_source_keep(source);
    // Releases the extra reference on every return; the archive gives up its own when closed or
    // discarded.
    struct TLiberer {
        zip_source_t* s;
        ~TLiberer() { zip_source_free(s); }
    } liberer{source};
    Etat etat;
    etat.p = &p;
    int32_t nombre = p.DeleteEntries ? Supprimer(za, p, etat) : Ajouter(za, p, etat, base);
    if (nombre <= 0 || etat.annule) {
        // Nothing changes on disk: libzip would even remove an archive left empty.
        zip_discard(za);
        Appeler(etat, ZipActionFinLot, 0);
        return 0;
    }
    // The format holds the comment's length in 16 bits, so anything past 65535 bytes is cut. An
    // empty FileComment leaves the existing comment alone.
    if (!p.FileComment.empty())
        zip_set_archive_comment(za, p.FileComment.data(), static_cast<zip_uint16_t>(std::min<size_t>(p.FileComment.size(), 65535)));
    zip_register_progress_callback_with_state(za, 0.01, Progression, nullptr, &etat);
    zip_register_cancel_callback_with_state(za, Annuler, nullptr, &etat);
    // On success za is freed and must not be touched again. On failure it is still valid, so its
    // error text is read before the discard. A cancelled run sets no error.
    if (zip_close(za) != 0) {
        if (!etat.annule)
            p.Erreur = "Impossible d'écrire " + p.ZipFilename + " : " + TexteErreur(za);
        zip_discard(za);
        nombre = 0;
    } else if (!PoserArchive(source, p)) {
        nombre = 0;
    }
    // The archive is already settled here, so a -1 answered to this call no longer changes the
    // result.
    Appeler(etat, ZipActionFinLot, 0);
    return nombre;
}

} // namespace platform
