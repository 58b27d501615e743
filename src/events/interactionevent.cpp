/*
 * Reads fields as text and sends the event, as its type and field map, through a dispatcher.
 */
#include "events/interactionevent.h"

#include "platform/eventdispatcher.h"
#include "platform/scripttext.h"

QString InteractionEvent::fieldText(const QString &name) const
{
    return scriptText(field(name));
}

bool InteractionEvent::dispatchOn(EventDispatcher &events) const
{
    AppEvent event(m_type, m_fields);
    return events.dispatchEvent(event);
}
