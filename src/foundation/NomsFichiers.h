#pragma once
// Small functions on file names shared by the four programs, and the document
// named on the command line.
//
// Stored paths may come from Windows: every helper here takes both "/" and "\"
// as folder separators. Paths typed or chosen here keep their case;
// TrouverFichierSansCasse finds a stored path whose case no longer matches.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/HachageCle.h"

// The toolkit's path parts.
// Extension with its dot (".pv5"), or empty; only the last name is looked at.
std::string ExtractFileExt(const std::string& chemin);
// The name after the last separator.
std::string ExtractFileName(const std::string& chemin);
// The folder part, up to and including the last separator (empty without one).
std::string ExtractFilePath(const std::string& chemin);

// The path without its extension (only the final one: a folder a.pv5 stays).
std::string EffacerExtension(const std::string& chemin);
// The file name alone, without folder or extension.
std::string EffacerPathExtension(const std::string& chemin);
// A name (not a path): not empty and none of  " * / : < > ? \ |
bool NomFichierValide(const std::string& nom);
// Paths of more than 50 characters become "first folder...\file name", for captions.
std::string FileNameCourt(const std::string& chemin);

// True when the file exists; otherwise warns "Le fichier: PATH / est introuvable."
// through the warning hook and gives false.
bool FichierExiste(const std::string& chemin);
// The same warning alone, for a file looked for elsewhere than at `chemin`.
void SignalerFichierIntrouvable(const std::string& chemin);
// The programs install their warning box here; tests install a recorder.
// Without a hook, the warning goes to the standard error stream.
void DefinirAvertisseurFichiers(std::function<void(const std::string& message)> avertir);

// The folders that a series of look-ups without regard to case has listed,
// each listed once and its names indexed: a reading that looks for thousands
// of missing names in one folder does not list it once a name. Only for a
// span in which the folders are taken not to change.
class TDossiersListes {
public:
    // The name in the folder equal to nom without regard to case, the first
    // in byte order; empty when there is none.
    std::string Entree(const std::string& dossier, const std::string& nom);

private:
    using TNoms = std::unordered_map<std::string, std::string, platform::HachageCle, std::equal_to<>>;
    // By folder, each name in upper case to the first name that gives it.
    std::unordered_map<std::string, TNoms, platform::HachageCle, std::equal_to<>> m_dossiers;
};

// An existing file for a stored path: the path itself when it exists, else the
// same path looked up component by component without regard to case (either
// separator accepted), through the folders already listed when given. Empty
// when no such file exists.
std::string TrouverFichierSansCasse(const std::string& chemin, TDossiersListes* dossiers = nullptr);

// The program's command-line parameters (without the program itself), given
// by main before anything asks for the command-line document.
void DefinirParametres(int argc, const char* const argv[]);
void DefinirParametres(std::vector<std::string> parametres);
// The first parameter holding `recherche` (exact case) is the path; true when
// that file exists. The shell passes the document as one parameter, so the
// whole parameter is the path, blanks included.
bool ExtraireParametre(std::string& chemin, const std::string& recherche);
// ExtraireParametre succeeds and the path's extension, in lower case, is `ext`
// (given in lower case with its dot: ".pv5").
bool Parametre(std::string& chemin, const std::string& ext);
// Called when the command line gave the program no document to open although
// it names something (a missing file, a folder, a file of another kind, one
// ending in ".PV5" in capitals since the search is case-sensitive): says why,
// as the program's own opens do, for the first parameter that is not an
// option (starting with "-"): FichierExiste's
// warning for what is no file, "Format de fichier inconnu" for a file of
// another kind. Nothing when the command line names nothing.
void AvertirParametreNonOuvert();
