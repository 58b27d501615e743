#pragma once

#include "events/appevents.h"
#include "events/interactionevent.h"

// A like succeeded: the element liked.
class Acabei_De_Curtir_Event : public InteractionEvent
{
public:
    static constexpr QLatin1String ACABEI_DE_CURTIR = AppEvents::kAcabeiDeCurtir;

    explicit Acabei_De_Curtir_Event(const QString &type = QString(ACABEI_DE_CURTIR), bool bubbles = false,
                                    bool cancelable = false)
        : InteractionEvent(type, bubbles, cancelable)
    {
    }
    // The event carried by an app event of this type.
    static Acabei_De_Curtir_Event from(const AppEvent &event) { return read<Acabei_De_Curtir_Event>(event); }
};
