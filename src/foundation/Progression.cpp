/*
 * Times long operations, routes their progress reports to the installed sink and carries the
 * user's stop request back. Callers reach the sink through Progression(), which falls back to a
 * mute one. A periodic test lets that sink handle events, during which ArretCalcul may be set for
 * the running loop to read. The recorder imitates this by counting its event passes.
 */
#include "foundation/Progression.h"

#include <chrono>
#include <cmath>
#include <cstdio>

bool ArretCalcul = false;

namespace {

class TProgressionMuette : public IProgression {
public:
    void ShowWithBar(const std::string&, bool) override {}
    void ShowWithText(const std::string&, bool) override {}
    void SetText(const std::string&) override {}
    void SetMax(int32_t) override {}
    void Inc() override {}
    void Hide() override {}
    void TraiterMessages() override {}
};

// Days between 30 December 1899 and 1 January 1970.
constexpr double JoursAvantUnix = 25569.0;

} // namespace

double MaintenantJours()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // UTC, with no time zone applied: noon on 1 January 1970 gives 25569.5.
    return JoursAvantUnix + static_cast<double>(ms) / 86400000.0;
}

std::string TexteDuree(double jours)
{
    // Rounding to milliseconds first keeps a day fraction just under a whole second from losing
    // that second. NaN and infinities count as zero.
    long long ms = std::isfinite(jours) ? std::llround(jours * 86400000.0) : 0;
    if (ms < 0)
        ms = 0;
    const long long secondes = ms / 1000;
    const int h = static_cast<int>((secondes / 3600) % 24);
    const int mn = static_cast<int>((secondes / 60) % 60);
    const int s = static_cast<int>(secondes % 60);
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%02dh%02dmn%02ds", h, mn, s);
    return tampon;
}

std::string IProgression::DureeDuCalcul() const
{
    return "Durée du calcul: " + TexteDuree(Horloge() - TimeDebut);
}

TPuitsGlobal<IProgression>& PuitsProgression()
{
    // Declared before puits, which keeps a reference to it, so it is also destroyed after it.
    static TProgressionMuette muette;
    static TPuitsGlobal<IProgression> puits(muette);
    return puits;
}

IProgression& Progression()
{
    return PuitsProgression().Courant();
}

void DefinirProgression(IProgression* progression)
{
    PuitsProgression().Installer(progression);
}

void TArretPeriodique::Verifier()
{
    IProgression& p = Progression();
    const double maintenant = p.Horloge();
    // A wall clock set back would otherwise hold the window still.
    if (maintenant < m_prochain && maintenant > m_prochain - 2 * m_intervalle)
        return;
    // Counted from this pass, not from the missed deadline, so a slow step causes no burst of
    // catch-up passes.
    m_prochain = maintenant + m_intervalle;
    p.TraiterMessages();
}

void TProgressionEnregistreur::ShowWithBar(const std::string& caption, bool avecDuree)
{
    Caption = caption;
    Visible = true;
    AvecBarre = true;
    AvecDuree = avecDuree;
    TraiterMessages();
}

void TProgressionEnregistreur::ShowWithText(const std::string& caption, bool avecDuree)
{
    Caption = caption;
    Textes.push_back(caption);
    Visible = true;
    AvecBarre = false;
    AvecDuree = avecDuree;
    TraiterMessages();
}

void TProgressionEnregistreur::Inc()
{
    // With Max at 100, the 100th step stays at 100 and the 101st gives 0.
    if (++Position > Max)
        Position = 0;
    TraiterMessages();
}

void TProgressionEnregistreur::TraiterMessages()
{
    ++Pompages;
    // Show and SetText calls count too. Past the threshold each pass sets the flag again, even if
    // a computation cleared it.
    if (ArreterApres > 0 && Pompages >= ArreterApres)
        ArretCalcul = true;
}
