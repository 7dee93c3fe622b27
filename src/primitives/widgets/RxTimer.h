#pragma once
// A timer whose ticks run on the GUI thread: the number entry's auto-repeat
// and the about box's scrolling run on it. Every setter re-arms the timer, so
// a tick never comes while it is disabled, has no handler or a zero interval.
#include <QObject>
#include <QTimer>
#include <functional>

class TRxTimer : public QObject {
    Q_OBJECT
public:
    explicit TRxTimer(QObject* owner = nullptr);
    ~TRxTimer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool b);
    int Interval() const { return m_interval; }
    void SetInterval(int ms);
    const std::function<void()>& OnTimer() const { return m_onTimer; }
    // Re-arms only when the handler appears or disappears.
    void SetOnTimer(std::function<void()> handler);

    // Whether ticks are being delivered.
    bool Arme() const { return m_timer.isActive(); }
    // One tick: the handler runs when the timer is enabled and has one. The
    // clock calls it; tests call it instead of waiting.
    void Tick();

private:
    void Rearmer();

    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 1000;
    bool m_detruit = false;
    std::function<void()> m_onTimer;
};
