#pragma once

#include "events/appevents.h"
#include "events/interactionevent.h"

// A save succeeded: the element saved.
class Acabei_De_Salvar_Event : public InteractionEvent
{
public:
    static constexpr QLatin1String ACABEI_DE_SALVAR = AppEvents::kAcabeiDeSalvar;

    explicit Acabei_De_Salvar_Event(const QString &type = QString(ACABEI_DE_SALVAR), bool bubbles = false,
                                    bool cancelable = false)
        : InteractionEvent(type, bubbles, cancelable)
    {
    }
    // The event carried by an app event of this type.
    static Acabei_De_Salvar_Event from(const AppEvent &event) { return read<Acabei_De_Salvar_Event>(event); }
};
