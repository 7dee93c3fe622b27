#include "editing/OutilsCadre.h"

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
    std::error_code ec;
    TFenetreAide* aide = std::filesystem::exists(fichier, ec) ? FenetreAide() : nullptr;
    if (aide)
        aide->OuvrirLienExterne = OuvrirPageWeb;
    if (!aide || !aide->Afficher(fichier, sujet))
        platform::MessageAvertissement("Le fichier d'aide:\n" + fichier + "\nest introuvable.");
}

void InstallerAideProgramme(const std::string& titre)
{
    DefinirOuvreurAide([titre](const std::string& sujet) { OuvrirFichierAide(FichierAide(titre), sujet); });
    InstallerToucheAide();
}

void MenuAPropos(QWidget* owner, const std::string& titre)
{
    TDlgInfo dlg(owner, VersionProgramme, titre);
    dlg.exec();
}

void OuvrirPageWeb(const std::string& url)
{
    // Without a browser the request would vanish: say so.
    if (!NavigateurAssocie()) {
        platform::MessageAvertissement("Aucun navigateur ne peut être lancé pour ouvrir :\n" + url +
                                       "\n\nInstallez xdg-utils (xdg-open) et choisissez un navigateur "
                                       "par défaut.");
        return;
    }
    try {
        LancerExplorateur(url);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement(std::string(e.what()) + "\n" + url);
    }
}

void OuvrirLienMail(const std::string& adresse)
{
    const std::string lien = "mailto:" + adresse;
    if (!platform::DemarrerProgramme("xdg-open", {lien}))
        platform::MessageAvertissement("Impossible d'ouvrir le lien: " + lien);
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
    return titre.substr(0, 1) + minuscules.substr(std::min<size_t>(1, minuscules.size()));
}

bool LancerProgrammeFrere(const std::string& titre)
{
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
