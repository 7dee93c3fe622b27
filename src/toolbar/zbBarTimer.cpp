/*
 * Runs timers either on real QTimers or on a virtual clock that zbBarAdvanceTime moves by hand.
 * One shared state holds the mode, the virtual time and a list that each timer joins when built
 * and leaves when destroyed. Both modes end in Tick, which moves the due time on and then runs the
 * callback.
 */
#include "toolbar/zbBarTimer.h"

#include <algorithm>
#include <vector>

#include <QElapsedTimer>

namespace toolbar {

namespace {
struct Horloge {
    bool virtuelle = false;
    int64_t maintenant = 0;
    std::vector<TzbBarTimer*> minuteries;
};
// Never destroyed: timers held by other unit-wide state may outlive every static
// of this file at program exit, and must still be able to leave the list.
Horloge& H()
{
    static Horloge* h = new Horloge;
    return *h;
}
} // namespace

TzbBarTimer::TzbBarTimer(std::function<void()> onTimer) : m_onTimer(std::move(onTimer))
{
    H().minuteries.push_back(this);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
}

TzbBarTimer::~TzbBarTimer()
{
    auto& v = H().minuteries;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TzbBarTimer::Start(int intervalMs)
{
    m_interval = std::max(1, intervalMs);
    m_active = true;
    m_due = H().maintenant + m_interval;
    if (H().virtuelle)
        m_timer.stop();
    else
        m_timer.start(m_interval);
}

void TzbBarTimer::Stop()
{
    m_active = false;
    m_timer.stop();
}

void TzbBarTimer::Tick()
{
    if (!m_active)
        return;
    // Moved on before the callback runs, so that a Start or Stop made inside it has the last word.
    m_due += m_interval;
    if (m_onTimer) {
        // The callback may free the timer's owner: copy what it runs.
        auto f = m_onTimer;
        f();
    }
}

void zbBarSetVirtualTime(bool on)
{
    Horloge& h = H();
    if (h.virtuelle == on)
        return;
    h.virtuelle = on;
    for (TzbBarTimer* t : h.minuteries) {
        if (!t->m_active)
            continue;
        // A running timer begins a full interval again on the clock it changes to; the part
        // already waited is dropped.
        if (on) {
            t->m_timer.stop();
            t->m_due = h.maintenant + t->m_interval;
        } else {
            t->m_timer.start(t->m_interval);
        }
    }
}

bool zbBarVirtualTime()
{
    return H().virtuelle;
}

void zbBarAdvanceTime(int ms)
{
    Horloge& h = H();
    const int64_t fin = h.maintenant + std::max(0, ms);
    // The list is searched afresh after each callback, which may start, stop or destroy timers. A
    // 100 ms timer started at 0 and advanced by 250 fires at 100 and 200, then stays due at 300.
    for (;;) {
        TzbBarTimer* prochain = nullptr;
        for (TzbBarTimer* t : h.minuteries)
            if (t->m_active && t->m_due <= fin && (!prochain || t->m_due < prochain->m_due))
                prochain = t;
        if (!prochain)
            break;
        h.maintenant = std::max(h.maintenant, prochain->m_due);
        prochain->Tick();
    }
    h.maintenant = fin;
}

int zbBarTimerCount()
{
    return static_cast<int>(H().minuteries.size());
}

int64_t zbBarClockMs()
{
    static const QElapsedTimer depart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return depart.elapsed() + H().maintenant;
}

} // namespace toolbar
