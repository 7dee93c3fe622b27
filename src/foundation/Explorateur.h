#pragma once
// Opening a web (or mail) link in the user's browser: the command associated
// with ".htm" files, the link as its argument.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Registre.h"

// Reads the default value of a key into valeur: 0, or the registry's error code.
int32_t Regkey(platform::RacineRegistre racine, const std::string& sousCle, std::string& valeur);

// Starts the browser on url. Raises platform::Exception "Explorateur non trouvé"
// when the browser cannot be started; does nothing when no browser is associated.
void LancerExplorateur(const std::string& url);
// The same, and echec is called when the started command ends in failure (a
// non-zero exit status: xdg-open found nothing to open the link with). It
// runs on the thread that waits for the command, not the caller's.
void LancerExplorateur(const std::string& url, std::function<void()> echec);

// Whether a browser command is associated with ".htm" files (the class and
// its open command both present).
bool NavigateurAssocie();
