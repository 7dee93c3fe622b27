#pragma once
// A message box for tests: records every message and gives the answers queued
// in advance (then the default one).
#include "foundation/Progression.h"
#include "platform/BoiteMessage.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace essai {

class BoiteEnregistree : public platform::IBoiteMessage {
public:
    BoiteEnregistree() { platform::DefinirBoiteMessage(this); }
    ~BoiteEnregistree() override { platform::DefinirBoiteMessage(nullptr); }

    struct Message {
        std::string titre, texte;
        platform::IconeMessage icone;
        platform::BoutonsMessage boutons;
    };

    platform::ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                      platform::IconeMessage icone, platform::BoutonsMessage boutons) override
    {
        messages.push_back({titre, texte, icone, boutons});
        if (!reponses.empty()) {
            auto r = reponses.front();
            reponses.pop_front();
            return r;
        }
        return reponseParDefaut;
    }

    bool Saisir(const std::string& titre, const std::string& invite, std::string& valeur) override
    {
        messages.push_back({titre, invite, platform::IconeMessage::Aucune, platform::BoutonsMessage::OkAnnuler});
        if (saisies.empty())
            return false;
        valeur = saisies.front();
        saisies.pop_front();
        return true;
    }

    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages)
            t.push_back(m.texte);
        return t;
    }

    std::vector<Message> messages;
    std::deque<platform::ReponseMessage> reponses;
    std::deque<std::string> saisies;
    platform::ReponseMessage reponseParDefaut = platform::ReponseMessage::Ok;
};

// The same, noting for each message whether the wait window was still
// showing: a box that tells a failure must not show over it.
class BoiteSurAttente : public BoiteEnregistree {
public:
    explicit BoiteSurAttente(const TProgressionEnregistreur& attente)
        : m_visible([&attente] { return attente.Visible; })
    {
    }
    // A real wait window: what tells whether it shows.
    explicit BoiteSurAttente(std::function<bool()> visible) : m_visible(std::move(visible)) {}

    platform::ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                      platform::IconeMessage icone, platform::BoutonsMessage boutons) override
    {
        attenteVisible.push_back(m_visible());
        return BoiteEnregistree::Afficher(titre, texte, icone, boutons);
    }

    std::vector<bool> attenteVisible;

private:
    std::function<bool()> m_visible;
};

} // namespace essai
