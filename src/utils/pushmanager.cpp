/*
 * Registers the device at login and reports the resulting ID to the server, keeping client,
 * request and settings in one process-wide state. The factory and sender ID must be set before
 * registerServiceForPushNotifications, which makes and configures a client at once. When that
 * client signals registered, onRegistered stores the ID and sends the request.
 */
#include "utils/pushmanager.h"

#include "components/kesto/http_request/httpserviceorvani.h"
#include "utils/joomlautils.h"

#include <QGuiApplication>

namespace {
// context is the receiver of the connections, as PushManager's static functions have no object of
// their own.
struct PushState
{
    QSharedPointer<HTTPServiceOrvani> service;
    std::unique_ptr<PushClient> client;
    PushClientFactory factory;
    QString senderId;
    std::function<void()> idleReset;
    QMetaObject::Connection deactivation;
    QObject context;
};

PushState &state()
{
    static PushState s;
    return s;
}
} // namespace

const QStringList &PushManager::sounds()
{
    static const QStringList list = {QStringLiteral("images/push/sound01.mp3"),
                                     QStringLiteral("images/push/sound02.mp3"),
                                     QStringLiteral("images/push/sound03.mp3")};
    return list;
}

const QStringList &PushManager::icons()
{
    static const QStringList list = {QStringLiteral("images/push/icon01.png"), QStringLiteral("images/push/icon02.png"),
                                     QStringLiteral("images/push/icon03.png")};
    return list;
}

const QStringList &PushManager::countIcons()
{
    static const QStringList list = [] {
        QStringList l;
        // The list index equals the digit: entry 0 is images/push/0.png and entry 9 is
        // images/push/9.png.
        for (int i = 0; i <= 9; ++i)
            l << QStringLiteral("images/push/%1.png").arg(i);
        return l;
    }();
    return list;
}

void PushManager::setClientFactory(PushClientFactory factory)
{
    state().factory = std::move(factory);
}

void PushManager::setSenderId(const QString &senderId)
{
    state().senderId = senderId;
}

void PushManager::setIdleModeReset(std::function<void()> reset)
{
    state().idleReset = std::move(reset);
}

PushClient *PushManager::currentClient()
{
    return state().client.get();
}

HTTPServiceOrvani *PushManager::registerDeviceService()
{
    return state().service.data();
}

void PushManager::init()
{
    PushState &s = state();
    if (!s.service)
        s.service = HTTPServiceOrvani::create();
}

void PushManager::registerServiceForPushNotifications()
{
    PushState &s = state();
    // The stored connection keeps repeated logins from connecting twice. The cast skips this step
    // when there is no GUI application, where qGuiApp could not be used.
    if (!s.deactivation && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        s.deactivation = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &s.context,
                                          [](Qt::ApplicationState st) {
                                              // The callback is looked up when the state changes,
                                              // so one set after login still takes effect.
                                              if (st != Qt::ApplicationActive && state().idleReset)
                                                  state().idleReset();
                                          });
    }
    activateHandlerAndroid();
    PushClient *client = s.client.get();
    if (client && client->isAvailable()) {
        client->refreshFiles();
        client->registerDevice();
    }
}

void PushManager::activateHandlerAndroid()
{
    PushState &s = state();
    // Without a factory the desktop client is used. The new client is made before the assignment
    // destroys the old one, so both exist briefly.
    s.client = s.factory ? s.factory(s.senderId) : std::make_unique<DesktopPushClient>();
    if (!s.client)
        return;
    // Connected before registerDevice is called, so that an immediate answer is not missed.
    QObject::connect(s.client.get(), &PushClient::registered, &s.context, &PushManager::onRegistered);
    s.client->setSounds(sounds());
    s.client->setIcons(icons());
    s.client->setCountIcons(countIcons());
    s.client->setVibration(true);
    s.client->setShowWhileRunning(true);
}

void PushManager::onRegistered()
{
    PushState &s = state();
    if (!s.client)
        return;
    const QString id = s.client->registrationId();
    JoomlaUtils::setDeviceId(id);
    // Creates the service only if there is none, so later registrations reuse it.
    init();
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("registerpush"));
    url.add(QStringLiteral("deviceSO"), JoomlaUtils::getDeviceSO());
    url.add(QStringLiteral("deviceID"), id);
    url.add(JoomlaUtils::getUserCredentialPairs());
    s.service->setUrl(url);
    s.service->send();
}

void PushManager::resetForTests()
{
    PushState &s = state();
    s.client.reset();
    s.service.reset();
    s.factory = nullptr;
    s.senderId.clear();
    s.idleReset = nullptr;
    QObject::disconnect(s.deactivation);
    // An empty handle lets the next login connect again.
    s.deactivation = {};
}
