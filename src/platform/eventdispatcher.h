#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

// One named event travelling to its listeners. A listener may stop it, after
// which no later listener sees it.
class AppEvent
{
public:
    explicit AppEvent(QString type, QVariant data = {}) : m_type(std::move(type)), m_data(std::move(data)) {}

    const QString &type() const { return m_type; }
    const QVariant &data() const { return m_data; }
    void stopPropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

private:
    QString m_type;
    QVariant m_data;
    bool m_stopped = false;
};

// Named events with ordered listeners: higher priority first, then the order in
// which they were added. Each listener is tied to a context object and is dropped
// when that object is destroyed, so a handler never runs on a dead object.
class EventDispatcher : public QObject
{
    Q_OBJECT
public:
    using Listener = std::function<void(AppEvent &)>;
    using ListenerId = quint64;

    explicit EventDispatcher(QObject *parent = nullptr);

    ListenerId addEventListener(const QString &type, QObject *context, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    // Removes every listener of this type that belongs to the context.
    void removeEventListeners(const QString &type, const QObject *context);
    bool hasEventListener(const QString &type) const;
    int listenerCount(const QString &type) const;

    // Returns false when a listener stopped the event.
    bool dispatchEvent(AppEvent &event);
    Q_INVOKABLE bool dispatchEvent(const QString &type, const QVariant &data = {});

private:
    struct Entry
    {
        ListenerId id;
        QString type;
        QPointer<QObject> context;
        Listener listener;
        int priority;
    };
    bool isLive(const Entry &e) const { return e.listener && !e.context.isNull(); }
    void compact();

    std::vector<Entry> m_entries; // kept sorted: priority descending, then insertion
    ListenerId m_nextId = 1;
    int m_dispatchDepth = 0;
};
