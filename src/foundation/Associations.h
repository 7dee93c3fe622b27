#pragma once
// Associating a document extension with its program: the registry stand-in
// holds the open command under the extension's class, and the desktop learns it through a
// freedesktop application entry and a MIME type for the extension.
#include <string>

#include "platform/Registre.h"

// Writes a text value, creating the key; errors are swallowed.
void EcritRegistre(platform::RacineRegistre racine, const std::string& cle, const std::string& nom,
                   const std::string& valeur);

// ext without its dot. Registry: "." + ext -> ext + "_file"; ext + "_file\shell\open\command"
// -> exe + " \"%1\""; ext + "_file\DefaultIcon" -> exe. Desktop: the MIME type
// application/x-caopvdr-EXT for "*.ext" and the program's entry that opens it
// (the MIME and desktop databases are refreshed when their tools are installed).
void AssocierExtension(const std::string& ext, const std::string& exe);

// The program registered to open ext (a leading dot is dropped); empty when none.
std::string LireExtensionAssocie(const std::string& ext);

// Offers to associate ext with this program when it opens with another one (or none).
void VerifierExtensionAssocie(const std::string& ext);

// Where the desktop entry of an executable and the MIME type of an extension are written.
std::string FichierEntreeBureau(const std::string& exe);
// Where the program's icon is put beside its desktop entry.
std::string FichierIconeBureau(const std::string& exe);
std::string FichierTypeMime(const std::string& ext);
std::string TypeMime(const std::string& ext);
