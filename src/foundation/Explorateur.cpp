/*
 * Finds the command registered for ".htm" files and runs it with a link as its last argument. The
 * lookup takes two steps through Regkey: the extension gives a class name, and the class gives its
 * open command. NavigateurAssocie makes the same lookup without starting anything.
 */
#include "foundation/Explorateur.h"

#include "platform/Erreurs.h"
#include "platform/Processus.h"

using platform::RacineRegistre;

int32_t Regkey(RacineRegistre racine, const std::string& sousCle, std::string& valeur)
{
    std::string v;
    int32_t r = platform::LireValeurRegistre(racine, sousCle, {}, v);
    if (r == platform::ERROR_SUCCESS) {
        // The registry's buffer held 260 characters.
        if (v.size() > 260)
            v.resize(260);
        // Assigned only on success, so a failed read leaves the caller's value as it was.
        valeur = v;
    }
    return r;
}

bool NavigateurAssocie()
{
    std::string classe, commande;
    return Regkey(RacineRegistre::ClassesRoot, ".htm", classe) == platform::ERROR_SUCCESS &&
           Regkey(RacineRegistre::ClassesRoot, classe + "\\shell\\open\\command", commande) ==
               platform::ERROR_SUCCESS &&
           !platform::DecouperCommande(commande).empty();
}

void LancerExplorateur(const std::string& url) { LancerExplorateur(url, {}); }

void LancerExplorateur(const std::string& url, std::function<void()> echec)
{
    std::string classe, commande;
    if (Regkey(RacineRegistre::ClassesRoot, ".htm", classe) != platform::ERROR_SUCCESS)
        return;
    if (Regkey(RacineRegistre::ClassesRoot, classe + "\\shell\\open\\command", commande) !=
        platform::ERROR_SUCCESS)
        return;
    // The quoted form is searched first: cutting at a bare %1 inside quotes would leave an opening
    // quote unclosed. The placeholder and all that follows it go, so browser -url "%1" becomes
    // browser -url, and the link is added after the split.
    auto pos = commande.find("\"%1\"");
    if (pos == std::string::npos)
        pos = commande.find("%1");
    if (pos != std::string::npos)
        commande.erase(pos);
    // The link goes to the browser as one argument of its own: no shell reads it.
    std::vector<std::string> mots = platform::DecouperCommande(commande);
    if (mots.empty())
        throw platform::Exception("Explorateur non trouvé");
    const std::string programme = mots.front();
    mots.erase(mots.begin());
    mots.push_back(url);
    // Stays empty when no echec was given.
    std::function<void(int)> fin;
    if (echec)
        fin = [echec = std::move(echec)](int statut) {
            if (statut != 0)
                echec();
        };
    if (!platform::DemarrerProgramme(programme, mots, std::move(fin)))
        throw platform::Exception("Explorateur non trouvé");
}
