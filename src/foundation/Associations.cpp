/*
 * Ties a document extension to a program twice: in the registry classes, and on the desktop
 * through a MIME type file and a desktop entry in the user's data folder. VerifierExtensionAssocie
 * reads the registered command back, compares it with the running executable and asks before
 * AssocierExtension writes anything. The registry values go first, then the MIME type, then the
 * entry with its icon, and last the refresh of the databases, which are built from those files.
 * The MIME file and the entry take the type's name from the same function, so they agree on it.
 */
#include "foundation/Associations.h"
#include "foundation/IconesProgrammes.h"

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/ProgrammeCourant.h"
#include "platform/Processus.h"
#include "platform/StringList.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using platform::RacineRegistre;

namespace {

// Added after the executable when the open command is written and looked for when it is read back:
// both sides need the same text, leading space included.
const char* const Placeholder = " \"%1\"";

// Drops one dot at most, so ".cps" and "cps" both give "cps".
std::string SansPoint(const std::string& ext)
{
    return !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext;
}

// The extension as it may appear in a MIME type and a file name.
std::string ExtensionSure(const std::string& ext)
{
    std::string r;
    for (char c : platform::MinusculesTexte(SansPoint(ext))) {
        // Other characters are dropped, not replaced: "c p/s" gives "cps". An extension made only
        // of such characters ends up empty, which AssocierExtension tests before it touches the
        // desktop.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+')
            r += c;
    }
    return r;
}

std::string NomProgramme(const std::string& exe)
{
    std::string nom = fs::path(exe).stem().string();
    // Only an unaccented first letter is raised: "/opt/riroreraz" gives "Riroreraz", and a name
    // starting with a digit stays as it is.
    if (!nom.empty() && nom[0] >= 'a' && nom[0] <= 'z')
        nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
    return nom;
}

// One pass over the source text, so the "&" of an entity just added is not escaped again.
std::string EchapperXml(const std::string& texte)
{
    std::string r;
    for (char c : texte) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// The program as one quoted argument of an Exec line (desktop entry rules:
// quoting first, then the string escape of backslashes).
std::string ArgumentExec(const std::string& exe)
{
    // First pass: the quotes, and a backslash before each character that keeps a meaning inside
    // them.
    std::string q = "\"";
    for (char c : exe) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            q += '\\';
        q += c;
    }
    q += '"';
    std::string r;
    // Second pass, over the quoted text: a "$" of the path, already preceded by one backslash,
    // leaves with two, and a backslash of the path leaves as four. A "%" is doubled because a
    // single one starts a field code, and a line break would cut the Exec line in two.
    for (char c : q) {
        if (c == '\\')
            r += "\\\\";
        else if (c == '%')
            r += "%%";
        else if (c == '\n' || c == '\r')
            r += ' ';
        else
            r += c;
    }
    return r;
}

void EcrireTypeMime(const std::string& ext, const std::string& exe)
{
    // The program's name comes from a file name and may hold XML characters, hence the escape; the
    // extension is already reduced to characters XML leaves alone.
    const std::string texte =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" + TypeMime(ext) + "\">\n"
        "    <comment>Document " + EchapperXml(NomProgramme(exe)) + " (." + ExtensionSure(ext) + ")</comment>\n"
        "    <glob pattern=\"*." + ExtensionSure(ext) + "\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    const std::string fichier = FichierTypeMime(ext);
    platform::CreerDossiers(fs::path(fichier).parent_path().string());
    platform::EcrireFichierAtomique(fichier, texte);
}

// The entry keeps the types it already opens: a program may own several extensions.
void EcrireEntreeBureau(const std::string& ext, const std::string& exe)
{
    const std::string fichier = FichierEntreeBureau(exe);
    std::string types;
    std::error_code ec;
    if (fs::exists(fichier, ec)) {
        platform::TStringList ancien;
        ancien.LoadFromFile(fichier, platform::EncodageFichier::Utf8);
        for (const auto& ligne : ancien.Lignes()) {
            // 9 is the length of "MimeType=". Should several lines start this way, the last one
            // counts.
            if (ligne.rfind("MimeType=", 0) == 0)
                types = ligne.substr(9);
        }
    }
    const std::string type = TypeMime(ext);
    // The semicolon is part of the search: without it the type of "cps" would be found inside that
    // of "cps2" and never added. Associating the same extension again adds nothing.
    if (types.find(type + ";") == std::string::npos)
        types += type + ";";
    // The program's own icon goes with its entry, so that its documents and
    // menus show it on the desktop too.
    std::string icone;
    // A program without an icon of its own gets an entry with no Icon line.
    if (const std::string svg = IconeSvgProgramme(fs::path(exe).stem().string()); !svg.empty()) {
        const std::string fichierIcone = FichierIconeBureau(exe);
        platform::CreerDossiers(fs::path(fichierIcone).parent_path().string());
        platform::EcrireFichierAtomique(fichierIcone, svg);
        icone = "Icon=" + fichierIcone + "\n";
    }
    // The entry is rewritten whole: of an older one only the types survive. The %f, where the
    // desktop puts the document, is joined after the escape so that its "%" stays single.
    const std::string texte = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + NomProgramme(exe) + "\n"
                              "Exec=" + ArgumentExec(exe) + " %f\n" + icone +
                              "Terminal=false\n"
                              "MimeType=" + types + "\n";
    platform::CreerDossiers(fs::path(fichier).parent_path().string());
    platform::EcrireFichierAtomique(fichier, texte);
}

// Each tool runs only when it is installed, and its result is not looked at: the files are already
// written by then.
void MettreAJourBasesBureau()
{
    const std::string donnees = platform::DossierDonneesUtilisateur();
    if (!platform::TrouverProgramme("update-mime-database").empty())
        platform::ExecuterProgramme("update-mime-database", {donnees + "mime"});
    if (!platform::TrouverProgramme("update-desktop-database").empty())
        platform::ExecuterProgramme("update-desktop-database", {donnees + "applications"});
}

} // namespace

std::string TypeMime(const std::string& ext)
{
    return std::string("application/x-") + platform::NomDossierSuite + "-" + ExtensionSure(ext);
}

// Built from the file name alone, in lower case: two executables of the same name in different
// folders share one entry, and the last association sets its Exec line.
std::string FichierEntreeBureau(const std::string& exe)
{
    return platform::DossierDonneesUtilisateur() + "applications/" + platform::NomDossierSuite + "-" +
           platform::MinusculesTexte(fs::path(exe).stem().string()) + ".desktop";
}

std::string FichierIconeBureau(const std::string& exe)
{
    return platform::DossierDonneesUtilisateur() + "icons/hicolor/scalable/apps/" + platform::NomDossierSuite + "-" +
           platform::MinusculesTexte(fs::path(exe).stem().string()) + ".svg";
}

std::string FichierTypeMime(const std::string& ext)
{
    return platform::DossierDonneesUtilisateur() + "mime/packages/" + platform::NomDossierSuite + "-" +
           ExtensionSure(ext) + ".xml";
}

void EcritRegistre(RacineRegistre racine, const std::string& cle, const std::string& nom,
                   const std::string& valeur)
{
    platform::EcrireValeurRegistre(racine, cle, nom, valeur);
}

void AssocierExtension(const std::string& ext, const std::string& exe)
{
    EcritRegistre(RacineRegistre::ClassesRoot, "." + ext, {}, ext + "_file");
    EcritRegistre(RacineRegistre::ClassesRoot, ext + "_file\\shell\\open\\command", {}, exe + Placeholder);
    EcritRegistre(RacineRegistre::ClassesRoot, ext + "_file\\DefaultIcon", {}, exe);
    // With nothing left of the extension, neither a type name nor a file pattern can be formed.
    // The registry values above are written all the same.
    if (ExtensionSure(ext).empty())
        return;
    try {
        EcrireTypeMime(ext, exe);
        EcrireEntreeBureau(ext, exe);
    } catch (const platform::Exception&) {
        // Like a registry error: the association is simply not made.
        return;
    }
    MettreAJourBasesBureau();
}

std::string LireExtensionAssocie(const std::string& ext)
{
    std::string commande;
    if (platform::LireValeurRegistre(RacineRegistre::ClassesRoot, SansPoint(ext) + "_file\\shell\\open\\command",
                                     {}, commande) != platform::ERROR_SUCCESS)
        return {};
    auto pos = commande.find(Placeholder);
    // Takes away the five characters of the placeholder and up to 45 after them, leaving the bare
    // executable path to compare. A command without the placeholder is returned as it stands.
    if (pos != std::string::npos)
        commande.erase(pos, 50);
    return commande;
}

void VerifierExtensionAssocie(const std::string& ext)
{
    const std::string e = SansPoint(ext);
    const std::string exe = platform::CheminExecutable();
    // Paths keep their case here: another case is another file.
    if (LireExtensionAssocie(e) == exe)
        return;
    const std::string question = "L'extension de fichier " + platform::MajusculesTexte(e) +
                                 " n'est pas associée à ce logiciel\n(" + exe + ")\n\n"
                                 "Voulez associer cette extension à ce logiciel ?";
    // Any other answer changes nothing and is not remembered: the question comes back at the next
    // call as long as the registered program differs.
    if (platform::BoiteMessage().Afficher({}, question, platform::IconeMessage::Information,
                                          platform::BoutonsMessage::OuiNon) == platform::ReponseMessage::Oui)
        AssocierExtension(e, exe);
}
