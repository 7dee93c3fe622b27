/*
 * Sends each message and question to the installed box, or to a fallback that writes to stderr and
 * answers by itself. BoiteMessage() hands out one wrapper that looks up the installed box at each
 * call, so a reference kept by a caller still reaches a box installed later. Around each call the
 * wrapper suspends the registered busy indicators and resumes them once the box returns. The
 * installed box and the main indicator are atomic pointers, the list of other indicators is
 * guarded by a mutex, and none of these objects is owned.
 */
#include "platform/BoiteMessage.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>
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
        // OkAnnuler and OuiNonAnnuler both end here.
        default: return ReponseMessage::Annuler;
        }
    }
    bool Saisir(const std::string&, const std::string&, std::string&) override { return false; }
};

BoiteSansFenetre g_defaut;
std::atomic<IBoiteMessage*> g_boite{nullptr};
std::atomic<IOccupation*> g_occupation{nullptr};
std::mutex g_verrouAutres;
std::vector<IOccupation*> g_autres;

IBoiteMessage& BoiteInstallee()
{
    // Loaded once, so the pointer tested is the one dereferenced even if DefinirBoiteMessage runs
    // in between.
    IBoiteMessage* b = g_boite.load();
    return b ? *b : g_defaut;
}

// The busy indication is away for the life of the object.
class TPauseOccupation {
public:
    TPauseOccupation()
    {
        if (IOccupation* o = g_occupation.load())
            m_occupations.push_back(o);
        {
            // The lock covers the copy alone: Suspendre runs after its release, so an indicator
            // may add or remove itself there without blocking on this mutex.
            std::lock_guard<std::mutex> verrou(g_verrouAutres);
            m_occupations.insert(m_occupations.end(), g_autres.begin(), g_autres.end());
        }
        for (IOccupation* o : m_occupations)
            o->Suspendre();
    }
    ~TPauseOccupation()
    {
        // Reverse order of the suspension: M, A, B put away come back as B, A, M.
        for (auto o = m_occupations.rbegin(); o != m_occupations.rend(); ++o)
            if (EncoreLa(*o))
                (*o)->Reprendre();
    }
    TPauseOccupation(const TPauseOccupation&) = delete;
    TPauseOccupation& operator=(const TPauseOccupation&) = delete;

private:
    // What went away while the box waited (a wait window destroyed) is not called back.
    static bool EncoreLa(IOccupation* o)
    {
        // The pointers are only compared, so an indicator already destroyed is not touched. One
        // replaced during the box is not resumed either.
        if (o == g_occupation.load())
            return true;
        std::lock_guard<std::mutex> verrou(g_verrouAutres);
        return std::find(g_autres.begin(), g_autres.end(), o) != g_autres.end();
    }
    std::vector<IOccupation*> m_occupations;
};

class BoiteDistribuee final : public IBoiteMessage {
public:
    ReponseMessage Afficher(const std::string& titre, const std::string& texte, IconeMessage icone,
                            BoutonsMessage boutons) override
    {
        // Lives until the answer is returned, and also resumes the indicators if the box throws. A
        // box opened from within another suspends the same indicators again, so Suspendre and
        // Reprendre may nest.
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

void AjouterOccupation(IOccupation* occupation)
{
    std::lock_guard<std::mutex> verrou(g_verrouAutres);
    // Null and duplicates are ignored: an indicator listed twice would be suspended twice for one
    // box.
    if (occupation && std::find(g_autres.begin(), g_autres.end(), occupation) == g_autres.end())
        g_autres.push_back(occupation);
}

void RetirerOccupation(IOccupation* occupation)
{
    std::lock_guard<std::mutex> verrou(g_verrouAutres);
    g_autres.erase(std::remove(g_autres.begin(), g_autres.end(), occupation), g_autres.end());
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
    // Every answer other than Oui counts as a refusal.
    return BoiteMessage().Afficher({}, texte, icone, BoutonsMessage::OuiNon) == ReponseMessage::Oui;
}

} // namespace platform
