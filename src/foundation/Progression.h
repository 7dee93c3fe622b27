#pragma once
// The progress and stop sink: what a long operation tells the user while it
// runs (a caption, a progress bar or a line of text, the elapsed time) and how
// the user stops it. The programs install their wait window as the
// process-wide sink at start-up; tests install a recorder. The model only
// sees this interface and the stop flag.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/PuitsGlobal.h"

// The process-wide stop flag. Esc in a document window, the journal or the
// wait window sets it; a long computation clears it when it starts and stops
// at its next test of the flag. GUI thread only.
extern bool ArretCalcul;

// Date-time as the settings and the journal count it: days (and fractions of
// a day) since 30 December 1899.
double MaintenantJours();
// A duration in days as "hh'h'mm'mn'ss's" (00h01mn05s); the hours wrap past 24
// like a time of day, a negative duration reads 00h00mn00s.
std::string TexteDuree(double jours);

class IProgression {
public:
    virtual ~IProgression() = default;

    // Shows the progress bar (and the running clock when avecDuree).
    virtual void ShowWithBar(const std::string& caption, bool avecDuree) = 0;
    // Shows the caption as the message line instead of the bar.
    virtual void ShowWithText(const std::string& caption, bool avecDuree) = 0;
    virtual void SetText(const std::string& texte) = 0;
    virtual void SetMax(int32_t n) = 0;
    // One step forward; past the maximum the bar goes back to 0.
    virtual void Inc() = 0;
    virtual void Hide() = 0;
    // Lets pending painting and the Esc key through; computations that test
    // ArretCalcul call it in their loops.
    virtual void TraiterMessages() = 0;

    // "Durée du calcul: " followed by the time elapsed since TimeDebut.
    std::string DureeDuCalcul() const;
    // Starts the clock now.
    void DemarrerChrono() { TimeDebut = Horloge(); }

    // Start of the measured operation (days, see MaintenantJours).
    double TimeDebut = 0;
    // The clock the elapsed time is read from (tests put their own).
    std::function<double()> Horloge = MaintenantJours;
};

// The process-wide sink; calls go nowhere until a program or a test installs one.
IProgression& Progression();
// Installs the process-wide sink (nullptr: back to the silent one). The caller
// keeps ownership and must uninstall it before destroying it.
void DefinirProgression(IProgression* progression);

// The stop test of a loop whose steps are many and quick (the objects of
// a print): the flag is read at every step, the clock every few steps, and
// once per interval (the first step included) the sink lets the wait window
// paint and the Esc through (none once the flag is set, so that nothing
// runs past a stop). A loop of a million steps pays a counter for
// each, not a pass through the window's events. The clock is the sink's
// (Progression().Horloge), so that a test drives the intervals. Steps that
// are long and few (the writes of a print) read the clock at each one
// (pasParLecture 1).
class TArretPeriodique {
public:
    explicit TArretPeriodique(double intervalleSecondes = 0.05, int pasParLecture = 16)
        : m_intervalle(intervalleSecondes / 86400.0)
        , m_pasParLecture(pasParLecture < 1 ? 1 : pasParLecture)
        , m_pas(m_pasParLecture - 1)
    {
    }
    // True once the user asked to stop.
    bool operator()()
    {
        if (ArretCalcul)
            return true;
        if (++m_pas >= m_pasParLecture) {
            m_pas = 0;
            Verifier();
        }
        return ArretCalcul;
    }

private:
    void Verifier();
    double m_intervalle;
    double m_prochain = 0;
    int m_pasParLecture;
    int m_pas;
};

// Keeps what an operation reported, for tests. ArreterApres makes the n-th
// TraiterMessages (or Inc) set ArretCalcul, as a user's Esc would.
class TProgressionEnregistreur : public IProgression {
public:
    void ShowWithBar(const std::string& caption, bool avecDuree) override;
    void ShowWithText(const std::string& caption, bool avecDuree) override;
    void SetText(const std::string& texte) override { Textes.push_back(texte); TraiterMessages(); }
    void SetMax(int32_t n) override { Max = n; }
    void Inc() override;
    void Hide() override { Visible = false; }
    void TraiterMessages() override;

    std::string Caption;
    std::vector<std::string> Textes;
    bool Visible = false;
    bool AvecBarre = false;
    bool AvecDuree = false;
    int32_t Max = 100;
    int32_t Position = 0;
    int Pompages = 0;
    int ArreterApres = 0; // 0: never
};

// The process-wide sink and the silent one behind it.
TPuitsGlobal<IProgression>& PuitsProgression();
// Installs a sink for the lifetime of this object, then puts back the previous one.
using TProgressionTemporaire = TInstallationTemporaire<IProgression, PuitsProgression>;
