#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Platform flags of the build. They are fixed when the app is built (this build reports
// itself as the Android build), not detected at run time.
class OperationalSystemUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(bool isIOS READ isIOS CONSTANT)
    Q_PROPERTY(bool isWebSWF READ isWebSWF CONSTANT)
    Q_PROPERTY(bool isMobileDevice READ isMobileDevice WRITE setIsMobileDevice NOTIFY isMobileDeviceChanged)
    Q_PROPERTY(QString getDeviceSO READ getDeviceSO CONSTANT)
    Q_PROPERTY(QString getAppVersion READ getAppVersion CONSTANT)
public:
    static constexpr bool kIsAndroid = true;
    static constexpr bool kIsIOS = false;
    static constexpr bool kIsWebSWF = false;

    static OperationalSystemUtils *instance();
    static OperationalSystemUtils *create(QQmlEngine *, QJSEngine *);

    static bool isAndroid() { return kIsAndroid; }
    static bool isIOS() { return kIsIOS; }
    static bool isWebSWF() { return kIsWebSWF; }
    static bool isMobileDevice() { return s_isMobileDevice; }
    // Stores a different value and announces it as the change of "isMobileDevice".
    static void setIsMobileDevice(bool value);
    static QString getDeviceSO();
    // The version written in the application's package descriptor.
    static QString getAppVersion();

signals:
    void isMobileDeviceChanged();

private:
    using QObject::QObject;
    static inline bool s_isMobileDevice = true;
};
