#include "platform/deviceservices.h"

#include "platform/logging.h"

#include <QCoreApplication>

void DesktopDeviceServices::setKeepAwake(bool on)
{
    qCDebug(lcDevice, "keep-awake %s: no idle mode on this platform", on ? "on" : "off");
}

void DesktopDeviceServices::lockPortrait()
{
    qCDebug(lcDevice, "portrait lock: the window keeps its own orientation on this platform");
}

void DesktopDeviceServices::leaveApplication()
{
    QCoreApplication::quit();
}
