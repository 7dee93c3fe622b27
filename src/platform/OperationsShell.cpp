/*
 * Copies, moves, renames or deletes files and folders, asking and reporting through message boxes.
 * OperationFichiersShell builds one Operation per call, which first turns the source list into
 * paths found on disk, then treats them one after another. Questions pass through Demander and
 * failures through Erreur; each leaves a flag that stays set, and Resultat makes the caller's
 * answer from the two. File system calls take an error_code, so a refusal by the system becomes a
 * message rather than an exception.
 */
#include "platform/OperationsShell.h"

#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"

#include <filesystem>
#include <fnmatch.h>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Quotes the last component only: /home/a/b.txt gives « b.txt », so the messages do not tell the
// folder.
std::string Guillemets(const fs::path& p)
{
    return "« " + p.filename().string() + " »";
}

// Holds the state of a single operation. The flags are never reset, so a second operation needs a
// new object.
class Operation {
public:
    Operation(const TOptionsShell& o, const std::string& titre) : m_o(o), m_titre(titre) {}

    // Yes/No (or Yes/No/Cancel) question of the shell; Yes when confirmations are off.
    ReponseMessage Demander(const std::string& texte, BoutonsMessage boutons)
    {
        if (m_o.sansConfirmation)
            return ReponseMessage::Oui;
        auto r = BoiteMessage().Afficher(m_titre, texte, IconeMessage::Confirmation, boutons);
        // Any answer but Yes marks the operation as interrupted, even a No after which the other
        // sources are still treated.
        if (r != ReponseMessage::Oui)
            m_interrompu = true;
        return r;
    }

    // Shown even when confirmations are off. It only records the failure: the caller decides
    // whether to stop or go on with the next source.
    void Erreur(const std::string& texte)
    {
        m_erreur = true;
        BoiteMessage().Afficher(m_titre, texte, IconeMessage::Erreur, BoutonsMessage::Ok);
    }

    // The sources, wildcards expanded (in name order), each once.
    std::vector<fs::path> Sources(const std::vector<std::string>& sources, const char* verbe)
    {
        std::vector<fs::path> r;
        std::set<fs::path> vus;
        auto ajouter = [&](const fs::path& p) {
            if (vus.insert(p).second)
                r.push_back(p);
        };
        for (const auto& s : sources) {
            if (s.empty())
                continue;
            std::error_code ec;
            // "dossier/" names the folder itself: without its final separator
            // the folder would be taken for its content.
            fs::path p = fs::absolute(s, ec).lexically_normal();
            // The root has no relative path and is kept as it is; taking its parent would change
            // nothing.
            if (!p.has_filename() && p.has_relative_path())
                p = p.parent_path();
            std::string motif = p.filename().string();
            if (motif.find_first_of("*?") == std::string::npos) {
                // symlink_status looks at the link itself, so a link whose target is gone still
                // counts as a source.
                if (fs::exists(fs::symlink_status(p, ec)))
                    ajouter(p);
                else
                    Erreur(std::string("Impossible de ") + verbe + " " + Guillemets(p) +
                           " : le fichier est introuvable.");
                continue;
            }
            // A directory is walked in no defined order; the set sorts the matches of this pattern
            // before they join the list.
            std::set<fs::path> trouves;
            // Only the last component may hold wildcards. A folder that cannot be read ends the
            // walk, and a pattern without a match adds nothing and raises no message.
            for (fs::directory_iterator it(p.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
                // A separate code, so that an entry whose type cannot be read does not end the
                // walk through ec.
                std::error_code ec2;
                if (m_o.fichiersSeuls && it->is_directory(ec2))
                    continue;
                // FNM_PERIOD keeps hidden files out of "*": .profil is matched by ".*" but not by
                // "*".
                if (fnmatch(motif.c_str(), it->path().filename().c_str(), FNM_PERIOD) == 0)
                    trouves.insert(it->path());
            }
            for (const auto& t : trouves)
                ajouter(t);
        }
        return r;
    }

    // True when the folder exists at the end, missing parents included. A refusal gives false
    // without an error, since Demander has already marked the interruption.
    bool CreerDossier(const fs::path& dossier)
    {
        std::error_code ec;
        if (fs::is_directory(dossier, ec))
            return true;
        if (!m_o.sansConfirmationDossier &&
            Demander("Le dossier " + Guillemets(dossier) + " n'existe pas.\n\nVoulez-vous le créer ?",
                     BoutonsMessage::OuiNon) != ReponseMessage::Oui)
            return false;
        fs::create_directories(dossier, ec);
        if (ec) {
            Erreur("Impossible de créer le dossier " + Guillemets(dossier) + " : " + RaisonErreurSysteme(ec.value()));
            return false;
        }
        return true;
    }

    // A free name for a copy beside an existing one: "Copie de x", "Copie (2) de x"...
    static fs::path NomLibre(const fs::path& cible)
    {
        std::error_code ec;
        const std::string nom = cible.filename().string();
        for (int i = 1;; ++i) {
            std::string essai = i == 1 ? "Copie de " + nom : "Copie (" + std::to_string(i) + ") de " + nom;
            fs::path p = cible.parent_path() / essai;
            if (!fs::exists(fs::symlink_status(p, ec)))
                return p;
        }
    }

    // Copies or moves one source to its target, asking as the shell does.
    // False stops the whole operation (Cancel).
    bool Transferer(const fs::path& source, fs::path cible, bool deplacer)
    {
        const char* verbe = deplacer ? "déplacer" : "copier";
        std::error_code ec;
        // Compares the files themselves and not their names, so a target reached through a link or
        // another spelling is recognised. A target that does not exist yet falls through to the
        // next tests.
        if (fs::equivalent(source, cible, ec) && !ec) {
            if (deplacer || !m_o.renommerSiCollision) {
                Erreur(std::string("Impossible de ") + verbe + " " + Guillemets(source) +
                       " : la source et la destination sont le même fichier.");
                return true;
            }
            cible = NomLibre(cible);
        } else if (fs::exists(fs::symlink_status(cible, ec))) {
            if (m_o.renommerSiCollision) {
                cible = NomLibre(cible);
            } else {
                auto r = Demander("Ce dossier contient déjà un fichier nommé " + Guillemets(cible) +
                                      ".\n\nVoulez-vous remplacer le fichier existant ?",
                                  BoutonsMessage::OuiNonAnnuler);
                if (r == ReponseMessage::Annuler)
                    return false;
                // No skips this source alone: true lets the caller go on with the next one.
                if (r == ReponseMessage::Non)
                    return true;
            }
        }
        const bool dossier = fs::is_directory(source, ec);
        if (dossier) {
            std::string s = source.lexically_normal().string(), c = cible.lexically_normal().string();
            // Copying a folder into itself would make the walk meet what it is creating. The
            // separator is tested because a common prefix is not enough: /a/b into /a/b/c is
            // refused, /a/b into /a/bc is accepted.
            if (c.size() > s.size() && c.compare(0, s.size(), s) == 0 && c[s.size()] == '/') {
                Erreur(std::string("Impossible de ") + verbe + " " + Guillemets(source) +
                       " : le dossier de destination est un sous-dossier du dossier source.");
                return true;
            }
        }
        // A file never replaces a folder, nor a folder a file, even after a Yes to the
        // replacement.
        if (fs::is_directory(cible, ec) != dossier && fs::exists(fs::symlink_status(cible, ec))) {
            Erreur(std::string("Impossible de ") + verbe + " " + Guillemets(source) + " : " +
                   Guillemets(cible) + (dossier ? " est un fichier." : " est un dossier."));
            return true;
        }
        // The probes above may have left an error for a missing target; from here ec tells the
        // outcome of the transfer alone.
        ec.clear();
        if (deplacer) {
            // A file replaces its target in one step; a folder onto an existing
            // folder is merged into it, as the shell does.
            if (!dossier || !fs::exists(cible, ec))
                fs::rename(source, cible, ec);
            else
                ec = std::make_error_code(std::errc::cross_device_link);
            // Rename cannot cross file systems, and the merge above borrows the same code to come
            // here. The source is removed only after a complete copy, so a failure midway leaves
            // it whole.
            if (ec == std::errc::cross_device_link) {
                ec.clear();
                Copier(source, cible, ec);
                if (!ec)
                    fs::remove_all(source, ec);
            }
        } else {
            Copier(source, cible, ec);
        }
        if (ec)
            Erreur(std::string("Impossible de ") + verbe + " " + Guillemets(source) + " : " +
                   RaisonErreurSysteme(ec.value()));
        return true;
    }

    // A file goes through a temporary file renamed over its target, so a failed
    // copy never leaves a half-written target; folders are copied file by file.
    static void Copier(const fs::path& source, const fs::path& cible, std::error_code& ec)
    {
        // Tested before the folder case, because is_directory follows links: a link to a folder is
        // copied as a link, not as its content. The old target goes first since copy_symlink does
        // not overwrite.
        if (fs::is_symlink(source, ec)) {
            std::error_code ec2;
            fs::remove(cible, ec2);
            fs::copy_symlink(source, cible, ec);
            return;
        }
        if (fs::is_directory(source, ec)) {
            fs::create_directories(cible, ec);
            if (ec)
                return;
            // Existing entries of the target that the source lacks are kept, which makes the
            // merge. The first failure ends the walk at every level, leaving what was already
            // copied.
            for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
                Copier(it->path(), cible / it->path().filename(), ec);
                if (ec)
                    return;
            }
            return;
        }
        // The temporary file sits beside the target, hence on the same file system, where the
        // rename replaces the target in one step.
        fs::path temp = cible;
        temp += ".copie-en-cours";
        fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::rename(temp, cible, ec);
        if (ec) {
            // The clean-up has its own code, so that ec still carries the reason of the failed
            // copy.
            std::error_code ec2;
            fs::remove(temp, ec2);
        }
    }

    void CopierOuDeplacer(const std::vector<std::string>& listes, const std::string& destination, bool deplacer)
    {
        auto sources = Sources(listes, deplacer ? "déplacer" : "copier");
        // One missing source cancels the whole transfer before anything is touched; its message
        // was already shown by Sources.
        if (sources.empty() || m_erreur)
            return;
        if (destination.empty()) {
            Erreur(std::string("Impossible de ") + (deplacer ? "déplacer" : "copier") + " : aucune destination.");
            return;
        }
        std::error_code ec;
        fs::path dest = fs::absolute(destination, ec);
        // Several sources need a folder. With /d/x absent, one source a.txt is written as the file
        // /d/x, while a.txt and b.txt make /d/x a folder that receives both.
        const bool dansDossier = fs::is_directory(dest, ec) || sources.size() > 1;
        if (dansDossier) {
            if (!CreerDossier(dest))
                return;
        } else if (!CreerDossier(dest.parent_path())) {
            return;
        }
        for (const auto& s : sources) {
            fs::path cible = dansDossier ? dest / s.filename() : dest;
            if (!Transferer(s, cible, deplacer))
                return;
        }
    }

    void Renommer(const std::vector<std::string>& listes, const std::string& destination)
    {
        auto sources = Sources(listes, "renommer");
        if (sources.empty() || m_erreur)
            return;
        std::error_code ec;
        fs::path dest = fs::absolute(destination, ec);
        if (destination.empty() || sources.size() != 1) {
            Erreur("Impossible de renommer : une seule source et un nouveau nom sont attendus.");
            return;
        }
        // A target that is the source itself passes, as when only the case of a name changes on a
        // file system that ignores case.
        if (fs::exists(fs::symlink_status(dest, ec)) && !fs::equivalent(sources[0], dest, ec)) {
            Erreur("Impossible de renommer " + Guillemets(sources[0]) + " : un fichier nommé " +
                   Guillemets(dest) + " existe déjà.");
            return;
        }
        ec.clear();
        fs::rename(sources[0], dest, ec);
        if (ec)
            Erreur("Impossible de renommer " + Guillemets(sources[0]) + " : " + RaisonErreurSysteme(ec.value()));
    }

    // Unlike a transfer, a missing source does not stop the others from being deleted, and neither
    // does a failed deletion.
    void Supprimer(const std::vector<std::string>& listes)
    {
        auto sources = Sources(listes, "supprimer");
        if (sources.empty())
            return;
        std::string question;
        if (m_o.annulable) {
            question = sources.size() == 1
                           ? "Voulez-vous vraiment envoyer " + Guillemets(sources[0]) + " dans la Corbeille ?"
                           : "Voulez-vous vraiment envoyer ces " + std::to_string(sources.size()) +
                                 " éléments dans la Corbeille ?";
        } else {
            question = sources.size() == 1
                           ? "Voulez-vous vraiment supprimer " + Guillemets(sources[0]) + " ?"
                           : "Voulez-vous vraiment supprimer ces " + std::to_string(sources.size()) +
                                 " éléments ?";
        }
        if (Demander(question, BoutonsMessage::OuiNon) != ReponseMessage::Oui)
            return;
        for (const auto& s : sources) {
            std::error_code ec;
            // remove_all deletes a link and not what it points to. When the Corbeille refuses, ec
            // stays clear and the message ends without a reason.
            bool ok = m_o.annulable ? MettreALaCorbeille(s.string()) : (fs::remove_all(s, ec), !ec);
            if (!ok)
                Erreur("Impossible de supprimer " + Guillemets(s) +
                       (ec ? " : " + RaisonErreurSysteme(ec.value()) : std::string(".")));
        }
    }

    // Success needs both flags clear; the interruption is also given apart, so the caller can tell
    // a refusal from a failure.
    TResultatShell Resultat() const { return {!m_erreur && !m_interrompu, m_interrompu}; }

private:
    // Held by reference: the caller's options must outlive the object, which they do as it lives
    // only within OperationFichiersShell.
    const TOptionsShell& m_o;
    std::string m_titre;
    bool m_erreur = false;
    bool m_interrompu = false;
};

} // namespace

TResultatShell OperationFichiersShell(OperationShell operation, const std::vector<std::string>& sources,
                                      const std::string& destination, const TOptionsShell& options,
                                      const std::string& titre)
{
    Operation op(options, titre);
    switch (operation) {
    case OperationShell::Copie: op.CopierOuDeplacer(sources, destination, false); break;
    case OperationShell::Deplacement: op.CopierOuDeplacer(sources, destination, true); break;
    case OperationShell::Renommage: op.Renommer(sources, destination); break;
    case OperationShell::Suppression: op.Supprimer(sources); break;
    }
    return op.Resultat();
}

} // namespace platform
