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
std::atomic<IOccupation*> g_occupation{nullptr};

IBoiteMessage& BoiteInstallee()
{
    IBoiteMessage* b = g_boite.load();
    return b ? *b : g_defaut;
}

// The busy indication is away for the life of the object.
class TPauseOccupation {
public:
    TPauseOccupation() : m_occupation(g_occupation.load())
    {
        if (m_occupation)
            m_occupation->Suspendre();
    }
    ~TPauseOccupation()
    {
        if (m_occupation)
            m_occupation->Reprendre();
    }
    TPauseOccupation(const TPauseOccupation&) = delete;
    TPauseOccupation& operator=(const TPauseOccupation&) = delete;

private:
    IOccupation* m_occupation;
};

class BoiteDistribuee final : public IBoiteMessage {
public:
    ReponseMessage Afficher(const std::string& titre, const std::string& texte, IconeMessage icone,
                            BoutonsMessage boutons) override
    {
        TPauseOccupation pause;
        return BoiteInstallee().Afficher(titre, texte, icone, boutons);
    }
    bool Saisir(const std::string& titre, const std::string& invite, std::string& valeur) override
    {
        TPauseOccupation pause;
        return BoiteInstallee().Saisir(titre, invite, valeur);
    }
};

BoiteDistribuee g_distribuee;

} // namespace

IBoiteMessage& BoiteMessage()
{
    return g_distribuee;
}

void DefinirBoiteMessage(IBoiteMessage* boite)
{
    g_boite.store(boite);
}

void DefinirOccupation(IOccupation* occupation)
{
    g_occupation.store(occupation);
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
