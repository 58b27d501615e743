#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "platform/eventdispatcher.h"

// The common part of the result events of likes, comments and saves: a type, a bubbling and a
// cancelable flag, and named fields that hold values of any kind (a field never written is unset
// and reads "undefined" as text); every one names its element by `id_elemento` and
// `tipo_elemento`. An event travels as an app event whose data is the map of its written fields,
// so a listener reads it back whoever dispatched it.
class InteractionEvent
{
public:
    QString type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // The value of a field; invalid while it is unset.
    QVariant field(const QString &name) const { return m_fields.value(name); }
    void setField(const QString &name, const QVariant &value) { m_fields.insert(name, value); }
    // The field as a listener reads it: its text, "undefined" while unset.
    QString fieldText(const QString &name) const;
    QVariantMap fields() const { return m_fields; }

    QVariant id_elemento() const { return field(QStringLiteral("id_elemento")); }
    void setId_elemento(const QVariant &value) { setField(QStringLiteral("id_elemento"), value); }
    QVariant tipo_elemento() const { return field(QStringLiteral("tipo_elemento")); }
    void setTipo_elemento(const QVariant &value) { setField(QStringLiteral("tipo_elemento"), value); }

    // Dispatches the event by its type; returns false when a listener stopped it.
    bool dispatchOn(EventDispatcher &events) const;

protected:
    InteractionEvent(QString type, bool bubbles, bool cancelable)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable)
    {
    }
    // The event of class E carried by an app event: its type and the fields of its data (a map, as
    // dispatchOn() sends it; any other data gives no fields).
    template <class E> static E read(const AppEvent &event)
    {
        E e(event.type());
        static_cast<InteractionEvent &>(e).m_fields = event.data().toMap();
        return e;
    }

private:
    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    QVariantMap m_fields;
};
