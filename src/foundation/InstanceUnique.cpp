/*
 * Decides whether a start becomes the running program or gives way to one already running.
 * CanRunInstance and InstanceEnCours both try for the title's lock through PrendreLaPlace and
 * differ only after a refusal: the first sends an activation message itself, the second returns
 * the title so that its caller can send. The lock stays in g_verrou until TerminerInstance.
 */
#include "foundation/InstanceUnique.h"

#include "platform/BoiteMessage.h"
#include "platform/ProgrammeCourant.h"

#include <memory>

using platform::TMessageProgramme;

namespace {

std::unique_ptr<platform::TVerrouProgramme> g_verrou;

// The title the programs look for: the file-name part of the application title.
std::string TitreCherche()
{
    // A title "C:\Suite\PROG" gives "PROG"; a title without a separator is used whole.
    const std::string& titre = platform::TitreApplication();
    auto pos = titre.find_last_of("\\/");
    return pos == std::string::npos ? titre : titre.substr(pos + 1);
}

// True when this process now runs as the program (lock taken, listening).
bool PrendreLaPlace(platform::ICanalProgrammes& canal, const std::string& titre)
{
    // A repeated call succeeds at once, without taking the lock or listening a second time.
    if (g_verrou)
        return true;
    auto verrou = std::make_unique<platform::TVerrouProgramme>(titre);
    if (!verrou->Prendre())
        return false;
    // Kept only after Prendre succeeds: a refused lock object dies on return and g_verrou stays
    // empty, so a later call tries again.
    g_verrou = std::move(verrou);
    // Without a socket the program still runs; it only cannot receive.
    canal.Ecouter(titre);
    return true;
}

} // namespace

bool CanRunInstance(platform::ICanalProgrammes& canal, uint32_t heure)
{
    const std::string titre = TitreCherche();
    if (PrendreLaPlace(canal, titre))
        return true;
    // The result of the sending is dropped: this start gives way even when the message does not
    // get through.
    canal.Envoyer(titre, {{TMessageProgramme::Genre::Activer, {}, heure}});
    return false;
}

std::optional<TProgrammeEnCours> InstanceEnCours(platform::ICanalProgrammes& canal)
{
    const std::string titre = TitreCherche();
    if (PrendreLaPlace(canal, titre))
        return std::nullopt;
    return TProgrammeEnCours{titre};
}

void TerminerInstance()
{
    g_verrou.reset();
}

std::optional<TProgrammeEnCours> PrgEnExecution(const std::string& titre, bool avertir)
{
    if (!platform::ProgrammeEnCours(titre))
        return std::nullopt;
    if (avertir) {
        platform::MessageInformation(titre + " est déjà en cours d'éxécution.\n"
                                     "Utilisez la barre des taches de Windows pour basculer.");
    }
    return TProgrammeEnCours{titre};
}

bool ActiverProgramme(platform::ICanalProgrammes& canal, const TProgrammeEnCours& programme, uint32_t heure)
{
    return canal.Envoyer(programme.titre, {{TMessageProgramme::Genre::Activer, {}, heure}});
}

bool TransmettreFichier(platform::ICanalProgrammes& canal, const TProgrammeEnCours& programme,
                        const std::string& chemin)
{
    return canal.Envoyer(programme.titre, {{TMessageProgramme::Genre::Fichier, chemin}});
}
