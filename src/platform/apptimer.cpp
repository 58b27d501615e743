/*
 * Ticks come from a QTimer or, once a ManualClock is set, from its advance(), which emits the
 * timeouts itself. Clock and timers share the due times and active flags that start() and stop()
 * set.
 */
#include "platform/apptimer.h"

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_now + qMax<qint64>(0, ms);
    for (;;) {
        // Picks the earliest due timer afresh after each tick. A repeating 40 ms timer started at
        // 0 ticks at 40 and 80 in advance(100).
        AppTimer *next = nullptr;
        for (const QPointer<AppTimer> &timer : std::as_const(m_timers)) {
            if (timer && timer->m_clock == this && timer->m_manualActive && timer->m_due <= target &&
                (!next || timer->m_due < next->m_due))
                next = timer;
        }
        if (!next)
            break;
        m_now = next->m_due;
        // State is settled before the tick, so that a handler's stop() or start() stands.
        if (next->m_singleShot)
            next->m_manualActive = false;
        else
            next->m_due = m_now + qMax(1, next->m_interval);
        emit next->timeout();
    }
    m_now = target;
    m_timers.removeAll(nullptr);
}

AppTimer::AppTimer(int intervalMs, QObject *parent) : QObject(parent), m_interval(intervalMs)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AppTimer::timeout);
}

void AppTimer::setSingleShot(bool on)
{
    m_singleShot = on;
    m_timer.setSingleShot(on);
}

bool AppTimer::isActive() const
{
    return m_clock ? m_manualActive : m_timer.isActive();
}

void AppTimer::start()
{
    if (!m_clock) {
        m_timer.start();
        return;
    }
    m_manualActive = true;
    m_due = m_clock->now() + m_interval;
}

void AppTimer::stop()
{
    m_timer.stop();
    m_manualActive = false;
}

void AppTimer::setClock(ManualClock *clock)
{
    // Read before the switch, because isActive() answers for the current source; a running timer
    // then begins a full interval anew.
    const bool active = isActive();
    stop();
    if (m_clock)
        m_clock->m_timers.removeAll(this);
    m_clock = clock;
    if (m_clock)
        m_clock->m_timers.append(this);
    if (active)
        start();
}
