#pragma once
// The per-user folders that stand in for the Windows folder, the registry's
// home and the system's temporary folder. Each follows the freedesktop
// variables, so that tests (and users) can move them with the environment.
// Every folder returned ends with "/".
#include <string>

namespace platform {

// Name of the suite's own folders under the user's configuration, data and
// runtime folders, and of its document folder in the home.
inline constexpr const char* NomDossierSuite = "caopvdr";

// $HOME (or the password database's home when HOME is unset).
std::string DossierPersonnel();
// $XDG_CONFIG_HOME, else $HOME/.config/.
std::string DossierConfigUtilisateur();
// $XDG_DATA_HOME, else $HOME/.local/share/.
std::string DossierDonneesUtilisateur();
// $TMPDIR when it names a folder, else /tmp/.
std::string DossierTemporaire();

// The suite's per-user settings folder (stands in for the Windows folder and
// the folder beside the executables): $XDG_CONFIG_HOME/caopvdr/, created when missing.
std::string DossierConfigSuite();
// The folder of the suite's locks and sockets: $XDG_RUNTIME_DIR/caopvdr/, or
// /tmp/caopvdr-UID/ when the session has no runtime folder; created private.
std::string DossierExecutionSuite();

// Creates a folder and its parents; true when it exists afterwards.
bool CreerDossiers(const std::string& dossier);
// Whether the path names an existing folder.
bool DossierExiste(const std::string& dossier);
// Whether a file can be created in that existing folder, found by creating
// (and removing) one: permissions alone do not tell for root or a read-only
// mount.
bool DossierInscriptible(const std::string& dossier);
// Appends "/" when missing (the empty text stays empty).
std::string AvecSeparateurFinal(std::string dossier);
// The file a path names: through a symbolic link (or a chain of them) the
// file at its end, so that what is written as the document or beside it
// goes where that file stands; any other path as it is.
std::string FichierNomme(const std::string& chemin);

} // namespace platform
