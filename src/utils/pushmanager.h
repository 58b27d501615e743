#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/pushclient.h"

class HTTPServiceOrvani;

// Registers the device for push notifications after every login and tells the server
// which registration belongs to the user ("registerpush"). Used through its static
// members only.
class PushManager
{
public:
    static const QStringList &sounds();
    static const QStringList &icons();
    static const QStringList &countIcons();

    // Prepares the "registerpush" service; its answer is not read.
    static void init();
    // A new client, configured and registered when push is available. Called at every login.
    static void registerServiceForPushNotifications();

    // How clients are made (the "pushClient" setting chooses it at start).
    static void setClientFactory(PushClientFactory factory);
    static void setSenderId(const QString &senderId);
    // Puts the device's idle mode back to normal; run at each deactivation after a login.
    static void setIdleModeReset(std::function<void()> reset);

    static PushClient *currentClient();
    static HTTPServiceOrvani *registerDeviceService();
    // Back to the state of a new process (tests).
    static void resetForTests();

private:
    static void activateHandlerAndroid();
    static void onRegistered();
};
