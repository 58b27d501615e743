#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class AppTimer;

// A clock that tests move by hand: the timers put on it tick only while it is moved on.
class ManualClock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    qint64 now() const { return m_now; }
    // Moves the time on by ms, ticking every timer that falls due on the way, in the order of its
    // due time (a tick may start, stop or restart timers; they count from the tick's time).
    void advance(qint64 ms);

private:
    friend class AppTimer;
    QList<QPointer<AppTimer>> m_timers;
    qint64 m_now = 0;
};

// A repeating (or single-shot) timer whose ticks come from the event loop, or from a manual clock
// once one is set. Start restarts it from now.
class AppTimer : public QObject
{
    Q_OBJECT
public:
    explicit AppTimer(int intervalMs, QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setSingleShot(bool on);
    bool isActive() const;
    void start();
    void stop();

    // From now on the ticks come from the clock (nullptr: from the event loop again).
    void setClock(ManualClock *clock);
    ManualClock *clock() const { return m_clock; }

signals:
    void timeout();

private:
    friend class ManualClock;
    QTimer m_timer;
    QPointer<ManualClock> m_clock;
    int m_interval;
    bool m_singleShot = false;
    bool m_manualActive = false;
    qint64 m_due = 0;
};
