/*
 * Logs the desktop client's notice and plays the fake client's registration, which runs from
 * registerDevice() to completeRegistration() and ends in one signal.
 */
#include "platform/pushclient.h"

#include "platform/logging.h"

#include <QtGlobal>

DesktopPushClient::DesktopPushClient(QObject *parent) : PushClient(parent)
{
    static bool told = false;
    if (!told) {
        told = true;
        qCInfo(lcPush, "Push notifications are not available on this platform.");
    }
}

FakePushClient::FakePushClient(Config config, QObject *parent) : PushClient(parent), m_config(std::move(config)) {}

void FakePushClient::registerDevice()
{
    ++registerCount;
    // Queued, so registerDevice() returns before either signal is emitted.
    if (m_config.registerAtOnce)
        QMetaObject::invokeMethod(this, &FakePushClient::completeRegistration, Qt::QueuedConnection);
}

void FakePushClient::completeRegistration()
{
    // A failure leaves m_registered alone, so registrationId() keeps its earlier answer.
    if (m_config.failRegistration) {
        emit registrationFailed(QStringLiteral("registration refused"));
        return;
    }
    m_registered = true;
    emit registered();
}
