/*
 * Stores a screen's data and flags and turns activation changes into hooks and signals.
 */
#include "platform/view.h"

#include "platform/viewnavigator.h"

View::View(QObject *parent) : QObject(parent) {}

void View::setData(const QVariant &data)
{
    m_data = data;
    emit dataChanged();
}

void View::setInputEnabled(bool on)
{
    if (on == m_inputEnabled)
        return;
    m_inputEnabled = on;
    emit inputEnabledChanged();
}

void View::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set first, so hooks and slots already read the new state; the hook runs before its matching
    // signal.
    m_active = active;
    emit isActiveChanged();
    if (active) {
        activated();
        emit viewActivate();
    } else {
        deactivated();
        emit viewDeactivate();
        emit removing();
    }
}
