/*
 * Keeps registry-style values in an ini file of the suite's configuration folder. Root and key
 * together form the section name and the value name is the entry, so reads, writes and existence
 * tests must all go through Section to meet the same data. Reads that find nothing in the file
 * fall back on a few answers made up from the desktop.
 */
#include "platform/Registre.h"

#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"
#include "platform/Processus.h"

namespace platform {

namespace {

const char* NomRacine(RacineRegistre r)
{
    switch (r) {
    case RacineRegistre::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RacineRegistre::CurrentUser: return "HKEY_CURRENT_USER";
    case RacineRegistre::LocalMachine: return "HKEY_LOCAL_MACHINE";
    }
    return "HKEY_CLASSES_ROOT";
}

// Outer backslashes are dropped so that "\Software\X\" and "Software\X" under CurrentUser share
// one section, "HKEY_CURRENT_USER\Software\X".
std::string Section(RacineRegistre racine, std::string cle)
{
    while (!cle.empty() && cle.front() == '\\')
        cle.erase(cle.begin());
    while (!cle.empty() && cle.back() == '\\')
        cle.pop_back();
    return std::string(NomRacine(racine)) + "\\" + cle;
}

// An empty name means the key's default value, which needs a visible entry name in the file.
std::string NomValeur(const std::string& nom)
{
    return nom.empty() ? std::string("@") : nom;
}

// The browser association that Windows keeps and the desktop answers here:
// ".htm" opens through xdg-open when the desktop has it.
bool ValeurDuBureau(RacineRegistre racine, const std::string& cle, const std::string& nom,
                    std::string& valeur)
{
    // Only default values under ClassesRoot are answered; valeur stays untouched whenever the
    // result is false.
    if (racine != RacineRegistre::ClassesRoot || !nom.empty())
        return false;
    if (EgalSansCasse(cle, ".htm")) {
        valeur = "htmlfile";
        return true;
    }
    if (EgalSansCasse(cle, "htmlfile\\shell\\open\\command")) {
        std::string xdg = TrouverProgramme("xdg-open");
        if (xdg.empty())
            return false;
        // Both parts are quoted so that blanks in either do not split the command; %1 marks the
        // place of the document.
        valeur = "\"" + xdg + "\" \"%1\"";
        return true;
    }
    return false;
}

} // namespace

std::string FichierRegistre()
{
    return DossierConfigSuite() + "registre.ini";
}

bool EcrireValeurRegistre(RacineRegistre racine, const std::string& cle, const std::string& nom,
                          const std::string& valeur)
{
    try {
        TIniFile ini(FichierRegistre());
        ini.WriteString(Section(racine, cle), NomValeur(nom), valeur);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

int32_t LireValeurRegistre(RacineRegistre racine, const std::string& cle, const std::string& nom,
                           std::string& valeur)
{
    try {
        TMemIniFile ini(FichierRegistre());
        std::string section = Section(racine, cle);
        // A stored value comes first, so writing ".htm" overrides the desktop's answer.
        if (ini.ValueExists(section, NomValeur(nom))) {
            valeur = ini.ReadString(section, NomValeur(nom), {});
            return ERROR_SUCCESS;
        }
    } catch (const Exception&) {
        return ERROR_ACCESS_DENIED;
    }
    return ValeurDuBureau(racine, cle, nom, valeur) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// Looks in the file alone: a key that only the desktop answers can be read yet does not exist
// here.
bool CleRegistreExiste(RacineRegistre racine, const std::string& cle)
{
    try {
        TMemIniFile ini(FichierRegistre());
        return ini.SectionExists(Section(racine, cle));
    } catch (const Exception&) {
        return false;
    }
}

} // namespace platform
