#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

#include "platform/eventdispatcher.h"

class QKeyEvent;

// Hands the device's back key (Key_Back; Escape on a desktop) to handlers in priority order,
// before any QML item sees it. A handler that returns true consumes the key: no later handler
// and no item sees it. The application listens at kAppPriority; a modal pop-up registers at
// kPopupPriority while it is open. Other keys pass untouched.
class BackKeyRouter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAppPriority = 10;
    static constexpr int kPopupPriority = 20;
    using Handler = std::function<bool(const QKeyEvent *event)>;

    explicit BackKeyRouter(QObject *parent = nullptr);

    static bool isBackKey(int key);

    // The handler lives as long as its context object.
    EventDispatcher::ListenerId addHandler(QObject *context, Handler handler, int priority);
    void removeHandler(EventDispatcher::ListenerId id);

    // Filters the key presses of this window (one window at a time).
    void attach(QObject *window);
    // Returns true when a handler consumed the key.
    bool route(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventDispatcher m_handlers;
    const QKeyEvent *m_current = nullptr;
    QPointer<QObject> m_window;
    QSet<int> m_consumedPresses;
};
