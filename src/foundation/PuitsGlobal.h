#pragma once
// The process-wide sinks through which the model speaks to the user (the
// journal, the progress and stop sink, the message sink) all work alike: the
// one a program or a test installed, else a mute one that drops everything.
// A sink is not owned: whoever installs one removes it before freeing it.

template <class I>
class TPuitsGlobal {
public:
    explicit TPuitsGlobal(I& muet) : m_muet(muet) {}
    TPuitsGlobal(const TPuitsGlobal&) = delete;
    TPuitsGlobal& operator=(const TPuitsGlobal&) = delete;

    I& Courant() const { return m_installe ? *m_installe : m_muet; }
    I* Installe() const { return m_installe; }
    // nullptr: back to the mute sink.
    void Installer(I* puits) { m_installe = puits; }

private:
    I& m_muet;
    I* m_installe = nullptr;
};

// Installs a sink for the lifetime of this object, then puts back the previous one.
template <class I, TPuitsGlobal<I>& (*Puits)()>
class TInstallationTemporaire {
public:
    explicit TInstallationTemporaire(I& puits) : m_precedent(Puits().Installe()) { Puits().Installer(&puits); }
    ~TInstallationTemporaire() { Puits().Installer(m_precedent); }
    TInstallationTemporaire(const TInstallationTemporaire&) = delete;
    TInstallationTemporaire& operator=(const TInstallationTemporaire&) = delete;

private:
    I* m_precedent;
};
