#pragma once
// The message box and input box of the platform, as the model and the services
// use them. The programs install a window implementation at start-up (Qt's
// message boxes); tests install one that records the texts and gives answers.
// Until one is installed, messages go to the error stream and questions get the
// answer of the Escape key (No, Cancel) so that nothing is done unasked.
#include <string>

namespace platform {

enum class IconeMessage { Aucune, Information, Avertissement, Erreur, Confirmation };
enum class BoutonsMessage { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
enum class ReponseMessage { Ok, Annuler, Oui, Non };

class IBoiteMessage {
public:
    virtual ~IBoiteMessage() = default;
    // A modal message; the empty title stands for the application title.
    virtual ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                    IconeMessage icone, BoutonsMessage boutons) = 0;
    // An input box; false when cancelled. valeur holds the proposed text on entry.
    virtual bool Saisir(const std::string& titre, const std::string& invite, std::string& valeur) = 0;
};

// The box every caller goes through: it puts the busy indication away while
// the installed box waits for the user (see DefinirOccupation).
IBoiteMessage& BoiteMessage();
// Installs the implementation (not owned); nullptr restores the default one.
void DefinirBoiteMessage(IBoiteMessage* boite);

// What tells the user the program is busy (the hourglass cursor). A box that
// waits for a click must not show under it: it is put away before each box
// and comes back after it, as the busy operation goes on. The windowing layer
// installs it (not owned); nullptr: nothing to put away.
class IOccupation {
public:
    virtual ~IOccupation() = default;
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;
};
void DefinirOccupation(IOccupation* occupation);
// Other things a box must not show under (a wait window), put away and back
// with the busy indication; not owned, taken off before they go.
void AjouterOccupation(IOccupation* occupation);
void RetirerOccupation(IOccupation* occupation);

// Shortcuts used throughout the services.
void MessageInformation(const std::string& texte);
void MessageAvertissement(const std::string& texte);
// Yes/No question; true for Yes.
bool QuestionOuiNon(const std::string& texte, IconeMessage icone = IconeMessage::Confirmation);

} // namespace platform
