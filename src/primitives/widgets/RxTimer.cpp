/*
 * Drives a handler from a Qt timer. The setters store their value and pass real changes on to
 * Rearmer, the one place that starts the clock; Tick checks the state again because it can also be
 * called directly.
 */
#include "primitives/widgets/RxTimer.h"

TRxTimer::TRxTimer(QObject* owner) : QObject(owner)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TRxTimer::Tick);
}

TRxTimer::~TRxTimer()
{
    m_detruit = true;
    m_enabled = false;
    m_onTimer = nullptr;
    m_timer.stop();
}

void TRxTimer::SetEnabled(bool b)
{
    if (b == m_enabled)
        return;
    m_enabled = b;
    Rearmer();
}

void TRxTimer::SetInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    Rearmer();
}

void TRxTimer::SetOnTimer(std::function<void()> handler)
{
    const bool avant = static_cast<bool>(m_onTimer);
    m_onTimer = std::move(handler);
    if (avant != static_cast<bool>(m_onTimer))
        Rearmer();
}

void TRxTimer::Rearmer()
{
    // Stopping first makes a new interval count from now, not from the last tick.
    m_timer.stop();
    if (m_interval > 0 && m_enabled && m_onTimer) {
        m_timer.setInterval(m_interval);
        m_timer.start();
    }
}

void TRxTimer::Tick()
{
    if (m_enabled && !m_detruit && m_onTimer) {
        // A copy: the handler may replace itself.
        auto handler = m_onTimer;
        // Running the copy keeps the called function alive even if it calls SetOnTimer.
        handler();
    }
}
