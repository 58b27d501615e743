/*
 * Filters one window's key events and offers back-key presses to handlers held in an event
 * dispatcher. eventFilter() passes a press to route(), which dispatches it and reports whether a
 * handler stopped it; consumed presses are remembered until their release.
 */
#include "platform/backkeyrouter.h"

#include <QKeyEvent>

static const QString kKeyDown = QStringLiteral("keyDown");

BackKeyRouter::BackKeyRouter(QObject *parent) : QObject(parent) {}

bool BackKeyRouter::isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

EventDispatcher::ListenerId BackKeyRouter::addHandler(QObject *context, Handler handler, int priority)
{
    // AppEvent is built with the type alone, so the key event reaches the handler through
    // m_current. Stopping propagation is how "consumed" travels back to route().
    return m_handlers.addEventListener(
        kKeyDown, context,
        [this, handler = std::move(handler)](AppEvent &e) {
            if (handler(m_current))
                e.stopPropagation();
        },
        priority);
}

void BackKeyRouter::removeHandler(EventDispatcher::ListenerId id)
{
    m_handlers.removeEventListener(id);
}

void BackKeyRouter::attach(QObject *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // Presses remembered from the former window must not swallow a release in the new one.
    m_consumedPresses.clear();
    if (window)
        window->installEventFilter(this);
}

bool BackKeyRouter::route(const QKeyEvent *event)
{
    // Saving the outer event lets a handler call route() again: the nested call sees its own
    // event, and later handlers see the outer one again.
    const QKeyEvent *outer = std::exchange(m_current, event);
    AppEvent e(kKeyDown);
    const bool consumed = !m_handlers.dispatchEvent(e);
    m_current = outer;
    return consumed;
}

bool BackKeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isBackKey(key->key()))
        return false;
    if (event->type() == QEvent::KeyRelease)
        return m_consumedPresses.remove(key->key()); // the release of a consumed press goes nowhere either
    if (!route(key))
        return false;
    m_consumedPresses.insert(key->key());
    return true;
}
