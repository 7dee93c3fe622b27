#include "foundation/EditeurExterne.h"

#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "platform/Processus.h"

void EditerFichier(const std::string& programme, const std::string& fichier)
{
    if (!FichierExiste(fichier))
        return; // it has said so
    // A relative name that starts with "-" would be read by the editor as one
    // of its options: "./" keeps it a file name.
    const std::string argument = fichier.starts_with('-') ? "./" + fichier : fichier;
    switch (platform::LancerLigneCommande(programme, {argument})) {
    case platform::ResultatLancement::Demarre:
        return;
    case platform::ResultatLancement::Vide:
        platform::MessageAvertissement("Aucun éditeur de texte n'est indiqué : renseignez l'éditeur dans les "
                                       "options du programme pour ouvrir\n" + fichier);
        return;
    case platform::ResultatLancement::Malformee:
        platform::MessageAvertissement("Erreur d'éxécution : " + programme + " " + fichier +
                                       "\nUn guillemet de la commande de l'éditeur n'est pas fermé.");
        return;
    case platform::ResultatLancement::Echec:
        platform::MessageAvertissement("Erreur d'éxécution : " + programme + " " + fichier);
        return;
    }
}
