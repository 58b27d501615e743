#pragma once

#include "events/appevents.h"
#include "events/interactionevent.h"

// A comment succeeded: the new comment, and the element it is about.
class Acabei_De_Comentar_Event : public InteractionEvent
{
public:
    static constexpr QLatin1String ACABEI_DE_COMENTAR = AppEvents::kAcabeiDeComentar;

    explicit Acabei_De_Comentar_Event(const QString &type = QString(ACABEI_DE_COMENTAR), bool bubbles = false,
                                      bool cancelable = false)
        : InteractionEvent(type, bubbles, cancelable)
    {
    }
    // The event carried by an app event of this type.
    static Acabei_De_Comentar_Event from(const AppEvent &event) { return read<Acabei_De_Comentar_Event>(event); }

    QVariant id_pai() const { return field(QStringLiteral("id_pai")); }
    void setId_pai(const QVariant &value) { setField(QStringLiteral("id_pai"), value); }
    QVariant tipo_pai() const { return field(QStringLiteral("tipo_pai")); }
    void setTipo_pai(const QVariant &value) { setField(QStringLiteral("tipo_pai"), value); }
};
