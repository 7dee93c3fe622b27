/*
 * Carries out the Tools menu commands common to the frames: CommandeOutilsCommune turns a menu tag
 * into a call that opens the help window, the about box, the browser or the mail program. The help
 * file and a sibling's executable are both found by joining the program folder and the title in
 * lower case, so a title must match its file's name. Failures to open or start something end in a
 * warning box. Those learned only after a program has started pass through AvertirDansLInterface,
 * which queues the box for the interface's thread.
 */
#include "editing/OutilsCadre.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>

#include "foundation/Explorateur.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Version.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/Processus.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/FenetreAide.h"
#include "primitives/widgets/dialinfo.h"

std::string FichierAide(const std::string& titre)
{
    return platform::DossierProgramme() + platform::MinusculesTexte(titre) + ".html";
}

void OuvrirFichierAide(const std::string& fichier, const std::string& sujet)
{
    // The error_code form of exists does not throw on a file system error but returns false, so an
    // unreadable path ends in the same warning as an absent file. The warning also covers a null
    // help window and a refusal by Afficher.
    std::error_code ec;
    TFenetreAide* aide = std::filesystem::exists(fichier, ec) ? FenetreAide() : nullptr;
    if (aide)
        aide->OuvrirLienExterne = OuvrirPageWeb;
    if (!aide || !aide->Afficher(fichier, sujet))
        platform::MessageAvertissement("Le fichier d'aide:\n" + fichier + "\nest introuvable.");
}

void InstallerAideProgramme(const std::string& titre)
{
    // The title is captured by value because the opener runs long after this call has returned.
    DefinirOuvreurAide([titre](const std::string& sujet) { OuvrirFichierAide(FichierAide(titre), sujet); });
    InstallerToucheAide();
}

void MenuAPropos(QWidget* owner, const std::string& titre)
{
    TDlgInfo dlg(owner, VersionProgramme, titre);
    dlg.exec();
}

namespace {

// What the thread waiting for a link's opener reports is said in the
// interface's thread, once the events in hand are done.
std::function<void()> AvertirDansLInterface(std::string texte)
{
    // The text moves into the returned function, which may run once the caller's strings are gone.
    // With no application object left, the message is dropped.
    return [texte = std::move(texte)] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [texte] { platform::MessageAvertissement(texte); }, Qt::QueuedConnection);
    };
}

} // namespace

void OuvrirPageWeb(const std::string& url)
{
    // Without a browser the request would vanish: say so.
    if (!NavigateurAssocie()) {
        platform::MessageAvertissement("Aucun navigateur ne peut être lancé pour ouvrir :\n" + url +
                                       "\n\nInstallez xdg-utils (xdg-open) et choisissez un navigateur "
                                       "par défaut.");
        return;
    }
    // Shared by two failures: an opener that starts and then reports an error, and one whose start
    // throws.
    const std::string echec = "Explorateur non trouvé\n" + url;
    try {
        // xdg-open starts even when nothing on the desktop opens web links:
        // only its exit status tells.
        LancerExplorateur(url, AvertirDansLInterface(echec));
    } catch (const platform::Exception&) {
        platform::MessageAvertissement(echec);
    }
}

void OuvrirLienMail(const std::string& adresse)
{
    const std::string lien = "mailto:" + adresse;
    const std::string echec = "Impossible d'ouvrir le lien: " + lien;
    auto avertir = AvertirDansLInterface(echec + "\nAucun logiciel de courrier ne l'a pris en charge : choisissez un "
                                                 "client de messagerie par défaut dans les préférences du bureau.");
    // A false return means xdg-open did not start; a non-zero exit status means it started but the
    // link was not opened. Each case has its own message.
    if (!platform::DemarrerProgramme("xdg-open", {lien}, [avertir](int statut) {
            if (statut != 0)
                avertir();
        }))
        platform::MessageAvertissement(echec);
}

namespace {

std::string CheminProgrammeFrere(const std::string& titre)
{
    return platform::DossierProgramme() + platform::MinusculesTexte(titre);
}

} // namespace

bool ProgrammeFrerePresent(const std::string& titre)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(CheminProgrammeFrere(titre), ec);
}

std::string NomProgrammeFrere(const std::string& titre)
{
    const std::string minuscules = platform::MinusculesTexte(titre);
    // "RIRORERAZ" gives "R" + "iroreraz". The min matters for an empty title, where substr(1)
    // would throw.
    return titre.substr(0, 1) + minuscules.substr(std::min<size_t>(1, minuscules.size()));
}

bool LancerProgrammeFrere(const std::string& titre)
{
    // A sibling already running counts as success, so true does not mean that a process was
    // started here.
    if (PrgEnExecution(titre, true))
        return true;
    const std::string chemin = CheminProgrammeFrere(titre);
    if (!platform::DemarrerProgramme(chemin, {})) {
        platform::MessageAvertissement(chemin + ": Exécution impossible");
        return false;
    }
    return true;
}

bool CommandeOutilsCommune(QWidget* owner, const std::string& titre, int tag)
{
    // True says that the tag was recognised, not that the command succeeded: a link that fails to
    // open still returns true after its warning.
    switch (tag) {
    case 5100: OuvrirFichierAide(FichierAide(titre), ""); return true;
    case 5200: MenuAPropos(owner, titre); return true;
    case 5300: OuvrirPageWeb("https://www.varnosti.example/"); return true;
    case 5400: OuvrirPageWeb("https://www.varnosti.example/" + platform::MinusculesTexte(titre)); return true;
    case 5500: OuvrirLienMail("contact@varnosti.example"); return true;
    case 5600: OuvrirLienMail("auteur@varnosti.example"); return true;
    default: return false;
    }
}
