#pragma once
// The registry stand-in: a per-user INI store, $XDG_CONFIG_HOME/caopvdr/registre.ini.
// One section per key, named after its root and path ("HKEY_CLASSES_ROOT\.pv5");
// one line per value, the unnamed default value under the name "@". Key and value
// names compare without regard to case, as in the registry.
// The few system values the suite reads and that only the desktop knows (the
// browser's open command) answer from the desktop when the store lacks them.
#include <cstdint>
#include <string>

namespace platform {

enum class RacineRegistre { ClassesRoot, CurrentUser, LocalMachine };

// The registry's result codes that callers see.
inline constexpr int32_t ERROR_SUCCESS = 0;
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr int32_t ERROR_ACCESS_DENIED = 5;

// The store's file.
std::string FichierRegistre();

// Writes a text value (name empty: the default value), creating the key. False
// when the store cannot be written.
bool EcrireValeurRegistre(RacineRegistre racine, const std::string& cle, const std::string& nom,
                          const std::string& valeur);
// Reads a text value (name empty: the default value). ERROR_SUCCESS and the value,
// or ERROR_FILE_NOT_FOUND when the key or the value is absent.
int32_t LireValeurRegistre(RacineRegistre racine, const std::string& cle, const std::string& nom,
                           std::string& valeur);
bool CleRegistreExiste(RacineRegistre racine, const std::string& cle);

} // namespace platform
