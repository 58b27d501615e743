#pragma once

#include "events/interactionevent.h"

// A save succeeded: the element saved.
class Acabei_De_Salvar_Event : public InteractionEvent
{
public:
    static constexpr const char *ACABEI_DE_SALVAR = "acabei_de_salvar";

    explicit Acabei_De_Salvar_Event(const QString &type = QString::fromLatin1(ACABEI_DE_SALVAR), bool bubbles = false,
                                    bool cancelable = false)
        : InteractionEvent(type, bubbles, cancelable)
    {
    }
    // The event carried by an app event of this type.
    static Acabei_De_Salvar_Event from(const AppEvent &event) { return read<Acabei_De_Salvar_Event>(event); }
};
