/*
 * Counts keep-awake holds in a block that the device owns and each hold only watches through a
 * weak pointer. Taking the first hold and releasing the last call the virtual setKeepAwake();
 * changes in between move only the count. The desktop variant logs those calls and treats the
 * window's shape as the orientation.
 */
#include "platform/deviceservices.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QWindow>

struct DeviceServices::KeepAwakeHold::Counter
{
    DeviceServices *device = nullptr;
    int holds = 0;
};

DeviceServices::KeepAwakeHold::KeepAwakeHold(KeepAwakeHold &&other) noexcept : m_counter(std::move(other.m_counter))
{
    other.m_counter.reset();
}

DeviceServices::KeepAwakeHold &DeviceServices::KeepAwakeHold::operator=(KeepAwakeHold &&other) noexcept
{
    if (this != &other) {
        // The old hold goes first, or its count would never drop. Self-assignment must skip this,
        // since it would release the very hold being kept.
        reset();
        m_counter = std::move(other.m_counter);
        other.m_counter.reset();
    }
    return *this;
}

void DeviceServices::KeepAwakeHold::reset()
{
    const std::shared_ptr<Counter> counter = m_counter.lock();
    // Cleared before the count drops, so a second reset() finds nothing to release.
    m_counter.reset();
    if (!counter || counter->holds <= 0)
        return;
    if (--counter->holds == 0 && counter->device)
        counter->device->setKeepAwake(false);
}

DeviceServices::DeviceServices() : m_counter(std::make_shared<KeepAwakeHold::Counter>())
{
    m_counter->device = this;
}

DeviceServices::~DeviceServices()
{
    // Holds that outlive the device release nothing.
    m_counter->device = nullptr;
}

DeviceServices::KeepAwakeHold DeviceServices::keepAwake()
{
    if (m_counter->holds++ == 0)
        setKeepAwake(true);
    return KeepAwakeHold(m_counter);
}

int DeviceServices::keepAwakeHolds() const
{
    return m_counter->holds;
}

void DesktopDeviceServices::setKeepAwake(bool on)
{
    qCDebug(lcDevice, "keep-awake %s: no idle mode on this platform", on ? "on" : "off");
}

void DesktopDeviceServices::setAspectRatio(AspectRatio ratio)
{
    // Remembered even without a window, where isDefaultOrientation() has only this to go by.
    m_turned = ratio == AspectRatio::Landscape;
    if (!m_window)
        return;
    const QSize size = m_window->size();
    const bool wide = size.width() > size.height();
    // Swaps the sides only on a mismatch: 600x800 asked for landscape becomes 800x600, and asking
    // again changes nothing.
    if (m_turned != wide)
        m_window->resize(size.height(), size.width());
}

bool DesktopDeviceServices::isDefaultOrientation() const
{
    // A window stands upright while it is not wider than tall, however it got its shape.
    if (m_window)
        return m_window->width() <= m_window->height();
    return !m_turned;
}

void DesktopDeviceServices::lockPortrait()
{
    qCDebug(lcDevice, "portrait lock: the window keeps its own orientation on this platform");
}

void DesktopDeviceServices::leaveApplication()
{
    QCoreApplication::quit();
}
