/*
 * Builds the text of error messages: NUL bytes made visible, and errno values turned into French
 * reasons. Both functions work on their arguments alone and return a new string.
 */
#include "platform/Erreurs.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string NulVisible(const std::string& message)
{
    if (message.find('\0') == std::string::npos) return message;
    std::string s;
    // Each NUL grows by one character, so up to eight of them fit without another allocation.
    s.reserve(message.size() + 8);
    for (const char c : message) {
        if (c == '\0') s += "\\0";
        else s += c;
    }
    return s;
}

// The code comes by value, so a caller can pass errno directly and later calls that change errno
// do not alter the reason.
std::string RaisonErreurSysteme(int code)
{
    switch (code) {
    case EACCES: return "permission refusée";
    case EPERM: return "opération non permise";
    case ENOENT: return "fichier ou dossier introuvable";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EEXIST: return "le fichier existe déjà";
    case ENOTEMPTY: return "le dossier n'est pas vide";
    case EROFS: return "le disque est en lecture seule";
    case ENOSPC: return "le disque est plein";
    case EDQUOT: return "le quota du disque est dépassé";
    case EFBIG: return "fichier trop grand";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case ELOOP: return "trop de liens symboliques";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EBUSY:
    case ETXTBSY: return "fichier ou périphérique occupé";
    case EXDEV: return "déplacement impossible entre deux disques";
    case EIO: return "erreur d'entrée/sortie du disque";
    case ENOMEM: return "mémoire insuffisante";
    case EINVAL: return "argument invalide";
    // strerror may reuse its buffer at a later call, so its text is copied into the result at
    // once.
    default: return "erreur système " + std::to_string(code) + " (" + std::strerror(code) + ")";
    }
}

} // namespace platform
