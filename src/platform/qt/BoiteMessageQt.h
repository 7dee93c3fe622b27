#pragma once
// The platform's message and input boxes as Qt dialogs, modal over the active
// window. The programs install it at start-up (DefinirBoiteMessage).
#include "platform/BoiteMessage.h"

namespace platform {

class TBoiteMessageQt : public IBoiteMessage {
public:
    ReponseMessage Afficher(const std::string& titre, const std::string& texte, IconeMessage icone,
                            BoutonsMessage boutons) override;
    bool Saisir(const std::string& titre, const std::string& invite, std::string& valeur) override;
};

} // namespace platform
