#include "platform/eventdispatcher.h"

#include <algorithm>

EventDispatcher::EventDispatcher(QObject *parent) : QObject(parent) {}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString &type, QObject *context, Listener listener,
                                                              int priority)
{
    Q_ASSERT(context);
    const ListenerId id = m_nextId++;
    // Insert after every entry of equal or higher priority, so equal priorities keep their order.
    auto pos =
        std::find_if(m_entries.begin(), m_entries.end(), [priority](const Entry &e) { return e.priority < priority; });
    m_entries.insert(pos, Entry{id, type, context, std::move(listener), priority});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    for (Entry &e : m_entries) {
        if (e.id == id)
            e.listener = nullptr;
    }
    compact();
}

void EventDispatcher::removeEventListeners(const QString &type, const QObject *context)
{
    for (Entry &e : m_entries) {
        if (e.type == type && e.context == context)
            e.listener = nullptr;
    }
    compact();
}

bool EventDispatcher::hasEventListener(const QString &type) const
{
    return listenerCount(type) > 0;
}

int EventDispatcher::listenerCount(const QString &type) const
{
    return int(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.type == type && isLive(e); }));
}

bool EventDispatcher::dispatchEvent(AppEvent &event)
{
    // Walk the ids present when the dispatch began; a listener added meanwhile waits for the
    // next dispatch, and one removed (or whose context died) meanwhile is skipped.
    std::vector<ListenerId> ids;
    for (const Entry &e : m_entries) {
        if (e.type == event.type() && isLive(e))
            ids.push_back(e.id);
    }
    ++m_dispatchDepth;
    for (ListenerId id : ids) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry &e) { return e.id == id; });
        if (it == m_entries.end() || !isLive(*it))
            continue;
        Listener call = it->listener; // copy: the listener may remove itself
        call(event);
        if (event.isPropagationStopped())
            break;
    }
    --m_dispatchDepth;
    compact();
    return !event.isPropagationStopped();
}

bool EventDispatcher::dispatchEvent(const QString &type, const QVariant &data)
{
    AppEvent event(type, data);
    return dispatchEvent(event);
}

void EventDispatcher::compact()
{
    if (m_dispatchDepth > 0)
        return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [this](const Entry &e) { return !isLive(e); }),
                    m_entries.end());
}
