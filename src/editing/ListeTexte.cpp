/*
 * Writes a list of lines to a UTF-8 text file and turns a failed save into a warning.
 */
#include "editing/ListeTexte.h"

#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

bool EcrireListeTexte(const std::vector<std::string>& lignes, const std::string& chemin, const std::string& echec)
{
    platform::TStringList l;
    l.Lignes() = lignes;
    try {
        l.SaveToFile(chemin, platform::EncodageFichier::Utf8);
    } catch (const platform::Exception& e) {
        // Joined without a separator, so echec must bring its own.
        platform::MessageAvertissement(echec + e.what());
        return false;
    }
    return true;
}
