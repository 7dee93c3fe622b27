#include "primitives/widgets/Aide.h"

#include "platform/BoiteMessage.h"

namespace {

std::function<void(const std::string&)>& Ouvreur()
{
    static std::function<void(const std::string&)> ouvreur;
    return ouvreur;
}

} // namespace

void DefinirOuvreurAide(std::function<void(const std::string& sujet)> ouvreur)
{
    Ouvreur() = std::move(ouvreur);
}

void OuvrirAide(const std::string& sujet)
{
    if (Ouvreur())
        Ouvreur()(sujet);
    else
        platform::MessageInformation("L'aide n'est pas disponible (rubrique " + sujet + ").");
}
