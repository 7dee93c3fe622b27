#pragma once
// The framework's timers (hint delays, sub-menu delay, menu scrolling and
// expansion, the mark's hint). They repeat until stopped, as the Windows timers
// they stand for did; the callbacks stop them when they should fire once.
// Time can be switched to a virtual clock that only moves when told to, so that
// tests go through delays of seconds without waiting.
#include <cstdint>
#include <functional>

#include <QTimer>

namespace toolbar {

class TzbBarTimer {
public:
    explicit TzbBarTimer(std::function<void()> onTimer = {});
    ~TzbBarTimer();
    TzbBarTimer(const TzbBarTimer&) = delete;
    TzbBarTimer& operator=(const TzbBarTimer&) = delete;

    void SetOnTimer(std::function<void()> onTimer) { m_onTimer = std::move(onTimer); }
    // (Re)starts the timer with this interval in milliseconds.
    void Start(int intervalMs);
    void Stop();
    bool Active() const { return m_active; }
    int Interval() const { return m_interval; }

private:
    friend void zbBarAdvanceTime(int ms);
    friend void zbBarSetVirtualTime(bool on);
    void Tick();

    std::function<void()> m_onTimer;
    QTimer m_timer;
    bool m_active = false;
    int m_interval = 0;
    int64_t m_due = 0; // on the virtual clock
};

// Switches every framework timer to the virtual clock (true) or back to real time.
void zbBarSetVirtualTime(bool on);
bool zbBarVirtualTime();
// Moves the virtual clock forward, firing every timer that falls due, in order.
void zbBarAdvanceTime(int ms);
// How many framework timers exist (none once the last manager has gone).
int zbBarTimerCount();
// The framework's clock in milliseconds: monotonic time since it was first read,
// moved forward as well by zbBarAdvanceTime.
int64_t zbBarClockMs();

} // namespace toolbar
