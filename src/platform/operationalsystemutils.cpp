/*
 * Gives C++ and QML the same application-owned object for the build's platform flags; the mobile
 * flag, the one that can change, is a static shared by all callers.
 */
#include "platform/operationalsystemutils.h"

#include <QCoreApplication>
#include <QQmlEngine>

OperationalSystemUtils *OperationalSystemUtils::instance()
{
    static OperationalSystemUtils *utils = new OperationalSystemUtils(QCoreApplication::instance());
    return utils;
}

OperationalSystemUtils *OperationalSystemUtils::create(QQmlEngine *, QJSEngine *)
{
    // Otherwise the QML engine would delete the singleton on shutdown while instance() still
    // returned its address.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void OperationalSystemUtils::setIsMobileDevice(bool value)
{
    if (value == s_isMobileDevice)
        return;
    s_isMobileDevice = value;
    emit instance()->isMobileDeviceChanged();
}

QString OperationalSystemUtils::getDeviceSO()
{
    // With the current constants this test fails and the next one returns "Android".
    if (kIsIOS)
        return QStringLiteral("IOS");
    if (kIsAndroid)
        return QStringLiteral("Android");
    return QStringLiteral("WEB");
}

QString OperationalSystemUtils::getAppVersion()
{
    return QStringLiteral(QUELVO_APP_VERSION);
}
