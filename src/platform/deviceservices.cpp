/*
 * Implements the desktop device services, where only leaving the application has an effect.
 */
#include "platform/deviceservices.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// The QtInfoMsg threshold hides the debug messages below unless logging rules enable them.
Q_LOGGING_CATEGORY(lcDevice, "quelvo.device", QtInfoMsg)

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
