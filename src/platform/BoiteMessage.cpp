#include "platform/BoiteMessage.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

class BoiteSansFenetre final : public IBoiteMessage {
public:
    ReponseMessage Afficher(const std::string& titre, const std::string& texte, IconeMessage,
                            BoutonsMessage boutons) override
    {
        std::fprintf(stderr, "%s%s%s\n", titre.c_str(), titre.empty() ? "" : ": ", texte.c_str());
        switch (boutons) {
        case BoutonsMessage::Ok: return ReponseMessage::Ok;
        case BoutonsMessage::OuiNon: return ReponseMessage::Non;
        default: return ReponseMessage::Annuler;
        }
    }
    bool Saisir(const std::string&, const std::string&, std::string&) override { return false; }
};

BoiteSansFenetre g_defaut;
std::atomic<IBoiteMessage*> g_boite{nullptr};

} // namespace

IBoiteMessage& BoiteMessage()
{
    IBoiteMessage* b = g_boite.load();
    return b ? *b : g_defaut;
}

void DefinirBoiteMessage(IBoiteMessage* boite)
{
    g_boite.store(boite);
}

void MessageInformation(const std::string& texte)
{
    BoiteMessage().Afficher({}, texte, IconeMessage::Information, BoutonsMessage::Ok);
}

void MessageAvertissement(const std::string& texte)
{
    BoiteMessage().Afficher({}, texte, IconeMessage::Avertissement, BoutonsMessage::Ok);
}

bool QuestionOuiNon(const std::string& texte, IconeMessage icone)
{
    return BoiteMessage().Afficher({}, texte, icone, BoutonsMessage::OuiNon) == ReponseMessage::Oui;
}

} // namespace platform
